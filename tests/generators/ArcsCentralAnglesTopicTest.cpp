// The topic "Arcs and Central Angles": its saved options, the dialog's lock of the given under
// "Numeric, simple", the presets, the texts, and the questions as a teacher's page shows them
// (radii, letters, labels, what is asked and the choices), read back from the drawn figure.
#include "MArcsCentralAnglesGenerator.h"
#include "MArcsCentralAnglesOptions.h"
#include "MException.h"
#include "MExpression.h"
#include "MLabel.h"
#include "MShape.h"
#include "MSimpleArc.h"
#include "MSimpleCircle.h"
#include "MSimpleLineSegment.h"
#include "MVerticalList.h"
#include "TopicTestSupport.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGridLayout>
#include <QRadioButton>

#include <algorithm>
#include <cstring>
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

namespace {

// The tests set a generator's options through saved data, a preset, the dialog or direct field
// writes, then compare the stored options or measure the questions it makes. For questions,
// topicSet() builds the generator, makeTopicQuestions() produces them, shownOf() turns the drawn
// figure into directions and labels, and choiceValue() reads a number out of a choice. Angles
// throughout are in degrees, and the figure is judged from its geometry, not from the options that
// produced it. Code that writes option fields directly calls optionsFromDialog() before questions
// are made.
const char* const kClass = "MArcsCentralAnglesGenerator";

// atan2 yields -180 to 180, so negative results are moved up by 360 to let directions be sorted
// and compared. A point with the same x as c and a smaller y gives -90, returned as 270.
double directionOf(const MPoint& c, const MPoint& p)
{
    const double d = std::atan2(p.y - c.y, p.x - c.x) * 180 / M_PI;
    return d < 0 ? d + 360 : d;
}

// Flattens nested shapes depth first, adding their elements but not the inner shapes themselves.
// The pointers are borrowed, so whatever owns the shape must outlive the vector.
void collect(const MShape& shape, std::vector<const MGeometryElement*>& all)
{
    for (int i = 0; i < shape.count(); ++i) {
        const MGeometryElement* e = shape.elementAt(i);
        if (auto* inner = dynamic_cast<const MShape*>(e))
            collect(*inner, all);
        else
            all.push_back(e);
    }
}

// Joins the items with no separator. The tests match fixed beginnings of this text, such as
// "[measure of angle", to tell which kind of unknown is named.
QString itemsText(const MMathList& list)
{
    QString text;
    for (int i = 0; i < list.count(); ++i)
        text += QString::fromUtf8(list.itemAt(i)->inputText().text());
    return text;
}

// Direction and side are taken from the middle of the label's bounding box, not from its anchor
// point.
struct ShownLabel
{
    QString text;
    double direction = 0; // from the centre, degrees
    bool inside = false;  // inside the circle: an angle's label; outside: an arc's or a letter
};

// What the statement shows: the named unknown (empty without one), the circle, the radii's
// directions in ascending order, and every label.
struct Shown
{
    // Filled only for a three-line statement, whose first line names what is asked.
    QString unknown;
    // Stays 0 when the statement is not a single vertical list.
    int lines = 0;
    double radius = 0;
    // Must be sorted ascending before wedgeOf() or sweepOf() is used, as both take neighbouring
    // entries as the two sides of an angle.
    std::vector<double> radii;
    std::vector<ShownLabel> labels;

