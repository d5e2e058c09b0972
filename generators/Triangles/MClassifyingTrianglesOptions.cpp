/*
 * Builds the topic's dialog in code and ties its controls to the option values. optionTable gives
 * the range of each value and its setting per difficulty level. The constructor creates the
 * controls and keeps pointers to them, and exchangeData pairs each control with its value. The
 * position of a radio button in its group is the number stored, so captions and value meanings
 * have to stay in step.
 */
#include "MClassifyingTrianglesOptions.h"

#include "MDataExchange.h"
#include "MTopicOptionsForm.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QSpacerItem>

// The Medium column gives 1, 1 and 2, the same as the struct's defaults. No level picks classifyBy
// 0, and multipleChoice has no level settings.
const TopicOptionTable<MClassifyingTrianglesValues>& MClassifyingTrianglesValues::optionTable()
{
    using V = MClassifyingTrianglesValues;
    //   option, low .. high, {Easy, Medium, Hard}
    static constexpr TopicOption<V> rows[] = {
        {&V::multipleChoice, 0, 1},
        {&V::classifyBasedOn, 0, 2, {0, 1, 2}},
        {&V::includeImpossible, 0, 1, {0, 1, 1}},
        {&V::classifyBy, 0, 3, {1, 2, 3}},
    };
    // Static, because callers get a reference that must outlive this call.
    static constexpr TopicOptionTable<V> table{1, rows};
    return table;
}

MClassifyingTrianglesOptions::MClassifyingTrianglesOptions(QWidget* parent)
    : MTopicOptionsOf(parent)
{
    setObjectName(QStringLiteral("MClassifyingTrianglesOptions"));
    // Without a form no control is created, and the three control pointers stay null.
    if (!formWanted())
        return;
    m_form->setupUi(this);
    QGroupBox* options = m_form->optionsGroup;
    options->setTitle(tr("Options"));
    auto* columns = new QHBoxLayout;
    columns->setObjectName(QStringLiteral("horizontalLayout"));
    static_cast<QBoxLayout*>(options->layout())->addLayout(columns);

    auto* basedOn = new QGroupBox(tr("Classify based on"), options);
    basedOn->setObjectName(QStringLiteral("groupBox_Classify_based_on"));
    auto* basedOnLayout = new QVBoxLayout(basedOn);
    basedOnLayout->setObjectName(QStringLiteral("verticalLayout_2"));
    columns->addWidget(basedOn);
    // Listed in the order of classifyBasedOn: 0 appearance, 1 measures, 2 markings.
    m_basedOn = m_form->addRadioGroup(
        basedOn, "buttonGroup24", {"IDC_APPEARANCE", "IDC_MEASURES", "IDC_MARKINGS"},
        {tr("Appearance only"), tr("Side and angle measures"), tr("Diagram markings")});

    auto* second = new QVBoxLayout;
    second->setObjectName(QStringLiteral("verticalLayout_3"));
    m_impossible = new QCheckBox(tr("Include impossible types"), options);
    m_impossible->setObjectName(QStringLiteral("IDC_IMPOSSIBLE"));
    second->addWidget(m_impossible);
    // Takes up the spare height, which keeps the check box at the top of its column.
    second->addItem(new QSpacerItem(20, 0, QSizePolicy::Minimum, QSizePolicy::Expanding));
    columns->addLayout(second);

    m_form->complexityGroup->setTitle(tr("Complexity"));
    // Listed in the order of classifyBy, so sketching, the last button, is 3; moving a button
    // would change what a saved number means.
    m_classifyBy = m_form->addRadioGroup(m_form->complexityGroup, "buttonGroup25",
                                         {"IDC_SIDES", "IDC_ANGLES", "IDC_BOTH", "IDC_SKETCH"},
                                         {tr("Classify by sides"), tr("Classify by angles"),
                                          tr("Classify by sides and angles"),
                                          tr("Sketch an example of a triangle")});
    setWindowTitle(tr("Classifying Triangles"));
    setupCommonControls();
}

void MClassifyingTrianglesOptions::exchangeData(MDataExchange& dx)
{
    exchangeCommon(dx, multipleChoice);
    exchangeRadioIndex(dx, m_basedOn, classifyBasedOn);
    exchangeCheckBox(dx, m_impossible, includeImpossible);
    exchangeRadioIndex(dx, m_classifyBy, classifyBy);
}
