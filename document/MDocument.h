// The open assignment: its heading, its question sets in print order and the page settings they
// are laid out on.
#pragma once

#include "CObList.h"
#include "CString.h"
#include "MHeading.h"
#include "MRect.h"
#include "MSize.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPoint>

class CArchive;
class CPtrList;
class MGenerator;
class MLayoutCursor;
class MMFCDocument;
class MPlacedBox;
class MQuestion;
class QIODevice;
class QPainter;

// There is one for the program's whole life (applicationDocument); opening, creating and
// closing an assignment reset and refill it, and merging reads other files into short-lived
// ones. Owns its question sets, which the page routine lays out in list order and which ask it
// for the page size, the tight-layout switch and the sets that follow them. Lives on the GUI
// thread and is used only there.
//
// Nothing but notifyChanged and the preferences dialog emits a signal: whoever changes the
// assignment calls notifyChanged(true) afterwards, whoever creates, opens or resets it
// notifyChanged(false). The undo history and the page views listen to changed().
//
// Units are 1/1440 inch. The paper size is kept in millimetres as for portrait; orientation
// swaps it when the page dimensions are derived.
//
// Jobs by file: MDocument.cpp (settings and dimensions), MDocumentSets.cpp (queries, numbering,
// editing a set, shared directions), MDocumentFile.cpp (the assignment file and snapshots),
// MDocumentOlderFiles.cpp (taking over an older file).
class MDocument : public QObject
{
    Q_OBJECT

public:
    // Paper codes (QPageSize::PageSizeId values) with their own dimensions.
    static constexpr qint32 kA4 = 0;
    static constexpr qint32 kLetter = 2;
    static constexpr qint32 kLegal = 3;
    static constexpr qint32 kCustomPaper = 30;
    // The Starting Number dialog's range, which every start number is held to.
    static constexpr qint32 kMinStartNumber = 1;
    static constexpr qint32 kMaxStartNumber = 999;
    // Margins on paper of unknown size are held to this, more than the largest paper measures.
    static constexpr qint32 kMaxPaperExtent = 60 * 1440;

    explicit MDocument(QObject* parent = nullptr);
    MDocument(const MDocument&) = delete;
    MDocument& operator=(const MDocument&) = delete;
    ~MDocument() override;

    // Deletes every set and takes the page settings, the tight-layout switch and the heading
    // from the preferences in force; answers shown, numbering from 1, two columns, one page,
    // not modified. Emits nothing.
    void resetFromPreferences();
    // modified stored; paperChanged() when the page size or orientation differ from the last
    // notification's, then always changed().
    void notifyChanged(bool modified);
    // Takes over what the older-file reader read (its sets move here); not modified.
    void takeOlderDocument(MMFCDocument& older);

    // The question sets in print order (MGenerator pointers), owned by the document. Callers
    // append, insert, move and remove sets here directly; a set taken out is theirs to delete.
    CObList& sets() { return m_sets; }
    const CObList& sets() const { return m_sets; }
    // Deletes every set.
    void deleteAllSets();

    // ---- Page settings (each stores the value and emits nothing) ----

    qint32 pageSize() const { return m_pageSize; }
    // Only when different: stores the code, then updatePaperDimensions.
    void setPageSize(int code);
    qint32 orientation() const { return m_orientation; }
    // 0 portrait, 1 landscape; anything else is refused.
    void setOrientation(int orientation);
    const MRect& margins() const { return m_margins; }
    // Held to the paper as it is now: each margin at 0 or more, left and right together no
    // wider than the paper, top and bottom no taller.
    void setMargins(const MRect& margins);
    double paperWidth() const { return m_paperWidth; }
    double paperHeight() const { return m_paperHeight; }
    // Millimetres from the paper code: A4, Letter and Legal by their own sizes, any other code as
    // QPageSize gives it (-1 x -1 for a code it does not know, custom paper included).
    void updatePaperDimensions();

    qint32 tightLayout() const { return m_tightLayout; }
    void setTightLayout(int on) { m_tightLayout = on; }
    qint32 numColumns() const { return m_numColumns; }
    // Refused (false) unless n is 1 or 2 and differs; then every set's layout is dropped.
    bool setNumColumns(int n);
    qint32 startNumber() const { return m_startNumber; }
    // Stores it when within kMinStartNumber..kMaxStartNumber; renumberQuestions applies it.
    void setStartNumber(int n);
    qint32 answersRevealed() const { return m_answersRevealed; }
    // Stores the flag and hands it to every set.
    void setAnswersRevealed(bool revealed);

    const MHeading& heading() const { return m_heading; }
    MHeading& heading() { return m_heading; }
    // Only when it differs: the six texts, the version number and the five switches.
    void setHeading(const MHeading& heading);
    // The heading's Version field (printing several versions).
    void setVersionNumber(int number) { m_heading.version = number; }

