// The interface of everything that can be typeset on a worksheet page, plus the measuring and
// rendering helpers every layout routine uses.
#pragma once

#include "CString.h"
#include "MExtent.h"

#include <QImage>
#include <QPoint>

#include <vector>

class QPainter;
class MPrintable;

// Children as reported by MPrintable::children: pointers into the item, not owned by the list.
using MPrintableList = std::vector<const MPrintable*>;

// Numbers, terms, expressions, relations, solution sets, matrices, styled text runs, figure
// elements, questions and headings all derive from it, so the page layout measures and draws any
// item the same way, the text export asks any item for LaTeX or AsciiMath, and the generators'
// digit-counting rules look inside any item. Holds nothing; a class that is also archived
// derives from CObject as well. Everything here is const: an item that caches its extent keeps
// the cache mutable, and measuring never changes anything else. Callable on any thread.
class MPrintable
{
public:
    // Text formats. FormatShorter is understood by delimitedText only.
    enum TextFormat
    {
        FormatLatex = 0,
        FormatAsciiMath = 1,
        FormatShorter = 2
    };

    virtual ~MPrintable() = default;

    // Typesets the item in baseFont with its baseline origin at pen, in drawing units (1440 per
    // inch, y up). Drawing advances pen.x by the width; measureOnly paints nothing and leaves pen
    // alone. The extent (width, height, descent) comes back through out either way.
    virtual void draw(MExtent& out, QPainter* painter, QPoint& pen, bool measureOnly) const = 0;

    // Whether the item has a text form in the format (0 LaTeX, 1 AsciiMath).
    virtual bool hasText(int format) const;
    // The text form inside the format's math delimiters: "\(...\)" for LaTeX, `...` for
    // AsciiMath, and for format 2 whichever of the two delimited forms is strictly shorter
    // (LaTeX on a tie). Empty when there is no text.
    virtual CString delimitedText(int format) const;
    // The bare text form; empty by default.
    virtual CString text(int format) const;
    // The printables this one is made of; none by default.
    virtual MPrintableList children() const;
    // The most digits, and the most digits after the decimal point, of any number shown; by
    // default the maximum over the children, 0 without children.
    virtual int maxDigits() const;
    virtual int maxDecimalPlaces() const;

    // The extent as drawn at (0, 0) in measure-only mode. A null painter measures on a private
    // 5 x 5 scratch image prepared at zoom 1.0, which gives drawing units as on a page.
    MExtent measure(QPainter* painter = nullptr) const;
    // The same scratch-image measuring as measure(nullptr), as a separate entry.
    MExtent measureScratch() const { return measure(nullptr); }
    void measureScratch(MExtent& out) const { out = measure(nullptr); }

    // The extent of the ink actually printed, for items whose glyphs overhang their nominal box:
    // the width runs from the drawing origin to the rightmost inked column, the height spans the
    // inked rows and the descent reaches from the baseline to the lowest inked row. An item that
    // prints nothing has the empty extent {0, 0, 0}. Ink more than 50 units outside the nominal
    // box is not seen; an item too large to rasterise keeps its nominal extent.
    MExtent measureInk() const;

    // The item drawn at the zoom (in percent) on a transparent premultiplied ARGB image, cropped
    // to its ink. Every side keeps at least minimumInkMargin blank pixels while rendering (the
    // pixel margins grow until it does) so that overhanging glyphs are not cut off; the result
    // then has border transparent pixels on every side of the ink. An item that draws nothing
    // gives 1 x 1 transparent pixel plus the border. A zoom of 0 or less, or a picture beyond
    // 32767 pixels on a side, gives a null image.
    QImage renderToImage(double zoomPercent, int leftMargin, int topMargin, int rightMargin,
                         int bottomMargin, int minimumInkMargin, int border) const;

    // The item drawn at the zoom (in percent) with marginInches of blank on every side (not
    // cropped to its ink) and put on the clipboard at zoom x 96 dots per inch; a picture that
    // cannot be made (zoom of 0 or less, beyond 32767 pixels on a side) leaves the clipboard
    // alone. The printable widget's copy and the page view's question export go this way.
    // GUI thread only.
    void copyToClipboard(int zoomPercent, double marginInches) const;

protected:
    MPrintable() = default;
    MPrintable(const MPrintable&) = default;
    MPrintable& operator=(const MPrintable&) = default;
};
