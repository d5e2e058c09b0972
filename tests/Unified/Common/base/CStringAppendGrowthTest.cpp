// A text built by many small appends is regrown a logarithmic number of times, not once per
// append (which made writing long texts quadratic).
#include "CString.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(CStringAppendGrowthTest, ManyAppendsRegrowLogarithmically)
{
    struct Case
    {
        const char* piece;
        int appends;
    };
    const Case cases[] = {{"x", 100000}, {"* y", 20000}, {"", 10}};
    for (const Case& c : cases) {
        CString text;
        std::string expected;
        int regrowths = 0;
        int capacity = text.capacity();
        for (int i = 0; i < c.appends; ++i) {
            text += c.piece;
            expected += c.piece;
            if (text.capacity() != capacity) {
                ++regrowths;
                capacity = text.capacity();
            }
        }
        EXPECT_EQ(std::string(text.text()), expected) << c.piece;
        if (!text.isEmpty())
            EXPECT_GE(text.capacity(), text.length() + 1);
        EXPECT_LE(regrowths, 40) << c.piece;
    }
}

} // namespace
