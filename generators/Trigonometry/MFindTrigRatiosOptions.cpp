/*
 * Builds the dialog for questions on the value of a trig ratio and holds the ranges, difficulty
 * levels and presets of its options. Values and controls meet in exchangeData;
 * updateDependentControls then applies keepConsistent to the values and carries its corrections
 * back to the screen. The central dependency is the question form: given an angle measure, answers
 * must be rounded and the orientation of triangles has no bearing, so those controls are disabled.
 */
#include "MFindTrigRatiosOptions.h"

#include "MDataExchange.h"
#include "MTopicOptionsForm.h"

#include <QAbstractButton>
#include <QBoxLayout>
#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QScrollArea>

// Easy asks for angle measures, which is why it must also round; Medium moves to triangles with
// rounded answers, and Hard to exact fractions with the triangle turned freely.
const TopicOptionTable<MFindTrigRatiosValues>& MFindTrigRatiosValues::optionTable()
{
    using V = MFindTrigRatiosValues;
    //   option, low .. high, {Easy, Medium, Hard}
    static constexpr TopicOption<V> rows[] = {
        {&V::multipleChoice, 0, 1},
        {&V::roundAnswers, 0, 1, {1, 1, 0}},
        {&V::useSine, 0, 1, {1, 1, 1}},
        {&V::useCosine, 0, 1, {1, 1, 1}},
        {&V::useTangent, 0, 1, {1, 1, 1}},
        {&V::givenTriangle, 0, 1, {0, 1, 1}},
        {&V::simpleOrientations, 0, 1, {1, 1, 0}},
    };
    static constexpr TopicOptionTable<V> table{1, rows};
    return table;
}

const TopicPresetClasses<MFindTrigRatiosValues>& MFindTrigRatiosOptions::presetClasses()
{
    using V = MFindTrigRatiosValues;
    // The two ratios a preset leaves out are switched off explicitly, since their default is on.
    static constexpr TopicPresetClass<V> classes[] = {
        {"MSineRatioGenerator", {{&V::useSine, 1}, {&V::useCosine, 0}, {&V::useTangent, 0}}},
        {"MCosineRatioGenerator", {{&V::useSine, 0}, {&V::useCosine, 1}, {&V::useTangent, 0}}},
        {"MTangentRatioGenerator", {{&V::useSine, 0}, {&V::useCosine, 0}, {&V::useTangent, 1}}},
    };
    static constexpr TopicPresetClasses<V> list{classes};
    return list;
}

void MFindTrigRatiosValues::keepConsistent()
{
    if (!useSine && !useCosine && !useTangent)
        useSine = 1;
    // This works one way only: going back to triangles leaves rounding on until the user picks
    // exact answers.
    if (!givenTriangle)
        roundAnswers = 1;
}

namespace {

// Adds a titled group with its own vertical layout to the row. The parent owns the group and the
// group owns the layout, so the returned pointer must not be deleted.
QGroupBox* addInnerGroup(QGroupBox* parent, QBoxLayout* row, const QString& title,
                         const char* objectName)
{
    auto* group = new QGroupBox(title, parent);
    group->setObjectName(QString::fromLatin1(objectName));
    auto* layout = new QVBoxLayout(group);
    layout->setObjectName(QString::fromLatin1(objectName) + QStringLiteral("_layout"));
    row->addWidget(group);
    return group;
}

} // namespace

MFindTrigRatiosOptions::MFindTrigRatiosOptions(QWidget* parent) : MTopicOptionsOf(parent)
{
    setObjectName(QStringLiteral("MFindTrigRatiosOptions"));
    if (!formWanted())
        return;
    m_form->setupUi(this);
    QGroupBox* options = m_form->optionsGroup;
    options->setTitle(tr("Options"));
    // The ratios and the accuracy stand side by side, the orientation switch below both.
    auto* columns = new QHBoxLayout;
    columns->setObjectName(QStringLiteral("horizontalLayout_RatiosAccuracy"));
    // The cast is unchecked and relies on the options group having a box layout.
    static_cast<QBoxLayout*>(options->layout())->addLayout(columns);
    QGroupBox* ratios =
        addInnerGroup(options, columns, tr("Ratios to use"), "groupBox_Ratios_to_use");
    m_sine = m_form->addCheckBox(ratios, "IDC_SINE", tr("Sine"));
    m_cosine = m_form->addCheckBox(ratios, "IDC_COSINE", tr("Cosine"));
    m_tangent = m_form->addCheckBox(ratios, "IDC_TANGENT", tr("Tangent"));
    QGroupBox* accuracy = addInnerGroup(options, columns, tr("Accuracy"), "groupBox_Accuracy");
    // The buttons stand in the order of the stored values, exact 0 and rounded 1, because
    // exchangeData passes the choice as an index. The same holds for the complexity pair below.
    m_accuracy = m_form->addRadioGroup(accuracy, "buttonGroup1", {"IDC_NOROUND", "IDC_ROUND"},
                                       {tr("Exact"), tr("Round to ten-thousandths")});
    // addRadioGroup hands back a single button, so the second is looked up by its object name;
    // changing that name would leave m_rounded null and skip the accuracy handling.
    m_rounded = findChild<QRadioButton*>(QStringLiteral("IDC_ROUND"));
    m_simple = m_form->addCheckBox(options, "IDC_SIMPLE", tr("Simple orientations for triangles"));

    m_form->complexityGroup->setTitle(tr("Complexity"));
    m_complexity = m_form->addRadioGroup(
        m_form->complexityGroup, "buttonGroup2", {"IDC_ANGLE", "IDC_TRIANGLE"},
        {tr("Given an angle measure"), tr("Given a right triangle")});
    setWindowTitle(tr("Finding Sine, Cosine, and Tangent"));
    setupCommonControls();
    if (auto* preview = findChild<QScrollArea*>(QStringLiteral("preview")))
        preview->setMinimumSize(450, 500);
}

void MFindTrigRatiosOptions::exchangeData(MDataExchange& dx)
{
    exchangeCommon(dx, multipleChoice);
    exchangeRadioIndex(dx, m_accuracy, roundAnswers);
    exchangeCheckBox(dx, m_sine, useSine);
    exchangeCheckBox(dx, m_cosine, useCosine);
    exchangeCheckBox(dx, m_tangent, useTangent);
    exchangeRadioIndex(dx, m_complexity, givenTriangle);
    exchangeCheckBox(dx, m_simple, simpleOrientations);
}

void MFindTrigRatiosOptions::updateDependentControls()
{
    // Must come first: it may set useSine and roundAnswers, and the lines below bring the controls
    // to those values.
    keepConsistent();
    if (m_sine && useSine)
        m_sine->setChecked(true);
    const bool triangle = givenTriangle != 0;
    if (m_accuracy && m_rounded) {
        if (!triangle) {
            m_accuracy->setChecked(false);
            m_rounded->setChecked(true);
        }
        m_accuracy->setEnabled(triangle);
        m_rounded->setEnabled(triangle);
    }
    if (m_simple)
        m_simple->setEnabled(triangle);
}
