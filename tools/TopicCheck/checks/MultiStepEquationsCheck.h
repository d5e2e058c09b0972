// The check of multi-step equations: the solution set from the sides' values.
#pragma once

#include "StatementCheck.h"

#include <memory>

std::unique_ptr<StatementCheck> makeMultiStepEquationsCheck();
