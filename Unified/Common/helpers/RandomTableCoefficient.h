// A leading coefficient from the fixed table of small primes and 51, for binomials whose
// coefficient must not be 1 but must stay within the question's number size.
#pragma once

// 2 when the limit is 3 or less; otherwise a uniform entry of the ascending table 2, 3, 5, 7,
// 11, ..., 51, ..., 109 (30 entries) among those not above the limit (all 30 when none is).
int randomTableCoefficient(int limit);
