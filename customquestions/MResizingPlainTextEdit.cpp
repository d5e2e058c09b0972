/*
 * Turns the laid-out line count into a pixel height and reports it as both preferred and minimum
 * height. Layout changes and new limits all go through docSizeChanged, which clamps the count and
 * asks for new geometry. The line height and frame overhead it uses are measured in the
 * constructor, before its first call there.
 */
#include "MResizingPlainTextEdit.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetrics>
#include <QTextDocument>

#include <algorithm>

MResizingPlainTextEdit::MResizingPlainTextEdit(QWidget* parent) : QPlainTextEdit(parent)
{
    setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_lineHeight = fontMetrics().lineSpacing();
    m_frameOverhead = height() - viewport()->height();
    connect(document()->documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged, this,
            &MResizingPlainTextEdit::docSizeChanged);
    docSizeChanged();
}

void MResizingPlainTextEdit::setMinLines(int lines)
{
    if (lines == m_minLines)
        return;
    m_minLines = lines;
    docSizeChanged();
}

void MResizingPlainTextEdit::setMaxLines(int lines)
{
    if (lines == m_maxLines)
        return;
    m_maxLines = lines;
    docSizeChanged();
}

// A plain-text document's layout measures its height in lines.
void MResizingPlainTextEdit::docSizeChanged()
{
    const int lines = int(document()->size().height());
    // The minimum is applied last, so it wins if it exceeds the maximum; with limits 1 and 4, six
    // lines give 4.
    m_shownLines = std::max(m_minLines, std::min(lines, m_maxLines));
    const int wanted =
        int(m_lineHeight * m_shownLines + 2 * document()->documentMargin() + m_frameOverhead + 1);
    // The stored height starts at -1, so the constructor's call gets past this test.
    if (wanted == m_preferredHeight)
        return;
    m_preferredHeight = wanted;
    updateGeometry();
}

QSize MResizingPlainTextEdit::sizeHint() const
{
    QSize hint = QPlainTextEdit::sizeHint();
    hint.setHeight(m_preferredHeight);
    return hint;
}

QSize MResizingPlainTextEdit::minimumSizeHint() const
{
    return sizeHint();
}
