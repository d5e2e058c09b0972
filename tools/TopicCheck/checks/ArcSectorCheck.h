// The check of the topic "Arc length and sector area", from what the question shows: the radius
// and the central angle read off the drawn sector (its two radii, the radius label and the angle
// label inside the sector) or off the two equations r = ... and theta = ...; the arc length
// pi r a / 180 or the sector area pi r^2 a / 360 is then worked out again, exact in pi or to the
// tenth as the prompt asks.
#pragma once

#include <QString>

class MExpQuestion;
class MGenerator;
class MMathList;
class MShape;

class ArcSectorCheck
{
public:
    struct Shown
    {
        int radius = 0;
        // The central angle in degrees.
        double degrees = 0;
        QString unit;
    };

    // The arc length or, with sectorArea, the area of the sector shown.
    static double measureOf(const Shown& shown, bool sectorArea);
    // The sector a figure draws: two radii of equal length from one centre, the angle between
    // them on the side the angle label sits (so a reflex sector reads as reflex), which must be
    // the labelled angle; false with the fault otherwise.
    static bool readFigure(const MShape& figure, Shown& shown, QString& fault);
    // "r = 12 in, theta = 135°" (or theta as a multiple of pi).
    static bool readEquations(const MMathList& statement, Shown& shown, QString& fault);
    // The degrees an angle label or the right side of theta = ... shows.
    static bool angleOf(const MMathList& shown, double& degrees);

    bool read(const MExpQuestion& question, const MGenerator& set, QString& fault);
    bool readQuestion(const QString& prompt, const QString& directions, const MMathList& statement,
                      QString& fault);
    bool isRight(const MMathList& choice) const;
    QString answerFormFault(const MMathList& answer) const;

private:
    Shown m_shown;
    bool m_sectorArea = false;
    bool m_rounded = false;
    double m_measure = 0;
};
