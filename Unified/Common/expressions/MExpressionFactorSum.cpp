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
#include <memory>
#include <numeric>
#include <optional>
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
    q.cancelQuotientFactors(kSimplifyExpand, 1);
    if (q.kind == MExpression::Quotient)
        q.cancelCommonFactors();
    if (q.kind == MExpression::Quotient)
        q.cancelLeadingTerms();
    for (int guard = 0; guard < 16 && q.removeUnitFactor(); ++guard) {
    }
    return q;
}

// Whether the common factor of the term leaves of the sums is 1 at sight: integer coefficients
// whose greatest common divisor is 1, positive exponents and no letter in every term. (A decimal
// or fraction coefficient, or a negative exponent, leaves a factor even so: 0.5x + y =
// 0.5 (x + 2y).)
bool commonTermIsUnitAtSight(std::initializer_list<const MExpression*> sums)
{
    qint64 divisor = 0;
    const MTerm* first = nullptr;
    // A term without letters shares none with the others.
    bool letterless = false;
    for (const MExpression* sum : sums) {
        for (const MExpression* t : sum->children) {
            const MNumber& c = t->term.coefficient();
            if (c.kind() != MNumber::KindInteger || !c.isReal() || c.integer() == 0)
                return false;
            if (divisor != 1)
                divisor = std::gcd(divisor, qint64(std::abs(qint64(c.integer()))));
            const MVariableList& factors = t->term.variables();
            if (factors.hasSubscripts())
                return false;
            for (int k = 0; k < factors.count(); ++k) {
                if (factors.at(k).exponent <= 0)
                    return false;
            }
            letterless = letterless || factors.count() == 0;
            if (first == nullptr)
                first = &t->term;
        }
    }
    if (divisor != 1)
        return false;
    if (letterless)
        return true;
    // A letter shared by all terms is one of the first term's found in every other.
    const MVariableList& candidates = first->variables();
    for (int k = 0; k < candidates.count(); ++k) {
        const char letter = candidates.at(k).symbol;
        bool everywhere = true;
        for (const MExpression* sum : sums) {
            for (const MExpression* t : sum->children)
                everywhere = everywhere && t->term.variables().containsSymbol(letter);
        }
        if (everywhere)
            return false;
    }
    return true;
}

// A sum of term leaves: the greatest common factor of two term leaves is their common term, and
// each term divided by it is again a term, so the quotients need no cancelling. The result is the
// general method's. Answers whether the sum was all term leaves (then nothing else is to be done).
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
        q.simplify(kSimplifySimplest);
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

// One term of a sum over another, named by their places in the sum.
struct Ratio
{
    int over;
    int under;
};

// The exponent of each letter in each term of a sum of term leaves (combined factors), over the
// letters of all its terms. The ratio of two terms is the difference of their rows, so the
// groupings of one sum read every ratio from here instead of rebuilding letter lists for each.
// Groupings take sums of four or six terms with a few letters: the table lives in fixed arrays,
// and a sum beyond them reads as not plain, which sends every grouping to the full search.
class LetterTable
{
public:
    explicit LetterTable(const MNodeList& terms) : m_terms(terms.count())
    {
        if (m_terms > kMaxTerms) {
            m_plain = false;
            return;
        }
        for (int i = 0; i < m_terms && m_plain; ++i)
            addTerm(i, terms.at(i)->term);
    }

