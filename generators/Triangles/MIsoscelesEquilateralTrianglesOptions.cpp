/*
 * Describes the topic's options to the dialog framework and connects each one to a control. The
 * option table gives the values their limits and their Easy, Medium and Hard settings. The
 * constructor builds the controls only when a form is wanted, and exchangeData then pairs every
 * control with one value. updateDependentControls works from those values, not from the controls,
 * to refresh the number-size display and to switch the outside-angles box on or off.
 */
#include "MIsoscelesEquilateralTrianglesOptions.h"

#include "MDataExchange.h"
#include "MIsoscelesEquilateralTrianglesGenerator.h"
#include "MTopicOptionsForm.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QRadioButton>
#include <QSlider>

const TopicOptionTable<MIsoscelesEquilateralTrianglesValues>&
MIsoscelesEquilateralTrianglesValues::optionTable()
{
    using V = MIsoscelesEquilateralTrianglesValues;
    // A size position outside the slider gives the largest number 13.
    //   option, low .. high, {Easy, Medium, Hard}, outside the range
    static constexpr TopicOption<V> rows[] = {
        {&V::multipleChoice, 0, 1},
        {&V::numberSize, 0, 9, {2, 4, 5}, TopicOutOfRange::Keep},
        {&V::manyTriangles, 0, 1, {0, 1, 1}},
        {&V::findAngle, 0, 1, {0, 1, 1}},
        {&V::solveForX, 0, 1, {0, 0, 1}},
        {&V::extraLines, 0, 1, {0, 1, 1}},
        {&V::outsideAngles, 0, 1, {0, 1, 1}},
    };
    // Table and rows are both static, because the caller gets a reference that must outlive this
    // call.
    static constexpr TopicOptionTable<V> table{1, rows};
    return table;
}

MIsoscelesEquilateralTrianglesOptions::MIsoscelesEquilateralTrianglesOptions(QWidget* parent)
    : MTopicOptionsOf(parent)
{
    setObjectName(QStringLiteral("MIsoscelesEquilateralTrianglesOptions"));
    // Without a form the control pointers keep their null defaults, so code that uses them
    // directly has to check first.
    if (!formWanted())
        return;
    m_form->setupUi(this);
    m_form->optionsGroup->setTitle(tr("Options"));
    m_form->addSizeOfNumbersRow(9, tr("Size of numbers:"), "label_4");
    m_many = m_form->addCheckBox(m_form->optionsGroup, "IDC_MANY",
                                 tr("Use diagrams with more than one triangle"));
    m_extra = m_form->addCheckBox(m_form->optionsGroup, "IDC_EXTA",
                                  tr("Can include extra lines in diagram"));
    m_outside = m_form->addCheckBox(m_form->optionsGroup, "IDC_FANCYANGLES",
                                    tr("Can involve angles outside of triangles"));
    QGroupBox* complexity = m_form->complexityGroup;
    complexity->setTitle(tr("Complexity"));
    // The button order fixes the stored value: index 0 asks for a side and index 1 for an angle,
    // which is what updateDependentControls tests.
    m_find = m_form->addRadioGroup(complexity, "buttonGroup36", {"IDC_FINDSIDE", "IDC_FINDANGLE"},
                                   {tr("Find missing side"), tr("Find missing angle")});
    auto* line = new QFrame(complexity);
    line->setObjectName(QStringLiteral("line"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    // The cast holds only while the group's layout is a QBoxLayout. Adding the line here, between
    // the two addRadioGroup calls, puts it between the groups.
    static_cast<QBoxLayout*>(complexity->layout())->addWidget(line);
    m_numeric = m_form->addRadioGroup(complexity, "buttonGroup37", {"IDC_NUMERIC", "IDC_X"},
                                      {tr("Completely numeric"), tr("Solve for x")});
    setWindowTitle(tr("Isosceles and Equilateral Triangles"));
    setupCommonControls();
}

void MIsoscelesEquilateralTrianglesOptions::exchangeData(MDataExchange& dx)
{
    exchangeCommon(dx, multipleChoice);
    exchangeSlider(dx, m_form->numRange, numberSize);
    exchangeCheckBox(dx, m_many, manyTriangles);
    exchangeRadioIndex(dx, m_find, findAngle);
    exchangeRadioIndex(dx, m_numeric, solveForX);
    exchangeCheckBox(dx, m_extra, extraLines);
    exchangeCheckBox(dx, m_outside, outsideAngles);
}

void MIsoscelesEquilateralTrianglesOptions::updateDependentControls()
{
    showNumberSize(MIsoscelesEquilateralTrianglesGenerator::largestNumberFor(numberSize), false);
    // The pointer is null when the constructor returned before building the form.
    if (m_outside)
        m_outside->setEnabled(findAngle == 1);
}
