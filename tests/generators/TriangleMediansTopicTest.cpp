// The triangle medians topic: its options and dialog, its texts, identity values, figures and
// wrong choices. Its answers are checked from what each question shows by the topic checker
// (TopicCheck).
#include "MTriangleMediansGenerator.h"
#include "MTriangleMediansOptions.h"
#include "TopicTestSupport.h"

#include "MExpQuestion.h"
#include "MExpression.h"
#include "MLabel.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MShape.h"
#include "MSimpleLineSegment.h"
#include "MVerticalList.h"
#include "PointToSegmentDistance.h"

#include <QAbstractButton>
#include <QLabel>
#include <QSlider>
#include <QString>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace {

using V = MTriangleMediansValues;

template <class W> W* child(MGenerator& set, const char* name)
{
    return set.optionsDialog()->findChild<W*>(QString::fromLatin1(name));
}

// The statement's items in reading order, lines opened.
void flatten(const MMathList& list, std::vector<const MMathObject*>& out)
{
    for (int i = 0; i < list.count(); ++i) {
        const MMathObject* item = list.itemAt(i);
        if (const MVerticalList* lines = item->verticalList()) {
            for (int j = 0; j < lines->count(); ++j)
                flatten(*lines->lineAt(j), out);
        } else {
            out.push_back(item);
        }
    }
}

// What one question shows: its figure's medians (blue segments) and letters, and the
// expressions its sentence states.
struct Shown
{
    int medians = 0;
    std::vector<QString> letters;
    std::vector<MExpression> stated;
    bool asksForX = false;
};

void readFigure(const MShape& shape, Shown& shown)
{
    for (int i = 0; i < shape.count(); ++i) {
        const MGeometryElement* element = shape.elementAt(i);
        if (auto* label = dynamic_cast<const MLabel*>(element))
            shown.letters.push_back(
                QString::fromUtf8(label->content().plainText().text()).trimmed());
        else if (auto* inner = dynamic_cast<const MShape*>(element)) {
            if (inner->style().colorRef() == 0xFF0000 && !inner->hasManualEdit())
                ++shown.medians;
            readFigure(*inner, shown);
        }
    }
}

Shown shownBy(const MExpQuestion& question)
{
    Shown shown;
    const MMathList statement = question.statement();
    std::vector<const MMathObject*> items;
    flatten(statement, items);
    bool first = true;
    for (const MMathObject* item : items) {
        if (item->shape() && !item->shape()->hasManualEdit()) {
            readFigure(*item->shape(), shown);
        } else if (item->shape()) {
            first = false;
        } else if (item->expression()) {
            if (first)
                shown.asksForX = true;
            else
                shown.stated.push_back(*item->expression());
            first = false;
        }
    }
    return shown;
}

// A letter's ink box, y up.
struct InkBox
{
    double left, right, bottom, top;
};

// The drawn segments and the letters with the boxes of their ink, nested shapes opened.
struct Drawn
{
    std::vector<std::pair<MPoint, MPoint>> segments;
    std::vector<std::pair<QString, InkBox>> letters;
};

void readDrawn(const MShape& shape, Drawn& drawn)
{
    for (int i = 0; i < shape.count(); ++i) {
        const MGeometryElement* element = shape.elementAt(i);
        if (auto* segment = dynamic_cast<const MSimpleLineSegment*>(element)) {
            drawn.segments.push_back({segment->startPoint(), segment->endPoint()});
        } else if (auto* label = dynamic_cast<const MLabel*>(element)) {
            int left = 0, right = 0, bottom = 0, top = 0;
            if (label->bounds(0, 0, left, right, bottom, top, true))
                drawn.letters.push_back(
                    {QString::fromUtf8(label->content().plainText().text()).trimmed(),
                     {double(left), double(right), double(bottom), double(top)}});
        } else if (auto* inner = dynamic_cast<const MShape*>(element)) {
            readDrawn(*inner, drawn);
        }
    }
}

double gapTo(const MPoint& p, const InkBox& ink)
{
    const double dx = std::max({ink.left - p.x, 0.0, p.x - ink.right});
    const double dy = std::max({ink.bottom - p.y, 0.0, p.y - ink.top});
    return std::hypot(dx, dy);
}

