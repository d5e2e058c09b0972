// The wrong choices of a similar-solids question: the same numbers with a wrong power, a sum in
// place of a product or a ratio turned round, set directly or pooled and dealt.
#include "MSimilarSolidsGenerator.h"

#include "MExpQuestion.h"
#include "MMathObject.h"
#include "NumericHelpers.h"
#include "RandomLettersAndValues.h"
#include "RandomNumbers.h"
#include "TopicQuestions.h"

#include <algorithm>
#include <cmath>

namespace {

using V = MSimilarSolidsValues;

const char kAnswerSeparator[] = ",  ";
// Dealing stops at the last choice position.
constexpr int kNoChance = 0;

MMathList withCaption(const char* caption, const MMathList& value)
{
    MMathList list{MMathObject(caption)};
    list.append(value);
    return list;
}

// Three ratios joined as the answer joins them.
MMathList joined(const MMathList& first, const MMathList& second, const MMathList& third)
{
    MMathList list = first;
    list.append(MMathObject(kAnswerSeparator));
    list.append(second);
    list.append(MMathObject(kAnswerSeparator));
    list.append(third);
    return list;
}

} // namespace

void MSimilarSolidsGenerator::addWrongChoices(int& next, MExpQuestion& question)
{
    switch (options->questionKind) {
    case V::StateIfSimilar:
    case V::FactorFromVolume:
    case V::FactorFromArea:
        addRatioChoices(next, question);
        break;
    case V::AllRatios:
        addAllRatiosChoices(next, question);
        break;
    case V::ScaleToOther:
        addScaledMeasureChoices(next, question);
        break;
    case V::MissingVolume:
        addMissingVolumeChoices(next, question);
        break;
    default:
        addMissingAreaChoices(next, question);
        break;
    }
}

// Scale factors with the wrong power, the product of the scale numbers, a sum or a ratio turned
// round; a stated judgement puts "Yes; " before each, so "No" shows only as the answer.
void MSimilarSolidsGenerator::addRatioChoices(int& next, MExpQuestion& question)
{
    const int kind = options->questionKind;
    const int k1 = solid1.scaleNumber;
    const int k2 = solid2.scaleNumber;
    if (kind == V::FactorFromVolume)
        offerChoice(question, next, makeRatio(k1 * k1 * k1, k2 * k2 * k2));
    else if (kind == V::FactorFromArea)
        offerChoice(question, next, makeRatio(k1 * k1, k2 * k2));

    const auto pool = [&](int a, int b) {
        if (kind != V::StateIfSimilar) {
            addDeferredChoice(makeRatio(a, b));
            return;
        }
        MMathList choice(MMathObject("Yes"));
        choice.append(MMathObject("; "));
        choice.append(makeRatio(a, b));
        addDeferredChoice(choice);
    };
    pool(k1 * k1, k2 * k2);
    pool(k1 * k1 * k1, k2 * k2 * k2);
    pool(1, k1 * k2);
    pool(k1 * k2, 1);
    if (k2 == 1)
        pool(k1 + k2, k1);
    if (k1 == 1)
        pool(k2, k1 + k2);
    else
        pool(1, k1);
    if (k2 != 1)
        pool(1, k2);
    if (k1 != 1 && percentChance(50))
        pool(k1, 1);
    if (k2 != 1)
        pool(k2, 1);
    dealDeferredChoices(next, &question, Shuffled, kNoChance);
}

//   scale factor   surface areas             volumes
//   k1 : k2        k1^2 : k2^2               k1^4 : k2^4
//   k1 : k2        2 k1 : k2                 3 k1 : k2
//   k1 : k2        2 k1 : k2                 k1^2 : k2^2
//   k1 : k2        k1^3 : k2^3               k1^2 : k2^2
//   k1 : k1 + k2   k1^3 : (k1 + k2)^2        k1^2 : (k1 + k2)^3
void MSimilarSolidsGenerator::addAllRatiosChoices(int& next, MExpQuestion& question)
{
    const int k1 = solid1.scaleNumber;
    const int k2 = solid2.scaleNumber;
    const int sum = k1 + k2;
    const int k1Squared = k1 * k1;
    const int k2Squared = k2 * k2;
    const MMathList factor = makeRatio(k1, k2);
    addDeferredChoice(joined(factor, makeRatio(k1Squared, k2Squared),
                             makeRatio(k1Squared * k1Squared, k2Squared * k2Squared)));
    addDeferredChoice(joined(factor, makeRatio(2 * k1, k2), makeRatio(3 * k1, k2)));
    addDeferredChoice(joined(factor, makeRatio(2 * k1, k2), makeRatio(k1Squared, k2Squared)));
    addDeferredChoice(
        joined(factor, makeRatio(k1Squared * k1, k2Squared * k2), makeRatio(k1Squared, k2Squared)));
    addDeferredChoice(joined(makeRatio(k1, sum), makeRatio(k1Squared * k1, sum * sum),
                             makeRatio(k1Squared, sum * sum * sum)));
    dealDeferredChoices(next, &question, Shuffled, kNoChance);
}

