/*
 * Draws a triangle that is clearly not right-angled, keeps a copy of it as the given figure and
 * adds the altitudes of the chosen construction to the original. Whatever matches the given figure
 * is then removed, so the answer holds just what the student has to draw. The order matters: the
 * label comes before the copy, the altitudes after it, and the hiding of work last. The chosen
 * construction number also selects the directions and the title.
 */
#include "MConstructAltitudesGenerator.h"

#include "ConstructionFigures.h"
#include "MAttemptBudget.h"
#include "MElementStyle.h"
#include "MLabel.h"
#include "MLineSegment.h"
#include "MPointElement.h"
#include "MPolygon.h"
#include "MPresetGenerator.h"
#include "MShape.h"
#include "MTriangle.h"
#include "RandomTriangles.h"

#include <cmath>
#include <memory>

M_IMPLEMENT_SERIAL(MConstructAltitudesGenerator, "MConstructionGenerator", 1)
M_IMPLEMENT_PRESETS(MConstructAltitudesGenerator, MConstructAltitudesOptions::presetClasses())

namespace {

struct Texts
{
    const char* directions;
    const char* title;
};

// Indexed by the Construction value, so the rows must stay in the order of that enum.
const Texts kTexts[MConstructAltitudesOptions::kConstructionCount] = {
    {"For each triangle, construct the altitude from vertex A.",
     "Constructing the Altitude of a Triangle"},
    {"Locate the orthocenter of each triangle.", "Construction: Locate the Orthocenter"},
    {"For each triangle, construct all three altitudes to show they are concurrent.",
     "Construction: Concurrency of Altitudes of a Triangle"},
};

constexpr double kVertexLabelDistance = 10;
constexpr int kTurnStep = 5;

// The altitude from the vertex with its arcs (and the side extended where the construction
// needs it), continued to the orthocenter and past it when it stops short, in the style given.
void constructAltitude(MTriangle& triangle, int vertex, const MElementStyle& style,
                       const MPoint& orthocenter)
{
    // The cast gives null both for a missing altitude and for a shape that is not a line segment;
    // the triangle then gets no extension or style from here.
    auto* altitude = dynamic_cast<MLineSegment*>(triangle.addAltitudeConstruction(vertex, 1));
    if (!altitude)
        return;
    // A null return means nothing was extended, and the run past the orthocenter is then left out
    // too. In an acute triangle the altitude already passes through the orthocenter on its way to
    // the side.
    if (MLineSegment* extension = altitude->extendToward(orthocenter, 0, false))
        extension->extendEnd(MConstructAltitudesGenerator::kPastOrthocenter);
    altitude->setStyle(style);
}

} // namespace

MConstructAltitudesGenerator::MConstructAltitudesGenerator()
    : MConstructionGenerator(kTopicCode, new MConstructAltitudesOptions(nullptr))
{
}

MConstructAltitudesGenerator::~MConstructAltitudesGenerator() = default;

MTriangle* MConstructAltitudesGenerator::newClearTriangle()
{
    // The budget bounds the loop; a failed draw costs an attempt just like a rejected triangle.
    MAttemptBudget budget;
    while (budget.spend()) {
        std::unique_ptr<MPolygon> drawn(randomTriangle(100, 1000, 1, CString(), 15));
        // Testing the largest angle is enough. At 93 degrees the triangle is drawn again, at 96 it
        // is kept. If the largest is 95 or more, the other two share at most 85; if it is 85 or
        // less, they are no larger, so no angle comes within 5 degrees of 90.
        if (!drawn || std::fabs(drawn->largestAngle() - 90) < kRightAngleGap)
            continue;
        auto* triangle = new MTriangle(*drawn);
        triangle->randomFlipRotate(0, 100, kTurnStep);
        return triangle;
    }
    return nullptr;
}

void MConstructAltitudesGenerator::buildFigures(MShape*& work, MShape*& answer, MShape*& extra,
                                                CString& directions, CString& title)
{
    const int kind = chosenConstruction();
    directions = kTexts[kind].directions;
    title = kTexts[kind].title;

    std::unique_ptr<MTriangle> triangle(newClearTriangle());
    // Directions and title are already set at this point, while work and answer keep what the
    // caller passed in.
    if (!triangle)
        return;
    // The letter goes on before the copy is taken, so the given figure shows the vertex that the
    // directions name.
    if (kind == kAltitudeA) {
        const MLabel letter("A", MPoint(0, 0), MLabel::Centred);
        triangle->labelVertex1(letter, kVertexLabelDistance, MLabel::ModeAlong, true);
    }
    work = new MShape(*triangle);
    const MPoint orthocenter = triangle->orthocenter();
    switch (kind) {
    case kAltitudeA:
        // The 1 asks for the arcs, as in constructAltitude. A single altitude is not carried on to
        // the orthocenter, since no other one is drawn to meet it.
        if (MShape* altitude = triangle->addAltitudeConstruction(1, workShown() ? 1 : 0))
            altitude->setStyle(MElementStyle::answerStyle());
        break;
    case kOrthocenter:
        // With the work hidden only the located point would remain: the altitudes are not drawn.
        if (workShown()) {
            // Two altitudes fix the orthocenter; the third would pass through the same point.
            constructAltitude(*triangle, 1, MElementStyle::workStyle(), orthocenter);
            constructAltitude(*triangle, 2, MElementStyle::workStyle(), orthocenter);
        }
        triangle->addElement(newLocatedPoint(orthocenter, MElementStyle::answerStyle()));
        break;
    default:
        for (int vertex = 1; vertex <= 3; ++vertex)
            constructAltitude(*triangle, vertex, MElementStyle::answerStyle(), orthocenter);
        break;
    }
    answer = triangle.release();
    // Works only because work was copied before the altitudes were added: the triangle and its
    // label match and go, the construction stays.
    answer->removeMatchingElements(*work);
    // The side extensions are work too in the concurrency construction.
    if (kind == kConcurrency && !workShown())
        answer->extractElementsWithStyle(MElementStyle::auxiliaryStyle(), nullptr);
    hideWorkUnlessShown(answer, extra);
}
