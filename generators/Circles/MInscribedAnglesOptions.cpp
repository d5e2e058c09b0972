/*
 * Sets the ranges and difficulty presets of three saved options and builds the dialog that edits
 * them. The constructor puts two radio groups into one group box and collects the buttons of the
 * second in a list. exchangeData ties each group to its option by button index, so the order of
 * the buttons has to match the enum values. updateDependentControls then reads the first option to
 * enable or grey out the collected buttons.
 */
#include "MInscribedAnglesOptions.h"

#include "MDataExchange.h"
#include "MTopicOptionsForm.h"

#include <QAbstractButton>
#include <QBoxLayout>
#include <QButtonGroup>
#include <QFrame>
#include <QGroupBox>
#include <QRadioButton>

const TopicOptionTable<MInscribedAnglesValues>& MInscribedAnglesValues::optionTable()
{
    using V = MInscribedAnglesValues;
    // A find kind or complexity outside its buttons has no builder: it takes the default.
    //   option, low .. high, {Easy, Medium, Hard}, outside the range
    static constexpr TopicOption<V> rows[] = {
        {&V::multipleChoice, 0, 1},
        {&V::optFindKind, 0, 3, {0, 3, 3}, TopicOutOfRange::Default},
        {&V::optComplexity, 0, 4, {0, 1, 4}, TopicOutOfRange::Default},
    };
    // Static, like the rows, because the caller gets a reference that outlives this call.
    static constexpr TopicOptionTable<V> table{1, rows};
    return table;
}

const TopicPresetClasses<MInscribedAnglesValues>& MInscribedAnglesOptions::presetClasses()
{
    using V = MInscribedAnglesValues;
    // The class name stands for this topic with find kind 3 (angle or arc) and complexity 4
    // (system of equations).
    static constexpr TopicPresetClass<V> classes[] = {
        {"MSysEqInscribedAnglesGenerator", {{&V::optFindKind, 3}, {&V::optComplexity, 4}}},
    };
    static constexpr TopicPresetClasses<V> list{classes};
    return list;
}

MInscribedAnglesOptions::MInscribedAnglesOptions(QWidget* parent) : MTopicOptionsOf(parent)
{
    setObjectName(QStringLiteral("MInscribedAnglesOptions"));
    // Without a form the button pointers stay null and the button list empty, so
    // updateDependentControls has nothing to switch.
    if (!formWanted())
        return;
    m_form->setupUi(this, false);
    QGroupBox* group = m_form->complexityGroup;
    group->setTitle(tr("Complexity"));
    m_findKind = m_form->addRadioGroup(
        group, "buttonGroup41", {"IDC_STATE", "IDC_ANGLE", "IDC_ARC", "IDC_EITHER"},
        {tr("State if the angle is inscribed, if so, name angle and arc"), tr("Find angle measure"),
         tr("Find arc measure"), tr("Find angle or arc measure")});
    // The line is added between the two addRadioGroup calls to separate the groups; if the layout
    // is not a box layout it is left out.
    auto* layout = qobject_cast<QBoxLayout*>(group->layout());
    if (layout) {
        layout->setObjectName(QStringLiteral("verticalLayout"));
        auto* line = new QFrame;
        line->setObjectName(QStringLiteral("line"));
        line->setFrameShape(QFrame::HLine);
        line->setFrameShadow(QFrame::Sunken);
        layout->addWidget(line);
    }
    m_complexity = m_form->addRadioGroup(
        group, "buttonGroup42",
        {"IDC_ONESTEP", "IDC_TWOSTEP", "IDC_SOLVEX", "IDC_XTWOSTEP", "IDC_SYSTEM"},
        {tr("One-step numeric"), tr("Multi-step numeric"), tr("Solve for x"),
         tr("Find measure after solving for x"),
         tr("Find x and y by solving a system of equations")});
    if (m_complexity && m_complexity->group()) {
        for (QAbstractButton* button : m_complexity->group()->buttons())
            m_complexityButtons.push_back(button);
    }
    setWindowTitle(tr("Inscribed Angles"));
    setupCommonControls();
}

void MInscribedAnglesOptions::exchangeData(MDataExchange& dx)
{
    exchangeCommon(dx, multipleChoice);
    exchangeRadioIndex(dx, m_findKind, optFindKind);
    exchangeRadioIndex(dx, m_complexity, optComplexity);
}

void MInscribedAnglesOptions::updateDependentControls()
{
    const bool numeric = optFindKind != StateIfInscribed;
    for (QAbstractButton* button : m_complexityButtons)
        button->setEnabled(numeric);
}
