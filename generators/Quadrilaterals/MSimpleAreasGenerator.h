// The topic "Area of Triangles and Quadrilaterals": the area of a drawn triangle, square,
// rectangle, parallelogram or trapezoid from the dimensions written on it, or a missing dimension
// from the area, possibly with the dimensions in two units.
#pragma once

#include "CString.h"
#include "MDeferredChoicesGenerator.h"
#include "MFigureColours.h"
#include "MMathList.h"
#include "MPolygon.h"
#include "MSimpleAreasOptions.h"
#include "MTopicGenerator.h"

#include <memory>

class MAttemptBudget;
class MGeometryElement;
class MLabel;

// Shape codes follow the five shape options: 0 triangle, 1 square, 2 rectangle, 3 parallelogram,
// 4 trapezoid. Dimensions are kept in the question's unit (the larger one when units mix) except
// while a builder writes them, when mixUnits has moved one into the smaller unit. makeQuestion
// reads the dialog's copy of the options, so the live samples follow the controls; the working
// members are state of one question, never saved.
class MSimpleAreasGenerator : public MTopicGenerator<MDeferredChoicesGenerator, MSimpleAreasOptions>
{
    M_DECLARE_SERIAL(MSimpleAreasGenerator)

public:
    static constexpr int kTopicCode = 464;

    // The largest number of a "Size of numbers" position: 3 .. 200, or 13 outside it.
    static int largestNumber(int position);

    MQuestion* makeQuestion() override;

protected:
    void applyConsistencyRules() override { keepConsistent(); }

private:
    static constexpr int kLabelPoints = 9;

    static bool isRightAngle(double angle);
    // Right angles are drawn with their bracket; angles just off a right one would look right.
    static bool isNearlyRight(double angle);
    // The double nearest the tenth: sums of tenths miss it by a bit, and two such values would
    // read alike on the page while comparing unequal.
    static double shownTenth(double value);
    // A dimension's number and unit, at 9 points, to the tenth.
    static MLabel numberLabel(double value, const CString& unit, int colour);

    bool makeAreaProblem(MAttemptBudget& budget);
    // One figure each; false when a draw loop ran out of budget.
    bool makeAreaFigure(MAttemptBudget& budget);
    bool makeMissingMeasureFigure(MAttemptBudget& budget);
    bool areaTriangle(MAttemptBudget& budget);
    void areaRectangle();
    void areaParallelogram();
    void areaTrapezoid();
    bool missingTriangle(MAttemptBudget& budget);
    void missingRectangle();
    void missingParallelogram();
    void missingTrapezoid();
    void finishMissingMeasure();

    // Base and height drawn together within a ratio of 4; false out of budget.
    bool drawBaseAndHeight(MAttemptBudget& budget);
    // The trapezoid of both builders from the drawn base and height.
    void buildTrapezoid();
    // The altitude of the trapezoid: a leg with a red bracket when a base angle is right.
    MLineSegment* trapezoidAltitude();
    double fitFigure();
    void mixUnits();
    void labelSideMeasure(int side, double scale);
    // A dimension label (9 points) beside side i; the given colour.
    void labelSideValue(int side, double value, const CString& unit, int colour = 0);
    // The "? unit" label of the missing dimension.
    MLabel questionLabel(const CString& unit) const;
    // The missing value from the formula's value, converted once for each small unit among the
    // two concerned, rounded to the tenth, and kept with its unit.
    double keepMissing(double value, const CString& ownUnit, const CString& otherUnit);
    // The dimension back in the question's unit when it was written in the small one.
    double inQuestionUnit(double value, const CString& unit) const;
    MMathList missingValueChoice(double value) const;
    MMathList areaText(double area) const;

    qint32 identityValues[6] = {};
    MMathList statement;
    MMathList answer;
    int largest = 12;

    int m_nShape = 0;
    std::unique_ptr<MPolygon> m_pFigure;
    double m_dHeight = 0;
    double m_dBase = 0;
    double m_dBase2 = 0;
    double m_dArea = 0;
    double m_dScale = 0;
    double m_dMissingValue = 0;
    CString m_strMissingUnit;
    CString m_strUnit;
    CString m_strSmallUnit;
    double m_dUnitFactor = 1;
    bool m_bMixedUnits = false;
    CString m_strHeightUnit;
    CString m_strBaseUnit;
    CString m_strBase2Unit;
};
