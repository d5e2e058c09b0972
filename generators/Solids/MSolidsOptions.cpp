/*
 * Holds the Solids topic's option values and the dialog that edits them. The dialog object carries
 * the values as its own members, so the figure flag helpers, the data exchange and the control
 * rules all work on the same fields. The option table gives each value its range, difficulty
 * settings and file order, while the preset list ties named classes to a choice of figures and a
 * complexity. The constructor builds the controls, exchangeData pairs them with the fields, and
 * updateDependentControls then reads the fields to settle combinations that make no sense. Solid
 * types count from 1 in the helpers, but the arrays behind them count from 0.
 */
#include "MSolidsOptions.h"

#include "MDataExchange.h"
#include "MTopicOptionsForm.h"
#include "TopicQuestions.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QSlider>

using V = MSolidsValues;

// The position in this array is the solid type minus one: prisms at 0 to 5, pyramids at 6 to 10,
// then cylinder, cone and sphere. The check boxes, their names and their captions use the same
// order, so a flag moved here would be switched by the wrong box.
qint32 MSolidsValues::*const MSolidsValues::kFigureFlags[kSolidTypes] = {
    &V::figureEnabled1,  &V::figureEnabled2,  &V::figureEnabled3,  &V::figureEnabled4,
    &V::figureEnabled5,  &V::figureEnabled6,  &V::figureEnabled7,  &V::figureEnabled8,
    &V::figureEnabled9,  &V::figureEnabled10, &V::figureEnabled11, &V::figureEnabled12,
    &V::figureEnabled13, &V::figureEnabled14};

// Reads one flag by its type number through the member pointer array, returning the stored value
// itself and not a bool.
qint32 MSolidsValues::figureEnabled(int type) const
{
    // The range test guards the array access. Type 1 reads index 0 and type 14 reads index 13,
    // while 0 or 15 answers 0, as if that figure were switched off.
    return type >= 1 && type <= kSolidTypes ? this->*kFigureFlags[type - 1] : 0;
}

// Writes one flag as exactly 1 or 0. It does not check that a figure remains on, so a caller that
// switches figures off has to follow with ensureOneFigure if it needs one.
void MSolidsValues::setFigureEnabled(int type, bool on)
{
    // A type outside 1 to 14 is ignored without a sign to the caller.
    if (type >= 1 && type <= kSolidTypes)
        this->*kFigureFlags[type - 1] = on ? 1 : 0;
}

// Both ends are included: 7 and 11 leave the five pyramids on and switch the other nine solids
// off. If first is greater than last, every figure ends up off, because no fallback is applied
// here.
void MSolidsValues::enableOnlyFigures(int first, int last)
{
    // Visits all the types, not just the range, so flags left on from an earlier choice are
    // cleared as well.
    for (int type = 1; type <= kSolidTypes; ++type)
        setFigureEnabled(type, type >= first && type <= last);
}

// Any nonzero flag counts as on, and the search stops at the first one found.
bool MSolidsValues::anyFigureEnabled() const
{
    for (qint32 MSolidsValues::*flag : kFigureFlags) {
        if (this->*flag)
            return true;
    }
    return false;
}

// Restores the rule that a question has at least one solid to draw from. An existing selection is
// left as it is; only a completely empty one gains the fallback type. Only the field changes here,
// so the dialog has to update the matching check box itself.
void MSolidsValues::ensureOneFigure()
{
    if (!anyFigureEnabled())
        setFigureEnabled(kFallbackType, true);
}

// Types 12 to 14 are the cylinder, cone and sphere, the solids whose measures contain pi.
bool MSolidsValues::anyRoundFigureEnabled() const
{
    return figureEnabled(12) || figureEnabled(13) || figureEnabled(14);
}

