// The options dialog of the topic "Combinations".
#pragma once

#include "CString.h"
#include "MTopicOptionsOf.h"

class QAbstractButton;
class QCheckBox;

// The four options in saved order, with the set's defaults: counts to calculate at the middle
// size, free response.
struct MCombinationsValues
{
    enum Complexity
    {
        ListAll = 0,
        Calculate = 1
    };

    qint32 multipleChoice = 0;
    // 0..3 for the list kind, 0..9 for the calculate kind.
    qint32 sizePosition = 4;
    qint32 complexity = Calculate;
    // Wrap the count in a small expression (calculate kind).
    qint32 withExpressions = 0;

    static const TopicOptionTable<MCombinationsValues>& optionTable();
};

// The size slider spans 0..3 for the list kind and 0..9 for the calculate kind; a change of
// kind carries the position over in proportion. Owned by its MCombinationsGenerator.
class MCombinationsOptions : public MTopicOptionsOf<MCombinationsValues>
{
    Q_OBJECT

public:
    explicit MCombinationsOptions(QWidget* parent = nullptr);

    void exchangeData(MDataExchange& dx) override;

    // The list kind's size class (the position) or the calculate kind's largest n.
    static int sizeValue(int complexity, int sizePosition);
    // "1 - 9" .. "30+" for the list kind, else the size value.
    static CString sizeLabel(int complexity, int sizePosition);
    static int sliderMaximum(int complexity) { return complexity == ListAll ? 3 : 9; }

protected:
    void updateDependentControls() override;

private:
    QAbstractButton* m_complexity = nullptr;
    QCheckBox* m_withExpressions = nullptr;
};
