/*
 * Judges a drawn triangle construction against the parts it was given and the task its title
 * names. The title selects a kind, and both shapes are reduced to the same plain record of
 * segments, labels and style counts. Drawing styles are checked first, then the red answer
 * segments are closed into a triangle whose lengths and angles are compared with the given ones.
 * Given parts are found by the caption or letter nearest to them, so the placing of labels matters
 * as much as the lines. The helpers keep no state between calls: a failed test returns false and
 * leaves its reason in the fault string.
 */
#include "TrianglesConstructionCheck.h"

#include "ConstructionFigureReading.h"
#include "MPoint.h"
#include "MShape.h"
#include "Tolerances.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace {

// Lengths in drawing units, angles in degrees.
constexpr double kTolerance = 0.01;
constexpr double kPi = 3.14159265358979323846;

// The values from kCopy on index kTitles, so a new kind needs its title at the same position in
// that table. kThirtySixty has to stay last because kindOf uses it as the end of its loop, and
// kNone lies outside the table.
enum Kind
{
    kNone = -1,
    kCopy,
    kTwice,
    kHalf,
    kEquilateral,
    kBaseSide,
    kBaseAltitude,
    kHypotenuseLeg,
    kSSS,
    kSAS,
    kASA,
    kThirtySixty
};

// Title texts, lower case, in kind order.
const char* const kTitles[] = {
    "copying a triangle",
    "triangle twice as large",
    "triangle half as large",
    "construction: equilateral triangle",
    "isosceles triangle from base + side",
    "isosceles triangle from base + altitude",
    "right triangle given hypotenuse + leg",
    "triangle given sss",
    "triangle given sas",
    "triangle given asa",
    "30-60-90 triangle given the hypotenuse",
};

// The title may hold more text around the known phrase, and the first phrase found in table order
// wins. "Construction: Equilateral Triangle" is lowered first and then matches entry 3, which is
// kEquilateral. An entry with a capital letter in kTitles could not match.
Kind kindOf(const QString& title)
{
    const QString t = title.toLower();
    for (int k = 0; k <= kThirtySixty; ++k) {
        if (t.contains(QLatin1String(kTitles[k])))
            return Kind(k);
    }
    return kNone;
}

struct Segment
{
    MPoint a;
    MPoint b;
    double length() const { return pointDistance(a, b); }
};

using Label = ConstructionFigureReading::Label;

// A drawing sorted by role: red holds the segments styled as answer, plain the ones styled neither
// as answer nor as hidden. Segments with the hidden style enter neither list, so construction
// lines cannot be taken for sides.
struct Figure
{
    std::vector<Segment> plain;
    std::vector<Segment> red;
    std::vector<Label> labels;
    int hiddenStyled = 0;
    int otherDots = 0;
};

Figure readFigure(const MShape& shape)
{
    const ConstructionFigureReading r = ConstructionFigureReading::read(shape);
    Figure f;
    // The answer style is tested first, so a segment that is both answer and hidden counts as red.
    for (const ConstructionFigureReading::Segment& s : r.segments) {
        if (s.look.answer)
            f.red.push_back({s.a, s.b});
        else if (!s.look.hidden)
            f.plain.push_back({s.a, s.b});
    }
    for (const ConstructionFigureReading::Dot& d : r.dots)
        f.otherDots += !d.look.hidden && !d.look.white ? 1 : 0;
    f.labels = r.labels;
    f.hiddenStyled = r.hiddenStyled();
    return f;
}

// The interior angle at b of the corner a, b, c.
double angleAt(const MPoint& a, const MPoint& b, const MPoint& c)
{
    // The arctangent of |cross| over dot covers 0 to 180 degrees and needs no clamping, as an
    // arccosine would with rounded input. For arms (1, 0) and (0, 1) the cross product is 1 and
    // the dot product 0, giving 90; a negative dot product gives an obtuse angle.
    const double ux = a.x - b.x, uy = a.y - b.y, vx = c.x - b.x, vy = c.y - b.y;
    return std::atan2(std::fabs(ux * vy - uy * vx), ux * vx + uy * vy) * 180 / kPi;
}

