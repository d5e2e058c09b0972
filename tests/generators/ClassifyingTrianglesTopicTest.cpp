// The topic "Classifying triangles": its saved options, its dialog, the questions of its four kinds
// as the teacher prints them, and the triangles it draws, each read again from the drawing.
#include "ApplicationPreferences.h"
#include "MAttemptBudget.h"
#include "MClassifyingTrianglesGenerator.h"
#include "MClassifyingTrianglesOptions.h"
#include "MException.h"
#include "MExpQuestion.h"
#include "MLabel.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MPreferences.h"
#include "MShape.h"
#include "MSimpleLineSegment.h"
#include "MTriangle.h"
#include "TopicTestSupport.h"

#include <QCheckBox>
#include <QRadioButton>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <vector>

namespace {

// The tests that go through makeTopicSet or build an archive by hand need the class by name; the
// others construct the generator directly.
const char* const kClass = "MClassifyingTrianglesGenerator";

// The triangle as a reader measures it: the three long lines closing it, its angles in degrees
// from their ends, and the texts of its labels.
struct Drawn
{
    // Turns true only when three long lines have proved to meet in three corners. Until then the
    // sides and angles are zeros and mean nothing, so tests assert this field first.
    bool closed = false;
    double sides[3] = {0, 0, 0};
    double angles[3] = {0, 0, 0}; // angle k faces side k
    int shortLines = 0;           // ticks and brackets
    QStringList labels;
    double longest() const { return std::max({sides[0], sides[1], sides[2]}); }
    double largestAngle() const { return std::max({angles[0], angles[1], angles[2]}); }
};

// Descends into nested shapes and collects lines and label texts in drawing order. The texts are
// copies, but the lines are borrowed from the shape. Arcs and other elements are left out.
void collect(const MShape& shape, std::vector<const MSimpleLineSegment*>& lines,
             QStringList& labels)
{
    for (int i = 0; i < shape.count(); ++i) {
        const MGeometryElement* element = shape.elementAt(i);
        if (auto* segment = dynamic_cast<const MSimpleLineSegment*>(element))
            lines.push_back(segment);
        else if (auto* label = dynamic_cast<const MLabel*>(element))
            labels << QString::fromUtf8(label->content().plainText().text()).trimmed();
        else if (auto* inner = dynamic_cast<const MShape*>(element))
            collect(*inner, lines, labels);
    }
}

// Rebuilds the triangle from bare lines: it sorts out the short marks, joins the ends of the long
// lines into corners and computes sides and angles from those. The result therefore depends on
// what is drawn and not on the type the generator meant.
Drawn readDrawn(const MShape& shape)
{
    std::vector<const MSimpleLineSegment*> lines;
    Drawn d;
    collect(shape, lines, d.labels);
    std::vector<MPoint> ends;
    for (const MSimpleLineSegment* line : lines) {
        const MPoint a = line->startPoint(), b = line->endPoint();
        // Length alone tells a mark from a side: a line under 400 counts as a tick or half of a
        // bracket, so a triangle with a shorter side could not be read here.
        if (std::hypot(a.x - b.x, a.y - b.y) < 400) {
            ++d.shortLines;
            continue;
        }
        ends.push_back(a);
        ends.push_back(b);
    }
    // Three sides have six ends. With any other number the function returns early, but the labels
    // and the count of short lines are already filled in.
    if (ends.size() != 6)
        return d;
    // Three corners, each the end of two lines.
    std::vector<MPoint> corners;
    for (const MPoint& p : ends) {
        // Each end is compared with all six, itself included, so an end that meets one other
        // counts 2 and a loose end counts 1. Ends less than one unit apart are taken as the same
        // point, which absorbs rounding.
        const int same = int(std::count_if(ends.begin(), ends.end(), [&](const MPoint& q) {
            return std::hypot(p.x - q.x, p.y - q.y) < 1;
        }));
        const bool known = std::any_of(corners.begin(), corners.end(), [&](const MPoint& q) {
            return std::hypot(p.x - q.x, p.y - q.y) < 1;
        });
        if (same != 2)
            return d;
        if (!known)
            corners.push_back(p);
    }
    if (corners.size() != 3)
        return d;
    d.closed = true;
    // Side k runs from corner k to the next and the third corner faces it. With corners (0, 0),
    // (900, 0) and (0, 1200), k = 1 gives the side of length 1500 and the angle of 90 degrees at
    // (0, 0).
    for (int k = 0; k < 3; ++k) {
        const MPoint& a = corners[size_t(k)];
        const MPoint& b = corners[size_t((k + 1) % 3)];
        const MPoint& c = corners[size_t((k + 2) % 3)];
        d.sides[k] = std::hypot(a.x - b.x, a.y - b.y);
        // The angle at c faces side k (a to b).
        const double ux = a.x - c.x, uy = a.y - c.y, wx = b.x - c.x, wy = b.y - c.y;
        // The dot product divided by both lengths is the cosine of the angle. Neither length can
        // be zero, because lines under 400 were taken out above.
        d.angles[k] =
            std::acos((ux * wx + uy * wy) / (std::hypot(ux, uy) * std::hypot(wx, wy))) * 180 / M_PI;
    }
    return d;
}

// Gives null for a list that is not exactly one existing item, which is also how a test notices
// words where it expects a drawing. The shape belongs to the item, so the list has to be kept
// while it is read.
const MShape* shapeOf(const MMathList& list)
{
    return list.count() == 1 && list.itemAt(0) ? list.itemAt(0)->shape() : nullptr;
}

// Joins the whole list into plain text, so a name made of several items still compares as one
// string.
QString textOf(const MMathList& list)
{
    return QString::fromUtf8(list.plainText().text()).trimmed();
}

MMathList choiceOf(const MExpQuestion& question, int index)
{
    MMathList choice;
    question.getChoice(index, choice);
    return choice;
}

// classifyBy is 0 for sides, 1 for angles, 2 for both and 3 for sketching; basedOn is 0 for
// appearance, 1 for measures and 2 for markings. The options go to the dialog before the format is
// set, so the set and its dialog agree.
std::unique_ptr<MClassifyingTrianglesGenerator> setWith(int classifyBy, int basedOn, int impossible,
                                                        int format)
{
    auto set = std::make_unique<MClassifyingTrianglesGenerator>();
    set->classifyBy = classifyBy;
    set->classifyBasedOn = basedOn;
    set->includeImpossible = impossible;
    set->optionsToDialog();
    set->setAnswerFormat(format);
    return set;
}

// The caller owns the question returned. If the cast fails, the first pointer keeps the question
// and deletes it, and the caller gets null.
std::unique_ptr<MExpQuestion> madeQuestion(MClassifyingTrianglesGenerator& set)
{
    std::unique_ptr<MQuestion> made(set.makeQuestion());
    auto* question = dynamic_cast<MExpQuestion*>(made.get());
    if (question)
        made.release();
    return std::unique_ptr<MExpQuestion>(question);
}

// The class of a measured triangle in the words of the sides-and-angles kind.
QString classOf(const Drawn& d)
{
    // The tolerance is relative: for sides of about 1800 it allows a difference of 0.0018, far
    // below any difference between sides meant to be unequal.
    auto same = [](double a, double b) { return std::fabs(a - b) <= 1e-6 * std::max(a, b); };
    // Three equal pairs make the triangle equilateral, one isosceles and none scalene. Equilateral
    // is settled first, because its name carries no word for the angles.
    const int pairs = (same(d.sides[0], d.sides[1]) ? 1 : 0) +
                      (same(d.sides[1], d.sides[2]) ? 1 : 0) +
                      (same(d.sides[0], d.sides[2]) ? 1 : 0);
    if (pairs == 3)
        return QStringLiteral("equilateral");
    const double largest = d.largestAngle();
    // The largest angle alone decides the first word. Anything within half a degree of 90 is
    // called right, so this test has to come before the comparison with 90.
    const QString angle = std::fabs(largest - 90) < 0.5 ? QStringLiteral("right")
                          : largest > 90                ? QStringLiteral("obtuse")
                                                        : QStringLiteral("acute");
    return angle + (pairs == 1 ? QStringLiteral(" isosceles") : QStringLiteral(" scalene"));
}

} // namespace

