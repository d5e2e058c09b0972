// One question set of an assignment: a topic's generator together with the questions it made.
#pragma once

#include "CObject.h"
#include "CString.h"
#include "MPlacedBox.h"
#include "MRect.h"
#include "MSize.h"

#include <QByteArray>
#include <QList>
#include <QPoint>

class CArchive;
class CObList;
class MPlenartQuestionSet;
class MExtent;
class MLayoutCursor;
class MMathList;
class MQueryOptions;
class MQuestion;
class MReadOnlyGenerator;
class QPainter;

// Every topic generator derives from this class and overrides makeQuestion and the two option
// exchanges. The set owns its questions; it is used on the GUI thread, except that generation
// workers call generateQuestion on private copies made by cloneOptions; their controller checks
// each question against the others it took under its own mutex and hands them to the real set on
// the GUI thread when the run finishes.
//
// The virtual interface keeps the order every topic shares: the CObject slots, then
// setAnswerFormat, answerFormat, runOptionsDialog, drawQuestions, drawAnswers, invalidateLayout,
// makeQuestion, optionsToDialog, optionsFromDialog, optionsData, description,
// sourceEditionCode and className.
class MGenerator : public CObject
{
public:
    static constexpr qint32 kVersion = 3;
    static constexpr int kDefaultSpaceTrailing = 480;
    // A set's first number: the assignment's start (at most 999) plus the questions before the
    // set. Beyond a million nothing real is numbered, and numbering sums stay far from overflow.
    static constexpr qint32 kMaxStartNumber = 1000000;
    // Result of runOptionsDialog after "Add && Continue".
    static constexpr int kAddAndContinue = 909;
    // Answer formats as the set reports them.
    static constexpr int kNoQuestionsFormat = 10;
    static constexpr int kMixedFormat = 11;
    // makeQuestion is called at most this many times by one generateQuestion.
    static constexpr int kMakeAttempts = 6;
    // regenerateQuestion considers at most this many candidates.
    static constexpr int kRegenerateCandidates = 5;

    MGenerator();
    MGenerator(const MGenerator&) = delete;
    MGenerator& operator=(const MGenerator&) = delete;
    ~MGenerator() override;

    // int32 version 3, then a keyed block; versions 0 to 2 are read as plain values. Topic
    // generators call this first and write their own version and options after it.
    void serialize(CArchive& ar) override;

    // 8 or 9 only: set on every question; the last question's result, 0 otherwise.
    virtual int setAnswerFormat(int format);
    // 10 for an empty set; 8 or 9 when every question has it; 11 otherwise.
    virtual int answerFormat() const;
    // Fills the set through its options dialog: 1 after OK, 909 after "Add && Continue", 0
    // after Cancel, a quantity of 0, or without an options dialog.
    virtual int runOptionsDialog(int mode, int showAddContinue, int quantity, CString buttonText);
    // Lays out the set on the pages with the cursor; draws the items on pageFilter (0: all).
    virtual MSize drawQuestions(QPainter* painter, MLayoutCursor& cursor,
                                int sameDirectionsAsPrevious, int pageFilter, MGenerator* nextSet);
    // Lays out the set's answer-key entries; oddOnly keeps odd-numbered questions only.
    virtual void drawAnswers(QPainter* painter, MLayoutCursor& cursor, int pageFilter,
                             int oddOnly);
    virtual void invalidateLayout();
    // One new question from the current options; the caller owns it.
    virtual MQuestion* makeQuestion() = 0;
    virtual void optionsToDialog() = 0;
    virtual void optionsFromDialog() = 0;
    // The bytes the topic writes after the base part: its version and option values.
    virtual QByteArray optionsData();
    virtual CString description() const;
    // Empty for sets of this edition.
    virtual CString sourceEditionCode() const;
    virtual CString className() const;

    // Question list.
    int questionCount() const { return m_questions.size(); }
    int numberedQuestionCount() const;
    // index 0 .. count-1; null outside.
    MQuestion* questionAt(int index) const;
    MQuestion* questionByNumber(int number) const;
    int ownsQuestion(const MQuestion* question) const;
    int containsQuestion(const MQuestion* question) const;
    // 1 added (numbered after the numbered questions before it), 0 refused: invalid content or
    // a duplicate by identity. The caller keeps a refused question.
    int addQuestion(MQuestion* question);
    int deleteQuestion(MQuestion* question);
    int deleteLastQuestion();
    void deleteAllQuestions();
    // Moves every question to the end of out, in order; the set is left empty.
    void takeQuestions(CObList& out);
    // Takes a question handed over from another set of the document (scrambling, merging) as
    // it is: no content or duplicate check, since two sets may hold equal questions and none
    // may be lost. Not renumbered; a question already in the set is not added twice.
    void appendQuestion(MQuestion* question)
    {
        if (question && !m_questions.contains(question))
            m_questions.append(question);
    }
    int replaceQuestion(MQuestion* old, MQuestion* replacement);
    int swapQuestions(MQuestion* a, MQuestion* b);
    int moveQuestion(MQuestion* moved, MQuestion* target);
    void renumberQuestions();
    int setStartNumber(int n);
    int startNumber() const { return m_startNumber; }
    int scrambleQuestions();
    void scrambleChoices();
    int setNumChoices(int n);
    int answersRevealed() const { return m_answersRevealed; }
    void setAnswersRevealed(int revealed);
    int spaceTrailing() const { return m_spaceTrailing; }
    void setSpaceTrailing(int twips);
    void adjustSpaceTrailing(int delta);

