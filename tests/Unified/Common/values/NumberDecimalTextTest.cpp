// Decimals as written on labels: twelve significant digits, as "%.12g" gives them, without
// trailing zeros. Short decimals take a path of their own; the rest the general one.
#include "MNumber.h"
#include "RandomNumbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

namespace {

// The independent reference: printf itself.
std::string printed(double v)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.12g", std::fabs(v));
    return buffer;
}

} // namespace

TEST(NumberDecimalTextTest, TwelveSignificantDigits)
{
    struct Case
    {
        double value;
        const char* text;
    } cases[] = {
        {2.5, "2.5"},
        {-36.75, "36.75"},
        {0.1 + 0.2, "0.3"},
        {1.0 / 3, "0.333333333333"},
        {2.0 / 3, "0.666666666667"},
        {0.0001, "0.0001"},
        {0.00012, "0.00012"},
        {0.00001, "1e-05"},
        {123456789012.5, "123456789012"},
        {999999999999.5, "1e+12"},
        {1234567890123.5, "1.23456789012e+12"},
        {1e100 + 0.5, "1e+100"},
        {0.999999999999, "0.999999999999"},
        {0.99999999999951, "1"},
        {27.5625, "27.5625"},
        {5e-324, "4.94065645841e-324"},
    };
    for (const Case& c : cases) {
        const MNumber number(c.value);
        EXPECT_STREQ(number.decimalText().text(), c.text) << c.value;
    }
}

TEST(NumberDecimalTextTest, RandomDecimalsMatchPrintf)
{
    threadSrand(4242);
    for (int i = 0; i < 20000; ++i) {
        // Short decimals of every size, and values no short decimal reads back as.
        const double mantissa = double(randomInt(0, 32767)) * 32768.0 + randomInt(0, 32767);
        const double shortValue = mantissa / std::pow(10.0, randomInt(0, 14));
        const double longValue = shortValue / 7.0 * std::pow(10.0, randomInt(-8, 8));
        for (double v : {shortValue, longValue}) {
            const MNumber number(v);
            if (number.kind() != MNumber::KindDecimal)
                continue;
            ASSERT_EQ(std::string(number.decimalText().text()), printed(v)) << v;
        }
    }
}
