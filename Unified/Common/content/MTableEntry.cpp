// Table cells: content measuring, outer extent and the cell's figure.
#include "MTableEntry.h"

#include "MLabel.h"
#include "MShape.h"
#include "MSimplePolygon.h"

namespace {

constexpr int kNoBackground = 0xffffff;
// The label's anchor is the top-left corner of its box.
constexpr int kTopLeftPlacement = MLabel::StartsAtAnchor | MLabel::TopAtAnchor;

} // namespace

MTableEntryBorder::MTableEntryBorder()
{
    setDefaults();
}

void MTableEntryBorder::setDefaults()
{
    for (MElementStyle* style : {&left, &right, &top, &bottom})
        *style = MElementStyle(0, 0, 0);
}

MTableEntry::MTableEntry() = default;

void MTableEntry::setContent(const MMathList& content)
{
    m_content = content;
    m_contentExtent = m_content.measure(nullptr);
}

MExtent MTableEntry::outerExtent() const
{
    MExtent out = m_contentExtent;
    out.add(margins.left + margins.right, margins.top + margins.bottom, margins.bottom);
    return out;
}

// Label x: right  x + c.w - right - e.w;  centre  x + left + (c.w - left - right - e.w) / 2;
//          left   x + left.
// Label top: top  y - top;  middle  y - (top + (c.h - bottom - top - e.h) / 2);
//            bottom  y + bottom - c.h + e.h;  baseline  y + e.ascent - c.ascent.
MShape* MTableEntry::makeShape(MPoint corner, const MExtent& cell) const
{
    MShape* shape = new MShape(name.text());
    const double x = corner.x;
    const double y = corner.y;
    const MExtent& e = m_contentExtent;

    if (backgroundColor != kNoBackground) {
        MSimplePolygon* fill = new MSimplePolygon(true, CString());
        fill->addPointXY(x, y);
        fill->addPointXY(x + cell.width(), y);
        fill->addPointXY(x + cell.width(), y - cell.height());
        fill->addPointXY(x, y - cell.height());
        fill->style().setColor(backgroundColor, 255);
        fill->style().setWidth(0);
        shape->addElement(fill);
    }

    double labelX = x + margins.left;
    if (horizontalAlignment == AlignRight)
        labelX = x + cell.width() - margins.right - e.width();
    else if (horizontalAlignment == AlignCentre)
        labelX = x + margins.left + (cell.width() - margins.left - margins.right - e.width()) / 2;

    double labelY = y + e.ascent() - cell.ascent();
    if (verticalAlignment == AlignTop)
        labelY = y - margins.top;
    else if (verticalAlignment == AlignMiddle)
        labelY =
            y - (margins.top + (cell.height() - margins.bottom - margins.top - e.height()) / 2);
    else if (verticalAlignment == AlignBottom)
        labelY = y + margins.bottom - cell.height() + e.height();

    shape->addElement(new MLabel(m_content, MPoint(labelX, labelY), kTopLeftPlacement, CString()));
    return shape;
}