bool near(double value, double wanted)
{
    return std::fabs(value - wanted) <= kTolerance;
}

// The three corners that three segments close into, each an end of two of them; false when
// they do not close or the triangle is flat.
bool closedTriangle(const std::vector<Segment>& sides, std::array<MPoint, 3>& corners)
{
    if (sides.size() != 3)
        return false;
    // Segment ends that coincide are merged into one point with a count of its uses. The corners
    // come out in the order they are first met, so their index says nothing about their role in
    // the triangle.
    std::vector<MPoint> ends;
    std::vector<int> uses;
    for (const Segment& s : sides) {
        for (const MPoint& p : {s.a, s.b}) {
            auto at = std::find_if(ends.begin(), ends.end(), [&](const MPoint& q) {
                // The allowed gap grows with the segment's length but is never taken for a length
                // below 1, so tiny segments keep a usable tolerance.
                return pointDistance(p, q) <= kSameConstructedPoint * std::max(1.0, s.length());
            });
            if (at == ends.end()) {
                ends.push_back(p);
                uses.push_back(1);
            } else {
                ++uses[size_t(at - ends.begin())];
            }
        }
    }
    // Three points alone do not prove a triangle: segments AB, AB and BC also have three, but used
    // 2, 3 and 1 times. An open chain gives four points.
    if (ends.size() != 3 || std::any_of(uses.begin(), uses.end(), [](int n) { return n != 2; }))
        return false;
    std::copy(ends.begin(), ends.end(), corners.begin());
    // The cross product of two sides is twice the area. Corners in one line, such as (0, 0), (1,
    // 0) and (2, 0), pass the counting above and are turned away here.
    const double twiceArea =
        std::fabs((corners[1].x - corners[0].x) * (corners[2].y - corners[0].y) -
                  (corners[1].y - corners[0].y) * (corners[2].x - corners[0].x));
    return twiceArea > kTolerance;
}

// Ascending order lets triangles be compared whatever corner they start from, and puts the longest
// side at index 2, which the hypotenuse tests rely on.
std::array<double, 3> sortedSides(const std::array<MPoint, 3>& c)
{
    std::array<double, 3> sides = {pointDistance(c[0], c[1]), pointDistance(c[1], c[2]),
                                   pointDistance(c[2], c[0])};
    std::sort(sides.begin(), sides.end());
    return sides;
}

// The label whose box lies nearest the point, or null.
const Label* labelNearest(const std::vector<Label>& labels, const MPoint& p)
{
    // There is no limit on the distance, so null means that there are no labels at all. On a tie
    // the earlier label stays.
    const Label* best = nullptr;
    for (const Label& label : labels) {
        if (!best || label.distanceTo(p) < best->distanceTo(p))
            best = &label;
    }
    return best;
}

// The corner nearest the label with the letter; -1 without it.
int cornerLabelled(const std::vector<Label>& labels, const std::array<MPoint, 3>& c,
                   const QString& letter)
{
    // This searches from the label to the corners, by the label's centre. Two letters can
    // therefore arrive at the same corner, which checkLettered rules out.
    for (const Label& label : labels) {
        if (label.text != letter)
            continue;
        int best = 0;
        for (int i = 1; i < 3; ++i) {
            if (pointDistance(c[size_t(i)], label.centre) <
                pointDistance(c[size_t(best)], label.centre))
                best = i;
        }
        return best;
    }
    return -1;
}

// The given parts of SAS and ASA: angles (two segments from one point) with the letter nearest
// their vertex, and the other segments with the letter nearest their end.
struct GivenParts
{
    // Angles are in degrees and segments in drawing units, each paired with its letter, or with an
    // empty text when the figure has no labels.
    std::vector<std::pair<QString, double>> angles;
    std::vector<std::pair<QString, double>> segments;
};

