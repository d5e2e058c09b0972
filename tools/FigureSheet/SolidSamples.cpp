// Sample prisms and pyramids with their hidden lines, labels and measure overlays, and their nets,
// drawn with the solids' own operations as the solid-figure and nets generators draw them. Each
// sample seeds the generator, so the sheet is the same on every run.
#include "SolidSamples.h"

#include "LabelMakers.h"
#include "MLabel.h"
#include "MMathObject.h"
#include "MPolygonPrismEx.h"
#include "MPolygonPyramidEx.h"
#include "MPrism.h"
#include "MPyramid.h"
#include "MRectangularPrism.h"
#include "MRectangularPrismEx.h"
#include "MRectangularPyramidEx.h"
#include "MTriangularPrismEx.h"
#include "MTriangularPyramidEx.h"
#include "RandomNumbers.h"

namespace {

// Builds prisms and pyramids, then the flat nets of such solids, one function per sample. Each
// function seeds the random generator before it creates anything, so its figure does not depend on
// which samples ran before or how often. Solids are created on the heap, labelled and handed out
// through owned(); for a net, the solid is a local that serves only to make the net. The table at
// the end pairs the functions with their captions, and a figure is built only when its entry is
// called.
MLabel letter(const char* text)
{
    MMathObject content(text);
    content.setFontSize(240);
    content.setItalic(1);
    return MLabel(content, MPoint(0, 0), MLabel::Centred);
}

MLabel number(double value)
{
    std::unique_ptr<MLabel> label(makeNumberLabel(value, CString("cm"), 10, 0));
    // The return copies the label out before the unique_ptr frees the one makeNumberLabel made.
    return *label;
}

// Takes over a raw pointer, so the shape must come from new and have no other owner. The nets rely
// on this too: what makeNet returns is deleted by whoever holds the result.
std::unique_ptr<MShape> owned(MShape* shape)
{
    return std::unique_ptr<MShape>(shape);
}

// A pentagon turned 45 degrees, tilted forward: the back edges dashed grey.
std::unique_ptr<MShape> pentagonalPrism(double size)
{
    threadSrand(61);
    MPolygon base(5, 0.35 * size, CString("Pentagon"));
    base.moveCentroidToOrigin();
    base.rotate(MPoint(0, 0), 45);
    auto* prism = new MPrism(&base, 0.5 * size, 35, 0, CString("Prism"));
    prism->labelHeight(letter("h"), 0.5, 0, false);
    return owned(prism);
}

// The turned (side) view, tilted 8 degrees in the page.
std::unique_ptr<MShape> boxSideView(double size)
{
    threadSrand(62);
    auto* box = new MRectangularPrism(0.3 * size, 0.45 * size, 0.4 * size, 20, 0, -35,
                                      CString("Box"), false);
    box->markBaseRightAngles(1.0, 0);
    return owned(box);
}

// The base is centred on the origin before it is turned about (0, 0), so it spins in place; in the
// other order it would swing round the origin. It is a local, destroyed on return while the
// pyramid lives on.
std::unique_ptr<MShape> hexagonalPyramid(double size)
{
    threadSrand(63);
    MPolygon base(6, 0.28 * size, CString("Hexagon"));
    base.moveCentroidToOrigin();
    base.rotate(MPoint(0, 0), 10);
    return owned(new MPyramid(&base, 0.7 * size, 30, CString("Pyramid")));
}

std::unique_ptr<MShape> hexagonalPrismEx(double size)
{
    threadSrand(64);
    auto* prism = new MPolygonPrismEx(6, 0.25 * size, 0.5 * size, CString("Hex"));
    // Label values are typed in, not measured, so they have to be kept in step with the lengths by
    // hand. Height 0.5 and side 0.25 are 2 to 1, as are 8 and 4, and a regular hexagon of side 4
    // has an apothem of about 3.46, shown as 3.5.
    prism->labelHeight(number(8));
    prism->labelSide1(number(4));
    prism->labelApothem(number(3.5));
    return owned(prism);
}

std::unique_ptr<MShape> triangularPrismEx(double size)
{
    threadSrand(65);
    auto* prism =
        new MTriangularPrismEx(0.3 * size, 0.4 * size, 0.5 * size, 0.45 * size, CString("Tri"));
    // The lengths 0.3, 0.4 and 0.5 of size are in the ratio of the labels 3, 4 and 5, a right
    // triangle.
    prism->labelSide(1, number(3));
    prism->labelSide(2, number(4));
    prism->labelSide(3, number(5));
    prism->labelHeight(number(6));
    return owned(prism);
}

std::unique_ptr<MShape> boxEx(double size)
{
    threadSrand(66);
    // One tenth of size stands for 1 cm: at size 1000 the lengths 300, 450 and 350 go with the
    // labels 3, 4.5 and 3.5.
    auto* box = new MRectangularPrismEx(0.3 * size, 0.45 * size, 0.35 * size, CString("Box"));
    box->labelSide1(number(3));
    box->labelSide4(number(4.5));
    box->labelHeight(number(3.5));
    return owned(box);
}

std::unique_ptr<MShape> pyramidAltitude(double size)
{
    threadSrand(67);
    auto* pyramid = new MPolygonPyramidEx(5, 0.3 * size, 0.6 * size, CString("Pent"));
    pyramid->addAltitude(letter("h"));
    pyramid->labelBaseEdge(number(3));
    return owned(pyramid);
}

// Uses letters in place of numbers, so the proportions can change without making a label wrong.
std::unique_ptr<MShape> pyramidApothemSlant(double size)
{
    threadSrand(68);
    auto* pyramid = new MPolygonPyramidEx(6, 0.28 * size, 0.6 * size, CString("Hex"));
    pyramid->addApothem(letter("a"));
    pyramid->addSlantHeight(letter("l"));
    return owned(pyramid);
}

std::unique_ptr<MShape> rectangularPyramid(double size)
{
    threadSrand(69);
    auto* pyramid = new MRectangularPyramidEx(0.35 * size, 0.5 * size, 0.55 * size, CString("R"));
    // The labels follow the first two lengths, 0.35 and 0.5 of size, at one tenth to the
    // centimetre.
    pyramid->labelSideA(number(3.5), true);
    pyramid->labelSideB(number(5), false);
    pyramid->addSlantHeight(letter("l"));
    return owned(pyramid);
}

std::unique_ptr<MShape> triangularPyramid(double size)
{
    threadSrand(70);
    auto* pyramid =
        new MTriangularPyramidEx(0.35 * size, 0.45 * size, 0.5 * size, 0.6 * size, CString("T"));
    // The 4.5 belongs to the second length, 0.45 of size; changing that length means changing this
    // number.
    pyramid->labelBaseSide(2, number(4.5), true);
    pyramid->addSlantHeight(1, letter("l"), true);
    return owned(pyramid);
}

std::unique_ptr<MShape> hexagonalPrismNet(double size)
{
    threadSrand(71);
    const MPolygonPrismEx prism(6, 0.12 * size, 0.3 * size, CString());
    // The net must stand on its own, because the prism it is made from is destroyed on return. The
    // labels fit the lengths: 0.3 / 0.12 and 5 / 2 are both 2.5, and 1.7 is the apothem of a
    // regular hexagon of side 2, rounded from 1.73.
    return owned(prism.makeNet(number(2), number(5), number(1.7), 0, nullptr));
}

std::unique_ptr<MShape> boxNet(double size)
{
    threadSrand(72);
    const MRectangularPrismEx box(0.16 * size, 0.25 * size, 0.12 * size, CString());
    // At 0.04 of size to the centimetre the lengths come to 4, 6.25 and 3, so the 6 is a rounded
    // label.
    return owned(box.makeNet(number(4), number(6), number(3), 0, nullptr));
}

// The same box and labels as boxNet; the seed and the 1 before nullptr are what differ. Another
// seed may therefore change the layout the sheet shows.
std::unique_ptr<MShape> boxNetAtRandom(double size)
{
    threadSrand(80);
    const MRectangularPrismEx box(0.16 * size, 0.25 * size, 0.12 * size, CString());
    return owned(box.makeNet(number(4), number(6), number(3), 1, nullptr));
}

// Repeats hexagonalPrismNet with its own seed and a 1 before nullptr, so the two samples can be
// compared; keep their lengths and labels equal.
std::unique_ptr<MShape> hexagonalPrismNetAtRandom(double size)
{
    threadSrand(81);
    const MPolygonPrismEx prism(6, 0.12 * size, 0.3 * size, CString());
    return owned(prism.makeNet(number(2), number(5), number(1.7), 1, nullptr));
}

std::unique_ptr<MShape> triangularPrismNet(double size)
{
    threadSrand(73);
    const MTriangularPrismEx prism(0.15 * size, 0.2 * size, 0.25 * size, 0.35 * size, CString());
    // Here 0.05 of size is 1 cm: 0.15, 0.2, 0.25 and 0.35 give 3, 4, 5 and 7. The 2.4 is 3 x 4 /
    // 5, the height of a 3-4-5 triangle on its longest side.
    return owned(
        prism.makeNet(number(3), number(4), number(5), number(7), number(2.4), 0, nullptr));
}

std::unique_ptr<MShape> pyramidStarNet(double size)
{
    threadSrand(74);
    const MPolygonPyramidEx pyramid(5, 0.2 * size, 0.3 * size, CString());
    return owned(pyramid.makeNet(number(3), letter("a"), letter("l"), 0, nullptr));
}

// Passes 1 before nullptr where pyramidStarNet passes 0, and its last length is 0.4 of size, not
// 0.3.
std::unique_ptr<MShape> pyramidFanNet(double size)
{
    threadSrand(75);
    const MPolygonPyramidEx pyramid(5, 0.2 * size, 0.4 * size, CString());
    return owned(pyramid.makeNet(number(3), letter("a"), letter("l"), 1, nullptr));
}

std::unique_ptr<MShape> rectangularPyramidCross(double size)
{
    threadSrand(76);
    const MRectangularPyramidEx pyramid(0.2 * size, 0.3 * size, 0.25 * size, CString());
    // The base sides differ, 0.2 and 0.3 of size, so faces on neighbouring sides can have
    // different slant heights; the two letters keep them apart.
    return owned(pyramid.makeNet(number(2), number(3), letter("l"), letter("m"), 0, nullptr));
}

std::unique_ptr<MShape> rectangularPyramidFan(double size)
{
    threadSrand(77);
    const MRectangularPyramidEx pyramid(0.2 * size, 0.3 * size, 0.35 * size, CString());
    return owned(pyramid.makeNet(number(2), number(3), letter("l"), letter("m"), 1, nullptr));
}

std::unique_ptr<MShape> triangularPyramidNet(double size)
{
    threadSrand(78);
    const MTriangularPyramidEx pyramid(0.3 * size, 0.4 * size, 0.45 * size, 0.35 * size, CString());
    // Labels are matched by position, so the two places without text still need an argument;
    // dropping one would shift the "h" into the wrong place.
    const MLabel none;
    return owned(pyramid.makeNet(number(3), number(4), number(4.5), letter("l"), none, none,
                                 letter("h"), 0, nullptr));
}

} // namespace

