/*
 * Builds the dialog for the similar-polygons topic and ties its controls to five option values.
 * The table holds ranges and presets, the constructor creates the controls, and exchangeData pairs
 * each with its value. updateDependentControls then brings the display into line with the values,
 * including the rule that a given scale factor needs complexity 2 or 3.
 */
#include "MSimilarPolygonsOptions.h"

#include "MDataExchange.h"
#include "MSimilarPolygonsGenerator.h"
#include "MTopicOptionsForm.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QSlider>

const TopicOptionTable<MSimilarPolygonsValues>& MSimilarPolygonsValues::optionTable()
{
    using V = MSimilarPolygonsValues;
    // A size position outside the slider gives the largest number 13.
    //   option, low .. high, {Easy, Medium, Hard}, outside the range
    static constexpr TopicOption<V> rows[] = {
        {&V::multipleChoice, 0, 1},
        {&V::numberSize, 0, 9, {1, 3, 6}, TopicOutOfRange::Keep},
        {&V::sameOrientation, 0, 1, {1, 1, 0}},
        {&V::giveScaleFactor, 0, 1, {0, 0, 1}},
        {&V::complexity, 0, 3, {0, 2, 3}},
    };
    static constexpr TopicOptionTable<V> table{1, rows};
    return table;
}

MSimilarPolygonsOptions::MSimilarPolygonsOptions(QWidget* parent) : MTopicOptionsOf(parent)
{
    setObjectName(QStringLiteral("MSimilarPolygonsOptions"));
    // Without a form the three control pointers stay null.
    if (!formWanted())
        return;
    m_form->setupUi(this);
    m_form->optionsGroup->setTitle(tr("Options"));
    m_form->addSizeOfNumbersRow(9, tr("Size of numbers:"), "label_2");
    m_same = m_form->addCheckBox(m_form->optionsGroup, "IDC_SAME",
                                 tr("Figures have the same orientation"));
    m_giveScale =
        m_form->addCheckBox(m_form->optionsGroup, "IDC_GIVESCALE", tr("Provide the scale factor"));
    m_form->complexityGroup->setTitle(tr("Complexity"));
    // The position of a button is the complexity value, which also selects texts and behaviour in
    // the generator, so the order must not change.
    m_complexity = m_form->addRadioGroup(m_form->complexityGroup, "buttonGroup4",
                                         {"IDC_RADIO1", "IDC_RADIO2", "IDC_RADIO3", "IDC_RADIO4"},
                                         {tr("Determine if two polygons are similar"),
                                          tr("Find the scale factor between two similar figures"),
                                          tr("Find the missing side given two similar figures"),
                                          tr("Solve for x")});
    setWindowTitle(tr("Similar Polygons"));
    resize(897, 517);
    setupCommonControls();
}

void MSimilarPolygonsOptions::exchangeData(MDataExchange& dx)
{
    exchangeCommon(dx, multipleChoice);
    exchangeSlider(dx, m_form->numRange, numberSize);
    exchangeCheckBox(dx, m_same, sameOrientation);
    exchangeCheckBox(dx, m_giveScale, giveScaleFactor);
    exchangeRadioIndex(dx, m_complexity, complexity);
}

void MSimilarPolygonsOptions::updateDependentControls()
{
    // Asks the generator for the number, so the dialog shows the same limit the questions use.
    showNumberSize(MSimilarPolygonsGenerator::largestNumber(numberSize), false);
    // Corrects the stored value first; the code below then makes the check box agree with it.
    keepConsistent();
    if (m_giveScale) {
        if (complexity < 2)
            m_giveScale->setChecked(false);
        // Going from complexity 2 to 1 clears and disables the box. Going back enables it, but the
        // tick is not restored here.
        m_giveScale->setEnabled(complexity >= 2);
    }
}
