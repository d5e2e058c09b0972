// New groups for runs of siblings that share style, where that saves characters.
#include "MSvgStyleGrouping.h"
#include "SvgTestSupport.h"

#include <gtest/gtest.h>

namespace {

struct GroupingCase
{
    const char* input;
    int gain;
    const char* expected;
};

} // namespace

TEST(SvgStyleGrouping, GroupCommonStyle)
{
    const GroupingCase cases[] = {
        // (6 + 4 + 4) * 2 = 28, less 7.
        {"<svg><path d=\"1\" stroke=\"#ABC\"/><path d=\"2\" stroke=\"#ABC\"/><path d=\"3\" "
         "stroke=\"#ABC\"/></svg>",
         21, "<svg><g stroke=\"#ABC\"><path d=\"1\"/><path d=\"2\"/><path d=\"3\"/></g></svg>"},
        // Both use the inherited value: no candidate.
        {"<svg><path fill-opacity=\"1\"/><path fill-opacity=\"1\"/></svg>", 0,
         "<svg><path fill-opacity=\"1\"/><path fill-opacity=\"1\"/></svg>"},
        // (12 + 1 + 4) * 2 - (1 + 12 + 4) * 1 = 17, less 7; the fourth gets the inherited 1.
        {"<svg><path stroke=\"red\" stroke-width=\"2\"/><path stroke=\"red\" stroke-width=\"2\"/>"
         "<path stroke=\"red\" stroke-width=\"2\"/><path stroke=\"red\"/></svg>",
         (6 + 3 + 4) * 3 + 17 - 7,
         "<svg><g stroke=\"red\" stroke-width=\"2\"><path/><path/><path/><path "
         "stroke-width=\"1\"/></g></svg>"},
        // (10 + 13) * 1, less 7.
        {"<svg><path transform=\"scale(2,3)\"/><path transform=\"scale(2,3)\"/></svg>", 16,
         "<svg><g transform=\"scale(2,3)\"><path/><path/></g></svg>"},
        {"<svg><path transform=\"scale(2,3)\"/><path/></svg>", 0,
         "<svg><path transform=\"scale(2,3)\"/><path/></svg>"},
        {"<svg><path stroke=\"#ABC\"/></svg>", 0, "<svg><path stroke=\"#ABC\"/></svg>"},
        // Equal gains: the value met first wins, every time.
        {"<svg><path fill=\"#111\"/><path fill=\"#222\"/><path fill=\"#111\"/><path "
         "fill=\"#222\"/></svg>",
         (4 + 4 + 4) * 1 - 7,
         "<svg><g fill=\"#111\"><path/><path fill=\"#222\"/><path/><path fill=\"#222\"/></g>"
         "</svg>"},
        // The stroke goes to the group, yet a path that drew no stroke before keeps its width
        // written out: it was judged before its stroke changed.
        {"<svg><path stroke=\"#ABCDEF\"/><path stroke=\"#ABCDEF\" stroke-width=\"2\"/><path "
         "stroke=\"#ABCDEF\" stroke-width=\"2\"/><path stroke=\"#ABCDEF\" stroke-width=\"2\"/>"
         "</svg>",
         (6 + 7 + 4) * 3 + (12 + 1 + 4) * 2 - (1 + 12 + 4) * 1 - 7,
         "<svg><g stroke=\"#ABCDEF\" stroke-width=\"2\"><path stroke-width=\"1\"/><path/><path/>"
         "<path/></g></svg>"},
    };
    for (const GroupingCase& c : cases) {
        int evaluated = -1;
        int applied = -1;
        const std::string before = svgAfter(c.input, [&](MSvgDocument& d) {
            evaluated = MSvgStyleGrouping::groupCommonStyle(d, MSvgElement(), 0, true);
        });
        const std::string after = svgAfter(c.input, [&](MSvgDocument& d) {
            applied = MSvgStyleGrouping::groupCommonStyle(d, MSvgElement(), 0, false);
        });
        EXPECT_EQ(evaluated, c.gain) << c.input;
        EXPECT_EQ(applied, c.gain) << c.input;
        EXPECT_EQ(before, svgAfter(c.input, [](MSvgDocument&) {})) << "evaluating changed it";
        EXPECT_EQ(after, std::string(c.expected)) << c.input;
    }
}

TEST(SvgStyleGrouping, GroupRuns)
{
    const struct
    {
        const char* input;
        const char* expected;
    } cases[] = {
        {"<svg><path/></svg>", "<svg><path/></svg>"},
        // Two runs of different strokes, each wrapped on its own.
        {"<svg><path stroke=\"#ABC\"/><path stroke=\"#ABC\"/><path stroke=\"#ABC\"/><path "
         "stroke=\"#DEF\"/><path stroke=\"#DEF\"/><path stroke=\"#DEF\"/></svg>",
         "<svg><g stroke=\"#ABC\"><path/><path/><path/></g><g stroke=\"#DEF\"><path/><path/>"
         "<path/></g></svg>"},
        // The longest run pays most (fill: 12 * 2 - 12 for the one inheriting #000); the one
        // inheriting gets its fill written out.
        {"<svg><path stroke=\"#ABC\" fill=\"#123\"/><path stroke=\"#ABC\" fill=\"#123\"/><path "
         "stroke=\"#ABC\" fill=\"#123\"/><path stroke=\"#ABC\"/></svg>",
         "<svg><g fill=\"#123\" stroke=\"#ABC\"><path/><path/><path/><path fill=\"#000\"/></g>"
         "</svg>"},
        // Inside a new group of more than two, the rest is grouped again.
        {"<svg><path stroke=\"#ABC\" fill=\"#123456\"/><path stroke=\"#ABC\" "
         "fill=\"#123456\"/><path stroke=\"#ABC\"/><path stroke=\"#ABC\"/><path "
         "stroke=\"#ABC\"/><path stroke=\"#ABC\"/></svg>",
         "<svg><g stroke=\"#ABC\"><g fill=\"#123456\"><path/><path/></g><path/><path/><path/>"
         "<path/></g></svg>"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(svgAfter(c.input,
                           [](MSvgDocument& d) { MSvgStyleGrouping::groupRuns(d, MSvgElement()); }),
                  std::string(c.expected))
            << c.input;
    }
    // A root whose only child is a group: the group's children are grouped.
    MSvgOptimizer optimizer{QByteArray("<svg><g><path stroke=\"#ABC\"/><path stroke=\"#ABC\"/>"
                                       "<path stroke=\"#ABC\"/></g></svg>")};
    EXPECT_EQ(MSvgStyleGrouping::groupRuns(optimizer.document(), MSvgElement()), 21);
    EXPECT_EQ(compactSvg(optimizer).toStdString(),
              "<svg><g><g stroke=\"#ABC\"><path/><path/><path/></g></g></svg>");
}