// The order of the rows is part of the saved form, since an older version is described by how many
// leading rows it stored. A new option therefore belongs after the last row, together with a
// higher version and an entry for the files that lack it. The table and the arrays it is built
// from are static, so the returned reference stays valid after the call.
const TopicOptionTable<MSolidsValues>& MSolidsValues::optionTable()
{
    // A size position outside the slider keeps its own meaning (the largest number 13).
    // Version 1 stored the first eighteen options and rounded to tenths without pi.
    //   option, low .. high, {Easy, Medium, Hard}, outside the range
    static constexpr TopicOption<V> rows[] = {
        {&V::multipleChoice, 0, 1},
        {&V::numberSize, 0, 9, {2, 3, 6}, TopicOutOfRange::Keep},
        {&V::givenForm, 0, 1, {0, 0, 0}},
        {&V::figureEnabled1, 0, 1, {1, 1, 1}},
        {&V::figureEnabled2, 0, 1, {1, 1, 1}},
        {&V::figureEnabled3, 0, 1, {1, 1, 1}},
        {&V::figureEnabled4, 0, 1, {1, 1, 1}},
        {&V::figureEnabled5, 0, 1, {1, 1, 1}},
        {&V::figureEnabled6, 0, 1, {1, 1, 1}},
        {&V::figureEnabled7, 0, 1, {1, 1, 1}},
        {&V::figureEnabled8, 0, 1, {1, 1, 1}},
        {&V::figureEnabled9, 0, 1, {1, 1, 1}},
        {&V::figureEnabled10, 0, 1, {1, 1, 1}},
        {&V::figureEnabled11, 0, 1, {1, 1, 1}},
        {&V::figureEnabled12, 0, 1, {1, 1, 1}},
        {&V::figureEnabled13, 0, 1, {1, 1, 1}},
        {&V::figureEnabled14, 0, 1, {1, 1, 1}},
        {&V::complexity, 0, 4, {Name, Volume, LateralAndSurfaceArea}},
        {&V::roundTo, 0, 2, {Whole, Hundredths, Hundredths}},
        {&V::keepPi, 0, 1, {0, 0, 1}},
    };
    // The two values in braces stand for the rows after the eighteenth, in row order. Complexity
    // is row eighteen, so Tenths goes to roundTo and 0 goes to keepPi when a version 1 file is
    // read.
    static constexpr TopicOlderVersion older[] = {{1, 18, {Tenths, 0}}};
    static constexpr TopicOptionTable<V> table{2, rows, older};
    return table;
}

