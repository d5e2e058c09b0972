// The topic "Similar Polygons": saved options and their normalisation, the texts, choices and
// identity values by complexity, the stated scale factor and the options dialog.
#include "MSimilarPolygonsGenerator.h"
#include "MSimilarPolygonsOptions.h"
#include "TopicQuestions.h"
#include "TopicTestSupport.h"

#include "LabelInk.h"
#include "MException.h"
#include "MExpQuestion.h"
#include "MExpression.h"
#include "MLabel.h"
#include "MLineSegment.h"
#include "MMathList.h"
#include "MPolygon.h"
#include "MVerticalList.h"

#include <QCheckBox>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numeric>

namespace {

// The same name creates the set and heads the saved bytes it is loaded from, so the two must
// agree.
const char kClass[] = "MSimilarPolygonsGenerator";
const int kCode = MSimilarPolygonsGenerator::kTopicCode;

using V = MSimilarPolygonsValues;

// A new set with the named options, every other one at the topic's default.
std::unique_ptr<MGenerator> setWith(std::initializer_list<TopicOptionSetting<V>> options)
{
    // The named options are written over a fresh set and do not pass through loading, so callers
    // should give combinations that are valid as they stand.
    std::unique_ptr<MGenerator> set = makeTopicSet(kClass);
    setTopicOptions<V>(*set, options);
    return set;
}

// A set read from a saved list by position (the table's version, then each option in saved
// order): for the tests of what reading a saved list makes of it.
std::unique_ptr<MGenerator> loadedWith(std::initializer_list<qint32> stored)
{
    std::unique_ptr<MGenerator> set = makeTopicSet(kClass);
    loadBytes(*set, savedTopicWith(kClass, topicInts(stored)));
    return set;
}

template <class W> W* child(MGenerator& set, const char* name)
{
    return set.optionsDialog()->findChild<W*>(QString::fromLatin1(name));
}

// The figure of the statement, which the caller keeps.
const MShape* figureOf(const MMathList& statement, QString* scaleLine = nullptr)
{
    // Two layouts are known: the figure as the first item, or a vertical list of exactly three
    // lines with the figure in the first and the scale factor in the third. Any other layout gives
    // null.
    const MMathObject* item = statement.itemAt(0);
    if (item && item->shape())
        return item->shape();
    const MVerticalList* lines = item ? item->verticalList() : nullptr;
    if (!lines || lines->count() != 3)
        return nullptr;
    // The text is written in the three-line layout alone, so with a bare figure the caller's
    // string stays as it was. Simplifying it removes spacing that belongs to the layout.
    if (scaleLine)
        *scaleLine = QString::fromUtf8(lines->lineAt(2)->plainText().text()).simplified();
    return lines->lineAt(0)->itemAt(0)->shape();
}

// The side labels of the polygon: numbers, "?" and expressions.
int sideLabels(const MPolygon& polygon, int* unknowns)
{
    // The labels are counted afresh on each call, but unknowns is added to. The caller sets it to
    // 0 once and can then sum over both polygons of a pair.
    int labels = 0;
    // Sides are numbered from 1, unlike the elements of a side, which start at 0.
    for (int i = 1; i <= polygon.sideCount(); ++i) {
        const MLineSegment* side = polygon.side(i);
        for (int k = 0; k < side->count(); ++k) {
            auto* label = dynamic_cast<const MLabel*>(side->elementAt(k));
            if (!label)
                continue;
            ++labels;
            const QString text = QString::fromUtf8(label->content().plainText().text());
            // One label counts as one unknown, whether it is a "?" or an expression in x such as
            // 2x + 1.
            if (text.contains(QLatin1Char('?')) || text.contains(QLatin1Char('x')))
                ++*unknowns;
        }
    }
    return labels;
}

} // namespace

