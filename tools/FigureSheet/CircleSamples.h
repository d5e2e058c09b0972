// The arc, circle and three-line transversal figures of the figure sheet.
#pragma once

#include "SampleFigures.h"

// In the order the sheet shows them, after the quadrilaterals.
std::vector<SampleFigure> circleSamples();
