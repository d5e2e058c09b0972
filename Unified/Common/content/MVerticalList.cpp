// Vertical lists: their lines, the layout that stacks the lines between stretched brackets, the
// "<V>" mark-up, breaking plain text into lines, and the archive form.
#include "MVerticalList.h"

#include "CArchive.h"
#include "Fonts.h"
#include "LineHeight.h"
#include "ListMagnitude.h"
#include "MException.h"
#include "MFancyText.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "NumericHelpers.h"
#include "PainterSetup.h"
#include "TextHelpers.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPen>

#include <algorithm>
#include <climits>
#include <memory>

M_IMPLEMENT_SERIAL(MVerticalList, "CObject", 1)

namespace {

constexpr qint32 kSchema = 3;

// The base font's ascent and line height: a first line of ordinary text sits where the mark-up
// reader expects it, and "<V>" carries no offset.
constexpr int kBaseAscent = 216;
constexpr int kBaseLineHeight = 274;

MMathList* asLine(void* entry)
{
    return static_cast<MMathList*>(static_cast<CObject*>(entry));
}

template <class Test> bool anyLine(const CObList& lines, Test test)
{
    CObList::Position position = lines.headPosition();
    while (position) {
        if (test(asLine(lines.next(position))))
            return true;
    }
    return false;
}

template <class Action> void forEachLine(const CObList& lines, Action action)
{
    CObList::Position position = lines.headPosition();
    while (position)
        action(asLine(lines.next(position)));
}

int clampToInt(qint64 value)
{
    return int(std::max<qint64>(INT_MIN, std::min<qint64>(INT_MAX, value)));
}

QString leftGlyph(int code)
{
    switch (code) {
    case MVerticalList::Parentheses:
    case MVerticalList::LeftParenthesis:
    case MVerticalList::ParenthesisSquare:
        return QStringLiteral("(");
    case MVerticalList::Braces:
    case MVerticalList::LeftBrace:
        return QStringLiteral("{");
    case MVerticalList::LeftSquareBracket:
    case MVerticalList::SquareBrackets:
    case MVerticalList::SquareParenthesis:
        return QStringLiteral("[");
    default:
        return QString();
    }
}

QString rightGlyph(int code)
{
    switch (code) {
    case MVerticalList::Parentheses:
    case MVerticalList::RightParenthesis:
    case MVerticalList::SquareParenthesis:
        return QStringLiteral(")");
    case MVerticalList::RightSquareBracket:
    case MVerticalList::SquareBrackets:
    case MVerticalList::ParenthesisSquare:
        return QStringLiteral("]");
    case MVerticalList::Braces:
    case MVerticalList::RightBrace:
        return QStringLiteral("}");
    default:
        return QString();
    }
}

// One bracket glyph stretched over the target, in the bracket colour. A brace is drawn 1.15
// times as tall as the lines and not fitted by its ink.
int drawBracket(QPainter* painter, const QString& glyph, QPoint& pen, const MExtent& lines,
                int colour, bool measureOnly)
{
    MExtent target = lines;
    bool fitHeight = true;
    if (glyph == QLatin1String("{") || glyph == QLatin1String("}")) {
        target =
            MExtent(lines.width(), clampToInt(qint64(lines.height()) * 230 / 200), lines.descent());
        fitHeight = false;
    }
    const bool drawing = painter && !measureOnly;
    if (drawing) {
        painter->save();
        QPen coloured = painter->pen();
        coloured.setColor(QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF, 255));
        painter->setPen(coloured);
    }
    const MExtent drawn = drawStretchedText(painter, *baseFont(), glyph, pen, target, fitHeight,
                                            measureOnly, 15, 0.0);
    if (drawing)
        painter->restore();
    return drawn.width();
}

bool isUtf8Continuation(char c)
{
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

} // namespace

MVerticalList::MVerticalList() = default;

MVerticalList::MVerticalList(const MVerticalList& other)
    : CObject(), MPrintable(other), m_bracketCode(other.m_bracketCode),
      m_bracketColor(other.m_bracketColor), m_lineSpacing(other.m_lineSpacing)
{
    forEachLine(other.m_lines, [this](MMathList* line) { addLine(*line); });
}

