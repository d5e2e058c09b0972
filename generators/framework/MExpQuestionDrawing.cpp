// Layout, drawing and the answer-key line of a math-list question, and the fitting of its choices
// to one page. Layout space: 1440 units per inch, y up, so moving down the page subtracts from y.

#include "MExpQuestion.h"

#include "Fonts.h"
#include "LabelInk.h"
#include "LineHeight.h"
#include "MMathObject.h"
#include "MScratchPainter.h"
#include "MShape.h"
#include "PainterSetup.h"
#include "TickNumberClearing.h"

#include <QColor>
#include <QPainter>
#include <QPen>

#include <algorithm>
#include <limits>

namespace {

// Gaps in layout units.
constexpr int kChoiceColumnGap = 720;
// The grid puts this between rows and the one-per-line layout below each choice; fitChoicesToPage
// counts the same gap between choices, so its estimate follows any change here.
constexpr int kChoiceRowGap = 20;
// Added to the measured content width, and taken off the minimum question width to get the room
// for choices: 4320 - 576 = 3744 with several columns, 10080 - 576 = 9504 with one.
constexpr int kRightMargin = 576;
constexpr int kFigureGap = 140;
constexpr int kChoiceIndent = 200;
constexpr int kFigureIndent = 100;
constexpr int kKeyRightMargin = 360;
constexpr int kFitLabelGap = 85;
constexpr int kOneColumnMinimumWidth = 10080;
constexpr int kColumnMinimumWidth = 4320;

const QColor kAnswerRed(255, 10, 10);

QString choiceLabel(char letter)
{
    return QString::fromLatin1(&letter, 1) + QStringLiteral(")  ");
}

// The last argument makes drawTextRun measure only, so the pen at the origin is a throwaway. Text
// measured here must be drawn in baseFont() too, or positions derived from the extent will not
// match the ink.
MExtent measureText(QPainter* painter, const QString& text)
{
    QPoint pen(0, 0);
    return drawTextRun(painter, *baseFont(), text, pen, true);
}

MExtent measureList(QPainter* painter, const MMathList& list)
{
    MExtent extent;
    QPoint pen(0, 0);
    list.draw(extent, painter, pen, true);
    return extent;
}

// Draws with the pen in answer red and puts the pen back.
template <class Draw> void inAnswerRed(QPainter* painter, Draw draw)
{
    const QPen saved = painter->pen();
    // Only the colour of the copy changes, so width and style stay as the caller set them.
    QPen red = saved;
    red.setColor(kAnswerRed);
    painter->setPen(red);
    draw();
    painter->setPen(saved);
}

// The page settings are read on each call, so a new column count counts at the next layout. A size
// already cached in m_box does not follow until m_layoutValid is cleared.
int minimumQuestionWidth()
{
    return MExpQuestion::pageSettings().columns == 1 ? kOneColumnMinimumWidth : kColumnMinimumWidth;
}

} // namespace

// ---- Choice entries ----

MExtent MExpQuestion::measureChoiceEntry(QPainter* painter, int position) const
{
    // Label and content are joined into one extent, so the entry takes the larger ascent and
    // descent of the two. Drawing sets both with one pen on one baseline, which matches this.
    const MExtent label = measureText(painter, choiceLabel(choiceLetter(position)));
    return label.joinedHorizontally(measureList(painter, shownContent(position)));
}

void MExpQuestion::measureChoiceEntries(QPainter* painter, MExtent entries[kChoiceCount]) const
{
    // All five slots are written, the unused ones as empty extents, because the row and grid
    // layouts index the whole array whatever the number of shown choices.
    const int shown = shownChoiceCount();
    for (int i = 0; i < kChoiceCount; ++i)
        entries[i] = i < shown ? measureChoiceEntry(painter, i) : MExtent();
}

