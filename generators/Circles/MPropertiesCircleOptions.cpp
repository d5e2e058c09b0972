/*
 * Builds the options dialog of the circle-properties topic and keeps its choices consistent. The
 * constructor fills the two group boxes of a shared form, and exchangeData pairs each control with
 * the option member it shows. The rule itself lives in the values struct, so a generator can apply
 * it to a plain copy of the options without any dialog. enforceStudentChoices applies the same
 * rule to the dialog's members and then shows the result on the boxes.
 */
#include "MPropertiesCircleOptions.h"

#include "MDataExchange.h"
#include "MTopicOptionsForm.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpacerItem>

// The order matters: the first rule may switch the sketch on, and the second then sees it. With
// all three tasks at 0 the sketch becomes 1, so provideGraph and markCenter keep their values
// instead of being cleared.
void MPropertiesCircleValues::keepStudentChoicesConsistent()
{
    if (!sketchGraph && !identifyCenter && !identifyRadius)
        sketchGraph = 1;
    if (!sketchGraph) {
        provideGraph = 0;
        markCenter = 0;
    }
}

// The rows stand in the saved order of the struct's members and must keep it. Read down a column
// for a level: Easy is a standard-form circle at the origin that is only sketched, while Hard
// gives any form, frees the centre and asks for centre and radius too.
const TopicOptionTable<MPropertiesCircleValues>& MPropertiesCircleValues::optionTable()
{
    using V = MPropertiesCircleValues;
    //   option, low .. high, {Easy, Medium, Hard}
    static constexpr TopicOption<V> rows[] = {
        {&V::multipleChoice, 0, 1},
        {&V::equationForm, 0, 1, {0, 0, 1}},
        {&V::centerAtOrigin, 0, 1, {1, 0, 0}},
        {&V::provideGraph, 0, 1, {1, 1, 1}},
        {&V::sketchGraph, 0, 1, {1, 1, 1}},
        {&V::identifyCenter, 0, 1, {0, 1, 1}},
        {&V::identifyRadius, 0, 1, {0, 1, 1}},
        {&V::markCenter, 0, 1, {1, 1, 1}},
    };
    // Static, so the returned reference stays valid after the call.
    static constexpr TopicOptionTable<V> table{1, rows};
    return table;
}

namespace {

QCheckBox* newCheckBox(const char* objectName, const QString& caption)
{
    // Made without a parent: the group box takes it over once the layout holding it is installed
    // there.
    auto* box = new QCheckBox(caption);
    box->setObjectName(QLatin1String(objectName));
    return box;
}

} // namespace

