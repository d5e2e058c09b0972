// Set algebra on solution sets: union, difference, intersection, restriction to an interval,
// equality and the fingerprint.
#include "MSolutionSet.h"

#include "NumericHelpers.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

bool isValidMode(int mode)
{
    return mode == MSolutionSet::Listed || mode == MSolutionSet::AllRealsExcept ||
           mode == MSolutionSet::AllReals;
}

// Whether x belongs to the set as a set of real numbers: all reals hold everything, the
// exceptions everything not excluded, a listed set what it lists, an invalid mode nothing.
bool holdsValue(const MSolutionSet& set, const MExpression& x)
{
    switch (set.mode()) {
    case MSolutionSet::AllReals:
        return true;
    case MSolutionSet::AllRealsExcept:
        return !set.contains(x);
    case MSolutionSet::Listed:
        return set.contains(x);
    default:
        return false;
    }
}

// A result not copied from an operand counts only when both operands do.
MSolutionSet freshResult(const MSolutionSet& a, const MSolutionSet& b, int mode)
{
    MSolutionSet result;
    result.setCountMultiplicities(a.countsMultiplicities() && b.countsMultiplicities());
    result.setMode(mode);
    return result;
}

// lo < v < hi, each end also taking a value almost equal to it when closed.
bool inInterval(double v, double lo, int loClosed, double hi, int hiClosed)
{
    const bool aboveLow = lo < v || (loClosed && almostEqual(v, lo, 4));
    const bool belowHigh = v < hi || (hiClosed && almostEqual(v, hi, 4));
    return aboveLow && belowHigh;
}

// More instances than this of one periodic value are no answer anyone shows; the bound also
// keeps a near-zero period from running the loop for ever.
constexpr double kMaxInstances = 1000;

// The values of s inside the interval, into out.
void valuesInInterval(const MExpression& s, double lo, int loClosed, double hi, int hiClosed,
                      MSolutionSet& out)
{
    const int variables = s.countVariables(1, 1);
    if (variables >= 2)
        return;
    if (variables == 0) {
        double v = 0;
        if (s.evaluate(v) && inInterval(v, lo, loClosed, hi, hiClosed))
            out.addSolution(s, 1);
        return;
    }
    // s = c + p*n with an integer parameter n (c the part of degree 0, pi counted as a number):
    // the instances k from floor((lo - c)/p) to ceil((hi - c)/p) cover the interval.
    const char n = s.variableLetters().charAt(0);
    MExpression c;
    s.coefficientOfPower(c, 0, 1, 0);
    double cValue = 0;
    double period = 0;
    if (!c.evaluate(cValue))
        return;
    MExpression varying = s - c;
    varying.simplify(kSimplifyExpand);
    if (!varying.evaluateAt(1.0, period, n) || almostEqual(period, 0.0, 4))
        return;
    double t1 = (lo - cValue) / period;
    double t2 = (hi - cValue) / period;
    if (t2 < t1)
        std::swap(t1, t2);
    const double first = std::floor(t1);
    const double last = std::ceil(t2);
    if (!std::isfinite(first) || !std::isfinite(last) || last - first > kMaxInstances ||
        first < -2147483647.0 || last > 2147483647.0)
        return;
    for (double k = first; k <= last; k += 1) {
        MExpression instance;
        s.substituteSingleVariable(instance, MExpression(int(k)));
        instance.simplify(kSimplifyExpand);
        double v = 0;
        if (instance.evaluate(v) && inInterval(v, lo, loClosed, hi, hiClosed))
            out.addSolution(instance, 1);
    }
}

} // namespace

// A u B:
//   either all reals          -> all reals
//   listed u listed           -> A with B's values added (multiplicities grow when counting)
//   except X u Y (X = A first) -> X without the exclusions Y holds
//   anything else             -> empty listed
MSolutionSet MSolutionSet::unionWith(const MSolutionSet& other) const
{
    if (m_mode == AllReals || other.m_mode == AllReals)
        return freshResult(*this, other, AllReals);
    if (m_mode == Listed && other.m_mode == Listed) {
        MSolutionSet result(*this);
        for (const Node& node : other.m_nodes)
            result.addSolution(node.value, other.m_countMultiplicities ? node.multiplicity : -1);
        return result;
    }
    if (m_mode == AllRealsExcept || other.m_mode == AllRealsExcept) {
        const MSolutionSet& x = m_mode == AllRealsExcept ? *this : other;
        const MSolutionSet& y = m_mode == AllRealsExcept ? other : *this;
        MSolutionSet result(x);
        if (isValidMode(y.m_mode)) {
            for (const Node& node : x.m_nodes) {
                if (holdsValue(y, node.value))
                    result.addSolution(node.value, 1);
            }
        }
        return result;
    }
    return freshResult(*this, other, Listed);
}

