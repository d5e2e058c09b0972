// The topic "Measuring Length": one line segment printed at true size, to be measured with a ruler.
#pragma once

#include "MExpression.h"
#include "MMathList.h"
#include "MMeasurementGenerator.h"
#include "MMeasuringLengthOptions.h"
#include "MTopicGenerator.h"

class MExpQuestion;

// Saves its options after the base part (version 1); makeQuestion reads the dialog's
// copy, which optionsToDialog fills, so the live samples follow the controls. Owns its dialog
// through the topic base. The working members are state of one question, never saved.
class MMeasuringLengthGenerator
    : public MTopicGenerator<MMeasurementGenerator, MMeasuringLengthOptions>
{
    M_DECLARE_SERIAL(MMeasuringLengthGenerator)

public:
    static constexpr int kTopicCode = 422;
    static constexpr qint32 kOptionsVersion = 1;

    MMeasuringLengthGenerator();

    void serialize(CArchive& ar) override;
    int setAnswerFormat(int format) override;
    MQuestion* makeQuestion() override;
    void optionsToDialog() override;
    void optionsFromDialog() override;

    // Saved options, in file order.
    qint32 multipleChoice = 0;
    qint32 unitKind = 2;
    qint32 nearestIndex = 1;
    qint32 wholePage = 0;
    qint32 stateMaxError = 0;
    qint32 statePercentError = 0;
    qint32 rotateSegments = 1;

private:
    // Brings loaded values into the ranges the controls and builders know.
    void normaliseOptions();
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
