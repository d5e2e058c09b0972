// The curve, spiral and broken-line figures and the graph in text of the figure sheet.
#pragma once

#include "SampleFigures.h"

// In the order the sheet shows them, after the circles.
std::vector<SampleFigure> curveSamples();
