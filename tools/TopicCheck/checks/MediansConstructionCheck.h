// The check of the median constructions: measured from the given triangle's corners and the
// construction drawn on it.
#pragma once

#include <QString>

class MShape;

// Which construction a question asks for is read from the set's title (lower case). The given
// triangle (three sides, "A" by the labelled corner) and the answer are read as the page draws
// them. The median from A runs from that corner to the middle of the opposite side; the centroid
// is a red dot at the mean of the corners, which lies two thirds of the way along each median;
// the three medians of the concurrency construction each end at a side's middle and pass through
// that point two thirds of the way from their corner. With "Show work" shown the centroid's two
// dashed medians are there, two thirds of the way at the dot; hidden, the answer is the result
// alone: no arc, no dashed or work-styled element.
class MediansConstructionCheck
{
public:
    static bool handles(const QString& title);
    static bool read(const MShape& work, const MShape& answer, const QString& title, bool workShown,
                     QString& fault);
};
