// The construction check: hand-drawn constructions on hand-made given figures, right ones passed
// and wrong ones (off the midpoint, a wrong length, marks off their places, a bisector that does
// not halve, work left in the answer) refused; then every construction of the three topics, with
// the work shown and hidden, checking out.
#include "ConstructionCheck.h"
#include "OptionSweep.h"
#include "TopicChecks.h"

#include "MConstructionGenerator.h"
#include "MElementStyle.h"
#include "MExpQuestion.h"
#include "MLabel.h"
#include "MLineSegment.h"
#include "MPointElement.h"
#include "MShape.h"
#include "MSimpleCircle.h"
#include "MSimpleLineSegment.h"
#include "MTriangle.h"
#include "RandomNumbers.h"
#include "TopicTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using Build = std::function<void(MShape&)>;

// Draws a plain segment for the given figure. Its style stays as constructed, which sets it apart
// from the construction, drawn in the answer style by the helpers below.
void segment(MShape& shape, double x1, double y1, double x2, double y2)
{
    shape.addElement(new MLineSegment(x1, y1, x2, y2, CString()));
}

// Draws one straight piece of the construction. The check picks the construction out of the answer
// shape by its style, so the style is what makes this segment count.
void red(MShape& shape, double x1, double y1, double x2, double y2)
{
    auto* line = new MSimpleLineSegment(x1, y1, x2, y2, CString());
    line->style() = MElementStyle::answerStyle();
    shape.addElement(line);
}

// Draws the dot of a located point, such as a midpoint or a circumcenter, in the answer style.
void redPoint(MShape& shape, double x, double y)
{
    auto* point = new MPointElement(MPoint(x, y), CString());
    point->style() = MElementStyle::answerStyle();
    // The width is set after the style, since assigning the whole style would replace a width set
    // before it.
    point->style().setWidth(100);
    shape.addElement(point);
}

// Draws a circumscribed or inscribed circle from its centre and radius, in the answer style.
void redCircle(MShape& shape, double x, double y, double r)
{
    auto* circle = new MSimpleCircle(MPoint(x, y), r, CString());
    circle->style() = MElementStyle::answerStyle();
    shape.addElement(circle);
}

// Adds one compass arc at a fixed place, whatever the figure is. It stands for the shown work: the
// rows with "Show work" on need an arc to pass, and the same arc fails a row with the work hidden.
void arc(MShape& shape)
{
    shape.addCompassArc(MPoint(-100, -100), MPoint(-50, -100), CString());
}

// Writes the words that carry the number asked for, such as "3 equal parts". The title names only
// the kind of construction, so the expected length or marks hang on this text.
void caption(MShape& shape, const char* text)
{
    shape.addElement(new MLabel(text, MPoint(0, 100), MLabel::Centred));
}

// Draws the point that a perpendicular or a parallel must pass through. Unlike redPoint it keeps
// the default style, so it belongs to the question and not to the construction.
void givenPoint(MShape& shape, double x, double y)
{
    auto* point = new MPointElement(MPoint(x, y), CString());
    point->style().setWidth(80);
    shape.addElement(point);
}

// The right triangle (0, 0), (400, 0), (0, 300): its circumcenter is the middle of the
// hypotenuse, (200, 150); its incircle has radius (400 + 300 - 500) / 2 = 100, centre (100, 100).
void rightTriangle(MShape& shape)
{
    shape.addElement(new MTriangle(MPoint(0, 0), MPoint(400, 0), MPoint(0, 300), CString()));
}

// Adds letters to the right triangle, 30 units outside its corners: A at (0, 0), B at (400, 0) and
// C at (0, 300). The titles used with this figure name no side or angle, yet the rows expect the
// bisector of AB and of the angle at A, which the letters identify.
void labelledTriangle(MShape& shape)
{
    rightTriangle(shape);
    shape.addElement(new MLabel("A", MPoint(-30, -30), MLabel::Centred));
    shape.addElement(new MLabel("B", MPoint(430, -30), MLabel::Centred));
    shape.addElement(new MLabel("C", MPoint(-30, 330), MLabel::Centred));
}

// One row of the table below: given fills the work shape, drawn fills the answer shape, title and
// workShown go to read as they are, and right is the verdict that read must return.
struct Case
{
    const char* what;
    const char* title;
    Build given;
    Build drawn;
    bool workShown;
    bool right;
};

