/*
 * Describes the topic's five options and builds the dialog that edits them. The option table gives
 * the ranges and preset values, and the preset list ties a class name to the values that set it
 * apart. The constructor fills a form with three radio groups when one is wanted, and exchangeData
 * then links those groups and the common controls to the option values.
 */
#include "MArcSectorOptions.h"

#include "MDataExchange.h"
#include "MTopicOptionsForm.h"

#include <QBoxLayout>
#include <QGroupBox>
#include <QRadioButton>

const TopicOptionTable<MArcSectorValues>& MArcSectorValues::optionTable()
{
    using V = MArcSectorValues;
    // angleInRadians keeps any value read: every value but 0 means "in pi".
    //   option, low .. high, {Easy, Medium, Hard}, outside the range
    static constexpr TopicOption<V> rows[] = {
        {&V::multipleChoice, 0, 1},
        {&V::angleInRadians, 0, 1, {0, 0, 0}, TopicOutOfRange::Keep},
        {&V::provide, 0, 1, {0, 0, 0}},
        {&V::rounded, 0, 1, {1, 0, 0}},
        {&V::find, 0, 1, {0, 1, 1}},
    };
    static constexpr TopicOptionTable<V> table{1, rows};
    return table;
}

const TopicPresetClasses<MArcSectorValues>& MArcSectorOptions::presetClasses()
{
    using V = MArcSectorValues;
    // This class is the same topic with find set to 1, which asks for the area.
    static constexpr TopicPresetClass<V> classes[] = {
        {"MSectorAreaGenerator", {{&V::find, 1}}},
    };
    static constexpr TopicPresetClasses<V> list{classes};
    return list;
}

namespace {

QGroupBox* newGroup(const QString& title, const char* objectName)
{
    // The group has no parent yet; it gets one when its row joins the layout of the options group.
    // Its own column is made here to hold the radio buttons.
    auto* group = new QGroupBox(title);
    group->setObjectName(QLatin1String(objectName));
    new QVBoxLayout(group);
    return group;
}

} // namespace

MArcSectorOptions::MArcSectorOptions(QWidget* parent) : MTopicOptionsOf(parent)
{
    setObjectName(QStringLiteral("MArcSectorOptions"));
    // Without a form the three radio pointers stay null.
    if (!formWanted())
        return;
    m_form->setupUi(this);
    QGroupBox* options = m_form->optionsGroup;
    options->setTitle(tr("Options"));
    auto* row = new QHBoxLayout;
    QGroupBox* provideGroup = newGroup(tr("Provide"), "groupBox_Provide");
    QGroupBox* answerGroup = newGroup(tr("Answer"), "groupBox_Answer");
    row->addWidget(provideGroup);
    row->addWidget(answerGroup);
    // The cast relies on the form giving its options group a box layout.
    static_cast<QBoxLayout*>(options->layout())->addLayout(row);
    // The position of a button is the value stored, Diagram 0 and Text 1, so reordering the
    // buttons here or below would change the meaning of saved options.
    m_provide = m_form->addRadioGroup(provideGroup, "buttonGroup38", {"IDC_DIAGRAM", "IDC_TEXT"},
                                      {tr("Diagram"), tr("Text")});
    m_rounded = m_form->addRadioGroup(answerGroup, "buttonGroup39", {"IDC_NOROUND", "IDC_ROUNDED"},
                                      {tr("Exact"), tr("Rounded")});

    QGroupBox* complexity = m_form->complexityGroup;
    complexity->setTitle(tr("Complexity"));
    m_find = m_form->addRadioGroup(complexity, "buttonGroup40", {"IDC_ARC", "IDC_SECTOR"},
                                   {tr("Find arc length"), tr("Find sector area")});
    setWindowTitle(tr("Arc Length and Sector Area"));
    setupCommonControls();
}

void MArcSectorOptions::exchangeData(MDataExchange& dx)
{
    exchangeCommon(dx, multipleChoice);
    exchangeRadioIndex(dx, m_provide, provide);
    exchangeRadioIndex(dx, m_rounded, rounded);
    exchangeRadioIndex(dx, m_find, find);
}
