// Layout and drawing of a math-list question: choice rows, grids and columns, the answer mark,
// the written answer, figures, sizes, the answer key and the forms preview. Positions are checked
// against each other and against the fixed gaps of the layout, never against text widths.

#include "Fonts.h"
#include "LineHeight.h"
#include "MExpQuestion.h"
#include "MGraph.h"
#include "MGraphFeature.h"
#include "MInterval.h"
#include "MLineGraph.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MShape.h"
#include "MSimpleLineSegment.h"
#include "PageSettingsScope.h"
#include "PainterSetup.h"
#include "RecordingPaintDevice.h"

#include <QDialog>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

MMathList text(const char* words)
{
    return MMathList(MMathObject(words));
}

// Gives the tests direct access to members of MExpQuestion. The setters below write the field and
// do nothing else, so a size measured before the call is not marked stale; set the fields before
// the first draw, or read the size through measured().
class TExpQuestion : public MExpQuestion
{
public:
    using MExpQuestion::measureChoiceEntries;
    void setStillShowAnswerDirectly(int on) { m_stillShowAnswer = on; }
    // Generators assign the graphs themselves; the question owns them from then on.
    void setGraphsDirectly(CObject* questionGraph, CObject* answerGraph)
    {
        // The earlier pointers are overwritten without being deleted, so call this at most once
        // per question, with graphs made by new. Null is accepted for the answer graph and means
        // that there is none.
        m_questionGraph = questionGraph;
        m_answerGraph = answerGraph;
    }
    void setNumberLineDirectly(CObject* line) { m_numberLine = line; }
};

// Records what a question draws, in layout units (y up).
struct Canvas
{
    // The device must stay declared before the painter: members are destroyed in reverse order,
    // and a QPainter has to end before the device it paints on goes away.
    RecordingPaintDevice device;
    QPainter painter;
    Canvas()
    {
        painter.begin(&device);
        setUpPainter(&painter, 0, 1.0);
    }
    // Pen positions of every text run with exactly these characters, in drawing order.
    QVector<QPoint> at(const QString& run) const
    {
        // The run must match whole, spaces included: "A)  " with its two blanks finds a choice
        // label, while a word inside a longer run is not found. The recorded y grows downward, so
        // it is negated to compare with layout positions; a run recorded at y 2266 comes back as
        // -2266. An empty result means that nothing with this text was drawn.
        QVector<QPoint> points;
        for (const auto& record : device.texts()) {
            if (record.text == run)
                points << QPoint(qRound(record.position.x()), -qRound(record.position.y()));
        }
        return points;
    }
};

const char* const kShort[5] = {"ant", "bee", "cat", "dog", "elk"};
const char* const kLong[5] = {
    "the first choice is a sentence long enough to fill most of a line of the page",
    "the second choice is a sentence long enough to fill most of a line of the page",
    "the third choice is a sentence long enough to fill most of a line of the page",
    "the fourth choice is a sentence long enough to fill most of a line of the page",
    "the fifth choice is a sentence long enough to fill most of a line of the page"};

// Fills a multiple-choice question so that the correct choice sits at a known index. All five
// texts are set while five choices are in use, and the count is then reduced to shown. The answer
// index must be below shown, or the correct choice would not be among those drawn.
void setUpMultipleChoice(MExpQuestion& question, const char* const choices[5], int shown,
                         int answer)
{
    question.setStatement(text("Which one?"));
    question.setAnswerFormat(MExpQuestion::MultipleChoice);
    question.setNumChoices(5);
    for (int i = 0; i < 5; ++i)
        question.setChoice(i, text(choices[i]), i == answer);
    question.setNumChoices(shown);
    // setNumChoices moves the answer at random: put it back where the case wants it.
    for (int i = 0; i < 5; ++i)
        question.setChoice(i, text(choices[i]), i == answer);
    // The number is part of what the answer key prints: with answer 0 the key entry reads "3)  A".
    // A test that expects another number sets its own afterwards.
    question.setNumber(3);
}

// With a null painter the run is measured and not drawn. Taking the width from the same font call
// keeps the expected place of the answer mark free of a hard-coded font width.
int starWidth()
{
    QPoint pen;
    return drawTextRun(nullptr, *baseFont(), QStringLiteral("*"), pen, true).width();
}

