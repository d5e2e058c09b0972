// Piecewise functions: reading the typed run, writing it back, the text forms, the braced figure,
// values and continuity.
#include "MLabel.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MPiecewiseFunction.h"
#include "MShape.h"
#include "MVerticalList.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

// The two pieces differ at 0: x+1 approaches 1 from the left, while xx is 0 there. The same text
// therefore gives a jump at 0 and a smooth point at 2. Its spacing is not what inputText() writes,
// so tests of the written form compare with read(kExample).inputText() and not with this string.
const char* const kExample = "[piecewise function [x+1] if [x < 0], [xx] if [x >= 0]]";

// A refused text is recorded as a failure but does not stop the test, because the fatal ASSERT
// macros need a void function. The caller then gets whatever parse() left, so check pieceCount()
// before using pieceAt() on text that may not read.
MPiecewiseFunction read(const char* text)
{
    MPiecewiseFunction function;
    EXPECT_TRUE(function.parse(text)) << text;
    return function;
}

// The value at the point as a number; NAN when there is none.
double valueAt(const MPiecewiseFunction& function, double x)
{
    // NAN comes from two paths: no condition holds at x, or the result does not reduce to a
    // number. NAN equals nothing, so either path fails an EXPECT_DOUBLE_EQ in the caller.
    MExpression out("999");
    if (!function.evaluate(MExpression(x), MExpression("x"), out))
        return NAN;
    double v = 0;
    return out.evaluate(v) ? v : NAN;
}

} // namespace

TEST(PiecewiseFunctionTest, ReadsTheTypedRunInItsVariants)
{
    struct Case
    {
        const char* text;
        int pieces; // 0: refused
    } cases[] = {
        {kExample, 2},
        {"piecewise function [x+1] if [x < 0], [xx] if [x >= 0]", 2},
        {"[PIECEWISE FUNCTION [x+1] IF [x < 0], [xx] IF [x >= 0]]", 2},
        {"  [piecewise  function  [x+1]  if  [x < 0],   [xx] if [x >= 0]]  ", 2},
        {"[piecewisefunction [x+1] if [x < 0]]", 1},
        // The condition first, its function after it.
        {"[piecewise if [x < 0] [x+1]]", 1},
        {"[piecewise function [1] if [0 < x and x < 1], [5] if [x = 2]]", 2},
        // Refused: no "piecewise", no condition, no function.
        {"[function [x+1] if [x < 0]]", 0},
        {"[piecewise function [x+1]]", 0},
        {"[piecewise if [x < 0]]", 0},
        // Read only in part: a condition without its function, a function without its
        // condition, a piece that is no expression, a condition that is no relation, a bracket
        // never closed.
        {"[piecewise function [x+1] if [x < 0], if [x >= 0]]", 0},
        {"[piecewise function [x+1] if [x < 0], [xx]]", 0},
        {"[piecewise function [x+1] if [x < 0], [2x+)] if [x >= 0]]", 0},
        {"[piecewise function [x+1] if [hello there]]", 0},
        {"[piecewise function [x+1] if [x < 0], [xx] if [x >= 0]", 0},
        {"[piecewise function [] if [x < 0]]", 0},
        {"[piecewise function [  ] if [x < 0]]", 0},
    };
    for (const Case& c : cases) {
        MPiecewiseFunction function;
        // A piece is already there before each parse. A refused text must end with 0 pieces, not
        // 1, so parse() has to drop the old content even when it fails, and a successful one must
        // not append to it.
        function.addPiece(MExpression("7"), MMathList(MMathObject("old")));
        EXPECT_EQ(function.parse(c.text), c.pieces > 0) << c.text;
        EXPECT_EQ(function.pieceCount(), c.pieces) << c.text;
    }

    const MPiecewiseFunction example = read(kExample);
    // Fatal, because the pointers from pieceAt() and conditionAt() are dereferenced right below.
    ASSERT_EQ(example.pieceCount(), 2);
    EXPECT_TRUE(example.pieceAt(0)->isEqual(MExpression("x + 1")));
    // Two adjacent letters in a piece are read as a product, so xx equals x * x.
    EXPECT_TRUE(example.pieceAt(1)->isEqual(MExpression("x * x")));
    ASSERT_EQ(example.conditionAt(0)->count(), 1);
    EXPECT_EQ(example.conditionAt(0)->itemAt(0)->kind(), MMathObject::KindInequality);
    EXPECT_EQ(example.conditionAt(1)->itemAt(0)->kind(), MMathObject::KindInequality);

    const MPiecewiseFunction conditionFirst = read("[piecewise if [x < 0] [x+1]]");
    EXPECT_TRUE(conditionFirst.pieceAt(0)->isEqual(MExpression("x + 1")));
}

