// Operation 601 on sums: the methods tried in a fixed order (like terms, fractions, integer
// polynomials, the common factor, squares, cubes, rational roots, grouping) and the choice
// between factoring the sum as written and factoring its simplified form.
#include "MExpression.h"
#include "MExpressionRuleSupport.h"

#include "CPtrList.h"
#include "FactorPatternTerms.h"
#include "MIntegerPolynomial.h"
#include "MNumber.h"
#include "MVariable.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>
#include <utility>
#include <vector>

namespace {

// Coefficients and exponents from this magnitude on are left to the integer search alone: the
// pattern searches below walk factor pairs of them.
constexpr double kPatternMagnitudeLimit = 10000.0;
// Rational roots are looked for among at most this many candidates.
constexpr int kMaxRootCandidates = 4000;
// The factor-pair walks visit every divisor of a coefficient four times over; larger integers
// are refused rather than walked for long.
constexpr int kPairSearchLimit = 10000;

// 1 or -1 with no variable.
bool isUnitTerm(const MTerm& t)
{
    return t.variables().count() == 0 &&
           (t.coefficient().isInteger(1) || t.coefficient().isInteger(-1));
}

bool isUnitConstant(const MExpression& node)
{
    return node.kind == MExpression::TermLeaf && node.term.variables().count() == 0 &&
           (node.term.coefficient().isInteger(1) || node.term.coefficient().isInteger(-1));
}

bool hasProductWithSumFactor(const MExpression& sum)
{
    for (const MExpression* t : sum.children) {
        if (t->kind != MExpression::Product)
            continue;
        for (const MExpression* f : t->children) {
            if (f->kind == MExpression::Sum)
                return true;
        }
    }
    return false;
}

// The quotient t / G of one term by the common factor, cleaned of what cancels.
MExpression dividedTerm(const MExpression& t, const MExpression& g)
{
    MExpression q = t / g;
    q.cancelLeadingTerms();
    q.cancelQuotientFactors(600, 1);
    if (q.kind == MExpression::Quotient)
        q.cancelCommonFactors();
    if (q.kind == MExpression::Quotient)
        q.cancelLeadingTerms();
    for (int guard = 0; guard < 16 && q.removeUnitFactor(); ++guard) {
    }
    return q;
}

// A sum of term leaves: the greatest common factor of two term leaves is their common term, and
// each term divided by it is again a term, so the quotients need no cancelling. The result is the
// general method's. Answers whether the sum was all term leaves (then nothing else is to be done).
// Whether the common factor of the term leaves of the sums is 1 at sight: integer coefficients whose greatest
// common divisor is 1, positive exponents and no letter in every term. (A decimal or fraction
// coefficient, or a negative exponent, leaves a factor even so: 0.5x + y = 0.5 (x + 2y).)
bool commonTermIsUnitAtSight(std::initializer_list<const MExpression*> sums)
{
    std::vector<const MTerm*> terms;
    for (const MExpression* sum : sums) {
        for (const MExpression* t : sum->children)
            terms.push_back(&t->term);
    }
    qint64 divisor = 0;
    std::vector<char> shared;
    for (size_t i = 0; i < terms.size(); ++i) {
        const MTerm& t = *terms[i];
        const MNumber& c = t.coefficient();
        if (c.kind() != MNumber::KindInteger || !c.isReal() || c.integer() == 0)
            return false;
        divisor = std::gcd(divisor, qint64(std::abs(qint64(c.integer()))));
        const MVariableList& factors = t.variables();
        if (factors.hasSubscripts())
            return false;
        std::vector<char> letters;
        for (int k = 0; k < factors.count(); ++k) {
            const MVariable f = factors.factorAt(k);
            if (f.exponent <= 0)
                return false;
            letters.push_back(f.symbol);
        }
        if (i == 0) {
            shared = letters;
        } else {
            shared.erase(std::remove_if(shared.begin(), shared.end(),
                                        [&letters](char l) {
                                            return std::find(letters.begin(), letters.end(), l) ==
                                                   letters.end();
                                        }),
                         shared.end());
        }
    }
    return divisor == 1 && shared.empty();
}

bool takeOutCommonTerm(MExpression& sum)
{
    for (const MExpression* t : sum.children) {
        if (t->kind != MExpression::TermLeaf)
            return false;
    }
    if (commonTermIsUnitAtSight({&sum}))
        return true;
    MTerm g = sum.children.at(0)->term;
    for (int i = 1; i < sum.children.count(); ++i) {
        g = commonFactor(g, sum.children.at(i)->term);
        if (isUnitTerm(g) || g.coefficient().isZero())
            return true;
    }
    MExpression rest(MExpression::Sum, nullptr, nullptr);
    for (const MExpression* t : sum.children) {
        MTerm q;
        if (!divideTerms(t->term, g, q))
            return false;
        q.simplify(604);
        rest.children.append(new MExpression(q));
    }
    rest.state = MExpression::NotSimplified;
    MExpression product = MExpression(g) * rest;
    product.state = MExpression::NotSimplified;
    sum.takeOver(product);
    sum.markChanged();
    sum.tidy();
    sum.factorNode();
    return true;
}

// Exponent of each letter in a term leaf (combined factors); false for a subscripted factor,
// which the letter alone does not name.
bool letterExponents(const MTerm& t, std::vector<std::pair<char, int>>& out)
{
    int count = 0;
    MVariable* factors = t.factorArray(count, 1);
    bool plain = true;
    for (int i = 0; i < count; ++i) {
        if (factors[i].subscript()) {
            plain = false;
            break;
        }
        bool merged = false;
        for (auto& entry : out) {
            if (entry.first == factors[i].symbol) {
                entry.second += factors[i].exponent;
                merged = true;
            }
        }
        if (!merged)
            out.push_back({factors[i].symbol, factors[i].exponent});
    }
    delete[] factors;
    return plain;
}

// The exponent vector of u / v over the letters of both.
bool ratioExponents(const MTerm& u, const MTerm& v, std::vector<std::pair<char, int>>& out)
{
    std::vector<std::pair<char, int>> a;
    std::vector<std::pair<char, int>> b;
    if (!letterExponents(u, a) || !letterExponents(v, b))
        return false;
    out = a;
    for (const auto& entry : b) {
        bool found = false;
        for (auto& o : out) {
            if (o.first == entry.first) {
                o.second -= entry.second;
                found = true;
            }
        }
        if (!found)
            out.push_back({entry.first, -entry.second});
    }
    return true;
}

int exponentIn(const std::vector<std::pair<char, int>>& v, char letter)
{
    for (const auto& entry : v) {
        if (entry.first == letter)
            return entry.second;
    }
    return 0;
}

// Two groups of two term leaves whose terms' common factors share nothing: c0 M0 + c1 M1 factors
// only into polynomials in the monomial M0/M1 (up to a power of it), so two such groups can share
// a factor only when the exponent vectors of their ratios are parallel. False means the groups
// certainly share nothing; true means the full factoring must decide.
bool groupsMayShareFactor(const MExpression& first, const MExpression& second)
{
    const auto isPair = [](const MExpression& g) {
        return g.kind == MExpression::Sum && g.children.count() == 2 &&
               g.children.at(0)->kind == MExpression::TermLeaf &&
               g.children.at(1)->kind == MExpression::TermLeaf;
    };
    if (!isPair(first) || !isPair(second))
        return true;
    const MTerm& t0 = first.children.at(0)->term;
    const MTerm& t1 = first.children.at(1)->term;
    const MTerm& t2 = second.children.at(0)->term;
    const MTerm& t3 = second.children.at(1)->term;
    if (!commonTermIsUnitAtSight({&first, &second}) &&
        !isUnitTerm(commonFactor(commonFactor(t0, t1), commonFactor(t2, t3))))
        return true;
    std::vector<std::pair<char, int>> ea;
    std::vector<std::pair<char, int>> eb;
    if (!ratioExponents(t0, t1, ea) || !ratioExponents(t2, t3, eb))
        return true;
    std::vector<char> letters;
    for (const auto& e : ea)
        letters.push_back(e.first);
    for (const auto& e : eb)
        letters.push_back(e.first);
    bool zeroA = true;
    bool zeroB = true;
    for (char l : letters) {
        zeroA = zeroA && exponentIn(ea, l) == 0;
        zeroB = zeroB && exponentIn(eb, l) == 0;
    }
    if (zeroA || zeroB)
        return true;
    for (char l : letters) {
        for (char m : letters) {
            if (qint64(exponentIn(ea, l)) * exponentIn(eb, m) !=
                qint64(exponentIn(ea, m)) * exponentIn(eb, l))
                return false;
        }
    }
    return true;
}

// Whether exponent vectors a and b satisfy b = t a; with positive, also t > 0.
bool isMultiple(const std::vector<std::pair<char, int>>& a, const std::vector<std::pair<char, int>>& b,
                bool positive)
{
    std::vector<char> letters;
    for (const auto& e : a)
        letters.push_back(e.first);
    for (const auto& e : b)
        letters.push_back(e.first);
    for (char l : letters) {
        for (char m : letters) {
            if (qint64(exponentIn(a, l)) * exponentIn(b, m) !=
                qint64(exponentIn(a, m)) * exponentIn(b, l))
                return false;
        }
    }
    if (!positive)
        return true;
    for (char l : letters) {
        if (exponentIn(a, l) != 0)
            return qint64(exponentIn(a, l)) * exponentIn(b, l) > 0;
    }
    return false;
}

std::vector<std::pair<char, int>> negated(std::vector<std::pair<char, int>> v)
{
    for (auto& entry : v)
        entry.second = -entry.second;
    return v;
}

// Two groups of three terms, given by the exponent vectors of the ratios t0/t1, t0/t2, t1/t2 of
// each. Their polygons are segments (the three exponent vectors on a line) or triangles, and a
// triangle's only summands are points and smaller copies of it, a segment's parallel segments.
// So a shared summand needs two parallel segments or two triangles that are copies of each other
// scaled by some t > 0: true when the polygons are so.
bool threeTermPolygonsMatch(const std::vector<std::vector<std::pair<char, int>>>& ra,
                            const std::vector<std::vector<std::pair<char, int>>>& rb)
{
    const bool lineA = isMultiple(ra[0], ra[1], false);
    const bool lineB = isMultiple(rb[0], rb[1], false);
    if (lineA != lineB)
        return false;
    if (lineA)
        return isMultiple(ra[0], rb[0], false);
    // Edges from the first point of a: e1 = p0 - p1 ... as ratios p0/p1 and p0/p2; those of b
    // from each of its points in each order.
    const std::vector<std::pair<char, int>> b01 = rb[0];
    const std::vector<std::pair<char, int>> b02 = rb[1];
    const std::vector<std::pair<char, int>> b12 = rb[2];
    const std::vector<std::pair<char, int>> b10 = negated(b01);
    const std::vector<std::pair<char, int>> b20 = negated(b02);
    const std::vector<std::pair<char, int>> b21 = negated(b12);
    // (from q, to r, to s): the ratios q/r and q/s for each choice of the first point and order.
    const std::vector<std::pair<char, int>>* edges[6][2] = {
        {&b01, &b02}, {&b02, &b01}, {&b10, &b12}, {&b12, &b10}, {&b20, &b21}, {&b21, &b20}};
    for (const auto& pair : edges) {
        if (!isMultiple(ra[0], *pair[0], true) || !isMultiple(ra[1], *pair[1], true))
            continue;
        // The same scale for both edges: compare through any letter of the first edge.
        for (const auto& entry : ra[0]) {
            if (entry.second == 0)
                continue;
            const qint64 t0 = exponentIn(*pair[0], entry.first);
            bool same = true;
            for (const auto& other : ra[1]) {
                same = same && qint64(exponentIn(*pair[1], other.first)) * entry.second ==
                                   t0 * other.second;
            }
            for (const auto& other : *pair[1]) {
                same = same && qint64(other.second) * entry.second ==
                                   t0 * exponentIn(ra[1], other.first);
            }
            if (same)
                return true;
            break;
        }
    }
    return false;
}

// Whether some ratio of one group is parallel to some ratio of the other.
bool anyRatiosParallel(const std::vector<std::vector<std::pair<char, int>>>& ra,
                       const std::vector<std::vector<std::pair<char, int>>>& rb)
{
    for (const auto& a : ra) {
        for (const auto& b : rb) {
            if (isMultiple(a, b, false))
                return true;
        }
    }
    return false;
}

// The grouping test above for groups of three or more term leaves. When the terms' common factors
// share nothing, a shared factor has two or more terms, and its Newton polygon is a Minkowski
// summand of each group's: each of its edges is parallel to an edge of each group's polygon, and
// so to the exponent vector of some ratio of two terms of each group. False means no such ratio
// of one group is parallel to one of the other (the groups certainly share nothing); true means
// the full factoring must decide.
bool leafGroupsMayShareFactor(const MExpression& first, const MExpression& second)
{
    const auto isLeafGroup = [](const MExpression& g) {
        if (g.kind != MExpression::Sum || g.children.count() < 3)
            return false;
        for (const MExpression* t : g.children) {
            if (t->kind != MExpression::TermLeaf)
                return false;
        }
        return true;
    };
    if (!isLeafGroup(first) || !isLeafGroup(second))
        return true;
    using Exponents = std::vector<std::pair<char, int>>;
    // False when a ratio is no plain vector of letter exponents or is 1 (like terms): then the
    // polygon argument is not made.
    const auto ratios = [](const MExpression& g, std::vector<Exponents>& out) {
        for (int i = 0; i < g.children.count(); ++i) {
            for (int j = i + 1; j < g.children.count(); ++j) {
                Exponents r;
                if (!ratioExponents(g.children.at(i)->term, g.children.at(j)->term, r))
                    return false;
                bool zero = true;
                for (const auto& entry : r)
                    zero = zero && entry.second == 0;
                if (zero)
                    return false;
                out.push_back(std::move(r));
            }
        }
        return true;
    };
    std::vector<Exponents> ra;
    std::vector<Exponents> rb;
    if (!ratios(first, ra) || !ratios(second, rb))
        return true;
    if (ra.size() == 3 && rb.size() == 3 ? threeTermPolygonsMatch(ra, rb)
                                         : anyRatiosParallel(ra, rb))
        return true;
    // No shared factor of two or more terms: only a shared monomial or number is left, which
    // the common factors of the terms show (found last: they cost more than the polygons).
    if (commonTermIsUnitAtSight({&first, &second}))
        return false;
    const auto commonTerm = [](const MExpression& g) {
        MTerm c = g.children.at(0)->term;
        for (int i = 1; i < g.children.count(); ++i)
            c = commonFactor(c, g.children.at(i)->term);
        return c;
    };
    return !isUnitTerm(commonFactor(commonTerm(first), commonTerm(second)));
}

// degree(0, 0) of a sum; read off the terms directly when all are real term leaves (like terms
// are combined by now, so simplifying a copy would change nothing).
int sumDegree(const MExpression& sum)
{
    // Past the term-leaf patterns, which need every term a leaf, the degree only gates the
    // rational-root search, which needs a single letter: a sum holding another node with more or
    // fewer letters skips simplifying a copy to find a degree nothing would use.
    for (const MExpression* t : sum.children) {
        if (t->kind != MExpression::TermLeaf) {
            if (sum.countVariables(1, 1) != 1)
                return 0;
            break;
        }
    }
    int highest = 0;
    for (const MExpression* t : sum.children) {
        if (t->kind != MExpression::TermLeaf || t->term.coefficient().isImaginary())
            return sum.degree(0, 0);
        highest = std::max(highest, t->term.degree(1));
    }
    return highest;
}

} // namespace

