// The circumference and area topic: its options and dialog, saved versions, its value builders,
// texts and figures. Answers are worked out here again from the statement as a student reads it;
// the topic checker (TopicCheck) does the same over many seeds.
#include "MCirclesGenerator.h"
#include "MCirclesOptions.h"
#include "TopicQuestions.h"
#include "TopicTestSupport.h"

#include "CArchive.h"
#include "MCircle.h"
#include "MExpQuestion.h"
#include "MExpression.h"
#include "MLabel.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MShape.h"
#include "MSimpleCircle.h"
#include "MSimpleLineSegment.h"

#include <QAbstractButton>
#include <QLabel>
#include <QSlider>
#include <QString>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <vector>

namespace {

using Generator = MCirclesGenerator;
using V = MCirclesValues;

// Looks a widget up by its Qt object name in the set's options dialog. findChild gives null when
// no child has both that name and the type W, so the name and the class must match; the slider and
// label lookups are asserted before use, while the button lookups are dereferenced at once.
template <class W> W* child(MGenerator& set, const char* name)
{
    return set.optionsDialog()->findChild<W*>(QString::fromLatin1(name));
}

// In saved order: multipleChoice, given, roundTo, find, numberSize, valueOfPi.
std::vector<int> dialogValues(const MCirclesOptions& d)
{
    return {d.multipleChoice, d.given, d.roundTo, d.find, d.numberSize, d.valueOfPi};
}

// Writes the named options into the dialog's copy past its rules, as the checks of every given
// and find need: the dialog never lets a set ask for the measure it gives.
void setPastTheRules(Generator& set, std::initializer_list<TopicOptionSetting<V>> options)
{
    // Each setting pairs a pointer to a member with its value, so one loop can write any mix of
    // options. An option left out of the list keeps what the dialog held before, which on a new
    // set is its default.
    MCirclesOptions& d = *set.typedOptions();
    for (const TopicOptionSetting<V>& option : options)
        d.*option.field = option.value;
    // Runs once, after the whole list is written, so given and find are passed on as a finished
    // pair and not one at a time.
    set.optionsFromDialog();
}

// The text by which the tests compare a list item: an expression gives its page text, where π
// reads as kPiText, and any other item gives its input text. Both are decoded as UTF-8, which
// keeps the "²" of an area unit intact.
QString shown(const MMathObject& item)
{
    if (const MExpression* e = item.expression())
        return QString::fromUtf8(e->text(0).text());
    return QString::fromUtf8(item.inputText().text());
}

// Joins the items with nothing between them. A space appears only where an item carries it itself,
// as units do with their leading space, and splitting a label into number and unit depends on
// that.
QString listText(const MMathList& list)
{
    QString text;
    for (int i = 0; i < list.count(); ++i)
        text += shown(*list.itemAt(i));
    return text;
}

// Sorts the elements of a figure into three lists and walks into nested shapes. The three wanted
// types are tested before the general MShape, so an element that is also a shape is still taken as
// a leaf; other elements are passed over. The lists are added to, never cleared, and the pointers
// belong to the shape, so the question must outlive them.
void collect(const MShape& shape, std::vector<const MSimpleCircle*>& circles,
             std::vector<const MLabel*>& labels, std::vector<const MSimpleLineSegment*>& lines)
{
    for (int i = 0; i < shape.count(); ++i) {
        const MGeometryElement* e = shape.elementAt(i);
        if (auto* c = dynamic_cast<const MSimpleCircle*>(e))
            circles.push_back(c);
        else if (auto* l = dynamic_cast<const MLabel*>(e))
            labels.push_back(l);
        else if (auto* s = dynamic_cast<const MSimpleLineSegment*>(e))
            lines.push_back(s);
        else if (auto* inner = dynamic_cast<const MShape*>(e))
            collect(*inner, circles, labels, lines);
    }
}

// How an expression's page text writes π.
const QString kPiText = QStringLiteral("\\pi");

// Rounds as the roundTo option does: 1 is to the whole, anything else to the tenth, so 4.68 with
// roundTo 2 becomes 46.8, then 47, then 4.7. An exact set (0) would be rounded to tenths too, so
// callers must deal with exact answers before coming here.
double roundedTo(double value, int roundTo)
{
    const double steps = roundTo == 1 ? 1 : 10;
    return std::round(value * steps) / steps;
}

} // namespace

