// The options dialog of the topic "Multiplying Radical Expressions".
#pragma once

#include "MQueryOptions.h"

namespace Ui {
class MMultiplyRadicalsOptions;
}

// Holds the dialog's copy of the options, which question making reads, and exchanges those that
// have controls. Owned by its MMultiplyRadicalsGenerator.
class MMultiplyRadicalsOptions : public MQueryOptions
{
    Q_OBJECT

public:
    explicit MMultiplyRadicalsOptions(QWidget* parent = nullptr);
    ~MMultiplyRadicalsOptions() override;

    void exchangeData(MDataExchange& dx) override;
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;

    int multipleChoice = 0;
    int sizePosition = 3;
    int coefficientMode = 1;
    int withVariables = 0;
    int absoluteValues = 0;
    int complexity = 1;

public slots:
    void optionsChanged() override;
    void updateSizeLabel();

private:
    Ui::MMultiplyRadicalsOptions* ui;
};
