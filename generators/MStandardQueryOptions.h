// The options dialog of the step generators: the common dialog with the answer-format choice.
#pragma once

#include "MQueryOptions.h"

class QRadioButton;

// The form places the "freeResponse" radio button first and "multipleChoice" second in their
// group, so answerFormatIndex 0 is free response and 1 multiple choice. The topic class sets the
// index and exchanges it with its multipleChoice option.
class MStandardQueryOptions : public MQueryOptions
{
    Q_OBJECT

public:
    explicit MStandardQueryOptions(QWidget* parent = nullptr);

    // The base exchange, the quantity, then the answer-format group.
    void exchangeData(MDataExchange& dx) override;

    int answerFormatIndex = 0;

protected:
    // Found by name on the first exchange.
    QRadioButton* freeResponseButton = nullptr;
};