TEST(CirclesTopic, NewSetsOpenWithTheirDefaultsAndSaveVersionTwo)
{
    Generator set;
    EXPECT_EQ((std::vector<int>{0, 1, 2, 0, 4, 0}), dialogValues(*set.typedOptions()));
    // find is saved before the size of numbers.
    setTopicOptions<V>(set, {{&V::given, 5},
                             {&V::find, 2},
                             {&V::roundTo, 1},
                             {&V::numberSize, 7},
                             {&V::valueOfPi, 2},
                             {&V::multipleChoice, 1}});
    // The leading 2 is the version; the rest follows the order of dialogValues. Here roundTo is 1
    // and find is 2, so swapping those two columns would change the bytes.
    EXPECT_EQ(savedTopicWith("MCirclesGenerator", topicInts({2, 1, 5, 1, 2, 7, 2})),
              savedBytes(set));
    // Reading the bytes back is checked apart from writing them, since a wrong column order in
    // loading would not show in the saved bytes.
    std::unique_ptr<Generator> copy = roundTripped(set);
    EXPECT_EQ((std::vector<int>{1, 5, 1, 2, 7, 2}), dialogValues(*copy->typedOptions()));
}

// Versions 0 and 1 stored no value of π and meant the calculator's; a diagram to measure is never
// exact; a newer version is refused.
TEST(CirclesTopic, OlderVersionsLoadAndNewerAreRefused)
{
    struct Row
    {
        QByteArray stored;
        std::vector<int> loaded;
    };
    // The first number stored is the version, and versions 0 and 1 end after the size of numbers.
    // The third row holds given 0 with exact rounding and loads as nearest tenth (0 becomes 2).
    // The last row is out of range: given 9 becomes 6, roundTo -1 becomes 0, find 7 becomes 3 and
    // π 5 becomes 2, while the size 42 is kept as it is and must still make questions.
    const Row rows[] = {
        {topicInts({1, 1, 4, 1, 0, 6}), {1, 4, 1, 0, 6, 0}},
        {topicInts({0, 0, 3, 2, 1, 2}), {0, 3, 2, 1, 2, 0}},
        {topicInts({1, 0, 0, 0, 1, 4}), {0, 0, 2, 1, 4, 0}},
        {topicInts({2, 0, 9, -1, 7, 42, 5}), {0, 6, 0, 3, 42, 2}},
    };
    for (const Row& row : rows) {
        Generator set;
        // The set starts away from its defaults, above all with valueOfPi at 1. The old versions
        // store nothing for π, so the 0 expected afterwards shows that loading resets it and does
        // not leave the earlier choice in place.
        setTopicOptions<V>(set, {{&V::given, 3},
                                 {&V::find, 0},
                                 {&V::roundTo, 1},
                                 {&V::numberSize, 2},
                                 {&V::valueOfPi, 1}});
        loadBytes(set, savedTopicWith("MCirclesGenerator", row.stored));
        EXPECT_EQ(row.loaded, dialogValues(*set.typedOptions()));
        for (auto& question : makeTopicQuestions(set, 3, 5))
            ASSERT_TRUE(question);
    }
    Generator set;
    EXPECT_ANY_THROW(loadBytes(
        set, savedTopicWith("MCirclesGenerator", topicInts({3, 0, 1, 2, 0, 4, 0}))));
    EXPECT_EQ((std::vector<int>{0, 1, 2, 0, 4, 0}), dialogValues(*set.typedOptions()));
}

