// The topic "Sample spaces and the Fundamental Counting Principle": saved options and the rule
// that many stages are only counted, texts and identity values, the wrong answers shown for
// known situations, the nudged counts, and the options dialog on its real widgets.
#include "MProbabilitySampleSpaceWordProblemsGeneratorVYT.h"
#include "MProbabilitySampleSpaceWordProblemsOptionsVYT.h"
#include "TopicTestSupport.h"

#include "MException.h"
#include "MExpQuestion.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MVerticalList.h"
#include "RandomNumbers.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <memory>

namespace {

using Generator = MProbabilitySampleSpaceWordProblemsGeneratorVYT;
const char kClass[] = "MProbabilitySampleSpaceWordProblemsGeneratorVYT";
const int kCode = 482;

using V = MProbabilitySampleSpaceWordProblemsValues;

// A new set with the named options, every other one at the topic's default.
std::unique_ptr<MGenerator> setWith(std::initializer_list<TopicOptionSetting<V>> options)
{
    std::unique_ptr<MGenerator> set = makeTopicSet(kClass);
    setTopicOptions<V>(*set, options);
    return set;
}

// A set read from a saved list by position (the table's version, then each option in saved
// order): for the tests of what reading a saved list makes of it.
std::unique_ptr<MGenerator> loadedWith(std::initializer_list<qint32> stored)
{
    std::unique_ptr<MGenerator> set = makeTopicSet(kClass);
    loadBytes(*set, savedTopicWith(kClass, topicInts(stored)));
    return set;
}

QString plain(const MMathObject* item)
{
    return item && item->plainText() ? QString::fromUtf8(item->plainText()->text()) : QString();
}

// The lines of a list, each its items' texts run together.
QStringList linesOf(const MMathList& list)
{
    QStringList lines;
    const MVerticalList* vertical = list.count() == 1 ? list.itemAt(0)->verticalList() : nullptr;
    if (vertical) {
        for (int k = 0; k < vertical->count(); ++k)
            lines << linesOf(*vertical->lineAt(k)).join(QString());
        return lines;
    }
    QString line;
    for (int i = 0; i < list.count(); ++i)
        line += plain(list.itemAt(i));
    return {line};
}

QString choiceOf(const MExpQuestion& question, int index)
{
    MMathList choice;
    question.getChoice(index, choice);
    return linesOf(choice).join(QString());
}

// The shown wrong answers of the first question made of situation k, blanks simplified.
QSet<QString> wrongAnswersOfSituation(MGenerator& set, int k)
{
    for (quint32 seed = 1; seed < 40; ++seed) {
        for (const auto& question : makeTopicQuestions(set, 60, seed)) {
            if (!question || question->idConst(1) != k)
                continue;
            QSet<QString> wrong;
            for (int i = 0; i < MExpQuestion::kChoiceCount; ++i) {
                if (i != question->answerIndex())
                    wrong.insert(choiceOf(*question, i).simplified());
            }
            return wrong;
        }
    }
    return {};
}

qint64 countShown(const QString& text)
{
    QString digits = text;
    digits.remove(QLatin1Char(','));
    bool ok = false;
    const qint64 value = digits.toLongLong(&ok);
    return ok ? value : -1;
}

} // namespace

TEST(SampleSpaceTopic, SavedOptionsKeepManyStagesCounted)
{
    std::unique_ptr<MGenerator> set = makeTopicSet(kClass);
    ASSERT_NE(nullptr, set);
    EXPECT_EQ(topicInts({1, 0, 0, 0}), set->optionsData());
    const struct
    {
        TopicStart preset;
        std::initializer_list<qint32> options;
    } starts[] = {{TopicStart::Easy, {1, 1, 0, 0}},
                  {TopicStart::Medium, {1, 1, 1, 0}},
                  {TopicStart::Hard, {1, 1, 2, 1}}};
    for (const auto& s : starts) {
        SCOPED_TRACE(topicStartName(s.preset));
        EXPECT_EQ(topicInts(s.options), makeTopicSet(kClass, s.preset, 8)->optionsData());
    }
    // stored -> as loaded: many stages with set notation, and damaged values brought into range
    const struct
    {
        std::initializer_list<qint32> stored;
        std::initializer_list<qint32> loaded;
    } loads[] = {
        {{1, 0, 2, 0}, {1, 0, 2, 1}},
        {{1, 1, 1, 0}, {1, 1, 1, 0}},
        {{1, -1, 7, -3}, {1, 0, 2, 1}},
        {{1, 5, -4, 9}, {1, 1, 0, 1}},
    };
    for (const auto& l : loads)
        EXPECT_EQ(topicInts(l.loaded), loadedWith(l.stored)->optionsData());
    std::unique_ptr<MGenerator> future = makeTopicSet(kClass);
    EXPECT_THROW(loadBytes(*future, savedTopicWith(kClass, topicInts({2, 0, 1, 0}))),
                 MLoadingFutureVersionException);
}