TEST(PiecewiseFunctionTest, TypedFormReadsBackToTheSamePieces)
{
    const char* texts[] = {
        kExample,
        "[piecewise function [1] if [0 < x and x < 1], [5] if [x = 2], [-x/2] if [x <> 3]]",
        "[piecewise function [sqrt(x)] if [x >= 0]]",
    };
    for (const char* text : texts) {
        const MPiecewiseFunction function = read(text);
        // The written form may differ from the typed one, since [x+1] comes back as [ x + 1 ].
        // What must hold is that it reads into equal pieces and conditions, and that writing those
        // again gives the same characters.
        const CString written = function.inputText();
        ASSERT_TRUE(written.startsWith("[piecewise function ")) << written.text();
        MPiecewiseFunction again;
        ASSERT_TRUE(again.parse(written)) << written.text();
        // The loop indexes both functions by the count of the first, so the counts must agree
        // before it runs.
        ASSERT_EQ(again.pieceCount(), function.pieceCount());
        for (int i = 0; i < function.pieceCount(); ++i) {
            EXPECT_TRUE(again.pieceAt(i)->isEqual(*function.pieceAt(i))) << written.text();
            EXPECT_TRUE(*again.conditionAt(i) == *function.conditionAt(i)) << written.text();
        }
        EXPECT_EQ(std::string(again.inputText().text()), written.text());
    }
    // Pins the exact spacing: the function brackets are padded with blanks, the condition brackets
    // are not.
    EXPECT_EQ(std::string(read(kExample).inputText().text()),
              "[piecewise function [ x + 1 ] if [x < 0], [ xx ] if [x >= 0]]");
}

TEST(PiecewiseFunctionTest, TextFormsJoinThePieces)
{
    const MPiecewiseFunction example = read(kExample);
    EXPECT_TRUE(example.hasText(0));
    EXPECT_TRUE(example.hasText(1));
    EXPECT_TRUE(example.hasText(2));
    // Format 0 is LaTeX: one row a piece, the condition after the alignment mark, rows parted by a
    // double backslash. The product xx is written as a power here, although inputText() keeps it
    // as xx.
    EXPECT_EQ(std::string(example.text(0).text()),
              "\\begin{cases}x+1,&x\\lt0\\\\x^2,&x\\ge0\\end{cases}");
    // In the AsciiMath form the comma after each function is wrapped in text(,), because a bare
    // comma would start another cell of the row.
    EXPECT_EQ(std::string(example.text(1).text()), "{(x+1text(,),xlt0),(x^2text(,),x>=0):}");

    const MPiecewiseFunction empty;
    EXPECT_EQ(std::string(empty.text(0).text()), "\\begin{cases}\\end{cases}");
    // "{:" is one AsciiMath symbol, so the join keeps them apart.
    EXPECT_EQ(std::string(empty.text(1).text()), "{ :}");
    // A function without pieces still reports its forms as present. That differs from a function
    // with a condition that cannot be typed, which reports no input text.
    EXPECT_TRUE(empty.hasText(0));
    EXPECT_TRUE(empty.hasInputText());
}

TEST(PiecewiseFunctionTest, ValuesComeFromTheFirstPieceThatHolds)
{
    const MPiecewiseFunction example = read(kExample);
    // At -2 the first condition holds and gives -2 + 1 = -1. At 0 the strict x < 0 fails, so the
    // second piece answers with 0 * 0 = 0.
    EXPECT_DOUBLE_EQ(valueAt(example, -2), -1);
    EXPECT_DOUBLE_EQ(valueAt(example, 3), 9);
    EXPECT_DOUBLE_EQ(valueAt(example, 0), 0);

    // The conditions leave gaps: 3 is not 2, not between 0 and 1, and not above 10. At 0.5 the
    // search has to pass over the equality piece before it reaches the constant 1.
    const MPiecewiseFunction mixed =
        read("[piecewise function [5] if [x = 2], [1] if [0 < x and x < 1], [x] if [x > 10]]");
    EXPECT_DOUBLE_EQ(valueAt(mixed, 2), 5);
    EXPECT_DOUBLE_EQ(valueAt(mixed, 0.5), 1);
    EXPECT_DOUBLE_EQ(valueAt(mixed, 11), 11);
    // No condition holds: false, and out keeps what it had.
    MExpression out("999");
    EXPECT_FALSE(mixed.evaluate(MExpression(3), MExpression("x"), out));
    EXPECT_TRUE(out.isEqual(MExpression(999)));
    EXPECT_FALSE(MPiecewiseFunction().evaluate(MExpression(3), MExpression("x"), out));
}

TEST(PiecewiseFunctionTest, ContinuityComparesThePiecesAtTheBoundary)
{
    // A point counts as continuous when the values from the left, from the right and at the point
    // itself agree. At 1, x+1 and 2x both give 2, while 2x + 0.000001 gives 2.000001 and must be
    // told apart. In the last row x^2 and 4x - 4 both give 4 at 2, this time with the left piece
    // owning the point.
    struct Case
    {
        const char* text;
        double at;
        bool continuous;
    } cases[] = {
        {kExample, 0, false},
        {kExample, 2, true},
        {"[piecewise function [x+1] if [x < 1], [2x] if [x >= 1]]", 1, true},
        // A jump far below the old 0.1 tolerance is still a jump.
        {"[piecewise function [x+1] if [x < 1], [2x + 0.05] if [x >= 1]]", 1, false},
        {"[piecewise function [x+1] if [x < 1], [2x + 0.000001] if [x >= 1]]", 1, false},
        // A removable hole: both sides meet, the point itself does not.
        {"[piecewise function [x] if [x < 1], [5] if [x = 1], [x] if [x > 1]]", 1, false},
        // Nothing left of the domain's end.
        {"[piecewise function [sqrt(x)] if [x >= 0]]", 0, false},
        {"[piecewise function [x^2] if [x <= 2], [4x - 4] if [x > 2]]", 2, true},
    };
    for (const Case& c : cases) {
        const MPiecewiseFunction function = read(c.text);
        EXPECT_EQ(function.isContinuousAt(MExpression(c.at), MExpression("x")), c.continuous)
            << c.text << " at " << c.at;
    }
}

