/*
 * Keeps the settings of the segment topic: a table of their ranges and difficulty presets, the
 * rules that make a combination consistent, and the dialog that edits them. The dialog carries the
 * values as its own members, and exchangeData pairs each with its control. applyRules then
 * corrects the members in place, and updateDependentControls shows the corrected values and greys
 * out the choices the rules have already settled. The rules read members, not controls, so the
 * members must be current before they run.
 */
#include "MCircleSegmentsOptions.h"

#include "MDataExchange.h"
#include "MTopicOptionsForm.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QRadioButton>
#include <QSignalBlocker>

// The rows and the table are static because the caller receives a reference that must outlive the
// call.
const TopicOptionTable<MCircleSegmentsValues>& MCircleSegmentsValues::optionTable()
{
    using V = MCircleSegmentsValues;
    //   option, low .. high, {Easy, Medium, Hard}, outside the range
    static constexpr TopicOption<V> rows[] = {
        {&V::multipleChoice, 0, 1},
        {&V::useTangentSecant, 0, 1, {0, 1, 1}},
        {&V::useChords, 0, 1, {1, 1, 1}},
        {&V::useTwoSecants, 0, 1, {0, 1, 1}},
        // Hard asks for it, but its quadratic equations leave no room for it: the rules clear it.
        {&V::pseudoQuadratic, 0, 1, {0, 0, 1}},
        {&V::equationType, 0, 2, {Linear, Linear, Quadratic}},
        {&V::xExpressions, 0, 2, {XInOne, XInEither, XInTwo}},
        {&V::findSegment, 0, 1, {0, 1, 1}},
    };
    static constexpr TopicOptionTable<V> table{1, rows};
    return table;
}

// Corrects the members in place, and a second run on the result changes nothing. Either pointer
// may be null when the caller wants only the corrected values; otherwise it reports whether that
// choice is still the user's.
void MCircleSegmentsValues::applyRules(bool* xPlacementOpen, bool* pseudoOpen)
{
    // At least one figure kind must stay on. This comes before the "only" tests, so a selection
    // with all three off counts as tangent and secant alone below.
    if (!useTangentSecant && !useChords && !useTwoSecants)
        useTangentSecant = 1;
    const bool onlyTangentSecant = useTangentSecant && !useChords && !useTwoSecants;
    const bool onlyChords = useChords && !useTangentSecant && !useTwoSecants;

    // Two chords with x in one expression never give a quadratic.
    const bool xOpen = !(onlyChords && equationType == Quadratic);
    // Crossing chords give a product on each side, so a single expression, as in x · 6 = 4 · 9,
    // stays linear (x = 6). A quadratic needs x in two of the pieces.
    if (!xOpen)
        xExpressions = XInTwo;

    // Three outcomes follow: forced on, left as the user set it, or forced off. Only the middle
    // one opens the control. For example, tangent-secant plus chords with a linear equation and x
    // in two expressions ends with the option cleared, while adding two secants leaves it open.
    bool pOpen = false;
    if (onlyTangentSecant && xExpressions == XInTwo) {
        // A tangent and a secant with x in two expressions give nothing else.
        pseudoQuadratic = 1;
    } else if (xExpressions > XInOne && equationType != Quadratic &&
               (useTwoSecants || (useTangentSecant && xExpressions == XInEither))) {
        pOpen = true;
    } else {
        pseudoQuadratic = 0;
    }
    if (xPlacementOpen)
        *xPlacementOpen = xOpen;
    if (pseudoOpen)
        *pseudoOpen = pOpen;
}