TEST(SimilarPolygonsTopic, SavedOptionsAndTheirNormalisation)
{
    std::unique_ptr<MGenerator> set = makeTopicSet(kClass);
    // The check comes before any use, since the set is created by name.
    ASSERT_NE(nullptr, set);
    // The order is version, multipleChoice, numberSize, sameOrientation, giveScaleFactor,
    // complexity. A new set therefore asks for a missing side, in the same orientation, with no
    // scale factor given.
    EXPECT_EQ(topicInts({1, 0, 3, 1, 0, 2}), set->optionsData());
    // In the row with 12, 2, 5 and 7 the size stays 12, while orientation and scale factor come
    // down to 1 and complexity to 3. In the last row complexity -1 becomes 0, which also takes
    // away the given scale factor.
    const struct
    {
        std::initializer_list<qint32> stored;
        std::initializer_list<qint32> normalised;
    } cases[] = {
        // A given scale factor only stays with the missing-side kinds.
        {{1, 1, 0, 1, 1, 0}, {1, 1, 0, 1, 0, 0}},  {{1, 1, 0, 1, 1, 1}, {1, 1, 0, 1, 0, 1}},
        {{1, 0, 9, 0, 1, 3}, {1, 0, 9, 0, 1, 3}},  {{1, 0, 12, 2, 5, 7}, {1, 0, 12, 1, 1, 3}},
        {{1, 0, 3, 1, 1, -1}, {1, 0, 3, 1, 0, 0}},
    };
    for (const auto& c : cases) {
        std::unique_ptr<MGenerator> loaded = loadedWith(c.stored);
        EXPECT_EQ(topicInts(c.normalised), loaded->optionsData());
        // Element 1 is multipleChoice, read after normalisation: questions are expected in format
        // 8 when it is 1 and in format 9 otherwise.
        const int format = c.normalised.begin()[1] == 1 ? 8 : 9;
        // Questions are made from each loaded set to show that the normalised values can be built
        // from, the size position 12 included.
        for (const auto& question : makeTopicQuestions(*loaded, 3, 4)) {
            ASSERT_NE(nullptr, question);
            EXPECT_TRUE(topicQuestionShapeFaults(*question, kCode, format).isEmpty());
        }
    }
    std::unique_ptr<MGenerator> future = makeTopicSet(kClass);
    // The version here is 2, one above the 1 that a set writes. Loading must refuse it, since the
    // options after it could not be relied on to mean the same.
    EXPECT_THROW(loadBytes(*future, savedTopicWith(kClass, topicInts({2, 0, 3, 1, 0, 2}))),
                 MLoadingFutureVersionException);
}

