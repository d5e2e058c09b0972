/*
 * Holds the settings of the nets topic: their ranges and level defaults, the preset selections,
 * the rules that keep them consistent, and the dialog that edits them. Twelve figure switches are
 * reached by position through one table of member pointers, so the rules, the solid lookup and the
 * dialog's loops share a single order. The dialog's constructor builds the controls, exchangeData
 * pairs them with the members, and updateDependentControls applies the rules and shows their
 * result in the boxes. The generator draws solid types by number and asks isSolidEnabled whether
 * each one may be used.
 */
#include "MNetsOfSolidsOptions.h"

#include "MDataExchange.h"
#include "MTopicOptionsForm.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QRadioButton>

// Rows and table are static because the caller receives a reference that must outlive the call.
// The three values in braces are the Easy, Medium and Hard settings: measurements, for example,
// are off at Easy and on at the other two, while creative nets come on only at Hard. Label-the-net
// complexity is within the range 0 to 3 but is the setting of no level.
const TopicOptionTable<MNetsOfSolidsValues>& MNetsOfSolidsValues::optionTable()
{
    using V = MNetsOfSolidsValues;
    //   option, low .. high, {Easy, Medium, Hard}
    static constexpr TopicOption<V> rows[] = {
        {&V::multipleChoice, 0, 1},
        {&V::withMeasurements, 0, 1, {0, 1, 1}},
        {&V::triangularPrism, 0, 1, {1, 1, 1}},
        {&V::squarePrism, 0, 1, {1, 1, 1}},
        {&V::rectangularPrism, 0, 1, {1, 1, 1}},
        {&V::pentagonalPrism, 0, 1, {1, 1, 1}},
        {&V::hexagonalPrism, 0, 1, {1, 1, 1}},
        {&V::triangularPyramid, 0, 1, {1, 1, 1}},
        {&V::squarePyramid, 0, 1, {1, 1, 1}},
        {&V::rectangularPyramid, 0, 1, {1, 1, 1}},
        {&V::pentagonalPyramid, 0, 1, {1, 1, 1}},
        {&V::hexagonalPyramid, 0, 1, {1, 1, 1}},
        {&V::cylinder, 0, 1, {1, 1, 1}},
        {&V::cone, 0, 1, {1, 1, 1}},
        {&V::fancyNets, 0, 1, {0, 0, 1}},
        {&V::complexity, 0, 3, {Identify, SketchNet, SketchSolid}},
    };
    static constexpr TopicOptionTable<V> table{1, rows};
    return table;
}