// SAS input shows how the parts separate: two arms sharing a start point become one angle, and the
// two remaining segments become lengths, so four plain segments yield one angle and two segments.
GivenParts readGivenParts(const Figure& given)
{
    GivenParts parts;
    std::vector<bool> used(given.plain.size(), false);
    for (size_t i = 0; i < given.plain.size(); ++i) {
        // The used[i] condition ends the search once segment i has its partner, so one segment
        // cannot serve in two angles.
        for (size_t j = i + 1; j < given.plain.size() && !used[i]; ++j) {
            const Segment& s = given.plain[i];
            const Segment& r = given.plain[j];
            // Start points alone are compared, so both arms must be drawn outward from the vertex.
            // Segments that touch at their far ends stay separate lengths.
            if (used[j] ||
                pointDistance(s.a, r.a) > kSameConstructedPoint * std::max(1.0, s.length()))
                continue;
            used[i] = used[j] = true;
            const Label* letter = labelNearest(given.labels, s.a);
            parts.angles.push_back({letter ? letter->text : QString(), angleAt(s.b, s.a, r.b)});
        }
    }
    // The second pass has to wait until the pairing is finished, or an arm could be listed as a
    // length too. The letter is looked up at the segment's end, whereas an angle takes the one at
    // its vertex.
    for (size_t i = 0; i < given.plain.size(); ++i) {
        if (used[i])
            continue;
        const Label* letter = labelNearest(given.labels, given.plain[i].b);
        parts.segments.push_back({letter ? letter->text : QString(), given.plain[i].length()});
    }
    return parts;
}

// The length of the given segment captioned with the text beyond its start; -1 without one.
double captionedLength(const Figure& given, const QString& caption)
{
    // The caption has to be the label nearest the segment's start and match in full, colon
    // included. A length is not negative, so -1 can stand for a missing segment.
    for (const Segment& s : given.plain) {
        const Label* label = labelNearest(given.labels, s.a);
        if (label && label->text == caption)
            return s.length();
    }
    return -1;
}

// Returning false lets callers store the reason and leave in one statement, or write "condition ||
// fail(...)".
bool fail(QString& fault, const QString& why)
{
    fault = why;
    return false;
}

// Hidden work holds no construction elements, shown work some; the given figure holds none and
// the answer nothing else.
bool checkStyles(const Figure& given, const Figure& drawn, bool workShown, QString& fault)
{
    if (!workShown && drawn.hiddenStyled > 0)
        return fail(fault, QStringLiteral("work hidden, but %1 arcs or work-styled elements")
                               .arg(drawn.hiddenStyled));
    if (workShown && drawn.hiddenStyled == 0)
        return fail(fault, QStringLiteral("work shown, but no arcs or construction lines"));
    // The first two tests concern the answer's construction work; from here on, elements in the
    // wrong figure or style are refused. Later checks can then read given.plain and drawn.red
    // without regard to style.
    if (!given.red.empty() || given.hiddenStyled > 0)
        return fail(fault, QStringLiteral("the given figure holds construction elements"));
    if (!drawn.plain.empty() || drawn.otherDots > 0)
        return fail(fault, QStringLiteral("the answer draws elements of no construction style"));
    return true;
}

