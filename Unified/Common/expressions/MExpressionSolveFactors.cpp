// The solvers of one factor F = 0 by its form (linear, quadratic, with a root, an exponential, a
// logarithm or a trigonometric function), the isolation step they share and the combining of
// logarithms. Each writes candidates into a working set; the driver (MEquation::solve) removes
// the extraneous ones afterwards. Only real solutions are written.
#include "MExpression.h"

#include "MEquation.h"
#include "MSolutionSet.h"
#include "SimplifiedExpression.h"
#include "TrigEquations.h"

namespace {

bool hasVariable(const MExpression& node)
{
    return node.countVariables(1, 1) > 0;
}

// The polynomial forms the coefficient query reads directly: the factor itself, or a product or
// power multiplied out into the storage.
const MExpression& polynomialForm(const MExpression& factor, MExpression& storage)
{
    if (factor.kind == MExpression::TermLeaf || factor.kind == MExpression::Sum ||
        factor.kind == MExpression::Quotient)
        return factor;
    storage = simplified(factor);
    return storage;
}

// Negative by its value; a value that cannot be computed counts as not negative.
bool evaluatesNegative(const MExpression& value)
{
    double v = 0;
    return value.evaluate(v) && v < 0;
}

MExpression logarithmNode(const MExpression& base, const MExpression& argument)
{
    return MExpression(MExpression::Logarithm, new MExpression(base), new MExpression(argument));
}

int trigFunctionIndex(int kind)
{
    switch (kind) {
    case MExpression::Sine:
        return 0;
    case MExpression::Cosine:
        return 1;
    case MExpression::Tangent:
        return 2;
    case MExpression::Cosecant:
        return 3;
    case MExpression::Secant:
        return 4;
    case MExpression::Cotangent:
        return 5;
    default:
        return -1;
    }
}

// The general solutions of function(u) = value. A value outside the function's range (sin u = 2)
// has no real solution: solved, with none.
bool trigSolutions(int function, const MExpression& value, MSolutionSet& out, int degrees,
                   char letter)
{
    bool failed = false;
    out.clear();
    if (trigEquationSolutions(function, value, out, degrees != 0, 0, letter, &failed))
        return true;
    out.clear();
    return !failed;
}

} // namespace

// Undoes sums, products and quotients around the target:
//   sum:      k*T + r = v          -> T = (v - r)/k, k the sum of (child/T) over children with T
//   product:  P = v, P holding T    -> T = v / (P/T)
//   quotient: N/D = v               -> N = v*D (T in N) or D = N/v (T in D)
bool MExpression::isolate(const MExpression& target, MExpression& value) const
{
    switch (kind) {
    case Sum: {
        MExpression k(0);
        bool found = false;
        for (const MExpression* child : children) {
            if (child->containsValue(target)) {
                k = k + simplified(*child / target);
                found = true;
            } else {
                value = value - *child;
            }
        }
        if (!found)
            return false;
        value = simplified(value / simplified(k));
        return true;
    }
    case Product:
    case TermLeaf:
        if (!containsValue(target))
            return isEqual(target);
        value = simplified(value / simplified(*this / target));
        return true;
    case Quotient: {
        if (children.count() != 2)
            return false;
        const MExpression& n = *children.at(0);
        const MExpression& d = *children.at(1);
        const bool inN = n.containsValue(target);
        const bool inD = d.containsValue(target);
        if (inN == inD)
            return isEqual(target);
        if (inN) {
            value = simplified(value * d);
            return n.isolate(target, value);
        }
        value = simplified(n / value);
        return d.isolate(target, value);
    }
    default:
        return isEqual(target);
    }
}

// a x + b = 0 -> x = -b/a
int MExpression::solveLinear(MSolutionSet& set) const
{
    MExpression expanded;
    const MExpression& p = polynomialForm(*this, expanded);
    if (p.degree(1, 0) != 1)
        return 0;
    MExpression b;
    MExpression a;
    p.coefficientOfPower(b, 0, 1, 1);
    p.coefficientOfPower(a, 1, 1, 1);
    if (a.equalsInteger(0) || hasVariable(a) || hasVariable(b))
        return 0;
    set.addSolution(simplified((-b) / a), 1);
    return evaluatesNegative(a) ? 2 : 1;
}

