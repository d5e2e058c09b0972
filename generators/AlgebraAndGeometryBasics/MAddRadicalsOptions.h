// The options dialog of the topic "Adding and Subtracting Radicals".
#pragma once

#include "MTopicOptions.h"

class QAbstractButton;
class QCheckBox;
class QGroupBox;

// Exchanges the five options with their controls. Owned by its MAddRadicalsGenerator.
class MAddRadicalsOptions : public MTopicOptions
{
    Q_OBJECT

public:
    explicit MAddRadicalsOptions(QWidget* parent = nullptr);

    void exchangeData(MDataExchange& dx) override;
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;

    // The dialog's copy of the options, which question making reads.
    int multipleChoice = 0;
    int sizePosition = 4;
    int complexity = 1;
    int coefficients = 1;
    int likeRadicals = 0;

protected:
    void updateDependentControls() override;

private:
    QCheckBox* m_haveCoefficients = nullptr;
    QCheckBox* m_likeTerms = nullptr;
    QAbstractButton* m_complexity = nullptr;
};