TEST(SampleSpaceTopic, DirectionsIdentityValuesAndSpace)
{
    const struct
    {
        std::initializer_list<TopicOptionSetting<V>> options;
        const char* directions;
        const char* description;
        int largestRow;
        bool counts;
    } cases[] = {
        {{{&V::multipleChoice, 1}},
         "Represent the sample space using set notation.",
         "Representing Sample Spaces",
         40,
         false},
        {{{&V::multipleChoice, 1}, {&V::stages, 1}},
         "Represent the sample space using set notation.",
         "Representing Sample Spaces",
         50,
         false},
        {{{&V::multipleChoice, 1}, {&V::complexity, 1}},
         "Find the number of possible outcomes in the sample space.",
         "Fundamental Counting Principle",
         40,
         false},
        {{{&V::multipleChoice, 1}, {&V::stages, 2}, {&V::complexity, 1}},
         "Find the number of possible outcomes in the sample space.",
         "Fundamental Counting Principle",
         24,
         true},
    };
    for (const auto& c : cases) {
        std::unique_ptr<MGenerator> set = setWith(c.options);
        for (const auto& question : makeTopicQuestions(*set, 40, 11)) {
            ASSERT_NE(nullptr, question);
            EXPECT_TRUE(
                topicQuestionShapeFaults(*question, kCode, MQuestion::MultipleChoice).isEmpty());
            EXPECT_EQ(1200, question->spaceTrailing());
            EXPECT_GE(question->idConst(1), 1);
            EXPECT_LE(question->idConst(1), c.largestRow);
            // n and m are drawn for many stages only
            EXPECT_EQ(c.counts, question->idConst(2) > 0);
            if (!c.counts) {
                EXPECT_EQ(0, question->idConst(3));
            }
            for (int i = 4; i < 7; ++i)
                EXPECT_EQ(0, question->idConst(i));
        }
        EXPECT_STREQ(c.directions, set->topicDirections().text());
        EXPECT_STREQ(c.description, set->description().text());
    }
}

// The wrong answers are tried in order, the first one found standing where the answer goes; so
// a coin flipped once shows the catalogue's sets 1 to 4, and picks shapes skip those that repeat
// a shape tried before.
TEST(SampleSpaceTopic, KnownSituationsShowTheirWrongAnswers)
{
    std::unique_ptr<MGenerator> one = setWith({{&V::multipleChoice, 1}});
    EXPECT_EQ(QSet<QString>({"{heads, heads}", "{tails, tails}", "{heads}", "{tails}"}),
              wrongAnswersOfSituation(*one, 1));

    std::unique_ptr<MGenerator> two = setWith({{&V::multipleChoice, 1}, {&V::stages, 1}});
    EXPECT_EQ(QSet<QString>({"{(R, R), (R, G), (R, B)}", "{(R, R), (G, R), (B, R)}",
                             "{(R, R), (G, G), (B, B)}", "{(R, G, B, R, G, B)}"}),
              wrongAnswersOfSituation(*two, 41));

    QString diePairs = QStringLiteral("{");
    for (int i = 1; i <= 6; ++i) {
        for (int j = 1; j <= 6; ++j)
            diePairs += QStringLiteral("(%1, %2), ").arg(i).arg(j);
    }
    diePairs.chop(2);
    diePairs += QLatin1Char('}');
    EXPECT_EQ(QSet<QString>({"{(H, 1), (T, 1)}", "{(H, H), (H, T), (T, H), (T, T)}", diePairs,
                             "{(H, 1), (T, 2)}"}),
              wrongAnswersOfSituation(*two, 5));
}

TEST(SampleSpaceTopic, PairSetsRunOneLinePerFirstOutcome)
{
    MMathList set;
    Generator::buildPairSet("H,T", "1,2,3,4,5,6", set, 0);
    EXPECT_EQ(QStringList({"{(H, 1), (H, 2), (H, 3), (H, 4), (H, 5), (H, 6), ",
                           " (T, 1), (T, 2), (T, 3), (T, 4), (T, 5), (T, 6)}"}),
              linesOf(set));
    Generator::buildPairSet(",R,,B,", "W", set, 0);
    EXPECT_EQ(QStringList({"{(R, W), ", " (B, W)}"}), linesOf(set));
    Generator::buildPairSet("", "W", set, 0);
    EXPECT_EQ(0, set.count());
}

