// The command language of the plane: the dispatcher that hands a typed command to its handler,
// and the drawing of whatever math object a command denotes when no named command takes it.
#include "MGeometryGraph.h"

#include "GraphCommandParsing.h"
#include "MEquation.h"
#include "MExpression.h"
#include "MExpressionParser.h"
#include "MInequality.h"
#include "MLineSegment.h"
#include "MMathObject.h"
#include "MOrderedNTuple.h"
#include "MOrderedPair.h"
#include "MPointElement.h"
#include "MUserGraphElement.h"
#include "MVariable.h"

namespace {

// Shading of a typed inequality: the element's colour at this alpha.
constexpr int kInequalityAlpha = 50;
constexpr double kMinimumStep = 0.01;

} // namespace

MGeometryElement* MGeometryGraph::addUserElement(MUserGraphElement& element, CString& error)
{
    MGeometryElement* drawn =
        runUserCommand(element.command, element.colour, element.thickness, element.name, error);
    element.result = drawn;
    element.error = error;
    return drawn;
}

// Each step runs only while no earlier one left a message; a message ends the dispatch.
MGeometryElement* MGeometryGraph::runUserCommand(const CString& command, int colour,
                                                 double thickness, const CString& name,
                                                 CString& error)
{
    error = CString();
    if (MGeometryElement* shape = userShapeCommand(command, colour, thickness, error))
        return shape;
    if (!error.isEmpty())
        return nullptr;
    if (MGeometryElement* system = userSystem(command, colour, thickness, name, error))
        return system;
    if (!error.isEmpty())
        return nullptr;
    if (userFunction(command, colour, thickness, error) || !error.isEmpty())
        return nullptr;
    if (userPiecewise(command, colour, thickness, error) || !error.isEmpty())
        return nullptr;
    if (MGeometryElement* region = userShadeBetween(command, colour, thickness, name, error))
        return region;
    if (!error.isEmpty())
        return nullptr;
    MMathObject object;
    object.parseText(command);
    MGeometryElement* drawn = plotUserObject(object, colour, thickness);
    if (drawn) {
        drawn->setName(name);
    } else if (object.kind() == MMathObject::KindFancyText &&
               !MExpression(command.text()).isValid() &&
               ExpressionParser::lastTextHadExponentBeyondBound()) {
        // The one refusal of typed text whose reason is not plain to see.
        error.format("Exponents are limited to %d in size", int(kMaxStoredExponent));
    }
    return drawn;
}

namespace {

// y = f(x) (ofX) or x = f(y) plotted with its marks and asymptotes in one colour.
MShape* plotUserFunction(MGeometryGraph& plane, MExpression f, bool ofX, int colour)
{
    plane.setAngleUnit(f, ofX);
    return plane.plotFunction(f, colour, colour, ofX ? 1 : 0, 1, 1, 1, kMinimumStep, nullptr);
}

// The point plotOrderedPair placed, taken back off the plane and put there again inside a group
// of its own, so the command's result can be recoloured and named as one element.
MShape* plotUserPair(MGeometryGraph& plane, const MOrderedPair& pair)
{
    MPointElement* point = plane.plotOrderedPair(pair);
    if (!point)
        return nullptr;
    plane.removeElement(point);
    auto* group = new MShape(point, nullptr);
    plane.addElement(group);
    return group;
}

// y = f(x) or x = f(y) when the left side is the lone letter and the right side is free of it
// (lower case first); any other equation is drawn as a straight line when it is one.
MGeometryElement* plotUserEquation(MGeometryGraph& plane, const MEquation& equation, int colour)
{
    const MExpression left = equation.leftSide();
    const MExpression right = equation.rightSide();
    for (const char letter : {'y', 'Y', 'x', 'X'}) {
        if (isLoneLetter(left, letter) && !containsLetter(right, letter))
            return plotUserFunction(plane, right, letter == 'y' || letter == 'Y', colour);
    }
    return plane.addEquationLine(equation);
}

} // namespace

MGeometryElement* MGeometryGraph::plotUserObject(const MMathObject& object, int colour,
                                                 double thickness)
{
    MGeometryElement* drawn = nullptr;
    switch (object.kind()) {
    case MMathObject::KindExpression:
        if (object.expression()) {
            const bool ofX = object.expression()->onlyVariable() != 'y';
            drawn = plotUserFunction(*this, *object.expression(), ofX, colour);
        }
        break;
    case MMathObject::KindEquation:
        if (object.equation())
            drawn = plotUserEquation(*this, *object.equation(), colour);
        break;
    case MMathObject::KindInequality:
        if (object.inequality())
            drawn = plotInequality(object.inequality(), colour, colour, colour, kInequalityAlpha,
                                   1, 1, 1, kMinimumStep);
        break;
    case MMathObject::KindOrderedPair:
        if (object.orderedPair())
            drawn = plotUserPair(*this, *object.orderedPair());
        break;
    case MMathObject::KindTuple: {
        MOrderedPair pair;
        if (object.tuple() && object.tuple()->count() == 2 && object.tuple()->toPair(pair))
            drawn = plotUserPair(*this, pair);
        break;
    }
    case MMathObject::KindShape:
        if (object.shape())
            drawn = addGraphElement(object.shape()->clone());
        break;
    default:
        break;
    }
    if (auto* shape = dynamic_cast<MShape*>(drawn)) {
        shape->setColor(colour, nullptr, true);
        shape->scaleLineWidths(thickness);
    }
    return drawn;
}
