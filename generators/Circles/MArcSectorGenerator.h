// The topic "Arc length and sector area": the length of a sector's arc or the sector's area from
// its radius and central angle, drawn or given as two equations, exact in pi or to the tenth.
#pragma once

#include "CString.h"
#include "MArcSectorOptions.h"
#include "MGenerator.h"
#include "MTopicGenerator.h"

class MAttemptBudget;
class MMathList;
class MShape;

// Its options are the MArcSectorValues members, saved, clamped and copied to the dialog by the
// topic kit; makeQuestion reads the dialog's copy. The radius, angle and unit belong to the
// question being made and are never saved.
class MArcSectorGenerator : public MTopicGenerator<MGenerator, MArcSectorOptions>
{
    M_DECLARE_SERIAL(MArcSectorGenerator)

public:
    static constexpr int kTopicCode = 474;
    // Radius of the drawn circle, and of the angle mark, in drawing units.
    static constexpr double kDrawnRadius = 800;
    static constexpr double kMarkRadius = 200;

    MArcSectorGenerator();
    ~MArcSectorGenerator() override;

    MQuestion* makeQuestion() override;

    // The arc length (arcFormula) pi r a / 180 or the sector area pi r^2 a / 360, exact in pi or,
    // with rounded, to the tenth with one decimal always shown; then " " and the unit, squared
    // unless linearUnit.
    static MMathList measureValue(int r, int angle, bool arcFormula, bool linearUnit, bool rounded,
                                  const CString& unit);
    // The drawn sector, centred at the origin, its first radius at startAngle degrees; the
    // angle's measure inside the sector, or beyond the arc where the sector is too narrow.
    static MShape* makeFigure(int radius, int angle, const CString& unit, int startAngle,
                              bool inDegrees, bool sectorArea);
    // A central angle: a multiple of 45 (45..315), of 30 (60..300) or of 15 (30..315), never
    // 180; false when the budget ran out first.
    static bool drawCentralAngle(int& angle, MAttemptBudget& budget);

private:
    bool setUpQuestion(MMathList& statement, MMathList& answer, qint32 ids[6],
                       MAttemptBudget& budget);
    static MShape* drawFigure(int radius, int angle, const CString& unit, int startAngle,
                              bool inDegrees, bool sectorArea, double labelDistance);
    void buildStatement(MMathList& statement) const;
    bool makeWrongChoice(MMathList& out) const;

    int radius = 0;
    int centralAngle = 0;
    CString unit;
};
