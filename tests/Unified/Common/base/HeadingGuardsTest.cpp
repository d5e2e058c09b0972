#include "HeadingGuards.h"

#include "Fonts.h"
#include "MLogFile.h"
#include "RandomNumbers.h"

#include <QFile>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {

TEST(HeadingGuardsTest, CopyrightMarks)
{
    struct Case
    {
        const char* text;
        bool marked;
    };
    const Case cases[] = {
        {"CoPy-RiGhT 2019 Smith", true},
        {"(c) Jones", true},
        {"c 2012", true},
        {"Algebra test \xC2\xA9", true},
        {"copy wrt", true},
        {"[c} 2007", true},
        {"2020 C", true},
        {"c.p.y_r+g-h t", true},
        {"", false},
        {"Chapter 7 Test", false},
        {"C 2021", false},
        {"2006 c", false},
        {"Period 3 (Mr. Cole)", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(containsCopyrightMark(c.text), c.marked) << c.text;
}

TEST(HeadingGuardsTest, HeadingFontIsTheBaseFontAtSixteenPoints)
{
    const QFont font = headingFont();
    EXPECT_EQ(font.pixelSize(), 320);
    EXPECT_EQ(font.family(), baseFont()->family());
}

// The "iptf" lines an operation writes to a fresh application log.
class PrintTargetTest : public ::testing::Test
{
protected:
    PrintTargetTest() : log(CString(dir.path() + "/debug.log"), 0, 0)
    {
        MLogFile::setApplicationLog(&log);
    }
    ~PrintTargetTest() override { MLogFile::setApplicationLog(nullptr); }

    std::vector<std::string> marks()
    {
        QFile file(dir.path() + "/debug.log");
        std::vector<std::string> found;
        if (!file.open(QIODevice::ReadOnly))
            return found;
        for (const QByteArray& line : file.readAll().split('\n')) {
            const int at = line.indexOf("iptf");
            if (at >= 0)
                found.push_back(line.mid(at, 5).toStdString());
        }
        return found;
    }

    QTemporaryDir dir;
    MLogFile log;
};

TEST_F(PrintTargetTest, FileOutputIsDetected)
{
    QImage image(4, 4, QImage::Format_ARGB32);
    EXPECT_FALSE(printsToFile(&image));
    EXPECT_FALSE(printsToFile(nullptr));
    QPainter imagePainter(&image);
    EXPECT_FALSE(painterPrintsToFile(&imagePainter));
    EXPECT_TRUE(marks().empty());

    QPrinter printer;
    printer.setOutputFileName(dir.path() + "/out.pdf");
    EXPECT_TRUE(printsToFile(&printer));
    const std::vector<std::string> lines = marks();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "iptf4"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "iptf5"), lines.end());
}

TEST_F(PrintTargetTest, PdfWriterAlwaysCounts)
{
    QPdfWriter writer(dir.path() + "/writer.pdf");
    QPainter painter(&writer);
    EXPECT_TRUE(painterPrintsToFile(&painter));
    painter.end();
    EXPECT_EQ(marks(), std::vector<std::string>{"iptf1"});
}

// Records each text item with the pen colour it was drawn in.
class ColourRecordingDevice : public QPaintDevice
{
public:
    struct Item
    {
        QString text;
        QRgb colour;
        qreal x;
    };
    ColourRecordingDevice() : m_engine() {}
    QPaintEngine* paintEngine() const override { return &m_engine; }
    const std::vector<Item>& items() const { return m_engine.items; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
        case PdmHeight:
            return 1000;
        case PdmWidthMM:
        case PdmHeightMM:
            return 264;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDepth:
            return 32;
        case PdmNumColors:
            return 0x7FFFFFFF;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(devicePixelRatioFScale());
        }
        return 0;
    }

private:
    class Engine : public QPaintEngine
    {
    public:
        Engine() : QPaintEngine(QPaintEngine::AllFeatures) {}
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState&) override {}
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        void drawTextItem(const QPointF& p, const QTextItem& item) override
        {
            items.push_back({item.text(), painter()->pen().color().rgb(),
                             painter()->combinedTransform().map(p).x()});
        }
        Type type() const override { return QPaintEngine::User; }
        std::vector<Item> items;
    };
    mutable Engine m_engine;
};

// The expected sequence: character, decoy, character, ...; decoys replayed from the seed.
std::vector<std::pair<QString, QRgb>> expectedSequence(const QString& text, quint32 seed,
                                                       bool rightToLeft)
{
    threadSrand(seed);
    std::vector<QString> decoys;
    for (int i = 0; i + 1 < text.size(); ++i)
        decoys.push_back(QString(QChar(threadRand() % 58 + 65)));
    if (rightToLeft)
        std::reverse(decoys.begin(), decoys.end());
    std::vector<std::pair<QString, QRgb>> out;
    for (int i = 0; i < text.size(); ++i) {
        if (i > 0)
            out.push_back({decoys[size_t(i - 1)], qRgb(255, 255, 255)});
        out.push_back({text.mid(i, 1), qRgb(0, 0, 0)});
    }
    return out;
}

TEST(DecoyTextTest, CharactersAlternateWithDecoys)
{
    const QFont font = *baseFont();
    for (const QString& text : {QString("A"), QString("ab"), QString("Name7")}) {
        for (bool rightToLeft : {false, true}) {
            SCOPED_TRACE(text.toStdString() + (rightToLeft ? " leftwards" : " rightwards"));
            ColourRecordingDevice device;
            QPainter painter(&device);
            painter.setPen(Qt::blue);
            threadSrand(9);
            QPoint pen(500, 0);
            if (rightToLeft)
                drawTextWithDecoysRightToLeft(&painter, font, text, pen, Qt::black, Qt::white);
            else
                drawTextWithDecoys(&painter, font, text, pen, Qt::black, Qt::white);
            EXPECT_EQ(painter.pen().color(), QColor(Qt::blue));
            painter.end();

            std::vector<std::pair<QString, QRgb>> drawn;
            std::vector<qreal> xs;
            for (const auto& item : device.items()) {
                drawn.push_back({item.text, item.colour});
                xs.push_back(item.x);
            }
            if (rightToLeft) {
                std::reverse(drawn.begin(), drawn.end());
                std::reverse(xs.begin(), xs.end());
            }
            EXPECT_EQ(drawn, expectedSequence(text, 9, rightToLeft));
            // Read left to right, every item stands right of the one before.
            for (size_t i = 1; i < xs.size(); ++i)
                EXPECT_GT(xs[i], xs[i - 1]) << i;
            // The pen moved by the whole width, to the right or to the left.
            EXPECT_TRUE(rightToLeft ? pen.x() < 500 : pen.x() > 500) << pen.x();
        }
    }
}

} // namespace