TEST(ClassifyingTrianglesTopic, SavesVersionOneAndFourOptionsWithPresetsLeavingTheQuestionType)
{
    // The values are the version, the question type, what the figure shows, whether impossible
    // names are included, and the kind. The question type is 1 throughout, since the presets leave
    // it as the set was made.
    const struct
    {
        TopicStart start;
        std::initializer_list<qint32> bytes;
    } cases[] = {
        {TopicStart::Defaults, {1, 1, 1, 1, 2}},
        {TopicStart::Easy, {1, 1, 0, 0, 1}},
        {TopicStart::Medium, {1, 1, 1, 1, 2}},
        {TopicStart::Hard, {1, 1, 2, 1, 3}},
    };
    for (const auto& c : cases) {
        std::unique_ptr<MGenerator> set = makeTopicSet(kClass, c.start, MQuestion::MultipleChoice);
        ASSERT_NE(nullptr, set);
        EXPECT_EQ(topicInts(c.bytes), set->optionsData()) << topicStartName(c.start);
        std::unique_ptr<MGenerator> loaded = makeTopicSet(kClass);
        loadBytes(*loaded, savedBytes(*set));
        EXPECT_EQ(set->optionsData(), loaded->optionsData()) << topicStartName(c.start);
    }
    std::unique_ptr<MGenerator> future = makeTopicSet(kClass);
    // The stored 1, 0, 0, 3 differ from the defaults 0, 1, 1, 2 at every place, so an option taken
    // over before the version was refused would show in the next check.
    EXPECT_THROW(loadBytes(*future, savedTopicWith(kClass, topicInts({2, 1, 0, 0, 3}))),
                 MLoadingFutureVersionException);
    EXPECT_EQ(topicInts({1, 0, 1, 1, 2}), future->optionsData());
}

