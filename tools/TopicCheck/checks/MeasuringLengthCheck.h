// The check of measuring length: the drawn segment measured at true size.
#pragma once

#include "StatementCheck.h"

#include <memory>

std::unique_ptr<StatementCheck> makeMeasuringLengthCheck();
