// The number-size slider of the similarity topics: similar triangles, similar right triangles and
// proportional parts read the same table, so one slider position gives the same numbers in all
// three.
#pragma once

// The largest side number a question may use at the dialog's slider position; a position off
// the slider (a damaged or future file) gives the middle value 13.
int largestNumberForSize(int numberSize);
