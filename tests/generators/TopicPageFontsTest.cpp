// Every topic's questions are drawn in the page fonts alone: with its default options and each
// preset, in both answer formats, a few seeded questions drawn as the page draws them and as
// their answer-key entries hand Qt only fonts of the shipped lists, and Qt takes every glyph of
// them from those faces, never from a face the machine happens to have.
#include "MExpQuestion.h"
#include "PageFontCoverage.h"
#include "PainterSetup.h"
#include "RecordingPaintDevice.h"
#include "TopicTestSupport.h"

#include "BuiltTopicClasses.h"

#include <QPainter>
#include <QSet>

#include <gtest/gtest.h>

namespace {

constexpr int kQuestionsPerRun = 3;
constexpr int kFormats[] = {MQuestion::MultipleChoice, MQuestion::FreeResponse};

class TopicPageFonts : public ::testing::TestWithParam<const char*>
{
};

TEST_P(TopicPageFonts, EveryGlyphComesFromThePageFonts)
{
    const char* className = GetParam();
    RecordingPaintDevice device;
    quint32 seed = 7001;
    int drawn = 0;
    for (TopicStart preset : kEveryTopicStart) {
        for (int format : kFormats) {
            std::unique_ptr<MGenerator> set = makeTopicSet(className, preset, format);
            ASSERT_TRUE(set) << className;
            for (const auto& question : makeTopicQuestions(*set, kQuestionsPerRun, seed++)) {
                if (!question)
                    continue;
                QPainter painter(&device);
                setUpPainter(&painter, 0, 1.0);
                MSize size;
                question->drawQuestion(size, &painter, QPoint(0, 0), 0, 1, 0);
                question->drawAnswerKeyEntry(size, &painter, QPoint(0, -20000), 0);
                ++drawn;
            }
        }
    }
    ASSERT_GT(drawn, 0) << className << " drew no question";
    ASSERT_FALSE(device.texts().isEmpty()) << className << " drew no text";

    QSet<QString> checked;
    for (const RecordingPaintDevice::TextRecord& record : device.texts()) {
        const QString key = record.font.key() + QLatin1Char('|') + record.text;
        if (checked.contains(key))
            continue;
        checked.insert(key);
        EXPECT_TRUE(isPageFontList(record.font))
            << className << ": \"" << record.text.toStdString() << "\" handed to Qt in "
            << record.font.families().join(", ").toStdString() << " / "
            << record.font.family().toStdString();
        const QStringList faults = charactersOutsidePageFonts(record.font, record.text);
        EXPECT_TRUE(faults.isEmpty()) << className << ": \"" << record.text.toStdString()
                                      << "\": " << faults.join(", ").toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Topics, TopicPageFonts, ::testing::ValuesIn(builtTopicClasses()),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param);
                         });

} // namespace
