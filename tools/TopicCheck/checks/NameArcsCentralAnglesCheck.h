// The check of the topic "Naming Arcs and Central Angles", from the lettered figure: the radii
// and the lettered points are found on the drawn circle, the numbered angles in the wedges that
// hold their numbers, and the given and every choice are read as the pair of radii they name
// (and, for an arc, the side of the circle it runs along).
#pragma once

#include "MPoint.h"

#include <QString>

#include <vector>

struct CircleFigure;
class MExpQuestion;
class MGenerator;
class MMathList;
class MShape;

class NameArcsCentralAnglesCheck
{
public:
    // What a name stands for: an angle (the two radii) or an arc (the two radii and whether it
    // runs along the larger side).
    struct Named
    {
        bool isArc = false;
        int first = -1; // radius index, first < second
        int second = -1;
        bool major = false;
    };

    // The figure: its circle, the radii with their letters, the extra lettered point, the
    // numbers in the wedges and the centre letter.
    bool readFigure(const MShape& figure, QString& fault);
    // A name as typed ("[angle 2]", "[angle AQB]", "[arc AB]", "[arc ACB]"); "Major arc for "
    // before an angle names the arc on the far side of it. False when the figure does not
    // name it.
    bool readName(const QString& typed, Named& named) const;

    // The statement: the given, a blank line and the figure.
    bool readStatement(const MMathList& statement, QString& fault);
    bool read(const MExpQuestion& question, const MGenerator& set, QString& fault);
    bool isRight(const MMathList& choice) const;
    QString answerFormFault(const MMathList& answer) const;

    int radiusCount() const { return int(m_radii.size()); }

private:
    struct Lettered
    {
        QChar letter;
        double degrees = 0; // direction from the centre
        int radius = -1;    // index into m_radii, -1 for the extra point
    };
    struct Numbered
    {
        int number = 0;
        int first = -1, second = -1;
    };

    // The radii from the centre to the circle and the dots on it, as directions; false when two
    // stand at one place.
    bool readEnds(const CircleFigure& parts, std::vector<double>& ends, QString& fault);
    // A number in the central angle between the neighbouring radii around its direction.
    bool readNumber(int number, double direction, double reach, QString& fault);
    // Every radius end and dot lettered, with a letter of its own.
    bool namePoints(const std::vector<double>& ends, const std::vector<QChar>& letterAt,
                    QString& fault);

    int radiusOf(QChar letter) const;
    const Lettered* pointOf(QChar letter) const;

    MPoint m_centre;
    double m_radius = 0;
    std::vector<double> m_radii; // directions, degrees
    std::vector<Lettered> m_points;
    std::vector<Numbered> m_numbers;
    QChar m_centreLetter;
    Named m_expected;
};
