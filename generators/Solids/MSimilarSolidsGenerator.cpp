/*
 * Builds one similar-solids question from two scale numbers and a common base size. makeQuestion
 * has setUpQuestion draw the numbers, which fills solid1 and solid2 through measuresAt, lets
 * makeStatement lay out the figures or the given values, and then takes the answer from
 * makeAnswer. Those two solids, together with solidType, isSimilar, unitText and terminologyText,
 * are the state that the texts, the answer and the wrong choices read afterwards. The order
 * matters because makeStatement may still change that state: the figures can redraw dimensions and
 * decide similarity anew, and one kind swaps the solids.
 */
#include "MSimilarSolidsGenerator.h"

#include "ExpressionShortcuts.h"
#include "IdentityPacking.h"
#include "MAttemptBudget.h"
#include "MExpQuestion.h"
#include "MExpression.h"
#include "MFancyText.h"
#include "MMathObject.h"
#include "MShape.h"
#include "MTerm.h"
#include "MVariable.h"
#include "MVerticalList.h"
#include "RandomLettersAndValues.h"
#include "RandomNumbers.h"
#include "SolidTypes.h"
#include "TextAndNumberHelpers.h"
#include "TopicQuestions.h"

#include <utility>

M_IMPLEMENT_SERIAL(MSimilarSolidsGenerator, "CObject", 1)

namespace {

using V = MSimilarSolidsValues;

// Between the two solids or the two columns of a statement.
const char kFigureGap[] = "           ";
const char kColumnGap[] = "         ";
// Between the parts of an answer with several values.
const char kAnswerSeparator[] = ",  ";
// "Solid #1" and "Solid #2" over the columns: underlined, 12 points, black.
constexpr int kHeadingPoints = 12;

// The text list followed by the items of value.
MMathList withCaption(const char* caption, const MMathList& value)
{
    MMathList list = textList(caption);
    list.append(value);
    return list;
}

MMathList columnHeading(const char* text)
{
    return MMathList(MMathObject(MFancyText(CString(text), MFancyText::Underline, kHeadingPoints,
                                            CString("Times New Roman"), 0)));
}

// Each word with a capital initial: "scale factor" -> "Scale Factor".
CString capitalizeWords(const CString& text)
{
    // The text passes through QString so that whole characters are raised, not single bytes. A
    // word starts at the beginning or after a space; a letter after a hyphen or other sign stays
    // as it is.
    QString words = QString::fromUtf8(text.text());
    bool wordStart = true;
    for (QChar& c : words) {
        if (wordStart && c.isLetter())
            c = c.toUpper();
        wordStart = c == QLatin1Char(' ');
    }
    return CString(words);
}

} // namespace

// Lengths grow with the scale number, areas with its square and volumes with its cube, so any two
// results are similar by construction. With a base area of 7, a base volume of 10 and scale number
// 3, the area is 9 * 7 = 63 and the volume 27 * 10 = 270.
MSimilarSolidsGenerator::SolidMeasures MSimilarSolidsGenerator::measuresAt(int scaleNumber) const
{
    SolidMeasures m;
    m.scaleNumber = scaleNumber;
    for (int i = 0; i < 3; ++i)
        m.dims[i] = scaleNumber * baseDims[i];
    m.surfaceArea = scaleNumber * scaleNumber * baseArea;
    m.volume = scaleNumber * scaleNumber * scaleNumber * baseVolume;
    return m;
}