// a x^2 + b x + c = 0 -> x = (-b +- sqrt(b^2 - 4ac)) / (2a); a negative discriminant gives no
// real solution.
bool MExpression::solveQuadratic(MSolutionSet& set) const
{
    MExpression expanded;
    const MExpression& p = polynomialForm(*this, expanded);
    if (p.degree(1, 0) != 2)
        return false;
    MExpression c;
    MExpression b;
    MExpression a;
    p.coefficientOfPower(c, 0, 1, 1);
    p.coefficientOfPower(b, 1, 1, 1);
    p.coefficientOfPower(a, 2, 1, 1);
    if (hasVariable(a) || hasVariable(b) || hasVariable(c))
        return false;
    if (a.equalsInteger(0))
        return false;
    const MExpression disc = simplified(b * b - MExpression(4) * a * c);
    if (evaluatesNegative(disc) || disc.isImaginary())
        return true;
    MExpression root;
    makeSquareRoot(root, disc);
    const MExpression twoA = MExpression(2) * a;
    set.addSolution(simplified((-b + root) / twoA), 1);
    set.addSolution(simplified((-b - root) / twoA), 1);
    return true;
}

// root(n, R) = v -> R = v^n; root(n, B^m) = v -> B = v^(n/m)
bool MExpression::solveWithRoot(MSolutionSet& set) const
{
    set.clear();
    MExpression root;
    if (!findFirstOfKind(Root, root, 1) || root.children.count() != 2)
        return false;
    MExpression value(0);
    if (!isolate(root, value))
        return false;
    const MExpression& index = *root.children.at(0);
    const MExpression& radicand = *root.children.at(1);
    MExpression left;
    if (radicand.kind == Power && radicand.children.count() == 2) {
        left = *radicand.children.at(0);
        value = value ^ (index / *radicand.children.at(1));
    } else {
        left = radicand;
        value = value ^ index;
    }
    return MEquation(left, simplified(value)).solve(set, nullptr, 0);
}

// B^E = v -> E = log_B(v)
bool MExpression::solveExponential(MSolutionSet& set) const
{
    set.clear();
    MExpression power;
    if (!findFirstOfKind(Power, power, 1) || power.children.count() != 2)
        return false;
    MExpression value(0);
    if (!isolate(power, value) || hasVariable(value))
        return false;
    const MExpression& base = *power.children.at(0);
    const MExpression& exponent = *power.children.at(1);
    // A positive constant base never reaches 0 or a negative value.
    double b = 0;
    double v = 0;
    if (!hasVariable(base) && base.evaluate(b) && b > 0 && value.evaluate(v) && v <= 0)
        return true;
    return MEquation(exponent, simplified(logarithmNode(base, value))).solve(set, nullptr, 1);
}

// log_B(A) = v -> A = B^v, after the logarithms of a sum are merged into one.
bool MExpression::solveLogarithmic(MSolutionSet& set) const
{
    set.clear();
    MExpression work(*this);
    work.simplify(kSimplifyExpand);
    if (work.combineLogarithms())
        work.simplify(kSimplifyExpand);
    MExpression logarithm;
    if (!work.findFirstOfKind(Logarithm, logarithm, 1) || logarithm.children.count() != 2)
        return false;
    MExpression value(0);
    if (!work.isolate(logarithm, value) || hasVariable(value))
        return false;
    const MExpression& base = *logarithm.children.at(0);
    const MExpression& argument = *logarithm.children.at(1);
    return MEquation(argument, simplified(base ^ value)).solve(set, nullptr, 1);
}

