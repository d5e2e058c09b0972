// The cylinder's net, from its stored height h and radius r (not from its drawing), before the
// final quarter turn about (0, 0):
//
//   lateral face  rectangle x in [0, h], y in [0, 2 pi r]
//   first circle  centre (-r, y1),     y1 = 2 pi r / 4 (mode 0) or random 0..floor(2 pi r)
//   second circle centre (h + r, y2),  y2 = y1 (mode 0) or a second random draw
//
// so each circle touches a short edge of the rectangle.
#include "MCylinder.h"

#include "MCircle.h"
#include "MLabel.h"
#include "MLineSegment.h"
#include "MRectangle.h"
#include "NumericHelpers.h"
#include "RandomNumbers.h"
#include "RoundSolidNets.h"

#include <memory>

using RoundSolidNets::kTwoPi;

MShape* MCylinder::makeNet(const MLabel& radiusText, const MLabel& diameterText,
                           const MLabel& heightText, int mode, MShape** unlabelled) const
{
    if (mode < 0 || mode > 1 || !RoundSolidNets::canUnfold(m_height, m_radius))
        return nullptr;
    const double r = m_radius;
    const double h = m_height;
    const double circumference = kTwoPi * r;

    auto net = std::make_unique<MShape>("");
    std::unique_ptr<MShape> plain(unlabelled ? new MShape("") : nullptr);

    auto* lateral = new MRectangle(circumference, h, CString());
    if (plain)
        plain->addCopy(*lateral);
    if (RoundSolidNets::hasText(heightText))
        lateral->labelSide(2, heightText, 0, 40, false);
    net->addElement(lateral);

    auto* first = new MCircle(MPoint(0, 0), r, CString());
    first->translateBy(-r, 0);
    first->translateBy(0,
                       mode == 0 ? circumference * 0.25 : randomInt(0, floorToInt(circumference)));
    std::unique_ptr<MCircle> second(first->clone());
    if (plain)
        plain->addCopy(*first);
    // The first circle touches the rectangle at the end of its radius at 0 degrees; the side
    // facing away is free for a label the circle cannot hold.
    const MVector away(-1, 0);
    if (RoundSolidNets::hasText(radiusText))
        RoundSolidNets::labelInsideOrBeyond(first->addRadius(0, CString()), radiusText,
                                            first->center(), r, away);
    else if (RoundSolidNets::hasText(diameterText))
        RoundSolidNets::labelInsideOrBeyond(first->addDiameter(0, CString()), diameterText,
                                            first->center(), r, away);
    net->addElement(first);

    second->translateBy(2 * r + h, 0);
    if (mode == 1) {
        second->translateBy(0, -second->center().y);
        second->translateBy(0, randomInt(0, floorToInt(circumference)));
    }
    if (plain)
        plain->addCopy(*second);
    net->addElement(second.release());

    net->rotate(MPoint(0, 0), 90);
    if (plain) {
        plain->rotate(MPoint(0, 0), 90);
        *unlabelled = plain.release();
    }
    return net.release();
}
