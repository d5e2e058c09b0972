// The prisms, pyramids and their nets on the figure sheet.
#pragma once

#include "SampleFigures.h"

// In the order the sheet shows them, after the curves.
std::vector<SampleFigure> solidSamples();
