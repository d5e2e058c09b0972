/*
 * Draws a segment or a triangle and constructs perpendicular bisectors on it. buildFigures copies
 * the bare given figure into work first, then adds the construction to the original, which becomes
 * the answer. Taking the elements of work out of the answer at the end leaves the construction
 * alone, so the copy must come before any construction line.
 */
#include "MConstructPerpBisectorGenerator.h"

#include "ConstructionFigures.h"
#include "MElementStyle.h"
#include "MLabel.h"
#include "MLineSegment.h"
#include "MPointElement.h"
#include "MPresetGenerator.h"
#include "MShape.h"
#include "MTriangle.h"

#include <memory>

M_IMPLEMENT_SERIAL(MConstructPerpBisectorGenerator, "MConstructionGenerator", 1)
M_IMPLEMENT_PRESETS(MConstructPerpBisectorGenerator, MConstructPerpBisectorOptions::presetClasses())

namespace {

struct Texts
{
    const char* directions;
    const char* title;
};

// Indexed directly by chosenConstruction(), so the rows keep the order of the Construction enum. A
// row left out would still compile and leave null pointers at the end.
const Texts kTexts[MConstructPerpBisectorOptions::kConstructionCount] = {
    {"Construct the perpendicular bisector of each.",
     "Constructing the Perp. Bisector of a Line Segment"},
    {"Construct the perpendicular bisector of side AB of each triangle.",
     "Constructing a Perp. Bisector in a Triangle"},
    {"Locate the circumcenter of each triangle.", "Construction: Locate the Circumcenter"},
    {"For each triangle, construct all three perpendicular bisectors to show they are "
     "concurrent.",
     "Construction: Concurrency of Perp. Bisectors of a Triangle"},
    {"Circumscribe a circle about each triangle.",
     "Construction: Circumscribing a Circle About a Triangle"},
};

constexpr double kVertexLabelDistance = 10;

// The perpendicular bisector of the side with its four arcs, in the style given; reaching past
// the circumcenter when asked (a continuation segment where the bisector falls short).
void bisectSide(MTriangle& triangle, int side, const MElementStyle& style, bool reachCentre)
{
    // The bisector is neither added nor deleted here: it belongs to the side and goes with the
    // triangle into the answer.
    MLineSegment* bisector = triangle.side(side)->perpendicularBisector(true);
    if (reachCentre)
        bisector->extendToward(triangle.circumcenter(),
                               MConstructPerpBisectorGenerator::kPastCircumcenter, false);
    // Set after the extension, so that a continuation segment already exists when the style is
    // applied.
    bisector->setStyle(style);
}

} // namespace

MConstructPerpBisectorGenerator::MConstructPerpBisectorGenerator()
    : MConstructionGenerator(kTopicCode, new MConstructPerpBisectorOptions(nullptr))
{
}

MConstructPerpBisectorGenerator::~MConstructPerpBisectorGenerator() = default;

void MConstructPerpBisectorGenerator::buildFigures(MShape*& work, MShape*& answer, MShape*& extra,
                                                   CString& directions, CString& title)
{
    const int kind = chosenConstruction();
    directions = kTexts[kind].directions;
    title = kTexts[kind].title;

    if (kind == kSegment) {
        // A segment 10 long: the fit to the diagram size gives it its printed size.
        MLineSegment* segment = newTurnedSegment(10);
        // Copied before the bisector exists; otherwise work would show the solution and the
        // removal below would match it.
        work = new MLineSegment(*segment);
        segment->perpendicularBisector(true)->setStyle(MElementStyle::answerStyle());
        answer = segment;
    } else {
        std::unique_ptr<MTriangle> triangle(newGivenTriangle());
        // Without a triangle the texts are set but work and answer stay as the caller passed them.
        if (!triangle)
            return;
        if (kind == kSideAB) {
            const char* const letters[3] = {"A", "B", "C"};
            // Vertices count from 1 and letters from 0. Vertex 1 gets A and vertex 2 gets B, which
            // makes side 1 the side AB named in the directions.
            for (int i = 1; i <= 3; ++i) {
                const MLabel letter(letters[i - 1], MPoint(0, 0), MLabel::Centred);
                triangle->labelVertex(i, letter, kVertexLabelDistance, MLabel::ModeAlong, true);
            }
        }
        work = new MShape(*triangle);
        const MPoint centre = triangle->circumcenter();
        switch (kind) {
        case kSideAB:
            bisectSide(*triangle, 1, MElementStyle::answerStyle(), false);
            break;
        case kCircumcenter:
            // Two bisectors already fix the centre, so they are drawn as work and the point alone
            // carries the answer style.
            bisectSide(*triangle, 1, MElementStyle::workStyle(), true);
            bisectSide(*triangle, 2, MElementStyle::workStyle(), true);
            triangle->addElement(newLocatedPoint(centre, MElementStyle::answerStyle()));
            break;
        case kConcurrency:
            for (int side = 1; side <= 3; ++side)
                bisectSide(*triangle, side, MElementStyle::answerStyle(), true);
            break;
        default:
            addCircumscribedCircle(*triangle, kPastCircumcenter);
            break;
        }
        answer = triangle.release();
    }
    // Also takes the letters A, B and C out of the answer, since they were placed before the copy.
    answer->removeMatchingElements(*work);
    hideWorkUnlessShown(answer, extra);
}
