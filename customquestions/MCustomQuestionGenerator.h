// The question set whose one question the teacher types instead of having it generated.
#pragma once

#include "CString.h"
#include "MGenerator.h"
#include "MUserChoiceGraph.h"
#include "MUserQuestionGraph.h"

#include <QByteArray>
#include <QDateTime>
#include <QPointer>

class MCustomQuestionOptions;
class MExpQuestion;
class MQuestion;

// Holds the mark-up of the statement, the correct answer and up to four wrong choices, how wide
// the statement wraps, and the graphs attached to the question, the answer and each choice.
// Registered by name like the topics, so an assignment restores it from its read-only form in
// every edition. The same class serves the edit of any generated question as text
// (editQuestion): a local set is filled from the question, edited in its dialog and its one
// question written back in place.
//
// Owns its options dialog (an MCustomQuestionOptions made without parent, as the topics' are),
// which it schedules for deletion when it goes. Question making reads the dialog's fields, not
// the set's own: while the dialog is open they follow the teacher's typing, and a generation
// worker's copy holds them once it is read back. Making reads nothing else but the open
// document's text widths and the preference "NumChoices". Everything else runs on the GUI
// thread.
class MCustomQuestionGenerator : public MGenerator
{
    M_DECLARE_SERIAL(MCustomQuestionGenerator)

public:
    static constexpr qint32 kCustomVersion = 3;
    static constexpr int kTopicCode = 50;
    static constexpr int kWrongChoices = 4;
    // Stored entries: the answer, then the four wrong choices.
    static constexpr int kStoredEntries = 5;
    static constexpr int kWrapHalfPage = 0;
    static constexpr int kWrapWholePage = 1;
    // Answer and choices wrap at six inches.
    static constexpr int kChoiceWidth = 8640;

    // Everything the teacher sets in the dialog, as one record so that the set's values and the
    // values exchanged with the dialog are copied whole.
    struct Options
    {
        // 1 multiple choice, 0 free response.
        int multipleChoice = 0;
        CString questionText;
        CString answerText;
        CString choiceTexts[kWrongChoices];
        int wrapMode = kWrapHalfPage;
        int questionGraphShown = 0;
        MUserQuestionGraph questionGraph;
        int answerGraphShown = 0;
        MUserChoiceGraph answerGraph;
        int choiceGraphsShown[kWrongChoices] = {0, 0, 0, 0};
        MUserChoiceGraph choiceGraphs[kWrongChoices];
        // When the question opened for editing was last edited; not saved.
        QDateTime lastModified;

        // The answer or a wrong choice counts when it has a text or shows its graph.
        bool answerPresent() const;
        bool choicePresent(int index) const;
        bool anyChoicePresent() const;
    };

    MCustomQuestionGenerator();
    ~MCustomQuestionGenerator() override;

    // The base part, then (see MCustomQuestionGenerator.cpp) int32 version 3 and the entries in
    // stored order, the answer first.
    void serialize(CArchive& ar) override;

    // 9 always; 8 only while a wrong choice is present; anything else is ignored. 1 accepted.
    int setAnswerFormat(int format) override;
    // A new MExpQuestion from the exchanged values; the caller owns it.
    MQuestion* makeQuestion() override;
    void optionsToDialog() override;
    void optionsFromDialog() override;
    // The SHA-256 digest (32 bytes) of the base's option bytes.
    QByteArray optionsData() override;

    // The set's own values, which the dialog edits and the file keeps.
    Options options;
    // The values question making reads: the dialog's fields (the set's own values when the
    // dialog is gone).
    Options exchangedOptions() const;
    MCustomQuestionOptions* typedOptions() const;

    // The six identity characters of a statement's mark-up (signed bytes).
    static void identityCharacters(const CString& text, int out[6]);

    // Whether a question can be written back as mark-up: an MExpQuestion without a question
    // graph, number line or work figure whose statement and five choices have a mark-up form.
    static bool canEditQuestion(const MQuestion* question);
    // Opens the question's texts in a custom set's dialog and, when the teacher accepts, writes
    // the question the set makes back into it in place. False changes nothing.
    static bool editQuestion(MQuestion* question);
    // Lets the assignment view edit generated questions through canEditQuestion and
    // editQuestion; the program calls it once at start-up.
    static void installQuestionEditing();

    // Fills the set from the question's statement and choices (the edit's starting point).
    void fillFromQuestion(const MExpQuestion& question);
    // Writes made into target: format, statement, choice counts and every choice made has.
    static void writeBackInto(const MExpQuestion& made, MExpQuestion& target);

private:
    QPointer<MCustomQuestionOptions> m_dialog;
};
