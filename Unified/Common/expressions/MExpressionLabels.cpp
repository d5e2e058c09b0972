// Figure labels that show an expression, with or without a unit.

#include "MExpression.h"

#include "MLabel.h"
#include "MMathList.h"
#include "MMathObject.h"

namespace {
const char kDegreeSign[] = "\xC2\xB0"; // UTF-8
}

void MExpression::makeLabel(MLabel& out, int withDegrees, int pointSize) const
{
    makeUnitLabel(out, withDegrees ? CString(kDegreeSign) : CString(), pointSize);
}

// The unit follows after a blank, except the degree sign, which sits right on the number.
void MExpression::makeUnitLabel(MLabel& out, const CString& unit, int pointSize) const
{
    MMathList list;
    list.append(MMathObject(*this));
    if (!unit.isEmpty())
        list.append(MMathObject(unit == CString(kDegreeSign) ? unit : CString(" ") + unit));
    // Negative sizes are points, twentieths of a point as the list counts them.
    list.setFontSize(pointSize * -20);
    out = MLabel(list, MPoint(0, 0), MLabel::Centred, CString());
}
