// The check of drawing and measuring angles: the angle measured from the figure's rays.
#pragma once

#include "StatementCheck.h"

#include <memory>

std::unique_ptr<StatementCheck> makeAngleMeasureCheck();
