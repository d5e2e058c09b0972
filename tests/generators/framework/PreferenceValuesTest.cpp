// The preferences the question sets read: the application's record once it exists, the program's
// defaults before, and never the live record on a generation worker (GenerationThreadsTest).
#include "ApplicationPreferences.h"
#include "MExpQuestion.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MPreferenceValues.h"
#include "MPreferences.h"
#include "TestTopicGenerator.h"
#include "TopicQuestions.h"

#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

#include <string>

namespace {

// Every value the floors below the application read, one "name value" line each, so a
// difference names its field.
QStringList described(const MPreferenceValues& v)
{
    const auto line = [](const char* name, const QString& value) {
        return QString::fromLatin1(name) + QLatin1Char(' ') + value;
    };
    const auto number = [&](const char* name, qint32 value) {
        return line(name, QString::number(value));
    };
    const auto text = [&](const char* name, const CString& value) {
        return line(name, value.toQString());
    };
    return {text("letters", v.letters),
            number("tightLayout", v.tightLayout),
            number("scramble", v.scramble),
            number("showReadOnlyNotice", v.showReadOnlyNotice),
            number("warnOnHeadingClick", v.warnOnHeadingClick),
            number("largeToolbarIcons", v.largeToolbarIcons),
            number("defaultPageSize", v.defaultPageSize),
            number("defaultPageOrientation", v.defaultPageOrientation),
            number("margins.left", v.margins.left),
            number("margins.top", v.margins.top),
            number("margins.right", v.margins.right),
            number("margins.bottom", v.margins.bottom),
            text("subtitle", v.subtitle),
            text("title", v.title),
            text("nameLineLabel", v.nameLineLabel),
            text("dateLineLabel", v.dateLineLabel),
            text("periodLineLabel", v.periodLineLabel),
            text("additionalLineLabel", v.additionalLineLabel),
            number("nameLine", v.nameLine),
            number("dateLine", v.dateLine),
            number("periodLine", v.periodLine),
            number("version", v.version),
            number("additionalLine", v.additionalLine),
            number("numChoices", v.numChoices),
            number("noneOfThese", v.noneOfThese),
            number("showPunchHoles", v.showPunchHoles),
            number("pageNum", v.pageNum)};
}

// A program that installed nothing: the application's record is taken out for one test.
class NothingInstalledScope
{
public:
    NothingInstalledScope() : m_previous(MPreferenceValues::install(nullptr, nullptr)) {}
    ~NothingInstalledScope() { MPreferenceValues::install(m_previous.record, m_previous.keeper); }
    NothingInstalledScope(const NothingInstalledScope&) = delete;
    NothingInstalledScope& operator=(const NothingInstalledScope&) = delete;

private:
    MPreferenceValues::Installation m_previous;
};

// The letters the set gives its numbered questions 1 and 2.
std::string lettersOfFirstTwo()
{
    TestTopicGenerator set;
    for (int id = 0; id < 2; ++id) {
        auto* question = new MExpQuestion;
        question->setIdConsts(TestTopicGenerator::kTopicCode, id, 0, 0, 0, 0, 0);
        question->setStatement(MMathList(MMathObject("statement")));
        set.addQuestion(question);
    }
    set.setStartNumber(1);
    std::string letters;
    for (int i = 0; i < 2; ++i) {
        char five[MQuestion::kLetterCount];
        set.questionAt(i)->choiceLetters(five);
        letters += std::string(five, MQuestion::kLetterCount) + ' ';
    }
    return letters;
}

} // namespace

TEST(PreferenceValuesTest, WithNothingInstalledTheSetsReadTheProgramDefaults)
{
    // Taken before the scope, so the application's record is installed and then taken out.
    MPreferences program;
    program.setDefaults();
    const MPreferences saved = applicationPreferences();
    applicationPreferences().numChoices = 2;
    applicationPreferences().letters = "ABCDEFGHIJ";
    {
        NothingInstalledScope nothing;
        EXPECT_EQ(described(MPreferenceValues::current()), described(program));
        EXPECT_EQ(preferredNumChoices(), 4);
        EXPECT_EQ(lettersOfFirstTwo(), "ABCDE ABCDE ");
        // A dialog's change below the application has no keeper to write it: nothing happens.
        MPreferenceValues::keep();
    }
    applicationPreferences() = saved;
}

TEST(PreferenceValuesTest, TheApplicationsRecordIsWhatTheSetsRead)
{
    MPreferences& preferences = applicationPreferences();
    const MPreferences saved = preferences;
    EXPECT_EQ(&MPreferenceValues::current(), static_cast<MPreferenceValues*>(&preferences));
    preferences.numChoices = 3;
    preferences.letters = "ABCDEFGHIJ";
    EXPECT_EQ(preferredNumChoices(), 3);
    EXPECT_EQ(lettersOfFirstTwo(), "ABCDE FGHIJ ");
    preferences = saved;
}
