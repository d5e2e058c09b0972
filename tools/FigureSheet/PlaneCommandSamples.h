// Coordinate planes drawn from commands typed by a teacher.
#pragma once

#include "SampleFigures.h"

// In the order the sheet shows them, after the other coordinate planes.
std::vector<SampleFigure> planeCommandSamples();
