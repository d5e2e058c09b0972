/*
 * Keeps the option ranges, level values and presets in constant tables, and builds and runs the
 * dialog that edits the options. exchangeData pairs the controls with the values;
 * updateDependentControls then repairs the values with applyDialogRules and shows the result in
 * the controls. The generator runs the same rules on its own values, so both agree on which
 * combinations can exist. When no form is wanted the constructor stops early and the object holds
 * values without controls.
 */
#include "MTransformationsOptions.h"

#include "MDataExchange.h"
#include "MTopicOptionsForm.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QSignalBlocker>

// Apart from multipleChoice, a row gives its option a range and three level values. The row order
// is part of the saved format, because an older file is described by how many rows it holds; a new
// option therefore belongs at the end.
const TopicOptionTable<MTransformationsValues>& MTransformationsValues::optionTable()
{
    using V = MTransformationsValues;
    // Files before dilations existed stored twelve options and meant no dilations.
    //   option, low .. high, {Easy, Medium, Hard}, outside the range
    static constexpr TopicOption<V> rows[] = {
        {&V::multipleChoice, 0, 1},
        {&V::givenAsPoints, 0, 1, {0, 0, 0}},
        {&V::ruleNotation, 0, 2, {Words, Words, Words}},
        {&V::reflectionLines, 0, 2, {AxesOnly, HorizontalOrVertical, WithDiagonals}},
        {&V::rotationDirection, 0, 2, {Counterclockwise, Counterclockwise, EitherDirection}},
        {&V::questionKind, 0, 2, {GraphImage, FindCoordinates, WriteRule}},
        {&V::useSinglePoint, 0, 1, {1, 0, 0}},
        {&V::useTriangles, 0, 1, {0, 1, 1}},
        {&V::useQuadrilaterals, 0, 1, {0, 1, 1}},
        {&V::useTranslations, 0, 1, {1, 1, 1}},
        {&V::useReflections, 0, 1, {1, 1, 1}},
        {&V::useRotations, 0, 1, {1, 1, 1}},
        {&V::useDilations, 0, 1, {0, 0, 0}},
    };
    // Version 1 holds the first twelve rows; the thirteenth, useDilations, takes the 0.
    static constexpr TopicOlderVersion older[] = {{1, 12, {0}}};
    static constexpr TopicOptionTable<V> table{2, rows, older};
    return table;
}

// Four class names stand for ready-made settings that differ only in the one transformation
// switched on. Each lists every option but multipleChoice, so no other value is left over from an
// earlier setting.
const TopicPresetClasses<MTransformationsValues>& MTransformationsOptions::presetClasses()
{
    using V = MTransformationsValues;
    // questionKind 1 is the second button of its group, graph the image, and reflectionLines 1 is
    // any horizontal or vertical line. The figure is a triangle or a quadrilateral.
    static constexpr TopicPresetClass<V> classes[] = {
        {"MTransformationTranslationGenerator",
         {{&V::givenAsPoints, 0},
          {&V::ruleNotation, 0},
          {&V::reflectionLines, 1},
          {&V::rotationDirection, 0},
          {&V::questionKind, 1},
          {&V::useSinglePoint, 0},
          {&V::useTriangles, 1},
          {&V::useQuadrilaterals, 1},
          {&V::useTranslations, 1},
          {&V::useReflections, 0},
          {&V::useRotations, 0},
          {&V::useDilations, 0}}},
        {"MTransformationReflectionGenerator",
         {{&V::givenAsPoints, 0},
          {&V::ruleNotation, 0},
          {&V::reflectionLines, 1},
          {&V::rotationDirection, 0},
          {&V::questionKind, 1},
          {&V::useSinglePoint, 0},
          {&V::useTriangles, 1},
          {&V::useQuadrilaterals, 1},
          {&V::useTranslations, 0},
          {&V::useReflections, 1},
          {&V::useRotations, 0},
          {&V::useDilations, 0}}},
        {"MTransformationRotationGenerator",
         {{&V::givenAsPoints, 0},
          {&V::ruleNotation, 0},
          {&V::reflectionLines, 1},
          {&V::rotationDirection, 0},
          {&V::questionKind, 1},
          {&V::useSinglePoint, 0},
          {&V::useTriangles, 1},
          {&V::useQuadrilaterals, 1},
          {&V::useTranslations, 0},
          {&V::useReflections, 0},
          {&V::useRotations, 1},
          {&V::useDilations, 0}}},
        {"MTransformationDilationGenerator",
         {{&V::givenAsPoints, 0},
          {&V::ruleNotation, 0},
          {&V::reflectionLines, 1},
          {&V::rotationDirection, 0},
          {&V::questionKind, 1},
          {&V::useSinglePoint, 0},
          {&V::useTriangles, 1},
          {&V::useQuadrilaterals, 1},
          {&V::useTranslations, 0},
          {&V::useReflections, 0},
          {&V::useRotations, 0},
          {&V::useDilations, 1}}},
    };
    static constexpr TopicPresetClasses<V> list{classes};
    return list;
}

