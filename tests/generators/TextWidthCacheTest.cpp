// The per-thread text widths against Qt's own measuring: every text the built topics draw, and a
// table of texts that are hard to add up from characters (kerning, ligatures, spaces, symbols,
// text Qt takes from another font). Equal to the unit, never approximately.
#include "BuiltTopicClasses.h"
#include "CRuntimeClass.h"
#include "Fonts.h"
#include "MExpQuestion.h"
#include "MGenerator.h"
#include "MQueryOptions.h"
#include "MTextWidthCache.h"
#include "PageSettingsScope.h"
#include "PainterSetup.h"
#include "RandomNumbers.h"
#include "RecordingPaintDevice.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QSet>

#include <gtest/gtest.h>

#include <memory>
#include <thread>

namespace {

// The painter questions are measured on while they are made.
struct ScratchCanvas
{
    QImage image{5, 5, QImage::Format_ARGB32_Premultiplied};
    QPainter painter;
    ScratchCanvas()
    {
        painter.begin(&image);
        setUpPainter(&painter, 0, 1.0);
    }
};

int qtWidthOnPainter(QPainter& painter, const QFont& font, const QString& text)
{
    const QFont previous = painter.font();
    painter.setFont(font);
    const int width = painter.fontMetrics().horizontalAdvance(text);
    painter.setFont(previous);
    return width;
}

struct TextRun
{
    QFont font;
    QString text;
};

// The text runs the questions of every built topic draw, in every answer format and in the key:
// the runs the choice fitting and the layouts measure are the ones drawn.
QVector<TextRun> topicRuns()
{
    PageScope page(14832, 2);
    QVector<TextRun> runs;
    QSet<QString> seen;
    for (const char* topic : builtTopicClasses()) {
        CRuntimeClass* record = findRuntimeClass(CString(topic));
        if (!record)
            continue;
        std::unique_ptr<MGenerator> set(dynamic_cast<MGenerator*>(record->createObject()));
        if (!set || !set->optionsDialog())
            continue;
        for (int preset = 0; preset < 3; ++preset) {
            if (preset == 0)
                set->optionsDialog()->setEasyOptions();
            else if (preset == 1)
                set->optionsDialog()->setMediumOptions();
            else
                set->optionsDialog()->setHardOptions();
            set->optionsFromDialog();
            for (quint32 seed = 1; seed <= 3; ++seed) {
                threadSrand(seed * 104729u);
                std::unique_ptr<MQuestion> question(set->generateQuestion());
                if (!question)
                    continue;
                question->setNumber(int(seed));
                RecordingPaintDevice device;
                QPainter painter(&device);
                setUpPainter(&painter, 0, 1.0);
                for (int format : {MQuestion::MultipleChoice, MQuestion::FreeResponse}) {
                    question->setAnswerFormat(format);
                    for (int revealed : {0, 1}) {
                        question->setAnswersRevealed(revealed);
                        MSize size;
                        question->drawQuestion(size, &painter, QPoint(0, 0), 0, 1, 0);
                        question->drawAnswerKeyEntry(size, &painter, QPoint(0, 0), 0);
                    }
                }
                painter.end();
                for (const auto& text : device.texts()) {
                    const QString key = text.font.key() + QLatin1Char('|') + text.text;
                    if (!seen.contains(key)) {
                        seen.insert(key);
                        runs.append(TextRun{text.font, text.text});
                    }
                }
            }
        }
    }
    return runs;
}

TEST(TextWidthCache, EveryTextTheTopicsDrawMeasuresAsQtMeasuresIt)
{
    const QVector<TextRun> runs = topicRuns();
    ASSERT_GT(runs.size(), 100);
    ScratchCanvas canvas;
    int served = 0;
    for (const TextRun& run : runs) {
        const int expected = QFontMetrics(run.font).horizontalAdvance(run.text);
        // Asked twice: the first fills the tables, the second reads them.
        for (int pass = 0; pass < 2; ++pass) {
            EXPECT_EQ(expected,
                      MTextWidthCache::forCurrentThread().width(run.font, run.text, nullptr))
                << run.text.toStdString() << " in " << run.font.key().toStdString();
            EXPECT_EQ(
                qtWidthOnPainter(canvas.painter, run.font, run.text),
                MTextWidthCache::forCurrentThread().width(run.font, run.text, &canvas.painter))
                << run.text.toStdString() << " in " << run.font.key().toStdString();
        }
        served += MTextWidthCache::forCurrentThread().servedFromTables(run.font, run.text, nullptr);
    }
    // The tables, not Qt, answer nearly all of them, or nothing was gained.
    EXPECT_GE(served * 10, runs.size() * 9) << served << " of " << runs.size();
}

TEST(TextWidthCache, HardTextsMeasureAsQtMeasuresThem)
{
    const QFont base = *baseFont();
    QFont arial(QStringLiteral("Arial"));
    arial.setPixelSize(200);
    arial.setBold(true);
    const QFont fonts[] = {
        base,
        italicFont(base),
        scriptFont(base),
        fontForDrawing(toSymbolFont(base, false)),
        fontForDrawing(toSymbolFont(base, true)),
        fontForDrawing(smallSymbolFont()),
        scaledFont(base, 7, 12),
        arial,
    };
    struct Case
    {
        const char16_t* text;
        int served; // 1: the tables must answer it; 0: Qt must; -1: either (depends on the font)
    };
    const Case cases[] = {
        {u"", 1},
        {u"AV", 1},
        {u"To Ty Yo WA LT P. F, r. y.", 1},
        {u"AVAVAVAV", 1},
        {u" ", 1},
        {u"   a  b   ", 1},
        {u"0123456789", 1},
        {u"11/17", 1},
        {u"(x + 1)(x - 1) = 0", 1},
        {u"A)  ", 1},
        {u"A)", 1},
        {u"\u2212\u2264\u2265\u2260\u00D7\u00F7\u22C5\u221A\u221E\u2248", -1},
        {u"3\u00B0", 1},
        {u"a\u00D7b \u00B0C \u2264 \u00BD", -1},
        {u"\u03C0", 1},
        {u"\u03B8", 1},
        {u"ffi", -1},
        {u"office affluent", -1},
        {u"fl", -1},
        {u"2\u03C0", 0},
        {u"\u03B1\u03B2\u03B3", 0},
        {u"\u65E5\u672C", 0},
        {u"\u05E9\u05DC\u05D5\u05DD", 0},
        {u"a\u0301", 0},
        {u"x\u00ADy", 0},
        {u"a\tb", 0},
        {u"\U0001D465", 0},
        {u"a\u009Cb", 0},
    };
    ScratchCanvas canvas;
    for (const QFont& font : fonts) {
        for (const Case& c : cases) {
            const QString text = QString::fromUtf16(c.text);
            const std::string label = text.toStdString() + " in " + font.key().toStdString();
            for (int pass = 0; pass < 2; ++pass) {
                EXPECT_EQ(QFontMetrics(font).horizontalAdvance(text),
                          MTextWidthCache::forCurrentThread().width(font, text, nullptr))
                    << label;
                EXPECT_EQ(qtWidthOnPainter(canvas.painter, font, text),
                          MTextWidthCache::forCurrentThread().width(font, text, &canvas.painter))
                    << label;
            }
            // Texts whose glyphs do not add up must go to Qt; whether a font sets "ffi" as a
            // ligature or has a glyph for every symbol is its own affair.
            const bool served =
                MTextWidthCache::forCurrentThread().servedFromTables(font, text, nullptr);
            if (c.served == 1) {
                EXPECT_TRUE(served) << label;
            } else if (c.served == 0) {
                EXPECT_FALSE(served) << label;
            }
        }
    }
}

// Each thread fills its own tables; a worker's widths are the GUI thread's.
TEST(TextWidthCache, WorkersMeasureAsTheGuiThreadDoes)
{
    const QStringList texts = {"AV To", "x + 12 = 5", "A)  ", "\u03C0", "ffi"};
    QVector<int> expected;
    for (const QString& text : texts)
        expected.append(QFontMetrics(*baseFont()).horizontalAdvance(text));
    QVector<int> measured[4];
    std::vector<std::thread> workers;
    for (int w = 0; w < 4; ++w) {
        workers.emplace_back([&, w] {
            for (int round = 0; round < 50; ++round)
                for (const QString& text : texts)
                    if (round == 49)
                        measured[w].append(
                            MTextWidthCache::forCurrentThread().width(*baseFont(), text, nullptr));
                    else
                        MTextWidthCache::forCurrentThread().width(*baseFont(), text, nullptr);
        });
    }
    for (std::thread& worker : workers)
        worker.join();
    for (const QVector<int>& widths : measured)
        EXPECT_EQ(expected, widths);
}

} // namespace