// The dialog never lets a question ask for the measure it gives; a file that holds such a pair
// loads asking for the area, or for the circumference when the area is given, and its questions
// never state what they ask.
TEST(CirclesTopic, LoadedSetsNeverAskForTheMeasureTheyGive)
{
    const struct
    {
        QByteArray stored; // version, multiple choice, given, round to, find, size, pi
        std::vector<int> loaded;
        const char* given;
    } rows[] = {
        {topicInts({2, 1, 5, 1, 1, 5, 0}), {1, 5, 1, 0, 5, 0}, "circumference ="},
        {topicInts({2, 0, 6, 2, 0, 3, 1}), {0, 6, 2, 1, 3, 1}, "area ="},
        {topicInts({2, 0, 3, 2, 2, 4, 0}), {0, 3, 2, 0, 4, 0}, "radius ="},
        {topicInts({2, 0, 1, 2, 2, 4, 0}), {0, 1, 2, 0, 4, 0}, nullptr},
        {topicInts({2, 0, 4, 1, 3, 4, 0}), {0, 4, 1, 0, 4, 0}, "diameter ="},
        {topicInts({2, 0, 2, 1, 3, 4, 0}), {0, 2, 1, 0, 4, 0}, nullptr},
    };
    // In the first row given 5 with find 1 is the circumference asked from itself, so find loads
    // as 0, the area. In the second, given 6 with find 0 moves to 1 instead, because the area is
    // the given. The other columns must come through unchanged.
    for (const auto& row : rows) {
        Generator set;
        loadBytes(set, savedTopicWith("MCirclesGenerator", row.stored));
        EXPECT_EQ(row.loaded, dialogValues(*set.typedOptions())) << row.stored.toHex().data();
        for (auto& question : makeTopicQuestions(set, 4, 9)) {
            ASSERT_TRUE(question);
            // Column 3 of the loaded values is find, and these rows leave it at 0 or 1 only, so
            // two openings cover every case.
            const QString prompt = QString::fromUtf8(question->prompt().text());
            EXPECT_TRUE(prompt.startsWith(row.loaded[3] == 0 ? QLatin1String("Find the area")
                                                             : QLatin1String("Find the circ")))
                << prompt.toStdString();
        }
    }
}

TEST(CirclesTopic, PresetsSetTheirColumnsAndThePresetClassAsksTheCircumference)
{
    Generator set;
    MCirclesOptions& dialog = *set.typedOptions();
    // Switched on before the presets run: each expected row still starts with 1, which shows that
    // a preset leaves the multiple choice setting alone.
    dialog.multipleChoice = 1;
    dialog.setEasyOptions();
    EXPECT_EQ((std::vector<int>{1, 1, 2, 1, 3, 0}), dialogValues(dialog));
    dialog.setMediumOptions();
    EXPECT_EQ((std::vector<int>{1, 2, 2, 0, 5, 0}), dialogValues(dialog));
    dialog.setHardOptions();
    EXPECT_EQ((std::vector<int>{1, 6, 0, 1, 5, 0}), dialogValues(dialog));

    // Made by class name, this set must still be a Generator for the cast to succeed. Its values
    // differ from those of a new plain set only in find, which is 1 and not 0.
    std::unique_ptr<MGenerator> preset = makeTopicSet("MCircleCirumferenceGenerator");
    auto* typed = dynamic_cast<Generator*>(preset.get());
    ASSERT_TRUE(typed);
    EXPECT_EQ((std::vector<int>{0, 1, 2, 1, 4, 0}), dialogValues(*typed->typedOptions()));
    for (auto& question : makeTopicQuestions(*preset, 3, 11)) {
        ASSERT_TRUE(question);
        EXPECT_STREQ("Find the circumference: ", question->prompt().text());
    }
}

// The Hard preset answers exactly from a given area: 10π and its unit.
TEST(CirclesTopic, HardPresetAnswersExactlyInPi)
{
    std::unique_ptr<MGenerator> set = makeTopicSet("MCirclesGenerator", TopicStart::Hard);
    for (auto& question : makeTopicQuestions(*set, 12, 3)) {
        ASSERT_TRUE(question);
        const MMathList& s = question->statement();
        ASSERT_EQ(3, s.count());
        EXPECT_EQ(QStringLiteral("area = "), shown(*s.itemAt(0)));
        // area = k²π shows the radius k; the circumference is 2kπ.
        const QString area = shown(*s.itemAt(1));
        ASSERT_TRUE(area.endsWith(kPiText)) << area.toStdString();
        // Takes the radius back out of the shown area: "25\pi" loses its π, 25 has the root 5, and
        // the circumference must then read "10\pi". Squaring k again in the next check rejects an
        // area that is no perfect square, such as 26, which would also round to 5.
        const int k = int(std::lround(std::sqrt(area.chopped(kPiText.size()).toDouble())));
        EXPECT_EQ(k * k, area.chopped(kPiText.size()).toInt());
        MMathList answer;
        question->getChoice(question->answerIndex(), answer);
        ASSERT_EQ(2, answer.count());
        EXPECT_EQ(QString::number(2 * k) + kPiText, shown(*answer.itemAt(0)));
        // The statement's unit ends in "²" because it belongs to an area. Dropping that one
        // character leaves the length unit that a circumference must carry.
        EXPECT_EQ(shown(*s.itemAt(2)).chopped(1), shown(*answer.itemAt(1)));
    }
}

