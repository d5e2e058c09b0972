// The options dialog of the topic "Medians of Triangles".
#pragma once

#include "MConstructionOptions.h"

// The shared construction form with three constructions. Owned by its
// MConstructMediansGenerator.
class MConstructMediansOptions : public MConstructionOptions
{
    Q_OBJECT

public:
    // The preset classes built on this topic, by the names saved files know them.
    static const TopicPresetClasses<MConstructionValues>& presetClasses();

    static constexpr int kConstructionCount = 3;

    explicit MConstructMediansOptions(QWidget* parent = nullptr);
};
