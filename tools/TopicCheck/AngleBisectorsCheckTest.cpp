// The angle bisectors check.
#include "AngleBisectorsCheck.h"
#include "TopicChecks.h"

#include <gtest/gtest.h>

// A report without questions has no faults either, so the count has to be positive before the
// empty list proves anything.
TEST(AngleBisectorsCheck, EveryPresetChecksOut)
{
    const TopicCheckReport report =
        checkTopic(QStringLiteral("MTriangleAngleBisectorsGenerator"), 6);
    EXPECT_GT(report.questions, 0);
    EXPECT_TRUE(report.faults.isEmpty()) << report.faults.join(QLatin1Char('\n')).toStdString();
}
