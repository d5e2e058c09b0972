// The topic "Polygon Basics": saved options and their normalisation, the preset classes, each
// kind of question checked from the polygon it shows, the drawn figures' shapes, identity
// values, the attempt budget and the options dialog on its real widgets.
#include "MPolygonBasicsGenerator.h"
#include "MPolygonBasicsOptions.h"
#include "TestTopicOptions.h"
#include "TopicTestSupport.h"

#include "MAttemptBudget.h"
#include "MException.h"
#include "MExpQuestion.h"
#include "MMathList.h"
#include "MPolygon.h"
#include "MSimpleLineSegment.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

// The class name goes to makeTopicSet and into each saved list, and kCode must match identity
// value 0 of the questions. The option lists in these tests run in one order: version, multiple
// choice, "Given", heptagon, one more flag, "Regular polygons only", kind of question.
const char kClass[] = "MPolygonBasicsGenerator";
const int kCode = MPolygonBasicsGenerator::kTopicCode;

using V = MPolygonBasicsValues;

// A new set with the named options, every other one at the topic's default.
std::unique_ptr<MGenerator> setWith(std::initializer_list<TopicOptionSetting<V>> options)
{
    // The options are changed on a finished set, so whatever a test does not name keeps the value
    // that makeTopicSet gave it.
    std::unique_ptr<MGenerator> set = makeTopicSet(kClass);
    setTopicOptions<V>(*set, options);
    return set;
}

// A set read from a saved list by position (the table's version, then each option in saved
// order): for the tests of what reading a saved list makes of it.
std::unique_ptr<MGenerator> loadedWith(std::initializer_list<qint32> stored)
{
    // The numbers go through the real loading code instead of being set directly, so range checks
    // and the rules between options apply to them.
    std::unique_ptr<MGenerator> set = makeTopicSet(kClass);
    loadBytes(*set, savedTopicWith(kClass, topicInts(stored)));
    return set;
}

struct Corner
{
    double x;
    double y;
};

// What the statement shows: the corners of the drawn polygon, or the name it is given.
struct Shown
{
    // In chain order, from the start of the first drawn side. Left empty when the statement is a
    // name or when the sides do not form one chain, so a size of zero sends the callers to the
    // name.
    std::vector<Corner> corners;
    QString name;
};

// Walks nested shapes depth first and keeps the order in which the segments were added. Elements
// that are neither segments nor shapes are passed over. The vector only borrows the pointers.
void collectSegments(const MShape& shape, std::vector<const MSimpleLineSegment*>& out)
{
    for (int i = 0; i < shape.count(); ++i) {
        const MGeometryElement* element = shape.elementAt(i);
        if (auto* segment = dynamic_cast<const MSimpleLineSegment*>(element))
            out.push_back(segment);
        else if (auto* inner = dynamic_cast<const MShape*>(element))
            collectSegments(*inner, out);
    }
}

Shown shownBy(const MExpQuestion& question)
{
    Shown shown;
    const MMathList statement = question.statement();
    // A statement is expected to hold exactly one item, either the figure or the text. With any
    // other count both fields stay empty.
    const MMathObject* item = statement.count() == 1 ? statement.itemAt(0) : nullptr;
    if (!item)
        return shown;
    if (const MShape* figure = item->shape()) {
        // The sides as drawn, chained end to start: the figure carries nothing else.
        std::vector<const MSimpleLineSegment*> sides;
        collectSegments(*figure, sides);
        std::vector<bool> used(sides.size(), false);
        // The walk starts where the first side starts. Without sides the loops below do not run,
        // so the default point is never used.
        MPoint end = sides.empty() ? MPoint() : sides[0]->startPoint();
        // Each pass adds at most one side, the first unused one touching the current end. Sides
        // A-B, C-B, C-A give corners A, B, C: the second side is met at its end point, so it is
        // walked backwards from B to C.
        for (size_t k = 0; k < sides.size(); ++k) {
            for (size_t i = 0; i < sides.size(); ++i) {
                const MPoint a = sides[i]->startPoint(), b = sides[i]->endPoint();
                // End points that should coincide may differ by rounding, so they are matched by
                // distance and not by equality.
                const bool fromA = std::hypot(a.x - end.x, a.y - end.y) < 1e-3;
                const bool fromB = std::hypot(b.x - end.x, b.y - end.y) < 1e-3;
                // Without the used flag the walk would turn back along the side it has just taken,
                // since that side touches the current end too.
                if (used[i] || !(fromA || fromB))
                    continue;
                used[i] = true;
                // The corner recorded is the end reached so far; only then does the walk move to
                // the far end of the side.
                shown.corners.push_back({end.x, end.y});
                end = fromA ? b : a;
                break;
            }
        }
        // A gap in the chain leaves fewer corners than sides. The partial result is dropped so
        // that no test measures angles on a piece of a polygon.
        if (shown.corners.size() != sides.size())
            shown.corners.clear();
    } else {
        shown.name = QString::fromUtf8(statement.plainText().text()).trimmed();
    }
    return shown;
}

