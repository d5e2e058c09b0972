#include "PageInkChecks.h"

#include <QImage>
#include <QPainter>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <map>

const char* const kTextOnFigureInk = "text on figure ink";
const char* const kTextOnText = "text on text";
const char* const kTextHidden = "text hidden by a white fill";
const char* const kInkPastMargin = "ink past the margin";
const char* const kInkCutOff = "ink cut off";
const char* const kKeyOffGrid = "answer key off its grid";

namespace {

// Pixels a point when text and ink are drawn to be compared: an eighth of a point, so that a gap
// of one printer dot is two pixels wide and shows.
constexpr double kPixelsPerPoint = 8;

// Two runs whose ink shares more than this part of the shorter one's height stand side by side
// on one line.
constexpr double kSideBySideShare = 0.5;

// Answer-key entries whose starts differ by less than this (points) stand in one column; the
// layout rounds its cells to whole units of 1/20 point.
constexpr double kColumnTolerance = 1.0;

// How a fault names a piece of ink.
QString inkName(const PageInk& ink)
{
    switch (ink.kind) {
    case PageInk::Glyphs:
        return QStringLiteral("\"%1\"").arg(ink.text.trimmed());
    case PageInk::Stroke:
        return QStringLiteral("a %1 line").arg(ink.colour.name());
    case PageInk::Fill:
        return QStringLiteral("a %1 fill").arg(ink.colour.name());
    case PageInk::Image:
        return QStringLiteral("an image");
    }
    return QString();
}

QString boxText(const QRectF& box)
{
    return QStringLiteral("(%1, %2)-(%3, %4)")
        .arg(box.left(), 0, 'f', 1)
        .arg(box.top(), 0, 'f', 1)
        .arg(box.right(), 0, 'f', 1)
        .arg(box.bottom(), 0, 'f', 1);
}

// A picture of a small part of the page at kPixelsPerPoint, into which inks are painted without
// smoothing so that every pixel is either inked or not.
class Patch
{
public:
    explicit Patch(const QRectF& area)
        : m_area(area), m_image(qMax(1, int(std::ceil(area.width() * kPixelsPerPoint))),
                                qMax(1, int(std::ceil(area.height() * kPixelsPerPoint))),
                                QImage::Format_ARGB32_Premultiplied)
    {
        m_image.fill(Qt::white);
    }

