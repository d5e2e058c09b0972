/*
 * Tries the circle check on equations, prompts, written answers and drawn planes whose verdict is
 * known in advance. The helpers at the top build what a question holds: an equation as a one-item
 * statement, a column of named or bare values, a plane with one circle on it. The tests go from
 * the inside out: reading a circle from an equation, refusing statements, judging written answers,
 * judging drawings, and last whole questions made by the generator. A check object must read a
 * question first; isRight and answerFormFault then judge choices against what was read.
 */
#include "PropertiesCircleCheck.h"

#include "MPropertiesCircleGenerator.h"
#include "TopicChecks.h"
#include "TopicTestSupport.h"

#include "MConicCircle.h"
#include "MEquation.h"
#include "MExpQuestion.h"
#include "MExpression.h"
#include "MGeometryGraph.h"
#include "MLabel.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MOrderedPair.h"
#include "MSimpleEllipse.h"
#include "MVector.h"
#include "MVerticalList.h"

#include <QString>

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

namespace {

MEquation equationOf(const char* left, const char* right)
{
    return MEquation(MExpression(left), MExpression(right));
}

MMathList statementOf(const char* left, const char* right)
{
    return MMathList(MMathObject(equationOf(left, right)));
}

// Without simplify the root stays as written, so √8 and 2√2 come out as two expressions of equal
// value, one wrong in form and one right.
MExpression rootOf(int n, bool simplify)
{
    MExpression root;
    makeSquareRoot(root, MExpression(n));
    if (simplify)
        root.simplify(kSimplifyExpand);
    return root;
}

// A column of lines, each an optional name and a value.
MMathList column(std::initializer_list<std::pair<const char*, MMathObject>> lines)
{
    // A null name leaves the line with its value alone, which is how the tests write an answer
    // without "Center: " or "Radius: ".
    MVerticalList list;
    for (const auto& line : lines) {
        MMathList items;
        if (line.first)
            items.append(MMathObject(line.first));
        items.append(line.second);
        list.addLine(items);
    }
    return MMathList(MMathObject(list));
}

MMathObject pair(int x, int y)
{
    return MMathObject(MOrderedPair(MExpression(x), MExpression(y)));
}

// A plane as the topic draws it, with the circle of centre (h, k) and radius squared r2.
std::unique_ptr<MGeometryGraph> planeWith(int h, int k, int r2)
{
    std::unique_ptr<MGeometryGraph> plane(MPropertiesCircleGenerator::makePlane(1872));
    MConicCircle circle;
    circle.setCenterAndRadiusSquared(MOrderedPair(MExpression(h), MExpression(k)), MExpression(r2));
    // ASSERT_NE cannot stand in a function that returns a value, so a circle that is not drawn
    // marks the test as failed while the plane is still returned.
    EXPECT_NE(nullptr, circle.drawOnGraph(plane.get()));
    return plane;
}

// Takes the plane over from the caller: after release the unique_ptr is empty and the pointer goes
// to MMathObject as a plain MShape.
MMathList asChoice(std::unique_ptr<MGeometryGraph> plane)
{
    return MMathList(MMathObject(static_cast<MShape*>(plane.release())));
}

TEST(PropertiesCircleCheck, CircleReadFromEitherForm)
{
    // The general forms follow from completing the square: 4x² + 4y² - 4x - 35 = 0 divided by 4 is
    // (x - 0.5)² + y² = 9, so the centre is (0.5, 0) and the radius 3. The refused rows have, in
    // order, unequal square terms, an xy term, a radius squared of -4, a cubic term and no square
    // terms.
    const struct
    {
        const char* left;
        const char* right;
        bool ok;
        double h, k, r;
        bool standard;
    } cases[] = {
        {"(x-2)^2+(y+3)^2", "16", true, 2, -3, 4, true},
        {"x^2+y^2-4x+6y-3", "0", true, 2, -3, 4, false},
        {"x^2+y^2", "10", true, 0, 0, 3.16227766, true},
        {"4x^2+4y^2-4x-35", "0", true, 0.5, 0, 3, false},
        // the same circle with its general form doubled: no standard form
        {"2x^2+2y^2-8x+12y-6", "0", true, 2, -3, 4, false},
        {"x^2+2y^2", "4", false, 0, 0, 0, false},
        {"x^2+y^2+xy", "4", false, 0, 0, 0, false},
        {"x^2+y^2+4", "0", false, 0, 0, 0, false},
        {"x^3+y^2", "4", false, 0, 0, 0, false},
        {"x+y", "4", false, 0, 0, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.left);
        ShownCircle circle;
        bool standard = false;
        double largest = 0;
        QString fault;
        ASSERT_EQ(c.ok, PropertiesCircleCheck::circleOfEquation(equationOf(c.left, c.right), circle,
                                                                standard, largest, fault))
            << fault.toStdString();
        // The zeros in a refused row are fillers and are not compared; what counts is that the
        // refusal comes with a message.
        if (!c.ok) {
            EXPECT_FALSE(fault.isEmpty());
            continue;
        }
        // The table gives √10 rounded to eight decimals, so the values can be compared only within
        // a tolerance.
        EXPECT_NEAR(c.h, circle.h, 1e-7);
        EXPECT_NEAR(c.k, circle.k, 1e-7);
        EXPECT_NEAR(c.r, circle.radius, 1e-7);
        EXPECT_EQ(c.standard, standard);
    }
}

TEST(PropertiesCircleCheck, StatementsTheCheckRefuses)
{
    // The two rows with x² + y² = 9 hold a good circle and fail by their prompt. x² + y² + 1000x =
    // 0 is a circle too, of centre (-500, 0) and radius 500, and is still refused, while x² = 9
    // has no y² term.
    const struct
    {
        const char* prompt;
        const char* description;
        const char* left;
        const char* right;
    } cases[] = {
        {"Sketch: ", "", "x^2+y^2", "9"},
        {"Find the diameter: ", "", "x^2+y^2", "9"},
        // a general form where the set promises standard form
        {"Graph: ", "Graphing Circles Given Standard Form", "x^2+y^2-9", "0"},
        {"Graph: ", "", "x^2+y^2+1000x", "0"},
        {"Find the center: ", "", "x^2", "9"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.prompt);
        PropertiesCircleCheck check;
        QString fault;
        EXPECT_FALSE(check.readQuestion(QString::fromLatin1(c.prompt),
                                        QString::fromLatin1(c.description),
                                        statementOf(c.left, c.right), fault));
        EXPECT_FALSE(fault.isEmpty());
    }
}

TEST(PropertiesCircleCheck, WrittenCentreAndRadius)
{
    // (x - 2)^2 + (y + 3)^2 = 8: centre (2, -3), radius 2√2.
    const MMathList statement = statementOf("(x-2)^2+(y+3)^2", "8");
    const MMathObject radius(rootOf(8, true));
    const MMathObject unsimplified(rootOf(8, false));
    // right is about the value, formFault about the way it is written, so 2√2 left as √8 is right
    // with a form fault. Among the wrong values, (-2, 3) copies the signs in the brackets, (-3, 2)
    // also swaps the coordinates, and 8 is the radius squared.
    const struct
    {
        const char* prompt;
        MMathList choice;
        bool right;
        bool formFault;
    } cases[] = {
        {"Find the center: ", column({{nullptr, pair(2, -3)}}), true, false},
        {"Find the center: ", column({{"Center: ", pair(2, -3)}}), true, true},
        {"Find the center: ", column({{nullptr, pair(-2, 3)}}), false, false},
        {"Find the center: ", column({{nullptr, pair(-3, 2)}}), false, false},
        {"Find the radius: ", column({{nullptr, radius}}), true, false},
        {"Find the radius: ", column({{nullptr, unsimplified}}), true, true},
        {"Find the radius: ", column({{nullptr, MMathObject(MExpression(8))}}), false, false},
        {"Find the center and radius: ", column({{"Center: ", pair(2, -3)}, {"Radius: ", radius}}),
         true, false},
        {"Find the center and radius: ", column({{nullptr, pair(2, -3)}, {nullptr, radius}}), true,
         true},
        {"Find the center and radius: ",
         column({{"Center: ", pair(2, -3)}, {"Radius: ", MMathObject(MExpression(8))}}), false,
         false},
        {"Find the center and radius: ", column({{"Center: ", pair(2, -3)}}), false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.prompt);
        PropertiesCircleCheck check;
        QString fault;
        ASSERT_TRUE(check.readQuestion(QString::fromLatin1(c.prompt), QString(), statement, fault))
            << fault.toStdString();
        EXPECT_EQ(c.right, check.isRight(c.choice)) << c.choice.plainText().text();
        // The form is compared for right answers only, so formFault has no effect in a row whose
        // right is false.
        if (c.right) {
            EXPECT_EQ(c.formFault, !check.answerFormFault(c.choice).isEmpty());
        }
    }
}

TEST(PropertiesCircleCheck, DrawnCircles)
{
    PropertiesCircleCheck check;
    QString fault;
    // The circle has centre (-1, 0) and radius 3. The two planes refused first differ from it in
    // one thing each: the sign of h, then a radius of 2.
    ASSERT_TRUE(check.readQuestion(QStringLiteral("Graph: "), QString(),
                                   statementOf("(x+1)^2+y^2", "9"), fault));
    EXPECT_TRUE(check.isRight(asChoice(planeWith(-1, 0, 9))));
    EXPECT_FALSE(check.isRight(asChoice(planeWith(1, 0, 9))));
    EXPECT_FALSE(check.isRight(asChoice(planeWith(-1, 0, 4))));
    // A dot away from the centre, an ellipse, a second circle.
    std::unique_ptr<MGeometryGraph> dotted = planeWith(-1, 0, 9);
    // The circle itself is right here, so the dot at the origin alone turns the choice wrong; the
    // next plane has its dot at (-1, 0) and passes.
    dotted->addPointElement(MPoint(0, 0));
    EXPECT_FALSE(check.isRight(asChoice(std::move(dotted))));
    std::unique_ptr<MGeometryGraph> centred = planeWith(-1, 0, 9);
    centred->addPointElement(MPoint(-1, 0));
    EXPECT_TRUE(check.isRight(asChoice(std::move(centred))));
    std::unique_ptr<MGeometryGraph> ellipse(MPropertiesCircleGenerator::makePlane(1872));
    ellipse->addGraphElement(new MSimpleEllipse(MPoint(-1, 0), 6, 4));
    EXPECT_FALSE(check.isRight(asChoice(std::move(ellipse))));
    std::unique_ptr<MGeometryGraph> two = planeWith(-1, 0, 9);
    // The right circle stays on the plane, so it is the second one, of radius 1 about (2, 2), that
    // must cause the refusal.
    MConicCircle other;
    other.setCenterAndRadiusSquared(MOrderedPair(MExpression(2), MExpression(2)), MExpression(1));
    other.drawOnGraph(two.get());
    EXPECT_FALSE(check.isRight(asChoice(std::move(two))));
    // A written label where the sketch alone is asked.
    std::unique_ptr<MGeometryGraph> labelled = planeWith(-1, 0, 9);
    // The centre on the label is correct; the choice is refused because the prompt asked for
    // nothing in writing.
    labelled->addElement(new MLabel(column({{"Center: ", pair(-1, 0)}}), MPoint(1140, 936),
                                    MVector(0, 0), CString()));
    EXPECT_FALSE(check.isRight(asChoice(std::move(labelled))));

    // Asked for the radius too: the label beside the circle must give it, named.
    ASSERT_TRUE(check.readQuestion(QStringLiteral("Graph then find the radius: "), QString(),
                                   statementOf("(x+1)^2+y^2", "9"), fault));
    // The circle is right in each of these choices, so the verdicts hang on the label: 3 is the
    // radius, 9 is the radius squared, and a null name leaves the value bare, which is a fault of
    // form.
    const auto withRadius = [](int r, const char* name) {
        std::unique_ptr<MGeometryGraph> plane = planeWith(-1, 0, 9);
        plane->addElement(new MLabel(column({{name, MMathObject(MExpression(r))}}),
                                     MPoint(1140, 936), MVector(0, 0), CString()));
        return asChoice(std::move(plane));
    };
    EXPECT_TRUE(check.isRight(withRadius(3, "Radius: ")));
    EXPECT_TRUE(check.answerFormFault(withRadius(3, "Radius: ")).isEmpty());
    EXPECT_FALSE(check.answerFormFault(withRadius(3, nullptr)).isEmpty());
    EXPECT_FALSE(check.isRight(withRadius(9, "Radius: ")));
    // The bare circle that passed under the first prompt fails now, because the second
    // readQuestion replaced the task and the radius is missing.
    EXPECT_FALSE(check.isRight(asChoice(planeWith(-1, 0, 9))));
}

// The tasks no preset sets (every preset sketches on a printed plane), in both formats: each
// property without a sketch, in either form and centred anywhere, and a sketch without a plane
// or centre mark. The questions pass the topic's check and the checks every topic passes.
TEST(PropertiesCircleCheck, TasksNoPresetSetsPassTheCheck)
{
    // equationForm, centerAtOrigin, provideGraph, sketchGraph, identifyCenter, identifyRadius,
    // markCenter
    std::vector<std::vector<qint32>> tasks;
    // Two forms, two positions of the centre and three sets of asked properties give 12 tasks. The
    // pair {0, 0} is left out, as without a sketch it would ask for nothing.
    for (qint32 form : {0, 1}) {
        for (qint32 origin : {0, 1}) {
            for (const auto& asked : {std::pair<int, int>{1, 0}, {0, 1}, {1, 1}})
                tasks.push_back({form, origin, 0, 0, asked.first, asked.second, 0});
        }
    }
    // Two sketching tasks bring the list to 14: one asks for the sketch alone, the other for
    // centre and radius as well.
    tasks.push_back({1, 0, 0, 1, 0, 0, 0});
    tasks.push_back({1, 0, 0, 1, 1, 1, 0});
    QStringList faults;
    for (int format : {8, 9}) {
        for (size_t t = 0; t < tasks.size(); ++t) {
            const std::vector<qint32>& o = tasks[t];
            // A new generator for each task and format keeps the options of one round from
            // reaching the next.
            std::unique_ptr<MGenerator> set = makeTopicSet("MPropertiesCircleGenerator");
            // The second integer is 1 for format 8 and 0 for format 9; the seven options follow in
            // the order listed above the tasks.
            loadBytes(*set, savedTopicWith("MPropertiesCircleGenerator",
                                           topicInts({1, format == 8, o[0], o[1], o[2], o[3], o[4],
                                                      o[5], o[6]})));
            int index = 0;
            // The last argument differs for each pair of task and format: 8 and 9 for task 0, 15
            // and 16 for task 1, so no two rounds share it.
            for (const auto& question : makeTopicQuestions(*set, 2, quint32(t * 7 + format))) {
                ASSERT_NE(question, nullptr);
                // Faults are gathered over all rounds and shown together at the end, each found
                // under its format, task and question number.
                faults << checkMadeQuestion(QStringLiteral("MPropertiesCircleGenerator"), *question,
                                            *set, format,
                                            QStringLiteral("format %1 task %2 question %3")
                                                .arg(format)
                                                .arg(t)
                                                .arg(index++));
            }
        }
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
}

} // namespace