// Each entry sets every option except multipleChoice, so a newly added option needs a value in all
// seven lists. The values also have to satisfy applyConsistencyRules: the entry with complexity 0
// has measurements off, the one with complexity 1 has them on, and each leaves at least one figure
// switched on.
const TopicPresetClasses<MNetsOfSolidsValues>& MNetsOfSolidsOptions::presetClasses()
{
    using V = MNetsOfSolidsValues;
    static constexpr TopicPresetClass<V> classes[] = {
        {"MNetsPrismsGenerator",
         {{&V::withMeasurements, 1},
          {&V::triangularPrism, 1},
          {&V::squarePrism, 1},
          {&V::rectangularPrism, 1},
          {&V::pentagonalPrism, 1},
          {&V::hexagonalPrism, 1},
          {&V::triangularPyramid, 0},
          {&V::squarePyramid, 0},
          {&V::rectangularPyramid, 0},
          {&V::pentagonalPyramid, 0},
          {&V::hexagonalPyramid, 0},
          {&V::cylinder, 0},
          {&V::cone, 0},
          {&V::fancyNets, 0},
          {&V::complexity, 2}}},
        {"MNetsPyramidsGenerator",
         {{&V::withMeasurements, 1},
          {&V::triangularPrism, 0},
          {&V::squarePrism, 0},
          {&V::rectangularPrism, 0},
          {&V::pentagonalPrism, 0},
          {&V::hexagonalPrism, 0},
          {&V::triangularPyramid, 1},
          {&V::squarePyramid, 1},
          {&V::rectangularPyramid, 1},
          {&V::pentagonalPyramid, 1},
          {&V::hexagonalPyramid, 1},
          {&V::cylinder, 0},
          {&V::cone, 0},
          {&V::fancyNets, 0},
          {&V::complexity, 2}}},
        {"MNetsCylindersGenerator",
         {{&V::withMeasurements, 1},
          {&V::triangularPrism, 0},
          {&V::squarePrism, 0},
          {&V::rectangularPrism, 0},
          {&V::pentagonalPrism, 0},
          {&V::hexagonalPrism, 0},
          {&V::triangularPyramid, 0},
          {&V::squarePyramid, 0},
          {&V::rectangularPyramid, 0},
          {&V::pentagonalPyramid, 0},
          {&V::hexagonalPyramid, 0},
          {&V::cylinder, 1},
          {&V::cone, 0},
          {&V::fancyNets, 0},
          {&V::complexity, 2}}},
        {"MNetsConesGenerator",
         {{&V::withMeasurements, 1},
          {&V::triangularPrism, 0},
          {&V::squarePrism, 0},
          {&V::rectangularPrism, 0},
          {&V::pentagonalPrism, 0},
          {&V::hexagonalPrism, 0},
          {&V::triangularPyramid, 0},
          {&V::squarePyramid, 0},
          {&V::rectangularPyramid, 0},
          {&V::pentagonalPyramid, 0},
          {&V::hexagonalPyramid, 0},
          {&V::cylinder, 0},
          {&V::cone, 1},
          {&V::fancyNets, 0},
          {&V::complexity, 2}}},
        {"MNetsIdentifyGenerator",
         {{&V::withMeasurements, 0},
          {&V::triangularPrism, 1},
          {&V::squarePrism, 1},
          {&V::rectangularPrism, 1},
          {&V::pentagonalPrism, 1},
          {&V::hexagonalPrism, 1},
          {&V::triangularPyramid, 1},
          {&V::squarePyramid, 1},
          {&V::rectangularPyramid, 1},
          {&V::pentagonalPyramid, 1},
          {&V::hexagonalPyramid, 1},
          {&V::cylinder, 1},
          {&V::cone, 1},
          {&V::fancyNets, 0},
          {&V::complexity, 0}}},
        {"MNetsLabelNetGenerator",
         {{&V::withMeasurements, 1},
          {&V::triangularPrism, 1},
          {&V::squarePrism, 1},
          {&V::rectangularPrism, 1},
          {&V::pentagonalPrism, 1},
          {&V::hexagonalPrism, 1},
          {&V::triangularPyramid, 1},
          {&V::squarePyramid, 1},
          {&V::rectangularPyramid, 1},
          {&V::pentagonalPyramid, 1},
          {&V::hexagonalPyramid, 1},
          {&V::cylinder, 1},
          {&V::cone, 1},
          {&V::fancyNets, 0},
          {&V::complexity, 1}}},
        {"MNetsDrawSolidGenerator",
         {{&V::withMeasurements, 1},
          {&V::triangularPrism, 1},
          {&V::squarePrism, 1},
          {&V::rectangularPrism, 1},
          {&V::pentagonalPrism, 1},
          {&V::hexagonalPrism, 1},
          {&V::triangularPyramid, 1},
          {&V::squarePyramid, 1},
          {&V::rectangularPyramid, 1},
          {&V::pentagonalPyramid, 1},
          {&V::hexagonalPyramid, 1},
          {&V::cylinder, 1},
          {&V::cone, 1},
          {&V::fancyNets, 0},
          {&V::complexity, 3}}},
    };
    static constexpr TopicPresetClasses<V> list{classes};
    return list;
}