TEST(PiecewiseFunctionTest, DrawnAsABracedTableInANamedFigure)
{
    const MPiecewiseFunction example = read(kExample);
    const MMathList list = example.makeMathList();
    // Each level of the figure is checked with a fatal assertion before the next one is reached
    // through it: list, shape, label, braced list, and the shape on its single line.
    ASSERT_EQ(list.count(), 1);
    const MShape* shape = list.singleShape();
    ASSERT_NE(shape, nullptr);
    EXPECT_EQ(shape->inlineAlignment(), 3);
    // The figure carries the function's typed form as its manual edit text, and this is what lets
    // it be written back as a typed run.
    EXPECT_EQ(std::string(shape->manualEditText().text()), example.inputText().text());
    EXPECT_EQ(std::string(shape->text(0).text()), example.text(0).text());
    EXPECT_EQ(std::string(shape->text(1).text()), example.text(1).text());
    ASSERT_EQ(shape->count(), 1);
    // The cast gives null for any other element type, so the check after it covers the type as
    // well.
    const auto* label = dynamic_cast<const MLabel*>(shape->elementAt(0));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->placement(), 17);
    ASSERT_EQ(label->content().count(), 1);
    const MVerticalList* braced = label->content().itemAt(0)->verticalList();
    ASSERT_NE(braced, nullptr);
    EXPECT_EQ(braced->bracketCode(), MVerticalList::LeftBrace);
    ASSERT_EQ(braced->count(), 1);
    ASSERT_NE(braced->lineAt(0)->singleShape(), nullptr);

    const MExtent extent = list.measure();
    EXPECT_GT(extent.width(), 0);
    EXPECT_GT(extent.height(), 0);

    // A condition that cannot be typed: no typed form, and the figure keeps its own name.
    MPiecewiseFunction untyped;
    // A bracketed vertical list serves as the condition here. With it the function has no typed
    // form, so inputText() is empty, yet makeMathList() still has to build the figure.
    MVerticalList bracketed;
    bracketed.addLine(MMathObject(MExpression("x")));
    bracketed.setBrackets(MVerticalList::Parentheses);
    untyped.addPiece(MExpression("x"), MMathList(MMathObject(bracketed)));
    EXPECT_FALSE(untyped.hasInputText());
    EXPECT_TRUE(untyped.inputText().isEmpty());
    const MMathList untypedList = untyped.makeMathList();
    ASSERT_NE(untypedList.singleShape(), nullptr);
    EXPECT_FALSE(untypedList.singleShape()->hasManualEdit());
}

TEST(PiecewiseFunctionTest, MarkupRunBecomesTheFigureAndWritesBack)
{
    MMathList list;
    list.setText(CString("Let f = ") + kExample + ".", 1440000, nullptr);
    // The text before the run, the figure, and the full stop after it.
    ASSERT_EQ(list.count(), 3);
    EXPECT_EQ(list.itemAt(1)->kind(), MMathObject::KindShape);
    // Only the run changes in writing: the surrounding text returns as typed, while the function
    // takes the spacing of its own inputText().
    const CString written = list.inputText();
    EXPECT_EQ(std::string(written.text()),
              std::string("Let f = ") + read(kExample).inputText().text() + ".");
    MMathList again;
    again.setText(written, 1440000, nullptr);
    EXPECT_TRUE(again == list);

    // Shape text reads the function from the figure's name; a name that reads only in part
    // gives no text.
    MShape named("");
    // The first piece is complete, but the second has no condition, and that refuses the whole
    // name.
    named.markManualEdit("[piecewise function [x+1] if [x < 0], [xx]]");
    EXPECT_TRUE(named.text(0).isEmpty());
    EXPECT_FALSE(named.hasText(2));
    // Capitals in the name are accepted, as in a typed run. A single piece gives one row without a
    // row separator.
    named.markManualEdit("[Piecewise Function [x+1] if [x < 0]]");
    EXPECT_EQ(std::string(named.text(0).text()), "\\begin{cases}x+1,&x\\lt0\\end{cases}");

    // A run that reads only in part is no function; its characters stay visible.
    MMathList partial;
    partial.setText("[piecewise function [x+1] if [x < 0], [xx]]", 1440000, nullptr);
    // One item, not a figure with leftovers: the readable first piece is not split off from the
    // rest.
    ASSERT_EQ(partial.count(), 1);
    EXPECT_NE(partial.itemAt(0)->kind(), MMathObject::KindShape);
}
