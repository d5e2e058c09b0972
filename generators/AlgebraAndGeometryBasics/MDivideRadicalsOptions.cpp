#include "MDivideRadicalsOptions.h"

#include "MDataExchange.h"
#include "MDivideRadicalsGenerator.h"
#include "MTopicOptionsForm.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QSlider>
#include <QVBoxLayout>

MDivideRadicalsOptions::MDivideRadicalsOptions(QWidget* parent) : MTopicOptions(parent)
{
    setObjectName(QStringLiteral("MDivideRadicalsOptions"));
    if (!formWanted())
        return;
    m_form->setupUi(this);
    m_form->addSizeOfNumbersRow(10, tr("Size of numbers:"), "label_5");
    m_form->optionsGroup->setTitle(tr("Options"));
    auto* row = new QHBoxLayout;
    auto* coefficientsGroup = new QGroupBox(tr("Radicals have coefficients"));
    coefficientsGroup->setObjectName(QStringLiteral("groupBox_Radicals_have_coefficients"));
    new QVBoxLayout(coefficientsGroup);
    row->addWidget(coefficientsGroup);
    m_coefficients = m_form->addRadioGroup(coefficientsGroup, "buttonGroup10",
                                           {"IDC_NEVER", "IDC_SOMETIMES", "IDC_ALWAYS"},
                                           {tr("Never"), tr("Sometimes"), tr("Always")});
    m_mustMultiply = new QCheckBox(tr("Rationalizing requires multiplying"));
    m_mustMultiply->setObjectName(QStringLiteral("IDC_MUSTMULT"));
    row->addWidget(m_mustMultiply, 0, Qt::AlignTop);
    static_cast<QBoxLayout*>(m_form->optionsGroup->layout())->addLayout(row);
    m_form->complexityGroup->setTitle(tr("Complexity"));
    m_complexity = m_form->addRadioGroup(
        m_form->complexityGroup, "buttonGroup11", {"IDC_MONOMIALMONOMIAL", "IDC_BINOMIALMONOMIAL"},
        {tr("Monomial over monomial"), tr("Binomial over monomial")});
    setWindowTitle(tr("Dividing Radical Expressions"));
    setupCommonControls();
}

void MDivideRadicalsOptions::exchangeData(MDataExchange& dx)
{
    exchangeCommon(dx, multipleChoice);
    exchangeSlider(dx, m_form->numRange, sizePosition);
    exchangeRadioIndex(dx, m_complexity, complexity);
    exchangeRadioIndex(dx, m_coefficients, coefficientMode);
    exchangeCheckBox(dx, m_mustMultiply, mustMultiply);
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

void MDivideRadicalsOptions::updateDependentControls()
{
    if (m_form->rangeLabel)
        m_form->rangeLabel->setText(
            QString::fromUtf8("±%1").arg(MDivideRadicalsGenerator::sizeForPosition(sizePosition)));
}
