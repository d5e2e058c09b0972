// The ink checks on small made-up pages, one fault of each kind and its near miss: a label
// crossed by a line, a number knocked out of a grid line, ink past the margin, a figure cut off
// by a clip, text hidden by a white fill, a key row of another grid; and the recorder itself.
#include "PageInkChecks.h"
#include "PageInkRecorder.h"

#include <QPainter>

#include <gtest/gtest.h>

namespace {

// Letter paper, one-inch margins.
const QSizeF kLetter(612, 792);
const QMarginsF kInch(72, 72, 72, 72);

// A run of text as a solid block standing for its glyphs: the checks read only its area.
PageInk glyphs(const QRectF& box, const char* text)
{
    PageInk ink;
    ink.kind = PageInk::Glyphs;
    ink.area.addRect(box);
    ink.box = box;
    ink.text = QString::fromUtf8(text);
    ink.colour = Qt::black;
    return ink;
}

// A line's stroke outline: a thin rectangle from a to b (horizontal or vertical), width in
// points.
PageInk line(QPointF a, QPointF b, double width, QColor colour = Qt::black)
{
    PageInk ink;
    ink.kind = PageInk::Stroke;
    const QRectF box =
        QRectF(a, b).normalized().adjusted(-width / 2, -width / 2, width / 2, width / 2);
    ink.area.addRect(box);
    ink.box = box;
    ink.colour = colour;
    return ink;
}

PageInk whiteFill(const QRectF& box)
{
    PageInk ink;
    ink.kind = PageInk::Fill;
    ink.area.addRect(box);
    ink.box = box;
    ink.colour = Qt::white;
    ink.white = true;
    return ink;
}

QString joined(const QVector<PageFault>& faults)
{
    QStringList lines;
    for (const PageFault& f : faults)
        lines << f.kind + QStringLiteral(": ") + f.detail;
    return lines.join(QLatin1Char('\n'));
}

TEST(PageInkChecks, FindsTextOnInkInkPastTheMarginAndInkCutOff)
{
    PageInk clippedFigure = line(QPointF(100, 300), QPointF(300, 300), 0.7);
    clippedFigure.clipped = true;
    clippedFigure.clip.addRect(QRectF(100, 250, 150, 100));
    PageInk insideClip = line(QPointF(100, 300), QPointF(200, 300), 0.7);
    insideClip.clipped = true;
    insideClip.clip.addRect(QRectF(90, 250, 150, 100));

    const struct
    {
        const char* name;
        std::vector<PageInk> inks;
        const char* kind; // the one fault expected, or empty for none
    } cases[] = {
        // A label "12" whose box the side of a figure runs through.
        {"label crossed by a line",
         {line(QPointF(100, 200), QPointF(300, 200), 0.7), glyphs(QRectF(150, 195, 10, 8), "12")},
         kTextOnFigureInk},
        // Painted first or last, the line over the text reads the same.
        {"line under the label",
         {glyphs(QRectF(150, 195, 10, 8), "12"), line(QPointF(100, 200), QPointF(300, 200), 0.7)},
         kTextOnFigureInk},
        // A gap narrower than a printer dot closes on paper.
        {"label touching a line",
         {line(QPointF(100, 200), QPointF(300, 200), 0.7),
          glyphs(QRectF(150, 200.5, 10, 8), "60°")},
         kTextOnFigureInk},
        {"label a point clear of the line",
         {line(QPointF(100, 200), QPointF(300, 200), 0.7),
          glyphs(QRectF(150, 201.4, 10, 8), "60°")},
         ""},
        // A tick number knocked out of the grid line under it is clear of it; one drawn over the
        // knock-out is not.
        {"number cleared of its grid line",
         {line(QPointF(150, 100), QPointF(150, 300), 0.4, QColor(100, 100, 100)),
          whiteFill(QRectF(145, 198, 10, 9)), glyphs(QRectF(146, 199, 8, 7), "8")},
         ""},
        {"number on its grid line",
         {line(QPointF(150, 100), QPointF(150, 300), 0.4, QColor(100, 100, 100)),
          glyphs(QRectF(146, 199, 8, 7), "8")},
         kTextOnFigureInk},
        {"plotted segment over a cleared number",
         {line(QPointF(150, 100), QPointF(150, 300), 0.4, QColor(100, 100, 100)),
          whiteFill(QRectF(145, 198, 10, 9)), glyphs(QRectF(146, 199, 8, 7), "8"),
          line(QPointF(140, 202), QPointF(240, 202), 1.0)},
         kTextOnFigureInk},
        {"two runs touching",
         {glyphs(QRectF(150, 200, 10, 8), "T"), glyphs(QRectF(160, 204, 20, 8), "x − 7")},
         kTextOnText},
        // Side by side on a line, letters of neighbouring runs may meet by the font's design.
        {"letters side by side",
         {glyphs(QRectF(150, 200, 10, 8), "V"), glyphs(QRectF(159.9, 200, 12, 8), "W")},
         ""},
        {"two runs apart",
         {glyphs(QRectF(150, 200, 10, 8), "T"), glyphs(QRectF(161, 204, 20, 8), "x")},
         ""},
        {"text under a later white fill",
         {glyphs(QRectF(150, 200, 20, 8), "Base:"), whiteFill(QRectF(140, 204, 60, 30))},
         kTextHidden},
        // An over-bar half a point above the top margin.
        {"over-bar over the top margin",
         {line(QPointF(100, 71.5), QPointF(120, 71.5), 0.5)},
         kInkPastMargin},
        {"pen at the margin", {line(QPointF(100, 72), QPointF(120, 72), 0.4)}, ""},
        {"figure ink past the right margin",
         {line(QPointF(500, 300), QPointF(542, 300), 0.7)},
         kInkPastMargin},
        {"figure cut off by a clip", {clippedFigure}, kInkCutOff},
        {"figure inside its clip", {insideClip}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RecordedPage page;
        page.size = kLetter;
        page.inks = QVector<PageInk>(c.inks.begin(), c.inks.end());
        const QVector<PageFault> faults = checkRecordedPages({page}, kInch);
        if (*c.kind) {
            EXPECT_EQ(faults.size(), 1) << joined(faults).toStdString();
            if (faults.size() != 1)
                continue;
            EXPECT_EQ(faults.first().kind, QLatin1String(c.kind)) << joined(faults).toStdString();
            EXPECT_EQ(faults.first().page, 1);
        } else {
            EXPECT_TRUE(faults.isEmpty()) << joined(faults).toStdString();
        }
    }
}

PdfWord word(int page, double left, double top, double right, double bottom, const char* text)
{
    PdfWord w;
    w.page = page;
    w.box = QRectF(QPointF(left, top), QPointF(right, bottom));
    w.text = QString::fromUtf8(text);
    return w;
}

// The key's rows: "Answers to" on its first page, then entries at the given left edges, one row
// per list, rows 14 points apart.
PdfText keyPage(const std::vector<std::vector<double>>& rows)
{
    PdfText text;
    text.pageSizes = {kLetter};
    text.words = {word(1, 250, 72, 290, 86, "Answers"), word(1, 292, 72, 305, 86, "to")};
    int number = 1;
    double top = 100;
    for (const std::vector<double>& row : rows) {
        for (double left : row) {
            const QByteArray label = QByteArray::number(number++) + ")";
            text.words.append(word(1, left, top, left + 12, top + 12, label.constData()));
        }
        top += 14;
    }
    return text;
}

TEST(PageInkChecks, AnswerKeyRowsStayOnTheKeysGrid)
{
    // 468 points of content in cells of at least 110: a 4-cell grid starts cells at 72, 189,
    // 306, 423; a 3-cell one at 72, 228, 384.
    const double kCell = 110;
    const PdfText fourCells = keyPage({{72, 189, 306, 423}, {72, 189, 306, 423}, {72, 306}});
    EXPECT_TRUE(checkAnswerKeyGrids(fourCells, kInch, kCell).isEmpty())
        << joined(checkAnswerKeyGrids(fourCells, kInch, kCell)).toStdString();

    const PdfText mixed = keyPage({{72, 189, 306, 423}, {72, 228, 384}, {72, 189, 306, 423}});
    const QVector<PageFault> faults = checkAnswerKeyGrids(mixed, kInch, kCell);
    ASSERT_EQ(faults.size(), 2) << joined(faults).toStdString();
    for (const PageFault& f : faults)
        EXPECT_EQ(f.kind, QLatin1String(kKeyOffGrid));
    EXPECT_TRUE(faults[0].detail.startsWith(QLatin1String("\"6)\"")))
        << faults[0].detail.toStdString();

    // The version's number on the title line is no entry.
    PdfText versioned = fourCells;
    versioned.words.insert(2, word(1, 307, 72, 325, 86, "(ID:"));
    versioned.words.insert(3, word(1, 327, 72, 335, 86, "2)"));
    EXPECT_TRUE(checkAnswerKeyGrids(versioned, kInch, kCell).isEmpty())
        << joined(checkAnswerKeyGrids(versioned, kInch, kCell)).toStdString();

    // A number closing a bracket in an answer ("(6, 7)") is no entry either.
    PdfText pairs = fourCells;
    pairs.words.append(word(1, 100, 100, 112, 112, "7),"));
    EXPECT_TRUE(checkAnswerKeyGrids(pairs, kInch, kCell).isEmpty())
        << joined(checkAnswerKeyGrids(pairs, kInch, kCell)).toStdString();

    // A key that fills no row still has the content's grid: three entries of one cell each, or
    // entries two cells wide, stand on it; an entry on a 3-cell grid does not.
    struct ShortKey
    {
        std::vector<std::vector<double>> rows;
        int faults;
    };
    for (const ShortKey& key :
         {ShortKey{{{72, 189, 306}}, 0}, ShortKey{{{72, 306}, {72, 306}}, 0},
          ShortKey{{{72, 189}, {72, 306}}, 0}, ShortKey{{{72, 228, 384}}, 2}}) {
        const QVector<PageFault> found = checkAnswerKeyGrids(keyPage(key.rows), kInch, kCell);
        EXPECT_EQ(found.size(), key.faults) << joined(found).toStdString();
    }

    // Question pages are no key: numbers there stand where the questions do.
    PdfText questions = mixed;
    questions.words.removeFirst();
    EXPECT_TRUE(checkAnswerKeyGrids(questions, kInch, kCell).isEmpty());
}

TEST(PageInkChecks, AFaultBelongsToTheNumberAboveAndLeftOfIt)
{
    const PdfText page = keyPage({{72, 306}, {72}});
    EXPECT_EQ(questionNumberAt(page, 1, QPointF(350, 108)), 2);
    EXPECT_EQ(questionNumberAt(page, 1, QPointF(100, 108)), 1);
    EXPECT_EQ(questionNumberAt(page, 1, QPointF(400, 130)), 3);
    EXPECT_EQ(questionNumberAt(page, 1, QPointF(400, 80)), 0);
}

// The recorder keeps each page apart, in points from the top left, lines as their pen's
// outline, white fills as white and text as glyphs with their characters.
TEST(PageInkChecks, TheRecorderKeepsWhatEachPagePaints)
{
    const QPageLayout layout(QPageSize(QPageSize::Letter), QPageLayout::Portrait,
                             QMarginsF(0, 0, 0, 0));
    PageInkRecorder recorder(layout);
    QPainter painter(&recorder);
    // One inch is the device's resolution in dots.
    const double inch = PageInkRecorder::kResolution;
    painter.setPen(QPen(Qt::black, inch / 72));
    painter.drawLine(QPointF(inch, inch), QPointF(2 * inch, inch));
    painter.fillRect(QRectF(inch, 2 * inch, inch, inch), Qt::white);
    recorder.newPage();
    painter.drawText(QPointF(inch, 3 * inch), QStringLiteral("AB"));
    painter.end();

    const QVector<RecordedPage>& pages = recorder.pages();
    ASSERT_EQ(pages.size(), 2);
    EXPECT_NEAR(pages[0].size.width(), 612, 0.5);
    ASSERT_EQ(pages[0].inks.size(), 2);
    const PageInk& stroke = pages[0].inks[0];
    EXPECT_EQ(stroke.kind, PageInk::Stroke);
    EXPECT_NEAR(stroke.box.left(), 72, 0.6);
    EXPECT_NEAR(stroke.box.right(), 144, 0.6);
    EXPECT_NEAR(stroke.box.height(), 1, 0.05);
    EXPECT_TRUE(pages[0].inks[1].white);
    EXPECT_FALSE(stroke.white);
    ASSERT_FALSE(pages[1].inks.isEmpty());
    for (const PageInk& ink : pages[1].inks) {
        EXPECT_EQ(ink.kind, PageInk::Glyphs);
        EXPECT_TRUE(QStringLiteral("AB").contains(ink.text.trimmed().left(1)));
        // Whatever the font, the letters stand on the baseline at 3 inches, right of 1 inch.
        EXPECT_GE(ink.box.left(), 71);
        EXPECT_LT(ink.box.top(), 216);
        EXPECT_GT(ink.box.bottom(), 200);
    }
}

} // namespace
