// The sample figures the figure sheet draws, one for each kind of mark the figure model offers.
#pragma once

#include <functional>
#include <memory>
#include <vector>

class MShape;

// Each figure is built from scratch for a given size, so the sheet can try sizes until the
// figure fills its cell. Only the lengths of the figure itself follow the size: arrowheads, ticks,
// arcs, brackets and labels keep the sizes the program prints them at, which is what a person
// looking at the sheet wants to judge.
struct SampleFigure
{
    const char* caption;
    // A new figure whose main lengths are proportional to size (layout units); the caller owns it.
    std::function<std::unique_ptr<MShape>(double size)> build;
};

// In the order the sheet shows them, row by row.
std::vector<SampleFigure> sampleFigures();