// Each entry is keyed by a class name and lists the fields that name fixes. An entry that asks for
// the lateral area keeps figureEnabled14 at 0, in line with the rule updateDependentControls
// applies, and spheres accordingly have entries for volume and surface area only.
const TopicPresetClasses<MSolidsValues>& MSolidsOptions::presetClasses()
{
    using V = MSolidsValues;
    // Every entry spells out all fourteen flags, zeros included, so that its selection does not
    // depend on which figures were on before. Number size, given form, rounding, pi and multiple
    // choice appear in none of them. A fifteenth solid would need a line in each entry.
    static constexpr TopicPresetClass<V> classes[] = {
        {"MPrismsVolume",
         {{&V::figureEnabled1, 1},
          {&V::figureEnabled2, 1},
          {&V::figureEnabled3, 1},
          {&V::figureEnabled4, 1},
          {&V::figureEnabled5, 1},
          {&V::figureEnabled6, 1},
          {&V::figureEnabled7, 0},
          {&V::figureEnabled8, 0},
          {&V::figureEnabled9, 0},
          {&V::figureEnabled10, 0},
          {&V::figureEnabled11, 0},
          {&V::figureEnabled12, 0},
          {&V::figureEnabled13, 0},
          {&V::figureEnabled14, 0},
          {&V::complexity, Volume}}},
        {"MPrismsLateralArea",
         {{&V::figureEnabled1, 1},
          {&V::figureEnabled2, 1},
          {&V::figureEnabled3, 1},
          {&V::figureEnabled4, 1},
          {&V::figureEnabled5, 1},
          {&V::figureEnabled6, 1},
          {&V::figureEnabled7, 0},
          {&V::figureEnabled8, 0},
          {&V::figureEnabled9, 0},
          {&V::figureEnabled10, 0},
          {&V::figureEnabled11, 0},
          {&V::figureEnabled12, 0},
          {&V::figureEnabled13, 0},
          {&V::figureEnabled14, 0},
          {&V::complexity, LateralArea}}},
        {"MPrismsSurfaceArea",
         {{&V::figureEnabled1, 1},
          {&V::figureEnabled2, 1},
          {&V::figureEnabled3, 1},
          {&V::figureEnabled4, 1},
          {&V::figureEnabled5, 1},
          {&V::figureEnabled6, 1},
          {&V::figureEnabled7, 0},
          {&V::figureEnabled8, 0},
          {&V::figureEnabled9, 0},
          {&V::figureEnabled10, 0},
          {&V::figureEnabled11, 0},
          {&V::figureEnabled12, 0},
          {&V::figureEnabled13, 0},
          {&V::figureEnabled14, 0},
          {&V::complexity, SurfaceArea}}},
        {"MPyramidsVolume",
         {{&V::figureEnabled1, 0},
          {&V::figureEnabled2, 0},
          {&V::figureEnabled3, 0},
          {&V::figureEnabled4, 0},
          {&V::figureEnabled5, 0},
          {&V::figureEnabled6, 0},
          {&V::figureEnabled7, 1},
          {&V::figureEnabled8, 1},
          {&V::figureEnabled9, 1},
          {&V::figureEnabled10, 1},
          {&V::figureEnabled11, 1},
          {&V::figureEnabled12, 0},
          {&V::figureEnabled13, 0},
          {&V::figureEnabled14, 0},
          {&V::complexity, Volume}}},
        {"MPyramidsLateralArea",
         {{&V::figureEnabled1, 0},
          {&V::figureEnabled2, 0},
          {&V::figureEnabled3, 0},
          {&V::figureEnabled4, 0},
          {&V::figureEnabled5, 0},
          {&V::figureEnabled6, 0},
          {&V::figureEnabled7, 1},
          {&V::figureEnabled8, 1},
          {&V::figureEnabled9, 1},
          {&V::figureEnabled10, 1},
          {&V::figureEnabled11, 1},
          {&V::figureEnabled12, 0},
          {&V::figureEnabled13, 0},
          {&V::figureEnabled14, 0},
          {&V::complexity, LateralArea}}},
        {"MPyramidsSurfaceArea",
         {{&V::figureEnabled1, 0},
          {&V::figureEnabled2, 0},
          {&V::figureEnabled3, 0},
          {&V::figureEnabled4, 0},
          {&V::figureEnabled5, 0},
          {&V::figureEnabled6, 0},
          {&V::figureEnabled7, 1},
          {&V::figureEnabled8, 1},
          {&V::figureEnabled9, 1},
          {&V::figureEnabled10, 1},
          {&V::figureEnabled11, 1},
          {&V::figureEnabled12, 0},
          {&V::figureEnabled13, 0},
          {&V::figureEnabled14, 0},
          {&V::complexity, SurfaceArea}}},
        {"MCylindersVolume",
         {{&V::figureEnabled1, 0},
          {&V::figureEnabled2, 0},
          {&V::figureEnabled3, 0},
          {&V::figureEnabled4, 0},
          {&V::figureEnabled5, 0},
          {&V::figureEnabled6, 0},
          {&V::figureEnabled7, 0},
          {&V::figureEnabled8, 0},
          {&V::figureEnabled9, 0},
          {&V::figureEnabled10, 0},
          {&V::figureEnabled11, 0},
          {&V::figureEnabled12, 1},
          {&V::figureEnabled13, 0},
          {&V::figureEnabled14, 0},
          {&V::complexity, Volume}}},
        {"MCylindersLateralArea",
         {{&V::figureEnabled1, 0},
          {&V::figureEnabled2, 0},
          {&V::figureEnabled3, 0},
          {&V::figureEnabled4, 0},
          {&V::figureEnabled5, 0},
          {&V::figureEnabled6, 0},
          {&V::figureEnabled7, 0},
          {&V::figureEnabled8, 0},
          {&V::figureEnabled9, 0},
          {&V::figureEnabled10, 0},
          {&V::figureEnabled11, 0},
          {&V::figureEnabled12, 1},
          {&V::figureEnabled13, 0},
          {&V::figureEnabled14, 0},
          {&V::complexity, LateralArea}}},
        {"MCylindersSurfaceArea",
         {{&V::figureEnabled1, 0},
          {&V::figureEnabled2, 0},
          {&V::figureEnabled3, 0},
          {&V::figureEnabled4, 0},
          {&V::figureEnabled5, 0},
          {&V::figureEnabled6, 0},
          {&V::figureEnabled7, 0},
          {&V::figureEnabled8, 0},
          {&V::figureEnabled9, 0},
          {&V::figureEnabled10, 0},
          {&V::figureEnabled11, 0},
          {&V::figureEnabled12, 1},
          {&V::figureEnabled13, 0},
          {&V::figureEnabled14, 0},
          {&V::complexity, SurfaceArea}}},
        {"MConesVolume",
         {{&V::figureEnabled1, 0},
          {&V::figureEnabled2, 0},
          {&V::figureEnabled3, 0},
          {&V::figureEnabled4, 0},
          {&V::figureEnabled5, 0},
          {&V::figureEnabled6, 0},
          {&V::figureEnabled7, 0},
          {&V::figureEnabled8, 0},
          {&V::figureEnabled9, 0},
          {&V::figureEnabled10, 0},
          {&V::figureEnabled11, 0},
          {&V::figureEnabled12, 0},
          {&V::figureEnabled13, 1},
          {&V::figureEnabled14, 0},
          {&V::complexity, Volume}}},
        {"MConesLateralArea",
         {{&V::figureEnabled1, 0},
          {&V::figureEnabled2, 0},
          {&V::figureEnabled3, 0},
          {&V::figureEnabled4, 0},
          {&V::figureEnabled5, 0},
          {&V::figureEnabled6, 0},
          {&V::figureEnabled7, 0},
          {&V::figureEnabled8, 0},
          {&V::figureEnabled9, 0},
          {&V::figureEnabled10, 0},
          {&V::figureEnabled11, 0},
          {&V::figureEnabled12, 0},
          {&V::figureEnabled13, 1},
          {&V::figureEnabled14, 0},
          {&V::complexity, LateralArea}}},
        {"MConesSurfaceArea",
         {{&V::figureEnabled1, 0},
          {&V::figureEnabled2, 0},
          {&V::figureEnabled3, 0},
          {&V::figureEnabled4, 0},
          {&V::figureEnabled5, 0},
          {&V::figureEnabled6, 0},
          {&V::figureEnabled7, 0},
          {&V::figureEnabled8, 0},
          {&V::figureEnabled9, 0},
          {&V::figureEnabled10, 0},
          {&V::figureEnabled11, 0},
          {&V::figureEnabled12, 0},
          {&V::figureEnabled13, 1},
          {&V::figureEnabled14, 0},
          {&V::complexity, SurfaceArea}}},
        {"MSpheresVolume",
         {{&V::figureEnabled1, 0},
          {&V::figureEnabled2, 0},
          {&V::figureEnabled3, 0},
          {&V::figureEnabled4, 0},
          {&V::figureEnabled5, 0},
          {&V::figureEnabled6, 0},
          {&V::figureEnabled7, 0},
          {&V::figureEnabled8, 0},
          {&V::figureEnabled9, 0},
          {&V::figureEnabled10, 0},
          {&V::figureEnabled11, 0},
          {&V::figureEnabled12, 0},
          {&V::figureEnabled13, 0},
          {&V::figureEnabled14, 1},
          {&V::complexity, Volume}}},
        {"MSpheresSurfaceArea",
         {{&V::figureEnabled1, 0},
          {&V::figureEnabled2, 0},
          {&V::figureEnabled3, 0},
          {&V::figureEnabled4, 0},
          {&V::figureEnabled5, 0},
          {&V::figureEnabled6, 0},
          {&V::figureEnabled7, 0},
          {&V::figureEnabled8, 0},
          {&V::figureEnabled9, 0},
          {&V::figureEnabled10, 0},
          {&V::figureEnabled11, 0},
          {&V::figureEnabled12, 0},
          {&V::figureEnabled13, 0},
          {&V::figureEnabled14, 1},
          {&V::complexity, SurfaceArea}}},
        {"MVolumeSolids",
         {{&V::figureEnabled1, 1},
          {&V::figureEnabled2, 1},
          {&V::figureEnabled3, 1},
          {&V::figureEnabled4, 1},
          {&V::figureEnabled5, 1},
          {&V::figureEnabled6, 1},
          {&V::figureEnabled7, 1},
          {&V::figureEnabled8, 1},
          {&V::figureEnabled9, 1},
          {&V::figureEnabled10, 1},
          {&V::figureEnabled11, 1},
          {&V::figureEnabled12, 1},
          {&V::figureEnabled13, 1},
          {&V::figureEnabled14, 1},
          {&V::complexity, Volume}}},
        {"MVolumePrismsCylinders",
         {{&V::figureEnabled1, 1},
          {&V::figureEnabled2, 1},
          {&V::figureEnabled3, 1},
          {&V::figureEnabled4, 1},
          {&V::figureEnabled5, 1},
          {&V::figureEnabled6, 1},
          {&V::figureEnabled7, 0},
          {&V::figureEnabled8, 0},
          {&V::figureEnabled9, 0},
          {&V::figureEnabled10, 0},
          {&V::figureEnabled11, 0},
          {&V::figureEnabled12, 1},
          {&V::figureEnabled13, 0},
          {&V::figureEnabled14, 0},
          {&V::complexity, Volume}}},
        {"MVolumePyramidsCones",
         {{&V::figureEnabled1, 0},
          {&V::figureEnabled2, 0},
          {&V::figureEnabled3, 0},
          {&V::figureEnabled4, 0},
          {&V::figureEnabled5, 0},
          {&V::figureEnabled6, 0},
          {&V::figureEnabled7, 1},
          {&V::figureEnabled8, 1},
          {&V::figureEnabled9, 1},
          {&V::figureEnabled10, 1},
          {&V::figureEnabled11, 1},
          {&V::figureEnabled12, 0},
          {&V::figureEnabled13, 1},
          {&V::figureEnabled14, 0},
          {&V::complexity, Volume}}},
        // Every solid that has a lateral area: the sphere has none.
        {"MLateralAreaSolids",
         {{&V::figureEnabled1, 1},
          {&V::figureEnabled2, 1},
          {&V::figureEnabled3, 1},
          {&V::figureEnabled4, 1},
          {&V::figureEnabled5, 1},
          {&V::figureEnabled6, 1},
          {&V::figureEnabled7, 1},
          {&V::figureEnabled8, 1},
          {&V::figureEnabled9, 1},
          {&V::figureEnabled10, 1},
          {&V::figureEnabled11, 1},
          {&V::figureEnabled12, 1},
          {&V::figureEnabled13, 1},
          {&V::figureEnabled14, 0},
          {&V::complexity, LateralArea}}},
        {"MLateralAreaPrismsCylinders",
         {{&V::figureEnabled1, 1},
          {&V::figureEnabled2, 1},
          {&V::figureEnabled3, 1},
          {&V::figureEnabled4, 1},
          {&V::figureEnabled5, 1},
          {&V::figureEnabled6, 1},
          {&V::figureEnabled7, 0},
          {&V::figureEnabled8, 0},
          {&V::figureEnabled9, 0},
          {&V::figureEnabled10, 0},
          {&V::figureEnabled11, 0},
          {&V::figureEnabled12, 1},
          {&V::figureEnabled13, 0},
          {&V::figureEnabled14, 0},
          {&V::complexity, LateralArea}}},
        {"MLateralAreaPyramidsCones",
         {{&V::figureEnabled1, 0},
          {&V::figureEnabled2, 0},
          {&V::figureEnabled3, 0},
          {&V::figureEnabled4, 0},
          {&V::figureEnabled5, 0},
          {&V::figureEnabled6, 0},
          {&V::figureEnabled7, 1},
          {&V::figureEnabled8, 1},
          {&V::figureEnabled9, 1},
          {&V::figureEnabled10, 1},
          {&V::figureEnabled11, 1},
          {&V::figureEnabled12, 0},
          {&V::figureEnabled13, 1},
          {&V::figureEnabled14, 0},
          {&V::complexity, LateralArea}}},
        {"MSurfaceAreaSolids",
         {{&V::figureEnabled1, 1},
          {&V::figureEnabled2, 1},
          {&V::figureEnabled3, 1},
          {&V::figureEnabled4, 1},
          {&V::figureEnabled5, 1},
          {&V::figureEnabled6, 1},
          {&V::figureEnabled7, 1},
          {&V::figureEnabled8, 1},
          {&V::figureEnabled9, 1},
          {&V::figureEnabled10, 1},
          {&V::figureEnabled11, 1},
          {&V::figureEnabled12, 1},
          {&V::figureEnabled13, 1},
          {&V::figureEnabled14, 1},
          {&V::complexity, SurfaceArea}}},
        {"MSurfaceAreaPrismsCylinders",
         {{&V::figureEnabled1, 1},
          {&V::figureEnabled2, 1},
          {&V::figureEnabled3, 1},
          {&V::figureEnabled4, 1},
          {&V::figureEnabled5, 1},
          {&V::figureEnabled6, 1},
          {&V::figureEnabled7, 0},
          {&V::figureEnabled8, 0},
          {&V::figureEnabled9, 0},
          {&V::figureEnabled10, 0},
          {&V::figureEnabled11, 0},
          {&V::figureEnabled12, 1},
          {&V::figureEnabled13, 0},
          {&V::figureEnabled14, 0},
          {&V::complexity, SurfaceArea}}},
        {"MSurfaceAreaPyramidsCones",
         {{&V::figureEnabled1, 0},
          {&V::figureEnabled2, 0},
          {&V::figureEnabled3, 0},
          {&V::figureEnabled4, 0},
          {&V::figureEnabled5, 0},
          {&V::figureEnabled6, 0},
          {&V::figureEnabled7, 1},
          {&V::figureEnabled8, 1},
          {&V::figureEnabled9, 1},
          {&V::figureEnabled10, 1},
          {&V::figureEnabled11, 1},
          {&V::figureEnabled12, 0},
          {&V::figureEnabled13, 1},
          {&V::figureEnabled14, 0},
          {&V::complexity, SurfaceArea}}},
    };
    // A constexpr object may refer only to data with static storage, so the array above has to be
    // static too.
    static constexpr TopicPresetClasses<V> list{classes};
    return list;
}

