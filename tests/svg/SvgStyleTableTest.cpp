// The style property table and the questions the clean-up asks about a document.
#include "MSvgDocument.h"
#include "MSvgDomWalk.h"
#include "MSvgStyleTable.h"
#include "SvgTestSupport.h"

#include <gtest/gtest.h>

namespace {

// A parse failure is recorded with EXPECT_TRUE because the ASSERT macros return without a value
// and so cannot be used in a function that returns one. The caller still gets a document and goes
// on.
MSvgDocument parsed(const char* xml)
{
    MSvgDocument document;
    EXPECT_TRUE(document.setContent(QByteArray(xml))) << xml;
    return document;
}

// The first element met with the id wins, so ids must be unique within a test document. A missing
// id fails the test at once; the null element returned only lets the caller finish.
MSvgElement byId(const MSvgDocument& document, const char* id)
{
    for (const MSvgElement& e : MSvgDomWalk::elements(document.documentElement())) {
        if (e.attribute(QStringLiteral("id")) == QLatin1String(id))
            return e;
    }
    ADD_FAILURE() << "no element " << id;
    return MSvgElement();
}

} // namespace

// The row count and both end rows pin the table's size and order, so adding, removing or moving a
// property there means changing this test too.
TEST(SvgStyleTable, RowsAndLookup)
{
    const auto& rows = MSvgStyleTable::properties();
    // ASSERT rather than EXPECT: front() and back() below must not run on an empty table.
    ASSERT_EQ(rows.size(), 19u);
    EXPECT_EQ(rows.front().name, QString("fill"));
    EXPECT_EQ(rows.back().name, QString("xml:space"));
    struct Row
    {
        const char* name;
        const char* defaultValue;
        bool inherited;
    };
    // A sample of both kinds of row. The default of font-family is the literal text "<Depends>",
    // so no ordinary family name equals it. The last three rows are recorded as not inherited.
    const Row expected[] = {{"font-family", "<Depends>", true}, {"font-weight", "400", true},
                            {"stroke", "none", true},           {"stroke-miterlimit", "4", true},
                            {"transform", "none", false},       {"vector-effect", "none", false},
                            {"xml:space", "default", false}};
    for (const Row& row : expected) {
        const SvgStyleProperty* found = MSvgStyleTable::find(QString(row.name));
        // Stops the test on a missing row, since the next lines read through the pointer.
        ASSERT_NE(found, nullptr) << row.name;
        EXPECT_EQ(found->defaultValue, QString(row.defaultValue)) << row.name;
        EXPECT_EQ(found->inherited, row.inherited) << row.name;
    }
    // Names are matched exactly, case included, and a property without a row is simply not in the
    // table.
    EXPECT_FALSE(MSvgStyleTable::contains("opacity"));
    EXPECT_FALSE(MSvgStyleTable::contains("Fill"));
}

TEST(SvgStyleTable, InheritedValuesAndUndrawnStrokesAndFills)
{
    // Three situations in one document: a takes both values from its group, b overrides both, and
    // c stands outside the group, so that only its own values and the defaults apply.
    const MSvgDocument document = parsed(
        "<svg><g stroke=\"#F00\" fill=\"none\"><path id=\"a\"/><path id=\"b\" stroke=\"none\" "
        "fill=\"#000\"/></g><path id=\"c\" fill=\"#00F\"/></svg>");
    const MSvgElement a = byId(document, "a");
    const MSvgElement b = byId(document, "b");
    const MSvgElement c = byId(document, "c");
    // The group's #F00 reaches a, so its stroke is drawn; b's own "none" wins over the same group
    // value.
    EXPECT_FALSE(MSvgStyleTable::strokeIsNone(a));
    EXPECT_TRUE(MSvgStyleTable::strokeIsNone(b));
    EXPECT_TRUE(MSvgStyleTable::strokeIsNone(c)); // the default stroke is none
    EXPECT_TRUE(MSvgStyleTable::fillIsNone(a));
    EXPECT_FALSE(MSvgStyleTable::fillIsNone(b));
    // The element's own value is not consulted.
    EXPECT_EQ(MSvgStyleTable::inheritedValue(b, MSvgStyleTable::row("stroke")), QString("#F00"));
    // No ancestor of c sets a fill, so the default #000 comes back even though c itself has #00F.
    EXPECT_EQ(MSvgStyleTable::inheritedValue(c, MSvgStyleTable::row("fill")), QString("#000"));
    EXPECT_EQ(MSvgStyleTable::inheritedValue(c, MSvgStyleTable::row("stroke-width")), QString("1"));
}