    // ---- Topic kit ----
    // The set's trailing space alone; its questions keep theirs (a topic raises the set's value
    // for multiple choice while the set may already hold questions).
    void storeSpaceTrailing(int twips);
    // ---- end of topic kit ----
    // Old questions hand their spacing and format on to the new ones in order.
    void applyQuestionSettings(const CObList* oldQuestions);
    int allQuestionsHaveFormat(int format) const;
    int anyQuestionUses(int kind) const;
    int anyQuestionHasFigure() const;
    // 0 none (or empty), 1 some, 2 every question shows "None of these".
    int noneOfTheseState() const;

    // Texts.
    CString directions() const;
    int hasDirections() const;
    void setCustomDirections(const CString& text);
    const CString& topicDirections() const { return m_directions; }
    const CString& customDirections() const { return m_customDirections; }
    int useCustomDirections() const { return m_useCustomDirections; }
    void setDescription(const CString& description) { m_description = description; }
    void setTopicDirections(const CString& directions) { m_directions = directions; }

    // Generation and copies.
    // One question with at most kMakeAttempts calls of makeQuestion; may still be invalid.
    MQuestion* generateQuestion();
    // A new, different question in old's place; old itself when none was found.
    MQuestion* regenerateQuestion(MQuestion* old);
    QByteArray bytesWithoutQuestions();
    // n new sets of this class with the same fields and options and no questions; an empty
    // list when the class cannot be re-created. The caller owns them.
    QList<MGenerator*> cloneOptions(int n);
    void copyBaseFrom(const MGenerator& other);
    // The online export's record of this set; the caller owns it.
    MPlenartQuestionSet* exportDescriptor();

    MQueryOptions* optionsDialog() const { return m_optionsDialog; }
    MPlacedBox& directionsBox() { return m_directionsBox; }
    const MPlacedBox& directionsBox() const { return m_directionsBox; }

    // Set layout and answer key.
    // The directions in force read as bold mark-up, wrapped to 35/40 of the printable width
    // (columns 2 and 3: of a half or third less the gutter); empty without directions.
    MMathList directionsList(QPainter* painter, int columns) const;
    MExtent drawDirections(QPainter* painter, const QPoint& pos, int measureOnly, int columns);
    int questionsUnderDirections() const;
    bool hitTestDirections(int page, const QPoint& point, MRect& out) const;
    bool hitTestQuestions(int page, const QPoint& point, MRect& out, MQuestion** hit) const;
    bool usesCompactLayout(QPainter* painter, const MLayoutCursor& cursor,
                           int sameDirectionsAsPrevious, MGenerator* nextSet);
    bool placeDirectionsWithFirstQuestion(QPainter* painter, const MLayoutCursor& cursor,
                                          MLayoutCursor& advancedCursor);
    bool directionsFitWithFirstQuestion(QPainter* painter, const MLayoutCursor& cursor);
    MSize drawDirectionsWithFirstQuestion(QPainter* painter, MLayoutCursor& cursor,
                                          int pageFilter);

    // Reads one object by class name where a question set must stand: anything else is
    // deleted and the archive fault thrown. The caller owns the result.
    static MGenerator* readGenerator(CArchive& ar);

    // Read-only form (MGeneratorReadOnly.cpp): what an assignment saves for every set.
    // A new read-only set with this set's base data and questions; a read-only source hands on
    // its stored fields, any other set its edition, description, class, option bytes and an
    // image of itself without questions. The caller owns it.
    MReadOnlyGenerator* makeReadOnlyCopy();
    // Moves every question of source to the end of this set as it stands, in order; source is
    // left empty.
    void appendQuestionsFrom(MGenerator& source);

protected:
    // The base part alone, as serialize writes and reads it; optionsData measures with it.
    void serializeBase(CArchive& ar);
    // Set by the topic constructor; owned by the topic class.
    void setOptionsDialog(MQueryOptions* dialog) { m_optionsDialog = dialog; }

private:
    void readPlainValues(CArchive& ar, qint32 version);
    // The start number and trailing space of a file, held to the setters' ranges.
    void boundLoadedValues();
    void appendLoadedQuestions(CObList* loaded);
    // The number of the index-th numbered question, without passing the int range.
    int numberAt(qint64 index) const;
    // Questions and fields moved aside while an image without questions is written.
    struct SetAside;
    SetAside setAsideForImage();
    void restoreAfterImage(SetAside& aside);
    // Read-only form: writes the set as an object (class tag, serialize) with its questions
    // moved aside.
    void writeObjectWithoutQuestions(CArchive& ar);
    // What serialize writes after the base part, with the base fields blanked.
    QByteArray bytesAfterBase();
    // One set for cloneOptions: this set's base fields, and the rest read from image, which is
    // this set's bytesAfterBase. Null when the class cannot be re-created.
    MGenerator* cloneFromImage(const QByteArray& image) const;

    QList<MQuestion*> m_questions;
    qint32 m_startNumber = 0;
    CString m_directions;
    CString m_description;
    CString m_customDirections;
    qint32 m_useCustomDirections = 0;
    qint32 m_answersRevealed = 0;
    qint32 m_spaceTrailing = kDefaultSpaceTrailing;
    MPlacedBox m_directionsBox;
    MQueryOptions* m_optionsDialog = nullptr;
    // Set by cloneFromImage for one load: serialize then reads no base part.
    bool m_baseGiven = false;
};
