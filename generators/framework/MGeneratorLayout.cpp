// Laying a question set out on the pages: its directions kept with their first question, the
// compact block of a lone question under its own directions, the answer-key entries and the hit
// tests of the screen view. Units are 1/1440 inch with y up.

#include "MGenerator.h"

#include "CObList.h"
#include "MAnswerKeyRows.h"
#include "MAssignmentContext.h"
#include "MExtent.h"
#include "MLayoutCursor.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MQuestion.h"
#include "NumericHelpers.h"

#include <algorithm>
#include <limits>

namespace {

// Space between a set's directions and its first question.
constexpr int kDirectionsGap = 200;
// Kept free beside directions that share the page width with other items.
constexpr int kColumnGutter = 200;
constexpr int kBoldWeight = 700;

// Heights summed over many questions, held to 32 bits.
int heightSum(qint64 a, qint64 b, qint64 c = 0)
{
    return int(std::clamp<qint64>(a + b + c, std::numeric_limits<int>::min(),
                                  std::numeric_limits<int>::max()));
}

// pageFilter 0 draws everything; otherwise only what lands on that page.
bool pagePasses(int page, int pageFilter)
{
    return pageFilter == 0 || page == pageFilter;
}

MSize measuredQuestion(MQuestion* question, QPainter* painter)
{
    MSize size;
    question->drawQuestion(size, painter, QPoint(0, 0), 1, 1, 0);
    return size;
}

// Nothing has been placed on the cursor's page yet.
bool atTopOfEmptyPage(const MLayoutCursor& cursor)
{
    return cursor.nextX() == cursor.marginLeft() && cursor.rowTop() == -cursor.marginTop() &&
           cursor.rowBottom() == -cursor.marginTop();
}

void placeBox(MPlacedBox& box, const QPoint& pos, int width, int height, int page)
{
    box.x = pos.x();
    box.y = pos.y();
    box.width = width;
    box.height = height;
    box.page = page;
}

} // namespace

// ---- Directions ----

MMathList MGenerator::directionsList(QPainter* painter, int columns) const
{
    int width = MAssignmentContext::current().printableWidth();
    if (columns == 2)
        width = width / 2 - kColumnGutter;
    else if (columns == 3)
        width = width / 3 - kColumnGutter;

    // Directions are bracket mark-up like any statement. The list is made bold before it is
    // wrapped (setText's steps with the weight in between), so the lines are measured as drawn.
    MMathList list;
    const CString text = directions();
    if (!text.isEmpty()) {
        list.parseMarkup(text);
        list.setFontWeight(kBoldWeight);
        list.wrapToWidth(mulDiv(width, 35, 40), painter);
        list.invalidateCache(1);
    }
    return list;
}

MExtent MGenerator::drawDirections(QPainter* painter, const QPoint& pos, int measureOnly,
                                   int columns)
{
    const MMathList list = directionsList(painter, columns);
    MExtent extent;
    QPoint pen(pos);
    list.draw(extent, painter, pen, measureOnly || !painter);
    return extent;
}

int MGenerator::questionsUnderDirections() const
{
    const CObList& sets = MAssignmentContext::current().setsInOrder();
    CPtrList::Position position = sets.positionOf(this);
    // Only sets of the document share directions; a set outside it stands alone.
    if (!position)
        return questionCount();
    const CString own = directions();
    int count = 0;
    while (position) {
        const auto* set =
            dynamic_cast<const MGenerator*>(static_cast<CObject*>(sets.next(position)));
        if (!set)
            continue;
        if (set != this && set->directions() != own)
            break;
        count += set->questionCount();
    }
    return count;
}

// ---- Laying out a set ----

MSize MGenerator::drawQuestions(QPainter* painter, MLayoutCursor& cursor,
                                int sameDirectionsAsPrevious, int pageFilter, MGenerator* nextSet)
{
    if (m_questions.isEmpty()) {
        // Nothing of this set is on the pages, so no click may find its directions.
        m_directionsBox.reset();
        return MSize();
    }
    if (usesCompactLayout(painter, cursor, sameDirectionsAsPrevious, nextSet))
        return drawDirectionsWithFirstQuestion(painter, cursor, pageFilter);

    MSize result;
    if (!sameDirectionsAsPrevious && hasDirections()) {
        const MExtent measured = drawDirections(painter, QPoint(0, 0), 1, 1);
        const MSize block(measured.width(), heightSum(measured.height(), kDirectionsGap));
        const MSize first = measuredQuestion(m_questions.first(), painter);
        // Directions never stay at a page's foot without their first question. On a page that
        // is still empty a new one would only leave a blank page behind.
        const MSize together(block.width, heightSum(block.height, first.height));
        if (!cursor.fitsOnPage(together, 1, m_questions.first()->spaceTrailing()) &&
            !atTopOfEmptyPage(cursor))
            cursor.newPage();

        MSize cell(block);
        QPoint pos;
        cursor.place(cell, pos, 1);
        if (pagePasses(cursor.page(), pageFilter)) {
            const MExtent drawn =
                drawDirections(painter, QPoint(pos.x(), pos.y() - measured.ascent()), 0, 1);
            placeBox(m_directionsBox, pos, drawn.width(), drawn.height() + kDirectionsGap,
                     cursor.page());
        }
        result = block;
    } else {
        // The directions are not printed with this set: a box from an earlier pass would
        // answer clicks where other items now stand.
        m_directionsBox.reset();
    }

    for (MQuestion* question : m_questions) {
        const MSize size = measuredQuestion(question, painter);
        MSize cell(size);
        QPoint pos;
        cursor.place(cell, pos, 0, question->spaceTrailing());
        MPlacedBox& box = question->box();
        box.x = pos.x();
        box.y = pos.y();
        box.page = cursor.page();
        if (pagePasses(cursor.page(), pageFilter)) {
            MSize drawn;
            question->drawQuestion(drawn, painter, pos, 0, 1, 0);
        }
        result.height = heightSum(result.height, size.height);
    }
    return result;
}

