// The sample figures of the quadrilaterals and of the parallel lines crossed by a transversal,
// each marked the way the topics mark them.
#include "QuadrilateralSamples.h"

#include "LabelMakers.h"
#include "MFigureColours.h"
#include "MKite.h"
#include "MLabel.h"
#include "MLineSegment.h"
#include "MMathObject.h"
#include "MParallelAndTransversal.h"
#include "MParallelogram.h"
#include "MQuadrilateral.h"
#include "MRectangle.h"
#include "MRhombus.h"
#include "MSquare.h"
#include "MTrapezoid.h"

namespace {

// Builds ten captioned figures, each by a function that takes a size and returns a new shape the
// caller owns. Nothing is built when the table at the end is made; a figure comes into being when
// its entry is called. The polygon builders create the concrete type, add its marks and pass it to
// named(), which letters the corners and takes over ownership. The transversal has no corners to
// letter, so it numbers its angles and names its lines itself. Main lengths are multiples of size
// and angles are fixed, so another size gives the same shape.
const int kNumberPointSize = 10;

MLabel vertexName(const char* letter)
{
    MMathObject text(letter);
    // The size here counts twentieths of a point, so 240 is 12 points; kNumberPointSize is in
    // whole points, and its 10 would be 200 here.
    text.setFontSize(240);
    text.setItalic(1);
    return MLabel(text, MPoint(0, 0), MLabel::Centred);
}

// Vertices named A, B, C, D in the polygon's own order.
template <typename Polygon> std::unique_ptr<MShape> named(Polygon* polygon)
{
    // Vertices count from 1 and this array from 0, hence letters[i - 1]. The limit of 4 in the
    // loop keeps a polygon with more sides from reading past "D".
    const char* letters[] = {"A", "B", "C", "D"};
    for (int i = 1; i <= polygon->sideCount() && i <= 4; ++i)
        polygon->labelVertex(i, vertexName(letters[i - 1]), 0, MLabel::ModeCentred, false);
    // Ownership passes here, so the builder must not delete the polygon. The concrete type is
    // given up only now, after the marks that need it have been added.
    return std::unique_ptr<MShape>(polygon);
}

std::unique_ptr<MShape> square(double size)
{
    auto* s = new MSquare(0.8 * size, CString("Square"));
    s->markSquare(MFigureColours::Black);
    return named(s);
}

std::unique_ptr<MShape> rectangle(double size)
{
    auto* r = new MRectangle(0.55 * size, size, CString("Rectangle"));
    r->markRectangle(MFigureColours::Black);
    return named(r);
}

std::unique_ptr<MShape> trapezoid(double size)
{
    // At size 1000 the four lengths are 1000, 500, 600 and 450; the 1 after them stays the same at
    // every size.
    auto* t = new MTrapezoid(size, 0.5 * size, 0.6 * size, 0.45 * size, 1, CString("Trapezoid"));
    t->markParallelSides(MFigureColours::Black);
    t->addAltitude(0.7, 1, 1.0);
    return named(t);
}

std::unique_ptr<MShape> isoscelesTrapezoid(double size)
{
    // Only the first and fourth arguments grow with size; both 60s and 19.77 are passed unchanged,
    // so they must not be multiplied by it.
    auto* t = new MTrapezoid(0.5 * size, 60, 60, 0.5 * size, 19.77, CString("Isosceles"));
    t->markEqualAngles(1.0, MFigureColours::Black, 0.5);
    t->addSideTicks(1, 1, 3, 1.0, MFigureColours::Black);
    t->addMidsegment();
    return named(t);
}

std::unique_ptr<MShape> parallelogram(double size)
{
    auto* p = new MParallelogram(0.75 * size, 60, 0.5 * size, CString("Parallelogram"));
    p->markCongruentParts(false, MFigureColours::Black);
    return named(p);
}

std::unique_ptr<MShape> parallelogramWithAltitude(double size)
{
    auto* p = new MParallelogram(0.75 * size, 65, 0.5 * size, CString("Slanted"));
    p->markCongruentParts(true, MFigureColours::Black);
    p->addAltitude24(0, 1);
    return named(p);
}

std::unique_ptr<MShape> rhombus(double size)
{
    auto* r = new MRhombus(0.6 * size, 55, 0.6 * size, CString("Rhombus"));
    r->addSideTicks(1, MFigureColours::Black);
    return named(r);
}

std::unique_ptr<MShape> kite(double size)
{
    auto* k = new MKite(70, 0.8 * size, 0.55 * size, CString("Kite"));
    k->addSideTicks(1, MFigureColours::Black);
    return named(k);
}

// The general quadrilateral with its four angle measures.
std::unique_ptr<MShape> quadrilateral(double size)
{
    auto* q = new MQuadrilateral(size, 0.6 * size, 75, 115, 65, CString("Quadrilateral"));
    q->addAngleMeasures(1, false);
    return named(q);
}

// Two parallel lines with chevrons, the eight angles numbered at the crossings, and line names.
std::unique_ptr<MShape> transversal(double size)
{
    auto* figure = new MParallelAndTransversal(2, 0.4 * size, 0, size, 65, CString("Transversal"));
    figure->markParallels(1, -1, 1.0, MFigureColours::Black);
    for (int code = 1; code <= 8; ++code) {
        // The label is made on the heap and lent to the figure by reference, then freed at the end
        // of each pass.
        std::unique_ptr<MLabel> number(
            makeNumberLabel(code, CString(), kNumberPointSize, MFigureColours::Black));
        CString name;
        name.format("Angle %i", code);
        // One code picks the printed number, the angle and the element name: code 3 puts a 3 at
        // angleAt(3) under the name "Angle 3". This keeps the names distinct within the figure.
        figure->addAngleLabelFor(*number, figure->angleAt(code), 0, MLabel::ModeCentred, name, 0);
    }
    figure->addLineLabel(1, vertexName("m"), 0, MLabel::ModeCentred);
    figure->addLineLabel(2, vertexName("n"), 0, MLabel::ModeCentred);
    return std::unique_ptr<MShape>(figure);
}

} // namespace

std::vector<SampleFigure> quadrilateralSamples()
{
    // sampleFigures() appends these after its own six, so the square is the seventh sample. A new
    // entry moves every later sample on by one and uses up one of the sheet's 4 x 19 = 76 cells.
    return {
        {"Square: brackets, ticks", square},
        {"Rectangle: brackets, ticks", rectangle},
        {"Trapezoid: parallel marks, altitude", trapezoid},
        {"Isosceles trapezoid: midsegment", isoscelesTrapezoid},
        {"Parallelogram: arcs, ticks", parallelogram},
        {"Parallelogram: marks, altitude", parallelogramWithAltitude},
        {"Rhombus: ticks", rhombus},
        {"Kite (MKite): ticks", kite},
        {"Quadrilateral: angle measures", quadrilateral},
        {"Transversal: numbered angles", transversal},
    };
}
