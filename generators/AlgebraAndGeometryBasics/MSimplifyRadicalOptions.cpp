#include "MSimplifyRadicalOptions.h"

#include "MDataExchange.h"
#include "MSimplifyRadicalGenerator.h"
#include "MTopicOptionsForm.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QSlider>
#include <QVBoxLayout>

MSimplifyRadicalOptions::MSimplifyRadicalOptions(QWidget* parent) : MTopicOptions(parent)
{
    setObjectName(QStringLiteral("MSimplifyRadicalOptions"));
    if (!formWanted())
        return;
    m_form->setupUi(this);
    m_form->addSizeOfNumbersRow(10, tr("Size of numbers:"), "label_2");
    m_form->optionsGroup->setTitle(tr("Options"));
    m_haveCoefficients =
        m_form->addCheckBox(m_form->optionsGroup, "IDC_HAVECOEF", tr("Radicals have coefficients"));
    m_unsimplified = m_form->addCheckBox(m_form->optionsGroup, "IDC_UNSIMPLIFIED",
                                         tr("Include radicals that cannot be simplified"));
    m_form->complexityGroup->hide();
    setWindowTitle(tr("Simplifying Radicals"));
    setupCommonControls();
}

void MSimplifyRadicalOptions::exchangeData(MDataExchange& dx)
{
    exchangeCommon(dx, multipleChoice);
    exchangeSlider(dx, m_form->numRange, sizePosition);
    exchangeCheckBox(dx, m_haveCoefficients, coefficients);
    exchangeCheckBox(dx, m_unsimplified, unsimplifiable);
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

void MSimplifyRadicalOptions::updateDependentControls()
{
    if (m_form->rangeLabel)
        m_form->rangeLabel->setText(
            QString::fromUtf8("%1").arg(MSimplifyRadicalGenerator::sizeForPosition(sizePosition)));
}
