// Helpers of the assignment heading and page painters: copyright marks in heading fields, the
// heading font, print-to-file detection, and text drawn with decoy letters between characters.
#pragma once

#include "CString.h"

#include <QColor>
#include <QFont>
#include <QPoint>
#include <QString>

class QPaintDevice;
class QPainter;

// Whether the text holds one of the 50 copyright marks once ASCII letters are upper-cased and
// blanks, '-', '_', '.' and '+' removed: COPYRIGHT, the sign, (C) in nine bracket pairings,
// C2007..C2020 and 2007C..2020C, and eleven misspellings. A heading field with a mark is not
// drawn.
bool containsCopyrightMark(CString text);

// The base font at pixel size 320 (16 points).
QFont headingFont();

// False for anything but a printer. For a printer, every test that holds writes its
// information line and makes the answer true:
//   name contains "PDF" (any case)  "iptf2"     all minimum margins below 0.05 in  "iptf3"
//   output format PDF               "iptf4"     output file name set              "iptf5"
bool printsToFile(QPaintDevice* device);
// A PDF writer always counts (logged "iptf1", then the printer tests for their lines); any other
// device answers as printsToFile.
bool painterPrintsToFile(QPainter* painter);

// Draws the text one character at a time at pen (the drawTextRun position, advanced), with a
// random decoy in 'A'..'z' between every two characters: character, decoy, character, ...
// Characters take textColour, decoys decoyColour (white on paper, so only the text shows there
// while a PDF's text holds both). Draws from the calling thread's generator; painter state kept.
void drawTextWithDecoys(QPainter* painter, const QFont& font, const QString& text, QPoint& pen,
                        const QColor& textColour, const QColor& decoyColour);
// The same sequence laid out leftwards so that it ends at the starting x; pen ends at its left.
void drawTextWithDecoysRightToLeft(QPainter* painter, const QFont& font, const QString& text,
                                   QPoint& pen, const QColor& textColour,
                                   const QColor& decoyColour);
