// The worksheet heading: which lines are drawn with which texts, the extent the page layout
// reserves, copyright-marked fields, equality and the keyed-block round trip.
#include "ArchiveTestSupport.h"
#include "CArchive.h"
#include "MException.h"
#include "MExtent.h"
#include "MHeading.h"
#include "MSerializeHelper.h"
#include "PainterSetup.h"
#include "RecordingPaintDevice.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QPdfWriter>
#include <QtMath>
#include <gtest/gtest.h>

#include <memory>

namespace {

// Letter paper with 1-inch margins, y up: the printable area the document would report.
const MRect kArea(1440, -1440, 11 * 1440, -10 * 1440);

class HeadingTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MHeading::setPrintableRectSource([] { return kArea; });
    }
    void TearDown() override { MHeading::setPrintableRectSource(nullptr); }

    // The texts drawn, in order, and the extent.
    QStringList drawn(const MHeading& heading, MExtent* extent = nullptr, bool measure = false)
    {
        RecordingPaintDevice device;
        QPainter painter(&device);
        setUpPainter(&painter, 0, 1.0);
        MExtent out;
        QPoint pen(12345, 678); // not used
        heading.draw(out, &painter, pen, measure);
        if (extent)
            *extent = out;
        QStringList texts;
        for (const auto& t : device.texts())
            texts << t.text;
        return texts;
    }
};

MHeading fullHeading()
{
    MHeading h;
    h.subtitle = "Geometry";
    h.title = "Chapter 3 Review";
    h.nameLabel = "Name";
    h.dateLabel = "Date";
    h.periodLabel = "Period";
    h.additionalLabel = "Score";
    h.version = 2;
    h.includeName = h.includeDate = h.includePeriod = h.includeAdditional = h.includeVersion = true;
    return h;
}

QString rule(int n)
{
    return QString(n, QLatin1Char('_'));
}

} // namespace

