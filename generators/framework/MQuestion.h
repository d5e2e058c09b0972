// The abstract base of every question: numbering, choices, spacing, placement, edits, identity.
#pragma once

#include "CObject.h"
#include "CString.h"
#include "MPlacedBox.h"
#include "MPrintable.h"
#include "MRect.h"
#include "MSize.h"

#include <QDateTime>
#include <QPoint>
#include <QRect>

class CArchive;
class QDialog;
class QPainter;
class MPlenartQuestion;

// Everything about a question that does not depend on what it shows. Abstract: MExpQuestion
// holds the content and implements drawing, the content tests and the shuffling of choices.
// MQuestion has no class record of its own; questions are saved and re-created under the record
// of MExpQuestion, and readers take them through MQuestion::readQuestion, which refuses any
// other class. A question set owns its questions; a question owns its prompt and time.
//
// The measured size is cached in the box (width, height) while layoutValid is set; every change
// that alters the drawing clears it, and drawing sets it again when it stores a new size.
class MQuestion : public CObject, public MPrintable
{
public:
    // Values of answerFormat.
    enum AnswerFormat
    {
        MultipleChoice = 8,
        FreeResponse = 9,
        FormatNotSet = 10
    };
    // Values of modificationStatus.
    enum ModificationStatus
    {
        ModifiedByUser = 0,
        AsGenerated = 1,
        NotRecorded = 2
    };
    static constexpr int kIdConstCount = 7;
    static constexpr int kLetterCount = 5;
    static constexpr qint32 kVersion = 4;
    // Trailing space never exceeds 60 inches, more than the tallest paper is high: a value
    // from a file or a caller stays within what a page can lay out, and sums of heights stay
    // far from the 32-bit limit.
    static constexpr qint32 kMaxSpaceTrailing = 60 * 1440;

    MQuestion();
    // Copies every field except the box's page (0 in the copy); the box's width and height only
    // when the source's layout is valid.
    MQuestion(const MQuestion& other);
    MQuestion& operator=(const MQuestion&) = delete;
    ~MQuestion() override;

    // int32 version 4; int32 spaceTrailing, number, answerFormat, numChoices; 5 letter bytes;
    // CString prompt; int32 answersRevealed, showPrompt; 7 x int32 identity; int32 maxChoices,
    // numbered (from version 2 and 3 on); keyed block (version 4). The box is not saved.
    void serialize(CArchive& ar) override;

    // 2..5 accepted: numChoices = min(n, maxChoices), layout invalid, returns 1; else 0.
    virtual int setNumChoices(int n);
    // The developer's four-forms dialog (modal).
    virtual void showFormsPreview();
    virtual void invalidateLayout();
    virtual bool hasInvalidPart() const = 0;
    virtual bool containsKind(int kind) const;
    virtual bool containsSimpleFigure() const;
    virtual void scrambleChoices(int answerMayStay) = 0;
    // Lays out the question with its top-left corner at pos, draws it unless measureOnly and
    // returns its size. Not const: a non-presentation layout caches the size in the box.
    virtual void drawQuestion(MSize& out, QPainter* painter, const QPoint& pos, int measureOnly,
                              int showNumber, int presentation) = 0;
    // The question's line in the answer key at pos, and its size: never narrower than this, so
    // that the key's grid is the cells of an entry this wide.
    static constexpr int kKeyEntryMinimumWidth = 2592;
    virtual void drawAnswerKeyEntry(MSize& out, QPainter* painter, const QPoint& pos,
                                    int measureOnly) = 0;
    // How far the key entry reaches above its baseline; the key sets the entries of a row on one
    // baseline. This base answers the entry's whole height: its foot is its baseline.
    virtual int answerKeyEntryAscent(QPainter* painter);
    // A new record for the online export, owned by the caller.
    virtual MPlenartQuestion* makeExportRecord() = 0;
    virtual void extraHook();

    // As printed content: drawQuestion without number, not in presentation form, with the
    // baseline at the top (descent = height).
    void draw(MExtent& out, QPainter* painter, QPoint& pen, bool measureOnly) const override;

    // The copy of the copy constructor into an existing question; the target keeps its page.
    void copyFields(const MQuestion& other);
    void setDefaults();

