// One run of plain text in its own font and colour: the words between formulas, the labels of
// figures and the typed text the content holder could not parse.
#pragma once

#include "CObject.h"
#include "CString.h"
#include "MExtent.h"
#include "MPrintable.h"

#include <QFont>

class CArchive;
class QPainter;

// Holds its text (UTF-8), style bits, size in points, font family and colour 0x00BBGGRR (0 is
// black and counts as no colour). The fields are open: writers that report an incomplete object
// make a run and turn it red before they use it. Held by the content holder as kind 1108 and by
// figure labels; draws itself in its own font, hands its text to web and export code as an HTML
// span, and is saved by class name through CArchive.
class MFancyText : public CObject, public MPrintable
{
    M_DECLARE_SERIAL(MFancyText)

public:
    enum StyleBit
    {
        Bold = 1,
        Italic = 2,
        Underline = 4,
        Overline = 8
    };

    // What the class record makes before loading overwrites it: empty, bold italic, 12 points,
    // "Times New Roman", black.
    MFancyText();
    MFancyText(const CString& text, int styleBits, int pointSize, const CString& family,
               int colour);
    // Styled from the font: its family, italic unless upright, underline as the font has it,
    // bold above weight 57, |pixel size / 20| points, black.
    MFancyText(const CString& text, const QFont& font);
    MFancyText(const MFancyText& other);
    MFancyText& operator=(const MFancyText& other);
    ~MFancyText() override;

    // The run's own text; text(format) is the inherited bare math text, which a run has not.
    const CString& text() const { return m_text; }
    using MPrintable::text;
    void setText(const CString& text) { m_text = text; }
    qint32 styleBits() const { return m_styleBits; }
    void setStyleBits(int bits) { m_styleBits = bits; }
    qint32 pointSize() const { return m_pointSize; }
    void setPointSize(int size) { m_pointSize = size; }
    const CString& family() const { return m_family; }
    void setFamily(const CString& family) { m_family = family; }
    qint32 colour() const { return m_colour; }
    void setColour(int colour) { m_colour = colour; }

    // Byte-equal texts and families, equal style bits, sizes and colours.
    bool isEqual(const MFancyText& other) const;
    // The style makeUnparsedText gives: underline only, 12 points, colour 0x2AB5FC and the family
    // "Times New Roman" in any case.
    bool isUnparsedText() const;

    // The family at pixel size = points x 20 (layout units), italic, bold (75) and underline
    // from the style bits; overline is drawn separately. Sizes are held to what can be drawn.
    QFont font() const;

    // A plain run in the "Symbol" family whose whole text is one of the few signs math text can
    // show; empty otherwise. Format 2 counts as AsciiMath.
    CString symbolMathText(int format) const;

    // Every family has text but "Symbol", which has it only as symbolMathText.
    bool hasText(int format) const override;
    // The escaped text, inside an HTML span when the run is styled; see MFancyText.cpp.
    CString delimitedText(int format) const override;
    // Draws the run and returns its extent with the height trimmed to the ink of its letters.
    void draw(MExtent& out, QPainter* painter, QPoint& pen, bool measureOnly) const override;

    // int32 version 1, text, int32 style bits, int32 size, family, int32 colour. Runs in the
    // family "Symbol" are recoded to the font's code points after loading.
    void serialize(CArchive& ar) override;

    // Replaces the characters the "Symbol" font draws by its code points, when the text holds
    // at least one such character beyond the three Latin-1 signs.
    void convertSymbolText();

private:
    CString m_text;
    qint32 m_styleBits = Bold | Italic;
    qint32 m_pointSize = 12;
    CString m_family;
    qint32 m_colour = 0;
};

// The run that keeps typed text the content holder could not parse: underlined, 12 points,
// "Times New Roman", orange 0x2AB5FC.
MFancyText makeUnparsedText(const CString& text);

// The red words an incomplete notation shows in its place ("Invalid summation", ...): a run
// styled from the caller's font, drawn or measured at the pen.
void drawInvalidWords(const CString& words, const QFont& font, MExtent& out, QPainter* painter,
                      QPoint& pen, bool measureOnly);
