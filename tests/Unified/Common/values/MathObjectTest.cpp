// The math content holder: holding and copying content, styling, typed text, the text forms,
// comparison, drawing, line splitting and the archive form.
#include "ArchiveTestSupport.h"
#include "RecordingPaintDevice.h"

#include "CArchive.h"
#include "CRuntimeClass.h"
#include "Fonts.h"
#include "MException.h"
#include "MExpression.h"
#include "MMathObject.h"
#include "PainterSetup.h"
#include "TextAndNumberHelpers.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>

namespace {

// Builds a single-term expression directly, for example letter('y', 2) for y squared. No
// simplification is asked for, so letter('x') + letter('x') stays a sum of two terms, which the
// comparison tests depend on.
MExpression letter(char c, int exponent = 1)
{
    return MExpression(MTerm(c, exponent));
}

// x + 1, built without the parser.
MExpression xPlusOne()
{
    return letter('x') + MExpression(1);
}

// Works on a by-value copy, so passing a named holder leaves it unchanged. The numbers are size,
// colour, weight, italic and underline in that order, which is also their order in the archive.
// The size goes through setFontSize, so -300 is kept as 300.
MMathObject styled(MMathObject holder, int size, int colour, int weight, int italic, int underline)
{
    holder.setFontSize(size);
    holder.setColor(colour);
    holder.setFontWeight(weight);
    holder.setItalic(italic);
    holder.setUnderline(underline);
    return holder;
}

// Needs a non-const holder because the same serialize member also loads; callers therefore keep
// their sources in non-const variables.
QByteArray stored(MMathObject& holder)
{
    return storedBytes([&](CArchive& ar) { holder.serialize(ar); });
}

// Loads the bytes into holder; answers the bytes left unread.
qint64 loadInto(MMathObject& holder, const QByteArray& bytes)
{
    // Faults raised while reading pass straight through to the caller, which lets the tests wrap
    // this call in EXPECT_THROW. Successful loads compare the result with 0 to show that nothing
    // was left over.
    LoadingArchive in(bytes);
    holder.serialize(in.archive);
    return in.archive.bytesLeft();
}

// Gives the archive's own encoding of a string, so the expected layouts below need not spell out
// its length prefix.
QByteArray cstringBytes(const char* text)
{
    return storedBytes([&](CArchive& ar) { ar << CString(text); });
}

// Writes the bare expression without the holder's schema, kind or simplified-copy flag; tests that
// build whole streams must add these around it.
QByteArray expressionBytes(const MExpression& expression)
{
    return storedBytes([&](CArchive& ar) { writeExpression(ar, expression); });
}

// Compares kind and styling but not content. It complements isEqual, which compares content and
// ignores styling, so a test that needs both has to call both.
void expectSameAttributes(const MMathObject& a, const MMathObject& b)
{
    EXPECT_EQ(a.kind(), b.kind());
    EXPECT_EQ(a.fontSize(), b.fontSize());
    EXPECT_EQ(a.color(), b.color());
    EXPECT_EQ(a.fontWeight(), b.fontWeight());
    EXPECT_EQ(a.italic(), b.italic());
    EXPECT_EQ(a.underline(), b.underline());
}

// ---- holding ----

TEST(MathObjectHolding, EachConstructorHoldsItsKindWithDefaultAttributes)
{
    const MMathObject empty;
    const MMathObject expression(xPlusOne());
    const MMathObject text(CString("words"));
    const MMathObject literal("words");

    struct Case
    {
        // A pointer and not a copy, because the table also records the address of the held object,
        // and a copied holder would hold a different one.
        const MMathObject* holder;
        int kind;
        const void* held;
    } cases[] = {
        {&empty, MMathObject::KindEmpty, nullptr},
        {&expression, MMathObject::KindExpression, expression.expression()},
        {&text, MMathObject::KindPlainText, text.plainText()},
        {&literal, MMathObject::KindPlainText, literal.plainText()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        EXPECT_EQ(c.holder->kind(), c.kind);
        EXPECT_EQ(c.holder->heldObject(), c.held);
        EXPECT_EQ(c.holder->fontSize(), 0);
        EXPECT_EQ(c.holder->color(), 0);
        EXPECT_EQ(c.holder->fontWeight(), 400);
        EXPECT_EQ(c.holder->italic(), 0);
        EXPECT_EQ(c.holder->underline(), 0);
        // The simplified copy does not exist after construction; a comparison builds it on demand.
        EXPECT_EQ(c.holder->simplifiedExpression(), nullptr);
    }
    EXPECT_NE(expression.expression(), nullptr);
    EXPECT_EQ(expression.plainText(), nullptr);
    EXPECT_STREQ(literal.plainText()->text(), "words");
    EXPECT_EQ(text.expression(), nullptr);
}

TEST(MathObjectHolding, CopiesAreDeepAndCarryAttributesAndTheSimplifiedCopy)
{
    MMathObject original = styled(MMathObject(letter('x') + letter('x')), 200, 255, 700, 1, 1);
    // This comparison is also a setup step: x + x equals 2x only after simplification, so isEqual
    // leaves a simplified copy in the holder for the copying checks below.
    ASSERT_TRUE(original.isEqual(MMathObject(MExpression(MTerm(MNumber(2), MVariable('x', 1))))));
    ASSERT_NE(original.simplifiedExpression(), nullptr);

    const MMathObject copy(original);
    expectSameAttributes(copy, original);
    // Different addresses show that the copy has its own expression. isIdentical then compares the
    // structure without simplifying, so it would notice if the copy had been reduced to 2x.
    EXPECT_NE(copy.expression(), original.expression());
    EXPECT_NE(copy.simplifiedExpression(), nullptr);
    EXPECT_NE(copy.simplifiedExpression(), original.simplifiedExpression());
    EXPECT_TRUE(copy.expression()->isIdentical(*original.expression()));

    // The copy stays as it was when the original changes.
    *original.expression() = letter('y');
    EXPECT_TRUE(copy.expression()->isIdentical(letter('x') + letter('x')));
}

TEST(MathObjectHolding, AssigningReplacesWhateverWasHeld)
{
    MMathObject holder = styled(MMathObject("old"), 300, 5, 700, 1, 0);

    // The size 300 and weight 700 set above must go as well: assignment takes over the source's
    // attributes along with its content.
    holder = MMathObject(xPlusOne());
    EXPECT_EQ(holder.kind(), MMathObject::KindExpression);
    EXPECT_EQ(holder.plainText(), nullptr);
    EXPECT_EQ(holder.fontSize(), 0);
    EXPECT_EQ(holder.fontWeight(), 400);

    // copyFrom onto a filled holder leaves no stale object behind (the sanitizer build checks
    // for the leak, the null pointer for the broken one-object rule).
    holder.copyFrom(MMathObject("new"));
    EXPECT_EQ(holder.kind(), MMathObject::KindPlainText);
    EXPECT_EQ(holder.expression(), nullptr);
    EXPECT_STREQ(holder.plainText()->text(), "new");

    // Assigning a holder to itself has to be recognised, since deleting the held object before
    // copying from the source would destroy the very text being copied.
    const MMathObject& self = holder;
    holder = self;
    holder.copyFrom(self);
    EXPECT_STREQ(holder.plainText()->text(), "new");
}

TEST(MathObjectHolding, ClearDeletesContentAndResetsAttributes)
{
    MMathObject holder = styled(MMathObject(xPlusOne()), 300, 5, 700, 1, 1);
    // The result is ignored on purpose; the call makes the holder build its simplified copy, so
    // that clear has one to remove.
    holder.isEqual(holder);
    holder.clear();
    expectSameAttributes(holder, MMathObject());
    EXPECT_EQ(holder.heldObject(), nullptr);
    EXPECT_EQ(holder.expression(), nullptr);
    EXPECT_EQ(holder.simplifiedExpression(), nullptr);
}

// ---- styling ----

TEST(MathObjectStyling, FontSizeIsKeptAsAnAbsoluteValue)
{
    // INT_MIN has no positive counterpart in an int, so it is kept as INT_MAX. The setter only
    // removes the sign; the upper bound of 20000 is applied when a size is loaded from an archive.
    const struct
    {
        int given;
        int kept;
    } cases[] = {{0, 0}, {240, 240}, {-200, 200}, {-240, 240}, {INT_MIN, INT_MAX}};
    for (const auto& c : cases) {
        MMathObject holder("t");
        // The setter returns the size it kept, not the one it was given.
        EXPECT_EQ(holder.setFontSize(c.given), c.kept) << c.given;
        EXPECT_EQ(holder.fontSize(), c.kept) << c.given;
    }
}

// ---- text forms ----

TEST(MathObjectText, DelimitedTextOfStyledPlainText)
{
    // Sizes are twentieths of a point: 210 gives 10.5pt, while 0 and the default 240 write no size
    // at all. Colours are 0x00BBGGRR, so 0xFF0000 comes out as blue. A weight counts as bold from
    // just above 400, hence the row with 401. Without a differing attribute no span is written.
    const struct
    {
        const char* text;
        int size, colour, weight, italic, underline;
        const char* expected;
    } cases[] = {
        {"a<b & c", 0, 0, 400, 0, 0, "a&lt;b &amp; c"},
        {"Hi", 240, 0, 400, 0, 0, "Hi"},
        {"Hi", 200, 0, 700, 0, 0, "<span style=\"font-size:10pt;font-weight:bold\">Hi</span>"},
        {"Hi", 210, 0, 400, 1, 1,
         "<span style=\"font-size:10.5pt;font-style:italic;text-decoration:underline\">Hi</span>"},
        {"Hi", -300, 0xFF0000, 400, 0, 0, "<span style=\"font-size:15pt;color:#00F\">Hi</span>"},
        {"Hi", 0, 255, 401, 0, 0, "<span style=\"color:red;font-weight:bold\">Hi</span>"},
    };
    for (const auto& c : cases) {
        const MMathObject holder =
            styled(MMathObject(c.text), c.size, c.colour, c.weight, c.italic, c.underline);
        for (int format = 0; format <= 2; ++format)
            EXPECT_STREQ(holder.delimitedText(format).text(), c.expected) << format;
        // Plain text is no math content: styling never hides it.
        EXPECT_TRUE(holder.hasText(MPrintable::FormatAsciiMath));
        EXPECT_TRUE(holder.text(MPrintable::FormatLatex).isEmpty());
    }
}

TEST(MathObjectText, StylingThatMathTextCannotShowHidesTheText)
{
    const MExpression expression = xPlusOne();
    const CString latex = expression.delimitedText(MPrintable::FormatLatex);
    const CString ascii = expression.delimitedText(MPrintable::FormatAsciiMath);
    ASSERT_FALSE(latex.isEmpty());
    ASSERT_FALSE(ascii.isEmpty());

    // An unstyled holder passes the expression's own forms through unchanged; this is the baseline
    // for the styled cases below.
    const MMathObject plain(expression);
    EXPECT_EQ(plain.text(0), expression.text(0));
    EXPECT_EQ(plain.delimitedText(0), latex);
    EXPECT_EQ(plain.delimitedText(1), ascii);
    EXPECT_TRUE(plain.hasText(1));

    // Size and weight can be shown by a span around LaTeX, so formats 0 and 2 give the same
    // wrapped text. For AsciiMath the answer is empty, and hasText(1) has to agree with that. The
    // undelimited text(0) is empty too, since it has no span to carry the styling.
    const MMathObject bold = styled(MMathObject(expression), 200, 0, 700, 0, 0);
    const CString span = "<span style=\"font-size:10pt;font-weight:bold\">" + latex + "</span>";
    EXPECT_TRUE(bold.text(0).isEmpty());
    EXPECT_EQ(bold.delimitedText(0), span);
    EXPECT_EQ(bold.delimitedText(2), span);
    EXPECT_TRUE(bold.delimitedText(1).isEmpty());
    EXPECT_FALSE(bold.hasText(1));
    EXPECT_TRUE(bold.hasText(0));

    // Italic or underline alone is enough to hide math text in all three formats, unlike weight
    // and size, which still allow the LaTeX form.
    for (const MMathObject& hidden : {styled(MMathObject(expression), 0, 0, 400, 1, 0),
                                      styled(MMathObject(expression), 0, 0, 400, 0, 1)}) {
        for (int format = 0; format <= 2; ++format)
            EXPECT_TRUE(hidden.delimitedText(format).isEmpty()) << format;
        EXPECT_FALSE(hidden.hasText(0));
        EXPECT_TRUE(hidden.text(0).isEmpty());
    }

    // Colour is the mildest case: the delimited AsciiMath form survives inside its span, but the
    // undelimited text is still empty.
    const MMathObject red = styled(MMathObject(expression), 0, 255, 400, 0, 0);
    EXPECT_TRUE(red.text(0).isEmpty());
    EXPECT_EQ(red.delimitedText(1), "<span style=\"color:red\">" + ascii + "</span>");
}

TEST(MathObjectText, DebugInputAndDelimitedTextByKind)
{
    // No constructor used here yields an unrecognised kind, so one is loaded from a hand-built
    // stream: schema 3, kind 4242, no object bytes, then the five default attributes.
    MMathObject unknown;
    loadInto(unknown, le32(3) + le32(4242) + le32(0) + le32(0) + le32(400) + le32(0) + le32(0));
    ASSERT_EQ(unknown.kind(), 4242);

    // An empty holder and one of unknown kind answer with the same fixed messages instead of
    // failing. In the input text of plain words an opening bracket is escaped, because an
    // unescaped one marks the start of typed math; the closing bracket stays as it is.
    const struct
    {
        MMathObject holder;
        const char* debug;
        const char* input;
    } cases[] = {
        {MMathObject(), "ILLEGAL MMATHOBJECT (55.3)", "Internal error 76."},
        {unknown, "ILLEGAL MMATHOBJECT (55.3)", "Internal error 76."},
        {MMathObject("a[1] b"), "a[1] b", "a\\[1] b"},
        {MMathObject(""), "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_STREQ(c.holder.debugText().text(), c.debug);
        EXPECT_STREQ(c.holder.inputText().text(), c.input);
    }
    EXPECT_STREQ(MMathObject().delimitedText(0).text(), "Internal error 76.");
    EXPECT_STREQ(unknown.delimitedText(2).text(), "Internal error 76.");

    const MExpression expression = xPlusOne();
    EXPECT_EQ(MMathObject(expression).debugText(), expression.toString());
}

TEST(MathObjectText, ExpressionInputTextReadsBackAndLeavesTheHolderAlone)
{
    const MExpression quotient(MExpression::Quotient,
                               new MExpression(MTerm(MNumber(3), MVariable('x', 1))),
                               new MExpression(4));
    const MMathObject holder(quotient);
    // The held expression must be unchanged after its input text has been produced, hence the
    // isIdentical check against the quotient built above. The leading bracket marks the text as
    // math when it is read again.
    const CString input = holder.inputText();
    EXPECT_TRUE(input.startsWith("["));
    EXPECT_TRUE(holder.expression()->isIdentical(quotient));

    MMathObject again;
    // Closes the loop: parsing the produced text must give an equal expression, compared after
    // simplification and not structure by structure.
    again.parseText(input);
    EXPECT_EQ(again.kind(), MMathObject::KindExpression);
    EXPECT_TRUE(again.isEqual(holder)) << input.text();
}

TEST(MathObjectText, ChildrenByKind)
{
    const MMathObject expression(xPlusOne());
    const MPrintableList children = expression.children();
    ASSERT_EQ(children.size(), 1u);
    // The list points at the held expression itself, not at a copy, so it is usable only as long
    // as the holder keeps that object.
    EXPECT_EQ(children[0], expression.expression());
    EXPECT_TRUE(MMathObject("t").children().empty());
    EXPECT_TRUE(MMathObject().children().empty());
}

// ---- typed text ----

TEST(MathObjectParse, TypedTextBecomesTheObjectItDenotes)
{
    const MMathObject twoXPlusOne(MExpression(MTerm(MNumber(2), MVariable('x', 1))) +
                                  MExpression(1));
    // Brackets may be missing at either end, and blanks, tabs and line breaks between symbols do
    // not matter. A null in the last column means that x + 1 is expected. The comparison
    // simplifies, so the table checks meaning and not the exact tree.
    const struct
    {
        const char* typed;
        int kind;
        const MMathObject* same;
    } cases[] = {
        {"[x+1]", MMathObject::KindExpression, nullptr},
        {"x + 1", MMathObject::KindExpression, nullptr},
        {"[x+1", MMathObject::KindExpression, nullptr},
        {"x+1]", MMathObject::KindExpression, nullptr},
        {"[2x\r\n+\t1]", MMathObject::KindExpression, &twoXPlusOne},
        {" 2 x + 1 ", MMathObject::KindExpression, &twoXPlusOne},
    };
    const MMathObject sum(xPlusOne());
    for (const auto& c : cases) {
        // Old text and a red colour are put in first, to show that parsing replaces the content
        // and resets the styling.
        MMathObject holder("previous");
        holder.setColor(255);
        holder.parseText(c.typed);
        EXPECT_EQ(holder.kind(), c.kind) << c.typed;
        EXPECT_TRUE(holder.isEqual(c.same ? *c.same : sum)) << c.typed;
        EXPECT_EQ(holder.color(), 0) << c.typed;
    }

    // With nothing to parse, the input is kept as plain text exactly as typed. An expression held
    // before must still be replaced, otherwise the old math would outlive an emptied input.
    for (const char* kept : {"", "["}) {
        MMathObject holder(xPlusOne());
        holder.parseText(kept);
        EXPECT_EQ(holder.kind(), MMathObject::KindPlainText);
        EXPECT_STREQ(holder.plainText()->text(), kept);
    }
}

TEST(MathObjectParse, CommaListsThatDoNotScanAreRefused)
{
    // The refused forms are an entry without a comma, parentheses or brackets that do not match,
    // an empty entry as in 1,,2 and an entry that is incomplete as in 1,+.
    for (const char* list : {"x", "(1,2", "1,(2", "1),(2", "1],[2", "(1,2))", "1,,2", ",", "1,+"}) {
        MMathObject holder("previous");
        // Refusal is not neutral: the call returns false and also leaves the holder empty, so a
        // caller that wants to fall back on the earlier content must keep its own copy.
        EXPECT_FALSE(holder.parseTuple(list)) << list;
        EXPECT_EQ(holder.kind(), MMathObject::KindEmpty) << list;
        EXPECT_EQ(holder.heldObject(), nullptr) << list;
    }
}

// ---- comparison ----

TEST(MathObjectCompare, EqualityByKind)
{
    const MMathObject twoX(MExpression(MTerm(MNumber(2), MVariable('x', 1))));
    // Two empty holders are not equal, so isEqual is not reflexive and cannot serve to check that
    // an empty holder survived a copy or a load. Text is compared with case, and the text x
    // differs from the expression x because the kinds differ.
    const struct
    {
        MMathObject a;
        MMathObject b;
        bool equal;
    } cases[] = {
        {MMathObject(), MMathObject(), false},
        {MMathObject("Ab"), MMathObject("Ab"), true},
        {MMathObject("Ab"), MMathObject("ab"), false},
        {MMathObject("x"), MMathObject(letter('x')), false},
        {MMathObject(letter('x') + letter('x')), twoX, true},
        {MMathObject(letter('x')), MMathObject(letter('y')), false},
        // Styling does not enter the comparison.
        {styled(MMathObject("t"), 200, 255, 700, 1, 1), MMathObject("t"), true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.a.isEqual(c.b), c.equal) << c.a.debugText().text();
        EXPECT_EQ(c.b.isEqual(c.a), c.equal) << c.a.debugText().text();
        // isNotEqual is the plain negation, so two empty holders count as different.
        EXPECT_EQ(c.a.isNotEqual(c.b), !c.equal) << c.a.debugText().text();
    }
}

TEST(MathObjectCompare, SimplifiedCopyIsBuiltOnceAndKept)
{
    // Both holders are const, yet comparing them stores a simplified copy inside each: isEqual
    // changes hidden state although the visible content stays the same.
    const MMathObject a(letter('x') + letter('x'));
    const MMathObject b(MExpression(MTerm(MNumber(2), MVariable('x', 1))));
    EXPECT_EQ(a.simplifiedExpression(), nullptr);
    ASSERT_TRUE(a.isEqual(b));
    const MExpression* built = a.simplifiedExpression();
    ASSERT_NE(built, nullptr);
    ASSERT_NE(b.simplifiedExpression(), nullptr);
    // The held expression itself is never simplified in place.
    EXPECT_TRUE(a.expression()->isIdentical(letter('x') + letter('x')));
    EXPECT_TRUE(a.isEqual(b));
    // The same address after a second comparison shows that the stored copy was reused and not
    // rebuilt.
    EXPECT_EQ(a.simplifiedExpression(), built);
}

TEST(MathObjectCompare, HashValueAndTextEqualsByKind)
{
    const MExpression expression = xPlusOne();
    EXPECT_EQ(MMathObject(expression).hashValue(), expression.hashValue());
    EXPECT_EQ(MMathObject("Hello").hashValue(), stringHash("Hello"));
    // Holders without an object share the fixed hash 99; a holder of unknown kind gives the same
    // value in the storage tests.
    EXPECT_EQ(MMathObject().hashValue(), 99);

    // The whole text has to match, so neither Hell nor Hello! equals Hello even when case is
    // ignored. A holder without text does not match, not even an expression x against the string
    // x, or an empty holder against the empty string.
    const struct
    {
        MMathObject holder;
        const char* text;
        int caseSensitive;
        bool equal;
    } cases[] = {
        {MMathObject("Hello"), "Hello", 1, true},   {MMathObject("Hello"), "hello", 1, false},
        {MMathObject("Hello"), "hELLO", 0, true},   {MMathObject("Hello"), "Hell", 0, false},
        {MMathObject("Hello"), "Hello!", 0, false}, {MMathObject(""), "", 1, true},
        {MMathObject(letter('x')), "x", 0, false},  {MMathObject(), "", 0, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.holder.textEquals(c.text, c.caseSensitive), c.equal) << c.text;
}

// ---- queries ----

TEST(MathObjectQueries, DispatchByKind)
{
    const MMathObject power(letter('x') ^ MExpression(2));
    // The constructor does not parse: this stays text although it reads like math, so the
    // expression queries below must answer false for it.
    const MMathObject text("x^2");
    const MMathObject empty;
    // Holds an expression whose own kind is Invalid. That differs from holding nothing, since the
    // empty holder reports that it is not invalid.
    const MMathObject invalid(MExpression(MExpression::Invalid, nullptr, nullptr));

    EXPECT_TRUE(power.isMathContent());
    EXPECT_FALSE(text.isMathContent());
    EXPECT_FALSE(empty.isMathContent());

    EXPECT_TRUE(power.hasInputText());
    EXPECT_TRUE(text.hasInputText());
    EXPECT_FALSE(empty.hasInputText());

    EXPECT_TRUE(power.containsKind(MExpression::Power));
    EXPECT_FALSE(power.containsKind(MExpression::Root));
    EXPECT_FALSE(text.containsKind(MExpression::Power));

    EXPECT_FALSE(power.isInvalid());
    EXPECT_TRUE(invalid.isInvalid());
    EXPECT_FALSE(text.isInvalid());
    EXPECT_FALSE(empty.isInvalid());

    for (const MMathObject* holder : {&power, &text, &empty})
        EXPECT_FALSE(holder->containsFigure());

    // A magnitude cannot be negative, so finding -1 afterwards proves that a failing call did not
    // write to the output.
    double magnitude = -1.0;
    // For -7x + 3 the candidates are 7 and 3; the sign is dropped and the larger one, 7, is
    // reported.
    const MMathObject scaled(MExpression(MTerm(MNumber(-7), MVariable('x', 1))) + MExpression(3));
    EXPECT_TRUE(scaled.maxMagnitude(magnitude));
    EXPECT_DOUBLE_EQ(magnitude, 7.0);
    magnitude = -1.0;
    EXPECT_FALSE(text.maxMagnitude(magnitude));
    EXPECT_FALSE(empty.maxMagnitude(magnitude));
    EXPECT_EQ(magnitude, -1.0);
}

TEST(MathObjectGraphing, ChoosesTheVariableToPlotAgainst)
{
    // The flag is 0 only when lowercase y is the single variable. An expression in x, one in
    // capital Y and a constant all give 1. Two different variables are refused whether they are
    // added or multiplied.
    const struct
    {
        MExpression expression;
        bool ok;
        int isFunctionOfX;
        const char* error;
    } cases[] = {
        {letter('y', 2) + MExpression(1), true, 0, ""},
        {letter('x', 2), true, 1, ""},
        {letter('Y'), true, 1, ""},
        {MExpression(3), true, 1, ""},
        {letter('x') + letter('z'), false, -5, "Too many variables"},
        {letter('x') * letter('y'), false, -5, "Too many variables"},
    };
    for (const auto& c : cases) {
        const MMathObject holder(c.expression);
        MExpression out(42);
        // The flag starts at -5, which is neither of the two answers, so the table can show that a
        // refused expression leaves it untouched.
        int isFunctionOfX = -5;
        CString error;
        EXPECT_EQ(holder.graphingExpression(out, isFunctionOfX, &error), c.ok)
            << c.expression.toString().text();
        EXPECT_EQ(isFunctionOfX, c.isFunctionOfX) << c.expression.toString().text();
        EXPECT_STREQ(error.text(), c.error);
        // The output expression is checked only on success, where it must equal the held one term
        // for term.
        if (c.ok) {
            EXPECT_TRUE(out.isIdentical(c.expression));
        }
    }

    MExpression out(42);
    int isFunctionOfX = -5;
    // A holder without an expression also fails, but without writing a message. Callers must go by
    // the return value, since the error text may be left over from earlier.
    CString error("untouched");
    EXPECT_FALSE(MMathObject("y=x").graphingExpression(out, isFunctionOfX, &error));
    EXPECT_STREQ(error.text(), "untouched");
    // The error pointer is optional, even in the case that would otherwise fill in a message.
    EXPECT_FALSE(
        MMathObject(letter('x') + letter('z')).graphingExpression(out, isFunctionOfX, nullptr));
}

// ---- drawing ----

TEST(MathObjectTypeset, TextRunHeightsFollowTheHoldersSize)
{
    // ascent = size * 9 / 10, descent = size * 29 / 120, default size 240.
    const struct
    {
        // Worked through for 200: 200 * 9 / 10 is 180, and 200 * 29 / 120 is 48.33, which integer
        // division cuts to 48. Size 0 uses the default 240, giving 216 and 58, and -240 gives the
        // same because its sign is dropped.
        int size;
        int ascent;
        int descent;
    } cases[] = {{0, 216, 58}, {240, 216, 58}, {-240, 216, 58}, {200, 180, 48}, {480, 432, 116}};
    for (const auto& c : cases) {
        MMathObject holder("Wide words");
        holder.setFontSize(c.size);
        const MExtent measured = holder.measure();
        EXPECT_EQ(measured.ascent(), c.ascent) << c.size;
        EXPECT_EQ(measured.descent(), c.descent) << c.size;
        EXPECT_GT(measured.width(), 0) << c.size;

        QImage image(50, 50, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        setUpPainter(&painter, 0, 1.0);
        QPoint pen(10, -20);
        MExtent drawn;
        // With the last argument true the call only measures, and the pen must stay where it was.
        // With false it draws and moves the pen right by the measured width, leaving its height
        // unchanged.
        holder.draw(drawn, &painter, pen, true);
        EXPECT_EQ(pen, QPoint(10, -20));
        holder.draw(drawn, &painter, pen, false);
        EXPECT_EQ(pen, QPoint(10 + measured.width(), -20)) << c.size;
        EXPECT_EQ(drawn.height(), measured.height());
    }

    // Starting from non-zero values shows that drawing an empty holder resets the extent. The null
    // painter shows that this path does not use one.
    MExtent nothing(1, 2, 3);
    QPoint pen(5, 5);
    MMathObject().draw(nothing, nullptr, pen, false);
    EXPECT_EQ(nothing.width(), 0);
    EXPECT_EQ(nothing.height(), 0);
    EXPECT_EQ(pen, QPoint(5, 5));
}

TEST(MathObjectTypeset, StylingReachesTheFontOfTheTextRun)
{
    // Underlining is checked on real ink below: the recording device cannot draw its line.
    const struct
    {
        // At scale 1.0 the font's pixel size equals the holder's size in logical units: 0 becomes
        // the default 240 and -360 becomes 360. Weight 401 is already bold.
        int size, weight, italic;
        int pixelSize;
        bool bold;
    } cases[] = {
        {0, 400, 0, 240, false},
        {200, 400, 0, 200, false},
        {0, 700, 1, 240, true},
        {-360, 401, 0, 360, true},
    };
    for (const auto& c : cases) {
        RecordingPaintDevice device;
        QPainter painter(&device);
        setUpPainter(&painter, 0, 1.0);
        const MMathObject holder = styled(MMathObject("Text"), c.size, 0, c.weight, c.italic, 0);
        MExtent out;
        QPoint pen(0, -500);
        holder.draw(out, &painter, pen, false);
        // Fatal on purpose, because the lines below index the first recorded text. It also
        // requires the run to be drawn in a single call.
        ASSERT_EQ(device.texts().size(), 1);
        const QFont font = device.texts()[0].font;
        EXPECT_EQ(font.pixelSize(), c.pixelSize) << c.size;
        EXPECT_EQ(font.bold(), c.bold) << c.weight;
        EXPECT_EQ(font.italic(), c.italic != 0);
        EXPECT_FALSE(font.underline());
        EXPECT_EQ(device.texts()[0].text, QString("Text"));
    }
}

// Pixel tallies for one drawing. The names fit only the colours used by these tests:
// holderColoured counts blue and penColoured counts red. Pixels below the baseline are a subset of
// the dark ones, so the two must not be added together.
struct InkCount
{
    int holderColoured = 0;
    int penColoured = 0;
    int dark = 0;
    int darkBelowBaseline = 0;
};

// Draws the holder at a large size with the pen colour (0x00BBGGRR) and counts the ink. The
// baseline lies near pixel row 104; rows from 107 on hold only descenders and underlines.
InkCount inkOf(const MMathObject& holder, int penColour)
{
    // White paper and an opaque format keep the later colour tests simple: what is not ink stays
    // far above the dark thresholds.
    QImage image(300, 200, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        // The inner block ends the painter before the pixels are read, so that all drawing has
        // reached the image.
        QPainter painter(&image);
        setUpPainter(&painter, penColour, 1.0);
        MExtent out;
        // Logical y grows upwards, so a negative pen position lies further down the image. With
        // about 14.4 logical units to a pixel, -1500 falls near row 104.
        QPoint pen(100, -1500);
        holder.draw(out, &painter, pen, false);
    }
    InkCount count;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // The gaps between the thresholds leave blended edge pixels uncounted, so the tests
            // rest on solid ink and not on how the edges are smoothed.
            if (c.blue() > 150 && c.red() < 100 && c.green() < 100)
                ++count.holderColoured;
            else if (c.red() > 150 && c.blue() < 100 && c.green() < 100)
                ++count.penColoured;
            else if (c.red() < 60 && c.green() < 60 && c.blue() < 60) {
                ++count.dark;
                // Starting two rows below the baseline row keeps smoothed glyph bottoms out of
                // this count.
                if (y > 106)
                    ++count.darkBelowBaseline;
            }
        }
    }
    return count;
}

TEST(MathObjectTypeset, HolderColourReplacesOnlyABlackPen)
{
    MMathObject blue("M");
    blue.setFontSize(1440);
    blue.setColor(0xFF0000);
    MMathObject uncoloured("M");
    uncoloured.setFontSize(1440);

    // Black counts as no particular colour: with a black pen the holder's blue is used, and not
    // one dark pixel may remain.
    const InkCount blueOnBlack = inkOf(blue, 0);
    EXPECT_GT(blueOnBlack.holderColoured, 50);
    EXPECT_EQ(blueOnBlack.dark, 0);

    // A coloured pen wins over the holder's colour, so the same blue holder comes out entirely in
    // the pen's red.
    const InkCount blueInRed = inkOf(blue, 255);
    EXPECT_GT(blueInRed.penColoured, 50);
    EXPECT_EQ(blueInRed.holderColoured, 0);

    const InkCount plainInRed = inkOf(uncoloured, 255);
    EXPECT_GT(plainInRed.penColoured, 50);

    const InkCount plainOnBlack = inkOf(uncoloured, 0);
    EXPECT_GT(plainOnBlack.dark, 50);
    EXPECT_EQ(plainOnBlack.penColoured + plainOnBlack.holderColoured, 0);
}

TEST(MathObjectTypeset, UnderlineDrawsBelowTheBaseline)
{
    // Letters without descenders leave the band below the baseline empty unless underlined.
    MMathObject plain("ace");
    plain.setFontSize(1440);
    MMathObject underlined = plain;
    underlined.setUnderline(1);
    // The plain letters are the control: without this zero, ink found below the baseline of the
    // underlined holder would prove nothing.
    EXPECT_EQ(inkOf(plain, 0).darkBelowBaseline, 0);
    EXPECT_GT(inkOf(underlined, 0).darkBelowBaseline, 20);
}

// ---- splitting for line wrapping ----

int runWidth(const char* text)
{
    // Measures text in the base font, as an unstyled holder would be. The tiny image exists only
    // to give the painter a device, since the last argument asks for measuring without drawing.
    QImage image(5, 5, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    setUpPainter(&painter, 0, 1.0);
    QPoint pen(0, 0);
    return drawTextRun(&painter, *baseFont(), QString(text), pen, true).width();
}

// Owns the two pieces, so a test that stops at a failed assertion still frees them.
struct Split
{
    bool ok = false;
    std::unique_ptr<MMathObject> first;
    std::unique_ptr<MMathObject> rest;
};

Split split(const MMathObject& holder, int width, int forceFirstWord)
{
    // Deliberately bogus, non-null addresses: splitToWidth has to set both outputs on every path,
    // failure included. If it left one alone, the unique_ptr below would try to delete address 1
    // and the test would crash.
    MMathObject* first = reinterpret_cast<MMathObject*>(1);
    MMathObject* rest = reinterpret_cast<MMathObject*>(1);
    Split result;
    result.ok = holder.splitToWidth(width, first, rest, forceFirstWord);
    result.first.reset(first);
    result.rest.reset(rest);
    return result;
}

CString textOf(const std::unique_ptr<MMathObject>& holder)
{
    // A missing piece becomes a marker string, so the table can state it like any other expected
    // text.
    if (!holder)
        return "(null)";
    EXPECT_EQ(holder->kind(), MMathObject::KindPlainText);
    return *holder->plainText();
}

TEST(MathObjectSplit, TextBreaksAtTheLastBlankOrLineFeedThatFits)
{
    // Widths depend on the fonts present, so the limits are measured here instead of being written
    // as numbers. The assertions that follow secure the ordering the table relies on.
    const int whole = runWidth("alpha beta gamma");
    const int twoWords = runWidth("alpha beta");
    const int firstWord = runWidth("alpha");
    const int longWord = runWidth("abcdefghij");
    ASSERT_GT(whole, twoWords);
    ASSERT_GT(twoWords, firstWord);

    // A prefix may be exactly as wide as the limit, but the whole text is copied only when it is
    // narrower. The blank or line feed at the break is dropped, and an empty remainder is reported
    // as null, as for the text ending in a blank. Forcing keeps the first word even if it is too
    // wide; without it such a text fails with both pieces null.
    const struct
    {
        const char* text;
        int width;
        int force;
        bool ok;
        const char* first;
        const char* rest;
    } cases[] = {
        {"alpha beta gamma", whole + 1, 0, true, "alpha beta gamma", "(null)"},
        // Exactly as wide as the maximum: split, not copied whole.
        {"alpha beta gamma", whole, 0, true, "alpha beta", "gamma"},
        {"alpha beta gamma", twoWords, 0, true, "alpha beta", "gamma"},
        {"alpha beta gamma", twoWords - 1, 0, true, "alpha", "beta gamma"},
        {"alpha beta gamma", firstWord - 1, 0, false, "(null)", "(null)"},
        {"alpha beta gamma", firstWord - 1, 1, true, "alpha", "beta gamma"},
        {"ab\ncd", 1, 1, true, "ab", "cd"},
        {"abcdefghij", longWord / 2, 0, false, "(null)", "(null)"},
        {"abcdefghij", longWord / 2, 1, true, "abcdefghij", "(null)"},
        {"alpha ", runWidth("alpha "), 0, true, "alpha", "(null)"},
    };
    for (const auto& c : cases) {
        const Split s = split(MMathObject(c.text), c.width, c.force);
        EXPECT_EQ(s.ok, c.ok) << c.text << " @" << c.width;
        EXPECT_STREQ(textOf(s.first).text(), c.first) << c.text << " @" << c.width;
        EXPECT_STREQ(textOf(s.rest).text(), c.rest) << c.text << " @" << c.width;
    }
}

// The pieces keep the holder's attributes (a wrapped answer stays red, wrapped directions stay
// bold), and a prefix is measured with them: a bold prefix that would fit in the plain font
// does not fit here.
TEST(MathObjectSplit, PiecesKeepTheHoldersAttributesAndOnlyTextSplits)
{
    MMathObject red("alpha beta gamma");
    red.setColor(255);
    // The limit is measured without the colour, which does not affect the width, so the split
    // falls after beta just as it does for uncoloured text.
    const Split pieces = split(red, runWidth("alpha beta"), 0);
    ASSERT_TRUE(pieces.ok);
    ASSERT_TRUE(pieces.first && pieces.rest);
    EXPECT_EQ(std::string(pieces.first->plainText()->text()), "alpha beta");
    EXPECT_EQ(pieces.first->color(), 255);
    EXPECT_EQ(pieces.rest->color(), 255);

    MMathObject bold("alpha beta gamma");
    bold.setFontWeight(700);
    // Same words and same limit as the red holder, but bold glyphs make the first two words too
    // wide, so the break moves back to after alpha.
    const Split boldPieces = split(bold, runWidth("alpha beta"), 0);
    ASSERT_TRUE(boldPieces.ok && boldPieces.first);
    EXPECT_EQ(boldPieces.first->fontWeight(), 700);
    EXPECT_LE(boldPieces.first->measure().width(), runWidth("alpha beta"));
    EXPECT_EQ(std::string(boldPieces.first->plainText()->text()), "alpha");

    // A holder that fits is copied whole, styling included.
    const Split whole = split(red, 1000000, 0);
    ASSERT_TRUE(whole.ok && whole.first);
    EXPECT_EQ(whole.first->color(), 255);
    EXPECT_EQ(whole.rest, nullptr);

    // Forcing does not help here: an expression narrow or wide is not split, and both pieces stay
    // null.
    const Split expression = split(MMathObject(xPlusOne()), 1, 1);
    EXPECT_FALSE(expression.ok);
    EXPECT_EQ(expression.first, nullptr);
    EXPECT_EQ(expression.rest, nullptr);
}

// ---- archive form ----

TEST(MathObjectStorage, Schema3RoundTripsEveryKindByteForByte)
{
    MMathObject withSimplified(letter('x') + letter('x'));
    // Called for its side effect: comparing the holder with itself builds the simplified copy, so
    // the round trip covers the branch that stores it.
    withSimplified.isEqual(withSimplified);
    ASSERT_NE(withSimplified.simplifiedExpression(), nullptr);

    MMathObject holders[] = {
        MMathObject(),           styled(MMathObject(), 300, 7, 700, 1, 1),
        MMathObject("plain"),    styled(MMathObject("styled \xC3\xA9"), 200, 0x2AB5FC, 700, 1, 1),
        MMathObject(xPlusOne()), styled(withSimplified, 480, 255, 401, 0, 1),
    };
    for (MMathObject& original : holders) {
        SCOPED_TRACE(original.debugText().text());
        const QByteArray bytes = stored(original);
        // Loading into a holder that already has text shows that the old object is replaced, which
        // matters most for the empty holders, whose stream contains no object.
        MMathObject loaded("previous");
        EXPECT_EQ(loadInto(loaded, bytes), 0);
        expectSameAttributes(loaded, original);
        // Content is compared through the debug text because isEqual answers false for empty
        // holders even when they match.
        EXPECT_EQ(loaded.debugText(), original.debugText());
        EXPECT_EQ(loaded.simplifiedExpression() != nullptr,
                  original.simplifiedExpression() != nullptr);
        if (original.expression()) {
            EXPECT_TRUE(loaded.expression()->isIdentical(*original.expression()));
        }
        EXPECT_EQ(hexOf(stored(loaded)), hexOf(bytes));
    }
}

TEST(MathObjectStorage, ByteLayoutOfSchema3)
{
    // Every attribute differs from its default except the underline, so a swapped order of size,
    // colour, weight and italic would show up in the bytes.
    MMathObject text = styled(MMathObject("ab"), 200, 255, 700, 1, 0);
    EXPECT_EQ(hexOf(stored(text)), hexOf(le32(3) + le32(508) + cstringBytes("ab") + le32(200) +
                                         le32(255) + le32(700) + le32(1) + le32(0)));

    // An expression has one more field than text: the value after it tells whether a simplified
    // copy follows. It is 0 here because nothing has compared this holder yet.
    MMathObject expression(xPlusOne());
    EXPECT_EQ(hexOf(stored(expression)),
              hexOf(le32(3) + le32(108) + expressionBytes(xPlusOne()) + le32(0) + le32(0) +
                    le32(0) + le32(400) + le32(0) + le32(0)));

    // The empty kind is followed directly by the attributes, with no placeholder for the absent
    // object.
    MMathObject empty;
    EXPECT_EQ(hexOf(stored(empty)),
              hexOf(le32(3) + le32(8) + le32(0) + le32(0) + le32(400) + le32(0) + le32(0)));
}

TEST(MathObjectStorage, OlderSchemasDefaultTheMissingAttributes)
{
    // Schema 1 ends after the object, schema 2 adds size and colour, and schema 3 adds weight,
    // italic and underline. The reader must stop at the end of its schema, which the check for
    // zero bytes left confirms.
    const struct
    {
        QByteArray bytes;
        int size, colour;
    } cases[] = {
        {le32(1) + le32(508) + cstringBytes("old"), 0, 0},
        {le32(2) + le32(508) + cstringBytes("old") + le32(200) + le32(255), 200, 255},
        // Sizes stay absolute values whatever the file says.
        {le32(2) + le32(508) + cstringBytes("old") + le32(quint32(-200)) + le32(0), 200, 0},
    };
    for (const auto& c : cases) {
        // The holder starts with every attribute set, so fields missing from an old stream must be
        // reset to their defaults and not simply skipped.
        MMathObject loaded = styled(MMathObject(xPlusOne()), 300, 7, 700, 1, 1);
        EXPECT_EQ(loadInto(loaded, c.bytes), 0);
        EXPECT_EQ(loaded.kind(), MMathObject::KindPlainText);
        EXPECT_STREQ(loaded.plainText()->text(), "old");
        EXPECT_EQ(loaded.expression(), nullptr);
        EXPECT_EQ(loaded.fontSize(), c.size);
        EXPECT_EQ(loaded.color(), c.colour);
        EXPECT_EQ(loaded.fontWeight(), 400);
        EXPECT_EQ(loaded.italic(), 0);
        EXPECT_EQ(loaded.underline(), 0);
    }

    MMathObject expression;
    // The flag 1 announces a stored simplified copy, already in schema 1. The copy is 7, which is
    // not the simplified form of x + 1, so finding it afterwards proves that it was read and not
    // computed again.
    EXPECT_EQ(loadInto(expression, le32(1) + le32(108) + expressionBytes(xPlusOne()) + le32(1) +
                                       expressionBytes(MExpression(7))),
              0);
    ASSERT_NE(expression.simplifiedExpression(), nullptr);
    EXPECT_TRUE(expression.simplifiedExpression()->isIdentical(MExpression(7)));
}

TEST(MathObjectStorage, UnknownKindIsKeptWithoutObject)
{
    MMathObject loaded("previous");
    EXPECT_EQ(loadInto(loaded,
                       le32(3) + le32(4242) + le32(200) + le32(9) + le32(700) + le32(1) + le32(1)),
              0);
    // The number is kept although no object belongs to it, and the attributes after it are still
    // read. That is what lets the holder be saved again with exactly the same bytes, as the last
    // check requires.
    EXPECT_EQ(loaded.kind(), 4242);
    EXPECT_EQ(loaded.heldObject(), nullptr);
    EXPECT_EQ(loaded.plainText(), nullptr);
    EXPECT_EQ(loaded.fontSize(), 200);
    EXPECT_EQ(loaded.hashValue(), 99);
    // As with empty holders, comparison needs a known object, so this holder is not even equal to
    // itself.
    EXPECT_FALSE(loaded.isEqual(loaded));
    EXPECT_FALSE(loaded.hasInputText());
    MExtent out(1, 1, 1);
    QPoint pen(0, 0);
    loaded.draw(out, nullptr, pen, false);
    EXPECT_EQ(out.width(), 0);
    EXPECT_EQ(hexOf(stored(loaded)),
              hexOf(le32(3) + le32(4242) + le32(200) + le32(9) + le32(700) + le32(1) + le32(1)));
}

// A newer schema is the newer-version fault; a schema below 1 only a damaged stream writes, and it
// is the archive fault rather than being read as schema 1.
TEST(MathObjectStorage, SchemasOutsideTheKnownOnesThrowBeforeAnythingChanges)
{
    const struct
    {
        qint32 schema;
        // Selects which of the two exception types is expected. The smallest int is written as a
        // subtraction because 2147483648 does not fit an int before the minus sign is applied.
        bool future;
    } cases[] = {{4, true}, {0, false}, {-1, false}, {-2147483647 - 1, false}};
    for (const auto& c : cases) {
        MMathObject holder = styled(MMathObject("keep"), 200, 3, 700, 0, 0);
        // Apart from the schema number this is a complete stream in the layout of schema 2, so a
        // reader that let a bad schema through would load the new text and size 300 and be caught
        // below.
        const QByteArray bytes =
            le32(quint32(c.schema)) + le32(508) + cstringBytes("new") + le32(300) + le32(9);
        if (c.future)
            EXPECT_THROW(loadInto(holder, bytes), MLoadingFutureVersionException) << c.schema;
        else
            EXPECT_THROW(loadInto(holder, bytes), MArchiveInvalidSchema) << c.schema;
        // The schema has to be checked before the old content is cleared; in the reverse order a
        // refused stream would already have wiped the holder.
        EXPECT_EQ(holder.kind(), MMathObject::KindPlainText) << c.schema;
        EXPECT_STREQ(holder.plainText()->text(), "keep");
        EXPECT_EQ(holder.fontSize(), 200) << c.schema;
    }
}

TEST(MathObjectStorage, DamagedStreamsThrowArchiveFaults)
{
    MMathObject withSimplified(letter('x') + letter('x'));
    withSimplified.isEqual(withSimplified);
    // The three sources give streams with a string, with two expressions and with no object, so
    // the cuts fall inside each of these layouts.
    MMathObject sources[] = {MMathObject("text"), withSimplified, MMathObject()};
    for (MMathObject& source : sources) {
        const QByteArray bytes = stored(source);
        for (int cut = 0; cut < bytes.size(); ++cut) {
            // A new holder for each cut keeps what an interrupted load left behind from
            // influencing the next one.
            MMathObject loaded;
            EXPECT_THROW(loadInto(loaded, bytes.left(cut)), MArchiveException)
                << source.debugText().text() << " cut " << cut;
        }
    }

    // Every kind's object is read now; a stream too short for a graph is an archive fault.
    MMathObject graphItem;
    EXPECT_THROW(loadInto(graphItem, le32(3) + le32(608) + QByteArray(40, '\0')),
                 MArchiveException);
}

TEST(MathObjectStorage, SavedAndCreatedByClassName)
{
    const CRuntimeClass* record = findRuntimeClass("MMathObject");
    // The lookup by name must return the class's own record, the same object by address, because
    // loading by name relies on it to create the right type.
    ASSERT_EQ(record, &MMathObject::classRecord);
    // createObject hands over a new object as a CObject pointer; the unique_ptr takes ownership
    // and the cast confirms the real type.
    std::unique_ptr<CObject> created(record->createObject());
    const MMathObject* fresh = dynamic_cast<MMathObject*>(created.get());
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->kind(), MMathObject::KindEmpty);

    MMathObject original = styled(MMathObject("by name"), 200, 255, 700, 0, 1);
    EXPECT_STREQ(original.runtimeClass()->className().text(), "MMathObject");
    // Unlike the stored helper, writeObject also records which class the object has, so readObject
    // can create the holder itself instead of filling one supplied by the caller.
    const QByteArray bytes = storedBytes([&](CArchive& ar) { ar.writeObject(&original); });
    LoadingArchive in(bytes);
    std::unique_ptr<CObject> read(in.archive.readObject(&MMathObject::classRecord));
    const MMathObject* loaded = dynamic_cast<MMathObject*>(read.get());
    ASSERT_NE(loaded, nullptr);
    expectSameAttributes(*loaded, original);
    // Needed next to the attribute check, since that one does not look at the text.
    EXPECT_TRUE(loaded->isEqual(original));
}

} // namespace
