/*
 * Tests the check on statements built by hand, and then on questions made by the topic's own
 * generator. The helpers put together the forms that read() tells apart: two labelled solids, two
 * figures over their measures, and columns of text. Each hand-made test reads a statement first
 * and then asks isRight() about right answers and likely wrong ones. One check object serves
 * several statements in a test, so these also rely on read() clearing its earlier result.
 */
#include "SimilarSolidsCheck.h"
#include "MSimilarSolidsGenerator.h"
#include "TopicChecks.h"
#include "TopicTestSupport.h"

#include "MCylinder.h"
#include "MExpression.h"
#include "MLabel.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MRectangularPrismEx.h"
#include "MShape.h"
#include "MSphere.h"
#include "MTerm.h"
#include "MVariable.h"
#include "MVerticalList.h"
#include "RandomNumbers.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

MMathList text(const char* shown)
{
    return MMathList(MMathObject(CString(shown)));
}

MLabel dimension(const char* shown)
{
    // The text must be a whole number, one space and a lower-case unit, as readDimension accepts
    // nothing else.
    return MLabel(MMathObject(CString(shown)), MPoint(0, 0), MLabel::Centred);
}

// n, times pi when asked, then the unit text: "SA = " 24π " cm²".
MMathList measure(const char* caption, int n, bool pi, const char* unit)
{
    MExpression value(n);
    if (pi) {
        // Pi goes in as a symbol of the expression, not as text, so the check has to recognise it
        // in the form in which an expression is read back.
        value = value * MExpression(MTerm(int(SymbolPi), 1, 1));
        value.simplify(kSimplifyExpand);
    }
    MMathList list{MMathObject(caption)};
    list.append(MMathObject(value));
    list.append(MMathObject(unit));
    return list;
}

MMathList ratio(int a, int b)
{
    // The terms are taken as given and not reduced, so a test can offer 2 : 6 as a wrong answer.
    MMathList list{MMathObject(MExpression(a))};
    list.append(MMathObject(" : "));
    list.append(MMathObject(MExpression(b)));
    return list;
}

MMathList joined(std::initializer_list<MMathList> parts)
{
    // The order of the parts is kept, and isRight() depends on it.
    MMathList list;
    bool first = true;
    for (const MMathList& part : parts) {
        if (!first)
            list.append(MMathObject(",  "));
        list.append(part);
        first = false;
    }
    return list;
}

MMathList yesWith(const MMathList& factor)
{
    // Builds the "Yes; 1 : 3" form, which only a judged pair accepts.
    MMathList list = text("Yes");
    list.append(MMathObject("; "));
    list.append(factor);
    return list;
}

MRectangularPrismEx* box(const char* a, const char* b, const char* c)
{
    // The seed is fixed before the solid is built, so a random choice made while drawing it comes
    // out the same on each run. The drawn size is also the same for every box: the check goes by
    // the labels of a box, not by its lengths.
    threadSrand(7);
    auto* solid = new MRectangularPrismEx(600, 900, 1200, CString());
    solid->labelSide1(dimension(a));
    solid->labelSide4(dimension(b));
    solid->labelHeight(dimension(c));
    return solid;
}

// A cylinder with its height and either its radius or its diameter labelled.
MCylinder* cylinder(const char* height, const char* radial, bool diameter)
{
    threadSrand(8);
    auto* solid = new MCylinder(1000, 500, 0, CString());
    solid->labelHeight(dimension(height), true, 0.0, MLabel::ModeAlong);
    // The labels differ only in where they are attached; the check must tell a radius from a
    // diameter by the segment drawn with it.
    if (diameter)
        solid->labelDiameter(dimension(radial));
    else
        solid->labelRadius(dimension(radial));
    return solid;
}

