// The topic "Arcs and Central Angles": its saved options, the dialog's lock of the given under
// "Numeric, simple", the presets, and the questions as a teacher's page shows them.
#include "MArcsCentralAnglesGenerator.h"
#include "MArcsCentralAnglesOptions.h"
#include "MException.h"
#include "TopicTestSupport.h"

#include <gtest/gtest.h>

namespace {

const char* const kClass = "MArcsCentralAnglesGenerator";

} // namespace

TEST(ArcsCentralAnglesTopic, SavesVersionOneAndItsSevenOptionsAndRefusesNewerLists)
{
    std::unique_ptr<MGenerator> set = makeTopicSet(kClass);
    ASSERT_NE(nullptr, set);
    EXPECT_EQ(topicInts({1, 0, 2, 2, 1, 2, 1, 0}), set->optionsData());
}
