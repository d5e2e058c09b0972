#include "MPropertiesParallelogramsOptions.h"

#include "MDataExchange.h"
#include "MTopicOptionsForm.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QRadioButton>

#include <limits>

const TopicOptionTable<MPropertiesParallelogramsValues>&
MPropertiesParallelogramsValues::optionTable()
{
    using V = MPropertiesParallelogramsValues;
    constexpr qint32 kAnyInt32Low = std::numeric_limits<qint32>::min();
    constexpr qint32 kAnyInt32High = std::numeric_limits<qint32>::max();
    // The spare value is saved back as it was read.
    //   option, low .. high, {Easy, Medium, Hard}, outside the range
    static constexpr TopicOption<V> rows[] = {
        {&V::multipleChoice, 0, 1},
        {&V::diagonals, 0, 1, {0, 1, 1}},
        {&V::spare, kAnyInt32Low, kAnyInt32High, {}, TopicOutOfRange::Keep},
        {&V::findWhat, 0, 2, {0, 0, 2}},
        {&V::solveMode, 0, 2, {0, 1, 2}},
    };
    static constexpr TopicOptionTable<V> table{1, rows};
    return table;
}

MPropertiesParallelogramsOptions::MPropertiesParallelogramsOptions(QWidget* parent)
    : MTopicOptionsOf(parent)
{
    setObjectName(QStringLiteral("MPropertiesParallelogramsOptions"));
    if (!formWanted())
        return;
    m_form->setupUi(this);
    m_form->optionsGroup->setTitle(tr("Options"));
    m_diagonals =
        m_form->addCheckBox(m_form->optionsGroup, "IDC_DIAGONALS", tr("Involve the diagonals"));
    QGroupBox* complexity = m_form->complexityGroup;
    complexity->setTitle(tr("Complexity"));
    m_findWhat = m_form->addRadioGroup(
        complexity, "buttonGroup4", {"IDC_ANGLE", "IDC_SEGMENT", "IDC_EITHER"},
        {tr("Find angle"), tr("Find segment length"), tr("Find either")});
    auto* line = new QFrame(complexity);
    line->setObjectName(QStringLiteral("line"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    static_cast<QBoxLayout*>(complexity->layout())->addWidget(line);
    m_solveMode = m_form->addRadioGroup(
        complexity, "buttonGroup5", {"IDC_NUMERIC", "IDC_X", "IDC_TWOSTEP"},
        {tr("Numeric"), tr("Solve for x"), tr("Find measurement after solving for x")});
    setWindowTitle(tr("Properties of Parallelograms"));
    setupCommonControls();
}

void MPropertiesParallelogramsOptions::exchangeData(MDataExchange& dx)
{
    exchangeCommon(dx, multipleChoice);
    exchangeCheckBox(dx, m_diagonals, diagonals);
    exchangeRadioIndex(dx, m_findWhat, findWhat);
    exchangeRadioIndex(dx, m_solveMode, solveMode);
}
