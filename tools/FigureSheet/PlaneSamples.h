// The coordinate planes of the figure sheet.
#pragma once

#include "SampleFigures.h"

// In the order the sheet shows them, after the round solids.
std::vector<SampleFigure> planeSamples();
