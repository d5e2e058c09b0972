// The options dialog of the topic "Adding and Subtracting Radicals".
#pragma once

#include "MQueryOptions.h"

namespace Ui {
class MAddRadicalsOptions;
}

// Holds the dialog's copy of the options, which question making reads, and exchanges those that
// have controls. Owned by its MAddRadicalsGenerator.
class MAddRadicalsOptions : public MQueryOptions
{
    Q_OBJECT

public:
    explicit MAddRadicalsOptions(QWidget* parent = nullptr);
    ~MAddRadicalsOptions() override;

    void exchangeData(MDataExchange& dx) override;
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;

    int multipleChoice = 0;
    int sizePosition = 4;
    int complexity = 1;
    int coefficients = 1;
    int likeRadicals = 0;

public slots:
    void optionsChanged() override;
    void updateSizeLabel();

private:
    Ui::MAddRadicalsOptions* ui;
};
