// The assignment laid out on pages and painted on any painter: the screen pages, the printer, the
// PDF writer and the measuring passes that count pages all go through paintPage. Layout space is
// 1/1440 inch with y up and the paper's top-left corner at (0, 0).

#include "MDocument.h"

#include "Fonts.h"
#include "HeadingGuards.h"
#include "MAnswerKeyRows.h"
#include "MExtent.h"
#include "MGenerator.h"
#include "MHeading.h"
#include "MLayoutCursor.h"
#include "MPreferenceValues.h"
#include "NumericHelpers.h"
#include "PainterSetup.h"
#include "ProgramInfo.h"
#include "TextRunLines.h"
#include "ViewportHelpers.h"

#include <QDate>
#include <QImage>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPrinter>

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace {

// A page past any real assignment: a measuring pass lays everything out and draws nothing.
constexpr int kMeasuringPage = 9999;
constexpr int kPageNumberScaleNumerator = 5;
constexpr int kPageNumberScaleDenominator = 6;
constexpr int kKeyTitlePixelSize = 320;
constexpr int kFooterPixelSize = 120;
// Between the footer's notice and the page number.
constexpr int kFooterGap = 240;
// Between the answer key's last row and the footer's top line.
constexpr int kFootGap = 60;

const QColor kNearWhite(254, 254, 254);

qint32 clamped32(qint64 value)
{
    return qint32(std::clamp<qint64>(value, std::numeric_limits<qint32>::min(),
                                     std::numeric_limits<qint32>::max()));
}

MGenerator* setAt(CPtrList::Position position, const CObList& sets)
{
    return dynamic_cast<MGenerator*>(static_cast<CObject*>(sets.at(position)));
}

// Blanks and tabs only: a title's other white space is the teacher's.
QString stripBlanksAndTabs(const QString& text)
{
    int first = 0;
    int last = text.size();
    while (first < last && (text[first] == ' ' || text[first] == '\t'))
        ++first;
    while (last > first && (text[last - 1] == ' ' || text[last - 1] == '\t'))
        --last;
    return text.mid(first, last - first);
}

QString productName()
{
    // The edition's record is filled from constants; one made here reads as the running one.
    static const QString name = [] {
        ProgramInfo info;
        info.setEditionIdentity();
        // The identity is only the edition's number; its names come from that number's row.
        info.setEdition(info.m_edition);
        return info.m_displayName;
    }();
    return name;
}

QFont footerFont()
{
    QFont font(*baseFont());
    font.setPixelSize(kFooterPixelSize);
    return font;
}

QString footerNotice()
{
    return MDocument::tr("Created with %2. Copyright %1 Quenby Software.")
        .arg(QDate::currentDate().year())
        .arg(productName());
}

// The notice's lines, each ending before right: between characters stand decoys from 'A'..'z',
// so each is counted as wide as the widest letter there.
QStringList footerNoticeLines(QPainter* painter, int left, int right)
{
    const QFont font = footerFont();
    QPoint probe;
    int decoyWidth = 0;
    for (const char* widest : {"W", "M", "m"})
        decoyWidth = std::max(
            decoyWidth, drawTextRun(painter, font, QLatin1String(widest), probe, true).width());
    const auto withDecoys = [&](const QString& line) {
        QPoint pen;
        return drawTextRun(painter, font, line, pen, true).width() +
               std::max(0, int(line.size()) - 1) * decoyWidth;
    };
    return wrapText(footerNotice(), withDecoys, [&](int) { return std::max(right - left, 1); });
}

// Where the notice must end: short of the widest number the page could show when one is shown.
int footerNoticeRight(QPainter* painter, const MRect& r, int right, bool numberShown)
{
    if (!numberShown)
        return right;
    const QFont numberFont =
        scaledFont(*baseFont(), kPageNumberScaleNumerator, kPageNumberScaleDenominator);
    QPoint pen;
    const int numberWidth =
        drawTextRun(painter, numberFont, QStringLiteral("-8888-"), pen, true).width();
    return (r.right + r.left - numberWidth) / 2 - kFooterGap;
}

// How far the footer reaches above the bottom margin line: the notice's lines with the credit
// line 1.5 lines above the top one, or the page number when it is the taller.
int footHeight(QPainter* painter, const MRect& r, bool numberShown)
{
    const int noticeLines =
        footerNoticeLines(painter, r.left, footerNoticeRight(painter, r, r.right, numberShown))
            .size();
    QPoint pen;
    const MExtent line = drawTextRun(painter, footerFont(), footerNotice(), pen, true);
    int foot =
        line.descent() + (noticeLines - 1) * line.height() + line.height() * 3 / 2 + line.ascent();
    if (numberShown) {
        const MExtent number = drawTextRun(
            painter,
            scaledFont(*baseFont(), kPageNumberScaleNumerator, kPageNumberScaleDenominator),
            QStringLiteral("-8-"), pen, true);
        foot = std::max(foot, number.height());
    }
    return foot;
}

} // namespace