// The least distance between the segment and the box: 0 when the segment enters the box (the
// part of it inside the box's slabs, by clipping), else the nearest of its ends and the corners.
double gapTo(const std::pair<MPoint, MPoint>& segment, const InkBox& ink)
{
    const MPoint& a = segment.first;
    const MPoint& b = segment.second;
    double low = 0, high = 1;
    const double p[4] = {a.x - b.x, b.x - a.x, a.y - b.y, b.y - a.y};
    const double q[4] = {a.x - ink.left, ink.right - a.x, a.y - ink.bottom, ink.top - a.y};
    bool enters = true;
    for (int i = 0; i < 4 && enters; ++i) {
        if (p[i] == 0)
            enters = q[i] >= 0;
        else if (p[i] < 0)
            low = std::max(low, q[i] / p[i]);
        else
            high = std::min(high, q[i] / p[i]);
        enters = enters && low <= high;
    }
    if (enters)
        return 0;
    double gap = std::min(gapTo(a, ink), gapTo(b, ink));
    for (const MPoint& corner : {MPoint(ink.left, ink.bottom), MPoint(ink.right, ink.bottom),
                                 MPoint(ink.left, ink.top), MPoint(ink.right, ink.top)})
        gap = std::min(gap, pointToSegmentDistance(corner, a, b));
    return gap;
}

double valueOf(const MMathList& choice)
{
    double v = std::nan("");
    if (choice.count() == 1 && choice.itemAt(0)->expression())
        choice.itemAt(0)->expression()->evaluate(v);
    return v;
}

} // namespace

TEST(TriangleMediansTopic, SizeTableAndItsFallback)
{
    const int expected[] = {6, 8, 10, 12, 14, 16, 20, 50, 100, 1000};
    for (int position = 0; position < 10; ++position)
        EXPECT_EQ(expected[position], MTriangleMediansGenerator::largestNumberFor(position));
    for (int outside : {-1, 10, 42})
        EXPECT_EQ(13, MTriangleMediansGenerator::largestNumberFor(outside));
}

TEST(TriangleMediansTopic, NewSetsOpenWithTheSetsDefaults)
{
    MTriangleMediansGenerator set;
    EXPECT_EQ(savedTopicWith("MTriangleMediansGenerator", topicInts({1, 0, 3, 2, 1})),
              savedBytes(set));
    EXPECT_STREQ("Each figure shows a triangle with one or more of its medians.",
                 set.topicDirections().text());
    EXPECT_STREQ("MTriangleMediansOptions", qPrintable(set.optionsDialog()->objectName()));
    EXPECT_EQ(QStringLiteral("Medians of a Triangle"), set.optionsDialog()->windowTitle());
}

TEST(TriangleMediansTopic, RangeLabelShowsTheLargestLength)
{
    MTriangleMediansGenerator set;
    MTriangleMediansOptions& dialog = *set.typedOptions();
    dialog.updateData(false);
    auto* slider = child<QSlider>(set, "numRange");
    auto* label = child<QLabel>(set, "rangeLabel");
    ASSERT_NE(slider, nullptr);
    ASSERT_NE(label, nullptr);
    for (const auto& row : {std::pair<int, const char*>{0, "6"}, {9, "1000"}, {3, "12"}}) {
        slider->setValue(row.first);
        dialog.optionsChanged();
        EXPECT_EQ(QString::fromLatin1(row.second), label->text());
        EXPECT_EQ(row.first, dialog.numberSize);
    }
}

TEST(TriangleMediansTopic, PresetsSetTheirColumnsAndKeepTheQuestionType)
{
    MTriangleMediansGenerator set;
    MTriangleMediansOptions& dialog = *set.typedOptions();
    dialog.multipleChoice = 1;
    const auto values = [&] {
        return std::vector<int>{dialog.multipleChoice, dialog.numberSize, dialog.findLength,
                                dialog.complexity};
    };
    dialog.setEasyOptions();
    EXPECT_EQ((std::vector<int>{1, 1, 0, 0}), values());
    dialog.setMediumOptions();
    EXPECT_EQ((std::vector<int>{1, 3, 2, 1}), values());
    dialog.setHardOptions();
    EXPECT_EQ((std::vector<int>{1, 6, 2, 2}), values());
    dialog.updateData(false);
    EXPECT_TRUE(child<QAbstractButton>(set, "IDC_ANY")->isChecked());
    EXPECT_TRUE(child<QAbstractButton>(set, "IDC_TWOSTEP")->isChecked());
    EXPECT_TRUE(child<QAbstractButton>(set, "multipleChoice")->isChecked());
}

