// The one concrete question: a statement, five answer choices and optional figures and graphs.
#pragma once

#include "MExtent.h"
#include "MMathList.h"
#include "MQuestion.h"
#include "MSize.h"

#include <QPoint>
#include <QStringList>

class CArchive;
class MMathObject;
class MShape;
class QDialog;
class QFont;
class QPainter;

// Every generator's makeQuestion returns one, and every question of a saved assignment is stored
// under its class record. Owns its content: the statement, the five choices (positions 0..4, the
// first numChoices shown), the special free-response answer, and up to three graphs and three
// figures, deleted with the question or when replaced. Choice answerIndex is the correct one.
//
// Split by job: content, choices, tests and saving (MExpQuestion.cpp); layout, drawing, the answer
// key and the fitting to a page (MExpQuestionDrawing.cpp); the export record and the forms preview
// (MExpQuestionExport.cpp). A question belongs to one thread at a time: built on a generation
// worker, then drawn and edited on the GUI thread.
//
// The graphs (a coordinate graph, a number line and an answer graph) are held as plain objects of
// their own classes, created through their class records when loaded; the layout leaves them out.
class MExpQuestion : public MQuestion
{
    M_DECLARE_SERIAL(MExpQuestion)

public:
    static constexpr int kChoiceCount = 5;
    static constexpr qint32 kContentVersion = 4;
    // Math-object kinds of a graph and of a number line inside a choice.
    static constexpr int kGraphKind = 608;
    static constexpr int kLineGraphKind = 708;

    // What the layout needs of the open assignment's page settings: the printable height (paper
    // less top and bottom margins, orientation applied) in 1/1440 inch and the column count.
    struct PageSettings
    {
        qint32 printableHeight;
        qint32 columns;
    };
    using PageSettingsSource = PageSettings (*)();
    // The document installs its reader once; it is called on generation workers too, so it must
    // only read. Null restores the defaults of a new assignment (Letter paper, margins 576 and
    // 432, two columns).
    static void setPageSettingsSource(PageSettingsSource source);
    static PageSettings pageSettings();

    MExpQuestion();
    // The base copy, then copyFrom.
    MExpQuestion(const MExpQuestion& other);
    MExpQuestion& operator=(const MExpQuestion&) = delete;
    ~MExpQuestion() override;

    // The base part, then int32 version 4 and the content (see MExpQuestion.cpp).
    void serialize(CArchive& ar) override;

    // The base rule; when it accepts, the correct answer moves to a random shown position.
    // 1 when accepted, 0 when refused.
    int setNumChoices(int n) override;
    void showFormsPreview() override;
    // Also drops the cached measurements of the statement, the choices, the special answer and
    // every label inside the figures; the graphs keep theirs.
    void invalidateLayout() override;
    bool hasInvalidPart() const override;
    bool containsKind(int kind) const override;
    bool containsSimpleFigure() const override;
    // Shuffles the shown positions; "None of these" moves with its position's content. With the
    // preference "Scramble" on and answerMayStay 0 the correct answer always ends elsewhere.
    void scrambleChoices(int answerMayStay) override;
    void drawQuestion(MSize& out, QPainter* painter, const QPoint& pos, int measureOnly,
                      int showNumber, int presentation) override;
    void drawAnswerKeyEntry(MSize& out, QPainter* painter, const QPoint& pos,
                            int measureOnly) override;
    int answerKeyEntryAscent(QPainter* painter) override;
    MPlenartQuestion* makeExportRecord() override;

    // ---- Content ----

    // Replaces everything this question shows by deep copies of other's; derived figures come
    // back as plain MShape copies holding copies of their children.
    void copyFrom(const MExpQuestion& other);
    // Every choice the integer 0, answerIndex 0.
    void resetChoices();

    MMathList statement() const { return m_statement; }
    void setStatement(const MMathList& statement);
    // Takes the statement over where moving gives what a copy gives; otherwise copies it.
    void setStatement(MMathList&& statement);
    // Index 0..4: copies the choice out, 1; any other index 0.
    int getChoice(int index, MMathList& out) const;
    // Refused (0) for an index outside 0..4 and for a choice equal to one at a lower position.
    // Setting position 4 fits the choices to the page. The second form takes an accepted choice
    // over, as setStatement does (the caller's list is left empty or unchanged); a refused one
    // stays with the caller.
    int setChoice(int index, const MMathList& choice, int isAnswer);
    int setChoice(int index, MMathList&& choice, int isAnswer);
    int setChoice(int index, const MMathObject& item, int isAnswer);
    int answerIndex() const { return m_answerIndex; }

    const MMathList& specialAnswer() const { return m_specialAnswer; }
    void setSpecialAnswer(const MMathList& answer);
    int stillShowAnswer() const { return m_stillShowAnswer; }

    // Figures. set... stores a plain MShape copy; take... stores the object itself (any class
    // derived from MShape), which the question owns from then on. The present figure is deleted.
    void setWorkShape(const MShape& shape);
    void setAnswerShape(const MShape& shape);
    void takeWorkShape(MShape* shape);
    void takeAnswerShape(MShape* shape);
    void takeMultipleChoiceShape(MShape* shape);
    void setAlwaysShowWorkShape(int show);
    const MShape* workShape() const { return m_workShape; }
    const MShape* answerShape() const { return m_answerShape; }
    const MShape* multipleChoiceShape() const { return m_multipleChoiceShape; }
    int alwaysShowWorkShape() const { return m_alwaysShowWorkShape; }
    // The work figure with the answer figure drawn over it, as revealed answers show them: the
    // work figure's tick numbers that the answer's plotted ink crosses are left out there (the
    // work figure itself keeps them, so the blank plane gives nothing away). Without an answer
    // figure a copy of the work figure; empty without a work figure.
    MShape revealedWorkFigure() const;
    // Every figure the question shows leaves out the tick numbers its plotted ink crosses: the
    // statement's, the choices', the special answer's, the work, answer and choices figures,
    // each alone. Called once a question is made.
    void leaveOutCoveredTickNumbers();