// Turns a slider position into the largest number it stands for. It needs no dialog object's
// state, so the position is passed in by the caller.
int MSolidsOptions::largestNumberForSize(int position)
{
    // The ten entries match the slider positions 0 to 9. The difficulty positions 2, 3 and 6 in
    // the option table thus mean 8, 10 and 20. Adding an entry also means raising the upper limit
    // in that table and the slider maximum given in the constructor.
    return sizeOfNumbers(position, {5, 6, 8, 10, 12, 14, 20, 30, 50, 100});
}

// Builds the dialog from the top down. Rows appear in the order they are added to the options
// group: number size, given form, rounding, pi, then the figures. The widgets are created with a
// Qt parent, which deletes them, so the pointers kept in the members do not own anything.
MSolidsOptions::MSolidsOptions(QWidget* parent) : MTopicOptionsOf(parent)
{
    setObjectName(QStringLiteral("MSolidsOptions"));
    // When no form is wanted, the object serves as a holder of option values and no control is
    // created. This is why updateDependentControls tests its control pointers before using them.
    if (!formWanted())
        return;
    m_form->setupUi(this);
    QGroupBox* options = m_form->optionsGroup;
    options->setObjectName(QStringLiteral("groupBox_Options"));
    options->setTitle(tr("Options"));
    m_form->addSizeOfNumbersRow(9, tr("Size of numbers:"), "label_9");
    // The cast is not checked at run time, so the options group must already have a box layout at
    // this point. The groups below are appended to it.
    auto* optionRows = static_cast<QBoxLayout*>(options->layout());

    auto* given = new QGroupBox(tr("Given"), options);
    given->setObjectName(QStringLiteral("groupBox_Given_"));
    // The group gets its layout before the radio buttons are added to it.
    given->setLayout(new QVBoxLayout);
    optionRows->addWidget(given);
    // The place of a button in the list is the value stored in givenForm: 0 for the diagram, 1 for
    // the description. Reordering the buttons would change the meaning of saved options.
    m_givenForm =
        m_form->addRadioGroup(given, "buttonGroup_Given", {"IDC_DIAGRAM", "IDC_DESCRIPTION"},
                              {tr("Diagram"), tr("Description")});
    // Only one button comes back from addRadioGroup, so the other is looked up by the object name
    // passed to it. The two spellings must agree, because findChild returns null when nothing
    // matches.
    m_description = given->findChild<QRadioButton*>(QStringLiteral("IDC_DESCRIPTION"));

    auto* roundTo = new QGroupBox(tr("Round to"), options);
    roundTo->setObjectName(QStringLiteral("groupBox_Round_to"));
    roundTo->setLayout(new QVBoxLayout);
    optionRows->addWidget(roundTo);
    // Index 0 is hundredths, 1 tenths and 2 whole, the same range 0 to 2 the option table allows
    // for roundTo. The first button stands for the group in exchangeData; the other two are kept
    // so that they can be disabled along with it.
    m_roundTo[0] = m_form->addRadioGroup(roundTo, "buttonGroup_RoundTo",
                                         {"IDC_HUNDREDTHS", "IDC_TENTHS", "IDC_WHOLE"},
                                         {tr("Hundredths"), tr("Tenths"), tr("Whole")});
    m_roundTo[1] = roundTo->findChild<QRadioButton*>(QStringLiteral("IDC_TENTHS"));
    m_roundTo[2] = roundTo->findChild<QRadioButton*>(QStringLiteral("IDC_WHOLE"));
    m_keepPi =
        m_form->addCheckBox(options, "IDC_KEEPPI", tr("Leave pi in answers that contain it"));

    // Prisms in the first column, pyramids in the second, the round solids in the third.
    auto* figures = new QGroupBox(tr("Figures to use"), options);
    figures->setObjectName(QStringLiteral("groupBox_Figures_to_use_"));
    // Constructing the grid with the group as parent also installs it as the group's layout.
    auto* grid = new QGridLayout(figures);
    // Object names in solid type order. They are fixed identifiers and are not translated, unlike
    // the captions.
    static const char* const names[kSolidTypes] = {"IDC_TRIANGULARPRISM",
                                                   "IDC_SQUAREPRISM",
                                                   "IDC_RECTANGULARPRISM",
                                                   "IDC_TRAPEZOIDALPRISM",
                                                   "IDC_PENTAGONALPRISM",
                                                   "IDC_HEXAGONALPRISM",
                                                   "IDC_TRIANGULARPYRAMID",
                                                   "IDC_SQUAREPYRAMID",
                                                   "IDC_RECTANGULARPYRAMID",
                                                   "IDC_PENTAGONALPYRAMID",
                                                   "IDC_HEXAGONALPYRAMID",
                                                   "IDC_CYLINDER",
                                                   "IDC_CONE",
                                                   "IDC_SPHERE"};
    // Not static, so tr runs each time a dialog is built and the captions follow the language in
    // use at that moment.
    const QString captions[kSolidTypes] = {tr("Triangular prism"),
                                           tr("Square prism"),
                                           tr("Rectangular prism"),
                                           tr("Trapezoidal prism"),
                                           tr("Pentagonal prism"),
                                           tr("Hexagonal prism"),
                                           tr("Triangular pyramid"),
                                           tr("Square pyramid"),
                                           tr("Rectangular pyramid"),
                                           tr("Pentagonal pyramid"),
                                           tr("Hexagonal pyramid"),
                                           tr("Cylinder"),
                                           tr("Cone"),
                                           tr("Sphere")};
    // Each column runs from its own start up to, but not including, the next one, and the final
    // entry closes the last column. The columns therefore hold 6, 5 and 3 boxes.
    static const int columnStart[] = {0, 6, 11, kSolidTypes};
    for (int column = 0; column < 3; ++column) {
        for (int i = columnStart[column]; i < columnStart[column + 1]; ++i) {
            m_figures[i] = new QCheckBox(captions[i], figures);
            m_figures[i]->setObjectName(QLatin1String(names[i]));
            // Subtracting the column start makes each column begin at row 0. The cone, at index
            // 12, lands in column 2 at row 12 - 11 = 1.
            grid->addWidget(m_figures[i], i - columnStart[column], column);
        }
    }
    optionRows->addWidget(figures);

    QGroupBox* complexityGroup = m_form->complexityGroup;
    complexityGroup->setObjectName(QStringLiteral("groupBox_Complexity"));
    complexityGroup->setTitle(tr("Complexity"));
    // The five buttons follow the complexity values 0 to 4, from naming the figure to asking for
    // both areas. exchangeData stores the index of the chosen button, so this order has to stay in
    // step with those values.
    m_complexity = m_form->addRadioGroup(
        complexityGroup, "buttonGroup_Complexity",
        {"IDC_IDENTIFY", "IDC_VOLUME", "IDC_LATERALAREA", "IDC_AREA", "IDC_LATERALANDSURFACEAREA"},
        {tr("Identify each figure"), tr("Find the volume"), tr("Find the lateral area"),
         tr("Find the surface area"), tr("Find the lateral area and surface area")});

    setWindowTitle(tr("Solids: Identifying, Volume, and Area"));
    setupCommonControls();
}

