/*
 * Builds a bisected angle or a triangle with one, two or three angle bisectors, depending on the
 * chosen construction. The plain angle is finished by makeBisectedAngle and returns early. The
 * triangle kinds copy the given triangle into work, add the construction to the original and then
 * remove what the two share, which leaves the construction as the answer. Hiding the work is the
 * last step on both paths.
 */
#include "MConstructAngleBisectorGenerator.h"

#include "ConstructionFigures.h"
#include "MElementStyle.h"
#include "MLabel.h"
#include "MLineSegment.h"
#include "MPointElement.h"
#include "MPresetGenerator.h"
#include "MShape.h"
#include "MTriangle.h"

#include <memory>

M_IMPLEMENT_SERIAL(MConstructAngleBisectorGenerator, "MConstructionGenerator", 1)
M_IMPLEMENT_PRESETS(MConstructAngleBisectorGenerator,
                    MConstructAngleBisectorOptions::presetClasses())

namespace {

struct Texts
{
    const char* directions;
    const char* title;
};

// Indexed by the Construction value, so the rows must follow that enum from kAngle to
// kInscribedCircle.
const Texts kTexts[MConstructAngleBisectorOptions::kConstructionCount] = {
    {"Construct the bisector of each angle.", "Constructing the Bisector of an Angle"},
    {"For each triangle, construct the angle bisector of angle A.",
     "Constructing an Angle Bisector in a Triangle"},
    {"Locate the incenter of each triangle.", "Construction: Locate the Incenter"},
    {"For each triangle, construct all three angle bisectors to show they are concurrent.",
     "Construction: Concurrency of Angle Bisectors of a Triangle"},
    {"Inscribe a circle in each triangle.", "Construction: Inscribing a Circle in a Triangle"},
};

constexpr double kVertexLabelDistance = 10;

// The bisector of the angle at the vertex with its arcs, in the style given; ending on the
// opposite side when asked (the construction hidden, the bisector is drawn only to the side).
void bisectAngle(MTriangle& triangle, int vertex, const MElementStyle& style, bool endOnSide)
{
    // Null when there is no bisector or it is not a line segment; nothing is styled or shortened
    // then.
    auto* bisector =
        dynamic_cast<MLineSegment*>(triangle.addAngleBisectorConstruction(vertex, true));
    if (!bisector)
        return;
    bisector->setStyle(style);
    // Moving the end to the bisector's foot makes the line stop exactly where it meets the
    // opposite side, whatever length the construction gave it.
    if (endOnSide)
        bisector->setEndPoint(triangle.bisectorFoot(vertex));
}

} // namespace

MConstructAngleBisectorGenerator::MConstructAngleBisectorGenerator()
    : MConstructionGenerator(kTopicCode, new MConstructAngleBisectorOptions(nullptr))
{
}

MConstructAngleBisectorGenerator::~MConstructAngleBisectorGenerator() = default;

void MConstructAngleBisectorGenerator::buildFigures(MShape*& work, MShape*& answer, MShape*& extra,
                                                    CString& directions, CString& title)
{
    const int kind = chosenConstruction();
    directions = kTexts[kind].directions;
    title = kTexts[kind].title;

    // No triangle is needed here, and makeBisectedAngle has already taken the given rays out of
    // the answer, so the shared removal at the end is skipped.
    if (kind == kAngle) {
        makeBisectedAngle(work, answer);
        hideWorkUnlessShown(answer, extra);
        return;
    }
    std::unique_ptr<MTriangle> triangle(newGivenTriangle());
    // A failed draw leaves work and answer as the caller passed them, although the texts are
    // already set.
    if (!triangle)
        return;
    if (kind == kAngleA) {
        const MLabel letter("A", MPoint(0, 0), MLabel::Centred);
        triangle->labelVertex1(letter, kVertexLabelDistance, MLabel::ModeAlong, true);
    }
    // Copied after the label and before any bisector, so the given figure has the letter A but no
    // part of the solution.
    work = new MShape(*triangle);
    const bool hidden = !workShown();
    switch (kind) {
    case kAngleA:
        bisectAngle(*triangle, 1, MElementStyle::answerStyle(), hidden);
        break;
    case kIncenter:
        // Two bisectors are enough to locate the incenter, as the third runs through the same
        // point. They are helper lines here, so they take the work style and only the point takes
        // the answer style.
        bisectAngle(*triangle, 1, MElementStyle::workStyle(), false);
        bisectAngle(*triangle, 2, MElementStyle::workStyle(), false);
        triangle->addElement(newLocatedPoint(triangle->incenter(), MElementStyle::answerStyle()));
        break;
    case kConcurrency:
        for (int vertex = 1; vertex <= 3; ++vertex)
            bisectAngle(*triangle, vertex, MElementStyle::answerStyle(), hidden);
        break;
    // Covers kInscribedCircle; the helper draws the three bisectors itself before adding the
    // circle.
    default:
        addInscribedCircle(*triangle);
        break;
    }
    // Ownership passes from the unique_ptr to answer here, so the triangle is no longer freed on
    // return.
    answer = triangle.release();
    answer->removeMatchingElements(*work);
    hideWorkUnlessShown(answer, extra);
}