// Draws for real: the 0 after the position is the flag that measured() sets to 1. The returned
// size is the one drawQuestion reports for this drawing.
MSize drawn(MExpQuestion& question, Canvas& canvas, const QPoint& pos, int presentation = 0,
            int showNumber = 1)
{
    MSize size;
    question.drawQuestion(size, &canvas.painter, pos, 0, showNumber, presentation);
    return size;
}

// The cached layout is dropped first, because drawQuestion would otherwise answer from the cache
// and miss fields written directly. Neither the number nor the presentation form is asked for, so
// compare the results with each other or with drawings whose size does not depend on these.
MSize measured(MExpQuestion& question)
{
    question.invalidateLayout();
    MSize size;
    question.drawQuestion(size, nullptr, QPoint(0, 0), 1, 0, 0);
    return size;
}

} // namespace

// Row, 2-2-1 grid or one per line, with the red mark just left of the correct choice's label.
TEST(ExpQuestionDrawingTest, ChoicesInRowGridAndColumnWithTheAnswerMark)
{
    enum Layout
    {
        Row,
        Grid,
        Column
    };
    const struct
    {
        const char* name;
        const char* const* choices;
        int presentation;
        Layout layout;
    } cases[] = {
        {"short", kShort, 0, Row},
        {"short, presentation", kShort, 1, Grid},
        {"long", kLong, 0, Column},
    };
    // One column leaves the row its full width.
    PageScope page(14832, 1);
    // A position away from the origin, so that a label or mark placed without adding the
    // question's position fails the comparisons.
    const QPoint pos(1000, -2000);
    for (const auto& c : cases) {
        MExpQuestion question;
        setUpMultipleChoice(question, c.choices, 4, 2);
        question.setAnswersRevealed(1);
        Canvas canvas;
        drawn(question, canvas, pos, c.presentation);
        // Four choices are shown and index 2 is correct, so labels A to D must each appear once
        // and the mark belongs to C. The assertion on the count comes before found[0], which would
        // be out of range for a missing label.
        QPoint label[4];
        for (int i = 0; i < 4; ++i) {
            const QVector<QPoint> found = canvas.at(QString(QChar('A' + i)) + ")  ");
            ASSERT_EQ(1, found.size()) << c.name << " label " << i;
            label[i] = found[0];
        }
        switch (c.layout) {
        case Row:
            for (int i = 1; i < 4; ++i) {
                // One shared baseline makes it a row. Neighbouring labels are at least 720 apart,
                // since that gap follows each entry and the entry's own width comes on top.
                EXPECT_EQ(label[0].y(), label[i].y()) << c.name;
                EXPECT_GE(label[i].x() - label[i - 1].x(), 720) << c.name;
            }
            EXPECT_EQ(pos.x() + 200, label[0].x()) << c.name;
            break;
        case Grid:
            // Four choices fill two rows of the 2-2-1 grid: A and B above, C and D below. Equal x
            // for A and C, and for B and D, shows that the columns line up although the words
            // differ in width.
            EXPECT_EQ(label[0].y(), label[1].y()) << c.name;
            EXPECT_EQ(label[2].y(), label[3].y()) << c.name;
            EXPECT_LT(label[2].y(), label[0].y()) << c.name;
            EXPECT_EQ(label[0].x(), label[2].x()) << c.name;
            EXPECT_EQ(label[1].x(), label[3].x()) << c.name;
            break;
        case Column:
            for (int i = 0; i < 4; ++i)
                EXPECT_EQ(pos.x() + 200, label[i].x()) << c.name;
            for (int i = 1; i < 4; ++i)
                EXPECT_LT(label[i].y(), label[i - 1].y()) << c.name;
            break;
        }
        const QVector<QPoint> star = canvas.at("*");
        ASSERT_EQ(1, star.size()) << c.name;
        // The mark ends where the label of C begins: its pen x is the label's x less the width of
        // the star, on the same baseline.
        EXPECT_EQ(QPoint(label[2].x() - starWidth(), label[2].y()), star[0]) << c.name;

        // Hidden answers draw no mark.
        question.setAnswersRevealed(0);
        // A fresh canvas is needed because the first one still holds the star recorded while the
        // answers were revealed.
        Canvas hidden;
        drawn(question, hidden, pos, c.presentation);
        EXPECT_TRUE(hidden.at("*").isEmpty()) << c.name;
    }
}

