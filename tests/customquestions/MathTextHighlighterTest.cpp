// The mark-up highlighter: which characters of a typed text show as math, and typed text of any
// shape highlighted without fault.
#include "MMathTextSyntaxHighlighter.h"
#include "RandomNumbers.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <gtest/gtest.h>

#include <string>

namespace {

// Each character of the text as '#' (math format) or '.', lines joined by '|'.
std::string formattedMap(const QString& text)
{
    QTextDocument document;
    auto* highlighter = new MMathTextSyntaxHighlighter(&document);
    document.setPlainText(text);
    highlighter->rehighlight();
    std::string map;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (block != document.begin())
            map += '|';
        std::string line(size_t(block.length() - 1), '.');
        for (const QTextLayout::FormatRange& range : block.layout()->formats()) {
            EXPECT_EQ(range.format.fontWeight(), QFont::Bold);
            EXPECT_EQ(range.format.foreground().color(), QColor(Qt::blue));
            for (int i = range.start; i < range.start + range.length; ++i)
                line.at(size_t(i)) = '#';
        }
        map += line;
    }
    return map;
}

} // namespace

TEST(MathTextHighlighterTest, OutermostBracketSpansShowAsMath)
{
    const struct
    {
        const char* text;
        const char* map;
    } cases[] = {
        {"plain words", "..........."},
        {"[4] is between [-sqrt(9)] and [3^2]", "###............##########.....#####"},
        {"[[sum from [ n = 1 ] to [ 6 ] of [ x ]]]", "########################################"},
        {"a \\[b] c", "........"},
        {"stray ] then [x]", ".............###"},
        {"open [x^2\nstill] out", ".....####|######...."},
        {"[a\n\nb]", "##||##"},
        {"[unclosed", "#########"},
        {"\\[[x]]", "..###."},
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(formattedMap(QString::fromUtf8(c.text)), c.map);
    }
}

// A span opened on one line carries to the next through the block state, which returns to 0.
TEST(MathTextHighlighterTest, BlockStateIsTheCountOfOpenBrackets)
{
    QTextDocument document;
    auto* highlighter = new MMathTextSyntaxHighlighter(&document);
    document.setPlainText("[a [b\n] c]\nd] [");
    highlighter->rehighlight();
    const int states[] = {2, 0, 1};
    int i = 0;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next(), ++i)
        EXPECT_EQ(block.userState(), states[i]) << "line " << i;
    EXPECT_EQ(i, 3);
}

// Random texts of brackets, escapes, letters and line breaks, each checked against a count made
// character by character: a character is math when brackets are open before it, or when it is an
// unescaped "[" itself.
TEST(MathTextHighlighterTest, RandomTextsMatchACharacterByCharacterCount)
{
    const char alphabet[] = "[]\\a\n ";
    for (quint32 seed = 1; seed <= 300; ++seed) {
        threadSrand(seed);
        const int length = randomInt(0, 60);
        QString text;
        for (int i = 0; i < length; ++i)
            text += QLatin1Char(alphabet[randomInt(0, 5)]);
        std::string expected;
        int depth = 0;
        for (int i = 0; i < text.size(); ++i) {
            const QChar c = text.at(i);
            if (c == '\n') {
                expected += '|';
                continue;
            }
            const bool opening = c == '[' && (i == 0 || text.at(i - 1) != '\\');
            expected += depth > 0 || opening ? '#' : '.';
            if (opening)
                ++depth;
            else if (c == ']')
                depth = depth > 0 ? depth - 1 : 0;
        }
        EXPECT_EQ(formattedMap(text), expected) << "seed " << seed << ": " << text.toStdString();
    }
}
