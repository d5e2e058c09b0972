/*
 * Walks an expression from the top down and returns the first departure from simplest radical
 * form, or an empty string when it finds none.
 */
#include "RadicalForm.h"

#include "MExpression.h"
#include "NumericHelpers.h"

QString radicalFormFault(const MExpression& e)
{
    if (e.kind == MExpression::Root && e.children.count() == 2) {
        int index = 0;
        int radicand = 0;
        if (!e.children.at(0)->getInteger(index) || index != 2)
            return QStringLiteral("a root other than a square root");
        if (!e.children.at(1)->getInteger(radicand))
            return QStringLiteral("a radicand that is not a whole number");
        // 12 fails because it holds the square 4, and 6 passes; 0 and 1 fail at the first test.
        if (radicand < 2 || largestSquareFactor(radicand) != 1)
            return QStringLiteral("radicand %1 is not square-free").arg(radicand);
    }
    if (e.kind == MExpression::Quotient && e.children.count() == 2 &&
        e.children.at(1)->containsKind(MExpression::Root))
        return QStringLiteral("a radical left in a denominator");
    if (e.kind == MExpression::Power && e.children.count() == 2) {
        double exponent = 0;
        // A negative power is a denominator written another way. An exponent that cannot be
        // evaluated raises no fault here.
        if (e.children.at(1)->evaluate(exponent) && exponent < 0 &&
            e.children.at(0)->containsKind(MExpression::Root))
            return QStringLiteral("a radical left in a denominator");
    }
    for (int i = 0; i < e.children.count(); ++i) {
        const QString fault = radicalFormFault(*e.children.at(i));
        if (!fault.isEmpty())
            return fault;
    }
    return QString();
}
