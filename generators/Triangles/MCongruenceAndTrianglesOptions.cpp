/*
 * Supplies the ranges and difficulty presets of the four options, the rule tying the shown figure
 * to the question kind, and the dialog that edits them. The constructor builds the widgets only if
 * a form is wanted, exchangeData pairs each control with its value, and updateDependentControls
 * applies fixGivenForKind to the members before it sets the "Given" buttons to match. The members
 * are therefore decided first and the buttons follow them.
 */
#include "MCongruenceAndTrianglesOptions.h"

#include "MDataExchange.h"
#include "MTopicOptionsForm.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QSpacerItem>

// Under fixGivenForKind only the Easy preset keeps its own figure, 2. Medium has complexity 1,
// which turns its given from 2 into 1, and Hard has complexity 2, which turns its 0 into 2.
const TopicOptionTable<MCongruenceAndTrianglesValues>& MCongruenceAndTrianglesValues::optionTable()
{
    using V = MCongruenceAndTrianglesValues;
    //   option, low .. high, {Easy, Medium, Hard}
    static constexpr TopicOption<V> rows[] = {
        {&V::multipleChoice, 0, 1},
        {&V::given, 0, 2, {2, 2, 0}},
        {&V::pointsInCommon, 0, 1, {0, 1, 1}},
        {&V::complexity, 0, 2, {0, 1, 2}},
    };
    static constexpr TopicOptionTable<V> table{1, rows};
    return table;
}

void fixGivenForKind(MCongruenceAndTrianglesValues& values)
{
    if (values.complexity == 1)
        values.given = 1;
    else if (values.complexity == 2)
        values.given = 2;
}

MCongruenceAndTrianglesOptions::MCongruenceAndTrianglesOptions(QWidget* parent)
    : MTopicOptionsOf(parent)
{
    setObjectName(QStringLiteral("MCongruenceAndTrianglesOptions"));
    // Without a form the control pointers keep their null defaults, which is why
    // updateDependentControls tests each button.
    if (!formWanted())
        return;
    m_form->setupUi(this);
    QGroupBox* options = m_form->optionsGroup;
    options->setTitle(tr("Options"));
    auto* columns = new QHBoxLayout;
    columns->setObjectName(QStringLiteral("horizontalLayout"));
    // The cast is unchecked and relies on the form giving this group a box layout.
    static_cast<QBoxLayout*>(options->layout())->addLayout(columns);

    auto* given = new QGroupBox(tr("Given"), options);
    given->setObjectName(QStringLiteral("groupBox_Given"));
    auto* givenLayout = new QVBoxLayout(given);
    givenLayout->setObjectName(QStringLiteral("verticalLayout_2"));
    columns->addWidget(given);
    m_given[0] =
        m_form->addRadioGroup(given, "buttonGroup34", {"IDC_RADIO4", "IDC_RADIO5", "IDC_RADIO6"},
                              {tr("No diagram"), tr("Unmarked diagram"), tr("Marked diagram")});
    // addRadioGroup hands back one button, so the other two are looked up by object name; these
    // names must match the list passed above.
    m_given[1] = given->findChild<QRadioButton*>(QStringLiteral("IDC_RADIO5"));
    m_given[2] = given->findChild<QRadioButton*>(QStringLiteral("IDC_RADIO6"));

    auto* second = new QVBoxLayout;
    second->setObjectName(QStringLiteral("verticalLayout_3"));
    m_common = new QCheckBox(tr("Allow the triangles to have points in common"), options);
    m_common->setObjectName(QStringLiteral("IDC_COMMON"));
    second->addWidget(m_common);
    second->addItem(new QSpacerItem(20, 0, QSizePolicy::Minimum, QSizePolicy::Expanding));
    columns->addLayout(second);

    m_form->complexityGroup->setTitle(tr("Complexity"));
    m_complexity = m_form->addRadioGroup(
        m_form->complexityGroup, "buttonGroup35", {"IDC_RADIO1", "IDC_RADIO2", "IDC_RADIO3"},
        {tr("Name the corresponding angle or side"),
         tr("Mark the triangles to indicate that they are congruent"),
         tr("Write the correct triangle congruence statement")});
    setWindowTitle(tr("Congruence and Triangles"));
    setupCommonControls();
}

void MCongruenceAndTrianglesOptions::exchangeData(MDataExchange& dx)
{
    exchangeCommon(dx, multipleChoice);
    exchangeRadioIndex(dx, m_given[0], given);
    exchangeCheckBox(dx, m_common, pointsInCommon);
    exchangeRadioIndex(dx, m_complexity, complexity);
}

void MCongruenceAndTrianglesOptions::updateDependentControls()
{
    // The buttons change on the widgets; the exchange that follows carries them to the members.
    fixGivenForKind(*this);
    // Kind 0 leaves the checked button alone and only enables the three. With kind 1, given is 1,
    // so the middle button is checked and all three are disabled.
    const bool free = complexity == 0;
    for (int i = 0; i < 3; ++i) {
        if (!m_given[i])
            continue;
        if (!free)
            m_given[i]->setChecked(i == given);
        m_given[i]->setEnabled(free);
    }
}
