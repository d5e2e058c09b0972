/*
 * Gets at the expression behind a shown list and its shape in x: onlyExpression picks it out,
 * linearForm reads slope and constant from sample values, and typedText gives the list's input
 * text.
 */
#include "ShownExpression.h"

#include "MExpression.h"
#include "MMathList.h"
#include "MMathObject.h"

#include <algorithm>
#include <cmath>

namespace ShownExpression {

bool linearForm(const MExpression& e, double& a, double& b)
{
    double at0 = 0, at1 = 0, at2 = 0;
    if (!e.evaluate(at0, 'x', 0.0) || !e.evaluate(at1, 'x', 1.0) || !e.evaluate(at2, 'x', 2.0))
        return false;
    a = at1 - at0;
    // Two samples fix the line and the third tests it. 3x - 4 gives -4, -1, 2, so a = 3, b = -4
    // and 2a + b = 2 agrees; x squared gives 0, 1, 4, where 2 is predicted, and is refused with a
    // and b already written.
    b = at0;
    // Relative to the value: large sides and angles carry rounding in their last digits.
    return std::fabs(at2 - (2 * a + b)) < 1e-9 * std::max(1.0, std::fabs(at2));
}

const MExpression* onlyExpression(const MMathList& list)
{
    const MExpression* found = nullptr;
    for (int i = 0; i < list.count(); ++i) {
        const MExpression* e = list.itemAt(i) ? list.itemAt(i)->expression() : nullptr;
        if (!e)
            continue;
        if (found)
            return nullptr;
        found = e;
    }
    return found;
}

QString typedText(const MMathList& list)
{
    QString text;
    for (int i = 0; i < list.count(); ++i)
        text += QString::fromUtf8(list.itemAt(i)->inputText().text());
    return text;
}

} // namespace ShownExpression
