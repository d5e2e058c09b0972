// The options dialog of the topic "Permutations".
#pragma once

#include "CString.h"
#include "CountingOptionsForm.h"
#include "MCountingValues.h"
#include "MTopicOptionsOf.h"

class QAbstractButton;
class QGroupBox;

// The four options of both counting topics (MCountingValues), then the topic's own, in saved
// order.
struct MPermutationsValues : MCountingValues
{
    // The kind beyond the two both topics have.
    enum WordsKind
    {
        Words = 2
    };

    // 0 never, 1 sometimes, 2 always (words kind).
    qint32 wordsRepeatLetters = 1;

    static const TopicOptionTable<MPermutationsValues>& optionTable();
};

// The size slider spans 0..3 for the list kind and 0..9 otherwise; a change of kind carries the
// position over in proportion. Owned by its MPermutationsGenerator.
class MPermutationsOptions : public MTopicOptionsOf<MPermutationsValues>
{
    Q_OBJECT

public:
    explicit MPermutationsOptions(QWidget* parent = nullptr);

    void exchangeData(MDataExchange& dx) override;

    // The list kind's size class (the position), the calculate kind's largest n or the words
    // kind's word length, by position.
    static int sizeValue(int complexity, int numberSize);
    // "1 - 9" .. "30+" for the list kind, else the size value.
    static CString sizeLabel(int complexity, int numberSize);

protected:
    void updateDependentControls() override;

private:
    CountingOptionsForm m_controls;
    QAbstractButton* m_repeat = nullptr;
    QGroupBox* m_repeatGroup = nullptr;
};