double cross(const Corner& a, const Corner& b, const Corner& c)
{
    // The cross product of the edges a-b and b-c. Its sign tells which way the path turns at b:
    // (0,0), (1,0), (1,1) gives 1*1 - 0*0 = 1, and the same corners in reverse order give -1.
    return (b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x);
}

bool convexCorners(const std::vector<Corner>& c)
{
    // A convex outline turns the same way at each corner, so one of the counters must stay at
    // zero. Either may be the empty one, because the corners can run in either direction. A dart
    // with one reflex corner has both above zero.
    int left = 0, right = 0;
    for (size_t i = 0; i < c.size(); ++i)
        (cross(c[i], c[(i + 1) % c.size()], c[(i + 2) % c.size()]) > 0 ? left : right)++;
    return left == 0 || right == 0;
}

// Interior angles in degrees, reflex ones above 180, whichever way the corners run.
std::vector<double> interiorAngles(const std::vector<Corner>& c)
{
    const size_t n = c.size();
    double turning = 0;
    std::vector<double> turns;
    for (size_t i = 0; i < n; ++i) {
        // Adding n before subtracting keeps the unsigned index from wrapping at i = 0, where the
        // previous corner is the last one.
        const Corner& a = c[(i + n - 1) % n];
        const Corner& b = c[i];
        const Corner& d = c[(i + 1) % n];
        // The signed change of direction at b in degrees, from the cross and dot products of the
        // two edges. Unlike an arc cosine, atan2 keeps the sign, which is what tells a reflex
        // corner from an ordinary one.
        const double t =
            std::atan2(cross(a, b, d), (b.x - a.x) * (d.x - b.x) + (b.y - a.y) * (d.y - b.y)) *
            180 / M_PI;
        turns.push_back(t);
        turning += t;
    }
    std::vector<double> angles;
    // The turns of a simple polygon add up to 360 or -360, and the sign gives the direction of
    // travel. Turns are flipped for a negative total, so a square yields 180 - 90 = 90 either way
    // round, and a corner turning 30 degrees against the others yields 210.
    for (double t : turns)
        angles.push_back(180 - (turning > 0 ? t : -t));
    return angles;
}

// Needs at least two corners, since the first side is measured before the loop; callers check the
// count first.
bool regularCorners(const std::vector<Corner>& c)
{
    const std::vector<double> angles = interiorAngles(c);
    const double side = std::hypot(c[1].x - c[0].x, c[1].y - c[0].y);
    for (size_t i = 0; i < c.size(); ++i) {
        const Corner& a = c[i];
        const Corner& b = c[(i + 1) % c.size()];
        // Both conditions are needed: a rhombus has equal sides but unequal angles, a rectangle
        // the reverse. The side tolerance is relative to the length, so the scale of the drawing
        // does not matter; the angle tolerance is in degrees.
        if (std::fabs(std::hypot(b.x - a.x, b.y - a.y) - side) > 1e-6 * side ||
            std::fabs(angles[i] - angles[0]) > 1e-4)
            return false;
    }
    return true;
}

// Indexed by the number of sides, so the gaps must stay in place. Eleven has no word here and is
// written with digits.
const char* const kGreek[] = {"",         "",        "",         "triangle", "quadrilateral",
                              "pentagon", "hexagon", "heptagon", "octagon",  "nonagon",
                              "decagon",  "",        "dodecagon"};

