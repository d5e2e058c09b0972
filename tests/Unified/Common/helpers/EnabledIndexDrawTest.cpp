// The four-way draw among allowed indexes: over every combination of allowed flags, each allowed
// index turns up in about a quarter of the draws over the allowed count and no other index does;
// nothing allowed gives 0 without looping.
#include "RandomLettersAndValues.h"
#include "RandomNumbers.h"

#include <gtest/gtest.h>

#include <array>

namespace {

TEST(EnabledIndexDrawTest, EveryAllowedIndexEquallyLikelyAndNoOther)
{
    constexpr int kDraws = 4000;
    for (int mask = 0; mask < 16; ++mask) {
        SCOPED_TRACE(mask);
        const bool f[4] = {(mask & 1) != 0, (mask & 2) != 0, (mask & 4) != 0, (mask & 8) != 0};
        threadSrand(quint32(1000 + mask));
        std::array<int, 4> seen{};
        for (int i = 0; i < kDraws; ++i) {
            const int index = randomEnabledIndex4(f[0], f[1], f[2], f[3]);
            ASSERT_GE(index, 0);
            ASSERT_LT(index, 4);
            ++seen[size_t(index)];
        }
        if (mask == 0) {
            EXPECT_EQ(seen[0], kDraws);
            continue;
        }
        int allowed = 0;
        for (bool flag : f)
            allowed += flag ? 1 : 0;
        for (int index = 0; index < 4; ++index) {
            if (!f[index]) {
                EXPECT_EQ(seen[size_t(index)], 0) << "index " << index;
                continue;
            }
            // Uniform among the allowed ones: well within 20 % of the fair share at this count.
            const double share = double(kDraws) / allowed;
            EXPECT_NEAR(seen[size_t(index)], share, share * 0.2) << "index " << index;
        }
    }
}

} // namespace
