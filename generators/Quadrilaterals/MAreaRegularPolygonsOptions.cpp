/*
 * Defines the topic's four options with their ranges and difficulty presets, and builds the dialog
 * that edits them. The constructor creates the radio groups, and exchangeData ties each group to
 * one option by button position. The order of the captions is therefore part of the data: the
 * first button stands for value 0, the next for 1, and so on.
 */
#include "MAreaRegularPolygonsOptions.h"

#include "MDataExchange.h"
#include "MTopicOptionsForm.h"

#include <QBoxLayout>
#include <QFrame>
#include <QGroupBox>
#include <QRadioButton>
#include <QScrollArea>

const TopicOptionTable<MAreaRegularPolygonsValues>& MAreaRegularPolygonsValues::optionTable()
{
    using V = MAreaRegularPolygonsValues;
    //   option, low .. high, {Easy, Medium, Hard}
    static constexpr TopicOption<V> rows[] = {
        {&V::multipleChoice, 0, 1},
        {&V::showDescription, 0, 1, {0, 1, 1}},
        {&V::exactAnswer, 0, 1, {0, 0, 1}},
        {&V::givenMeasure, 0, 4, {ApothemAndSide, ApothemAndSide, Radius}},
    };
    // The rows and the table are static, so the reference returned stays valid after the call.
    static constexpr TopicOptionTable<V> table{1, rows};
    return table;
}

MAreaRegularPolygonsOptions::MAreaRegularPolygonsOptions(QWidget* parent) : MTopicOptionsOf(parent)
{
    // The dialog's own starting values; the set's replace them before any control shows them.
    showDescription = 1;
    setObjectName(QStringLiteral("MAreaRegularPolygonsOptions"));
    // Without a form the object serves as a holder of option values, and m_given, m_answer and
    // m_complexity receive no group.
    if (!formWanted())
        return;
    m_form->setupUi(this);
    QGroupBox* options = m_form->optionsGroup;
    options->setTitle(tr("Options"));
    auto* row = new QHBoxLayout;
    const auto addGroup = [row](const char* name, const QString& title) {
        // The box starts without a parent and gets one when the row joins the options group's
        // layout, so the addLayout call below is what puts it on the dialog.
        auto* group = new QGroupBox(title);
        group->setObjectName(QLatin1String(name));
        new QVBoxLayout(group);
        row->addWidget(group);
        return group;
    };
    QGroupBox* given = addGroup("groupBox_Given", tr("Given"));
    m_given = m_form->addRadioGroup(given, "buttonGroup9", {"IDC_RADIO1", "IDC_RADIO2"},
                                    {tr("Diagram"), tr("Description")});
    QGroupBox* answer = addGroup("groupBox_Answer_is_", tr("Answer is "));
    m_answer = m_form->addRadioGroup(answer, "buttonGroup10", {"IDC_RADIO3", "IDC_RADIO4"},
                                     {tr("Round to nearest tenth"), tr("Exact")});
    row->addStretch();
    static_cast<QBoxLayout*>(options->layout())->addLayout(row);

    QGroupBox* complexity = m_form->complexityGroup;
    complexity->setTitle(tr("Complexity"));
    // The captions follow the values 0 to 4 of givenMeasure, though the control names are not in
    // number order.
    m_complexity = m_form->addRadioGroup(
        complexity, "buttonGroup11",
        {"IDC_RADIO5", "IDC_RADIO6", "IDC_RADIO14", "IDC_RADIO15", "IDC_RADIO7"},
        {tr("Given the apothem and a side"), tr("Given the apothem (special triangles required)"),
         tr("Given a side (special triangles required)"),
         tr("Given a radius (special triangles required)"), tr("Any of the three above")});
    // The first button stands apart from the four that need the special right triangles.
    auto* line = new QFrame(complexity);
    line->setObjectName(QStringLiteral("line"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    // Index 1 falls between the first and second button, so this must come after the buttons are
    // added.
    static_cast<QBoxLayout*>(complexity->layout())->insertWidget(1, line);
    // A drawn polygon is tall: the samples need more room than the form's default.
    if (auto* preview = findChild<QScrollArea*>(QStringLiteral("preview")))
        preview->setMinimumSize(450, 525);
    setWindowTitle(tr("Area of Regular Polygons"));
    setupCommonControls();
}

void MAreaRegularPolygonsOptions::exchangeData(MDataExchange& dx)
{
    exchangeCommon(dx, multipleChoice);
    // Diagram is 0 and Description 1; in the next group rounding is 0 and exact 1. Swapping two
    // captions would change what stored settings mean.
    exchangeRadioIndex(dx, m_given, showDescription);
    exchangeRadioIndex(dx, m_answer, exactAnswer);
    exchangeRadioIndex(dx, m_complexity, givenMeasure);
}
