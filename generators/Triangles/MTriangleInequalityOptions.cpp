/*
 * Describes the three options of the triangle inequality topic and builds the dialog that edits
 * them. exchangeData ties the slider and the radio group to their values, and
 * updateDependentControls then shows the number that the slider position stands for.
 */
#include "MTriangleInequalityOptions.h"

#include "MDataExchange.h"
#include "MTopicOptionsForm.h"
#include "MTriangleInequalityGenerator.h"

#include <QGroupBox>
#include <QLayout>
#include <QRadioButton>
#include <QSlider>

const TopicOptionTable<MTriangleInequalityValues>& MTriangleInequalityValues::optionTable()
{
    using V = MTriangleInequalityValues;
    // A size position outside the slider keeps its own largest number (13).
    //   option, low .. high, {Easy, Medium, Hard}, outside the range
    static constexpr TopicOption<V> rows[] = {
        {&V::multipleChoice, 0, 1},
        {&V::numberSize, 0, 9, {2, 3, 7}, TopicOutOfRange::Keep},
        {&V::findRange, 0, 1, {0, 1, 1}},
    };
    static constexpr TopicOptionTable<V> table{1, rows};
    return table;
}

MTriangleInequalityOptions::MTriangleInequalityOptions(QWidget* parent) : MTopicOptionsOf(parent)
{
    setObjectName(QStringLiteral("MTriangleInequalityOptions"));
    // Without a form, m_size and m_kind stay null.
    if (!formWanted())
        return;
    m_form->setupUi(this);
    m_form->optionsGroup->setTitle(tr("Options"));
    // The last position, 9, must agree with the numberSize row in optionTable and with the ten
    // numbers in largestNumber.
    m_size = m_form->addSizeOfNumbersRow(9, tr("Size of numbers:"), "label_9");
    QGroupBox* complexity = m_form->complexityGroup;
    complexity->setTitle(tr("Complexity"));
    // The captions follow the findRange values, 0 then 1, as the group is exchanged by index.
    m_kind = m_form->addRadioGroup(complexity, "buttonGroup45", {"IDC_STATE", "IDC_INEQUALITY"},
                                   {tr("State if three lengths can form a triangle"),
                                    tr("Find the possible range for the third side")});
    setWindowTitle(tr("The Triangle Inequality Theorem"));
    setupCommonControls();
}

void MTriangleInequalityOptions::exchangeData(MDataExchange& dx)
{
    exchangeCommon(dx, multipleChoice);
    exchangeSlider(dx, m_size, numberSize);
    exchangeRadioIndex(dx, m_kind, findRange);
}

void MTriangleInequalityOptions::updateDependentControls()
{
    // The label takes its number from the function the generator draws with, so both show the same
    // limit.
    showNumberSize(MTriangleInequalityGenerator::largestNumber(numberSize), false);
}