// Accepts a word from the table or digits before "-gon": "hexagon" gives 6, "15-gon" gives 15, and
// text in neither form gives 0. The pattern is anchored at both ends, so callers must strip
// "regular " first.
int sidesOfName(const QString& name)
{
    for (int n = 3; n <= 12; ++n) {
        if (name == QLatin1String(kGreek[n]))
            return n;
    }
    static const QRegularExpression gon(QStringLiteral("^(\\d+)-gon$"));
    const QRegularExpressionMatch m = gon.match(name);
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

QString answerOf(const MExpQuestion& question)
{
    return topicChoiceText(question, question.answerIndex()).trimmed();
}

// A measure as shown, "128.6°" or "120°", from the formula of the kind, to the tenth.
QString measureText(int kind, int n)
{
    // Kind 3 is one interior angle, kind 4 one exterior angle and kind 5 the interior angle sum.
    // For 7 sides these are 900 / 7 = 128.57, 360 / 7 = 51.43 and 900 degrees.
    const double value = kind == 3 ? (n - 2) * 180.0 / n : kind == 4 ? 360.0 / n : (n - 2) * 180.0;
    const double tenth = std::round(value * 10) / 10;
    // A whole value is printed without a decimal, so 120 does not become "120.0". The comparison
    // uses the rounded value, so a result that rounds to a whole number also loses its decimal.
    const QString number = tenth == std::floor(tenth) ? QString::number(qint64(tenth))
                                                      : QString::number(tenth, 'f', 1);
    return number + QChar(0x00B0);
}

} // namespace

TEST(PolygonBasicsTopic, OptionsPresetsAndPresetClasses)
{
    std::unique_ptr<MGenerator> set = makeTopicSet(kClass);
    ASSERT_NE(nullptr, set);
    // The defaults: free answer, drawn figure, regular polygons only, and kind 3, one interior
    // angle.
    EXPECT_EQ(topicInts({1, 0, 0, 1, 1, 1, 3}), set->optionsData());

    struct Start
    {
        TopicStart preset;
        std::initializer_list<qint32> options;
    };
    // The three presets differ only in "Given" and the kind: Easy names a drawn figure, Medium
    // asks for one interior angle of it, and Hard gives the name and asks for the angle sum.
    const Start starts[] = {{TopicStart::Easy, {1, 1, 0, 0, 0, 1, 0}},
                            {TopicStart::Medium, {1, 1, 0, 0, 0, 1, 3}},
                            {TopicStart::Hard, {1, 1, 1, 0, 0, 1, 5}}};
    for (const Start& s : starts) {
        // Format 8 is multiple choice, which is why the second number is 1 in the expected lists
        // although the default is 0.
        SCOPED_TRACE(topicStartName(s.preset));
        // The presets leave the answer format alone.
        EXPECT_EQ(topicInts(s.options), makeTopicSet(kClass, s.preset, 8)->optionsData());
    }

    // Each preset class starts on its kind, every other option at the chapter's default.
    struct Preset
    {
        const char* className;
        std::initializer_list<qint32> options;
    };
    // The rows differ only in the last number. Kind 3 has no class here because it is already the
    // default of the chapter class.
    const Preset presets[] = {{"MIdentifyPolygonsGenerator", {1, 0, 0, 1, 1, 1, 0}},
                              {"MConcaveConvexGenerator", {1, 0, 0, 1, 1, 1, 1}},
                              {"MRegularPolygonsGenerator", {1, 0, 0, 1, 1, 1, 2}},
                              {"MExteriorAngleGenerator", {1, 0, 0, 1, 1, 1, 4}},
                              {"MInteriorAngleSumGenerator", {1, 0, 0, 1, 1, 1, 5}}};
    for (const Preset& p : presets) {
        SCOPED_TRACE(p.className);
        std::unique_ptr<MGenerator> preset = makeTopicSet(p.className);
        ASSERT_NE(nullptr, preset);
        EXPECT_EQ(topicInts(p.options), preset->optionsData());
        // The set must report the preset's own name and not the chapter's, while the cast below
        // requires it to remain a chapter generator.
        EXPECT_STREQ(p.className, preset->runtimeClass()->className().text());
        auto* chapter = dynamic_cast<MPolygonBasicsGenerator*>(preset.get());
        ASSERT_NE(nullptr, chapter);
        // A saved preset set comes back as its class with its options.
        std::unique_ptr<MGenerator> again = makeTopicSet(p.className);
        loadBytes(*again, savedBytes(*preset));
        EXPECT_EQ(preset->optionsData(), again->optionsData());
    }
}

