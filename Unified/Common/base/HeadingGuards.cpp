#include "HeadingGuards.h"

#include "Fonts.h"
#include "MLogFile.h"
#include "RandomNumbers.h"

#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

#include <vector>

namespace {

constexpr int kHeadingPixelSize = 320;
constexpr int kFirstMarkYear = 2007;
constexpr int kLastMarkYear = 2020;
constexpr double kFileMarginInches = 0.05;

// Built once on first use; only read afterwards.
const std::vector<CString>& copyrightMarks()
{
    // Marks must be stored in the form the search text takes after normalising: upper case,
    // without blanks, '-', '_', '.' or '+'. An entry breaking this could never match.
    static const std::vector<CString> marks = [] {
        std::vector<CString> m = {"COPYRIGHT", "\xC2\xA9", "(C)", "[C]", "{C}", "{C)",
                                  "{C]",       "(C]",      "(C}", "[C)", "[C}"};
        for (int year = kFirstMarkYear; year <= kLastMarkYear; ++year) {
            CString mark;
            mark.format("C%d", year);
            m.push_back(mark);
        }
        for (int year = kFirstMarkYear; year <= kLastMarkYear; ++year) {
            CString mark;
            mark.format("%dC", year);
            m.push_back(mark);
        }
        for (const char* misspelt :
             {"CPYRGHT", "CPYRHT", "COPYRITE", "COPYWRITE", "COPYWRIT", "CPYWRITE", "COPYWRTE",
              "COPYWRT", "CPYWRIT", "CPYWRT", "CPYRTE"})
            m.push_back(misspelt);
        return m;
    }();
    return marks;
}

void logLine(const char* text)
{
    if (MLogFile* log = MLogFile::applicationLog())
        log->addFormatted(MLogFile::Information, "%s", text);
}

// The remainder 0 gives 'A' (65) and 57 gives 'z' (122), so the six punctuation characters between
// 'Z' and 'a' can come up as well as letters.
QString randomDecoy()
{
    return QString(QChar(threadRand() % 58 + 65));
}

// Leaves the painter's pen colour changed, so the callers wrap their runs in save and restore.
void drawInColour(QPainter* painter, const QFont& font, const QString& text, QPoint& pen,
                  const QColor& colour)
{
    painter->setPen(colour);
    drawTextRun(painter, font, text, pen, false);
}

int runWidth(QPainter* painter, const QFont& font, const QString& text)
{
    QPoint scratch;
    return drawTextRun(painter, font, text, scratch, true).width();
}

// Leftwards: step back by the width, draw (which steps forward again), step back once more.
void drawLeftwards(QPainter* painter, const QFont& font, const QString& text, QPoint& pen,
                   const QColor& colour)
{
    // With pen.x at 100 and a run 10 wide, drawing starts at 90, returns the pen to 100, and the
    // last step leaves it at 90 for the next run.
    const int width = runWidth(painter, font, text);
    pen.rx() -= width;
    drawInColour(painter, font, text, pen, colour);
    pen.rx() -= width;
}

} // namespace

bool containsCopyrightMark(CString text)
{
    for (int i = 0; i < text.length(); ++i) {
        const char c = text.charAt(i);
        if (c >= 'a' && c <= 'z')
            text.setCharAt(i, char(c - 'a' + 'A'));
    }
    for (char c : {' ', '-', '_', '.', '+'})
        text.removeChar(c);
    // A mark counts anywhere in the text, even inside a word: "Basic 2010" has become "BASIC2010"
    // and matches "C2010".
    for (const CString& mark : copyrightMarks()) {
        if (text.indexOf(mark.text()) >= 0)
            return true;
    }
    return false;
}

QFont headingFont()
{
    QFont font(*baseFont());
    font.setPixelSize(kHeadingPixelSize);
    return font;
}

bool printsToFile(QPaintDevice* device)
{
    auto* printer = dynamic_cast<QPrinter*>(device);
    if (!printer)
        return false;
    bool toFile = false;
    // The tests don't stop at the first hit, so the log shows each reason that applied.
    if (printer->printerName().contains(QLatin1String("PDF"), Qt::CaseInsensitive)) {
        logLine("iptf2");
        toFile = true;
    }
    // The layout is a copy; switching it to inches converts its margins for the comparison and
    // leaves the printer's own settings alone.
    QPageLayout layout = printer->pageLayout();
    layout.setUnits(QPageLayout::Inch);
    const QMarginsF margins = layout.minimumMargins();
    if (margins.left() < kFileMarginInches && margins.top() < kFileMarginInches &&
        margins.right() < kFileMarginInches && margins.bottom() < kFileMarginInches) {
        logLine("iptf3");
        toFile = true;
    }
    if (printer->outputFormat() == QPrinter::PdfFormat) {
        logLine("iptf4");
        toFile = true;
    }
    if (!printer->outputFileName().isEmpty()) {
        logLine("iptf5");
        toFile = true;
    }
    return toFile;
}

bool painterPrintsToFile(QPainter* painter)
{
    // A null painter gives a null device, which fails both casts and ends as false.
    QPaintDevice* device = painter ? painter->device() : nullptr;
    if (dynamic_cast<QPdfWriter*>(device)) {
        logLine("iptf1");
        printsToFile(device);
        return true;
    }
    return printsToFile(device);
}

void drawTextWithDecoys(QPainter* painter, const QFont& font, const QString& text, QPoint& pen,
                        const QColor& textColour, const QColor& decoyColour)
{
    if (!painter)
        return;
    painter->save();
    for (int i = 0; i < text.size(); ++i) {
        if (i > 0)
            drawInColour(painter, font, randomDecoy(), pen, decoyColour);
        drawInColour(painter, font, text.mid(i, 1), pen, textColour);
    }
    painter->restore();
}

void drawTextWithDecoysRightToLeft(QPainter* painter, const QFont& font, const QString& text,
                                   QPoint& pen, const QColor& textColour, const QColor& decoyColour)
{
    if (!painter)
        return;
    painter->save();
    const int last = text.size() - 1;
    for (int i = last; i >= 0; --i) {
        // The decoy is picked once per call and passed on as one string, so the width measured
        // belongs to the character drawn.
        if (i != last)
            drawLeftwards(painter, font, randomDecoy(), pen, decoyColour);
        drawLeftwards(painter, font, text.mid(i, 1), pen, textColour);
    }
    painter->restore();
}