MMathList pairOf(MShape* left, MShape* right)
{
    // Takes over both solids and deletes them once the list is built, so pass two separate, newly
    // made ones and do not use them afterwards. The spacing between them is an item of its own and
    // brings the count to the three that read() expects.
    MMathList list(MMathObject(static_cast<const MShape&>(*left)));
    list.append(MMathObject("           "));
    list.append(MMathObject(static_cast<const MShape&>(*right)));
    delete left;
    delete right;
    return list;
}

MMathList columnOf(std::initializer_list<MMathList> lines)
{
    // The column becomes the only item of the list; two such lists with a spacer between them make
    // a statement of two columns.
    MVerticalList column;
    for (const MMathList& line : lines)
        column.addLine(line);
    return MMathList(MMathObject(column));
}

} // namespace

// A box's edges compare in any order: 2, 3, 4 against 6, 12, 9 is 1 : 3 whichever edge carries
// which number; against 6, 9, 10 it is no pair of similar boxes.
TEST(SimilarSolidsCheck, BoxesAreSimilarWhenTheirSortedEdgesAreProportional)
{
    // Doubled and sorted, the edges are 4, 6, 8 and 12, 18, 24, so every cross product agrees and
    // the factor is 4 : 12, or 1 : 3.
    SimilarSolidsCheck check;
    QString fault;
    ASSERT_TRUE(
        check.read(pairOf(box("2 cm", "3 cm", "4 cm"), box("6 cm", "12 cm", "9 cm")), fault))
        << fault.toStdString();
    EXPECT_TRUE(check.isRight(text("Yes")));
    EXPECT_FALSE(check.isRight(text("No")));
    EXPECT_TRUE(check.isRight(yesWith(ratio(1, 3))));
    EXPECT_FALSE(check.isRight(yesWith(ratio(3, 1))));
    EXPECT_FALSE(check.isRight(yesWith(ratio(2, 6))));
    EXPECT_TRUE(check.isRight(joined({ratio(1, 3), ratio(1, 9), ratio(1, 27)})));
    // The right three ratios with surface area and volume exchanged must fail.
    EXPECT_FALSE(check.isRight(joined({ratio(1, 3), ratio(1, 27), ratio(1, 9)})));

    // Now 4, 6, 8 stand against 12, 18, 20. The first two still agree, and only the last edge
    // breaks the proportion, so a comparison that stopped early would miss it.
    ASSERT_TRUE(
        check.read(pairOf(box("2 cm", "3 cm", "4 cm"), box("6 cm", "9 cm", "10 cm")), fault))
        << fault.toStdString();
    EXPECT_TRUE(check.isRight(text("No")));
    EXPECT_FALSE(check.isRight(text("Yes")));
    EXPECT_FALSE(check.isRight(yesWith(ratio(1, 3))));
    // The form is judged apart from the value: "No" is well formed, while 2 : 6 is faulted for its
    // common factor.
    EXPECT_EQ(QString(), check.answerFormFault(text("No")));
    EXPECT_NE(QString(), check.answerFormFault(yesWith(ratio(2, 6))));
}

// A diameter is twice the radius: height 4 with radius 3 matches height 8 with diameter 12, not
// height 8 with radius 12.
TEST(SimilarSolidsCheck, DiameterLabelsCountAsTwiceTheRadius)
{
    SimilarSolidsCheck check;
    QString fault;
    // The dims are 8, 6 and 16, 12: lengths and radius are doubled, the diameter is taken as it
    // is. Both pairs give 1 : 2.
    ASSERT_TRUE(
        check.read(pairOf(cylinder("4 ft", "3 ft", false), cylinder("8 ft", "12 ft", true)), fault))
        << fault.toStdString();
    EXPECT_TRUE(check.isRight(text("Yes")));
    EXPECT_TRUE(check.isRight(yesWith(ratio(1, 2))));
    // The same numbers with 12 as a radius give 16, 24 for the second solid, and 8 * 24 differs
    // from 6 * 16.
    ASSERT_TRUE(check.read(
        pairOf(cylinder("4 ft", "3 ft", false), cylinder("8 ft", "12 ft", false)), fault))
        << fault.toStdString();
    EXPECT_TRUE(check.isRight(text("No")));
    // Two labels of different units are no pair.
    EXPECT_FALSE(check.read(
        pairOf(cylinder("4 ft", "3 ft", false), cylinder("8 yd", "6 yd", false)), fault));
}

