// Makes the spare questions an online assignment needs beyond the printed ones, keeping only
// questions that differ from every question already in the assignment.
#pragma once

#include "MAdaptiveMutex.h"
#include "MGeneratorThreadController.h"
#include "MPlenartQuestionSet.h"

#include <QHash>
#include <QStringList>

#include <mutex>

// Made by the posting flow on the GUI thread, given each set record that can make questions
// (addSet), run behind MPlenartGenerateAdditionalQuestionsDialog and destroyed after it closed.
//
// Every question a worker makes is turned into its export record at once and refused when its
// identity key (the set's option bytes followed by the record's identity values) is already in
// the assignment's identity table, which holds the printed questions and every additional
// question accepted so far; an accepted record goes to its set record, numbered 1001 upwards in
// the order accepted over all sets. The table and the set records are the caller's; while the
// workers run they are touched only under this controller's own lock, and the GUI thread reads
// them after the dialog has closed.
class MPlenartGenerateAdditionalQuestionsThreadController : public MGeneratorThreadController
{
    Q_OBJECT

public:
    static constexpr int kFirstNumber = 1001;
    // Every set asks for at least this many.
    static constexpr int kMinimumWanted = 5;

    // Questions wanted per printed question: 4 with both options, 3 for different questions
    // only, 1 for additional questions only (0 with neither: the flow makes none then).
    MPlenartGenerateAdditionalQuestionsThreadController(
        MPlenartQuestionSet::IdentityTable* identityTable, bool differentQuestions,
        bool askAdditionalQuestions, QObject* parent = nullptr);
    ~MPlenartGenerateAdditionalQuestionsThreadController() override;

    // GUI thread, before the dialog runs: a job of max(ceil(printed x multiplier), 5) questions
    // for the set's generator.
    void addSet(MPlenartQuestionSet* set);
    // Worker thread: exports the question (deleting it) and keeps the record when its key is new
    // and the job has a place for it.
    bool acceptQuestion(MGenerationJob& job, MQuestion* question) override;
    // GUI thread, after finished: "<description> -- Missing <n> of <wanted>" for every job short.
    QStringList missingQuestionWarnings() const;

    double multiplier() const { return m_multiplier; }
    // What addSet asks of a set with this many printed questions.
    int wantedFor(int printed) const;

private:
    MPlenartQuestionSet::IdentityTable* m_identityTable;
    QHash<MGenerator*, MPlenartQuestionSet*> m_setsByGenerator;
    bool m_differentQuestions;
    bool m_askAdditionalQuestions;
    double m_multiplier;
    // Guards the table, the set records' additional lists and nextNumber while workers run.
    MAdaptiveMutex m_acceptMutex;
    int m_nextNumber = kFirstNumber;
};