TEST(ExpQuestionDrawingTest, NoneOfTheseTakesThePlaceOfItsPosition)
{
    for (int presentation : {0, 1}) {
        MExpQuestion question;
        setUpMultipleChoice(question, kShort, 4, 0);
        // Index 1 is the second choice, so "None of these" has to replace "bee" on the line of
        // label B. The correct choice stays at index 0, which is why the key below still names A.
        ASSERT_EQ(1, question.setNoneOfTheseIndex(1));
        Canvas canvas;
        drawn(question, canvas, QPoint(0, 0), presentation);
        ASSERT_EQ(1, canvas.at("None of these").size());
        EXPECT_TRUE(canvas.at("bee").isEmpty());
        EXPECT_EQ(canvas.at("B)  ")[0].y(), canvas.at("None of these")[0].y());

        Canvas key;
        MSize size;
        question.drawAnswerKeyEntry(size, &key.painter, QPoint(0, 0), 0);
        EXPECT_EQ(1, key.at("3)  A").size()) << "the key names the correct position";
    }
}

// Fixed entries: the grid arithmetic of columns, gaps and baselines.
TEST(ExpQuestionDrawingTest, GridPositionsFromFixedEntries)
{
    // Each extent is width, full height and descent, so the ascent is the difference: 274 - 58 =
    // 216 for most entries and 400 - 100 = 300 for the fourth. That taller entry shows that a row
    // takes its height from its highest member.
    const MExtent entries[5] = {MExtent(1000, 274, 58), MExtent(3000, 274, 58),
                                MExtent(500, 274, 58), MExtent(800, 400, 100),
                                MExtent(2000, 274, 58)};
    const QPoint pos(100, -50);
    const struct
    {
        // Entries in the first and the second row; what remains of the five goes to a third row. 2
        // and 2 leave one entry over, 3 and 2 leave none.
        int first, second;
        MSize size;
        // Expected pen positions per entry. In the 2-2-1 case the first column is as wide as its
        // widest entry, the 2000 of the last one, so the second starts at 100 + 2000 + 720 = 2820.
        // The first baseline is -50 - 216 = -266; the next is lower by the descent 58, the gap 20
        // and the ascent 300, at -644; the third is at -644 - 100 - 20 - 216 = -980.
        int xs[5];
        int ys[5];
    } cases[] = {
        // 2-2-1: columns 2000 and 3000; rows of ascent 216, 300, 216.
        {2,
         2,
         MSize(2000 + 720 + 3000, 274 + 400 + 20 + 274 + 20),
         {100, 2820, 100, 2820, 100},
         {-266, -266, -266 - 58 - 300 - 20, -266 - 58 - 300 - 20,
          -266 - 58 - 300 - 20 - 100 - 216 - 20}},
        // 3-2: columns 1000, 3000, 500.
        {3,
         2,
         MSize(1000 + 3000 + 720 + 500 + 720, 274 + 400 + 20),
         {100, 1820, 5540, 100, 1820},
         {-266, -266, -266, -266 - 58 - 300 - 20, -266 - 58 - 300 - 20}},
    };
    // The question is given no choices: the grid arithmetic works from the extents passed in, so
    // one object serves both cases.
    TExpQuestion question;
    for (const auto& c : cases) {
        int xs[5] = {}, ys[5] = {};
        MSize size;
        ASSERT_TRUE(
            question.layoutChoiceGrid(c.first, c.second, pos, 100000, entries, xs, ys, size, 0));
        EXPECT_EQ(c.size.width, size.width) << c.first;
        EXPECT_EQ(c.size.height, size.height) << c.first;
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(c.xs[i], xs[i]) << c.first << " entry " << i;
            EXPECT_EQ(c.ys[i], ys[i]) << c.first << " entry " << i;
        }
        // One unit less than the grid's own width must be refused. The grid is never squeezed to
        // fit; the caller has to pick another layout or force this one.
        EXPECT_FALSE(question.layoutChoiceGrid(c.first, c.second, pos, c.size.width - 1, entries,
                                               xs, ys, size, 0));
        EXPECT_TRUE(question.layoutChoiceGrid(c.first, c.second, pos, 10, entries, xs, ys, size, 1))
            << "force ignores the width";
    }
}

