/*
 * Holds the limits and presets of the twelve options, the rule that keeps one kind enabled, and
 * the dialog that edits them. The constructor builds the controls only when a form is wanted, and
 * exchangeData ties each control to its value. When the controls change, updateDependentControls
 * restores the general kind if none is left. Flags, captions, object names and check boxes are
 * matched purely by position, so their arrays must all keep the kind order.
 */
#include "MIdentifyQuadrilateralsOptions.h"

#include "MDataExchange.h"
#include "MTopicOptionsForm.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

// The presets widen step by step: Easy enables the general quadrilateral, trapezoid and
// parallelogram, Medium all eight kinds and rotation, and Hard also asks for all names from
// measures. The rows keep the saved order.
const TopicOptionTable<MIdentifyQuadrilateralsValues>& MIdentifyQuadrilateralsValues::optionTable()
{
    using V = MIdentifyQuadrilateralsValues;
    //   option, low .. high, {Easy, Medium, Hard}
    static constexpr TopicOption<V> rows[] = {
        {&V::multipleChoice, 0, 1},
        {&V::general, 0, 1, {1, 1, 1}},
        {&V::kite, 0, 1, {0, 1, 1}},
        {&V::trapezoid, 0, 1, {1, 1, 1}},
        {&V::isoscelesTrapezoid, 0, 1, {0, 1, 1}},
        {&V::parallelogram, 0, 1, {1, 1, 1}},
        {&V::rhombus, 0, 1, {0, 1, 1}},
        {&V::rectangle, 0, 1, {0, 1, 1}},
        {&V::square, 0, 1, {0, 1, 1}},
        {&V::allNames, 0, 1, {0, 0, 1}},
        {&V::measures, 0, 1, {0, 0, 1}},
        {&V::rotations, 0, 1, {0, 1, 1}},
    };
    static constexpr TopicOptionTable<V> table{1, rows};
    return table;
}

qint32 MIdentifyQuadrilateralsValues::kindEnabled(int kind) const
{
    // The array is filled from the fields on each call, so it follows the latest values. A kind
    // outside 0 .. 7 reads as disabled.
    const qint32 flags[kKinds] = {general,       kite,    trapezoid, isoscelesTrapezoid,
                                  parallelogram, rhombus, rectangle, square};
    return kind >= 0 && kind < kKinds ? flags[kind] : 0;
}

void MIdentifyQuadrilateralsValues::ensureOneKind()
{
    for (int kind = 0; kind < kKinds; ++kind) {
        // Only the value 1 counts as enabled, so a flag holding another number does not stop the
        // fallback.
        if (kindEnabled(kind) == 1)
            return;
    }
    general = 1;
}

MIdentifyQuadrilateralsOptions::MIdentifyQuadrilateralsOptions(QWidget* parent)
    : MTopicOptionsOf(parent)
{
    setObjectName(QStringLiteral("MIdentifyQuadrilateralsOptions"));
    // Without a form the control pointers keep their null defaults, while the option values can
    // still be read and copied.
    if (!formWanted())
        return;
    m_form->setupUi(this);
    QGroupBox* options = m_form->optionsGroup;
    options->setTitle(tr("Options"));
    // Two columns of four kinds each.
    static const char* const names[kKinds] = {"IDC_CHECK1", "IDC_CHECK2", "IDC_CHECK3",
                                              "IDC_CHECK4", "IDC_CHECK5", "IDC_CHECK6",
                                              "IDC_CHECK7", "IDC_CHECK8"};
    // Not static, unlike the object names, so tr() runs for each new dialog and follows the
    // language then in use.
    const QString captions[kKinds] = {
        tr("Quadrilateral, general"), tr("Kite"),    tr("Trapezoid"), tr("Isosceles trapezoid"),
        tr("Parallelogram"),          tr("Rhombus"), tr("Rectangle"), tr("Square")};
    auto* columns = new QGridLayout;
    for (int kind = 0; kind < kKinds; ++kind) {
        m_kinds[kind] = new QCheckBox(captions[kind], options);
        m_kinds[kind]->setObjectName(QLatin1String(names[kind]));
        // Fills downwards: kind 3 lands in row 3 of the left column, and kind 5 in row 1 of the
        // right one.
        columns->addWidget(m_kinds[kind], kind % 4, kind / 4);
    }
    // The cast is unchecked, so the group's layout must be a QBoxLayout; the same holds for the
    // rows added below.
    static_cast<QBoxLayout*>(options->layout())->addLayout(columns);
    auto* provideRow = new QHBoxLayout;
    auto* provide = new QLabel(tr("Provide"), options);
    provide->setObjectName(QStringLiteral("label"));
    auto* rule = new QFrame(options);
    rule->setFrameShape(QFrame::HLine);
    provideRow->addWidget(provide);
    provideRow->addWidget(rule, 1);
    static_cast<QBoxLayout*>(options->layout())->addLayout(provideRow);
    // The position of a button is the value stored: markings is 0 and measures is 1, as
    // buildFigure tests it.
    m_markings = m_form->addRadioGroup(options, "buttonGroup1", {"IDC_MARKINGS", "IDC_MEASURES"},
                                       {tr("Diagram markings"), tr("Side and angle measures")});
    auto* line = new QFrame(options);
    line->setObjectName(QStringLiteral("line_2"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    static_cast<QBoxLayout*>(options->layout())->addWidget(line);
    m_rotations =
        m_form->addCheckBox(options, "IDC_ROTATIONS", tr("Allow each figure to be rotated"));
    QGroupBox* complexity = m_form->complexityGroup;
    complexity->setTitle(tr("Complexity"));
    // The order again sets the value: the second button stores 1 in allNames.
    m_mostPrecise = m_form->addRadioGroup(
        complexity, "buttonGroup2", {"IDC_RADIO1", "IDC_RADIO2"},
        {tr("State the most precise name"), tr("State as many names as possible")});
    setWindowTitle(tr("Identifying Quadrilaterals"));
    setupCommonControls();
}

void MIdentifyQuadrilateralsOptions::exchangeData(MDataExchange& dx)
{
    exchangeCommon(dx, multipleChoice);
    // Pointers to the fields, so that the exchange can write into them as well as read them.
    // Position must match m_kinds.
    qint32* flags[kKinds] = {&general,       &kite,    &trapezoid, &isoscelesTrapezoid,
                             &parallelogram, &rhombus, &rectangle, &square};
    for (int kind = 0; kind < kKinds; ++kind)
        exchangeCheckBox(dx, m_kinds[kind], *flags[kind]);
    exchangeRadioIndex(dx, m_mostPrecise, allNames);
    exchangeRadioIndex(dx, m_markings, measures);
    exchangeCheckBox(dx, m_rotations, rotations);
}

// Runs between reading the controls and reading them again, so a kind checked here is read.
void MIdentifyQuadrilateralsOptions::updateDependentControls()
{
    // This corrects the value first and the check box after it; otherwise the next reading of the
    // controls would clear the flag again. The null test covers a dialog built without its form.
    ensureOneKind();
    if (general == 1 && m_kinds[0] && !m_kinds[0]->isChecked())
        m_kinds[0]->setChecked(true);
}
