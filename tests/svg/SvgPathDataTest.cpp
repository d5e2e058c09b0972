// Path data rewritten into its shortest text, and polylines turned into paths.
#include "MSvgPathData.h"
#include "SvgTestSupport.h"

#include <gtest/gtest.h>

TEST(SvgPathData, CompactWithClosing)
{
    const SvgCase cases[] = {
        {"M10,20 L30,20 L30,5 C30,50 40,60 50,60 L10,20", "M10,20H30V5c0,45 10,55 20,55z"},
        // Returning to the start written differently keeps the line.
        {"M10,20 L30,25 L10.0,20", "M10,20l20,5-20-5"},
        // One character shorter relative; equal lengths stay absolute.
        {"M100,100 L105,106", "M100,100l5,6"},
        {"M0,0 L-5,3 L-9,6", "M0,0-5,3-9,6"},
        {"M0,-1 L5,-2 L5,-7", "M0-1L5-2V-7"},
        // Negative curve coordinates lose their separators in the absolute form.
        {"M0,0 C-1,-2 -3,-4 -5,-6", "M0,0C-1-2-3-4-5-6"},
        {"M100,100 C-1,-2 -3,-4 -5,-6 C-7,-8 -9,-10 -11,-12", "M100,100C-1-2-3-4-5-6c-2-2-4-4-6-6"},
        // Refused: relative commands, a second move, close, h/v/s/q/t, exponents, no space.
        {"M0,0 l5,5", "M0,0 l5,5"},
        {"M0,0 c1,1 2,2 3,3", "M0,0 c1,1 2,2 3,3"},
        {"M0,0 L5,5 M9,9 L1,1", "M0,0 L5,5 M9,9 L1,1"},
        {"M0,0 L5,5 Z", "M0,0 L5,5 Z"},
        {"M0,0 H5 L6,6", "M0,0 H5 L6,6"},
        {"M0,0 S1,1 2,2", "M0,0 S1,1 2,2"},
        {"M0,0 Q1,1 2,2", "M0,0 Q1,1 2,2"},
        {"M0,0 T1,1", "M0,0 T1,1"},
        {"M0,0 L1e5,3", "M0,0 L1e5,3"},
        {"M0,0L5,5", "M0,0L5,5"},
        {"", ""},
        // Arcs are left alone whole: later commands cannot be measured from an arc's end.
        {"M0,0 A5,5 0 0 1 10,0 L10,10", "M0,0 A5,5 0 0 1 10,0 L10,10"},
        // Coordinates that do not read as the command needs stay as written.
        {"M0,0 L5 L6,7", "M0,0 L5 L6,7"},
        {"M0 0 L5,5", "M0 0 L5,5"},
        {"M0,0 C1,1 2,2", "M0,0 C1,1 2,2"},
        // A zero-length line.
        {"M3,4 L3,4 L8,9", "M3,4V4L8,9"},
        // Deltas are written with six significant digits.
        {"M0.1,0.2 L1000.35,0.2", "M0.1,0.2H1000.35"},
    };
    for (const SvgCase& c : cases)
        EXPECT_EQ(MSvgPathData::compactPathData(c.input, true), QString(c.expected)) << c.input;

    // Not closed: a line back to the start keeps the start's own numbers even where the relative
    // form is shorter, so that it meets the start exactly.
    const SvgCase open[] = {
        {"M10,20 L30,25 L10,20", "M10,20l20,5L10,20"},
        {"M383.156,-1426.28 L355.656,-1378.64 L332.26,-1348.7 L383.156,-1426.28",
         "M383.156-1426.28l-27.5,47.64L332.26-1348.7L383.156-1426.28"},
        {"M0,-5 L3,-4 L0,-5", "M0-5L3-4L0-5"},
    };
    for (const SvgCase& c : open)
        EXPECT_EQ(MSvgPathData::compactPathData(c.input, false), QString(c.expected)) << c.input;

    // A curve back to the start (a drawn ellipse) ends on the start's own numbers, closing or not.
    const SvgCase curves[] = {
        {"M164.861,-1183 C178.482,-1083.17 400.314,-1006.18 661,-1006.18 C921.686,-1006.18 "
         "1143.52,-1083.17 1157.14,-1183 C1171.55,-1288.63 949.77,-1378.87 661,-1378.87 "
         "C372.23,-1378.87 150.449,-1288.63 164.861,-1183",
         "M164.861-1183c13.621,99.83 235.453,176.82 496.139,176.82c260.686,0 482.52-76.99 "
         "496.14-176.82c14.41-105.63-207.37-195.87-496.14-195.87C372.23-1378.87 150.449-1288.63 "
         "164.861-1183"},
        {"M10,20 C11,21 12,22 13,23 C12,22 11,21 10,20", "M10,20c1,1 2,2 3,3C12,22 11,21 10,20"},
    };
    for (const SvgCase& c : curves) {
        for (const bool closing : {false, true})
            EXPECT_EQ(MSvgPathData::compactPathData(c.input, closing).toStdString(), c.expected);
    }
}

TEST(SvgPathData, Polylines)
{
    const SvgCase points[] = {
        {"1,2 3,4 5,6", "M1,2 L3,4 L5,6"},
        {" 1,2 3,4 ", "M1,2 L3,4"},
        {"1,2  3,4", "M1,2 L L3,4"},
        {"", "M"},
    };
    for (const SvgCase& c : points)
        EXPECT_EQ(MSvgPathData::polylinePointsToPathData(c.input), QString(c.expected)) << c.input;
    const SvgCase paths[] = {
        // Never closed, even when the last point is the first.
        {"10,20 30,20 10,20 ", "M10,20H30L10,20"},
        {"0,0 -5,3 -9,6", "M0,0-5,3-9,6"},
    };
    for (const SvgCase& c : paths)
        EXPECT_EQ(MSvgPathData::polylineToPathData(c.input), QString(c.expected)) << c.input;
}

TEST(SvgPathData, SplitCommands)
{
    EXPECT_EQ(MSvgPathData::splitPathCommands("M1,2 L3,4  C1,1 2,2 3,3 "),
              QStringList({"M1,2", "L3,4", "C1,1 2,2 3,3"}));
    EXPECT_EQ(MSvgPathData::splitPathCommands("M1,2"), QStringList({"M1,2"}));
}

TEST(SvgPathData, DocumentPasses)
{
    // Closed only without a stroke: a stroked line back to the start keeps its caps there.
    EXPECT_EQ(svgAfter("<svg><path fill=\"red\"/><path d=\"M0,0 L0,5 L5,5 L0,0\"/><g "
                       "stroke=\"#000\"><path d=\"M0,0 L0,5 L5,5 L0,0\"/><path stroke=\"none\" "
                       "d=\"M0,0 L0,5 L5,5 L0,0\"/></g></svg>",
                       [](MSvgDocument& d) { MSvgPathData::compactPaths(d); }),
              std::string("<svg><path d=\"\" fill=\"red\"/><path d=\"M0,0V5H5z\"/><g "
                          "stroke=\"#000\"><path d=\"M0,0V5H5L0,0\"/><path d=\"M0,0V5H5z\" "
                          "stroke=\"none\"/></g></svg>"));
    EXPECT_EQ(svgAfter("<svg><g><polyline fill=\"none\" points=\"0,0 0,5 \"/></g><polyline/></svg>",
                       [](MSvgDocument& d) { MSvgPathData::convertPolylines(d); }),
              std::string("<svg><g><path d=\"M0,0V5\" fill=\"none\"/></g><path d=\"M\"/></svg>"));
}
