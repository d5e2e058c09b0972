// The check of the topic "Nets of Solids", from the figures alone: which solid a net folds into
// by the count and shape of its faces, which solid a drawing shows by its bases, and whether a
// net's measurement labels agree with the lengths drawn and with the solid's labels.
#pragma once

#include <QString>

#include <utility>
#include <vector>

class MExpQuestion;
class MGenerator;
class MMathList;
class MShape;

// A net's faces are its polygons, nested ones included, with the circles and sector arcs of the
// round solids: two congruent n-gons and n rectangles fold into an n-sided prism (six rectangles
// into a box, a cube when all are squares), one n-gon and n triangles into a pyramid (four
// triangles into a triangular one), a rectangle and two circles into a cylinder, a sector and a
// circle into a cone. A drawn solid shows two bases (a prism), one (a pyramid) or its ellipses.
// A label is read as a number and belongs to the line it stands on: every labelled line of a
// net is the same number of drawing units per unit of its label, within the rounding to tenths.
class NetsOfSolidsCheck
{
public:
    // Solid types of the topic's name table: 1 triangular prism .. 13 cone; 0 for none.
    static int netKind(const MShape& net);
    // The drawn solid's type; square and rectangular bases read as the rectangular type (3, 9).
    static int solidKind(const MShape& solid);
    // Square and rectangular solids as one: 2 -> 3, 8 -> 9.
    static int family(int type);
    // The distinct numbers the figure's labels show, ascending.
    static std::vector<double> labelValues(const MShape& figure);
    // Empty when every labelled line has the length its label says, to one scale.
    static QString proportionFault(const MShape& net);

    // Each label with the kind of line it stands on: base edge 1, lateral length 2 (a prism's
    // height, a cylinder's height, a cone's slant side), box edge 4, a measure line in a base
    // (apothem, radius, diameter) 8, a pyramid's slant height 16. A slant height also carries the
    // label of the base edge its foot stands on (or of a labelled base edge parallel to it), so
    // exchanged base labels show; 0 for every other label.
    struct LabelRole
    {
        double value = 0;
        int role = 0;
        double footEdge = 0;
    };
    using Roles = std::vector<LabelRole>;
    static Roles netRoles(const MShape& net, int kind);
    static Roles solidRoles(const MShape& solid, int kind);
    // The same labels on the same kinds of line in both, each label matched once.
    static bool sameRoles(Roles a, Roles b);
    // A triangular prism's net: its triangles' sides in label units (by the scale of its labelled
    // lines), ascending; empty when the net has no triangle or no labelled line.
    static std::vector<double> triangleSides(const MShape& net);
    // The labels of a drawn solid's base edges, ascending, one per edge.
    static std::vector<double> baseEdgeLabels(const MShape& solid, int kind);

    bool read(const MExpQuestion& question, const MGenerator& set, QString& fault);
    bool isRight(const MMathList& choice) const;
    QString answerFormFault(const MMathList& answer) const;

private:
    int m_complexity = -1;
    int m_kind = 0;
    std::vector<double> m_labels;
    Roles m_roles;
    std::vector<double> m_triangle;
};
