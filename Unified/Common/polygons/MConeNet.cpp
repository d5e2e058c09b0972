// The cone's net, from its stored height h and radius r (not from its drawing):
//
//   s = sqrt(h^2 + r^2),  theta = 360 r / s  (the sector's angle: arc length 2 pi r)
//   sector  centre (s, 0), radius s, from 180 - theta/2 to 180 + theta/2, through (0, 0)
//   circle  centre (s, 0) + v, radius r,  v = (-r - s, 0) turned by 0 (mode 0) or by a random
//           whole number of degrees within +-floor(theta/2) (mode 1)
//
// so the circle touches the arc on the line from the sector's centre through its own.
#include "MCone.h"

#include "MArc.h"
#include "MCircle.h"
#include "MLabel.h"
#include "MLineSegment.h"
#include "NumericHelpers.h"
#include "RandomNumbers.h"
#include "RoundSolidNets.h"

#include <cmath>
#include <memory>

MShape* MCone::makeNet(const MLabel& radiusText, const MLabel& diameterText,
                       const MLabel& slantHeightText, int mode, MShape** unlabelled) const
{
    if (mode < 0 || mode > 1 || !RoundSolidNets::canUnfold(m_height, m_radius))
        return nullptr;
    const double r = m_radius;
    const double s = std::sqrt(m_height * m_height + r * r);
    const double theta = r * 360 / s;
    const MPoint apex(s, 0);

    auto net = std::make_unique<MShape>("");
    std::unique_ptr<MShape> plain(unlabelled ? new MShape("") : nullptr);

    auto* sector = new MArc(apex, s, 180 - theta / 2, 180 + theta / 2, 2 * r < s, CString());
    sector->addEndSide();
    MLineSegment* startSide = sector->addStartSide();
    if (plain)
        plain->addCopy(*sector);
    if (startSide && RoundSolidNets::hasText(slantHeightText))
        startSide->addLabel(slantHeightText, false, 0.5, 0, 40, CString(), false);
    net->addElement(sector);

    MVector v(-r - s, 0);
    if (mode == 1) {
        const int spread = floorToInt(theta / 2);
        v = v.rotated(randomInt(-spread, spread));
    }
    auto* base = new MCircle(MPoint(apex.x + v.x, apex.y + v.y), r, CString());
    if (plain)
        plain->addCopy(*base);
    // The circle touches the arc on the line from the apex through its centre; beyond it, away
    // from the apex, the net has no other face.
    if (RoundSolidNets::hasText(radiusText))
        RoundSolidNets::labelInsideOrBeyond(base->addRadius(180, CString()), radiusText,
                                            base->center(), r, v);
    else if (RoundSolidNets::hasText(diameterText))
        RoundSolidNets::labelInsideOrBeyond(base->addDiameter(180, CString()), diameterText,
                                            base->center(), r, v);
    net->addElement(base);

    if (plain)
        *unlabelled = plain.release();
    return net.release();
}