// The two red legs close a 30-60-90 triangle on the given hypotenuse.
bool checkThirtySixty(const Figure& given, const Figure& drawn, QString& fault)
{
    if (given.plain.size() != 1 || drawn.red.size() != 2)
        return fail(fault, QStringLiteral("%1 given segments and %2 red legs, 1 and 2 expected")
                               .arg(given.plain.size())
                               .arg(drawn.red.size()));
    // The hypotenuse belongs to the given figure and is not redrawn in red, so it is added as the
    // third side before closing the triangle.
    std::vector<Segment> sides = drawn.red;
    sides.push_back(given.plain[0]);
    std::array<MPoint, 3> c;
    if (!closedTriangle(sides, c))
        return fail(fault,
                    QStringLiteral("the red legs do not close a triangle on the hypotenuse"));
    const double h = given.plain[0].length();
    std::array<double, 3> s = sortedSides(c);
    // For a hypotenuse of 1000 the sorted sides must be 500, about 866.03 and 1000. Matching all
    // three also settles the angles.
    if (!near(s[0], h / 2) || !near(s[1], h * std::sqrt(3.0) / 2) || !near(s[2], h))
        return fail(fault, QStringLiteral("legs %1 and %2 on the hypotenuse %3, not 30-60-90")
                               .arg(s[0])
                               .arg(s[1])
                               .arg(h));
    return true;
}

// A copy, or the given triangle twice or half as large.
bool checkScaled(Kind kind, const Figure& given, const std::array<double, 3>& sides, QString& fault)
{
    std::array<MPoint, 3> g;
    if (!closedTriangle(given.plain, g) || !given.labels.empty())
        return fail(fault, QStringLiteral("the given figure is no bare triangle"));
    const double ratio = kind == kCopy ? 1 : kind == kTwice ? 2 : 0.5;
    const std::array<double, 3> wanted = sortedSides(g);
    // Equal sorted sides mean congruent triangles, so the answer may be moved, turned or mirrored.
    // A given 300, 400, 500 at ratio 0.5 asks for 150, 200, 250.
    for (size_t i = 0; i < 3; ++i) {
        if (!near(sides[i], ratio * wanted[i]))
            return fail(fault, QStringLiteral("side %1 instead of %2 times %3")
                                   .arg(sides[i])
                                   .arg(ratio)
                                   .arg(wanted[i]));
    }
    return true;
}

// Isosceles on the given base, with sides of the given side or its apex at the given altitude.
bool checkIsosceles(Kind kind, const Figure& given, const std::array<MPoint, 3>& c,
                    const std::array<double, 3>& sides, QString& fault)
{
    const double base = captionedLength(given, QStringLiteral("Base:"));
    const double other = captionedLength(given, kind == kBaseSide ? QStringLiteral("Side:")
                                                                  : QStringLiteral("Altitude:"));
    if (given.plain.size() != 2 || base < 0 || other < 0)
        return fail(fault, QStringLiteral("not a base and a second captioned segment"));
    // Corner order carries no meaning, so each corner is tried as the apex, with the other two as
    // the ends of the base.
    for (int apex = 0; apex < 3; ++apex) {
        const MPoint& top = c[size_t(apex)];
        const MPoint& p = c[size_t((apex + 1) % 3)];
        const MPoint& q = c[size_t((apex + 2) % 3)];
        if (!near(pointDistance(p, q), base) || !near(pointDistance(top, p), pointDistance(top, q)))
            continue;
        // Twice the area divided by the base is the height. With the base ends at (-3, -4) and (3,
        // -4) from the apex, the cross product is 24, and 24 / 6 gives 4.
        const double height =
            std::fabs((p.x - top.x) * (q.y - top.y) - (p.y - top.y) * (q.x - top.x)) / base;
        if (kind == kBaseSide ? near(pointDistance(top, p), other) : near(height, other))
            return true;
    }
    return fail(fault, QStringLiteral("sides %1, %2, %3: not isosceles on the base %4 with %5")
                           .arg(sides[0])
                           .arg(sides[1])
                           .arg(sides[2])
                           .arg(base)
                           .arg(other));
}