// Returns false when the budget runs out while drawing scale numbers or when makeStatement fails.
// The output parameters and members may then be half filled, so the caller must drop them and not
// build a question from them.
bool MSimilarSolidsGenerator::setUpQuestion(MMathList& statement, MMathList& answer, qint32 ids[6],
                                            MAttemptBudget& budget)
{
    const MSimilarSolidsOptions& o = *options;
    terminologyText = CString(o.terminology == 1 ? "similarity ratio" : "scale factor");
    unitText = randomLengthUnit();
    // Kinds without figures never choose a solid. Clearing the type here keeps the solid of an
    // earlier question from deciding in measureText whether pi is written.
    solidType = kNoSolid;
    comparedDims = 0;
    for (int& d : baseDims)
        d = randomInt(3, 10);
    // Area and volume are drawn on their own, not computed from baseDims. This holds together
    // because kinds that print an area or a volume show their figures, if they have any, without
    // dimension labels, and the labelled kinds use at most the ratios.
    baseArea = roundNumberRandomly(randomInt(1, 20), 30);
    baseVolume = roundNumberRandomly(randomInt(5, 30), 30);

    // Two different scale numbers, so no question shows a ratio of 1 : 1.
    const int k1 = randomInt(1, 10);
    int k2 = randomInt(1, 10);
    // Each repeated draw costs one unit of the budget, which bounds the loop. The numbers being
    // different also means that one solid is strictly the smaller, which the kind that scales to
    // the other solid relies on.
    while (k2 == k1) {
        if (!budget.spend())
            return false;
        k2 = randomInt(1, 10);
    }
    solid1 = measuresAt(k1);
    solid2 = measuresAt(k2);
    isSimilar = 1;

    // A pair that is not similar stretches solid 2's second dimension by a neighbouring scale
    // number; its surface area and volume are never shown.
    if (o.questionKind == V::StateIfSimilar && percentChance(50)) {
        // Provisional: makeSolidFigures sets the flag again from the final dimensions. The pair
        // turns out similar after all if the solid uses one dimension, or if buildSolidPair
        // redraws the stretched one with k2.
        isSimilar = 0;
        // For k2 = 1 the multiplier comes from 2 to 3, since the neighbour below would be 0 and
        // give a length of 0. Example with k1 = 2, k2 = 5 and base dimensions 4 and 6: solid 1 has
        // 8 and 12, and m = 4 makes solid 2 20 and 24 in place of 20 and 30; 8 * 24 = 192 differs
        // from 12 * 20 = 240.
        const int m = k2 == 1 ? randomInt(2, 3) : k2 + randomInt(-1, 1, true);
        solid2.dims[1] = m * baseDims[1];
    }

    // The figures may redraw a dimension and decide anew whether the pair is similar, so the
    // answer follows them.
    if (!makeStatement(statement, budget))
        return false;
    answer = makeAnswer();

    // Taken after makeStatement, which may have swapped the solids, so the values describe the
    // pair as it is printed.
    ids[0] = o.questionKind;
    ids[1] = packIdentity({{1000, solid1.surfaceArea}, {1, solid1.volume}});
    ids[2] = packIdentity({{1000, solid1.surfaceArea}, {1, solid2.volume}});
    ids[3] = ids[4] = ids[5] = 0;
    return true;
}

// kinds 0, 3:  left figure, gap, right figure
// kinds 1, 2:  [left figure / " " / V or SA of 1], gap, [right figure / " " / V or SA of 2]
// kind 4:      [term " = " ratio / "SA = " SA1 / "V = " V1], solid 1 the smaller
// kinds 5, 6:  ["Solid #1" / SA1 / V1], gap, ["Solid #2" / SA2 or "SA = ?" / V2 or "V = ?"]
bool MSimilarSolidsGenerator::makeStatement(MMathList& statement, MAttemptBudget& budget)
{
    const int kind = options->questionKind;
    statement = MMathList();
    // Relies on the numbering of the kinds: those up to AllRatios are the ones with figures. A new
    // kind placed among them would be drawn too.
    if (kind <= V::AllRatios) {
        std::unique_ptr<MShape> left;
        std::unique_ptr<MShape> right;
        if (!makeSolidFigures(left, right, budget))
            return false;
        if (kind == V::StateIfSimilar || kind == V::AllRatios) {
            statement.append(MMathObject(*left));
            statement.append(MMathObject(kFigureGap));
            statement.append(MMathObject(*right));
            return true;
        }
        const bool volumes = kind == V::FactorFromVolume;
        const auto column = [&](const MShape& figure, const SolidMeasures& solid) {
            MVerticalList lines;
            lines.addLine(MMathObject(figure));
            lines.addLine(MMathObject(" "));
            lines.addLine(volumes ? withCaption("V = ", volumeText(solid.volume))
                                  : withCaption("SA = ", areaText(solid.surfaceArea)));
            return MMathObject(std::move(lines));
        };
        statement.append(column(*left, solid1));
        statement.append(MMathObject(kFigureGap));
        statement.append(column(*right, solid2));
        return true;
    }
    if (kind == V::ScaleToOther) {
        // The whole structures are swapped, so each area and volume stays with its scale number.
        // Scale numbers 7 and 3 are printed as 3 : 7, and from here on makeAnswer and
        // addScaledMeasureChoices may take solid 2 as the larger.
        if (solid2.scaleNumber < solid1.scaleNumber)
            std::swap(solid1, solid2);
        MVerticalList lines;
        MMathList given = textList((terminologyText + " = ").text());
        given.append(makeRatio(solid1.scaleNumber, solid2.scaleNumber));
        lines.addLine(given);
        lines.addLine(withCaption("SA = ", areaText(solid1.surfaceArea)));
        lines.addLine(withCaption("V = ", volumeText(solid1.volume)));
        statement.append(MMathObject(std::move(lines)));
        return true;
    }
    // One flag picks both lines of the second column, so exactly one of its values is a question
    // mark. With scale numbers 2 and 3, base area 10 and base volume 8, the columns give SA 40 and
    // V 64 against SA 90; 40 : 90 reduces to 4 : 9, hence 2 : 3, and the missing volume is 64 * 27
    // / 8 = 216.
    const bool missingVolume = kind == V::MissingVolume;
    MVerticalList first;
    first.addLine(columnHeading("Solid #1"));
    first.addLine(withCaption("SA = ", areaText(solid1.surfaceArea)));
    first.addLine(withCaption("V = ", volumeText(solid1.volume)));
    MVerticalList second;
    second.addLine(columnHeading("Solid #2"));
    second.addLine(missingVolume ? withCaption("SA = ", areaText(solid2.surfaceArea))
                                 : textList("SA = ?"));
    second.addLine(missingVolume ? textList("V = ?")
                                 : withCaption("V = ", volumeText(solid2.volume)));
    statement.append(MMathObject(first));
    statement.append(MMathObject(kColumnGap));
    statement.append(MMathObject(second));
    return true;
}

