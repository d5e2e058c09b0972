// The options dialog of the topic "Parallel lines and transversals".
#pragma once

#include "MTopicOptionsOf.h"

class QAbstractButton;
class QCheckBox;

// The ten options, in saved order, with their defaults. Relationship codes: 0 corresponding,
// 1 alternate interior, 2 alternate exterior, 3 consecutive interior (worded by terminology),
// 4 vertical, 5 adjacent.
struct MParallelLinesValues
{
    static constexpr int kRelationships = 6;
    static constexpr int kQuestionKinds = 6;

    qint32 multipleChoice = 0;
    qint32 terminology = 0;
    qint32 useCorresponding = 1;
    qint32 useAltInterior = 1;
    qint32 useAltExterior = 1;
    qint32 useConsecInterior = 1;
    qint32 useVertical = 1;
    qint32 useAdjacent = 1;
    qint32 simpleDiagrams = 1;
    qint32 questionKind = 2;

    // The switch of relationship code 0..5; null outside.
    qint32* relationshipSwitch(int code);
    const qint32* relationshipSwitch(int code) const;
    int relationshipsOn() const;
    // The dialog's rules, on the values alone: the "makes the lines parallel" kinds (4 and 5)
    // switch vertical and adjacent off; naming keeps at least two relationships on and every
    // other kind at least one (corresponding first, then alternate interior).
    void applyConsistencyRules();

    static const TopicOptionTable<MParallelLinesValues>& optionTable();
};

// Exchanges the ten options and keeps them consistent as they are edited. Owned by its
// MParallelLinesGenerator.
class MParallelLinesOptions : public MTopicOptionsOf<MParallelLinesValues>
{
    Q_OBJECT

public:
    // The preset classes built on this topic, by the names saved files know them.
    static const TopicPresetClasses<MParallelLinesValues>& presetClasses();

    explicit MParallelLinesOptions(QWidget* parent = nullptr);

    void exchangeData(MDataExchange& dx) override;

protected:
    // The fourth relationship's caption follows the terminology, and the consistency rules run
    // on the widgets: boxes they switch off are unchecked (and disabled for kinds 4 and 5),
    // boxes they switch on are checked.
    void updateDependentControls() override;

private:
    QAbstractButton* m_terminology = nullptr;
    QAbstractButton* m_kind = nullptr;
    QCheckBox* m_simple = nullptr;
    QCheckBox* m_switches[MParallelLinesValues::kRelationships] = {};
};