// Which grid is picked, with the width available set just around each grid's own width.
TEST(ExpQuestionDrawingTest, GridChoiceByWidthAndHeight)
{
    // Wide second and fifth entries make the 3-2 grid the narrower one.
    const char* const wideOneAndFour[5] = {"a", kLong[1], "c", "d", kLong[4]};
    // A is the 2-2-1 grid and B the 3-2 grid. None means that the call returns false and the
    // choices do not go into a grid.
    enum Pick
    {
        A,
        B,
        None
    };
    // These values index the widths array built in the loop below, so both must keep the same
    // order.
    enum Width
    {
        BelowA,
        AtA,
        BelowB,
        AtB,
        Ample
    };
    // With short choices, grid A is the narrower one with two columns against three, and B is
    // preferred as soon as it fits because it has a row less. With the wide entries at indexes 1
    // and 4, A gets two wide columns, since index 4 falls in its first column and index 1 in its
    // second. In B both share the second column, so B fits where A does not. Forcing a width that
    // is too small gives A.
    const struct
    {
        const char* name;
        const char* const* choices;
        int shown;
        Width width;
        int force;
        Pick expected;
    } cases[] = {
        {"short, only A fits", kShort, 5, AtA, 0, A},
        {"short, both fit, 3-2 shorter", kShort, 5, Ample, 0, B},
        {"short, forced", kShort, 5, BelowA, 1, A},
        {"short, nothing fits", kShort, 5, BelowA, 0, None},
        {"wide, only B fits", wideOneAndFour, 5, AtB, 0, B},
        {"wide, neither", wideOneAndFour, 5, BelowB, 0, None},
        {"four, A fits", kShort, 4, AtA, 0, A},
        {"four, A does not fit", kShort, 4, BelowA, 0, None},
    };
    for (const auto& c : cases) {
        TExpQuestion question;
        setUpMultipleChoice(question, c.choices, c.shown, 0);
        MExtent entries[5];
        question.measureChoiceEntries(nullptr, entries);
        int xs[5], ys[5];
        MSize gridA, gridB;
        // Forced layouts at width 0 serve only to learn the size of each grid. The limits tested
        // below are thus derived from the measured text and hold for whatever font is in use.
        question.layoutChoiceGrid(2, 2, QPoint(0, 0), 0, entries, xs, ys, gridA, 1);
        question.layoutChoiceGrid(3, 2, QPoint(0, 0), 0, entries, xs, ys, gridB, 1);
        const int widths[] = {gridA.width - 1, gridA.width, gridB.width - 1, gridB.width,
                              gridA.width + gridB.width};
        MSize size;
        const bool ok = question.layoutChoicesInGrid(entries, QPoint(0, 0), widths[c.width], xs, ys,
                                                     size, c.force);
        EXPECT_EQ(c.expected != None, ok) << c.name;
        if (c.expected != None) {
            // The pick is recognised by its height: five choices take three rows in A and two in
            // B.
            EXPECT_EQ((c.expected == A ? gridA : gridB).height, size.height) << c.name;
        }
    }
}

