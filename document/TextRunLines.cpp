/*
 * Breaks text greedily: each pass takes as much as fits on the current line, up to a blank where
 * there is one, and carries the rest to the next pass. The measuring function is passed in, so the
 * loop itself needs no painter; wrapTextRun supplies a measure built on drawTextRun.
 */
#include "TextRunLines.h"

#include "Fonts.h"
#include "MExtent.h"

namespace {

// The longest prefix of text (at least one character) no wider than width.
int charactersThatFit(const QString& text, const std::function<int(const QString&)>& measure,
                      int width)
{
    // A binary search, which relies on a longer prefix never being narrower. Middle is rounded up
    // so that low moves on: with low 3 and high 4 it tests 4, while rounding down would test 3 for
    // ever.
    int low = 1;
    int high = text.size();
    while (low < high) {
        const int middle = (low + high + 1) / 2;
        if (measure(text.left(middle)) <= width)
            low = middle;
        else
            high = middle - 1;
    }
    return low;
}

} // namespace

QStringList wrapText(const QString& text, const std::function<int(const QString&)>& measure,
                     const std::function<int(int line)>& widthOfLine)
{
    QStringList lines;
    QString rest = text;
    while (!rest.isEmpty()) {
        const int width = widthOfLine(lines.size());
        if (measure(rest) <= width) {
            lines << rest;
            break;
        }
        // The last blank that still leaves the line inside its width.
        int breakAt = -1;
        for (int i = rest.indexOf(QLatin1Char(' '), 1); i > 0;
             i = rest.indexOf(QLatin1Char(' '), i + 1)) {
            if (measure(rest.left(i)) > width)
                break;
            breakAt = i;
        }
        if (breakAt > 0) {
            QString line = rest.left(breakAt);
            while (line.endsWith(QLatin1Char(' ')))
                line.chop(1);
            lines << line;
            rest = rest.mid(breakAt + 1);
        } else {
            const int count = charactersThatFit(rest, measure, width);
            lines << rest.left(count);
            rest = rest.mid(count);
        }
        // Without this, several blanks at a break would indent the next line.
        while (rest.startsWith(QLatin1Char(' ')))
            rest.remove(0, 1);
    }
    // Only empty text arrives here without a line; it gives one empty line.
    if (lines.isEmpty())
        lines << text;
    return lines;
}

QStringList wrapTextRun(QPainter* painter, const QFont& font, const QString& text,
                        const std::function<int(int line)>& widthOfLine)
{
    const auto measure = [painter, &font](const QString& run) {
        QPoint pen;
        return drawTextRun(painter, font, run, pen, true).width();
    };
    return wrapText(text, measure, widthOfLine);
}
