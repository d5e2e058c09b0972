/*
 * Sets the limits and level presets of the topic's two options and builds the dialog that edits
 * them. The constructor lays out the radio buttons, and exchangeData links them with the option
 * members. The button order, the ProblemType numbers and the table's range describe the same six
 * kinds, so they have to change together.
 */
#include "MCombinatoricsProbabilityOptionsVYT.h"

#include "MDataExchange.h"
#include "MTopicOptionsForm.h"

#include <QGroupBox>
#include <QRadioButton>

const TopicOptionTable<MCombinatoricsProbabilityValues>&
MCombinatoricsProbabilityValues::optionTable()
{
    using V = MCombinatoricsProbabilityValues;
    //   option, low .. high, {Easy, Medium, Hard}, outside the range
    static constexpr TopicOption<V> rows[] = {
        {&V::multipleChoice, 0, 1},
        {&V::questionKind, 0, 5, {OneCorrectSelection, FiftyFiftyExactly, OfATypeExactly}},
    };
    // Static storage keeps the table and its rows alive after the return, which hands out a
    // reference.
    static constexpr TopicOptionTable<V> table{1, rows};
    return table;
}

MCombinatoricsProbabilityOptionsVYT::MCombinatoricsProbabilityOptionsVYT(QWidget* parent)
    : MTopicOptionsOf(parent)
{
    setObjectName(QStringLiteral("MCombinatoricsProbabilityOptionsVYT"));
    // Without a form no buttons are made, and m_problemType stays null.
    if (!formWanted())
        return;
    m_form->setupUi(this, false);
    QGroupBox* find = m_form->complexityGroup;
    find->setTitle(tr("Find probability of"));
    // The position of a button is the value stored in questionKind, so "Any" has to stay sixth to
    // match AnyProblem = 5.
    m_problemType = m_form->addRadioGroup(
        find, "buttonGroup_ProblemType",
        {"IDC_ONECORRECT", "IDC_FIFTYFIFTY", "IDC_FIFTYFIFTYATLEASTMOST", "IDC_OFATYPE",
         "IDC_OFATYPEATLEASTMOST", "IDC_ANY"},
        {tr("Selecting the one correct possibility without replacement"),
         tr("A 50/50 trial occurring n times"), tr("A 50/50 trial occurring at least/most n times"),
         tr("Selecting n of a type without replacement"),
         tr("Selecting at least/most n of a type without replacement"), tr("Any")});
    setWindowTitle(tr("Probability with Combinations and Permutations"));
    setupCommonControls();
}

void MCombinatoricsProbabilityOptionsVYT::exchangeData(MDataExchange& dx)
{
    exchangeCommon(dx, multipleChoice);
    exchangeRadioIndex(dx, m_problemType, questionKind);
}