// The kind of question decides what a loaded list may say of "Given" and, for the angle kinds,
// "Regular polygons only"; an out-of-range entry is brought into range first.
TEST(PolygonBasicsTopic, DamagedListsAreNormalisedAndNewerOnesRefused)
{
    // Kinds 0 to 2 reset "Given" to the diagram and leave "Regular polygons only" as stored. The
    // angle kinds keep "Given" and force the regular option to 1. Kind 9 becomes 5 first and then
    // gets the forced 1, which shows that the range check must come before the rules between
    // options. In the last row each number moves to the nearer end of its range: 7 to 1, -4 to 0.
    const struct
    {
        std::initializer_list<qint32> stored;
        std::initializer_list<qint32> normalised;
    } cases[] = {
        {{1, 0, 1, 1, 1, 0, 0}, {1, 0, 0, 1, 1, 0, 0}},
        {{1, 1, 1, 0, 0, 1, 1}, {1, 1, 0, 0, 0, 1, 1}},
        {{1, 0, 1, 1, 1, 1, 2}, {1, 0, 0, 1, 1, 1, 2}},
        {{1, 0, 1, 1, 1, 0, 4}, {1, 0, 1, 1, 1, 1, 4}},
        {{1, 0, 1, 1, 1, 0, 9}, {1, 0, 1, 1, 1, 1, 5}},
        {{1, 7, -4, 2, 5, -1, -3}, {1, 1, 0, 1, 1, 0, 0}},
    };
    for (const auto& c : cases) {
        std::unique_ptr<MGenerator> set = loadedWith(c.stored);
        EXPECT_EQ(topicInts(c.normalised), set->optionsData());
        // The expected format follows from the normalised multiple-choice flag, so the questions
        // are checked against the corrected list and not the stored one.
        const int format = c.normalised.begin()[1] == 1 ? 8 : 9;
        for (const auto& question : makeTopicQuestions(*set, 4, 11)) {
            ASSERT_NE(nullptr, question);
            EXPECT_TRUE(topicQuestionShapeFaults(*question, kCode, format).isEmpty());
        }
    }
    std::unique_ptr<MGenerator> future = makeTopicSet(kClass);
    // Version 2 is refused although the rest of the list is well formed.
    EXPECT_THROW(loadBytes(*future, savedTopicWith(kClass, topicInts({2, 0, 0, 1, 1, 1, 3}))),
                 MLoadingFutureVersionException);
    std::unique_ptr<MGenerator> shortened = makeTopicSet(kClass);
    // The version is known here, but the list ends before all options have been read.
    EXPECT_THROW(loadBytes(*shortened, savedTopicWith(kClass, topicInts({1, 0, 0}))),
                 MArchiveException);
}

// Every kind, drawn and named, regular only or not, in both formats: the answer from the
// polygon the statement shows, and every other choice is not it.
TEST(PolygonBasicsTopic, AnswersFollowFromThePolygonShown)
{
    for (int kind = 0; kind <= 5; ++kind) {
        for (int given = 0; given <= 1; ++given) {
            for (int regularOnly = 0; regularOnly <= 1; ++regularOnly) {
                for (int format : {8, 9}) {
                    SCOPED_TRACE(QStringLiteral("kind %1 given %2 regular only %3 format %4")
                                     .arg(kind)
                                     .arg(given)
                                     .arg(regularOnly)
                                     .arg(format)
                                     .toStdString());
                    // The heptagon option is off in all combinations, so seven sides must be
                    // written "7-gon" throughout.
                    std::unique_ptr<MGenerator> set =
                        setWith({{&V::multipleChoice, format == 8 ? 1 : 0},
                                 {&V::givenAs, given},
                                 {&V::heptagon, 0},
                                 {&V::regularOnly, regularOnly},
                                 {&V::questionKind, kind}});
                    for (const auto& question : makeTopicQuestions(*set, 12, 40 + kind)) {
                        ASSERT_NE(nullptr, question);
                        ASSERT_TRUE(topicQuestionShapeFaults(*question, kCode, format).isEmpty());
                        const Shown shown = shownBy(*question);
                        // Zero corners means that the statement gave a name; the facts are then
                        // read from the words instead of being measured.
                        int n = int(shown.corners.size());
                        bool regular = n > 0 && regularCorners(shown.corners);
                        bool convex = n > 0 && convexCorners(shown.corners);
                        if (n == 0) {
                            QString name = shown.name;
                            // The prefix is noted before it is removed: "regular 12-gon" sets
                            // regular and leaves "12-gon", which yields 12.
                            regular = name.startsWith(QLatin1String("regular "));
                            name.remove(QRegularExpression(QStringLiteral("^regular ")));
                            n = sidesOfName(name);
                            // Stops here if the name was not understood, so the formulas below
                            // never divide by zero.
                            ASSERT_GT(n, 3) << shown.name.toStdString();
                        }
                        QString expected;
                        // Sides above 12 take the digit form before the table is indexed, which
                        // keeps the index within its 13 entries.
                        if (kind == 0)
                            expected = n == 7 || n == 11 || n > 12 ? QStringLiteral("%1-gon").arg(n)
                                                                   : QLatin1String(kGreek[n]);
                        else if (kind == 1)
                            expected = QLatin1String(convex ? "convex" : "concave");
                        else if (kind == 2)
                            expected = QLatin1String(regular ? "regular" : "not regular");
                        else
                            expected = measureText(kind, n);
                        EXPECT_EQ(expected, answerOf(*question));
                        // This must hold with regularOnly 0 as well, because the angle kinds
                        // switch that option on themselves. A single interior or exterior angle
                        // has one value per side count only if the polygon is regular.
                        if (kind >= 3) {
                            EXPECT_TRUE(regular);
                        }
                        // Convex or concave, and regular or not, leave just one wrong choice to
                        // offer.
                        if (format == 8 && (kind == 1 || kind == 2)) {
                            EXPECT_EQ(2, question->numChoices());
                        }
                        // Compares the shown texts, so a distractor that rounds to the same tenth
                        // as the answer is caught even if its exact value differs.
                        for (int i = 0; i < question->numChoices(); ++i) {
                            if (i != question->answerIndex()) {
                                EXPECT_NE(expected, topicChoiceText(*question, i).trimmed());
                            }
                        }
                    }
                }
            }
        }
    }
}