// Solid 2 is the larger; s and v are the surface area and volume at scale number 1.
//   SA = s k2,        V = v k2
//   SA = s k2^2,      V = v k2^2
//   SA = s k2^3,      V = v k2^3
//   SA = s k2^2,      V = s k2^3
//   SA = s k1 k2^2,   V = v k1^2 k2
void MSimilarSolidsGenerator::addScaledMeasureChoices(int& next, MExpQuestion& question)
{
    const int k1 = solid1.scaleNumber;
    const int k2 = solid2.scaleNumber;
    const int s = baseArea;
    const int v = baseVolume;
    const auto pool = [&](int area, int volume) {
        MMathList choice = withCaption("SA = ", areaText(area));
        choice.append(MMathObject(kAnswerSeparator));
        choice.append(withCaption("V = ", volumeText(volume)));
        addDeferredChoice(choice);
    };
    pool(s * k2, v * k2);
    pool(s * k2 * k2, v * k2 * k2);
    pool(s * k2 * k2 * k2, v * k2 * k2 * k2);
    pool(s * k2 * k2, s * k2 * k2 * k2);
    pool(s * k1 * k2 * k2, v * k1 * k1 * k2);
    dealDeferredChoices(next, &question, Shuffled, kNoChance);
}

// The first three in positions 1 to 3 where they are distinct; the rest shuffled for the last.
void MSimilarSolidsGenerator::addMissingVolumeChoices(int& next, MExpQuestion& question)
{
    const int k1 = solid1.scaleNumber;
    const int k2 = solid2.scaleNumber;
    const int v = baseVolume;
    const int sa1 = solid1.surfaceArea;
    const int sa2 = solid2.surfaceArea;
    const int v1 = solid1.volume;
    const int v2 = solid2.volume;
    const auto pool = [&](int volume) {
        addDeferredChoice(withCaption("V = ", volumeText(volume)));
    };
    pool(v * k1 * k1 * k2);
    pool(roundToInt(double(sa2) * v1 / sa1));
    pool(roundToInt(v1 * double(k1 * k1 * k1) / double(k2 * k2 * k2)));
    dealDeferredChoices(next, &question, InOrder, kNoChance);
    pool(v * k1 * k2 * k2);
    pool(v * k2);
    pool(v1 * k2 * k2 * k2);
    pool(sa1 * k2);
    pool(v1 * k2);
    // A volume between the two; with less than 2 between them, one above the smaller.
    const int lower = std::min(v1, v2);
    const int upper = std::max(v1, v2);
    pool(roundNumberRandomly(randomInt(lower + 1, upper - 1), 30));
    dealDeferredChoices(next, &question, Shuffled, kNoChance);
}

void MSimilarSolidsGenerator::addMissingAreaChoices(int& next, MExpQuestion& question)
{
    const int k1 = solid1.scaleNumber;
    const int k2 = solid2.scaleNumber;
    const int s = baseArea;
    const int v = baseVolume;
    const int sa1 = solid1.surfaceArea;
    const int v1 = solid1.volume;
    const int v2 = solid2.volume;
    const auto pool = [&](int area) { addDeferredChoice(withCaption("SA = ", areaText(area))); };
    pool(s * k1 * k2);
    pool(roundToInt(double(sa1) * v2 / v1));
    pool(roundToInt(sa1 * double(k1 * k1) / double(k2 * k2)));
    dealDeferredChoices(next, &question, InOrder, kNoChance);
    pool(v * k1 * k2 * k2);
    pool(roundToInt(std::sqrt(double(v2) / v1) * sa1));
    pool(sa1 * k2);
    dealDeferredChoices(next, &question, Shuffled, kNoChance);
}
