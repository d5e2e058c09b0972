// The check of angle addition: the three rays measured in the figure, the facts read from the text.
#pragma once

#include "StatementCheck.h"

#include <memory>

std::unique_ptr<StatementCheck> makeAngleAdditionCheck();
