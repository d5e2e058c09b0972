// The check of the topic "Solids: Identifying, Volume, and Area", from what a question shows: the
// solid's drawing with its labelled measures, or the sentence that describes it.
#pragma once

#include <QString>

#include <cmath>

class MExpQuestion;
class MGenerator;
class MMathList;
class MShape;

// The solid is told by its drawing: two polygon faces make a prism, a polygon with edges to one
// apex a pyramid, ellipses a cylinder (two and sides), a cone (one and sides) or a sphere (no
// sides); the base's side count and, for four sides, parallel sides and tick marks tell the rest.
// Each label counts for the part it sits on or that its leader points at: a base side, a lateral
// edge, or a red measure line (a height or slant height runs to the apex, a base altitude or
// apothem lies in the base, a radius or diameter across a round base). The measures follow from
// those numbers by the usual formulas, the base area from the labelled altitude or apothem as the
// page shows it; a round solid's measures keep pi as a coefficient when the directions say so,
// and every other answer is rounded as the directions ask.
class SolidsCheck
{
public:
    enum class Asked
    {
        Name,
        Volume,
        LateralArea,
        SurfaceArea,
        BothAreas
    };

    // What a solid shows: its type (1..14, as the names below) and the numbers read off it;
    // NaN for a number it does not show.
    struct Solid
    {
        int type = 0;
        QString unit;
        double height = NAN;
        double baseArea = NAN;
        double perimeter = NAN;
        // The lateral area of a pyramid: half the sum of each base side times its slant height.
        double pyramidLateral = NAN;
        double radius = NAN;
        double slantHeight = NAN;
    };

    // The measures of a solid; a round solid's are coefficients of pi. NaN where the solid
    // does not show enough to compute one; a sphere has no lateral area.
    struct Measures
    {
        double volume = NAN;
        double lateralArea = NAN;
        double surfaceArea = NAN;
        bool round = false;
    };

    bool read(const MExpQuestion& question, const MGenerator& set, QString& fault);
    // The question's prompt, the set's directions and the statement.
    bool read(const QString& prompt, const QString& directions, const MMathList& statement,
              QString& fault);
    bool isRight(const MMathList& choice) const;
    QString answerFormFault(const MMathList& answer) const;

    static QString solidName(int type);
    static Measures measuresOf(const Solid& solid);
    // A drawn solid, or the describing sentence (blanks as the page prints them).
    static bool readFigure(const MShape& figure, Solid& solid, QString& fault);
    static bool readDescription(const QString& sentence, Solid& solid, QString& fault);

private:
    // One measure of a choice ("52.5 cm³", "12π m²"): its value, and whether pi follows it.
    bool readMeasure(const QString& text, const QString& power, double& value, bool& pi) const;
    bool isRightMeasure(const QString& text, const QString& power, double expected) const;

    Asked m_asked = Asked::Name;
    int m_places = 2;
    bool m_keepPi = false;
    Solid m_solid;
    Measures m_measures;
};
