// The topic check over a few seeds of every checked topic, so each build runs it.
#include "TopicChecks.h"

#include <gtest/gtest.h>

namespace {

const int kSeedsInTests = 6;

class TopicCheckTest : public ::testing::TestWithParam<QString>
{
};

TEST_P(TopicCheckTest, EveryQuestionChecksOut)
{
    const TopicCheckReport report = checkTopic(GetParam(), kSeedsInTests);
    // The count is exact, 3 * 2 * 6 = 36 for each class, so a question that was skipped fails the
    // test as well.
    EXPECT_EQ(report.questions, 3 * 2 * kSeedsInTests);
    EXPECT_TRUE(report.faults.isEmpty()) << report.faults.join(QLatin1Char('\n')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Topics, TopicCheckTest,
                         ::testing::ValuesIn(checkedTopicClasses().toVector().toStdVector()),
                         [](const ::testing::TestParamInfo<QString>& info) {
                             // GoogleTest takes only letters, digits and underscores in these
                             // names and no name twice, so the class names must be plain and
                             // distinct.
                             return info.param.toStdString();
                         });

TEST(TopicCheckTest, UnknownClassIsOneFault)
{
    const TopicCheckReport report = checkTopic(QStringLiteral("MNoSuchGenerator"), 3);
    // An unknown class must show up as a fault, not pass as an empty run.
    EXPECT_EQ(report.questions, 0);
    EXPECT_EQ(report.faults.size(), 1);
}

} // namespace
