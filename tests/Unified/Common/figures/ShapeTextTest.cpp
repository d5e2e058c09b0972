// The text form of shapes drawn for geometry names, read from their manual-edit mark-up, and the
// queries that look into the contents of all labels of a shape.
#include "PrimitivesTestSupport.h"

#include "MExpression.h"
#include "MLabel.h"
#include "MLineSegment.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MNumber.h"
#include "MShape.h"
#include "MSimpleArc.h"

#include <cmath>
#include <memory>

using namespace PrimitivesTesting;

namespace {

MShape markedShape(const char* markup)
{
    MShape shape("plain");
    shape.markManualEdit(CString(markup));
    return shape;
}

MLabel numberLabel(double value)
{
    return MLabel(MMathObject(MExpression(value)), MPoint(0, 0), MLabel::Centred);
}

} // namespace

TEST(ShapeTextTest, KeywordsInBothFormats)
{
    struct Case
    {
        const char* markup;
        const char* latex;
        const char* asciiMath;
    };
    const Case cases[] = {
        {"[line AB]", "\\overleftrightarrow{AB}", "oversetharr(AB)"},
        {"[Line AB]", "\\overleftrightarrow{AB}", "oversetharr(AB)"},
        {"[LINE A]", "\\overleftrightarrow A", "oversetharrA"},
        {"[ray CD]", "\\overrightarrow{CD}", "vec(CD)"},
        {"[ray C]", "\\overrightarrow C", "vecC"},
        {"[segment PQ]", "\\overline{PQ}", "bar(PQ)"},
        {"[segment P]", "\\overline P", "barP"},
        {"[arc AB]", "\\overarc{AB}", ""},
        {"[triangle ABC]", "\\triangle ABC", ""},
        {"[angle ABC]", "\\angle ABC", "/_ABC"},
        {"[circle O]", "\\circledot O", ""},
        {"[measure of segment AB]", "AB", "AB"},
        {"[measure of arc AB]", "m\\overarc{AB}", ""},
        {"[length of arc AB]", "l\\overarc{AB}", ""},
        {"[measure of angle ABC]", "m\\angle ABC", "m/_ABC"},
        // Not bracket mark-up, no keyword, or no names: no text.
        {"[line AB] and [ray CD]", "", ""},
        {"line AB", "", ""},
        {"[square ABCD]", "", ""},
        {"[line ]", "", ""},
        {"[line AB", "", ""},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        const MShape shape = markedShape(c.markup);
        EXPECT_STREQ(shape.text(0).text(), c.latex) << c.markup;
        EXPECT_STREQ(shape.text(1).text(), c.asciiMath) << c.markup;
        EXPECT_STREQ(shape.text(2).text(), c.latex) << c.markup;
        EXPECT_EQ(shape.hasText(0), *c.latex != 0) << c.markup;
        EXPECT_EQ(shape.hasText(1), *c.asciiMath != 0) << c.markup;
        EXPECT_EQ(shape.hasText(2), *c.latex != 0) << c.markup;
    }
    // A shape without a manual-edit name has no text.
    EXPECT_FALSE(MShape("Figure").hasText(0));
}

TEST(ShapeTextTest, FigureItemsGiveTheirNotationAsDelimitedText)
{
    MMathObject item(markedShape("[segment AB]"));
    EXPECT_TRUE(item.hasText(0));
    // The bare text of a figure item stays empty; the delimited text shows the notation.
    EXPECT_TRUE(item.text(0).isEmpty());
    EXPECT_NE(item.delimitedText(0).indexOf("\\overline{AB}"), -1);
}

TEST(ShapeTextTest, LabelQueriesLookIntoEveryLabel)
{
    // A labelled segment group and an unlabelled arc group: no magnitude for the whole.
    MShape figure("F");
    auto* segment = new MLineSegment(MPoint(0, 0), MPoint(100, 0), CString("S"));
    segment->addLabel(numberLabel(-7.5), true, 0.5, 0, '-', CString("S Label"), false);
    figure.addElement(segment);
    double out = 99;
    EXPECT_TRUE(figure.maxMagnitude(out));
    EXPECT_DOUBLE_EQ(out, 7.5);

    auto* arcGroup = new MShape("Arc Group");
    arcGroup->addElement(new MSimpleArc());
    figure.addElement(arcGroup);
    out = 99;
    EXPECT_FALSE(figure.maxMagnitude(out));
    EXPECT_FALSE(MShape("Empty").maxMagnitude(out));

    // Labels deeper down are found; an invalid item anywhere makes the shape invalid.
    MShape outer("Outer");
    auto* inner = new MShape("Inner");
    inner->addElement(new MLabel(numberLabel(3)));
    inner->addElement(
        new MLabel(MMathObject(MExpression("sqrt(x)")), MPoint(0, 0), MLabel::Centred));
    outer.addElement(inner);
    EXPECT_TRUE(outer.maxMagnitude(out));
    EXPECT_DOUBLE_EQ(out, 3);
    EXPECT_FALSE(outer.hasInvalidContent());
    EXPECT_TRUE(outer.containsKind(MExpression::Root));
    EXPECT_FALSE(outer.containsKind(MExpression::Logarithm));
    EXPECT_TRUE(MMathObject(outer).containsKind(MExpression::Root));
    EXPECT_EQ(outer.children().size(), 2u);

    EXPECT_FALSE(MMathObject(outer).isInvalid());
    const MExpression invalid(std::nan(""));
    ASSERT_FALSE(invalid.isValid());
    inner->addElement(new MLabel(MMathObject(invalid), MPoint(0, 0), MLabel::Centred));
    EXPECT_TRUE(outer.hasInvalidContent());
    EXPECT_TRUE(MMathObject(outer).isInvalid());
    outer.invalidateLabelCaches();
}
