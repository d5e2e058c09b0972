/*
 * Classifies solids by type number and supplies the names, number texts, labels and tick marks
 * their figures use. The dimension count doubles as the validity test: the random draw keeps a
 * number only when its count is above zero, so a new type needs a case there before it can be
 * drawn.
 */
#include "SolidTypes.h"

#include "MAttemptBudget.h"
#include "MFigureColours.h"
#include "MLabel.h"
#include "MLineSegment.h"
#include "MMathObject.h"
#include "MPolygon.h"
#include "MShape.h"
#include "MVector.h"
#include "RandomNumbers.h"

#include <QString>

#include <cmath>

int randomSolidType(MAttemptBudget& budget)
{
    // Rejected numbers cost an attempt too, and a budget already spent gives kNoSolid without a
    // draw.
    while (budget.spend()) {
        const int type = randomInt(1, 14);
        if (solidDimensionCount(type) > 0)
            return type;
    }
    return kNoSolid;
}

int solidDimensionCount(int type)
{
    switch (type) {
    case kRectangularPrism:
    case kRectangularPyramid:
        return 3;
    case kTriangularPrism:
    case kPentagonalPrism:
    case kHexagonalPrism:
    case kTriangularPyramid:
    case kPentagonalPyramid:
    case kHexagonalPyramid:
    case kCylinder:
    case kCone:
        return 2;
    case kSphere:
        return 1;
    default:
        return 0;
    }
}

bool isRoundSolid(int type)
{
    // Relies on the round types having consecutive numbers.
    return type >= kCylinder && type <= kSphere;
}

CString solidName(int type)
{
    static const char* const names[] = {"triangular prism",
                                        "square prism",
                                        "rectangular prism",
                                        "trapezoidal prism",
                                        "pentagonal prism",
                                        "hexagonal prism",
                                        "triangular pyramid",
                                        "square pyramid",
                                        "rectangular pyramid",
                                        "pentagonal pyramid",
                                        "hexagonal pyramid",
                                        "cylinder",
                                        "cone",
                                        "sphere"};
    // The table is indexed by type - 1, so its order must follow the type numbers: 12 reads
    // names[11], "cylinder".
    if (type < 1 || type > int(sizeof(names) / sizeof(names[0])))
        return CString("Error Q52");
    return CString(names[type - 1]);
}

MLabel solidDimensionLabel(const CString& text)
{
    return MLabel(MMathObject(text), MPoint(0, 0), MLabel::Centred);
}

void markSolidBaseSides(MShape& solid, int sides, int count, double size)
{
    // The cast gives null when the first child is not a polygon, such as an ellipse.
    auto* base = dynamic_cast<MPolygon*>(solid.elementAt(0));
    if (!base)
        return;
    for (int i = 1; i <= sides; ++i) {
        if (MLineSegment* side = base->side(i))
            side->addTicks(count, 0.5, size, MFigureColours::Red, MVector(0, 0));
    }
}

// A number as "%g" writes it, but never in exponent form and with every decimal it has up to
// the hundred-thousandth: a volume of 1000000 reads "1000000", not "1e+06", and 123456.78 keeps
// its hundredths.
CString measureNumberText(double x)
{
    if (!std::isfinite(x))
        return CString("0");
    // Trimming stops at the decimal point, so zeros of the whole part survive: 2.5 goes "2.50000"
    // to "2.5", and 100 goes "100.00000" to "100." to "100".
    QString text = QString::number(x, 'f', 5);
    if (text.contains(QLatin1Char('.'))) {
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(QLatin1Char('.')))
            text.chop(1);
    }
    // A tiny negative such as -0.000001 rounds to "-0.00000" and is trimmed to "-0".
    if (text == QLatin1String("-0"))
        text = QStringLiteral("0");
    return CString(text);
}
