// Drawing and measuring math lists, breaking them into lines to a width, joining lines again, and
// the ink bounds of any printable.
#include "MMathList.h"

#include "MFancyText.h"
#include "MMathObject.h"
#include "MVerticalList.h"
#include "PainterSetup.h"
#include "ViewportHelpers.h"

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <climits>
#include <memory>
#include <vector>

namespace {

using ItemPointer = std::unique_ptr<MMathObject>;

MMathObject* asItem(void* entry)
{
    return static_cast<MMathObject*>(static_cast<CObject*>(entry));
}

int clampToInt(qint64 value)
{
    return int(std::max<qint64>(INT_MIN, std::min<qint64>(INT_MAX, value)));
}

// Appends the item to the flat list, plain text and styled runs cut at every line feed into
// their non-empty pieces with a "\n" item for each line feed. The pieces keep the item's display
// attributes and style, so a coloured or bold text stays so across its line feeds.
void splitLinesInto(const MMathObject& item, std::vector<ItemPointer>& flat)
{
    const CString* source = nullptr;
    if (item.kind() == MMathObject::KindPlainText)
        source = item.plainText();
    else if (item.kind() == MMathObject::KindFancyText && item.fancyText())
        source = &item.fancyText()->text();
    if (!source) {
        flat.emplace_back(new MMathObject(item));
        return;
    }
    const CString text = *source;
    int start = 0;
    while (start < text.length()) {
        const int feed = text.indexOf('\n', start);
        const int end = feed < 0 ? text.length() : feed;
        if (end > start) {
            ItemPointer piece(new MMathObject(item));
            if (piece->plainText())
                *piece->plainText() = text.mid(start, end - start);
            else
                piece->fancyText()->setText(text.mid(start, end - start));
            flat.push_back(std::move(piece));
        }
        if (feed < 0)
            break;
        flat.emplace_back(new MMathObject("\n"));
        start = feed + 1;
    }
}

// The ink bounds are measured one layout unit to a pixel; beyond this many pixels the raster
// would cost more memory than the measurement is worth.
constexpr qint64 kMaxInkSide = 32767;
constexpr qint64 kMaxInkPixels = qint64(1) << 25;

} // namespace

// 1. measuring with a valid cache: the cached extent;
// 2. otherwise every item at the same pen (drawing items advance it), extents joined
//    horizontally;
// 3. the joined extent is cached when the cache was invalid; the result is the cached extent.
void MMathList::draw(MExtent& out, QPainter* painter, QPoint& pen, bool measureOnly) const
{
    if (measureOnly && m_cacheValid) {
        out = m_cachedExtent;
        return;
    }
    MExtent running;
    CObList::Position position = m_items.headPosition();
    while (position) {
        MExtent item;
        asItem(m_items.next(position))->draw(item, painter, pen, measureOnly);
        running.joinHorizontally(item);
    }
    if (!m_cacheValid) {
        m_cachedExtent = running;
        m_cacheValid = 1;
    }
    out = m_cachedExtent;
}