void MExpression::factorSum()
{
    if (kind != Sum)
        return;
    flattenNested();
    collapseSingleChild();
    if (kind != Sum)
        return;
    MExpression simplified = ExpressionRules::simplifiedCopyForFactoring(*this);
    if (simplified.kind == TermLeaf) {
        takeOver(simplified);
        return;
    }
    factorChildren();
    if (kind != Sum)
        return;
    if (isIdentical(simplified)) {
        factorSumTerms();
        return;
    }
    factorSumTerms();
    simplified.factorSumTerms();
    bool useSimplified = false;
    switch (simplified.kind) {
    case Sum:
        if (kind == Sum) {
            const int own = complexity();
            const int other = simplified.complexity();
            useSimplified = other < own ||
                            (!hasProductWithSumFactor(simplified) && hasProductWithSumFactor(*this));
        }
        break;
    case Product:
        useSimplified = kind != Product;
        break;
    case TermLeaf:
        useSimplified = kind != TermLeaf;
        break;
    default:
        break;
    }
    if (useSimplified)
        takeOver(simplified);
}

bool MExpression::factorSumTerms()
{
    if (kind != Sum)
        return true;
    flattenNested();
    ExpressionRules::gatherLikeTerms(*this);
    if (kind != Sum)
        return true;
    if (children.count() > 1) {
        for (int i = children.count() - 1; i >= 0; --i) {
            if (children.at(i)->equalsInteger(0)) {
                children.deleteAt(i);
                markChanged();
                break;
            }
        }
    }
    collapseSingleChild();
    if (kind != Sum)
        return true;
    addFractions(800);
    if (kind != Sum)
        return true;
    if (factorOverIntegers(10000))
        return true;
    factorOutCommonFactor();
    if (kind != Sum)
        return true;

    double magnitude = 0.0;
    if (!maxMagnitude(magnitude) || magnitude >= kPatternMagnitudeLimit)
        return true;
    const int d = sumDegree(*this);
    if (d > 1) {
        if (kind == Sum)
            factorBinomialOfSquares();
        if (kind == Sum)
            factorTrinomialOfSquares();
        if (kind == Sum)
            factorCubic();
        if (kind == Sum)
            factorByRationalRoots(d);
    }
    if (kind == Sum)
        factorByGrouping();
    return true;
}

