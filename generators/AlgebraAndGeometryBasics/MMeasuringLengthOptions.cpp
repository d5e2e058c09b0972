#include "MMeasuringLengthOptions.h"

#include "MDataExchange.h"
#include "ui_MMeasuringLengthOptions.h"

MMeasuringLengthOptions::MMeasuringLengthOptions(QWidget* parent)
    : MQueryOptions(parent), ui(new Ui::MMeasuringLengthOptions)
{
    ui->setupUi(this);
    setupCommonControls();
}

MMeasuringLengthOptions::~MMeasuringLengthOptions()
{
    delete ui;
}

void MMeasuringLengthOptions::exchangeData(MDataExchange& dx)
{
    MQueryOptions::exchangeData(dx);
    exchangeLineEditInt(dx, ui->quantity, quantity);
    exchangeRadioIndex(dx, ui->freeResponse, multipleChoice);
    exchangeRadioIndex(dx, ui->IDC_INCHES, unitKind);
    exchangeRadioIndex(dx, ui->IDC_OPTION1, nearestIndex);
    exchangeRadioIndex(dx, ui->IDC_HALF, wholePage);
    exchangeCheckBox(dx, ui->IDC_ERRORAmount, stateMaxError);
    exchangeCheckBox(dx, ui->IDC_ERRORPERCENT, statePercentError);
    exchangeCheckBox(dx, ui->IDC_ROTATE, rotateSegments);
}

void MMeasuringLengthOptions::setEasyOptions()
{
    unitKind = 1;
    nearestIndex = 0;
    wholePage = 0;
    stateMaxError = 0;
    statePercentError = 0;
}

void MMeasuringLengthOptions::setMediumOptions()
{
    unitKind = 2;
    nearestIndex = 1;
    wholePage = 0;
    stateMaxError = 1;
    statePercentError = 1;
}

void MMeasuringLengthOptions::setHardOptions()
{
    unitKind = 0;
    nearestIndex = 2;
    wholePage = 1;
    stateMaxError = 1;
    statePercentError = 1;
}

void MMeasuringLengthOptions::optionsChanged()
{
    updateData(true);
    if (unitKind != 0) {
        if (nearestIndex == 2) {
            nearestIndex = 1;
            ui->IDC_OPTION2->setChecked(true);
        }
        ui->IDC_OPTION3->setEnabled(true);
        ui->IDC_OPTION3->hide();
        ui->IDC_OPTION1->setText(tr("1 cm"));
        ui->IDC_OPTION2->setText(tr("1 mm"));
    } else {
        ui->IDC_OPTION3->setEnabled(true);
        ui->IDC_OPTION3->show();
        ui->IDC_OPTION1->setText(tr("1/8 inch"));
        ui->IDC_OPTION2->setText(tr("1/16 inch"));
        ui->IDC_OPTION3->setText(tr("1/32 inch"));
    }
    updateData(true);
    updateExamples();
}
