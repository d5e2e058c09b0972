// A shuffle drawn from the calling thread's generator, so a seeded question shuffles the same way
// every time it is made again.
#pragma once

// Fisher-Yates in place, back to front, each swap index from randomInt of the calling thread
// (RandomNumbers.h). A count of 0 or 1 does nothing and draws nothing. shuffleInts draws from
// an engine seeded from the clock instead, which no seed repeats.
void shuffleIntsOnThread(int* values, int count);
