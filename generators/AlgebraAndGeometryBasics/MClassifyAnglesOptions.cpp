/*
 * Sets up the dialog that picks the angle classes and the kind of task, together with the table of
 * bounds and difficulty presets for its values. The constructor creates the widgets and keeps
 * pointers to them, and exchangeData pairs each widget with its member. After a change,
 * updateDependentControls applies the two-class rule to the members and writes the result back to
 * the boxes. The rule itself works on a plain value set, so it needs no dialog.
 */
#include "MClassifyAnglesOptions.h"

#include "MDataExchange.h"
#include "MTopicOptionsForm.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QRadioButton>

const TopicOptionTable<MClassifyAnglesValues>& MClassifyAnglesValues::optionTable()
{
    using V = MClassifyAnglesValues;
    //   option, low .. high, {Easy, Medium, Hard}
    static constexpr TopicOption<V> rows[] = {
        {&V::multipleChoice, 0, 1},         {&V::useAcute, 0, 1, {1, 1, 1}},
        {&V::useObtuse, 0, 1, {1, 1, 1}},   {&V::useRight, 0, 1, {0, 1, 1}},
        {&V::useStraight, 0, 1, {0, 1, 1}}, {&V::complexity, 0, 2, {0, 1, 2}},
    };
    static constexpr TopicOptionTable<V> table{1, rows};
    return table;
}

void ensureTwoClasses(MClassifyAnglesValues& values)
{
    // Each flag is tested rather than summed, so a nonzero value other than 1 still counts as one
    // class.
    int checked = (values.useAcute ? 1 : 0) + (values.useObtuse ? 1 : 0) +
                  (values.useRight ? 1 : 0) + (values.useStraight ? 1 : 0);
    if (checked >= 2)
        return;
    // With only Straight set, checked goes from 1 to 2 here and Obtuse stays off. With nothing
    // set, both are turned on. With only Acute set, this step is skipped and Obtuse is added.
    if (!values.useAcute) {
        values.useAcute = 1;
        ++checked;
    }
    if (!values.useObtuse && checked < 2)
        values.useObtuse = 1;
}

MClassifyAnglesOptions::MClassifyAnglesOptions(QWidget* parent) : MTopicOptionsOf(parent)
{
    setObjectName(QStringLiteral("MClassifyAnglesOptions"));
    // The set's values reach the dialog before it is shown; these are the dialog's own.
    complexity = 1;
    // Without a form the widget pointers stay null, which is why updateDependentControls tests
    // them.
    if (!formWanted())
        return;
    m_form->setupUi(this);
    QGroupBox* angles = m_form->optionsGroup;
    angles->setObjectName(QStringLiteral("groupBox_Use_these_angles"));
    angles->setTitle(tr("Use these angles"));
    auto* grid = new QGridLayout;
    auto box = [this](const char* name, const QString& caption) {
        auto* check = new QCheckBox(caption, this);
        check->setObjectName(QString::fromLatin1(name));
        return check;
    };
    m_acute = box("IDC_CHECK1", tr("Acute"));
    m_obtuse = box("IDC_CHECK2", tr("Obtuse"));
    m_right = box("IDC_CHECK3", tr("Right"));
    m_straight = box("IDC_CHECK4", tr("Straight"));
    grid->addWidget(m_acute, 0, 0);
    grid->addWidget(m_obtuse, 1, 0);
    grid->addWidget(m_right, 0, 1);
    grid->addWidget(m_straight, 1, 1);
    static_cast<QBoxLayout*>(angles->layout())->addLayout(grid);
    m_form->complexityGroup->setTitle(tr("Complexity"));
    // The button order must match the codes of complexity, because the exchange works by index:
    // the first is 0, appearance.
    m_complexity = m_form->addRadioGroup(
        m_form->complexityGroup, "buttonGroup1", {"IDC_RADIO1", "IDC_RADIO2", "IDC_RADIO3"},
        {tr("Classify an angle based on appearance"), tr("Classify an angle based on measure"),
         tr("Draw the angle described")});
    setWindowTitle(tr("Classifying Angles"));
    setupCommonControls();
}

void MClassifyAnglesOptions::exchangeData(MDataExchange& dx)
{
    exchangeCommon(dx, multipleChoice);
    exchangeCheckBox(dx, m_acute, useAcute);
    exchangeCheckBox(dx, m_obtuse, useObtuse);
    exchangeCheckBox(dx, m_right, useRight);
    exchangeCheckBox(dx, m_straight, useStraight);
    exchangeRadioIndex(dx, m_complexity, complexity);
}

void MClassifyAnglesOptions::updateDependentControls()
{
    // The boxes change on the widgets; the exchange that follows carries them to the members.
    ensureTwoClasses(*this);
    // Only Acute and Obtuse need refreshing, since the rule never changes Right or Straight.
    if (m_acute)
        m_acute->setChecked(useAcute != 0);
    if (m_obtuse)
        m_obtuse->setChecked(useObtuse != 0);
}
