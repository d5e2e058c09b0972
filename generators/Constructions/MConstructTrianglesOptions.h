// The options dialog of the topic "Triangle Constructions".
#pragma once

#include "MConstructionOptions.h"

// The shared construction form with eleven constructions. Owned by its
// MConstructTrianglesGenerator.
class MConstructTrianglesOptions : public MConstructionOptions
{
    Q_OBJECT

public:
    static constexpr int kConstructionCount = 11;

    explicit MConstructTrianglesOptions(QWidget* parent = nullptr);
};