// Each title gets one right drawing and at least one wrong one, so a rule that accepts everything
// fails as surely as one that refuses everything. The wrong drawings are mostly near misses, such
// as a bisector 10 units off the midpoint.
TEST(ConstructionCheck, HandDrawnConstructions)
{
    // The title decides which rule the figure is measured by, so these strings are input to the
    // check and not just names for the rows. Their wording differs from one to the next
    // ("Constructing", "Construct a", "Construction:").
    const char* const copy = "Constructing a Congruent Line Segment";
    const char* const sum = "Constructing the Sum of Two Line Segments";
    const char* const difference = "Constructing the Difference of Two Line Segments";
    const char* const multiple = "Construct a Multiple of a Line Segment";
    const char* const parts = "Construction: Dividing a Line Segment into N Equal Parts";
    const char* const bisector = "Constructing the Perp. Bisector of a Line Segment";
    const char* const midpoint = "Construction: The Midpoint of a Line Segment";
    const char* const fromPoint = "Construction: Perp. Line Through Point Not On Line";
    const char* const parallel = "Construction: Parallel Segment Through Given Point";
    const char* const sideAB = "Constructing a Perp. Bisector in a Triangle";
    const char* const circumcenter = "Construction: Locate the Circumcenter";
    const char* const concurrent = "Construction: Concurrency of Perp. Bisectors of a Triangle";
    const char* const circumscribed = "Construction: Circumscribing a Circle About a Triangle";
    const char* const angle = "Constructing the Bisector of an Angle";
    const char* const angleA = "Constructing an Angle Bisector in a Triangle";
    const char* const incenter = "Construction: Locate the Incenter";
    const char* const inscribed = "Construction: Inscribing a Circle in a Triangle";

    // The length is 500, from sides of 300 and 400. The segment is slanted, so a measure taken
    // along one axis would give 300 or 400, and its level copy shows that direction does not
    // matter.
    auto seg500 = [](MShape& s) { segment(s, 0, 0, 300, 400); };
    auto seg100 = [](MShape& s) { segment(s, 0, 0, 100, 0); };
    // The lengths are 500 and 300, so the sum must be 800 and the difference 200. The wrong rows
    // use 700 and 300.
    auto two = [](MShape& s) {
        segment(s, 0, 0, 500, 0);
        segment(s, 0, -200, 300, -200);
    };
    // A right angle at the origin with arms of equal length: its bisector runs along y = x, so a
    // line to (500, 500) halves it and one to (500, 400) does not.
    auto rays = [](MShape& s) {
        segment(s, 0, 0, 1000, 0);
        segment(s, 0, 0, 0, 1000);
    };
    // The point stands 400 above the line at x = 300. The perpendicular from it must therefore
    // land on (300, 0), and the parallel through it is y = 400.
    auto offLine = [](MShape& s) {
        segment(s, 0, 0, 800, 0);
        givenPoint(s, 300, 400);
    };
    // Parts of 600 / 3 = 200 put the marks at x = 200 and x = 400; three parts need two marks, so
    // a single right mark is refused.
    auto threeParts = [](MShape& s) {
        segment(s, 0, 0, 600, 0);
        caption(s, "3 equal parts");
    };
    // Three times 200 is 600; the wrong row draws 400, a multiple too, but not the one in the
    // caption.
    auto thrice = [](MShape& s) {
        segment(s, 0, 0, 200, 0);
        caption(s, "3 times as long");
    };
    // input figure, drawn construction, "Show work", right?
    const Case cases[] = {
        {"copy as long", copy, seg500, [](MShape& s) { red(s, 0, -300, 500, -300), arc(s); }, true,
         true},
        {"copy too short", copy, seg500, [](MShape& s) { red(s, 0, -300, 480, -300), arc(s); },
         true, false},
        {"sum 800", sum, two, [](MShape& s) { red(s, 0, -500, 800, -500), arc(s); }, true, true},
        {"sum 700", sum, two, [](MShape& s) { red(s, 0, -500, 700, -500), arc(s); }, true, false},
        {"difference 200", difference, two, [](MShape& s) { red(s, 0, -500, 200, -500); }, false,
         true},
        {"difference 300", difference, two, [](MShape& s) { red(s, 0, -500, 300, -500); }, false,
         false},
        {"three times 200", multiple, thrice, [](MShape& s) { red(s, 0, -500, 600, -500); }, false,
         true},
        {"twice 200", multiple, thrice, [](MShape& s) { red(s, 0, -500, 400, -500); }, false,
         false},
        {"thirds marked", parts, threeParts,
         [](MShape& s) { red(s, 200, 80, 200, -80), red(s, 400, 80, 400, -80); }, false, true},
        {"a mark off its third", parts, threeParts,
         [](MShape& s) { red(s, 200, 80, 200, -80), red(s, 450, 80, 450, -80); }, false, false},
        {"one mark short", parts, threeParts, [](MShape& s) { red(s, 200, 80, 200, -80); }, false,
         false},
        {"bisector at the midpoint", bisector, seg100,
         [](MShape& s) { red(s, 50, -60, 50, 60), arc(s); }, true, true},
        {"bisector off the midpoint", bisector, seg100,
         [](MShape& s) { red(s, 60, -60, 60, 60), arc(s); }, true, false},
        {"bisector askew", bisector, seg100, [](MShape& s) { red(s, 45, -60, 55, 60), arc(s); },
         true, false},
        {"work left in a hidden answer", bisector, seg100,
         [](MShape& s) { red(s, 50, -60, 50, 60), arc(s); }, false, false},
        {"no arcs in a shown answer", bisector, seg100, [](MShape& s) { red(s, 50, -60, 50, 60); },
         true, false},
        {"midpoint", midpoint, seg100, [](MShape& s) { redPoint(s, 50, 0); }, false, true},
        {"midpoint off", midpoint, seg100, [](MShape& s) { redPoint(s, 55, 0); }, false, false},
        {"perpendicular from the point", fromPoint, offLine,
         [](MShape& s) { red(s, 300, 400, 300, 0); }, false, true},
        {"slanted from the point", fromPoint, offLine, [](MShape& s) { red(s, 300, 400, 350, 0); },
         false, false},
        {"parallel through the point", parallel, offLine,
         [](MShape& s) { red(s, 0, 400, 800, 400); }, false, true},
        {"parallel beside the point", parallel, offLine,
         [](MShape& s) { red(s, 0, 410, 800, 410); }, false, false},
        {"bisector of AB", sideAB, labelledTriangle, [](MShape& s) { red(s, 200, -50, 200, 50); },
         false, true},
        {"bisector of AC instead", sideAB, labelledTriangle,
         [](MShape& s) { red(s, -50, 150, 50, 150); }, false, false},
        {"circumcenter", circumcenter, rightTriangle, [](MShape& s) { redPoint(s, 200, 150); },
         false, true},
        {"centroid for circumcenter", circumcenter, rightTriangle,
         [](MShape& s) { redPoint(s, 400 / 3.0, 100); }, false, false},
        {"three bisectors meeting", concurrent, rightTriangle,
         [](MShape& s) {
             // The bisector of the bottom side is x = 200 and that of the left side is y = 150.
             // Both pieces run past (200, 150), where the three have to meet.
             red(s, 200, -50, 200, 200);
             red(s, -50, 150, 250, 150);
             // The hypotenuse runs along (-400, 300) and this piece along (60, 80); -400 * 60 +
             // 300 * 80 = 0, so they are at right angles. Its middle is (200, 150), the middle of
             // the hypotenuse.
             red(s, 200 - 30, 150 - 40, 200 + 30, 150 + 40);
         },
         false, true},
        {"a bisector short of the circumcenter", concurrent, rightTriangle,
         [](MShape& s) {
             // This piece lies on the right line, x = 200, but ends at y = 100, 50 short of the
             // meeting point at y = 150. That alone makes the row wrong.
             red(s, 200, -50, 200, 100);
             red(s, -50, 150, 250, 150);
             red(s, 200 - 30, 150 - 40, 200 + 30, 150 + 40);
         },
         false, false},
        {"circumscribed", circumscribed, rightTriangle,
         [](MShape& s) { redCircle(s, 200, 150, 250); }, false, true},
        {"circle too small", circumscribed, rightTriangle,
         [](MShape& s) { redCircle(s, 200, 150, 240); }, false, false},
        {"angle halved", angle, rays, [](MShape& s) { red(s, 0, 0, 500, 500); }, false, true},
        {"angle split unevenly", angle, rays, [](MShape& s) { red(s, 0, 0, 500, 400); }, false,
         false},
        // The bisector of the right angle at A meets BC (x/400 + y/300 = 1) at x = y = 1200/7.
        {"bisector of A to BC", angleA, labelledTriangle,
         [](MShape& s) { red(s, 0, 0, 1200 / 7.0, 1200 / 7.0); }, false, true},
        {"bisector of A past BC with the work hidden", angleA, labelledTriangle,
         [](MShape& s) { red(s, 0, 0, 200, 200); }, false, false},
        {"incenter", incenter, rightTriangle, [](MShape& s) { redPoint(s, 100, 100); }, false,
         true},
        {"circumcenter for incenter", incenter, rightTriangle,
         [](MShape& s) { redPoint(s, 200, 150); }, false, false},
        {"inscribed", inscribed, rightTriangle, [](MShape& s) { redCircle(s, 100, 100, 100); },
         false, true},
        {"inscribed off centre", inscribed, rightTriangle,
         [](MShape& s) { redCircle(s, 110, 100, 100); }, false, false},
    };
    // Each row gets fresh shapes and a fresh check, so nothing read for one row can sway the next.
    // The trace puts the row's name in a failure message, and EXPECT lets the remaining rows run.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MShape work, answer;
        c.given(work);
        c.drawn(answer);
        ConstructionCheck check;
        QString fault;
        // Only the verdict is compared. The fault text is printed when the verdict differs, to
        // tell why a drawing that should pass was refused.
        EXPECT_EQ(c.right,
                  check.read(work, answer, QString::fromLatin1(c.title), c.workShown, fault))
            << fault.toStdString();
    }
}

