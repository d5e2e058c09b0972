/*
 * Builds the rows of the sheet, where each sample is a closure that keeps what it needs to draw
 * after the builders here have returned. Expression trees are put together node by node, read from
 * typed text, or given a summation or an evaluation bar; other math content is wrapped in an
 * MMathObject. Each of these then goes to a function that turns it into a SampleDrawer. No closure
 * runs while the rows are built: the sheet calls each one first to measure and then to draw, and
 * both calls must give the same width.
 */
#include "SampleNotations.h"

#include "DrawnMathSigns.h"
#include "Fonts.h"
#include "MApproximation.h"
#include "MCompoundInequality.h"
#include "MEquation.h"
#include "MEvaluation.h"
#include "MExpression.h"
#include "MFancyText.h"
#include "MInequality.h"
#include "MInterval.h"
#include "MLineGraph.h"
#include "MLinearEquation.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MOrderedPair.h"
#include "MPiecewiseFunction.h"
#include "MShape.h"
#include "MSolutionSet.h"
#include "MSummation.h"
#include "MTable.h"
#include "MTextPreferences.h"
#include "PainterSetup.h"

#include <QPainter>

#include <initializer_list>
#include <memory>

namespace {

using E = MExpression;

// Makes a tree of one term straight from the text, where parsed() hands the text to the
// expression's own constructor.
E leaf(const char* text)
{
    return E(MTerm(text));
}

// Builds an operator by hand, so the drawn structure does not depend on how typed text would be
// read. The operands become the children in the order given, and each kind has its own order;
// nothing here checks their number.
E node(int kind, std::initializer_list<E> operands)
{
    E out;
    out.kind = kind;
    out.term = MTerm();
    // Every operand gets a new E of its own, so a named tree such as square or sinX can serve in
    // several samples.
    for (const E& operand : operands)
        out.children.append(new E(operand));
    // The fields above were written directly, so the change is reported once, after the last child
    // is in place.
    out.markChanged();
    return out;
}

E parsed(const char* text)
{
    return E(text);
}

E x()
{
    return leaf("x");
}

// The notation preferences a sample is drawn under; -1 keeps the current value.
struct Preferences
{
    // The greatest integer row passes 1, 2 and 3 here to draw the same tree in different styles.
    int greatInt = -1;
    // Zero is a real style here, used by the subscript row, so "keep" has to be a negative number
    // and not 0.
    int combinatorics = -1;
};

// Draws the tree under its preferences and puts the previous ones back.
SampleDrawer expression(const E& tree, Preferences preferences = {})
{
    // A captured E would be const inside the lambda, while the tree behind the pointer can still
    // be changed. Copying the drawer, as the row lists do, also shares this one tree.
    auto shared = std::make_shared<E>(tree);
    return [shared, preferences](QPainter* painter, QPoint& pen, bool measureOnly) {
        // The styles are settings of the whole program, so both are read before either is touched.
        // With {2, -1} the first is set to 2 and the second left alone, and both are written back
        // at the end.
        const int greatInt = MTextPreferences::greatIntStyle();
        const int combinatorics = MTextPreferences::combinatoricsStyle();
        if (preferences.greatInt >= 0)
            MTextPreferences::setGreatIntStyle(preferences.greatInt);
        if (preferences.combinatorics >= 0)
            MTextPreferences::setCombinatoricsStyle(preferences.combinatorics);
        // Each preference gives another drawing of the same tree.
        shared->invalidateCache();
        MExtent out;
        // Fills out through its reference and takes the measuring flag as 1 or 0. The pen is
        // passed by reference too: the sheet compares how far the drawing call moves it with the
        // measured width.
        shared->typeset(out, painter, pen, *baseFont(), 0, 0, 0, measureOnly ? 1 : 0, 0);
        // Restored on the measuring call as well, otherwise a later sample with -1 would take over
        // this one's style.
        MTextPreferences::setGreatIntStyle(greatInt);
        MTextPreferences::setCombinatoricsStyle(combinatorics);
        return out;
    };
}

// The drawn radical sign alone over the words set under it.
SampleDrawer radicalOver(const QString& words)
{
    // The words are captured by value, since the caller's string may be a temporary that is gone
    // by the time the sample is drawn.
    return [words](QPainter* painter, QPoint& pen, bool measureOnly) {
        const QFont& font = *baseFont();
        // Measuring uses a pen of its own, so the caller's pen stays where the drawing has to
        // start.
        QPoint origin(0, 0);
        const MExtent content = drawTextRun(painter, font, words, origin, true);
        const int b = widthOfM(painter, font);
        // The gap around the words follows the font: an M 200 units wide gives a margin of 20.
        const int margin = b / 10;
        // Words 500 wide and 240 high with a margin of 20 give a box of 540 by 280. The descent
        // stays that of the words, so the baseline does not shift.
        const MExtent box(content.width() + 2 * margin, content.height() + 2 * margin,
                          content.descent());
        // Adds the width of an M on the left, where the sign itself goes: 200 + 540 = 740 in the
        // same example.
        const MExtent whole(b + box.width(), box.height(), box.descent());
        // Leaves before anything is drawn or the pen is moved, with the same extent the drawing
        // call returns.
        if (measureOnly)
            return whole;
        // A second pen for the words, past the sign and the left margin: from x = 1000 they start
        // at 1000 + 200 + 20 = 1220. The caller's pen is still needed at its old place for the
        // sign.
        QPoint at(pen.x() + b + margin, pen.y());
        drawTextRun(painter, font, words, at, false);
        // With y up, subtracting the descent goes down from the baseline to the bottom of the
        // words.
        drawRadicalSign(painter, font, pen.x(), pen.y() - content.descent(), b, box);
        // Moves by the full width, 1000 to 1740 in the example, so the right margin is included
        // and the advance equals the measured width.
        pen.rx() += whole.width();
        return whole;
    };
}

// Angle brackets around the words, as a vector in component form is written.
SampleDrawer angleBrackets(const QString& words)
{
    return [words](QPainter* painter, QPoint& pen, bool measureOnly) {
        const QFont& font = *baseFont();
        QPoint origin(0, 0);
        // The words are measured before anything is drawn, because the opening bracket already
        // needs their extent.
        const MExtent content = drawTextRun(painter, font, words, origin, true);
        // The flag is true for the opening bracket and false for the closing one. Bracket, words
        // and bracket are set from left to right with the same pen, so the order of these calls is
        // the order on the sheet.
        MExtent out = drawAngleBracket(content, true, painter, pen, font, measureOnly);
        out.joinHorizontally(drawTextRun(painter, font, words, pen, measureOnly));
        // Both brackets get the extent of the words alone, not the joined one, so they match each
        // other.
        out.joinHorizontally(drawAngleBracket(content, false, painter, pen, font, measureOnly));
        return out;
    };
}

// A piece of math content drawn through its holder, as question text draws it.
SampleDrawer content(const MMathObject& holder)
{
    // Held by pointer for the same reason as the tree in expression(): the lambda's own captures
    // are const.
    auto shared = std::make_shared<MMathObject>(holder);
    return [shared](QPainter* painter, QPoint& pen, bool measureOnly) {
        MExtent out;
        // Sets no preferences of its own and draws under the current ones, which is why
        // expression() has to put them back.
        shared->draw(out, painter, pen, measureOnly);
        return out;
    };
}

// A piecewise function read from its typed run and drawn as the mark-up reader shows it: a
// braced table inside a figure item.
SampleDrawer piecewise(const char* typed)
{
    auto shared = std::make_shared<MMathList>();
    // The text is read once, while the rows are being built, so the measuring and the drawing call
    // work from the same list.
    shared->setText(typed, 1440000, nullptr);
    return [shared](QPainter* painter, QPoint& pen, bool measureOnly) {
        MExtent out;
        shared->draw(out, painter, pen, measureOnly);
        return out;
    };
}

// Listed values; another mode reinterprets them (all reals except turns them into exclusions).
MSolutionSet solutions(std::initializer_list<E> values, int mode = MSolutionSet::Listed)
{
    MSolutionSet set;
    // An empty list adds nothing, and the set then shows how the case without solutions is drawn.
    for (const E& value : values)
        set.addSolution(value);
    // The mode applies to the set as a whole: 0 and 2 with AllRealsExcept stand for every real
    // number but these two.
    set.setMode(mode);
    return set;
}

// The style is a combination of MFancyText flags, such as Bold | Italic; the size is 12 for every
// run.
MFancyText run(const char* text, int style, const char* family, int colour = 0)
{
    return MFancyText(CString(text), style, 12, CString(family), colour);
}

// A node that owns a summation or an evaluation bar, as typed text holds one.
E summation(const char* words)
{
    E out;
    // The kind has to agree with the pointer set below it, since this node's content is in neither
    // its term nor its children.
    out.kind = MExpression::SummationNode;
    out.summation = new MSummation(words);
    out.markChanged();
    return out;
}

E evaluationBar(const E& expression, const E& first, const E& second)
{
    E out;
    out.kind = MExpression::EvaluationNode;
    // The expression and its two bounds go into the MEvaluation object, so unlike the trees from
    // node() this one gets no children here.
    out.evaluation = new MEvaluation(expression, first, second);
    out.markChanged();
    return out;
}

// A table built from rows of typed cells, drawn as the figure a math list holds.
MMathObject table(std::initializer_list<std::initializer_list<const char*>> rows, int borderWidth,
                  int headerColour = 0xffffff, int placement = -40)
{
    MTable grid;
    int i = 0;
    for (const auto& cells : rows) {
        // Columns start again at 0 in each row, so the last text of {{"x", "y"}, {"1", "2"}} lands
        // in row 1, column 1.
        int j = 0;
        for (const char* cell : cells) {
            MMathObject item;
            item.parseText(cell);
            // Stores the cell and steps to the next column. The returned entry is the one in the
            // grid, so the alignment and colour set through it reach the table.
            MTableEntry* entry = grid.setEntry(i, j++, MMathList(item));
            // Set for every cell, while the background is changed in the first row only. A table
            // with a single row is therefore coloured throughout.
            entry->horizontalAlignment = MTableEntry::AlignCentre;
            if (i == 0)
                entry->backgroundColor = headerColour;
        }
        ++i;
    }
    // With a width of 0 no border call is made at all, which gives the sample without lines.
    if (borderWidth > 0)
        grid.setAllBorders(MElementStyle(0, borderWidth, 0));
    grid.setPlacement(placement);
    // The shape is built last, after the entries, borders and placement are set; the holder takes
    // the shape, as the grid itself ends with this function.
    return MMathObject(grid.buildShape());
}

// Only the lines between the cells.
MMathObject innerLinesTable()
{
    MTable grid;
    // The upper cells hold expression trees and the lower ones plain text, so both kinds of
    // content appear in one table.
    grid.setEntry(0, 0, MMathList(MMathObject(E("x^2"))));
    grid.setEntry(0, 1, MMathList(MMathObject(E("1/2"))));
    grid.setEntry(1, 0, MMathList(MMathObject("a")));
    grid.setEntry(1, 1, MMathList(MMathObject("b")));
    // In a grid of two by two, index 1 is the line in the middle, and it runs from 0 over both
    // cells. No outer border is set.
    grid.setHorizontalBorder(0, 1, 2, MElementStyle(0, 10, 0));
    // Twice as wide as the horizontal line, 20 against 10, so the two can be told apart on the
    // sheet.
    grid.setVerticalBorder(1, 0, 2, MElementStyle(0xC8, 20, 0));
    grid.setPlacement(-50);
    return MMathObject(grid.buildShape());
}

// A number line 1.2 inches long with the intervals.
MMathObject numberLine(int min, int max, std::initializer_list<MInterval> intervals,
                       int colourMode = 0)
{
    // At 1440 units to the inch, 1.2 inches are 1728 units, which leaves room at both ends within
    // a cell's inner width of 2600 - 2 * 80 = 2440.
    MLineGraph line(min, max, 1.2);
    line.setColorMode(colourMode);
    // Intervals are passed on as given, even where an end lies off the line, such as -20 on the
    // line from -10 to 10.
    for (const MInterval& interval : intervals)
        line.addInterval(interval);
    return MMathObject(line);
}

MMathObject compound(const char* text)
{
    return MMathObject(MCompoundInequality(CString(text)));
}

MOrderedPair pairOf(int x, int y)
{
    // The parameter x hides the function x() here, so both coordinates are the integers passed in.
    return MOrderedPair(E(x), E(y));
}

} // namespace

