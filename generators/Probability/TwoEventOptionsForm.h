// The controls both two-event probability dialogs share: how numbers and events are written, the
// topic's rules, the further rules and the kind of question.
#pragma once

#include <QString>
#include <QStringList>

#include <vector>

class MDataExchange;
class MTopicOptionsForm;
class QCheckBox;
class QRadioButton;
struct MTwoEventValues;

// Built into the shared form's "Options" group as a two-by-two grid:
//   "Numbers" (Fractions, Decimals)      "Notation" (And, or, not / ∩, U, c)
//   the topic's rules                    "Allow problems with additional rules"
// and the "Complexity" radio buttons. The dialog passes its own translated captions; the
// widgets belong to the dialog, this record only points at them.
class TwoEventOptionsForm
{
public:
    struct CheckBoxRow
    {
        const char* objectName;
        QString caption;
    };
    struct Captions
    {
        QString rulesTitle;
        std::vector<CheckBoxRow> rules;
        std::vector<CheckBoxRow> additionalRules;
        QStringList complexityNames;
        QStringList complexityCaptions;
    };

    // Adds the controls; the dialog's own tr() texts for the groups every dialog shares.
    void build(MTopicOptionsForm& form, const Captions& captions, const QString& numbersTitle,
               const QString& notationTitle, const QString& additionalTitle,
               const QString& complexityTitle, const QStringList& numberCaptions,
               const QStringList& notationCaptions);

    // After exchangeCommon: the number format, the notation and the kind of question.
    void exchangeFormatAndKind(MDataExchange& dx, MTwoEventValues& values) const;

    // The rule boxes as the values say: checked by value, and enabled unless the question kind
    // leaves the rules out.
    void showRules(const std::vector<int>& values, bool enabled);

    QRadioButton* fractions = nullptr;
    QRadioButton* notationWords = nullptr;
    QRadioButton* firstComplexity = nullptr;
    std::vector<QCheckBox*> rules;
    std::vector<QCheckBox*> additionalRules;
};
