#include "SimilarTrianglesCheck.h"
#include "OptionSweep.h"

#include "LabelMakers.h"
#include "MExpression.h"
#include "MLabel.h"
#include "MLineSegment.h"
#include "MMathObject.h"
#include "MShape.h"
#include "MTriangle.h"
#include "MVerticalList.h"
#include "NotationBuilders.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

const QString kTest = QStringLiteral("State if the triangles in each pair are similar.");
const QString kTestWithReason = QStringLiteral(
    "State if the triangles in each pair are similar.  If so, state how you know they are "
    "similar.");
const QString kMissing =
    QStringLiteral("Find the missing length.  The triangles in each pair are similar.");

MMathList text(const char* shown)
{
    return MMathList(MMathObject(CString(shown)));
}

// The 3-4-5 shape (side 3 on the x axis), scaled.
std::unique_ptr<MTriangle> shape345(double scale)
{
    std::unique_ptr<MTriangle> t(new MTriangle(500.0, 300.0, 400.0, 0, CString()));
    t->scale(scale);
    return t;
}

void label(MTriangle& t, int side, int value)
{
    t.labelSideMeasure(side, value, 1, 1);
}

// The two triangles side by side in one group, the second 2000 units to the right.
MMathList apart(std::unique_ptr<MTriangle> first, std::unique_ptr<MTriangle> second)
{
    second->translateBy(2000, 0);
    MShape group;
    group.addElement(first.release());
    group.addElement(second.release());
    return MMathList(MMathObject(group));
}

MMathList statementWith(const MMathList& figure, const char* similarity)
{
    MVerticalList lines;
    lines.addLine(text(similarity));
    lines.addLine(text(" "));
    lines.addLine(figure);
    return MMathList(MMathObject(lines));
}

} // namespace