// 6x^2 y + 9x y^2 -> 3xy (2x + 3y)
void MExpression::factorOutCommonFactor()
{
    if (kind != Sum || children.count() < 2)
        return;
    for (const MExpression* t : children) {
        if (t->equalsInteger(1))
            return;
    }
    if (takeOutCommonTerm(*this))
        return;
    MExpression g(*children.at(0));
    for (int i = 1; i < children.count(); ++i) {
        g = greatestCommonFactor(g, *children.at(i));
        if (isUnitConstant(g) || g.equalsInteger(0) || g.kind == Invalid)
            return;
    }
    if (isUnitConstant(g) || g.equalsInteger(0))
        return;
    MExpression rest(Sum, nullptr, nullptr);
    for (const MExpression* t : children) {
        MExpression q = dividedTerm(*t, g);
        if (q.kind == Invalid)
            return;
        rest.children.append(new MExpression(std::move(q)));
    }
    rest.state = NotSimplified;
    MExpression product = g * rest;
    product.state = NotSimplified;
    takeOver(product);
    markChanged();
    tidy();
    factorNode();
}

bool factorCubicCoefficients(MNumber a, MNumber b, MNumber c, MNumber d, MNumber& p, MNumber& q,
                             MNumber& r, MNumber& s, MNumber& t)
{
    if (isRealIntegerNumber(a) && isRealIntegerNumber(b) && isRealIntegerNumber(c) &&
        isRealIntegerNumber(d)) {
        MIntegerPolynomial poly(a.integer(), b.integer(), c.integer(), d.integer());
        qint64 linear[2];
        if (!splitOffLinearFactor(poly, 2, linear))
            return false;
        p = MNumber(qint32(linear[1]));
        q = MNumber(qint32(linear[0]));
        r = MNumber(qint32(poly.coefficient(2)));
        s = MNumber(qint32(poly.coefficient(1)));
        t = MNumber(qint32(poly.coefficient(0)));
        return true;
    }
    if (a.isZero() || d.isZero())
        return false;
    const auto tooLarge = [](const MNumber& n) {
        return n.kind() == MNumber::KindInteger && std::abs(n.integer()) > kPairSearchLimit;
    };
    if (tooLarge(a) || tooLarge(d))
        return false;
    r = MNumber(1);
    p = a;
    do {
        q = MNumber(1);
        t = d;
        do {
            // s from the X^2 Y coefficient: p s + q r = b
            MNumber diff;
            if (!subtractNumbers(b, q.multiply(r), diff))
                continue;
            const MNumber candidate = diff.divide(p);
            if (!candidate.isValid())
                continue;
            MNumber sum;
            if (addNumbers(p.multiply(t), q.multiply(candidate), sum) && sum.isEqual(c) &&
                q.multiply(t).isEqual(d)) {
                s = candidate;
                return true;
            }
        } while (nextNumberFactorPair(q, t));
    } while (nextNumberFactorPair(r, p));
    return false;
}