// Lines are filled from the flat items (text cut at line feeds). Each line takes what fits of the
// next item (MMathObject::takeLine); a line ends at a line feed, after a split, when the space
// runs out, or when an item does not fit. Every line takes something: a line feed, a head, or, at
// the start of a line, the whole item that could not be split. So the loop ends for any width,
// zero and negative widths included, and an item wider than the width keeps a line of its own.
// A closed empty line holds " ". A text split over many lines stays one item with the place its
// rest begins, so no line copies what is left of a long text.
void MMathList::wrapToWidth(int width, QPainter* painter)
{
    if (m_items.isEmpty())
        return;

    std::vector<ItemPointer> flat;
    CObList::Position position = m_items.headPosition();
    while (position)
        splitLinesInto(*asItem(m_items.next(position)), flat);
    clear();

    const size_t n = flat.size();
    size_t j = 0;
    // The item being placed and where in its text the part still to place begins.
    ItemPointer c;
    int from = 0;
    std::unique_ptr<MVerticalList> lines;
    MMathList single;

    do {
        qint64 available = width;
        bool atLineStart = true;
        MMathList built;
        for (;;) {
            if (!c && j < n) {
                c = std::move(flat[j++]);
                from = 0;
            }
            if (!c)
                break;
            if (c->textEquals("\n", 1)) {
                c.reset();
                break;
            }
            MMathObject* taken = nullptr;
            const MMathObject::LineTake take =
                c->takeLine(clampToInt(available), from, taken, atLineStart ? 1 : 0);
            ItemPointer line(taken);
            if (take == MMathObject::LineTake::Split) {
                built.appendOwned(line.release());
                atLineStart = false;
                break;
            }
            if (take == MMathObject::LineTake::Fits) {
                available -= line->measure(painter).width();
                built.appendOwned(line.release());
                c.reset();
                atLineStart = false;
            } else {
                // Wider than the width and not splittable: alone on its line, or on the next.
                if (atLineStart) {
                    built.appendOwned(from == 0 ? c.release() : c->textPiece(from));
                    c.reset();
                }
                break;
            }
            if (available <= 0 || (!c && j >= n))
                break;
        }

        const bool remains = j < n || c;
        if (remains || lines) {
            if (built.count() == 0)
                built.append(MMathObject(" "));
            if (!lines)
                lines.reset(new MVerticalList);
            *lines->line(lines->count(), true) = std::move(built);
        } else {
            single = std::move(built);
        }
    } while (j < n || c);

    if (lines)
        appendOwned(new MMathObject(lines.release()));
    else
        *this = std::move(single);
    m_cacheValid = 0;
}

// Greedy: each line joins the current one unless the two together are wider than the width; a
// line that starts anew, and the very first, lose their leading blanks.
MMathList MMathList::reflowLines(const MVerticalList& lines, int width)
{
    MMathList current;
    std::unique_ptr<MVerticalList> result(new MVerticalList);
    for (int i = 0; i < lines.count(); ++i) {
        MMathList piece(*lines.lineAt(i));
        MMathList trial(current);
        trial.appendCopies(piece);
        if (trial.measure().width() > width && current.count() > 0) {
            *result->line(result->count(), true) = std::move(current);
            current.clear();
            piece.trimLeadingBlanks();
        }
        if (i == 0)
            piece.trimLeadingBlanks();
        current.append(piece);
    }
    if (result->count() == 0)
        return current;
    *result->line(result->count(), true) = std::move(current);
    MMathList joined;
    joined.appendOwned(new MMathObject(result.release()));
    return joined;
}

// The printable drawn one unit to a pixel on a white image with 50 pixels around its nominal box;
// the blank margins give the inked box relative to the pen on the baseline, y up.
MRect printableInkRect(const MPrintable& printable, double zoom)
{
    const MExtent extent = printable.measure(nullptr);
    const int w = extent.width();
    const int d = extent.descent();
    const int a = extent.ascent();
    const qint64 imageWidth = qint64(w) + 100;
    const qint64 imageHeight = qint64(extent.height()) + 100;
    const MRect nominal(0, a, w, -d);
    if (w < 0 || extent.height() < 0 || imageWidth > kMaxInkSide || imageHeight > kMaxInkSide ||
        imageWidth * imageHeight > kMaxInkPixels)
        return nominal;

    QImage image(int(imageWidth), int(imageHeight), QImage::Format_ARGB32);
    if (image.isNull())
        return nominal;
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        setUpPainter(&painter, 0, zoom);
        const QRect viewport = painter.viewport();
        painter.setWindow(0, 0, viewport.width(), -viewport.height());
        QPoint pen(50, -a - 50);
        MExtent drawn;
        printable.draw(drawn, &painter, pen, false);
    }

    int top = 0;
    int bottom = 0;
    int left = 0;
    int right = 0;
    findImageMargins(image, &top, &bottom, &left, &right, QColor(Qt::white).rgba());
    // Nothing inked: no ink box at all rather than an inside-out one.
    if (left >= image.width())
        return MRect();
    return MRect(left - 50, a - top + 50, w - right + 50, bottom - d - 50);
}