bool MExpQuestion::layoutChoicesInRow(const MExtent entries[kChoiceCount], QPoint& pos,
                                      int available, int xs[kChoiceCount], int ys[kChoiceCount],
                                      MSize& size, int force)
{
    const int shown = shownChoiceCount();
    // The gap is joined as an extent of width 720 with no ascent or descent, so it widens the row
    // without changing its height. Widths 500, 600 and 700 give 500 + 720 + 600 + 720 + 700 =
    // 3240.
    MExtent row = entries[0];
    for (int i = 1; i < shown; ++i)
        row.joinHorizontally(MExtent(kChoiceColumnGap, 0, 0)).joinHorizontally(entries[i]);
    // A refusal comes before any output is written, so xs, ys and size keep their values and the
    // caller can try another layout with the same arrays.
    if (!force && row.width() > available)
        return false;
    size = MSize(row.width(), row.height());
    xs[0] = pos.x();
    // All entries share one baseline, set by the tallest ascent, so that the top of the row lies
    // at pos.y.
    for (int i = 0; i < kChoiceCount; ++i)
        ys[i] = pos.y() - row.ascent();
    // Each entry starts one gap after the end of the one before: widths 500, 600 and 700 start at
    // 0, 1220 and 2540 from pos.x. Slots past the shown choices get values too, but drawChoices
    // stops before them.
    for (int i = 0; i + 1 < kChoiceCount; ++i)
        xs[i + 1] = xs[i] + entries[i].width() + kChoiceColumnGap;
    return true;
}

// Row 0 holds entries 0..firstRow-1, row 1 the next secondRow, row 2 the rest; entry j of each
// row stands in column j, as wide as the widest entry of that column.
bool MExpQuestion::layoutChoiceGrid(int firstRow, int secondRow, const QPoint& pos, int available,
                                    const MExtent entries[kChoiceCount], int xs[kChoiceCount],
                                    int ys[kChoiceCount], MSize& size, int force)
{
    // Row r covers entries rowStart[r] up to but not including rowStart[r + 1]. A 2, 2 split gives
    // 0, 2, 4, 5; a 3, 2 split gives 0, 3, 5, 5, which leaves the last row empty. The clamping
    // keeps every index within the five entries.
    const int rowStart[4] = {0, qBound(0, firstRow, kChoiceCount),
                             qBound(0, firstRow + secondRow, kChoiceCount), kChoiceCount};
    MExtent rows[3];
    int columnWidth[kChoiceCount] = {};
    for (int r = 0; r < 3; ++r) {
        for (int i = rowStart[r]; i < rowStart[r + 1]; ++i) {
            rows[r].joinHorizontally(entries[i]);
            const int column = i - rowStart[r];
            columnWidth[column] = std::max(columnWidth[column], entries[i].width());
        }
    }
    // A column of zero width adds neither width nor gap. Entries 900, 700, 600, 1100 and 800 wide,
    // set 2-2-1, make columns of 900 and 1100 and a total of 900 + 1100 + 720 = 2720.
    int width = columnWidth[0];
    for (int j = 1; j < 4; ++j) {
        if (columnWidth[j] > 0)
            width += columnWidth[j] + kChoiceColumnGap;
    }
    // Rows without height add no gap, so a grid with fewer shown choices is not measured taller
    // than its filled rows.
    int height = rows[0].height();
    for (int r = 1; r < 3; ++r) {
        if (rows[r].height() > 0)
            height += rows[r].height() + kChoiceRowGap;
    }
    if (!force && width > available)
        return false;
    size = MSize(width, height);

    // The baselines must add up to the height computed above. With pos.y 0 and three rows of
    // ascent 200 and descent 60 they fall at -200, -480 and -760; the bottom is then -820, and the
    // height 3 * 260 + 2 * 20 = 820.
    int baseline = pos.y() - rows[0].ascent();
    for (int r = 0; r < 3; ++r) {
        if (r > 0)
            baseline -= rows[r - 1].descent() + rows[r].ascent() + kChoiceRowGap;
        int x = pos.x();
        for (int i = rowStart[r]; i < rowStart[r + 1]; ++i) {
            const int column = i - rowStart[r];
            // Steps over the full width of the previous column rather than over the previous
            // entry, which is what keeps the labels of the rows aligned.
            if (column > 0)
                x += columnWidth[column - 1] + kChoiceColumnGap;
            xs[i] = x;
            ys[i] = baseline;
        }
    }
    return true;
}

