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
#include "UnstorableSet.h"

#include <QBuffer>
#include <QStringList>

// A test-topic set with count questions, made from a fixed seed.
template <class Set = TestTopicGenerator>
inline Set* makeTestSet(int count, quint32 seed = 7, int distinct = 99)
{
    threadSrand(seed);
    auto* set = new Set;
    set->distinctQuestions = distinct;
    for (int i = 0; i < count; ++i) {
        MQuestion* question = set->generateQuestion();
        if (!question || !set->addQuestion(question))
            delete question;
    }
    return set;
}

inline UnstorableSet* makeUnstorableSet(int count, quint32 seed = 9)
{
    return makeTestSet<UnstorableSet>(count, seed);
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

// Reads assignment-file bytes into the document as opening a file does; false when refused.
inline bool reopenDocument(const QByteArray& bytes, MDocument& into)
{
    QBuffer buffer;
    buffer.setData(bytes);
    return into.loadFromDevice(&buffer);
}
