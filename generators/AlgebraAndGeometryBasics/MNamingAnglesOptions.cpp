/*
 * Holds the option table of the angle questions, one preset class built on it, and the dialog that
 * edits the three options. The generator and the dialog both enforce that four rays go with
 * complexity 2 only, so loaded values and values changed by hand end up the same.
 */
#include "MNamingAnglesOptions.h"

#include "MDataExchange.h"
#include "MTopicOptionsForm.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>

const TopicOptionTable<MNamingAnglesValues>& MNamingAnglesValues::optionTable()
{
    using V = MNamingAnglesValues;
    // The generator clears four rays for every kind but the angles at a vertex.
    //   option, low .. high, {Easy, Medium, Hard}, outside the range
    static constexpr TopicOption<V> rows[] = {
        {&V::multipleChoice, 0, 1},
        {&V::includeFourSides, 0, 1, {0, 0, 1}},
        {&V::complexity, 0, 3, {0, 1, 2}},
    };
    static constexpr TopicOptionTable<V> table{1, rows};
    return table;
}

const TopicPresetClasses<MNamingAnglesValues>& MNamingAnglesOptions::presetClasses()
{
    using V = MNamingAnglesValues;
    // This saved class name stands for the same topic with complexity 3, the question about a
    // point inside, outside or on the angle.
    static constexpr TopicPresetClass<V> classes[] = {
        {"MNamingAnglesExtGenerator", {{&V::complexity, 3}}},
    };
    static constexpr TopicPresetClasses<V> list{classes};
    return list;
}

MNamingAnglesOptions::MNamingAnglesOptions(QWidget* parent) : MTopicOptionsOf(parent)
{
    setObjectName(QStringLiteral("MNamingAnglesOptions"));
    if (!formWanted())
        return;
    m_form->setupUi(this);
    m_form->optionsGroup->setTitle(tr("Options"));
    m_fourSides = m_form->addCheckBox(m_form->optionsGroup, "IDC_FOUR",
                                      tr("Include diagrams with four sides"));
    m_form->complexityGroup->setTitle(tr("Complexity"));
    // The button positions 0 to 3 are the stored complexity, which the generator uses as its
    // question kind, so the order here is fixed by the generator's tables.
    m_complexity =
        m_form->addRadioGroup(m_form->complexityGroup, "buttonGroup5",
                              {"IDC_RADIO1", "IDC_RADIO2", "IDC_NAMEALL", "IDC_RADIO4"},
                              {tr("Name the vertex and sides"), tr("Name each angle in four ways"),
                               tr("Name every angle with a certain vertex"),
                               tr("State if a point is interior or exterior to an angle")});
    setWindowTitle(tr("Basic Angle Terminology"));
    setupCommonControls();
}

void MNamingAnglesOptions::exchangeData(MDataExchange& dx)
{
    exchangeCommon(dx, multipleChoice);
    exchangeCheckBox(dx, m_fourSides, includeFourSides);
    exchangeRadioIndex(dx, m_complexity, complexity);
}

void MNamingAnglesOptions::updateDependentControls()
{
    // The check box exists only when the form was built.
    if (!m_fourSides)
        return;
    if (complexity != 2) {
        // Clears the value and the box together, so the next exchange cannot bring the old tick
        // back.
        includeFourSides = 0;
        m_fourSides->setChecked(false);
    }
    m_fourSides->setEnabled(complexity == 2);
}