// 8x^3 - 27y^3 -> (2x - 3y)(4x^2 + 6xy + 9y^2)
bool MExpression::factorCubic()
{
    if (kind != Sum || children.count() < 2 || children.count() > 4)
        return false;
    for (const MExpression* child : children) {
        if (child->kind != TermLeaf || child->term.coefficient().kind() != MNumber::KindInteger)
            return false;
    }
    MExpression sorted(*this);
    if (!sorted.sortTermsByLeadingVariable(501))
        return false;
    std::vector<const MExpression*> terms(sorted.children.begin(), sorted.children.end());
    MTerm x, y;
    if (!variableRootOf(variablePartOf(terms.front()->term), 3, x) ||
        !variableRootOf(variablePartOf(terms.back()->term), 3, y))
        return false;
    const MNumber a = terms.front()->term.coefficient();
    const MNumber d = terms.back()->term.coefficient();
    MNumber b(0), c(0);
    const MTerm x2y = x * x * y;
    const MTerm xy2 = x * y * y;
    if (terms.size() == 4) {
        if (!(variablePartOf(terms[1]->term) == x2y) || !(variablePartOf(terms[2]->term) == xy2))
            return false;
        b = terms[1]->term.coefficient();
        c = terms[2]->term.coefficient();
    } else if (terms.size() == 3) {
        const MTerm middle = variablePartOf(terms[1]->term);
        if (middle == x2y)
            b = terms[1]->term.coefficient();
        else if (middle == xy2)
            c = terms[1]->term.coefficient();
        else
            return false;
    }
    MNumber p, q, r, s, t;
    if (!factorCubicCoefficients(a, b, c, d, p, q, r, s, t))
        return false;
    auto* linear = new MExpression(Sum, scaledLeaf(p, x), scaledLeaf(q, y));
    auto* quadratic = new MExpression(Sum, scaledLeaf(r, x * x), scaledLeaf(s, x * y));
    quadratic->children.append(scaledLeaf(t, y * y));
    linear->state = NotSimplified;
    quadratic->state = NotSimplified;
    MExpression product(Product, linear, quadratic);
    product.state = NotSimplified;
    takeOver(product);
    markChanged();
    transform(601);
    return true;
}