bool MExpQuestion::layoutChoicesInGrid(const MExtent entries[kChoiceCount], const QPoint& pos,
                                       int available, int xs[kChoiceCount], int ys[kChoiceCount],
                                       MSize& size, int force)
{
    const int shown = shownChoiceCount();
    int xsA[kChoiceCount] = {}, ysA[kChoiceCount] = {};
    MSize sizeA;
    // The 2-2-1 grid is computed with force set, so its positions and size are there even when it
    // is too wide; whether it fits is tested separately. The results stay in local arrays until a
    // grid is chosen, so a refusal leaves the caller's arrays alone.
    layoutChoiceGrid(2, 2, pos, available, entries, xsA, ysA, sizeA, 1);
    const bool fitsA = sizeA.width <= available;
    bool useA = false;
    // With force the 2-2-1 grid is taken at any width, so the call cannot fail.
    if (force) {
        useA = true;
    } else if (shown == 4) {
        // Four choices are never set as 3 and 1.
        if (!fitsA)
            return false;
        useA = true;
    } else {
        int xsB[kChoiceCount] = {}, ysB[kChoiceCount] = {};
        MSize sizeB;
        const bool fitsB = layoutChoiceGrid(3, 2, pos, available, entries, xsB, ysB, sizeB, 0);
        // On equal height the 2-2-1 grid wins. Five entries 1000 wide and 260 high make it 2720 by
        // 820 and the 3-2 grid 4440 by 540: with 3744 available only the first fits, while with
        // 5000 the second is taken for being shorter.
        if (fitsA && (!fitsB || sizeA.height <= sizeB.height)) {
            useA = true;
        } else if (fitsB) {
            std::copy(xsB, xsB + kChoiceCount, xs);
            std::copy(ysB, ysB + kChoiceCount, ys);
            size = sizeB;
            return true;
        } else {
            return false;
        }
    }
    if (useA) {
        std::copy(xsA, xsA + kChoiceCount, xs);
        std::copy(ysA, ysA + kChoiceCount, ys);
        size = sizeA;
    }
    return useA;
}

void MExpQuestion::drawChoices(QPainter* painter, const QFont& font, const MExtent& star,
                               QPoint& pos, int& maxRight, const int xs[kChoiceCount],
                               const int ys[kChoiceCount], const MSize& size, int countWidth,
                               int measureOnly)
{
    // The block's height comes off before the measureOnly return, so measuring and drawing leave
    // pos at the same place. The entries themselves are placed by xs and ys alone.
    pos.ry() -= size.height;
    if (countWidth)
        maxRight = std::max(maxRight, pos.x() + size.width);
    if (measureOnly)
        return;
    const int shown = shownChoiceCount();
    for (int i = 0; i < shown; ++i) {
        // The label and the content share this pen: drawing the label moves it on, and the content
        // starts where the label ended.
        QPoint pen(xs[i], ys[i]);
        drawTextRun(painter, font, choiceLabel(choiceLetter(i)), pen, false);
        MExtent drawn;
        shownContent(i).draw(drawn, painter, pen, false);
        if (m_answersRevealed && i == m_answerIndex) {
            // The star hangs to the left of the label and takes no part in the layout, so
            // revealing the answers shifts no choice.
            QPoint starPen(xs[i] - star.width(), ys[i]);
            inAnswerRed(painter, [&] { drawTextRun(painter, font, "*", starPen, false); });
        }
    }
}

// ---- The question block ----

MMathList MExpQuestion::displayedAnswer() const
{
    MMathList answer;
    // The special answer stands in for the correct choice only in free response with a choices
    // figure, and not when work and answer figures are both present. With no usable answer index
    // the list stays empty.
    if (m_specialAnswer.count() > 0 && m_answerFormat == FreeResponse && m_multipleChoiceShape &&
        !(m_workShape && m_answerShape))
        answer = m_specialAnswer;
    else if (answerIndexIsValid())
        answer = m_choices[m_answerIndex];
    answer.markAsAnswer();
    return answer;
}

