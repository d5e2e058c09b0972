// The check of the topic "Inscribed Angles", from the figure and the statement. The drawn circle,
// its points and chords are read off the figure; each label is read as what it stands on (the
// angle between two chords at a point of the circle, or the arc between two neighbouring points)
// and what it shows (a measure, an expression in x or y, or the asked "?"). The arcs between
// neighbouring points are the unknowns, with x and y: every label, every diameter through the
// centre dot and every right-angle mark gives one linear equation (an inscribed angle is half
// its intercepted arc), the arcs add up to 360, and the asked quantity must follow from them
// alone. The drawing itself must agree: points on the circle, every labelled inscribed angle
// half its intercepted arc as drawn, every label equal to what it stands on at the answer's x
// and y. A State question is answered from where the angle's vertex lies.
#pragma once

#include "MPoint.h"

#include <QString>
#include <QStringList>

#include <vector>

class MExpQuestion;
class MGenerator;
class MLabel;
class MMathList;
class MShape;
struct CircleFigure;

class InscribedAnglesCheck
{
public:
    enum Asked
    {
        State,
        Measure,
        X,
        XAndY
    };

    // A linear equation over the unknowns: the arcs, then x, then y.
    struct Equation
    {
        std::vector<double> coefficients;
        double value = 0;
    };
    // Whether target . unknowns follows from the equations; its value then. False also when the
    // equations contradict each other (fault says which).
    static bool determined(const std::vector<Equation>& equations,
                           const std::vector<double>& target, double& value, QString& fault);

    bool readFigure(const MShape& figure, QString& fault);
    bool readStatement(const MMathList& statement, QString& fault);
    bool read(const MExpQuestion& question, const MGenerator& set, QString& fault);
    bool isRight(const MMathList& choice) const;
    QString answerFormFault(const MMathList& answer) const;

    Asked asked() const { return m_asked; }
    // The expected answer: the measure, x (and y); State: whether the angle is inscribed.
    double expectedValue() const { return m_expected[0]; }
    double expectedY() const { return m_expected[1]; }
    bool expectedInscribed() const { return m_inscribed; }

private:
    struct Lettered
    {
        MPoint at;
        QChar letter;
        bool onCircle = true;
    };
    // An angle at a point of the circle between two chords, by point indices.
    struct Corner
    {
        int vertex = -1;
        int armA = -1;
        int armB = -1;
    };

    // The steps of reading the figure: its points and chords (with the strokes of a right-angle
    // mark), the equations of the whole circle, of its diameters and of the mark, the points'
    // letters, and each measure label's equation or the asked target.
    bool readPointsAndChords(const CircleFigure& parts, std::vector<MPoint>& markPoints,
                             QString& fault);
    void addWholeAndDiameters();
    bool addRightAngleMark(const std::vector<MPoint>& markPoints, QString& fault);
    bool readLetters(const std::vector<const MLabel*>& labels,
                     std::vector<const MLabel*>& measures, QString& fault);
    bool addMeasureLabel(const MLabel& label, bool& anyY, QString& fault);
    // What a measure label stands on (half the intercepted arc, or an arc between neighbours)
    // and its drawn measure.
    bool standsOn(const MLabel& label, std::vector<double>& stands, double& drawn,
                  QString& fault) const;

    bool onCircle(const MPoint& p) const;
    // The index of the point standing at p, -1 for none.
    int pointAt(const MPoint& p) const;
    int pointNamed(QChar letter) const;
    double directionOf(const MPoint& p) const;
    // The arcs (coefficients over the unknowns) from point i counter-clockwise to point j.
    std::vector<double> arcBetween(int i, int j) const;
    std::vector<double> interceptedArc(const Corner& corner) const;
    double drawnArc(const std::vector<double>& arc) const;
    double drawnAngle(const Corner& corner) const;
    // The angle between neighbouring chords at point v that holds the direction towards.
    bool wedgeAt(int v, const MPoint& towards, Corner& corner) const;
    bool cornerToward(const MPoint& towards, Corner& corner) const;
    bool cornerOfLabel(const MLabel& label, Corner& corner) const;
    // A target named as the statement writes it ("m[angle ABC]", "m[arc AB]", "m[arc ABC]").
    bool namedTarget(const QString& typed, std::vector<double>& target, double& drawn) const;
    bool readChoice(const MMathList& choice, double& first, double& second, int& yes) const;

    MPoint m_centre;
    double m_radius = 0;
    std::vector<Lettered> m_points; // sorted by direction: on the circle first
    int m_onCircle = 0;
    std::vector<std::pair<int, int>> m_chords;
    std::vector<Equation> m_equations;
    std::vector<double> m_target;
    bool m_hasTarget = false;
    double m_drawnTarget = 0;
    Asked m_asked = Measure;
    double m_expected[2] = {0, 0};
    bool m_inscribed = false;
    // State questions: the angle's letters, vertex in the middle, and the intercepted arc.
    QString m_angleLetters;
    Corner m_stateCorner;
};
