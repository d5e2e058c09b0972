// The options dialog of the topic "Solving Proportions".
#pragma once

#include "MTopicOptionsOf.h"

class QAbstractButton;
class QCheckBox;

// The seven options, in saved order (negative fractions before the complexity), with the set's
// defaults.
struct MProportionsValues
{
    // Where the variable stands, in the order of the "Complexity" buttons.
    enum Complexity
    {
        OneMonomial = 0,
        OneBinomial = 1,
        OneOfEach = 2,
        TwoBinomials = 3
    };

    qint32 multipleChoice = 0;
    qint32 numberSize = 3;
    // 0 integers, 1 decimals
    qint32 decimalNumbers = 0;
    // 0 fractions, 1 decimals rounded to hundredths
    qint32 decimalAnswer = 1;
    qint32 allowNegative = 0;
    qint32 complexity = OneMonomial;
    qint32 allowLeadingCoefficients = 0;

    static const TopicOptionTable<MProportionsValues>& optionTable();

    // Decimal numbers make decimal answers, whatever the answer format says.
    void keepConsistent()
    {
        if (decimalNumbers)
            decimalAnswer = 1;
    }
};

// "Allow binomials to have leading coefficients other than one" is greyed out while the variable
// stands alone in a monomial, keeping its checked state; decimal numbers lock the answer format
// on "Decimals". Owned by its MProportionsGenerator.
class MProportionsOptions : public MTopicOptionsOf<MProportionsValues>
{
    Q_OBJECT

public:
    explicit MProportionsOptions(QWidget* parent = nullptr);

    void exchangeData(MDataExchange& dx) override;

protected:
    void updateDependentControls() override;

private:
    QAbstractButton* m_numberFormat = nullptr;
    QAbstractButton* m_answerFraction = nullptr;
    QAbstractButton* m_answerDecimal = nullptr;
    QCheckBox* m_leadingCoefficients = nullptr;
    QCheckBox* m_allowNegative = nullptr;
    QAbstractButton* m_complexity = nullptr;
};