bool checkHypotenuseLeg(const Figure& given, const std::array<MPoint, 3>& c,
                        const std::array<double, 3>& sides, QString& fault)
{
    const double hypotenuse = captionedLength(given, QStringLiteral("Hypotenuse:"));
    const double leg = captionedLength(given, QStringLiteral("Leg:"));
    if (given.plain.size() != 2 || hypotenuse < 0 || leg < 0)
        return fail(fault, QStringLiteral("not a captioned hypotenuse and leg"));
    // A right angle is the largest one in its triangle, so testing the maximum finds it at
    // whichever corner it was drawn.
    const double largest =
        std::max({angleAt(c[2], c[0], c[1]), angleAt(c[0], c[1], c[2]), angleAt(c[1], c[2], c[0])});
    if (!near(largest, 90))
        return fail(fault, QStringLiteral("largest angle %1, no right angle").arg(largest));
    // The hypotenuse is the longest side, at index 2, while the given leg may be either shorter
    // one. In a 3, 4, 5 triangle a leg of 3 or of 4 passes; the right angle then fixes the
    // remaining side.
    if (!near(sides[2], hypotenuse) || !(near(sides[0], leg) || near(sides[1], leg)))
        return fail(fault, QStringLiteral("sides %1, %2, %3 for hypotenuse %4 and leg %5")
                               .arg(sides[0])
                               .arg(sides[1])
                               .arg(sides[2])
                               .arg(hypotenuse)
                               .arg(leg));
    return true;
}

bool checkThreeSides(const Figure& given, const std::array<double, 3>& sides, QString& fault)
{
    std::vector<double> wanted;
    for (const char* caption : {"Side 1:", "Side 2:", "Side 3:"})
        wanted.push_back(captionedLength(given, QLatin1String(caption)));
    // A missing caption leaves -1 among the wanted lengths, so testing the smallest catches any of
    // the three.
    if (given.plain.size() != 3 || *std::min_element(wanted.begin(), wanted.end()) < 0)
        return fail(fault, QStringLiteral("not three captioned sides"));
    // Both lists are in ascending order, so "Side 1:" may be any side of the answer.
    std::sort(wanted.begin(), wanted.end());
    for (size_t i = 0; i < 3; ++i) {
        if (!near(sides[i], wanted[i]))
            return fail(fault,
                        QStringLiteral("side %1 instead of %2").arg(sides[i]).arg(wanted[i]));
    }
    return true;
}

// The measure of the given angle or segment with the letter; -1 without one.
double givenPart(const std::vector<std::pair<QString, double>>& parts, const QString& letter)
{
    for (const auto& part : parts) {
        if (part.first == letter)
            return part.second;
    }
    return -1.0;
}

