// The options dialog of the topic "Midsegment of a Triangle".
#pragma once

#include "MTopicOptionsOf.h"

class QAbstractButton;
class QCheckBox;

// The four options, in saved order, with the set's defaults.
struct MMidsegmentTriangleValues
{
    qint32 multipleChoice = 0;
    qint32 numberSize = 3;
    // 0 name a parallel segment, 1 a length (numeric), 2 solve for x, 3 a length after x
    qint32 complexity = 2;
    // the bisected sides' lengths may be shown too (complexity 1 .. 3)
    qint32 extraInfo = 0;

    static const TopicOptionTable<MMidsegmentTriangleValues>& optionTable();
    // Naming a parallel segment shows no lengths, so it never keeps the extra information.
    void keepConsistent()
    {
        if (complexity == 0)
            extraInfo = 0;
    }
};

// The size of numbers and the extra information only mean something for the length problems,
// so both are disabled (the check box cleared) while "Name a parallel segment" is chosen.
// Owned by its MMidsegmentTriangleGenerator.
class MMidsegmentTriangleOptions : public MTopicOptionsOf<MMidsegmentTriangleValues>
{
    Q_OBJECT

public:
    explicit MMidsegmentTriangleOptions(QWidget* parent = nullptr);

    void exchangeData(MDataExchange& dx) override;

protected:
    void updateDependentControls() override;

private:
    QCheckBox* m_extra = nullptr;
    QAbstractButton* m_complexity = nullptr;
};
