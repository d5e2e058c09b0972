/*
 * Defines the five saved options of the area topic, the preset classes that fix one of them, and
 * the dialog that edits them. The constructor builds the controls, exchangeData pairs each with
 * its option, and the range label takes its number from the generator, so the dialog shows the
 * same limit that makeQuestion uses.
 */
#include "MTrigonometryAreaOptions.h"

#include "MDataExchange.h"
#include "MTopicOptionsForm.h"
#include "MTrigonometryAreaGenerator.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QRadioButton>
#include <QSlider>

// The rows follow the saved order, so they must not be rearranged. numberSize is the one row that
// keeps a value outside its range, because largestNumber has an answer for such positions.
const TopicOptionTable<MTrigonometryAreaValues>& MTrigonometryAreaValues::optionTable()
{
    using V = MTrigonometryAreaValues;
    // A size position outside the slider gives the largest number 13.
    //   option, low .. high, {Easy, Medium, Hard}, outside the range
    static constexpr TopicOption<V> rows[] = {
        {&V::multipleChoice, 0, 1},
        {&V::numberSize, 0, 9, {1, 2, 7}, TopicOutOfRange::Keep},
        {&V::figureFormat, 0, 1, {0, 0, 1}},
        {&V::useUnits, 0, 1, {0, 1, 1}},
        {&V::questionKind, 0, 3, {TriangleSAS, PolygonSide, PolygonEither}},
    };
    static constexpr TopicOptionTable<V> table{1, rows};
    return table;
}

// Both presets use the same generator and differ only in questionKind: 0 asks for the triangle,
// while 3 lets each question draw between a polygon's side and its perimeter.
const TopicPresetClasses<MTrigonometryAreaValues>& MTrigonometryAreaOptions::presetClasses()
{
    using V = MTrigonometryAreaValues;
    static constexpr TopicPresetClass<V> classes[] = {
        {"MTriangleAreaSASGenerator", {{&V::questionKind, 0}}},
        {"MPolygonAreaTrigGenerator", {{&V::questionKind, 3}}},
    };
    static constexpr TopicPresetClasses<V> list{classes};
    return list;
}

MTrigonometryAreaOptions::MTrigonometryAreaOptions(QWidget* parent) : MTopicOptionsOf(parent)
{
    setObjectName(QStringLiteral("MTrigonometryAreaOptions"));
    if (!formWanted())
        return;
    m_form->setupUi(this);
    QGroupBox* options = m_form->optionsGroup;
    options->setTitle(tr("Options"));
    // The 9 is the highest slider position and must agree with the numberSize row and with the ten
    // sizes in largestNumber.
    m_form->addSizeOfNumbersRow(9, tr("Size of numbers:"), "label_2");

    auto* row = new QHBoxLayout;
    auto* format = new QGroupBox(tr("Format"));
    format->setObjectName(QStringLiteral("groupBox_Format"));
    // Constructing the layout with the group as parent installs it there, before the radio buttons
    // are added.
    new QVBoxLayout(format);
    row->addWidget(format);
    m_format = m_form->addRadioGroup(format, "buttonGroup6", {"IDC_DIAGRAM", "IDC_DESCRIPTION"},
                                     {tr("Diagram"), tr("Description")});
    m_units = new QCheckBox(tr("Use units"));
    m_units->setObjectName(QStringLiteral("IDC_UNITS"));
    row->addWidget(m_units);
    row->addStretch();
    // The group box and check box were created without a parent; joining this layout gives them
    // one. The cast is unchecked, so the form's layout must be a QBoxLayout.
    static_cast<QBoxLayout*>(options->layout())->addLayout(row);

    QGroupBox* complexity = m_form->complexityGroup;
    complexity->setTitle(tr("Complexity"));
    m_kind = m_form->addRadioGroup(
        complexity, "buttonGroup7", {"IDC_SAS", "IDC_SIDE", "IDC_PERIMETER", "IDC_ANY"},
        {tr("Area of a triangle given SAS"), tr("Area of a regular polygon given the side length"),
         tr("Area of a regular polygon given the perimeter"),
         tr("Area of a regular polygon given any of the above")});
    // The triangle stands apart from the three polygon questions.
    auto* line = new QFrame(complexity);
    line->setObjectName(QStringLiteral("line"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    // Index 1 places the line after the layout's first item, so this must follow the adding of the
    // buttons.
    static_cast<QBoxLayout*>(complexity->layout())->insertWidget(1, line);
    setWindowTitle(tr("Trigonometry and Area"));
    setupCommonControls();
}

void MTrigonometryAreaOptions::exchangeData(MDataExchange& dx)
{
    exchangeCommon(dx, multipleChoice);
    exchangeSlider(dx, m_form->numRange, numberSize);
    exchangeRadioIndex(dx, m_format, figureFormat);
    exchangeCheckBox(dx, m_units, useUnits);
    exchangeRadioIndex(dx, m_kind, questionKind);
}

void MTrigonometryAreaOptions::updateDependentControls()
{
    // For example, position 2 shows 8, the third size in the generator's list.
    showNumberSize(MTrigonometryAreaGenerator::largestNumber(numberSize), false);
}
