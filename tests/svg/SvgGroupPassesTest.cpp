// Clean-up passes that change the group structure, and the tests that allow dissolving every
// group.
#include "MSvgGroupPasses.h"
#include "SvgTestSupport.h"

#include <gtest/gtest.h>

TEST(SvgGroupPasses, Table)
{
    using Pass = std::function<void(MSvgDocument&)>;
    const Pass mergeGroups = [](MSvgDocument& d) {
        MSvgGroupPasses::mergeEqualGroups(d, MSvgElement());
    };
    const Pass mergePaths = [](MSvgDocument& d) {
        MSvgGroupPasses::mergeAdjacentPaths(d, MSvgElement());
    };
    const Pass hoist = [](MSvgDocument& d) {
        MSvgGroupPasses::hoistCommonAttributes(d, MSvgElement());
    };
    const Pass dissolve = [](MSvgDocument& d) { MSvgGroupPasses::dissolveSingleChildGroups(d); };
    const Pass flatten = [](MSvgDocument& d) { MSvgGroupPasses::flattenGroups(d, MSvgElement()); };
    const struct
    {
        Pass pass;
        SvgCase svg;
    } cases[] = {
        // A run of three equal groups collapses into its first, children in order.
        {mergeGroups,
         {"<svg><g a=\"1\"><p1/><p2/><p3/></g><g a=\"1\"><p4/><p5/><p6/></g><g a=\"1\"><p7/></g>"
          "</svg>",
          "<svg><g a=\"1\"><p1/><p2/><p3/><p4/><p5/><p6/><p7/></g></svg>"}},
        {mergeGroups,
         {"<svg><g a=\"1\"><p1/></g><g a=\"2\"><p2/></g><g a=\"1\"><p3/></g></svg>",
          "<svg><g a=\"1\"><p1/></g><g a=\"2\"><p2/></g><g a=\"1\"><p3/></g></svg>"}},
        // Levels below the start are reached too.
        {mergeGroups,
         {"<svg><g><g b=\"1\"><p1/></g><g b=\"1\"><p2/></g></g></svg>",
          "<svg><g><g b=\"1\"><p1/><p2/></g></g></svg>"}},
        {mergePaths,
         {"<svg><path d=\"M0,0L5,5\" fill=\"red\" stroke=\"#000\"/><path d=\"M19,19L23,23\" "
          "fill=\"red\" stroke=\"#000\"/></svg>",
          "<svg><path d=\"M0,0L5,5M19,19L23,23\" fill=\"red\" stroke=\"#000\"/></svg>"}},
        // Lines over each other: as one path their shared edge pixels would be painted once.
        {mergePaths,
         {"<svg><path d=\"M0,0L5,5\" fill=\"red\" stroke=\"#000\"/><path d=\"M9,9L3,3\" "
          "fill=\"red\" stroke=\"#000\"/></svg>",
          "<svg><path d=\"M0,0L5,5\" fill=\"red\" stroke=\"#000\"/><path d=\"M9,9L3,3\" "
          "fill=\"red\" stroke=\"#000\"/></svg>"}},
        {mergePaths,
         {"<svg><path d=\"M0,0L5,5z\" fill=\"red\"/><path d=\"M9,9L3,3\" fill=\"red\"/><path "
          "d=\"M1,1L2,2\" fill=\"blue\"/><path d=\"L1,1\" fill=\"blue\"/></svg>",
          "<svg><path d=\"M0,0L5,5z\" fill=\"red\"/><path d=\"M9,9L3,3\" fill=\"red\"/><path "
          "d=\"M1,1L2,2\" fill=\"blue\"/><path d=\"L1,1\" fill=\"blue\"/></svg>"}},
        // Inside groups among the start's siblings.
        {mergePaths,
         {"<svg><rect/><g><path d=\"M0,0L1,1\"/><path d=\"m20,20l1,1\"/></g></svg>",
          "<svg><rect/><g><path d=\"M0,0L1,1m20,20l1,1\"/></g></svg>"}},
        // Shared inherited attributes move up; transforms stay on the children.
        {hoist,
         {"<svg><g><path fill=\"red\" stroke-width=\"2\" transform=\"scale(1)\"/><path "
          "fill=\"red\" stroke-width=\"2\" transform=\"scale(2)\"/><path fill=\"red\" "
          "stroke-width=\"2\" transform=\"scale(3)\"/></g></svg>",
          "<svg><g fill=\"red\" stroke-width=\"2\"><path transform=\"scale(1)\"/><path "
          "transform=\"scale(2)\"/><path transform=\"scale(3)\"/></g></svg>"}},
        // The inner group first: what it takes up is then shared with its sibling.
        {hoist,
         {"<svg><g fill=\"blue\"><g><path fill=\"red\"/><path fill=\"red\"/></g><path "
          "fill=\"red\"/></g></svg>",
          "<svg><g fill=\"red\"><g><path/><path/></g><path/></g></svg>"}},
        {hoist,
         {"<svg><g><path fill=\"red\"/>text<path fill=\"red\"/></g></svg>",
          "<svg><g><path fill=\"red\"/>text<path fill=\"red\"/></g></svg>"}},
        // A group with one child goes; the child's own value wins.
        {dissolve,
         {"<svg><g fill=\"red\" stroke=\"#000\"><path fill=\"blue\"/></g><g><p1/><p2/></g></svg>",
          "<svg><path fill=\"blue\" stroke=\"#000\"/><g><p1/><p2/></g></svg>"}},
        // A transform on both composes, the group's first, so the drawing stays where it was.
        {dissolve,
         {"<svg><g transform=\"translate(10,0)\"><path transform=\"scale(2)\"/></g></svg>",
          "<svg><path transform=\"translate(10,0) scale(2)\"/></svg>"}},
        // Innermost first: an inner value reaches the children before the outer one.
        {flatten,
         {"<svg><g fill=\"red\" transform=\"scale(2)\"><g fill=\"blue\"><path/></g><path/></g>"
          "</svg>",
          "<svg><path fill=\"blue\" transform=\"scale(2)\"/><path fill=\"red\" "
          "transform=\"scale(2)\"/></svg>"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(svgAfter(c.svg.input, c.pass), std::string(c.svg.expected)) << c.svg.input;
}

TEST(SvgGroupPasses, RegroupingTests)
{
    const struct
    {
        const char* svg;
        bool inheritable;
        bool noNestedTransforms;
        bool onlyElements;
    } cases[] = {
        {"<svg><g fill=\"red\" transform=\"scale(2)\"><path/></g></svg>", true, true, true},
        {"<svg><g opacity=\".5\"><path/></g></svg>", false, true, true},
        {"<svg><g vector-effect=\"none\"><path/></g></svg>", false, true, true},
        {"<svg><g transform=\"scale(2)\"><path transform=\"scale(3)\"/></g></svg>", true, false,
         true},
        {"<svg><g><path transform=\"scale(3)\"/></g><g transform=\"scale(2)\"/></svg>", true, true,
         true},
        {"<svg><g transform=\"none\"><g><path transform=\"scale(3)\"/></g></g></svg>", true, true,
         true},
        {"<svg><g>x<path/></g></svg>", true, true, false},
    };
    for (const auto& c : cases) {
        MSvgOptimizer optimizer{QByteArray(c.svg)};
        const MSvgDocument& d = optimizer.document();
        EXPECT_EQ(MSvgGroupPasses::groupsHaveOnlyInheritableAttributes(d), c.inheritable) << c.svg;
        EXPECT_EQ(MSvgGroupPasses::hasNoNestedTransforms(d.documentElement(), true),
                  c.noNestedTransforms)
            << c.svg;
        EXPECT_EQ(MSvgGroupPasses::groupsHoldOnlyElements(d), c.onlyElements) << c.svg;
    }
}
