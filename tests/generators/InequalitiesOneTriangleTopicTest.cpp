// The topic "Inequalities in One Triangle": its saved options and their normalisation, its
// dialog's enabling rules, the side values and answer texts it builds, and its questions as a
// teacher prints them, read back from the figure or the description.
#include "MException.h"
#include "MExpQuestion.h"
#include "MExpression.h"
#include "MInequalitiesOneTriangleGenerator.h"
#include "MInequalitiesOneTriangleOptions.h"
#include "MLabel.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MShape.h"
#include "MSimpleLineSegment.h"
#include "MVerticalList.h"
#include "NotationBuilders.h"
#include "TopicTestSupport.h"
#include "TriangleSideValues.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSlider>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <vector>

namespace {

// The class name under which makeTopicSet builds the set and savedTopicWith writes hand-made
// files. The tests that need only the typed set construct it directly through setWith or on the
// stack.
const char* const kClass = "MInequalitiesOneTriangleGenerator";
// Given as a code point, so that the source file's encoding does not matter. readTriangle
// recognises an angle label by this ending, and the description's angle pattern ends with it.
const QString kDegree = QString(QChar(0x00B0));

using V = MInequalitiesOneTriangleValues;

// A new set with the named options, every other one at the topic's default.
std::unique_ptr<MInequalitiesOneTriangleGenerator>
setWith(std::initializer_list<TopicOptionSetting<V>> options)
{
    auto set = std::make_unique<MInequalitiesOneTriangleGenerator>();
    setTopicOptions<V>(*set, options);
    return set;
}

// generateQuestion hands over a raw pointer, which the first unique_ptr owns until the cast has
// succeeded. Only then is it released to the returned pointer. A question of another type is
// deleted here and the caller gets null, which is why each caller asserts on the result before
// using it.
std::unique_ptr<MExpQuestion> madeQuestion(MGenerator& set)
{
    std::unique_ptr<MQuestion> made(set.generateQuestion());
    auto* question = dynamic_cast<MExpQuestion*>(made.get());
    if (question)
        made.release();
    return std::unique_ptr<MExpQuestion>(question);
}

// The items' typed forms are joined with nothing between them, so spaces, commas and equals signs
// in the result come from the items themselves. The expected texts and patterns below depend on
// that.
QString typedText(const MMathList& list)
{
    QString text;
    for (int i = 0; i < list.count(); ++i)
        text += QString::fromUtf8(list.itemAt(i)->inputText().text());
    return text;
}

// The triangle as a reader sees it: its corners (the ends of the three longest lines), the
// letter, angle label and bracket nearest each corner, and the value nearest each side.
struct ShownTriangle
{
    // Every array shares one index: entry i belongs to corner i, and sideValue[i] to the side
    // opposite it. A value of -1 means that nothing was shown there, so tests ask for degrees >= 0
    // before using a measure.
    MPoint corner[3];
    QString letter[3];
    int degrees[3] = {-1, -1, -1};
    bool bracket[3] = {false, false, false};
    double sideValue[3] = {-1, -1, -1}; // the side facing corner i
    int otherLabels = 0;

