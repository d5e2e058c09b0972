#include "MMathTextSyntaxHighlighter.h"

#include <QBrush>
#include <QFont>

#include <climits>

MMathTextSyntaxHighlighter::MMathTextSyntaxHighlighter(QTextDocument* document)
    : QSyntaxHighlighter(document)
{
    m_mathFormat.setFontWeight(QFont::Bold);
    m_mathFormat.setForeground(QBrush(Qt::blue, Qt::SolidPattern));
}

// depth := open brackets so far, starting from the previous block's count.
//   '[' not after '\' : depth 0 starts a span; depth + 1
//   ']'               : depth - 1; at 0 the span ends here; below 0 back to 0
// A span still open at the block's end is formatted to the end and carried to the next block.
void MMathTextSyntaxHighlighter::highlightBlock(const QString& text)
{
    const int previous = previousBlockState();
    int depth = previous > 0 ? previous : 0;
    int start = 0;
    const int length = text.size();
    for (int i = 0; i < length; ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('[')) {
            if (i > 0 && text.at(i - 1) == QLatin1Char('\\'))
                continue;
            if (depth == 0)
                start = i;
            // Saturates rather than wrapping: a block of a billion brackets stays positive.
            if (depth < INT_MAX)
                ++depth;
        } else if (c == QLatin1Char(']')) {
            --depth;
            if (depth == 0)
                setFormat(start, i - start + 1, m_mathFormat);
            else if (depth < 0)
                depth = 0;
        }
    }
    if (depth > 0)
        setFormat(start, length - start, m_mathFormat);
    setCurrentBlockState(depth);
}
