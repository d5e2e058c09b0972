// What the midpoint and distance sets share of their options: the rules between the number
// format, the answer's form and the graph question, and the dialog row that shows the first two.
#pragma once

#include <QString>

class QAbstractButton;
class QGroupBox;
class MTopicOptionsForm;

// A graph question has whole-number points, and decimal coordinates always give a decimal answer.
// Values has the fields numberFormat (0 integers, 1 fractions, 2 decimals), giveAnswerAs (0 exact,
// 1 a decimal) and complexity (1 the graph).
template <class Values>
void applyCoordinateFormatRules(Values& values)
{
    if (values.complexity == 1)
        values.numberFormat = 0;
    if (values.numberFormat == 2)
        values.giveAnswerAs = 1;
}

// The answer is a decimal: asked for, or coordinates given as decimals outside a graph question.
template <class Values>
bool answersInDecimals(const Values& values)
{
    return values.giveAnswerAs == 1 || (values.complexity != 1 && values.numberFormat == 2);
}

// The options row: the number format's group beside the answer form's group, which a spacing
// below lifts into line with the first's buttons.
struct CoordinateFormatGroups
{
    QGroupBox* numberFormat = nullptr;
    QGroupBox* answerAs = nullptr;
};
CoordinateFormatGroups addCoordinateFormatGroups(MTopicOptionsForm& form,
                                                 const QString& numberFormatTitle,
                                                 const QString& answerAsTitle, int answerSpacing);

// Locks what the rules decide: the number format in a graph question, the answer's form for
// decimal coordinates.
void lockCoordinateFormatButtons(QAbstractButton* anyFormat, QAbstractButton* anyAnswerForm,
                                 bool graph, bool decimals);