// The work figure stands where it stands inside the figure combined with the answer, so that
// revealing the answer does not move it.
void MExpQuestion::drawWorkFigure(QPainter* painter, const QPoint& at) const
{
    if (!m_answerShape) {
        m_workShape->paintAtBottomLeft(painter, at, false);
        return;
    }
    int workLeft = 0, workRight = 0, workBottom = 0, workTop = 0;
    int answerLeft = 0, answerRight = 0, answerBottom = 0, answerTop = 0;
    int dx = 0;
    int dy = 0;
    // The work figure shifts only where the answer reaches farther left or higher. With left edges
    // 0 and -150 and tops 1000 and 1200, it moves 150 right and 200 down. If either figure has no
    // bounds, it is painted unshifted.
    if (m_workShape->bounds(0, 0, workLeft, workRight, workBottom, workTop, false) &&
        m_answerShape->bounds(0, 0, answerLeft, answerRight, answerBottom, answerTop, false)) {
        if (answerLeft < workLeft)
            dx = workLeft - answerLeft;
        if (answerTop > workTop)
            dy = answerTop - workTop;
    }
    m_workShape->paintAtBottomLeft(painter, QPoint(at.x() + dx, at.y() - dy), false);
}

MShape MExpQuestion::revealedWorkFigure() const
{
    MShape combined("");
    if (!m_workShape)
        return combined;
    combined.addShapeCopy(*m_workShape);
    // Tick numbers are cleared only after both figures are in the combination, since the answer's
    // ink decides which work numbers go. Working on copies leaves the stored figures as they were.
    if (m_answerShape) {
        combined.addShapeCopy(*m_answerShape);
        ::leaveOutCoveredTickNumbers(combined);
    }
    return combined;
}

