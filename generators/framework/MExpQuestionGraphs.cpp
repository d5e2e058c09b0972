// The question graph and number line of a free-response question: where they stand under the
// statement and what they show once answers are revealed.
#include "MExpQuestion.h"

#include "MGraph.h"
#include "MLineGraph.h"
#include "MMathList.h"
#include "MMathObject.h"

#include <algorithm>

namespace {

// The graph stands this far right of the question's left edge and this far below the head.
constexpr int kGraphIndent = 200;
constexpr int kGraphGap = 140;
constexpr int kNumberLineGap = 240;
// The colour mode of a number line showing answer intervals: black line, red intervals.
constexpr int kAnswerIntervals = 2;

} // namespace

// Answers revealed: the question graph's ranges and sizes with the features of the correct
// choice's graph item, or failing that of the answer graph, coloured as an answer.
void MExpQuestion::layOutQuestionGraph(QPainter* painter, int x, int& y, int headDescent,
                                       int& maxRight, int measureOnly) const
{
    const auto* graph = dynamic_cast<const MGraph*>(m_questionGraph);
    if (!graph)
        return;
    const MExtent size = graph->measure(painter);
    if (!measureOnly) {
        const MGraph* features = nullptr;
        if (m_answersRevealed && answerHasGraph())
            features = m_choices[m_answerIndex].itemAt(answerGraphItem())->graph();
        else if (m_answersRevealed)
            features = dynamic_cast<const MGraph*>(m_answerGraph);
        QPoint at(x + kGraphIndent, y - headDescent - kGraphGap);
        MExtent drawn;
        if (features) {
            MGraph shown(*graph);
            shown.copyFeatures(*features);
            shown.markAsAnswer(0);
            shown.markAsAnswer(1);
            shown.draw(drawn, painter, at, false);
        } else {
            graph->draw(drawn, painter, at, false);
        }
    }
    y -= size.height() + kGraphGap;
    maxRight = std::max(maxRight, x + size.width());
}

// Answers revealed and a number line in the correct choice: its intervals are added to a copy of
// the question's line, drawn in red.
void MExpQuestion::layOutNumberLine(QPainter* painter, int x, int& y, int headDescent,
                                    int& maxRight, int measureOnly) const
{
    const auto* line = dynamic_cast<const MLineGraph*>(m_numberLine);
    if (!line)
        return;
    const MExtent size = line->measure(painter);
    if (!measureOnly) {
        QPoint at(x + kGraphIndent, y - headDescent - kNumberLineGap);
        MExtent drawn;
        if (m_answersRevealed && answerHasNumberLine()) {
            const MLineGraph* answer =
                m_choices[m_answerIndex].itemAt(answerNumberLineItem())->lineGraph();
            MLineGraph shown(*line);
            for (int i = 0; answer && i < answer->intervalCount(); ++i)
                shown.addInterval(*answer->intervalAt(i));
            shown.setColorMode(kAnswerIntervals);
            shown.draw(drawn, painter, at, false);
        } else {
            line->draw(drawn, painter, at, false);
        }
    }
    y -= size.height() + kNumberLineGap;
    maxRight = std::max(maxRight, x + size.width());
}
