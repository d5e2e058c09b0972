#include "MPermutationsOptions.h"

#include "CountingListings.h"
#include "MDataExchange.h"
#include "MTopicOptionsForm.h"
#include "NumberWords.h"
#include "NumericHelpers.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSlider>

const TopicOptionTable<MPermutationsValues>& MPermutationsValues::optionTable()
{
    using V = MPermutationsValues;
    // The list kind's narrower slider is a rule between options (the generator's).
    //   option, low .. high, {Easy, Medium, Hard}, outside the range
    static constexpr TopicOption<V> rows[] = {
        {&V::multipleChoice, 0, 1},
        {&V::sizePosition, 0, 9, {0, 6, 9}},
        {&V::complexity, 0, 2, {ListAll, Calculate, Words}},
        {&V::withExpressions, 0, 1, {0, 1, 1}},
        {&V::wordsRepeatLetters, 0, 2, {0, 1, 2}},
    };
    static constexpr TopicOptionTable<V> table{1, rows};
    return table;
}

int MPermutationsOptions::sizeValue(int complexity, int sizePosition)
{
    static const int kLargestN[] = {4, 5, 6, 7, 8, 9, 10, 12, 15, 20};
    const int position = qBound(0, sizePosition, 9);
    switch (complexity) {
    case ListAll:
        return qBound(0, sizePosition, 3);
    case Words:
        return position + 3;
    default:
        return kLargestN[position];
    }
}

CString MPermutationsOptions::sizeLabel(int complexity, int sizePosition)
{
    if (complexity == ListAll)
        return CountingListings::listingSizeLabel(sizePosition);
    return groupThousands(sizeValue(complexity, sizePosition), true);
}

MPermutationsOptions::MPermutationsOptions(QWidget* parent) : MTopicOptionsOf(parent)
{
    setObjectName(QStringLiteral("MPermutationsOptions"));
    if (!formWanted())
        return;
    m_form->setupUi(this);
    QGroupBox* options = m_form->optionsGroup;
    options->setTitle(tr("Options"));
    m_form->addSizeOfNumbersRow(9, tr("Size:"), "label_Size");
    m_repeatGroup = new QGroupBox(tr("Words repeat letters"));
    m_repeatGroup->setObjectName(QStringLiteral("groupBox_WordsRepeatLetters"));
    new QVBoxLayout(m_repeatGroup);
    m_repeat = m_form->addRadioGroup(m_repeatGroup, "buttonGroup_Repeat",
                                     {"IDC_REPEATNEVER", "IDC_REPEATSOMETIMES", "IDC_REPEATALWAYS"},
                                     {tr("Never"), tr("Sometimes"), tr("Always")});
    static_cast<QBoxLayout*>(options->layout())->addWidget(m_repeatGroup);

    QGroupBox* complexity = m_form->complexityGroup;
    complexity->setTitle(tr("Complexity"));
    m_complexity = m_form->addRadioGroup(
        complexity, "buttonGroup_Complexity", {"IDC_LISTALL", "IDC_CALCULATE", "IDC_WORDS"},
        {tr("List all permutations"), tr("Calculate number of permutations"),
         tr("Arrangements of letters in words")});
    // The check box belongs to the calculate button: it stands right below it.
    m_withExpressions = m_form->addCheckBox(complexity, "IDC_EXPRESSIONS", tr("and expressions of"));
    auto* layout = static_cast<QBoxLayout*>(complexity->layout());
    layout->removeWidget(m_withExpressions);
    layout->insertWidget(layout->indexOf(findChild<QRadioButton*>(QStringLiteral("IDC_CALCULATE"))) + 1,
                         m_withExpressions);
    setWindowTitle(tr("Permutations"));
    setupCommonControls();
}

void MPermutationsOptions::exchangeData(MDataExchange& dx)
{
    exchangeCommon(dx, multipleChoice);
    // The slider takes the range of the kind before it shows a position.
    if (!dx.toMembers && m_form->numRange)
        m_form->numRange->setRange(0, sliderMaximum(complexity));
    exchangeSlider(dx, m_form->numRange, sizePosition);
    exchangeRadioIndex(dx, m_complexity, complexity);
    exchangeRadioIndex(dx, m_repeat, wordsRepeatLetters);
    exchangeCheckBox(dx, m_withExpressions, withExpressions);
}

void MPermutationsOptions::updateDependentControls()
{
    if (QSlider* slider = m_form->numRange) {
        const int present = slider->maximum();
        const int wanted = sliderMaximum(complexity);
        if (present != wanted && present > 0) {
            sizePosition = roundToInt(double(sizePosition) * wanted / present);
            const QSignalBlocker block(slider);
            slider->setRange(0, wanted);
            slider->setValue(sizePosition);
        }
    }
    if (m_form->rangeLabel)
        m_form->rangeLabel->setText(sizeLabel(complexity, sizePosition).toQString());
    if (m_repeatGroup)
        m_repeatGroup->setEnabled(complexity == Words);
    if (m_withExpressions)
        m_withExpressions->setEnabled(complexity == Calculate);
}
