// The triangle construction topic: its texts and given parts for each construction, the lengths
// its draws keep to, the triangle laid from three side lengths, and a damaged stored construction
// brought back into the topic's eleven.
#include "MConstructTrianglesGenerator.h"
#include "TopicTestSupport.h"

#include "MElementStyle.h"
#include "MExpQuestion.h"
#include "MLabel.h"
#include "MLineSegment.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MPointElement.h"
#include "MShape.h"
#include "MSimpleLineSegment.h"
#include "MTriangle.h"
#include "MVector.h"
#include "TitleCase.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

const char kTriangles[] = "MConstructTrianglesGenerator";

struct Leaves
{
    std::vector<const MSimpleLineSegment*> segments;
    QStringList labels;
};

Leaves leavesOf(const MShape& shape)
{
    Leaves out;
    for (const MGeometryElement* element : topicLeaves(shape)) {
        if (auto* segment = dynamic_cast<const MSimpleLineSegment*>(element))
            out.segments.push_back(segment);
        else if (auto* label = dynamic_cast<const MLabel*>(element))
            out.labels << QString::fromUtf8(label->content().plainText().text()).trimmed();
    }
    return out;
}

// The build step before the figure is fitted to the diagram size: lengths as drawn.
class Unscaled : public MConstructTrianglesGenerator
{
public:
    // The given figure's segments; the answer is dropped.
    std::vector<std::pair<MPoint, MPoint>> given(int construction)
    {
        constructionOptions()->construction = construction;
        MShape *work = nullptr, *answer = nullptr, *extra = nullptr;
        CString directions, title;
        buildFigures(work, answer, extra, directions, title);
        std::unique_ptr<MShape> owned(work), dropped(answer), hidden(extra);
        std::vector<std::pair<MPoint, MPoint>> out;
        if (!work)
            return out;
        for (const MSimpleLineSegment* s : leavesOf(*work).segments)
            out.push_back({s->startPoint(), s->endPoint()});
        return out;
    }
};

double lengthOf(const std::pair<MPoint, MPoint>& s)
{
    return pointDistance(s.first, s.second);
}

bool multipleOf(double value, double step)
{
    return std::fabs(value / step - std::round(value / step)) < 1e-9;
}

} // namespace

// Each construction writes its directions and title, and gives its parts: a bare triangle, no
// part at all, captioned segments, or segments and angles with their letters.
TEST(TrianglesConstructionTopic, TextsAndGivenParts)
{
    const struct
    {
        const char* directions;
        const char* title;
        int segments;
        const char* labels;
    } cases[] = {
        {"Construct a copy of each triangle given.", "Copying a Triangle", 3, ""},
        {"Construct a triangle whose sides are twice as long as the sides of the given triangle.",
         "Constructing a Triangle Twice as Large", 3, ""},
        {"Construct a triangle whose sides are half as long as the sides of the given triangle.",
         "Constructing a Triangle Half as Large", 3, ""},
        {"Construct an equilateral triangle.", "Construction: Equilateral Triangle", 0, ""},
        {"Construct an isosceles triangle given the length of the base and the length of the "
         "sides.",
         "Construct: Isosceles Triangle From Base + Side", 2, "Side:,Base:"},
        {"Construct an isosceles triangle given the length of the base and the length of the "
         "altitude.",
         "Construct: Isosceles Triangle From Base + Altitude", 2, "Altitude:,Base:"},
        {"Construct a right triangle given the hypotenuse and a leg.",
         "Construction: Right Triangle Given Hypotenuse + Leg (HL)", 2, "Hypotenuse:,Leg:"},
        {"Construct a triangle given the three side lengths.", "Construct a Triangle Given SSS", 3,
         "Side 3:,Side 2:,Side 1:"},
        {"Construct triangle ABC given two sides and the included angle.",
         "Construct a Triangle Given SAS", 4, "A,C,A,B,A"},
        {"Construct triangle ABC given two angles and the included side.",
         "Construct a Triangle Given ASA", 5, "A,C,A,C"},
        {"Construct a 30-60-90 triangle using the segment given as the hypotenuse.",
         "Constructing a 30-60-90 Triangle Given the Hypotenuse", 1, ""},
    };
    std::unique_ptr<MGenerator> set = makeTopicSet(kTriangles);
    ASSERT_TRUE(set);
    for (int construction = 0; construction < 11; ++construction) {
        const auto& c = cases[construction];
        chooseConstruction(*set, construction, 1);
        std::unique_ptr<MExpQuestion> question = makeTopicQuestion(*set, 5);
        ASSERT_TRUE(question && question->workShape() && question->answerShape()) << construction;
        EXPECT_EQ(std::string(c.directions), std::string(set->directions().text()));
        // The set prints its title in title case ("from" in lower case).
        EXPECT_EQ(std::string(titleCase(c.title).text()), std::string(set->description().text()));
        EXPECT_EQ(MConstructTrianglesGenerator::kTopicCode, question->idConst(0));
        EXPECT_EQ(construction, question->idConst(1));
        const Leaves given = leavesOf(*question->workShape());
        EXPECT_EQ(size_t(c.segments), given.segments.size()) << construction;
        const QString labels = QString::fromLatin1(c.labels);
        EXPECT_EQ(labels.isEmpty() ? QStringList() : labels.split(','), given.labels)
            << construction;
    }
}

