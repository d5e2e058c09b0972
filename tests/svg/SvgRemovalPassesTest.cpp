// Clean-up passes that remove what does not change the drawing.
#include "MSvgRemovalPasses.h"
#include "SvgTestSupport.h"

#include <gtest/gtest.h>

// Each row pairs a pass with an SVG text before and after. The loop parses the input afresh, runs
// the one pass and compares the text written back, so rows cannot affect one another. The
// comparison is exact: expected texts list attributes in alphabetical order even where the input
// does not, so a new row must do the same.
TEST(SvgRemovalPasses, Table)
{
    using Pass = std::function<void(MSvgDocument&)>;
    // The lambdas give passes with different parameter lists one signature, so that a single table
    // can hold them.
    const Pass emptyGroups = [](MSvgDocument& d) { MSvgRemovalPasses::removeEmptyGroups(d); };
    // The xlink declaration goes only when no element or attribute name uses the prefix. One run
    // takes one title and one top-level defs: of titles 1 and 2 the second stays, and the defs
    // inside the group is not touched.
    const Pass metadata = [](MSvgDocument& d) { MSvgRemovalPasses::removeMetadata(d); };
    // The text is judged as a whole across its tspans: "a" and " b" count as "a b", so the
    // attribute goes although the second piece starts with a space, while "a" and "  b" keep it.
    const Pass spaces = [](MSvgDocument& d) { MSvgRemovalPasses::removeNeedlessSpacePreserve(d); };
    // An attribute goes when it repeats the value that would apply without it. opacity="1" stays
    // because the style table has no such row, and a miter limit of 5 stays because the default is
    // 4.
    const Pass redundant = [](MSvgDocument& d) {
        MSvgRemovalPasses::removeRedundantAttributes(d, MSvgElement());
    };
    // Font attributes matter to a group only if text lies somewhere below it, here two levels down
    // in the second group. Its other attributes, such as fill, stay.
    const Pass fonts = [](MSvgDocument& d) { MSvgRemovalPasses::removeGroupFontAttributes(d); };
    // What depends on an undrawn stroke or fill goes with it: stroke "none" makes the width
    // pointless, fill "none" the fill rule and opacity. Font attributes stay on text unless they
    // equal the default, as weight 400 does.
    const Pass topLevel = [](MSvgDocument& d) { MSvgRemovalPasses::cleanTopLevelElements(d); };
    const struct
    {
        Pass pass;
        SvgCase svg;
    } cases[] = {
        // One walk: the outer group stays, now empty.
        {emptyGroups,
         {"<svg><g><g/></g><g><path/></g><g/></svg>", "<svg><g/><g><path/></g></svg>"}},
        {metadata,
         {"<svg xmlns:xlink=\"x\" a=\"1\"><title>1</title><title>2</title><desc/><g><defs/></g>"
          "<defs/><defs/></svg>",
          "<svg a=\"1\"><title>2</title><g><defs/></g><defs/></svg>"}},
        // A drawn image names its data through the prefix: the declaration stays with it.
        {metadata,
         {"<svg xmlns:xlink=\"x\"><g><image xlink:href=\"data:,\"/></g></svg>",
          "<svg xmlns:xlink=\"x\"><g><image xlink:href=\"data:,\"/></g></svg>"}},
        {metadata,
         {"<svg xmlns:xlink=\"x\"><xlink:g/></svg>", "<svg xmlns:xlink=\"x\"><xlink:g/></svg>"}},
        {spaces,
         {"<svg><text xml:space=\"preserve\">two words</text><text xml:space=\"preserve\">two  "
          "words</text><text xml:space=\"preserve\">\xc2\xa0lead</text><text "
          "xml:space=\"x\"><tspan>"
          "a</tspan><tspan>  b</tspan></text><text xml:space=\"x\"><tspan>a</tspan><tspan> b"
          "</tspan></text></svg>",
          "<svg><text>two words</text><text xml:space=\"preserve\">two  words</text>"
          "<text xml:space=\"preserve\">\xc2\xa0lead</text><text xml:space=\"x\"><tspan>a</tspan>"
          "<tspan>  b</tspan></text><text><tspan>a</tspan><tspan> b</tspan></text></svg>"}},
        // A width equal to the default goes; under a group of 2, a 1 stays and a 2 goes.
        {redundant,
         {"<svg><g><path stroke-width=\"1\"/><g stroke-width=\"2\"><path stroke-width=\"1\"/>"
          "<path stroke-width=\"2\"/></g></g></svg>",
          "<svg><g><path/><g stroke-width=\"2\"><path stroke-width=\"1\"/><path/></g></g></svg>"}},
        {redundant,
         {"<svg><g transform=\"none\" vector-effect=\"none\" stroke-miterlimit=\"5\" "
          "opacity=\"1\"><path fill=\"#000\" stroke=\"none\" xml:space=\"default\"/></g></svg>",
          "<svg><g opacity=\"1\" stroke-miterlimit=\"5\"><path/></g></svg>"}},
        // Only the drawing group and below: a sibling after it keeps its attributes.
        {redundant,
         {"<svg><g><path fill=\"#000\"/></g><path fill=\"#000\"/></svg>",
          "<svg><g><path/></g><path fill=\"#000\"/></svg>"}},
        {fonts,
         {"<svg><g font-size=\"9\" font-family=\"A\" fill=\"red\"><path/></g><g font-size=\"9\">"
          "<g><text>x</text></g></g></svg>",
          "<svg><g fill=\"red\"><path/></g><g font-size=\"9\"><g><text>x</text></g></g></svg>"}},
        {topLevel,
         {"<svg><path stroke=\"none\" stroke-width=\"3\" font-size=\"9\"/><text font-size=\"9\" "
          "font-weight=\"400\">x</text><path fill-rule=\"nonzero\" fill=\"#000\"/><path "
          "fill=\"none\" fill-rule=\"evenodd\" fill-opacity=\".5\" stroke=\"red\" "
          "stroke-width=\"3\"/></svg>",
          // stroke "none" is itself the default.
          "<svg><path/><text font-size=\"9\">x</text><path/><path fill=\"none\" "
          "stroke=\"red\" stroke-width=\"3\"/></svg>"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(svgAfter(c.svg.input, c.pass), std::string(c.svg.expected));
}
