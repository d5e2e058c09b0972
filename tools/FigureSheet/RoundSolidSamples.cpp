// Sample round solids with their dimensions, labels, leaders and altitude, and the nets of the
// cylinder and the cone, drawn with the figure model's own operations as generators draw them.
#include "RoundSolidSamples.h"

#include "MCone.h"
#include "MCylinder.h"
#include "MLabel.h"
#include "MMathObject.h"
#include "MShape.h"
#include "MSphere.h"

namespace {

// The view angle the samples are drawn at, so the sheet looks the same on every run.
const double kViewAngle = 65;

MLabel measure(const char* text)
{
    MMathObject content(text);
    content.setFontSize(200);
    return MLabel(content, MPoint(0, 0), MLabel::Centred);
}

MLabel noLabel()
{
    return MLabel(MPoint(0, 0), MLabel::Centred);
}

// A large sphere: the radius label fits on the radius.
std::unique_ptr<MShape> sphereWithRadius(double size)
{
    auto sphere = std::make_unique<MSphere>(0.5 * size, kViewAngle, CString("Sphere"));
    sphere->labelRadius(measure("r = 6 cm"));
    return sphere;
}

// A sphere seen almost from the side: the ring is too flat for the diameter label, which sits
// at the end of a curved leader.
std::unique_ptr<MShape> sphereWithDiameterLeader(double size)
{
    auto sphere = std::make_unique<MSphere>(0.5 * size, 85, CString("Sphere"));
    sphere->labelDiameter(measure("d = 14 cm"));
    return sphere;
}

std::unique_ptr<MShape> cylinderWithRadiusAndHeight(double size)
{
    auto cylinder =
        std::make_unique<MCylinder>(0.8 * size, 0.4 * size, kViewAngle, CString("Cylinder"));
    cylinder->labelRadius(measure("4 cm"));
    cylinder->labelHeight(measure("9 cm"), true, 0, MLabel::ModeAlong);
    return cylinder;
}

std::unique_ptr<MShape> cylinderWithDiameterLeader(double size)
{
    auto cylinder =
        std::make_unique<MCylinder>(0.9 * size, 0.15 * size, kViewAngle, CString("Cylinder"));
    cylinder->labelDiameter(measure("d = 3 cm"));
    return cylinder;
}

std::unique_ptr<MShape> coneWithAltitude(double size)
{
    auto cone = std::make_unique<MCone>(0.8 * size, 0.4 * size, kViewAngle, CString("Cone"));
    cone->labelSlantHeight(measure("10 cm"));
    cone->addAltitude(true, 1.0, CString());
    cone->labelRadius(measure("5 cm"));
    return cone;
}

std::unique_ptr<MShape> coneWithDiameterLeader(double size)
{
    auto cone = std::make_unique<MCone>(0.9 * size, 0.15 * size, kViewAngle, CString("Cone"));
    cone->labelDiameter(measure("d = 2 cm"));
    return cone;
}

std::unique_ptr<MShape> cylinderNet(double size)
{
    const MCylinder cylinder(0.5 * size, 0.15 * size, kViewAngle, CString("Cylinder"));
    return std::unique_ptr<MShape>(
        cylinder.makeNet(measure("2 cm"), noLabel(), measure("7 cm"), 0, nullptr));
}

std::unique_ptr<MShape> coneNet(double size)
{
    const MCone cone(0.6 * size, 0.25 * size, kViewAngle, CString("Cone"));
    return std::unique_ptr<MShape>(
        cone.makeNet(noLabel(), measure("d = 5 cm"), measure("13 cm"), 0, nullptr));
}

} // namespace

std::vector<SampleFigure> roundSolidSamples()
{
    return {
        {"Sphere: radius", sphereWithRadius},
        {"Sphere: diameter on a leader", sphereWithDiameterLeader},
        {"Cylinder: radius, height", cylinderWithRadiusAndHeight},
        {"Cylinder: diameter on a leader", cylinderWithDiameterLeader},
        {"Cone: slant height, altitude", coneWithAltitude},
        {"Cone: diameter on a leader", coneWithDiameterLeader},
        {"Net of a cylinder", cylinderNet},
        {"Net of a cone", coneNet},
    };
}
