// The options dialog of the topic "Line Segment Constructions".
#pragma once

#include "MConstructionOptions.h"

// The shared construction form with twelve constructions. Owned by its
// MConstructLineSegmentsGenerator.
class MConstructLineSegmentsOptions : public MConstructionOptions
{
    Q_OBJECT

public:
    static constexpr int kConstructionCount = 12;

    explicit MConstructLineSegmentsOptions(QWidget* parent = nullptr);
};