// Counts are nudged by at most 5 below many stages, by at most half the count (at least 10)
// for many; never to the count itself, never below 0.
TEST(SampleSpaceTopic, WrongCountsStayNearTheCount)
{
    for (int stages = 0; stages <= 2; ++stages) {
        std::unique_ptr<MGenerator> set =
            setWith({{&V::multipleChoice, 1}, {&V::stages, stages}, {&V::complexity, 1}});
        for (const auto& question : makeTopicQuestions(*set, 60, 5 + stages)) {
            ASSERT_NE(nullptr, question);
            const qint64 count = countShown(choiceOf(*question, question->answerIndex()));
            ASSERT_GT(count, 0);
            const qint64 range = stages == 2 ? qMax<qint64>(10, (count + 1) / 2) : 5;
            for (int i = 0; i < MExpQuestion::kChoiceCount; ++i) {
                if (i == question->answerIndex())
                    continue;
                const qint64 wrong = countShown(choiceOf(*question, i));
                EXPECT_GE(wrong, 0);
                EXPECT_NE(count, wrong);
                // keeping it positive mirrors a nudge below 0
                EXPECT_LE(qAbs(wrong - count), range) << count << " " << wrong;
            }
        }
    }
}

// Members the dialog never produces together still give counting questions.
TEST(SampleSpaceTopic, ManyStagesWithSetNotationAreCounted)
{
    Generator set;
    set.typedOptions()->stages = MProbabilitySampleSpaceWordProblemsValues::ManyStages;
    set.typedOptions()->complexity =
        MProbabilitySampleSpaceWordProblemsValues::RepresentSampleSpace;
    for (const auto& question : makeTopicQuestions(set, 10, 2)) {
        ASSERT_NE(nullptr, question);
        EXPECT_GT(countShown(choiceOf(*question, 0)), 0);
    }
    EXPECT_STREQ("Find the number of possible outcomes in the sample space.",
                 set.topicDirections().text());
}

TEST(SampleSpaceTopic, DialogKeepsManyStagesCounted)
{
    Generator set;
    MProbabilitySampleSpaceWordProblemsOptionsVYT& dialog = *set.typedOptions();
    EXPECT_EQ(QStringLiteral("Sample Spaces and The Fundamental Counting Principle"),
              dialog.windowTitle());
    auto button = [&](const char* name) {
        return dialog.findChild<QAbstractButton*>(QString::fromLatin1(name));
    };
    const struct
    {
        const char* name;
        const char* caption;
    } controls[] = {{"oneStage", "One"},
                    {"twoStages", "Two"},
                    {"manyStages", "Many"},
                    {"complexityRepresentSampleSpace", "Represent the sample space"},
                    {"complexityFindNumberOfOutcomesInSampleSpace",
                     "Find the number of possible outcomes in the sample space"}};
    for (const auto& c : controls) {
        ASSERT_TRUE(button(c.name)) << c.name;
        EXPECT_EQ(QString::fromUtf8(c.caption), button(c.name)->text());
    }
    auto* stagesGroup = dialog.findChild<QGroupBox*>(QStringLiteral("groupBoxStages"));
    ASSERT_TRUE(stagesGroup);
    EXPECT_EQ(QStringLiteral("Number of Stages"), stagesGroup->title());
    EXPECT_TRUE(dialog.findChild<QGroupBox*>(QStringLiteral("groupBoxComplexity")));

    // Members the dialog would never make, as a damaged file could: showing them forces counting.
    dialog.stages = 2;
    dialog.complexity = 0;
    dialog.updateData(false);
    dialog.optionsChanged();
    EXPECT_EQ(1, dialog.complexity);
    EXPECT_TRUE(button("complexityFindNumberOfOutcomesInSampleSpace")->isChecked());
    EXPECT_FALSE(button("complexityRepresentSampleSpace")->isEnabled());

    button("twoStages")->click();
    EXPECT_TRUE(button("complexityRepresentSampleSpace")->isEnabled());
    button("complexityRepresentSampleSpace")->click();
    EXPECT_EQ(0, dialog.complexity);
    button("manyStages")->click();
    EXPECT_EQ(2, dialog.stages);
    EXPECT_EQ(1, dialog.complexity);

    // The presets through their buttons: Easy and Medium offer set notation again and pick it.
    const struct
    {
        const char* preset;
        int stages;
        int complexity;
        bool representEnabled;
    } presets[] = {{"easy", 0, 0, true}, {"hard", 2, 1, false}, {"medium", 1, 0, true}};
    for (const auto& p : presets) {
        button(p.preset)->click();
        EXPECT_EQ(p.stages, dialog.stages) << p.preset;
        EXPECT_EQ(p.complexity, dialog.complexity) << p.preset;
        EXPECT_EQ(p.representEnabled, button("complexityRepresentSampleSpace")->isEnabled())
            << p.preset;
        EXPECT_EQ(p.complexity == 0, button("complexityRepresentSampleSpace")->isChecked())
            << p.preset;
    }
}
