#include "MQuadrilateralAnglesOptions.h"

#include "MDataExchange.h"
#include "MTopicOptionsForm.h"

#include <QGroupBox>
#include <QRadioButton>

const TopicOptionTable<MQuadrilateralAnglesValues>& MQuadrilateralAnglesValues::optionTable()
{
    using V = MQuadrilateralAnglesValues;
    //   option, low .. high, {Easy, Medium, Hard}
    static constexpr TopicOption<V> rows[] = {
        {&V::multipleChoice, 0, 1},
        {&V::complexity, 0, 2, {0, 1, 2}},
    };
    static constexpr TopicOptionTable<V> table{1, rows};
    return table;
}

MQuadrilateralAnglesOptions::MQuadrilateralAnglesOptions(QWidget* parent) : MTopicOptionsOf(parent)
{
    setObjectName(QStringLiteral("MQuadrilateralAnglesOptions"));
    if (!formWanted())
        return;
    m_form->setupUi(this, false);
    QGroupBox* complexity = m_form->complexityGroup;
    complexity->setTitle(tr("Complexity"));
    m_numeric = m_form->addRadioGroup(
        complexity, "buttonGroup3", {"IDC_NUMERIC", "IDC_SOLVEX", "IDC_TWOSTEP"},
        {tr("Numeric"), tr("Solve for x"), tr("Find measurement after solving for x")});
    setWindowTitle(tr("Angles in a Quadrilateral"));
    setupCommonControls();
}

void MQuadrilateralAnglesOptions::exchangeData(MDataExchange& dx)
{
    exchangeCommon(dx, multipleChoice);
    exchangeRadioIndex(dx, m_numeric, complexity);
}
