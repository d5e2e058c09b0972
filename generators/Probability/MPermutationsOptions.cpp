/*
 * Defines the ranges and presets of the permutation options, translates a slider position into a
 * size, and builds the dialog that edits them. Outside the list kind sizeLabel prints what
 * sizeValue returns, so the size shown is the one the question uses. Once the constructor has made
 * the controls, exchangeData ties them to the option values and updateDependentControls adapts
 * them to the chosen kind.
 */
#include "MPermutationsOptions.h"

#include "CountingListings.h"
#include "MDataExchange.h"
#include "MTopicOptionsForm.h"
#include "NumberWords.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>

const TopicOptionTable<MPermutationsValues>& MPermutationsValues::optionTable()
{
    using V = MPermutationsValues;
    // The list kind's narrower slider is a rule between options (the generator's).
    //   option, low .. high, {Easy, Medium, Hard}, outside the range
    static constexpr TopicOption<V> rows[] = {
        {&V::multipleChoice, 0, 1},
        {&V::numberSize, 0, 9, {0, 6, 9}},
        {&V::complexity, 0, 2, {ListAll, Calculate, Words}},
        {&V::withExpressions, 0, 1, {0, 1, 1}},
        {&V::wordsRepeatLetters, 0, 2, {0, 1, 2}},
    };
    // Static, because the caller gets a reference that outlives the call.
    static constexpr TopicOptionTable<V> table{1, rows};
    return table;
}

int MPermutationsOptions::sizeValue(int complexity, int numberSize)
{
    static const int kLargestN[] = {4, 5, 6, 7, 8, 9, 10, 12, 15, 20};
    // The clamp keeps the index inside the ten entries. Position 4 means n up to 8 for the
    // calculate kind, a word length of 7 for the words kind and class 3 for the list kind.
    const int position = qBound(0, numberSize, 9);
    switch (complexity) {
    case ListAll:
        return qBound(0, numberSize, 3);
    case Words:
        return position + 3;
    default:
        return kLargestN[position];
    }
}

CString MPermutationsOptions::sizeLabel(int complexity, int numberSize)
{
    if (complexity == ListAll)
        return CountingListings::listingSizeLabel(numberSize);
    return groupThousands(sizeValue(complexity, numberSize), true);
}

MPermutationsOptions::MPermutationsOptions(QWidget* parent) : MTopicOptionsOf(parent)
{
    setObjectName(QStringLiteral("MPermutationsOptions"));
    // Without a form no control is made and m_repeatGroup stays null, which
    // updateDependentControls has to allow for.
    if (!formWanted())
        return;
    m_form->setupUi(this);
    QGroupBox* options = m_form->optionsGroup;
    options->setTitle(tr("Options"));
    m_form->addSizeOfNumbersRow(9, tr("Size:"), "label_Size");
    m_repeatGroup = new QGroupBox(tr("Words repeat letters"));
    m_repeatGroup->setObjectName(QStringLiteral("groupBox_WordsRepeatLetters"));
    new QVBoxLayout(m_repeatGroup);
    // The buttons stand in the order of the saved values 0, 1 and 2; reordering them would change
    // what a saved choice means.
    m_repeat = m_form->addRadioGroup(m_repeatGroup, "buttonGroup_Repeat",
                                     {"IDC_REPEATNEVER", "IDC_REPEATSOMETIMES", "IDC_REPEATALWAYS"},
                                     {tr("Never"), tr("Sometimes"), tr("Always")});
    static_cast<QBoxLayout*>(options->layout())->addWidget(m_repeatGroup);

    QGroupBox* complexity = m_form->complexityGroup;
    complexity->setTitle(tr("Complexity"));
    m_controls.complexity = m_form->addRadioGroup(
        complexity, "buttonGroup_Complexity", {"IDC_LISTALL", "IDC_CALCULATE", "IDC_WORDS"},
        {tr("List all permutations"), tr("Calculate number of permutations"),
         tr("Arrangements of letters in words")});
    // The check box belongs to the calculate button: it stands right below it.
    QCheckBox* withExpressions =
        m_form->addCheckBox(complexity, "IDC_EXPRESSIONS", tr("and expressions of"));
    m_controls.withExpressions = withExpressions;
    auto* layout = static_cast<QBoxLayout*>(complexity->layout());
    // Taken out first, since addCheckBox has already placed it in this layout. The button is then
    // found by object name, so the name here must match the one given to addRadioGroup.
    layout->removeWidget(withExpressions);
    layout->insertWidget(
        layout->indexOf(findChild<QRadioButton*>(QStringLiteral("IDC_CALCULATE"))) + 1,
        withExpressions);
    setWindowTitle(tr("Permutations"));
    setupCommonControls();
}

void MPermutationsOptions::exchangeData(MDataExchange& dx)
{
    exchangeCommon(dx, multipleChoice);
    m_controls.exchangeSizeAndKind(dx, *m_form, *this);
    exchangeRadioIndex(dx, m_repeat, wordsRepeatLetters);
    exchangeCheckBox(dx, m_controls.withExpressions, withExpressions);
}

void MPermutationsOptions::updateDependentControls()
{
    // The label function goes along because one position reads differently by kind: position 2 is
    // 6 for calculate and 5 for words.
    m_controls.followKind(*m_form, *this, &sizeLabel);
    if (m_repeatGroup)
        m_repeatGroup->setEnabled(complexity == Words);
}
