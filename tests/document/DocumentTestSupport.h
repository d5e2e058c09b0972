// Question sets, a recording prompter and preference scopes shared by the document's tests.
#pragma once

#include "ApplicationPreferences.h"
#include "CArchive.h"
#include "MDocument.h"
#include "MException.h"
#include "MGenerator.h"
#include "MPreferences.h"
#include "MPrompter.h"
#include "MQuestion.h"
#include "RandomNumbers.h"
#include "TestTopicGenerator.h"

#include <QStringList>

// A test-topic set with count questions, made from a fixed seed.
inline TestTopicGenerator* makeTestSet(int count, quint32 seed = 7, int distinct = 99)
{
    threadSrand(seed);
    auto* set = new TestTopicGenerator;
    set->distinctQuestions = distinct;
    for (int i = 0; i < count; ++i) {
        MQuestion* question = set->generateQuestion();
        if (!question || !set->addQuestion(question))
            delete question;
    }
    return set;
}

// A set whose storing raises the archive fault, as one with damaged content does; it reads and
// lays out like any other.
class UnstorableSet : public TestTopicGenerator
{
public:
    void serialize(CArchive& ar) override
    {
        if (ar.isStoring())
            MArchiveWrongMode().raise();
        TestTopicGenerator::serialize(ar);
    }
};

inline UnstorableSet* makeUnstorableSet(int count, quint32 seed = 9)
{
    threadSrand(seed);
    auto* set = new UnstorableSet;
    set->distinctQuestions = 99;
    for (int i = 0; i < count; ++i) {
        MQuestion* question = set->generateQuestion();
        if (!question || !set->addQuestion(question))
            delete question;
    }
    return set;
}

// Answers every box with a fixed button and keeps the title of each.
struct RecordingPrompter : MPrompter
{
    QMessageBox::StandardButton message(QWidget*, QMessageBox::Icon, const QString& title,
                                        const QString& text, QMessageBox::StandardButtons,
                                        QMessageBox::StandardButton) override
    {
        titles.append(title);
        texts.append(text);
        return answer;
    }
    QMessageBox::StandardButton answer = QMessageBox::Ok;
    QStringList titles;
    QStringList texts;
};

// Puts the preferences back after a test that changes them, and quiets the read-only notice.
struct PreferencesScope
{
    PreferencesScope() : saved(applicationPreferences())
    {
        applicationPreferences().showReadOnlyNotice = 0;
    }
    ~PreferencesScope() { applicationPreferences() = saved; }
    MPreferences saved;
};

inline MGenerator* setAt(const MDocument& document, int index)
{
    CPtrList::Position position = document.sets().positionAt(index);
    return position ? static_cast<MGenerator*>(static_cast<CObject*>(document.sets().at(position)))
                    : nullptr;
}