    // The central angle (index into the ascending radii, counter-clockwise from radii[i]) that
    // holds the direction.
    int wedgeOf(double direction) const
    {
        const int n = int(radii.size());
        for (int i = 0; i < n; ++i) {
            // The last angle wraps past 360 to the first radius. With radii at 10, 100 and 250 the
            // sweeps are 90, 150 and 10 + 360 - 250 = 120.
            const double sweep = i + 1 < n ? radii[i + 1] - radii[i] : radii[0] + 360 - radii[i];
            // fmod keeps the sign of its first argument, so a negative turn needs a full circle
            // added. With radii 10, 100 and 250, direction 5 turns 355, 265 and 115 from them;
            // only 115 is below its sweep of 120, so the result is 2.
            double turn = std::fmod(direction - radii[i], 360.0);
            if (turn < 0)
                turn += 360;
            // The strict comparison gives a direction lying exactly on a radius to the angle that
            // starts there, not to the one that ends there.
            if (turn < sweep)
                return i;
        }
        // Reached when there are no radii, since otherwise the sweeps cover the whole circle.
        return -1;
    }
    // Precondition: i is a valid index into radii. The -1 that wedgeOf() can return is not one.
    double sweepOf(int i) const
    {
        const int n = int(radii.size());
        return i + 1 < n ? radii[i + 1] - radii[i] : radii[0] + 360 - radii[i];
    }
    // Counts labels that are exactly one capital letter, on the chosen side of the circle. Texts
    // such as "?", "x" or "40°" do not count.
    int letterCount(bool inside) const
    {
        int count = 0;
        for (const ShownLabel& label : labels)
            count += label.inside == inside && label.text.size() == 1 && label.text[0].isUpper();
        return count;
    }
};

// Reads a question back in two passes over its figure. When the expected structure is absent it
// returns early with the remaining fields at their defaults, so the caller's checks on counts and
// radius report the problem.
Shown shownOf(const MExpQuestion& question)
{
    Shown s;
    const MMathList statement = question.statement();
    const MVerticalList* lines =
        statement.count() == 1 ? statement.itemAt(0)->verticalList() : nullptr;
    if (!lines)
        return s;
    s.lines = lines->count();
    // Three lines mean a named unknown above the figure; a statement of one line is the figure
    // alone.
    if (s.lines == 3)
        s.unknown = itemsText(*lines->lineAt(0));
    // The figure is the first item of the last line, whichever layout is used.
    const MShape* shape = lines->lineAt(s.lines - 1)->itemAt(0)->shape();
    if (!shape)
        return s;
    std::vector<const MGeometryElement*> all;
    collect(*shape, all);
    MPoint centre;
    // The circle is found in a pass of its own because radii and labels can only be classified
    // once the centre and radius are known, whatever order the elements were drawn in.
    for (const MGeometryElement* e : all) {
        if (auto* circle = dynamic_cast<const MSimpleCircle*>(e)) {
            centre = circle->center();
            s.radius = circle->radius();
        }
    }
    for (const MGeometryElement* e : all) {
        if (auto* segment = dynamic_cast<const MSimpleLineSegment*>(e)) {
            const double reach = std::hypot(segment->endPoint().x - centre.x,
                                            segment->endPoint().y - centre.y);
            // A segment counts as a radius if its end point lies on the circle to within half a
            // unit, which leaves room for rounded coordinates. Segments ending elsewhere are
            // ignored.
            if (std::fabs(reach - s.radius) < 0.5)
                s.radii.push_back(directionOf(centre, segment->endPoint()));
        } else if (auto* label = dynamic_cast<const MLabel*>(e)) {
            int minX = 0, maxX = 0, minY = 0, maxY = 0;
            label->bounds(0, 0, minX, maxX, minY, maxY, false);
            // Dividing by 2.0 keeps the half unit that integer division would drop: bounds 3 and 6
            // give 4.5.
            const MPoint at((minX + maxX) / 2.0, (minY + maxY) / 2.0);
            ShownLabel shown;
            // Decoded as UTF-8 so that the degree sign survives, and trimmed so that the text can
            // be compared exactly with "?" or a measure.
            shown.text = QString::fromUtf8(label->content().plainText().text()).trimmed();
            shown.direction = directionOf(centre, at);
            // A label is outside as soon as its middle reaches the outline.
            shown.inside = std::hypot(at.x - centre.x, at.y - centre.y) < s.radius;
            s.labels.push_back(shown);
        }
    }
    // The drawing order of the radii need not follow their direction, and the angle lookups rely
    // on ascending order.
    std::sort(s.radii.begin(), s.radii.end());
    return s;
}

// Complexity 0 to 3 means "Numeric, simple", numeric, solve for x, and x then the measure. Count 0
// to 2 asks for three to five radii and 3 for any of these. Given is 0 for angles, 1 for arcs, 2
// for either; find is 0 for an angle, 1 for an arc, 2 for either. With complexity 0 the given
// passed here is replaced to suit find.
std::unique_ptr<MArcsCentralAnglesGenerator>
topicSet(int complexity, int count, int given, int find, int format = MQuestion::FreeResponse)
{
    auto set = std::make_unique<MArcsCentralAnglesGenerator>();
    MArcsCentralAnglesOptions& o = *set->typedOptions();
    o.complexity = complexity;
    o.numberOfAngles = count;
    o.given = given;
    o.find = find;
    // Must follow the field writes: this call brings the options into agreement, including the
    // given that "Numeric, simple" dictates.
    set->optionsFromDialog();
    set->setAnswerFormat(format);
    return set;
}

// Reads "120°" as 120 with *degrees true, and "-7" as -7 with *degrees false. Text that is not a
// whole number records a test failure and returns 0. The degrees pointer must not be null.
int choiceValue(const MExpQuestion& question, int index, bool* degrees)
{
    MMathList choice;
    question.getChoice(index, choice);
    QString text = QString::fromUtf8(choice.plainText().text()).trimmed();
    *degrees = text.endsWith(QChar(0x00B0));
    // toInt() rejects the whole text if the degree sign is still on it.
    if (*degrees)
        text.chop(1);
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    EXPECT_TRUE(ok) << text.toStdString();
    return value;
}

} // namespace

