// Building the parallel lines and their transversal, the angles at the crossings, the marks and
// labels, and the archive form (the MShape form; the line count is counted again on loading).
#include "MParallelAndTransversal.h"

#include "Angles.h"
#include "CArchive.h"
#include "MLabel.h"
#include "MLineSegment.h"
#include "NumericHelpers.h"

#include <cmath>

M_IMPLEMENT_SERIAL(MParallelAndTransversal, "MShape", 1)

namespace {

constexpr double kArrowSize = 1.0;
constexpr double kDefaultAngle = 70;
constexpr int kDefaultLineCount = 2;
constexpr double kLabelPosition = 0.9;
// A transversal this close to the lines crosses them far from their ends: marks go in the middle.
constexpr double kShallowDegrees = 35;

MLineSegment* lineWithArrows(const MPoint& start, const MPoint& end, const CString& name)
{
    auto* line = new MLineSegment(start, end, name);
    line->addStartArrow(kArrowSize, false);
    line->addEndArrow(kArrowSize, false);
    return line;
}

CString groupName(const CString& name)
{
    return name + " Group";
}

} // namespace

MParallelAndTransversal::MParallelAndTransversal(const CString& name)
    : MShape(groupName(name).text())
{
}

MParallelAndTransversal::MParallelAndTransversal(int lineCount, double spacing12, double spacing23,
                                                 double length, double angleDegrees,
                                                 const CString& name)
    : MShape(groupName(name).text())
{
    if (!(angleDegrees >= 1 && angleDegrees <= 179))
        angleDegrees = kDefaultAngle;
    if (lineCount < 1 || lineCount > 3)
        lineCount = kDefaultLineCount;
    m_lineCount = lineCount;

    addElement(lineWithArrows(MPoint(0, 0), MPoint(length, 0), name + " Parallel Line 1"));
    double lowest = 0;
    if (lineCount >= 2) {
        lowest = spacing12;
        addElement(
            lineWithArrows(MPoint(0, -lowest), MPoint(length, -lowest), name + " Parallel Line 2"));
    }
    if (lineCount == 3) {
        lowest = spacing12 + spacing23;
        addElement(
            lineWithArrows(MPoint(0, -lowest), MPoint(length, -lowest), name + " Parallel Line 3"));
    }

    // It reaches a quarter of the line length beyond the outer lines, measured along itself.
    const double theta = degreesToRadians(angleDegrees);
    const double along = lowest / std::sin(theta) + length / 2;
    const MVector direction(std::cos(theta), std::sin(theta));
    const MPoint centre(length / 2, -lowest / 2);
    insertElement(0, lineWithArrows(centre - direction * (along / 2),
                                    centre + direction * (along / 2), name + " Transversal"));
}

MParallelAndTransversal::MParallelAndTransversal(const MParallelAndTransversal& other)
    : MShape(static_cast<const MShape&>(other)), m_lineCount(other.m_lineCount)
{
}

MParallelAndTransversal& MParallelAndTransversal::operator=(const MParallelAndTransversal& other)
{
    if (this != &other) {
        assign(other);
        m_lineCount = other.m_lineCount;
    }
    return *this;
}

MParallelAndTransversal::~MParallelAndTransversal() = default;

MParallelAndTransversal* MParallelAndTransversal::clone() const
{
    return new MParallelAndTransversal(*this);
}

void MParallelAndTransversal::serialize(CArchive& ar)
{
    MShape::serialize(ar);
    if (!ar.isStoring())
        m_lineCount = countLines();
}

int MParallelAndTransversal::countLines() const
{
    if (!dynamic_cast<MLineSegment*>(elementAt(0)))
        return 0;
    int lines = 0;
    for (int n = 1; n <= 3; ++n) {
        const auto* line = dynamic_cast<MLineSegment*>(elementAt(n));
        CString suffix;
        suffix.format(" Parallel Line %i Group", n);
        if (!line || !line->name().endsWith(suffix.text()))
            break;
        lines = n;
    }
    return lines;
}

MLineSegment* MParallelAndTransversal::transversal() const
{
    return dynamic_cast<MLineSegment*>(elementAt(0));
}

MLineSegment* MParallelAndTransversal::parallelLine(int n) const
{
    if (n < 1 || n > m_lineCount)
        return nullptr;
    return dynamic_cast<MLineSegment*>(elementAt(n));
}

MPoint MParallelAndTransversal::crossing(int n) const
{
    const MLineSegment* line = parallelLine(n);
    const MLineSegment* across = transversal();
    MPoint at;
    if (!line || !across || !line->intersect(*across, at))
        return MPoint(0, 0);
    return at;
}

//   k = (code - 1) mod 4   armA                 armB
//   0 upper left           start of line n      end of the transversal
//   1 upper right          end of the transversal  end of line n
//   2 lower left           start of line n      start of the transversal
//   3 lower right          start of the transversal  end of line n
MThreePointAngle MParallelAndTransversal::angleAt(int code) const
{
    if (code < 1)
        return MThreePointAngle();
    const int n = (code - 1) / 4 + 1;
    const MLineSegment* line = parallelLine(n);
    const MLineSegment* across = transversal();
    if (!line || !across)
        return MThreePointAngle();
    const MPoint x = crossing(n);
    switch ((code - 1) % 4) {
    case 0:
        return MThreePointAngle(line->startPoint(), x, across->endPoint(), 0);
    case 1:
        return MThreePointAngle(across->endPoint(), x, line->endPoint(), 0);
    case 2:
        return MThreePointAngle(line->startPoint(), x, across->startPoint(), 0);
    default:
        return MThreePointAngle(across->startPoint(), x, line->endPoint(), 0);
    }
}

int MParallelAndTransversal::markParallels(int markCount, double t, double scale, int rgb)
{
    if (almostEqual(t, -1, 4)) {
        const double m = angleAt(2).measure();
        t = (m < kShallowDegrees || m > 180 - kShallowDegrees) ? 0.5 : 0.15;
    }
    for (int n = 1; n <= m_lineCount; ++n) {
        if (MLineSegment* line = parallelLine(n))
            line->addMarks(markCount, t, scale, MVector(0, 0), rgb);
    }
    return m_lineCount;
}

MLabel* MParallelAndTransversal::addLineLabel(int n, const MLabel& labelTemplate, double distance,
                                              int mode)
{
    MLineSegment* line = parallelLine(n);
    if (!line)
        return nullptr;
    CString labelName;
    labelName.format("%s Parallel Line %i Label", name().text(), n);
    return line->addLabel(labelTemplate, true, kLabelPosition, distance, mode, labelName, false);
}

bool MParallelAndTransversal::isLabelAmbiguous(const MLabel& label, int ownLine,
                                               double margin) const
{
    if (ownLine < 1 || ownLine > m_lineCount)
        return true;
    // A wide label set deep into a narrow angle has its box's nearest point by its own crossing
    // and its middle as near to the next one, where the supplementary angle lies: it is read by
    // both.
    const MRect box = label.boundingRect(0, 0);
    const MPoint centre((double(box.left) + box.right) / 2, (double(box.top) + box.bottom) / 2);
    const double own = label.boxDistance(crossing(ownLine));
    const double ownCentre = pointDistance(centre, crossing(ownLine));
    for (int n = 1; n <= m_lineCount; ++n) {
        if (n != ownLine && (label.boxDistance(crossing(n)) - own < margin ||
                             pointDistance(centre, crossing(n)) - ownCentre < margin))
            return true;
    }
    return false;
}