MVerticalList::MVerticalList(MVerticalList&& other)
    : CObject(), MPrintable(other), m_bracketCode(other.m_bracketCode),
      m_bracketColor(other.m_bracketColor), m_lineSpacing(other.m_lineSpacing)
{
    if (other.moveMatchesCopy())
        m_lines.swap(other.m_lines);
    else
        forEachLine(other.m_lines, [this](MMathList* line) { addLine(*line); });
}

// 1. "\r\n" becomes "\n".
// 2. From p: n = fitLength; the line is n + 1 bytes, or n when a line feed follows them; an
//    empty line is " "; a word cut before a letter gets "-"; p moves past the line, the line
//    feed or blank after it. Every pass takes at least one byte, so the loop ends for any width.
// 3. fitLength measures one byte less than the line takes, and not the hyphen: the line is then
//    measured whole as it will be drawn, and while it overruns it gives back its last word (or,
//    a single word, its last character, hyphenated), down to one character.
MVerticalList::MVerticalList(const char* text, int width)
{
    CString source(text);
    source.replace("\r\n", "\n");
    const int length = source.length();

    // A QImage, not a pixmap: generation workers build these lists too.
    QImage scratch(5, 5, QImage::Format_ARGB32_Premultiplied);
    scratch.fill(Qt::transparent);
    QPainter painter(&scratch);
    setUpPainter(&painter, 0, 1.0);
    const QFont font = *baseFont();
    const auto widthOf = [&](const CString& line) {
        QPoint pen(0, 0);
        return drawTextRun(&painter, font, line.toQString(), pen, true).width();
    };

    int p = 0;
    while (p < length) {
        int n = fitLength(source, p, &painter, width, font);
        const bool endsAtFeed = source.charAt(p + n) == '\n';
        // A cut inside a UTF-8 character would leave broken bytes on both lines.
        while (!endsAtFeed && p + n + 1 < length && isUtf8Continuation(source.charAt(p + n + 1)))
            ++n;
        int take = endsAtFeed ? n : n + 1;
        const auto lineOf = [&](int count) {
            CString line = source.mid(p, count);
            if (line.isEmpty())
                line = " ";
            const int after = p + count;
            if (isAsciiLetter(source.charAt(after)) && source.charAt(after) != '\n' &&
                after < length && count > 0)
                line += "-";
            return line;
        };
        // The first character, all its bytes: no line is shorter.
        int firstCharacter = 1;
        while (firstCharacter < take && isUtf8Continuation(source.charAt(p + firstCharacter)))
            ++firstCharacter;
        CString line = lineOf(take);
        bool shortened = false;
        while (take > firstCharacter && widthOf(line) > width) {
            const int blank = source.mid(p, take).lastIndexOf(' ');
            if (blank > 0) {
                take = blank;
            } else {
                --take;
                while (take > firstCharacter && isUtf8Continuation(source.charAt(p + take)))
                    --take;
            }
            shortened = true;
            line = lineOf(take);
        }
        addLine(MMathObject(MFancyText(line, font)));
        if (shortened) {
            p += take;
            if (source.charAt(p) == ' ')
                ++p;
        } else {
            const bool blankFollows = source.charAt(p + n + 1) == ' ';
            p += n + 1 + (blankFollows ? 1 : 0);
        }
    }
}

MVerticalList::~MVerticalList()
{
    clear();
}

// ---- lines ----

void MVerticalList::clear()
{
    while (!m_lines.isEmpty())
        delete asLine(m_lines.takeFirst());
}

CObList::Position MVerticalList::addLine(const MMathList& line)
{
    std::unique_ptr<MMathList> copy(new MMathList(line));
    const CObList::Position position = m_lines.append(copy.get());
    copy.release();
    return position;
}

CObList::Position MVerticalList::addLine(MMathList&& line)
{
    if (!line.moveMatchesCopy())
        return addLine(static_cast<const MMathList&>(line));
    std::unique_ptr<MMathList> taken(new MMathList(std::move(line)));
    const CObList::Position position = m_lines.append(taken.get());
    taken.release();
    return position;
}

void MVerticalList::addLine(MMathObject&& item)
{
    std::unique_ptr<MMathList> line(new MMathList(std::move(item)));
    m_lines.append(line.get());
    line.release();
}

