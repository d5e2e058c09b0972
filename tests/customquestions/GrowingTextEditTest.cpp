// The growing text edit of the custom question dialog: its height follows its lines between its
// limits.
#include "MResizingPlainTextEdit.h"

#include <QTest>
#include <QTextDocument>

#include <gtest/gtest.h>

namespace {

// The height the edit asks for when it shows n lines: n line spacings, the document's margins
// above and below, the frame, and one pixel.
int heightForLines(const MResizingPlainTextEdit& edit, int lines, int frameOverhead)
{
    return int(edit.fontMetrics().lineSpacing() * lines + 2 * edit.document()->documentMargin() +
               frameOverhead + 1);
}

QString lines(int n)
{
    QStringList list;
    for (int i = 0; i < n; ++i)
        list << QString("line %1").arg(i + 1);
    return list.join('\n');
}

} // namespace

TEST(GrowingTextEditTest, HeightFollowsTheLinesUpToTheLimit)
{
    const struct
    {
        const char* what;
        int minLines, maxLines;
        int typedLines;
        int shownLines;
    } cases[] = {
        {"an empty answer is one line", 1, 4, 0, 1},
        {"two lines of answer", 1, 4, 2, 2},
        {"four lines", 1, 4, 4, 4},
        {"a fifth line scrolls", 1, 4, 5, 4},
        {"an empty question is five lines", 5, 8, 0, 5},
        {"seven lines of question", 5, 8, 7, 7},
        {"a question grows to eight lines at most", 5, 8, 20, 8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        MResizingPlainTextEdit edit;
        const int overhead = edit.height() - edit.viewport()->height();
        edit.setMaxLines(c.maxLines);
        edit.setMinLines(c.minLines);
        edit.resize(400, edit.sizeHint().height());
        edit.setPlainText(lines(c.typedLines));
        EXPECT_EQ(edit.shownLines(), c.shownLines);
        EXPECT_EQ(edit.sizeHint().height(), heightForLines(edit, c.shownLines, overhead));
        EXPECT_EQ(edit.minimumSizeHint(), edit.sizeHint());
        EXPECT_EQ(edit.sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
    }
}

// Typing line by line grows the edit a line at a time, then it stays; removing lines shrinks it.
TEST(GrowingTextEditTest, TypingAndDeletingLinesGrowAndShrinkIt)
{
    MResizingPlainTextEdit edit;
    edit.resize(400, edit.sizeHint().height());
    int previous = edit.sizeHint().height();
    const int oneLine = edit.fontMetrics().lineSpacing();
    for (int n = 2; n <= 6; ++n) {
        QTest::keyClick(&edit, Qt::Key_Return);
        QTest::keyClicks(&edit, "more");
        const int now = edit.sizeHint().height();
        EXPECT_EQ(now - previous, n <= 4 ? oneLine : 0) << n << " lines";
        previous = now;
    }
    edit.setPlainText("one");
    EXPECT_EQ(edit.shownLines(), 1);
    // Raising the least number of lines takes effect at once.
    edit.setMinLines(3);
    EXPECT_EQ(edit.shownLines(), 3);
}
