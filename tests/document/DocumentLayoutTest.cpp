// The assignment laid out on pages: page counts and placements of fixed-size questions against an
// independent model of the row flow, the heading's reserve, the answer key on its own page, page
// numbers, the footer, printing ranges and painting on image and PDF painters. Only fixed
// metrics are asserted (text heights follow from pixel sizes), never the widths of text.

#include "DocumentTestSupport.h"
#include "MLayoutCursor.h"
#include "NumericHelpers.h"
#include "PageTestFixture.h"
#include "PainterSetup.h"
#include "RecordingPaintDevice.h"

#include <QDate>
#include <QFile>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtMath>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <vector>

namespace {

// The key title at pixel size 320: ascent 288, descent 77; then a gap of half its height.
constexpr int kKeyTitleHeight = 365;
constexpr int kKeyGap = 182;

// Where a question should land: its page and top edge, by the rule of the row flow.
struct Expected
{
    int page;
    int x;
    int y;
};

// Rows of equal cells from the top margin line; a row that would pass the bottom margin line
// starts the next page. Cells: content width / question width.
std::vector<Expected> flow(int count, int width, int height, int firstTop, double* pagesUsed)
{
    std::vector<Expected> out;
    const int perRow = 10800 / width;
    int page = 1;
    int top = firstTop;
    for (int i = 0; i < count; i += perRow) {
        if (top - height < kBottomLine) {
            ++page;
            top = -kMargin;
        }
        for (int k = 0; k < perRow && i + k < count; ++k)
            out.push_back({page, kMargin + k * (10800 / perRow), top});
        top -= height;
    }
    *pagesUsed = (page - 1) + double(-kMargin - top) / kUsable;
    return out;
}

// Records what one page routine call draws; text positions back in layout units.
struct Recording
{
    RecordingPaintDevice device;
    QPainter painter;
    Recording()
    {
        painter.begin(&device);
        setUpPainter(&painter, 0, 1.0);
    }
    std::vector<QPoint> positionsOf(const QString& text) const
    {
        std::vector<QPoint> out;
        for (const auto& record : device.texts())
            if (record.text == text)
                out.push_back(QPoint(qRound(record.position.x()), -qRound(record.position.y())));
        return out;
    }
    int textCount() const { return device.texts().size(); }
};

using DocumentLayoutTest = PageTestFixture;

TEST_F(DocumentLayoutTest, PrintableRectangle)
{
    const struct
    {
        int pageSize;
        int orientation;
        MRect margins;
        MRect rect;
    } cases[] = {
        {MDocument::kA4, 0, MRect(972, 576, 720, 432), MRect(972, -576, 11186, -16406)},
        {MDocument::kLetter, 0, MRect(720, 720, 720, 720), MRect(720, -720, 11520, -15120)},
        {MDocument::kLetter, 1, MRect(0, 0, 0, 0), MRect(0, 0, 15840, -12240)},
        {MDocument::kLegal, 0, MRect(1440, 0, 0, 1440), MRect(1440, 0, 12240, -18720)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pageSize);
        MDocument local;
        local.setPageSize(c.pageSize);
        local.setOrientation(c.orientation);
        local.setMargins(c.margins);
        const MRect r = local.printableRect();
        EXPECT_EQ(r.left, c.rect.left);
        EXPECT_EQ(r.top, c.rect.top);
        EXPECT_EQ(r.right, c.rect.right);
        EXPECT_EQ(r.bottom, c.rect.bottom);
    }
}

TEST_F(DocumentLayoutTest, PageCountsAndPlacementsFollowTheRowFlow)
{
    const struct
    {
        int count;
        int width;
        int height;
        double pages;
        int pageCount;
    } cases[] = {
        {0, 10800, 1440, 0.0125, 1},
        {9, 10800, 1440, 0.9125, 1},
        {10, 10800, 1440, 1.1, 2},
        // A quarter of the way down the third page.
        {8, 10800, 3600, 2.25, 3},
        // Two questions a row.
        {6, 5400, 3600, 0.7625, 1},
        {8, 5400, 3600, 1.25, 2},
        {40, 5400, 1440, 2.1, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.count << " x " << c.width << " x " << c.height);
        resetDocument();
        FixedSizeTopic* set = addSet(c.count, c.width, c.height);
        double modelPages = 0;
        const std::vector<Expected> expected =
            flow(c.count, c.width, c.height, -kMargin - kEmptyHeading, &modelPages);

        const double pages = document().measurePages(false, false);
        EXPECT_NEAR(modelPages, c.pages, 1e-9);
        EXPECT_NEAR(pages, c.pages, 1e-9);
        EXPECT_EQ(document().pageCount(), c.pageCount);

        const auto questions = questionsOf(set);
        ASSERT_EQ(questions.size(), expected.size());
        for (size_t i = 0; i < questions.size(); ++i) {
            EXPECT_EQ(questions[i]->box().page, expected[i].page) << i;
            EXPECT_EQ(questions[i]->box().x, expected[i].x) << i;
            EXPECT_EQ(questions[i]->box().y, expected[i].y) << i;
        }
    }
}

// The column setting reaches the questions' minimum width: short questions stand one to a row
// with one column and two to a row with two.
TEST_F(DocumentLayoutTest, ColumnSettingDecidesQuestionsPerRow)
{
    auto* set = makeTestSet(6, 4);
    set->setTopicDirections("");
    document().sets().append(set);
    document().renumberQuestions();
    for (int columns : {1, 2, 1}) {
        SCOPED_TRACE(columns);
        document().setNumColumns(columns);
        document().measurePages(false, false);
        std::set<int> lefts;
        std::set<int> tops;
        for (int i = 0; i < set->questionCount(); ++i) {
            lefts.insert(set->questionAt(i)->box().x);
            tops.insert(set->questionAt(i)->box().y);
        }
        const std::set<int> expectedLefts =
            columns == 1 ? std::set<int>{kMargin} : std::set<int>{kMargin, kMargin + 10800 / 2};
        EXPECT_EQ(lefts, expectedLefts);
        EXPECT_EQ(int(tops.size()), 6 / columns);
    }
}

TEST_F(DocumentLayoutTest, EachPageDrawsOnlyItsOwnQuestions)
{
    FixedSizeTopic* set = addSet(25, 10800, 1440);
    document().measurePages(false, false);
    ASSERT_EQ(document().pageCount(), 3);
    const auto questions = questionsOf(set);
    for (int page = 1; page <= 4; ++page) {
        for (FixedQuestion* q : questions)
            q->drawnAt.clear();
        Recording canvas;
        document().paintPage(&canvas.painter, page, false, false, nullptr, true);
        for (size_t i = 0; i < questions.size(); ++i) {
            const bool onPage = questions[i]->box().page == page;
            ASSERT_EQ(questions[i]->drawnAt.size(), onPage ? 1u : 0u) << page << " " << i;
            if (onPage) {
                EXPECT_EQ(questions[i]->drawnAt[0].y(), questions[i]->box().y);
            }
        }
    }
    // Painting a page past the assignment draws nothing at all.
    for (FixedQuestion* q : questions)
        q->drawnAt.clear();
    Recording canvas;
    document().paintPage(&canvas.painter, 9999, false, true, nullptr, true);
    EXPECT_EQ(canvas.textCount(), 0);
    for (FixedQuestion* q : questions) {
        EXPECT_TRUE(q->drawnAt.empty());
        EXPECT_TRUE(q->keyAt.empty());
    }
}

TEST_F(DocumentLayoutTest, AnswerKeyStartsOnAPageOfItsOwn)
{
    MHeading heading;
    heading.title = CString("  Chapter Quiz\t");
    document().setHeading(heading);
    FixedSizeTopic* set = addSet(12, 10800, 1440);
    const double questionPages = document().measurePages(false, false);
    ASSERT_EQ(document().pageCount(), 2);
    const double withKey = document().measurePages(true, false);
    // Twelve entries of 2000 x 300 share rows five at a time (10800 / 2000 cells).
    EXPECT_NEAR(withKey, 2.0 + (kKeyTitleHeight + kKeyGap + 3 * 300) / double(kUsable), 1e-9);
    EXPECT_GT(withKey, questionPages);

    const QString title = QStringLiteral("Answers to Chapter Quiz");
    for (int page = 1; page <= 3; ++page) {
        for (FixedQuestion* q : questionsOf(set))
            q->keyAt.clear();
        Recording canvas;
        document().paintPage(&canvas.painter, page, false, true, nullptr, true);
        const auto titles = canvas.positionsOf(title);
        int entries = 0;
        for (FixedQuestion* q : questionsOf(set))
            entries += int(q->keyAt.size());
        if (page < 3) {
            EXPECT_TRUE(titles.empty()) << page;
            EXPECT_EQ(entries, 0) << page;
            continue;
        }
        ASSERT_EQ(titles.size(), 1u);
        EXPECT_EQ(titles[0].y(), -kMargin - 288);
        EXPECT_EQ(entries, 12);
        const FixedQuestion* first = questionsOf(set)[0];
        ASSERT_EQ(first->keyAt.size(), 1u);
        EXPECT_EQ(first->keyAt[0], QPoint(kMargin, -kMargin - kKeyTitleHeight - kKeyGap));
    }

    // Odd answers only: the even-numbered entries take no cell.
    const double oddKey = document().measurePages(true, true);
    EXPECT_NEAR(oddKey, 2.0 + (kKeyTitleHeight + kKeyGap + 2 * 300) / double(kUsable), 1e-9);
}

TEST_F(DocumentLayoutTest, AnswerKeyTitles)
{
    const struct
    {
        const char* title;
        bool includeVersion;
        int version;
        const char* expected;
    } cases[] = {
        {"Quiz", false, 1, "Answers to Quiz"},
        {"  \tQuiz 3\t", false, 1, "Answers to Quiz 3"},
        {"Quiz", true, 2, "Answers to Quiz (ID: 2)"},
        {"", false, 1, "Answers to "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        MHeading heading;
        heading.title = CString(c.title);
        heading.includeVersion = c.includeVersion;
        heading.version = c.version;
        document().setHeading(heading);
        Recording canvas;
        // An assignment without sets: the key's title alone on page 2.
        document().paintPage(&canvas.painter, 2, false, true, nullptr, true);
        EXPECT_EQ(canvas.positionsOf(QString::fromUtf8(c.expected)).size(), 1u);
    }
}

TEST_F(DocumentLayoutTest, EmptyAssignmentHasHeadingAndKeyTitleOnly)
{
    EXPECT_NEAR(document().measurePages(false, false), kEmptyHeading / double(kUsable), 1e-9);
    EXPECT_EQ(document().pageCount(), 1);
    EXPECT_NEAR(document().measurePages(true, false),
                1.0 + (kKeyTitleHeight + kKeyGap) / double(kUsable), 1e-9);
    // Measuring with the key leaves the question page count alone.
    EXPECT_EQ(document().pageCount(), 1);
}

TEST_F(DocumentLayoutTest, PagesToPrintForEachChoice)
{
    // Two question pages; the key on a third.
    addSet(12, 10800, 1440);
    const struct
    {
        int whatToPrint;
        int withQuestionPages;
        int withoutQuestionPages;
        // An unknown choice prints nothing, never a negative count.
    } cases[] = {{0, 3, 1}, {1, 3, 1}, {2, 4, 2}, {3, 2, 0}, {4, 0, 0}, {-1, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.whatToPrint);
        EXPECT_EQ(document().pagesToPrint(c.whatToPrint, true), c.withQuestionPages);
        EXPECT_EQ(document().pagesToPrint(c.whatToPrint, false), c.withoutQuestionPages);
    }
}

TEST_F(DocumentLayoutTest, PageNumbersOnlyWithMoreThanOneQuestionPage)
{
    applicationPreferences().pageNum = 1;
    // 200-unit digits: descent 48, so the number sits at y = -15120 + 48.
    const int numberBaseline = kBottomLine + 48;

    addSet(9, 10800, 1440);
    document().measurePages(false, false);
    ASSERT_EQ(document().pageCount(), 1);
    for (int page = 1; page <= 2; ++page) {
        Recording canvas;
        document().paintPage(&canvas.painter, page, false, true, nullptr, true);
        EXPECT_TRUE(canvas.positionsOf(QString("-%1-").arg(page)).empty()) << page;
    }

    addSet(5, 10800, 1440);
    document().measurePages(false, false);
    ASSERT_EQ(document().pageCount(), 2);
    for (int page = 1; page <= 3; ++page) {
        Recording canvas;
        document().paintPage(&canvas.painter, page, false, true, nullptr, true);
        const auto numbers = canvas.positionsOf(QString("-%1-").arg(page));
        ASSERT_EQ(numbers.size(), 1u) << page;
        EXPECT_EQ(numbers[0].y(), numberBaseline);
    }

    applicationPreferences().pageNum = 0;
    Recording canvas;
    document().paintPage(&canvas.painter, 1, false, true, nullptr, true);
    EXPECT_TRUE(canvas.positionsOf("-1-").empty());
}

TEST_F(DocumentLayoutTest, FooterSitsOnTheBottomMarginLine)
{
    Recording canvas;
    document().paintFooter(&canvas.painter);
    // 120-unit text: ascent 108, descent 29; the credit line 1.5 line heights higher.
    const auto credit = canvas.positionsOf("quenbysoftware.com");
    ASSERT_EQ(credit.size(), 1u);
    EXPECT_EQ(credit[0].y(), kBottomLine + 29 + 137 * 3 / 2);
    int noticeCharacters = 0;
    int leftmost = 1 << 30;
    for (const auto& record : canvas.device.texts()) {
        if (record.text.size() == 1 && -qRound(record.position.y()) == kBottomLine + 29) {
            ++noticeCharacters;
            leftmost = std::min(leftmost, qRound(record.position.x()));
        }
    }
    // Characters with a decoy between every two: an odd count.
    EXPECT_GT(noticeCharacters, 10);
    EXPECT_EQ(noticeCharacters % 2, 1);
    EXPECT_EQ(leftmost, kMargin);

    Recording withoutFooter;
    document().paintPage(&withoutFooter.painter, 1, false, false, nullptr, true);
    EXPECT_TRUE(withoutFooter.positionsOf("quenbysoftware.com").empty());
    Recording withFooter;
    document().paintPage(&withFooter.painter, 1, false, false, nullptr, false);
    EXPECT_EQ(withFooter.positionsOf("quenbysoftware.com").size(), 1u);
}

// The notice names the program; with page numbers on it breaks into lines that stay clear of the
// centred number, the last on the bottom margin line.
TEST_F(DocumentLayoutTest, FooterNamesTheProgramAndKeepsClearOfThePageNumber)
{
    applicationPreferences().pageNum = 1;
    addSet(30, 10800, 1300);
    document().measurePages(false, false);
    ASSERT_GT(document().pageCount(), 1);

    Recording canvas;
    document().paintPage(&canvas.painter, 1, false, false, nullptr, false);
    const auto numbers = canvas.positionsOf("-1-");
    ASSERT_EQ(numbers.size(), 1u);
    QRect numberBox;
    std::map<int, std::vector<const RecordingPaintDevice::TextRecord*>, std::greater<int>> lines;
    for (const auto& record : canvas.device.texts()) {
        if (record.text == "-1-")
            numberBox = record.layoutBox();
        else if (record.font.pixelSize() == 120 && record.text.size() == 1)
            lines[-qRound(record.position.y())].push_back(&record);
    }
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines.rbegin()->first, kBottomLine + 29) << "the last line on the bottom line";
    QStringList shown;
    for (auto& [baseline, records] : lines) {
        std::sort(records.begin(), records.end(),
                  [](const auto* a, const auto* b) { return a->position.x() < b->position.x(); });
        QString line;
        // Character, decoy, character, ...: the decoys at the odd places.
        for (std::size_t i = 0; i < records.size(); i += 2)
            line += records[i]->text;
        shown << line;
        for (const auto* record : records)
            EXPECT_FALSE(record->layoutBox().intersects(numberBox)) << line.toStdString();
    }
    EXPECT_EQ(shown.join(' '), QStringLiteral("Created with Ondrel Geometry. Copyright %1 Quenby "
                                              "Software.")
                                   .arg(QDate::currentDate().year()));
}

// A key title wider than the page breaks into lines, each centred inside the printable area;
// the entries start half a line below the last.
TEST_F(DocumentLayoutTest, LongKeyTitleBreaksIntoCentredLines)
{
    MHeading heading;
    heading.title = CString("Chapter Review: Equations, Square Roots and Measuring Segments with "
                            "a Ruler, Second Semester Practice");
    document().setHeading(heading);
    MGenerator* set = addSet(4, 2700, 1000);
    const int pages = ceilToInt(document().measurePages(true, false));

    Recording canvas;
    document().paintPage(&canvas.painter, pages, false, true, nullptr, true);
    QStringList lines;
    for (const auto& record : canvas.device.texts()) {
        if (record.font.pixelSize() != 320)
            continue;
        lines << record.text;
        const QRect box = record.layoutBox();
        EXPECT_GE(box.left(), kMargin);
        EXPECT_LE(box.right(), kMargin + 10800);
        // Centred, to the rounding of two measurements of the same text.
        EXPECT_LE(std::abs(box.left() - kMargin - (kMargin + 10800 - box.right())), 20);
        EXPECT_EQ(-qRound(record.position.y()), -kMargin - 288 - 365 * (lines.size() - 1));
    }
    ASSERT_GE(lines.size(), 2);
    EXPECT_EQ(lines.join(' '), "Answers to " + heading.title.toQString());
    const auto first = questionsOf(set).front();
    ASSERT_EQ(first->keyAt.size(), 1u);
    EXPECT_EQ(first->keyAt[0].y(), -kMargin - 365 * lines.size() - kKeyGap);
}

// Key entries carry no space below them: a key page stops short of the page number and of the
// footer's lines, so no entry stands on them.
TEST_F(DocumentLayoutTest, KeyPagesStopAboveTheFooter)
{
    applicationPreferences().pageNum = 1;
    // 300 entries of 2000 x 300 in rows of five: 60 rows, a full key page and more.
    MGenerator* set = addSet(300, 10800, 500);
    const int pages = ceilToInt(document().measurePages(true, false));
    for (int page = 1; page <= pages; ++page) {
        Recording canvas;
        document().paintPage(&canvas.painter, page, false, true, nullptr, false);
    }
    int lowest = 0;
    for (FixedQuestion* q : questionsOf(set)) {
        ASSERT_EQ(q->keyAt.size(), 1u);
        lowest = std::min(lowest, q->keyAt[0].y() - 300);
    }
    // The footer's lines and the credit reach 600 units above the bottom line at the least.
    EXPECT_GT(lowest, kBottomLine + 600);
}

// Counts the pages a printing run starts.
class CountingPdfWriter : public QPdfWriter
{
public:
    using QPdfWriter::QPdfWriter;
    bool newPage() override
    {
        ++started;
        return QPdfWriter::newPage();
    }
    int started = 0;
};

// Page objects of the file ("/Type /Page", not the "/Type /Pages" tree).
int pdfPageCount(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray bytes = file.readAll();
    const QByteArray tag("/Type /Page");
    int count = 0;
    for (int at = bytes.indexOf(tag); at >= 0; at = bytes.indexOf(tag, at + 1)) {
        const int next = at + tag.size();
        if (next < bytes.size() && bytes[next] != 's')
            ++count;
    }
    return count;
}

QString runPoppler(const QString& tool, const QStringList& arguments)
{
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(30000))
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

TEST_F(DocumentLayoutTest, PrintPagesStartsDevicePagesAndWritesAPdf)
{
    // Two question pages and the key on the third.
    addSet(12, 10800, 1440);
    document().measurePages(false, false);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());

