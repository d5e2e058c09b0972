// The check of the topic "Arcs and chords", from the figure alone.
#pragma once

#include "MPoint.h"

#include <QString>

#include <vector>

class MExpQuestion;
class MGenerator;
class MLabel;
class MMathList;
class MSimpleLineSegment;

// The figure is one circle with segments among its centre O, points on the circle and the foot M
// of the perpendicular from O to a chord: radii (O to the circle), the distance OM, half chords
// (M to the circle, square to OM), the top piece MT (M to the circle along OM) and diameters.
// Each label belongs to the segment whose middle it stands nearest; one reads x, the others lengths
// in tenths. x follows from the labelled lengths: the perpendicular from the centre bisects the
// chord, radii are equal, the radius through M is OM + MT, and radius^2 = OM^2 + half chord^2 (a
// root taken to the nearest tenth before it enters a sum). Every labelled length must be the drawn
// length at one common scale.
class ArcsChordsCheck
{
public:
    enum Kind
    {
        Radius,
        Distance,
        HalfChord,
        Top,
        Diameter,
        KindCount
    };
    // x on a segment of the kind from the lengths known (negative: not labelled); NaN when they
    // do not fix it.
    static double unknownFrom(Kind asked, const double known[KindCount]);

    bool read(const MExpQuestion& question, const MGenerator& set, QString& fault);
    bool read(const MMathList& statement, QString& fault);
    bool isRight(const MMathList& choice) const;
    QString answerFormFault(const MMathList& answer) const;

    double expected() const { return m_expected; }

private:
    // A drawn segment of the figure: its ends (the one nearer the centre first), what it is, and
    // its label's length (negative: none) or x.
    struct Piece
    {
        MPoint a;
        MPoint b;
        Kind kind = Radius;
        double label = -1;
        bool x = false;
    };
    struct Circle
    {
        MPoint centre;
        double radius = 0;
    };

    // The long segments as pieces, the foot of the perpendicular found and the half chords told
    // from the top piece.
    static bool readPieces(const Circle& circle,
                           const std::vector<const MSimpleLineSegment*>& segments,
                           std::vector<Piece>& pieces, QString& fault);
    // The segment as the piece its ends make it: a radius, the distance OM, a half chord or the
    // top piece (told apart by the caller), or a diameter; foot is M, once it is found.
    static bool readPiece(const Circle& circle, const MSimpleLineSegment& segment, Piece& piece,
                          bool& haveFoot, MPoint& foot, QString& fault);
    // Each label on its piece; asked is the piece marked x.
    static bool placeLabels(const Circle& circle, const std::vector<const MLabel*>& labels,
                            std::vector<Piece>& pieces, const Piece*& asked, QString& fault);
    // The scale of the longest labelled piece, every label held against its drawn length.
    static bool readScale(const std::vector<Piece>& pieces, double& scale, QString& fault);

    double m_expected = -1;
};
