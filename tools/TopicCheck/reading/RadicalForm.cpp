/*
 * Walks an expression tree and reports the first place where a root is not in simplest form.
 * radicalFormFault checks the node itself and then its children, and hands a radicand with letters
 * to letterRadicandFault. An empty string means no fault was found.
 */
#include "RadicalForm.h"

#include "MExpression.h"
#include "MNumber.h"
#include "MTerm.h"
#include "MVariableList.h"
#include "NumericHelpers.h"

namespace {

// A radicand in letters: a whole coefficient without a square factor, each letter once at most.
QString letterRadicandFault(const MTerm& radicand)
{
    // Simplified in a copy, so that the coefficient and exponents are read from the collected term
    // while the caller's stays as it was.
    MTerm term(radicand);
    term.simplify(kSimplifySimplest);
    const QString shown = QString::fromUtf8(term.inputText().text());
    MNumber coefficient = term.coefficient();
    qint32 whole = 0;
    if (!coefficient.getInteger(whole) || whole < 1)
        return QStringLiteral("radicand %1 has no whole coefficient").arg(shown);
    // A coefficient of 12 contains the square 4 and is refused; 6 passes.
    if (largestSquareFactor(whole) != 1)
        return QStringLiteral("radicand %1 is not square-free").arg(shown);
    const MVariableList& letters = term.variables();
    for (int i = 0; i < letters.count(); ++i) {
        // With an exponent of 2 or more a square could leave the root, and a negative one would
        // put the letter in a denominator.
        if (letters.at(i).exponent < 0 || letters.at(i).exponent > 1)
            return QStringLiteral("radicand %1 is not square-free").arg(shown);
    }
    return QString();
}

} // namespace

QString radicalFormFault(const MExpression& e)
{
    if (e.kind == MExpression::Root && e.children.count() == 2) {
        int index = 0;
        int radicand = 0;
        if (!e.children.at(0)->getInteger(index) || index != 2)
            return QStringLiteral("a root other than a square root");
        const MExpression& under = *e.children.at(1);
        // Only a single term with letters goes this way; a sum under the root falls through and is
        // reported as not a whole number.
        if (under.kind == MExpression::TermLeaf && under.term.variables().count() > 0)
            return letterRadicandFault(under.term);
        if (!under.getInteger(radicand))
            return QStringLiteral("a radicand that is not a whole number");
        // Radicands 0 and 1 are refused as well, since those roots are whole numbers themselves.
        if (radicand < 2 || largestSquareFactor(radicand) != 1)
            return QStringLiteral("radicand %1 is not square-free").arg(radicand);
    }
    // A root in the numerator is allowed; the search covers the second child, the denominator.
    if (e.kind == MExpression::Quotient && e.children.count() == 2 &&
        e.children.at(1)->containsKind(MExpression::Root))
        return QStringLiteral("a radical left in a denominator");
    if (e.kind == MExpression::Power && e.children.count() == 2) {
        double exponent = 0;
        // An exponent that cannot be evaluated, or is not negative, raises no fault here. A root
        // raised to -1 does, being a division by that root.
        if (e.children.at(1)->evaluate(exponent) && exponent < 0 &&
            e.children.at(0)->containsKind(MExpression::Root))
            return QStringLiteral("a radical left in a denominator");
    }
    // A root that passed above still has its children visited, and the first fault met ends the
    // walk.
    for (int i = 0; i < e.children.count(); ++i) {
        const QString fault = radicalFormFault(*e.children.at(i));
        if (!fault.isEmpty())
            return fault;
    }
    return QString();
}
