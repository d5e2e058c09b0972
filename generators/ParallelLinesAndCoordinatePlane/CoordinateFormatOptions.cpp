/*
 * Lays out the number-format and answer-form groups side by side, and enables or disables their
 * buttons by the graph and decimal rules. The two group boxes are returned with empty layouts for
 * the caller to fill.
 */
#include "CoordinateFormatOptions.h"

#include "MTopicOptionsForm.h"

#include <QAbstractButton>
#include <QBoxLayout>
#include <QButtonGroup>
#include <QGroupBox>

CoordinateFormatGroups addCoordinateFormatGroups(MTopicOptionsForm& form,
                                                 const QString& numberFormatTitle,
                                                 const QString& answerAsTitle, int answerSpacing)
{
    CoordinateFormatGroups groups;
    auto* row = new QHBoxLayout;
    row->setObjectName(QStringLiteral("horizontalLayout"));
    groups.numberFormat = new QGroupBox(numberFormatTitle);
    groups.numberFormat->setObjectName(QStringLiteral("groupBox_Number_Format"));
    new QVBoxLayout(groups.numberFormat);
    groups.answerAs = new QGroupBox(answerAsTitle);
    groups.answerAs->setObjectName(QStringLiteral("groupBox_Give_answer_as"));
    new QVBoxLayout(groups.answerAs);
    auto* answerColumn = new QVBoxLayout;
    answerColumn->addWidget(groups.answerAs);
    answerColumn->addSpacing(answerSpacing);
    row->addWidget(groups.numberFormat);
    row->addLayout(answerColumn);
    // The cast is unchecked, so the form's options group must already have a box layout.
    static_cast<QBoxLayout*>(form.optionsGroup->layout())->addLayout(row);
    return groups;
}

// One button stands for its whole group and must belong to a QButtonGroup. Both states are set, so
// a later call with false unlocks the buttons again; the checked button is left as it is.
void lockCoordinateFormatButtons(QAbstractButton* anyFormat, QAbstractButton* anyAnswerForm,
                                 bool graph, bool decimals)
{
    for (QAbstractButton* button : anyFormat->group()->buttons())
        button->setEnabled(!graph);
    for (QAbstractButton* button : anyAnswerForm->group()->buttons())
        button->setEnabled(!decimals);
}