// ---- The compact layout ----

bool MGenerator::usesCompactLayout(QPainter* painter, const MLayoutCursor& cursor,
                                   int sameDirectionsAsPrevious, MGenerator* nextSet)
{
    if (m_questions.isEmpty() || sameDirectionsAsPrevious || !hasDirections())
        return false;
    if (MAssignmentContext::current().tightLayout() != 1)
        return false;
    if (nextSet && (!nextSet->hasDirections() || nextSet->directions() == directions()))
        return false;
    if (!cursor.rowIsFull() && directionsFitWithFirstQuestion(painter, cursor))
        return true;
    // Two lone questions share a row even when this one has to open it.
    if (!nextSet || questionsUnderDirections() != 1)
        return false;
    MLayoutCursor advanced(cursor);
    placeDirectionsWithFirstQuestion(painter, cursor, advanced);
    return nextSet->directionsFitWithFirstQuestion(painter, advanced);
}

bool MGenerator::placeDirectionsWithFirstQuestion(QPainter* painter, const MLayoutCursor& cursor,
                                                  MLayoutCursor& advancedCursor)
{
    // A set without questions has no block, even when a following set lends it one question.
    if (m_questions.isEmpty() || questionsUnderDirections() != 1 || !hasDirections())
        return false;
    const MExtent directionsExtent = drawDirections(painter, QPoint(0, 0), 1, 2);
    const MSize first = measuredQuestion(m_questions.first(), painter);
    const MSize block(std::max(directionsExtent.width(), first.width),
                      heightSum(directionsExtent.height(), kDirectionsGap, first.height));
    advancedCursor = cursor;
    MSize cell(block);
    QPoint pos;
    advancedCursor.place(cell, pos, 0, m_questions.first()->spaceTrailing());
    return cursor.staysInRow(&block);
}

bool MGenerator::directionsFitWithFirstQuestion(QPainter* painter, const MLayoutCursor& cursor)
{
    MLayoutCursor scratch(cursor);
    return placeDirectionsWithFirstQuestion(painter, cursor, scratch);
}

MSize MGenerator::drawDirectionsWithFirstQuestion(QPainter* painter, MLayoutCursor& cursor,
                                                  int pageFilter)
{
    if (m_questions.isEmpty())
        return MSize();
    MQuestion* first = m_questions.first();
    const MExtent directionsExtent = drawDirections(painter, QPoint(0, 0), 1, 2);
    const int directionsHeight = heightSum(directionsExtent.height(), kDirectionsGap);
    const MSize firstSize = measuredQuestion(first, painter);
    const MSize block(std::max(directionsExtent.width(), firstSize.width),
                      heightSum(directionsHeight, firstSize.height));

    MSize cell(block);
    QPoint pos;
    cursor.place(cell, pos, 0, first->spaceTrailing());
    const int page = cursor.page();
    const bool draw = pagePasses(page, pageFilter);
    if (draw) {
        drawDirections(painter, QPoint(pos.x(), pos.y() - directionsExtent.ascent()), 0, 2);
        placeBox(m_directionsBox, pos, directionsExtent.width(), directionsHeight, page);
    }
    const QPoint questionPos(pos.x(), heightSum(pos.y(), -qint64(directionsHeight)));
    MPlacedBox& box = first->box();
    box.x = questionPos.x();
    box.y = questionPos.y();
    box.page = page;
    if (draw) {
        MSize drawn;
        first->drawQuestion(drawn, painter, questionPos, 0, 1, 0);
    }
    return block;
}

// ---- The answer key ----

void MGenerator::drawAnswers(QPainter* painter, MLayoutCursor& cursor, int pageFilter, int oddOnly)
{
    MAnswerKeyRows* rows = cursor.answerKeyRows();
    for (MQuestion* question : m_questions) {
        // Skipped entries take no cell, so the odd ones close up.
        if (oddOnly && question->number() % 2 == 0)
            continue;
        MSize size;
        question->drawAnswerKeyEntry(size, painter, QPoint(0, 0), 1);
        const int ascent = question->answerKeyEntryAscent(painter);
        const int descent = size.height - ascent;
        // On the drawing pass the entry takes its row's depth and sits on the row's baseline.
        int rowAscent = ascent;
        int rowDescent = descent;
        if (rows && rows->drawing() && rows->nextEntryRow(rowAscent, rowDescent))
            size.height = rowAscent + rowDescent;
        // The key is one grid of the narrowest entry's cells: a wider entry spans as many of
        // them as it needs, so that every column runs straight down the key.
        QPoint pos;
        cursor.placeOnGrid(size, pos, MQuestion::kKeyEntryMinimumWidth);
        if (rows && !rows->drawing())
            rows->noteEntry(cursor.page(), pos.y(), ascent, descent);
        if (pagePasses(cursor.page(), pageFilter)) {
            MSize drawn;
            question->drawAnswerKeyEntry(drawn, painter,
                                         QPoint(pos.x(), pos.y() - (rowAscent - ascent)), 0);
        }
    }
}

// ---- Hit tests ----

bool MGenerator::hitTestDirections(int page, const QPoint& point, MRect& out) const
{
    if (!m_directionsBox.contains(page, point))
        return false;
    out = m_directionsBox.rect();
    return true;
}

bool MGenerator::hitTestQuestions(int page, const QPoint& point, MRect& out, MQuestion** hit) const
{
    for (MQuestion* question : m_questions) {
        if (question->hitTest(page, point, out)) {
            if (hit)
                *hit = question;
            return true;
        }
    }
    return false;
}
