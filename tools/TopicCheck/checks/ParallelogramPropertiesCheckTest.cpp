// The parallelogram check on statements made by hand: a figure whose shown measures fix the one
// asked for, and the faults a wrong figure or wrong labels must raise.
#include "ParallelogramPropertiesCheck.h"

#include "LabelMakers.h"
#include "MExpQuestion.h"
#include "MExpression.h"
#include "MLabel.h"
#include "MMathObject.h"
#include "MParallelogram.h"
#include "MPropertiesParallelogramsGenerator.h"
#include "MVerticalList.h"
#include "NotationBuilders.h"
#include "TopicTestSupport.h"
#include "ValueMathLists.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// ABCD with A at the origin, the angle at A 60 degrees, AB 1000 and AD 1600.
std::unique_ptr<MParallelogram> lettered()
{
    auto figure = std::make_unique<MParallelogram>(1600, 60, 1000, CString());
    figure->labelVerticesWithLetters("ABCDE", "", 9, 30);
    return figure;
}

MMathList figureBelow(const MParallelogram& figure, const MMathList& find)
{
    MVerticalList lines;
    if (find.count() > 0) {
        MMathList line(MMathObject("Find "));
        line.append(find);
        lines.addLine(line);
        lines.addLine(MMathObject(" "));
    }
    lines.addLine(MMathObject(static_cast<const MShape&>(figure)));
    return MMathList(MMathObject(lines));
}

double answerOf(const MMathList& statement, const MMathList& choice, bool& right, QString& fault)
{
    ParallelogramPropertiesCheck check;
    right = check.read(statement, fault) && check.isRight(choice);
    return 0;
}

MMathList number(double v)
{
    return MMathList(MMathObject(MExpression(v)));
}

} // namespace

TEST(ParallelogramPropertiesCheck, ShownAnglesFixTheOneAsked)
{
    struct Case
    {
        int labelled; // vertex carrying 60 (A) or 120 (B)
        int asked;    // vertex with the question mark
        double answer;
    };
    const Case cases[] = {{1, 2, 120}, {1, 3, 60}, {2, 4, 120}, {2, 1, 60}};
    for (const Case& c : cases) {
        auto figure = lettered();
        figure->addAngleMeasure(c.labelled, c.labelled % 2 == 1 ? 60 : 120, 1.0, true);
        figure->labelAngle(c.asked, MLabel(" ? ", MPoint(0, 0), MLabel::Centred), 0, 50.0,
                           MLabel::ModeInAngle, false);
        bool right = false;
        QString fault;
        answerOf(figureBelow(*figure, MMathList()), number(c.answer), right, fault);
        EXPECT_TRUE(right) << c.labelled << " " << c.asked << " " << fault.toStdString();
        answerOf(figureBelow(*figure, MMathList()), number(180 - c.answer), right, fault);
        EXPECT_FALSE(right) << c.labelled << " " << c.asked;
    }
}

TEST(ParallelogramPropertiesCheck, SolvesForXFromOppositeSidesAndRefusesOtherValues)
{
    auto figure = lettered();
    figure->labelSideMeasure(2, 16, 0.1, 0.0);
    std::unique_ptr<MLabel> form(makeExpressionLabel(MExpression("2x+4"), CString(), 9, 0));
    figure->labelSide(4, *form, 0.0, MLabel::ModeAlong, false);
    bool right = false;
    QString fault;
    answerOf(figureBelow(*figure, MMathList()), number(6), right, fault);
    EXPECT_TRUE(right) << fault.toStdString();
    answerOf(figureBelow(*figure, MMathList()), number(8), right, fault);
    EXPECT_FALSE(right);
}

TEST(ParallelogramPropertiesCheck, FaultsOfFigureAndLabels)
{
    // An angle shown far from the angle drawn.
    {
        auto figure = lettered();
        figure->addAngleMeasure(1, 75, 1.0, true);
        figure->labelAngle(2, MLabel(" ? ", MPoint(0, 0), MLabel::Centred), 0, 50.0,
                           MLabel::ModeInAngle, false);
        ParallelogramPropertiesCheck check;
        QString fault;
        EXPECT_FALSE(check.read(figureBelow(*figure, MMathList()), fault));
        EXPECT_TRUE(fault.contains("drawn")) << fault.toStdString();
    }
    // A quadrilateral that is no parallelogram.
    {
        auto figure = lettered();
        figure->setVertex(3, figure->vertex(3) + MVector(200, 0));
        figure->labelAngle(2, MLabel(" ? ", MPoint(0, 0), MLabel::Centred), 0, 50.0,
                           MLabel::ModeInAngle, false);
        ParallelogramPropertiesCheck check;
        QString fault;
        EXPECT_FALSE(check.read(figureBelow(*figure, MMathList()), fault));
        EXPECT_TRUE(fault.contains("parallelogram")) << fault.toStdString();
    }
    // Nothing shown fixes the angle asked for.
    {
        auto figure = lettered();
        ParallelogramPropertiesCheck check;
        QString fault;
        EXPECT_FALSE(check.read(figureBelow(*figure, makeAngleNotation('B', true)), fault));
        EXPECT_TRUE(fault.contains("do not fix")) << fault.toStdString();
    }
}

// Generated questions of every option combination, read back from what they show (the presets
// cover three of them). A measure wedged into a narrow part of the angle at C can stand nearer B
// or D than C; such figures are drawn again, so every label is read as the angle it belongs to.
TEST(ParallelogramPropertiesCheck, GeneratedQuestionsOfEveryCombinationReadAsTheirAnswers)
{
    for (int diagonals : {0, 1}) {
        for (int findWhat : {0, 1, 2}) {
            for (int solveMode : {0, 1, 2}) {
                MPropertiesParallelogramsGenerator set;
                set.diagonals = diagonals;
                set.findWhat = findWhat;
                set.solveMode = solveMode;
                set.optionsToDialog();
                int index = 0;
                for (auto& question : makeTopicQuestions(set, 20, 11)) {
                    ++index;
                    ASSERT_TRUE(question);
                    ParallelogramPropertiesCheck check;
                    QString fault;
                    MMathList answer;
                    question->getChoice(question->answerIndex(), answer);
                    EXPECT_TRUE(check.read(question->statement(), fault) && check.isRight(answer))
                        << diagonals << findWhat << solveMode << " question " << index << ": "
                        << fault.toStdString();
                }
            }
        }
    }
}
