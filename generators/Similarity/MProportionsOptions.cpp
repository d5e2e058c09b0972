/*
 * Describes the options of the topic with their ranges and presets, builds the dialog's controls
 * and ties the two together. exchangeData moves values between the members and the controls, and
 * updateDependentControls then enforces the rules between options and greys out what does not
 * apply. The order of the radio buttons built in the constructor is the numeric value stored in
 * the option, so the buttons and the MProportionsValues constants must stay in step.
 */
#include "MProportionsOptions.h"

#include "MDataExchange.h"
#include "MProportionsGenerator.h"
#include "MTopicOptionsForm.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QSlider>

// The table is static because callers get a reference to it. Its presets use only the first and
// last complexity; OneBinomial and OneOfEach are reached through the dialog's buttons. Size
// position 4, used by Medium and Hard, gives the largest number 12.
const TopicOptionTable<MProportionsValues>& MProportionsValues::optionTable()
{
    using V = MProportionsValues;
    // A size position off the slider gives the largest number 13. No preset touches the leading
    // coefficients.
    //   option, low .. high, {Easy, Medium, Hard}, outside the range
    static constexpr TopicOption<V> rows[] = {
        {&V::multipleChoice, 0, 1},
        {&V::numberSize, 0, 8, {2, 4, 4}, TopicOutOfRange::Keep},
        {&V::decimalNumbers, 0, 1, {0, 0, 0}},
        {&V::decimalAnswer, 0, 1, {1, 1, 1}},
        {&V::allowNegative, 0, 1, {0, 1, 1}},
        {&V::complexity, 0, 3, {OneMonomial, OneMonomial, TwoBinomials}},
        {&V::allowLeadingCoefficients, 0, 1},
    };
    static constexpr TopicOptionTable<V> table{1, rows};
    return table;
}

MProportionsOptions::MProportionsOptions(QWidget* parent) : MTopicOptionsOf(parent)
{
    setObjectName(QStringLiteral("MProportionsOptions"));
    // Without a form the control pointers stay null, which updateDependentControls checks for.
    if (!formWanted())
        return;
    m_form->setupUi(this);
    QGroupBox* options = m_form->optionsGroup;
    options->setTitle(tr("Options"));
    m_form->addSizeOfNumbersRow(8, tr("Size of numbers:"), "label_1");
    auto* row = new QHBoxLayout;
    // Each group gets a layout at once, for the radio buttons added to it later. The groups
    // themselves have no parent widget until the row joins the layout of the options group below.
    const auto addGroup = [row](const char* name, const QString& title) {
        auto* group = new QGroupBox(title);
        group->setObjectName(QLatin1String(name));
        new QVBoxLayout(group);
        row->addWidget(group);
        return group;
    };
    QGroupBox* numbers = addGroup("groupBox_Number_Format", tr("Number Format"));
    m_numberFormat =
        m_form->addRadioGroup(numbers, "buttonGroup1", {"IDC_INTEGERS", "IDC_DECIMALS"},
                              {tr("Integers"), tr("Decimals")});
    QGroupBox* answers = addGroup("groupBox_Answer_Format", tr("Answer Format"));
    m_answerFraction =
        m_form->addRadioGroup(answers, "buttonGroup2", {"IDC_ANSFRACTION", "IDC_ANSDECIMAL"},
                              {tr("Fractions"), tr("Decimals")});
    // The group yields one button pointer, but locking the format needs the second button too, so
    // it is found by object name. The name must match the one given to addRadioGroup; otherwise
    // the pointer is null and updateDependentControls stops before greying anything.
    m_answerDecimal = answers->findChild<QRadioButton*>(QStringLiteral("IDC_ANSDECIMAL"));
    row->addStretch();
    static_cast<QBoxLayout*>(options->layout())->addLayout(row);
    m_leadingCoefficients =
        m_form->addCheckBox(options, "IDC_COEFNOT1",
                            tr("Allow binomials to have leading \ncoefficients other than one"));
    m_allowNegative = m_form->addCheckBox(options, "IDC_ALLOWNEG", tr("Allow negative fractions"));

    QGroupBox* complexity = m_form->complexityGroup;
    complexity->setTitle(tr("Complexity"));
    m_complexity = m_form->addRadioGroup(
        complexity, "buttonGroup3",
        {"IDC_ONEMONOMIAL", "IDC_ONEBINOMIAL", "IDC_ONEOFEACH", "IDC_TWOBINOMIALS"},
        {tr("Variable in one place, in a monomial"), tr("Variable in one place, in a binomial"),
         tr("Variable in two places, one monomial, one binomial"),
         tr("Variable in two places, both in a binomial")});
    setWindowTitle(tr("Solving Proportions"));
    setupCommonControls();
}

// The radio groups are exchanged as indexes, so the third complexity button means 2, which is
// OneOfEach.
void MProportionsOptions::exchangeData(MDataExchange& dx)
{
    exchangeCommon(dx, multipleChoice);
    exchangeSlider(dx, m_form->numRange, numberSize);
    exchangeRadioIndex(dx, m_numberFormat, decimalNumbers);
    exchangeRadioIndex(dx, m_answerFraction, decimalAnswer);
    exchangeCheckBox(dx, m_allowNegative, allowNegative);
    exchangeRadioIndex(dx, m_complexity, complexity);
    exchangeCheckBox(dx, m_leadingCoefficients, allowLeadingCoefficients);
}

// Runs between reading the controls and reading them again, so the answer-format buttons must
// show what keepConsistent set or the second read would undo it.
void MProportionsOptions::updateDependentControls()
{
    showNumberSize(MProportionsGenerator::largestNumber(numberSize));
    keepConsistent();
    if (!m_answerFraction || !m_answerDecimal || !m_leadingCoefficients)
        return;
    // The kept tick does no harm while greyed out: with OneMonomial the generator makes no
    // binomial and never reads it.
    m_leadingCoefficients->setEnabled(complexity > OneMonomial);
    // Going back to integers unlocks the buttons but leaves "Decimals" chosen, since nothing here
    // restores the earlier format.
    if (decimalNumbers)
        m_answerDecimal->setChecked(true);
    m_answerFraction->setEnabled(!decimalNumbers);
    m_answerDecimal->setEnabled(!decimalNumbers);
}