// The stored list starts with the version, followed by multipleChoice, given, numberOfAngles,
// useBigAngles, find, complexity and useMarks. That order is the file format, so changing it
// breaks existing saved topics.
TEST(ArcsCentralAnglesTopic, SavesVersionOneAndItsSevenOptionsAndRefusesNewerLists)
{
    std::unique_ptr<MGenerator> set = makeTopicSet(kClass);
    ASSERT_NE(nullptr, set);
    EXPECT_EQ(topicInts({1, 0, 2, 2, 1, 2, 1, 0}), set->optionsData());

    // Each field is given a value different from its default, so an option lost in saving or
    // loading would show up as its default in the copy.
    MArcsCentralAnglesGenerator changed;
    MArcsCentralAnglesOptions& o = *changed.typedOptions();
    o.multipleChoice = 1;
    o.given = 1;
    o.numberOfAngles = 3;
    o.useBigAngles = 0;
    o.find = 0;
    o.complexity = 3;
    o.useMarks = 1;
    changed.optionsFromDialog();
    std::unique_ptr<MArcsCentralAnglesGenerator> copy = roundTripped(changed);
    EXPECT_EQ(topicInts({1, 1, 1, 3, 0, 0, 3, 1}), copy->optionsData());
    EXPECT_EQ(3, copy->typedOptions()->complexity);

    // The list is otherwise valid, so the version number 2 alone must cause the refusal.
    std::unique_ptr<MGenerator> future = makeTopicSet(kClass);
    EXPECT_THROW(loadBytes(*future, savedTopicWith(kClass, topicInts({2, 0, 2, 2, 1, 2, 1, 0}))),
                 MLoadingFutureVersionException);
    // A list that ends after the version and two options must be refused, not filled up with
    // defaults.
    std::unique_ptr<MGenerator> shortened = makeTopicSet(kClass);
    EXPECT_THROW(loadBytes(*shortened, savedTopicWith(kClass, topicInts({1, 0, 2}))),
                 MArchiveException);
}