bool MVerticalList::moveMatchesCopy() const
{
    return !anyLine(m_lines, [](MMathList* line) { return !line->moveMatchesCopy(); });
}

void MVerticalList::addLine(const MMathObject& item)
{
    std::unique_ptr<MMathList> line(new MMathList(item));
    m_lines.append(line.get());
    line.release();
}

MMathList* MVerticalList::lineAt(int index) const
{
    const CObList::Position position = m_lines.positionAt(index);
    return position ? asLine(m_lines.at(position)) : nullptr;
}

MMathList* MVerticalList::line(int index, bool create)
{
    if (create && index >= 0)
        ensureLineCount(clampToInt(qint64(index) + 1));
    return lineAt(index);
}

void MVerticalList::ensureLineCount(int n)
{
    while (m_lines.count() < n) {
        std::unique_ptr<MMathList> line(new MMathList);
        m_lines.append(line.get());
        line.release();
    }
}

bool MVerticalList::copyLine(int index, MMathList& out) const
{
    const MMathList* line = lineAt(index);
    if (!line)
        return false;
    out = *line;
    return true;
}

bool MVerticalList::removeLine(int index)
{
    const CObList::Position position = m_lines.positionAt(index);
    if (!position)
        return false;
    MMathList* line = asLine(m_lines.at(position));
    m_lines.removeAt(position);
    delete line;
    return true;
}

// ---- display attributes ----

void MVerticalList::setFontSize(int size)
{
    forEachLine(m_lines, [size](MMathList* line) { line->setFontSize(size); });
}

void MVerticalList::setColor(int colour)
{
    forEachLine(m_lines, [colour](MMathList* line) { line->setColor(colour); });
    m_bracketColor = colour;
}

void MVerticalList::setFontWeight(int weight)
{
    forEachLine(m_lines, [weight](MMathList* line) { line->setFontWeight(weight); });
}

void MVerticalList::setItalic(int on)
{
    forEachLine(m_lines, [on](MMathList* line) { line->setItalic(on); });
}

void MVerticalList::setUnderline(int on)
{
    forEachLine(m_lines, [on](MMathList* line) { line->setUnderline(on); });
}

void MVerticalList::invalidateCache(int deep)
{
    forEachLine(m_lines, [deep](MMathList* line) { line->invalidateCache(deep); });
}

void MVerticalList::markAsAnswer()
{
    forEachLine(m_lines, [](MMathList* line) { line->markAsAnswer(); });
    m_bracketColor = 255;
}

// ---- queries ----

bool MVerticalList::operator==(const MVerticalList& other) const
{
    if (count() != other.count() || m_bracketCode != other.m_bracketCode)
        return false;
    CObList::Position mine = m_lines.headPosition();
    CObList::Position theirs = other.m_lines.headPosition();
    while (mine && theirs) {
        if (*asLine(m_lines.next(mine)) != *asLine(other.m_lines.next(theirs)))
            return false;
    }
    return true;
}

int MVerticalList::hashValue() const
{
    quint32 h = 0;
    forEachLine(m_lines, [&h](MMathList* line) { h = quint32(line->hashValue()) - 3u * h; });
    return int(h);
}

bool MVerticalList::hasInputText() const
{
    if (m_bracketCode != 0)
        return false;
    return !anyLine(m_lines, [](MMathList* line) { return !line->hasInputText(false); });
}

CString MVerticalList::inputText() const
{
    CString out;
    bool first = true;
    forEachLine(m_lines, [&](MMathList* line) {
        if (!first)
            out += "\r\n";
        out += line->inputText();
        first = false;
    });
    return out;
}

bool MVerticalList::hasInvalidPart() const
{
    return anyLine(m_lines, [](MMathList* line) { return line->hasInvalidPart(); });
}

bool MVerticalList::containsKind(int expressionKind) const
{
    return anyLine(
        m_lines, [expressionKind](MMathList* line) { return line->containsKind(expressionKind); });
}

bool MVerticalList::containsFigure() const
{
    return anyLine(m_lines, [](MMathList* line) { return line->containsFigure(); });
}