// A damaged or foreign file never selects a kind or a display no builder has: each enumeration is
// brought to its nearer end, and the dialog holds the same.
TEST(ClassifyingTrianglesTopic, LoadedOptionsOutsideTheirRangesComeToTheNearerEnd)
{
    // The flags are clamped like the enumerations: a question type of -4 becomes 0 and an
    // impossible flag of 5 becomes 1. In the last row only the version 0 changes, to 1.
    const struct
    {
        std::initializer_list<qint32> stored;
        std::initializer_list<qint32> normalised;
    } cases[] = {
        {{1, 1, 7, 1, 9}, {1, 1, 2, 1, 3}},
        {{1, -4, -1, 5, -2}, {1, 0, 0, 1, 0}},
        {{0, 0, 2, 0, 3}, {1, 0, 2, 0, 3}},
    };
    for (const auto& c : cases) {
        MClassifyingTrianglesGenerator set;
        loadBytes(set, savedTopicWith(kClass, topicInts(c.stored)));
        EXPECT_EQ(topicInts(c.normalised), set.optionsData());
        // Brings the dialog's options back into the set, so a value corrected in the set but not
        // in the dialog would reappear here.
        set.optionsFromDialog();
        EXPECT_EQ(topicInts(c.normalised), set.optionsData());
        threadSrand(4);
        std::unique_ptr<MExpQuestion> question = madeQuestion(set);
        ASSERT_NE(nullptr, question);
        EXPECT_FALSE(question->hasInvalidPart());
    }
}