// Pairs every option with its control, twenty in all. A new option needs a line here as well as a
// row in the option table, otherwise its control and its field would not be connected.
void MSolidsOptions::exchangeData(MDataExchange& dx)
{
    exchangeCommon(dx, multipleChoice);
    exchangeSlider(dx, m_form->numRange, numberSize);
    exchangeRadioIndex(dx, m_givenForm, givenForm);
    // Box i and flag i belong to the same solid only because both arrays are in type order.
    for (int i = 0; i < kSolidTypes; ++i)
        exchangeCheckBox(dx, m_figures[i], this->*kFigureFlags[i]);
    exchangeRadioIndex(dx, m_complexity, complexity);
    exchangeCheckBox(dx, m_keepPi, keepPi);
    exchangeRadioIndex(dx, m_roundTo[0], roundTo);
}

// Applies the rules between options, changing fields and controls together so that the two do not
// drift apart. It decides from the fields, not from the controls, so the fields must already hold
// the current choices when it runs.
void MSolidsOptions::updateDependentControls()
{
    // Shows the largest number itself and not the slider position: position 4 reads 12.
    if (m_form->rangeLabel)
        m_form->rangeLabel->setText(QString::number(largestNumberForSize(numberSize)));
    const bool naming = complexity == Name;
    // A describing sentence gives the measures, which a naming question does not ask about, so the
    // diagram is forced. The earlier choice of description is not remembered: after a return to
    // another complexity the diagram is still selected.
    if (naming) {
        givenForm = 0;
        if (m_description)
            m_description->setChecked(false);
        if (m_givenForm)
            m_givenForm->setChecked(true);
    }
    // These controls matter only when a measure is asked. Rounding and pi are merely disabled
    // while naming, and their values are kept for later.
    QAbstractButton* const measureControls[] = {m_givenForm,  m_description, m_roundTo[0],
                                                m_roundTo[1], m_roundTo[2],  m_keepPi};
    for (QAbstractButton* control : measureControls) {
        if (control)
            control->setEnabled(!naming);
    }
    // The sphere is the last type, 14, hence the last box.
    QCheckBox* sphere = m_figures[kSolidTypes - 1];
    // Tests for the lateral area alone; the complexity that asks for both areas takes the branch
    // below and leaves the sphere available.
    if (complexity == LateralArea) {
        // A sphere has no lateral area.
        figureEnabled14 = 0;
        // The flag has already been cleared, and the box is unchecked to match, so that a later
        // exchange from the controls does not switch the sphere on again.
        if (sphere) {
            sphere->setChecked(false);
            sphere->setEnabled(false);
        }
    } else if (sphere) {
        // The box can be used again, but it is not checked again: the user has to choose the
        // sphere anew.
        sphere->setEnabled(true);
    }
    // Has to come after the sphere rule, which may have removed the last figure. With only the
    // sphere selected and the lateral area then chosen, all fourteen flags are 0 here, and the
    // fallback type is switched on in both its field and its box.
    if (!anyFigureEnabled()) {
        ensureOneFigure();
        if (QCheckBox* square = m_figures[kFallbackType - 1]) {
            square->setEnabled(true);
            square->setChecked(true);
        }
    }
}