// Each kind's texts; judging shows exactly the two judgements, the others five choices; the
// identity values hold the scale numbers, the missing side and x; multiple choice leaves the
// set's trailing space at 400.
TEST(SimilarPolygonsTopic, TextsChoicesAndIdentityFollowTheComplexity)
{
    // The index in complexity is the kind: 0 judge, 1 scale factor, 2 missing side, 3 solve for x.
    // In each row the prompt is the directions with the final full stop replaced by a colon and a
    // space.
    const struct
    {
        int complexity;
        const char* directions;
        const char* description;
        const char* prompt;
    } cases[] = {
        {0, "State if the polygons are similar.", "Are Two Polygons Similar?",
         "State if the polygons are similar: "},
        {1,
         "The polygons in each pair are similar.  Find the scale factor of the smaller figure to "
         "the larger figure.",
         "Similar Polygons: Find the Scale Factor",
         "The polygons in each pair are similar.  Find the scale factor of the smaller figure to "
         "the larger figure: "},
        {2, "The polygons in each pair are similar.  Find the missing side length.",
         "Similar Polygons: Find Missing Side",
         "The polygons in each pair are similar.  Find the missing side length: "},
        {3, "Solve for [x].  The polygons in each pair are similar.",
         "Similar Polygons:  Solve for x",
         "Solve for [x].  The polygons in each pair are similar: "},
    };
    for (const auto& c : cases) {
        // N = 6 at position 0.
        std::unique_ptr<MGenerator> set =
            setWith({{&V::multipleChoice, 1}, {&V::numberSize, 0}, {&V::complexity, c.complexity}});
        for (const auto& question : makeTopicQuestions(*set, 12, 11)) {
            ASSERT_NE(nullptr, question);
            EXPECT_TRUE(topicQuestionShapeFaults(*question, kCode, 8).isEmpty());
            // The texts are read after the questions are made and compared again for each one, so
            // making a question must not alter them.
            EXPECT_EQ(CString(c.directions), set->topicDirections());
            EXPECT_EQ(CString(c.description), set->description());
            EXPECT_EQ(CString(c.prompt), CString(question->prompt()));
            EXPECT_EQ(400, set->spaceTrailing());
            // A judgement has two choices whatever the preference. For the other kinds the
            // preferred number holds up to five: a preference of 4 gives 4, and one of 7 gives 5.
            EXPECT_EQ(c.complexity == 0 ? 2 : qMin(preferredNumChoices(), 5),
                      question->numChoices());
            // Slots 1 and 2 hold the scale factor, smaller number first. The bounds below leave
            // just 1 : 2, 1 : 3 and 2 : 3, all in lowest terms.
            const int a = question->idConst(1), b = question->idConst(2);
            EXPECT_GE(a, 1);
            EXPECT_LE(a, 2);
            EXPECT_GT(b, a);
            EXPECT_LE(b, 3);
            EXPECT_EQ(1, std::gcd(a, b));
            const QString answer = topicChoiceText(*question, question->answerIndex());
            if (c.complexity == 1) {
                // The choice must read in the order the directions ask for, smaller figure to
                // larger, so 2 and 3 give "2 : 3" and not "3 : 2".
                EXPECT_EQ(QStringLiteral("%1 : %2").arg(a).arg(b), answer);
            }
            // Slot 4 holds the missing side for complexity 2 and stays 0 for the others. The
            // comparison is in whole numbers, as toInt gives 0 for text that is not one.
            EXPECT_EQ(c.complexity == 2 ? answer.toInt() : 0, question->idConst(4));
            if (c.complexity == 3) {
                // Slot 5 is the counterpart for x, filled for complexity 3 alone. With the
                // smallest size x lies between 3 and 6.
                EXPECT_EQ(answer.toInt(), question->idConst(5));
                EXPECT_GE(answer.toInt(), 3);
                EXPECT_LE(answer.toInt(), 6);
            } else {
                EXPECT_EQ(0, question->idConst(5));
            }
            if (c.complexity == 0) {
                EXPECT_TRUE(answer == "similar" || answer == "not similar");
            }
            const MMathList statement = question->statement();
            const MShape* figure = figureOf(statement);
            ASSERT_NE(nullptr, figure);
            int polygons = 0, unknowns = 0;
            for (int i = 0; i < figure->count(); ++i) {
                if (auto* polygon = dynamic_cast<const MPolygon*>(figure->elementAt(i))) {
                    ++polygons;
                    // The returned count is not needed here. The call is made for unknowns, which
                    // adds up over both polygons.
                    sideLabels(*polygon, &unknowns);
                }
            }
            EXPECT_EQ(2, polygons);
            // Exactly one label in the whole pair may be unknown when a side or x is asked for.
            // Judging and finding the scale factor must show none.
            EXPECT_EQ(c.complexity >= 2 ? 1 : 0, unknowns);
        }
    }
}

// With the scale factor given, the third line states it, and the figure labels only the known
// side and the one asked for: no corresponding known pair.
TEST(SimilarPolygonsTopic, AGivenScaleFactorIsStatedAndNoKnownPairIsLabelled)
{
    // These are the two kinds that may keep a given scale factor; loading clears it for 0 and 1.
    for (int complexity : {2, 3}) {
        std::unique_ptr<MGenerator> set = setWith({{&V::numberSize, 5},
                                                   {&V::sameOrientation, 0},
                                                   {&V::giveScaleFactor, 1},
                                                   {&V::complexity, complexity}});
        for (const auto& question : makeTopicQuestions(*set, 10, 21)) {
            ASSERT_NE(nullptr, question);
            QString line;
            const MMathList statement = question->statement();
            const MShape* figure = figureOf(statement, &line);
            ASSERT_NE(nullptr, figure);
            // The letters A and B follow the order of slots 1 and 2, so a pair 2 and 3 reads
            // "scale factor from A to B = 2 : 3". Had the statement no third line, the string
            // would still be empty and fail here.
            EXPECT_EQ(QStringLiteral("scale factor from A to B = %1 : %2")
                          .arg(question->idConst(1))
                          .arg(question->idConst(2)),
                      line);
            int labels = 0, unknowns = 0;
            for (int i = 0; i < figure->count(); ++i) {
                if (auto* polygon = dynamic_cast<const MPolygon*>(figure->elementAt(i)))
                    labels += sideLabels(*polygon, &unknowns);
            }
            // A third label would complete a known pair: sides 4 and 6 would reveal 2 : 3 and make
            // the stated scale factor needless.
            EXPECT_EQ(2, labels);
            EXPECT_EQ(1, unknowns);
        }
    }
}

