#include "MMultiplyRadicalsOptions.h"

#include "MDataExchange.h"
#include "MMultiplyRadicalsGenerator.h"
#include "ui_MMultiplyRadicalsOptions.h"

MMultiplyRadicalsOptions::MMultiplyRadicalsOptions(QWidget* parent) : MQueryOptions(parent), ui(new Ui::MMultiplyRadicalsOptions)
{
    ui->setupUi(this);
    ui->numRange->setRange(0, 10);
    setupCommonControls();
}

MMultiplyRadicalsOptions::~MMultiplyRadicalsOptions()
{
    delete ui;
}

void MMultiplyRadicalsOptions::exchangeData(MDataExchange& dx)
{
    MQueryOptions::exchangeData(dx);
    exchangeLineEditInt(dx, ui->quantity, quantity);
    exchangeRadioIndex(dx, ui->freeResponse, multipleChoice);
    exchangeSlider(dx, ui->numRange, sizePosition);
    exchangeRadioIndex(dx, ui->IDC_NEVER, coefficientMode);
    exchangeRadioIndex(dx, ui->IDC_MONMON, complexity);
}

void MMultiplyRadicalsOptions::setEasyOptions()
{
    sizePosition = 2;
    coefficientMode = 0;
    complexity = 0;
    withVariables = 0;
    absoluteValues = 0;
}

void MMultiplyRadicalsOptions::setMediumOptions()
{
    sizePosition = 2;
    coefficientMode = 1;
    complexity = 1;
    withVariables = 0;
    absoluteValues = 0;
}

void MMultiplyRadicalsOptions::setHardOptions()
{
    sizePosition = 4;
    coefficientMode = 2;
    complexity = 1;
    withVariables = 0;
    absoluteValues = 0;
}

void MMultiplyRadicalsOptions::updateSizeLabel()
{
    updateData(true);
    ui->rangeLabel->setText(QString::fromUtf8("±%1").arg(MMultiplyRadicalsGenerator::sizeForPosition(sizePosition)));
}

void MMultiplyRadicalsOptions::optionsChanged()
{
    updateSizeLabel();
    updateData(true);
    updateExamples();
}
