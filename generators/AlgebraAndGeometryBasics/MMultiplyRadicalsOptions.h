// The options dialog of the topic "Multiplying Radical Expressions".
#pragma once

#include "MTopicOptions.h"

class QAbstractButton;
class QCheckBox;
class QGroupBox;

// Exchanges four of the six options; letters and absolute values have no control and are set
// by the presets only, and a stored product of two binomials has no button. Owned by its
// MMultiplyRadicalsGenerator.
class MMultiplyRadicalsOptions : public MTopicOptions
{
    Q_OBJECT

public:
    explicit MMultiplyRadicalsOptions(QWidget* parent = nullptr);

    void exchangeData(MDataExchange& dx) override;
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;

    // The dialog's copy of the options, which question making reads.
    int multipleChoice = 0;
    int sizePosition = 3;
    int coefficientMode = 1;
    int withVariables = 0;
    int absoluteValues = 0;
    int complexity = 1;

protected:
    void updateDependentControls() override;

private:
    QAbstractButton* m_coefficients = nullptr;
    QAbstractButton* m_complexity = nullptr;
};
