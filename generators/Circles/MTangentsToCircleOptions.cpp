/*
 * Describes the saved values of the topic in a table and builds the dialog that edits them. The
 * constructor makes the controls when a form is wanted, and exchangeData then pairs each control
 * with its value. The radio captions stand in the order of the QuestionKind numbers, so the two
 * must change together.
 */
#include "MTangentsToCircleOptions.h"

#include "MDataExchange.h"
#include "MTopicOptionsForm.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>

const TopicOptionTable<MTangentsToCircleValues>& MTangentsToCircleValues::optionTable()
{
    using V = MTangentsToCircleValues;
    // A kind outside the five has no builder and would finish a question without a figure: it
    // takes the default.
    //   option, low .. high, {Easy, Medium, Hard}, outside the range
    static constexpr TopicOption<V> rows[] = {
        {&V::multipleChoice, 0, 1},
        {&V::pseudoQuadratic, 0, 1, {0, 0, 1}},
        {&V::questionKind, 0, 4, {0, 2, 4}, TopicOutOfRange::Default},
    };
    // Rows and table are static, so the returned reference stays valid after the call. In the
    // rows, Hard sets pseudoQuadratic to 1 together with kind 4, the solve-for-x questions that
    // read it.
    static constexpr TopicOptionTable<V> table{1, rows};
    return table;
}

MTangentsToCircleOptions::MTangentsToCircleOptions(QWidget* parent) : MTopicOptionsOf(parent)
{
    setObjectName(QStringLiteral("MTangentsToCircleOptions"));
    // Returning here leaves both control pointers at their null initial value.
    if (!formWanted())
        return;
    m_form->setupUi(this);
    m_form->optionsGroup->setTitle(tr("Options"));
    // The bytes C2 B2 are the superscript two in UTF-8, which tr() expects. The space after them
    // also ends the hex escape, which would otherwise run on over a following hex digit.
    m_pseudoQuadratic = m_form->addCheckBox(
        m_form->optionsGroup, "IDC_QUADRATIC",
        tr("Allow pseudo-quadratic equations like x\xC2\xB2 + 2x + 1 = x\xC2\xB2 + 3"));
    m_form->complexityGroup->setTitle(tr("Complexity"));
    m_questionKind = m_form->addRadioGroup(
        m_form->complexityGroup, "buttonGroup43",
        {"IDC_RADIO1", "IDC_RADIO2", "IDC_RADIO3", "IDC_RADIO4", "IDC_RADIO5"},
        {tr("Determine if a line is tangent to a circle"),
         tr("Use the Pythagorean Theorem to find a missing segment"),
         tr("Find the perimeter of a polygon"), tr("Find a missing angle"),
         tr("Solve for x, part of a segment measure")});
    // The stretch takes up the spare height, so the radio buttons stay together at the top of the
    // group.
    if (auto* box = qobject_cast<QBoxLayout*>(m_form->complexityGroup->layout()))
        box->addStretch();
    setWindowTitle(tr("Tangents to a Circle"));
    setupCommonControls();
}

void MTangentsToCircleOptions::exchangeData(MDataExchange& dx)
{
    exchangeCommon(dx, multipleChoice);
    exchangeCheckBox(dx, m_pseudoQuadratic, pseudoQuadratic);
    exchangeRadioIndex(dx, m_questionKind, questionKind);
}