    bool isModified() const { return m_modified; }
    // Question pages of the last measuring pass, the answer key left out.
    qint32 pageCount() const { return m_pageCount; }
    void setPageCount(int count) { m_pageCount = count; }
    bool snapshotMode() const { return m_snapshotMode; }

    // ---- Page dimensions ----

    // The paper in 1/1440 inch, rounded half away from zero; swapped for landscape.
    MSize paperSize() const;
    // The paper less the margins.
    MSize printableAreaSize() const;
    // max(printable width, 4320) - 1152: the wrap width of a question that spans the page.
    int fullTextWidth() const;
    int textWidth() const { return fullTextWidth(); }
    // max(printable width / 2, 4320) - 1152: the wrap width of a question that shares its row.
    int narrowTextWidth() const;
    // Puts the cursor at the top of page 1 of this document's paper and margins.
    void initLayoutCursor(MLayoutCursor& cursor) const;

    // ---- Queries ----

    int questionCount() const;
    int nonEmptySetCount() const;
    bool hasReadOnlySets() const;
    // True without sets.
    bool allSetsCustomOrReadOnly() const;
    bool allQuestionsInFormat(int format) const;
    // The trailing space every question shares; -1 when they differ or there is none.
    int commonSpaceTrailing() const;
    MGenerator* setOfQuestion(const MQuestion* question) const;
    MQuestion* questionByNumber(int number) const;
    // out cleared, then every question laid out on that page, in document order.
    void questionsOnPage(int page, CPtrList& out) const;
    // Printed directions (those that differ from the previous set with questions) under the
    // position: true with their rectangle and set.
    bool directionsAt(int page, const QPoint& position, MRect& rect, MGenerator** set) const;
    bool questionAt(int page, const QPoint& position, MRect& rect, MQuestion** question) const;
    // Page 1 only: the heading measured as the page routine places it, at the top-left of the
    // printable area; rect (when given) receives its rectangle.
    bool headingAt(const MPlacedBox& position, MRect* rect) const;
    bool directionsAtPosition(const MPlacedBox& position, MRect& rect, MGenerator** set) const;
    bool questionAtPosition(const MPlacedBox& position, MRect& rect, MQuestion** question) const;
    bool headingAtPosition(const MPlacedBox& position, MRect* rect) const;

    // ---- Operations on all sets (none renumbers, none notifies) ----

    // Numbered questions from startNumber on, set after set; a start of 0 or less changes
    // nothing.
    void renumberQuestions();
    // Drops the measured layout of every set's questions.
    void invalidateLayout();
    // 8 or 9 only, and only when there is a question.
    void setAllAnswerFormats(int format);
    void setSpaceTrailingForAll(int twips);
    void setNumChoicesForAll(int n);
    void scrambleChoices();
    QList<int> spaceTrailingList() const;
    void restoreSpaceTrailing(const QList<int>& spaces);

    // ---- Editing one set ----

    // The set's options dialog, with "Edit && Continue" and then "Add && Continue" adding
    // copies after it. True when anything changed; the caller renumbers and notifies.
    bool editQuestionSet(MGenerator* set);
    // The set, and the following sets that shared its old directions (asked once unless
    // dontAsk), take the new directions. False when old equals new.
    bool changeSharedDirections(MGenerator* set, const CString& oldDirections,
                                const CString& newDirections, bool dontAsk);

    // ---- The assignment file and snapshots ----

    // Store: the whole file, true; nothing written and false when the assignment cannot be
    // stored. Load: older formats first, then the current frame; every refusal shows its box
    // and returns false.
    bool serialize(CArchive& ar);
    // The inner archive, uncompressed; empty when a set cannot be stored (logged).
    QByteArray storePayload();
    // As storePayload, compressed; empty alike.
    QByteArray compressedPayload();
    // Appends the payload's sets; the document's fields change only after everything was read.
    bool loadPayload(const QByteArray& inner, bool showMessages);
    // A payload that does not expand is refused (false), never read as an empty assignment.
    bool loadCompressedPayload(const QByteArray& payload, bool showMessages);
    // The saved forms of all sets, in order; the caller owns the list and its items. The archive
    // fault of a set that cannot be stored passes on, with the forms made so far freed.
    CObList* setsForSaving() const;
    void convertReadOnlySets();
    bool loadOlderFormat(CArchive& ar);
    // Through a temporary file committed only when everything was written: false on any fault,
    // and the file at path is then as it was.
    bool saveToFile(const QString& path);
    // False when the device cannot be opened, the assignment cannot be stored or a write fails.
    bool storeToDevice(QIODevice* device);
    bool loadFromDevice(QIODevice* device);
    // The whole file's bytes, compressed harder and without the save time, so two results for
    // an unchanged document are identical.
    QByteArray toByteArray();

    // ---- Pages: layout and painting (MDocumentPainting.cpp) ----
    // Layout is never stored: every call lays the assignment out again from the top of page 1
    // and draws only what falls on the page asked for.

