// The commands that draw relations on a plane: system(...) of inequalities, function(expression,
// domain), piecewise functions and ShadeBetween(f, g[, start, stop]).
#include "MGeometryGraph.h"

#include "CStringArray.h"
#include "GraphCommandParsing.h"
#include "MExpression.h"
#include "MInequality.h"
#include "MMathObject.h"
#include "MPiecewiseFunction.h"

#include <vector>

namespace {

// Reads typed relation commands and draws them on the plane, leaving a message in error when the
// text cannot be used. A handler first decides whether the command is its own; if not, it returns
// null or false with no message, and the dispatcher tries the next one. userSystem and
// userShadeBetween return the drawn element, while userFunction and userPiecewise return true to
// claim the command, even when it failed. The last two share drawPiecewise, which plots on a copy
// of the plane and brings over what is new.
constexpr int kDegrees = 90;
constexpr int kRadians = 91;
constexpr int kSystemAlpha = 50;
constexpr int kBetweenAlpha = 64;
constexpr double kMinimumStep = 0.01;

const char* const kSystemUsage = "system(inequality1, inequality2, ...)";
const char* const kFunctionUsage = "function(expression, domain)";
const char* const kPiecewiseUsage = "piecewise [func1] if [cond1], [func2] if [cond2], ...";
const char* const kShadeBetweenUsage = "ShadeBetween(func1, func2, [start, stop])";

CString trimmed(const CString& text)
{
    CString out(text);
    out.strip(kCommandBlanks);
    return out;
}

// A typed object that reads as something: not the fallback run of unreadable text, not empty.
bool readsAsMath(const MMathObject& object)
{
    return object.kind() != MMathObject::KindEmpty && object.kind() != MMathObject::KindFancyText
           && object.kind() != MMathObject::KindPlainText && !object.isInvalid();
}

// One argument of ShadeBetween as a function of x or y with at most one variable.
bool shadeBetweenFunction(const CString& text, MExpression& f, int& ofX, const char* kindMessage,
                          const char* variablesMessage, CString& error)
{
    MMathObject object;
    object.parseText(text);
    // An equation such as y = x^2 is accepted besides a bare expression; mathObjectToFunction then
    // extracts the function, sets ofX and supplies its own message on failure.
    if (object.kind() != MMathObject::KindExpression
        && object.kind() != MMathObject::KindEquation) {
        error = kindMessage;
        return false;
    }
    if (!mathObjectToFunction(object, f, ofX, &error))
        return false;
    if (f.countVariables(1, 1) > 1) {
        error = variablesMessage;
        return false;
    }
    return true;
}

} // namespace

MGeometryElement* MGeometryGraph::userSystem(const CString& command, int colour, double thickness,
                                             const CString& name, CString& error)
{
    const CString text = trimmed(command);
    const CString function = parseFunctionName(text, error);
    if (function.isEmpty()) {
        // Whatever parseFunctionName left in error is replaced. A command that begins with the
        // word gets the usage line, and any other gets an empty message, since a leftover one
        // would end the dispatch before later handlers had a look.
        error = commandWordIs(text, "system", false) ? CString(kSystemUsage) : CString();
        return nullptr;
    }
    if (function.compareCaseInsensitive("system") != 0) {
        error = CString();
        return nullptr;
    }
    CStringArray arguments;
    splitCallArguments(text, arguments, error);
    if (arguments.size() < 2) {
        error = CString(kSystemUsage) + "\nTwo or more inequalities required.";
        return nullptr;
    }
    std::vector<MInequality> inequalities;
    inequalities.reserve(size_t(arguments.size()));
    for (int i = 0; i < arguments.size(); ++i) {
        inequalities.emplace_back(arguments[i].text());
        // The first unreadable inequality is quoted back and ends the command, before anything has
        // been drawn.
        if (!inequalities.back().isValid()) {
            error.format("'%s' contains an error", arguments[i].text());
            return nullptr;
        }
    }
    MShape* system = plotSystemOfInequalities(inequalities.data(), int(inequalities.size()),
                                              colour, colour, colour, kSystemAlpha, 1, 1, 1,
                                              kMinimumStep, 1);
    if (!system) {
        error = "Unable to draw that system.\n"
                "Boundaries must be functions of x or vertical lines like x < 4.";
        return nullptr;
    }
    system->scaleLineWidths(thickness);
    system->setName(name);
    return system;
}

namespace {

// Deletes every group left without a leaf, at any depth.
void deleteEmptyGroups(MShape& shape)
{
    // Runs from the back so that a deletion does not shift parts still to be visited. The inner
    // groups are cleaned before the count is tested, so a group that held nothing but empty groups
    // goes as well.
    for (int i = shape.count() - 1; i >= 0; --i) {
        auto* group = dynamic_cast<MShape*>(shape.elementAt(i));
        if (!group)
            continue;
        deleteEmptyGroups(*group);
        if (group->count() == 0)
            shape.deleteElementAt(i);
    }
}

// Draws the function as a piecewise command does: plotted on a copy of the plane, then only the
// parts this plane does not already show are moved over, so a function typed twice draws once.
void drawPiecewise(MGeometryGraph& plane, MPiecewiseFunction& function, int colour,
                   double thickness)
{
    // Tick mode 3 on the x axis selects radians; with any other mode the function is read in
    // degrees.
    function.setDisplayOption(plane.xTickMode() == 3 ? kRadians : kDegrees);
    MGeometryGraph copy(plane);
    function.plot(&copy, colour);
    copy.scaleLineWidths(thickness);
    copy.removeMatchingElements(plane);
    // The copy's own parts are gone now; their emptied groups (axes, earlier curves) must not
    // come over as empty shells.
    deleteEmptyGroups(copy);
    // The copy is a local object, so the parts meant to stay must be moved out before it ends.
    plane.takeElements(copy);
}

} // namespace