TEST(ClassifyingTrianglesTopic, DialogShowsTheSetsOptionsAndItsControlsChangeThem)
{
    MClassifyingTrianglesGenerator set;
    MClassifyingTrianglesOptions* dialog = set.typedOptions();
    auto radio = [dialog](const char* name) {
        return dialog->findChild<QRadioButton*>(QString::fromLatin1(name));
    };
    // The loop checks that the dialog has all seven buttons, so the later calls through radio()
    // cannot meet a null pointer.
    for (const char* name : {"IDC_APPEARANCE", "IDC_MEASURES", "IDC_MARKINGS", "IDC_SIDES",
                             "IDC_ANGLES", "IDC_BOTH", "IDC_SKETCH"})
        ASSERT_NE(nullptr, radio(name)) << name;
    QCheckBox* impossible = dialog->findChild<QCheckBox*>(QStringLiteral("IDC_IMPOSSIBLE"));
    ASSERT_NE(nullptr, impossible);
    EXPECT_EQ(QStringLiteral("Classifying Triangles"), dialog->windowTitle());
    EXPECT_EQ(QStringLiteral("Include impossible types"), impossible->text());

    dialog->updateData(false);
    EXPECT_TRUE(radio("IDC_MEASURES")->isChecked());
    EXPECT_TRUE(impossible->isChecked());
    EXPECT_TRUE(radio("IDC_BOTH")->isChecked());

    // The two radio buttons belong to different groups, so choosing the second does not undo the
    // first. The fields follow the clicks directly, with no call of updateData in between.
    radio("IDC_SKETCH")->click();
    radio("IDC_MARKINGS")->click();
    impossible->click();
    EXPECT_TRUE(impossible->isEnabled());
    EXPECT_EQ(3, dialog->classifyBy);
    EXPECT_EQ(2, dialog->classifyBasedOn);
    EXPECT_EQ(0, dialog->includeImpossible);
    dialog->setEasyOptions();
    // The preset changes the dialog's fields; this call carries them to the controls, which are
    // what the checks below read.
    dialog->updateData(false);
    EXPECT_TRUE(radio("IDC_ANGLES")->isChecked());
    EXPECT_TRUE(radio("IDC_APPEARANCE")->isChecked());
    EXPECT_FALSE(impossible->isChecked());
}

// What each kind offers and how much room it leaves: by sides three names at most, by angles four,
// fewer when the preference asks for fewer, the answer always among those shown.
TEST(ClassifyingTrianglesTopic, ClassifyKindsOfferTheirNamesAndLeaveTheirSpace)
{
    const struct
    {
        int classifyBy;
        int format;
        int preferred;
        // Compared only in the rows that list names; the last three rows skip that block.
        int maxChoices;
        // The number shown is the smaller of the preference and the kind's maximum: 5 preferred of
        // 3 gives 3, and 2 preferred of 3 gives 2.
        int shown;
        // Multiple choice takes 400 in each kind. Free response takes 480 where a name is written
        // and 1800 where a triangle has to be sketched.
        int space;
        QStringList names;
    } cases[] = {
        {0, 8, 5, 3, 3, 400, {"equilateral", "isosceles", "scalene"}},
        {0, 8, 2, 3, 2, 400, {"equilateral", "isosceles", "scalene"}},
        {1, 8, 5, 4, 4, 400, {"acute", "equiangular", "obtuse", "right"}},
        {1, 9, 4, 4, 4, 480, {"acute", "equiangular", "obtuse", "right"}},
        {2, 9, 4, 5, 4, 480, {}},
        {3, 9, 4, 5, 4, 1800, {}},
        {3, 8, 4, 5, 4, 400, {}},
    };
    const MPreferences saved = applicationPreferences();
    for (const auto& c : cases) {
        applicationPreferences().numChoices = c.preferred;
        auto set = setWith(c.classifyBy, 1, 1, c.format);
        threadSrand(11);
        for (int i = 0; i < 30; ++i) {
            std::unique_ptr<MExpQuestion> question = madeQuestion(*set);
            ASSERT_NE(nullptr, question);
            EXPECT_EQ(c.format, question->answerFormat());
            EXPECT_EQ(c.space, question->spaceTrailing()) << c.classifyBy;
            EXPECT_EQ(c.shown, question->numChoices()) << c.classifyBy;
            if (!c.names.isEmpty()) {
                EXPECT_EQ(c.maxChoices, question->maxChoices());
                QStringList offered;
                // Runs to the maximum and not to the number shown, because the question holds all
                // its names even when the preference hides some of them.
                for (int k = 0; k < c.maxChoices; ++k)
                    offered << textOf(choiceOf(*question, k));
                offered.sort();
                EXPECT_EQ(c.names, offered);
                // The names that are not shown are the last ones. With two of three shown, the
                // answer has to stand at index 0 or 1 or the question could not be answered.
                EXPECT_LT(question->answerIndex(), c.shown);
            }
        }
    }
    applicationPreferences() = saved;
}

