// Clean-up passes that rewrite values: spaces in text, the miter limit, colours, transforms.
#include "MSvgValuePasses.h"
#include "SvgTestSupport.h"

#include <gtest/gtest.h>

// Six digits shrink to three only when each pair repeats, so #aabbcc becomes #ABC and #abcdef
// stays. Both forms of pure red become "red", one character shorter than #F00, and black becomes
// #000 in either case. Text that is not shortened comes back with its letter case as it was, and
// so does a malformed five-digit colour.
TEST(SvgValuePasses, ShortColor)
{
    const SvgCase cases[] = {
        {"#ffffff", "#FFF"}, {"#aabbcc", "#ABC"}, {"#ff0000", "red"},     {"#F00", "red"},
        {"black", "#000"},   {"BLACK", "#000"},   {"#abcdef", "#abcdef"}, {"none", "none"},
        {"white", "white"},  {"#abc", "#abc"},    {"#aabbc", "#aabbc"},   {"", ""},
    };
    for (const SvgCase& c : cases)
        EXPECT_EQ(MSvgValuePasses::shortColor(c.input), QString(c.expected)) << c.input;
}

// Only a lone matrix of six readable numbers, with no skew and no shift, turns into a scale. Equal
// factors are written once, so -0.5 twice gives scale(-.5), and a rest as small as 1e-14 counts as
// zero. Anything else, such as five values or a second transform after the matrix, must come back
// character for character.
TEST(SvgValuePasses, SimplifyTransform)
{
    const SvgCase cases[] = {
        {"matrix(1,0,0,1,0,0)", "scale(1)"},
        {"matrix(0.5, 0, 0, 0.25, 0, 0)", "scale(.5,.25)"},
        {"matrix(-0.5,0,0,-0.5,0,0)", "scale(-.5)"},
        {"matrix(1,0,0,1,10,0)", "matrix(1,0,0,1,10,0)"},
        {"matrix(1,0,0,1,0,0) translate(5,5)", "matrix(1,0,0,1,0,0) translate(5,5)"},
        {"matrix(1,0,0,x,0,0)", "matrix(1,0,0,x,0,0)"},
        {"matrix(1,0.5,0,1,0,0)", "matrix(1,0.5,0,1,0,0)"},
        {"matrix(2,1e-14,0,2,0,0)", "scale(2)"},
        {"matrix(1,0,0,1,0)", "matrix(1,0,0,1,0)"},
        {"translate(3,4)", "translate(3,4)"},
        {"matrix(,,,,,)", "matrix(,,,,,)"},
    };
    for (const SvgCase& c : cases)
        EXPECT_EQ(MSvgValuePasses::simplifyTransform(c.input), QString(c.expected)) << c.input;
}

TEST(SvgValuePasses, DocumentPasses)
{
    using Pass = std::function<void(MSvgDocument&)>;
    // Fill and stroke are rewritten at any depth, but the color attribute keeps its long form.
    const Pass colors = [](MSvgDocument& d) { MSvgValuePasses::normalizeColors(d, MSvgNode()); };
    // The null node stands for the whole document: the transform on the root element is simplified
    // too.
    const Pass transforms = [](MSvgDocument& d) {
        MSvgValuePasses::simplifyTransforms(d, MSvgNode());
    };
    // The first group under the root gets the limit 5 and everything below it loses its own, so 9,
    // 3 and 1 become a single 5. The root and the later group keep theirs, and without a group
    // nothing changes.
    const Pass miter = [](MSvgDocument& d) { MSvgValuePasses::setMiterLimit(d, MSvgNode()); };
    // In each pair the second space becomes a no-break space, so four spaces turn into plain,
    // no-break, plain, no-break and the number of characters stays the same. A leading space is
    // replaced itself, before the pairs are looked for.
    const Pass spaces = [](MSvgDocument& d) { MSvgValuePasses::fixTextSpaces(d); };
    const struct
    {
        Pass pass;
        SvgCase svg;
    } cases[] = {
        {colors,
         {"<svg><g stroke=\"#FFFFFF\"><path fill=\"#F00\" color=\"#ffffff\"/></g></svg>",
          "<svg><g stroke=\"#FFF\"><path color=\"#ffffff\" fill=\"red\"/></g></svg>"}},
        {transforms,
         {"<svg transform=\"matrix(2,0,0,2,0,0)\"><g transform=\"matrix(1,0,0,1,5,0)\"/></svg>",
          "<svg transform=\"scale(2)\"><g transform=\"matrix(1,0,0,1,5,0)\"/></svg>"}},
        {miter,
         {"<svg stroke-miterlimit=\"2\"><g stroke-miterlimit=\"9\"><g "
          "stroke-miterlimit=\"3\"><path "
          "stroke-miterlimit=\"1\"/></g></g><g stroke-miterlimit=\"8\"/></svg>",
          "<svg stroke-miterlimit=\"2\"><g stroke-miterlimit=\"5\"><g><path/></g></g>"
          "<g stroke-miterlimit=\"8\"/></svg>"}},
        {miter,
         {"<svg><path stroke-miterlimit=\"1\"/></svg>",
          "<svg><path stroke-miterlimit=\"1\"/></svg>"}},
        // The leading space first, then the remaining pairs from the left.
        {spaces,
         {"<svg><text>  a  b</text></svg>", "<svg><text>\xc2\xa0 a \xc2\xa0"
                                            "b</text></svg>"}},
        {spaces,
         {"<svg><text>a   b    c</text></svg>", "<svg><text>a \xc2\xa0 b \xc2\xa0 \xc2\xa0"
                                                "c</text></svg>"}},
        // An empty text goes; one whose first child is an element stays as it is.
        {spaces,
         {"<svg><text/><text><tspan>  x</tspan>  y</text><textarea>  z</textarea></svg>",
          "<svg><text><tspan>  x</tspan>  y</text><textarea>  z</textarea></svg>"}},
    };
    // A mismatch is reported without ending the loop, so one run shows every row that fails.
    for (const auto& c : cases)
        EXPECT_EQ(svgAfter(c.svg.input, c.pass), std::string(c.svg.expected));
}
