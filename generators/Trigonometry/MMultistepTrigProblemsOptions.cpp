/*
 * Lists the three saved options in a table and builds the dialog that edits them. The constructor
 * makes the controls, exchangeData ties each one to its value, and updateDependentControls brings
 * the altitude option into line with the chosen problem.
 */
#include "MMultistepTrigProblemsOptions.h"

#include "MDataExchange.h"
#include "MTopicOptionsForm.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>

// Hard is the one level with the altitude off, paired with the four-step area; beside the
// three-step area keepConsistent would turn it on again.
const TopicOptionTable<MMultistepTrigProblemsValues>& MMultistepTrigProblemsValues::optionTable()
{
    using V = MMultistepTrigProblemsValues;
    //   option, low .. high, {Easy, Medium, Hard}
    static constexpr TopicOption<V> rows[] = {
        {&V::multipleChoice, 0, 1},
        {&V::drawAltitude, 0, 1, {1, 1, 0}},
        {&V::questionKind, 0, 2, {SideInTwoSteps, AreaInThreeSteps, AreaInFourSteps}},
    };
    static constexpr TopicOptionTable<V> table{1, rows};
    return table;
}

MMultistepTrigProblemsOptions::MMultistepTrigProblemsOptions(QWidget* parent)
    : MTopicOptionsOf(parent)
{
    setObjectName(QStringLiteral("MMultistepTrigProblemsOptions"));
    // Leaving here keeps m_drawAltitude and m_type null, hence the null test in
    // updateDependentControls.
    if (!formWanted())
        return;
    m_form->setupUi(this);
    m_form->optionsGroup->setTitle(tr("Options"));
    m_drawAltitude =
        m_form->addCheckBox(m_form->optionsGroup, "IDC_DRAWALTITUDE", tr("Draw altitude"));
    QGroupBox* complexity = m_form->complexityGroup;
    complexity->setTitle(tr("Complexity"));
    // The button index is stored as questionKind, so the buttons must keep the order of
    // ProblemType.
    m_type = m_form->addRadioGroup(
        complexity, "buttonGroup5", {"IDC_RADIO1", "IDC_RADIO2", "IDC_RADIO3"},
        {tr("Find side of triangle (two steps)"), tr("Find area of triangle (three steps)"),
         tr("Find area of triangle (four steps)")});
    setWindowTitle(tr("Multi-step Trig. Problems"));
    setupCommonControls();
}

void MMultistepTrigProblemsOptions::exchangeData(MDataExchange& dx)
{
    exchangeCommon(dx, multipleChoice);
    exchangeCheckBox(dx, m_drawAltitude, drawAltitude);
    exchangeRadioIndex(dx, m_type, questionKind);
}

void MMultistepTrigProblemsOptions::updateDependentControls()
{
    keepConsistent();
    if (!m_drawAltitude)
        return;
    const bool forced = questionKind == AreaInThreeSteps;
    // keepConsistent corrects only the value, so the box is ticked separately; choosing another
    // problem enables it again but leaves it ticked.
    if (forced)
        m_drawAltitude->setChecked(true);
    m_drawAltitude->setEnabled(!forced);
}
