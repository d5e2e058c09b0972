// The check of classifying angles: the class read from the figure's rays or the stated measure.
#pragma once

#include "StatementCheck.h"

#include <memory>

std::unique_ptr<StatementCheck> makeClassifyAnglesCheck();
