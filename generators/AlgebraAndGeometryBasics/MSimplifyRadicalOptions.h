// The options dialog of the topic "Simplifying Radicals".
#pragma once

#include "MQueryOptions.h"

namespace Ui {
class MSimplifyRadicalOptions;
}

// Holds the dialog's copy of the six options, in the generator's order, which question making
// reads; exchanges the four that have controls. Owned by its MSimplifyRadicalGenerator.
class MSimplifyRadicalOptions : public MQueryOptions
{
    Q_OBJECT

public:
    explicit MSimplifyRadicalOptions(QWidget* parent = nullptr);
    ~MSimplifyRadicalOptions() override;

    void exchangeData(MDataExchange& dx) override;
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;

    int multipleChoice = 0;
    int variableCount = 0;
    int sizePosition = 3;
    int coefficients = 0;
    int unsimplifiable = 0;
    int absoluteValues = 0;

public slots:
    void optionsChanged() override;
    void updateSizeLabel();

private:
    Ui::MSimplifyRadicalOptions* ui;
};
