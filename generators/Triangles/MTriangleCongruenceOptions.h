// The options dialog of the topic "Triangle Congruence".
#pragma once

#include "MTopicOptionsOf.h"

class QAbstractButton;
class QCheckBox;

// The ten options, in saved order, with their defaults. Methods are numbered by their codes:
// 1 SSS, 2 SAS, 3 AAS, 4 ASA, 5 HL, 6 LL, 7 HA, 8 LA.
struct MTriangleCongruenceValues
{
    qint32 multipleChoice = 0;
    qint32 sss = 1;
    qint32 sas = 1;
    qint32 aas = 1;
    qint32 asa = 1;
    qint32 hl = 1;
    qint32 ll = 1;
    qint32 ha = 1;
    qint32 la = 1;
    // 0: are the triangles congruent, and why; 1: what information is still needed.
    qint32 complexity = 0;

    // The switch of method code 1..8; null outside.
    qint32* methodSwitch(int code);
    const qint32* methodSwitch(int code) const;
    bool methodOn(int code) const;
    bool anyGeneralMethodOn() const;
    bool anyRightMethodOn() const;
    // At least one method stays on: with all eight off, SSS comes back, as the dialog keeps it.
    void keepOneMethod();

    static const TopicOptionTable<MTriangleCongruenceValues>& optionTable();
};

// Exchanges the ten options; at least one method box stays checked. Owned by its
// MTriangleCongruenceGenerator.
class MTriangleCongruenceOptions : public MTopicOptionsOf<MTriangleCongruenceValues>
{
    Q_OBJECT

public:
    // The preset classes built on this topic, by the names saved files know them.
    static const TopicPresetClasses<MTriangleCongruenceValues>& presetClasses();

    explicit MTriangleCongruenceOptions(QWidget* parent = nullptr);

    void exchangeData(MDataExchange& dx) override;

protected:
    // Unchecking the last method box checks "SSS" again.
    void updateDependentControls() override;

private:
    QCheckBox* m_methods[8] = {};
    QAbstractButton* m_complexity = nullptr;
};
