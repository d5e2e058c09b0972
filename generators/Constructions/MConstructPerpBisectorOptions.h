// The options dialog of the topic "Perpendicular Bisectors".
#pragma once

#include "MConstructionOptions.h"

// The shared construction form with five constructions. Owned by its
// MConstructPerpBisectorGenerator.
class MConstructPerpBisectorOptions : public MConstructionOptions
{
    Q_OBJECT

public:
    // The preset classes built on this topic, by the names saved files know them.
    static const TopicPresetClasses<MConstructionValues>& presetClasses();

    static constexpr int kConstructionCount = 5;

    explicit MConstructPerpBisectorOptions(QWidget* parent = nullptr);
};