    // False when a term has a subscripted factor, which the letter alone does not name, or the
    // sum does not fit the table.
    bool isPlain() const { return m_plain; }
    // countVariables(1, 1) of the sum read off the table (letters of terms with a non-zero
    // coefficient, e and PI left out), or -1 when a term's list is not combined: counting
    // combines it, which the sum keeps.
    int variableCount() const
    {
        if (!m_plain || !m_allCombined)
            return -1;
        int n = 0;
        for (int l = 0; l < m_letterCount; ++l) {
            if (m_counted[l] && m_letters[l] != 'e' && m_letters[l] != char(SymbolPi))
                ++n;
        }
        return n;
    }
    int letterCount() const { return m_letterCount; }
    int exponent(Ratio r, int letter) const
    {
        return m_exponents[letter][r.over] - m_exponents[letter][r.under];
    }
    // Like terms: the ratio is a number.
    bool isOne(Ratio r) const
    {
        for (int l = 0; l < letterCount(); ++l) {
            if (exponent(r, l) != 0)
                return false;
        }
        return true;
    }
    // The first letter with a non-zero exponent in r, or -1.
    int firstLetterOf(Ratio r) const
    {
        for (int l = 0; l < letterCount(); ++l) {
            if (exponent(r, l) != 0)
                return l;
        }
        return -1;
    }
    // b = t a for some t, every cross product a_l b_m - a_m b_l being 0 (so a ratio 1 is parallel
    // to everything); with positive, also t > 0 (so not for a ratio 1). Against a non-zero
    // coordinate p of a the cross products reduce to a_p b_l = a_l b_p.
    bool isMultiple(Ratio a, Ratio b, bool positive) const
    {
        const int p = firstLetterOf(a);
        if (p < 0)
            return !positive;
        const qint64 ap = exponent(a, p);
        const qint64 bp = exponent(b, p);
        for (int l = 0; l < letterCount(); ++l) {
            if (ap * exponent(b, l) != qint64(exponent(a, l)) * bp)
                return false;
        }
        return !positive || ap * bp > 0;
    }

private:
    static constexpr int kMaxTerms = 6;
    static constexpr int kMaxLetters = 8;

    void addTerm(int index, const MTerm& t)
    {
        const MVariableList& factors = t.variables();
        if (factors.isCombined()) {
            if (factors.hasSubscripts()) {
                m_plain = false;
                return;
            }
            const bool counted = !t.coefficient().isZero();
            for (int k = 0; k < factors.count() && m_plain; ++k) {
                const MVariable& f = factors.at(k);
                const int column = addExponent(index, f.symbol, f.exponent);
                if (column >= 0)
                    m_counted[column] = m_counted[column] || counted;
            }
            return;
        }
        m_allCombined = false;
        // Combining changes the term, which belongs to the sum: combine a copy.
        const MTerm copy(t);
        int count = 0;
        MVariable* combined = copy.factorArray(count, 1);
        for (int k = 0; k < count && m_plain; ++k) {
            if (combined[k].subscript()) {
                m_plain = false;
                break;
            }
            addExponent(index, combined[k].symbol, combined[k].exponent);
        }
        delete[] combined;
    }

    // Answers the letter's column, or -1 (and the table not plain) when it is full.
    int addExponent(int index, char letter, int exponent)
    {
        int column = 0;
        while (column < m_letterCount && m_letters[column] != letter)
            ++column;
        if (column == m_letterCount) {
            if (m_letterCount == kMaxLetters) {
                m_plain = false;
                return -1;
            }
            ++m_letterCount;
            m_letters[column] = letter;
            m_counted[column] = 0;
            for (int& e : m_exponents[column])
                e = 0;
        }
        m_exponents[column][index] += exponent;
        return column;
    }

    int m_terms;
    bool m_plain = true;
    bool m_allCombined = true;
    int m_letterCount = 0;
    char m_letters[kMaxLetters];
    // Whether the letter is a factor of a term with a non-zero coefficient.
    char m_counted[kMaxLetters];
    // Letter-major: the exponents of one letter in every term lie together.
    int m_exponents[kMaxLetters][kMaxTerms];
};

// Whether the groups of a grouping of a sum of term leaves may share a factor; false means they
// certainly share nothing, true that the full factoring must decide. The common factor of all the
// terms at sight is the same for every grouping of the sum and is found once.
class GroupingTest
{
public:
    explicit GroupingTest(const MExpression& sum) : m_sum(sum), m_table(sum.children) {}

    int variableCount() const
    {
        const int n = m_table.variableCount();
        return n >= 0 ? n : m_sum.countVariables(1, 1);
    }