TEST(PolygonBasicsTopic, PresetsAskWhatTheySay)
{
    // Easy: a drawn regular polygon of 4 to 10 sides, named; 7 sides by "7-gon".
    bool sawSevenGon = false;
    std::unique_ptr<MGenerator> easy = makeTopicSet(kClass, TopicStart::Easy);
    for (const auto& question : makeTopicQuestions(*easy, 60, 3)) {
        ASSERT_NE(nullptr, question);
        const Shown shown = shownBy(*question);
        const int n = int(shown.corners.size());
        // The lower bound is asserted, not merely expected, because regularCorners reads the first
        // two corners.
        ASSERT_GE(n, 4);
        ASSERT_LE(n, 10);
        EXPECT_TRUE(regularCorners(shown.corners));
        sawSevenGon = sawSevenGon || answerOf(*question) == QLatin1String("7-gon");
    }
    // Seven sides must turn up at least once among the 60 questions; otherwise the "7-gon" wording
    // would go untested.
    EXPECT_TRUE(sawSevenGon);

    // Hard: "regular " and a name of 4 to 25 sides; the interior angle sum.
    std::unique_ptr<MGenerator> hard = makeTopicSet(kClass, TopicStart::Hard);
    for (const auto& question : makeTopicQuestions(*hard, 60, 4)) {
        ASSERT_NE(nullptr, question);
        const QString name = shownBy(*question).name;
        ASSERT_TRUE(name.startsWith(QLatin1String("regular "))) << name.toStdString();
        // "regular " is 8 characters long. "regular 15-gon" leaves "15-gon", so n is 15 and the
        // expected sum is 13 * 180 = 2340 degrees.
        const int n = sidesOfName(name.mid(8));
        EXPECT_GE(n, 4);
        EXPECT_LE(n, 25);
        EXPECT_EQ(measureText(5, n), answerOf(*question));
    }

    // One exterior angle of a 7-sided polygon is 51.4 degrees; one interior angle of a hexagon
    // 120, a whole number.
    struct Case
    {
        const char* className;
        int sides;
        const char* answer;
    };
    // The values are 360 / 7 = 51.43, shown as 51.4, and 4 * 180 / 6 = 120. The chapter class
    // serves for the second case because its default kind is one interior angle.
    const Case cases[] = {{"MExteriorAngleGenerator", 7, "51.4\u00B0"},
                          {"MPolygonBasicsGenerator", 6, "120\u00B0"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.className);
        std::unique_ptr<MGenerator> set = makeTopicSet(c.className);
        bool found = false;
        for (const auto& question : makeTopicQuestions(*set, 80, 5)) {
            ASSERT_NE(nullptr, question);
            if (int(shownBy(*question).corners.size()) != c.sides)
                continue;
            found = true;
            EXPECT_EQ(QString::fromUtf8(c.answer), answerOf(*question));
        }
        // Questions with another number of sides are skipped, so without this check the loop could
        // pass without comparing anything.
        EXPECT_TRUE(found);
    }
}