    // The angle between the two arms leaving corner i, from their cross and dot products. fabs
    // drops the turning direction, so the order in which the corners were found does not matter.
    // With arms (4,0) and (0,3) the cross product is 12 and the dot product 0, which gives 90.
    double drawnAngle(int i) const
    {
        const MPoint& p = corner[i];
        const MPoint& q = corner[(i + 1) % 3];
        const MPoint& r = corner[(i + 2) % 3];
        const double ax = q.x - p.x, ay = q.y - p.y, bx = r.x - p.x, by = r.y - p.y;
        return std::fabs(std::atan2(ax * by - ay * bx, ax * bx + ay * by)) * 180 / M_PI;
    }
    double drawnSide(int i) const
    {
        const MPoint& q = corner[(i + 1) % 3];
        const MPoint& r = corner[(i + 2) % 3];
        return std::hypot(q.x - r.x, q.y - r.y);
    }
};

// Flattens nested shapes into two lists, recursing where an element is itself a shape and passing
// over other kinds. Coordinates are taken as they are, with no offset for the inner shape. The
// pointers still belong to the figure, which must outlive both lists.
void collect(const MShape& shape, std::vector<const MSimpleLineSegment*>& segments,
             std::vector<const MLabel*>& labels)
{
    for (int i = 0; i < shape.count(); ++i) {
        const MGeometryElement* element = shape.elementAt(i);
        if (auto* label = dynamic_cast<const MLabel*>(element))
            labels.push_back(label);
        else if (auto* segment = dynamic_cast<const MSimpleLineSegment*>(element))
            segments.push_back(segment);
        else if (auto* inner = dynamic_cast<const MShape*>(element))
            collect(*inner, segments, labels);
    }
}

double length(const MSimpleLineSegment* s)
{
    return std::hypot(s->endPoint().x - s->startPoint().x, s->endPoint().y - s->startPoint().y);
}

// Needs all three corners filled in. At equal distances the lower index wins, because only a
// strictly nearer corner replaces the best so far.
int nearestCorner(const ShownTriangle& t, const MPoint& p)
{
    int best = 0;
    for (int i = 1; i < 3; ++i) {
        if (std::hypot(p.x - t.corner[i].x, p.y - t.corner[i].y) <
            std::hypot(p.x - t.corner[best].x, p.y - t.corner[best].y))
            best = i;
    }
    return best;
}

// Expects a freshly constructed t: fields are written only where something is found, so values
// left from an earlier figure would survive. It returns false when the lines do not yield three
// corners, and t is then only partly filled.
bool readTriangle(const MShape& figure, ShownTriangle& t)
{
    std::vector<const MSimpleLineSegment*> segments;
    std::vector<const MLabel*> labels;
    collect(figure, segments, labels);
    if (segments.size() < 3)
        return false;
    // Longest first, so that the first three are the sides and whatever follows can be taken as
    // strokes of right-angle brackets. This holds as long as a bracket stroke is shorter than
    // every side.
    std::sort(segments.begin(), segments.end(),
              [](auto* p, auto* q) { return length(p) > length(q); });
    int corners = 0;
    for (int s = 0; s < 3; ++s) {
        // Three sides have six ends, which fall together in pairs: AB, BC and CA give A, B, B, C,
        // C, A. Ends less than one unit apart count as the same corner, and the limit of three
        // keeps the index inside the array.
        for (const MPoint& end : {segments[s]->startPoint(), segments[s]->endPoint()}) {
            bool known = false;
            for (int i = 0; i < corners; ++i)
                known = known || std::hypot(end.x - t.corner[i].x, end.y - t.corner[i].y) < 1;
            if (!known && corners < 3)
                t.corner[corners++] = end;
        }
    }
    if (corners != 3)
        return false;
    // A bracket may consist of several strokes. Each marks the corner nearest its middle, and
    // marking the same corner twice changes nothing.
    for (size_t s = 3; s < segments.size(); ++s) {
        const MPoint middle((segments[s]->startPoint().x + segments[s]->endPoint().x) / 2,
                            (segments[s]->startPoint().y + segments[s]->endPoint().y) / 2);
        t.bracket[nearestCorner(t, middle)] = true;
    }
    for (const MLabel* label : labels) {
        int minX = 0, maxX = 0, minY = 0, maxY = 0;
        // The label is placed by the centre of its bounding box. Dividing by 2.0 keeps the half
        // unit that integer division of the integer bounds would lose.
        label->bounds(0, 0, minX, maxX, minY, maxY, false);
        const MPoint centre((minX + maxX) / 2.0, (minY + maxY) / 2.0);
        // Square brackets from the typed form are dropped, so that a corner letter typed as [A] is
        // still a text of one character for the test below.
        QString text = typedText(label->content()).remove('[').remove(']').simplified();
        const MMathList& content = label->content();
        // The order of these tests matters. A measure such as 65° may also begin with an
        // expression, so the degree sign is looked for before the expression; otherwise the
        // measure could be entered as the length of a side.
        if (text.size() == 1 && text[0].isUpper()) {
            t.letter[nearestCorner(t, centre)] = text;
        } else if (text.endsWith(kDegree)) {
            t.degrees[nearestCorner(t, centre)] = text.chopped(1).toInt();
        } else if (content.count() >= 1 && content.itemAt(0)->expression()) {
            double value = 0;
            content.itemAt(0)->expression()->evaluate(value);
            // The side facing a corner is the one farthest from it.
            int facing = 0;
            double farthest = -1;
            for (int i = 0; i < 3; ++i) {
                const double d = std::hypot(centre.x - t.corner[i].x, centre.y - t.corner[i].y);
                if (d > farthest) {
                    farthest = d;
                    facing = i;
                }
            }
            // A label beside a side stands nearest its middle.
            double bestGap = 1e18;
            // With corners 0 (0,0), 1 (4,0) and 2 (0,3), a label centred at (2,-0.5) is 2 from the
            // middle of the side facing corner 0, about 2.83 from that facing corner 1 and 0.5
            // from that facing corner 2, so its value goes to index 2.
            for (int i = 0; i < 3; ++i) {
                const MPoint& q = t.corner[(i + 1) % 3];
                const MPoint& r = t.corner[(i + 2) % 3];
                const double gap =
                    std::hypot(centre.x - (q.x + r.x) / 2, centre.y - (q.y + r.y) / 2);
                if (gap < bestGap) {
                    bestGap = gap;
                    facing = i;
                }
            }
            t.sideValue[facing] = value;
        } else {
            // Counted rather than ignored, so that a test can insist that the figure shows nothing
            // it does not expect.
            ++t.otherLabels;
        }
    }
    return true;
}

} // namespace