// A stored size outside the slider is kept and means 13; a kind or complexity no builder knows
// is brought back into range.
TEST(TriangleMediansTopic, DamagedOptionsLoadIntoRange)
{
    MTriangleMediansGenerator set;
    loadBytes(set, savedTopicWith("MTriangleMediansGenerator", topicInts({1, 1, 42, 7, -3})));
    EXPECT_EQ((std::vector<int>{1, 42, 2, 0}),
              (std::vector<int>{set.multipleChoice, set.numberSize, set.findLength,
                                set.complexity}));
    EXPECT_EQ(2, set.typedOptions()->findLength);
    for (auto& question : makeTopicQuestions(set, 4, 5)) {
        ASSERT_TRUE(question);
        EXPECT_TRUE(topicQuestionShapeFaults(*question, 401, MQuestion::MultipleChoice).isEmpty());
    }
}

TEST(TriangleMediansTopic, DescriptionFollowsTheDialogNotTheDrawnKind)
{
    struct Row
    {
        int findLength, complexity;
        const char* description;
    };
    const Row rows[] = {
        {0, 0, "Triangle Medians: Finding Side Lengths"},
        {1, 0, "Triangle Medians: Finding Median Lengths"},
        {2, 0, "Triangle Medians: Finding Side/Median Lengths"},
        {0, 1, "Triangle Medians: Side Lengths, Solve for x"},
        {2, 1, "Triangle Medians: Side/Median Lengths, Solve for x"},
        {1, 2, "Triangle Medians: Median Lengths, Solve for x, Then for Length"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.description);
        MTriangleMediansGenerator set;
        setTopicOptions<V>(set, {{&V::numberSize, 3},
                                 {&V::findLength, row.findLength},
                                 {&V::complexity, row.complexity}});
        auto made = makeTopicQuestions(set, 3, 7);
        for (auto& question : made) {
            ASSERT_TRUE(question);
            EXPECT_EQ(401, question->idConst(0));
            EXPECT_STREQ("Given a triangle and one or more of its medians: ",
                         question->prompt().text());
        }
        EXPECT_STREQ(row.description, set.description().text());
        EXPECT_STREQ("Each figure shows a triangle with one or more of its medians.",
                     set.topicDirections().text());
    }
}

// A median question shows at least two medians and the centroid's letter; a side question with
// one median never shows the centroid. The givens: one number, or two expressions in x.
TEST(TriangleMediansTopic, FiguresAndStatementsFollowTheKindAndComplexity)
{
    for (int findLength : {0, 1}) {
        for (int complexity : {0, 1, 2}) {
            MTriangleMediansGenerator set;
            setTopicOptions<V>(
                set,
                {{&V::numberSize, 3}, {&V::findLength, findLength}, {&V::complexity, complexity}});
            for (auto& question : makeTopicQuestions(set, 25, 11)) {
                ASSERT_TRUE(question);
                const Shown shown = shownBy(*question);
                ASSERT_GE(shown.medians, 1);
                ASSERT_LE(shown.medians, 3);
                // three vertices, a midpoint per median, and perhaps the centroid
                const int letters = int(shown.letters.size());
                const bool centroid = letters == 3 + shown.medians + 1;
                EXPECT_TRUE(centroid || letters == 3 + shown.medians);
                if (findLength == 1) {
                    EXPECT_GE(shown.medians, 2);
                    EXPECT_TRUE(centroid);
                }
                if (shown.medians == 1) {
                    EXPECT_FALSE(centroid);
                }
                EXPECT_EQ(complexity == 1, shown.asksForX);
                ASSERT_EQ(complexity == 0 ? 1u : 2u, shown.stated.size());
                if (complexity == 0) {
                    double v = 0;
                    EXPECT_TRUE(shown.stated[0].evaluate(v));
                    // A length with at most two decimal places.
                    EXPECT_NEAR(v * 100, std::round(v * 100), 1e-6);
                }
            }
        }
    }
}

