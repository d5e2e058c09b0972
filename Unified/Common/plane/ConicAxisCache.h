// The derived values the hyperbola and the ellipse remember once computed: semi-axes, their
// squares, the focal distance and the centre, each with its own flag.
#pragma once

#include "MExpression.h"
#include "MOrderedPair.h"

class CArchive;
class MConicSection;

// Filled lazily by the owning conic's queries and cleared whenever its coefficients change
// (loading included); never saved. Not locked: one conic is used by one thread at a time.
struct ConicAxisCache
{
    enum Slot
    {
        XSemiAxis = 0,
        XDenominator = 1,
        YSemiAxis = 2,
        YDenominator = 3,
        FocalDistance = 4,
        Centre = 5,
        SlotCount = 6
    };

    MExpression xSemiAxis{0};
    MExpression xDenominator{0};
    MExpression ySemiAxis{0};
    MExpression yDenominator{0};
    MExpression focalDistance{0};
    MOrderedPair centre{MExpression(0), MExpression(0)};
    qint32 cached[SlotCount] = {0, 0, 0, 0, 0, 0};

    void clear();
    bool has(Slot slot) const { return cached[slot] != 0; }
    // Simplifies value with operation 600, stores it and sets its flag; returns the stored copy.
    MExpression store(Slot slot, MExpression value);
};

// The hyperbola's and the ellipse's stored form: the conic part, then int32 version 1 of their
// own; a later version throws the future-version fault, and a load clears the cache.
void serializeCentredConic(MConicSection& conic, ConicAxisCache& cache, CArchive& ar);

// (h, k) = (-D/(2A), -E/(2C)), each simplified with 600.
MOrderedPair centredConicCentre(const MConicSection& conic);
// N = D D C + A E E - 4 A C F, unsimplified.
MExpression centredConicNumerator(const MConicSection& conic);

// One part of a standard form: v^2 for a centre coordinate 0, else (v + u)^2 with u = -centre;
// over the denominator unless that is 1.
MExpression standardFormPart(const char* variable, const MExpression& centre,
                             const MExpression& denominator);