TEST(InequalitiesOneTriangleTopic, SavesVersionOneAndEightOptionsWithPresetsLeavingTheQuestionType)
{
    // The first number is the format version and the second the question type. The type stays 1 in
    // all four rows because the sets are made as multiple choice and no preset may change it.
    const struct
    {
        TopicStart start;
        std::initializer_list<qint32> bytes;
    } cases[] = {
        {TopicStart::Defaults, {1, 1, 3, 0, 0, 0, 0, 1, 1}},
        {TopicStart::Easy, {1, 1, 3, 0, 0, 0, 0, 0, 0}},
        {TopicStart::Medium, {1, 1, 3, 0, 0, 0, 0, 1, 1}},
        {TopicStart::Hard, {1, 1, 0, 1, 1, 0, 0, 0, 1}},
    };
    for (const auto& c : cases) {
        std::unique_ptr<MGenerator> set = makeTopicSet(kClass, c.start, MQuestion::MultipleChoice);
        ASSERT_NE(nullptr, set);
        EXPECT_EQ(topicInts(c.bytes), set->optionsData()) << topicStartName(c.start);
        // The receiving set is made without a question type and so starts with 0 in that place.
        // The comparison therefore also shows that the type travels through the file.
        std::unique_ptr<MGenerator> loaded = makeTopicSet(kClass);
        loadBytes(*loaded, savedBytes(*set));
        EXPECT_EQ(set->optionsData(), loaded->optionsData()) << topicStartName(c.start);
    }
    std::unique_ptr<MGenerator> future = makeTopicSet(kClass);
    // Every number in this file differs from the set's own, so the comparison that follows would
    // reveal even one option taken over before version 2 was refused.
    EXPECT_THROW(loadBytes(*future, savedTopicWith(kClass, topicInts({2, 1, 0, 1, 1, 1, 1, 0, 0}))),
                 MLoadingFutureVersionException);
    EXPECT_EQ(topicInts({1, 0, 3, 0, 0, 0, 0, 1, 1}), future->optionsData());
    std::unique_ptr<MGenerator> shortened = makeTopicSet(kClass);
    // The data stops after three of the nine numbers. Reading past the end must raise an archive
    // error instead of filling the remaining options with something invented.
    EXPECT_THROW(loadBytes(*shortened, savedTopicWith(kClass, topicInts({1, 0, 3}))),
                 MArchiveException);
}

