// The options dialog of the topic "Basic angle terminology".
#pragma once

#include "MTopicOptionsOf.h"

class QAbstractButton;
class QCheckBox;

// The three options, in saved order, with their defaults.
struct MNamingAnglesValues
{
    qint32 multipleChoice = 0;
    qint32 includeFourSides = 0;
    qint32 complexity = 1;

    static const TopicOptionTable<MNamingAnglesValues>& optionTable();
};

// Exchanges the three options. Four rays belong to the "angles at a vertex" kind only: the
// check box is cleared and disabled for every other kind. Owned by its MNamingAnglesGenerator.
class MNamingAnglesOptions : public MTopicOptionsOf<MNamingAnglesValues>
{
    Q_OBJECT

public:
    // The preset classes built on this topic, by the names saved files know them.
    static const TopicPresetClasses<MNamingAnglesValues>& presetClasses();

    explicit MNamingAnglesOptions(QWidget* parent = nullptr);

    void exchangeData(MDataExchange& dx) override;

protected:
    void updateDependentControls() override;

private:
    QCheckBox* m_fourSides = nullptr;
    QAbstractButton* m_complexity = nullptr;
};