// Out-of-range values come back into range; under "Numeric, simple" the given follows what is
// found, as the dialog keeps it, so a file cannot ask for an angle given only its angle.
TEST(ArcsCentralAnglesTopic, LoadedOptionsAreNormalisedAndStillMakeQuestions)
{
    // Values are clamped first and the lock applied afterwards. In the third row all options clamp
    // to 0, but complexity 0 with find 0 then requires arcs as the given, so the stored -2 becomes
    // 1 and not 0.
    const struct
    {
        std::initializer_list<qint32> stored;
        std::initializer_list<qint32> normalised;
    } cases[] = {
        {{1, 1, 1, 3, 0, 0, 3, 1}, {1, 1, 1, 3, 0, 0, 3, 1}},
        {{1, 0, 7, 9, 5, 9, 9, 4}, {1, 0, 2, 3, 1, 2, 3, 1}},
        {{1, -1, -2, -3, -1, -5, -1, -1}, {1, 0, 1, 0, 0, 0, 0, 0}},
        // "Numeric, simple": an angle found from its arc, an arc from its angle.
        {{1, 0, 0, 0, 1, 0, 0, 0}, {1, 0, 1, 0, 1, 0, 0, 0}},
        {{1, 0, 1, 1, 1, 1, 0, 0}, {1, 0, 0, 1, 1, 1, 0, 0}},
        {{1, 0, 0, 2, 1, 2, 0, 0}, {1, 0, 2, 2, 1, 2, 0, 0}},
    };
    for (const auto& c : cases) {
        std::unique_ptr<MGenerator> set = makeTopicSet(kClass);
        loadBytes(*set, savedTopicWith(kClass, topicInts(c.stored)));
        EXPECT_EQ(topicInts(c.normalised), set->optionsData());
        // A second pass must change nothing: normalised options have to be stable, or opening and
        // accepting the dialog would alter a loaded topic.
        set->optionsFromDialog();
        EXPECT_EQ(topicInts(c.normalised), set->optionsData());
        for (const auto& question : makeTopicQuestions(*set, 3, 5))
            EXPECT_TRUE(question && !question->hasInvalidPart());
    }
}

// The second value in each list stays 1 because the set was created as multiple choice, and a
// preset must not reset that. The Easy row also has to satisfy the "Numeric, simple" lock: it
// finds arcs, so its given is angles.
TEST(ArcsCentralAnglesTopic, PresetsLeaveTheQuestionTypeAlone)
{
    const struct
    {
        TopicStart preset;
        std::initializer_list<qint32> values;
    } cases[] = {
        {TopicStart::Easy, {1, 1, 0, 0, 0, 1, 0, 0}},
        {TopicStart::Medium, {1, 1, 2, 3, 1, 2, 1, 1}},
        {TopicStart::Hard, {1, 1, 2, 2, 1, 2, 3, 1}},
    };
    for (const auto& c : cases) {
        std::unique_ptr<MGenerator> set = makeTopicSet(kClass, c.preset, MQuestion::MultipleChoice);
        EXPECT_EQ(topicInts(c.values), set->optionsData()) << topicStartName(c.preset);
    }
}