TEST(SvgStyleTable, SameAttributes)
{
    // Apart from d, the first two paths hold the same attributes in a different order. The third
    // and fourth lack d but have another attribute instead, so all four have three.
    const MSvgDocument document = parsed(
        "<svg><path id=\"p\" d=\"M0,0\" fill=\"red\"/><path fill=\"red\" d=\"M9,9\" id=\"p\"/>"
        "<path id=\"p\" fill=\"red\" stroke=\"none\"/><path fill=\"red\" id=\"p\" x=\"1\"/>"
        "</svg>");
    const MSvgElement first = document.documentElement().firstChildElement();
    const MSvgElement second = first.nextSiblingElement();
    const MSvgElement third = second.nextSiblingElement();
    const MSvgElement fourth = third.nextSiblingElement();
    // The attributes of the first argument are looked up on the second, skipping the ignored name,
    // and the totals must agree. The question is therefore not symmetric: first against third
    // holds, third against first does not.
    EXPECT_TRUE(MSvgStyleTable::sameAttributes(first, second, "d"));
    EXPECT_FALSE(MSvgStyleTable::sameAttributes(first, second, QString()));
    EXPECT_TRUE(MSvgStyleTable::sameAttributes(first, first, QString()));
    // With an ignored name b may hold anything in its place.
    EXPECT_TRUE(MSvgStyleTable::sameAttributes(first, third, "d"));
    EXPECT_TRUE(MSvgStyleTable::sameAttributes(first, fourth, "d"));
    EXPECT_FALSE(MSvgStyleTable::sameAttributes(third, first, "d")); // stroke is not on first
    const MSvgDocument counts =
        parsed("<svg><a x=\"1\" y=\"2\"/><a x=\"1\" y=\"2\" z=\"3\"/></svg>");
    const MSvgElement two = counts.documentElement().firstChildElement();
    // Both attributes of the first element are found on the second with equal values; only the
    // totals, 2 against 3, tell them apart.
    EXPECT_FALSE(MSvgStyleTable::sameAttributes(two, two.nextSiblingElement(), QString()));
}

TEST(SvgStyleTable, TextQueriesAndSiblings)
{
    // The text t sits two levels below g, so a look at direct children alone would miss it. The
    // group e holds a textarea, which counts as text as well.
    const MSvgDocument document =
        parsed("<svg><g id=\"g\"><g><text id=\"t\">x</text></g></g><g id=\"e\"><textarea/></g>"
               "<path id=\"p\"/></svg>");
    EXPECT_TRUE(MSvgStyleTable::containsText(byId(document, "g")));
    EXPECT_FALSE(MSvgStyleTable::containsText(byId(document, "t"))); // itself does not count
    EXPECT_TRUE(MSvgStyleTable::containsText(byId(document, "e")));
    EXPECT_TRUE(MSvgStyleTable::isTextElement(byId(document, "t")));
    EXPECT_FALSE(MSvgStyleTable::isTextElement(byId(document, "g")));
    // The element itself is not counted: p has the two groups beside it, and t is an only child.
    EXPECT_EQ(MSvgStyleTable::elementSiblingCount(byId(document, "p")), 2);
    EXPECT_EQ(MSvgStyleTable::elementSiblingCount(byId(document, "t")), 0);
}

// Space must be preserved when the text starts with white space or has two white space characters
// in a row. A no-break space next to a plain one makes such a pair, "\r\n" counts as a single
// break, and one trailing space is harmless while two are not.
TEST(SvgStyleTable, NeedsSpacePreserve)
{
    const QChar nbsp(0x00A0);
    const struct
    {
        QString text;
        bool expected;
    } cases[] = {
        {"", false},
        {"a  b", true},
        {" ab", true},
        {"\tab", true},
        {QString("a") + nbsp + " b", true},
        {"one two three ", false},
        {"a\r\nb", false},
        {"a\n\nb", true},
        {"a ", false},
        {"ab  ", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MSvgStyleTable::needsSpacePreserve(c.text), c.expected) << qPrintable(c.text);
}
