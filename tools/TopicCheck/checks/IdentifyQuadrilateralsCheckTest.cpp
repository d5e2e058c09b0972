// The quadrilateral-naming check names a figure from its drawn corners, from its marks and from
// its written measures, and bites when the marks or measures say something the drawing does not.
#include "IdentifyQuadrilateralsCheck.h"
#include "TopicChecks.h"

#include "MExpQuestion.h"
#include "MGenerator.h"
#include "MIdentifyQuadrilateralsGenerator.h"
#include "MKite.h"
#include "MLineSegment.h"
#include "MParallelogram.h"
#include "MPolygon.h"
#include "MRectangle.h"
#include "MRhombus.h"
#include "MShape.h"
#include "MSquare.h"
#include "MTrapezoid.h"
#include "RandomNumbers.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using Facts = IdentifyQuadrilateralsCheck::Facts;

// Builds a Facts for the table below. The pairs count sides from 0, so {0, 2} sets equal[0][2] and
// equal[2][0]. Nothing is concluded from the pairs given, which is why rows with four equal sides
// list all six.
Facts facts(bool parallel13, bool parallel24, std::initializer_list<std::pair<int, int>> equal,
            int rightAngles)
{
    Facts f;
    f.parallel[0] = parallel13;
    f.parallel[1] = parallel24;
    for (int i = 0; i < 4; ++i)
        f.equal[i][i] = true;
    for (const auto& pair : equal)
        f.equal[pair.first][pair.second] = f.equal[pair.second][pair.first] = true;
    f.rightAngles = rightAngles;
    return f;
}

// Wraps the polygon in a figure that lives for this one call and runs the whole of readFigure() on
// it, past the prompt and the answer that read() and isRight() deal with. Callers pass a polygon
// made for the call.
int kindOfFigure(MPolygon* polygon, QString& fault)
{
    MShape figure("");
    figure.addElement(polygon);
    IdentifyQuadrilateralsCheck check;
    return check.readFigure(figure, fault);
}

// A trapezoid whose parallel sides are 2 and 4, with unequal legs.
MTrapezoid* trapezoid()
{
    // The differing 70 and 55 matter: the isosceles case further down passes 65 twice.
    return new MTrapezoid(900.0, 70.0, 55.0, 600.0, 0.0, CString());
}

} // namespace

// Feeds kindOf() directly, with no drawing involved. Rows come in near pairs that differ in a
// single fact, such as one equal opposite pair (0) against both (4), or a trapezoid whose equal
// pair is its legs, tried with either pair parallel.
TEST(IdentifyQuadrilateralsCheck, FactsGiveTheMostSpecificName)
{
    const struct
    {
        Facts facts;
        int kind;
    } cases[] = {
        {facts(false, false, {}, 0), 0},
        {facts(false, false, {{0, 2}}, 0), 0},
        {facts(false, false, {{0, 3}, {1, 2}}, 0), 1},
        {facts(false, true, {}, 1), 2},
        {facts(false, true, {{0, 2}}, 0), 3},
        {facts(true, false, {{1, 3}}, 0), 3},
        {facts(true, true, {}, 0), 4},
        {facts(false, false, {{0, 2}, {1, 3}}, 0), 4},
        {facts(false, false, {{0, 1}, {1, 2}, {2, 3}, {0, 2}, {1, 3}, {0, 3}}, 0), 5},
        {facts(false, false, {{0, 2}, {1, 3}}, 4), 6},
        {facts(false, false, {{0, 1}, {1, 2}, {2, 3}, {0, 2}, {1, 3}, {0, 3}}, 4), 7},
    };
    // EXPECT lets the remaining rows run after a failure.
    for (const auto& c : cases)
        EXPECT_EQ(c.kind, IdentifyQuadrilateralsCheck::kindOf(c.facts));
    // The order of the names is part of the contract, because isRight() compares the joined text.
    EXPECT_EQ(QStringLiteral("quadrilateral, parallelogram, rhombus, rectangle, square"),
              IdentifyQuadrilateralsCheck::allNames(7));
    EXPECT_EQ(QStringLiteral("quadrilateral, trapezoid, isosceles trapezoid"),
              IdentifyQuadrilateralsCheck::allNames(3));
}