// function(e, d) is read as "piecewise [e] if [d]"; neither part may hold a comma.
bool MGeometryGraph::userFunction(const CString& command, int colour, double thickness,
                                  CString& error)
{
    const CString text = trimmed(command);
    if (!commandWordIs(text, "function", true))
        return false;
    // Set in advance as the message for all the early returns below, and cleared once the function
    // has been parsed.
    error = kFunctionUsage;
    // 8 is the length of "function"; the rest still begins with the opening bracket of the call.
    const CString rest = text.mid(8);
    const int comma = rest.indexOf(',');
    if (comma < 0)
        return true;
    const int nextComma = rest.indexOf(',', comma + 1);
    CString expression = trimmed(rest.left(comma));
    // Text from a second comma onwards is dropped.
    CString domain = trimmed(nextComma < 0 ? rest.mid(comma + 1)
                                           : rest.mid(comma + 1, nextComma - comma - 1));
    // For function(x^2, x > 0) the pieces are "(x^2" and "x > 0)". Swapping the outer brackets
    // gives "[x^2]" and "[x > 0]", and the parser receives "piecewise[x^2]if[x > 0]".
    if (expression.startsWith("("))
        expression = "[" + expression.mid(1) + "]";
    if (domain.endsWith(")"))
        domain = "[" + domain.left(domain.length() - 1) + "]";

    MMathObject piece, condition;
    piece.parseText(expression);
    condition.parseText(domain);
    const int kind = condition.kind();
    // The condition has to be a relation; a domain such as 5 is refused here with the usage line.
    if (!readsAsMath(piece) || !readsAsMath(condition)
        || (kind != MMathObject::KindEquation && kind != MMathObject::KindInequality
            && kind != MMathObject::KindCompoundInequality))
        return true;

    MPiecewiseFunction function;
    if (!function.parse("piecewise" + expression + "if" + domain))
        return true;
    error = CString();
    drawPiecewise(*this, function, colour, thickness);
    return true;
}

bool MGeometryGraph::userPiecewise(const CString& command, int colour, double thickness,
                                   CString& error)
{
    CString text(command);
    // Blanks are removed everywhere and not just at the ends, so "piecewise function" is
    // recognised as one word too.
    for (const char blank : {' ', '\t', '\r', '\n'})
        text.removeChar(blank);
    // A leading square bracket is skipped for recognising the word, but the parser still gets the
    // text with it.
    const CString word = text.startsWith("[") ? text.mid(1) : text;
    if (!commandWordIs(word, "piecewisefunction", true) && !commandWordIs(word, "piecewise", true))
        return false;
    error = kPiecewiseUsage;
    MPiecewiseFunction function;
    if (!function.parse(text))
        return true;
    error = CString();
    drawPiecewise(*this, function, colour, thickness);
    return true;
}

MGeometryElement* MGeometryGraph::userShadeBetween(const CString& command, int colour,
                                                   double thickness, const CString& name,
                                                   CString& error)
{
    const CString text = trimmed(command);
    const CString function = parseFunctionName(text, error);
    if (function.isEmpty()) {
        error = commandWordIs(text, "shadebetween", false) ? CString(kShadeBetweenUsage)
                                                            : CString();
        return nullptr;
    }
    if (function.compareCaseInsensitive("shadebetween") != 0) {
        error = CString();
        return nullptr;
    }
    CStringArray arguments;
    splitCallArguments(text, arguments, error);
    // Three arguments are refused, because a start without a stop gives no interval.
    if (arguments.size() != 2 && arguments.size() != 4) {
        error = CString(kShadeBetweenUsage)
                + "\nExactly two expressions/equations required.  Start and stop are optional.";
        return nullptr;
    }
    MExpression f, g;
    int fOfX = 1, gOfX = 1;
    // The second argument is not read once the first has failed, so the message names the first
    // one at fault.
    if (!shadeBetweenFunction(arguments[0], f, fOfX,
                              "First parameter must be an expression or equation",
                              "Too many variables in first parameter", error)
        || !shadeBetweenFunction(arguments[1], g, gOfX,
                                 "Second parameter must be an expression or equation",
                                 "Too many variables in second parameter", error))
        return nullptr;
    // The shading samples both functions along one axis, so y = x^2 cannot be paired with x = y^2.
    if (fOfX != gOfX) {
        error = "Both parts must be a function of x, or both a function of y";
        return nullptr;
    }
    // The shading methods do not set the angle unit themselves, so this must come before them.
    setAngleUnit(f, fOfX != 0);
    setAngleUnit(g, gOfX != 0);

    MShape* region = nullptr;
    if (arguments.size() == 4) {
        // The ends are plain numbers typed by the teacher, read in degrees whatever the axes.
        double start = 0, stop = 0;
        if (!evaluateNumber(arguments[2], start, error, kDegrees)
            || !evaluateNumber(arguments[3], stop, error, kDegrees))
            return nullptr;
        // An empty text means that the ends make a usable range.
        error = rangeProblem(start, stop);
        if (!error.isEmpty())
            return nullptr;
        region = shadeBetweenOver(f, g, start, stop, fOfX, colour, kBetweenAlpha);
    } else {
        region = shadeBetween(f, g, fOfX, colour, kBetweenAlpha);
    }
    // No region also results when both functions stay outside the visible part of the plane or
    // have no common sample with a value.
    if (!region) {
        error = "Unable to shade that system";
        return nullptr;
    }
    region->scaleLineWidths(thickness);
    region->setName(name);
    return region;
}
