// Topics whose figures' labels stand beside lines, arcs and circles met at any angle keep every
// label's printed ink off the figure's strokes: the page shrinks a figure and leaves its text its
// size, so ink that only grazes a stroke at full size prints touching it.
#include "TopicTestSupport.h"

#include "LabelInk.h"
#include "MExpQuestion.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MShape.h"
#include "MVerticalList.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// One printer dot at 300 dpi in figure units (1440 an inch): ink nearer than that prints joined.
constexpr double kPrinterDot = 1440.0 / 300.0;

// The figures the list shows, in its vertical lists too.
void collectFigures(const MMathList& list, std::vector<const MShape*>& out)
{
    for (int i = 0; i < list.count(); ++i) {
        const MMathObject* item = list.itemAt(i);
        if (!item)
            continue;
        if (const MShape* shape = item->shape())
            out.push_back(shape);
        if (const MVerticalList* lines = item->verticalList()) {
            for (int k = 0; k < lines->count(); ++k) {
                if (const MMathList* line = lines->lineAt(k))
                    collectFigures(*line, out);
            }
        }
    }
}

struct InkCase
{
    const char* className;
    int seeds;
    // Printer dots the ink keeps off at full size: two for figures the page shows shrunk.
    double dots;
};

TEST(LabelInkClearanceTopic, LabelsPrintClearOfTheStrokes)
{
    const InkCase cases[] = {
        {"MTriangleAngleBisectorsGenerator", 60, 1},
        {"MSecantTangentAnglesGenerator", 60, 1},
        {"MArcsCentralAnglesGenerator", 60, 1},
        {"MClassifyAnglesGenerator", 60, 2},
        {"MCirclesGenerator", 60, 2},
        {"MInscribedAnglesGenerator", 60, 1},
        {"MTrigonometryAreaGenerator", 60, 1},
        {"MPropertiesParallelogramsGenerator", 60, 1},
        {"MParallelLinesGenerator", 60, 2},
        {"MTriangleMediansGenerator", 60, 1},
    };
    for (const InkCase& row : cases) {
        // Some presets ask in words or numbers alone; each class draws figures in some.
        int figures = 0;
        for (TopicStart preset : {TopicStart::Easy, TopicStart::Medium, TopicStart::Hard}) {
            for (int format : {8, 9}) {
                std::unique_ptr<MGenerator> set = makeTopicSet(row.className, preset, format);
                ASSERT_TRUE(set) << row.className;
                QStringList touching;
                for (int seed = 1; seed <= row.seeds; ++seed) {
                    std::unique_ptr<MExpQuestion> question = makeTopicQuestion(*set, quint32(seed));
                    ASSERT_TRUE(question) << row.className << " seed " << seed;
                    const auto check = [&](const MMathList& list) {
                        std::vector<const MShape*> shown;
                        collectFigures(list, shown);
                        for (const MShape* figure : shown) {
                            ++figures;
                            if (!labelsClearOfInk(*figure, row.dots * kPrinterDot))
                                touching << QString::number(seed);
                        }
                    };
                    check(question->statement());
                    for (int c = 0; c < 5; ++c) {
                        MMathList choice;
                        if (question->getChoice(c, choice))
                            check(choice);
                    }
                }
                const std::string where = std::string(row.className) + " " +
                                          topicStartName(preset) + " format " +
                                          std::to_string(format);
                EXPECT_TRUE(touching.isEmpty())
                    << where << ": seeds " << touching.join(", ").toStdString();
            }
        }
        EXPECT_GT(figures, 100) << row.className;
    }
}

} // namespace
