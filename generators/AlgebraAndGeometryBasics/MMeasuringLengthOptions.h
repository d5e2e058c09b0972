// The options dialog of the topic "Measuring Length".
#pragma once

#include "MQueryOptions.h"

namespace Ui {
class MMeasuringLengthOptions;
}

// Holds the dialog's copy of the seven options, which question making reads. The step buttons
// follow the unit: a metric unit offers "1 cm" and "1 mm" only. Owned by its
// MMeasuringLengthGenerator.
class MMeasuringLengthOptions : public MQueryOptions
{
    Q_OBJECT

public:
    explicit MMeasuringLengthOptions(QWidget* parent = nullptr);
    ~MMeasuringLengthOptions() override;

    void exchangeData(MDataExchange& dx) override;
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;

    int multipleChoice = 0;
    int unitKind = 2;
    int nearestIndex = 1;
    int wholePage = 0;
    int stateMaxError = 0;
    int statePercentError = 0;
    int rotateSegments = 1;

public slots:
    void optionsChanged() override;

private:
    Ui::MMeasuringLengthOptions* ui;
};