MRect MDocument::printableRect() const
{
    const MSize paper = paperSize();
    // Margins come from files: 64-bit sums, held to 32 bits.
    return MRect(m_margins.left, clamped32(-qint64(m_margins.top)),
                 clamped32(qint64(paper.width) - m_margins.right),
                 clamped32(qint64(m_margins.bottom) - paper.height));
}

void MDocument::paintPage(QPainter* painter, int page, bool oddAnswersOnly, bool withAnswerKey,
                          MLayoutCursor* cursor, bool noFooter)
{
    // Even measuring needs a painter: fonts measure against its device.
    if (!painter)
        return;
    MLayoutCursor ownCursor;
    if (!cursor) {
        initLayoutCursor(ownCursor);
        cursor = &ownCursor;
    }
    if (!noFooter)
        paintFooter(painter);

    // The heading positions itself inside the printable rectangle; every pass reserves its
    // height at the top of page 1 so that what follows lies the same on every page drawn.
    MExtent headingExtent;
    QPoint origin(0, 0);
    m_heading.draw(headingExtent, painter, origin, page != 1);
    MSize headingSize(headingExtent.width(), headingExtent.height());
    QPoint placed;
    cursor->place(headingSize, placed, 1);

    const MRect r = printableRect();
    // On a version's pages a question's trailing space may run down to the bottom margin line,
    // but what it prints stays above the footer's lines; screen and print break alike.
    const int footClearance =
        footHeight(painter, r, MPreferenceValues::current().pageNum && m_pageCount > 1) + kFootGap;
    cursor->setFooterClearance(m_keepsFooterClear ? footClearance : 0);
    if (MPreferenceValues::current().pageNum && m_pageCount > 1) {
        const QFont font =
            scaledFont(*baseFont(), kPageNumberScaleNumerator, kPageNumberScaleDenominator);
        const QString text = QStringLiteral("-%1-").arg(page);
        QPoint pen;
        const MExtent measured = drawTextRun(painter, font, text, pen, true);
        // Centred, sitting on the bottom margin line.
        pen = QPoint((r.right + r.left - measured.width()) / 2, r.bottom + measured.descent());
        drawTextRun(painter, font, text, pen, false);
    }

    // A set leaves out its directions when the last set before it that had questions showed
    // the same ones.
    CString remembered;
    CPtrList::Position position = m_sets.headPosition();
    while (position && cursor->page() <= page) {
        MGenerator* set = setAt(position, m_sets);
        m_sets.next(position);
        if (!set)
            continue;
        MGenerator* following = position ? setAt(position, m_sets) : nullptr;
        const CString directions = set->directions();
        set->drawQuestions(painter, *cursor, directions == remembered ? 1 : 0, page, following);
        if (set->questionCount() > 0)
            remembered = directions;
    }

    if (!withAnswerKey || cursor->page() > page)
        return;

    // Key entries carry no space below them, so a full key page would run into the page number
    // and the footer's lines on the bottom margin line: the key's pages stop above them all.
    cursor->setFooterClearance(0);
    cursor->setFootReserve(footClearance);
    // The key always starts on a page of its own, after the question pages.
    cursor->newPage();
    const QString title = stripBlanksAndTabs(QString::fromUtf8(m_heading.title.text()));
    const QString keyTitle = m_heading.includeVersion
                                 ? tr("Answers to %1 (ID: %2)").arg(title).arg(m_heading.version)
                                 : tr("Answers to %1").arg(title);
    QFont titleFont(*baseFont());
    titleFont.setPixelSize(kKeyTitlePixelSize);
    // A title wider than the page breaks into centred lines rather than running off both edges.
    const QStringList titleLines =
        wrapTextRun(painter, titleFont, keyTitle, [&r](int) { return r.right - r.left; });
    MExtent lineExtent;
    for (const QString& line : titleLines) {
        QPoint pen;
        lineExtent = drawTextRun(painter, titleFont, line, pen, true);
        MSize lineSize(lineExtent.width(), lineExtent.height());
        cursor->place(lineSize, placed, 1);
        if (cursor->page() == page) {
            pen = QPoint((r.right - r.left - lineExtent.width()) / 2 + r.left,
                         placed.y() - lineExtent.ascent());
            drawTextRun(painter, titleFont, line, pen, false);
        }
    }
    MSize gap(lineExtent.width(), lineExtent.height() / 2);
    cursor->place(gap, placed, 1);

    // The whole key is measured first, so that every entry of a row can sit on the row's
    // baseline however tall its neighbours stand.
    MAnswerKeyRows keyRows;
    MLayoutCursor measuring(*cursor);
    measuring.setAnswerKeyRows(&keyRows);
    for (position = m_sets.headPosition(); position;) {
        if (MGenerator* set = setAt(position, m_sets))
            set->drawAnswers(painter, measuring, kMeasuringPage, oddAnswersOnly ? 1 : 0);
        m_sets.next(position);
    }
    keyRows.startDrawing();
    cursor->setAnswerKeyRows(&keyRows);
    position = m_sets.headPosition();
    while (position && cursor->page() <= page) {
        MGenerator* set = setAt(position, m_sets);
        m_sets.next(position);
        if (set)
            set->drawAnswers(painter, *cursor, page, oddAnswersOnly ? 1 : 0);
    }
    cursor->setAnswerKeyRows(nullptr);
}

