// The options dialog of the topic "Simplifying Radicals".
#pragma once

#include "MTopicOptions.h"

class QAbstractButton;
class QCheckBox;
class QGroupBox;

// Exchanges four of the six options; the letter count and absolute values have no control and
// are set by the presets only. Owned by its MSimplifyRadicalGenerator.
class MSimplifyRadicalOptions : public MTopicOptions
{
    Q_OBJECT

public:
    explicit MSimplifyRadicalOptions(QWidget* parent = nullptr);

    void exchangeData(MDataExchange& dx) override;
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;

    // The dialog's copy of the options, which question making reads.
    int multipleChoice = 0;
    int variableCount = 0;
    int sizePosition = 3;
    int coefficients = 0;
    int unsimplifiable = 0;
    int absoluteValues = 0;

protected:
    void updateDependentControls() override;

private:
    QCheckBox* m_haveCoefficients = nullptr;
    QCheckBox* m_unsimplified = nullptr;
};
