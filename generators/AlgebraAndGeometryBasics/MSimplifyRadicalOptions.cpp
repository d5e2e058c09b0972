#include "MSimplifyRadicalOptions.h"

#include "MDataExchange.h"
#include "MSimplifyRadicalGenerator.h"
#include "ui_MSimplifyRadicalOptions.h"

MSimplifyRadicalOptions::MSimplifyRadicalOptions(QWidget* parent)
    : MQueryOptions(parent), ui(new Ui::MSimplifyRadicalOptions)
{
    ui->setupUi(this);
    ui->numRange->setRange(0, 10);
    setupCommonControls();
}

MSimplifyRadicalOptions::~MSimplifyRadicalOptions()
{
    delete ui;
}

void MSimplifyRadicalOptions::exchangeData(MDataExchange& dx)
{
    MQueryOptions::exchangeData(dx);
    exchangeLineEditInt(dx, ui->quantity, quantity);
    exchangeRadioIndex(dx, ui->freeResponse, multipleChoice);
    exchangeSlider(dx, ui->numRange, sizePosition);
    exchangeCheckBox(dx, ui->IDC_HAVECOEF, coefficients);
    exchangeCheckBox(dx, ui->IDC_UNSIMPLIFIED, unsimplifiable);
}

void MSimplifyRadicalOptions::setEasyOptions()
{
    sizePosition = 3;
    variableCount = 0;
    coefficients = 0;
    unsimplifiable = 0;
    absoluteValues = 0;
}

void MSimplifyRadicalOptions::setMediumOptions()
{
    sizePosition = 5;
    variableCount = 0;
    coefficients = 1;
    unsimplifiable = 0;
    absoluteValues = 0;
}

void MSimplifyRadicalOptions::setHardOptions()
{
    sizePosition = 7;
    variableCount = 0;
    coefficients = 1;
    unsimplifiable = 1;
    absoluteValues = 1;
}

void MSimplifyRadicalOptions::updateSizeLabel()
{
    updateData(true);
    ui->rangeLabel->setText(QString::number(MSimplifyRadicalGenerator::sizeForPosition(sizePosition)));
}

void MSimplifyRadicalOptions::optionsChanged()
{
    updateSizeLabel();
    updateData(true);
    updateExamples();
}
