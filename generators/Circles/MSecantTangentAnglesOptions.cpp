/*
 * Holds the saved choices of the topic and builds the dialog page that edits them. One table gives
 * the values their ranges and their defaults by difficulty, the constructor creates the controls,
 * and exchangeData ties those controls to the same values. The six kind flags are reached through
 * an array of member pointers, so flag, checkbox and caption share one index and must keep one
 * order.
 */
#include "MSecantTangentAnglesOptions.h"

#include "MDataExchange.h"
#include "MTopicOptionsForm.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QRadioButton>

// Index k is the generator's Kind number, from 0 for tangent-tangent to 5 for secant-secant
// outside. Reordering this array alone would tie a checkbox to another kind's flag.
qint32 MSecantTangentAnglesValues::*const MSecantTangentAnglesValues::kKindFlags[kKindCount] = {
    &MSecantTangentAnglesValues::kindEnabled0, &MSecantTangentAnglesValues::kindEnabled1,
    &MSecantTangentAnglesValues::kindEnabled2, &MSecantTangentAnglesValues::kindEnabled3,
    &MSecantTangentAnglesValues::kindEnabled4, &MSecantTangentAnglesValues::kindEnabled5};

bool MSecantTangentAnglesValues::anyKindEnabled() const
{
    for (qint32 MSecantTangentAnglesValues::*flag : kKindFlags) {
        if (this->*flag)
            return true;
    }
    return false;
}

// Easy starts with only kinds 0 and 4 on, Medium and Hard with all six. A stored find of 3 goes
// back to its default instead of being clamped to 2.
const TopicOptionTable<MSecantTangentAnglesValues>& MSecantTangentAnglesValues::optionTable()
{
    using V = MSecantTangentAnglesValues;
    // A find or complexity outside its range has no meaning: it takes the default.
    //   option, low .. high, {Easy, Medium, Hard}, outside the range
    static constexpr TopicOption<V> rows[] = {
        {&V::multipleChoice, 0, 1},
        {&V::kindEnabled0, 0, 1, {1, 1, 1}},
        {&V::kindEnabled1, 0, 1, {0, 1, 1}},
        {&V::kindEnabled2, 0, 1, {0, 1, 1}},
        {&V::kindEnabled3, 0, 1, {0, 1, 1}},
        {&V::kindEnabled4, 0, 1, {1, 1, 1}},
        {&V::kindEnabled5, 0, 1, {0, 1, 1}},
        {&V::find, 0, 2, {FindAngle, FindEither, FindEither}, TopicOutOfRange::Default},
        {&V::complexity, 0, 2, {Numeric, Numeric, MeasureAfterSolving}, TopicOutOfRange::Default},
    };
    // Static storage keeps the returned reference valid after the call.
    static constexpr TopicOptionTable<V> table{1, rows};
    return table;
}

MSecantTangentAnglesOptions::MSecantTangentAnglesOptions(QWidget* parent) : MTopicOptionsOf(parent)
{
    setObjectName(QStringLiteral("MSecantTangentAnglesOptions"));
    // Without a form no control is created here, so code that can run in that state has to test a
    // control before using it, as updateDependentControls does.
    if (!formWanted())
        return;
    m_form->setupUi(this);
    QGroupBox* kinds = m_form->optionsGroup;
    kinds->setTitle(tr("Options"));
    const char* const names[kKindCount] = {"IDC_CHECK1", "IDC_CHECK2", "IDC_CHECK3",
                                           "IDC_CHECK4", "IDC_CHECK5", "IDC_CHECK6"};
    const QString captions[kKindCount] = {tr("Tangent-tangent angles"),
                                          tr("Secant-tangent angles, vertex on circle"),
                                          tr("Secant-tangent angles, vertex outside circle"),
                                          tr("Secant-secant angles, vertex inside circle"),
                                          tr("Secant-secant angles, vertex on circle"),
                                          tr("Secant-secant angles, vertex outside circle")};
    for (int k = 0; k < kKindCount; ++k)
        m_kinds[k] = m_form->addCheckBox(kinds, names[k], captions[k]);

    QGroupBox* complexityGroup = m_form->complexityGroup;
    complexityGroup->setTitle(tr("Complexity"));
    // A button's place in the list is the index exchanged with find, so the order of the three is
    // part of the saved meaning.
    m_find = m_form->addRadioGroup(complexityGroup, "buttonGroup44",
                                   {"IDC_ANGLE", "IDC_ARC", "IDC_EITHER"},
                                   {tr("Find angle"), tr("Find arc"), tr("Find either")});
    auto* line = new QFrame;
    line->setObjectName(QStringLiteral("line"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    if (QLayout* layout = complexityGroup->layout())
        layout->addWidget(line);
    m_complexity = m_form->addRadioGroup(
        complexityGroup, "buttonGroup45", {"IDC_NUMERIC", "IDC_X", "IDC_TWOSTEP"},
        {tr("Numeric"), tr("Solve for x"), tr("Find measurement after solving for x")});

    setWindowTitle(tr("Secant and Tangent Angles"));
    setupCommonControls();
}

void MSecantTangentAnglesOptions::exchangeData(MDataExchange& dx)
{
    exchangeCommon(dx, multipleChoice);
    for (int k = 0; k < kKindCount; ++k)
        exchangeCheckBox(dx, m_kinds[k], this->*kKindFlags[k]);
    exchangeRadioIndex(dx, m_find, find);
    exchangeRadioIndex(dx, m_complexity, complexity);
}

// Six cleared flags become 1, 0, 0, 0, 0, 0; with a kind already on, nothing changes.
void MSecantTangentAnglesOptions::updateDependentControls()
{
    if (anyKindEnabled())
        return;
    // The flag is set before the box because setChecked can emit a signal; a handler that led back
    // here would already find a kind enabled.
    kindEnabled0 = 1;
    if (m_kinds[0])
        m_kinds[0]->setChecked(true);
}
