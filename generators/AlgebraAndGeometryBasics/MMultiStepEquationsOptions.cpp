/*
 * Holds the option table of the multi-step equations topic and the dialog that edits those
 * options. The constructor builds the controls and keeps a pointer for each radio group and the
 * check box; exchangeData later ties those pointers to the inherited value members.
 * updateDependentControls works from the members rather than the widgets, so the members must be
 * current when it runs.
 */
#include "MMultiStepEquationsOptions.h"

#include "MDataExchange.h"
#include "MMultiStepEquationsGenerator.h"
#include "MTopicOptionsForm.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QSlider>
#include <QVBoxLayout>

// The rows stand in saved order, so moving one changes the layout of saved data. Both arrays are
// static, which keeps the returned reference valid after the call.
const TopicOptionTable<MMultiStepEquationsValues>& MMultiStepEquationsValues::optionTable()
{
    using V = MMultiStepEquationsValues;
    // A size position outside the slider gives 13; any complexity above 2 distributes twice, as
    // 2 does. The presets go back to integers; the number format is saved last.
    //   option, low .. high, {Easy, Medium, Hard}, outside the range
    static constexpr TopicOption<V> rows[] = {
        {&V::multipleChoice, 0, 1},
        {&V::numberSize, 0, 13, {3, 5, 8}, TopicOutOfRange::Keep},
        {&V::variableSide, 0, 2, {2, 2, 2}},
        {&V::complexity, 0, 2, {0, 1, 2}},
        {&V::bothSides, 0, 1, {0, 1, 1}},
        {&V::identities, 0, 1, {0, 1, 1}},
        {&V::numberFormat, 0, 2, {0, 0, 0}},
    };
    static constexpr TopicOptionTable<V> table{1, rows};
    return table;
}

MMultiStepEquationsOptions::MMultiStepEquationsOptions(QWidget* parent) : MTopicOptionsOf(parent)
{
    setObjectName(QStringLiteral("MMultiStepEquationsOptions"));
    // Without a form the object serves only as a holder of values: the widget pointers stay null
    // and the button list stays empty.
    if (!formWanted())
        return;
    m_form->setupUi(this);
    m_form->addSizeOfNumbersRow(13, tr("Size of numbers:"), "label_1");
    m_form->optionsGroup->setTitle(tr("Options"));
    // The row and its two group boxes have no parent yet. Adding the row to the options group's
    // layout further down gives them one, and with it an owner.
    auto* row = new QHBoxLayout;
    auto* formatGroup = new QGroupBox(tr("Number Format"));
    formatGroup->setObjectName(QStringLiteral("groupBox_Number_Format"));
    new QVBoxLayout(formatGroup);
    row->addWidget(formatGroup);
    m_numberFormat = m_form->addRadioGroup(formatGroup, "buttonGroup1",
                                           {"IDC_INTEGERS", "IDC_FRACTIONS", "IDC_DECIMALS"},
                                           {tr("Integers"), tr("Fractions"), tr("Decimals")});
    auto* sideGroup = new QGroupBox(tr("Variable on the"));
    sideGroup->setObjectName(QStringLiteral("groupBox_Variable_on_the"));
    new QVBoxLayout(sideGroup);
    row->addWidget(sideGroup);
    m_side =
        m_form->addRadioGroup(sideGroup, "buttonGroup2", {"IDC_LEFT", "IDC_RIGHT", "IDC_EITHER"},
                              {tr("Left side"), tr("Right side"), tr("Either side")});
    // The search finds only buttons that already exist, so it has to follow addRadioGroup.
    m_sideButtons = sideGroup->findChildren<QAbstractButton*>();
    // Requires the form to give the options group a box layout, since the cast does not check it.
    static_cast<QBoxLayout*>(m_form->optionsGroup->layout())->addLayout(row);
    m_identities = m_form->addCheckBox(m_form->optionsGroup, "IDC_IDENTITYNOSOLUTION",
                                       tr("Include identities and equations with no solution"));
    m_form->complexityGroup->setTitle(tr("Complexity"));
    m_complexity = m_form->addRadioGroup(
        m_form->complexityGroup, "buttonGroup3", {"IDC_NODIST", "IDC_DISTONCE", "IDC_DISTTWO"},
        {tr("No distributing required"), tr("Must distribute once"), tr("Must distribute twice")});
    m_bothSides = m_form->addRadioGroup(m_form->complexityGroup, "buttonGroup4",
                                        {"IDC_ONESIDE", "IDC_BOTHSIDES"},
                                        {tr("Variable on one side"), tr("Variable on both sides")});
    // Both radio groups must be in place first, because the split looks their buttons up by name.
    splitComplexityColumns();
    setWindowTitle(tr("Solving Multi-Step Equations"));
    setupCommonControls();
}

// Distributing on the left, the sides on the right, a rule between: stacked in one column the
// two checked buttons read as one group showing two choices at once.
void MMultiStepEquationsOptions::splitComplexityColumns()
{
    QGroupBox* group = m_form->complexityGroup;
    auto* layout = qobject_cast<QBoxLayout*>(group->layout());
    if (!layout)
        return;
    auto* columns = new QHBoxLayout;
    auto* distributing = new QVBoxLayout;
    auto* sides = new QVBoxLayout;
    // Only the layout position changes: the button remains a child of the group box, so pointers
    // to it stay valid. It leaves the old layout before it joins the column, and a name that is
    // not found is skipped.
    const auto move = [group, layout](const char* name, QBoxLayout* column) {
        if (auto* button = group->findChild<QAbstractButton*>(QLatin1String(name))) {
            layout->removeWidget(button);
            column->addWidget(button);
        }
    };
    for (const char* name : {"IDC_NODIST", "IDC_DISTONCE", "IDC_DISTTWO"})
        move(name, distributing);
    for (const char* name : {"IDC_ONESIDE", "IDC_BOTHSIDES"})
        move(name, sides);
    // This column has two buttons against three in the other; the stretch takes up the spare
    // height below them.
    sides->addStretch();
    auto* line = new QFrame(group);
    line->setObjectName(QStringLiteral("line"));
    line->setFrameShape(QFrame::VLine);
    line->setFrameShadow(QFrame::Sunken);
    columns->addLayout(distributing);
    columns->addWidget(line);
    columns->addLayout(sides);
    layout->addLayout(columns);
}

// A radio index follows the order in which the captions were given to addRadioGroup, so complexity
// 2 is "Must distribute twice" and variableSide 2 is "Either side". Reordering captions would
// change what saved values mean.
void MMultiStepEquationsOptions::exchangeData(MDataExchange& dx)
{
    exchangeCommon(dx, multipleChoice);
    exchangeSlider(dx, m_form->numRange, numberSize);
    exchangeRadioIndex(dx, m_side, variableSide);
    exchangeRadioIndex(dx, m_complexity, complexity);
    exchangeRadioIndex(dx, m_bothSides, bothSides);
    exchangeCheckBox(dx, m_identities, identities);
    exchangeRadioIndex(dx, m_numberFormat, numberFormat);
}

void MMultiStepEquationsOptions::updateDependentControls()
{
    // Shows the number the slider position stands for, taken from the generator's own table so
    // that the label and the questions agree.
    showNumberSize(MMultiStepEquationsGenerator::sizeForPosition(numberSize));
    for (QAbstractButton* button : m_sideButtons)
        button->setEnabled(bothSides == 0);
}
