/*
 * Fills the shared form's options and complexity groups with controls, then passes values between
 * those controls and the dialog's data. build comes first: it sets the button pointers, null until
 * then, and the check box lists that the other two methods use. showRules sets the rule boxes from
 * a list of values, and exchangeFormatAndKind hands three radio groups to the data exchange, each
 * through the one button kept for it.
 */
#include "TwoEventOptionsForm.h"

#include "MDataExchange.h"
#include "MTopicOptionsForm.h"
#include "MTwoEventValues.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QRadioButton>

namespace {

QGroupBox* namedGroup(QWidget* parent, const char* name, const QString& title)
{
    auto* group = new QGroupBox(title, parent);
    group->setObjectName(QString::fromLatin1(name));
    // Constructed with the group as parent, the layout installs itself there and is owned by it,
    // so no pointer is kept.
    new QVBoxLayout(group);
    return group;
}

} // namespace

void TwoEventOptionsForm::build(MTopicOptionsForm& form, const Captions& captions,
                                const QString& numbersTitle, const QString& notationTitle,
                                const QString& additionalTitle, const QString& complexityTitle,
                                const QStringList& numberCaptions,
                                const QStringList& notationCaptions)
{
    QGroupBox* options = form.optionsGroup;
    auto* grid = new QGridLayout;
    grid->setObjectName(QStringLiteral("gridLayout"));
    // The cast is unchecked: the options group must already have a box layout.
    static_cast<QBoxLayout*>(options->layout())->addLayout(grid);

    QGroupBox* numbers = namedGroup(options, "groupBox", numbersTitle);
    fractions = form.addRadioGroup(numbers, "buttonGroupNumbers",
                                   {"radioButtonFormatFractions", "radioButtonFormatDecimals"},
                                   numberCaptions);
    grid->addWidget(numbers, 0, 0);

    QGroupBox* notation = namedGroup(options, "groupBox_2", notationTitle);
    notationWords = form.addRadioGroup(notation, "buttonGroupNotation",
                                       {"radioButtonNotationWords", "radioButtonNotationSymbols"},
                                       notationCaptions);
    grid->addWidget(notation, 0, 1);

    QGroupBox* ruleGroup = namedGroup(options, "groupBox_3", captions.rulesTitle);
    // Emptied first, then filled in caption order, since showRules matches boxes to values by
    // position.
    rules.clear();
    for (const CheckBoxRow& row : captions.rules)
        rules.push_back(form.addCheckBox(ruleGroup, row.objectName, row.caption));
    grid->addWidget(ruleGroup, 1, 0);

    QGroupBox* additional = namedGroup(options, "groupBox_4", additionalTitle);
    // showRules leaves these boxes alone; it changes only those in rules.
    additionalRules.clear();
    for (const CheckBoxRow& row : captions.additionalRules)
        additionalRules.push_back(form.addCheckBox(additional, row.objectName, row.caption));
    grid->addWidget(additional, 1, 1);

    form.complexityGroup->setTitle(complexityTitle);
    firstComplexity = form.addRadioGroup(form.complexityGroup, "buttonGroupComplexity",
                                         captions.complexityNames, captions.complexityCaptions);
}

void TwoEventOptionsForm::showRules(const std::vector<int>& values, bool enabled)
{
    // Stops at the shorter list: with three boxes and two values, the third box keeps both its
    // check and its enabled state.
    for (std::size_t i = 0; i < rules.size() && i < values.size(); ++i) {
        // setChecked emits no clicked signal, so the rules do not run again on their own change.
        rules[i]->setChecked(values[i] != 0);
        // A disabled box still shows its value's check.
        rules[i]->setEnabled(enabled);
    }
}

void TwoEventOptionsForm::exchangeFormatAndKind(MDataExchange& dx, MTwoEventValues& values) const
{
    exchangeRadioIndex(dx, fractions, values.useDecimals);
    exchangeRadioIndex(dx, notationWords, values.symbolNotation);
    exchangeRadioIndex(dx, firstComplexity, values.questionKind);
}