// Classify kinds: the answer is the name of the triangle as measured on the drawing, in the kind's
// words; every type turns up, and an equilateral one is "equiangular" by angles.
TEST(ClassifyingTrianglesTopic, TheAnswerNamesTheDrawnTriangle)
{
    for (int kind = 0; kind <= 2; ++kind) {
        // Based on appearance, so the figure must carry neither labels nor marks, and the reader
        // has only the shape to go by.
        auto set = setWith(kind, 0, 1, MQuestion::FreeResponse);
        threadSrand(21 + quint32(kind));
        std::set<QString> seen;
        for (int i = 0; i < 120; ++i) {
            std::unique_ptr<MExpQuestion> question = madeQuestion(*set);
            ASSERT_NE(nullptr, question);
            const MMathList statement = question->statement();
            const MShape* figure = shapeOf(statement);
            ASSERT_NE(nullptr, figure);
            const Drawn d = readDrawn(*figure);
            ASSERT_TRUE(d.closed);
            EXPECT_TRUE(d.labels.isEmpty());
            EXPECT_EQ(0, d.shortLines);
            const QString full = classOf(d);
            QString expected = full;
            // By sides only the second word is kept, so "acute isosceles" becomes "isosceles". A
            // lone "equilateral" has no second word and is passed on whole.
            if (kind == 0)
                expected = full == QLatin1String("equilateral") ? full : full.section(' ', 1);
            // By angles only the first word is kept, so "right scalene" becomes "right", and an
            // equilateral triangle takes the name used for its angles.
            if (kind == 1)
                expected = full == QLatin1String("equilateral") ? QStringLiteral("equiangular")
                                                                : full.section(' ', 0, 0);
            EXPECT_EQ(expected, textOf(choiceOf(*question, question->answerIndex())));
            seen.insert(full);
        }
        // Equilateral, and each of acute, right and obtuse as scalene or isosceles: 1 + 3 * 2 = 7.
        // The full class is collected, so every type must turn up even in the kinds whose answers
        // use just one of the two words.
        EXPECT_EQ(7u, seen.size()) << kind;
    }
}