    // Two groups of two terms whose terms' common factors share nothing: c0 M0 + c1 M1 factors
    // only into polynomials in the monomial M0/M1 (up to a power of it), so two such groups can
    // share a factor only when the exponent vectors of their ratios are parallel.
    bool pairsMayShareFactor(int a0, int a1, int b0, int b1)
    {
        if (!m_table.isPlain())
            return true;
        const Ratio a{a0, a1};
        const Ratio b{b0, b1};
        if (m_table.isOne(a) || m_table.isOne(b))
            return true;
        if (m_table.isMultiple(a, b, false) && !binomialsAreCoprime(a, b))
            return true;
        if (commonTermIsUnit())
            return false;
        return !isUnitTerm(
            commonFactor(commonFactor(term(a0), term(a1)), commonFactor(term(b0), term(b1))));
    }

    // Groups of three terms. When the terms' common factors share nothing, a shared factor has two
    // or more terms, and its Newton polygon is a Minkowski summand of each group's: each of its
    // edges is parallel to an edge of each group's polygon. A polygon of three terms is a segment
    // (the three points on a line) or a triangle, and a triangle's only summands are points and
    // smaller copies of it, a segment's parallel segments. So a shared summand needs two parallel
    // segments or two triangles that are copies of each other scaled by some t > 0.
    bool triplesMayShareFactor(const int (&a)[3], const int (&b)[3])
    {
        if (!m_table.isPlain())
            return true;
        // A ratio 1 (like terms) leaves the polygon argument unmade.
        const Ratio ra[3] = {{a[0], a[1]}, {a[0], a[2]}, {a[1], a[2]}};
        const Ratio rb[3] = {{b[0], b[1]}, {b[0], b[2]}, {b[1], b[2]}};
        for (int i = 0; i < 3; ++i) {
            if (m_table.isOne(ra[i]) || m_table.isOne(rb[i]))
                return true;
        }
        if (polygonsMatch(ra, b))
            return true;
        // No shared factor of two or more terms: only a shared monomial or number is left, which
        // the common factors of the terms show (found last: they cost more than the polygons).
        if (commonTermIsUnit())
            return false;
        const auto commonTerm = [this](const int(&g)[3]) {
            return commonFactor(pairCommonFactor(g[0], g[1]), term(g[2]));
        };
        return !isUnitTerm(commonFactor(commonTerm(a), commonTerm(b)));
    }

private:
    const MTerm& term(int i) const { return m_sum.children.at(i)->term; }

    // Parallel ratios a = v^m, b = v^n with |m| = |n|: with u = M0/M1 the groups are, up to a
    // monomial, c0 u + c1 and c2 u + c3 (or c3 u + c2 when b = 1/u), and two such lines in u
    // share a factor only when their coefficients are proportional. Coprime lines in u stay
    // coprime whatever monomial u stands for, so only a shared monomial or number is left.
    // Decided for integer coefficients only (exact cross products).
    bool binomialsAreCoprime(Ratio a, Ratio b) const
    {
        bool same = true;
        bool opposite = true;
        for (int l = 0; l < m_table.letterCount(); ++l) {
            const int ea = m_table.exponent(a, l);
            const int eb = m_table.exponent(b, l);
            same = same && ea == eb;
            opposite = opposite && ea == -eb;
        }
        if (!same && !opposite)
            return false;
        qint64 c[4] = {0, 0, 0, 0};
        const int places[4] = {a.over, a.under, b.over, b.under};
        for (int i = 0; i < 4; ++i) {
            const MNumber& n = term(places[i]).coefficient();
            if (n.kind() != MNumber::KindInteger || !n.isReal() || n.integer() == 0)
                return false;
            c[i] = n.integer();
        }
        return same ? c[0] * c[3] != c[1] * c[2] : c[0] * c[2] != c[1] * c[3];
    }

    // commonFactor of terms i < j: the groupings of six terms begin their groups with the same
    // pairs again and again.
    const MTerm& pairCommonFactor(int i, int j)
    {
        if (!m_pairFactors)
            m_pairFactors = std::make_unique<std::optional<MTerm>[]>(36);
        std::optional<MTerm>& known = m_pairFactors[size_t(i * 6 + j)];
        if (!known)
            known.emplace(commonFactor(term(i), term(j)));
        return *known;
    }

    bool commonTermIsUnit()
    {
        if (m_commonTermIsUnit < 0)
            m_commonTermIsUnit = commonTermIsUnitAtSight({&m_sum}) ? 1 : 0;
        return m_commonTermIsUnit == 1;
    }

