#include "MDivideRadicalsOptions.h"

#include "MDataExchange.h"
#include "MDivideRadicalsGenerator.h"
#include "ui_MDivideRadicalsOptions.h"

MDivideRadicalsOptions::MDivideRadicalsOptions(QWidget* parent) : MQueryOptions(parent), ui(new Ui::MDivideRadicalsOptions)
{
    ui->setupUi(this);
    ui->numRange->setRange(0, 10);
    setupCommonControls();
}

MDivideRadicalsOptions::~MDivideRadicalsOptions()
{
    delete ui;
}

void MDivideRadicalsOptions::exchangeData(MDataExchange& dx)
{
    MQueryOptions::exchangeData(dx);
    exchangeLineEditInt(dx, ui->quantity, quantity);
    exchangeRadioIndex(dx, ui->freeResponse, multipleChoice);
    exchangeSlider(dx, ui->numRange, sizePosition);
    exchangeRadioIndex(dx, ui->IDC_MONOMIALMONOMIAL, complexity);
    exchangeRadioIndex(dx, ui->IDC_NEVER, coefficientMode);
    exchangeCheckBox(dx, ui->IDC_MUSTMULT, mustMultiply);
}

void MDivideRadicalsOptions::setEasyOptions()
{
    sizePosition = 2;
    complexity = 0;
    coefficientMode = 1;
    withVariables = 0;
    absoluteValues = 0;
    mustMultiply = 0;
}

void MDivideRadicalsOptions::setMediumOptions()
{
    sizePosition = 4;
    complexity = 0;
    coefficientMode = 1;
    withVariables = 0;
    absoluteValues = 0;
    mustMultiply = 1;
}

void MDivideRadicalsOptions::setHardOptions()
{
    sizePosition = 2;
    complexity = 1;
    coefficientMode = 1;
    withVariables = 0;
    absoluteValues = 0;
    mustMultiply = 1;
}

void MDivideRadicalsOptions::updateSizeLabel()
{
    updateData(true);
    ui->rangeLabel->setText(QString::fromUtf8("±%1").arg(MDivideRadicalsGenerator::sizeForPosition(sizePosition)));
}

void MDivideRadicalsOptions::optionsChanged()
{
    updateSizeLabel();
    updateData(true);
    updateExamples();
}