namespace {

using V = MNetsOfSolidsValues;

// Position in this table is the figure index used throughout. The triangular prism must stay at 0,
// because isSolidEnabled and updateDependentControls treat index 0 as the fallback figure.
// Reordering the entries also means reordering the dialog's cells and the arithmetic in
// figureIndexOf.
constexpr qint32 V::*kFigureFields[V::kFigureCount] = {
    &V::triangularPrism,   &V::squarePrism,       &V::rectangularPrism, &V::pentagonalPrism,
    &V::hexagonalPrism,    &V::triangularPyramid, &V::squarePyramid,    &V::rectangularPyramid,
    &V::pentagonalPyramid, &V::hexagonalPyramid,  &V::cylinder,         &V::cone};

// Solid types 1 .. 13 (4, the trapezoidal prism, is never drawn here) to switch positions.
int figureIndexOf(int solidType)
{
    if (solidType >= 1 && solidType <= 3)
        return solidType - 1;
    // The gap at 4 makes the offset grow from one to two: type 3 gives index 2, type 5 gives index
    // 3, and type 13 gives 11, the last switch.
    if (solidType >= 5 && solidType <= 13)
        return solidType - 2;
    // Type 4 and numbers outside 1 to 13 end here; the result must be tested before it is used as
    // an index.
    return -1;
}

} // namespace

// The index is not checked, so callers must stay within 0 to kFigureCount - 1. The reference
// returned lets a caller write the switch itself.
qint32& MNetsOfSolidsValues::figure(int index)
{
    return this->*kFigureFields[index];
}

qint32 MNetsOfSolidsValues::figure(int index) const
{
    return this->*kFigureFields[index];
}

// A type counts as enabled when its own switch is on, or when it is the triangular prism and every
// switch is off. With all switches at 0, type 1 gives true and type 5 gives false; with only the
// cone on, type 1 gives false. The answer therefore holds even for values that
// applyConsistencyRules has not yet corrected.
bool MNetsOfSolidsValues::isSolidEnabled(int solidType) const
{
    const int index = figureIndexOf(solidType);
    if (index < 0)
        return false;
    if (figure(index) != 0)
        return true;
    // Reached only when the type's own switch is off; another switch that is on rules out the
    // fallback.
    for (int i = 0; i < kFigureCount; ++i) {
        if (figure(i) != 0)
            return false;
    }
    return index == 0;
}

// Changes only the values and no widgets, so it works without a dialog, and running it twice gives
// the same result as once.
void MNetsOfSolidsValues::applyConsistencyRules()
{
    // Naming a solid uses no measurements and copying them onto a net requires them, so these two
    // complexities fix the switch; the two sketching ones leave it as chosen. This has to come
    // before the loop, which returns as soon as it finds a figure switched on.
    if (complexity == Identify)
        withMeasurements = 0;
    else if (complexity == LabelNet)
        withMeasurements = 1;
    for (int i = 0; i < kFigureCount; ++i) {
        if (figure(i) != 0)
            return;
    }
    triangularPrism = 1;
}