// Volumes 16π and 54π are 2 : 3 cubed; surface areas 12 and 27 are 2 : 3 squared; 16 and 50
// give no whole scale factor.
TEST(SimilarSolidsCheck, ScaleFactorFromVolumesOrSurfaceAreas)
{
    const auto figure = [](const MMathList& value) {
        threadSrand(9);
        const MSphere sphere(500, 0, CString());
        // The blank line is needed: the measure is read from the third line, and a column of two
        // lines is not accepted.
        return columnOf(
            {MMathList(MMathObject(static_cast<const MShape&>(sphere))), text(" "), value});
    };
    const auto pair = [&](const MMathList& left, const MMathList& right) {
        MMathList list = figure(left);
        list.append(MMathObject("           "));
        list.append(figure(right));
        return list;
    };
    SimilarSolidsCheck check;
    QString fault;
    // 16 : 54 reduces to 8 : 27. The wrong answers below are that ratio with no root taken, and
    // the right one reversed.
    ASSERT_TRUE(check.read(
        pair(measure("V = ", 16, true, " m\u00B3"), measure("V = ", 54, true, " m\u00B3")), fault))
        << fault.toStdString();
    EXPECT_TRUE(check.isRight(ratio(2, 3)));
    EXPECT_FALSE(check.isRight(ratio(8, 27)));
    EXPECT_FALSE(check.isRight(ratio(3, 2)));
    // 12 : 27 reduces to 4 : 9, which shows that the numbers are reduced before their roots are
    // sought.
    ASSERT_TRUE(check.read(
        pair(measure("SA = ", 12, false, " m\u00B2"), measure("SA = ", 27, false, " m\u00B2")),
        fault))
        << fault.toStdString();
    EXPECT_TRUE(check.isRight(ratio(2, 3)));
    EXPECT_FALSE(check.isRight(ratio(4, 9)));
    // 16 : 50 reduces to 8 : 25, and 25 is no cube.
    EXPECT_FALSE(check.read(
        pair(measure("V = ", 16, false, " m\u00B3"), measure("V = ", 50, false, " m\u00B3")),
        fault));
}

