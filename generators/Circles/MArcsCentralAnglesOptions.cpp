/*
 * Ties the topic's option values to their dialog: a table gives each value its range and
 * difficulty presets, and the constructor builds the controls that show the values. Radio groups
 * are stored as zero-based indexes, so the order of the captions has to match the numbers in the
 * table. exchangeData pairs the members with the controls. updateDependentControls then applies
 * the one dependency between options, in which the simple numeric complexity dictates what is
 * given.
 */
#include "MArcsCentralAnglesOptions.h"

#include "CircleRadiiOptionsForm.h"
#include "MDataExchange.h"
#include "MTopicOptionsForm.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QRadioButton>

// The presets have to agree with the rule in givenForSimpleFind. Easy has complexity 0 and find 1
// (an arc), so its given is 0 (angles), just what that function returns for 1.
const TopicOptionTable<MArcsCentralAnglesValues>& MArcsCentralAnglesValues::optionTable()
{
    using V = MArcsCentralAnglesValues;
    //   option, low .. high, {Easy, Medium, Hard}
    static constexpr TopicOption<V> rows[] = {
        {&V::multipleChoice, 0, 1},
        {&V::given, 0, 2, {0, 2, 2}},
        {&V::numberOfAngles, 0, 3, {0, 3, 2}},
        {&V::useBigAngles, 0, 1, {0, 1, 1}},
        {&V::find, 0, 2, {1, 2, 2}},
        {&V::complexity, 0, 3, {0, 1, 3}},
        {&V::useMarks, 0, 1, {0, 1, 1}},
    };
    // Both the rows and the table are static, so the returned reference stays valid after the
    // call.
    static constexpr TopicOptionTable<V> table{1, rows};
    return table;
}

namespace {

// The button starts without a parent and gets one when the caller adds it to a group box's layout;
// the button group only makes the choice exclusive and does not own it.
QRadioButton* namedRadio(QButtonGroup* group, const char* objectName, const QString& caption)
{
    auto* radio = new QRadioButton(caption);
    radio->setObjectName(QString::fromLatin1(objectName));
    group->addButton(radio);
    return radio;
}

QButtonGroup* namedButtonGroup(QDialog* dialog, const char* name)
{
    auto* group = new QButtonGroup(dialog);
    group->setObjectName(QString::fromLatin1(name));
    return group;
}

} // namespace

// The default branch serves find 2, where either may be asked, so either may be given.
int MArcsCentralAnglesOptions::givenForSimpleFind(int find)
{
    // An angle asked is found from its arc, an arc from its angle.
    switch (find) {
    case 0:
        return 1;
    case 1:
        return 0;
    default:
        return 2;
    }
}