// Each figure has to pass both readings: its coordinates must give the kind and its marks must
// give the same one.
TEST(IdentifyQuadrilateralsCheck, MarkedFiguresAreNamedFromTheirMarksAndCorners)
{
    const struct
    {
        const char* what;
        // A function and not a finished figure, so that each polygon is created only when its row
        // is run.
        std::function<MPolygon*()> make;
        int kind;
    } cases[] = {
        {"square",
         [] {
             auto* s = new MSquare(900, CString());
             s->markSquare(255);
             return s;
         },
         7},
        {"rectangle",
         [] {
             auto* r = new MRectangle(700.0, 1100.0, CString());
             r->markRectangle(255);
             return r;
         },
         6},
        {"parallelogram",
         [] {
             // For kind 4 the marks must show both opposite pairs, as parallel or as equal, while
             // not making all four sides equal.
             auto* p = new MParallelogram(1000, 60, 700, CString());
             p->markCongruentParts(true, 255);
             p->markCongruentParts(false, 255);
             return p;
         },
         4},
        {"rhombus",
         [] {
             // Kind 5 rests on ticks alone: all four sides must carry the same number, since
             // shown.equal has no other source in a figure without labels.
             auto* r = new MRhombus(800, 65, 800, CString());
             r->addSideTicks(1, 255);
             return r;
         },
         5},
        {"kite",
         [] {
             // The two pairs of neighbours need different tick counts. Alike on all four sides,
             // the ticks would be refused as standing on sides drawn unequal.
             auto* k = new MKite(CString());
             k->buildKite(70, 800, 100);
             k->addSideTicks(1, 255);
             return k;
         },
         1},
        {"trapezoid",
         [] {
             // Arrows on one opposite pair are enough for kind 2; the legs need no mark.
             MTrapezoid* t = trapezoid();
             t->markParallelSides(255);
             return t;
         },
         2},
        {"isosceles trapezoid",
         [] {
             // Takes both sorts of mark: arrows make it a trapezoid and ticks on the legs make it
             // isosceles. With the arrows alone it would show kind 2 against a drawn kind 3.
             auto* t = new MTrapezoid(700.0, 65.0, 65.0, 500.0, 0.0, CString());
             t->markParallelSides(255);
             t->markEqualSides(1, 255, 1e-11);
             return t;
         },
         3},
    };
    for (const auto& c : cases) {
        QString fault;
        // The fault text is printed with a failure, since -1 by itself does not tell which reading
        // refused the figure.
        EXPECT_EQ(c.kind, kindOfFigure(c.make(), fault)) << c.what << ": " << fault.toStdString();
    }
}

