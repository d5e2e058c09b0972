// The quadrilateral and transversal figures of the figure sheet.
#pragma once

#include "SampleFigures.h"

// In the order the sheet shows them, after the figure model's own samples.
std::vector<SampleFigure> quadrilateralSamples();
