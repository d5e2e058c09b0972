/*
 * Lays out the slider and check boxes that set up a question on finding a side by trigonometry,
 * and holds the tables of their ranges, difficulty levels and presets. The option values are
 * members the dialog inherits, so the same names serve as storage and as what exchangeData passes
 * along with each control. updateDependentControls then refreshes the size display and repairs an
 * empty choice of ratios. Without a form the constructor returns early and the check box pointers
 * stay null.
 */
#include "MFindSideTrigOptions.h"

#include "MDataExchange.h"
#include "MTopicOptionsForm.h"
#include "TopicQuestions.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QGroupBox>
#include <QSlider>

const TopicOptionTable<MFindSideTrigValues>& MFindSideTrigValues::optionTable()
{
    using V = MFindSideTrigValues;
    // A slider position outside 0 .. 9 gives the largest length 13.
    //   option, low .. high, {Easy, Medium, Hard}, outside the range
    static constexpr TopicOption<V> rows[] = {
        {&V::multipleChoice, 0, 1},        {&V::numberSize, 0, 9, {1, 3, 5}, TopicOutOfRange::Keep},
        {&V::useSine, 0, 1, {1, 1, 1}},    {&V::useCosine, 0, 1, {1, 1, 1}},
        {&V::useTangent, 0, 1, {1, 1, 1}}, {&V::simpleOrientations, 0, 1, {1, 0, 0}},
    };
    static constexpr TopicOptionTable<V> table{1, rows};
    return table;
}

const TopicPresetClasses<MFindSideTrigValues>& MFindSideTrigOptions::presetClasses()
{
    using V = MFindSideTrigValues;
    // Each preset sets all three switches, because they default to 1: naming just the wanted ratio
    // would leave the other two on.
    static constexpr TopicPresetClass<V> classes[] = {
        {"MSineRatioUsingGenerator", {{&V::useSine, 1}, {&V::useCosine, 0}, {&V::useTangent, 0}}},
        {"MCosineRatioUsingGenerator", {{&V::useSine, 0}, {&V::useCosine, 1}, {&V::useTangent, 0}}},
        {"MTangentRatioUsingGenerator",
         {{&V::useSine, 0}, {&V::useCosine, 0}, {&V::useTangent, 1}}},
    };
    static constexpr TopicPresetClasses<V> list{classes};
    return list;
}

int MFindSideTrigValues::largestSideLength(int position)
{
    // One size for each of the slider's ten positions, so the list and the 0 .. 9 range in
    // optionTable must change together.
    return sizeOfNumbers(position, {8, 12, 16, 20, 30, 40, 50, 80, 200, 500});
}

MFindSideTrigOptions::MFindSideTrigOptions(QWidget* parent) : MTopicOptionsOf(parent)
{
    // What the dialog shows before a set fills it.
    numberSize = 0;
    setObjectName(QStringLiteral("MFindSideTrigOptions"));
    if (!formWanted())
        return;
    m_form->setupUi(this);
    m_form->optionsGroup->setTitle(tr("Options"));
    m_form->addSizeOfNumbersRow(9, tr("Lengths of sides:"), "label_1");
    // The ratios and the orientation box side by side under the slider.
    auto* row = new QHBoxLayout;
    auto* ratios = new QGroupBox(tr("Ratios to use"));
    ratios->setObjectName(QStringLiteral("groupBox_Ratios_to_use"));
    ratios->setLayout(new QVBoxLayout);
    m_sine = m_form->addCheckBox(ratios, "IDC_SINE", tr("Sine"));
    m_cosine = m_form->addCheckBox(ratios, "IDC_COSINE", tr("Cosine"));
    m_tangent = m_form->addCheckBox(ratios, "IDC_TANGENT", tr("Tangent"));
    row->addWidget(ratios);
    m_simple = new QCheckBox(tr("Simple orientations for triangles"));
    m_simple->setObjectName(QStringLiteral("IDC_SIMPLE"));
    row->addWidget(m_simple, 0, Qt::AlignTop);
    // Joining the form's layout gives the group and check box, created without a parent, the
    // widget that owns them. The cast is not tested, so the options group must have a box layout.
    qobject_cast<QBoxLayout*>(m_form->optionsGroup->layout())->addLayout(row);
    m_form->complexityGroup->hide();
    setWindowTitle(tr("Using Trig to Find Missing Sides of Triangles"));
    setupCommonControls();
}

void MFindSideTrigOptions::exchangeData(MDataExchange& dx)
{
    exchangeCommon(dx, multipleChoice);
    exchangeSlider(dx, m_form->numRange, numberSize);
    exchangeCheckBox(dx, m_sine, useSine);
    exchangeCheckBox(dx, m_cosine, useCosine);
    exchangeCheckBox(dx, m_tangent, useTangent);
    exchangeCheckBox(dx, m_simple, simpleOrientations);
}

void MFindSideTrigOptions::updateDependentControls()
{
    showNumberSize(largestSideLength(numberSize), false);
    keepConsistent();
    // keepConsistent changes only the member, so the box is ticked here to match it. On a box
    // already ticked this changes nothing.
    if (m_sine && useSine)
        m_sine->setChecked(true);
}
