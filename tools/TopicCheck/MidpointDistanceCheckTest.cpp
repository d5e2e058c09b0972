// The midpoint and distance check on statements made by hand: it must find wrong answers.
#include "MidpointDistanceCheck.h"

#include <gtest/gtest.h>