    // ra: the ratios p0/p1, p0/p2, p1/p2 of one group; b: the other group's terms.
    bool polygonsMatch(const Ratio (&ra)[3], const int (&b)[3]) const
    {
        const Ratio rb0{b[0], b[1]};
        const bool lineA = m_table.isMultiple(ra[0], ra[1], false);
        const bool lineB = m_table.isMultiple(rb0, Ratio{b[0], b[2]}, false);
        if (lineA != lineB)
            return false;
        if (lineA)
            return m_table.isMultiple(ra[0], rb0, false);
        // The edges q/r and q/s of b from each of its points q, in each order, against p0/p1 and
        // p0/p2, with one scale for both edges.
        static const int kOrders[6][3] = {{0, 1, 2}, {0, 2, 1}, {1, 0, 2},
                                          {1, 2, 0}, {2, 0, 1}, {2, 1, 0}};
        const int l = m_table.firstLetterOf(ra[0]);
        for (const auto& order : kOrders) {
            const Ratio first{b[order[0]], b[order[1]]};
            const Ratio second{b[order[0]], b[order[2]]};
            if (!m_table.isMultiple(ra[0], first, true) || !m_table.isMultiple(ra[1], second, true))
                continue;
            // first = t ra[0]; the same t for second: second_m ra0_l = first_l ra1_m.
            const qint64 e = m_table.exponent(ra[0], l);
            const qint64 t0 = m_table.exponent(first, l);
            bool same = true;
            for (int m = 0; m < m_table.letterCount() && same; ++m)
                same = m_table.exponent(second, m) * e == t0 * m_table.exponent(ra[1], m);
            if (same)
                return true;
        }
        return false;
    }

    const MExpression& m_sum;
    LetterTable m_table;
    // -1 until asked.
    int m_commonTermIsUnit = -1;
    // Indexed i * 6 + j; made only for the few sums whose groupings reach it.
    std::unique_ptr<std::optional<MTerm>[]> m_pairFactors;
};

// countVariables(1, 1) of a sum, read off its letter table when every term is a leaf.
int sumVariableCount(const MExpression& sum)
{
    for (const MExpression* t : sum.children) {
        if (t->kind != MExpression::TermLeaf)
            return sum.countVariables(1, 1);
    }
    const int n = LetterTable(sum.children).variableCount();
    return n >= 0 ? n : sum.countVariables(1, 1);
}

