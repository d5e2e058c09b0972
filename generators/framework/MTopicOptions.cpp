#include "MTopicOptions.h"

#include "MDataExchange.h"
#include "MTopicOptionsForm.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

MTopicOptions::MTopicOptions(QWidget* parent) : MQueryOptions(parent), m_form(new MTopicOptionsForm)
{
}

MTopicOptions::~MTopicOptions()
{
    delete m_form;
}

void MTopicOptions::optionsChanged()
{
    updateData(true);
    updateDependentControls();
    updateData(true);
    updateExamples();
}

void MTopicOptions::exchangeCommon(MDataExchange& dx, int& multipleChoice)
{
    MQueryOptions::exchangeData(dx);
    // No quantity yet shows as an empty field, as the show leaves it: a topic whose dependent
    // controls write the widgets again would otherwise put "0" there and keep OK off.
    if (!dx.toMembers && quantityEdit && quantity <= 0)
        quantityEdit->clear();
    else
        exchangeLineEditInt(dx, quantityEdit, quantity);
    QRadioButton* first = m_form->freeResponse;
    if (!first)
        first = findChild<QRadioButton*>(QStringLiteral("freeResponse"));
    exchangeRadioIndex(dx, first, multipleChoice);
}

void MTopicOptions::updateDependentControls() {}

void MTopicOptions::showNumberSize(int largest, bool signedNumbers)
{
    if (m_form->rangeLabel)
        m_form->rangeLabel->setText(
            (signedNumbers ? QString::fromUtf8("±%1") : QStringLiteral("%1")).arg(largest));
}