// The value builders round and move the working radius to the one the shown value implies.
TEST(CirclesTopic, ValueBuildersRoundAndFollowTheShownValue)
{
    Generator set;
    MCirclesOptions& d = *set.typedOptions();
    struct Row
    {
        int roundTo;
        double pi;
        int measure; // 0 area, 1 circumference, 2 radius, 3 diameter
        double r;
        const char* text;
        double radiusAfter;
    };
    const double calc = 3.141592654;
    // In the second row a radius of 4 gives an area of 50.27, shown as 50, so the radius must move
    // to the root of 50/π, about 3.989. In the fourth, 6.28 times 7.006 is 43.998, which rounds to
    // 44.0 at the tenth and is written "44" with no trailing zero. In the fifth, the diameter 4.68
    // shows as 4.7 and the radius becomes 2.35. The exact rows leave the radius where it was.
    const Row rows[] = {
        {1, calc, 2, 3.7, "4", 4},
        {1, calc, 0, 4, "50", std::sqrt(50 / calc)},
        {2, 22.0 / 7, 1, 7, "44", 7},
        {2, 3.14, 1, 7.006, "44", 44 / 6.28},
        {2, calc, 3, 2.34, "4.7", 2.35},
        {0, calc, 0, 5, "25\\pi", 5},
        {0, calc, 1, 5, "10\\pi", 5},
        {0, calc, 3, 6, "12", 6},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        // Rounding, π and the working radius must all be in place before a builder is called, as
        // its text and the radius it leaves behind depend on them. They are set again for each row
        // because the same set is used throughout and the row before has moved its radius.
        d.roundTo = row.roundTo;
        set.setPiValue(row.pi);
        set.setWorkingRadius(row.r);
        // Only the chosen branch of the conditional runs, which matters because a builder changes
        // the working radius as well as returning a value. Calling a second one here would spoil
        // the check of the radius below.
        MExpression value = row.measure == 0   ? set.areaValue(row.r)
                            : row.measure == 1 ? set.circumferenceValue(row.r)
                            : row.measure == 2 ? set.radiusValue(row.r)
                                               : set.diameterValue(row.r);
        EXPECT_EQ(QString::fromUtf8(row.text), QString::fromUtf8(value.text(0).text()));
        EXPECT_NEAR(row.radiusAfter, set.workingRadius(), 1e-9);
    }
}

TEST(CirclesTopic, DialogNeverAsksForTheGivenMeasure)
{
    Generator set;
    MCirclesOptions& dialog = *set.typedOptions();
    const auto enabled = [&](const char* name) {
        return child<QAbstractButton>(set, name)->isEnabled();
    };
    // In Qt, setChecked emits toggled but not clicked, so the dialog's change handler is called
    // here directly and does not depend on how the button is connected.
    const auto choose = [&](const char* name) {
        child<QAbstractButton>(set, name)->setChecked(true);
        dialog.optionsChanged();
    };
    // First direction: the Given limits Find. Each new Given must also free the button that the
    // one before had disabled, as the radius is offered again once the diameter diagram is chosen.
    choose("IDC_RADIUS");
    EXPECT_FALSE(enabled("IDC_FINDRADIUS"));
    EXPECT_TRUE(enabled("IDC_FINDDIAMETER"));
    choose("IDC_RADIUSDIAG");
    EXPECT_FALSE(enabled("IDC_FINDRADIUS"));
    choose("IDC_DIAMDIAG");
    EXPECT_FALSE(enabled("IDC_FINDDIAMETER"));
    EXPECT_TRUE(enabled("IDC_FINDRADIUS"));
    choose("IDC_CIRCUMFERENCE");
    EXPECT_FALSE(enabled("IDC_FINDCIRCUMFERENCE"));
    choose("IDC_AREA");
    EXPECT_FALSE(enabled("IDC_FINDAREA"));
    EXPECT_TRUE(enabled("IDC_FINDCIRCUMFERENCE"));

    // Second direction: Find limits Given. Measuring a diagram states none of the four measures,
    // so it rules out no Find button and is a neutral start for choosing each of them in turn.
    // Finding the radius must disable both the stated radius and the radius diagram.
    choose("IDC_SCALE");
    choose("IDC_FINDRADIUS");
    EXPECT_FALSE(enabled("IDC_RADIUS"));
    EXPECT_FALSE(enabled("IDC_RADIUSDIAG"));
    EXPECT_TRUE(enabled("IDC_DIAMETER"));
    EXPECT_TRUE(enabled("IDC_SCALE"));
    choose("IDC_FINDDIAMETER");
    EXPECT_FALSE(enabled("IDC_DIAMETER"));
    EXPECT_FALSE(enabled("IDC_DIAMDIAG"));
    EXPECT_TRUE(enabled("IDC_RADIUS"));
    choose("IDC_FINDAREA");
    EXPECT_FALSE(enabled("IDC_AREA"));
    choose("IDC_FINDCIRCUMFERENCE");
    EXPECT_FALSE(enabled("IDC_CIRCUMFERENCE"));
    EXPECT_TRUE(enabled("IDC_AREA"));
}

