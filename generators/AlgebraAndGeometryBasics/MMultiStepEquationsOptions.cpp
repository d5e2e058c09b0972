#include "MMultiStepEquationsOptions.h"

#include "MDataExchange.h"
#include "MMultiStepEquationsGenerator.h"
#include "ui_MMultiStepEquationsOptions.h"

MMultiStepEquationsOptions::MMultiStepEquationsOptions(QWidget* parent)
    : MQueryOptions(parent), ui(new Ui::MMultiStepEquationsOptions)
{
    ui->setupUi(this);
    ui->numRange->setRange(0, 13);
    setupCommonControls();
}

MMultiStepEquationsOptions::~MMultiStepEquationsOptions()
{
    delete ui;
}

void MMultiStepEquationsOptions::exchangeData(MDataExchange& dx)
{
    MQueryOptions::exchangeData(dx);
    exchangeLineEditInt(dx, ui->quantity, quantity);
    exchangeRadioIndex(dx, ui->freeResponse, multipleChoice);
    exchangeSlider(dx, ui->numRange, sizePosition);
    exchangeRadioIndex(dx, ui->IDC_LEFT, variableSide);
    exchangeRadioIndex(dx, ui->IDC_NODIST, complexity);
    exchangeRadioIndex(dx, ui->IDC_ONESIDE, bothSides);
    exchangeCheckBox(dx, ui->IDC_IDENTITYNOSOLUTION, identities);
    exchangeRadioIndex(dx, ui->IDC_INTEGERS, numberFormat);
}

// Presets always go back to integers and to the letter on either side.
void MMultiStepEquationsOptions::setPreset(int position, int distribute, int twoSides,
                                           int withIdentities)
{
    sizePosition = position;
    numberFormat = 0;
    variableSide = 2;
    complexity = distribute;
    bothSides = twoSides;
    identities = withIdentities;
}

void MMultiStepEquationsOptions::setEasyOptions()
{
    setPreset(3, 0, 0, 0);
}

void MMultiStepEquationsOptions::setMediumOptions()
{
    setPreset(5, 1, 1, 1);
}

void MMultiStepEquationsOptions::setHardOptions()
{
    setPreset(8, 2, 1, 1);
}

void MMultiStepEquationsOptions::optionsChanged()
{
    updateData(true);
    ui->rangeLabel->setText(QString::fromUtf8("±%1").arg(
        MMultiStepEquationsGenerator::sizeForPosition(sizePosition)));
    const bool sideButtons = bothSides == 0;
    ui->IDC_LEFT->setEnabled(sideButtons);
    ui->IDC_RIGHT->setEnabled(sideButtons);
    ui->IDC_EITHER->setEnabled(sideButtons);
    updateExamples();
}