// x^4 - 5x^2 + 4 over fractions: each rational root r splits off (x - r)
bool MExpression::factorByRationalRoots(int degreeOfSum)
{
    if (kind != Sum || degreeOfSum < 4 || !isPolynomial() || countVariables(1, 1) != 1)
        return false;
    MExpression rest(*this);
    rest.orderTermsByDegree();
    if (rest.kind != Sum || rest.children.first()->kind != TermLeaf ||
        rest.children.last()->kind != TermLeaf)
        return false;
    MVariable variable;
    for (const MExpression* t : rest.children) {
        if (variable.symbol == 0)
            t->term.leadingFactor(variable, 1);
    }
    if (variable.symbol == 0)
        return false;
    MNumber leading = rest.children.first()->term.coefficient();
    MNumber constant = rest.children.last()->term.coefficient();
    if (!isRealIntegerNumber(leading) || !isRealIntegerNumber(constant) || leading.isZero() ||
        constant.isZero() || std::abs(leading.integer()) > kPairSearchLimit ||
        std::abs(constant.integer()) > kPairSearchLimit)
        return false;
    const char letter[2] = {variable.symbol, 0};
    MVariable plain(variable);
    plain.exponent = 1;
    MExpression found(1);
    bool any = false;
    int tried = 0;
    MNumber qa(1), qb(leading);
    do {
        MNumber pa(1), pb(constant);
        do {
            if (++tried > kMaxRootCandidates)
                break;
            if (pa.isImaginary() || qa.isImaginary())
                continue;
            const MNumber candidate = pa.divide(qa);
            if (!candidate.isValid())
                continue;
            for (int guard = 0; guard <= degreeOfSum &&
                                rest.isRootAt(candidate, CString(letter), 1);
                 ++guard) {
                MExpression f(Sum, new MExpression(MTerm(plain)),
                              new MExpression(candidate.negated()));
                f.state = NotSimplified;
                f.simplifyNode();
                MExpression q, r;
                if (!dividePolynomials(rest, f, q, r))
                    return false;
                MExpression zero(r);
                zero.simplify(600);
                if (!zero.equalsInteger(0))
                    return false;
                found = any ? found * f : f;
                any = true;
                rest = std::move(q);
            }
        } while (nextNumberFactorPair(pa, pb));
    } while (tried <= kMaxRootCandidates && nextNumberFactorPair(qa, qb));
    if (!any)
        return false;
    MExpression product = found * rest;
    product.state = NotSimplified;
    takeOver(product);
    markChanged();
    transform(601);
    return true;
}

