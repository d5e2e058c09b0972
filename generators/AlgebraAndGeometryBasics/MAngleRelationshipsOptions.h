// The options dialog of the topic "Angle Relationships".
#pragma once

#include "MTopicOptionsOf.h"

class QAbstractButton;
class QCheckBox;
class QLabel;
class QSlider;

// The eleven options, in saved order, with their defaults.
struct MAngleRelationshipsValues
{
    qint32 multipleChoice = 0;
    qint32 numberSize = 2;
    qint32 questionKind = 0;
    qint32 simpleDiagrams = 0;
    qint32 useComplementary = 1;
    qint32 useLinearPair = 1;
    qint32 useVertical = 1;
    qint32 useAdjacent = 1;
    qint32 useAlternateInterior = 1;
    qint32 useCorresponding = 1;
    qint32 useAlternateExterior = 1;

    // The switch of relationship code 1..7; null outside.
    qint32* relationshipSwitch(int code);
    const qint32* relationshipSwitch(int code) const;
    bool anyRelationshipOn() const;
    // At least one relationship stays on: with all seven off, complementary angles come back,
    // as the dialog keeps them.
    void keepOneRelationship();

    static const TopicOptionTable<MAngleRelationshipsValues>& optionTable();
};

// Exchanges the eleven options; at least one relationship box stays checked. Owned by its
// MAngleRelationshipsGenerator.
class MAngleRelationshipsOptions : public MTopicOptionsOf<MAngleRelationshipsValues>
{
    Q_OBJECT

public:
    // The preset classes built on this topic, by the names saved files know them.
    static const TopicPresetClasses<MAngleRelationshipsValues>& presetClasses();

    explicit MAngleRelationshipsOptions(QWidget* parent = nullptr);

    void exchangeData(MDataExchange& dx) override;

protected:
    void updateDependentControls() override;

private:
    QSlider* m_range = nullptr;
    QAbstractButton* m_kind = nullptr;
    QCheckBox* m_simple = nullptr;
    QCheckBox* m_switches[7] = {};
};
