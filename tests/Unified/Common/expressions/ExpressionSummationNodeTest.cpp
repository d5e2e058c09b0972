// Summation nodes: the node owns its summation through copies and rewrites, compares and
// hashes by it, writes, sets and stores it.
#include "ArchiveTestSupport.h"
#include "Fonts.h"
#include "MEquation.h"
#include "MException.h"
#include "MExpression.h"
#include "MExtent.h"
#include "MFancyText.h"
#include "MSummation.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <algorithm>

#include <string>

namespace {

// Sets the kind and allocates the summation by hand, with no check that the words could be read.
// Unreadable words therefore still give a summation node, one holding an incomplete summation,
// which the archive test relies on.
MExpression summationNode(const char* words)
{
    MExpression e;
    e.kind = MExpression::SummationNode;
    e.summation = new MSummation(words);
    return e;
}

// Format 0 gives LaTeX and 1 gives AsciiMath; the other arguments of formatText keep their
// defaults, so no outer brackets are requested.
std::string text(const MExpression& e, int format)
{
    CString out;
    e.formatText(out, format);
    return out.text();
}

} // namespace

TEST(SummationNodeTest, WordsForms)
{
    struct Case
    {
        const char* words;
        bool complete;
    };
    // The first three spellings must give the same summation, so the outer brackets, the leading
    // "the" and the capitals may not affect equality or hash. The fourth row lacks the "of" part
    // and the fifth starts with another word; both must stay incomplete.
    const Case cases[] = {
        {"[the sum from[i=1] to[n] of[i^2]]", true}, {"sum from[i=1] to[n] of[i^2]", true},
        {"THESUM from[i=1] to[n] of[i^2]", true},    {"sum from[i=1] to[n]", false},
        {"total from[i=1] to[n] of[i]", false},
    };
    const MSummation reference("sum from[i=1] to[n] of[i^2]");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.words);
        const MSummation s(c.words);
        EXPECT_EQ(s.isComplete(), c.complete);
        if (c.complete) {
            EXPECT_TRUE(s.isEqual(reference));
            EXPECT_EQ(s.hashValue(), reference.hashValue());
        }
    }
}