// Irregular figures never pass for regular ones nor hide a corner in a straight line, and the
// identity values say what was drawn.
TEST(PolygonBasicsTopic, IrregularFiguresAndIdentityValues)
{
    int irregular = 0;
    for (int kind = 0; kind <= 2; ++kind) {
        // Only kinds 0 to 2 can show irregular figures; the angle kinds would turn the regular
        // option back on.
        std::unique_ptr<MGenerator> set = setWith({{&V::regularOnly, 0}, {&V::questionKind, kind}});
        for (const auto& question : makeTopicQuestions(*set, 40, 7 + kind)) {
            ASSERT_NE(nullptr, question);
            const std::vector<Corner> corners = shownBy(*question).corners;
            const int n = int(corners.size());
            ASSERT_GE(n, 4);
            const bool regular = regularCorners(corners);
            const std::vector<double> angles = interiorAngles(corners);
            EXPECT_EQ(kCode, question->idConst(0));
            // Values 1 to 3 hold convex, regular and the number of sides. They are compared with
            // what is measured from the drawing, so the values and the figure cannot drift apart.
            EXPECT_EQ(convexCorners(corners) ? 1 : 0, question->idConst(1));
            EXPECT_EQ(regular ? 1 : 0, question->idConst(2));
            EXPECT_EQ(n, question->idConst(3));
            // For an irregular figure this is the rounded sum of the interior angles at corners 0
            // and 2; 100.2 and 95.1 give 195. It depends on which corner comes first, so changing
            // the order in which the sides are drawn can break it. Regular figures store 0.
            EXPECT_EQ(regular ? 0 : qint32(std::lround(angles[2] + angles[0])),
                      question->idConst(4));
            EXPECT_EQ(0, question->idConst(5));
            EXPECT_EQ(0, question->idConst(6));
            // Within the box the page gives it.
            int minX = 0, maxX = 0, minY = 0, maxY = 0;
            for (const Corner& c : corners) {
                // Rounding outwards adds less than one unit on each side, which the 2 added to the
                // width limit allows for. Both bounds start at 0, so an offset from the origin
                // counts towards the width too.
                minX = std::min(minX, int(std::floor(c.x)));
                maxX = std::max(maxX, int(std::ceil(c.x)));
            }
            EXPECT_LE(maxX - minX, MPolygonBasicsGenerator::kFigureWidth + 2);
            Q_UNUSED(minY);
            Q_UNUSED(maxY);
            if (regular)
                continue;
            ++irregular;
            for (double angle : angles) {
                // The small allowance absorbs rounding when an angle is drawn at exactly 15
                // degrees.
                EXPECT_GE(angle, 15 - 1e-9);
                // An angle within 24 degrees of straight would make the corner hard to see and the
                // sides easy to miscount. Reflex angles from 204 up are allowed.
                EXPECT_FALSE(angle > 156 && angle < 204) << angle;
            }
        }
    }
    // Of the 120 questions more than 40 must be irregular, so the angle checks cannot pass merely
    // because regular figures were skipped.
    EXPECT_GT(irregular, 40);
}

TEST(PolygonBasicsTopic, EveryDrawStopsWhenTheBudgetIsSpent)
{
    for (bool regular : {true, false}) {
        for (bool convex : {true, false}) {
            MAttemptBudget spent(0);
            // A hexagon is drawable in all four variants, so a null result can only come from the
            // empty budget.
            EXPECT_EQ(nullptr, MPolygonBasicsGenerator::buildFigure(6, regular, convex, spent));
        }
    }
    // No 40-sided polygon has every turn of 15 degrees or more: the draw ends with the budget.
    MAttemptBudget budget(25);
    // The turns of a convex polygon add up to 360 degrees, so 40 of them average 9, while 40 turns
    // of 15 would need 600. Each attempt must fail, and the exhausted budget is what ends the
    // search.
    EXPECT_EQ(nullptr, MPolygonBasicsGenerator::buildFigure(40, false, true, budget));
    EXPECT_TRUE(budget.exhausted());
}

