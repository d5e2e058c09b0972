// The options dialog of the topic "Dividing Radical Expressions".
#pragma once

#include "MQueryOptions.h"

namespace Ui {
class MDivideRadicalsOptions;
}

// Holds the dialog's copy of the options, which question making reads, and exchanges those that
// have controls. Owned by its MDivideRadicalsGenerator.
class MDivideRadicalsOptions : public MQueryOptions
{
    Q_OBJECT

public:
    explicit MDivideRadicalsOptions(QWidget* parent = nullptr);
    ~MDivideRadicalsOptions() override;

    void exchangeData(MDataExchange& dx) override;
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;

    int multipleChoice = 0;
    int sizePosition = 2;
    int withVariables = 0;
    int absoluteValues = 0;
    int complexity = 0;
    int coefficientMode = 1;
    int mustMultiply = 0;

public slots:
    void optionsChanged() override;
    void updateSizeLabel();

private:
    Ui::MDivideRadicalsOptions* ui;
};