    // 2..5 accepted (1); else 0 and nothing changes. numChoices is not touched.
    int setMaxChoices(int n);
    // Held to 0..kMaxSpaceTrailing; returns 1.
    int setSpaceTrailing(int twips);
    // Adds delta and keeps the result within 0..kMaxSpaceTrailing.
    void adjustSpaceTrailing(int delta);
    // twips held to 0..kMaxSpaceTrailing.
    static qint32 boundedSpaceTrailing(qint64 twips);
    // Numbers below 1 are refused (0).
    int setNumber(int n);
    // 8, 9 or 10 accepted (1); anything else refused (0).
    int setAnswerFormat(int format);
    // Records an edit by the user: stores the time and sets the status to ModifiedByUser.
    void setLastModified(const QDateTime& time);
    QDateTime lastModified() const { return m_lastModified; }
    // The five letter bytes, without terminator.
    void choiceLetters(char out[kLetterCount]) const;
    void setChoiceLetters(const char in[kLetterCount]);
    char choiceLetter(int position) const;
    void setIdConsts(int c0, int c1, int c2, int c3, int c4, int c5, int c6);
    int idConst(int index) const;
    // Equal in all seven identity values; nothing else is compared.
    bool isSameQuestion(const MQuestion& other) const;
    // When allowed and maxChoices is above 2: a random shown position reads "None of these".
    void placeNoneOfThese();
    void setPrompt(const char* prompt);
    // When the box holds p on that page: out = the box's rectangle, true; else out untouched.
    bool hitTest(int page, const QPoint& p, MRect& out) const;
    // The inked rectangle, in device pixels at the scale, of the question drawn with its number
    // and answer-key entry measured beside it; tall enough for the laid-out height unless
    // inkOnly, which leaves out the blank space the layout keeps below the ink.
    QRect imageBounds(int scalePercent, bool presentation, bool inkOnly = false);

    // Plain state, read by the sets, the layout and the views.
    int spaceTrailing() const { return m_spaceTrailing; }
    int number() const { return m_number; }
    int numbered() const { return m_numbered; }
    void setNumbered(int numbered);
    int answerFormat() const { return m_answerFormat; }
    int numChoices() const { return m_numChoices; }
    int maxChoices() const { return m_maxChoices; }
    int noneOfTheseIndex() const { return m_noneOfTheseIndex; }
    // -1 for none; other values outside the shown positions are refused (0).
    int setNoneOfTheseIndex(int index);
    int allowNoneOfThese() const { return m_allowNoneOfThese; }
    void setAllowNoneOfThese(int allow) { m_allowNoneOfThese = allow ? 1 : 0; }
    const CString& prompt() const { return m_prompt; }
    int answersRevealed() const { return m_answersRevealed; }
    void setAnswersRevealed(int revealed);
    int showPrompt() const { return m_showPrompt; }
    void setShowPrompt(int show);
    int layoutValid() const { return m_layoutValid; }
    int modificationStatus() const { return m_modificationStatus; }
    // The layout writes the position and page; the width and height are the cached size.
    MPlacedBox& box() { return m_box; }
    const MPlacedBox& box() const { return m_box; }

    // Reads one object by its class tag where a question must stand. Anything that is not a
    // question is deleted and the archive fault thrown, as is a reference to an object read
    // before (it would get two owners). The caller owns the result.
    static MQuestion* readQuestion(CArchive& ar);
    // The dialog showFormsPreview runs, built but not shown; the caller owns it. Its layout is a
    // QGridLayout: titles in row 0, lines in rows 1 and 3, the four forms at (2, 2), (2, 4),
    // (4, 2) and (4, 4); the vertical lines in columns 1 and 3 span verticalLineRows rows, so a
    // subclass can add rows of its own below.
    QDialog* makeFormsPreviewDialog(int verticalLineRows = 5) const;

protected:
    qint32 m_spaceTrailing;
    qint32 m_number;
    qint32 m_numbered;
    qint32 m_answerFormat;
    qint32 m_numChoices;
    qint32 m_maxChoices;
    qint32 m_noneOfTheseIndex;
    qint32 m_allowNoneOfThese;
    char m_choiceLetters[kLetterCount];
    CString m_prompt;
    qint32 m_answersRevealed;
    qint32 m_showPrompt;
    qint32 m_layoutValid;
    MPlacedBox m_box;
    qint32 m_modificationStatus;
    QDateTime m_lastModified;
    qint32 m_idConsts[kIdConstCount];
};
