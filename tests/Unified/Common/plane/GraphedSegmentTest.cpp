// The segment on a small coordinate plane: its two dots and its line at the grid points, after
// the plane's own axes, grid and numbers.
#include "GraphedSegment.h"

#include "MLabel.h"
#include "MPointElement.h"
#include "MSimpleLineSegment.h"

#include <gtest/gtest.h>

#include <vector>

TEST(GraphedSegment, DotsAndLineStandAtTheGridPointsAfterTheAxes)
{
    const MGeometryGraph graph = graphedSegment(-5, 2, 4, -3);
    EXPECT_EQ(-5, graph.xMin());
    EXPECT_EQ(5, graph.xMax());
    EXPECT_EQ(-5, graph.yMin());
    EXPECT_EQ(5, graph.yMax());
    EXPECT_DOUBLE_EQ(180.0, graph.xScale());
    EXPECT_DOUBLE_EQ(180.0, graph.yScale());
    ASSERT_GE(graph.count(), 4);
    const int n = graph.count();
    // The axes, grid and tick numbers come first; the three parts of the segment last.
    auto* first = dynamic_cast<const MPointElement*>(graph.elementAt(n - 3));
    auto* second = dynamic_cast<const MPointElement*>(graph.elementAt(n - 2));
    auto* line = dynamic_cast<const MSimpleLineSegment*>(graph.elementAt(n - 1));
    ASSERT_TRUE(first && second && line);
    EXPECT_DOUBLE_EQ(-900.0, first->location().x);
    EXPECT_DOUBLE_EQ(360.0, first->location().y);
    EXPECT_DOUBLE_EQ(720.0, second->location().x);
    EXPECT_DOUBLE_EQ(-540.0, second->location().y);
    EXPECT_EQ(first->location().x, line->startPoint().x);
    EXPECT_EQ(first->location().y, line->startPoint().y);
    EXPECT_EQ(second->location().x, line->endPoint().x);
    EXPECT_EQ(second->location().y, line->endPoint().y);
    EXPECT_EQ(24, line->style().width());
    EXPECT_EQ(72, first->style().width());
    int dots = 0;
    int numbers = 0;
    std::vector<const MShape*> shapes = {&graph};
    while (!shapes.empty()) {
        const MShape* shape = shapes.back();
        shapes.pop_back();
        for (int i = 0; i < shape->count(); ++i) {
            const MGeometryElement* element = shape->elementAt(i);
            dots += dynamic_cast<const MPointElement*>(element) ? 1 : 0;
            numbers += dynamic_cast<const MLabel*>(element) ? 1 : 0;
            if (auto* inner = dynamic_cast<const MShape*>(element))
                shapes.push_back(inner);
        }
    }
    EXPECT_EQ(2, dots);
    // The numbered ticks a reader finds the points by.
    EXPECT_GE(numbers, 8);
}
