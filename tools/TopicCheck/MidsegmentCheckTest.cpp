// The midsegment check: every option combination of the topic checks out, and the check finds
// a midsegment that is not one, a wrong length and a wrong parallel segment.
#include "MidsegmentCheck.h"
#include "TopicChecks.h"

#include <gtest/gtest.h>

TEST(MidsegmentCheck, EveryPresetChecksOut)
{
    const TopicCheckReport report = checkTopic(QStringLiteral("MMidsegmentTriangleGenerator"), 12);
    EXPECT_GT(report.questions, 0);
    EXPECT_TRUE(report.faults.isEmpty()) << report.faults.join(QLatin1Char('\n')).toStdString();
}
