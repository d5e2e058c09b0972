// The options dialog of the topic "Trapezoids".
#pragma once

#include "MTopicOptionsOf.h"

class QAbstractButton;

// The four options, in saved order, with the set's defaults: free response, "median", the
// length of the median, numeric.
struct MTrapezoidsValues
{
    qint32 multipleChoice = 0;
    // 0 the segment joining the legs' midpoints is called "median", 1 "midsegment"
    qint32 terminology = 0;
    // 0 median, 1 a base, 2 angles of an isosceles trapezoid, 3 angles of any trapezoid,
    // 4 diagonals of an isosceles trapezoid
    qint32 find = 0;
    // 0 numeric, 1 solve for x, 2 find the measurement after solving for x
    qint32 answerForm = 0;

    static const TopicOptionTable<MTrapezoidsValues>& optionTable();
};

// The first question kind's caption follows the terminology. Owned by its MTrapezoidsGenerator.
class MTrapezoidsOptions : public MTopicOptionsOf<MTrapezoidsValues>
{
    Q_OBJECT

public:
    using Values = MTrapezoidsValues;
    using Values::find;

    explicit MTrapezoidsOptions(QWidget* parent = nullptr);

    void exchangeData(MDataExchange& dx) override;

protected:
    void updateDependentControls() override;

private:
    QAbstractButton* m_terminology = nullptr;
    QAbstractButton* m_find = nullptr;
    QAbstractButton* m_answerForm = nullptr;
};