bool MExpression::factorByGrouping()
{
    if (kind != Sum || (children.count() != 4 && children.count() != 6))
        return false;
    for (const MExpression* t : children) {
        if (t->kind != TermLeaf)
            return false;
    }
    // The letters last: they need a walk, the shape is seen at once.
    if (countVariables(1, 1) < 2)
        return false;
    const auto group = [this](std::initializer_list<int> indices) {
        MExpression g(Sum, nullptr, nullptr);
        for (int i : indices)
            g.children.append(new MExpression(*children.at(i)));
        g.state = NotSimplified;
        return g;
    };
    MExpression out;
    bool done = false;
    if (children.count() == 4) {
        done = groupAndFactor(group({0, 1}), group({2, 3}), out) ||
               groupAndFactor(group({0, 2}), group({1, 3}), out);
    } else if (children.count() == 6) {
        for (int j = 1; j <= 4 && !done; ++j) {
            for (int k = j + 1; k <= 5 && !done; ++k) {
                std::vector<int> others;
                for (int i = 1; i < 6; ++i) {
                    if (i != j && i != k)
                        others.push_back(i);
                }
                done = groupAndFactor(group({0, j, k}),
                                      group({others[0], others[1], others[2]}), out);
            }
        }
    }
    if (!done)
        return false;
    takeOver(out);
    return true;
}

// x y + 2x + 3y + 6 -> x (y + 2) + 3 (y + 2) -> (y + 2)(x + 3)
bool MExpression::groupAndFactor(const MExpression& first, const MExpression& second,
                                 MExpression& out)
{
    if (!groupsMayShareFactor(first, second) || !leafGroupsMayShareFactor(first, second))
        return false;
    MExpression a(first);
    MExpression b(second);
    a.factorNode();
    b.factorNode();
    if (a.kind == Sum && b.kind == Sum)
        return false;
    MExpression s(Sum, new MExpression(std::move(a)), new MExpression(std::move(b)));
    s.state = NotSimplified;
    s.factorOutCommonFactor();
    if (s.kind != Product)
        return false;
    out = std::move(s);
    return true;
}
