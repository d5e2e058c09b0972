#include "MAddRadicalsOptions.h"

#include "MDataExchange.h"
#include "MAddRadicalsGenerator.h"
#include "ui_MAddRadicalsOptions.h"

MAddRadicalsOptions::MAddRadicalsOptions(QWidget* parent) : MQueryOptions(parent), ui(new Ui::MAddRadicalsOptions)
{
    ui->setupUi(this);
    ui->numRange->setRange(0, 10);
    setupCommonControls();
}

MAddRadicalsOptions::~MAddRadicalsOptions()
{
    delete ui;
}

void MAddRadicalsOptions::exchangeData(MDataExchange& dx)
{
    MQueryOptions::exchangeData(dx);
    exchangeLineEditInt(dx, ui->quantity, quantity);
    exchangeRadioIndex(dx, ui->freeResponse, multipleChoice);
    exchangeSlider(dx, ui->numRange, sizePosition);
    exchangeRadioIndex(dx, ui->IDC_2, complexity);
    exchangeCheckBox(dx, ui->IDC_HAVECOEF, coefficients);
    exchangeCheckBox(dx, ui->IDC_LIKETERMS, likeRadicals);
}

void MAddRadicalsOptions::setEasyOptions()
{
    sizePosition = 6;
    complexity = 0;
    coefficients = 1;
    likeRadicals = 1;
}

void MAddRadicalsOptions::setMediumOptions()
{
    sizePosition = 4;
    complexity = 1;
    coefficients = 1;
    likeRadicals = 0;
}

void MAddRadicalsOptions::setHardOptions()
{
    sizePosition = 5;
    complexity = 2;
    coefficients = 1;
    likeRadicals = 0;
}

void MAddRadicalsOptions::updateSizeLabel()
{
    updateData(true);
    ui->rangeLabel->setText(QString::fromUtf8("±%1").arg(MAddRadicalsGenerator::sizeForPosition(sizePosition)));
}

void MAddRadicalsOptions::optionsChanged()
{
    updateSizeLabel();
    updateData(true);
    updateExamples();
}
