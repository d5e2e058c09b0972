// The wrong answers of the special-right-triangle topics: a length taken through one ratio of
// the two special triangles, as a student who used the wrong ratio would find it.
#pragma once

class MExpression;

// The value multiplied or divided (even chance) by √2, 2, √3 or √3/2 (one of the four drawn
// uniformly), simplified. Never the value itself unless it is 0: no factor is 1. Draws with the
// calling thread's random helpers.
MExpression scaleBySpecialRatio(const MExpression& value);