// Reads the state left by makeStatement and must run after it. The default case stands for the
// missing surface area, as in addWrongChoices.
MMathList MSimilarSolidsGenerator::makeAnswer() const
{
    const MSimilarSolidsOptions& o = *options;
    const int k1 = solid1.scaleNumber;
    const int k2 = solid2.scaleNumber;
    switch (o.questionKind) {
    case V::StateIfSimilar: {
        // A pair that is not similar has no scale factor, so the answer is a bare "No" even when
        // the factor is asked for.
        if (!isSimilar)
            return textList("No");
        MMathList answer = textList("Yes");
        if (o.stateScaleFactor) {
            answer.append(MMathObject("; "));
            answer.append(makeRatio(k1, k2));
        }
        return answer;
    }
    case V::FactorFromVolume:
    case V::FactorFromArea:
        return makeRatio(k1, k2);
    case V::AllRatios: {
        MMathList answer = makeRatio(k1, k2);
        answer.append(MMathObject(kAnswerSeparator));
        // The full measures go in and the common base size cancels in makeRatio. Scale numbers 2
        // and 4 with base area 5 give 20 : 80, shown as 1 : 4.
        answer.append(makeRatio(solid1.surfaceArea, solid2.surfaceArea));
        answer.append(MMathObject(kAnswerSeparator));
        answer.append(makeRatio(solid1.volume, solid2.volume));
        return answer;
    }
    case V::ScaleToOther: {
        MMathList answer = withCaption("SA = ", areaText(solid2.surfaceArea));
        answer.append(MMathObject(kAnswerSeparator));
        answer.append(withCaption("V = ", volumeText(solid2.volume)));
        return answer;
    }
    case V::MissingVolume:
        return withCaption("V = ", volumeText(solid2.volume));
    default:
        return withCaption("SA = ", areaText(solid2.surfaceArea));
    }
}

// Order is kept, first solid to second, and the result is in lowest terms: 4 and 10 give 2 : 5, or
// the fraction 2/5 when ratioForm is 1. The wrong choices are built here as well, so they take the
// same form as the answer.
MMathList MSimilarSolidsGenerator::makeRatio(int a, int b) const
{
    reduceByGcd(a, b);
    if (options->ratioForm == 1)
        return MMathList(MMathObject(MExpression(a) / MExpression(b)));
    MMathList ratio{MMathObject(MExpression(a))};
    ratio.append(MMathObject(" : "));
    ratio.append(MMathObject(MExpression(b)));
    return ratio;
}

MMathList MSimilarSolidsGenerator::measureText(int n, const char* power) const
{
    MExpression value(n);
    // Pi is attached as a factor and n stays its coefficient; nothing is multiplied out. Both
    // solids share one type, so the factor appears on both or on neither and leaves their ratio
    // unchanged.
    if (isRoundSolid(solidType) && options->leavePi == 1) {
        value = value * MExpression(MTerm(int(SymbolPi), 1, 1));
        value.simplify(kSimplifyExpand);
    }
    MMathList text{MMathObject(value)};
    text.append(MMathObject(" " + unitText + power));
    return text;
}

