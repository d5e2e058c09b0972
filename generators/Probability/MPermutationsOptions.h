// The options dialog of the topic "Permutations".
#pragma once

#include "CString.h"
#include "MTopicOptionsOf.h"

class QAbstractButton;
class QCheckBox;
class QGroupBox;

// The five options in saved order, with the set's defaults: counts to calculate at the middle
// size, free response.
struct MPermutationsValues
{
    enum Complexity
    {
        ListAll = 0,
        Calculate = 1,
        Words = 2
    };

    qint32 multipleChoice = 0;
    // 0..3 for the list kind, 0..9 for the others.
    qint32 sizePosition = 4;
    qint32 complexity = Calculate;
    // Wrap the count in a small expression (calculate kind).
    qint32 withExpressions = 0;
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
    static int sizeValue(int complexity, int sizePosition);
    // "1 - 9" .. "30+" for the list kind, else the size value.
    static CString sizeLabel(int complexity, int sizePosition);
    static int sliderMaximum(int complexity) { return complexity == ListAll ? 3 : 9; }

protected:
    void updateDependentControls() override;

private:
    QAbstractButton* m_complexity = nullptr;
    QAbstractButton* m_repeat = nullptr;
    QGroupBox* m_repeatGroup = nullptr;
    QCheckBox* m_withExpressions = nullptr;
};
