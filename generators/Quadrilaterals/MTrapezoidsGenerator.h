// The topic "Trapezoids": a lettered trapezoid whose median, bases, angles or diagonals carry
// numbers or linear expressions in x; the student finds the median, a base, an angle, a diagonal
// or x from the median being half the sum of the bases, the angles along a leg adding to 180
// and, in an isosceles trapezoid, equal base angles and equal diagonals.
#pragma once

#include "CString.h"
#include "MExpression.h"
#include "MMathList.h"
#include "MMeasurementGenerator.h"
#include "MTopicGenerator.h"
#include "MTrapezoidsOptions.h"

#include <memory>

class MAttemptBudget;
class MExpQuestion;
class MLineSegment;
class MTrapezoid;

// Vertex numbering is MTrapezoid's: sides 2 (vertices 2 to 3) and 4 (vertices 4 to 1) are the
// bases, side 2 the shorter; sides 1 and 3 are the legs. makeQuestion reads the dialog's copy of
// the options, so the live samples follow the controls; the working members are state of one
// question, never saved. Every redraw of the figure spends from the question's attempt budget, as
// does the wrong-choice loop.
class MTrapezoidsGenerator : public MTopicGenerator<MMeasurementGenerator, MTrapezoidsOptions>
{
    M_DECLARE_SERIAL(MTrapezoidsGenerator)

public:
    static constexpr int kTopicCode = 463;

    MTrapezoidsGenerator();
    ~MTrapezoidsGenerator() override;

    MQuestion* makeQuestion() override;

    // The numbers shown for the shorter base, the median and the longer base of bases drawn
    // shortLength and longLength long, the shorter one shown as shorter: the median is half the
    // sum of the bases and never equals the shorter base. Decimal values are tenths.
    struct BaseAndMedian
    {
        double shorter = 0;
        double median = 0;
        double longer = 0;
    };
    static BaseAndMedian baseAndMedianFor(double shortLength, double longLength, double shorter,
                                          bool decimals);

private:
    bool makeProblem(MMathList& statement, MMathList& answer, qint32 ids[6],
                     MAttemptBudget& budget);
    bool buildFigure();
    BaseAndMedian baseAndMedianValues() const;
    void buildMedianQuestion();
    void buildBaseQuestion();
    void buildAngleQuestion();
    void buildDiagonalQuestion();
    MMathList trapezoidStatement();
    MMathList trapezoidAnswer() const;
    bool makeWrongAnswer(MMathList& choice) const;
    void setDirectionsAndDescription(MExpQuestion& question);
    // The vertex letters at 0-based positions i and j, in that order.
    CString segmentName(int i, int j) const;
    // Every label inside an angle stands clearly nearer one corner than any other, and read as
    // that corner's measure it gives that corner's angle: no reader takes a label for the
    // neighbouring angle's. The "?" reads as the angle asked for.
    bool angleLabelsReadClearly() const;
    // The median's label, at its middle.
    void labelMedian(const MExpression& value);
    void labelMedianUnknown();
    // The measure of the angle at vertex i (1-based), drawn and rounded to whole degrees.
    int roundedAngle(int i) const;

    // The options this question reads: the dialog's copy, brought into range.
    MTrapezoidsValues m_current;
    std::unique_ptr<MTrapezoid> m_figure;
    MLineSegment* m_median = nullptr;
    // Four vertex letters, then the two midpoint letters.
    CString m_letters;
    MExpression m_x;
    int m_xValue = 0;
    double m_answerValue = -99;
    MMathList m_findList;
    MMathList m_given1;
    MMathList m_given2;
    bool m_restart = false;
};