std::vector<SampleFigure> solidSamples()
{
    // Captions and functions are paired by hand, so an entry must be moved as a whole. The
    // captions are string literals, which outlive the table, and this matters because SampleFigure
    // keeps only a pointer to them.
    return {
        {"Prism: hidden edges dashed", pentagonalPrism},
        {"Box: side view, right angles", boxSideView},
        {"Pyramid over a hexagon", hexagonalPyramid},
        {"Hexagonal prism: apothem", hexagonalPrismEx},
        {"Triangular prism: labels", triangularPrismEx},
        {"Box: side and height labels", boxEx},
        {"Pyramid: altitude", pyramidAltitude},
        {"Pyramid: apothem, slant height", pyramidApothemSlant},
        {"Rectangular pyramid: dimension line", rectangularPyramid},
        {"Triangular pyramid: slant height", triangularPyramid},
        {"Net of a hexagonal prism", hexagonalPrismNet},
        {"Net of a box", boxNet},
        {"Box net: side faces at random", boxNetAtRandom},
        {"Hexagonal prism net: bases at random", hexagonalPrismNetAtRandom},
        {"Net of a triangular prism", triangularPrismNet},
        {"Pyramid net: star", pyramidStarNet},
        {"Pyramid net: fan", pyramidFanNet},
        {"Rectangular pyramid net: cross", rectangularPyramidCross},
        {"Rectangular pyramid net: fan", rectangularPyramidFan},
        {"Triangular pyramid net: altitude", triangularPyramidNet},
    };
}