// A diagram to measure has no exact answer: choosing it moves "Exact" to "Nearest tenth"; another
// Given enables "Exact" again without choosing it. π is chosen only for rounded answers.
TEST(CirclesTopic, DialogRoundingAndPiFollowTheGiven)
{
    Generator set;
    MCirclesOptions& dialog = *set.typedOptions();
    dialog.updateData(false);
    const auto button = [&](const char* name) { return child<QAbstractButton>(set, name); };
    const auto choose = [&](const char* name) {
        button(name)->setChecked(true);
        dialog.optionsChanged();
    };
    // Begins from a Given that allows exact answers, so that "Exact" is really chosen before the
    // diagram to measure takes it away.
    choose("IDC_RADIUS");
    choose("IDC_ROUNDEXACT");
    for (const char* pi : {"IDC_FULLPI", "IDC_SHORTPI", "IDC_RATIOPI"})
        EXPECT_FALSE(button(pi)->isEnabled()) << pi;
    choose("IDC_SCALE");
    EXPECT_FALSE(button("IDC_ROUNDEXACT")->isEnabled());
    EXPECT_FALSE(button("IDC_ROUNDEXACT")->isChecked());
    EXPECT_TRUE(button("IDC_TENTHS")->isChecked());
    // The stored option is checked as well as the buttons, since the two could disagree if only
    // the widgets were moved.
    EXPECT_EQ(V::NearestTenth, dialog.roundTo);
    for (const char* pi : {"IDC_FULLPI", "IDC_SHORTPI", "IDC_RATIOPI"})
        EXPECT_TRUE(button(pi)->isEnabled()) << pi;
    choose("IDC_DIAMETER");
    EXPECT_TRUE(button("IDC_ROUNDEXACT")->isEnabled());
    EXPECT_TRUE(button("IDC_TENTHS")->isChecked());

    auto* slider = child<QSlider>(set, "numRange");
    auto* label = child<QLabel>(set, "rangeLabel");
    ASSERT_TRUE(slider && label);
    EXPECT_EQ(9, slider->maximum());
    // The slider position is an index and not the limit itself: positions 0, 4 and 9 stand for the
    // limits 3, 12 and 1000 shown in the label.
    for (const auto& row : {std::pair<int, const char*>{0, "3"}, {4, "12"}, {9, "1000"}}) {
        slider->setValue(row.first);
        dialog.optionsChanged();
        EXPECT_EQ(QString::fromLatin1(row.second), label->text());
    }
}

