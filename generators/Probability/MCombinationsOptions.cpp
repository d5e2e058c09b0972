#include "MCombinationsOptions.h"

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

const TopicOptionTable<MCombinationsValues>& MCombinationsValues::optionTable()
{
    using V = MCombinationsValues;
    // The list kind's narrower slider is a rule between options (the generator's).
    //   option, low .. high, {Easy, Medium, Hard}, outside the range
    static constexpr TopicOption<V> rows[] = {
        {&V::multipleChoice, 0, 1},
        {&V::sizePosition, 0, 9, {1, 6, 9}},
        {&V::complexity, 0, 1, {ListAll, Calculate, Calculate}},
        {&V::withExpressions, 0, 1, {0, 0, 1}},
    };
    static constexpr TopicOptionTable<V> table{1, rows};
    return table;
}

int MCombinationsOptions::sizeValue(int complexity, int sizePosition)
{
    static const int kLargestN[] = {4, 5, 6, 7, 8, 9, 10, 15, 20, 25};
    if (complexity == ListAll)
        return qBound(0, sizePosition, 3);
    return kLargestN[qBound(0, sizePosition, 9)];
}

CString MCombinationsOptions::sizeLabel(int complexity, int sizePosition)
{
    if (complexity == ListAll)
        return CountingListings::listingSizeLabel(sizePosition);
    return groupThousands(sizeValue(complexity, sizePosition), true);
}

MCombinationsOptions::MCombinationsOptions(QWidget* parent) : MTopicOptionsOf(parent)
{
    setObjectName(QStringLiteral("MCombinationsOptions"));
    if (!formWanted())
        return;
    m_form->setupUi(this);
    m_form->optionsGroup->setTitle(tr("Options"));
    m_form->addSizeOfNumbersRow(9, tr("Size:"), "label_Size");

    QGroupBox* complexity = m_form->complexityGroup;
    complexity->setTitle(tr("Complexity"));
    m_complexity = m_form->addRadioGroup(
        complexity, "buttonGroup_Complexity", {"IDC_LISTALL", "IDC_CALCULATE"},
        {tr("List all combinations"), tr("Calculate number of combinations")});
    // The check box belongs to the calculate button: it stands right below it.
    m_withExpressions = m_form->addCheckBox(complexity, "IDC_EXPRESSIONS", tr("and expressions of"));
    setWindowTitle(tr("Combinations"));
    setupCommonControls();
}

void MCombinationsOptions::exchangeData(MDataExchange& dx)
{
    exchangeCommon(dx, multipleChoice);
    // The slider takes the range of the kind before it shows a position.
    if (!dx.toMembers && m_form->numRange)
        m_form->numRange->setRange(0, sliderMaximum(complexity));
    exchangeSlider(dx, m_form->numRange, sizePosition);
    exchangeRadioIndex(dx, m_complexity, complexity);
    exchangeCheckBox(dx, m_withExpressions, withExpressions);
}

void MCombinationsOptions::updateDependentControls()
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
    if (m_withExpressions)
        m_withExpressions->setEnabled(complexity == Calculate);
}