// "Numeric, simple" checks and locks the Given button that matches what is found; any other
// complexity unlocks the three without moving the check.
TEST(ArcsCentralAnglesTopic, DialogLocksTheGivenUnderNumericSimple)
{
    MArcsCentralAnglesGenerator set;
    MQueryOptions* dialog = set.optionsDialog();
    dialog->updateData(false);
    EXPECT_EQ(QStringLiteral("Arcs and Central Angles"), dialog->windowTitle());
    // EXPECT is used because a gtest ASSERT cannot appear in a function that returns a value. A
    // missing button is therefore reported here and a null pointer is returned.
    auto radio = [dialog](const char* name) {
        auto* button = dialog->findChild<QRadioButton*>(QString::fromLatin1(name));
        EXPECT_NE(nullptr, button) << name;
        return button;
    };
    // The array index equals the stored value of the given option: 0 angles, 1 arcs, 2 either.
    QRadioButton* given[3] = {radio("IDC_RADIO1"), radio("IDC_RADIO2"), radio("IDC_RADIO3")};
    // Called only for the existence check inside the lambda.
    for (const char* name : {"IDC_THREE", "IDC_FOUR", "IDC_FIVE", "IDC_ANY", "IDC_NUMERICHARDER",
                             "IDC_X", "IDC_TWOSTEP"})
        radio(name);
    auto* big = dialog->findChild<QCheckBox*>(QStringLiteral("IDC_BIGANGLES"));
    ASSERT_NE(nullptr, big);
    EXPECT_EQ(QStringLiteral("Use arcs and angles > 180\u00B0"), big->text());
    ASSERT_NE(nullptr, dialog->findChild<QCheckBox*>(QStringLiteral("IDC_MARKS")));
    auto* grid = dialog->findChild<QGridLayout*>(QStringLiteral("gridLayout"));
    ASSERT_NE(nullptr, grid);
    int row = -1, column = -1, rowSpan = 0, columnSpan = 0;
    grid->getItemPosition(grid->indexOf(radio("IDC_ANY")), &row, &column, &rowSpan, &columnSpan);
    EXPECT_EQ(0, row);
    EXPECT_EQ(1, column);

    // A reference to the live options, so each click below can be checked at once without
    // accepting the dialog.
    const MArcsCentralAnglesOptions& o = *set.typedOptions();
    // The order matters: what is found is chosen while the given is still unlocked, so the click
    // on "Numeric, simple" itself has to move the check to arcs. The later find clicks test that
    // the given keeps following while locked.
    radio("IDC_FINDANGLE")->click();
    radio("IDC_NUMERIC")->click();
    EXPECT_TRUE(given[1]->isChecked());
    EXPECT_EQ(1, o.given);
    for (QRadioButton* button : given)
        EXPECT_FALSE(button->isEnabled());
    radio("IDC_FINDEITHER")->click();
    EXPECT_TRUE(given[2]->isChecked());
    EXPECT_EQ(2, o.given);
    radio("IDC_FINDARC")->click();
    EXPECT_TRUE(given[0]->isChecked());
    EXPECT_EQ(0, o.given);

    radio("IDC_X")->click();
    for (QRadioButton* button : given)
        EXPECT_TRUE(button->isEnabled());
    EXPECT_TRUE(given[0]->isChecked());
    // Arcs given while an arc is still to be found is a pairing the lock forbids, so accepting it
    // shows that the buttons are free again.
    given[1]->click();
    EXPECT_EQ(1, o.given);

    // Easy picks "Numeric, simple" and "Find an arc measure": the lock then agrees with its
    // given of angles.
    auto* easy = dialog->findChild<QAbstractButton*>(QStringLiteral("easy"));
    ASSERT_NE(nullptr, easy);
    easy->click();
    EXPECT_TRUE(given[0]->isChecked());
    EXPECT_FALSE(given[0]->isEnabled());
    EXPECT_EQ(0, o.given);
}

TEST(ArcsCentralAnglesTopic, DirectionsDescriptionAndPromptFollowTheOptions)
{
    const char* const measure =
        "Find the measure of the arc or central angle indicated.  Assume that lines which appear "
        "to be diameters are actual diameters.";
    const char* const solve =
        "Solve for [x].  Assume that lines which appear to be diameters are actual diameters.";
    // Only complexity 2 has the "Solve for [x]" directions. Complexity 3 also solves for x but
    // asks for a measure in the end, so it shares the directions of the numeric kinds. The first
    // row already pairs arcs with finding angles, so the lock leaves its given unchanged.
    const struct
    {
        int complexity, given, find;
        const char* directions;
        const char* description;
    } cases[] = {
        {0, 1, 0, measure, "Given Arcs, Find Central Angles: Numeric"},
        {1, 0, 1, measure, "Given Central Angles, Find Arcs: Numeric"},
        {2, 2, 2, solve, "Given Arcs or Central Angles, Find Arcs or Central Angles: Solve for x"},
        {3, 1, 1, measure, "Given Arcs, Find Arcs: Solve for x, Then for Measurement"},
    };
    for (const auto& c : cases) {
        auto set = topicSet(c.complexity, 1, c.given, c.find);
        const auto questions = makeTopicQuestions(*set, 1, 9);
        ASSERT_NE(nullptr, questions.front());
        EXPECT_EQ(CString(c.directions), set->topicDirections());
        EXPECT_EQ(CString(c.description), set->description());
        QString prompt = QString::fromLatin1(c.directions);
        // The prompt is the directions with the final full stop replaced by a colon and a space.
        prompt.chop(1);
        EXPECT_EQ(CString(prompt.toLatin1().constData()) + ": ", questions.front()->prompt());
        EXPECT_EQ(MArcsCentralAnglesGenerator::kTopicCode, questions.front()->idConst(0));
    }
}

