// The options dialog of the topic "Solving Multi-Step Equations".
#pragma once

#include "MQueryOptions.h"

namespace Ui {
class MMultiStepEquationsOptions;
}

// Holds the dialog's copy of the seven options, which question making reads. The side buttons
// are disabled while the letter stands on both sides (the stored side still applies). Owned by
// its MMultiStepEquationsGenerator.
class MMultiStepEquationsOptions : public MQueryOptions
{
    Q_OBJECT

public:
    explicit MMultiStepEquationsOptions(QWidget* parent = nullptr);
    ~MMultiStepEquationsOptions() override;

    void exchangeData(MDataExchange& dx) override;
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;

    int multipleChoice = 0;
    int sizePosition = 5;
    int numberFormat = 0;
    int variableSide = 2;
    int complexity = 1;
    int bothSides = 0;
    int identities = 1;

public slots:
    void optionsChanged() override;

private:
    void setPreset(int position, int distribute, int twoSides, int withIdentities);

    Ui::MMultiStepEquationsOptions* ui;
};
