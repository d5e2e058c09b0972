/*
 * Checks the helpers that build and inspect math written as text, in LaTeX or AsciiMath. Most
 * tests walk a table of inputs and expected strings or flags, and print the input when a row
 * fails. The join rule comes first because later results depend on the same idea: two pieces may
 * touch only if the reader of the format would still see two pieces. The remaining tests cover
 * whether a text is one unit, how a group gets braces, and how plain words, relation signs and
 * point names are written.
 */
#include "MathTextJoin.h"

#include <gtest/gtest.h>

namespace {

struct JoinCase
{
    int format;
    const char* left;
    const char* right;
    const char* joined;
};

// Returns the joined text by value, so the local buffer that joinMathText writes to may go out of
// scope.
CString join(int format, const char* left, const char* right)
{
    CString out;
    return joinMathText(out, format, left, right);
}

} // namespace

TEST(MathTextJoinTest, JoinsWithABlankOnlyWhereThePiecesWouldRunTogether)
{
    const JoinCase cases[] = {
        {MathAsciiMath, "x", "2", "x2"},       {MathLatex, "x", "2", "x2"},
        {MathAsciiMath, "2", "3", "2 3"},      {MathAsciiMath, "2", ".5", "2 .5"},
        {MathAsciiMath, "s", "in", "s in"},    {MathAsciiMath, "p", "i", "p i"},
        {MathAsciiMath, "x", "y", "xy"},       {MathLatex, "\\alpha", "x", "\\alpha x"},
        {MathLatex, "\\frac", "1", "\\frac1"}, {MathLatex, "\\cdot", "y", "\\cdot y"},
        {MathLatex, "\\\\", "x", "\\\\x"},     {MathLatex, "", "x", "x"},
        {MathAsciiMath, "a", "", "a"},         {MathLatex, "ab", "c", "abc"},
    };
    for (const JoinCase& c : cases)
        EXPECT_EQ(join(c.format, c.left, c.right), c.joined) << c.left << " | " << c.right;
}

TEST(MathTextJoinTest, LongerJoinsGoLeftToRightAndMayWriteIntoAnArgument)
{
    CString out;
    // Joining pairwise gives "si" first; adding "n" would then spell sin, so the blank falls
    // before the last letter.
    EXPECT_EQ(joinMathText(out, MathAsciiMath, "s", "i", "n"), "si n");
    CString text = "2";
    // The output is also the left argument here, so the old value must be read before it is
    // overwritten.
    joinMathText(text, MathAsciiMath, text, "3");
    EXPECT_EQ(text, "2 3");
}

