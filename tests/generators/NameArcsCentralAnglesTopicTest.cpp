// The topic "Naming Arcs and Central Angles": its saved options, the dialog's radius-count rule and
// layout, the presets, the figure as drawn (radii, gaps, the extra point, numbers, the centre
// letter) and the choices when the figure offers no wrong name.
#include "MException.h"
#include "MLabel.h"
#include "MNameArcsCentralAnglesGenerator.h"
#include "MNameArcsCentralAnglesOptions.h"
#include "MPointElement.h"
#include "MShape.h"
#include "MSimpleCircle.h"
#include "MSimpleLineSegment.h"
#include "MVerticalList.h"
#include "TopicTestSupport.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QRadioButton>

#include <algorithm>
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

namespace {

// Used both to create sets and to label the saved lists that the tests load into them.
const char* const kClass = "MNameArcsCentralAnglesGenerator";

// What the figure of a question shows, read back from its elements.
struct Drawn
{
    MPoint centre;
    // Stays 0 when no circle is found. A statement of another form likewise leaves the whole
    // struct empty, which the check on the number of radii then catches.
    double radius = 0;
    std::vector<double> radii; // directions in degrees
    // Directions of the separately drawn points, in degrees from the centre.
    std::vector<double> dots;
    QStringList letters; // labels outside the circle
    QStringList inside;  // labels inside the circle
    // Runs parallel to "inside": the same index refers to the same label.
    std::vector<double> insideDirections;
};

double directionOf(const MPoint& c, const MPoint& p)
{
    // atan2 gives an angle from -180 to 180, and negative ones are raised by a full turn, so -90
    // becomes 270. gapsOf relies on directions between 0 and 360.
    const double d = std::atan2(p.y - c.y, p.x - c.x) * 180 / M_PI;
    return d < 0 ? d + 360 : d;
}

void collect(const MShape& shape, std::vector<const MGeometryElement*>& all)
{
    for (int i = 0; i < shape.count(); ++i) {
        const MGeometryElement* e = shape.elementAt(i);
        // Shapes may be nested, so inner ones are opened recursively and only plain elements are
        // listed. The pointers are borrowed and last no longer than the outer shape.
        if (auto* inner = dynamic_cast<const MShape*>(e))
            collect(*inner, all);
        else
            all.push_back(e);
    }
}

Drawn drawnOf(const MExpQuestion& question)
{
    Drawn d;
    // Kept as a local because the lines, the shape and the collected elements are all reached
    // through it by pointer.
    const MMathList statement = question.statement();
    const MVerticalList* lines =
        statement.count() == 1 ? statement.itemAt(0)->verticalList() : nullptr;
    // The figure is expected on the third line of a single vertical list. Any other form returns
    // an empty result and does not read past the lines.
    if (!lines || lines->count() != 3)
        return d;
    const MShape* shape = lines->lineAt(2)->itemAt(0)->shape();
    if (!shape)
        return d;
    std::vector<const MGeometryElement*> all;
    collect(*shape, all);
    // The circle needs a pass of its own, as dots and labels are measured from its centre and it
    // need not come before them in the list.
    for (const MGeometryElement* e : all) {
        if (auto* circle = dynamic_cast<const MSimpleCircle*>(e)) {
            d.centre = circle->center();
            d.radius = circle->radius();
        }
    }
    for (const MGeometryElement* e : all) {
        if (auto* segment = dynamic_cast<const MSimpleLineSegment*>(e)) {
            // Taken from start to end, so this expects each radius to be drawn outwards from the
            // centre. One drawn inwards would read 180 degrees off.
            d.radii.push_back(directionOf(segment->startPoint(), segment->endPoint()));
        } else if (auto* dot = dynamic_cast<const MPointElement*>(e)) {
            d.dots.push_back(directionOf(d.centre, dot->location()));
        } else if (auto* label = dynamic_cast<const MLabel*>(e)) {
            const QString text = QString::fromUtf8(label->content().plainText().text()).trimmed();
            int minX = 0, maxX = 0, minY = 0, maxY = 0;
            label->bounds(0, 0, minX, maxX, minY, maxY, false);
            // A label is placed by the middle of its bounding box, and its distance from the
            // centre then decides whether it names a point on the rim or something inside.
            const MPoint at((minX + maxX) / 2.0, (minY + maxY) / 2.0);
            if (std::hypot(at.x - d.centre.x, at.y - d.centre.y) > d.radius) {
                d.letters << text;
            } else {
                d.inside << text;
                d.insideDirections.push_back(directionOf(d.centre, at));
            }
        }
    }
    return d;
}

// The gaps between neighbouring radii going round, in degrees.
std::vector<double> gapsOf(std::vector<double> radii)
{
    // The parameter is a copy, so sorting leaves the caller's list in drawing order.
    std::sort(radii.begin(), radii.end());
    std::vector<double> gaps;
    // The last gap closes the circle by passing through 360. Radii at 10, 100 and 200 give 90, 100
    // and 170, and the gaps always sum to 360.
    for (size_t i = 0; i < radii.size(); ++i)
        gaps.push_back(i + 1 < radii.size() ? radii[i + 1] - radii[i] : radii[0] + 360 - radii[i]);
    return gaps;
}

std::unique_ptr<MNameArcsCentralAnglesGenerator> namingSet(int naming, int what, int radii,
                                                           int format = MQuestion::FreeResponse)
{
    // Exactly one radius count from 2 to 5 is allowed, so each figure's count is known in advance.
    // Naming is 0 for numbers, 1 for letters, 2 for either; what is named is 0 for the arc, 1 for
    // the angle, 2 for either.
    auto set = std::make_unique<MNameArcsCentralAnglesGenerator>();
    MNameArcsCentralAnglesOptions& o = *set->typedOptions();
    o.angleNaming = naming;
    o.nameWhat = what;
    o.allowTwoRadii = radii == 2;
    o.allowThreeRadii = radii == 3;
    o.allowFourRadii = radii == 4;
    o.allowFiveRadii = radii == 5;
    // The fields above belong to the dialog, and this call takes them into the set.
    set->optionsFromDialog();
    set->setAnswerFormat(format);
    return set;
}

QString itemsText(const MMathList& list)
{
    QString text;
    for (int i = 0; i < list.count(); ++i)
        text += QString::fromUtf8(list.itemAt(i)->inputText().text());
    // Joins the input form of all items, in which an angle named by number reads "[angle 1]".
    return text;
}

} // namespace

