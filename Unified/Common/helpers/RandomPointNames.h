// Random names for the points of a figure (runs of consecutive capitals such as DEF or FED) and
// random wrong-answer values spaced away from a correct value on a grid.
#pragma once

#include "CString.h"

// Every draw comes from the calling thread's generator. Draw loops are bounded: an input that
// admits no result gives the failure value stated with each function instead of a hang.

// count consecutive capitals without O and without any letter of exclude (compared in upper
// case), reversed with a chance of 30 %. The empty text for count < 0 or > 25 and when no run
// exists (every run of 15 or more letters holds O; exclude may leave no room).
CString randomLetterRun(int count, CString exclude);

// Disjoint runs of the given counts that share no letter with each other or with exclude. The
// names are left as they were when the counts sum to 26 or more or when no such runs are found.
void randomLetterRuns(int countA, CString& namesA, int countB, CString& namesB, CString exclude);
void randomLetterRuns(int countA, CString& namesA, int countB, CString& namesB, int countC,
                      CString& namesC, CString exclude);

// Names built from a figure's letter string by index: (0, 2) of "ABC..." gives AC, (1, 0, 2)
// gives BAC. An index outside the string adds nothing.
CString twoLetterName(const CString& letters, int i, int j);
CString threeLetterName(const CString& letters, int i, int j, int k);

// A value on the grid of step, at least gap away from value, normally within value * (1 -+
// spread) and strictly inside (lower, upper); the range widens one gap at a time until it holds
// minChoices usable candidates. When none can be drawn (a gap or step that is not positive, no
// usable candidate), the first grid value at least a gap above value is returned when it lies
// below upper, else the first at least a gap below when that lies above lower, else the one
// above: still spaced, on the grid and never value itself.
double randomSpacedValueNear(double value, double gap, double step, double spread, double lower,
                             double upper, double floor, int minChoices);

// Draw bounds: a run is found in a few draws whenever one exists.
constexpr int kMaxLetterRunDraws = 1000;
constexpr int kMaxSpacedValueDraws = 10000;
// The range widening and the candidate indices stop here; beyond it a spaced value is far off.
constexpr int kMaxSpacedWidenings = 1000;
constexpr int kMaxSpacedIndex = 100000;