// The grey letters naming the pair stand inside their polygons with their ink clear of every
// stroke of the figure, in both orientations and at every size of numbers: a thin parallelogram
// has little room about its centre.
TEST(SimilarPolygonsTopic, TheLettersNamingThePairKeepClearOfItsLines)
{
    int letters = 0;
    for (int same : {0, 1}) {
        for (int complexity : {2, 3}) {
            // The positions are the two ends of the size range and one between them, since the
            // size of the numbers affects the shapes and the room left for a letter.
            for (int range : {0, 4, 9}) {
                std::unique_ptr<MGenerator> set = setWith({{&V::multipleChoice, 0},
                                                           {&V::numberSize, range},
                                                           {&V::sameOrientation, same},
                                                           {&V::giveScaleFactor, 1},
                                                           {&V::complexity, complexity}});
                for (const auto& question : makeTopicQuestions(*set, 60, 8)) {
                    ASSERT_NE(nullptr, question);
                    const MMathList statement = question->statement();
                    const MShape* figure = figureOf(statement);
                    ASSERT_NE(nullptr, figure);
                    for (int i = 0; i < figure->count(); ++i) {
                        auto* polygon = dynamic_cast<const MPolygon*>(figure->elementAt(i));
                        // The polygon is tested in the loop's condition, so an element of the
                        // figure that is no polygon is passed over without being used.
                        for (int k = 0; polygon && k < polygon->count(); ++k) {
                            // The naming letters are elements of the polygon itself, while side
                            // labels belong to its sides. The inner loop therefore does not meet
                            // the side labels.
                            auto* label = dynamic_cast<const MLabel*>(polygon->elementAt(k));
                            const QString text =
                                label ? QString::fromUtf8(label->content().plainText().text())
                                      : QString();
                            if (text != QLatin1String("A") && text != QLatin1String("B"))
                                continue;
                            ++letters;
                            InkBox ink;
                            // The box is filled by this call, so the test stops if it fails and
                            // does not go on with an unset box.
                            ASSERT_TRUE(labelInkBox(*label, ink));
                            // The middle of the ink is tested, not the label's own position,
                            // because the drawn letter need not be centred on that.
                            EXPECT_TRUE(polygon->containsPoint(
                                MPoint((ink.left + ink.right) / 2, (ink.bottom + ink.top) / 2)))
                                << text.toStdString();
                            // The whole figure is passed, not just this polygon, so strokes of the
                            // other polygon count as well. The options and the identity value in
                            // the message are enough to find the case again.
                            EXPECT_TRUE(labelClearOfInk(*label, *figure, 5))
                                << text.toStdString() << " options " << same << ", " << complexity
                                << ", " << range << ": " << question->idConst(0);
                        }
                    }
                }
            }
        }
    }
    // Two letters, two orientations, two kinds, three sizes and 60 questions make 1440. Without
    // this count a figure that lost its letters would pass, as the loop would find nothing to
    // check.
    EXPECT_EQ(letters, 2 * 2 * 2 * 3 * 60);
}

TEST(SimilarPolygonsTopic, TheDialogOffersAGivenScaleFactorOnlyForTheMissingSideKinds)
{
    // The concrete class is used here because the test needs the typed dialog.
    MSimilarPolygonsGenerator set;
    MSimilarPolygonsOptions* dialog = set.typedOptions();
    auto* give = dialog->findChild<QCheckBox*>(QStringLiteral("IDC_GIVESCALE"));
    auto* judge = dialog->findChild<QRadioButton*>(QStringLiteral("IDC_RADIO1"));
    auto* solve = dialog->findChild<QRadioButton*>(QStringLiteral("IDC_RADIO4"));
    ASSERT_TRUE(give && judge && solve);
    EXPECT_EQ(QStringLiteral("Similar Polygons"), dialog->windowTitle());
    dialog->updateData(false);
    // The radio buttons are numbered from 1 and complexity from 0, so the opening complexity 2 is
    // IDC_RADIO3.
    EXPECT_TRUE(dialog->findChild<QRadioButton*>(QStringLiteral("IDC_RADIO3"))->isChecked());
    // From here on the clicks alone must bring the fields up to date; nothing in the test asks the
    // dialog to read its widgets.
    solve->click();
    EXPECT_TRUE(give->isEnabled());
    give->click();
    EXPECT_EQ(3, dialog->complexity);
    EXPECT_EQ(1, dialog->giveScaleFactor);
    // Leaving the missing-side kinds must both disable the box and clear it. A box that was just
    // greyed would leave giveScaleFactor at 1, a combination that loading turns back to 0.
    judge->click();
    EXPECT_FALSE(give->isEnabled());
    EXPECT_FALSE(give->isChecked());
    EXPECT_EQ(0, dialog->complexity);
    EXPECT_EQ(0, dialog->giveScaleFactor);
    // The preset starts from a disabled, cleared box and complexity 0, so the checked box below
    // has to come from the preset itself.
    dialog->setHardOptions();
    dialog->updateData(false);
    EXPECT_TRUE(solve->isChecked());
    EXPECT_TRUE(give->isChecked());
    EXPECT_EQ(6, dialog->numberSize);
    EXPECT_EQ(0, dialog->sameOrientation);
}

