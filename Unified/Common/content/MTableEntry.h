// One cell of a table: its math content with the measured extent, margins, alignment,
// background and the four border lines that the table turns into a figure.
#pragma once

#include "CObject.h"
#include "CString.h"
#include "MElementStyle.h"
#include "MExtent.h"
#include "MMathList.h"
#include "MPoint.h"
#include "MRect.h"

class MShape;

// The four border styles of a cell: left, right, top, bottom. A width of 0 (the default) draws
// no line. Never saved.
class MTableEntryBorder : public CObject
{
public:
    MTableEntryBorder();

    // Each of the four: colour 0, alpha 255, line style 0, width 0.
    void setDefaults();

    MElementStyle left;
    MElementStyle right;
    MElementStyle top;
    MElementStyle bottom;
};

// Owned by a table row. The content extent is measured when the content is set, so the layout
// never measures twice; the figure is made fresh by makeShape each time the table is built.
// Never saved.
class MTableEntry : public CObject
{
public:
    enum VerticalAlignment
    {
        AlignBaseline = 1,
        AlignMiddle = 2,
        AlignTop = 3,
        AlignBottom = 4
    };
    enum HorizontalAlignment
    {
        AlignLeft = 1,
        AlignCentre = 2,
        AlignRight = 3
    };

    MTableEntry();

    // The content becomes a copy of the list, measured with no painter.
    void setContent(const MMathList& content);
    const MMathList& content() const { return m_content; }
    const MExtent& contentExtent() const { return m_contentExtent; }

    // The content extent with the margins added: left + right to the width, top + bottom to
    // the height and bottom to the descent.
    MExtent outerExtent() const;

    // The cell's figure with its top-left corner at the point, filling the cell extent: the
    // background rectangle (unless the colour is 0xffffff), then the content as a label placed
    // by the alignments. The caller owns it.
    MShape* makeShape(MPoint corner, const MExtent& cell) const;

    CString name;
    // Left, top, right, bottom, in layout units.
    MRect margins{36, 36, 36, 36};
    int verticalAlignment = AlignBaseline;
    int horizontalAlignment = AlignLeft;
    MTableEntryBorder borders;
    // 0x00BBGGRR; 0xffffff means no background.
    int backgroundColor = 0xffffff;

private:
    MMathList m_content;
    MExtent m_contentExtent;
};
