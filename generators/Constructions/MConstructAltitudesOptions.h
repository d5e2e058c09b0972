// The options dialog of the topic "Altitudes of a Triangle".
#pragma once

#include "MConstructionOptions.h"

// The shared construction form with three constructions. Owned by its
// MConstructAltitudesGenerator.
class MConstructAltitudesOptions : public MConstructionOptions
{
    Q_OBJECT

public:
    // The preset classes built on this topic, by the names saved files know them.
    static const TopicPresetClasses<MConstructionValues>& presetClasses();

    static constexpr int kConstructionCount = 3;

    explicit MConstructAltitudesOptions(QWidget* parent = nullptr);
};