// A damaged or hand-made file: enumerations come into range, a size outside the slider keeps its
// largest number of 13, and given angles take integers as the dialog shows them.
TEST(InequalitiesOneTriangleTopic, LoadedOptionsAreNormalised)
{
    // In the second row the type 3 becomes 1 and the negative flags become 0, while the size -5
    // stays. In the third row decimals (2) fall back to integers (0) because angles are given,
    // whereas the first row keeps its 2 because sides are. In the last row version 0 is written
    // back as 1.
    const struct
    {
        std::initializer_list<qint32> stored;
        std::initializer_list<qint32> normalised;
    } cases[] = {
        {{1, 0, 42, 2, 0, 1, 0, 0, 1}, {1, 0, 42, 2, 0, 1, 0, 0, 1}},
        {{1, 3, -5, 9, 4, -1, 2, 5, -2}, {1, 1, -5, 0, 1, 0, 1, 1, 0}},
        {{1, 0, 3, 2, 1, 1, 1, 1, 0}, {1, 0, 3, 0, 1, 1, 1, 1, 0}},
        {{0, 1, 9, 1, 0, 0, 0, 0, 0}, {1, 1, 9, 1, 0, 0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        MInequalitiesOneTriangleGenerator set;
        loadBytes(set, savedTopicWith(kClass, topicInts(c.stored)));
        EXPECT_EQ(topicInts(c.normalised), set.optionsData());
        // Reads the options back out of the dialog. Sizes such as 42 and -5 have no slider
        // position among the ten in use, yet must come back unchanged.
        set.optionsFromDialog();
        EXPECT_EQ(topicInts(c.normalised), set.optionsData()) << "the dialog holds the same";
    }
    const struct
    {
        int position;
        int largest;
    } sizes[] = {{0, 10}, {1, 14},  {2, 18},  {3, 25},  {4, 35},  {5, 50},
                 {6, 75}, {7, 100}, {8, 200}, {9, 500}, {-1, 13}, {42, 13}};
    // The fallback of 13 is a number that no position from 0 to 9 yields, so it cannot be confused
    // with a neighbouring position's limit.
    for (const auto& s : sizes)
        EXPECT_EQ(s.largest, MInequalitiesOneTriangleGenerator::maxNumber(s.position))
            << s.position;
}

TEST(InequalitiesOneTriangleTopic, TheDialogFollowsWhatIsGiven)
{
    MInequalitiesOneTriangleGenerator set;
    MInequalitiesOneTriangleOptions* dialog = set.typedOptions();
    ASSERT_NE(nullptr, dialog->form());
    // findChild returns null for a name that does not exist. The loop below asserts each name
    // once, so that the later clicks and checks can use the result directly.
    const auto button = [dialog](const char* name) {
        return dialog->findChild<QAbstractButton*>(QString::fromLatin1(name));
    };
    for (const char* name :
         {"IDC_INTEGERS", "IDC_FRACTIONS", "IDC_DECIMALS", "IDC_DIAGRAM", "IDC_RADIO6",
          "IDC_CHECK1", "IDC_CHECK2", "IDC_ANGLES", "IDC_SIDES", "IDC_MINMAX", "IDC_ORDER"})
        ASSERT_NE(nullptr, button(name)) << name;
    auto* slider = dialog->findChild<QSlider*>(QStringLiteral("numRange"));
    auto* range = dialog->findChild<QLabel*>(QStringLiteral("IDC_RANGE"));
    ASSERT_NE(nullptr, slider);
    ASSERT_NE(nullptr, range);
    EXPECT_EQ(QStringLiteral("Inequalities in One Triangle"), dialog->windowTitle());
    EXPECT_EQ(QStringLiteral("Size of numbers:"),
              dialog->findChild<QLabel*>(QStringLiteral("rangeLabel"))->text());
    // With false the values go from the options into the controls, so the clicks start from a
    // dialog that shows the current options.
    dialog->updateData(false);

    // Sides given: the size, the format and the units are there; the omitted angle is not.
    button("IDC_ANGLES")->click();
    // Decimals are chosen here so that the return to integers further down is a real change, from
    // 2 to 0, and not a value that was there all along.
    button("IDC_DECIMALS")->click();
    EXPECT_TRUE(slider->isEnabled());
    EXPECT_TRUE(button("IDC_FRACTIONS")->isEnabled());
    EXPECT_TRUE(button("IDC_CHECK1")->isEnabled());
    EXPECT_FALSE(button("IDC_CHECK2")->isEnabled());
    EXPECT_EQ(2, dialog->numberFormat);
    const int largest[] = {10, 14, 18, 25, 35, 50, 75, 100, 200, 500};
    for (int position = 0; position <= 9; ++position) {
        slider->setValue(position);
        // Called explicitly, so the label's text is checked without depending on the slider's own
        // signal to refresh it.
        dialog->optionsChanged();
        EXPECT_EQ(QString::number(largest[position]), range->text());
    }

    // Angles given: those grey out, "Integers" comes back, the omitted angle is offered.
    button("IDC_SIDES")->click();
    EXPECT_FALSE(slider->isEnabled());
    EXPECT_FALSE(range->isEnabled());
    for (const char* name : {"IDC_INTEGERS", "IDC_FRACTIONS", "IDC_DECIMALS", "IDC_CHECK1"})
        EXPECT_FALSE(button(name)->isEnabled()) << name;
    EXPECT_TRUE(button("IDC_CHECK2")->isEnabled());
    EXPECT_TRUE(button("IDC_INTEGERS")->isChecked());
    // The option fields themselves have followed the clicks; no separate reading of the dialog
    // comes in between.
    EXPECT_EQ(0, dialog->numberFormat);
    EXPECT_EQ(1, dialog->complexity);

    // Hard: the smallest size, fractions, a description, the angles examined, all in order.
    dialog->setHardOptions();
    // The preset changes only the options. They are first copied into the controls, and
    // optionsChanged then refreshes what depends on them, such as the range label. The preset
    // starts from the angles-given state, so the size and format must also come back from that.
    dialog->updateData(false);
    dialog->optionsChanged();
    EXPECT_EQ(0, slider->value());
    EXPECT_TRUE(button("IDC_FRACTIONS")->isChecked());
    EXPECT_TRUE(button("IDC_RADIO6")->isChecked());
    EXPECT_TRUE(button("IDC_ANGLES")->isChecked());
    EXPECT_TRUE(button("IDC_ORDER")->isChecked());
    EXPECT_EQ(QStringLiteral("10"), range->text());
}

TEST(InequalitiesOneTriangleTopic, SimpleFractionsAndProportionalSides)
{
    // The values trade exactness for a small denominator: 3.13 becomes 25/8, which is 3.125, and
    // 7.34 becomes 22/3. Close to a whole number the fraction disappears, as 0.97 gives 1 and 0.02
    // gives 0. No row moves by more than about 0.03.
    const struct
    {
        double x;
        const char* shown;
    } fractions[] = {
        {2.0, "2"},     {2.49, "5/2"}, {0.3, "3/10"},  {0.97, "1"},   {3.13, "25/8"},
        {-1.5, "-3/2"}, {0.02, "0"},   {7.34, "22/3"}, {0.74, "3/4"}, {12.61, "63/5"},
    };
    for (const auto& f : fractions) {
        // Compared as expressions and not as text, because 25/8 prints as 3 1/8 and would not
        // match the fraction written in the table.
        const MExpression value = nearestSimpleFraction(f.x);
        const MExpression expected(f.shown);
        EXPECT_TRUE(value.isEqual(expected)) << f.x << " gave " << value.toString().text();
    }
    // Above 1 a fraction is a mixed number: it prints with its whole part.
    EXPECT_EQ(std::string("3 1/8"), std::string(nearestSimpleFraction(3.13).toString().text()));

    const struct
    {
        int format;
        int largest;
    } kinds[] = {{0, 10}, {0, 500}, {1, 10}, {1, 75}, {2, 14}, {2, 200}};
    for (const auto& k : kinds) {
        for (quint32 seed = 1; seed <= 50; ++seed) {
            // Reseeding for each round makes every draw repeatable on its own, and the seed
            // appears in the trace of a failure.
            threadSrand(seed);
            MExpression e[3];
            // The second length is the longest, so e[1] is the side that must receive the whole
            // number drawn; the others are scaled from it. If the longest comes out as 10, the
            // length 530 scales to 5.3: integers show 5, decimals 5.3.
            const double drawn[3] = {700, 1000, 530};
            makeProportionalSideValues(drawn[0], drawn[1], drawn[2], k.largest, k.format, e[0],
                                       e[1], e[2]);
            double v[3];
            for (int i = 0; i < 3; ++i)
                ASSERT_TRUE(e[i].evaluate(v[i]));
            SCOPED_TRACE(testing::Message() << k.format << " " << k.largest << " " << seed);
            // Integer division sets the lower limit: a largest number of 75 admits a longest side
            // from 37 to 75.
            EXPECT_GE(v[1], k.largest / 2);
            EXPECT_LE(v[1], k.largest);
            EXPECT_EQ(v[1], std::round(v[1])) << "the longest is the whole number drawn";
            // The largest rounding error allowed: half a unit for whole numbers, half a tenth for
            // one-place decimals, and 0.05 for fractions as well. The extra 1e-9 below absorbs
            // floating-point noise in values that lie exactly on the limit.
            const double grain = k.format == 0 ? 0.5 : k.format == 1 ? 0.05 : 0.05;
            for (int i = 0; i < 3; ++i) {
                EXPECT_GE(v[i], 1);
                EXPECT_NEAR(v[i], drawn[i] * v[1] / 1000, grain + 1e-9);
                if (k.format == 0) {
                    EXPECT_EQ(v[i], std::round(v[i]));
                } else if (k.format == 2) {
                    EXPECT_NEAR(v[i] * 10, std::round(v[i] * 10), 1e-9);
                }
            }
        }
    }
}

TEST(InequalitiesOneTriangleTopic, AnswersNameTieGroupsInTheOrderAsked)
{
    MMathList names[3];
    for (int i = 0; i < 3; ++i)
        names[i] = makeAngleNotation(char('A' + i), false);
    // Ordering 0 asks for the largest and then the smallest, so 3, 9, 6 names only B and A;
    // ordering 1 lists everything from the smallest up. Commas separate single names, while a tie
    // joins its names with "and" and separates the groups with semicolons. A difference of 1e-15
    // still counts as equal.
    const struct
    {
        double values[3];
        int ordering;
        const char* shown;
    } cases[] = {
        // Sides 5, 5, 8 facing A, B, C.
        {{5, 5, 8}, 0, "[angle C]; [angle A] and [angle B]"},
        {{5, 5, 8}, 1, "[angle A] and [angle B]; [angle C]"},
        {{8, 5, 8}, 0, "[angle A] and [angle C]; [angle B]"},
        {{8, 5, 8}, 1, "[angle B]; [angle A] and [angle C]"},
        {{3, 9, 6}, 0, "[angle B], [angle A]"},
        {{3, 9, 6}, 1, "[angle A], [angle C], [angle B]"},
        {{2.5, 2.5 + 1e-15, 2.5}, 1, "All angles are equal"},
        {{40, 70, 70}, 0, "[angle B] and [angle C]; [angle A]"},
    };
    for (const auto& c : cases) {
        const MMathList answer = MInequalitiesOneTriangleGenerator::makeOrderAnswer(
            c.values, names, c.ordering, "All angles are equal");
        EXPECT_EQ(QString::fromLatin1(c.shown), typedText(answer))
            << c.values[0] << " " << c.values[1] << " " << c.values[2] << " " << c.ordering;
    }
}

// Each kind as printed: the figure shows what the kind gives and nothing else, in the order it
// states; a description lists the sides BC, AC, AB or the angles A, B, C; the answer is the
// order of what is shown, sorted here.
TEST(InequalitiesOneTriangleTopic, QuestionsShowWhatTheyGiveAndAnswerItsOrder)
{
    // The side pattern is open at its end because a number and a unit follow, and these are
    // checked separately. The angle pattern is closed, so that nothing may follow the degree sign.
    const QRegularExpression sideLine(QStringLiteral("^\\[measure of segment ([A-Z]{2})\\] = "));
    const QRegularExpression angleLine(QStringLiteral("^\\[measure of angle ([A-Z])\\] = (\\d+)") +
                                       kDegree + "$");
    for (int complexity : {0, 1}) {
        for (int givenAs : {0, 1}) {
            // Units and the omitted angle are switched on in all four rounds, although each
            // matters only for one kind. With sides given, the figure uses integers and the
            // description fractions; with angles given, the format stays at integers, the only one
            // allowed there.
            auto set = setWith({{&V::numberSize, givenAs == 0 ? 0 : 4},
                                {&V::numberFormat, complexity == 0 ? givenAs : 0},
                                {&V::givenAs, givenAs},
                                {&V::useUnits, 1},
                                {&V::omitAngle, 1},
                                {&V::complexity, complexity}});
            threadSrand(quint32(11 + complexity * 2 + givenAs));
            int missing = 0;
            for (int q = 0; q < 40; ++q) {
                std::unique_ptr<MExpQuestion> question = madeQuestion(*set);
                ASSERT_NE(nullptr, question);
                SCOPED_TRACE(testing::Message() << complexity << givenAs << " question " << q);
                // The second constant is 1 when angles are examined and 11 when sides are.
                // Constant 2 is not checked here.
                EXPECT_EQ(408, question->idConst(0));
                EXPECT_EQ(complexity * 10 + 1, question->idConst(1));
                for (int id = 3; id < 7; ++id)
                    EXPECT_EQ(0, question->idConst(id));
                const MMathList statement = question->statement();
                ASSERT_EQ(1, statement.count());
                // Examined name -> shown value.
                std::map<QString, double> shown;
                QString letters;
                // The keys of shown are what is asked about, the values what is printed. A side of
                // 5 facing A is stored under "A", an angle of 70 at A in triangle ABC under "BC".
                // A larger side faces a larger angle, so sorting the printed values also sorts the
                // examined parts.
                if (givenAs == 0) {
                    ASSERT_NE(nullptr, statement.itemAt(0)->shape());
                    ShownTriangle t;
                    ASSERT_TRUE(readTriangle(*statement.itemAt(0)->shape(), t));
                    EXPECT_EQ(0, t.otherLabels);
                    int angleMarks = 0;
                    for (int i = 0; i < 3; ++i) {
                        ASSERT_EQ(1, t.letter[i].size());
                        letters += t.letter[i];
                        if (complexity == 0) {
                            EXPECT_EQ(-1, t.degrees[i]);
                            EXPECT_FALSE(t.bracket[i]);
                            EXPECT_GT(t.sideValue[i], 0);
                        } else {
                            EXPECT_EQ(-1, t.sideValue[i]);
                            // A corner counts once, whether it has a number or a bracket. At most
                            // one of the three may be without either.
                            angleMarks += t.degrees[i] >= 0 || t.bracket[i];
                            if (t.bracket[i]) {
                                EXPECT_NEAR(90, t.drawnAngle(i), 1);
                            }
                        }
                    }
                    if (complexity == 1) {
                        EXPECT_GE(angleMarks, 2);
                        missing += angleMarks == 2;
                        // Adds up the stated measures, with a bracket as 90; max keeps the -1 of
                        // an unlabelled corner out of the sum. With a bracket and 35 the sum is
                        // 125, so the remaining corner is taken as 55.
                        int sum = 0;
                        for (int i = 0; i < 3; ++i)
                            sum += t.bracket[i] ? 90 : std::max(0, t.degrees[i]);
                        for (int i = 0; i < 3; ++i) {
                            const int measure = t.bracket[i]        ? 90
                                                : t.degrees[i] >= 0 ? t.degrees[i]
                                                                    : 180 - sum;
                            // The side facing a corner is named by the other two letters. They are
                            // sorted because the corners were found in no particular order and the
                            // answer may name the side either way round; names read from the
                            // answer are sorted too.
                            QString side = letters;
                            side.remove(t.letter[i]);
                            std::sort(side.begin(), side.end());
                            shown[side] = measure;
                        }
                        // Stated smaller is drawn no larger.
                        for (int i = 0; i < 3; ++i) {
                            for (int j = 0; j < 3; ++j) {
                                // Only corners with a printed number are compared here; a
                                // bracketed one keeps -1 and is skipped.
                                if (t.degrees[i] >= 0 && t.degrees[j] >= 0 &&
                                    t.degrees[i] < t.degrees[j]) {
                                    EXPECT_LE(t.drawnAngle(i), t.drawnAngle(j) + 1e-9);
                                }
                            }
                        }
                    } else {
                        for (int i = 0; i < 3; ++i)
                            shown[t.letter[i]] = t.sideValue[i];
                    }
                } else {
                    const MVerticalList* lines = statement.itemAt(0)->verticalList();
                    ASSERT_NE(nullptr, lines);
                    const QString first = typedText(*lines->lineAt(0));
                    ASSERT_TRUE(first.startsWith(QLatin1String("In [triangle "))) << first;
                    // The heading's fixed part, "In [triangle ", is 13 characters long, so the
                    // three corner letters begin at index 13.
                    letters = first.mid(13, 3);
                    QStringList order;
                    int sum = 0;
                    for (int l = 1; l < lines->count(); ++l) {
                        const QString text = typedText(*lines->lineAt(l));
                        if (complexity == 0) {
                            const auto m = sideLine.match(text);
                            ASSERT_TRUE(m.hasMatch()) << text.toStdString();
                            order << m.captured(1);
                            double value = 0;
                            // The value is evaluated from the line's third item instead of being
                            // parsed from the text, since a fraction above 1 prints as a mixed
                            // number.
                            ASSERT_TRUE(lines->lineAt(l)->itemAt(2)->expression()->evaluate(value));
                            static const QRegularExpression unit(
                                QStringLiteral(" (cm|m|km|in|ft|yd|mi)$"));
                            EXPECT_TRUE(unit.match(text).hasMatch()) << text.toStdString();
                            // Removing the side's two letters from the triangle's three leaves the
                            // corner it faces: ABC without BC is A.
                            QString vertex = letters;
                            for (QChar c : m.captured(1))
                                vertex.remove(c);
                            shown[vertex] = value;
                        } else {
                            const auto m = angleLine.match(text);
                            ASSERT_TRUE(m.hasMatch()) << text.toStdString();
                            order << m.captured(1);
                            sum += m.captured(2).toInt();
                        }
                    }
                    const QString l = letters;
                    if (complexity == 0) {
                        // For triangle ABC this is BC, AC, AB: the sides facing A, B and C in
                        // turn.
                        EXPECT_EQ((QStringList{QString(l[1]) + l[2], QString(l[0]) + l[2],
                                               QString(l[0]) + l[1]}),
                                  order);
                    } else {
                        EXPECT_GE(order.size(), 2);
                        missing += order.size() == 2;
                        for (int i = 0; i < 3; ++i) {
                            // Starts as the measure of an omitted angle and is replaced when a
                            // line states this corner's own. When all three are listed the sum is
                            // 180, and the starting value of 0 is overwritten for every corner.
                            int measure = 180 - sum;
                            for (int l2 = 1; l2 < lines->count(); ++l2) {
                                const auto m = angleLine.match(typedText(*lines->lineAt(l2)));
                                if (m.captured(1) == QString(l[i]))
                                    measure = m.captured(2).toInt();
                            }
                            QString side = letters;
                            side.remove(l[i]);
                            std::sort(side.begin(), side.end());
                            shown[side] = measure;
                        }
                        if (order.size() == 3) {
                            EXPECT_EQ(180, sum);
                        }
                    }
                }
                // Two corners with the same letter, or a side listed twice, would share a key and
                // leave fewer than three entries.
                ASSERT_EQ(3u, shown.size());
                // The answer read as names, compared with the shown values sorted here.
                MMathList answer;
                question->getChoice(question->answerIndex(), answer);
                const QString text = typedText(answer);
                static const QRegularExpression name(
                    QStringLiteral("\\[(?:angle|segment) ([A-Z]+)\\]"));
                std::vector<double> read;
                auto it = name.globalMatch(text);
                while (it.hasNext()) {
                    QString n = it.next().captured(1);
                    std::sort(n.begin(), n.end());
                    ASSERT_TRUE(shown.count(n)) << text.toStdString();
                    read.push_back(shown[n]);
                }
                std::vector<double> sorted;
                for (const auto& s : shown)
                    sorted.push_back(s.second);
                std::sort(sorted.begin(), sorted.end());
                // When all three values agree the answer is a sentence without names, so there is
                // nothing to read and no order to check.
                if (sorted.front() == sorted.back()) {
                    EXPECT_TRUE(read.empty());
                    continue;
                }
                ASSERT_EQ(3u, read.size()) << text.toStdString();
                // The default ordering lists all three from the smallest up. With sides 5, 8 and 6
                // facing A, B and C, the answer A, C, B reads as 5, 6, 8. Equal neighbours pass,
                // so tied names may stand in either order.
                EXPECT_TRUE(std::is_sorted(read.begin(), read.end())) << text.toStdString();
            }
            if (complexity == 1) {
                EXPECT_GT(missing, 0) << "with the omitted angle switched on";
            }
        }
    }
}

// About 15 % of the questions compare two equal values; the others none. Ties show among the
// wrong choices of most questions whose values tie.
TEST(InequalitiesOneTriangleTopic, AboutOneQuestionInSevenHasATie)
{
    for (int complexity : {0, 1}) {
        auto set =
            setWith({{&V::multipleChoice, 1}, {&V::givenAs, 1}, {&V::complexity, complexity}});
        threadSrand(quint32(5 + complexity));
        int ties = 0;
        int tieShown = 0;
        const int count = 200;
        for (int q = 0; q < count; ++q) {
            std::unique_ptr<MExpQuestion> question = madeQuestion(*set);
            ASSERT_NE(nullptr, question);
            EXPECT_TRUE(topicQuestionShapeFaults(*question, 408, 8).isEmpty());
            MMathList answer;
            question->getChoice(question->answerIndex(), answer);
            const QString text = typedText(answer);
            // Without a tie the names are separated by commas, so " and " appears only when two
            // values are equal, and "All" begins the sentence for three equal ones.
            if (!text.contains(QLatin1String(" and ")) && !text.startsWith(QLatin1String("All")))
                continue;
            ++ties;
            int tiedChoices = 0;
            // There are five choices; leaving out the right one leaves four wrong ones to search
            // for a tie.
            for (int i = 0; i <= 4; ++i) {
                if (i == question->answerIndex())
                    continue;
                MMathList choice;
                question->getChoice(i, choice);
                tiedChoices += typedText(choice).contains(QLatin1String(" and "));
            }
            tieShown += tiedChoices > 0;
        }
        // Two or three tie patterns compete with five orders for four places.
        EXPECT_GE(tieShown * 10, ties * 7) << complexity;
        // With 200 questions the limits are 14 and 50 ties, a wide band around the 30 that 15 %
        // would give. The seed is fixed, so the count is the same on each run unless the way
        // questions are drawn changes.
        EXPECT_GE(ties, count * 7 / 100) << complexity;
        EXPECT_LE(ties, count * 25 / 100) << complexity;
    }
}

TEST(InequalitiesOneTriangleTopic, EveryOptionCombinationMakesQuestions)
{
    for (int combination = 0; combination < 64; ++combination) {
        // The counter is taken apart like a number with mixed digits. 29 gives format 2, givenAs
        // 1, complexity 0, ordering 0 and omit 1; being odd, it is also multiple choice with size
        // 9. These digits repeat after 48, so the last 16 rounds revisit earlier settings with
        // other seeds.
        const int format = combination % 3;
        const int givenAs = combination / 3 % 2;
        const int complexity = combination / 6 % 2;
        const int ordering = combination / 12 % 2;
        const int size = combination % 2 == 0 ? 0 : 9;
        const int omit = combination / 24 % 2;
        auto set = setWith({{&V::multipleChoice, combination % 2},
                            {&V::numberSize, size},
                            {&V::numberFormat, format},
                            {&V::givenAs, givenAs},
                            {&V::useUnits, omit},
                            {&V::omitAngle, omit},
                            {&V::complexity, complexity},
                            {&V::ordering, ordering}});
        threadSrand(quint32(combination + 1));
        for (int i = 0; i < 2; ++i) {
            std::unique_ptr<MExpQuestion> question = madeQuestion(*set);
            ASSERT_NE(nullptr, question) << combination;
            // The last argument follows the question type: 8 for multiple choice, which the odd
            // combinations use, and 9 otherwise.
            EXPECT_TRUE(topicQuestionShapeFaults(*question, 408, combination % 2 ? 8 : 9).isEmpty())
                << combination;
        }
    }
}

// Stated angles are rounded to a step of up to 10 degrees; a figure whose rounded measures would
// order two corners against the drawing is drawn again. Bracketed corners count as 90.
TEST(InequalitiesOneTriangleTopic, StatedAnglesNeverOrderCornersAgainstTheDrawing)
{
    // The defaults give a figure with its angles stated and none omitted, so each corner must
    // carry a number or a bracket.
    auto set = setWith({});
    threadSrand(29);
    int compared = 0;
    for (int q = 0; q < 300; ++q) {
        std::unique_ptr<MExpQuestion> question = madeQuestion(*set);
        ASSERT_NE(nullptr, question);
        const MMathList statement = question->statement();
        ASSERT_NE(nullptr, statement.itemAt(0)->shape());
        ShownTriangle t;
        ASSERT_TRUE(readTriangle(*statement.itemAt(0)->shape(), t));
        int stated[3];
        for (int i = 0; i < 3; ++i) {
            stated[i] = t.bracket[i] ? 90 : t.degrees[i];
            // A corner without a label would still hold -1 here and stop the test before the sum
            // is formed.
            ASSERT_GT(stated[i], 0) << "corner " << i << " of question " << q;
        }
        ASSERT_EQ(180, stated[0] + stated[1] + stated[2]);
        for (int i = 0; i < 3; ++i) {
            for (int j = 0; j < 3; ++j) {
                // The strict comparison takes each pair of unequal corners once, in the direction
                // smaller to larger. Measures of 50, 60 and 70 give three comparisons, 40, 70 and
                // 70 give two, and three equal ones give none.
                if (stated[i] < stated[j]) {
                    ++compared;
                    EXPECT_LE(t.drawnAngle(i), t.drawnAngle(j))
                        << stated[i] << " against " << stated[j] << " in question " << q;
                }
            }
        }
    }
    // Ensures that the loop had something to compare: more than 600 over 300 questions means more
    // than two pairs per figure on average, which isosceles triangles alone could not reach.
    EXPECT_GT(compared, 600);
}

// No line of a drawn triangle runs through a label's printed ink: the angle measures are wedged
// between their arms by their ink, so that the digits never sit on an arm below the degree
// sign; each size of numbers, with one measure sometimes left out.
TEST(InequalitiesOneTriangleTopic, AngleMeasuresKeepOffTheLines)
{
    // A printer dot at 300 dots an inch: ink nearer than that prints touching.
    constexpr double kPrinterDot = 1440.0 / 300;
    // Positions 0, 5 and 9 stand for the smallest, a middle and the largest size.
    for (int size : {0, 5, 9}) {
        for (int omit : {0, 1}) {
            auto set = setWith({{&V::numberSize, size}, {&V::omitAngle, omit}});
            // The sums 70, 71, 75, 76, 79 and 80 are all different, so each of the six rounds
            // draws its own series of figures.
            threadSrand(quint32(70 + size + omit));
            for (int q = 0; q < 40; ++q) {
                std::unique_ptr<MExpQuestion> question = madeQuestion(*set);
                ASSERT_NE(nullptr, question);
                const MMathList statement = question->statement();
                ASSERT_EQ(1, statement.count());
                const MShape* figure = statement.itemAt(0)->shape();
                ASSERT_NE(nullptr, figure);
                // The findings are joined into one text so that a failure prints them all
                // together, beside the size, the omission and the question number that reproduce
                // the figure.
                EXPECT_EQ("", labelsNearLineInk(*figure, kPrinterDot).join("; ").toStdString())
                    << "size " << size << " omit " << omit << " question " << q;
            }
        }
    }
}
