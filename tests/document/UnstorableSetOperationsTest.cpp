// Preparing the next printed version with a set that cannot be stored: regenerating and
// scrambling across sets copy sets, so the version is refused as a whole, with one message, and
// no step of it runs.
#include "DocumentTestSupport.h"
#include "MPrompter.h"

#include <gtest/gtest.h>

namespace {

// Every set and its questions, by identity and in order.
QList<QList<MQuestion*>> questionsOf(const MDocument& document)
{
    QList<QList<MQuestion*>> all;
    for (int i = 0; i < document.sets().count(); ++i) {
        MGenerator* set = setAt(document, i);
        QList<MQuestion*> questions{reinterpret_cast<MQuestion*>(set)};
        for (int q = 0; q < set->questionCount(); ++q)
            questions.append(set->questionAt(q));
        all.append(questions);
    }
    return all;
}

TEST(UnstorableSetOperationsTest, TheNextVersionIsRefusedAsAWhole)
{
    const struct
    {
        const char* name;
        int flags;
    } cases[] = {
        {"regenerate", 1},
        {"scramble by directions", 8},
        {"scramble across sets", 16},
        {"regenerate and scramble each set", 1 | 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PreferencesScope preferences;
        RecordingPrompter prompter;
        MPrompterScope scope(&prompter);
        MDocument document;
        document.sets().append(makeTestSet(4, 1));
        document.sets().append(makeTestSet(4, 2));
        document.sets().append(makeUnstorableSet(4));
        document.renumberQuestions();
        const QList<QList<MQuestion*>> before = questionsOf(document);

        EXPECT_NO_THROW(document.prepareNextVersion(c.flags));

        EXPECT_EQ(prompter.texts,
                  QStringList{"The command was not carried out: a question set could not be "
                              "stored."});
        EXPECT_EQ(questionsOf(document), before);
    }
}

} // namespace
