// The options dialog of the topic "Classifying angles".
#pragma once

#include "MTopicOptionsOf.h"

class QAbstractButton;
class QCheckBox;

// The six options, in saved order, with the set's defaults.
struct MClassifyAnglesValues
{
    qint32 multipleChoice = 0;
    qint32 useAcute = 1;
    qint32 useObtuse = 1;
    qint32 useRight = 1;
    qint32 useStraight = 1;
    // 0 classify by appearance, 1 by measure, 2 sketch from a description.
    qint32 complexity = 0;

    static const TopicOptionTable<MClassifyAnglesValues>& optionTable();
};

// At least two classes stay in the draw: fewer than two checked turns "Acute" on, then "Obtuse"
// while still fewer than two. A loaded set passes through the same rule.
void ensureTwoClasses(MClassifyAnglesValues& values);

// Exchanges the six options; whenever they change, two classes at least stay checked. Owned by
// its MClassifyAnglesGenerator.
class MClassifyAnglesOptions : public MTopicOptionsOf<MClassifyAnglesValues>
{
    Q_OBJECT

public:
    explicit MClassifyAnglesOptions(QWidget* parent = nullptr);

    void exchangeData(MDataExchange& dx) override;

protected:
    void updateDependentControls() override;

private:
    QCheckBox* m_acute = nullptr;
    QCheckBox* m_obtuse = nullptr;
    QCheckBox* m_right = nullptr;
    QCheckBox* m_straight = nullptr;
    QAbstractButton* m_complexity = nullptr;
};