// Read off the page: the radii asked for (three to five for "Any"), letters on the radii only
// when the unknown is named, the centre's letter only when the named unknown is an angle, the
// circle's size, and the identity values carrying the count of radii and the answer.
TEST(ArcsCentralAnglesTopic, FigureAsDrawn)
{
    // Gathered over every set that asks for any number of radii: 12 sets of five questions, among
    // which three, four and five radii must all occur.
    QSet<int> anyCounts;
    for (int complexity = 0; complexity < 4; ++complexity) {
        for (int count = 0; count < 4; ++count) {
            for (int given = 0; given < 3; ++given) {
                auto set = topicSet(complexity, count, given, 2);
                const bool named = complexity == 1 || complexity == 3;
                for (const auto& q : makeTopicQuestions(*set, 5, 40 + 4 * count + given)) {
                    ASSERT_NE(nullptr, q);
                    const Shown s = shownOf(*q);
                    const int n = int(s.radii.size());
                    if (count < 3)
                        EXPECT_EQ(count + 3, n);
                    else
                        anyCounts.insert(n);
                    // Identity value 2 holds the number of radii and value 3 the answer's measure;
                    // value 1 is x when x is the answer.
                    EXPECT_EQ(n, q->idConst(2));
                    // The larger circle is used only when an angle may be given and the labels
                    // hold expressions in x. Given 2 with complexity 3 expects 1000, while given 1
                    // with complexity 3 expects 800.
                    EXPECT_EQ(given != 1 && complexity > 1 ? 1000 : 800, s.radius);
                    EXPECT_EQ(named ? 3 : 1, s.lines);
                    EXPECT_EQ(named ? n : 0, s.letterCount(false));
                    const bool angleAsked = s.unknown.startsWith(QLatin1String("[measure of angle"));
                    EXPECT_EQ(angleAsked ? 1 : 0, s.letterCount(true)) << s.unknown.toStdString();
                    // With complexity 2 the answer is x itself, which has no degree sign and is
                    // not the measure compared here.
                    if (complexity != 2) {
                        bool degrees = false;
                        EXPECT_EQ(choiceValue(*q, q->answerIndex(), &degrees), q->idConst(3));
                        EXPECT_TRUE(degrees);
                    }
                }
            }
        }
    }
    EXPECT_EQ((QSet<int>{3, 4, 5}), anyCounts);
}

// "Numeric, simple": the figure alone, one central angle showing its measure on the angle or
// the arc and "?" on the other; the answer is that measure, and the given and "?" sit on the
// side the option asks for.
TEST(ArcsCentralAnglesTopic, NumericSimpleAsksTheOtherSideOfAGivenCentralAngle)
{
    for (int find = 0; find < 3; ++find) {
        auto set = topicSet(0, 3, 0, find);
        // Read back from the set because the 0 passed above is overridden according to find: arcs
        // for 0, angles for 1, either for 2.
        const int given = set->typedOptions()->given;
        for (const auto& q : makeTopicQuestions(*set, 15, 70 + find)) {
            ASSERT_NE(nullptr, q);
            const Shown s = shownOf(*q);
            const ShownLabel* unknown = nullptr;
            for (const ShownLabel& label : s.labels) {
                if (label.text == QLatin1String("?"))
                    unknown = &label;
            }
            ASSERT_NE(nullptr, unknown);
            // With arcs given the "?" must be on the angle, inside the circle, and with angles
            // given it must be outside. When either may be given, both places are right and there
            // is nothing to check.
            if (given != 2) {
                EXPECT_EQ(given == 1, unknown->inside);
            }
            const int wedge = s.wedgeOf(unknown->direction);
            QStringList sameWedge;
            for (const ShownLabel& label : s.labels) {
                // Looks for the given in the same central angle but across the circle's outline
                // from the "?". Exactly one such label must exist, or the question would be
                // unanswerable or ambiguous.
                if (&label != unknown && s.wedgeOf(label.direction) == wedge &&
                    label.inside != unknown->inside)
                    sameWedge << label.text;
            }
            ASSERT_EQ(1, sameWedge.size());
            bool degrees = false;
            const int answer = choiceValue(*q, q->answerIndex(), &degrees);
            EXPECT_EQ(sameWedge.front(), QStringLiteral("%1°").arg(answer));
            // The figure has to be drawn to scale: the angle measured between the radii agrees
            // with the stated answer to half a degree.
            EXPECT_NEAR(s.sweepOf(wedge), answer, 0.5);
        }
    }
}

