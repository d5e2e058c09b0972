/*
 * Defines the ranges and presets of the eight options and lays out the dialog for them. The
 * constructor builds the controls, two of the radio groups and the check boxes among them, and
 * keeps a pointer to each for exchangeData, which pairs it with its value. The generator uses the
 * radio values as plain indices, so the order of the buttons carries meaning.
 * updateDependentControls keeps at least one number of radii chosen.
 */
#include "MNameArcsCentralAnglesOptions.h"

#include "CircleRadiiOptionsForm.h"
#include "MDataExchange.h"
#include "MTopicOptionsForm.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

// Each difficulty leaves at least one radius count on: two for Easy, three or four for Medium,
// five for Hard. Major arcs come in from Medium on, and three-letter angle names only at Hard.
const TopicOptionTable<MNameArcsCentralAnglesValues>& MNameArcsCentralAnglesValues::optionTable()
{
    using V = MNameArcsCentralAnglesValues;
    //   option, low .. high, {Easy, Medium, Hard}
    static constexpr TopicOption<V> rows[] = {
        {&V::multipleChoice, 0, 1},
        {&V::angleNaming, 0, 2, {0, 0, 1}},
        {&V::allowTwoRadii, 0, 1, {1, 0, 0}},
        {&V::allowThreeRadii, 0, 1, {0, 1, 0}},
        {&V::allowFourRadii, 0, 1, {0, 1, 0}},
        {&V::allowFiveRadii, 0, 1, {0, 0, 1}},
        {&V::includeMajorArcs, 0, 1, {0, 1, 1}},
        {&V::nameWhat, 0, 2, {0, 2, 2}},
    };
    static constexpr TopicOptionTable<V> table{1, rows};
    return table;
}

namespace {

// The box is made without a parent; the layout it is added to gives it one.
QCheckBox* namedCheckBox(const char* objectName, const QString& caption)
{
    auto* box = new QCheckBox(caption);
    box->setObjectName(QString::fromLatin1(objectName));
    return box;
}

// A group box of radio buttons joined in one named button group; the first starts checked.
QRadioButton* radioGroupBox(QDialog* dialog, QGroupBox* box, const char* layoutName,
                            const char* groupName, const QStringList& objectNames,
                            const QStringList& captions)
{
    auto* layout = new QVBoxLayout(box);
    layout->setObjectName(QString::fromLatin1(layoutName));
    // The group belongs to the dialog and is deleted with it. It also makes its buttons exclusive.
    auto* buttons = new QButtonGroup(dialog);
    buttons->setObjectName(QString::fromLatin1(groupName));
    QRadioButton* first = nullptr;
    for (int i = 0; i < objectNames.size(); ++i) {
        // value(i) yields an empty caption if that list is the shorter one, whereas the object
        // names set the number of buttons.
        auto* radio = new QRadioButton(captions.value(i));
        radio->setObjectName(objectNames[i]);
        buttons->addButton(radio);
        layout->addWidget(radio);
        if (!first) {
            first = radio;
            radio->setChecked(true);
        }
    }
    // The first button stands for the whole group when exchangeData passes it on; it is null for
    // an empty list.
    return first;
}

} // namespace

MNameArcsCentralAnglesOptions::MNameArcsCentralAnglesOptions(QWidget* parent)
    : MTopicOptionsOf(parent)
{
    setObjectName(QStringLiteral("MNameArcsCentralAnglesOptions"));
    // Without a form every control pointer stays null, which is why updateDependentControls tests
    // m_two.
    if (!formWanted())
        return;
    m_form->setupUi(this);
    QHBoxLayout* row = nullptr;
    QBoxLayout* optionsLayout = openCircleOptionsRow(*m_form, tr("Options"), row);

    auto* naming = new QGroupBox(tr("Name central angles with"));
    naming->setObjectName(QStringLiteral("groupBox_Name_central_angles_with"));
    // Button order gives the value: 0 numbers, 1 three letters, 2 a random pick for each question.
    m_angleNaming = radioGroupBox(this, naming, "verticalLayout_2", "buttonGroup1",
                                  {"IDC_NUMBERS", "IDC_LETTERS", "IDC_EITHER"},
                                  {tr("Number"), tr("Three letters"), tr("Either")});
    row->addWidget(naming);

    auto* radii = new QGroupBox(tr("Number of radii"));
    radii->setObjectName(QStringLiteral("groupBox_Number_of_radii"));
    auto* grid = new QGridLayout(radii);
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setHorizontalSpacing(0);
    m_two = namedCheckBox("IDC_TWO", tr("2"));
    m_four = namedCheckBox("IDC_FOUR", tr("4"));
    m_three = namedCheckBox("IDC_THREE", tr("3"));
    m_five = namedCheckBox("IDC_FIVE", tr("5"));
    // The numbers read down the columns: 2 and 3 on the left, 4 and 5 on the right.
    grid->addWidget(m_two, 0, 0);
    grid->addWidget(m_four, 0, 1);
    grid->addWidget(m_three, 1, 0);
    grid->addWidget(m_five, 1, 1);
    row->addWidget(radii);

    m_major = namedCheckBox("IDC_MAJOR", tr("Include major arcs"));
    optionsLayout->addWidget(m_major);

    QGroupBox* complexity = m_form->complexityGroup;
    complexity->setTitle(tr("Complexity"));
    // The order has to stay arc, angle, either, because the generator indexes its directions and
    // descriptions by this value.
    m_nameWhat =
        m_form->addRadioGroup(complexity, "buttonGroup2", {"IDC_ARC", "IDC_ANGLE", "IDC_EITHER2"},
                              {tr("Name the arc"), tr("Name the central angle"), tr("Either")});
    if (QLayout* layout = complexity->layout())
        layout->setObjectName(QStringLiteral("verticalLayout"));

    setWindowTitle(tr("Naming Arcs and Central Angles"));
    setupCommonControls();
}

void MNameArcsCentralAnglesOptions::exchangeData(MDataExchange& dx)
{
    exchangeCommon(dx, multipleChoice);
    exchangeRadioIndex(dx, m_angleNaming, angleNaming);
    exchangeCheckBox(dx, m_two, allowTwoRadii);
    exchangeCheckBox(dx, m_three, allowThreeRadii);
    exchangeCheckBox(dx, m_four, allowFourRadii);
    exchangeCheckBox(dx, m_five, allowFiveRadii);
    exchangeCheckBox(dx, m_major, includeMajorArcs);
    exchangeRadioIndex(dx, m_nameWhat, nameWhat);
}

void MNameArcsCentralAnglesOptions::updateDependentControls()
{
    if (allowTwoRadii || allowThreeRadii || allowFourRadii || allowFiveRadii)
        return;
    // Clearing the last checked count brings 2 back, in the value as well as in the box. With the
    // value set first, a further call caused by setChecked would return at the test above.
    allowTwoRadii = 1;
    if (m_two)
        m_two->setChecked(true);
}