// Every side number is the tenth it stands for (never 0.1 times a whole number, which prints as
// 5.800000000000001), and an angle's measure stands nearest the vertex whose angle it gives.
TEST(SimilarPolygonsTopic, LabelsReadAsTheirTenthsAndMeasuresStandAtTheirVertex)
{
    int measures = 0;
    // No scale factor is given in these sets, so the polygons carry no naming letters and any
    // label directly on a polygon is taken to be an angle measure.
    for (int complexity : {0, 2}) {
        std::unique_ptr<MGenerator> set =
            setWith({{&V::numberSize, 9}, {&V::complexity, complexity}});
        for (const auto& question : makeTopicQuestions(*set, 40, 5)) {
            ASSERT_NE(nullptr, question);
            const MMathList statement = question->statement();
            const MShape* figure = figureOf(statement);
            ASSERT_NE(nullptr, figure);
            for (int i = 0; i < figure->count(); ++i) {
                auto* polygon = dynamic_cast<const MPolygon*>(figure->elementAt(i));
                if (!polygon)
                    continue;
                for (int s = 1; s <= polygon->sideCount(); ++s) {
                    const MLineSegment* side = polygon->side(s);
                    for (int k = 0; k < side->count(); ++k) {
                        auto* label = dynamic_cast<const MLabel*>(side->elementAt(k));
                        const MExpression* value =
                            label ? label->content().itemAt(0)->expression() : nullptr;
                        double v = 0;
                        // A "?" has no value to check, and neither has a label that cannot be
                        // evaluated. The null test comes first because the element may not be a
                        // label at all.
                        if (!value || !value->evaluate(v, 'x', 0.0) ||
                            label->content().plainText() == CString("?"))
                            continue;
                        // An expression in x was evaluated at x = 0, which is not the side's
                        // length, so it is left out.
                        if (QString::fromUtf8(label->content().plainText().text()).contains('x'))
                            continue;
                        // The comparison is exact on purpose. For 5.8 the rounding gives 58 / 10,
                        // the same double, while 5.800000000000001 also rounds to 58 / 10 and so
                        // differs from itself and fails.
                        EXPECT_EQ(std::round(v * 10) / 10, v);
                    }
                }
                for (int k = 0; k < polygon->count(); ++k) {
                    auto* label = dynamic_cast<const MLabel*>(polygon->elementAt(k));
                    if (!label)
                        continue;
                    ++measures;
                    int nearest = 1;
                    for (int c = 2; c <= polygon->sideCount(); ++c) {
                        // The distance is taken from the label's box, not from its centre.
                        // Vertices count from 1, and on a tie the lower number stays, as the
                        // comparison is strict.
                        if (label->boxDistance(polygon->vertex(c)) <
                            label->boxDistance(polygon->vertex(nearest)))
                            nearest = c;
                    }
                    const QString text = QString::fromUtf8(label->content().plainText().text());
                    // The measure is the angle rounded to whole degrees with a degree sign. Spaces
                    // are removed first, so "60 °" and "60°" compare equal.
                    EXPECT_EQ(QString::number(qRound(polygon->angle(nearest))) + QChar(0x00B0),
                              text.simplified().remove(QLatin1Char(' ')));
                }
            }
        }
    }
    // This makes sure that measures were found at all; with none, the loop above would pass
    // without checking anything.
    EXPECT_GT(measures, 10);
}
