// The options dialog of the topic "Solving Multi-Step Equations".
#pragma once

#include "MTopicOptions.h"

#include <QList>

class QAbstractButton;
class QCheckBox;
class QGroupBox;

// Exchanges the seven options. The side buttons are disabled while the letter stands on both
// sides (the stored side still applies); the presets go back to integers. Owned by its
// MMultiStepEquationsGenerator.
class MMultiStepEquationsOptions : public MTopicOptions
{
    Q_OBJECT

public:
    explicit MMultiStepEquationsOptions(QWidget* parent = nullptr);

    void exchangeData(MDataExchange& dx) override;
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;

    // The dialog's copy of the options, which question making reads.
    int multipleChoice = 0;
    int sizePosition = 5;
    int numberFormat = 0;
    int variableSide = 2;
    int complexity = 1;
    int bothSides = 0;
    int identities = 1;

protected:
    void updateDependentControls() override;

private:
    void splitComplexityColumns();
    QAbstractButton* m_numberFormat = nullptr;
    QAbstractButton* m_side = nullptr;
    QAbstractButton* m_complexity = nullptr;
    QAbstractButton* m_bothSides = nullptr;
    QCheckBox* m_identities = nullptr;
    QList<QAbstractButton*> m_sideButtons;
};