TEST(NameArcsCentralAnglesTopic, SavesVersionOneAndItsEightOptionsAndRefusesNewerLists)
{
    std::unique_ptr<MGenerator> set = makeTopicSet(kClass);
    ASSERT_NE(nullptr, set);
    // The order is version, multiple choice, angle naming, the allowances for two, three, four and
    // five radii, major arcs, and what to name. By default three and four radii are allowed.
    EXPECT_EQ(topicInts({1, 0, 0, 0, 1, 1, 0, 1, 2}), set->optionsData());

    MNameArcsCentralAnglesGenerator changed;
    MNameArcsCentralAnglesOptions& o = *changed.typedOptions();
    // Every option but the allowance for four radii gets a value other than its default, so an
    // option lost in saving would come back as the default and show.
    o.multipleChoice = 1;
    o.angleNaming = 2;
    o.allowTwoRadii = 1;
    o.allowThreeRadii = 0;
    o.allowFiveRadii = 1;
    o.includeMajorArcs = 0;
    o.nameWhat = 1;
    changed.optionsFromDialog();
    std::unique_ptr<MNameArcsCentralAnglesGenerator> copy = roundTripped(changed);
    EXPECT_EQ(topicInts({1, 1, 2, 1, 0, 1, 1, 0, 1}), copy->optionsData());
    // The typed options must hold the loaded value as well, not only the list the set writes out.
    EXPECT_EQ(1, copy->typedOptions()->nameWhat);

    std::unique_ptr<MGenerator> future = makeTopicSet(kClass);
    // These are the default options under version 2, so nothing but the version can be the reason
    // for the refusal.
    EXPECT_THROW(loadBytes(*future, savedTopicWith(kClass, topicInts({2, 0, 0, 0, 1, 1, 0, 1, 2}))),
                 MLoadingFutureVersionException);
    std::unique_ptr<MGenerator> shortened = makeTopicSet(kClass);
    // Two of the eight options follow the version, and a list that ends early must raise an error
    // and not fill the rest with defaults.
    EXPECT_THROW(loadBytes(*shortened, savedTopicWith(kClass, topicInts({1, 0, 0}))),
                 MArchiveException);
}

