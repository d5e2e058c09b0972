/*
 * Holds the ranges and preset levels of this topic's options and builds the dialog page that edits
 * them, with the complexity passing to and fro as the index of a radio button.
 */
#include "MArcsChordsOptions.h"

#include "MDataExchange.h"
#include "MTopicOptionsForm.h"

#include <QBoxLayout>
#include <QGroupBox>
#include <QRadioButton>

// The presets give zero steps, Pythagorean, and Pythagorean plus one step; OneStep belongs to none
// of them.
const TopicOptionTable<MArcsChordsValues>& MArcsChordsValues::optionTable()
{
    using V = MArcsChordsValues;
    // A complexity outside the four has no builder: it takes the default.
    //   option, low .. high, {Easy, Medium, Hard}, outside the range
    static constexpr TopicOption<V> rows[] = {
        {&V::multipleChoice, 0, 1},
        {&V::complexity, 0, 3, {0, 2, 3}, TopicOutOfRange::Default},
    };
    static constexpr TopicOptionTable<V> table{1, rows};
    return table;
}

MArcsChordsOptions::MArcsChordsOptions(QWidget* parent) : MTopicOptionsOf(parent)
{
    setObjectName(QStringLiteral("MArcsChordsOptions"));
    // Without a form the object carries just its values, and m_complexity stays null.
    if (!formWanted())
        return;
    m_form->setupUi(this, false);
    m_form->complexityGroup->setTitle(tr("Complexity"));
    // The position of a button is the stored value, so the buttons must follow the order of the
    // Complexity enum.
    m_complexity = m_form->addRadioGroup(
        m_form->complexityGroup, "buttonGroup7", {"IDC_RADIO1", "IDC_RADIO2", "IDC_RADIO3", "IDC_RADIO4"},
        {tr("Zero steps"), tr("One step"), tr("Pythagorean Theorem required"),
         tr("Pythagorean Theorem required + one step")});
    if (auto* box = qobject_cast<QBoxLayout*>(m_form->complexityGroup->layout()))
        box->addStretch();
    setWindowTitle(tr("Arcs and Chords"));
    setupCommonControls();
}

void MArcsChordsOptions::exchangeData(MDataExchange& dx)
{
    exchangeCommon(dx, multipleChoice);
    exchangeRadioIndex(dx, m_complexity, complexity);
}