void MSolutionSet::uniteWith(const MSolutionSet& other)
{
    takeResult(unionWith(other));
}

// A - B, by B's mode:
//   all reals     -> empty listed
//   except M      -> the values of M that A holds, listed
//   listed M      -> A with each value of M removed as removeSolution does
//   anything else -> empty listed
MSolutionSet MSolutionSet::difference(const MSolutionSet& other) const
{
    switch (other.m_mode) {
    case AllRealsExcept: {
        MSolutionSet result = freshResult(*this, other, Listed);
        for (const Node& node : other.m_nodes) {
            if (!holdsValue(*this, node.value))
                continue;
            int multiplicity = 1;
            if (result.countsMultiplicities() && m_mode == Listed)
                multiplicityOf(node.value, multiplicity);
            result.addSolution(node.value, multiplicity);
        }
        return result;
    }
    case Listed: {
        MSolutionSet result(*this);
        for (const Node& node : other.m_nodes) {
            if (holdsValue(result, node.value))
                result.removeSolution(node.value);
        }
        return result;
    }
    default:
        return freshResult(*this, other, Listed);
    }
}

void MSolutionSet::subtract(const MSolutionSet& other)
{
    takeResult(difference(other));
}

void MSolutionSet::takeResult(const MSolutionSet& result)
{
    m_nodes = result.m_nodes;
    m_mode = result.m_mode;
    m_countMultiplicities = result.m_countMultiplicities;
    m_emptySetText = result.m_emptySetText;
    contentChanged();
}

MSolutionSet intersectSolutionSets(const MSolutionSet& a, const MSolutionSet& b)
{
    return a.difference(a.difference(b));
}

bool MSolutionSet::restrictToInterval(double lo, int loClosed, double hi, int hiClosed)
{
    if (m_mode == AllReals)
        return true;
    if (m_mode != Listed || !(lo < hi))
        return false;
    MSolutionSet result;
    for (const Node& node : m_nodes) {
        MSolutionSet found;
        valuesInInterval(node.value, lo, loClosed, hi, hiClosed, found);
        result.uniteWith(found);
    }
    m_nodes = result.m_nodes;
    m_mode = Listed;
    m_countMultiplicities = 0;
    m_emptySetText = "No solution.";
    contentChanged();
    return true;
}

bool MSolutionSet::isEqual(const MSolutionSet& other) const
{
    if (m_mode != other.m_mode || m_nodes.size() != other.m_nodes.size())
        return false;
    std::vector<Node> remaining = other.m_nodes;
    for (const Node& node : m_nodes) {
        const auto found = std::find_if(remaining.begin(), remaining.end(), [&](const Node& n) {
            return n.multiplicity == node.multiplicity && n.value.isEqual(node.value);
        });
        if (found == remaining.end())
            return false;
        remaining.erase(found);
    }
    return true;
}

// all reals: 314159; otherwise the list's value r: 99 without values, else the values'
// fingerprints (plus multiplicities while counting) sorted descending and folded r = 3r + a;
// listed: r, all reals except: -3r, other modes: 0. Wrapping throughout.
int MSolutionSet::hashValue() const
{
    if (m_mode == AllReals)
        return 314159;
    quint32 list = 99;
    if (!m_nodes.empty()) {
        std::vector<int> parts;
        for (const Node& node : m_nodes) {
            quint32 part = quint32(node.value.hashValue());
            if (m_countMultiplicities)
                part += quint32(node.multiplicity);
            parts.push_back(int(part));
        }
        std::sort(parts.begin(), parts.end(), std::greater<int>());
        list = 0;
        for (int part : parts)
            list = 3u * list + quint32(part);
    }
    if (m_mode == Listed)
        return int(list);
    if (m_mode == AllRealsExcept)
        return int(0u - 3u * list);
    return 0;
}
