/*
 * Bounds the topic's two options and builds the dialog that edits them. The constructor creates
 * the radio buttons for the question kind, and exchangeData then moves both values between members
 * and controls in whichever direction the exchange runs.
 */
#include "MAngleAdditionOptions.h"

#include "MDataExchange.h"
#include "MTopicOptionsForm.h"

#include <QGroupBox>
#include <QLayout>
#include <QRadioButton>

const TopicOptionTable<MAngleAdditionValues>& MAngleAdditionValues::optionTable()
{
    using V = MAngleAdditionValues;
    //   option, low .. high, {Easy, Medium, Hard}
    static constexpr TopicOption<V> rows[] = {
        {&V::multipleChoice, 0, 1},
        {&V::questionKind, 0, 2, {0, 1, 2}},
    };
    static constexpr TopicOptionTable<V> table{1, rows};
    return table;
}

MAngleAdditionOptions::MAngleAdditionOptions(QWidget* parent) : MTopicOptionsOf(parent)
{
    setObjectName(QStringLiteral("MAngleAdditionOptions"));
    // With no form wanted, construction ends here and m_kind stays null.
    if (!formWanted())
        return;
    m_form->setupUi(this, false);
    QGroupBox* complexity = m_form->complexityGroup;
    complexity->setTitle(tr("Complexity"));
    complexity->layout()->setObjectName(QStringLiteral("verticalLayout"));
    // The button order is the stored value of questionKind: the second button, "Solve for x",
    // stands for 1.
    m_kind = m_form->addRadioGroup(
        complexity, "buttonGroup6", {"IDC_RADIO1", "IDC_RADIO2", "IDC_RADIO3"},
        {tr("Find measurement"), tr("Solve for x"), tr("Find measurement by first solving for x")});
    setWindowTitle(tr("Angle Addition"));
    setupCommonControls();
}

void MAngleAdditionOptions::exchangeData(MDataExchange& dx)
{
    exchangeCommon(dx, multipleChoice);
    exchangeRadioIndex(dx, m_kind, questionKind);
}
