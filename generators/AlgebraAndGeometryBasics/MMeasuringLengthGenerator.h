// The topic "Measuring Length": one line segment printed at true size, to be measured with a ruler.
#pragma once

#include "MExpression.h"
#include "MMathList.h"
#include "MMeasurementGenerator.h"
#include "MMeasuringLengthOptions.h"
#include "MTopicGenerator.h"

class MExpQuestion;

// Its options are the MMeasuringLengthValues members, saved, clamped and copied to the dialog by
// the topic kit; makeQuestion reads the dialog's copy, so the live samples follow the controls.
// Owns its dialog through the topic base. The working members are state of one question, never
// saved.
class MMeasuringLengthGenerator
    : public MTopicGenerator<MMeasurementGenerator, MMeasuringLengthOptions>
{
    M_DECLARE_SERIAL(MMeasuringLengthGenerator)

public:
    static constexpr int kTopicCode = 422;

    MQuestion* makeQuestion() override;

protected:
    // Metric units have two steps: a third step index means the finer one, as the dialog does.
    void applyConsistencyRules() override;

private:
    // Logical units (1/1440 inch) per unit of length of the chosen unit.
    double unitsPerLength() const;
    void makeMeasurement(MMathList& statement, MMathList& answer, qint32 ids[4]);
    MMathList buildSegmentFigure();
    MMathList buildMeasurementAnswer(double length, double error, double percent) const;
    MExpression measureExpression(double value) const;
    // False when no other length near the answer exists.
    bool buildWrongMeasurement(MMathList& choice) const;
    void setMeasuringTexts(MExpQuestion* question);

    double segmentLength = 0;
    double precision = 1;
    double minLength = 0;
    double maxLength = 0;
    double maxError = 0;
    double drawnLength = 0;
};