    // The ink's area, grown by reach points on every side.
    void paint(const PageInk& ink, double reach, bool erase)
    {
        QPainter painter(&m_image);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.scale(kPixelsPerPoint, kPixelsPerPoint);
        painter.translate(-m_area.topLeft());
        const QColor colour = erase ? Qt::white : Qt::black;
        painter.fillPath(ink.area, colour);
        if (reach > 0)
            painter.strokePath(ink.area,
                               QPen(colour, 2 * reach, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    }

    // Pixels inked here and in the other patch of the same area.
    int sharedWith(const Patch& other) const
    {
        int count = 0;
        for (int y = 0; y < m_image.height(); ++y) {
            const QRgb* a = reinterpret_cast<const QRgb*>(m_image.constScanLine(y));
            const QRgb* b = reinterpret_cast<const QRgb*>(other.m_image.constScanLine(y));
            for (int x = 0; x < m_image.width(); ++x)
                count += (qRed(a[x]) < 128 && qRed(b[x]) < 128) ? 1 : 0;
        }
        return count;
    }

    int inked() const
    {
        int count = 0;
        for (int y = 0; y < m_image.height(); ++y) {
            const QRgb* a = reinterpret_cast<const QRgb*>(m_image.constScanLine(y));
            for (int x = 0; x < m_image.width(); ++x)
                count += qRed(a[x]) < 128 ? 1 : 0;
        }
        return count;
    }

private:
    QRectF m_area;
    QImage m_image;
};

// Two runs side by side on one line: their letters share most of their height. Letters of
// neighbouring runs there may meet by the font's own design ("VW" in a serif face), and words on
// a line that collide are the word check's to find; runs stacked one over another, as a label
// over a figure's other text, must keep apart.
bool sideBySide(const QRectF& a, const QRectF& b)
{
    const double shared = qMin(a.bottom(), b.bottom()) - qMax(a.top(), b.top());
    return shared > kSideBySideShare * qMin(a.height(), b.height());
}

// Text against whatever else is painted over the same place. The run is painted alone; figure
// ink and other runs are painted grown by a printer dot, each in its painting order with the
// white fills among them, so that a number knocked out of the grid under it is clear of the grid
// and a white fill painted after the run hides the run.
// Which inks stand in each band of the page, so that a run is compared only with the inks near
// it: a page of coordinate planes holds thousands.
class InkBands
{
public:
    explicit InkBands(const RecordedPage& page)
    {
        for (int i = 0; i < page.inks.size(); ++i) {
            const QRectF& box = page.inks[i].box;
            for (int band = bandOf(box.top()); band <= bandOf(box.bottom()); ++band)
                m_bands[band].append(i);
        }
    }

    // The inks whose bands the area reaches, in painting order, each once.
    QVector<int> near(const QRectF& area) const
    {
        QVector<int> out;
        for (int band = bandOf(area.top()); band <= bandOf(area.bottom()); ++band) {
            const auto it = m_bands.find(band);
            if (it != m_bands.end())
                out += it->second;
        }
        std::sort(out.begin(), out.end());
        out.erase(std::unique(out.begin(), out.end()), out.end());
        return out;
    }

private:
    static constexpr double kBandHeight = 24; // points
    static int bandOf(double y) { return int(std::floor(qBound(-1e6, y, 1e6) / kBandHeight)); }
    std::map<int, QVector<int>> m_bands;
};

void checkRun(const RecordedPage& page, const InkBands& bands, int pageNumber, int run,
              QVector<PageFault>& faults)
{
    const PageInk& text = page.inks[run];
    const QRectF area =
        text.box.adjusted(-2 * kPrinterDot, -2 * kPrinterDot, 2 * kPrinterDot, 2 * kPrinterDot);
    QVector<int> near;
    bool anyInk = false;
    for (int i : bands.near(area)) {
        const PageInk& other = page.inks[i];
        if (i == run || !other.box.intersects(area))
            continue;
        // Each pair of runs is looked at once, from the one painted first.
        if (other.kind == PageInk::Glyphs && !other.white && i < run)
            continue;
        near.append(i);
        anyInk = anyInk || !other.white || i > run;
    }
    if (!anyInk)
        return;

    Patch alone(area), shown(area), figure(area), texts(area);
    alone.paint(text, 0, false);
    shown.paint(text, 0, false);
    for (int i : near) {
        const PageInk& other = page.inks[i];
        if (other.white) {
            figure.paint(other, 0, true);
            texts.paint(other, 0, true);
            if (i > run)
                shown.paint(other, 0, true);
        } else if (other.kind == PageInk::Glyphs) {
            if (!sideBySide(text.box, other.box))
                texts.paint(other, kPrinterDot, false);
        } else {
            figure.paint(other, kPrinterDot, false);
        }
    }

    // Which ink it is, for the fault's words: the first one that reaches the run by itself.
    auto culprit = [&](bool glyphs) {
        for (int i : near) {
            const PageInk& other = page.inks[i];
            if (other.white || (other.kind == PageInk::Glyphs) != glyphs ||
                (glyphs && sideBySide(text.box, other.box)))
                continue;
            Patch one(area);
            one.paint(other, kPrinterDot, false);
            if (one.sharedWith(shown) > 0)
                return inkName(other);
        }
        return QStringLiteral("ink");
    };

    const QString name = inkName(text);
    if (shown.sharedWith(figure) > 0)
        faults.append(
            {pageNumber, text.box, QString::fromLatin1(kTextOnFigureInk),
             QStringLiteral("%1 at %2 touches %3").arg(name, boxText(text.box), culprit(false))});
    if (shown.sharedWith(texts) > 0)
        faults.append(
            {pageNumber, text.box, QString::fromLatin1(kTextOnText),
             QStringLiteral("%1 at %2 touches %3").arg(name, boxText(text.box), culprit(true))});
    // Less than one printer dot of a letter painted over is not seen.
    const int dot = int(std::ceil(std::pow(kPrinterDot * kPixelsPerPoint, 2)));
    if (alone.inked() - shown.inked() >= dot)
        faults.append({pageNumber, text.box, QString::fromLatin1(kTextHidden),
                       QStringLiteral("%1 at %2 is partly painted over by a white fill")
                           .arg(name, boxText(text.box))});
}

// Every key's pages: from a page whose first words are "Answers to" up to the next such page or
// heading page. titleBottom is where each key's title line ends on its first page: what stands
// on it ("(ID: 2)") is no entry.
QVector<QVector<int>> answerKeyPages(const PdfText& text, QVector<double>& titleBottom)
{
    const int pageCount = text.pageSizes.size();
    QVector<bool> startsKey(pageCount + 1, false), hasHeading(pageCount + 1, false);
    QVector<double> titleEnd(pageCount + 1, 0);
    QVector<int> seen(pageCount + 1, 0);
    for (int i = 0; i < text.words.size(); ++i) {
        const PdfWord& word = text.words[i];
        if (word.page < 1 || word.page > pageCount)
            continue;
        if (seen[word.page] == 0 && word.text == QLatin1String("Answers") &&
            i + 1 < text.words.size() && text.words[i + 1].text == QLatin1String("to")) {
            startsKey[word.page] = true;
            titleEnd[word.page] = word.box.bottom();
        }
        if (word.text.startsWith(QLatin1String("Name")))
            hasHeading[word.page] = true;
        ++seen[word.page];
    }
    QVector<QVector<int>> keys;
    bool inKey = false;
    for (int page = 1; page <= pageCount; ++page) {
        if (startsKey[page]) {
            keys.append(QVector<int>());
            titleBottom.append(titleEnd[page]);
            inKey = true;
        } else if (hasHeading[page]) {
            inKey = false;
        }
        if (inKey)
            keys.last().append(page);
    }
    return keys;
}

int entryNumber(const QString& word)
{
    static const QRegularExpression number(QStringLiteral("^(\\d+)\\)"));
    const QRegularExpressionMatch match = number.match(word);
    return match.hasMatch() ? match.captured(1).toInt() : 0;
}

} // namespace

QVector<PageFault> checkRecordedPages(const QVector<RecordedPage>& pages,
                                      const QMarginsF& printable)
{
    QVector<PageFault> faults;
    for (int p = 0; p < pages.size(); ++p) {
        const RecordedPage& page = pages[p];
        const QRectF paper(QPointF(0, 0), page.size);
        const QRectF area = paper.marginsRemoved(printable);
        const InkBands bands(page);
        for (int i = 0; i < page.inks.size(); ++i) {
            const PageInk& ink = page.inks[i];
            if (ink.white)
                continue;
            const QRectF& b = ink.box;
            if (b.left() < area.left() - kPrinterDot || b.right() > area.right() + kPrinterDot ||
                b.top() < area.top() - kPrinterDot || b.bottom() > area.bottom() + kPrinterDot)
                faults.append(
                    {p + 1, b, QString::fromLatin1(kInkPastMargin),
                     QStringLiteral("%1 at %2 reaches %3 pt past the margin")
                         .arg(inkName(ink), boxText(b))
                         .arg(qMax(qMax(area.left() - b.left(), b.right() - area.right()),
                                   qMax(area.top() - b.top(), b.bottom() - area.bottom())),
                              0, 'f', 2)});
            const bool offPaper = !paper.contains(b);
            const bool outsideClip = ink.clipped && !ink.clip.contains(b);
            if (offPaper || outsideClip)
                faults.append({p + 1, b, QString::fromLatin1(kInkCutOff),
                               QStringLiteral("%1 at %2 is cut off by %3")
                                   .arg(inkName(ink), boxText(b),
                                        outsideClip ? QStringLiteral("the clip")
                                                    : QStringLiteral("the paper's edge"))});
            if (ink.kind == PageInk::Glyphs)
                checkRun(page, bands, p + 1, i, faults);
        }
    }
    return faults;
}

QVector<PageFault> checkAnswerKeyGrids(const PdfText& text, const QMarginsF& printable,
                                       double narrowestCell)
{
    QVector<PageFault> faults;
    QVector<double> titleBottom;
    const QVector<QVector<int>> keys = answerKeyPages(text, titleBottom);
    for (int k = 0; k < keys.size(); ++k) {
        const QVector<int>& key = keys[k];
        // Rows of entries: entries of one row stand on one baseline, so their boxes end alike.
        struct Entry
        {
            int page;
            QRectF box;
            QString text;
        };
        std::map<std::pair<int, int>, QVector<Entry>> rows;
        for (const PdfWord& word : text.words) {
            if (!key.contains(word.page) || entryNumber(word.text) == 0 ||
                (word.page == key.first() && word.box.top() < titleBottom[k]))
                continue;
            rows[{word.page, qRound(word.box.bottom())}].append({word.page, word.box, word.text});
        }
        // Entries follow one another in number, one or two apart (an odd-only key skips the even
        // ones); a number in an answer ("(2, 3)") breaks the run and is no entry.
        int last = 0;
        for (auto& row : rows) {
            QVector<Entry>& entries = row.second;
            std::sort(entries.begin(), entries.end(),
                      [](const Entry& a, const Entry& b) { return a.box.left() < b.box.left(); });
            QVector<Entry> kept;
            for (const Entry& entry : qAsConst(entries)) {
                const int number = entryNumber(entry.text);
                if (last == 0 || number == last + 1 || number == last + 2) {
                    kept.append(entry);
                    last = number;
                }
            }
            entries = kept;
        }
        if (rows.empty())
            continue;
        const QSizeF paper = text.pageSizes.value(key.first() - 1);
        const double left = printable.left();
        const double content = paper.width() - printable.left() - printable.right();
        // The grid comes from the content width alone: a short key, or one of wide entries
        // only, fills no row, so the fullest row would tell too few cells.
        const int cells = narrowestCell > 0 ? qMax(1, int(std::floor(content / narrowestCell))) : 1;
        const double cell = content / cells;
        for (const auto& row : rows) {
            for (const Entry& entry : row.second) {
                const double offset = (entry.box.left() - left) / cell;
                if (std::abs(offset - std::round(offset)) * cell > kColumnTolerance)
                    faults.append({entry.page, entry.box, QString::fromLatin1(kKeyOffGrid),
                                   QStringLiteral("\"%1\" at %2 starts %3 pt into a cell of the "
                                                  "key's %4-cell grid")
                                       .arg(entry.text, boxText(entry.box))
                                       .arg((offset - std::floor(offset)) * cell, 0, 'f', 1)
                                       .arg(cells)});
            }
        }
    }
    return faults;
}

int questionNumberAt(const PdfText& text, int page, const QPointF& at)
{
    int best = 0;
    QPointF bestAt;
    for (const PdfWord& word : text.words) {
        if (word.page != page)
            continue;
        const int number = entryNumber(word.text);
        if (number == 0 || word.box.left() > at.x() + kColumnTolerance ||
            word.box.top() > at.y() + kColumnTolerance)
            continue;
        // The lowest number above, and of those the one furthest right: the cell it stands in.
        const QPointF corner = word.box.topLeft();
        if (best == 0 || corner.y() > bestAt.y() + kColumnTolerance ||
            (std::abs(corner.y() - bestAt.y()) <= kColumnTolerance && corner.x() > bestAt.x())) {
            best = number;
            bestAt = corner;
        }
    }
    return best;
}
