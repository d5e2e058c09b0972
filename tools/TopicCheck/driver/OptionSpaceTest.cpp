// The option-space check: the lists it draws from a table, their notation, the command line that
// names them, a list loaded as a file would load it, and a few lists of every topic checked.
#include "OptionLists.h"
#include "OptionSweep.h"
#include "TopicCheckCommand.h"

#include "BuiltTopicClasses.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <set>

namespace {

using Values = std::vector<qint32>;

// Version 3: the answer format, a slider 0..4 kept as read outside its range, a check box.
TopicOptionTableView smallTable()
{
    TopicOptionTableView table;
    table.version = 3;
    table.rows.push_back({0, 1, {}, TopicOutOfRange::Clamp, 0});
    TopicPresetValues slider;
    slider.value[kTopicEasy] = 1;
    slider.value[kTopicMedium] = 2;
    slider.value[kTopicHard] = 4;
    table.rows.push_back({0, 4, slider, TopicOutOfRange::Keep, 2});
    table.rows.push_back({0, 1, {}, TopicOutOfRange::Clamp, 1});
    return table;
}

bool drawn(const std::vector<OptionList>& lists, const Values& values)
{
    return std::any_of(lists.begin(), lists.end(),
                       [&](const OptionList& list) { return list.values == values; });
}

TEST(OptionLists, WalksCornersOutsideValuesAndBothFormats)
{
    OptionDraw draw;
    draw.randomLists = 0;
    const std::vector<OptionList> lists = drawOptionLists(smallTable(), true, draw);
    std::set<Values> distinct;
    for (const OptionList& list : lists) {
        EXPECT_EQ(4u, list.values.size());
        EXPECT_EQ(3, list.values[0]);
        EXPECT_TRUE(distinct.insert(list.values).second)
            << optionListText(list.values).toStdString();
    }
    // The slider through its range at the Hard preset, the check box at its default, in both
    // formats; the corners; values only a file holds, the others at their defaults.
    const Values expected[] = {
        {3, 0, 0, 1},       {3, 1, 0, 1},  {3, 0, 3, 1},  {3, 1, 4, 1},       {3, 0, 4, 0},
        {3, 0, 0, 0},       {3, 1, 4, 1},  {3, 0, -1, 1}, {3, 1, 5, 1},       {3, 0, INT_MIN, 1},
        {3, 1, INT_MAX, 1}, {3, 0, 2, -1}, {3, 1, 2, 2},  {3, 0, 2, INT_MAX},
    };
    for (const Values& values : expected)
        EXPECT_TRUE(drawn(lists, values)) << optionListText(values).toStdString();
    // The format row is never walked outside its range.
    for (const OptionList& list : lists)
        EXPECT_TRUE(list.values[1] == 0 || list.values[1] == 1);

    // A spare int kept as read walks at a few values, its ends and default among them.
    TopicOptionTableView wide = smallTable();
    wide.rows.push_back({INT_MIN, INT_MAX, {}, TopicOutOfRange::Keep, 7});
    draw.corners = draw.outside = false;
    std::set<qint32> spare;
    for (const OptionList& list : drawOptionLists(wide, true, draw))
        spare.insert(list.values[4]);
    EXPECT_LE(spare.size(), 10u);
    for (qint32 v : {INT_MIN, 7, INT_MAX})
        EXPECT_EQ(1u, spare.count(v)) << v;
}

TEST(OptionLists, RandomListsFollowTheirSeedAndAFixedFormatTopicKeepsItsRows)
{
    OptionDraw draw;
    draw.walks = draw.corners = draw.outside = false;
    draw.randomLists = 30;
    draw.listSeed = 117;
    const std::vector<OptionList> first = drawOptionLists(smallTable(), true, draw);
    const std::vector<OptionList> again = drawOptionLists(smallTable(), true, draw);
    ASSERT_EQ(first.size(), again.size());
    for (size_t i = 0; i < first.size(); ++i)
        EXPECT_EQ(first[i].values, again[i].values);
    EXPECT_TRUE(first.front().origin.contains(QLatin1String("117")));
    draw.listSeed = 118;
    const std::vector<OptionList> other = drawOptionLists(smallTable(), true, draw);
    bool differs = other.size() != first.size();
    for (size_t i = 0; !differs && i < first.size(); ++i)
        differs = first[i].values != other[i].values;
    EXPECT_TRUE(differs);

    // Without a format row the first row is the topic's own and walks like the others.
    draw = OptionDraw();
    const std::vector<OptionList> fixed = drawOptionLists(smallTable(), false, draw);
    EXPECT_TRUE(drawn(fixed, {3, -1, 2, 1}));
    EXPECT_TRUE(drawn(fixed, {3, 1, 4, 1}));
}

TEST(OptionLists, TheNotationReadsBackAndRefusesWhatIsNoList)
{
    const Values values = {1, 1, 13, 0, 2, 0, 1, -2147483647 - 1};
    EXPECT_EQ("1,1,13,0,2,0,1,-2147483648", optionListText(values).toStdString());
    Values read;
    ASSERT_TRUE(parseOptionList(optionListText(values), read));
    EXPECT_EQ(values, read);
    ASSERT_TRUE(parseOptionList(QStringLiteral(" 3, 0 ,10"), read));
    EXPECT_EQ(Values({3, 0, 10}), read);
    for (const char* bad : {"", "1,,2", "1,a", "1;2", "1,2,", "99999999999"})
        EXPECT_FALSE(parseOptionList(QString::fromLatin1(bad), read)) << bad;
}

// Every argument as the tool reads it: an option is never a class name.
TEST(TopicCheckCommandLine, ArgumentsAreReadOrRefused)
{
    struct Case
    {
        QStringList arguments;
        bool read;
        TopicCheckCommand::Mode mode;
        int seeds;
    };
    const QString topic = QStringLiteral("MCirclesGenerator");
    const Case cases[] = {
        {{}, true, TopicCheckCommand::Presets, 200},
        {{topic, "--seeds", "6"}, true, TopicCheckCommand::Presets, 6},
        {{"--help"}, true, TopicCheckCommand::Help, 0},
        {{topic, "-h"}, true, TopicCheckCommand::Help, 0},
        {{topic, "--options", "2,1,0,2,2,4,0"}, true, TopicCheckCommand::OptionList, 20},
        {{topic, "--options", "2,1,0,2,2,4,0", "--seed", "5"},
         true,
         TopicCheckCommand::OptionList,
         20},
        {{"--lists", "200"}, true, TopicCheckCommand::OptionSpace, 20},
        {{topic, "--lists", "0", "--list-seed", "9", "--every-list"},
         true,
         TopicCheckCommand::OptionSpace,
         20},
        {{topic, "--sheet", "out.pdf"}, true, TopicCheckCommand::Sheet, 200},
        {{"--hepl"}, false, TopicCheckCommand::Presets, 0},
        {{topic, "--seeds"}, false, TopicCheckCommand::Presets, 0},
        {{topic, "--seeds", "0"}, false, TopicCheckCommand::Presets, 0},
        {{topic, "--options", "1,x"}, false, TopicCheckCommand::Presets, 0},
        {{"--options", "1,0"}, false, TopicCheckCommand::Presets, 0},
        {{topic, topic, "--options", "1,0"}, false, TopicCheckCommand::Presets, 0},
        {{topic, "--seed", "5"}, false, TopicCheckCommand::Presets, 0},
        {{topic, "--options", "1,0", "--seed", "5", "--seeds", "3"},
         false,
         TopicCheckCommand::Presets,
         0},
        {{topic, "--options", "1,0", "--lists", "3"}, false, TopicCheckCommand::Presets, 0},
        {{topic, "--list-seed", "3"}, false, TopicCheckCommand::Presets, 0},
    };
    for (const Case& c : cases) {
        const std::string shown = c.arguments.join(QLatin1Char(' ')).toStdString();
        TopicCheckCommand command;
        QString error;
        ASSERT_EQ(c.read, parseTopicCheckCommand(c.arguments, command, error)) << shown;
        if (!c.read) {
            EXPECT_FALSE(error.isEmpty()) << shown;
            continue;
        }
        EXPECT_EQ(c.mode, command.mode) << shown;
        if (c.mode == TopicCheckCommand::Help)
            continue;
        EXPECT_EQ(c.seeds, command.seeds) << shown;
        for (const QString& name : command.classes)
            EXPECT_FALSE(name.startsWith(QLatin1Char('-'))) << shown;
    }
    TopicCheckCommand command;
    QString error;
    ASSERT_TRUE(parseTopicCheckCommand({topic, "--options", "2,1,0,2,2,4,0", "--seed", "5"},
                                       command, error));
    EXPECT_EQ(Values({2, 1, 0, 2, 2, 4, 0}), command.options);
    EXPECT_EQ(5, command.seed);
    EXPECT_EQ(QStringList({topic}), command.classes);
    EXPECT_TRUE(command.crossings);
    EXPECT_TRUE(topicCheckUsage().contains(QLatin1String("--options")));
    // Label crossings stay out of a sweep's tally when asked, in any mode.
    for (const QStringList& arguments :
         {QStringList{"--lists", "3", "--no-crossings"}, QStringList{"--no-crossings", topic},
          QStringList{topic, "--options", "2,1", "--no-crossings", "--seed", "4"}}) {
        ASSERT_TRUE(parseTopicCheckCommand(arguments, command, error))
            << arguments.join(' ').toStdString();
        EXPECT_FALSE(command.crossings) << arguments.join(' ').toStdString();
    }
    EXPECT_EQ(QStringList({topic}), command.classes);
    EXPECT_TRUE(topicCheckUsage().contains(QLatin1String("--no-crossings")));
}

// A list is loaded as a file holds it: a value outside a clamped row's range comes into it, and
// a list of the wrong length is a fault of loading, not a question.
TEST(OptionSweep, ListsLoadThroughTheSavedForm)
{
    const QString topic = QStringLiteral("MCirclesGenerator");
    TopicOptionTableView table;
    bool answerFormatRow = false;
    QString fault;
    ASSERT_TRUE(topicOptionTableOf(topic, table, answerFormatRow, fault));
    EXPECT_TRUE(answerFormatRow);
    Values values{table.version};
    for (const TopicOptionRowView& row : table.rows)
        values.push_back(row.defaultValue);
    values[1] = 1;
    values.back() = 77;
    const OptionListResult result = checkOptionList(topic, {values, QString()}, {1, 2});
    EXPECT_EQ(2, result.questions);
    EXPECT_TRUE(result.faults.isEmpty()) << result.faults.join('\n').toStdString();
    ASSERT_EQ(values.size(), result.loaded.size());
    EXPECT_NE(77, result.loaded.back());

    Values shorter = values;
    shorter.pop_back();
    const OptionListResult broken = checkOptionList(topic, {shorter, QString()}, {1});
    EXPECT_EQ(0, broken.questions);
    ASSERT_EQ(1, broken.faults.size());
    EXPECT_TRUE(broken.faults.first().contains(QLatin1String("loading fails")));
    EXPECT_TRUE(broken.faults.first().startsWith(optionListWhere(topic, shorter, 0)));
}

// A few lists of every topic, so each build loads some of every option space: the corners and
// two random lists, in both answer formats, two seeds each; a refused question is counted, not a
// fault. The tool runs hundreds of lists (TopicCheck --lists N), where the topics' open faults
// show; these lists meet none of them.
class OptionSpaceTest : public ::testing::TestWithParam<QString>
{
};

TEST_P(OptionSpaceTest, AFewListsOfTheOptionSpaceCheckOut)
{
    OptionDraw draw;
    draw.walks = false;
    draw.outside = false;
    draw.randomLists = 2;
    draw.listSeed = 2;
    QStringList faults;
    const OptionSweepReport report = sweepOptionSpace(
        GetParam(), draw, 2, [&](const OptionListResult& result) { faults << result.faults; });
    EXPECT_TRUE(report.classFault.isEmpty()) << report.classFault.toStdString();
    EXPECT_GE(report.lists, 2);
    EXPECT_EQ(report.lists * 2, report.questions);
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Topics, OptionSpaceTest, ::testing::ValuesIn([] {
                             std::vector<QString> classes;
                             for (const char* name : builtTopicClasses())
                                 classes.push_back(QString::fromLatin1(name));
                             return classes;
                         }()),
                         [](const ::testing::TestParamInfo<QString>& info) {
                             return info.param.toStdString();
                         });

} // namespace
