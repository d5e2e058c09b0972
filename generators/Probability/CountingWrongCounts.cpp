#include "CountingWrongCounts.h"

#include "MAttemptBudget.h"
#include "MMathObject.h"
#include "NumberWords.h"
#include "NumericHelpers.h"
#include "RandomNumbers.h"
#include "TopicQuestions.h"

#include <QtGlobal>

#include <algorithm>
#include <limits>

namespace CountingWrongCounts {

namespace {

constexpr int kFarthest = 1000000;

// low + j with weight (high - low + 1) - j, drawn from the calling thread's generator: the shared
// low-weighted engine would make a seeded worksheet depend on what the process drew before and
// on how the generation workers happen to interleave. The factors span at most 2..25, so the
// weights total far below one draw's 32768 values.
int lowWeightedFactor(int low, int high)
{
    if (high <= low)
        return low;
    const int count = high - low + 1;
    const int total = count * (count + 1) / 2;
    return low +
           RandomNumbersDetail::lowWeightedIndex(quint32(randomInt(0, total - 1)), quint32(count));
}

} // namespace

bool drawWrongCount(int answer, const Family& family, int& value, MAttemptBudget& budget)
{
    while (budget.spend()) {
        if (percentChance(40)) {
            const int spread = std::max(std::min(answer / 2, kFarthest), 5);
            qint64 v = 0;
            bool drawn = false;
            while (budget.spend()) {
                v = qint64(answer) + randomInt(-spread, spread, true);
                if (v >= -kFarthest && !(answer > 0 && v < 1)) {
                    drawn = true;
                    break;
                }
            }
            if (!drawn)
                return false;
            int near = int(v);
            if (answer % 10 == 0 && percentChance(family.roundPercent))
                near = roundToMultiple(near, family.roundStep);
            value = near;
            return true;
        }
        const int m = lowWeightedFactor(2, family.largestFactor);
        if (percentChance(50)) {
            value = answer / m;
            return true;
        }
        const qint64 product = qint64(answer) * m;
        if (product <= std::numeric_limits<qint32>::max() &&
            product >= std::numeric_limits<qint32>::min()) {
            value = int(product);
            return true;
        }
    }
    return false;
}

CString countText(int value)
{
    return groupThousands(value, true);
}

MMathList countChoice(int value)
{
    MMathList list;
    list.append(MMathObject(countText(value)));
    return list;
}

bool fillWrongCounts(MExpQuestion& question, int& next, int answer, const Family& family,
                     MAttemptBudget& budget)
{
    const auto wrongCount = [&family, answer, &budget](MMathList& candidate) {
        int value = 0;
        if (!drawWrongCount(answer, family, value, budget))
            return false;
        candidate = countChoice(value);
        return true;
    };
    return fillChoicesByLoop(question, next, wrongCount, budget);
}

} // namespace CountingWrongCounts