void MDocument::paintScreenPage(QPainter* painter, int page)
{
    paintPage(painter, page, false, true, nullptr, true);
}

void MDocument::printPages(QPainter* painter, int from, int to, bool oddAnswersOnly,
                           bool firstPageStarted)
{
    auto* device = painter ? dynamic_cast<QPagedPaintDevice*>(painter->device()) : nullptr;
    if (!device)
        return;
    for (int page = from; page <= to; ++page) {
        if (page != from || !firstPageStarted)
            device->newPage();
        paintPage(painter, page, oddAnswersOnly, true, nullptr, false);
    }
}

void MDocument::paintFooter(QPainter* painter)
{
    if (!painter)
        return;
    const QFont font = footerFont();
    // Near-white all but vanishes on paper; a file's reader sees the notice.
    const QColor textColour = painterPrintsToFile(painter) ? QColor(Qt::black) : kNearWhite;

    MRect margins = m_margins;
    if (auto* printer = dynamic_cast<QPrinter*>(painter->device())) {
        // The printer's own margins in device pixels, then in logical units.
        const QMargins pixels = printer->pageLayout().marginsPixels(printer->resolution());
        margins = MRect(pixels.left(), pixels.top(), pixels.right(), pixels.bottom());
        deviceToLogicalRect(painter, margins);
    }
    const MSize paper = paperSize();
    // 64-bit sums held to 32 bits: the printer's margins are the device's, not bounded here.
    const int left = margins.left;
    const int right = clamped32(qint64(paper.width) - margins.right);
    const int bottom = clamped32(std::abs(qint64(margins.bottom)) - paper.height);

    QPoint pen;
    const MExtent noticeExtent = drawTextRun(painter, font, footerNotice(), pen, true);
    const MRect r = printableRect();
    // The notice keeps clear of the centred page number, the last of its lines on the bottom
    // line; a printer's own margins may put it well below the number's line.
    const bool besideNumber = MPreferenceValues::current().pageNum && m_pageCount > 1 &&
                              bottom + noticeExtent.height() > r.bottom;
    const QStringList lines =
        footerNoticeLines(painter, left, footerNoticeRight(painter, r, right, besideNumber));
    int noticeBaseline = bottom + noticeExtent.descent();
    for (int i = int(lines.size()) - 1; i >= 0; --i) {
        pen = QPoint(left, noticeBaseline);
        drawTextWithDecoys(painter, font, lines[i], pen, textColour, Qt::white);
        if (i > 0)
            noticeBaseline += noticeExtent.height();
    }

    const QString credit = QStringLiteral("quenbysoftware.com");
    pen = QPoint();
    const MExtent creditExtent = drawTextRun(painter, font, credit, pen, true);
    pen = QPoint(right - creditExtent.width(), noticeBaseline + noticeExtent.height() * 3 / 2);
    painter->save();
    painter->setPen(kNearWhite);
    drawTextRun(painter, font, credit, pen, false);
    painter->restore();
}

double MDocument::measurePages(bool withAnswerKey, bool oddAnswersOnly)
{
    MLayoutCursor cursor;
    initLayoutCursor(cursor);
    QImage scratch(5, 5, QImage::Format_ARGB32_Premultiplied);
    scratch.fill(Qt::white);
    QPainter painter(&scratch);
    setUpPainter(&painter, 0, 1.0);
    paintPage(&painter, kMeasuringPage, oddAnswersOnly, withAnswerKey, &cursor, false);
    const double used = cursor.pagesUsed();
    if (!withAnswerKey)
        m_pageCount = ceilToInt(used);
    return used;
}

int MDocument::pagesToPrint(int whatToPrint, bool includeQuestionPages)
{
    const auto pages = [this](bool withAnswerKey, bool oddAnswersOnly) {
        return ceilToInt(measurePages(withAnswerKey, oddAnswersOnly));
    };
    int result = 0;
    switch (whatToPrint) {
    case 0:
        result = pages(true, false);
        break;
    case 1:
        result = pages(true, true);
        break;
    case 2:
        result = 2 * pages(false, false);
        break;
    case 3:
        result = pages(false, false);
        break;
    default:
        // Nothing to print: no question pages to take away either.
        return 0;
    }
    if (!includeQuestionPages)
        result -= pages(false, false);
    return result;
}
