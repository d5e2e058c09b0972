// The record a math-list question gives to the online export, and the developer's four-forms
// preview with the list of special options the question uses.

#include "MExpQuestion.h"

#include "MMathObject.h"
#include "MPlenartQuestionPart.h"
#include "MPlenartImage.h"
#include "MPlenartQuestion.h"
#include "MShape.h"

#include <QDialog>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QSet>
#include <QStringList>

#include <memory>

namespace {

// Whether the list exports as text in the shorter of LaTeX and AsciiMath: every item must have
// one of the two forms, and an empty list has no text at all.
bool hasShorterText(const MMathList& list)
{
    if (list.count() == 0)
        return false;
    for (int i = 0; i < list.count(); ++i) {
        const MMathObject* item = list.itemAt(i);
        if (!item->hasText(MPrintable::FormatLatex) && !item->hasText(MPrintable::FormatAsciiMath))
            return false;
    }
    return true;
}

// Puts back the drawing state that rendering the four forms changes, also when it throws.
class DrawingStateGuard
{
public:
    DrawingStateGuard(qint32& format, qint32& revealed, MPlacedBox& box, qint32& layoutValid,
                      quint8& suppressChoices)
        : m_format(format), m_revealed(revealed), m_box(box), m_layoutValid(layoutValid),
          m_suppressChoices(suppressChoices), m_savedFormat(format), m_savedRevealed(revealed),
          m_savedBox(box), m_savedLayoutValid(layoutValid)
    {
    }
    ~DrawingStateGuard()
    {
        m_format = m_savedFormat;
        m_revealed = m_savedRevealed;
        m_box = m_savedBox;
        m_layoutValid = m_savedLayoutValid;
        m_suppressChoices = 0;
    }
    DrawingStateGuard(const DrawingStateGuard&) = delete;
    DrawingStateGuard& operator=(const DrawingStateGuard&) = delete;

private:
    qint32& m_format;
    qint32& m_revealed;
    MPlacedBox& m_box;
    qint32& m_layoutValid;
    quint8& m_suppressChoices;
    qint32 m_savedFormat;
    qint32 m_savedRevealed;
    MPlacedBox m_savedBox;
    qint32 m_savedLayoutValid;
};

} // namespace

MPlenartQuestion* MExpQuestion::makeExportRecord()
{
    auto record = std::make_unique<MPlenartQuestion>();
    // The first identity value is the topic code, which the service does not need.
    record->setIdConsts(m_idConsts[1], m_idConsts[2], m_idConsts[3], m_idConsts[4], m_idConsts[5],
                        m_idConsts[6]);
    record->setAnswerIndex(m_answerIndex);
    record->setModifiedByUser(m_modificationStatus != AsGenerated);

    QSet<QByteArray> keys;
    const int shown = shownChoiceCount();
    for (int i = 0; i < shown; ++i) {
        auto* content = new MPlenartQuestionPart(shownContent(i), MPrintable::FormatShorter);
        keys.insert(content->key());
        record->setChoice(i, content);
    }
    record->choicesDistinct = keys.size() == m_numChoices;

    const bool hasGraph = m_questionGraph || m_numberLine || m_answerGraph;
    if (!hasGraph && !m_workShape && !m_multipleChoiceShape) {
        record->setBody(new MPlenartQuestionPart(m_statement, MPrintable::FormatShorter));
        return record.release();
    }

    DrawingStateGuard guard(m_answerFormat, m_answersRevealed, m_box, m_layoutValid,
                            m_suppressChoices);
    // Each form is either a picture of the whole question drawn that way, or the statement.
    auto form = [this](int format, int revealed, bool picture) {
        m_answerFormat = format;
        m_answersRevealed = revealed;
        m_layoutValid = 0;
        if (picture)
            return new MPlenartQuestionPart(new MPlenartImage(*this));
        return new MPlenartQuestionPart(m_statement, MPrintable::FormatShorter);
    };

    MPlenartQuestionPart* freeResponse = form(FreeResponse, 0, hasGraph || m_workShape);
    // A work figure always shown, with nothing that changes between the forms, looks alike in
    // all four: the free-response form is the only body.
    if (m_workShape && m_alwaysShowWorkShape && !hasGraph && !m_answerShape &&
        !m_multipleChoiceShape) {
        record->setBody(freeResponse);
        return record.release();
    }
    record->setBodyVariant(freeResponse, true, false);
    record->setBodyVariant(form(FreeResponse, 1,
                             hasGraph || m_workShape || m_specialAnswer.count() > 0 ||
                                 !hasShorterText(m_statement)),
                        true, true);
    // The choices travel as the record's own contents, so the pictures leave them out.
    m_suppressChoices = 1;
    const bool choicePicture = hasGraph || m_multipleChoiceShape || m_alwaysShowWorkShape;
    record->setBodyVariant(form(MultipleChoice, 0, choicePicture), false, false);
    record->setBodyVariant(form(MultipleChoice, 1, choicePicture), false, true);
    return record.release();
}

// ---- Forms preview ----

QStringList MExpQuestion::specialOptionNames() const
{
    QStringList names;
    if (m_workShape)
        names << QStringLiteral("Work shape");
    if (m_answerShape)
        names << QStringLiteral("Answer shape");
    if (m_alwaysShowWorkShape)
        names << QStringLiteral("Always show work shape");
    if (m_stillShowAnswer)
        names << QStringLiteral("Still show answer with work shape");
    if (m_multipleChoiceShape)
        names << QStringLiteral("Multiple choice shape");
    if (m_specialAnswer.count() > 0)
        names << QStringLiteral("Special free response answer");
    return names;
}

QDialog* MExpQuestion::makeSpecialFormsPreviewDialog() const
{
    QDialog* dialog = makeFormsPreviewDialog(6);
    auto* grid = qobject_cast<QGridLayout*>(dialog->layout());
    if (!grid)
        return dialog;
    auto* line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    grid->addWidget(line, 5, 0, 1, 5);
    QStringList names = specialOptionNames();
    if (names.isEmpty())
        names << QStringLiteral("No special options used");
    int row = 6;
    for (const QString& name : names)
        grid->addWidget(new QLabel(name), row++, 0, 1, 5);
    return dialog;
}

void MExpQuestion::showFormsPreview()
{
    QDialog* dialog = makeSpecialFormsPreviewDialog();
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->exec();
}