// Every given and find, rounded and exact: the answer worked out from the statement alone, the
// texts of the set and the unit; the wrong choices are distinct and carry the unit.
TEST(CirclesTopic, AnswersFollowFromWhatTheQuestionShows)
{
    // Indexed by valueOfPi, and findWords by find, so the order of both arrays must follow the
    // option numbers.
    const double pis[3] = {3.141592654, 3.14, 22.0 / 7.0};
    const char* const findWords[4] = {"area", "circumference", "radius", "diameter"};
    int checked = 0;
    for (int given = 0; given <= 6; ++given) {
        for (int find = 0; find <= 3; ++find) {
            // The pairs that ask for the measure they give. Radius and diameter each occur twice
            // among the givens, as a diagram (1, 2) and as a stated value (3, 4), which makes six
            // pairs to leave out.
            const bool same = (find == 2 && (given == 1 || given == 3)) ||
                              (find == 3 && (given == 2 || given == 4)) ||
                              (find == 1 && given == 5) || (find == 0 && given == 6);
            if (same)
                continue;
            for (int roundTo = 0; roundTo <= 2; ++roundTo) {
                if (given == 0 && roundTo == 0)
                    continue;
                // Spreads the three values of π over the combinations without a fourth loop: given
                // 4, find 1 and roundTo 2 add up to 7, which leaves 1 and so picks 3.14.
                const int piChoice = (given + find + roundTo) % 3;
                SCOPED_TRACE(QStringLiteral("given %1 find %2 round %3")
                                 .arg(given)
                                 .arg(find)
                                 .arg(roundTo)
                                 .toStdString());
                Generator set;
                // The size of numbers is varied in the same way and kept within the slider's 0 to
                // 9: given 6 with find 1 makes 19, hence 9.
                setTopicOptions<V>(set, {{&V::given, given},
                                         {&V::find, find},
                                         {&V::roundTo, roundTo},
                                         {&V::numberSize, (given * 3 + find) % 10},
                                         {&V::valueOfPi, piChoice},
                                         {&V::multipleChoice, 1}});
                for (auto& question : makeTopicQuestions(set, 4, quint32(given * 100 + find))) {
                    ASSERT_TRUE(question);
                    EXPECT_TRUE(topicQuestionShapeFaults(*question, Generator::kTopicCode, 8)
                                    .isEmpty());
                    EXPECT_TRUE(QString::fromUtf8(question->prompt().text())
                                    .startsWith(QStringLiteral("Find the %1")
                                                    .arg(QLatin1String(findWords[find]))));
                    const MMathList& s = question->statement();
                    // Matters only for rounded sets. In an exact set π stays a symbol in the text,
                    // and both the radius and the expected answer are worked out from its
                    // coefficient.
                    const double pi = roundTo == 0 ? M_PI : pis[piChoice];
                    double r = 0;
                    QString unit;
                    // Givens 0 to 2 are figures and arrive as a single item holding a shape; the
                    // others arrive as name, value and unit. Either way the branch must leave the
                    // radius in r and the length unit in unit, which the answer checks below rely
                    // on.
                    if (given <= 2) {
                        ASSERT_EQ(1, s.count());
                        ASSERT_TRUE(s.itemAt(0)->shape());
                        std::vector<const MSimpleCircle*> circles;
                        std::vector<const MLabel*> labels;
                        std::vector<const MSimpleLineSegment*> lines;
                        collect(*s.itemAt(0)->shape(), circles, labels, lines);
                        ASSERT_EQ(1u, circles.size());
                        if (given == 0) {
                            // True size: a whole number of millimetres, 0.5 to 4.1 cm.
                            EXPECT_TRUE(labels.empty());
                            EXPECT_TRUE(lines.empty());
                            // The figure is drawn with 1440 units to the inch, so a radius of
                            // about 1133.9 units is 2 cm. Rounding to a tenth of a centimetre and
                            // then asking for near equality shows that the drawn radius was a
                            // whole millimetre to begin with, so that measuring it gives one clear
                            // reading.
                            const double cm = circles[0]->radius() * 2.54 / 1440;
                            r = std::round(cm * 10) / 10;
                            EXPECT_NEAR(r, cm, 1e-9);
                            EXPECT_GE(r, 0.5);
                            EXPECT_LE(r, 4.1);
                            unit = QStringLiteral("cm");
                        } else {
                            ASSERT_EQ(1u, labels.size());
                            ASSERT_EQ(1u, lines.size());
                            // The ratio of the line to the radius tells whether the figure really
                            // shows what is given: 1 for a radius, 2 for a diameter. A diameter's
                            // label is halved below for the same reason.
                            const double length = std::hypot(
                                lines[0]->endPoint().x - lines[0]->startPoint().x,
                                lines[0]->endPoint().y - lines[0]->startPoint().y);
                            EXPECT_NEAR(given == 1 ? 1.0 : 2.0,
                                        length / circles[0]->radius(), 1e-9);
                            const QStringList parts =
                                listText(labels[0]->content())
                                    .trimmed()
                                    .split(QLatin1Char(' '));
                            ASSERT_EQ(2, parts.size());
                            r = parts[0].toDouble() / (given == 1 ? 1 : 2);
                            // The label stays inside the circle's outline.
                            int minX = 0, maxX = 0, minY = 0, maxY = 0;
                            // The bounds come back as a box. A circle is convex, so when all four
                            // corners lie nearer to the centre than the radius, the whole label
                            // does too.
                            ASSERT_TRUE(labels[0]->bounds(0, 0, minX, maxX, minY, maxY, false));
                            const MPoint c = circles[0]->center();
                            for (const int x : {minX, maxX}) {
                                for (const int y : {minY, maxY})
                                    EXPECT_LT(std::hypot(x - c.x, y - c.y), circles[0]->radius())
                                        << parts[0].toStdString();
                            }
                            unit = parts[1];
                        }
                    } else {
                        ASSERT_EQ(3, s.count());
                        QString value = shown(*s.itemAt(1));
                        const bool withPi = value.endsWith(kPiText);
                        // π stands in the given value only when the set is exact and the given is
                        // a circumference or an area; a stated radius or diameter is a plain
                        // number.
                        EXPECT_EQ(roundTo == 0 && given >= 5, withPi);
                        if (withPi)
                            value.chop(kPiText.size());
                        // A coefficient of 1 is not written, so a bare π leaves nothing once the
                        // symbol is cut off and has to be read as 1.
                        const double v = value.isEmpty() ? 1 : value.toDouble();
                        // Undoes the formula of the given measure. With 22/7 for π, a
                        // circumference of 44 gives 44 / 2 / (22/7) = 7; an exact area of "25\pi"
                        // needs no division and gives the root of 25, which is 5.
                        r = given == 3   ? v
                            : given == 4 ? v / 2
                            : given == 5 ? v / 2 / (withPi ? 1 : pi)
                                         : std::sqrt(v / (withPi ? 1 : pi));
                        // Drops the leading space, and for a given area the closing "²" as well,
                        // so that unit is a plain length whatever was given.
                        unit = shown(*s.itemAt(2)).mid(1);
                        if (given == 6)
                            unit.chop(1);
                    }
                    MMathList answer;
                    question->getChoice(question->answerIndex(), answer);
                    ASSERT_EQ(2, answer.count());
                    const QString answerUnit = QLatin1Char(' ') + unit +
                                               (find == 0 ? QString::fromUtf8("²") : QString());
                    EXPECT_EQ(answerUnit, shown(*answer.itemAt(1)));
                    QString text = shown(*answer.itemAt(0));
                    if (roundTo == 0) {
                        // For the area and the circumference these are coefficients of π, since
                        // the symbol is cut from the text before comparing: a radius of 5 expects
                        // 25 or 10. For the radius and the diameter they are the lengths
                        // themselves, and no π may appear.
                        const double expected = find == 0   ? r * r
                                                : find == 1 ? 2 * r
                                                : find == 2 ? r
                                                            : 2 * r;
                        const bool withPi = find <= 1;
                        EXPECT_EQ(withPi, text.endsWith(kPiText)) << text.toStdString();
                        if (withPi)
                            text.chop(kPiText.size());
                        EXPECT_NEAR(expected, text.isEmpty() ? 1 : text.toDouble(), 1e-9);
                    } else {
                        // Worked out from the radius the shown value implies, not from the one the
                        // question was first drawn with. It matches only because the builders move
                        // the working radius whenever they round what they show.
                        const double exact = find == 0   ? pi * r * r
                                             : find == 1 ? 2 * pi * r
                                             : find == 2 ? r
                                                         : 2 * r;
                        EXPECT_NEAR(roundedTo(exact, roundTo), text.toDouble(), 1e-9)
                            << text.toStdString() << " from r " << r;
                    }
                    ++checked;
                    std::set<QString> seen;
                    // Goes through all five choices, the right one included. Inserting into the
                    // set fails on a repeated text, so a wrong choice that equals the answer or
                    // another wrong choice is caught.
                    for (int i = 0; i < 5; ++i) {
                        MMathList choice;
                        question->getChoice(i, choice);
                        EXPECT_TRUE(seen.insert(listText(choice)).second);
                        ASSERT_EQ(2, choice.count());
                        EXPECT_EQ(answerUnit, shown(*choice.itemAt(1)));
                        // Written out in full, however large (a squared wrong radius).
                        EXPECT_FALSE(shown(*choice.itemAt(0)).contains(QLatin1Char('e')))
                            << shown(*choice.itemAt(0)).toStdString();
                    }
                }
            }
        }
    }
    // Guards against the loops skipping too much. Measuring allows 4 finds with 2 roundings, and
    // the other givens 18 pairs with 3, which makes 62 combinations of 4 questions, or 248.
    EXPECT_GT(checked, 200);
}

