// Shows, while the teacher types, which parts of a custom question's text are bracketed math
// mark-up.
#pragma once

#include <QSyntaxHighlighter>
#include <QTextCharFormat>

// One pass over each block, no state beyond the count of brackets still open at a block's end
// (its block state), so Qt re-highlights only the blocks an edit reaches. Only outermost spans
// get the math format: a span runs from an unescaped "[" at depth 0 to the "]" that brings the
// depth back to 0, and may cross lines; "\[" opens nothing and a stray "]" is ignored. Owned by
// its document.
class MMathTextSyntaxHighlighter : public QSyntaxHighlighter
{
    Q_OBJECT

public:
    explicit MMathTextSyntaxHighlighter(QTextDocument* document);

    const QTextCharFormat& mathFormat() const { return m_mathFormat; }

protected:
    void highlightBlock(const QString& text) override;

private:
    QTextCharFormat m_mathFormat;
};
