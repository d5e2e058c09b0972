// Labels taken out of a figure at every depth, kept or deleted; the figure's lines stay.
#include "ShapeLabels.h"

#include "MLabel.h"
#include "MLineSegment.h"
#include "MShape.h"

#include <gtest/gtest.h>

namespace {

// Runs removeLabels on a figure whose four labels sit at different depths: two attached to a line,
// one directly in the figure and one inside two nested shapes. labelCount walks the tree
// recursively to count what is left, and labelledFigure builds a fresh figure for each run, since
// removal changes it in place. The leaf count taken beforehand shows that nothing but the four
// labels went.
int labelCount(const MShape& shape)
{
    int n = 0;
    for (int i = 0; i < shape.count(); ++i) {
        const MGeometryElement* element = shape.elementAt(i);
        if (dynamic_cast<const MLabel*>(element))
            ++n;
        else if (const auto* child = dynamic_cast<const MShape*>(element))
            n += labelCount(*child);
    }
    return n;
}

MShape labelledFigure()
{
    MShape figure;
    auto* line = new MLineSegment(0, 0, 1000, 0, CString());
    // A and B end up inside the line, not beside it; labelCount reaches them because a
    // MLineSegment casts to MShape, which with C and D brings the total to 4.
    line->addLabel(MLabel("A", MPoint(0, 0), 0x44), true, 0.1, 30, '2', CString(), true);
    line->addLabel(MLabel("B", MPoint(0, 0), 0x44), true, 0.9, 30, '2', CString(), true);
    figure.addElement(line);
    figure.addElement(new MLabel("C", MPoint(500, 500), 0x44));
    auto* nested = new MShape("nested");
    auto* inner = new MShape("inner");
    inner->addElement(new MLabel("D", MPoint(0, 500), 0x44));
    nested->addElement(inner);
    figure.addElement(nested);
    return figure;
}

TEST(ShapeLabels, EveryLabelAtEveryDepthIsTakenOut)
{
    MShape figure = labelledFigure();
    ASSERT_EQ(4, labelCount(figure));
    const int leaves = figure.leafCount();
    MShape kept;
    removeLabels(figure, &kept);
    EXPECT_EQ(0, labelCount(figure));
    EXPECT_EQ(4, kept.count());
    EXPECT_EQ(leaves - 4, figure.leafCount());

    MShape deleted = labelledFigure();
    removeLabels(deleted);
    EXPECT_EQ(0, labelCount(deleted));
    EXPECT_EQ(leaves - 4, deleted.leafCount());
}

// The letters do not enter the signature once the labels are out.
TEST(ShapeLabels, FiguresDifferingOnlyInLettersSignAlikeWithoutThem)
{
    MShape a = labelledFigure();
    MShape b;
    auto* line = new MLineSegment(0, 0, 1000, 0, CString());
    line->addLabel(MLabel("P", MPoint(0, 0), 0x44), true, 0.1, 30, '2', CString(), true);
    line->addLabel(MLabel("QQ", MPoint(0, 0), 0x44), true, 0.9, 30, '2', CString(), true);
    b.addElement(line);
    b.addElement(new MLabel("R", MPoint(900, 200), 0x44));
    auto* nested = new MShape("nested");
    // inner stays empty here, which is how the other figure looks once D is gone, so both trees
    // have the same shapes.
    nested->addElement(new MShape("inner"));
    b.addElement(nested);
    removeLabels(a);
    removeLabels(b);
    EXPECT_EQ(a.positionSignature(), b.positionSignature());
}

} // namespace