TEST_F(HeadingTest, LinesAndTheirTexts)
{
    MHeading full = fullHeading();
    MHeading none;
    MHeading versionOnly;
    versionOnly.includeVersion = true;
    versionOnly.version = 3;
    MHeading periodOnly;
    periodOnly.periodLabel = "Period";
    periodOnly.includePeriod = true;
    periodOnly.dateLabel = "Date"; // switched off
    MHeading marked = fullHeading();
    marked.title = "(c) Chapter 3";
    marked.nameLabel = "COPYright";
    marked.includeVersion = false;
    MHeading emptyLabel = fullHeading();
    emptyLabel.dateLabel = CString();

    const struct
    {
        const char* what;
        const MHeading& heading;
        QStringList texts;
    } cases[] = {
        {"nothing", none, {}},
        {"every line",
         full,
         {"Geometry", "Chapter 3 Review", "Name" + rule(35) + "  ID: 2",
          "Date" + rule(16) + "  Period" + rule(4) + "  Score" + rule(6)}},
        {"version only", versionOnly, {"ID: 3"}},
        {"period without date", periodOnly, {"Period" + rule(4)}},
        {"marked title and name label",
         marked,
         {"Geometry", "Date" + rule(16) + "  Period" + rule(4) + "  Score" + rule(6)}},
        {"empty date label",
         emptyLabel,
         {"Geometry", "Chapter 3 Review", "Name" + rule(35) + "  ID: 2",
          "Period" + rule(4) + "  Score" + rule(6)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(drawn(c.heading), c.texts) << "a screen page never shows the copyright line";
        EXPECT_TRUE(drawn(c.heading, nullptr, true).isEmpty()) << "measuring draws nothing";
    }
}

// Base font 240: ascent 216, descent 58; title font 320: ascent 288, descent 77.
TEST_F(HeadingTest, ExtentHeights)
{
    MHeading full = fullHeading();
    MHeading titleOnly;
    titleOnly.title = "Review";
    MHeading subtitleOnly;
    subtitleOnly.subtitle = "Geometry";
    MHeading rightLines = fullHeading();
    rightLines.subtitle = CString();
    rightLines.title = CString();

    const struct
    {
        const char* what;
        const MHeading& heading;
        int height;
    } cases[] = {
        {"nothing", MHeading(), 180},
        // Title baseline 745 below the top, its bottom 822, then 1/8 inch.
        {"every line", full, 1002},
        {"title alone", titleOnly, 288 + 77 + 180},
        {"subtitle alone", subtitleOnly, 274 + 180},
        // Date line two line heights below the name line: 216 + 548 + 58.
        {"right-hand lines", rightLines, 822 + 180},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (const bool measure : {false, true}) {
            MExtent extent;
            drawn(c.heading, &extent, measure);
            EXPECT_EQ(extent.height(), c.height) << "measure " << measure;
            EXPECT_EQ(extent.descent(), 0);
        }
    }
    MExtent extent;
    drawn(MHeading(), &extent);
    EXPECT_EQ(extent.width(), 0);
    // Measuring leaves maxX at the start of the right-hand lines: the width reaches them.
    drawn(rightLines, &extent, true);
    EXPECT_GT(extent.width(), 0);
    EXPECT_LE(extent.width(), kArea.right - kArea.left);
}

TEST_F(HeadingTest, EqualityAndCopy)
{
    const MHeading base = fullHeading();
    MHeading copy;
    copy = base;
    EXPECT_TRUE(copy.isEqual(base));
    const MHeading constructed(base);
    EXPECT_TRUE(constructed.isEqual(base));

    const struct
    {
        const char* what;
        void (*change)(MHeading&);
    } changes[] = {
        {"subtitle case", [](MHeading& h) { h.subtitle = "geometry"; }},
        {"additional label", [](MHeading& h) { h.additionalLabel = "Score "; }},
        {"version", [](MHeading& h) { h.version = 3; }},
        {"period switch", [](MHeading& h) { h.includePeriod = false; }},
        {"version switch", [](MHeading& h) { h.includeVersion = false; }},
    };
    for (const auto& c : changes) {
        SCOPED_TRACE(c.what);
        MHeading h = base;
        c.change(h);
        EXPECT_TRUE(h.isDifferent(base));
    }
}

TEST_F(HeadingTest, SavedAndLoadedByClassName)
{
    MHeading heading = fullHeading();
    heading.title = u8"Kapitel \u00fc";
    const QByteArray bytes = storedBytes([&](CArchive& ar) { ar.writeObject(&heading); });
    LoadingArchive in(bytes);
    std::unique_ptr<CObject> loaded(in.archive.readObject(nullptr));
    auto* back = dynamic_cast<MHeading*>(loaded.get());
    ASSERT_NE(back, nullptr);
    EXPECT_TRUE(back->isEqual(heading));
    EXPECT_EQ(back->runtimeClass()->className(), CString("MHeading"));
}

TEST_F(HeadingTest, StreamFormAndMissingKeys)
{
    // int32 1, then a keyed block holding only the title: every other field keeps its value.
    MSerializeHelper block;
    block.addString("Title", "Only the title");
    const QByteArray bytes =
        le32(1) + storedBytes([&](CArchive& ar) { EXPECT_TRUE(block.store(ar)); });
    MHeading heading = fullHeading();
    LoadingArchive in(bytes);
    heading.serialize(in.archive);
    MHeading expected = fullHeading();
    expected.title = "Only the title";
    EXPECT_TRUE(heading.isEqual(expected));

    // The writer's own form starts with version 1 and holds the twelve keys.
    const MHeading full = fullHeading();
    const QByteArray written =
        storedBytes([&](CArchive& ar) { const_cast<MHeading&>(full).serialize(ar); });
    EXPECT_EQ(written.left(4), le32(1));
    LoadingArchive blockIn(written.mid(4));
    MSerializeHelper keys;
    ASSERT_TRUE(keys.load(blockIn.archive));
    EXPECT_EQ(keys.count(), 12);
    int version = 0;
    EXPECT_TRUE(keys.getInt("Version", version));
    EXPECT_EQ(version, 2);
}

TEST_F(HeadingTest, NewerHeadingIsRefused)
{
    MHeading heading;
    LoadingArchive in(le32(2) + le32(1) + le32(0));
    EXPECT_THROW(heading.serialize(in.archive), MLoadingFutureVersionException);
}

// Only file output carries the copyright line: a heading with nothing to show still puts text,
// hence a font, into a PDF, while measuring into the same writer puts none.
TEST_F(HeadingTest, CopyrightLineOnlyInFileOutput)
{
    for (const bool measure : {false, true}) {
        SCOPED_TRACE(measure);
        QBuffer pdf;
        pdf.open(QIODevice::WriteOnly);
        {
            QPdfWriter writer(&pdf);
            QPainter painter(&writer);
            setUpPainter(&painter, 0, 1.0);
            MExtent out;
            QPoint pen;
            MHeading().draw(out, &painter, pen, measure);
            EXPECT_EQ(out.height(), 180);
        }
        EXPECT_EQ(pdf.data().contains("FontDescriptor"), !measure);
    }
}

// A title too long for the room beside the name and date lines breaks into lines that stop short
// of them and of the right margin; the heading grows by one title line for each line added.
TEST_F(HeadingTest, LongTitleWrapsBesideTheRightHandLines)
{
    MHeading heading = fullHeading();
    MExtent single;
    drawn(heading, &single);
    const QString title = QStringLiteral(
        "Chapter Review: Equations, Square Roots and Measuring Segments with a Ruler, "
        "Second Semester Practice with Supercalifragilisticexpialidociouslylongwords");
    heading.title = CString(title.toUtf8().constData());

    for (bool measure : {false, true}) {
        SCOPED_TRACE(measure);
        RecordingPaintDevice device;
        QPainter painter(&device);
        setUpPainter(&painter, 0, 1.0);
        MExtent extent;
        QPoint pen;
        heading.draw(extent, &painter, pen, measure);
        if (measure) {
            EXPECT_TRUE(device.texts().isEmpty());
            continue;
        }
        QStringList titleLines;
        std::vector<QRect> titleBoxes;
        std::vector<QRect> rightBoxes;
        for (const auto& record : device.texts()) {
            if (record.font.pixelSize() == 320) {
                titleLines << record.text;
                titleBoxes.push_back(record.layoutBox());
            } else if (record.text.contains(QLatin1String("____"))) {
                rightBoxes.push_back(record.layoutBox());
            }
        }
        ASSERT_GE(titleLines.size(), 2);
        ASSERT_EQ(rightBoxes.size(), 2u);
        // Nothing of the title is lost; the long word broke between its characters.
        EXPECT_EQ(titleLines.join(QString()).remove(' '), QString(title).remove(' '));
        for (std::size_t i = 0; i < titleBoxes.size(); ++i) {
            SCOPED_TRACE(titleLines[int(i)].toStdString());
            EXPECT_GE(titleBoxes[i].left(), kArea.left);
            EXPECT_LE(titleBoxes[i].right(), kArea.right);
            for (const QRect& right : rightBoxes)
                EXPECT_FALSE(titleBoxes[i].intersects(right));
            // One title line under another, 365 apart (ascent 288 + descent 77).
            if (i > 0) {
                EXPECT_EQ(titleBoxes[i - 1].top() - titleBoxes[i].top(), 365);
            }
        }
        EXPECT_EQ(extent.height(), single.height() + 365 * (titleLines.size() - 1));
    }
}
