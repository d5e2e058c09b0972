/*
 * Builds the options page for trapezoid questions and ties its radio groups to stored integers.
 * The table gives each integer its range and, for two of them, a preset per difficulty. The
 * constructor makes the controls, exchangeData links them to the integers, and
 * updateDependentControls rewords one caption to suit the chosen terminology. A radio group is
 * stored as the position of its chosen button, so caption order and the meaning of the numbers
 * must change together.
 */
#include "MTrapezoidsOptions.h"

#include "MDataExchange.h"
#include "MTopicOptionsForm.h"

#include <QBoxLayout>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

const TopicOptionTable<MTrapezoidsValues>& MTrapezoidsValues::optionTable()
{
    using V = MTrapezoidsValues;
    //   option, low .. high, {Easy, Medium, Hard}
    static constexpr TopicOption<V> rows[] = {
        {&V::multipleChoice, 0, 1},
        {&V::terminology, 0, 1},
        {&V::find, 0, 4, {0, 3, 1}},
        {&V::answerForm, 0, 2, {0, 1, 2}},
    };
    // Both objects are static, so the returned reference outlives the call. Read down the rows,
    // Medium sets find to 3 and answerForm to 1: angles in any trapezoid, solved for x.
    static constexpr TopicOptionTable<V> table{1, rows};
    return table;
}

MTrapezoidsOptions::MTrapezoidsOptions(QWidget* parent) : MTopicOptionsOf(parent)
{
    setObjectName(QStringLiteral("MTrapezoidsOptions"));
    // Without a form the three button pointers stay null.
    if (!formWanted())
        return;
    m_form->setupUi(this);
    QGroupBox* options = m_form->optionsGroup;
    options->setTitle(tr("Options"));
    auto* terminology = new QGroupBox(tr("Terminology"), options);
    terminology->setObjectName(QStringLiteral("groupBox_Terminology"));
    new QVBoxLayout(terminology);
    static_cast<QBoxLayout*>(options->layout())->addWidget(terminology);
    m_form->addLabel(terminology, "label_2",
                     tr("The line segment connecting the  midpoints of the legs of a trapezoid:"));
    m_terminology = m_form->addRadioGroup(terminology, "buttonGroup6", {"IDC_RADIO1", "IDC_RADIO2"},
                                          {tr("Median"), tr("Midsegment")});

    QGroupBox* complexity = m_form->complexityGroup;
    complexity->setTitle(tr("Complexity"));
    // Buttons follow the values of find, 0 to 4; one inserted midway would shift the meaning of
    // saved numbers.
    m_find = m_form->addRadioGroup(
        complexity, "buttonGroup7",
        {"IDC_MEDIAN", "IDC_BASE", "IDC_ISOSCELESANGLES", "IDC_ANGLES", "IDC_DIAGONALS"},
        {tr("Find the length of the median"), tr("Find the length of a base"),
         tr("Find the angles in an isosceles trapezoid"), tr("Find the angles in any trapezoid"),
         tr("Find the length of the diagonals in an isosceles trapezoid")});
    auto* line = new QFrame(complexity);
    line->setObjectName(QStringLiteral("line"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    static_cast<QBoxLayout*>(complexity->layout())->addWidget(line);
    m_answerForm = m_form->addRadioGroup(
        complexity, "buttonGroup8", {"IDC_NUMERIC", "IDC_SOLVEX", "IDC_TWOSTEP"},
        {tr("Numeric"), tr("Solve for x"), tr("Find measurement after solving for x")});
    setWindowTitle(tr("Trapezoids"));
    setupCommonControls();
}

void MTrapezoidsOptions::exchangeData(MDataExchange& dx)
{
    exchangeCommon(dx, multipleChoice);
    exchangeRadioIndex(dx, m_terminology, terminology);
    exchangeRadioIndex(dx, m_find, find);
    exchangeRadioIndex(dx, m_answerForm, answerForm);
}

void MTrapezoidsOptions::updateDependentControls()
{
    // m_find is the group's first button, value 0, so the other four captions keep their text.
    if (m_find)
        m_find->setText(terminology == 1 ? tr("Find the length of the midsegment")
                                         : tr("Find the length of the median"));
}
