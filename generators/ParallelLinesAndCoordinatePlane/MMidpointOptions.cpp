/*
 * Builds the dialog, exchanges its five values and keeps the number and answer formats in step
 * with a graph or with decimal coordinates. updateDependentControls corrects the values first,
 * writes them to the controls next and locks the buttons last. The correction itself is
 * applyCoordinateFormatRules, which the generator also uses, so both settle on the same
 * combinations.
 */
#include "MMidpointOptions.h"

#include "CoordinateFormatOptions.h"
#include "MDataExchange.h"
#include "MMidpointGenerator.h"
#include "MTopicOptionsForm.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QSlider>

// The presets already obey the format rules: Easy pairs a graph with integers, and Medium pairs
// decimal coordinates with a decimal answer.
const TopicOptionTable<MMidpointValues>& MMidpointValues::optionTable()
{
    using V = MMidpointValues;
    // A size position outside the slider gives the largest coordinate 13.
    //   option, low .. high, {Easy, Medium, Hard}, outside the range
    static constexpr TopicOption<V> rows[] = {
        {&V::multipleChoice, 0, 1},
        {&V::numberSize, 0, 10, {1, 4, 2}, TopicOutOfRange::Keep},
        {&V::numberFormat, 0, 2, {0, 2, 1}},
        {&V::giveAnswerAs, 0, 1, {1, 1, 0}},
        {&V::complexity, 0, 2, {1, 0, 2}},
    };
    static constexpr TopicOptionTable<V> table{1, rows};
    return table;
}

MMidpointOptions::MMidpointOptions(QWidget* parent) : MTopicOptionsOf(parent)
{
    setObjectName(QStringLiteral("MMidpointOptions"));
    if (!formWanted())
        return;
    m_form->setupUi(this);
    resize(852, 517);
    m_form->addSizeOfNumbersRow(10, tr("Size of numbers:"), "label_2");
    // Stands only until updateDependentControls shows the limit of the current slider position.
    m_form->rangeLabel->setText(QStringLiteral("(±5)"));
    m_form->optionsGroup->setTitle(tr("Options"));
    const CoordinateFormatGroups groups =
        addCoordinateFormatGroups(*m_form, tr("Number Format"), tr("Give answer as"), 23);
    // The order of the buttons is the stored value, 0 to 2; the test for decimals in
    // updateDependentControls relies on 2 being the last one.
    m_integers = m_form->addRadioGroup(groups.numberFormat, "buttonGroup12",
                                       {"IDC_INTEGERS", "IDC_FRACTIONS", "IDC_DECIMALS"},
                                       {tr("Integers"), tr("Fractions"), tr("Decimals")});
    m_exact = m_form->addRadioGroup(groups.answerAs, "buttonGroup13", {"IDC_EXACT", "IDC_DECIMAL"},
                                    {tr("Exact value"), tr("A decimal")});
    m_form->complexityGroup->setTitle(tr("Complexity"));
    m_orderedPairs = m_form->addRadioGroup(
        m_form->complexityGroup, "buttonGroup14", {"IDC_ORDEREDPAIRS", "IDC_GRAPH", "IDC_ENDPOINT"},
        {tr("Given two ordered pairs"), tr("Given a graph with a line segment"),
         tr("Find the endpoint given the midpoint and one endpoint")});
    setWindowTitle(tr("Using the Midpoint Formula"));
    setupCommonControls();
}

void MMidpointOptions::exchangeData(MDataExchange& dx)
{
    exchangeCommon(dx, multipleChoice);
    exchangeSlider(dx, m_form->numRange, numberSize);
    exchangeRadioIndex(dx, m_integers, numberFormat);
    exchangeRadioIndex(dx, m_exact, giveAnswerAs);
    exchangeRadioIndex(dx, m_orderedPairs, complexity);
}

void MMidpointOptions::updateDependentControls()
{
    showNumberSize(MMidpointGenerator::coordinateLimitForSize(numberSize));
    // Without the form the groups were never made, so there is nothing to correct or lock.
    if (!m_integers || !m_exact)
        return;
    // The graph's points are whole; its slider still sets the range of the random wrong pairs.
    const bool graph = complexity == 1;
    applyCoordinateFormatRules(*this);
    // Read after the rules have run, because they may just have changed numberFormat for a graph.
    const bool decimals = numberFormat == 2;
    updateData(false);
    // Comes after updateData, so the locked buttons already show the forced choices.
    lockCoordinateFormatButtons(m_integers, m_exact, graph, decimals);
}