// The answer key shows the given figure with the construction, shrunk to 2880 at most.
TEST(ConstructionCheck, TheAnswerKeyShowsTheWholeFigure)
{
    MShape work, answer;
    segment(work, 0, 0, 100, 0);
    red(answer, 50, -60, 50, 60);
    arc(answer);
    ConstructionCheck check;
    QString fault;
    // An ASSERT, because isRight below judges a choice against what this read has stored in the
    // check.
    ASSERT_TRUE(check.read(work, answer,
                           QStringLiteral("Constructing the Perp. Bisector of a "
                                          "Line Segment"),
                           true, fault))
        << fault.toStdString();
    // The key is built on a copy, so work stays the bare given figure and can serve below as a key
    // that lacks its construction.
    MShape whole(work);
    whole.appendCopies(answer);
    EXPECT_TRUE(check.isRight(MMathList(MMathObject(whole))));
    EXPECT_FALSE(check.isRight(MMathList(MMathObject(work))));
    // The red line is 120 units tall, so 100 times that is 12000, far over the limit. Scaling
    // changes the shape in place and so has to follow the check that passes.
    whole.scale(100);
    EXPECT_FALSE(check.isRight(MMathList(MMathObject(whole))));
}

// A key shrunk to 2880 with letters beyond both ends of its drawing: the letters keep their size
// as the drawing shrinks, so they may stand past the limit on each side; a drawing past it is a
// fault. Seed 17 of this perpendicular bisector in a triangle draws 2792 units tall and stands
// 3062 tall with its letters.
TEST(ConstructionCheck, LettersOfAShrunkKeyMayStandPastItsLimit)
{
    // The given segment with two letters, the construction with its red bisector.
    MShape work, answer;
    segment(work, 0, 0, 2000, 0);
    // Both letters stand at the origin here but beyond the ends of the red line in the key below,
    // which still has to pass at 2880: the key's letters need not keep these places.
    work.addElement(new MLabel("P", MPoint(0, 0), MLabel::Centred));
    work.addElement(new MLabel("Q", MPoint(0, 0), MLabel::Centred));
    // The line crosses the segment at its middle, x = 1000, and is 2880 tall, from -1440 to 1440.
    // No arc is drawn, as the question is read with the work hidden.
    red(answer, 1000, -1440, 1000, 1440);
    ConstructionCheck check;
    QString fault;
    ASSERT_TRUE(check.read(work, answer,
                           QStringLiteral("Constructing the Perp. Bisector of a Line Segment"),
                           false, fault))
        << fault.toStdString();
    // One key exactly at the limit and one past it, alike in all but the height of the red line.
    for (double tall : {2880.0, 3000.0}) {
        MShape key;
        segment(key, 0, 0, 2000, 0);
        red(key, 1000, -tall / 2, 1000, tall / 2);
        // The letters are centred 200 units beyond each end of the line. At 2880 their centres lie
        // at 1640 and -1640, which is 3280 apart.
        key.addElement(new MLabel("P", MPoint(1000, tall / 2 + 200), MLabel::Centred));
        key.addElement(new MLabel("Q", MPoint(1000, -tall / 2 - 200), MLabel::Centred));
        // Proves that the letters really add to the size. At 2880 the whole key is over 3180 tall,
        // so its passing below shows that the letters are left out of the limit.
        EXPECT_GT(key.size().height(), int(tall) + 300);
        EXPECT_EQ(tall <= 2880, check.isRight(MMathList(MMathObject(key)))) << tall;
    }

    // The same case with a generated question: the set is given these option values and run with
    // seed 17 alone.
    OptionList list;
    ASSERT_TRUE(parseOptionList(QStringLiteral("1,0,2,0,1"), list.values));
    const OptionListResult result =
        checkOptionList(QStringLiteral("MConstructPerpBisectorGenerator"), list, {17});
    // Exactly one question must have been made; with none, the empty fault list below would prove
    // nothing.
    EXPECT_EQ(1, result.questions);
    EXPECT_TRUE(result.faults.isEmpty()) << result.faults.join('\n').toStdString();
}

