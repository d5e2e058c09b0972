// The topic "Drawing and Measuring Angles": the measures it draws, its figures at true size, the
// wrong choices, the ray row of its dialog and its saved options. Figures are read back from
// their coordinates, never from the generator's working values.
#include "MAngleMeasureGenerator.h"
#include "MAngleMeasureOptions.h"
#include "MException.h"
#include "MExpQuestion.h"
#include "MLabel.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MPointElement.h"
#include "MShape.h"
#include "MSimpleArc.h"
#include "MSimpleLineSegment.h"
#include "RandomNumbers.h"
#include "TopicTestSupport.h"

#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace {

const char* const kClass = "MAngleMeasureGenerator";

struct Options
{
    int multipleChoice = 0;
    int angleStep = 2;
    int rayIndex = 2;
    int angleTypes = 2;
    int complexity = 0;
};

// A set whose dialog copy, which question making reads, holds the options.
std::unique_ptr<MAngleMeasureGenerator> setWith(const Options& o)
{
    auto set = std::make_unique<MAngleMeasureGenerator>();
    set->multipleChoice = o.multipleChoice;
    set->angleStep = o.angleStep;
    set->rayIndex = o.rayIndex;
    set->angleTypes = o.angleTypes;
    set->complexity = o.complexity;
    set->optionsToDialog();
    return set;
}

std::unique_ptr<MExpQuestion> questionOf(MAngleMeasureGenerator& set, quint32 seed)
{
    threadSrand(seed);
    std::unique_ptr<MQuestion> made(set.makeQuestion());
    auto* typed = dynamic_cast<MExpQuestion*>(made.get());
    if (typed)
        made.release();
    return std::unique_ptr<MExpQuestion>(typed);
}

std::vector<const MSimpleLineSegment*> segmentsOf(const MShape& shape)
{
    std::vector<const MSimpleLineSegment*> out;
    for (int i = 0; i < shape.count(); ++i) {
        if (auto* s = dynamic_cast<const MSimpleLineSegment*>(shape.elementAt(i)))
            out.push_back(s);
    }
    return out;
}

double lengthOf(const MSimpleLineSegment& s)
{
    return std::hypot(s.endPoint().x - s.startPoint().x, s.endPoint().y - s.startPoint().y);
}

// The counter-clockwise direction of the segment from its start, in 0 .. 360.
double directionOf(const MSimpleLineSegment& s)
{
    double d = std::atan2(s.endPoint().y - s.startPoint().y, s.endPoint().x - s.startPoint().x) *
               180 / M_PI;
    return d < -1e-9 ? d + 360 : d;
}

// "47°" as 47, -1 for anything else.
int degreesIn(const MMathList& list)
{
    if (list.count() != 1 || !list.itemAt(0)->plainText())
        return -1;
    QString text = QString::fromUtf8(list.itemAt(0)->plainText()->text());
    if (!text.endsWith(QChar(0x00B0)))
        return -1;
    text.chop(1);
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok ? value : -1;
}

// The angle a choice or statement shows: its stated degrees, or the angle of its drawing.
double shownAngle(const MMathList& list)
{
    const int stated = degreesIn(list);
    if (stated >= 0)
        return stated;
    const MShape* shape = list.count() == 1 ? list.itemAt(0)->shape() : nullptr;
    if (!shape)
        return -1;
    const auto rays = segmentsOf(*shape);
    if (rays.size() != 2)
        return -1;
    return directionOf(*rays[1]) - directionOf(*rays[0]);
}

} // namespace

TEST(AngleMeasureTopic, NewSetSavesVersionOneAndTheDefaultsAndTakesItsTextsPerKind)
{
    MAngleMeasureGenerator set;
    EXPECT_EQ(topicInts({1, 0, 2, 2, 2, 0}), set.optionsData());
    EXPECT_STREQ("DIRECTIONS NOT SET", set.topicDirections().text());
    EXPECT_STREQ("Drawing and Measuring Angles", set.description().text());

    auto draw = setWith({});
    std::unique_ptr<MExpQuestion> q = questionOf(*draw, 3);
    ASSERT_TRUE(q);
    EXPECT_STREQ("Draw an angle with the given measurement: ", q->prompt().text());
    EXPECT_STREQ("Draw an angle with the given measurement.", draw->topicDirections().text());
    EXPECT_STREQ("Drawing Angles", draw->description().text());

    Options measure;
    measure.complexity = 1;
    auto measuring = setWith(measure);
    q = questionOf(*measuring, 3);
    ASSERT_TRUE(q);
    EXPECT_STREQ("Measure: ", q->prompt().text());
    EXPECT_STREQ("Find the measure of each angle to the nearest degree.",
                 measuring->topicDirections().text());
    EXPECT_STREQ("Measuring Angles", measuring->description().text());
}