// The lengths the draws keep to, before the figure is fitted: base and side multiples of 50 from
// 500 to 1500 with the base shorter than twice the side, the altitude from them; hypotenuse and
// leg multiples of 50 with the leg shorter than 0.95 times the hypotenuse (the other leg given
// when it is clearly shorter); SAS sides at least 150; a hypotenuse of 1500 to 2500 by 100,
// turned by a multiple of 15 degrees.
TEST(TrianglesConstructionTopic, DrawnLengthsKeepTheirBounds)
{
    Unscaled topic;
    for (quint32 seed = 1; seed <= 60; ++seed) {
        threadSrand(seed);
        auto isosceles = topic.given(MConstructTrianglesGenerator::kIsoscelesBaseSide);
        ASSERT_EQ(2u, isosceles.size());
        const double side = lengthOf(isosceles[0]), base = lengthOf(isosceles[1]);
        for (double length : {side, base}) {
            EXPECT_TRUE(multipleOf(length, 50)) << length;
            EXPECT_GE(length, 500);
            EXPECT_LE(length, 1500);
        }
        EXPECT_LT(base, 2 * side);

        auto withAltitude = topic.given(MConstructTrianglesGenerator::kIsoscelesBaseAltitude);
        ASSERT_EQ(2u, withAltitude.size());
        const double altitude = lengthOf(withAltitude[0]), b = lengthOf(withAltitude[1]);
        EXPECT_TRUE(multipleOf(b, 50));
        const double s = std::sqrt(altitude * altitude + b * b / 4);
        EXPECT_TRUE(multipleOf(std::round(s * 1e6) / 1e6, 50)) << s;

        auto right = topic.given(MConstructTrianglesGenerator::kRightHypotenuseLeg);
        ASSERT_EQ(2u, right.size());
        const double hypotenuse = lengthOf(right[0]), leg = lengthOf(right[1]);
        EXPECT_TRUE(multipleOf(hypotenuse, 50));
        const double other = std::sqrt(hypotenuse * hypotenuse - leg * leg);
        if (multipleOf(leg, 50)) {
            EXPECT_LT(leg, 0.95 * hypotenuse);
            EXPECT_GE(other, 0.75 * leg - 1e-9);
        } else {
            EXPECT_TRUE(multipleOf(std::round(other * 1e6) / 1e6, 50)) << other;
            EXPECT_LT(leg, 0.75 * other);
        }

        for (const auto& part : topic.given(MConstructTrianglesGenerator::kSideAngleSide))
            EXPECT_GE(lengthOf(part), 150 - 1e-9);

        auto thirty = topic.given(MConstructTrianglesGenerator::kThirtySixtyNinety);
        ASSERT_EQ(1u, thirty.size());
        EXPECT_TRUE(multipleOf(lengthOf(thirty[0]) + 1e-9, 100));
        EXPECT_GE(lengthOf(thirty[0]), 1500 - 1e-6);
        EXPECT_LE(lengthOf(thirty[0]), 2500 + 1e-6);
        const MVector along(thirty[0].first, thirty[0].second);
        EXPECT_TRUE(multipleOf(std::round(along.angle() * 1e6) / 1e6, 15)) << along.angle();
    }
}

// What a figure of given rows and a construction beside them prints too close: a caption whose
// ink, widened by the margin, reaches the other caption's or a coloured line or dot of the
// construction. Black lines are the given segments the captions stand before.
QStringList captionsCrowded(const MShape& figure, int margin)
{
    std::vector<const MLabel*> captions;
    std::vector<const MSimpleLineSegment*> lines;
    std::vector<const MPointElement*> dots;
    for (const MGeometryElement* element : topicLeaves(figure)) {
        const int colour = element->style().colorRef();
        if (auto* label = dynamic_cast<const MLabel*>(element))
            captions.push_back(label);
        else if (auto* line = dynamic_cast<const MSimpleLineSegment*>(element)) {
            if (colour != 0)
                lines.push_back(line);
        } else if (auto* dot = dynamic_cast<const MPointElement*>(element)) {
            if (colour != 0xFFFFFF)
                dots.push_back(dot);
        }
    }
    struct Box
    {
        int left, right, bottom, top;
        bool holds(const MPoint& p) const
        {
            return p.x >= left && p.x <= right && p.y >= bottom && p.y <= top;
        }
    };
    auto inkOf = [margin](const MGeometryElement& e) {
        Box b{0, 0, 0, 0};
        e.bounds(0, 0, b.left, b.right, b.bottom, b.top, true);
        return Box{b.left - margin, b.right + margin, b.bottom - margin, b.top + margin};
    };
    QStringList faults;
    for (size_t i = 0; i < captions.size(); ++i) {
        const QString text = QString::fromUtf8(captions[i]->content().plainText().text()).trimmed();
        const Box box = inkOf(*captions[i]);
        for (size_t j = i + 1; j < captions.size(); ++j) {
            const Box other = inkOf(*captions[j]);
            if (box.left < other.right && other.left < box.right && box.bottom < other.top &&
                other.bottom < box.top)
                faults << text + " touches another caption";
        }
        for (const MSimpleLineSegment* line : lines) {
            for (int k = 0; k <= 200; ++k) {
                const double t = k / 200.0;
                const MPoint p(
                    line->startPoint().x + t * (line->endPoint().x - line->startPoint().x),
                    line->startPoint().y + t * (line->endPoint().y - line->startPoint().y));
                if (box.holds(p)) {
                    faults << text + " touches a line";
                    break;
                }
            }
        }
        for (const MPointElement* dot : dots) {
            const Box ink = inkOf(*dot);
            if (box.left < ink.right && ink.left < box.right && box.bottom < ink.top &&
                ink.bottom < box.top)
                faults << text + " touches a dot";
        }
    }
    return faults;
}