// Lengths of 0 are no segments: every stated length is positive at the answer's x, also where
// a median drawn as a multiple of three would round to 0 (largest number 6).
TEST(TriangleMediansTopic, EveryStatedLengthIsPositiveAtTheAnswer)
{
    MTriangleMediansGenerator set;
    setTopicOptions<V>(set, {{&V::numberSize, 0}, {&V::findLength, 1}, {&V::complexity, 1}});
    for (auto& question : makeTopicQuestions(set, 150, 3)) {
        ASSERT_TRUE(question);
        MMathList answer;
        question->getChoice(question->answerIndex(), answer);
        const double x = valueOf(answer);
        for (const MExpression& stated : shownBy(*question).stated) {
            double v = 0;
            ASSERT_TRUE(stated.evaluate(v, 'x', x));
            EXPECT_GT(v, 1e-9);
            double magnitude = 0;
            // No number of a stated form exceeds the largest number.
            ASSERT_TRUE(stated.maxMagnitude(magnitude));
            EXPECT_LE(magnitude, 6);
        }
    }
}

// No two choices share a value, though they may be written apart (5 and 5.0, 7/2 and 3.5): a
// second right choice. In solve-for-x questions the wrong choices are lengths from 1 to the
// largest number.
TEST(TriangleMediansTopic, ChoicesDifferInValue)
{
    for (int complexity : {0, 1, 2}) {
        for (int size : {0, 3, 6}) {
            SCOPED_TRACE(complexity * 10 + size);
            MTriangleMediansGenerator set;
            setTopicOptions<V>(
                set, {{&V::numberSize, size}, {&V::findLength, 2}, {&V::complexity, complexity}});
            set.setAnswerFormat(8);
            const int largest = MTriangleMediansGenerator::largestNumberFor(size);
            for (auto& question : makeTopicQuestions(set, 60, 21)) {
                ASSERT_TRUE(question);
                std::vector<double> values;
                for (int i = 0; i < MExpQuestion::kChoiceCount; ++i) {
                    MMathList choice;
                    question->getChoice(i, choice);
                    const double v = valueOf(choice);
                    ASSERT_TRUE(std::isfinite(v));
                    for (double earlier : values)
                        EXPECT_GT(std::fabs(v - earlier), 1e-9) << v;
                    values.push_back(v);
                    if (complexity == 1 && i != question->answerIndex()) {
                        EXPECT_GE(v, 1);
                        EXPECT_LE(v, largest);
                    }
                }
            }
        }
    }
}

// Halves of odd lengths are written as decimals like every other length, so the answer never
// stands out among the choices as the one fraction.
TEST(TriangleMediansTopic, AnswersAreWrittenAsTheOtherLengthsAre)
{
    for (int complexity : {0, 2}) {
        MTriangleMediansGenerator set;
        setTopicOptions<V>(
            set, {{&V::numberSize, 3}, {&V::findLength, 0}, {&V::complexity, complexity}});
        set.setAnswerFormat(8);
        for (auto& question : makeTopicQuestions(set, 60, 5)) {
            ASSERT_TRUE(question);
            for (int i = 0; i < MExpQuestion::kChoiceCount; ++i) {
                MMathList choice;
                question->getChoice(i, choice);
                ASSERT_EQ(1, choice.count());
                const MExpression* e = choice.itemAt(0)->expression();
                ASSERT_TRUE(e);
                EXPECT_FALSE(QString::fromUtf8(e->toString().text()).contains(QLatin1Char('/')))
                    << e->toString().text();
            }
        }
    }
}

TEST(TriangleMediansTopic, MultipleChoiceRaisesTheTrailingSpaceForGood)
{
    MTriangleMediansGenerator set;
    auto free = makeTopicQuestions(set, 1, 2);
    ASSERT_TRUE(free[0]);
    EXPECT_EQ(MQuestion::FreeResponse, free[0]->answerFormat());
    EXPECT_EQ(480, set.spaceTrailing());
    set.setAnswerFormat(8);
    auto multiple = makeTopicQuestions(set, 1, 2);
    ASSERT_TRUE(multiple[0]);
    EXPECT_EQ(400, set.spaceTrailing());
    set.setAnswerFormat(9);
    auto later = makeTopicQuestions(set, 1, 2);
    ASSERT_TRUE(later[0]);
    EXPECT_EQ(400, later[0]->spaceTrailing());
}