    const struct
    {
        bool firstPageStarted;
        int started;
        int pdfPages;
    } cases[] = {
        {true, 2, 3},
        // The writer's own first page stays blank: the caller chose not to use it.
        {false, 3, 4},
    };
    for (const auto& c : cases) {
        const QString path = dir.filePath(QString("pages%1.pdf").arg(c.firstPageStarted));
        {
            CountingPdfWriter writer(path);
            writer.setPageSize(QPageSize(QPageSize::Letter));
            writer.setPageMargins(QMarginsF(0, 0, 0, 0));
            QPainter painter(&writer);
            setUpPainter(&painter, 0, 1.0);
            document().printPages(&painter, 1, 3, false, c.firstPageStarted);
            EXPECT_EQ(writer.started, c.started);
        }
        EXPECT_EQ(pdfPageCount(path), c.pdfPages);
    }

    // Not a paged device: nothing happens.
    QImage image(50, 50, QImage::Format_ARGB32_Premultiplied);
    QPainter imagePainter(&image);
    document().printPages(&imagePainter, 1, 3, false, false);

    // Poppler's reading of the file (its tools come with the install script): the page count,
    // and the key's title on the last page only.
    const QString file = dir.filePath("pages0.pdf");
    const QString pdfinfo = QStandardPaths::findExecutable("pdfinfo");
    const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
    ASSERT_FALSE(pdfinfo.isEmpty()) << "pdfinfo comes with scripts/install-deps.sh";
    ASSERT_FALSE(pdftotext.isEmpty()) << "pdftotext comes with scripts/install-deps.sh";
    const QString info = runPoppler(pdfinfo, {file});
    EXPECT_TRUE(info.contains(QRegularExpression("Pages:\\s+4\\b"))) << info.toStdString();
    EXPECT_TRUE(runPoppler(pdftotext, {"-f", "4", "-l", "4", file, "-"}).contains("Answers to"));
    EXPECT_FALSE(runPoppler(pdftotext, {"-f", "2", "-l", "3", file, "-"}).contains("Answers to"));
}