MMathList MSimilarSolidsGenerator::areaText(int n) const
{
    return measureText(n, "\u00B2");
}

MMathList MSimilarSolidsGenerator::volumeText(int n) const
{
    return measureText(n, "\u00B3");
}

// Used for the figure labels: a plain length, without pi even on a round solid. It needs the unit
// that setUpQuestion has drawn.
CString MSimilarSolidsGenerator::dimensionText(int n) const
{
    CString text;
    text.format("%i %s", n, unitText.text());
    return text;
}

// Must follow setUpQuestion, which chooses the terminology. The wording tests the same options as
// makeAnswer, so the scale factor is asked for just when the answer states it.
void MSimilarSolidsGenerator::setQuestionTexts(MExpQuestion& question)
{
    const MSimilarSolidsOptions& o = *options;
    const CString term = terminologyText;
    const CString Term = capitalizeWords(term);
    CString prompt;
    CString directions;
    CString description;
    switch (o.questionKind) {
    case V::StateIfSimilar:
        if (o.stateScaleFactor) {
            prompt = "Are the two figures similar?  If so, state the " + term + ": ";
            directions = "Are the two figures similar?  If so, state the " + term + ".";
            description = "Similar Solids: Decide if Similar + Find " + Term;
        } else {
            prompt = CString("Determine if the two figures similar: ");
            directions = CString("Determine if each pair of solids is similar.");
            description = CString("Similar Solids: Decide if Similar");
        }
        break;
    case V::FactorFromVolume:
    case V::FactorFromArea: {
        const CString task = "Use the information given to find the " + term +
                             " of the figure on the left to the figure on the right";
        prompt = "The two solids are similar.  " + task + ": ";
        directions = "Each pair of figures is similar.  " + task + ".";
        description = o.questionKind == V::FactorFromVolume
                          ? "Similar Solids: " + Term + " from Volume"
                          : "Similar Solids: " + Term + " from Surface Area";
        break;
    }
    case V::AllRatios: {
        const CString task = "Find the " + term +
                             " of the figure on the left to the figure on the right.  Then find "
                             "the ratio of surface areas and the ratio of volumes";
        prompt = "The two solids are similar.  " + task + ": ";
        directions = "Each pair of figures is similar.  " + task + ".";
        description = "Similar Solids: " + Term + ", Ratio of SA, Ratio of Volume";
        break;
    }
    case V::ScaleToOther: {
        const CString task = "The " + term +
                             " between two similar figures is given.  The surface area and volume "
                             "of the smaller figure are given.  Find the surface area and volume "
                             "of the larger figure";
        prompt = task + ": ";
        directions = task + ".";
        description = "Similar Solids: SA and V of another Figure Given " + Term;
        break;
    }
    default: {
        const CString task("Some information about the surface area and volume of two similar "
                           "solids has been given.  Find the missing value");
        prompt = task + ": ";
        directions = task + ".";
        description = CString(o.questionKind == V::MissingVolume
                                  ? "Similar Solids: Find Volume Given SA + V of Similar"
                                  : "Similar Solids: Find Surface Area Given SA + V of Similar");
        break;
    }
    }
    setTopicDirections(directions);
    setDescription(description);
    question.setPrompt(prompt.text());
}

MQuestion* MSimilarSolidsGenerator::makeQuestion()
{
    if (!options)
        return nullptr;
    const MSimilarSolidsOptions& o = *options;
    resetQuestionState();
    MAttemptBudget budget;
    MMathList statement;
    MMathList answer;
    qint32 ids[6] = {};
    // No question object exists yet at this point, so a failed setup leaves nothing to undo and
    // the caller gets a null pointer.
    if (!setUpQuestion(statement, answer, ids, budget))
        return nullptr;
    std::unique_ptr<MExpQuestion> question =
        startTopicQuestion(*this, o.multipleChoice, kTopicCode, ids);
    setQuestionTexts(*question);
    setStatementAndAnswer(*question, std::move(statement), answer);
    int next = 1;
    // A plain judgement has two possible answers and gets both as its choices; addWrongChoices
    // would offer "Yes" with a ratio, which this form does not ask for.
    if (o.questionKind == V::StateIfSimilar && !o.stateScaleFactor)
        offerTwoChoices(*question, textList("Yes"), textList("No"));
    else
        addWrongChoices(next, *question);
    return finishTopicQuestion(*this, std::move(question));
}