// k * log_B(A) -> log_B(A^k); log_B(A) + log_B(C) -> log_B(A*C)
bool MExpression::combineLogarithms()
{
    if (kind == Product) {
        for (int i = 0; i < children.count(); ++i) {
            if (children.at(i)->kind != Logarithm || children.at(i)->children.count() != 2)
                continue;
            MExpression logarithm(*children.at(i));
            children.deleteAt(i);
            MExpression rest(*this);
            rest.collapseSingleChild();
            MExpression& argument = *logarithm.children.at(1);
            argument = argument ^ rest;
            logarithm.markChanged();
            takeOver(logarithm);
            state = NotSimplified;
            invalidateCache();
            return true;
        }
        return false;
    }
    if (kind != Sum)
        return false;
    bool changed = false;
    for (MExpression* child : children) {
        if (child->kind == Product)
            changed |= child->combineLogarithms();
    }
    for (int i = 0; i < children.count(); ++i) {
        MExpression* first = children.at(i);
        if (first->kind != Logarithm || first->children.count() != 2)
            continue;
        for (int j = children.count() - 1; j > i; --j) {
            const MExpression* second = children.at(j);
            if (second->kind != Logarithm || second->children.count() != 2 ||
                !first->children.at(0)->isEqual(*second->children.at(0)))
                continue;
            MExpression& argument = *first->children.at(1);
            argument = argument * *second->children.at(1);
            children.deleteAt(j);
            first->markChanged();
            changed = true;
        }
    }
    if (changed) {
        collapseSingleChild();
        state = NotSimplified;
        invalidateCache();
    }
    return changed;
}

// f(u)^k = v: the cube root for k = 3, +-sqrt(v) for k = 2 (none for a negative v); then the
// general solutions of f(u) = v, turned into solutions for the variable when u is linear in it.
bool MExpression::solveTrigonometric(MSolutionSet& set, int degrees) const
{
    MExpression work(*this);
    work.mergeEqualFactors();
    MExpression found;
    bool any = false;
    for (int k :
         {int(Sine), int(Cosine), int(Tangent), int(Cosecant), int(Secant), int(Cotangent)}) {
        if (work.findKindOrPowerOfKind(k, found)) {
            any = true;
            break;
        }
    }
    if (!any)
        return false;
    int power = 1;
    if (found.kind == Power) {
        if (found.children.count() != 2 || !found.children.at(1)->getInteger(power) ||
            (power != 2 && power != 3))
            return false;
    }
    MExpression value(0);
    if (!work.isolate(found, value))
        return false;
    const MExpression function = power == 1 ? found : *found.children.at(0);
    if (function.children.count() != 1)
        return false;
    if (power == 3) {
        MExpression cubeRoot;
        makeRoot(cubeRoot, MExpression(3), value);
        value = simplified(cubeRoot);
    } else if (power == 2) {
        if (evaluatesNegative(value))
            return true;
        MExpression squareRoot;
        makeSquareRoot(squareRoot, value);
        value = simplified(squareRoot);
    }
    const int index = trigFunctionIndex(function.kind);
    const char letter = firstUnusedLetter("nmabdhrck");
    MSolutionSet working;
    if (!trigSolutions(index, value, working, degrees, letter))
        return false;
    if (power == 2) {
        MSolutionSet negative;
        if (!trigSolutions(index, simplified(-value), negative, degrees, letter))
            return false;
        working.uniteWith(negative);
    }
    const MExpression& argument = *function.children.at(0);
    if (argument.isBareLetter(0, 0)) {
        set.uniteWith(working);
        return true;
    }
    if (argument.degree(1, 0) != 1)
        return false;
    if (argument.countVariables(1, 1) != 1)
        return false;
    MExpression target;
    argument.variableAsExpression(target, MVariable());
    MSolutionSet collected;
    for (int i = 0; i < working.count(); ++i) {
        MExpression s;
        working.getSolution(i, s);
        MExpression v(s);
        if (!argument.isolate(target, v))
            return false;
        // (30 + 360n)/2 -> 15 + 180n
        v.simplify(kSimplifyExpand);
        v.divideOutQuotient();
        collected.addSolution(v, 1);
    }
    set.uniteWith(collected);
    return true;
}
