/*
 * Describes the area topic's options to the shared topic code and builds the dialog that edits
 * them. The option table gives ranges and level values, and the preset table turns the same topic
 * into single-shape topics. The constructor creates the controls, exchangeData ties them to the
 * inherited values, and updateDependentControls refreshes the number range shown and keeps at
 * least one shape chosen. Controls exist only when a form is wanted, so their pointers can be
 * null.
 */
#include "MSimpleAreasOptions.h"

#include "MDataExchange.h"
#include "MSimpleAreasGenerator.h"
#include "MTopicOptionsForm.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QSlider>

// Rows follow the order of the fields in MSimpleAreasValues, which is the saved order. Easy, for
// instance, gives size 2 with triangles, squares and rectangles, while Hard gives size 7 with
// triangles, parallelograms and trapezoids, units sometimes mixed and a dimension to find.
const TopicOptionTable<MSimpleAreasValues>& MSimpleAreasValues::optionTable()
{
    using V = MSimpleAreasValues;
    // A size position outside the slider gives the largest number 13.
    //   option, low .. high, {Easy, Medium, Hard}, outside the range
    static constexpr TopicOption<V> rows[] = {
        {&V::multipleChoice, 0, 1},        {&V::numberSize, 0, 9, {2, 4, 7}, TopicOutOfRange::Keep},
        {&V::triangles, 0, 1, {1, 1, 1}},  {&V::squares, 0, 1, {1, 1, 0}},
        {&V::rectangles, 0, 1, {1, 1, 0}}, {&V::parallelograms, 0, 1, {0, 1, 1}},
        {&V::trapezoids, 0, 1, {0, 1, 1}}, {&V::mixUnits, 0, 2, {0, 0, 1}},
        {&V::extraInfo, 0, 1, {0, 1, 1}},  {&V::findMissing, 0, 1, {0, 0, 1}},
    };
    static constexpr TopicOptionTable<V> table{1, rows};
    return table;
}

const TopicPresetClasses<MSimpleAreasValues>& MSimpleAreasOptions::presetClasses()
{
    using V = MSimpleAreasValues;
    // A preset sets all five shape flags, not just its own, because triangles, parallelograms and
    // trapezoids are on by default and would otherwise stay in. Saved files refer to these names,
    // so they have to keep their spelling.
    static constexpr TopicPresetClass<V> classes[] = {
        {"MAreaTrianglesGenerator",
         {{&V::triangles, 1},
          {&V::squares, 0},
          {&V::rectangles, 0},
          {&V::parallelograms, 0},
          {&V::trapezoids, 0}}},
        {"MAreaSquaresGenerator",
         {{&V::triangles, 0},
          {&V::squares, 1},
          {&V::rectangles, 0},
          {&V::parallelograms, 0},
          {&V::trapezoids, 0}}},
        {"MAreaRectanglesGenerator",
         {{&V::triangles, 0},
          {&V::squares, 0},
          {&V::rectangles, 1},
          {&V::parallelograms, 0},
          {&V::trapezoids, 0}}},
        {"MAreaParallelogramsGenerator",
         {{&V::triangles, 0},
          {&V::squares, 0},
          {&V::rectangles, 0},
          {&V::parallelograms, 1},
          {&V::trapezoids, 0}}},
        {"MAreaTrapezoidsGenerator",
         {{&V::triangles, 0},
          {&V::squares, 0},
          {&V::rectangles, 0},
          {&V::parallelograms, 0},
          {&V::trapezoids, 1}}},
    };
    static constexpr TopicPresetClasses<V> list{classes};
    return list;
}

MSimpleAreasOptions::MSimpleAreasOptions(QWidget* parent) : MTopicOptionsOf(parent)
{
    setObjectName(QStringLiteral("MSimpleAreasOptions"));
    // Without a form the control pointers keep their null defaults, and only the values are
    // usable.
    if (!formWanted())
        return;
    m_form->setupUi(this);
    m_form->optionsGroup->setTitle(tr("Options"));
    m_form->addSizeOfNumbersRow(9, tr("Size of numbers:"), "label_3");

    auto* row = new QHBoxLayout;
    auto* use = new QGroupBox(tr("Use"));
    use->setObjectName(QStringLiteral("groupBox_Use"));
    // A layout constructed with a widget installs itself there and belongs to it, so no pointer is
    // kept.
    new QVBoxLayout(use);
    row->addWidget(use);
    m_triangles = m_form->addCheckBox(use, "IDC_TRIANGLES", tr("Triangles"));
    m_squares = m_form->addCheckBox(use, "IDC_SQUARES", tr("Squares"));
    m_rectangles = m_form->addCheckBox(use, "IDC_RECTANGLES", tr("Rectangles"));
    m_parallelograms = m_form->addCheckBox(use, "IDC_PARALLELOGRAMS", tr("Parallelograms"));
    m_trapezoids = m_form->addCheckBox(use, "IDC_TRAPEZOIDS", tr("Trapezoids"));

    auto* column = new QVBoxLayout;
    auto* mix = new QGroupBox(tr("Mix units"));
    mix->setObjectName(QStringLiteral("groupBox_Mix_units"));
    new QVBoxLayout(mix);
    column->addWidget(mix);
    // The index of the chosen button is the stored value, so the order Never, Sometimes, Always
    // must match codes 0, 1, 2. The two "find" buttons below depend on their order in the same
    // way.
    m_mix =
        m_form->addRadioGroup(mix, "buttonGroup12", {"IDC_NEVER", "IDC_SOMETIMES", "IDC_ALWAYS"},
                              {tr("Never"), tr("Sometimes"), tr("Always")});
    m_extraInfo = new QCheckBox(tr("Provide extra information"));
    m_extraInfo->setObjectName(QStringLiteral("IDC_EXTRAINFO"));
    column->addWidget(m_extraInfo);
    column->addStretch();
    row->addLayout(column);
    row->addStretch();
    // The cast is unchecked: the options group's layout in the form has to remain a QBoxLayout.
    static_cast<QBoxLayout*>(m_form->optionsGroup->layout())->addLayout(row);

    QGroupBox* complexity = m_form->complexityGroup;
    complexity->setTitle(tr("Complexity"));
    m_find = m_form->addRadioGroup(
        complexity, "buttonGroup13", {"IDC_AREA", "IDC_VALUE"},
        {tr("Find the area"), tr("Find the missing value for the area given")});
    setWindowTitle(tr("Area of Triangles and Quadrilaterals"));
    setupCommonControls();
}

void MSimpleAreasOptions::exchangeData(MDataExchange& dx)
{
    exchangeCommon(dx, multipleChoice);
    exchangeSlider(dx, m_form->numRange, numberSize);
    exchangeCheckBox(dx, m_triangles, triangles);
    exchangeCheckBox(dx, m_squares, squares);
    exchangeCheckBox(dx, m_rectangles, rectangles);
    exchangeCheckBox(dx, m_parallelograms, parallelograms);
    exchangeCheckBox(dx, m_trapezoids, trapezoids);
    exchangeRadioIndex(dx, m_mix, mixUnits);
    exchangeCheckBox(dx, m_extraInfo, extraInfo);
    exchangeRadioIndex(dx, m_find, findMissing);
}

// The value is corrected before the box, so triangles is already 1 when setChecked sends Qt's
// toggled signal.
void MSimpleAreasOptions::updateDependentControls()
{
    showNumberSize(MSimpleAreasGenerator::largestNumber(numberSize), false);
    if (!anyShape()) {
        keepConsistent();
        if (m_triangles)
            m_triangles->setChecked(true);
    }
}