TEST(MathTextJoinTest, AtomicLatex)
{
    // A command is one unit only with exactly the arguments it takes: \frac12 has two one-digit
    // arguments, \frac1 lacks one, and \sqrt x+1 ends its root at x and leaves +1 over.
    const std::pair<const char*, bool> cases[] = {
        {"x", true},
        {"-", true},
        {"7", true},
        {"12", false},
        {"x^2", false},
        {"\\alpha x", false},
        {"{a+b}", true},
        {"{a}{b}", false},
        {"\\frac12", true},
        {"\\sqrt2", true},
        {"\\sqrt{x+1}", true},
        {"\\sqrt x+1", false},
        {"\\sqrt[3]{x}", true},
        {"\\pi", true},
        {"\\foo", false},
        {"\\frac{1}{2}", true},
        {"\\frac\\pi2", true},
        {"\\text{ab}", true},
        {"\\frac1", false},
        {"\\text}", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(isAtomicLatex(c.first), c.second) << c.first;
}

TEST(MathTextJoinTest, AtomicAsciiMathWithScriptsAllowed)
{
    // One subscript and one superscript still make a unit, but 2^3^4 has a second superscript. A
    // function name needs its argument, so "sin" alone fails while "sin sqrt x" passes.
    const std::pair<const char*, bool> cases[] = {
        {"x_1", true},
        {"x^2", true},
        {"x_1^2", true},
        {"sin(x)", true},
        {"dx", true},
        {"int", true},
        {"dy", true},
        {"-3.5", true},
        {"2^3^4", false},
        {"x+1", false},
        {"color(red)(x)", true},
        {"frac(a)(b)", true},
        {"root(3)(x)", true},
        {"(a)(b)", false},
        {"text(ab)", true},
        {"sin", false},
        {"sin sqrt x", true},
        {"frac(a)", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(isAtomicAsciiMath(c.first, 1, 1), c.second) << c.first;
    // With both flags off a script breaks the unit, and the last flag alone does not admit a
    // subscript.
    EXPECT_FALSE(isAtomicAsciiMath("x^2", 0, 0));
    EXPECT_FALSE(isAtomicAsciiMath("x_1", 0, 1));
}

TEST(MathTextJoinTest, NumbersGroupsAndTopLevelSearch)
{
    EXPECT_TRUE(isNumberText("12", false));
    // The flag admits a leading minus. Digits may be absent before the point but not after it.
    EXPECT_TRUE(isNumberText("-3.5", true));
    EXPECT_FALSE(isNumberText("-3.5", false));
    EXPECT_TRUE(isNumberText(".5", false));
    EXPECT_FALSE(isNumberText("3.", true));
    EXPECT_FALSE(isNumberText("1e5", true));
    EXPECT_FALSE(isNumberText("1.2.3", true));
    EXPECT_FALSE(isNumberText("", true));

    // The ^ at index 2 lies inside the parentheses, so the search goes on to index 5. An unmatched
    // closing bracket also hides what follows it.
    EXPECT_EQ(indexAtTopLevel("(a^b)^c", '^'), 5);
    EXPECT_EQ(indexAtTopLevel("a)^b", '^'), -1);
    EXPECT_EQ(indexAtTopLevel("(a^b)", '^'), -1);

    EXPECT_EQ(braceLatexGroup("x"), "x");
    // Braces are added only when the text is more than one unit, since LaTeX would otherwise take
    // just the first digit as the argument.
    EXPECT_EQ(braceLatexGroup("12"), "{12}");
    EXPECT_EQ(braceLatexGroup("\\pi"), "\\pi");
    EXPECT_EQ(braceLatexGroup("{ab}"), "{ab}");
    EXPECT_EQ(latexIntegerArgument(9), "9");
    EXPECT_EQ(latexIntegerArgument(10), "{10}");
    // The unsigned value is 4294967295, but its bits are read as a signed integer, which gives -1
    // and therefore braces.
    EXPECT_EQ(latexIntegerArgument(quint32(-1)), "{-1}");
}

TEST(MathTextJoinTest, HtmlEscapesAndPlainText)
{
    EXPECT_EQ(escapeHtml("a<b & c>d `q`"), "a&lt;b &amp; c&gt;d 'q'");
    // The empty HTML comment separates the backslash from the parenthesis, so the page text does
    // not contain a math delimiter.
    EXPECT_EQ(escapeHtml("\\(x\\)"), "\\<!---->(x\\<!---->)");
    // HTML collapses runs of blanks, so plain and non-breaking blanks alternate, starting with a
    // plain one.
    EXPECT_EQ(escapeHtml("a  b"), "a &nbsp;b");
    EXPECT_EQ(escapeHtml("a   b"), "a &nbsp; b");
    EXPECT_EQ(escapeHtml("a    b"), "a &nbsp; &nbsp;b");

    EXPECT_TRUE(plainTextFitsFormat(MathLatex, "a (b)"));
    EXPECT_FALSE(plainTextFitsFormat(MathLatex, "a {b}"));
    EXPECT_FALSE(plainTextFitsFormat(MathLatex, "\\(b"));
    EXPECT_FALSE(plainTextFitsFormat(MathAsciiMath, "a (b)"));

    EXPECT_EQ(plainTextAsMath(MathAsciiMath, "cm"), "text(cm)");
    // A single letter needs a blank after \text, a percent sign does not, and longer text needs
    // braces.
    EXPECT_EQ(plainTextAsMath(MathLatex, "m"), "\\text m");
    EXPECT_EQ(plainTextAsMath(MathLatex, "%"), "\\text%");
    EXPECT_EQ(plainTextAsMath(MathLatex, "cm"), "\\text{cm}");
}

TEST(MathTextJoinTest, RelationSignsAndPointNames)
{
    // Each row holds a relation code, its LaTeX form and its AsciiMath form; code 3 has no sign
    // and gives empty text in both.
    const std::tuple<int, const char*, const char*> relations[] = {
        {40, "\\lt", "lt"}, {50, ">", ">"},      {60, "\\le", "lt="},
        {70, "\\ge", ">="}, {100, "\\ne", "!="}, {3, "", ""}};
    for (const auto& r : relations) {
        EXPECT_EQ(relationSymbolText(MathLatex, std::get<0>(r)), std::get<1>(r));
        EXPECT_EQ(relationSymbolText(MathAsciiMath, std::get<0>(r)), std::get<2>(r));
    }
    EXPECT_EQ(pointNamesText(MathLatex, "ABC"), "ABC");
    EXPECT_EQ(pointNamesText(MathAsciiMath, "ABC"), "ABC");
    // Point names follow the joining rule too, so three letters that spell a function are split.
    EXPECT_EQ(pointNamesText(MathAsciiMath, "sin"), "si n");
    EXPECT_EQ(pointNamesText(MathAsciiMath, "A'"), "");
    // An apostrophe has a LaTeX form only, while a brace is refused there as well; an empty result
    // means the name cannot be written.
    EXPECT_EQ(pointNamesText(MathLatex, "A'"), "\\textit{A'}");
    EXPECT_EQ(pointNamesText(MathLatex, "A{"), "");
    EXPECT_EQ(pointNamesText(MathLatex, ""), "");
}