namespace {

// The line is returned without a parent, so the caller has to set one; the same holds for
// namedRadio.
QFrame* sunkenLine(QFrame::Shape shape, const char* objectName)
{
    auto* line = new QFrame;
    line->setObjectName(QString::fromLatin1(objectName));
    line->setFrameShape(shape);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

QRadioButton* namedRadio(const char* objectName, const QString& caption)
{
    auto* radio = new QRadioButton(caption);
    radio->setObjectName(QString::fromLatin1(objectName));
    return radio;
}

// Three radio buttons joined in a named button group, in a column; the first starts checked.
QRadioButton* radioColumn(QDialog* dialog, QGroupBox* parent, QBoxLayout* column,
                          const char* groupName, const char* const names[3],
                          const QStringList& captions)
{
    auto* buttons = new QButtonGroup(dialog);
    buttons->setObjectName(QString::fromLatin1(groupName));
    QRadioButton* first = nullptr;
    for (int i = 0; i < 3; ++i) {
        QRadioButton* radio = namedRadio(names[i], captions.value(i));
        // The column layout is not yet attached to a widget when it is filled, so adding the
        // button to it would not give the button a parent.
        radio->setParent(parent);
        buttons->addButton(radio);
        column->addWidget(radio);
        if (!first) {
            first = radio;
            radio->setChecked(true);
        }
    }
    return first;
}

} // namespace

MCircleSegmentsOptions::MCircleSegmentsOptions(QWidget* parent) : MTopicOptionsOf(parent)
{
    setObjectName(QStringLiteral("MCircleSegmentsOptions"));
    // Without a form no control is created, so code that can run in that state has to test the
    // control pointers, as updateDependentControls does.
    if (!formWanted())
        return;
    m_form->setupUi(this);

    QGroupBox* options = m_form->optionsGroup;
    options->setTitle(tr("Options"));
    // The cast gives null when the group has no layout as well as when its layout is not a box
    // layout.
    auto* optionsLayout = qobject_cast<QBoxLayout*>(options->layout());
    if (!optionsLayout)
        optionsLayout = new QVBoxLayout(options);
    optionsLayout->setObjectName(QStringLiteral("verticalLayout_5"));
    auto* kinds = new QGroupBox(tr("Angles to use"));
    kinds->setObjectName(QStringLiteral("groupBox_Angles_to_use"));
    auto* kindsLayout = new QVBoxLayout(kinds);
    kindsLayout->setObjectName(QStringLiteral("verticalLayout_4"));
    optionsLayout->addWidget(kinds);
    m_tangentSecant =
        m_form->addCheckBox(kinds, "IDC_TYPE1", tr("Secant-tangent angles, vertex outside circle"));
    m_chords =
        m_form->addCheckBox(kinds, "IDC_TYPE2", tr("Secant-secant angles, vertex inside circle"));
    m_twoSecants =
        m_form->addCheckBox(kinds, "IDC_TYPE3", tr("Secant-secant angles, vertex outside circle"));
    // One arg call replaces both %1 markers with the superscript two. In the caption's example the
    // squares cancel, leaving 2x + 1 = 3 and so x = 1.
    m_pseudo = m_form->addCheckBox(
        options, "IDC_PSEUDO",
        tr("Allow pseudo-quadratic equations like x%1 + 2x + 1 = x%1 + 3").arg(QChar(0x00B2)));

    QGroupBox* complexity = m_form->complexityGroup;
    complexity->setTitle(tr("Complexity"));
    auto* complexityLayout = qobject_cast<QBoxLayout*>(complexity->layout());
    if (!complexityLayout)
        complexityLayout = new QVBoxLayout(complexity);
    complexityLayout->setObjectName(QStringLiteral("verticalLayout_3"));
    auto* row = new QHBoxLayout;
    row->setObjectName(QStringLiteral("horizontalLayout"));
    complexityLayout->addLayout(row);
    auto* left = new QVBoxLayout;
    left->setObjectName(QStringLiteral("verticalLayout"));
    auto* right = new QVBoxLayout;
    right->setObjectName(QStringLiteral("verticalLayout_2"));
    // Created in this order, so the two find buttons after line_2 form their own run of siblings.
    static const char* const equationNames[3] = {"IDC_LINEAR", "IDC_QUADRATIC", "IDC_EITHER"};
    m_equationType = radioColumn(
        this, complexity, left, "buttonGroup48", equationNames,
        {tr("Results in a linear equation"), tr("Results in a quadratic equation"), tr("Either")});
    QFrame* line = sunkenLine(QFrame::VLine, "line");
    line->setParent(complexity);
    static const char* const xNames[3] = {"IDC_ONE", "IDC_TWO", "IDC_ANY"};
    m_xExpressions =
        radioColumn(this, complexity, right, "buttonGroup49", xNames,
                    {tr("x in one expression"), tr("x in two expressions"), tr("Either")});
    row->addLayout(left);
    row->addWidget(line);
    row->addLayout(right);
    QFrame* line2 = sunkenLine(QFrame::HLine, "line_2");
    line2->setParent(complexity);
    complexityLayout->addWidget(line2);
    // These two buttons belong to no button group. They exclude each other because they share a
    // parent, and the six buttons above stay out of that because each is in a group of its own.
    QRadioButton* solve = namedRadio("IDC_SOLVE", tr("Solve for x"));
    solve->setParent(complexity);
    QRadioButton* measure =
        namedRadio("IDC_MEASURE", tr("Find segment measure after solving for x"));
    measure->setParent(complexity);
    complexityLayout->addWidget(solve);
    complexityLayout->addWidget(measure);
    solve->setChecked(true);
    m_findSegment = solve;

    setWindowTitle(tr("Segment Measures in Circles"));
    setupCommonControls();
}

QAbstractButton* MCircleSegmentsOptions::button(const char* name) const
{
    // Searches nested children too, and gives null when nothing has that name. The names passed in
    // must match the object names set in the constructor, since a misspelt one fails silently.
    return findChild<QAbstractButton*>(QLatin1String(name));
}

void MCircleSegmentsOptions::exchangeData(MDataExchange& dx)
{
    exchangeCommon(dx, multipleChoice);
    exchangeCheckBox(dx, m_tangentSecant, useTangentSecant);
    exchangeCheckBox(dx, m_chords, useChords);
    exchangeCheckBox(dx, m_twoSecants, useTwoSecants);
    exchangeCheckBox(dx, m_pseudo, pseudoQuadratic);
    // Each radio set is represented by its first button, and the member's range in the option
    // table fits the size of the set: 0 to 2 for three buttons, 0 to 1 for the solve and measure
    // pair.
    exchangeRadioIndex(dx, m_equationType, equationType);
    exchangeRadioIndex(dx, m_xExpressions, xExpressions);
    exchangeRadioIndex(dx, m_findSegment, findSegment);
}

void MCircleSegmentsOptions::updateDependentControls()
{
    bool xOpen = true, pseudoOpen = true;
    applyRules(&xOpen, &pseudoOpen);
    // The controls show what the rules made of the members, without a new round of changes.
    const auto check = [](QAbstractButton* box, bool on) {
        if (!box)
            return;
        // The blocker lasts until the lambda returns, so the box emits signals again right after
        // the change.
        const QSignalBlocker block(box);
        box->setChecked(on);
    };
    // Of the three kinds only this one can be altered by the rules, so the chord and two-secant
    // boxes need no refresh.
    check(m_tangentSecant, useTangentSecant != 0);
    check(m_pseudo, pseudoQuadratic != 0);
    if (m_xExpressions) {
        // A button group emits toggle signals of its own, which blocking the button alone would
        // not stop.
        const QSignalBlocker block(m_xExpressions->group());
        for (const char* name : {"IDC_ONE", "IDC_TWO", "IDC_ANY"}) {
            if (QAbstractButton* b = button(name)) {
                const QSignalBlocker blockButton(b);
                b->setEnabled(xOpen);
            }
        }
        // The selection is refreshed even when the set is disabled: with chords alone and a
        // quadratic equation, all three buttons are grey and "x in two expressions" is the one
        // checked.
        if (QAbstractButton* chosen = button(xExpressions == XInOne   ? "IDC_ONE"
                                             : xExpressions == XInTwo ? "IDC_TWO"
                                                                      : "IDC_ANY"))
            check(chosen, true);
    }
    // A greyed box still shows the value in force: checked for tangent and secant alone with x in
    // two expressions, unchecked wherever the rules cleared it.
    if (m_pseudo)
        m_pseudo->setEnabled(pseudoOpen);
}