MArcsCentralAnglesOptions::MArcsCentralAnglesOptions(QWidget* parent) : MTopicOptionsOf(parent)
{
    setObjectName(QStringLiteral("MArcsCentralAnglesOptions"));
    // Without a form no control below is created, which is why updateDependentControls tests its
    // pointers.
    if (!formWanted())
        return;
    m_form->setupUi(this);
    QHBoxLayout* row = nullptr;
    QBoxLayout* optionsLayout = openCircleOptionsRow(*m_form, tr("Options"), row);

    auto* given = new QGroupBox(tr("Given"));
    given->setObjectName(QStringLiteral("groupBox_Given"));
    auto* givenLayout = new QVBoxLayout(given);
    givenLayout->setObjectName(QStringLiteral("verticalLayout_2"));
    QButtonGroup* givenGroup = namedButtonGroup(this, "buttonGroup3");
    const char* givenNames[3] = {"IDC_RADIO1", "IDC_RADIO2", "IDC_RADIO3"};
    const QString givenCaptions[3] = {tr("Angles"), tr("Arcs"), tr("Either")};
    // The loop index is the stored value of given: 0 angles, 1 arcs, 2 either. Reordering the
    // captions would change the meaning of stored options and break givenForSimpleFind.
    for (int i = 0; i < 3; ++i) {
        m_given[i] = namedRadio(givenGroup, givenNames[i], givenCaptions[i]);
        givenLayout->addWidget(m_given[i]);
    }
    m_given[0]->setChecked(true);
    row->addWidget(given);

    auto* count = new QGroupBox(tr("Number of central angles"));
    count->setObjectName(QStringLiteral("groupBox_Number_of_central_angles"));
    auto* grid = new QGridLayout(count);
    grid->setObjectName(QStringLiteral("gridLayout"));
    QButtonGroup* countGroup = namedButtonGroup(this, "buttonGroup4");
    // The stored value is a position, not a count: 0 means three angles, 2 means five and 3 means
    // any.
    QRadioButton* three = namedRadio(countGroup, "IDC_THREE", tr("3"));
    QRadioButton* four = namedRadio(countGroup, "IDC_FOUR", tr("4"));
    QRadioButton* five = namedRadio(countGroup, "IDC_FIVE", tr("5"));
    QRadioButton* any = namedRadio(countGroup, "IDC_ANY", tr("Any"));
    grid->addWidget(three, 0, 0);
    grid->addWidget(four, 1, 0);
    grid->addWidget(five, 2, 0);
    grid->addWidget(any, 0, 1);
    three->setChecked(true);
    m_numberOfAngles = three;
    row->addWidget(count);

    m_bigAngles = new QCheckBox(tr("Use arcs and angles > 180°"));
    m_bigAngles->setObjectName(QStringLiteral("IDC_BIGANGLES"));
    optionsLayout->addWidget(m_bigAngles);
    m_marks = new QCheckBox(tr("Can use diagram marks to indicate congruent angles and arcs"));
    m_marks->setObjectName(QStringLiteral("IDC_MARKS"));
    optionsLayout->addWidget(m_marks);

    QGroupBox* complexity = m_form->complexityGroup;
    complexity->setTitle(tr("Complexity"));
    m_find = m_form->addRadioGroup(
        complexity, "buttonGroup6", {"IDC_FINDANGLE", "IDC_FINDARC", "IDC_FINDEITHER"},
        {tr("Find an angle measure"), tr("Find an arc measure"), tr("Find either")});
    auto* line = new QFrame;
    line->setObjectName(QStringLiteral("line"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    if (auto* box = qobject_cast<QBoxLayout*>(complexity->layout()))
        box->addWidget(line);
    m_complexity = m_form->addRadioGroup(
        complexity, "buttonGroup5", {"IDC_NUMERIC", "IDC_NUMERICHARDER", "IDC_X", "IDC_TWOSTEP"},
        {tr("Numeric, simple (find arc given angle or vice versa)"), tr("Numeric, multi-step"),
         tr("Solve for x"), tr("Find measure after solving for x")});
    if (QLayout* layout = complexity->layout())
        layout->setObjectName(QStringLiteral("verticalLayout"));

    setWindowTitle(tr("Arcs and Central Angles"));
    setupCommonControls();
}

void MArcsCentralAnglesOptions::exchangeData(MDataExchange& dx)
{
    exchangeCommon(dx, multipleChoice);
    exchangeRadioIndex(dx, m_given[0], given);
    exchangeRadioIndex(dx, m_numberOfAngles, numberOfAngles);
    exchangeCheckBox(dx, m_bigAngles, useBigAngles);
    exchangeCheckBox(dx, m_marks, useMarks);
    exchangeRadioIndex(dx, m_find, find);
    exchangeRadioIndex(dx, m_complexity, complexity);
}

// Works from the members, not the controls, so complexity and find must be current before the
// call. With complexity 0 and find 0, given becomes 1, Arcs is checked and all three buttons are
// disabled.
void MArcsCentralAnglesOptions::updateDependentControls()
{
    const bool locked = complexity == 0;
    if (locked)
        given = givenForSimpleFind(find);
    for (int i = 0; i < 3; ++i) {
        if (!m_given[i])
            continue;
        // When unlocked, the checked button is left alone, so the user's own choice stands.
        if (locked && i == given)
            m_given[i]->setChecked(true);
        m_given[i]->setEnabled(!locked);
    }
}