// Arcs above 180 degrees are asked only when allowed, always named by three letters; a
// semicircle is never asked.
TEST(ArcsCentralAnglesTopic, MajorArcsOnlyWhenAllowed)
{
    for (int big : {0, 1}) {
        auto set = topicSet(1, 3, 2, 1);
        // topicSet() has no parameter for this option, so it is written afterwards and the options
        // are brought into agreement once more.
        set->typedOptions()->useBigAngles = big;
        set->optionsFromDialog();
        int threeLetters = 0;
        for (const auto& q : makeTopicQuestions(*set, 60, 5 + big)) {
            ASSERT_NE(nullptr, q);
            const Shown s = shownOf(*q);
            ASSERT_TRUE(s.unknown.startsWith(QLatin1String("[measure of arc ")));
            // The letters are what remains after the fixed text of 17 characters: "[measure of arc
            // ABC]" has 20, which leaves 3.
            const int letters = s.unknown.size() - int(strlen("[measure of arc ]"));
            bool degrees = false;
            const int answer = choiceValue(*q, q->answerIndex(), &degrees);
            EXPECT_NE(180, answer);
            // Checked in both directions: a major arc needs three letters to be told from its
            // minor arc, and a minor arc must not be given three.
            EXPECT_EQ(answer > 180, letters == 3) << s.unknown.toStdString() << " " << answer;
            threeLetters += letters == 3;
        }
        // Guards against a vacuous pass: at least four of the 60 questions must really ask for a
        // major arc.
        if (big)
            EXPECT_GT(threeLetters, 3);
        else
            EXPECT_EQ(0, threeLetters);
    }
}

// Solving for x: the answer is a whole x from -12 to 12 and so are the wrong choices, none with a
// degree sign; the measures' wrong choices carry degrees and differ from the answer.
TEST(ArcsCentralAnglesTopic, ChoicesAreOfTheAnswersKind)
{
    for (int complexity = 0; complexity < 4; ++complexity) {
        auto set = topicSet(complexity, 3, 2, 2, MQuestion::MultipleChoice);
        QSet<int> answers;
        for (const auto& q : makeTopicQuestions(*set, 20, 90 + complexity)) {
            ASSERT_NE(nullptr, q);
            EXPECT_TRUE(topicQuestionShapeFaults(*q, MArcsCentralAnglesGenerator::kTopicCode,
                                                 MQuestion::MultipleChoice)
                            .isEmpty());
            bool degrees = false;
            const int answer = choiceValue(*q, q->answerIndex(), &degrees);
            answers.insert(answer);
            EXPECT_EQ(complexity != 2, degrees);
            for (int i = 0; i < 5; ++i) {
                if (i == q->answerIndex())
                    continue;
                bool wrongDegrees = false;
                const int wrong = choiceValue(*q, i, &wrongDegrees);
                // A choice with a different unit would stand out and give the answer away or rule
                // itself out.
                EXPECT_EQ(degrees, wrongDegrees);
                EXPECT_NE(answer, wrong);
                if (complexity == 2) {
                    EXPECT_GE(wrong, -12);
                    EXPECT_LE(wrong, 12);
                } else {
                    EXPECT_GT(wrong, 0);
                    EXPECT_LT(wrong, 360);
                }
            }
            if (complexity == 2) {
                EXPECT_GE(answer, -12);
                EXPECT_LE(answer, 12);
                EXPECT_EQ(answer, q->idConst(1));
            }
        }
        // At least six different answers among twenty questions, so a generator stuck on a few
        // values fails.
        EXPECT_GT(answers.size(), 5);
    }
}

