// Coordinate planes drawn from typed commands, each applied through an element list as a graph
// in a custom question is: shapes, a system of inequalities and a region between two curves,
// typed relations and points, and piecewise functions and functions on a domain.
#include "PlaneCommandSamples.h"

#include "MFigureColours.h"
#include "MGeometryGraph.h"
#include "MUserGraphElement.h"
#include "MUserGraphElementList.h"

namespace {

const int kRed = 0x0000DD;
const int kGreen = 0x008800;

struct Command
{
    const char* text;
    int colour;
    double thickness;
};

// A plane -6..6 with its grid and the commands applied in order.
std::unique_ptr<MShape> commandPlane(double size, std::initializer_list<Command> commands)
{
    const double plot = 0.8 * size;
    auto plane = std::make_unique<MGeometryGraph>(-6, 6, -6, 6, plot, plot, true, true, true,
                                                  true, CString("Commands"), 1, 1, false);
    MUserGraphElementList list;
    for (const Command& command : commands) {
        auto* element = new MUserGraphElement();
        element->command = command.text;
        element->colour = command.colour;
        element->thickness = command.thickness;
        list.add(element);
    }
    list.applyToPlane(*plane);
    return plane;
}

} // namespace

std::vector<SampleFigure> planeCommandSamples()
{
    return {
        {"Typed: shapes",
         [](double size) {
             return commandPlane(size, {{"line(-5, -5, -1, 2)", MFigureColours::DarkBlue, 1.0},
                                        {"rect(1, 1, 5, 4)", kRed, 1.5},
                                        {"triangle(-5, 5, -2, 5, -4, 2)", kGreen, 0.65},
                                        {"circle(3, -3, 2)", MFigureColours::DarkBlue, 1.0},
                                        {"ellipse(-3, -3, 2, 1)", kRed, 1.0},
                                        {"arc(0, 0, 2, 30, 240)", kGreen, 1.5}});
         }},
        {"Typed: system, ShadeBetween",
         [](double size) {
             return commandPlane(size, {{"system(y > x - 2, y < 3)", MFigureColours::DarkBlue, 1.0},
                                        {"ShadeBetween(x^2/4 - 6, -2, 1, 5)", kRed, 1.0}});
         }},
        {"Typed: y = 2x + 1, y < x^2 - 4, x = -4",
         [](double size) {
             return commandPlane(size, {{"y = 2x + 1", MFigureColours::DarkBlue, 1.0},
                                        {"y < x^2 - 4", kRed, 1.0},
                                        {"x = -4", kGreen, 1.5},
                                        {"(2, 3)", MFigureColours::DarkBlue, 1.0}});
         }},
        {"Typed: piecewise, function(...)",
         [](double size) {
             return commandPlane(size, {{"piecewise [x + 4] if [x < -1], [2 - x^2/2] if [x >= -1]",
                                         MFigureColours::DarkBlue, 1.0},
                                        {"function(x/2 - 4, x > 1)", kRed, 1.0},
                                        {"function(-x - 5, -5 <= x < -3)", kGreen, 1.0}});
         }},
    };
}
