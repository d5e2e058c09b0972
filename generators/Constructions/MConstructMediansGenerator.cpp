#include "MConstructMediansGenerator.h"

#include "ConstructionFigures.h"
#include "MElementStyle.h"
#include "MLabel.h"
#include "MLineSegment.h"
#include "MPointElement.h"
#include "MPresetGenerator.h"
#include "MShape.h"
#include "MTriangle.h"

#include <memory>

M_IMPLEMENT_SERIAL(MConstructMediansGenerator, "MConstructionGenerator", 1)
M_IMPLEMENT_PRESETS(MConstructMediansGenerator, MConstructMediansOptions::presetClasses())

namespace {

struct Texts
{
    const char* directions;
    const char* title;
};

const Texts kTexts[MConstructMediansOptions::kConstructionCount] = {
    {"For each triangle, construct the median from vertex A.",
     "Constructing the Median of a Triangle"},
    {"Locate the centroid of each triangle.", "Construction: Locate the Centroid of a Triangle"},
    {"For each triangle, construct all three medians to show they are concurrent.",
     "Construction: Concurrency of Medians of a Triangle"},
};

constexpr int kVertexLabelPlacement = 0x44;
constexpr double kVertexLabelDistance = 10;
constexpr int kLabelMode = 40;

// The median from the vertex with the perpendicular bisector (and its arcs) of the opposite
// side that finds its midpoint; the median in the style given.
void constructMedian(MTriangle& triangle, int vertex, const MElementStyle& style)
{
    if (MLineSegment* median = triangle.addMedianConstruction(vertex, true))
        median->setStyle(style);
}

} // namespace

MConstructMediansGenerator::MConstructMediansGenerator()
    : MConstructionGenerator(kTopicCode, new MConstructMediansOptions(nullptr))
{
}

MConstructMediansGenerator::~MConstructMediansGenerator() = default;

void MConstructMediansGenerator::buildFigures(MShape*& work, MShape*& answer, MShape*& extra,
                                              CString& directions, CString& title)
{
    const int kind = chosenConstruction();
    directions = kTexts[kind].directions;
    title = kTexts[kind].title;

    std::unique_ptr<MTriangle> triangle(newGivenTriangle());
    if (!triangle)
        return;
    if (kind == kMedianA) {
        const MLabel letter("A", MPoint(0, 0), kVertexLabelPlacement);
        triangle->labelVertex1(letter, kVertexLabelDistance, kLabelMode, true);
    }
    work = new MShape(*triangle);
    switch (kind) {
    case kMedianA:
        constructMedian(*triangle, 1, MElementStyle::answerStyle());
        break;
    case kCentroid:
        constructMedian(*triangle, 1, MElementStyle::workStyle());
        constructMedian(*triangle, 2, MElementStyle::workStyle());
        triangle->addElement(newLocatedPoint(triangle->centroid(), MElementStyle::answerStyle()));
        break;
    default:
        for (int vertex = 1; vertex <= 3; ++vertex)
            constructMedian(*triangle, vertex, MElementStyle::answerStyle());
        break;
    }
    answer = triangle.release();
    answer->removeMatchingElements(*work);
    hideWorkUnlessShown(answer, extra);
}