bool MVerticalList::containsMath() const
{
    return anyLine(m_lines, [](MMathList* line) { return line->containsMath(); });
}

bool MVerticalList::maxMagnitude(double& out) const
{
    return largestMagnitudeOf<MMathList>(m_lines, out);
}

// ---- printable ----

void MVerticalList::draw(MExtent& out, QPainter* painter, QPoint& pen, bool measureOnly) const
{
    drawLines(out, painter, pen, measureOnly, false);
}

// 1. left bracket: the body measured without brackets, the glyph stretched over it; measuring
//    stops there with the body as the lines' extent;
// 2. lines from x0 (after the left bracket): baselines (descent above + spacing + ascent below)
//    apart; ascent = first line's, height = sum of heights + spacing between lines;
// 3. right bracket after the body, stretched over the lines' extent;
// 4. width = left + body + right; drawing advances the pen past the body and right bracket.
// Sums run in 64 bits: the spacing comes from files and may be anything.
void MVerticalList::drawLines(MExtent& out, QPainter* painter, QPoint& pen, bool measureOnly,
                              bool skipBrackets) const
{
    const bool brackets = !skipBrackets && m_bracketCode != 0;
    const QString left = brackets ? leftGlyph(m_bracketCode) : QString();
    const QString right = brackets ? rightGlyph(m_bracketCode) : QString();

    int leftWidth = 0;
    int rightWidth = 0;
    qint64 bodyWidth = 0;
    MExtent total;
    bool linesDone = false;

    if (!left.isEmpty()) {
        MExtent body;
        QPoint bodyPen(pen);
        drawLines(body, painter, bodyPen, true, true);
        leftWidth = drawBracket(painter, left, pen, body, m_bracketColor, measureOnly);
        if (measureOnly) {
            bodyWidth = body.width();
            total = body;
            linesDone = true;
        }
    }

    if (!linesDone) {
        const int x0 = pen.x();
        QPoint linePen(pen);
        qint64 height = 0;
        qint64 descent = 0;
        bool first = true;
        CObList::Position position = m_lines.headPosition();
        while (position) {
            const MMathList* line = asLine(m_lines.next(position));
            MExtent extent;
            QPoint scratch(linePen);
            line->draw(extent, painter, scratch, true);

            linePen.setX(x0);
            if (!first)
                linePen.setY(clampToInt(qint64(linePen.y()) - extent.ascent() - m_lineSpacing));
            if (!measureOnly) {
                MExtent drawn;
                line->draw(drawn, painter, linePen, false);
            }
            if (first) {
                height = extent.height();
                descent = extent.descent();
                bodyWidth = extent.width();
            } else {
                height += qint64(extent.height()) + m_lineSpacing;
                descent += qint64(extent.height()) + m_lineSpacing;
                bodyWidth = std::max<qint64>(bodyWidth, extent.width());
            }
            linePen.setY(clampToInt(qint64(linePen.y()) - extent.descent()));
            first = false;
        }
        total = MExtent(clampToInt(bodyWidth), clampToInt(height), clampToInt(descent));
    }

    if (!right.isEmpty()) {
        QPoint rightPen(clampToInt(qint64(pen.x()) + bodyWidth), pen.y());
        rightWidth = drawBracket(painter, right, rightPen, total, m_bracketColor, measureOnly);
    }

    total.setWidth(clampToInt(qint64(leftWidth) + bodyWidth + rightWidth));
    if (!measureOnly)
        pen.setX(clampToInt(qint64(pen.x()) + bodyWidth + rightWidth));
    out = total;
}

bool MVerticalList::hasText(int format) const
{
    if (m_bracketCode != 0 || m_lineSpacing != 0)
        return false;
    return !anyLine(m_lines, [format](MMathList* line) { return !line->hasText(format); });
}

CString MVerticalList::text(int format) const
{
    if (count() != 1)
        return CString();
    return lineAt(0)->text(format);
}

