/*
 * Reads an equation as the difference of its two sides and classes it as having one solution, all
 * reals or none, then judges answer choices against that class. The read step samples the
 * difference at 0, 1 and 2, which is enough to tell a line from a curve, and keeps the sides, the
 * letter, the kind and the root in members. isRight uses those members, so it has meaning only
 * after a read that returned true.
 */
#include "MultiStepEquationsCheck.h"

#include "MEquation.h"
#include "MExpQuestion.h"
#include "MExpression.h"
#include "MGenerator.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "RandomNumbers.h"
#include "MSolutionSet.h"
#include "NumericHelpers.h"
#include "ShownText.h"
#include "Tolerances.h"

#include <algorithm>
#include <cmath>
#include <memory>

using namespace ShownText;

namespace {

class MultiStepEquationsCheck : public StatementCheck
{
public:
    bool read(const MExpQuestion& question, const MGenerator&, QString& fault) override
    {
        const MMathList statement = question.statement();
        const MEquation* equation = statement.count() == 1 && statement.itemAt(0)
                                        ? statement.itemAt(0)->equation()
                                        : nullptr;
        if (!equation) {
            fault = QStringLiteral("the statement is not an equation");
            return false;
        }
        m_left = equation->leftSide();
        m_right = equation->rightSide();
        // The letter is looked for in the sum of both sides, so an equation with its letter on one
        // side only is still read.
        m_letter = (m_left + m_right).singleVariableLetter(0);
        if (!m_letter) {
            fault = QStringLiteral("the equation has no single letter");
            return false;
        }
        double d0 = 0, d1 = 0, d2 = 0;
        if (!difference(0, d0) || !difference(1, d1) || !difference(2, d2)) {
            fault = QStringLiteral("the sides have no value");
            return false;
        }
        const double slope = d1 - d0;
        // A line that rises by slope from 0 to 1 must rise by the same again up to 2. For x^2 = 0
        // the differences are 0, 1 and 4, but a line would give 2, so it is refused.
        if (!sameValue(d2, d0 + 2 * slope)) {
            fault = QStringLiteral("the equation is not linear");
            return false;
        }
        if (!sameValue(slope, 0)) {
            m_kind = Single;
            // The difference is d0 + slope * x, which is zero at -d0 / slope. For 2x + 3 = 7, d0
            // is -4 and slope is 2, giving 2. The branch keeps slope away from zero.
            m_solution = -d0 / slope;
        } else {
            m_kind = sameValue(d0, 0) ? Identity : NoSolution;
            // Identities and equations without solution checked at three random values.
            for (int i = 0; i < 3; ++i) {
                double d = 0;
                const double t = randomInt(-1000, 1000) / 7.0;
                // An identity must give zero at each point, and an equation without solution must
                // give zero at none.
                if (!difference(t, d) || sameValue(d, 0) != (m_kind == Identity)) {
                    fault = QStringLiteral("the sides disagree at %1").arg(t);
                    return false;
                }
            }
        }
        return true;
    }

    bool isRight(const MMathList& choice) const override
    {
        const MSolutionSet* set =
            choice.count() == 1 && choice.itemAt(0) ? choice.itemAt(0)->solutionSet() : nullptr;
        if (!set)
            return false;
        switch (m_kind) {
        case Identity:
            return set->mode() == MSolutionSet::AllReals;
        case NoSolution:
            // No solution is written as a listed set with nothing in it, which is distinct from
            // the mode for all reals.
            return set->mode() == MSolutionSet::Listed && set->count() == 0;
        default: {
            MExpression value;
            double x = 0;
            if (set->mode() != MSolutionSet::Listed || set->count() != 1 ||
                !set->getSolution(0, value) || !value.evaluate(x))
                return false;
            // The solution balances both sides.
            double left = 0, right = 0;
            // The choice is put back into both sides as well as compared with the computed root.
            return m_left.evaluate(left, m_letter, x) && m_right.evaluate(right, m_letter, x) &&
                   sameValue(left, right) && sameValue(x, m_solution);
        }
        }
    }

private:
    enum Kind
    {
        Single,
        Identity,
        NoSolution
    };

    bool difference(double t, double& out) const
    {
        double left = 0, right = 0;
        if (!m_left.evaluate(left, m_letter, t) || !m_right.evaluate(right, m_letter, t))
            return false;
        // An infinite or undefined difference counts as no value, so the comparisons in read work
        // on finite numbers.
        out = left - right;
        return std::isfinite(out);
    }

    MExpression m_left;
    MExpression m_right;
    char m_letter = 0;
    Kind m_kind = Single;
    double m_solution = 0;
};

} // namespace

std::unique_ptr<StatementCheck> makeMultiStepEquationsCheck()
{
    return std::make_unique<MultiStepEquationsCheck>();
}
