// Sets saved through their read-only form: this edition's sets come back as their own class,
// another edition's stay read-only and bring up the notice once.

#include "DocumentTestSupport.h"
#include "MReadOnlyGenerator.h"
#include "ReadOnlySetForms.h"
#include "SavedSetForms.h"


#include <gtest/gtest.h>

#include <memory>

namespace {

int noticesShown = 0;

void countNotice()
{
    ++noticesShown;
}

class ReadOnlySetFormsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        installReadOnlySetForms();
        // The real notice is a modal dialog; the test counts it instead.
        SavedSetForms::install(SavedSetForms::toSavedForm(), SavedSetForms::toOriginal(),
                               &countNotice);
        applicationPreferences().showReadOnlyNotice = 1;
        noticesShown = 0;
    }
    void TearDown() override { SavedSetForms::install(nullptr, nullptr, nullptr); }

    bool reopen(MDocument& original, MDocument& reopened)
    {
        return reopenDocument(original.toByteArray(), reopened);
    }

    PreferencesScope preferences;
    RecordingPrompter prompter;
    MPrompterScope prompterScope{&prompter};
};

TEST_F(ReadOnlySetFormsTest, SetsOfThisEditionComeBackAsTheirOwnClass)
{
    MDocument original;
    original.resetFromPreferences();
    original.sets().append(makeTestSet(3, 31));
    original.sets().append(makeTestSet(2, 32));

    MDocument reopened;
    ASSERT_TRUE(reopen(original, reopened));
    ASSERT_EQ(reopened.sets().count(), 2);
    for (int i = 0; i < 2; ++i) {
        MGenerator* set = setAt(reopened, i);
        ASSERT_NE(dynamic_cast<TestTopicGenerator*>(set), nullptr) << "set " << i;
        EXPECT_EQ(set->questionCount(), setAt(original, i)->questionCount());
    }
    EXPECT_EQ(noticesShown, 0);
    // The live sets were only lent to the writing: they keep their questions.
    EXPECT_EQ(setAt(original, 0)->questionCount(), 3);
}

TEST_F(ReadOnlySetFormsTest, SetsOfAnotherEditionStayReadOnlyWithOneNotice)
{
    std::unique_ptr<MGenerator> source(makeTestSet(2, 33));
    MReadOnlyGenerator* foreign = source->makeReadOnlyCopy();
    foreign->sourceEditionName = "Some Other Edition";

    MDocument original;
    original.resetFromPreferences();
    original.sets().append(foreign);
    original.sets().append(makeTestSet(1, 34));

    MDocument reopened;
    ASSERT_TRUE(reopen(original, reopened));
    ASSERT_EQ(reopened.sets().count(), 2);
    EXPECT_NE(dynamic_cast<MReadOnlyGenerator*>(setAt(reopened, 0)), nullptr);
    EXPECT_EQ(setAt(reopened, 0)->questionCount(), 2);
    EXPECT_NE(dynamic_cast<TestTopicGenerator*>(setAt(reopened, 1)), nullptr);
    EXPECT_EQ(noticesShown, 1);
}

} // namespace