// "<V" offset ">" then "<L>" line "</L>" per line, then "</V>". The offset is how far the first
// baseline lies below that of ordinary text, in line heights, to two places: (216 - ascent) / 274,
// written without the zero before the point (.25, -.26) and left out when it rounds to 0.
CString MVerticalList::delimitedText(int format) const
{
    if (count() == 0)
        return CString();
    if (count() == 1)
        return lineAt(0)->delimitedText(format);

    const MExtent extent = measureScratch();
    const double offset =
        roundToFraction(double(kBaseAscent - extent.ascent()) / kBaseLineHeight, 100);
    CString out;
    if (almostEqual(offset, 0.0, 4)) {
        out = "<V>";
    } else {
        CString number = formatString("%.2f", offset);
        if (number.startsWith("0."))
            number.remove(0, 1);
        else if (number.startsWith("-0."))
            number.remove(1, 1);
        out = "<V" + number + ">";
    }
    forEachLine(m_lines, [&out, format](MMathList* line) {
        out += "<L>";
        out += line->delimitedText(format);
        out += "</L>";
    });
    out += "</V>";
    return out;
}

MPrintableList MVerticalList::children() const
{
    MPrintableList out;
    forEachLine(m_lines, [&out](MMathList* line) {
        const MPrintableList own = line->children();
        out.insert(out.end(), own.begin(), own.end());
    });
    return out;
}

// 1. empty text or a leading line feed: 0.
// 2. each word end e (the byte before a blank, line feed or the end) whose prefix fits raises
//    best to e; stops at the first that does not fit or at a line feed or the end.
// 3. a line feed right after best: best + 1; else best when not 0.
// 4. else the longest prefix that fits, byte by byte (0 when none does).
// The returned count excludes the line's last byte: the line taken is one byte longer.
int MVerticalList::fitLength(const CString& text, int start, QPainter* painter, int width,
                             const QFont& font)
{
    const int length = text.length() - start;
    const auto at = [&](int k) { return text.charAt(start + k); };
    const auto fits = [&](int count) {
        QPoint pen(0, 0);
        return drawTextRun(painter, font, text.mid(start, count).toQString(), pen, true).width() <=
               width;
    };
    if (start < 0 || length <= 0 || at(0) == '\n')
        return 0;

    int best = 0;
    int i = 1;
    for (;;) {
        while (i < length && at(i) != ' ' && at(i) != '\n')
            ++i;
        const int end = i - 1;
        const bool fit = fits(end);
        if (fit)
            best = end;
        ++i;
        if (!fit || i - 1 >= length || at(i - 1) == '\n')
            break;
    }

    if (at(best + 1) == '\n')
        return best + 1;
    if (best != 0)
        return best;

    // The longest prefix of at most i - 1 bytes that fits. Prefix widths grow with their length,
    // so halving finds the same prefix as taking bytes back one by one, without measuring a
    // long word once per byte.
    int low = 0;
    int high = std::min(i - 1, length);
    if (fits(high))
        return high;
    while (high - low > 1) {
        const int middle = low + (high - low) / 2;
        if (fits(middle))
            low = middle;
        else
            high = middle;
    }
    return low;
}

// ---- saving ----

// int32 schema 3, line count, each line as an MMathList tagged by class, int32 bracket code,
// int32 bracket colour, int32 line spacing. Schema 1 ends after the lines, schema 2 after the
// colour.
void MVerticalList::serialize(CArchive& ar)
{
    if (ar.isStoring()) {
        ar << kSchema;
        writeOwnedList(ar, m_lines);
        ar << m_bracketCode << m_bracketColor << m_lineSpacing;
        return;
    }

    qint32 schema = 0;
    ar >> schema;
    if (schema > kSchema)
        throwLoadingFutureVersion();
    // readItemCount refuses a count beyond the bytes left, so the loop stays bounded.
    const quint32 lineCount = ar.readItemCount();
    for (quint32 i = 0; i < lineCount; ++i) {
        std::unique_ptr<CObject> object(readOwnedObject(ar, MMathList::classRecord));
        MMathList* line = dynamic_cast<MMathList*>(object.get());
        if (!line)
            MArchiveUnexpectedTagType().raise();
        object.release();
        m_lines.append(line);
    }
    m_bracketCode = 0;
    m_bracketColor = 0;
    m_lineSpacing = 0;
    if (schema >= 2)
        ar >> m_bracketCode >> m_bracketColor;
    if (schema >= 3)
        ar >> m_lineSpacing;
}
