// The figure of the parallel-lines topics: one to three horizontal parallel lines crossed by a
// transversal, with the angles at the crossings by number, parallel marks and line labels.
#pragma once

#include "MShape.h"
#include "MThreePointAngle.h"

class MLabel;
class MLineSegment;

// Children: [0] the transversal, [1..count] the parallel lines from the top down, all
// MLineSegments with arrowheads at both ends; decorations added later follow them. Line 1 runs
// along y = 0, the others below it; the transversal runs from its lower end (start) to its upper
// end (end). The saved form is the MShape form alone; loading counts the lines again from the
// children named "... Parallel Line <n> Group", so a loaded figure finds its lines by number.
class MParallelAndTransversal : public MShape
{
    M_DECLARE_SERIAL(MParallelAndTransversal)

public:
    // Named name + " Group", no children, no lines.
    explicit MParallelAndTransversal(const CString& name = CString());
    // An angle outside 1..179 degrees becomes 70, a line count outside 1..3 becomes 2. The
    // transversal is H / sin(angle) + length / 2 long (H from line 1 to the lowest line), centred
    // on (length / 2, -H / 2).
    MParallelAndTransversal(int lineCount, double spacing12, double spacing23, double length,
                            double angleDegrees, const CString& name);
    MParallelAndTransversal(const MParallelAndTransversal& other);
    MParallelAndTransversal& operator=(const MParallelAndTransversal& other);
    ~MParallelAndTransversal() override;

    void serialize(CArchive& ar) override;
    MParallelAndTransversal* clone() const override;

    int lineCount() const { return m_lineCount; }
    MLineSegment* transversal() const;
    // Lines 1..lineCount; null otherwise.
    MLineSegment* parallelLine(int n) const;
    // Where the transversal crosses line n; (0, 0) out of range or when they do not meet.
    MPoint crossing(int n) const;
    MPoint crossingPoint(int n) const { return crossing(n); }
    // Codes count four angles per crossing, line by line: (code - 1) mod 4 = 0 upper left,
    // 1 upper right, 2 lower left, 3 lower right. Out of range: the default angle.
    MThreePointAngle angleAt(int code) const;
    // markCount chevrons at t along every line (t = -1: 0.5 for a transversal within 35 degrees
    // of the lines, else 0.15); returns the line count.
    int markParallels(int markCount, double t, double scale, int rgb);
    // A copy of the template above line n at 0.9 of its length, named
    // "<name> Parallel Line <n> Label"; null out of range.
    MLabel* addLineLabel(int n, const MLabel& labelTemplate, double distance, int mode);
    // True unless the label's box (its corners and edge midpoints) and the box's centre each
    // stand at least margin nearer to the crossing of its own line than to any other crossing: a
    // reader could take it for an angle at another line. A line out of range is no label's own.
    bool isLabelAmbiguous(const MLabel& label, int ownLine, double margin) const;

private:
    // The lines the children hold: child n named "... Parallel Line <n> Group" for n = 1, 2, 3
    // in turn, after a transversal at child 0.
    int countLines() const;

    int m_lineCount = 0;
};
