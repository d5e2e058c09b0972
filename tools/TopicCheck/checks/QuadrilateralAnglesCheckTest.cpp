// The quadrilateral angles check reads each corner's label where it stands, solves the labels'
// sum of 360 and bites on labels the drawing does not bear out.
#include "QuadrilateralAnglesCheck.h"
#include "TopicChecks.h"

#include "MExpression.h"
#include "MLabel.h"
#include "MPolygon.h"
#include "MQuadrilateral.h"
#include "MRectangle.h"
#include "MShape.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// Angles 80, 100, 70 and 110 at vertices 1 to 4, lettered ABCD.
MPolygon* lettered()
{
    // The constructor takes the angles at vertices 1, 2 and 4. Vertex 3 gets what they leave, 360
    // - 80 - 100 - 110 = 70, and the cases below count on these numbers.
    auto* q = new MQuadrilateral(1400, 1000, 80, 100, 110, CString());
    q->labelVerticesWithLetters(CString("ABCD"), "", 9, 30);
    return q;
}

void markUnknown(MPolygon& q, int vertex)
{
    // The label's text is the mark by which the check knows the wanted corner when neither a
    // letter nor x is asked for.
    q.labelAngle(vertex, MLabel(CString(" ? "), MPoint(0, 0), 68, CString()), 0, 50,
                 MLabel::ModeInAngle, false);
}

bool readOf(MPolygon* polygon, QChar asked, bool solve, double& answer, QString& fault)
{
    // The polygon goes into a bare shape read through readFigure, so a case needs no question or
    // generator around it.
    MShape figure("");
    figure.addElement(polygon);
    QuadrilateralAnglesCheck check;
    return check.readFigure(figure, asked, solve, answer, fault);
}

} // namespace

TEST(QuadrilateralAnglesCheck, AnswersFollowFromTheLabels)
{
    const struct
    {
        const char* what;
        std::function<MPolygon*()> make;
        QChar asked;
        bool solve;
        double answer;
    } cases[] = {
        {"missing angle",
         [] {
             MPolygon* q = lettered();
             // A measure of 0 stands for the angle as drawn, here 80, 100 and 110, so the marked
             // corner must come out as 360 - 290 = 70.
             for (int v : {1, 2, 4})
                 q->addAngleMeasure(v, 0, 1, true);
             markUnknown(*q, 3);
             return q;
         },
         QChar(), false, 70},
        {"rectangle's missing right angle",
         [] {
             auto* r = new MRectangle(700.0, 1100.0, CString());
             r->labelVerticesWithLetters(CString("PQRS"), "", 9, 30);
             for (int v : {1, 2, 3})
                 r->addAngleMeasure(v, 0, 1, true);
             markUnknown(*r, 4);
             return static_cast<MPolygon*>(r);
         },
         QChar(), false, 90},
        {"x",
         [] {
             MPolygon* q = lettered();
             // The 7 is the value of x behind these labels. The check is not told it and must get
             // it back from the sum of the four expressions.
             q->addAngleExpressionLabels(1, 2, 3, 4, MExpression("x"), 7, 15,
                                         MExpression("A+B+C+D-360"), 0, 0, 0, 0, 1, 1, 2, 0);
             return q;
         },
         QChar(), true, 7},
        {"angle after x",
         [] {
             MPolygon* q = lettered();
             // Here x is 5, yet the answer is the angle at D, vertex 4: x is only a step on the
             // way to the 110 its label gives.
             q->addAngleExpressionLabels(1, 2, 3, 4, MExpression("x"), 5, 15,
                                         MExpression("A+B+C+D-360"), 0, 0, 0, 0, 1, 1, 0, 0);
             return q;
         },
         QChar('D'), false, 110},
    };
    for (const auto& c : cases) {
        // No case expects -1, so a read that succeeds without setting the answer still fails the
        // comparison.
        double answer = -1;
        QString fault;
        EXPECT_TRUE(readOf(c.make(), c.asked, c.solve, answer, fault))
            << c.what << ": " << fault.toStdString();
        EXPECT_NEAR(c.answer, answer, 1e-9) << c.what;
    }
}

TEST(QuadrilateralAnglesCheck, LabelsTheDrawingDoesNotBearOutAreFaults)
{
    const struct
    {
        const char* what;
        std::function<MPolygon*()> make;
        const char* fault;
    } cases[] = {
        {"a stated measure off by one",
         [] {
             MPolygon* q = lettered();
             // With 81 at a corner drawn at 80, the labels leave 360 - 81 - 100 - 110 = 69 for the
             // marked corner, which is drawn at 70.
             q->addAngleMeasure(1, 81, 1, true);
             q->addAngleMeasure(2, 0, 1, true);
             q->addAngleMeasure(4, 0, 1, true);
             markUnknown(*q, 3);
             return q;
         },
         "missing angle"},
        {"a corner left bare",
         [] {
             MPolygon* q = lettered();
             // Vertex 4 gets no label, so the 180 left by 80 and 100 would have to be shared
             // between two unknown corners.
             q->addAngleMeasure(1, 0, 1, true);
             q->addAngleMeasure(2, 0, 1, true);
             markUnknown(*q, 3);
             return q;
         },
         "without a measure"},
        {"expressions that solve to angles not drawn",
         [] {
             MPolygon* q = lettered();
             // 85 and 95 add to the same 180 as the drawn 80 and 100, so the sum of 360 still
             // holds. Only comparing each corner with the drawing can find this one.
             q->addAngleExpressionLabels(1, 2, 3, 4, MExpression("x"), 5, 15,
                                         MExpression("A+B+C+D-360"), 85, 95, 0, 0, 1, 1, 2, 0);
             return q;
         },
         "but is drawn at"},
    };
    for (const auto& c : cases) {
        double answer = 0;
        QString fault;
        EXPECT_FALSE(readOf(c.make(), QChar(), false, answer, fault)) << c.what;
        // The text is compared too, so that a figure refused for some other reason does not pass
        // for the fault the case is about.
        EXPECT_TRUE(fault.contains(QLatin1String(c.fault)))
            << c.what << ": " << fault.toStdString();
    }
}

TEST(QuadrilateralAnglesCheck, GeneratedQuestionsCheckOutOverManySeeds)
{
    const TopicCheckReport report = checkTopic(QStringLiteral("MQuadrilateralAnglesGenerator"), 20);
    // The count is pinned because a run that made no questions would have no faults to report
    // either.
    EXPECT_EQ(120, report.questions);
    EXPECT_TRUE(report.faults.isEmpty()) << report.faults.join(QLatin1Char('\n')).toStdString();
}