// The directions name π only where it enters, then the rounding; the description names the given.
TEST(CirclesTopic, DirectionsAndDescriptionsByGivenAndFind)
{
    struct Row
    {
        int given, find, roundTo, pi;
        const char* directions;
        const char* description;
    };
    // A length found from another length, or measured directly, leaves π out of the directions, as
    // in the second and fifth rows. The exact row leaves it out too, although a value of π is
    // chosen there, and has no rounding sentence either.
    const Row rows[] = {
        {0, 0, 2, 1,
         "Find the area of each by measuring.  Use centimeters.  Round you measurement to the "
         "nearest tenth.  Round your answer to the nearest tenth.",
         "Circles: Finding Area by Measurement"},
        {0, 2, 1, 0,
         "Find the radius of each by measuring.  Use centimeters.  Round your answer to the "
         "nearest whole.",
         "Circles: Finding the Radius by Measurement"},
        {1, 1, 2, 1,
         "Find the circumference of each circle.  Use [3.14] for the value of [pi].  Round your "
         "answer to the nearest tenth.",
         "Circles: Finding Circumference Given a Diagram with the Radius"},
        {5, 2, 1, 2,
         "Find the radius of each circle.  Use [22]/[7] for the value of [pi].  Round your "
         "answer to the nearest whole.",
         "Circles: Finding the Radius Given the Circumference"},
        {3, 3, 2, 0, "Find the diameter of each circle.  Round your answer to the nearest tenth.",
         "Circles: Finding the Diameter Given the Radius"},
        {6, 0, 0, 2, "Find the area of each.", "Circles: Finding Area Given the Area"},
        {4, 0, 2, 0,
         "Find the area of each.  Use your calculator's value of [pi].  Round your answer to the "
         "nearest tenth.",
         "Circles: Finding Area Given the Diameter"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.description);
        Generator set;
        // The row with given 6 and find 0 asks for the area from the area, a pair that has a
        // description but can be reached only by writing past the dialog's rules.
        setPastTheRules(set, {{&V::given, row.given},
                              {&V::find, row.find},
                              {&V::roundTo, row.roundTo},
                              {&V::numberSize, 3},
                              {&V::valueOfPi, row.pi}});
        for (auto& question : makeTopicQuestions(set, 1, 2))
            ASSERT_TRUE(question);
        EXPECT_STREQ(row.directions, set.topicDirections().text());
        EXPECT_STREQ(row.description, set.description().text());
    }
}

// Small radii rounded to the whole leave few distinct wrong values: the loop still ends with
// four wrong choices, and exact answers from the smallest size find theirs too.
TEST(CirclesTopic, WrongChoicesAlwaysFillWithTheSmallestSizes)
{
    for (int roundTo : {0, 1}) {
        Generator set;
        // The given is the stated radius. The exact pass (0) has find 2, the radius itself, which
        // the dialog would not allow; the pass rounded to the whole (1) has find 3, the diameter.
        // Size 0 keeps the numbers smallest, so the fewest distinct wrong values are at hand.
        setPastTheRules(set, {{&V::given, 3},
                              {&V::find, 2 + roundTo},
                              {&V::roundTo, roundTo},
                              {&V::numberSize, 0},
                              {&V::valueOfPi, 0},
                              {&V::multipleChoice, 1}});
        int made = 0;
        for (auto& question : makeTopicQuestions(set, 20, quint32(7 + roundTo))) {
            ASSERT_TRUE(question);
            EXPECT_TRUE(topicQuestionShapeFaults(*question, Generator::kTopicCode, 8).isEmpty());
            ++made;
        }
        // The loop alone would also pass over an empty list, so the count proves that all twenty
        // questions were made.
        EXPECT_EQ(20, made);
    }
}
