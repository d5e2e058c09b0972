/*
 * Builds figure labels by wrapping text or a value in math content and placing it centred at the
 * origin. Single-run makers go through labelOf, while number labels become expressions, so joining
 * the unit and scaling the size happen in one place.
 */
#include "LabelMakers.h"

#include "MExpression.h"
#include "MFancyText.h"
#include "MLabel.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MNumber.h"

#include <QtGlobal>

#include <climits>
#include <cstring>

namespace {

const char kDegreeSign[] = "\xC2\xB0"; // UTF-8

// Sizes of math lists are held in twentieths of a point.
const int kUnitsPerPoint = 20;

const char* const kLetterFamily = "Times New Roman";

MLabel* labelOf(const MFancyText& run)
{
    return new MLabel(MMathObject(run), MPoint(0, 0), MLabel::Centred, CString());
}

} // namespace

MLabel* makeItalicLabel(const CString& text, int pointSize, int colour)
{
    return labelOf(MFancyText(text, MFancyText::Italic, pointSize, kLetterFamily, colour));
}

MLabel* makeItalicLabel(char letter, int pointSize, int colour)
{
    return makeItalicLabel(CString(letter), pointSize, colour);
}

MLabel* makeItalicLabel(const char* text, int pointSize, int colour)
{
    return makeItalicLabel(CString(text ? text : ""), pointSize, colour);
}

MLabel* makePlainLabel(const CString& text, int pointSize, const CString& fontFamily)
{
    return labelOf(MFancyText(text, 0, pointSize, fontFamily, 0));
}

MLabel* makeExpressionLabel(const MExpression& value, const CString& unit, int pointSize,
                            int colour)
{
    MMathList content;
    content.append(MMathObject(value));
    if (!unit.isEmpty()) {
        CString shown = unit;
        // The first byte can be read because the unit is not empty here. The degree sign takes two
        // bytes in UTF-8, hence the comparison of two: "cm" becomes " cm", while " cm" and "°"
        // stay as they are.
        if (unit.text()[0] != ' ' && std::strncmp(unit.text(), kDegreeSign, 2) != 0)
            shown = CString(" ") + unit;
        content.append(MMathObject(shown));
    }
    // The product is formed in 64 bits and clamped, so a huge point size cannot overflow int: 12
    // points give 240.
    content.setFontSize(int(qBound<qint64>(INT_MIN, qint64(pointSize) * kUnitsPerPoint, INT_MAX)));
    content.setColor(colour);
    return new MLabel(content, MPoint(0, 0), MLabel::Centred, CString());
}

MLabel* makeNumberLabel(double value, const CString& unit, int pointSize, int colour)
{
    return makeExpressionLabel(MExpression(MNumber(value)), unit, pointSize, colour);
}