// The position in this list is the row number the tool prints. There are 26 rows of four samples,
// so two more rows fit under kMaxRows; a fifth sample in a row would be reported and not drawn.
// Captions are kept as bare pointers, so they have to be string literals or live as long.
std::vector<NotationRow> sampleNotationRows()
{
    using K = MExpression;
    const E f = leaf("f");
    const E g = leaf("g");
    const E n = leaf("n");
    const E k = leaf("k");
    const E square = node(K::Power, {x(), E(2)});
    // A function node rather than a leaf: as the base of a Power it gives the squared sine, and
    // the derivative and evaluation bar rows use it again.
    const E sinX = node(K::Sine, {x()});
    // Both name only the counting style and leave the greatest integer style at -1, so the two
    // counting rows can draw like trees in two notations.
    const Preferences subscripts{-1, 0};
    const Preferences functional{-1, 1};

    // The order of operands matters in the calls below. A root takes its index before the
    // radicand, a logarithm its base before the argument, and a derivative its order first. A
    // limit takes the variable, the value approached and the expression, with an optional 1 or -1
    // for the side; the last limit leaves out the expression to show the bare sign.
    return {
        {"Radicals",
         {expression(node(K::Root, {E(2), E(2)})),
          expression(node(K::Root, {E(2), parsed("x^2+1")})),
          expression(node(K::Root, {E(3), x()})),
          expression(node(K::Root, {E(10), node(K::Quotient, {x(), E(2)})}))}},
        {"Logarithms",
         {expression(node(K::Logarithm, {E(10), x()})),
          expression(node(K::Logarithm, {leaf("e"), x()})),
          expression(node(K::Logarithm, {E(2), parsed("x+1")})),
          expression(node(K::Logarithm, {parsed("a+1"), square}))}},
        {"Trigonometric powers",
         {expression(node(K::Power, {sinX, E(2)})),
          expression(node(K::Power, {node(K::Cosine, {parsed("x+1")}), E(3)})),
          expression(node(K::Power, {sinX, node(K::Quotient, {E(1), E(2)})})),
          expression(node(K::Product, {node(K::Tangent, {x()}), node(K::Secant, {x()})}))}},
        {"Inverse functions",
         {expression(node(K::ArcSine, {x()})),
          expression(node(K::ArcCosine, {node(K::Quotient, {x(), E(2)})})),
          expression(node(K::ArcTangent, {parsed("x+1")})),
          expression(node(K::ArcCotangent, {E(2)}))}},
        {"Absolute values, norms",
         {expression(node(K::AbsoluteValue, {x()})),
          expression(node(K::AbsoluteValue, {parsed("x^2-4")})),
          expression(node(K::AbsoluteValue, {node(K::Sum, {node(K::AbsoluteValue, {x()}), E(1)})})),
          expression(node(K::Norm, {leaf("v")}))}},
        {"Greatest integer",
         {expression(node(K::GreatestInteger, {x()}), {1, -1}),
          expression(node(K::GreatestInteger, {x()}), {2, -1}),
          expression(node(K::GreatestInteger, {x()}), {3, -1}),
          expression(node(K::GreatestInteger, {node(K::Quotient, {x(), E(2)})}), {3, -1})}},
        {"Factorials",
         {expression(node(K::Factorial, {E(5)})), expression(node(K::Factorial, {n})),
          expression(node(K::Factorial, {parsed("n+1")})),
          expression(node(K::Product, {node(K::Factorial, {E(5)}), node(K::Factorial, {E(3)})}))}},
        {"Counting, subscripts",
         {expression(node(K::Permutations, {E(5), E(3)}), subscripts),
          expression(node(K::Combinations, {E(10), E(2)}), subscripts),
          expression(node(K::Permutations, {n, leaf("r")}), subscripts),
          expression(node(K::Combinations, {parsed("n+1"), k}), subscripts)}},
        {"Counting, functions",
         {expression(node(K::Permutations, {E(5), E(3)}), functional),
          expression(node(K::Combinations, {E(10), E(2)}), functional),
          expression(node(K::Permutations, {n, leaf("r")}), functional),
          expression(node(K::Combinations, {node(K::Power, {n, E(2)}), k}), functional)}},
        {"Compositions",
         {expression(node(K::Composition, {f, g})),
          expression(node(K::Composition, {f, parsed("g+1")})),
          expression(node(K::Composition, {node(K::Power, {f, E(-1)}), g})),
          expression(
              node(K::Composition, {node(K::LagrangeDerivative, {E(1), f}), g, leaf("h")}))}},
        {"Limits",
         {expression(node(K::Limit, {x(), E(2), square})),
          expression(node(K::Limit, {x(), E(0), node(K::Quotient, {E(1), x()}), E(1)})),
          expression(node(K::Limit, {x(), leaf("a"), parsed("x+1"), E(-1)})),
          expression(node(K::Limit, {x(), E(2)}))}},
        {"Lagrange derivatives",
         {expression(node(K::LagrangeDerivative, {E(1), f})),
          expression(node(K::LagrangeDerivative, {E(2), f})),
          expression(node(K::LagrangeDerivative, {E(4), f})),
          expression(node(K::LagrangeDerivative, {E(1), parsed("x^2+1")}))}},
        {"Leibniz derivatives",
         {expression(node(K::LeibnizDerivative, {E(1), leaf("y"), x()})),
          expression(node(K::LeibnizDerivative, {E(2), leaf("y"), x()})),
          expression(node(K::LeibnizDerivative, {E(1), parsed("x^2+1"), x()})),
          expression(node(K::LeibnizDerivative, {E(2), sinX, x()}))}},
        {"Drawn signs",
         {radicalOver(QStringLiteral("x + 1")), radicalOver(QStringLiteral("ab")),
          angleBrackets(QStringLiteral("3, 4")), angleBrackets(QStringLiteral("1, 2, 3"))}},
        {"Matrices",
         {expression(parsed("[[1, 2], [3, 4]]")), expression(parsed("det([[1, 2], [3, 4]])")),
          expression(parsed("[[x+1, 2x], [y^2, 4]]")), expression(parsed("[[a],[b],[c]]"))}},
        {"Summations, evaluation bars",
         {expression(summation("sum from[k=1] to[n] of[k^2]")),
          expression(summation("sum from[k=1] to[n+1] of[k+1]")),
          expression(evaluationBar(square, E(1), E(3))),
          expression(evaluationBar(sinX, E(0), leaf("pi")))}},
        {"Integrals",
         {expression(parsed("integral(x^2)")), expression(parsed("integral(x^2, 0, 1)")),
          expression(parsed("integral(x*y, y)")), expression(parsed("integral(sin(x)+1, 0, pi)"))}},
        {"Equations",
         {content(MMathObject(MEquation("y=2x+1"))), content(MMathObject(MEquation("x^2=4y"))),
          content(MMathObject(MEquation("sqrt(x+1)=3"))),
          content(MMathObject(MEquation("(x-1)/2=x/3")))}},
        {"Inequalities",
         {content(MMathObject(MInequality("x<3"))), content(MMathObject(MInequality("2x>=1/2"))),
          content(MMathObject(MInequality("abs(x-1)<=4"))),
          content(MMathObject(MInequality("x<>3")))}},
        {"Solution sets",
         {content(MMathObject(solutions({E(3)}))),
          content(MMathObject(solutions({parsed("1/2"), E(-3), parsed("sqrt(2)")}))),
          content(MMathObject(solutions({}))),
          content(MMathObject(solutions({E(0), E(2)}, MSolutionSet::AllRealsExcept)))}},
        {"Styled text runs",
         {content(MMathObject(
              run("bold italic", MFancyText::Bold | MFancyText::Italic, "Times New Roman"))),
          content(MMathObject(run("underlined", MFancyText::Underline, "Arial"))),
          content(MMathObject(run("overlined", MFancyText::Overline, "Times New Roman"))),
          content(MMathObject(run("red italic", MFancyText::Italic, "Arial", 255)))}},
        {"Tables",
         {content(table({{"x", "y"}, {"1", "2"}}, 15)),
          content(table({{"n", "n^2+1"}, {"-1", "2"}}, 10, 0xDDDDDD, -20)),
          content(innerLinesTable()), content(table({{"1", "2", "3"}}, 0, 0xCCFFFF))}},
        {"Lines, approximations",
         {content(MMathObject(MLinearEquation(pairOf(1, 2), pairOf(3, 6)).standardFormEquation())),
          content(MMathObject(MLinearEquation(1, -2, -1).toSlopeInterceptEquation())),
          content(MMathObject(MLinearEquation(2, -1, 0).pointSlopeEquation(pairOf(1, 2)))),
          content(MMathObject(MApproximation("pi ~= 3.14")))}},
        {"Number lines",
         {content(numberLine(-10, 10, {MInterval(0, -20, 3, 1)})),
          content(numberLine(-5, 5, {MInterval(0, -2, 4, 1)}, 2)),
          content(numberLine(0, 10, {MInterval(1, 2, 2, 1), MInterval(0, 7, 30, 0)}, 1)),
          content(numberLine(-5, 5, {MInterval(1, 4, -3, 0)}))}},
        {"Compound inequalities",
         {content(compound("-3 < x <= 4")), content(compound("x < -2 or x > 3")),
          content(compound("x > 1 and x < 5")), content(compound("5 >= 2y+1 > -1"))}},
        {"Piecewise functions",
         {piecewise("[piecewise function [x+1] if [x < 0], [xx] if [x >= 0]]"),
          piecewise("[piecewise function [-x] if [x < -1], [1] if [-1 <= x < 1], "
                    "[x] if [x >= 1]]"),
          piecewise("[piecewise function [sqrt(x)/2] if [x > 0], [5] if [x = 0]]"),
          piecewise("[piecewise function [2^x] if [x <= 2], [(x+6)/2] if [x > 2]]")}},
    };
}
