// The options dialog of the topic "Basic Circle Constructions".
#pragma once

#include "MConstructionOptions.h"

// The shared construction form with seven constructions. Owned by its
// MConstructCirclesGenerator.
class MConstructCirclesOptions : public MConstructionOptions
{
    Q_OBJECT

public:
    static constexpr int kConstructionCount = 7;

    explicit MConstructCirclesOptions(QWidget* parent = nullptr);
};
