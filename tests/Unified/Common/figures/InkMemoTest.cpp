// The ink records: a remembered ink extent is the one a fresh painting gives, also for contents
// that differ from an earlier one in a single attribute, and a content one thread painted is not
// painted again on another.
#include "MInkMemo.h"

#include "MExpression.h"
#include "MFancyText.h"
#include "MMathList.h"
#include "MMathObject.h"

#include <QByteArray>

#include <gtest/gtest.h>

#include <functional>
#include <thread>
#include <vector>

namespace {

const char* const kTimes = "Times New Roman";
const int kWhite = 0xFFFFFF;

MMathList runList(const char* text, int styleBits, int points, int colour)
{
    return MMathList(MMathObject(MFancyText(CString(text), styleBits, points, kTimes, colour)));
}

MMathList textList(const char* text, const std::function<void(MMathList&)>& style)
{
    MMathList list{MMathObject(CString(text))};
    style(list);
    return list;
}

MMathList expressionList(const char* text, int size)
{
    MMathList list{MMathObject(MExpression(text))};
    list.setFontSize(size);
    return list;
}

// Neighbours differ in one attribute only, so a key that missed it would hand the second the
// first one's ink.
std::vector<MMathList> labelTable()
{
    std::vector<MMathList> table;
    table.push_back(runList("A", MFancyText::Italic, 9, 0));
    table.push_back(runList("A", 0, 9, 0));
    table.push_back(runList("A", MFancyText::Bold, 9, 0));
    table.push_back(runList("A", MFancyText::Bold, 14, 0));
    table.push_back(runList("A", MFancyText::Bold, 14, kWhite));
    table.push_back(runList("A", MFancyText::Underline, 14, 0));
    table.push_back(runList("AB", MFancyText::Underline, 14, 0));
    table.push_back(textList("x", [](MMathList&) {}));
    table.push_back(textList("x", [](MMathList& l) { l.setFontSize(360); }));
    table.push_back(textList("x", [](MMathList& l) { l.setFontWeight(700); }));
    table.push_back(textList("x", [](MMathList& l) { l.setItalic(1); }));
    table.push_back(textList("x", [](MMathList& l) { l.setUnderline(1); }));
    table.push_back(textList("x", [](MMathList& l) { l.setColor(kWhite); }));
    table.push_back(expressionList("2x+3", 180));
    table.push_back(expressionList("2x+3", 240));
    table.push_back(expressionList("sqrt(x)", 240));
    table.push_back(expressionList("x^2", 240));
    return table;
}

struct Measured
{
    MExtent remembered;
    MExtent fresh;
};

// Twice over the table: the first round paints, the second answers from the record.
std::vector<Measured> measureTable()
{
    const std::vector<MMathList> table = labelTable();
    std::vector<Measured> out;
    for (int round = 0; round < 2; ++round)
        for (const MMathList& content : table) {
            const MMathList copy(content);
            out.push_back({MInkMemo::inkExtent(content), copy.measureInk()});
        }
    return out;
}

void expectSame(const MExtent& a, const MExtent& b, size_t row)
{
    EXPECT_EQ(a.width(), b.width()) << "row " << row;
    EXPECT_EQ(a.height(), b.height()) << "row " << row;
    EXPECT_EQ(a.descent(), b.descent()) << "row " << row;
}

TEST(InkMemo, RememberedInkEqualsAFreshPaintingOnEveryThread)
{
    std::vector<Measured> results[2];
    std::thread workers[2];
    for (int i = 0; i < 2; ++i)
        workers[i] = std::thread([&results, i] { results[i] = measureTable(); });
    for (std::thread& worker : workers)
        worker.join();

    const size_t rows = labelTable().size();
    for (const std::vector<Measured>& result : results) {
        ASSERT_EQ(result.size(), 2 * rows);
        for (size_t row = 0; row < result.size(); ++row)
            expectSame(result[row].remembered, result[row].fresh, row);
    }
    // The table only catches a missing attribute where the attribute changes the ink.
    const std::vector<Measured>& r = results[0];
    const auto differ = [&](size_t a, size_t b) {
        return r[a].fresh.width() != r[b].fresh.width() ||
               r[a].fresh.height() != r[b].fresh.height() ||
               r[a].fresh.descent() != r[b].fresh.descent();
    };
    for (size_t row : {3u, 4u, 5u, 6u, 8u, 11u, 12u, 14u, 15u, 16u})
        EXPECT_TRUE(differ(row - 1, row)) << "row " << row;
    EXPECT_EQ(r[4].fresh.width(), 0); // white on white leaves no ink
}

TEST(InkMemo, RecordStaysBoundedAndRight)
{
    std::thread worker([] {
        for (int n = 0; n <= MInkMemo::kMaxEntries + 8; ++n) {
            // One point high: small images, so filling the record stays quick.
            MMathList content{MMathObject(MExpression(n))};
            content.setFontSize(20);
            const MExtent remembered = MInkMemo::inkExtent(content);
            ASSERT_LE(MInkMemo::size(), MInkMemo::kMaxEntries);
            if (n % 256 == 0 || n > MInkMemo::kMaxEntries)
                expectSame(remembered, MMathList(content).measureInk(), size_t(n));
        }
        EXPECT_EQ(MInkMemo::size(), 9);
    });
    worker.join();
}

// A content no other test (nor an earlier repetition of this one) measures, painted on one
// thread, then asked for on a second (whose own record has never seen it) and on a third with
// one attribute changed.
TEST(InkMemo, AContentPaintedOnOneThreadIsNotPaintedAgainOnAnother)
{
    static int repetition = 0;
    const QByteArray text = "7y-" + QByteArray::number(19 + 2 * ++repetition);
    const MMathList content = expressionList(text.constData(), 220);
    MExtent first;
    std::thread([&] { first = MInkMemo::inkExtent(content); }).join();

    struct Seen
    {
        MExtent remembered;
        MExtent fresh;
        qint64 paintedMeanwhile = -1;
        int recordSize = -1;
    };
    auto askOnAnotherThread = [](const MMathList& asked) {
        Seen seen;
        std::thread([&] {
            const qint64 before = MInkMemo::paintings();
            seen.remembered = MInkMemo::inkExtent(asked);
            seen.paintedMeanwhile = MInkMemo::paintings() - before;
            seen.recordSize = MInkMemo::size();
            seen.fresh = MMathList(asked).measureInk();
        }).join();
        return seen;
    };
    const Seen second = askOnAnotherThread(content);
    EXPECT_EQ(second.paintedMeanwhile, 0);
    EXPECT_EQ(second.recordSize, 1);
    expectSame(second.remembered, first, 0);
    expectSame(second.remembered, second.fresh, 0);

    const Seen changed = askOnAnotherThread(expressionList(text.constData(), 240));
    EXPECT_EQ(changed.paintedMeanwhile, 1);
    expectSame(changed.remembered, changed.fresh, 1);
    EXPECT_NE(changed.remembered.width(), first.width());
}

} // namespace