// The drawings keep each type clear of the others and sized for the page.
TEST(ClassifyingTrianglesTopic, TrianglesOfEachTypeAreDrawnClearlyOfThatType)
{
    MClassifyingTrianglesGenerator set;
    set.classifyBasedOn = 0;
    set.optionsToDialog();
    threadSrand(7);
    // Type 0 is equilateral. After it, 1 and 2 are acute, 3 and 4 right, 5 and 6 obtuse, with the
    // odd number scalene and the even one isosceles. The tests below count on the same numbering.
    for (int type = 0; type <= 6; ++type) {
        for (int i = 0; i < 60; ++i) {
            // Each triangle gets a budget of its own, so the attempts spent on one do not shorten
            // the search for the next.
            MAttemptBudget budget;
            std::unique_ptr<MTriangle> triangle(set.makeTriangleOfType(type, budget));
            ASSERT_NE(nullptr, triangle);
            const Drawn d = readDrawn(*triangle);
            ASSERT_TRUE(d.closed);
            // Longest side 1800, then small areas grown: never past about 2.4 inches.
            EXPECT_LE(d.longest(), 3400) << type;
            const double area = triangle->area();
            // The factor allows only for rounding in the computed area, since a triangle may be
            // scaled to exactly one of the limits.
            EXPECT_LE(area, 1000000 * (1 + 1e-9)) << type;
            EXPECT_GE(area, 550000 * (1 - 1e-9)) << type;
            std::vector<double> angles(d.angles, d.angles + 3);
            // From here on index 0 is the smallest angle and index 2 the largest, no longer tied
            // to the sides they face.
            std::sort(angles.begin(), angles.end());
            if (type == 3) {
                EXPECT_NEAR(90, angles[2], 1e-6);
                // The two smaller angles add up to 90, so keeping one below about 40 keeps the
                // other above about 50, well away from the 45 and 45 of a right isosceles
                // triangle.
                EXPECT_TRUE(angles[0] < 40.5 && angles[1] > 49.5) << angles[0];
            }
            if (type == 2) {
                // The equal angles may be the smaller or the larger ones, and both forms stay
                // clear of 60. In 52, 52, 76 the first condition sees the 52; in 40, 70, 70 the
                // second sees the 70.
                EXPECT_TRUE((angles[0] > 50.5 && angles[0] < 55.5) ||
                            (angles[1] > 64.5 && angles[1] < 75.5))
                    << angles[0] << " " << angles[1];
            }
            if (type == 5 || type == 6) {
                // The lower limit keeps the angle visibly larger than a right one, the upper keeps
                // the triangle from becoming a sliver.
                EXPECT_TRUE(angles[2] > 99.5 && angles[2] < 140.5) << angles[2];
            }
        }
    }
    // A spent budget gives no triangle rather than drawing on.
    MAttemptBudget spent(0);
    EXPECT_EQ(nullptr, set.makeTriangleOfType(1, spent));
    MAttemptBudget enough;
    // The types end at 6, so here null comes from the unknown type and not from the budget, which
    // is full.
    EXPECT_EQ(nullptr, set.makeTriangleOfType(7, enough));
}

// With measures shown: a label on every side and angle (or a bracket on a right angle), the angles
// adding to 180, equal sides reading alike and a right angle shown both ways over many drawings.
TEST(ClassifyingTrianglesTopic, MeasuresShowEverySideAndAngleConsistently)
{
    MClassifyingTrianglesGenerator set;
    set.classifyBasedOn = 1;
    set.optionsToDialog();
    threadSrand(9);
    int bracketed = 0, labelledRight = 0;
    for (int type = 0; type <= 6; ++type) {
        for (int i = 0; i < 40; ++i) {
            MAttemptBudget budget;
            std::unique_ptr<MTriangle> triangle(set.makeTriangleOfType(type, budget));
            ASSERT_NE(nullptr, triangle);
            const Drawn d = readDrawn(*triangle);
            ASSERT_TRUE(d.closed);
            EXPECT_FALSE(triangle->crosses(0, false));
            int degrees = 0, angleLabels = 0;
            std::vector<double> lengths;
            for (const QString& label : d.labels) {
                // The degree sign tells an angle from a length. It is cut off before the number is
                // read, so a label of 60 degrees adds 60 to the sum.
                if (label.endsWith(QChar(0xB0))) {
                    degrees += label.chopped(1).toInt();
                    ++angleLabels;
                    labelledRight += label == QStringLiteral("90\u00b0") ? 1 : 0;
                } else {
                    lengths.push_back(label.toDouble());
                }
            }
            ASSERT_EQ(3u, lengths.size());
            const bool right = type == 3 || type == 4;
            // Two angle labels instead of three mean that the right angle carries a bracket, which
            // is drawn with two short lines. Its 90 is added by hand, so labels of 37 and 53 still
            // come to 180.
            if (angleLabels == 2) {
                EXPECT_TRUE(right);
                EXPECT_EQ(2, d.shortLines);
                degrees += 90;
                ++bracketed;
            }
            // The sum is taken from the whole numbers printed, so it also fails when each angle
            // was rounded on its own and the three no longer fit together.
            EXPECT_EQ(180, degrees) << type;
            std::sort(lengths.begin(), lengths.end());
            // Only neighbours in the sorted list are compared, so an equilateral triangle gives 2
            // here, an isosceles one 1 and a scalene one 0. The comparison is exact because the
            // lengths are read from the labels as printed.
            const int equalPairs =
                (lengths[0] == lengths[1] ? 1 : 0) + (lengths[1] == lengths[2] ? 1 : 0);
            const int expectedPairs = type == 0 ? 2 : (type % 2 == 0 ? 1 : 0);
            EXPECT_EQ(expectedPairs, equalPairs) << type;
        }
    }
    // The right types give 80 triangles. Both counters must pass 10, so neither way of showing a
    // right angle can drop out unnoticed.
    EXPECT_GT(bracketed, 10);
    EXPECT_GT(labelledRight, 10);
}

