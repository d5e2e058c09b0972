// Breaking one line of page text (a heading title, the answer key's title, the footer's notice)
// into lines that stay inside the width the page leaves for them.
#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

#include <functional>

class QPainter;

// Splits text into lines, each no wider (by measure) than widthOfLine(i) for the i-th line.
// Lines break at blanks, which are dropped there; a word wider than its line is split between
// characters. Every line takes at least one character, so a width too small for anything still
// ends, one character a line. Text that fits comes back as the one line it is.
QStringList wrapText(const QString& text, const std::function<int(const QString&)>& measure,
                     const std::function<int(int line)>& widthOfLine);

// The same for text drawn by drawTextRun with the font.
QStringList wrapTextRun(QPainter* painter, const QFont& font, const QString& text,
                        const std::function<int(int line)>& widthOfLine);
