// Small public operations that generators and the coordinate plane call on expressions: a plain
// text label, the constant part of a quotient, the horizontal asymptote of a rational expression,
// the numeric factor split off the factored form, and the tidy operation.

#include "MExpression.h"

#include "LabelMakers.h"
#include "MLabel.h"
#include "TextHelpers.h"

#include <memory>
#include <string>

namespace {

const char kDegreeSign[] = "\xC2\xB0"; // UTF-8

} // namespace

MLabel& MExpression::makeTextLabel(MLabel& out, int withDegrees, int pointSize) const
{
    std::string text = toString().text();
    while (text.size() >= 2 && isWrappedInParentheses(text.c_str()))
        text = text.substr(1, text.size() - 2);
    if (withDegrees) {
        if (kind != TermLeaf)
            text = "(" + text + ")";
        text += kDegreeSign;
    }
    const std::unique_ptr<MLabel> label(
        makePlainLabel(CString(text.c_str()), pointSize, CString("Arial")));
    out = *label;
    return out;
}

// (this / divisor) divided out with 603; out := its constant addends, pi dropped and e kept
bool MExpression::constantPartOfQuotient(const MExpression& divisor, MExpression& out) const
{
    MExpression quotient = *this / divisor;
    quotient.transform(kSimplifyDivideOut);
    out = MExpression(0);
    if (quotient.kind == TermLeaf && quotient.degree(0, 0) == 0) {
        out = MExpression(quotient.term.coefficient());
        return true;
    }
    if (quotient.kind != Sum)
        return false;
    bool any = false;
    for (const MExpression* addend : quotient.children) {
        if (addend->degree(0, 0) != 0)
            continue;
        MExpression constant(*addend);
        if (constant.kind == TermLeaf)
            constant.term = constant.term.constantPart(1, 0);
        else
            constant.reduceTermsToCoefficients(1, 0);
        constant.markChanged();
        if (any)
            out += constant;
        else
            out = std::move(constant);
        any = true;
    }
    return true;
}

// N/D of degrees n and d: n < d -> y = 0; n = d -> y = (lead of N)/(lead of D); otherwise none.
// Answers 1 with out set, -1 for no horizontal asymptote, 0 when N or D is no polynomial.
int MExpression::horizontalAsymptote(MExpression& out) const
{
    MExpression simplified(*this);
    simplified.transform(kSimplifyExpand);
    const bool isQuotient = simplified.kind == Quotient && simplified.children.count() == 2;
    const MExpression denominator = isQuotient ? *simplified.children.at(1) : MExpression(1);
    MExpression numerator(simplified);
    numerator.keepNumerator();
    if (!numerator.isPolynomial() || !denominator.isPolynomial())
        return 0;
    // pi and e are constants here: pi x^2 / (2 x^2) has the asymptote y = pi/2.
    const int n = numerator.degree(1, 1);
    const int d = denominator.degree(1, 1);
    if (n < 0 || d < 0 || (n == 0 && d == 0) || d < n)
        return -1;
    if (n < d) {
        out = MExpression(0);
        return 1;
    }
    MExpression leadingN;
    MExpression leadingD;
    numerator.coefficientOfPower(leadingN, n, 1, 1);
    denominator.coefficientOfPower(leadingD, d, 1, 1);
    out = leadingN / leadingD;
    out.transform(kSimplifyExpand);
    return 1;
}

// The factored form's first term-leaf factor moves to out; the rest stays here.
MExpression& MExpression::splitOffTermFactor(MExpression& out)
{
    MExpression factored(*this);
    factored.transform(kSimplifyFactor);
    if (factored.kind == Product && factored.children.count() >= 2) {
        for (int i = 0; i < factored.children.count(); ++i) {
            if (factored.children.at(i)->kind != TermLeaf)
                continue;
            out = *factored.children.at(i);
            factored.children.deleteAt(i);
            if (factored.children.count() == 1)
                factored.hoistChild(0);
            factored.markChanged();
            takeOver(factored);
            return out;
        }
    }
    out = MExpression(1);
    return out;
}

void MExpression::applyTidy()
{
    transform(kSimplifyTidy);
}