// Repairs combinations that can't be drawn from. A second run changes nothing, so the dialog and
// the generator can both call it.
void MTransformationsValues::applyDialogRules()
{
    // Has to come before the shape test below: if the single point was the one shape switched on,
    // clearing it here leaves none, and the last rule then turns triangles on. The other way
    // round, the options would end up with no shape at all.
    if (questionKind == WriteRule && useDilations)
        useSinglePoint = 0;
    if (!useTranslations && !useReflections && !useRotations && !useDilations)
        useTranslations = 1;
    if (!useSinglePoint && !useTriangles && !useQuadrilaterals)
        useTriangles = 1;
}

namespace {

QGroupBox* addGroup(QBoxLayout* column, int at, const char* name, const QString& title)
{
    auto* group = new QGroupBox(title);
    group->setObjectName(QString::fromLatin1(name));
    new QVBoxLayout(group);
    column->insertWidget(at, group);
    return group;
}

void addSeparator(QGroupBox* group)
{
    auto* line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    // The cast holds for groups made by addGroup, whose layout is a QVBoxLayout; a group with a
    // grid or form layout must not be passed.
    static_cast<QBoxLayout*>(group->layout())->addWidget(line);
}

// The radio buttons of the group the first one belongs to, in their order.
QList<QRadioButton*> buttonsOf(QAbstractButton* first)
{
    QList<QRadioButton*> out;
    // A missing button or group gives an empty list, over which the enabling loops do nothing.
    if (!first || !first->group())
        return out;
    for (QAbstractButton* b : first->group()->buttons()) {
        if (auto* radio = qobject_cast<QRadioButton*>(b))
            out.append(radio);
    }
    return out;
}

// The box's signals are blocked while it changes, so a correction made by the program isn't
// announced like a click by the user.
void setChecked(QCheckBox* box, bool checked)
{
    if (!box)
        return;
    const QSignalBlocker blocker(box);
    box->setChecked(checked);
}

} // namespace

