// The options dialog of the topic "Perpendicular Bisectors".
#pragma once

#include "MConstructionOptions.h"

// The shared construction form with five constructions. Owned by its
// MConstructPerpBisectorGenerator.
class MConstructPerpBisectorOptions : public MConstructionOptions
{
    Q_OBJECT

public:
    static constexpr int kConstructionCount = 5;

    explicit MConstructPerpBisectorOptions(QWidget* parent = nullptr);
};