// Each figure is sound in its shape and wrong in one statement about it, so that a particular test
// in the check has to catch it.
TEST(IdentifyQuadrilateralsCheck, MarksOrMeasuresTheDrawingDoesNotBearOutAreFaults)
{
    const struct
    {
        const char* what;
        std::function<MPolygon*()> make;
        const char* fault;
    } cases[] = {
        // Square marks on a rectangle: the ticks say all four sides are equal.
        {"ticks",
         [] {
             auto* r = new MRectangle(700.0, 1100.0, CString());
             // These brackets are true of a rectangle, so the reading gets past them and reaches
             // the ticks, where 700 against 1100 fails.
             r->addRightAngleBrackets(1, 255);
             r->addSideTicks(1, 1, 255);
             return static_cast<MPolygon*>(r);
         },
         "ticked alike but drawn unequal"},
        // Arrows on the legs of a trapezoid.
        {"arrows",
         [] {
             MTrapezoid* t = trapezoid();
             // Both legs get the same number of arrows; a differing number would not be read as a
             // claim that they are parallel.
             t->side(1)->addMarks(1, 0.5, 1, MVector(0, 0), 255);
             t->side(3)->addMarks(1, 0.5, 1, MVector(0, 0), 255);
             return static_cast<MPolygon*>(t);
         },
         "marked parallel but not drawn so"},
        // A bracket in a corner of 70 degrees.
        {"bracket",
         [] {
             MTrapezoid* t = trapezoid();
             t->addRightAngleMark(1, 1, 255);
             return static_cast<MPolygon*>(t);
         },
         "right-angle bracket on a corner drawn at"},
        // A trapezoid marked as nothing more than a quadrilateral: its marks miss what it is.
        {"too few marks", [] { return static_cast<MPolygon*>(trapezoid()); },
         "drawn as a trapezoid but its marks say a quadrilateral"},
        // A side written longer than it is drawn.
        {"side label",
         [] {
             // Angle measures are added first so that the corners are complete. The first side
             // then gets 90 where the others get 100, the scale that agrees with the check's
             // round(length / 10) / 10, and only that label should fail.
             auto* r = new MRectangle(700.0, 1100.0, CString());
             r->addAngleMeasures(1, true);
             r->labelSideMeasure(1, 0, 0.1, 90);
             r->labelSideMeasure(2, 0, 0.1, 100);
             r->labelSideMeasure(3, 0, 0.1, 100);
             r->labelSideMeasure(4, 0, 0.1, 100);
             return static_cast<MPolygon*>(r);
         },
         "side label"},
    };
    for (const auto& c : cases) {
        QString fault;
        // The result and the text are both tested: -1 alone would also come from a figure refused
        // for some other reason.
        EXPECT_EQ(-1, kindOfFigure(c.make(), fault)) << c.what;
        EXPECT_TRUE(fault.contains(QLatin1String(c.fault)))
            << c.what << ": " << fault.toStdString();
    }
}

// Here equality and parallel sides come from numbers. The rectangle reads 7 and 11 with four right
// angles; the trapezoid needs one pair of neighbouring corners whose written angles add to 180.
TEST(IdentifyQuadrilateralsCheck, MeasuredFiguresAreNamedFromTheirLabels)
{
    auto* r = new MRectangle(700.0, 1100.0, CString());
    r->addAngleMeasures(1, true);
    r->labelSideMeasures(0.1, 100);
    QString fault;
    EXPECT_EQ(6, kindOfFigure(r, fault)) << fault.toStdString();

    MTrapezoid* t = trapezoid();
    t->addAngleMeasures(1, true);
    t->labelSideMeasures(0.1, 100);
    EXPECT_EQ(2, kindOfFigure(t, fault)) << fault.toStdString();
}

TEST(IdentifyQuadrilateralsCheck, GeneratedQuestionsCheckOutOverManySeeds)
{
    const TopicCheckReport report =
        checkTopic(QStringLiteral("MIdentifyQuadrilateralsGenerator"), 25);
    // The number of questions is checked too, because an empty list of faults would prove nothing
    // if no question had been made.
    EXPECT_EQ(150, report.questions);
    EXPECT_TRUE(report.faults.isEmpty()) << report.faults.join(QLatin1Char('\n')).toStdString();
}

// Every name mode with every figure mode, which the presets do not all reach.
TEST(IdentifyQuadrilateralsCheck, EveryModeChecksOut)
{
    // Two name modes, two figure modes and 25 seeds make 100 questions.
    for (int allNames = 0; allNames <= 1; ++allNames) {
        for (int measures = 0; measures <= 1; ++measures) {
            MIdentifyQuadrilateralsGenerator set;
            set.setAnswerFormat(8);
            set.typedOptions()->allNames = allNames;
            set.typedOptions()->measures = measures;
            for (int seed = 1; seed <= 25; ++seed) {
                // Seeding just before each question ties it to its seed, so a seed named in a
                // failure can be run again alone.
                threadSrand(quint32(seed));
                std::unique_ptr<MQuestion> made(set.makeQuestion());
                auto* question = dynamic_cast<MExpQuestion*>(made.get());
                // ASSERT and not EXPECT, as the pointer is dereferenced in the next call.
                ASSERT_NE(nullptr, question);
                const QStringList faults = checkMadeQuestion(
                    QStringLiteral("MIdentifyQuadrilateralsGenerator"), *question, set, 8,
                    QStringLiteral("names %1 measures %2 seed %3")
                        .arg(allNames)
                        .arg(measures)
                        .arg(seed));
                EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
            }
        }
    }
}