MPropertiesCircleOptions::MPropertiesCircleOptions(QWidget* parent) : MTopicOptionsOf(parent)
{
    setObjectName(QStringLiteral("MPropertiesCircleOptions"));
    // Without a form the control pointers stay null, which enforceStudentChoices tests for.
    if (!formWanted())
        return;
    m_form->setupUi(this);

    // "Options": the given equation's form beside "Center at origin".
    QGroupBox* options = m_form->optionsGroup;
    options->setTitle(tr("Options"));
    auto* optionsRow = new QHBoxLayout;
    auto* given = new QGroupBox(tr("Given Equation"));
    given->setObjectName(QStringLiteral("groupBox_Given_Equation"));
    new QVBoxLayout(given);
    // The buttons are listed in the order of equationForm's values, 0 standard and 1 any.
    m_standard = m_form->addRadioGroup(given, "buttonGroup50", {"IDC_STANDARD", "IDC_ANY"},
                                       {tr("Standard Form"), tr("Any")});
    optionsRow->addWidget(given);
    auto* originColumn = new QVBoxLayout;
    auto* origin = newCheckBox("IDC_ORIGIN", tr("Center at origin"));
    m_origin = origin;
    originColumn->addWidget(origin);
    originColumn->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Fixed));
    optionsRow->addLayout(originColumn);
    // The cast is unchecked, so the form has to give this group a box layout; the same holds for
    // the student group below.
    static_cast<QBoxLayout*>(options->layout())->addLayout(optionsRow);

    // "Student has to": what the student does on the left, the sketch's plane and centre mark
    // on the right.
    QGroupBox* student = m_form->complexityGroup;
    student->setObjectName(QStringLiteral("groupBox_Student_has_to"));
    student->setTitle(tr("Student has to"));
    auto* studentRow = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    auto* sketch = newCheckBox("IDC_SKETCH", tr("Sketch a graph"));
    m_sketch = sketch;
    left->addWidget(sketch);
    left->addItem(new QSpacerItem(20, 15, QSizePolicy::Minimum, QSizePolicy::Fixed));
    auto* identify = new QLabel(tr("Identify the..."));
    identify->setObjectName(QStringLiteral("label_4"));
    left->addWidget(identify);
    auto* center = newCheckBox("IDC_CENTER", tr("Center"));
    m_center = center;
    left->addWidget(center);
    auto* radius = newCheckBox("IDC_RADIUS", tr("Radius"));
    m_radius = radius;
    left->addWidget(radius);
    studentRow->addLayout(left);
    auto* line = new QFrame;
    line->setObjectName(QStringLiteral("line"));
    line->setFrameShape(QFrame::VLine);
    line->setFrameShadow(QFrame::Sunken);
    studentRow->addWidget(line);
    auto* right = new QVBoxLayout;
    right->setSpacing(0);
    auto* provide = newCheckBox("IDC_PROVIDEGAPH", tr("(Provide graph for student)"));
    m_provideGraph = provide;
    right->addWidget(provide);
    auto* mark = newCheckBox("IDC_MARKCENTER", tr("Mark center on graph"));
    m_markCenter = mark;
    right->addWidget(mark);
    right->addItem(new QSpacerItem(20, 55, QSizePolicy::Minimum, QSizePolicy::Fixed));
    studentRow->addLayout(right);
    static_cast<QBoxLayout*>(student->layout())->addLayout(studentRow);

    setWindowTitle(tr("Properties of Circles"));
    setupCommonControls();
}

// The radio pair travels as an index, the six boxes as 0 or 1.
void MPropertiesCircleOptions::exchangeData(MDataExchange& dx)
{
    exchangeCommon(dx, multipleChoice);
    exchangeRadioIndex(dx, m_standard, equationForm);
    exchangeCheckBox(dx, m_origin, centerAtOrigin);
    exchangeCheckBox(dx, m_provideGraph, provideGraph);
    exchangeCheckBox(dx, m_sketch, sketchGraph);
    exchangeCheckBox(dx, m_center, identifyCenter);
    exchangeCheckBox(dx, m_radius, identifyRadius);
    exchangeCheckBox(dx, m_markCenter, markCenter);
}

void MPropertiesCircleOptions::enforceStudentChoices()
{
    keepStudentChoicesConsistent();
    // The controls are created together, so one null test stands for all. The members have been
    // corrected by then, even where there is no form.
    if (!m_sketch)
        return;
    // The boxes change on the widgets; the exchange that follows carries them to the members.
    const QSignalBlocker blockSketch(m_sketch);
    const QSignalBlocker blockProvide(m_provideGraph);
    const QSignalBlocker blockMark(m_markCenter);
    // The centre and radius boxes are left alone because the rule never changes them. Clearing the
    // sketch unticks the other two; ticking it again enables them but does not bring their ticks
    // back.
    m_sketch->setChecked(sketchGraph != 0);
    m_provideGraph->setChecked(provideGraph != 0);
    m_markCenter->setChecked(markCenter != 0);
    m_provideGraph->setEnabled(sketchGraph != 0);
    m_markCenter->setEnabled(sketchGraph != 0);
}

void MPropertiesCircleOptions::updateDependentControls()
{
    enforceStudentChoices();
}
