// The options dialog of the topic "Dividing Radical Expressions".
#pragma once

#include "MTopicOptions.h"

class QAbstractButton;
class QCheckBox;
class QGroupBox;

// Exchanges five of the seven options; letters and absolute values have no control and are set
// by the presets only, and the stored quotients over a binomial have no button. Owned by its
// MDivideRadicalsGenerator.
class MDivideRadicalsOptions : public MTopicOptions
{
    Q_OBJECT

public:
    explicit MDivideRadicalsOptions(QWidget* parent = nullptr);

    void exchangeData(MDataExchange& dx) override;
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;

    // The dialog's copy of the options, which question making reads.
    int multipleChoice = 0;
    int sizePosition = 2;
    int withVariables = 0;
    int absoluteValues = 0;
    int complexity = 0;
    int coefficientMode = 1;
    int mustMultiply = 0;

protected:
    void updateDependentControls() override;

private:
    QAbstractButton* m_coefficients = nullptr;
    QAbstractButton* m_complexity = nullptr;
    QCheckBox* m_mustMultiply = nullptr;
};
