/*
 * Holds the ranges and presets of the angle-sum options and builds the dialog that edits them. The
 * constructor creates the controls and keeps pointers to them, and exchangeData ties those
 * controls to the option values.
 */
#include "MTriangleAngleSumOptions.h"

#include "MDataExchange.h"
#include "MTopicOptionsForm.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLayout>
#include <QRadioButton>

const TopicOptionTable<MTriangleAngleSumValues>& MTriangleAngleSumValues::optionTable()
{
    using V = MTriangleAngleSumValues;
    // No preset reaches the two-triangle level.
    //   option, low .. high, {Easy, Medium, Hard}
    static constexpr TopicOption<V> rows[] = {
        {&V::multipleChoice, 0, 1},
        {&V::outsideAngles, 0, 1, {0, 0, 1}},
        {&V::complexity, 0, 3, {0, 1, 2}},
    };
    static constexpr TopicOptionTable<V> table{1, rows};
    return table;
}

MTriangleAngleSumOptions::MTriangleAngleSumOptions(QWidget* parent) : MTopicOptionsOf(parent)
{
    setObjectName(QStringLiteral("MTriangleAngleSumOptions"));
    // Without a form the constructor stops here, so m_outside and m_complexity stay null.
    if (!formWanted())
        return;
    m_form->setupUi(this);
    QGroupBox* optionsGroup = m_form->optionsGroup;
    optionsGroup->setTitle(tr("Options"));
    optionsGroup->layout()->setObjectName(QStringLiteral("verticalLayout_2"));
    m_outside = m_form->addCheckBox(optionsGroup, "IDC_OUTSIDEANGLES",
                                    tr("Can involve angles outside of the triangle"));
    QGroupBox* complexity = m_form->complexityGroup;
    complexity->setTitle(tr("Complexity"));
    complexity->layout()->setObjectName(QStringLiteral("verticalLayout"));
    // The order of the texts fixes the meaning of the value: "Numeric" is 0 and "Multi-step
    // numeric problems" is 3. Reordering them would change what an already saved complexity stands
    // for.
    m_complexity = m_form->addRadioGroup(
        complexity, "buttonGroup26", {"IDC_RADIO1", "IDC_RADIO2", "IDC_RADIO3", "IDC_RADIO4"},
        {tr("Numeric"), tr("Solve for x"), tr("Find measurement by first solving for x"),
         tr("Multi-step numeric problems")});
    setWindowTitle(tr("Triangle Angle Sum"));
    setupCommonControls();
}

void MTriangleAngleSumOptions::exchangeData(MDataExchange& dx)
{
    exchangeCommon(dx, multipleChoice);
    exchangeCheckBox(dx, m_outside, outsideAngles);
    exchangeRadioIndex(dx, m_complexity, complexity);
}