// The written answer of free response: when it is drawn, and where.
TEST(ExpQuestionDrawingTest, WrittenAnswerOfFreeResponse)
{
    // The answer is drawn when it is revealed and the question is numbered. A work figure together
    // with an answer figure takes its place, unless the still-show flag asks for the text as well.
    const struct
    {
        const char* name;
        int revealed;
        int numbered;
        bool figures;
        int stillShow;
        bool drawnAnswer;
    } cases[] = {
        {"revealed", 1, 1, false, 0, true},
        {"hidden", 0, 1, false, 0, false},
        {"unnumbered", 1, 0, false, 0, false},
        {"work and answer figures", 1, 1, true, 0, false},
        {"figures, still shown", 1, 1, true, 1, true},
    };
    for (const auto& c : cases) {
        TExpQuestion question;
        question.setStatement(text("Solve it."));
        // Free response has no choice list on the page; the correct choice supplies the written
        // answer.
        question.setChoice(0, text("ANSWER"), 1);
        question.setAnswerFormat(MExpQuestion::FreeResponse);
        question.setNumber(1);
        question.setNumbered(c.numbered);
        question.setAnswersRevealed(c.revealed);
        if (c.figures) {
            question.setWorkShape(MShape(new MSimpleLineSegment(0, 0, 500, 0, "w"), "W"));
            question.setAnswerShape(MShape(new MSimpleLineSegment(0, 0, 0, 500, "a"), "A"));
        }
        question.setStillShowAnswerDirectly(c.stillShow);
        Canvas canvas;
        const MSize size = drawn(question, canvas, QPoint(0, 0));
        EXPECT_EQ(c.drawnAnswer ? 1 : 0, canvas.at("ANSWER").size()) << c.name;

        // The answer does not change the measured size.
        question.setAnswersRevealed(0);
        // Measured again with the answers hidden, the size must be the same, also in the cases
        // with figures, where the hidden drawing leaves out the answer figure. Its room is
        // reserved either way, so revealing answers does not move the questions that follow.
        const MSize hidden = measured(question);
        EXPECT_EQ(hidden.width, size.width) << c.name;
        EXPECT_EQ(hidden.height, size.height) << c.name;
    }

    // In the trailing space when it is taller than the answer, else beside the statement.
    const int lineHeight = threeFifthsLineHeight(*baseFont());
    for (int trailing : {480, 0}) {
        MExpQuestion question;
        question.setStatement(text("Solve it."));
        question.setChoice(0, text("ANSWER"), 1);
        question.setAnswerFormat(MExpQuestion::FreeResponse);
        question.setNumber(1);
        question.setAnswersRevealed(1);
        question.setSpaceTrailing(trailing);
        Canvas canvas;
        drawn(question, canvas, QPoint(0, 0), 0, 0);
        // value(0) yields the point (0, 0) when the run was not drawn, where an index would be out
        // of range.
        const QPoint statement = canvas.at("Solve it.").value(0);
        const QPoint answer = canvas.at("ANSWER").value(0);
        if (trailing) {
            // With 480 of trailing space the answer goes under the statement, indented by three of
            // the reduced line heights. With none it has to share the statement's baseline, to the
            // right of it.
            EXPECT_EQ(3 * lineHeight, answer.x());
            EXPECT_LT(answer.y(), statement.y());
        } else {
            EXPECT_GT(answer.x(), statement.x() + lineHeight);
            EXPECT_EQ(statement.y(), answer.y());
        }
    }
}

TEST(ExpQuestionDrawingTest, AnswerKeyEntries)
{
    const int lineHeight = fontLineHeight(*baseFont());
    const struct
    {
        int numbered;
        int format;
        const char* expected;
    } cases[] = {
        {0, MExpQuestion::MultipleChoice, "***"},
        {0, MExpQuestion::FreeResponse, "***"},
        {1, MExpQuestion::MultipleChoice, "7)  D"},
        {1, MExpQuestion::FreeResponse, "7)  "},
    };
    // Choice index 3 is correct, hence "7)  D", with the letter in the same run as the number. For
    // free response the number is a run of its own and the answer text "dog" follows as another,
    // so the two are looked up separately. An unnumbered question prints stars in place of both.
    for (const auto& c : cases) {
        MExpQuestion question;
        setUpMultipleChoice(question, kShort, 4, 3);
        question.setNumber(7);
        question.setNumbered(c.numbered);
        question.setAnswerFormat(c.format);
        Canvas canvas;
        MSize size;
        question.drawAnswerKeyEntry(size, &canvas.painter, QPoint(500, -700), 0);
        const QVector<QPoint> found = canvas.at(c.expected);
        ASSERT_EQ(1, found.size()) << c.expected;
        EXPECT_EQ(500, found[0].x());
        EXPECT_EQ(2592, size.width) << "a short entry keeps the least width";
        EXPECT_EQ(lineHeight, size.height);
        EXPECT_EQ(c.numbered && c.format == MExpQuestion::FreeResponse ? 1 : 0,
                  canvas.at("dog").size());

        // The measuring pass must give the same size as the drawing pass, because room for the
        // entry can be reserved only from the measured one.
        MSize measuredSize;
        question.drawAnswerKeyEntry(measuredSize, nullptr, QPoint(0, 0), 1);
        EXPECT_EQ(size.width, measuredSize.width);
        EXPECT_EQ(size.height, measuredSize.height);
    }
}