// Sides equal to the drawing's precision read alike even where dividing by the unit lands them on
// either side of a rounding step.
TEST(ClassifyingTrianglesTopic, NearlyEqualSidesReadAlike)
{
    threadSrand(3);
    for (int i = 0; i < 300; ++i) {
        // The first two sides differ by 0.9, too little to see in the drawing. Their labels must
        // read the same, which leaves two different texts: one for this pair and one for the side
        // of 1500.
        MTriangle triangle(1000.0, 1000.9, 1500.0, 0, CString());
        MClassifyingTrianglesGenerator::labelTriangleMeasures(triangle);
        const Drawn d = readDrawn(triangle);
        std::map<QString, int> counts;
        for (const QString& label : d.labels)
            if (!label.endsWith(QChar(0xB0)))
                ++counts[label];
        EXPECT_EQ(2u, counts.size()) << d.labels.join(QStringLiteral(", ")).toStdString();
    }
}

// With markings: ticks on the equal sides, arcs in the equal angles, a bracket in a right angle
// and nothing on a scalene acute or obtuse triangle.
TEST(ClassifyingTrianglesTopic, MarkingsShowExactlyTheEqualPartsAndTheRightAngle)
{
    MClassifyingTrianglesGenerator set;
    set.classifyBasedOn = 2;
    set.optionsToDialog();
    threadSrand(13);
    // Ticks: one per equal side (equilateral: three); brackets two lines.
    const int expectedShortLines[7] = {3, 0, 2, 2, 4, 0, 2};
    for (int i = 0; i < 7 * 30; ++i) {
        const int type = i % 7;
        MAttemptBudget budget;
        std::unique_ptr<MTriangle> triangle(set.makeTriangleOfType(type, budget));
        ASSERT_NE(nullptr, triangle);
        const Drawn d = readDrawn(*triangle);
        EXPECT_EQ(expectedShortLines[type], d.shortLines) << type;
        EXPECT_TRUE(d.labels.isEmpty());
    }
}

