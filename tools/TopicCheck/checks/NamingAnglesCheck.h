// The check of naming angles: every name read against the rays and letters the figure shows.
#pragma once

#include "StatementCheck.h"

#include <memory>

std::unique_ptr<StatementCheck> makeNamingAnglesCheck();
