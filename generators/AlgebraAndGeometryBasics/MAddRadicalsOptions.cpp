#include "MAddRadicalsOptions.h"

#include "MAddRadicalsGenerator.h"
#include "MDataExchange.h"
#include "MTopicOptionsForm.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QSlider>
#include <QVBoxLayout>

MAddRadicalsOptions::MAddRadicalsOptions(QWidget* parent) : MTopicOptions(parent)
{
    setObjectName(QStringLiteral("MAddRadicalsOptions"));
    if (!formWanted())
        return;
    m_form->setupUi(this);
    m_form->addSizeOfNumbersRow(10, tr("Size of numbers:"), "label_3");
    m_form->optionsGroup->setTitle(tr("Options"));
    m_haveCoefficients =
        m_form->addCheckBox(m_form->optionsGroup, "IDC_HAVECOEF", tr("Radicals have coefficients"));
    m_likeTerms = m_form->addCheckBox(m_form->optionsGroup, "IDC_LIKETERMS",
                                      tr("Radicals are already \"like\" radicals"));
    m_form->complexityGroup->setTitle(tr("Complexity"));
    m_complexity = m_form->addRadioGroup(
        m_form->complexityGroup, "buttonGroup7", {"IDC_2", "IDC_3", "IDC_4"},
        {tr("Adding two radicals"), tr("Adding three radicals"), tr("Adding four radicals")});
    setWindowTitle(tr("Adding and Subtracting Radicals"));
    setupCommonControls();
}

void MAddRadicalsOptions::exchangeData(MDataExchange& dx)
{
    exchangeCommon(dx, multipleChoice);
    exchangeSlider(dx, m_form->numRange, sizePosition);
    exchangeRadioIndex(dx, m_complexity, complexity);
    exchangeCheckBox(dx, m_haveCoefficients, coefficients);
    exchangeCheckBox(dx, m_likeTerms, likeRadicals);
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

void MAddRadicalsOptions::updateDependentControls()
{
    if (m_form->rangeLabel)
        m_form->rangeLabel->setText(
            QString::fromUtf8("±%1").arg(MAddRadicalsGenerator::sizeForPosition(sizePosition)));
}