void MExpQuestion::drawQuestion(MSize& out, QPainter* painter, const QPoint& pos, int measureOnly,
                                int showNumber, int presentation)
{
    // The cached size answers only plain measuring calls. Drawing must run through the layout to
    // find its positions, and the presentation view has a layout of its own that never enters the
    // cache.
    if (m_layoutValid && measureOnly && !presentation) {
        out = MSize(m_box.width, m_box.height);
        return;
    }
    // Without an active painter the call falls back to measuring, so the caller still receives a
    // size.
    if (!painter || !painter->isActive())
        measureOnly = 1;
    const QFont& font = *baseFont();
    const int lineHeight = threeFifthsLineHeight(font);
    const MExtent star = measureText(painter, QStringLiteral("*"));

    // Number, prompt and statement on the first baseline.
    QString headText;
    if (showNumber && m_numbered)
        headText = QString::asprintf("%i)  ", int(m_number));
    if (m_showPrompt)
        headText += m_prompt.toQString();
    // The number, prompt and statement form one extent, so a tall fraction or figure in the
    // statement lowers the baseline of the number as well.
    const MExtent head =
        measureText(painter, headText).joinedHorizontally(measureList(painter, m_statement));
    // From here until the head's descent is taken off below, y - head.descent() is the lower edge
    // of what has been laid out. Each block that moves y must keep to this, or the next one
    // overlaps it or leaves a hole.
    int y = pos.y() - head.ascent();
    if (!measureOnly) {
        QPoint pen(pos.x(), y);
        drawTextRun(painter, font, headText, pen, false);
        MExtent drawn;
        m_statement.draw(drawn, painter, pen, false);
    }
    int maxRight = pos.x() + head.width();

    const bool freeResponse = m_answerFormat == FreeResponse;
    const bool multipleChoice = m_answerFormat == MultipleChoice;

    if (freeResponse) {
        layOutQuestionGraph(painter, pos.x(), y, head.descent(), maxRight, measureOnly);
        layOutNumberLine(painter, pos.x(), y, head.descent(), maxRight, measureOnly);
    }

    // Work figure, with the answer figure over it once answers are revealed.
    if (m_workShape && (freeResponse || (m_alwaysShowWorkShape && !m_multipleChoiceShape))) {
        MShape combined("");
        combined.addShapeCopy(*m_workShape);
        // The answer figure is measured even while answers are hidden, so the question keeps one
        // size and revealing the answer does not push later content down.
        if (m_answerShape)
            combined.addShapeCopy(*m_answerShape);
        const QSize figure = combined.size();
        if (!measureOnly) {
            const QPoint at(pos.x() + kFigureIndent, y - head.descent() - kFigureGap);
            if (m_answersRevealed)
                revealedWorkFigure().paintAtBottomLeft(painter, at, false);
            else
                drawWorkFigure(painter, at);
        }
        // With y -200, a head descent of 60 and a figure 1000 high, the figure starts at -200 - 60
        // - 140 = -400 and y becomes -1340; less the descent that is -1400, the figure's lower
        // edge.
        y -= figure.height() + kFigureGap;
        maxRight = std::max(maxRight, pos.x() + figure.width());
    }

    if (m_multipleChoiceShape && multipleChoice) {
        const QSize figure = m_multipleChoiceShape->size();
        if (!measureOnly) {
            const QPoint at(pos.x() + kFigureIndent, y - head.descent() - kFigureGap);
            m_multipleChoiceShape->paintAtBottomLeft(painter, at, false);
        }
        y -= figure.height() + kFigureGap;
        maxRight = std::max(maxRight, pos.x() + figure.width());
    }

    // The written answer sits in the trailing space and does not change the measured size.
    if (freeResponse && m_answersRevealed && !measureOnly && m_numbered &&
        (!m_questionGraph || !answerHasGraph()) && (!m_numberLine || !answerHasNumberLine()) &&
        (!m_workShape || !m_answerShape || m_stillShowAnswer)) {
        const MMathList answer = displayedAnswer();
        const MExtent r = measureList(painter, answer);
        QPoint pen;
        // An answer that fits the trailing space goes below the question, lowered by a third of
        // the spare height but by no more than lineHeight: 900 of space and an answer 300 high
        // allow at most 200. A taller one is set to the right of the statement's width, at the
        // current y.
        if (r.height() < m_spaceTrailing) {
            const int gap = std::min((m_spaceTrailing - r.height()) / 3, lineHeight);
            pen = QPoint(pos.x() + 3 * lineHeight, y - gap - head.descent() - r.ascent());
        } else {
            pen = QPoint(pos.x() + head.width() + lineHeight, y);
        }
        inAnswerRed(painter, [&] {
            MExtent drawn;
            answer.draw(drawn, painter, pen, false);
        });
    }

    // From here on y is the lower edge itself and no longer a baseline, which is what the choice
    // layouts expect as their top.
    y -= head.descent();

    if (multipleChoice && !m_suppressChoices) {
        y -= lineHeight / 2;
        const int x0 = pos.x() + kChoiceIndent;
        // Choices may use the width already taken by the statement or a figure when that exceeds
        // the minimum: 5000 units of content in a multi-column page give 5000 instead of 3744.
        const int available = std::max(maxRight - pos.x(), minimumQuestionWidth() - kRightMargin);
        int xs[kChoiceCount] = {};
        int ys[kChoiceCount] = {};
        MSize choices;
        QPoint at(x0, y);
        MExtent entries[kChoiceCount];
        measureChoiceEntries(painter, entries);
        // The layouts are tried from the flattest on: one row, then a grid, then one choice per
        // line. Presentation skips the row and forces the grid, so it never reaches the list.
        if (!presentation && layoutChoicesInRow(entries, at, available, xs, ys, choices, 0)) {
            drawChoices(painter, font, star, at, maxRight, xs, ys, choices, 0, measureOnly);
            y = at.y();
        } else if (layoutChoicesInGrid(entries, at, available, xs, ys, choices, presentation)) {
            // Passing presentation as countWidth lets the forced grid, which may exceed the
            // available width, widen the question. Outside presentation a grid has passed the
            // width test and is not counted.
            drawChoices(painter, font, star, at, maxRight, xs, ys, choices, presentation,
                        measureOnly);
            y = at.y();
        } else {
            // One per line.
            const int shown = shownChoiceCount();
            for (int i = 0; i < shown; ++i) {
                const MExtent& entry = entries[i];
                // y is a top edge when an entry begins: the ascent leads to its baseline, and the
                // descent with the gap to the top of the next. The last entry is followed by a gap
                // too, so the measured height includes it.
                y -= entry.ascent();
                if (!measureOnly) {
                    if (m_answersRevealed && i == m_answerIndex) {
                        QPoint starPen(x0 - star.width(), y);
                        inAnswerRed(painter,
                                    [&] { drawTextRun(painter, font, "*", starPen, false); });
                    }
                    QPoint pen(x0, y);
                    drawTextRun(painter, font, choiceLabel(choiceLetter(i)), pen, false);
                    MExtent drawn;
                    shownContent(i).draw(drawn, painter, pen, false);
                }
                y -= entry.descent() + kChoiceRowGap;
                maxRight = std::max(maxRight, x0 + entry.width());
            }
        }
    }

    // 64 bits: the trailing space may be as tall as the tallest paper.
    const qint64 height = qint64(pos.y()) - y + m_spaceTrailing;
    // Content 3000 wide in a multi-column page gives 3576 and is raised to 4320; content 4000 wide
    // gives 4576. The height is kept between 0 and the largest int before it is narrowed.
    const MSize size(std::max(maxRight - pos.x() + kRightMargin, minimumQuestionWidth()),
                     int(std::clamp<qint64>(height, 0, std::numeric_limits<int>::max())));
    if (presentation) {
        out = size;
        return;
    }
    // The box is filled once and then reported even by later drawing calls, so the size stays
    // constant until something clears m_layoutValid. Whatever changes the content or its
    // measurements has to clear it.
    if (!m_layoutValid) {
        m_box.width = size.width;
        m_box.height = size.height;
        m_layoutValid = 1;
    }
    out = MSize(m_box.width, m_box.height);
}