// Widths never below the column minimum, trailing space and figures adding their fixed parts.
TEST(ExpQuestionDrawingTest, BlockSizes)
{
    for (int columns : {1, 2}) {
        PageScope page(14832, columns);
        MExpQuestion question;
        question.setStatement(text("Short."));
        question.setAnswerFormat(MExpQuestion::FreeResponse);
        EXPECT_EQ(columns == 1 ? 10080 : 4320, measured(question).width) << columns;
    }

    MExpQuestion question;
    question.setStatement(text(kLong[0]));
    question.setAnswerFormat(MExpQuestion::FreeResponse);
    const MSize plain = measured(question);
    EXPECT_EQ(question.statement().measure().width() + 576, plain.width)
        << "576 to the right of the widest item";

    // The first measurement was made with the trailing space untouched, and 580 adds just 100 to
    // it, so the untouched value counts as 480. Setting 480 again keeps the heights below
    // comparable with that first measurement.
    question.setSpaceTrailing(580);
    EXPECT_EQ(plain.height + 100, measured(question).height);
    question.setSpaceTrailing(480);

    const MShape figure(new MSimpleLineSegment(0, 0, 12000, 900, "s"), "F");
    question.setWorkShape(figure);
    const MSize withWork = measured(question);
    // A figure adds its own height and a fixed gap of 140 above the height of the plain question.
    EXPECT_EQ(plain.height + figure.size().height() + 140, withWork.height);
    EXPECT_EQ(figure.size().width() + 576, withWork.width) << "the figure is the widest item";

    // Multiple choice shows the work figure only when asked to. One column keeps the choices in
    // one row whatever the figure's width.
    PageScope page(14832, 1);
    MExpQuestion choice;
    setUpMultipleChoice(choice, kShort, 4, 0);
    const int withoutFigure = measured(choice).height;
    choice.setWorkShape(figure);
    EXPECT_EQ(withoutFigure, measured(choice).height);
    choice.setAlwaysShowWorkShape(1);
    EXPECT_EQ(withoutFigure + figure.size().height() + 140, measured(choice).height);
    // The height stays that of one figure although the work figure is still set and still asked
    // for. If both were drawn, the block would grow by a second figure and a second gap.
    choice.takeMultipleChoiceShape(new MShape(figure));
    EXPECT_EQ(withoutFigure + figure.size().height() + 140, measured(choice).height)
        << "the multiple-choice figure replaces the work figure";
}

// Hidden, the work figure stands where it stands inside the work and answer figures together.
TEST(ExpQuestionDrawingTest, WorkFigureKeepsItsPlaceWhenTheAnswerIsRevealed)
{
    MExpQuestion question;
    question.setStatement(text("Draw."));
    question.setAnswerFormat(MExpQuestion::FreeResponse);
    question.setWorkShape(MShape(new MSimpleLineSegment(0, 0, 1000, 500, "w"), "W"));
    question.setAnswerShape(MShape(new MSimpleLineSegment(-300, 0, 0, 800, "a"), "A"));
    Canvas hidden;
    drawn(question, hidden, QPoint(0, 0));
    question.setAnswersRevealed(1);
    Canvas revealed;
    drawn(question, revealed, QPoint(0, 0));
    ASSERT_EQ(1, hidden.device.lines().size());
    ASSERT_EQ(2, revealed.device.lines().size());
    EXPECT_EQ(revealed.device.lines()[0], hidden.device.lines()[0]);
    // The answer figure reaches from -300 to 0 and the work figure starts at 0, so the work line
    // begins 300 from the left edge of the two together, plus 100 of indent. The hidden drawing
    // must give the same 400 although the answer line is not there.
    EXPECT_EQ(100 + 300, qRound(hidden.device.lines()[0].x1()));
}