MNetsOfSolidsOptions::MNetsOfSolidsOptions(QWidget* parent) : MTopicOptionsOf(parent)
{
    setObjectName(QStringLiteral("MNetsOfSolidsOptions"));
    // Without a form the object serves as a plain set of option values and no controls are
    // created, which is why updateDependentControls tests its pointers before using them.
    if (!formWanted())
        return;
    m_form->setupUi(this);
    QGroupBox* options = m_form->optionsGroup;
    options->setTitle(tr("Options"));
    m_withMeasurements =
        m_form->addCheckBox(options, "IDC_WITHMEASUREMENTS", tr("Indicate measurements"));
    m_fancyNets = m_form->addCheckBox(options, "IDC_FANCYNETS",
                                      tr("Include creative nets, not just standard nets"));

    // Prisms in the first column, pyramids in the second, the round solids in the third.
    auto* figures = new QGroupBox(tr("Figures to use"));
    figures->setObjectName(QStringLiteral("groupBox_Figures_to_use_"));
    auto* grid = new QGridLayout(figures);
    grid->setVerticalSpacing(0);
    struct Cell
    {
        const char* name;
        const char* caption;
        int row;
        int column;
    };
    // Entry i must describe the same figure as kFigureFields[i], since exchangeData pairs
    // m_figures[i] with figure(i); a swapped pair would compile and silently switch the wrong
    // solid. QT_TR_NOOP only marks the captions for translation, and tr() looks them up when the
    // boxes are built.
    static const Cell cells[kFigureCount] = {
        {"IDC_TRIANGULARPRISM", QT_TR_NOOP("Triangular prism"), 0, 0},
        {"IDC_SQUAREPRISM", QT_TR_NOOP("Square prism"), 1, 0},
        {"IDC_RECTANGULARPRISM", QT_TR_NOOP("Rectangular prism"), 2, 0},
        {"IDC_PENTAGONALPRISM", QT_TR_NOOP("Pentagonal prism"), 3, 0},
        {"IDC_HEXAGONALPRISM", QT_TR_NOOP("Hexagonal prism"), 4, 0},
        {"IDC_TRIANGULARPYRAMID", QT_TR_NOOP("Triangular pyramid"), 0, 1},
        {"IDC_SQUAREPYRAMID", QT_TR_NOOP("Square pyramid"), 1, 1},
        {"IDC_RECTANGULARPYRAMID", QT_TR_NOOP("Rectangular pyramid"), 2, 1},
        {"IDC_PENTAGONALPYRAMID", QT_TR_NOOP("Pentagonal pyramid"), 3, 1},
        {"IDC_HEXAGONALPYRAMID", QT_TR_NOOP("Hexagonal pyramid"), 4, 1},
        {"IDC_CYLINDER", QT_TR_NOOP("Cylinder"), 0, 2},
        {"IDC_CONE", QT_TR_NOOP("Cone"), 1, 2},
    };
    for (int i = 0; i < kFigureCount; ++i) {
        m_figures[i] = new QCheckBox(tr(cells[i].caption));
        m_figures[i]->setObjectName(QString::fromLatin1(cells[i].name));
        grid->addWidget(m_figures[i], cells[i].row, cells[i].column);
    }
    auto* pane = m_form->leftPane();
    // Places the figures directly below the options group. The box was created without a parent;
    // inserting it into the layout gives it one, and with it an owner.
    pane->insertWidget(pane->indexOf(options) + 1, figures);

    QGroupBox* complexity = m_form->complexityGroup;
    complexity->setTitle(tr("Complexity"));
    // The button order is the numbering of complexity, 0 to 3, because the selected index is
    // exchanged directly with that member.
    m_complexity = m_form->addRadioGroup(
        complexity, "buttonGroup59", {"IDC_IDENTIFY", "IDC_LABELNET", "IDC_NET", "IDC_SOLID"},
        {tr("Given a net, name the solid formed"),
         tr("Given a solid and its net, indicate measurements on the net"),
         tr("Given a solid, sketch its net"), tr("Given a net, sketch the solid")});

    setWindowTitle(tr("Nets of Solids"));
    setupCommonControls();
}

void MNetsOfSolidsOptions::exchangeData(MDataExchange& dx)
{
    exchangeCommon(dx, multipleChoice);
    exchangeCheckBox(dx, m_withMeasurements, withMeasurements);
    for (int i = 0; i < kFigureCount; ++i)
        exchangeCheckBox(dx, m_figures[i], figure(i));
    exchangeCheckBox(dx, m_fancyNets, fancyNets);
    exchangeRadioIndex(dx, m_complexity, complexity);
}

// The members already follow the widgets; the rules change members and boxes together.
void MNetsOfSolidsOptions::updateDependentControls()
{
    applyConsistencyRules();
    if (m_withMeasurements) {
        m_withMeasurements->setChecked(withMeasurements != 0);
        // The box can be changed only for the two sketching complexities; for the others the rules
        // have just fixed its value.
        m_withMeasurements->setEnabled(complexity != Identify && complexity != LabelNet);
    }
    // When the last figure is cleared, the rules turn the triangular prism back on, and its box is
    // checked again here to match. If it was on already, this changes nothing.
    if (m_figures[0] && triangularPrism) {
        m_figures[0]->setEnabled(true);
        m_figures[0]->setChecked(true);
    }
}