    // (margin left, -margin top, W - margin right, margin bottom - H): y up, so the bottom is
    // the bottom margin line, a negative y.
    MRect printableRect() const;
    // Footer (unless noFooter), heading on page 1, page number, the sets, then the answer key
    // from a fresh page. With a null cursor the routine makes its own; a caller's cursor tells
    // afterwards how far the layout went.
    void paintPage(QPainter* painter, int page, bool oddAnswersOnly, bool withAnswerKey,
                   MLayoutCursor* cursor = nullptr, bool noFooter = false);
    // The screen page: all answers, the answer key, no footer.
    void paintScreenPage(QPainter* painter, int page);
    // Pages from..to on a paged device (nothing on any other), each on a new device page except
    // the first when firstPageStarted; with the answer key and the footer.
    void printPages(QPainter* painter, int from, int to, bool oddAnswersOnly,
                    bool firstPageStarted);
    // The notice and credit lines below the bottom margin line.
    void paintFooter(QPainter* painter);
    // The fractional page count of a full layout on a scratch image; without the answer key
    // it also sets pageCount (rounded up).
    double measurePages(bool withAnswerKey, bool oddAnswersOnly);
    // Sheets for the print options' choices: 0 questions and key, 1 questions and odd answers,
    // 2 the question pages twice, 3 the question pages, other 0; less the question pages when
    // includeQuestionPages is false.
    int pagesToPrint(int whatToPrint, bool includeQuestionPages);

    // ---- Operations on many questions at once (MDocumentFitting.cpp, MDocumentArrangement.cpp)
    // None marks the document modified or notifies: the caller does. A bool result tells whether
    // anything changed. Prompts go through MPrompter.

    // Spaces the questions so that they fill the pages; asks (MQueryLengthDlg) when the
    // assignment cannot be that short and askWhenTooLong is set. Always true.
    bool fitToLength(double pages, bool askWhenTooLong);
    // Spreads the questions of one page down to fill (a fraction) of its printable height.
    void spreadPage(int page, double fill);
    // spreadPage with fill 1 for pages 1..count; count <= 0: every measured question page.
    void spreadPages(int count);
    // Per set in order: numbered-question count, minimum, maximum and weight (0 for a set
    // scaled proportionally), and the sums of the first three.
    void scaleLimits(QList<int>& counts, QList<int>& minimums, QList<int>& maximums,
                     QList<double>& weights, int& total, int& totalMinimum,
                     int& totalMaximum) const;
    void scaleRange(int& current, int& minimum, int& maximum) const;
    // Gives every set a new count so that the assignment has total questions, all made anew.
    // False for no sets, an unchanged or out-of-range total, and a total that cannot be
    // distributed.
    bool scaleQuestionCount(int total);
    bool scrambleQuestionsBySet();
    // Consolidates the listed sets, shuffles all their questions together and rebuilds runs of
    // sets; a set's later runs are empty copies of it. Sets left without questions are deleted.
    bool scrambleAcrossSets(CPtrList& sets);
    bool scrambleAllQuestions();
    bool scrambleQuestionsByDirections();
    // Merges every later set with the same options, directions and spacing into the first one
    // (never a custom-question set); merged sets are removed from the list and deleted.
    bool consolidateSets(CPtrList& sets);
    bool consolidateQuestionSets();
    bool regroupByDirections();
    void groupSetsByOwnDirections();
    // New questions for every set that is not read-only, behind the progress dialog.
    bool regenerateAll(bool offerRetry);
    // Flags 1 regenerate, 2 scramble choices, 4 scramble by set, 8 by directions, 16 across the
    // whole assignment; then renumbers. The version's pages from then on keep what its
    // questions print clear of the footer, however the fitting to the first version's length
    // left their trailing spaces.
    void prepareNextVersion(int flags);

signals:
    void changed();
    void paperChanged();

public slots:
    // Flips answersRevealed for the document and every set; marks nothing, emits nothing.
    bool toggleAnswers();

private:
    bool loadFrame(CArchive& ar);
    // A start number from a file, held to the dialog's range.
    static qint32 boundedStartNumber(qint32 n);

    CObList m_sets;
    qint32 m_pageSize = kCustomPaper;
    qint32 m_orientation = 0;
    double m_paperWidth = -1.0;
    double m_paperHeight = -1.0;
    MRect m_margins;
    qint32 m_tightLayout = 0;
    qint32 m_answersRevealed = 0;
    qint32 m_startNumber = 0;
    MHeading m_heading;
    qint32 m_numColumns = 0;
    bool m_modified = false;
    qint32 m_notifiedPageSize = 0;
    qint32 m_notifiedOrientation = 0;
    qint32 m_pageCount = 0;
    // Set for the versions after the first; resetFromPreferences clears it.
    bool m_keepsFooterClear = false;
    bool m_snapshotMode = false;
    // The last loadOlderFormat met a damaged older file rather than another format.
    bool m_olderFileDamaged = false;
};