    // The graphs, null when absent.
    const CObject* questionGraph() const { return m_questionGraph; }
    const CObject* numberLine() const { return m_numberLine; }
    const CObject* answerGraph() const { return m_answerGraph; }

    // Whether the correct choice holds a graph (kind 608) or a number line (kind 708) item, and
    // the index of the first such item (-1 when none).
    bool answerHasGraph() const;
    bool answerHasNumberLine() const;
    int answerGraphItem() const;
    int answerNumberLineItem() const;

    // Editing by hand (the custom question editor).
    bool isManuallyEditable() const;
    CString statementEditText() const;
    CString choiceEditText(int index) const;

    // Lowers maxChoices (and numChoices) so that the question with its choices one per line stays
    // within one printable page; never cuts at or below the answer, never below two choices.
    void fitChoicesToPage();

    // ---- Layout and drawing (MExpQuestionDrawing.cpp) ----

    // The written answer of free response, in answer colours.
    MMathList displayedAnswer() const;
    // The shown choices in one row, 720 apart, from pos; false when wider than available unless
    // force. The entries are the measured choice entries (measureChoiceEntries).
    bool layoutChoicesInRow(const MExtent entries[kChoiceCount], QPoint& pos, int available,
                            int xs[kChoiceCount], int ys[kChoiceCount], MSize& size, int force);
    // Rows of firstRow, secondRow and the remaining entries in aligned columns.
    bool layoutChoiceGrid(int firstRow, int secondRow, const QPoint& pos, int available,
                          const MExtent entries[kChoiceCount], int xs[kChoiceCount],
                          int ys[kChoiceCount], MSize& size, int force);
    // The 2-2-1 or the 3-2 grid of the measured entries, whichever fits and is shorter.
    bool layoutChoicesInGrid(const MExtent entries[kChoiceCount], const QPoint& pos, int available,
                             int xs[kChoiceCount], int ys[kChoiceCount], MSize& size, int force);
    void drawChoices(QPainter* painter, const QFont& font, const MExtent& star, QPoint& pos,
                     int& maxRight, const int xs[kChoiceCount], const int ys[kChoiceCount],
                     const MSize& size, int countWidth, int measureOnly);
    // Whether the 2-2-1 grid of the choices is narrower than maxWidth (the presentation view).
    bool prefersGridChoices(int maxWidth);

    // ---- Export and forms preview (MExpQuestionExport.cpp) ----

    // The special options this question uses, in the order the forms preview lists them.
    QStringList specialOptionNames() const;
    // The forms dialog of the base with a third line across row 5 and, from row 6 down, the
    // special options (or "No special options used"); built but not shown, owned by the caller.
    QDialog* makeSpecialFormsPreviewDialog() const;

protected:
    // The text "None of these" as a one-item list.
    static MMathList noneOfTheseList();
    // The shown positions that exist: numChoices kept within 0..5 (a damaged file may hold more).
    int shownChoiceCount() const;
    bool answerIndexIsValid() const;
    // What position i shows: "None of these" at noneOfTheseIndex, else the choice.
    MMathList shownContent(int position) const;
    // The measured label "%c)  " joined with the measured content of position i.
    MExtent measureChoiceEntry(QPainter* painter, int position) const;
    // Every shown entry measured once, for all the layouts tried with them; the rest empty.
    void measureChoiceEntries(QPainter* painter, MExtent entries[kChoiceCount]) const;
    // Deletes the graphs and figures and sets every content field to its default.
    void resetContent();
    void exchangeChoices(int a, int b);
    // Whether setChoice takes the choice at the index: the index is 0..4 and no lower position
    // holds an equal choice.
    bool acceptsChoice(int index, const MMathList& choice) const;
    // What follows storing a choice at an accepted index.
    void choiceStored(int index, int isAnswer);

    MMathList m_statement;
    MMathList m_choices[kChoiceCount];
    CObject* m_questionGraph = nullptr;
    CObject* m_numberLine = nullptr;
    CObject* m_answerGraph = nullptr;
    MShape* m_workShape = nullptr;
    qint32 m_alwaysShowWorkShape = 0;
    MShape* m_answerShape = nullptr;
    MShape* m_multipleChoiceShape = nullptr;
    MMathList m_specialAnswer;
    qint32 m_stillShowAnswer = 0;
    qint32 m_answerIndex = 0;
    // Set only while the export record is made: the multiple-choice drawing leaves the choices out.
    quint8 m_suppressChoices = 0;

private:
    void drawWorkFigure(QPainter* painter, const QPoint& at) const;
    // What the key entry shows: the number and the letter, or the number and the answer.
    void answerKeyEntryParts(QString& text, MMathList& answer) const;
    // How much deeper than the entry's extent the ink of the answer's figures reaches below its
    // baseline: the pens of their outlines past their bounds. 0 when none does.
    static int keyFigureInkBelow(QPainter* painter, const MMathList& answer, const MExtent& entry);
    // The question graph under the statement (MExpQuestionGraphs.cpp): measured always, drawn
    // unless measureOnly; moves the baseline y below it and widens maxRight.
    void layOutQuestionGraph(QPainter* painter, int x, int& y, int headDescent, int& maxRight,
                             int measureOnly) const;
    // The number line under it, likewise.
    void layOutNumberLine(QPainter* painter, int x, int& y, int headDescent, int& maxRight,
                          int measureOnly) const;
};