// Sketching: about 18 % of the names are impossible and answered "Not possible"; the obtuse
// isosceles type is never asked; every other answer is a drawing of the named type, and the
// directions ask for what the options say.
TEST(ClassifyingTrianglesTopic, SketchQuestionsNameATypeAndAnswerWithItsDrawing)
{
    auto set = setWith(3, 1, 1, MQuestion::MultipleChoice);
    threadSrand(17);
    int impossible = 0;
    const int count = 300;
    for (int i = 0; i < count; ++i) {
        std::unique_ptr<MExpQuestion> question = madeQuestion(*set);
        ASSERT_NE(nullptr, question);
        const QString name = textOf(question->statement());
        EXPECT_NE(QStringLiteral("obtuse isosceles"), name);
        const MMathList answer = choiceOf(*question, question->answerIndex());
        // A negative type marks an impossible name. There is no drawing to measure then, so the
        // loop goes on to the next question once the answer's words are checked.
        const int type = question->idConst(1);
        const int variant = question->idConst(3);
        EXPECT_TRUE(variant >= 1 && variant <= 5) << variant;
        if (type < 0) {
            ++impossible;
            EXPECT_EQ(QStringLiteral("Not possible"), textOf(answer)) << name.toStdString();
            continue;
        }
        const MShape* figure = shapeOf(answer);
        ASSERT_NE(nullptr, figure) << name.toStdString();
        // The name asked is compared with the class measured on the answer's drawing, so a sketch
        // of a neighbouring type fails even if the question records the right type.
        EXPECT_EQ(name, classOf(readDrawn(*figure)));
    }
    // Of 300 questions about 54 should be impossible. The limits of 30 and 84 leave wide room for
    // chance but still catch a share that is far off.
    EXPECT_GT(impossible, count * 10 / 100);
    EXPECT_LT(impossible, count * 28 / 100);
    EXPECT_EQ(CString("Sketch an example of the type of triangle described.  Label the sides and "
                      "angles with realistic measurements.  If no triangle can be drawn, write "
                      "\"not possible.\""),
              set->topicDirections());
    EXPECT_EQ(CString("Classifying Triangles: Sketch Example"), set->description());

    auto possibleOnly = setWith(3, 0, 0, MQuestion::MultipleChoice);
    threadSrand(19);
    bool notPossibleOffered = false;
    for (int i = 0; i < 60; ++i) {
        std::unique_ptr<MExpQuestion> question = madeQuestion(*possibleOnly);
        ASSERT_NE(nullptr, question);
        EXPECT_GE(question->idConst(1), 0);
        // With the option off, no impossible type is asked, yet "Not possible" must still turn up
        // among the choices, so its presence gives nothing away.
        for (int k = 0; k < 5; ++k)
            notPossibleOffered = notPossibleOffered ||
                                 textOf(choiceOf(*question, k)) == QLatin1String("Not possible");
    }
    EXPECT_TRUE(notPossibleOffered);
}

// By sides and angles with impossible names on: impossible names appear among the wrong choices,
// never as the triangle drawn.
TEST(ClassifyingTrianglesTopic, ImpossibleNamesAreOnlyWrongChoices)
{
    auto set = setWith(2, 2, 1, MQuestion::MultipleChoice);
    threadSrand(23);
    const QStringList impossible = {"right equilateral", "acute obtuse",       "right obtuse",
                                    "acute right",       "obtuse equilateral", "scalene isosceles"};
    int offered = 0;
    for (int i = 0; i < 80; ++i) {
        std::unique_ptr<MExpQuestion> question = madeQuestion(*set);
        ASSERT_NE(nullptr, question);
        // The figure shows a real triangle, so its name can never be on this list; the check after
        // it confirms that the recorded type is a real one too.
        EXPECT_FALSE(impossible.contains(textOf(choiceOf(*question, question->answerIndex()))));
        EXPECT_GE(question->idConst(1), 0);
        for (int k = 0; k < 5; ++k)
            offered += impossible.contains(textOf(choiceOf(*question, k))) ? 1 : 0;
    }
    // Without this the test would also pass if no impossible name were ever offered.
    EXPECT_GT(offered, 0);
    EXPECT_EQ(CString("Classify each triangle by its angles and sides.  Equal sides and equal "
                      "angles, if any, are indicated in each diagram."),
              set->topicDirections());
}
