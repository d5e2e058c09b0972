// The options dialog of the topic "Angle Bisectors".
#pragma once

#include "MConstructionOptions.h"

// The shared construction form with five constructions. Owned by its
// MConstructAngleBisectorGenerator.
class MConstructAngleBisectorOptions : public MConstructionOptions
{
    Q_OBJECT

public:
    static constexpr int kConstructionCount = 5;

    explicit MConstructAngleBisectorOptions(QWidget* parent = nullptr);
};