TEST(SummationNodeTest, Texts)
{
    struct Case
    {
        const char* words;
        int format;
        const char* expected;
    };
    // Brackets depend on the part: the bound n stands bare, while n+1 is grouped by braces in
    // LaTeX and parentheses in AsciiMath. The summand k^2 follows directly, but k+1 is bracketed
    // because the sum sign would otherwise seem to cover k alone.
    const Case cases[] = {
        {"sum from[k=1] to[n] of[k^2]", 0, "\\sum_{k=1}^nk^2"},
        {"sum from[k=1] to[n+1] of[k+1]", 0, "\\sum_{k=1}^{n+1}(k+1)"},
        {"sum from[k=1] to[n] of[k^2]", 1, "sum_(k=1)^nk^2"},
        {"sum from[k=1] to[n+1] of[k+1]", 1, "sum_(k=1)^(n+1)(k+1)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.words);
        EXPECT_EQ(text(summationNode(c.words), c.format), c.expected);
    }
    EXPECT_EQ(std::string(MSummation("sum from[k=1] to[n] of[k^2]").plainText().text()),
              "sum from [k = 1] to [ n ] of [ (k) ^ 2 ]");
    EXPECT_EQ(std::string(MSummation().plainText().text()), "Invalid Summation");
    // The typed form reads back to an equal summation.
    for (const char* words : {"sum from[k=1] to[n] of[k^2]", "sum from[j=0] to[2n] of[j+1]"}) {
        SCOPED_TRACE(words);
        const MSummation s(words);
        const MSummation back(s.inputText().text());
        // Completeness is asserted first because two incomplete summations compare equal, so a
        // failed reading on both sides would pass the next check.
        ASSERT_TRUE(back.isComplete());
        EXPECT_TRUE(back.isEqual(s));
    }
}

TEST(SummationNodeTest, IncompleteEqualsOnlyIncomplete)
{
    const MSummation empty;
    const MSummation other;
    const MSummation full("sum from[i=1] to[n] of[i]");
    EXPECT_TRUE(empty.isEqual(other));
    // Both directions are checked, since either operand may be the incomplete one.
    EXPECT_FALSE(empty.isEqual(full));
    EXPECT_FALSE(full.isEqual(empty));
    EXPECT_EQ(empty.hashValue(), 0);
    EXPECT_FALSE(full.isEqual(MSummation("sum from[i=1] to[n] of[i^2]")));
    EXPECT_TRUE(empty.children().empty());
    EXPECT_FALSE(empty.hasText(0));
}

TEST(SummationNodeTest, NodeCopiesAndCompares)
{
    const MExpression a = summationNode("sum from[i=1] to[n] of[i^2]");
    MExpression copy(a);
    ASSERT_NE(copy.summation, nullptr);
    // The copy needs a summation of its own: with a shared pointer, two nodes would own one
    // object. Equality and hash must therefore follow the content, not the address.
    EXPECT_NE(copy.summation, a.summation);
    EXPECT_TRUE(copy.isEqual(a));
    EXPECT_EQ(copy.hashValue(), a.hashValue());
    EXPECT_FALSE(copy.isEqual(summationNode("sum from[i=1] to[n] of[i^3]")));
    MExpression moved(std::move(copy));
    EXPECT_TRUE(moved.isEqual(a));
    EXPECT_TRUE(a.isValid());
}

TEST(SummationNodeTest, ArchiveRoundTripAndTruncations)
{
    // The second string has no summation parts, so an incomplete summation goes through the same
    // round trip.
    for (const char* words : {"sum from[i=1] to[n] of[i^2]", "nothing"}) {
        SCOPED_TRACE(words);
        const MExpression node = summationNode(words);
        const QByteArray bytes = storedBytes([&node](CArchive& ar) { writeExpression(ar, node); });
        LoadingArchive in(bytes);
        MExpression back;
        readExpression(in.archive, back);
        EXPECT_EQ(back.kind, MExpression::SummationNode);
        ASSERT_NE(back.summation, nullptr);
        // Compared with the source rather than with true, so one set of checks serves both
        // strings.
        EXPECT_EQ(back.summation->isComplete(), node.summation->isComplete());
        EXPECT_TRUE(back.summation->isEqual(*node.summation));
        EXPECT_EQ(std::string(back.summation->plainText().text()),
                  std::string(node.summation->plainText().text()));
        // Each proper prefix, from no bytes up to one short of the full length, must end in the
        // end-of-stream exception. This also means that the last stored byte is needed for
        // loading.
        for (int cut = 0; cut < bytes.size(); ++cut) {
            SCOPED_TRACE(cut);
            LoadingArchive part(bytes.left(cut));
            MExpression e;
            EXPECT_THROW(readExpression(part.archive, e), MArchiveEndOfStream);
        }
    }
    // An incomplete summation stores only the version and the flag 0.
    MSummation empty;
    EXPECT_EQ(storedBytes([&empty](CArchive& ar) { empty.serialize(ar); }).size(), 8);
}

// The extent recomputed from the measured parts: Σ, the index equation and the bound share a
// column as wide as the widest of them; the summand follows a fifth of Σ's width after it.
TEST(SummationNodeTest, LayoutFromMeasuredParts)
{
    const QFont font = *baseFont();
    for (const char* words : {"sum from[k=1] to[n] of[k^2]", "sum from[k=1] to[n+1] of[k+1]"}) {
        SCOPED_TRACE(words);
        const MExpression node = summationNode(words);
        const MSummation& s = *node.summation;
        QPoint scratch(0, 0);
        const MExtent sigma =
            drawTextRun(nullptr, MSummation::sigmaFont(font), symbolText(74), scratch, true);
        MExtent q;
        s.index()->typeset(q, nullptr, scratch, MSummation::limitFont(font), true);
        MExtent u;
        s.upperBound()->typeset(u, nullptr, scratch, MSummation::limitFont(font), 0, 0, 0, 1, 0);
        MExtent body;
        // Only a summand that is a sum is bracketed: k^2 is measured bare and k+1 with brackets,
        // whose width then counts in the total.
        const int parenthesize = s.summand()->kind == MExpression::Sum ? 1 : 0;
        s.summand()->typeset(body, nullptr, scratch, font, parenthesize, 0, 0, 1, 0);
        const int column = std::max({sigma.width(), q.width(), u.width()});

        QPoint pen(100, 50);
        MExtent out;
        node.typeset(out, nullptr, pen, font, 0, 0, 0, 1, 0);
        // The 1 before the last argument asks for measuring only, so the pen must stay where it
        // was.
        EXPECT_EQ(pen, QPoint(100, 50));
        // The gap uses integer division, so a sigma 23 wide gives a gap of 4. The expected value
        // has to round the same way to match exactly.
        EXPECT_EQ(out.width(), column + sigma.width() / 5 + body.width());
        // Only lower limits are checked, as the column with its index and bound may reach beyond
        // the summand.
        EXPECT_GE(out.ascent(), body.ascent());
        EXPECT_GE(out.descent(), body.descent());

        QImage image(2000, 2000, QImage::Format_ARGB32);
        QPainter painter(&image);
        MExtent drawn;
        // With 0 in that place the node is really drawn and the pen moves right by the drawn
        // width. It starts from 100 because measuring left it there.
        node.typeset(drawn, &painter, pen, font, 0, 0, 0, 0, 0);
        EXPECT_EQ(pen.x(), 100 + drawn.width());
    }
    // An incomplete summation sets the red run "Invalid summation".
    MExtent invalid;
    QPoint pen(0, 0);
    MSummation().typeset(invalid, nullptr, pen, font, true);
    MExtent run;
    // The typeset run has a small s in "summation", unlike the plain text "Invalid Summation", so
    // the two strings can't be swapped here.
    MFancyText("Invalid summation", font).draw(run, nullptr, pen, true);
    EXPECT_EQ(invalid.width(), run.width());
    EXPECT_GT(invalid.width(), 0);
}