TEST(AngleMeasureTopic, NewerVersionIsRefusedAndAShortListIsAnArchiveFault)
{
    MAngleMeasureGenerator future;
    EXPECT_THROW(loadBytes(future, savedTopicWith(kClass, topicInts({2, 1, 1, 1, 1, 1}))),
                 MLoadingFutureVersionException);
    EXPECT_EQ(topicInts({1, 0, 2, 2, 2, 0}), future.optionsData());
    MAngleMeasureGenerator shortened;
    EXPECT_THROW(loadBytes(shortened, savedTopicWith(kClass, topicInts({1, 0, 2}))),
                 MArchiveException);
}

// A step, ray or range outside its table takes the default (the step is divided by, so it may
// never be missing); measuring never keeps "None". The dialog receives the same values and the
// set still makes questions.
TEST(AngleMeasureTopic, DamagedOptionsAreNormalisedWhenLoaded)
{
    const struct
    {
        std::initializer_list<qint32> stored;
        std::initializer_list<qint32> normalised;
    } cases[] = {
        {{1, 1, 7, 1, 0, 0}, {1, 1, 2, 1, 0, 0}},
        {{1, 0, -1, 3, 1, 1}, {1, 0, 2, 3, 1, 1}},
        {{1, 0, 3, 9, 5, 0}, {1, 0, 3, 2, 2, 0}},
        {{1, 0, 1, 4, 2, 1}, {1, 0, 1, 3, 2, 1}},
        {{1, 0, 1, 4, 2, 0}, {1, 0, 1, 4, 2, 0}},
        {{1, 3, 0, 0, 0, 7}, {1, 1, 0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        MAngleMeasureGenerator set;
        loadBytes(set, savedTopicWith(kClass, topicInts(c.stored)));
        EXPECT_EQ(topicInts(c.normalised), set.optionsData());
        set.optionsFromDialog();
        EXPECT_EQ(topicInts(c.normalised), set.optionsData());
        for (quint32 seed = 1; seed <= 5; ++seed) {
            threadSrand(seed);
            std::unique_ptr<MQuestion> q(set.generateQuestion());
            ASSERT_TRUE(q);
            EXPECT_FALSE(q->hasInvalidPart());
        }
    }
}

// Every measure each step and range can give, both ends included: acute steps of 2 and 10 start
// below 15, and 90 belongs to acute and obtuse alike.
TEST(AngleMeasureTopic, MeasuresCoverTheRangeOfEachStepAndType)
{
    const struct
    {
        int angleStep;
        int angleTypes;
        int step;
        int low;
        int high;
    } cases[] = {
        {3, 0, 10, 10, 90}, {3, 1, 10, 90, 180}, {1, 0, 2, 14, 90},
        {2, 2, 5, 15, 180}, {0, 1, 1, 90, 180},
    };
    for (const auto& c : cases) {
        Options o;
        o.angleStep = c.angleStep;
        o.angleTypes = c.angleTypes;
        auto set = setWith(o);
        std::set<int> seen;
        // The seeds are fixed: enough of them to meet every measure.
        const quint32 seeds = quint32(25 * ((c.high - c.low) / c.step + 1));
        for (quint32 seed = 1; seed <= seeds; ++seed) {
            std::unique_ptr<MExpQuestion> q = questionOf(*set, seed);
            ASSERT_TRUE(q);
            const int measure = degreesIn(q->statement());
            ASSERT_GE(measure, c.low) << c.angleStep << " " << c.angleTypes;
            ASSERT_LE(measure, c.high) << c.angleStep << " " << c.angleTypes;
            ASSERT_EQ(0, measure % c.step);
            seen.insert(measure);
        }
        EXPECT_EQ(size_t((c.high - c.low) / c.step + 1), seen.size())
            << c.angleStep << " " << c.angleTypes;
    }
}

// Wrong choices, in either kind and whatever the measure, lie more than 10 degrees from it, and
// the answer's identity value is the measure shown.
TEST(AngleMeasureTopic, WrongChoicesStayMoreThanTenDegreesAway)
{
    for (int kind : {0, 1}) {
        Options o;
        o.multipleChoice = 1;
        o.complexity = kind;
        o.angleStep = 0;
        auto set = setWith(o);
        for (quint32 seed = 1; seed <= 300; ++seed) {
            std::unique_ptr<MExpQuestion> q = questionOf(*set, seed);
            ASSERT_TRUE(q);
            const QStringList faults =
                topicQuestionShapeFaults(*q, MAngleMeasureGenerator::kTopicCode, 8);
            EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
            MMathList answer;
            q->getChoice(q->answerIndex(), answer);
            const double right = shownAngle(answer);
            ASSERT_GT(right, 0);
            EXPECT_EQ(q->idConst(2), std::lround(right));
            for (int i = 0; i < MExpQuestion::kChoiceCount; ++i) {
                if (i == q->answerIndex())
                    continue;
                MMathList choice;
                q->getChoice(i, choice);
                const double wrong = shownAngle(choice);
                EXPECT_GT(std::fabs(wrong - right), 10 - 1e-6) << seed << " choice " << i;
            }
        }
    }
}

// Measuring: the angle is always shown at the chosen size, its rays measure the answer, and the
// revealed answer adds a red arc and a red label with the measure.
TEST(AngleMeasureTopic, MeasuringShowsTheAngleAtTrueSizeAndRevealsARedArcAndLabel)
{
    const int lengths[4] = {3600, 2880, 2160, 1440};
    for (int rayIndex = 0; rayIndex < 4; ++rayIndex) {
        for (int multipleChoice : {0, 1}) {
            Options o;
            o.complexity = 1;
            o.rayIndex = rayIndex;
            o.multipleChoice = multipleChoice;
            auto set = setWith(o);
            std::unique_ptr<MExpQuestion> q = questionOf(*set, 20 + rayIndex);
            ASSERT_TRUE(q);
            EXPECT_EQ(1, q->alwaysShowWorkShape());
            EXPECT_STREQ(" ", q->statement().plainText().text());
            ASSERT_TRUE(q->workShape());
            const auto rays = segmentsOf(*q->workShape());
            ASSERT_EQ(2u, rays.size());
            EXPECT_NEAR(lengths[rayIndex], lengthOf(*rays[0]), 1e-6);
            EXPECT_NEAR(lengths[rayIndex], lengthOf(*rays[1]), 1e-6);
            EXPECT_NEAR(0, directionOf(*rays[0]), 1e-9);
            MMathList answer;
            q->getChoice(q->answerIndex(), answer);
            const int stated = degreesIn(answer);
            EXPECT_NEAR(stated, directionOf(*rays[1]), 0.5);

            ASSERT_TRUE(q->answerShape());
            const MShape& revealed = *q->answerShape();
            int arcs = 0, labels = 0;
            for (int i = 0; i < revealed.count(); ++i) {
                const MGeometryElement* e = revealed.elementAt(i);
                if (dynamic_cast<const MSimpleArc*>(e)) {
                    ++arcs;
                    EXPECT_EQ(255, e->style().colorRef());
                }
                if (auto* label = dynamic_cast<const MLabel*>(e)) {
                    ++labels;
                    EXPECT_EQ(stated, degreesIn(MMathList(MMathObject(
                                          label->content().plainText()))));
                }
            }
            EXPECT_EQ(1, arcs);
            EXPECT_EQ(1, labels);
        }
    }
}

// Drawing with a first ray: the ray along +x at the chosen length, a dot at the vertex, an
// invisible white point keeping room up and left, and the revealed red second ray at the stated
// measure. The choices are drawings of 1000-unit rays.
TEST(AngleMeasureTopic, DrawingGivesTheFirstRayAndRevealsTheSecondInRed)
{
    Options o;
    o.multipleChoice = 1;
    o.rayIndex = 2;
    auto set = setWith(o);
    for (quint32 seed = 1; seed <= 40; ++seed) {
        std::unique_ptr<MExpQuestion> q = questionOf(*set, seed);
        ASSERT_TRUE(q);
        const int measure = degreesIn(q->statement());
        ASSERT_GT(measure, 0);
        ASSERT_TRUE(q->workShape());
        const MShape& work = *q->workShape();
        const auto given = segmentsOf(work);
        ASSERT_EQ(1u, given.size());
        EXPECT_NEAR(2160, lengthOf(*given[0]), 1e-6);
        EXPECT_NEAR(0, directionOf(*given[0]), 1e-9);
        std::vector<const MPointElement*> points;
        for (int i = 0; i < work.count(); ++i) {
            if (auto* p = dynamic_cast<const MPointElement*>(work.elementAt(i)))
                points.push_back(p);
        }
        ASSERT_EQ(2u, points.size());
        EXPECT_EQ(50, points[0]->style().width());
        EXPECT_EQ(0xFFFFFF, points[1]->style().colorRef());
        EXPECT_NEAR(-2160, points[1]->location().x, 1e-9);
        EXPECT_NEAR(2160, points[1]->location().y, 1e-9);
        ASSERT_TRUE(q->answerShape());
        const auto second = segmentsOf(*q->answerShape());
        ASSERT_EQ(1u, second.size());
        EXPECT_EQ(255, second[0]->style().colorRef());
        EXPECT_NEAR(2160, lengthOf(*second[0]), 1e-6);
        EXPECT_NEAR(measure, directionOf(*second[0]), 1e-6);
        for (int i = 0; i < MExpQuestion::kChoiceCount; ++i) {
            MMathList choice;
            q->getChoice(i, choice);
            const MShape* drawing = choice.itemAt(0)->shape();
            ASSERT_TRUE(drawing);
            for (const MSimpleLineSegment* ray : segmentsOf(*drawing))
                EXPECT_NEAR(1000, lengthOf(*ray), 1e-6);
        }
    }
}

// Drawing from nothing: free response shows the measure alone and leaves 1000 units to draw in;
// multiple choice shows five drawings and no work figure.
TEST(AngleMeasureTopic, DrawingWithoutARayLeavesRoomOrOffersFiveDrawings)
{
    Options o;
    o.rayIndex = 4;
    auto free = setWith(o);
    std::unique_ptr<MExpQuestion> q = questionOf(*free, 5);
    ASSERT_TRUE(q);
    EXPECT_FALSE(q->workShape() && q->workShape()->count() > 0);
    EXPECT_FALSE(q->answerShape() && q->answerShape()->count() > 0);
    EXPECT_EQ(1000, q->spaceTrailing());
    EXPECT_EQ(1000, free->spaceTrailing());

    o.multipleChoice = 1;
    auto choice = setWith(o);
    const int before = choice->spaceTrailing();
    q = questionOf(*choice, 5);
    ASSERT_TRUE(q);
    EXPECT_FALSE(q->workShape() && q->workShape()->count() > 0);
    EXPECT_EQ(before, choice->spaceTrailing());
    EXPECT_NE(1000, q->spaceTrailing());
    for (int i = 0; i < MExpQuestion::kChoiceCount; ++i) {
        MMathList drawing;
        q->getChoice(i, drawing);
        EXPECT_GE(shownAngle(drawing), 0);
    }
}

// The identity is the topic, the kind and the measure: the ray length does not count.
TEST(AngleMeasureTopic, IdentityIsKindAndMeasureWhateverTheRayLength)
{
    Options o;
    o.complexity = 1;
    o.rayIndex = 0;
    auto longRays = setWith(o);
    o.rayIndex = 3;
    auto shortRays = setWith(o);
    std::unique_ptr<MExpQuestion> a = questionOf(*longRays, 9);
    std::unique_ptr<MExpQuestion> b = questionOf(*shortRays, 9);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(445, a->idConst(0));
    EXPECT_EQ(1, a->idConst(1));
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(a->idConst(i), b->idConst(i)) << i;
    EXPECT_EQ(0, a->idConst(3));
}

// The ray row follows the kind: measuring turns "None" into "1 inch", and back to drawing the
// row keeps "1 inch long".
TEST(AngleMeasureTopic, RayRowFollowsTheKindInTheDialog)
{
    MAngleMeasureGenerator set;
    set.rayIndex = 4;
    set.optionsToDialog();
    MAngleMeasureOptions* dialog = set.typedOptions();
    dialog->updateData(false);
    auto* combo = dialog->findChild<QComboBox*>(QStringLiteral("IDC_RAYCOMBO"));
    auto* label = dialog->findChild<QLabel*>(QStringLiteral("IDC_RAYSTATIC"));
    ASSERT_TRUE(combo && label);
    EXPECT_EQ(5, combo->count());
    EXPECT_EQ(QStringLiteral("None"), combo->currentText());
    EXPECT_EQ(QStringLiteral("Provide a ray:"), label->text());

    dialog->findChild<QRadioButton*>(QStringLiteral("IDC_MEASURE"))->click();
    EXPECT_EQ(4, combo->count());
    EXPECT_EQ(QStringLiteral("1 inch"), combo->currentText());
    EXPECT_EQ(QStringLiteral("Angle size:"), label->text());
    EXPECT_EQ(3, dialog->rayIndex);
    EXPECT_EQ(1, dialog->complexity);

    dialog->findChild<QRadioButton*>(QStringLiteral("IDC_DRAW"))->click();
    EXPECT_EQ(5, combo->count());
    EXPECT_EQ(QStringLiteral("1 inch long"), combo->currentText());
    EXPECT_EQ(3, dialog->rayIndex);

    // A measuring set written to a dialog showing the drawing row finds its size there.
    MAngleMeasureGenerator measuring;
    measuring.complexity = 1;
    measuring.rayIndex = 1;
    measuring.optionsToDialog();
    measuring.typedOptions()->updateData(false);
    auto* other = measuring.typedOptions()->findChild<QComboBox*>(QStringLiteral("IDC_RAYCOMBO"));
    EXPECT_EQ(QStringLiteral("2 inches"), other->currentText());
    measuring.typedOptions()->updateData(true);
    EXPECT_EQ(1, measuring.typedOptions()->rayIndex);
}

// The presets and the preset class: Easy and the preset class measure (2-inch rays, Easy in
// steps of 10); Medium and Hard draw from a 1.5-inch ray.
TEST(AngleMeasureTopic, PresetsAndThePresetClass)
{
    const struct
    {
        TopicStart start;
        std::initializer_list<qint32> saved;
    } cases[] = {
        {TopicStart::Easy, {1, 1, 3, 1, 2, 1}},
        {TopicStart::Medium, {1, 1, 1, 2, 2, 0}},
        {TopicStart::Hard, {1, 1, 0, 2, 2, 0}},
    };
    for (const auto& c : cases) {
        std::unique_ptr<MGenerator> set = makeTopicSet(kClass, c.start, 8);
        ASSERT_TRUE(set);
        EXPECT_EQ(topicInts(c.saved), set->optionsData()) << topicStartName(c.start);
    }
    std::unique_ptr<MGenerator> preset = makeTopicSet("MMeasuringAnglesGenerator");
    ASSERT_TRUE(preset);
    EXPECT_EQ(topicInts({1, 0, 2, 1, 2, 1}), preset->optionsData());
    std::vector<std::unique_ptr<MExpQuestion>> made = makeTopicQuestions(*preset, 3, 12);
    for (const auto& q : made) {
        ASSERT_TRUE(q);
        EXPECT_STREQ("Measure: ", q->prompt().text());
        ASSERT_TRUE(q->workShape());
        EXPECT_NEAR(2880, lengthOf(*segmentsOf(*q->workShape())[0]), 1e-6);
    }
}

// Every combination, values outside the tables included (a set's members written directly skip
// the loading rules), makes valid questions: no step is missing, no draw loop runs unbounded.
TEST(AngleMeasureTopic, EveryOptionCombinationMakesQuestions)
{
    int combination = 0;
    for (int multipleChoice : {0, 1})
        for (int angleStep = -1; angleStep <= 4; ++angleStep)
            for (int rayIndex = -1; rayIndex <= 5; ++rayIndex)
                for (int angleTypes = -1; angleTypes <= 3; ++angleTypes)
                    for (int complexity : {0, 1}) {
                        auto set = setWith(
                            {multipleChoice, angleStep, rayIndex, angleTypes, complexity});
                        ++combination;
                        threadSrand(quint32(combination));
                        std::unique_ptr<MQuestion> q(set->generateQuestion());
                        ASSERT_TRUE(q && !q->hasInvalidPart()) << combination;
                    }
}
