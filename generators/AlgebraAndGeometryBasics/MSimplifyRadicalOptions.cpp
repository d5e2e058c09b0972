/*
 * Holds the limits and presets of the radical options and the dialog for them. Four of the six
 * values have controls, built by the constructor and tied to their values in exchangeData. The
 * generator reads all six from this object, so the other two affect questions as well.
 */
#include "MSimplifyRadicalOptions.h"

#include "MDataExchange.h"
#include "MSimplifyRadicalGenerator.h"
#include "MTopicOptionsForm.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QSlider>
#include <QVBoxLayout>

// The size presets are positions, not numbers: 3, 5 and 7 give largest numbers 7, 10 and 15
// through sizeForPosition. Hard turns absoluteValues on but keeps variableCount at 0, so the
// directions still read just "Simplify."
const TopicOptionTable<MSimplifyRadicalValues>& MSimplifyRadicalValues::optionTable()
{
    using V = MSimplifyRadicalValues;
    // Any letter count outside 0..3 means no letters; a size position outside the slider gives
    // 13. The letter count and absolute values have no control.
    //   option, low .. high, {Easy, Medium, Hard}, outside the range
    static constexpr TopicOption<V> rows[] = {
        {&V::multipleChoice, 0, 1},
        {&V::variableCount, 0, 3, {0, 0, 0}, TopicOutOfRange::Default},
        {&V::numberSize, 0, 10, {3, 5, 7}, TopicOutOfRange::Keep},
        {&V::coefficients, 0, 1, {0, 1, 1}},
        {&V::unsimplifiable, 0, 1, {0, 0, 1}},
        {&V::absoluteValues, 0, 1, {0, 0, 1}},
    };
    static constexpr TopicOptionTable<V> table{1, rows};
    return table;
}

MSimplifyRadicalOptions::MSimplifyRadicalOptions(QWidget* parent) : MTopicOptionsOf(parent)
{
    setObjectName(QStringLiteral("MSimplifyRadicalOptions"));
    if (!formWanted())
        return;
    m_form->setupUi(this);
    m_form->addSizeOfNumbersRow(10, tr("Size of numbers:"), "label_2");
    m_form->optionsGroup->setTitle(tr("Options"));
    m_haveCoefficients =
        m_form->addCheckBox(m_form->optionsGroup, "IDC_HAVECOEF", tr("Radicals have coefficients"));
    m_unsimplified = m_form->addCheckBox(m_form->optionsGroup, "IDC_UNSIMPLIFIED",
                                         tr("Include radicals that cannot be simplified"));
    // No option of this topic belongs in the complexity group, so the form's empty box is hidden.
    m_form->complexityGroup->hide();
    setWindowTitle(tr("Simplifying Radicals"));
    setupCommonControls();
}

// variableCount and absoluteValues are not exchanged, so moving the controls leaves them as they
// were.
void MSimplifyRadicalOptions::exchangeData(MDataExchange& dx)
{
    exchangeCommon(dx, multipleChoice);
    exchangeSlider(dx, m_form->numRange, numberSize);
    exchangeCheckBox(dx, m_haveCoefficients, coefficients);
    exchangeCheckBox(dx, m_unsimplified, unsimplifiable);
}

// Uses the generator's own conversion, so the number shown is the limit that makeQuestion draws
// with.
void MSimplifyRadicalOptions::updateDependentControls()
{
    showNumberSize(MSimplifyRadicalGenerator::sizeForPosition(numberSize), false);
}