MTransformationsOptions::MTransformationsOptions(QWidget* parent) : MTopicOptionsOf(parent)
{
    setObjectName(QStringLiteral("MTransformationsOptions"));
    if (!formWanted())
        return;
    m_form->setupUi(this, false);
    QGroupBox* complexity = m_form->complexityGroup;
    auto* left = findChild<QBoxLayout*>(QStringLiteral("verticalLayout_LeftPane"));
    if (!left)
        return;
    // The three new groups go in front of the complexity group: if that is at index 2, they take
    // 2, 3 and 4 and it moves on to 5.
    int at = left->indexOf(complexity);

    QGroupBox* given = addGroup(left, at++, "groupBox_Given", tr("Given"));
    // A radio group is stored as the index of its chosen button, so the button order fixes what a
    // value means: Graph is 0 and Set of points is 1. Swapping buttons would change the meaning of
    // saved options.
    m_given = m_form->addRadioGroup(given, "buttonGroup_Given", {"IDC_GRAPH", "IDC_POINTS"},
                                    {tr("Graph"), tr("Set of points")});

    QGroupBox* shapes = addGroup(left, at++, "groupBox_Shapes", tr("Shapes"));
    m_singlePoint = m_form->addCheckBox(shapes, "IDC_SINGLEPOINT", tr("Single point"));
    m_triangles = m_form->addCheckBox(shapes, "IDC_TRIANGLES", tr("Triangles"));
    m_quadrilaterals = m_form->addCheckBox(shapes, "IDC_QUADRILATERALS", tr("Quadrilaterals"));

    QGroupBox* use = addGroup(left, at++, "groupBox_Transformations", tr("Transformation to use"));
    m_translations = m_form->addCheckBox(use, "IDC_TRANSLATIONS", tr("Translations"));
    m_form->addLabel(use, "label_RuleNotation", tr("Rule written with:"));
    m_ruleNotation = m_form->addRadioGroup(use, "buttonGroup_RuleNotation",
                                           {"IDC_WORDS", "IDC_ARROW", "IDC_DISPLACEMENT"},
                                           {tr("Words"), tr("Arrow notation"), tr("Displacement")});
    addSeparator(use);
    m_reflections = m_form->addCheckBox(use, "IDC_REFLECTIONS", tr("Reflections"));
    m_form->addLabel(use, "label_ReflectAbout", tr("Reflect about:"));
    m_reflectionLines = m_form->addRadioGroup(
        use, "buttonGroup_ReflectAbout", {"IDC_AXESONLY", "IDC_HORZVERT", "IDC_DIAGONALS"},
        {tr("Axes Only"), tr("Any horz. or vert. line"), tr("Horz, vert, y=x, y=-x")});
    addSeparator(use);
    m_rotations = m_form->addCheckBox(use, "IDC_ROTATIONS", tr("Rotations"));
    m_form->addLabel(use, "label_Rotate", tr("Rotate:"));
    m_rotationDirection =
        m_form->addRadioGroup(use, "buttonGroup_Rotate", {"IDC_CCW", "IDC_CW", "IDC_EITHER"},
                              {tr("Counterclockwise"), tr("Clockwise"), tr("Either")});
    m_dilations = m_form->addCheckBox(use, "IDC_DILATIONS", tr("Dilations"));

    complexity->setTitle(tr("Complexity"));
    // The order gives 0 for writing a rule, 1 for graphing and 2 for coordinates, the numbers the
    // presets rely on.
    m_questionKind = m_form->addRadioGroup(
        complexity, "buttonGroup_Complexity", {"IDC_WRITERULE", "IDC_GRAPHIMAGE", "IDC_FINDCOORDS"},
        {tr("Write a rule for the given transformation"), tr("Graph the image"),
         tr("Find the coordinates of the image")});

    m_notationButtons = buttonsOf(m_ruleNotation);
    m_reflectionButtons = buttonsOf(m_reflectionLines);
    m_rotationButtons = buttonsOf(m_rotationDirection);
    setWindowTitle(tr("Transformations in the Coordinate Plane"));
    setupCommonControls();
}

// An option left out of this list would no longer follow its control. Impossible combinations
// aren't repaired here but in updateDependentControls.
void MTransformationsOptions::exchangeData(MDataExchange& dx)
{
    exchangeCommon(dx, multipleChoice);
    exchangeRadioIndex(dx, m_given, givenAsPoints);
    exchangeRadioIndex(dx, m_ruleNotation, ruleNotation);
    exchangeRadioIndex(dx, m_reflectionLines, reflectionLines);
    exchangeRadioIndex(dx, m_rotationDirection, rotationDirection);
    exchangeRadioIndex(dx, m_questionKind, questionKind);
    exchangeCheckBox(dx, m_singlePoint, useSinglePoint);
    exchangeCheckBox(dx, m_triangles, useTriangles);
    exchangeCheckBox(dx, m_quadrilaterals, useQuadrilaterals);
    exchangeCheckBox(dx, m_translations, useTranslations);
    exchangeCheckBox(dx, m_reflections, useReflections);
    exchangeCheckBox(dx, m_rotations, useRotations);
    exchangeCheckBox(dx, m_dilations, useDilations);
}

// Works from the option values, not from the controls, so exchangeData has to bring the values up
// to date first.
void MTransformationsOptions::updateDependentControls()
{
    const bool noSinglePoint = questionKind == WriteRule && useDilations;
    applyDialogRules();
    // The values are repaired before this return, so the rules hold without a form too.
    if (!m_singlePoint)
        return;
    if (noSinglePoint)
        setChecked(m_singlePoint, false);
    // Once the condition ends the box can be used again but stays unticked, as its earlier state
    // isn't kept.
    m_singlePoint->setEnabled(!noSinglePoint);
    // Translations and triangles are the two options the rules can switch on by themselves, so
    // their boxes are written back from the values.
    setChecked(m_translations, useTranslations != 0);
    setChecked(m_triangles, useTriangles != 0);
    // Disabling leaves the chosen button and its value alone, so the choice is still there when
    // translations are switched on again.
    for (QRadioButton* b : m_notationButtons)
        b->setEnabled(useTranslations != 0);
    for (QRadioButton* b : m_reflectionButtons)
        b->setEnabled(useReflections != 0);
    for (QRadioButton* b : m_rotationButtons)
        b->setEnabled(useRotations != 0);
}
