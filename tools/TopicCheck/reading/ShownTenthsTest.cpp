// A side label is read as the tenth the page prints, whatever digits its typed form carries, and
// anything finer or other than a plain decimal is no length.
#include "ShownTenths.h"

#include <gtest/gtest.h>

TEST(ShownTenths, ReadsTheTenthThePagePrints)
{
    struct Case
    {
        const char* text;
        bool read;
        double value;
    };
    const Case cases[] = {
        {"9.8", true, 9.8},
        {"12", true, 12},
        {"9.800000000000001", true, 9.8},
        {"9.699999999999999", true, 9.7},
        {"0.5", true, 0.5},
        {"9.75", false, 0},
        {"-3", false, 0},
        {"3.", false, 0},
        {".5", false, 0},
        {"", false, 0},
        {"x", false, 0},
        {"1,200", false, 0},
        {" 4", false, 0},
    };
    for (const Case& c : cases) {
        double value = -1;
        EXPECT_EQ(readTenths(QString::fromLatin1(c.text), value), c.read) << c.text;
        if (c.read)
            EXPECT_DOUBLE_EQ(value, c.value) << c.text;
        else
            EXPECT_EQ(value, -1) << c.text << " leaves the value alone";
    }
}