TEST(ExpQuestionDrawingTest, MeasuredSizeIsCachedUntilAChange)
{
    MExpQuestion question;
    setUpMultipleChoice(question, kShort, 4, 0);
    Canvas canvas;
    const MSize first = drawn(question, canvas, QPoint(0, 0));
    EXPECT_EQ(1, question.layoutValid());
    MSize cached;
    question.drawQuestion(cached, nullptr, QPoint(0, 0), 1, 1, 0);
    EXPECT_EQ(first.width, cached.width);
    EXPECT_EQ(first.height, cached.height);

    // A height that no layout would produce is planted in the cache. Getting it back proves that
    // the size was read from there, and getting another one proves that a layout was made.
    question.box().height = 12345;
    question.drawQuestion(cached, nullptr, QPoint(0, 0), 1, 1, 0);
    EXPECT_EQ(12345, cached.height) << "a valid cache answers without laying out";
    MSize presentation;
    question.drawQuestion(presentation, nullptr, QPoint(0, 0), 1, 1, 1);
    EXPECT_NE(12345, presentation.height) << "presentation always lays out";
    // The presentation layout must not be stored: its size can differ from the page's, and the
    // next page measurement would return it.
    EXPECT_EQ(12345, question.box().height);

    const struct
    {
        const char* name;
        std::function<void(MExpQuestion&)> change;
    } changes[] = {
        {"choice", [](MExpQuestion& q) { q.setChoice(1, text("yak"), 0); }},
        {"statement", [](MExpQuestion& q) { q.setStatement(text("Which?")); }},
        {"work figure", [](MExpQuestion& q) { q.setWorkShape(MShape("W")); }},
        {"always show", [](MExpQuestion& q) { q.setAlwaysShowWorkShape(1); }},
        {"special answer", [](MExpQuestion& q) { q.setSpecialAnswer(text("s")); }},
        {"shuffle", [](MExpQuestion& q) { q.scrambleChoices(1); }},
    };
    for (const auto& c : changes) {
        // Each change leaves the layout invalid, so it is drawn again before the next one;
        // otherwise a setter that forgets to invalidate would pass unnoticed. The changes add up
        // on one question, which does no harm since only the valid flag is checked.
        drawn(question, canvas, QPoint(0, 0));
        ASSERT_EQ(1, question.layoutValid());
        c.change(question);
        EXPECT_EQ(0, question.layoutValid()) << c.name;
    }
}

// Both the room and the texts decide: short choices prefer the grid at 8000 and not at 100, while
// the long sentences do not prefer it even at 8000.
TEST(ExpQuestionDrawingTest, PresentationPrefersTheGridWhenItIsNarrow)
{
    MExpQuestion question;
    setUpMultipleChoice(question, kShort, 5, 0);
    EXPECT_TRUE(question.prefersGridChoices(8000));
    EXPECT_FALSE(question.prefersGridChoices(100));
    setUpMultipleChoice(question, kLong, 5, 0);
    EXPECT_FALSE(question.prefersGridChoices(8000));
}

TEST(ExpQuestionDrawingTest, FormsPreviewListsTheSpecialOptions)
{
    MExpQuestion question;
    EXPECT_TRUE(question.specialOptionNames().isEmpty());
    // A shape made from a name alone is enough to count as a work shape. The names are expected in
    // this fixed order.
    question.setWorkShape(MShape("W"));
    question.setAlwaysShowWorkShape(1);
    question.setSpecialAnswer(text("x"));
    EXPECT_EQ(QStringList({"Work shape", "Always show work shape", "Special free response answer"}),
              question.specialOptionNames());

    MExpQuestion plain;
    std::unique_ptr<QDialog> dialog(plain.makeSpecialFormsPreviewDialog());
    auto* grid = qobject_cast<QGridLayout*>(dialog->layout());
    ASSERT_NE(nullptr, grid);
    // The rule and the line of text below it are found by their grid rows, so a row added above
    // them in the dialog shifts both numbers here.
    auto* line = qobject_cast<QFrame*>(grid->itemAtPosition(5, 0)->widget());
    ASSERT_NE(nullptr, line);
    EXPECT_EQ(QFrame::HLine, line->frameShape());
    auto* label = qobject_cast<QLabel*>(grid->itemAtPosition(6, 0)->widget());
    ASSERT_NE(nullptr, label);
    EXPECT_EQ(QStringLiteral("No special options used"), label->text());
}

namespace {

// One point per graph, at a different x for each source, lets the test tell from the single
// ellipse drawn which graph it came from.
MGraph graphWithPoint(int x, int y)
{
    MGraph graph;
    graph.addPoint(MGraphPoint(MOrderedPair(MExpression(x), MExpression(y)), 0xFF0000, 10, 10));
    return graph;
}

} // namespace