// degree(0, 0) of a sum; read off the terms directly when all are real term leaves (like terms
// are combined by now, so simplifying a copy would change nothing).
int sumDegree(const MExpression& sum)
{
    // Past the term-leaf patterns, which need every term a leaf, the degree only gates the
    // rational-root search, which needs a single letter: a sum holding another node with more or
    // fewer letters skips simplifying a copy to find a degree nothing would use.
    // That search also needs the first and the last term in order of degree to be leaves: with
    // fewer than two leaves among the terms it fails whatever the degree.
    for (const MExpression* t : sum.children) {
        if (t->kind != MExpression::TermLeaf) {
            if (sum.countVariables(1, 1) != 1)
                return 0;
            int leaves = 0;
            for (const MExpression* u : sum.children)
                leaves += u->kind == MExpression::TermLeaf ? 1 : 0;
            if (sum.children.count() >= 2 && leaves < 2)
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

// The factoring of a sum whose like terms are gathered and whose zero is gone.
void factorGatheredSum(MExpression& sum)
{
    if (sum.kind != MExpression::Sum)
        return;
    sum.addFractions(kResimplifyFactor);
    if (sum.kind != MExpression::Sum)
        return;
    if (sum.factorOverIntegers(10000))
        return;
    sum.factorOutCommonFactor();
    if (sum.kind != MExpression::Sum)
        return;

    double magnitude = 0.0;
    if (!sum.maxMagnitude(magnitude) || magnitude >= kPatternMagnitudeLimit)
        return;
    const int d = sumDegree(sum);
    if (d > 1) {
        if (sum.kind == MExpression::Sum)
            sum.factorBinomialOfSquares();
        if (sum.kind == MExpression::Sum)
            sum.factorTrinomialOfSquares();
        if (sum.kind == MExpression::Sum)
            sum.factorCubic();
        if (sum.kind == MExpression::Sum)
            sum.factorByRationalRoots(d);
    }
    if (sum.kind == MExpression::Sum)
        sum.factorByGrouping();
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
    // A sum shown to have nothing to gather and no zero (a sum of simplified terms not marked
    // simplified is accepted only so) goes straight on to its factoring: its simplified terms
    // stay as they are when its children are factored.
    if (ExpressionRules::factorsAsItsSimplifiedCopy(*this)) {
        const bool gathered = state != Simplified;
        factorChildren();
        if (gathered)
            factorGatheredSum(*this);
        else
            factorSumTerms();
        return;
    }
    // A sum of term leaves simplifies its terms first; its copy, when one is still needed, is
    // then made of the sum as it stands, whose simplified terms the copy keeps as they are. With
    // products of terms among the children the copy is taken before and simplified only when
    // needed.
    std::optional<MExpression> unfactored;
    if (ExpressionRules::simplifiesTermsAsItsCopyWould(*this)) {
        factorChildren();
        if (ExpressionRules::isOwnSimplifiedCopyOnceTermsAre(*this)) {
            factorGatheredSum(*this);
            return;
        }
    } else if (ExpressionRules::mergesTermFactorsAsItsCopyWould(*this)) {
        unfactored.emplace(*this);
        factorChildren();
        if (ExpressionRules::isOwnSimplifiedCopyOnceTermsAre(*this)) {
            factorGatheredSum(*this);
            return;
        }
        // Products that became simplified terms are the very leaves the copy turns them into:
        // the copy is then made of the sum as it stands, without multiplying the terms again.
        if (ExpressionRules::simplifiesTermsAsItsCopyWould(*this))
            unfactored.reset();
        else
            unfactored->simplifyNode();
    }
    MExpression simplified = unfactored ? std::move(*unfactored)
                                        : ExpressionRules::simplifiedCopyForFactoring(*this);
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
    factorGatheredSum(*this);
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
    const auto sharesNothing = [](const MExpression& g) {
        return isUnitConstant(g) || g.equalsInteger(0) || g.kind == Invalid;
    };
    // The first two terms are read in place: only the factor found so far is held.
    MExpression g = greatestCommonFactor(*children.at(0), *children.at(1));
    for (int i = 2; i < children.count() && !sharesNothing(g); ++i)
        g = greatestCommonFactor(g, *children.at(i));
    if (sharesNothing(g))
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
    // The first and the last term in order, two of the terms, must be cubes: the order is
    // sought only when two may be.
    int possibleCubes = 0;
    for (const MExpression* child : children) {
        if (!isPlainlyNoPower(child->term, 3))
            ++possibleCubes;
    }
    if (possibleCubes < 2)
        return false;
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
    transform(kSimplifyFactor);
    return true;
}

// x^4 - 5x^2 + 4 over fractions: each rational root r splits off (x - r)
bool MExpression::factorByRationalRoots(int degreeOfSum)
{
    if (kind != Sum || degreeOfSum < 4 || !isPolynomial() || sumVariableCount(*this) != 1)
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
                zero.simplify(kSimplifyExpand);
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
    transform(kSimplifyFactor);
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
    // Most groupings share nothing: they are refused on the terms before any group is built.
    GroupingTest test(*this);
    if (test.variableCount() < 2)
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
        done = (test.pairsMayShareFactor(0, 1, 2, 3) &&
                groupAndFactor(group({0, 1}), group({2, 3}), out)) ||
               (test.pairsMayShareFactor(0, 2, 1, 3) &&
                groupAndFactor(group({0, 2}), group({1, 3}), out));
    } else if (children.count() == 6) {
        for (int j = 1; j <= 4 && !done; ++j) {
            for (int k = j + 1; k <= 5 && !done; ++k) {
                const int first[3] = {0, j, k};
                int second[3] = {0, 0, 0};
                int n = 0;
                for (int i = 1; i < 6; ++i) {
                    if (i != j && i != k)
                        second[n++] = i;
                }
                done =
                    test.triplesMayShareFactor(first, second) &&
                    groupAndFactor(group({0, j, k}), group({second[0], second[1], second[2]}), out);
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
