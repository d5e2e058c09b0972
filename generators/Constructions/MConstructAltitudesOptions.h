// The options dialog of the topic "Altitudes of a Triangle".
#pragma once

#include "MConstructionOptions.h"

// The shared construction form with three constructions. Owned by its
// MConstructAltitudesGenerator.
class MConstructAltitudesOptions : public MConstructionOptions
{
    Q_OBJECT

public:
    static constexpr int kConstructionCount = 3;

    explicit MConstructAltitudesOptions(QWidget* parent = nullptr);
};