// Every construction of the three topics, with the work shown and hidden, at every diagram size
// by turns, passes the check; a few seeds each (ONDREL_TOPIC_SEEDS asks for more).
TEST(ConstructionCheck, EveryConstructionOfTheTopicsChecksOut)
{
    const char* asked = std::getenv("ONDREL_TOPIC_SEEDS");
    // Text that is no number reads as 0 and is raised to 1, as is a negative number, so at least
    // one seed runs. Without the variable there are 3.
    const int seeds = asked ? std::max(1, std::atoi(asked)) : 3;
    // Counts on through all constructions and topics without a reset, so the three sizes take
    // turns. Each construction uses two turns: the first gets sizes 0 and 1, the second 2 and 0,
    // the third 1 and 2.
    int turn = 0;
    for (const char* className :
         {"MConstructLineSegmentsGenerator", "MConstructPerpBisectorGenerator",
          "MConstructAngleBisectorGenerator"}) {
        std::unique_ptr<MGenerator> set = makeTopicSet(className);
        // A borrowed view of the same object: set keeps ownership and must outlive topic.
        auto* topic = dynamic_cast<MConstructionGenerator*>(set.get());
        ASSERT_NE(nullptr, topic) << className;
        MConstructionOptions* dialog = topic->constructionOptions();
        for (int construction = 0; construction < dialog->constructionCount(); ++construction) {
            for (int shown : {0, 1}) {
                // The dialog's fields are filled first and then taken over by optionsFromDialog,
                // so all of them must be set before that call.
                dialog->construction = construction;
                dialog->showWork = shown;
                dialog->diagramSize = turn++ % 3;
                topic->optionsFromDialog();
                for (int seed = 1; seed <= seeds; ++seed) {
                    // Seeding anew before each question makes it depend on its own seed and not on
                    // the questions made before, so a failure can be repeated from the text in
                    // where.
                    threadSrand(quint32(seed));
                    const QString where = QStringLiteral("%1 construction %2 work %3 seed %4")
                                              .arg(QLatin1String(className))
                                              .arg(construction)
                                              .arg(shown)
                                              .arg(seed);
                    // made owns the question; the cast pointer below is only borrowed and is good
                    // until the end of this pass.
                    std::unique_ptr<MQuestion> made(set->generateQuestion());
                    auto* question = dynamic_cast<MExpQuestion*>(made.get());
                    ASSERT_NE(nullptr, question) << where.toStdString();
                    const QStringList faults =
                        checkMadeQuestion(QLatin1String(className), *question, *set, 9, where);
                    // EXPECT and not ASSERT, so one faulty question does not hide the faults of
                    // the later seeds and constructions.
                    EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
                }
            }
        }
    }
}

} // namespace
