/*
 * Holds the option ranges and presets of the combinations topic and runs its dialog, turning the
 * slider position into a size. The constructor builds the controls, exchangeData moves values
 * between them and the options, and updateDependentControls passes sizeLabel on so that the size
 * display follows the kind. sizeValue and sizeLabel need no dialog, and the generator calls them
 * directly.
 */
#include "MCombinationsOptions.h"

#include "CountingListings.h"
#include "MDataExchange.h"
#include "MTopicOptionsForm.h"
#include "NumberWords.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>

const TopicOptionTable<MCombinationsValues>& MCombinationsValues::optionTable()
{
    using V = MCombinationsValues;
    // The list kind's narrower slider is a rule between options (the generator's).
    //   option, low .. high, {Easy, Medium, Hard}, outside the range
    static constexpr TopicOption<V> rows[] = {
        {&V::multipleChoice, 0, 1},
        {&V::numberSize, 0, 9, {1, 6, 9}},
        {&V::complexity, 0, 1, {ListAll, Calculate, Calculate}},
        {&V::withExpressions, 0, 1, {0, 0, 1}},
    };
    static constexpr TopicOptionTable<V> table{1, rows};
    return table;
}

// The same slider position means different things by kind: position 3 is size class 3 for the list
// kind but 7 for the calculate kind. Clamping keeps the array index valid for any numberSize.
int MCombinationsOptions::sizeValue(int complexity, int numberSize)
{
    static const int kLargestN[] = {4, 5, 6, 7, 8, 9, 10, 15, 20, 25};
    if (complexity == ListAll)
        return qBound(0, numberSize, 3);
    return kLargestN[qBound(0, numberSize, 9)];
}

CString MCombinationsOptions::sizeLabel(int complexity, int numberSize)
{
    if (complexity == ListAll)
        return CountingListings::listingSizeLabel(numberSize);
    return groupThousands(sizeValue(complexity, numberSize), true);
}

MCombinationsOptions::MCombinationsOptions(QWidget* parent) : MTopicOptionsOf(parent)
{
    setObjectName(QStringLiteral("MCombinationsOptions"));
    // Without a form the object only carries option values. Everything below uses m_form, so no
    // widget code may move ahead of this test.
    if (!formWanted())
        return;
    m_form->setupUi(this);
    m_form->optionsGroup->setTitle(tr("Options"));
    m_form->addSizeOfNumbersRow(9, tr("Size:"), "label_Size");

    QGroupBox* complexity = m_form->complexityGroup;
    complexity->setTitle(tr("Complexity"));
    m_controls.complexity = m_form->addRadioGroup(
        complexity, "buttonGroup_Complexity", {"IDC_LISTALL", "IDC_CALCULATE"},
        {tr("List all combinations"), tr("Calculate number of combinations")});
    // The check box belongs to the calculate button: it stands right below it.
    m_controls.withExpressions =
        m_form->addCheckBox(complexity, "IDC_EXPRESSIONS", tr("and expressions of"));
    setWindowTitle(tr("Combinations"));
    setupCommonControls();
}

void MCombinationsOptions::exchangeData(MDataExchange& dx)
{
    exchangeCommon(dx, multipleChoice);
    m_controls.exchangeSizeAndKind(dx, *m_form, *this);
    exchangeCheckBox(dx, m_controls.withExpressions, withExpressions);
}

void MCombinationsOptions::updateDependentControls()
{
    m_controls.followKind(*m_form, *this, &sizeLabel);
}