// ---- Answer key ----

void MExpQuestion::answerKeyEntryParts(QString& text, MMathList& answer) const
{
    // An unnumbered question and the letter forms leave answer untouched, so callers pass in an
    // empty list.
    if (!m_numbered) {
        text = QStringLiteral("***");
    } else if (m_answerFormat == FreeResponse) {
        text = QString::asprintf("%i)  ", int(m_number));
        // Unlike in displayedAnswer, the presence of work and answer figures plays no part in
        // choosing the special answer here.
        if (m_specialAnswer.count() > 0 && m_multipleChoiceShape)
            answer = m_specialAnswer;
        else if (answerIndexIsValid())
            answer = m_choices[m_answerIndex];
    } else {
        // Multiple choice, and a format never chosen, print the letter of the correct position.
        const char letter = answerIndexIsValid() ? choiceLetter(m_answerIndex) : '?';
        text = QString::asprintf("%i)  ", int(m_number)) + QString::fromLatin1(&letter, 1);
    }
}

void MExpQuestion::drawAnswerKeyEntry(MSize& out, QPainter* painter, const QPoint& pos,
                                      int measureOnly)
{
    if (!painter || !painter->isActive())
        measureOnly = 1;
    QString text;
    MMathList answer;
    answerKeyEntryParts(text, answer);
    const MExtent total =
        measureText(painter, text).joinedHorizontally(measureList(painter, answer));
    const int baseline = pos.y() - total.ascent();
    if (!measureOnly) {
        QPoint pen(pos.x(), baseline);
        drawTextRun(painter, *baseFont(), text, pen, false);
        MExtent drawn;
        answer.draw(drawn, painter, pen, false);
    }
    const int right = pos.x() + total.width();
    // The baseline terms reduce to ascent plus descent, to which the figures' extra ink is added:
    // 200 + 60 with 30 of ink below gives a height of 290.
    out = MSize(std::max(right - pos.x() + kKeyRightMargin, MQuestion::kKeyEntryMinimumWidth),
                pos.y() - (baseline - total.descent()) + keyFigureInkBelow(painter, answer, total));
}