// Painting every page, and pages past both ends, on images: each question is drawn once, on the
// page its placed box names, each key entry once (only the odd ones on an odd-only key), the
// key's title inks its page, pages past the end show nothing but the footer.
TEST_F(DocumentLayoutTest, PaintingOnImagesDrawsEveryItemOnItsPage)
{
    const struct
    {
        int sets;
        int questionsPerSet;
    } cases[] = {{0, 0}, {1, 1}, {1, 0}, {6, 12}};
    const auto inked = [](const QImage& image) {
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if ((image.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF)
                    return true;
        return false;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.sets << " sets of " << c.questionsPerSet);
        resetDocument();
        std::vector<FixedQuestion*> questions;
        for (int s = 0; s < c.sets; ++s) {
            const auto made =
                questionsOf(addSet(c.questionsPerSet, s % 2 ? 5400 : 10800, 1300 + 100 * s));
            questions.insert(questions.end(), made.begin(), made.end());
        }
        const int questionPages = ceilToInt(document().measurePages(false, false));
        const int pages = ceilToInt(document().measurePages(true, false));
        ASSERT_EQ(pages, questionPages + 1) << "the key takes one page of its own";
        for (const bool withFooter : {false, true}) {
            SCOPED_TRACE(withFooter);
            for (FixedQuestion* q : questions) {
                q->drawnAt.clear();
                q->keyAt.clear();
            }
            for (int page = 1; page <= pages + 2; ++page) {
                SCOPED_TRACE(page);
                QImage image(612, 792, QImage::Format_ARGB32_Premultiplied);
                image.fill(Qt::white);
                std::vector<std::size_t> drawnBefore;
                for (FixedQuestion* q : questions)
                    drawnBefore.push_back(q->drawnAt.size());
                {
                    QPainter painter(&image);
                    setUpPainter(&painter, 0, 0.5);
                    if (withFooter)
                        document().paintPage(&painter, page, true, true, nullptr, false);
                    else
                        document().paintScreenPage(&painter, page);
                }
                for (std::size_t i = 0; i < questions.size(); ++i) {
                    if (questions[i]->drawnAt.size() > drawnBefore[i]) {
                        EXPECT_EQ(questions[i]->box().page, page) << questions[i]->number();
                    }
                }
                // The footer's near-white may blend away on an image: only the screen page's ink
                // is judged. The fixed questions draw no ink of their own.
                if (!withFooter) {
                    const bool pageInked = inked(image);
                    if (page > pages) {
                        EXPECT_FALSE(pageInked);
                    }
                    if (page == pages) {
                        EXPECT_TRUE(pageInked) << "the key's title";
                    }
                }
            }
            for (FixedQuestion* q : questions) {
                EXPECT_EQ(q->drawnAt.size(), 1u) << q->number();
                const bool keyed = !withFooter || q->number() % 2 == 1;
                EXPECT_EQ(q->keyAt.size(), keyed ? 1u : 0u) << q->number();
            }
        }
    }
}

} // namespace
