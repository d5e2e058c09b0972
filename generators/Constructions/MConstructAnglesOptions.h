// The options dialog of the topic "Angle Constructions".
#pragma once

#include "MConstructionOptions.h"

// The shared construction form with nine constructions. Owned by its MConstructAnglesGenerator.
class MConstructAnglesOptions : public MConstructionOptions
{
    Q_OBJECT

public:
    static constexpr int kConstructionCount = 9;

    explicit MConstructAnglesOptions(QWidget* parent = nullptr);
};
