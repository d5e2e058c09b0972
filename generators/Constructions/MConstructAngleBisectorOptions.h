// The options dialog of the topic "Angle Bisectors".
#pragma once

#include "MConstructionOptions.h"

// The shared construction form with five constructions. Owned by its
// MConstructAngleBisectorGenerator.
class MConstructAngleBisectorOptions : public MConstructionOptions
{
    Q_OBJECT

public:
    // The preset classes built on this topic, by the names saved files know them.
    static const TopicPresetClasses<MConstructionValues>& presetClasses();

    static constexpr int kConstructionCount = 5;

    explicit MConstructAngleBisectorOptions(QWidget* parent = nullptr);
};