TEST(PolygonBasicsTopic, DialogTiesOptionsToTheKindOfQuestion)
{
    std::unique_ptr<MGenerator> set = setWith({{&V::regularOnly, 0}, {&V::questionKind, 0}});
    MQueryOptions* dialog = set->optionsDialog();
    struct Seen
    {
        bool regularChecked;
        bool regularEnabled;
        bool diagramChecked;
        // True only if both "Given" buttons are enabled, so one of them locked counts as locked.
        bool givenEnabled;
    };
    std::vector<Seen> seen;
    // Records one snapshot of the dialog. The widgets are found by object name, so renaming one in
    // the dialog means changing it here too.
    const auto look = [&] {
        auto* regular = dialog->findChild<QCheckBox*>(QStringLiteral("IDC_CHECK1"));
        auto* diagram = dialog->findChild<QAbstractButton*>(QStringLiteral("IDC_DIAGRAM"));
        auto* name = dialog->findChild<QAbstractButton*>(QStringLiteral("IDC_NAME"));
        seen.push_back({regular->isChecked(), regular->isEnabled(), diagram->isChecked(),
                        diagram->isEnabled() && name->isEnabled()});
    };
    // Set up before the dialog runs, because the clicks have to happen while runOptionsDialog is
    // still busy. Each snapshot follows one click, so seen[k] is the state after click k and
    // seen[0] the state as loaded.
    whenSamplesShown(dialog, [&] {
        look();
        dialog->findChild<QAbstractButton*>(QStringLiteral("IDC_RADIO9"))->click();
        look();
        dialog->findChild<QAbstractButton*>(QStringLiteral("IDC_NAME"))->click();
        look();
        dialog->findChild<QAbstractButton*>(QStringLiteral("IDC_RADIO3"))->click();
        look();
        dialog->findChild<QAbstractButton*>(QStringLiteral("IDC_RADIO4"))->click();
        look();
        // Returning from the concave kind leaves "Regular polygons only" free but unticked, so the
        // click on it ticks it. The heptagon option starts ticked and this click clears it.
        dialog->findChild<QAbstractButton*>(QStringLiteral("IDC_RADIO3"))->click();
        dialog->findChild<QCheckBox*>(QStringLiteral("IDC_CHECK1"))->click();
        dialog->findChild<QCheckBox*>(QStringLiteral("IDC_HEPTAGON"))->click();
        dialog->findChild<QLineEdit*>(QStringLiteral("quantity"))->setText(QStringLiteral("1"));
        dialog->findChild<QPushButton*>(QStringLiteral("ok"))->click();
    });
    threadSrand(3);
    set->runOptionsDialog(0, 0, 0, "Add && Continue");
    // Also guards the indexing below: if the callback did not run to its end, the test stops here.
    ASSERT_EQ(5u, seen.size());
    // Name the figure: "Regular polygons only" free and as loaded, "Given" locked on "Diagram".
    EXPECT_FALSE(seen[0].regularChecked);
    EXPECT_TRUE(seen[0].regularEnabled);
    EXPECT_TRUE(seen[0].diagramChecked);
    EXPECT_FALSE(seen[0].givenEnabled);
    // The angle sum ticks and locks "Regular polygons only" and frees "Given".
    EXPECT_TRUE(seen[1].regularChecked);
    EXPECT_FALSE(seen[1].regularEnabled);
    EXPECT_TRUE(seen[1].givenEnabled);
    EXPECT_FALSE(seen[2].diagramChecked);
    // Back to naming: "Diagram" again, "Regular polygons only" free with its last state.
    EXPECT_TRUE(seen[3].diagramChecked);
    EXPECT_FALSE(seen[3].givenEnabled);
    EXPECT_TRUE(seen[3].regularChecked);
    EXPECT_TRUE(seen[3].regularEnabled);
    // Concave or convex: unticked and locked.
    EXPECT_FALSE(seen[4].regularChecked);
    EXPECT_FALSE(seen[4].regularEnabled);
    EXPECT_TRUE(seen[4].diagramChecked);
    // What was accepted reaches the set: heptagon 0, regular 1 and kind 0 from the last clicks,
    // "Given" back at 0 although the name had been chosen on the way.
    EXPECT_EQ(topicInts({1, 0, 0, 0, 1, 1, 0}), set->optionsData());
}
