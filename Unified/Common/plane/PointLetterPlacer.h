// Where the letter of a point or vertex stands on a figure drawn over a grid: beside its point,
// clear of the ink the figure prints (grid lines, axes, sides, dots, numbers and other letters).
#pragma once

#include "MPoint.h"
#include "MVector.h"

#include <cstddef>
#include <vector>

class MLabel;
class MPolygon;
class MShape;
class MSimpleArc;

// Holds the ink of one or more figures as they stand in drawing units (after any scaling onto a
// plane): each line by its path and its pen, each arc by the chords of its path and its pen, each
// dot, arrowhead or curve by its box (an outline's with the mitres of its corners), each label by
// the ink its glyphs paint. A letter placed through it is moved, centred, to the nearest place
// around its point where its ink keeps clear of all of that, nearest the side it would rather
// stand on; it then joins the ink, so the next letter keeps clear of it as well. Works on the
// figures' leaves as they are when added: add every line and dot before placing letters.
// Stateless beyond its own list, safe on any thread that owns it.
class PointLetterPlacer
{
public:
    // Box in drawing units, y up.
    struct Box
    {
        double left = 0;
        double right = 0;
        double bottom = 0;
        double top = 0;
    };

    // Every leaf of the figure that prints: lines, dots, marks and labels.
    void addFigure(const MShape& figure);
    // Letters stand inside this box; without one they may stand anywhere.
    void setRoom(const Box& room);
    // How far a letter's ink keeps from another label's (drawing units; 20 unless set).
    void setLabelClearance(double clearance) { m_labelClearance = clearance; }
    // How far from its point a letter's centre may stand (drawing units; 200 unless set): a
    // letter farther off reads as belonging to nothing.
    void setReach(double reach) { m_reach = reach; }
    // A point a letter may name that the figure marks with no dot (a vertex without one): every
    // letter stands nearer its own point than any such point or any dot.
    void addPoint(MPoint point) { m_points.push_back(point); }

    // Moves the letter (placement centred) to the best clear place around at, trying the
    // directions nearest to preferred first and the places nearest to the point among them, and
    // adds its ink. False, the letter left where it stood (and still added), when no place
    // around the point is clear.
    bool place(MLabel& letter, MPoint at, MVector preferred);

    // Each vertex letter of the polygon (its labels named "<name> Point <i> Label"), in vertex
    // order, around its vertex on the side it was put on, nearer its vertex than any other; the
    // number of letters left unplaced.
    int placeVertexLetters(MPolygon& polygon);

    // The letter's ink box where it stands now, as the page paints its glyphs (a slanted letter's
    // reaches past its pen).
    static Box inkBox(const MLabel& letter);

private:
    struct Ink
    {
        bool segment = false;
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0; // a segment's ends, the pen's half width about them
        double halfPen = 0;
        Box box;                  // the segment's box with its pen, or the printed box
        bool axisAligned = false; // a segment along x or y
        bool label = false;
    };

    bool refuses(const Ink& ink, const Box& box, double lineClearance) const;
    // Whether the box keeps clear of all the ink near; refuser is the index of the ink that
    // refused the last box tested, asked first and updated.
    bool clearOf(const Box& box, double lineClearance, const std::vector<const Ink*>& near,
                 std::size_t& refuser) const;
    void addInk(const Ink& ink) { m_ink.push_back(ink); }
    void addArc(const MSimpleArc& arc);

    std::vector<Ink> m_ink;
    std::vector<MPoint> m_points; // dots and undotted points
    Box m_room;
    bool m_hasRoom = false;
    double m_labelClearance = 20;
    double m_reach = 200;
};
