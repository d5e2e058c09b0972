// The sphere, cylinder and cone figures of the figure sheet, and the nets of the last two.
#pragma once

#include "SampleFigures.h"

// In the order the sheet shows them, after the curves.
std::vector<SampleFigure> roundSolidSamples();