int MExpQuestion::keyFigureInkBelow(QPainter* painter, const MMathList& answer,
                                    const MExtent& entry)
{
    // The key's rows stack on their entries' extents, and a figure's extent is its bounds: an
    // axis's arrowhead at a plane's lower edge printed its mitred tip into the next row's text.
    qint64 deepest = entry.descent();
    // Starting from the entry's own descent means only the excess counts and the result is never
    // negative. With an entry descent of 300, a figure reaching 300 plus 25 of outline gives 25,
    // while one reaching 200 plus 25 gives 0.
    for (int i = 0; i < answer.count(); ++i) {
        const MMathObject* item = answer.itemAt(i);
        if (!item || item->kind() != MMathObject::KindShape || !item->shape())
            continue;
        MExtent figure;
        QPoint at(0, 0);
        item->shape()->drawInline(figure, painter, at, true);
        deepest =
            std::max(deepest, qint64(figure.descent()) + outlineInkBelowBounds(*item->shape()));
    }
    return int(std::min<qint64>(deepest - entry.descent(), std::numeric_limits<int>::max()));
}

// Measures the same parts in the same way as drawAnswerKeyEntry, so the result is exactly how far
// below pos.y that method puts its baseline. The two must change together.
int MExpQuestion::answerKeyEntryAscent(QPainter* painter)
{
    QString text;
    MMathList answer;
    answerKeyEntryParts(text, answer);
    return measureText(painter, text).joinedHorizontally(measureList(painter, answer)).ascent();
}

// ---- Presentation and page fitting ----

bool MExpQuestion::prefersGridChoices(int maxWidth)
{
    MScratchPainter scratch;
    MExtent entries[kChoiceCount];
    measureChoiceEntries(scratch.get(), entries);
    int xs[kChoiceCount] = {};
    int ys[kChoiceCount] = {};
    MSize size;
    // Because the layout is forced, the 50000 refuses nothing and size is always filled in. A grid
    // exactly maxWidth wide does not count as preferred.
    layoutChoiceGrid(2, 2, QPoint(0, 0), 50000, entries, xs, ys, size, 1);
    return size.width < maxWidth;
}

void MExpQuestion::fitChoicesToPage()
{
    // Questions with a graph, a number line or a choices figure keep their choice count and
    // trailing space; the sum below does not include such parts.
    if (m_questionGraph || m_numberLine || m_answerGraph || m_multipleChoiceShape)
        return;
    const int pageHeight = pageSettings().printableHeight;
    MScratchPainter scratch;
    QPainter* painter = scratch.get();

    int total = measureList(painter, m_statement).height() + kFitLabelGap;
    // The work figure counts only when it is shown along with the choices, and then together with
    // the answer figure, as drawQuestion measures it.
    if (m_workShape && m_alwaysShowWorkShape) {
        MShape figure(*m_workShape);
        if (m_answerShape)
            figure.addShapeCopy(*m_answerShape);
        total += kFigureGap + figure.size().height();
    }
    const MExtent label = measureText(painter, QStringLiteral("A)"));
    // Runs over the positions allowed by m_maxChoices, not just those shown now, so choices that
    // could be switched on later are tested as well.
    const int positions = qBound(0, int(m_maxChoices), int(kChoiceCount));
    for (int i = 0; i < positions; ++i) {
        total += label.joinedHorizontally(measureList(painter, shownContent(i))).height();
        if (i > 0)
            total += kChoiceRowGap;
        // Never below two choices, never at or below the correct answer.
        if (i >= 2 && i > m_answerIndex && total >= pageHeight) {
            // Position i is the first that no longer fits, so positions 0 to i - 1 remain:
            // overflow at i = 3 leaves three choices. With the answer at 3 that position is passed
            // over and the cut can only come at 4. Lowering the shown number may move the correct
            // answer, so m_answerIndex must not be relied on after this.
            setMaxChoices(i);
            if (i < m_numChoices)
                setNumChoices(i);
            // The cached box was measured with more choices and would otherwise still be reported
            // by drawQuestion.
            m_layoutValid = 0;
            break;
        }
    }
    // Trailing space is cut to what the page has left: a page of 14000 with 13000 used turns 1440
    // into 1000. It is never enlarged, and stays as it is when the content is taller than the
    // page.
    if (m_answerFormat == MultipleChoice && total <= pageHeight &&
        pageHeight - total < m_spaceTrailing)
        setSpaceTrailing(pageHeight - total);
}