// With congruence marks in play, every label stands clear of the red arcs, of the circle's
// outline and of the centre's dot, as the page needs it to be read.
TEST(ArcsCentralAnglesTopic, LabelsStandClearOfMarksOutlineAndCentre)
{
    // Counts the questions that have marks, so the checks against arcs cannot pass merely because
    // no arcs were drawn.
    int marked = 0;
    for (int complexity = 1; complexity < 4; ++complexity) {
        auto set = topicSet(complexity, 3, 2, 2);
        set->typedOptions()->useMarks = 1;
        set->optionsFromDialog();
        for (const auto& q : makeTopicQuestions(*set, 30, 120 + complexity)) {
            ASSERT_NE(nullptr, q);
            // Held in a local for the whole loop body, since the lines, the shape and the
            // collected elements are all reached through it.
            const MMathList statement = q->statement();
            const MVerticalList* lines = statement.itemAt(0)->verticalList();
            const MShape* shape = lines->lineAt(lines->count() - 1)->itemAt(0)->shape();
            std::vector<const MGeometryElement*> all;
            collect(*shape, all);
            double radius = 0;
            std::vector<const MSimpleArc*> arcs;
            for (const MGeometryElement* e : all) {
                if (auto* circle = dynamic_cast<const MSimpleCircle*>(e))
                    radius = circle->radius();
                if (auto* arc = dynamic_cast<const MSimpleArc*>(e))
                    arcs.push_back(arc);
            }
            marked += !arcs.empty();
            for (const MGeometryElement* e : all) {
                auto* label = dynamic_cast<const MLabel*>(e);
                if (!label)
                    continue;
                int minX = 0, maxX = 0, minY = 0, maxY = 0;
                ASSERT_TRUE(label->bounds(0, 0, minX, maxX, minY, maxY, false));
                const QString text = QString::fromUtf8(label->content().plainText().text());
                // The box's nearest and farthest points from the centre.
                const double nx = minX > 0 ? minX : maxX < 0 ? -maxX : 0;
                const double ny = minY > 0 ? minY : maxY < 0 ? -maxY : 0;
                // Distances are measured from the origin, so this test relies on the circle being
                // centred there. A box spanning x 300 to 500 and y -50 to 50 has its nearest point
                // at 300 and its farthest corner at about 502.5. A box that spans zero on an axis
                // contributes 0 for that axis.
                const double nearest = std::hypot(nx, ny);
                const double farthest =
                    std::hypot(std::max(std::abs(minX), std::abs(maxX)),
                               std::max(std::abs(minY), std::abs(maxY)));
                // The centre dot is 72 units across.
                EXPECT_GT(nearest, 36) << text.toStdString();
                // The outline crosses the box exactly when one point of it is nearer than the
                // radius and another farther, so a label must lie wholly inside or wholly outside.
                EXPECT_FALSE(nearest < radius && farthest > radius) << text.toStdString();
                for (const MSimpleArc* arc : arcs) {
                    // The mark is sampled every half degree. On a mark of radius 200 that is a
                    // point about every 1.7 units, fine enough to catch an arc crossing a label.
                    for (double t = arc->startAngle(); t <= arc->endAngle(); t += 0.5) {
                        const double x = arc->radius() * std::cos(t * M_PI / 180);
                        const double y = arc->radius() * std::sin(t * M_PI / 180);
                        // Touching the edge of the box is allowed; only points strictly within it
                        // count. ASSERT ends the test at the first hit, where EXPECT would report
                        // each sample along the same arc.
                        ASSERT_FALSE(x > minX && x < maxX && y > minY && y < maxY)
                            << text.toStdString() << " on a mark of radius " << arc->radius();
                    }
                }
            }
        }
    }
    // At least eleven of the 90 questions must carry marks for the result to mean anything.
    EXPECT_GT(marked, 10);
}
