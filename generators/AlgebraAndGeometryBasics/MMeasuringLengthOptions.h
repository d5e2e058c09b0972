// The options dialog of the topic "Measuring Length".
#pragma once

#include "MTopicOptions.h"

class QAbstractButton;
class QCheckBox;
class QGroupBox;

// Exchanges the seven options. The step buttons follow the unit: a metric unit offers "1 cm"
// and "1 mm" only. Owned by its MMeasuringLengthGenerator.
class MMeasuringLengthOptions : public MTopicOptions
{
    Q_OBJECT

public:
    explicit MMeasuringLengthOptions(QWidget* parent = nullptr);

    void exchangeData(MDataExchange& dx) override;
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;

    // The dialog's copy of the options, which question making reads.
    int multipleChoice = 0;
    int unitKind = 2;
    int nearestIndex = 1;
    int wholePage = 0;
    int stateMaxError = 0;
    int statePercentError = 0;
    int rotateSegments = 1;

protected:
    void updateDependentControls() override;

private:
    QAbstractButton* m_unit = nullptr;
    QAbstractButton* m_nearest = nullptr;
    QAbstractButton* m_size = nullptr;
    QCheckBox* m_rotate = nullptr;
    QCheckBox* m_maxError = nullptr;
    QCheckBox* m_percentError = nullptr;
    QAbstractButton* m_nearestButtons[3] = {};
};