// Free response: the graph stands 200 right of the question and 140 below the head; revealed, it
// shows the correct choice's graph, else the answer graph, in answer colours.
TEST(ExpQuestionDrawingTest, QuestionGraphUnderTheStatement)
{
    // The x of the point names the source: 1 is the question's own graph, 2 the graph in the
    // correct choice, 3 the answer graph. Revealed, the choice's graph wins over the answer graph,
    // and without either the question's own graph stays.
    const struct
    {
        const char* name;
        int revealed;
        bool choiceGraph;
        bool answerGraph;
        int pointX; // where the one drawn point lies, in graph units
    } cases[] = {
        {"hidden", 0, true, true, 1},
        {"revealed, choice graph", 1, true, true, 2},
        {"revealed, answer graph", 1, false, true, 3},
        {"revealed, nothing else", 1, false, false, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TExpQuestion question;
        question.setStatement(text("Graph it."));
        question.setAnswerFormat(MExpQuestion::FreeResponse);
        question.setNumber(1);
        if (c.choiceGraph) {
            // Text stands before the graph in the choice, so the graph has to be found further
            // along in the list and not just as its first item.
            MMathList choice(MMathObject("Here: "));
            choice.append(MMathObject(graphWithPoint(2, 2)));
            question.setChoice(0, choice, 1);
        } else {
            question.setChoice(0, text("none"), 1);
        }
        question.setGraphsDirectly(new MGraph(graphWithPoint(1, 1)),
                                   c.answerGraph ? new MGraph(graphWithPoint(3, 3)) : nullptr);
        question.setAnswersRevealed(c.revealed);
        question.setNumbered(0);

        const MSize size = measured(question);
        MSize plain;
        {
            // The same question without a graph, so that the difference in height is the graph and
            // its gap alone.
            TExpQuestion without;
            without.setStatement(text("Graph it."));
            without.setAnswerFormat(MExpQuestion::FreeResponse);
            without.setNumbered(0);
            plain = measured(without);
        }
        EXPECT_EQ(size.height, plain.height + 4820 + 140);
        EXPECT_GE(size.width, 4820);

        Canvas canvas;
        drawn(question, canvas, QPoint(0, 0));
        // A single ellipse shows that the revealed graph replaces the question's graph and is not
        // drawn over it.
        ASSERT_EQ(canvas.device.ellipses().size(), 1);
        const QPointF centre = canvas.device.ellipses()[0].center();
        // Default graph: -5..5 over 3 inches; x0 = 200.
        EXPECT_EQ(qRound(centre.x()), 200 + (c.pointX + 5) * 4320 / 10 + 251);
    }
}

// The number line stands 240 below what is above it; revealed, the correct choice's intervals
// are drawn on it too.
TEST(ExpQuestionDrawingTest, NumberLineUnderTheStatement)
{
    // Both questions carry the same intervals in the correct choice and differ only in the
    // revealed flag, so a difference between their drawings comes from revealing.
    auto build = [](TExpQuestion& question, int revealed) {
        question.setStatement(text("Show it."));
        question.setAnswerFormat(MExpQuestion::FreeResponse);
        question.setNumbered(0);
        MLineGraph answer;
        answer.addInterval(MInterval(1, -2, 3, 0));
        question.setChoice(0, MMathList(MMathObject(answer)), 1);
        question.setNumberLineDirectly(new MLineGraph());
        question.setAnswersRevealed(revealed);
    };
    TExpQuestion hidden;
    build(hidden, 0);
    TExpQuestion without;
    without.setStatement(text("Show it."));
    without.setAnswerFormat(MExpQuestion::FreeResponse);
    without.setNumbered(0);
    // A new line graph measures the same as the empty one handed to the question, which gives the
    // expected height without a fixed number.
    const MExtent line = MLineGraph().measure();
    EXPECT_EQ(measured(hidden).height, measured(without).height + line.height() + 240);

    Canvas shownHidden;
    drawn(hidden, shownHidden, QPoint(0, 0));
    TExpQuestion revealed;
    build(revealed, 1);
    Canvas shownRevealed;
    drawn(revealed, shownRevealed, QPoint(0, 0));
    // Lines, ellipses and polygons are added up because the test does not depend on which of them
    // an interval is made of. It asks for more shapes once revealed, not for their positions.
    EXPECT_GT(shownRevealed.device.lines().size() + shownRevealed.device.ellipses().size() +
                  shownRevealed.device.polygons().size(),
              shownHidden.device.lines().size() + shownHidden.device.ellipses().size() +
                  shownHidden.device.polygons().size());
}
