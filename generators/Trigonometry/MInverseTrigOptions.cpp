/*
 * Describes the topic's options to the topic kit as static tables, keeps the ratio switches in
 * agreement with one another, and builds the dialog that edits them. The dialog works on the
 * option members directly: exchangeData pairs each control with its member, while
 * updateDependentControls corrects the members, shows the result in the ratio boxes and greys the
 * controls that have no effect. A dialog made without its form holds just the values, and its
 * control pointers stay null.
 */
#include "MInverseTrigOptions.h"

#include "MDataExchange.h"
#include "MTopicOptionsForm.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>

#include <utility>

const TopicOptionTable<MInverseTrigValues>& MInverseTrigValues::optionTable()
{
    using V = MInverseTrigValues;
    // Easy: the ratio's value; Medium: triangles with all three sides in the standard position;
    // Hard: only the sides the ratio needs, turned any way.
    //   option, low .. high, {Easy, Medium, Hard}, outside the range
    static constexpr TopicOption<V> rows[] = {
        {&V::multipleChoice, 0, 1},
        {&V::sidesShown, 0, 1, {0, 0, 1}},
        {&V::useSine, 0, 1, {1, 1, 1}},
        {&V::useCosine, 0, 1, {1, 1, 1}},
        {&V::useTangent, 0, 1, {1, 1, 1}},
        {&V::simpleOrientations, 0, 1, {1, 1, 0}},
        {&V::questionForm, 0, 1, {0, 1, 1}},
    };
    // Static storage keeps the returned reference valid after the call; the same holds for the
    // preset list below.
    static constexpr TopicOptionTable<V> table{1, rows};
    return table;
}

// Each preset switches on exactly one ratio. That single ratio outlasts keepRatiosConsistent only
// while questionForm is 0 or sidesShown is 1; a triangle with all its sides labelled turns the
// other two on again.
const TopicPresetClasses<MInverseTrigValues>& MInverseTrigOptions::presetClasses()
{
    using V = MInverseTrigValues;
    // Built on this topic, but their records have always named MFindTrigRatiosGenerator as
    // base class, and saved files carry that name.
    static constexpr TopicPresetClass<V> classes[] = {
        {"MSineRatioInverseGenerator",
         {{&V::useSine, 1}, {&V::useCosine, 0}, {&V::useTangent, 0}},
         "MFindTrigRatiosGenerator"},
        {"MCosineRatioInverseGenerator",
         {{&V::useSine, 0}, {&V::useCosine, 1}, {&V::useTangent, 0}},
         "MFindTrigRatiosGenerator"},
        {"MTangentRatioInverseGenerator",
         {{&V::useSine, 0}, {&V::useCosine, 0}, {&V::useTangent, 1}},
         "MFindTrigRatiosGenerator"},
    };
    static constexpr TopicPresetClasses<V> list{classes};
    return list;
}

void MInverseTrigValues::keepRatiosConsistent()
{
    // With all three off, sine alone comes on; the next rule may then widen that to all three.
    if (useSine == 0 && useCosine == 0 && useTangent == 0)
        useSine = 1;
    // The earlier selection is not remembered: after sine alone has become all three here, going
    // back to two labelled sides leaves all three on.
    if (questionForm == 1 && sidesShown == 0) {
        useSine = 1;
        useCosine = 1;
        useTangent = 1;
    }
}

MInverseTrigOptions::MInverseTrigOptions(QWidget* parent) : MTopicOptionsOf(parent)
{
    setObjectName(QStringLiteral("MInverseTrigOptions"));
    // Leaving here keeps the control pointers null, which is why updateDependentControls tests
    // them before use.
    if (!formWanted())
        return;
    m_form->setupUi(this);
    QGroupBox* options = m_form->optionsGroup;
    options->setTitle(tr("Options"));
    auto* row = new QHBoxLayout;
    row->setObjectName(QStringLiteral("horizontalLayout_Options"));
    row->setSpacing(12);
    // The cast needs the form's options group to have a box layout; another layout type there
    // would make this call invalid.
    static_cast<QBoxLayout*>(options->layout())->addLayout(row);

    auto* triangles = new QGroupBox(tr("For triangles"), options);
    triangles->setObjectName(QStringLiteral("groupBox_For_triangles"));
    new QVBoxLayout(triangles);
    row->addWidget(triangles);
    // Button order is the stored value: the first button is sidesShown 0, the second 1. Swapping
    // them would reverse the option's meaning.
    m_sides = m_form->addRadioGroup(triangles, "buttonGroup3", {"IDC_ALL", "IDC_FEW"},
                                    {tr("Provide all three sides"),
                                     tr("Provide just the sides for the ratios selected")});
    m_fewSides = m_sides->group()->buttons().value(1);

    m_ratiosGroup = new QGroupBox(tr("Ratios to use"), options);
    m_ratiosGroup->setObjectName(QStringLiteral("groupBox_Ratios_to_use"));
    new QVBoxLayout(m_ratiosGroup);
    row->addWidget(m_ratiosGroup);
    m_sine = m_form->addCheckBox(m_ratiosGroup, "IDC_SINE", tr("Sine"));
    m_cosine = m_form->addCheckBox(m_ratiosGroup, "IDC_COSINE", tr("Cosine"));
    m_tangent = m_form->addCheckBox(m_ratiosGroup, "IDC_TANGENT", tr("Tangent"));

    m_simple = m_form->addCheckBox(options, "IDC_SIMPLE", tr("Simple orientations for triangles"));

    m_form->complexityGroup->setTitle(tr("Complexity"));
    // Here too the position is the value: 0 for a given ratio, 1 for a right triangle.
    m_form4 = m_form->addRadioGroup(m_form->complexityGroup, "buttonGroup4",
                                    {"IDC_ANGLE", "IDC_TRIANGLE"},
                                    {tr("Given the sine/cosine/tangent of the angle"),
                                     tr("Given a right triangle")});
    setWindowTitle(tr("Using Inverse Trig Functions"));
    setupCommonControls();
}

void MInverseTrigOptions::exchangeData(MDataExchange& dx)
{
    exchangeCommon(dx, multipleChoice);
    exchangeRadioIndex(dx, m_sides, sidesShown);
    exchangeCheckBox(dx, m_sine, useSine);
    exchangeCheckBox(dx, m_cosine, useCosine);
    exchangeCheckBox(dx, m_tangent, useTangent);
    exchangeCheckBox(dx, m_simple, simpleOrientations);
    exchangeRadioIndex(dx, m_form4, questionForm);
}

// The order matters: the members are corrected first, then shown in the boxes, and the enabling is
// worked out last from the settled values.
void MInverseTrigOptions::updateDependentControls()
{
    keepRatiosConsistent();
    // The members may have changed: the boxes show them before they are read back.
    const std::pair<QCheckBox*, qint32> boxes[] = {
        {m_sine, useSine}, {m_cosine, useCosine}, {m_tangent, useTangent}};
    for (const auto& box : boxes) {
        if (box.first)
            box.first->setChecked(box.second != 0);
    }
    const bool triangles = questionForm != 0;
    for (QWidget* control : {static_cast<QWidget*>(m_sides), static_cast<QWidget*>(m_fewSides),
                             static_cast<QWidget*>(m_simple)}) {
        if (control)
            control->setEnabled(triangles);
    }
    // Greyed only for a triangle with all sides labelled, where the three ratios are forced on and
    // a click could change nothing.
    if (m_ratiosGroup)
        m_ratiosGroup->setEnabled(!(questionForm == 1 && sidesShown == 0));
}
