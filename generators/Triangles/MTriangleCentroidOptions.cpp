/*
 * Holds the ranges and presets of the centroid options and builds their dialog. exchangeData ties
 * the controls to the values, and updateDependentControls adjusts the size row from those values,
 * so they must be current when it runs.
 */
#include "MTriangleCentroidOptions.h"

#include "MDataExchange.h"
#include "MTopicOptionsForm.h"
#include "MTriangleMediansGenerator.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QSlider>

const TopicOptionTable<MTriangleCentroidValues>& MTriangleCentroidValues::optionTable()
{
    using V = MTriangleCentroidValues;
    // A size position outside the slider gives the largest number 13.
    //   option, low .. high, {Easy, Medium, Hard}, outside the range
    static constexpr TopicOption<V> rows[] = {
        {&V::multipleChoice, 0, 1},
        {&V::numberSize, 0, 9, {1, 3, 6}, TopicOutOfRange::Keep},
        {&V::easyVertices, 0, 1, {1, 0, 0}},
        {&V::integerCentroid, 0, 1, {1, 0, 0}},
        {&V::givenAs, 0, 1, {0, 0, 1}},
    };
    // Only the Hard preset gives coordinates, so the sizes 1 and 3 of Easy and Medium do not
    // affect the questions made with them.
    static constexpr TopicOptionTable<V> table{1, rows};
    return table;
}

MTriangleCentroidOptions::MTriangleCentroidOptions(QWidget* parent) : MTopicOptionsOf(parent)
{
    setObjectName(QStringLiteral("MTriangleCentroidOptions"));
    if (!formWanted())
        return;
    m_form->setupUi(this);
    m_form->addSizeOfNumbersRow(9, tr("Size of numbers:"), "label_8");
    QGroupBox* optionsGroup = m_form->optionsGroup;
    optionsGroup->setTitle(tr("Options"));
    // addSpacing belongs to QBoxLayout, not to QLayout, so the cast relies on the form giving this
    // group a box layout.
    static_cast<QBoxLayout*>(optionsGroup->layout())->addSpacing(10);
    m_easyVertices =
        m_form->addCheckBox(optionsGroup, "IDC_EASYVERTICES", tr("Vertices are on axes or origin"));
    m_integer = m_form->addCheckBox(optionsGroup, "IDC_INTEGER",
                                    tr("Coordinates of centroid are always integers"));
    QGroupBox* complexity = m_form->complexityGroup;
    complexity->setTitle(tr("Complexity"));
    // The button order is the value of givenAs: the graph is 0 and the coordinates are 1.
    m_givenAs = m_form->addRadioGroup(
        complexity, "buttonGroup44", {"IDC_CENTROID", "IDC_CENTROIDCOORDINATES"},
        {tr("Find the coordinates of the centroid, given the figure on a graph"),
         tr("Find the coordinates of the centroid, given the coordinates of the vertices")});
    setWindowTitle(tr("Centroid of a Triangle"));
    setupCommonControls();
}

void MTriangleCentroidOptions::exchangeData(MDataExchange& dx)
{
    exchangeCommon(dx, multipleChoice);
    exchangeSlider(dx, m_form->numRange, numberSize);
    exchangeCheckBox(dx, m_integer, integerCentroid);
    exchangeCheckBox(dx, m_easyVertices, easyVertices);
    exchangeRadioIndex(dx, m_givenAs, givenAs);
}

void MTriangleCentroidOptions::updateDependentControls()
{
    // The generator converts the slider position with the same function, so the number shown is
    // the one the questions use.
    showNumberSize(MTriangleMediansGenerator::largestNumberFor(numberSize), false);
    // The size of numbers matters only when the vertices are given as numbers.
    const bool coordinates = givenAs == 1;
    m_form->rangeLabel->setEnabled(coordinates);
    m_form->numRange->setEnabled(coordinates);
}
