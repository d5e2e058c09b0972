/*
 * Holds the option table of the line-graphing topic and the dialog that edits it: the constructor
 * builds the controls, and exchangeData moves the values between them and the members.
 */
#include "MGraphLineOptions.h"

#include "MDataExchange.h"
#include "MTopicOptionsForm.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLayout>
#include <QRadioButton>

// Easy gives intercepts, Medium slope-intercept form and Hard any form; no preset selects standard
// form (1), which is the member's default.
const TopicOptionTable<MGraphLineValues>& MGraphLineValues::optionTable()
{
    using V = MGraphLineValues;
    // The presets choose how the line is given and leave "Provide a graph" alone.
    //   option, low .. high, {Easy, Medium, Hard}
    static constexpr TopicOption<V> rows[] = {
        {&V::multipleChoice, 0, 1},
        {&V::giveGraph, 0, 1},
        {&V::givenType, 0, 3, {0, 2, 3}},
    };
    static constexpr TopicOptionTable<V> table{1, rows};
    return table;
}

MGraphLineOptions::MGraphLineOptions(QWidget* parent) : MTopicOptionsOf(parent)
{
    setObjectName(QStringLiteral("MGraphLineOptions"));
    // Without a form the object serves only as a holder of the values, and both control pointers
    // stay null.
    if (!formWanted())
        return;
    m_form->setupUi(this);
    QGroupBox* options = m_form->optionsGroup;
    options->setTitle(tr("Options"));
    options->layout()->setObjectName(QStringLiteral("verticalLayout_2"));
    m_giveGraph = m_form->addCheckBox(options, "IDC_PROVIDEGRAPH", tr("Provide a graph"));
    QGroupBox* complexity = m_form->complexityGroup;
    complexity->setTitle(tr("Complexity"));
    complexity->layout()->setObjectName(QStringLiteral("verticalLayout"));
    // The position of a button is the saved givenType, from 0 for the intercepts to 3 for any
    // form, so the names and captions must keep this order.
    m_given = m_form->addRadioGroup(
        complexity, "buttonGroup23",
        {"IDC_INTERCEPTS", "IDC_STANDARDFORM", "IDC_SLOPEINTERCEPT", "IDC_RANDOM"},
        {tr("Given the x- and y-intercepts"), tr("Given the equation in standard form"),
         tr("Given the equation in slope-intercept form"),
         tr("Given an equation, not necessarily any form")});
    setWindowTitle(tr("Graphing Lines"));
    setupCommonControls();
}

void MGraphLineOptions::exchangeData(MDataExchange& dx)
{
    exchangeCommon(dx, multipleChoice);
    exchangeCheckBox(dx, m_giveGraph, giveGraph);
    exchangeRadioIndex(dx, m_given, givenType);
}
