// One question's share of exporting an assignment to the online class service.
#pragma once

#include <memory>

class MExpQuestion;
class MPlenartQuestion;
struct MPlenartQuestionSet;

// A plain record owned by MExportToPlenartThreadController and passed between its workers under
// the controller's mutex; exactly one worker holds it at a time.
//
// The question is the job's own copy, made on the GUI thread when the job is added: making the
// record redraws the question in each of its forms, and the document's question may be painted
// by the page views at any moment. The record made from it belongs to the job until the
// controller hands it to the set record.
class MPlenartExportJob
{
public:
    // Copies the question.
    MPlenartExportJob(MPlenartQuestionSet* set, const MExpQuestion& question, bool isCustom,
                      int order);
    ~MPlenartExportJob();
    MPlenartExportJob(const MPlenartExportJob&) = delete;
    MPlenartExportJob& operator=(const MPlenartExportJob&) = delete;

    // The set record the question belongs to; not owned.
    MPlenartQuestionSet* set;
    std::unique_ptr<MExpQuestion> question;
    // The question's set is a custom-question set: its record is marked as the teacher's own.
    bool isCustom;
    // The question's number when the job was made, and the job's place among the set's jobs.
    int number;
    int order;
    // Null until the job is done, and again after it was handed to the set record (or when
    // making it failed).
    std::unique_ptr<MPlenartQuestion> result;
    bool failed = false;
};
