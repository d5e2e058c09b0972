/*
 * Sets up the slope topic's options: the preset values of its easy, medium and hard levels, the
 * widgets that show them and the link between the two. The constructor builds the controls,
 * exchangeData moves values between them and the option fields, and updateDependentControls then
 * enables the controls that matter for the chosen kind of question.
 */
#include "MSlopeOptions.h"

#include "MDataExchange.h"
#include "MTopicOptionsForm.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QSpacerItem>

const TopicOptionTable<MSlopeValues>& MSlopeValues::optionTable()
{
    using V = MSlopeValues;
    // Marks a level that does not set the option, as with the equation form at Medium, where the
    // question is a graph.
    constexpr qint32 kNot = TopicPresetValues::kNotPreset;
    // Easy: the line's equation in slope-intercept form; Medium: a graph without its points;
    // Hard: a perpendicular line's equation in any form.
    //   option, low .. high, {Easy, Medium, Hard}, outside the range
    static constexpr TopicOption<V> rows[] = {
        {&V::multipleChoice, 0, 1},
        {&V::equationForm, 0, 2, {1, kNot, 2}},
        {&V::drawPoints, 0, 1, {kNot, 0, kNot}},
        {&V::questionKind, 0, 4, {2, 0, 4}},
    };
    static constexpr TopicOptionTable<V> table{1, rows};
    return table;
}

MSlopeOptions::MSlopeOptions(QWidget* parent) : MTopicOptionsOf(parent)
{
    setObjectName(QStringLiteral("MSlopeOptions"));
    // Without a form the widget pointers stay null, which is why updateDependentControls tests
    // them before use.
    if (!formWanted())
        return;
    m_form->setupUi(this);
    QGroupBox* options = m_form->optionsGroup;
    options->setTitle(tr("Options"));
    auto* row = new QHBoxLayout;
    row->setObjectName(QStringLiteral("horizontalLayout"));
    row->setSpacing(12);
    // The cast is unchecked, so the options group must already have a box layout.
    static_cast<QBoxLayout*>(options->layout())->addLayout(row);

    auto* formGroup = new QGroupBox(tr("Equation Form"), options);
    formGroup->setObjectName(QStringLiteral("groupBox_Equation_Form"));
    new QVBoxLayout(formGroup);
    row->addWidget(formGroup);
    m_forms[0] = m_form->addRadioGroup(
        formGroup, "buttonGroup19", {"IDC_STANDARDFORM", "IDC_SLOPEINTERCEPT", "IDC_RANDOM"},
        {tr("Standard form"), tr("Slope intercept form"), tr("Not necessarily any form")});
    // The radio index is exchanged through the first button alone; the other two are kept so that
    // the whole group can be enabled or disabled. The size test leaves a missing button null.
    const QList<QAbstractButton*> formButtons = m_forms[0]->group()->buttons();
    for (int i = 1; i < 3 && i < formButtons.size(); ++i)
        m_forms[i] = formButtons.at(i);

    auto* pointsColumn = new QVBoxLayout;
    pointsColumn->setObjectName(QStringLiteral("verticalLayout_3"));
    row->addLayout(pointsColumn);
    m_drawPoints = new QCheckBox(tr("Draw two points on the line on the graph"), options);
    m_drawPoints->setObjectName(QStringLiteral("IDC_DRAWPOINTS"));
    pointsColumn->addWidget(m_drawPoints);
    pointsColumn->addItem(new QSpacerItem(20, 65, QSizePolicy::Minimum, QSizePolicy::Fixed));

    m_form->complexityGroup->setTitle(tr("Complexity"));
    m_given = m_form->addRadioGroup(
        m_form->complexityGroup, "buttonGroup20",
        {"IDC_GRAPH", "IDC_POINTS", "IDC_EQUATION", "IDC_PARALLEL", "IDC_PERPENDICULAR"},
        {tr("Given a graph"), tr("Given two points"), tr("Given the equation of the line"),
         tr("Given the equation of a parallel line"),
         tr("Given the equation of a perpendicular line")});
    setWindowTitle(tr("Finding Slope"));
    setupCommonControls();
}

void MSlopeOptions::exchangeData(MDataExchange& dx)
{
    exchangeCommon(dx, multipleChoice);
    exchangeRadioIndex(dx, m_forms[0], equationForm);
    exchangeCheckBox(dx, m_drawPoints, drawPoints);
    exchangeRadioIndex(dx, m_given, questionKind);
}

void MSlopeOptions::updateDependentControls()
{
    // Kind 1, two points, is neither a graph nor an equation, so it disables both the check box
    // and the three form buttons.
    const bool graph = questionKind == 0;
    const bool equation = questionKind >= 2;
    if (m_drawPoints)
        m_drawPoints->setEnabled(graph);
    for (QAbstractButton* button : m_forms) {
        if (button)
            button->setEnabled(equation);
    }
}