// Each letter names the drawn point nearest its ink: the vertices, the midpoints the medians end
// at and the point where the medians meet. In flat triangles the widest gap between the medians
// may open towards a side close by; the centroid's letter must still stand nearer the centroid
// than any other point and beside it, and no letter may stand against a line that does not pass
// through its own point.
TEST(TriangleMediansTopic, EveryLetterStandsByItsOwnPointClearOfOtherLines)
{
    const double clearance = 20;
    // How far the centroid's letter may stand from it: four points of type.
    const double reach = 80;
    MTriangleMediansGenerator set;
    setTopicOptions<V>(set,
                       {{&V::numberSize, 8},
                        {&V::findLength, 1},
                        {&V::complexity,
                         1}}); // a median asked for: at least two medians and the centroid's letter
    for (quint32 seed = 1; seed <= 400; ++seed) {
        SCOPED_TRACE(seed);
        const std::unique_ptr<MExpQuestion> question = makeTopicQuestion(set, seed);
        ASSERT_TRUE(question);
        const MMathList statement = question->statement();
        std::vector<const MMathObject*> items;
        flatten(statement, items);
        Drawn drawn;
        for (const MMathObject* item : items) {
            if (item->shape() && !item->shape()->hasManualEdit())
                readDrawn(*item->shape(), drawn);
        }
        ASSERT_GE(drawn.segments.size(), 5u);
        // A median ends inside a side, away from the side's ends; the first two meet at the
        // centroid. The other lettered points are the segments' ends.
        const auto apart = [](const MPoint& p, const MPoint& q) {
            return std::hypot(p.x - q.x, p.y - q.y) > 1;
        };
        std::vector<std::pair<MPoint, MPoint>> medians;
        std::vector<MPoint> points;
        for (const auto& segment : drawn.segments) {
            for (const auto& side : drawn.segments) {
                if (&side != &segment && apart(segment.second, side.first) &&
                    apart(segment.second, side.second) &&
                    pointToSegmentDistance(segment.second, side.first, side.second) < 1) {
                    medians.push_back(segment);
                    break;
                }
            }
            for (const MPoint& end : {segment.first, segment.second}) {
                if (std::all_of(points.begin(), points.end(),
                                [&](const MPoint& p) { return apart(p, end); }))
                    points.push_back(end);
            }
        }
        ASSERT_GE(medians.size(), 2u);
        const auto& a = medians[0];
        const auto& b = medians[1];
        const double d = (a.second.x - a.first.x) * (b.second.y - b.first.y) -
                         (a.second.y - a.first.y) * (b.second.x - b.first.x);
        const double t = ((b.first.x - a.first.x) * (b.second.y - b.first.y) -
                          (b.first.y - a.first.y) * (b.second.x - b.first.x)) /
                         d;
        points.push_back(MPoint(a.first.x + (a.second.x - a.first.x) * t,
                                a.first.y + (a.second.y - a.first.y) * t));
        ASSERT_EQ(points.size(), drawn.letters.size()) << "a letter for every point";

        std::vector<bool> named(points.size(), false);
        for (const auto& letter : drawn.letters) {
            size_t nearest = 0;
            for (size_t k = 1; k < points.size(); ++k) {
                if (gapTo(points[k], letter.second) < gapTo(points[nearest], letter.second))
                    nearest = k;
            }
            EXPECT_FALSE(named[nearest])
                << letter.first.toStdString() << " stands nearer another letter's point";
            named[nearest] = true;
            const MPoint own = points[nearest];
            // The centroid's letter beside its point, however narrow the angles it stands in.
            if (nearest + 1 == points.size()) {
                EXPECT_LE(gapTo(own, letter.second), reach)
                    << letter.first.toStdString() << " stands far from the centroid";
            }
            for (const auto& line : drawn.segments) {
                if (pointToSegmentDistance(own, line.first, line.second) < 1)
                    continue;
                EXPECT_GE(gapTo(line, letter.second), clearance)
                    << letter.first.toStdString() << " stands against a line";
            }
        }
    }
}
