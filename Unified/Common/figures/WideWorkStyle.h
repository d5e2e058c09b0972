// The style of construction points drawn as thick dots.
#pragma once

#include "MElementStyle.h"

// 0xFF3232, width 60, dashed: a construction point such as the centre of a helping circle, the
// companion of MElementStyle's work and arc styles in compass-and-straightedge figures.
MElementStyle wideWorkStyle();
