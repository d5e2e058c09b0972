#include "MMultiplyRadicalsOptions.h"

#include "MDataExchange.h"
#include "MMultiplyRadicalsGenerator.h"
#include "MTopicOptionsForm.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QSlider>
#include <QVBoxLayout>

MMultiplyRadicalsOptions::MMultiplyRadicalsOptions(QWidget* parent) : MTopicOptions(parent)
{
    setObjectName(QStringLiteral("MMultiplyRadicalsOptions"));
    if (!formWanted())
        return;
    m_form->setupUi(this);
    m_form->addSizeOfNumbersRow(10, tr("Size of numbers:"), "label_4");
    m_form->optionsGroup->setTitle(tr("Options"));
    auto* coefficientsGroup = new QGroupBox(tr("Radicals have coefficients"));
    coefficientsGroup->setObjectName(QStringLiteral("groupBox_Radicals_have_coefficients"));
    new QVBoxLayout(coefficientsGroup);
    m_form->optionsGroup->layout()->addWidget(coefficientsGroup);
    m_coefficients = m_form->addRadioGroup(coefficientsGroup, "buttonGroup8",
                                           {"IDC_NEVER", "IDC_SOMETIMES", "IDC_ALWAYS"},
                                           {tr("Never"), tr("Sometimes"), tr("Always")});
    m_form->complexityGroup->setTitle(tr("Complexity"));
    m_complexity =
        m_form->addRadioGroup(m_form->complexityGroup, "buttonGroup9", {"IDC_MONMON", "IDC_MONBI"},
                              {tr("Monomial x Monomial"), tr("Monomial x Binomial")});
    setWindowTitle(tr("Multiplying Radical Expressions"));
    setupCommonControls();
}

void MMultiplyRadicalsOptions::exchangeData(MDataExchange& dx)
{
    exchangeCommon(dx, multipleChoice);
    exchangeSlider(dx, m_form->numRange, sizePosition);
    exchangeRadioIndex(dx, m_coefficients, coefficientMode);
    exchangeRadioIndex(dx, m_complexity, complexity);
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

void MMultiplyRadicalsOptions::updateDependentControls()
{
    if (m_form->rangeLabel)
        m_form->rangeLabel->setText(QString::fromUtf8("±%1").arg(
            MMultiplyRadicalsGenerator::sizeForPosition(sizePosition)));
}