TEST(SimilarTrianglesCheck, ThreeLabelledSidesAreSimilarExactlyWhenProportionalInSomeOrder)
{
    struct Case
    {
        const char* what;
        int second[3];
        bool similar;
    };
    // The first shows 3, 4, 5 on its sides 1, 2, 3.
    const Case cases[] = {
        {"doubled", {6, 8, 10}, true},
        // The same lengths on other sides: SSS still holds with another correspondence.
        {"doubled, shown on other sides", {8, 10, 6}, true},
        {"one side off by one", {6, 8, 11}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto first = shape345(1);
        auto second = shape345(1.3);
        for (int k = 1; k <= 3; ++k) {
            label(*first, k, 2 + k);
            label(*second, k, c.second[k - 1]);
        }
        SimilarTrianglesCheck check;
        QString fault;
        ASSERT_TRUE(
            check.read(apart(std::move(first), std::move(second)), kTestWithReason, true, fault))
            << fault.toStdString();
        EXPECT_EQ(check.isRight(text("similar; SSS similarity")), c.similar);
        EXPECT_EQ(check.isRight(text("not similar")), !c.similar);
        // The reason names the criterion the figure shows.
        EXPECT_FALSE(check.isRight(text("similar; SAS similarity")));
        EXPECT_FALSE(check.isRight(text("similar")));
    }
}

TEST(SimilarTrianglesCheck, AnglesAreEqualByArcsOrByParallelSidesThroughAVertex)
{
    // Apart: equal arcs at two vertices prove AA; different counts prove nothing.
    for (bool sameCounts : {true, false}) {
        SCOPED_TRACE(sameCounts ? "same arcs" : "different arcs");
        auto first = shape345(1);
        auto second = shape345(1.3);
        first->addAngleArc(1, 1, 1.0, 255);
        first->addAngleArc(2, 2, 1.0, 255);
        second->addAngleArc(1, 1, 1.0, 255);
        second->addAngleArc(2, sameCounts ? 2 : 3, 1.0, 255);
        SimilarTrianglesCheck check;
        QString fault;
        ASSERT_TRUE(
            check.read(apart(std::move(first), std::move(second)), kTestWithReason, true, fault))
            << fault.toStdString();
        EXPECT_EQ(check.isRight(text("similar; AA similarity")), sameCounts);
    }
    // Joined at vertex 1 (vertical angles) with equally marked parallel sides 2: the angles at
    // vertex 2 are alternate angles, whichever way the shared line runs through the vertex.
    auto first = shape345(1);
    auto second = shape345(1.3);
    first->side(2)->addMarks(1, 0.5, 1.0, MVector(0, 0), 255);
    second->side(2)->addMarks(1, 0.5, 1.0, MVector(0, 0), 255);
    MTriangle* one = first.release();
    MTriangle* two = second.release();
    std::unique_ptr<MShape> joined(joinTrianglesAtVertex(one, 1, two, 1, 1));
    ASSERT_TRUE(joined);
    SimilarTrianglesCheck check;
    QString fault;
    ASSERT_TRUE(check.read(MMathList(MMathObject(*joined)), kTestWithReason, true, fault))
        << fault.toStdString();
    EXPECT_TRUE(check.isRight(text("similar; AA similarity")));
    EXPECT_FALSE(check.isRight(text("not similar")));
}

TEST(SimilarTrianglesCheck, TheMissingSideSolvesTheProportionOfCorrespondingSides)
{
    auto first = shape345(1);
    auto second = shape345(1.3);
    const char* firstNames = "ABC";
    const char* secondNames = "DEF";
    first->labelVerticesWithLetters(firstNames, "", 9, 30);
    second->labelVerticesWithLetters(secondNames, "", 9, 30);
    label(*first, 1, 6);
    label(*second, 1, 15);
    label(*first, 3, 10);
    std::unique_ptr<MLabel> unknown(makeItalicLabel("?", 9, 0));
    second->labelSide(3, *unknown, 0, MLabel::ModeAlong, false);
    SimilarTrianglesCheck check;
    QString fault;
    // The statement names the correspondence D-A, E-B, F-C: side DF matches AC, 10 x 15 / 6.
    ASSERT_TRUE(check.read(statementWith(apart(std::move(first), std::move(second)),
                                         "[triangle DEF] ~ [triangle ABC]"),
                           kMissing, true, fault))
        << fault.toStdString();
    EXPECT_TRUE(check.isRight(MMathList(MMathObject(MExpression(25)))));
    EXPECT_FALSE(check.isRight(MMathList(MMathObject(MExpression(24)))));
}

TEST(SimilarTrianglesCheck, ANestedPairIsAFaultWithoutOverlap)
{
    auto outer = shape345(1.3);
    auto inner = shape345(0.85);
    label(*outer, 2, 10);
    label(*inner, 2, 5);
    MTriangle* big = outer.release();
    MTriangle* small = inner.release();
    std::unique_ptr<MShape> nested(joinPolygonsAtVertex(big, 1, small, 1, 1));
    ASSERT_TRUE(nested);
    const MMathList statement = MMathList(MMathObject(*nested));
    SimilarTrianglesCheck check;
    QString fault;
    EXPECT_FALSE(check.read(statement, kTest, false, fault));
    EXPECT_TRUE(fault.contains(QLatin1String("overlap"))) << fault.toStdString();
    // Allowed, the shared angle and the proportional third sides are not enough by themselves.
    fault.clear();
    EXPECT_TRUE(check.read(statement, kTest, true, fault)) << fault.toStdString();
}

// Nested three-side pairs whose inner third side's length stands in the band between the two
// third sides, nearer the outer one, which carries its own length outside: each side keeps its
// own, so the pair reads as similar by SSS and SAS, the answer and the "None of these" choice
// agree with the figure.
TEST(SimilarTrianglesCheck, ANestedPairsInnerThirdSideKeepsItsLengthBesideTheOuterOne)
{
    // version, multiple choice, size, overlap, test, reason, statement, unknown in two places
    const struct
    {
        const char* options;
        int seed;
    } cases[] = {
        {"1,1,9,1,0,1,1,0", 204}, {"1,1,9,1,0,1,1,0", 250}, {"1,1,4,1,0,1,1,1", 2},
        {"1,1,4,1,0,1,0,0", 2},   {"1,1,8,1,0,1,1,0", 8},   {"1,1,0,1,0,1,1,0", 7},
        {"1,1,0,1,0,1,1,0", 20},
    };
    for (const auto& c : cases) {
        OptionList list;
        ASSERT_TRUE(parseOptionList(QString::fromLatin1(c.options), list.values));
        const OptionListResult result =
            checkOptionList(QStringLiteral("MSimilarTrianglesGenerator"), list, {c.seed});
        EXPECT_EQ(1, result.questions) << c.options << " seed " << c.seed;
        EXPECT_EQ(0, result.refused) << c.options << " seed " << c.seed;
        EXPECT_TRUE(result.faults.isEmpty()) << c.options << " seed " << c.seed << "\n"
                                             << result.faults.join(QLatin1Char('\n')).toStdString();
    }
}

// Nested three-side pairs whose inner third side's length once stood in the narrow angle at an
// inner vertex, nearer the arm's outer part than its own side (by its centre or by its box's
// edge), where it read as that part's:
// such a figure is drawn again, so the missing part solves to the answer. The first list over
// 300 seeds too.
TEST(SimilarTrianglesCheck, ANestedPairsInnerThirdSideLengthStandsClearlyBesideItsOwnSide)
{
    // version, multiple choice, size, overlap, missing side, reason, statement, unknown in two
    // places
    const struct
    {
        const char* options;
        std::vector<int> seeds;
    } cases[] = {
        {"1,0,6,1,1,1,1,1", {12, 14}},
        {"1,1,6,1,1,0,0,1", {12, 14}},
        // Solve for x: the length's box comes close to an arm, its centre does not.
        {"1,0,9,1,2,0,0,1", {97}},
        {"1,1,9,1,2,1,1,1", {97}},
        {"1,0,6,1,1,1,1,1", {}},
    };
    for (const auto& c : cases) {
        OptionList list;
        ASSERT_TRUE(parseOptionList(QString::fromLatin1(c.options), list.values));
        std::vector<int> seeds = c.seeds;
        for (int seed = 1; c.seeds.empty() && seed <= 300; ++seed)
            seeds.push_back(seed);
        const OptionListResult result =
            checkOptionList(QStringLiteral("MSimilarTrianglesGenerator"), list, seeds);
        EXPECT_EQ(int(seeds.size()), result.questions) << c.options;
        EXPECT_EQ(0, result.refused) << c.options;
        EXPECT_TRUE(result.faults.isEmpty()) << c.options << "\n"
                                             << result.faults.join(QLatin1Char('\n')).toStdString();
    }
}

// A measure standing near a wide angle, off its bisector, may lie on the bisector of a far narrow
// angle too: the figure is drawn to its measures, so it is the wide angle's, and the pair these
// questions show similar by AA reads so.
TEST(SimilarTrianglesCheck, AMeasureIsTheAngleItsDrawingAgreesWith)
{
    // version, multiple choice, size, overlap, test, reason, statement, unknown in two places
    const struct
    {
        const char* options;
        int seed;
    } cases[] = {
        {"1,1,9,1,0,1,1,0", 125}, {"1,1,10,1,0,1,1,0", 84}, {"1,0,3,0,0,0,0,0", 75},
        {"1,0,3,0,0,1,0,1", 75},  {"1,0,10,0,0,1,1,1", 84}, {"1,0,-1,0,0,0,1,0", 84},
    };
    for (const auto& c : cases) {
        OptionList list;
        ASSERT_TRUE(parseOptionList(QString::fromLatin1(c.options), list.values));
        const OptionListResult result =
            checkOptionList(QStringLiteral("MSimilarTrianglesGenerator"), list, {c.seed});
        EXPECT_EQ(1, result.questions) << c.options << " seed " << c.seed;
        EXPECT_TRUE(result.faults.isEmpty()) << c.options << " seed " << c.seed << "\n"
                                             << result.faults.join(QLatin1Char('\n')).toStdString();
    }
}