// The larger solid from the smaller: SA x (q/p)^2, V x (q/p)^3; a missing volume from both
// surface areas, a missing surface area from both volumes; pi stays with the values.
TEST(SimilarSolidsCheck, MeasuresOfTheOtherSolid)
{
    SimilarSolidsCheck check;
    QString fault;
    // The ratio is appended to the caption, so the line reads "scale factor = 2 : 5", one of the
    // two wordings the check knows.
    MMathList given = text("scale factor = ");
    given.append(ratio(2, 5));
    ASSERT_TRUE(check.read(columnOf({given, measure("SA = ", 8, true, " in\u00B2"),
                                     measure("V = ", 16, true, " in\u00B3")}),
                           fault))
        << fault.toStdString();
    EXPECT_TRUE(check.isRight(joined(
        {measure("SA = ", 50, true, " in\u00B2"), measure("V = ", 250, true, " in\u00B3")})));
    // The right numbers without pi are wrong.
    EXPECT_FALSE(check.isRight(joined(
        {measure("SA = ", 50, false, " in\u00B2"), measure("V = ", 250, false, " in\u00B3")})));
    // 20 is 8 * 5 / 2, the surface area scaled by the factor itself instead of its square.
    EXPECT_FALSE(check.isRight(joined(
        {measure("SA = ", 20, true, " in\u00B2"), measure("V = ", 250, true, " in\u00B3")})));

    const auto columns = [](const MMathList& first, const MMathList& second) {
        MMathList list = first;
        list.append(MMathObject("         "));
        list.append(second);
        return list;
    };
    // Serves both questions below. It is the larger solid here, at 3 : 2, so the values asked for
    // are smaller than the given ones.
    const MMathList solid1 = columnOf({text("Solid #1"), measure("SA = ", 18, false, " km\u00B2"),
                                       measure("V = ", 54, false, " km\u00B3")});
    ASSERT_TRUE(check.read(
        columns(solid1, columnOf({text("Solid #2"), measure("SA = ", 8, false, " km\u00B2"),
                                  text("V = ?")})),
        fault))
        << fault.toStdString();
    // 18 : 8 gives 3 : 2, and 54 * 8 / 27 = 16. The wrong 24 is 54 * 4 / 9, scaled by the square,
    // and the last choice has the right number in another unit.
    EXPECT_TRUE(check.isRight(measure("V = ", 16, false, " km\u00B3")));
    EXPECT_FALSE(check.isRight(measure("V = ", 24, false, " km\u00B3")));
    EXPECT_FALSE(check.isRight(measure("V = ", 16, false, " cm\u00B3")));
    ASSERT_TRUE(check.read(columns(solid1, columnOf({text("Solid #2"), text("SA = ?"),
                                                     measure("V = ", 16, false, " km\u00B3")})),
                           fault))
        << fault.toStdString();
    // 54 : 16 gives 3 : 2 again, and 18 * 4 / 9 = 8; the wrong 12 is 18 * 2 / 3.
    EXPECT_TRUE(check.isRight(measure("SA = ", 8, false, " km\u00B2")));
    EXPECT_FALSE(check.isRight(measure("SA = ", 12, false, " km\u00B2")));
}

// Every kind in every form (word pair, ratio form, pi, the judged kind with and without the scale
// factor, both answer formats) checks out against what its questions show.
TEST(SimilarSolidsCheck, EveryKindChecksOut)
{
    const QString className = QStringLiteral("MSimilarSolidsGenerator");
    // The environment variable raises the number of questions for a longer run; unset, zero or
    // negative, it leaves two for each form.
    const int perForm = qEnvironmentVariableIntValue("SIMILAR_SOLIDS_SEEDS") > 0
                            ? qEnvironmentVariableIntValue("SIMILAR_SOLIDS_SEEDS")
                            : 2;
    // The remainder by 8 picks the kind, with 7 standing for kind 0 with the scale factor stated,
    // and the quotient runs through 16 settings of four switches. Form 47, for example, is kind 0
    // with the scale factor, format 8, ratioForm 1, and terminology and leavePi 0.
    for (int form = 0; form < 8 * 16; ++form) {
        const int kind = form % 8 == 7 ? 0 : form % 8;
        const int format = (form / 8) % 2 ? 8 : 9;
        auto set = makeTopicSet("MSimilarSolidsGenerator", TopicStart::Defaults, format);
        auto* topic = dynamic_cast<MSimilarSolidsGenerator*>(set.get());
        ASSERT_TRUE(topic);
        topic->questionKind = kind;
        topic->stateScaleFactor = form % 8 == 7 ? 1 : (form / 16) % 2;
        topic->ratioForm = (form / 32) % 2;
        topic->leavePi = (form / 64) % 2;
        // Shares its switch with stateScaleFactor, so apart from remainder 7 the two change
        // together.
        topic->terminology = (form / 16) % 2;
        // Comes after the last option is set and before any question is made; keep that order when
        // adding an option.
        topic->optionsToDialog();
        const QString where = QStringLiteral("form %1").arg(form);
        for (auto& question : makeTopicQuestions(*set, perForm, 5 + form)) {
            // A question that could not be made ends the test here, before it is dereferenced
            // below.
            ASSERT_TRUE(question) << where.toStdString();
            const QStringList faults = checkMadeQuestion(className, *question, *set, format, where);
            EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
        }
    }
}