// SAS and ASA: the answer's corners by their letters against the given parts.
bool checkLettered(Kind kind, const Figure& given, const Figure& drawn,
                   const std::array<MPoint, 3>& c, QString& fault)
{
    int corner[3];
    const QString letters[3] = {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")};
    for (int i = 0; i < 3; ++i) {
        corner[i] = cornerLabelled(drawn.labels, c, letters[i]);
        if (corner[i] < 0)
            return fail(fault, QStringLiteral("the answer has no corner %1").arg(letters[i]));
    }
    // Without three distinct corners, the distances below would measure a side from a point to
    // itself.
    if (corner[0] == corner[1] || corner[1] == corner[2] || corner[0] == corner[2])
        return fail(fault, QStringLiteral("two letters at one corner"));
    const MPoint& a = c[size_t(corner[0])];
    const MPoint& b = c[size_t(corner[1])];
    const MPoint& cc = c[size_t(corner[2])];
    const GivenParts parts = readGivenParts(given);
    // A given segment goes by the letter at its end: B stands for AB and C for AC. The counts must
    // match too, so an extra angle or segment is a fault.
    if (kind == kSAS) {
        const double angleA = givenPart(parts.angles, letters[0]);
        const double ab = givenPart(parts.segments, letters[1]);
        const double ac = givenPart(parts.segments, letters[2]);
        if (parts.angles.size() != 1 || parts.segments.size() != 2 || angleA < 0 || ab < 0 ||
            ac < 0)
            return fail(fault, QStringLiteral("not the sides AB and AC and the angle A"));
        // Sides come before the angle, so an angle fault is reported only when both sides already
        // fit.
        if (!near(pointDistance(a, b), ab) || !near(pointDistance(a, cc), ac))
            return fail(fault, QStringLiteral("AB %1 and AC %2 instead of %3 and %4")
                                   .arg(pointDistance(a, b))
                                   .arg(pointDistance(a, cc))
                                   .arg(ab)
                                   .arg(ac));
        return near(angleAt(b, a, cc), angleA) ||
               fail(fault,
                    QStringLiteral("angle A %1 instead of %2").arg(angleAt(b, a, cc)).arg(angleA));
    }
    // ASA gives AC, lettered C at its end, and the angles at both its ends. These fix the
    // triangle, so B needs no length of its own.
    const double angleA = givenPart(parts.angles, letters[0]);
    const double angleC = givenPart(parts.angles, letters[2]);
    const double ac = givenPart(parts.segments, letters[2]);
    if (parts.angles.size() != 2 || parts.segments.size() != 1 || angleA < 0 || angleC < 0 ||
        ac < 0)
        return fail(fault, QStringLiteral("not the angles A and C and the side AC"));
    if (!near(pointDistance(a, cc), ac))
        return fail(fault, QStringLiteral("AC %1 instead of %2").arg(pointDistance(a, cc)).arg(ac));
    if (!near(angleAt(b, a, cc), angleA) || !near(angleAt(b, cc, a), angleC))
        return fail(fault, QStringLiteral("angles A %1 and C %2 instead of %3 and %4")
                               .arg(angleAt(b, a, cc))
                               .arg(angleAt(b, cc, a))
                               .arg(angleA)
                               .arg(angleC));
    return true;
}

} // namespace

// This is the gate for check: a title refused here has no case of its own there and would fall
// into the default branch.
bool TrianglesConstructionCheck::handles(const QString& title)
{
    return kindOf(title) != kNone;
}

// The work shape holds the given parts and the answer shape the finished construction. The fault
// is written only on failure and otherwise keeps what the caller put in it.
bool TrianglesConstructionCheck::check(const MShape& work, const MShape& answer,
                                       const QString& title, bool workShown, QString& fault)
{
    const Kind kind = kindOf(title);
    const Figure given = readFigure(work);
    const Figure drawn = readFigure(answer);
    if (!checkStyles(given, drawn, workShown, fault))
        return false;
    // This kind has to leave before the red segments are closed, since its answer has two of them
    // and closedTriangle demands three.
    if (kind == kThirtySixty)
        return checkThirtySixty(given, drawn, fault);
    std::array<MPoint, 3> c;
    if (!closedTriangle(drawn.red, c))
        return fail(fault,
                    QStringLiteral("the %1 red segments are no triangle").arg(drawn.red.size()));
    const std::array<double, 3> sides = sortedSides(c);
    switch (kind) {
    case kCopy:
    case kTwice:
    case kHalf:
        return checkScaled(kind, given, sides, fault);
    case kEquilateral:
        if (!given.plain.empty())
            return fail(fault, QStringLiteral("an equilateral triangle is given no parts"));
        // The sides are sorted, so when the shortest and longest agree the middle one agrees as
        // well.
        return (near(sides[0], sides[2])) ||
               fail(fault,
                    QStringLiteral("sides %1 to %2, not equilateral").arg(sides[0]).arg(sides[2]));
    case kBaseSide:
    case kBaseAltitude:
        return checkIsosceles(kind, given, c, sides, fault);
    case kHypotenuseLeg:
        return checkHypotenuseLeg(given, c, sides, fault);
    case kSSS:
        return checkThreeSides(given, sides, fault);
    // SAS and ASA end up here, the two kinds whose answer is checked corner by corner through its
    // letters.
    default:
        return checkLettered(kind, given, drawn, c, fault);
    }
}
