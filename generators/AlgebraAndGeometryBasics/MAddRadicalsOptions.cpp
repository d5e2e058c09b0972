/*
 * Describes the topic's options in one table and ties them to the controls of the dialog. The
 * constructor builds the form only when one is wanted, exchangeData links each value with its
 * control, and updateDependentControls turns the slider position into the number shown beside it.
 */
#include "MAddRadicalsOptions.h"

#include "MAddRadicalsGenerator.h"
#include "MDataExchange.h"
#include "MTopicOptionsForm.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QSlider>
#include <QVBoxLayout>

// Both tables are static, so the returned reference stays valid for the whole run. The Easy,
// Medium and Hard positions 6, 4 and 5 of numberSize stand for largest numbers of 10, 6 and 8 in
// sizeForPosition.
const TopicOptionTable<MAddRadicalsValues>& MAddRadicalsValues::optionTable()
{
    using V = MAddRadicalsValues;
    // A size position outside the slider gives 13; any complexity above 2 adds four radicals,
    // as 2 does.
    //   option, low .. high, {Easy, Medium, Hard}, outside the range
    static constexpr TopicOption<V> rows[] = {
        {&V::multipleChoice, 0, 1},
        {&V::numberSize, 0, 10, {6, 4, 5}, TopicOutOfRange::Keep},
        {&V::complexity, 0, 2, {0, 1, 2}},
        {&V::coefficients, 0, 1, {1, 1, 1}},
        {&V::likeRadicals, 0, 1, {1, 0, 0}},
    };
    static constexpr TopicOptionTable<V> table{1, rows};
    return table;
}

MAddRadicalsOptions::MAddRadicalsOptions(QWidget* parent) : MTopicOptionsOf(parent)
{
    setObjectName(QStringLiteral("MAddRadicalsOptions"));
    // Without a form the control pointers stay null and only the option values are usable.
    if (!formWanted())
        return;
    m_form->setupUi(this);
    m_form->addSizeOfNumbersRow(10, tr("Size of numbers:"), "label_3");
    m_form->optionsGroup->setTitle(tr("Options"));
    m_haveCoefficients =
        m_form->addCheckBox(m_form->optionsGroup, "IDC_HAVECOEF", tr("Radicals have coefficients"));
    m_likeTerms = m_form->addCheckBox(m_form->optionsGroup, "IDC_LIKETERMS",
                                      tr("Radicals are already \"like\" radicals"));
    m_form->complexityGroup->setTitle(tr("Complexity"));
    // The order of the buttons matters: buildRadicalSum reads index 0 as two radicals, 1 as three
    // and 2 as four.
    m_complexity = m_form->addRadioGroup(
        m_form->complexityGroup, "buttonGroup7", {"IDC_2", "IDC_3", "IDC_4"},
        {tr("Adding two radicals"), tr("Adding three radicals"), tr("Adding four radicals")});
    setWindowTitle(tr("Adding and Subtracting Radicals"));
    setupCommonControls();
}

void MAddRadicalsOptions::exchangeData(MDataExchange& dx)
{
    exchangeCommon(dx, multipleChoice);
    exchangeSlider(dx, m_form->numRange, numberSize);
    exchangeRadioIndex(dx, m_complexity, complexity);
    exchangeCheckBox(dx, m_haveCoefficients, coefficients);
    exchangeCheckBox(dx, m_likeTerms, likeRadicals);
}

void MAddRadicalsOptions::updateDependentControls()
{
    // Asks the generator's own table, so the number shown is the limit that questions are drawn
    // with; position 4 shows 6.
    showNumberSize(MAddRadicalsGenerator::sizeForPosition(numberSize));
}
