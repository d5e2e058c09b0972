#include "MConstructMediansGenerator.h"

#include "ConstructionFigures.h"
#include "ElementClasses.h"
#include "LabelInk.h"
#include "MElementStyle.h"
#include "MLabel.h"
#include "MLineSegment.h"
#include "MPointElement.h"
#include "MPresetGenerator.h"
#include "MShape.h"
#include "MSimpleLineSegment.h"
#include "MTriangle.h"
#include "MVector.h"
#include "PointLetterPlacer.h"

#include <memory>
#include <vector>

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

constexpr double kVertexLabelDistance = 10;

constexpr int kWhite = 0xFFFFFF;

// The given figure's one label, the letter A, at any depth.
MLabel* findLetter(MShape& shape)
{
    for (int i = 0; i < shape.count(); ++i) {
        MGeometryElement* element = shape.elementAt(i);
        if (MLabel* label = asLabel(element))
            return label;
        if (MShape* inner = asShape(element)) {
            if (MLabel* label = findLetter(*inner))
                return label;
        }
    }
    return nullptr;
}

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
        const MLabel letter("A", MPoint(0, 0), MLabel::Centred);
        triangle->labelVertex1(letter, kVertexLabelDistance, MLabel::ModeAlong, true);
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

// The letter was put beside A before the construction and before scaling, which moves the lines
// but leaves the letter its size and its offset from A: the perpendicular bisector of the
// opposite side runs through A when the triangle is nearly isosceles there, and the arcs that
// find it can stand beside A. Placed again on the figure as drawn, it keeps clear of all of that
// (the construction hidden with the work shown or not) and nearer A than B, C or a dot.
bool MConstructMediansGenerator::keepRoomAfterScaling(MShape& work, MShape& answer,
                                                      MShape* extra) const
{
    if (chosenConstruction() != kMedianA)
        return false;
    MLabel* letter = findLetter(work);
    if (!letter || !letter->hasReferencePosition())
        return false;
    MShape ink("");
    std::vector<MPoint> vertices;
    forEachLeaf(work, [&](const MGeometryElement& element) {
        if (&element == letter)
            return;
        // The white dots that open hidden work print nothing.
        if (dynamic_cast<const MPointElement*>(&element) &&
            (element.style().colorRef() & kWhite) == kWhite)
            return;
        if (auto* side = dynamic_cast<const MSimpleLineSegment*>(&element))
            vertices.push_back(side->startPoint());
        ink.addElement(element.clone());
    });
    ink.appendCopies(answer);
    if (extra)
        ink.appendCopies(*extra);
    PointLetterPlacer placer;
    placer.addFigure(ink);
    for (const MPoint& vertex : vertices)
        placer.addPoint(vertex);
    const MPoint at = letter->referencePosition();
    const PointLetterPlacer::Box box = PointLetterPlacer::inkBox(*letter);
    const MVector side((box.left + box.right) / 2 - at.x, (box.bottom + box.top) / 2 - at.y);
    const MPoint before = letter->anchor();
    const int placement = letter->placement();
    placer.place(*letter, at, side);
    return letter->anchor().x != before.x || letter->anchor().y != before.y ||
           letter->placement() != placement;
}