// Scaling leaves captions their size: in every diagram size, with the work shown or hidden,
// the given rows' captions keep clear of each other and of the triangle, both in the figure the
// page draws and in the answer key's smaller one.
TEST(TrianglesConstructionTopic, IsoscelesCaptionsKeepClearAfterScaling)
{
    constexpr int kMargin = 20;
    for (int construction : {int(MConstructTrianglesGenerator::kIsoscelesBaseSide),
                             int(MConstructTrianglesGenerator::kIsoscelesBaseAltitude)}) {
        for (int size = 0; size < 3; ++size) {
            for (int showWork = 0; showWork < 2; ++showWork) {
                std::unique_ptr<MGenerator> set =
                    makeConstructionSet(kTriangles, construction, showWork);
                auto& topic = dynamic_cast<MConstructionGenerator&>(*set);
                topic.constructionOptions()->diagramSize = size;
                topic.optionsFromDialog();
                for (quint32 seed = 1; seed <= 12; ++seed) {
                    SCOPED_TRACE(testing::Message()
                                 << "construction " << construction << " size " << size << " work "
                                 << showWork << " seed " << seed);
                    std::unique_ptr<MExpQuestion> q = makeTopicQuestion(*set, seed);
                    ASSERT_TRUE(q && q->workShape() && q->answerShape());
                    MShape drawn(*q->workShape());
                    drawn.appendCopies(*q->answerShape());
                    EXPECT_EQ("", captionsCrowded(drawn, kMargin).join("; ").toStdString())
                        << "as drawn";
                    MMathList key;
                    ASSERT_EQ(1, q->getChoice(q->answerIndex(), key));
                    ASSERT_TRUE(key.count() == 1 && key.itemAt(0) && key.itemAt(0)->shape());
                    EXPECT_EQ(
                        "",
                        captionsCrowded(*key.itemAt(0)->shape(), kMargin).join("; ").toStdString())
                        << "in the key";
                }
            }
        }
    }
}

// Three side lengths lay vertex 1 at the origin, vertex 2 on +x at the first length and vertex 3
// above, the second length from vertex 1 and the third from vertex 2.
TEST(TrianglesConstructionTopic, TriangleFromSidesPutsVertexTwoOnTheAxis)
{
    std::unique_ptr<MTriangle> t(MConstructTrianglesGenerator::newTriangleFromSides(300, 400, 500));
    EXPECT_TRUE(MVector(t->vertex(1)).isEqual(MVector(0, 0)));
    EXPECT_TRUE(MVector(t->vertex(2)).isEqual(MVector(300, 0)));
    EXPECT_NEAR(0, t->vertex(3).x, 1e-9);
    EXPECT_NEAR(400, t->vertex(3).y, 1e-9);
    EXPECT_NEAR(90, t->angle(1), 1e-9);
}

// A stored construction outside the eleven (a damaged file) is brought to the nearest one and
// still makes a question with both figures.
TEST(TrianglesConstructionTopic, StoredConstructionOutOfRangeIsClamped)
{
    std::unique_ptr<MGenerator> set = makeTopicSet(kTriangles);
    const struct
    {
        qint32 stored, loaded;
    } cases[] = {{11, 10}, {1000, 10}, {-1, 0}, {7, 7}};
    for (const auto& c : cases) {
        loadBytes(*set, savedTopicWith(kTriangles, topicInts({1, 0, 1, 1, c.stored})));
        EXPECT_EQ(topicInts({1, 0, 1, 1, c.loaded}), set->optionsData()) << c.stored;
        std::unique_ptr<MExpQuestion> question = makeTopicQuestion(*set, 9);
        ASSERT_TRUE(question && question->workShape() && question->answerShape());
        EXPECT_EQ(c.loaded, question->idConst(1));
    }
}