// Out-of-range values come back into range, and a list allowing no radius count allows two, as
// the dialog keeps it.
TEST(NameArcsCentralAnglesTopic, LoadedOptionsAreNormalisedAndStillMakeQuestions)
{
    // The rows are a valid list that stays as it is, one with no radius count, one with values too
    // large and one with negative values. In the last three the allowance for two radii is
    // switched on because no count was left.
    const struct
    {
        std::initializer_list<qint32> stored;
        std::initializer_list<qint32> normalised;
    } cases[] = {
        {{1, 1, 1, 0, 0, 1, 1, 0, 0}, {1, 1, 1, 0, 0, 1, 1, 0, 0}},
        {{1, 0, 0, 0, 0, 0, 0, 1, 2}, {1, 0, 0, 1, 0, 0, 0, 1, 2}},
        {{1, 5, 9, 0, 0, 0, 0, 7, 99}, {1, 1, 2, 1, 0, 0, 0, 1, 2}},
        {{1, -1, -3, -1, -1, -1, -1, -1, -4}, {1, 0, 0, 1, 0, 0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        std::unique_ptr<MGenerator> set = makeTopicSet(kClass);
        loadBytes(*set, savedTopicWith(kClass, topicInts(c.stored)));
        EXPECT_EQ(topicInts(c.normalised), set->optionsData());
        // Taking the options back from the dialog must change nothing, which shows that the dialog
        // itself received the corrected values and not the ones stored.
        set->optionsFromDialog();
        EXPECT_EQ(topicInts(c.normalised), set->optionsData());
        for (const auto& question : makeTopicQuestions(*set, 3, 5))
            EXPECT_TRUE(question && !question->hasInvalidPart());
    }
}

TEST(NameArcsCentralAnglesTopic, PresetsLeaveTheQuestionTypeAlone)
{
    // Easy names arcs with numbers, two radii and no major arcs; hard uses letters, five radii and
    // major arcs. Medium equals the topic's defaults apart from the question type.
    const struct
    {
        TopicStart preset;
        std::initializer_list<qint32> values;
    } cases[] = {
        {TopicStart::Easy, {1, 1, 0, 1, 0, 0, 0, 0, 0}},
        {TopicStart::Medium, {1, 1, 0, 0, 1, 1, 0, 1, 2}},
        {TopicStart::Hard, {1, 1, 1, 0, 0, 0, 1, 1, 2}},
    };
    for (const auto& c : cases) {
        // The set is asked for as multiple choice, so the first option after the version must be 1
        // for each preset.
        std::unique_ptr<MGenerator> set = makeTopicSet(kClass, c.preset, MQuestion::MultipleChoice);
        EXPECT_EQ(topicInts(c.values), set->optionsData()) << topicStartName(c.preset);
    }
}

TEST(NameArcsCentralAnglesTopic, DialogKeepsOneRadiusCountInTwoColumns)
{
    MNameArcsCentralAnglesGenerator set;
    MQueryOptions* dialog = set.optionsDialog();
    dialog->updateData(false);
    EXPECT_EQ(QStringLiteral("Naming Arcs and Central Angles"), dialog->windowTitle());
    QCheckBox* boxes[4];
    const char* names[4] = {"IDC_TWO", "IDC_THREE", "IDC_FOUR", "IDC_FIVE"};
    for (int i = 0; i < 4; ++i) {
        boxes[i] = dialog->findChild<QCheckBox*>(QString::fromLatin1(names[i]));
        ASSERT_NE(nullptr, boxes[i]) << names[i];
    }
    auto* grid = dialog->findChild<QGridLayout*>(QStringLiteral("gridLayout"));
    ASSERT_NE(nullptr, grid);
    // The boxes run down the columns: two and three radii on the left, four and five on the right.
    const int columns[4] = {0, 0, 1, 1};
    const int rows[4] = {0, 1, 0, 1};
    for (int i = 0; i < 4; ++i) {
        // The -1 values are no valid position, so they cannot pass for a real row or column if the
        // call leaves them untouched.
        int row = -1, column = -1, rowSpan = 0, columnSpan = 0;
        grid->getItemPosition(grid->indexOf(boxes[i]), &row, &column, &rowSpan, &columnSpan);
        EXPECT_EQ(rows[i], row) << names[i];
        EXPECT_EQ(columns[i], column) << names[i];
    }
    for (const char* radio :
         {"IDC_NUMBERS", "IDC_LETTERS", "IDC_EITHER", "IDC_ARC", "IDC_ANGLE", "IDC_EITHER2"})
        EXPECT_NE(nullptr, dialog->findChild<QRadioButton*>(QString::fromLatin1(radio))) << radio;
    EXPECT_NE(nullptr, dialog->findChild<QCheckBox*>(QStringLiteral("IDC_MAJOR")));

    // Defaults: 3 and 4 checked. Clearing both leaves none, and "2" comes back at once.
    ASSERT_TRUE(boxes[1]->isChecked() && boxes[2]->isChecked());
    // click() is used because it acts as a user's press and emits clicked, which setChecked does
    // not. Four is still checked after this one, so the rule has no reason to act yet.
    boxes[1]->click();
    EXPECT_FALSE(boxes[0]->isChecked());
    boxes[2]->click();
    EXPECT_TRUE(boxes[0]->isChecked());
    // The fields are right without a call to updateData(true) here, so the dialog stores the new
    // state as part of handling the click.
    EXPECT_EQ(1, set.typedOptions()->allowTwoRadii);
    EXPECT_EQ(0, set.typedOptions()->allowThreeRadii);
    EXPECT_EQ(0, set.typedOptions()->allowFourRadii);
    // Clearing "2" itself, the last one, checks it again.
    boxes[0]->click();
    EXPECT_TRUE(boxes[0]->isChecked());
    EXPECT_EQ(1, set.typedOptions()->allowTwoRadii);
}

// Measured from the drawing: the number of radii asked for, every gap between 20 and 170
// degrees but the closing one, no two radii within 15 degrees of a straight line, an extra
// lettered point exactly when the radii leave more than half the circle empty, numbers in every
// wedge under 180 degrees, and "Q" inside only when angles are named by letters.
TEST(NameArcsCentralAnglesTopic, FigureAsDrawn)
{
    int extraPoints = 0, closingNumbered = 0;
    // Naming by either, 2, is left out because the labels expected inside the circle depend on
    // which way is used.
    for (int naming : {0, 1}) {
        for (int radii = 2; radii <= 5; ++radii) {
            auto set = namingSet(naming, 2, radii);
            for (const auto& question : makeTopicQuestions(*set, 12, 11 + radii)) {
                ASSERT_NE(nullptr, question);
                const Drawn d = drawnOf(*question);
                // Stops the test on an unreadable figure, and also makes sure that the search for
                // the widest gap has a gap to point at.
                ASSERT_EQ(size_t(radii), d.radii.size());
                EXPECT_DOUBLE_EQ(650, d.radius);
                const std::vector<double> gaps = gapsOf(d.radii);
                const double widest = *std::max_element(gaps.begin(), gaps.end());
                for (double gap : gaps)
                    EXPECT_GE(gap, 20 - 1e-6);
                // Each pair is compared, not just neighbours, because two radii with others
                // between them can also form a nearly straight line.
                for (size_t i = 0; i < d.radii.size(); ++i) {
                    for (size_t k = i + 1; k < d.radii.size(); ++k) {
                        double apart = std::fabs(d.radii[i] - d.radii[k]);
                        // Takes the shorter way round: 10 and 350 differ by 340 but lie 20 degrees
                        // apart.
                        apart = std::min(apart, 360 - apart);
                        // A pair 170 apart is 10 from straight and fails, one 160 apart is 20 from
                        // it and passes. No gap can then be exactly 180, so the strict comparisons
                        // below have no borderline case.
                        EXPECT_GE(std::fabs(apart - 180), 15 - 1e-6);
                    }
                }
                // The gaps sum to 360, so at most one of them exceeds 180, and at most one extra
                // point is expected.
                const bool extra = widest > 180;
                EXPECT_EQ(extra ? 1u : 0u, d.dots.size());
                extraPoints += extra;
                // Each radius has a letter at its end and the extra point has its own.
                EXPECT_EQ(d.radii.size() + d.dots.size(), size_t(d.letters.size()));
                for (const QString& letter : d.letters) {
                    EXPECT_EQ(1, letter.size());
                    EXPECT_NE(QStringLiteral("O"), letter);
                    // "Q" is the letter of the centre, so a point on the rim carrying it would
                    // make the names ambiguous.
                    EXPECT_NE(QStringLiteral("Q"), letter);
                }
                if (naming == 1) {
                    EXPECT_EQ(QStringList{QStringLiteral("Q")}, d.inside);
                } else {
                    // One number per wedge under 180 degrees: the closing wedge is numbered
                    // only when the others sum to more than 180.
                    int small = 0;
                    for (double gap : gaps)
                        small += gap < 180;
                    // With three or more radii this is the number of radii, or one less when the
                    // widest wedge passes 180 degrees.
                    EXPECT_EQ(small, d.inside.size());
                    EXPECT_FALSE(d.inside.contains(QStringLiteral("Q")));
                    // Counts the figures in which even the closing wedge is under 180. Two radii
                    // are left out, since one of their two wedges always exceeds it.
                    if (radii >= 3 && small == radii)
                        ++closingNumbered;
                    if (radii == 2) {
                        EXPECT_EQ(QStringList{QStringLiteral("1")}, d.inside);
                    }
                }
            }
        }
    }
    // Two radii always need the extra point, which accounts for 2 × 12 = 24 figures. A total above
    // 25 therefore requires at least two figures with more radii that need it as well.
    EXPECT_GT(extraPoints, 25);
    EXPECT_GT(closingNumbered, 5);
}

// Two radii named by a number: the only angle is the answer, so the one wrong choice is one of
// the three words and exactly two choices are shown.
TEST(NameArcsCentralAnglesTopic, NoWrongNameLeavesOneWordChoice)
{
    const QStringList words = {QStringLiteral("None"), QStringLiteral("Not enough information"),
                               QStringLiteral("Does not exist")};
    QStringList seen;
    // Numbers, naming the angle and two radii: the figure then has a single numbered wedge, so it
    // holds no other angle to offer as a wrong choice.
    auto set = namingSet(0, 1, 2, MQuestion::MultipleChoice);
    for (const auto& question : makeTopicQuestions(*set, 30, 3)) {
        ASSERT_NE(nullptr, question);
        // Both the limit and the actual number must be 2, so no empty places are left for further
        // choices.
        EXPECT_EQ(2, question->maxChoices());
        EXPECT_EQ(2, question->numChoices());
        QStringList texts;
        for (int i = 0; i < 2; ++i) {
            MMathList choice;
            question->getChoice(i, choice);
            texts << itemsText(choice);
        }
        // The right answer is always angle 1. Together with the count of one word below, this
        // settles what both choices are, in whichever order they stand.
        EXPECT_TRUE(texts.contains(QStringLiteral("[angle 1]"))) << texts.join(", ").toStdString();
        int wordCount = 0;
        for (const QString& text : texts) {
            if (words.contains(text)) {
                ++wordCount;
                // Gathers the distinct words over all the questions. All three must turn up among
                // the 30, so the choice of word cannot be fixed.
                if (!seen.contains(text))
                    seen << text;
            }
        }
        EXPECT_EQ(1, wordCount);
    }
    EXPECT_EQ(3, seen.size());
}

TEST(NameArcsCentralAnglesTopic, DirectionsDescriptionAndPromptFollowWhatIsNamed)
{
    const struct
    {
        int what;
        const char* directions;
        const char* description;
        const char* prompt;
    } cases[] = {
        {0, "Name the arc made by the given angle.", "Naming Arcs Given Central Angle",
         "Name the arc made by the given angle: "},
        {1, "Name the central angle of the given arc.", "Naming Central Angles Given Arcs",
         "Name the central angle of the given arc: "},
        {2,
         "If an angle is given, name the arc it makes.  If an arc is given, name its central "
         "angle.",
         "Naming Arcs and Central Angles",
         "If an angle is given, name the arc it makes.  If an arc is given, name its central "
         "angle: "},
    };
    // Naming by either and four radii stay the same throughout, so the differences in the texts
    // come from what is named.
    for (const auto& c : cases) {
        auto set = namingSet(2, c.what, 4);
        const auto questions = makeTopicQuestions(*set, 1, 9);
        // Guards the uses of the first question below, which read through its pointer.
        ASSERT_NE(nullptr, questions.front());
        EXPECT_EQ(CString(c.directions), set->topicDirections());
        EXPECT_EQ(CString(c.description), set->description());
        // The prompt is the directions with the final full stop replaced by a colon and a space,
        // and the comparison includes that trailing space.
        EXPECT_EQ(CString(c.prompt), questions.front()->prompt());
        EXPECT_EQ(MNameArcsCentralAnglesGenerator::kTopicCode, questions.front()->idConst(0));
    }
}
