/*
 * Supplies the ranges and presets of the three options and builds the dialog that edits them. The
 * constructor creates the controls only if a form is wanted, and exchangeData pairs each control
 * with its value.
 */
#include "MExteriorAngleTheoremOptions.h"

#include "MDataExchange.h"
#include "MTopicOptionsForm.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLayout>
#include <QRadioButton>

// The difficulty presets move two options together: Easy and Medium keep the plain diagram with
// complexity 0 and 1, while Hard combines complexity 2 with the extra lines. The multiple-choice
// row names no preset values.
const TopicOptionTable<MExteriorAngleTheoremValues>& MExteriorAngleTheoremValues::optionTable()
{
    using V = MExteriorAngleTheoremValues;
    //   option, low .. high, {Easy, Medium, Hard}, outside the range
    static constexpr TopicOption<V> rows[] = {
        {&V::multipleChoice, 0, 1},
        {&V::complexity, 0, 2, {0, 1, 2}},
        {&V::extraLines, 0, 1, {0, 0, 1}},
    };
    static constexpr TopicOptionTable<V> table{1, rows};
    return table;
}

MExteriorAngleTheoremOptions::MExteriorAngleTheoremOptions(QWidget* parent)
    : MTopicOptionsOf(parent)
{
    setObjectName(QStringLiteral("MExteriorAngleTheoremOptions"));
    // Returning here leaves m_complexity and m_extraLines null.
    if (!formWanted())
        return;
    m_form->setupUi(this);
    m_form->optionsGroup->setTitle(tr("Options"));
    m_form->optionsGroup->layout()->setObjectName(QStringLiteral("verticalLayout_2"));
    m_extraLines = m_form->addCheckBox(m_form->optionsGroup, "IDC_EXTALINES",
                                       tr("Provide extra lines in diagram"));
    m_form->complexityGroup->setTitle(tr("Complexity"));
    m_form->complexityGroup->layout()->setObjectName(QStringLiteral("verticalLayout"));
    // The order of the buttons is the stored value: numeric is 0, solving for x is 1 and the
    // two-step kind is 2, so reordering them would change the meaning of saved sets.
    m_complexity = m_form->addRadioGroup(m_form->complexityGroup, "buttonGroup32",
                                         {"IDC_NUMERIC", "IDC_ALGEBRAIC", "IDC_TWOSTEP"},
                                         {tr("Completely numeric"), tr("Solve for x"),
                                          tr("Find measurement by first solving for x")});
    setWindowTitle(tr("Exterior Angle Theorem"));
    setupCommonControls();
}

void MExteriorAngleTheoremOptions::exchangeData(MDataExchange& dx)
{
    exchangeCommon(dx, multipleChoice);
    exchangeRadioIndex(dx, m_complexity, complexity);
    exchangeCheckBox(dx, m_extraLines, extraLines);
}
