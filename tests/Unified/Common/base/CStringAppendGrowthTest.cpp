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
        if (!text.isEmpty()) {
            EXPECT_GE(text.capacity(), text.length() + 1);
        }
        EXPECT_LE(regrowths, 40) << c.piece;
    }
}

// Appends into a buffer with room take a short copy path up to 16 bytes and the general one past
// it; both must give the same text, with pieces taken from the text itself too.
TEST(CStringAppendGrowthTest, AppendsWithRoomMatchAcrossPieceSizes)
{
    const std::string base = "0123456789abcdefghijklmnopqrstuvwxyz";
    for (int size : {1, 2, 15, 16, 17, 30}) {
        const std::string piece = base.substr(0, size_t(size));
        CString text("start:");
        text.reserve(200);
        const int capacity = text.capacity();
        text += piece.c_str();
        text += CString(piece.c_str());
        // The last `size` bytes of the text itself, appended while there is room.
        text += text.text() + text.length() - size;
        const std::string expected = "start:" + piece + piece + piece;
        EXPECT_EQ(std::string(text.text()), expected) << size;
        EXPECT_EQ(text.length(), int(expected.size())) << size;
        EXPECT_EQ(text.capacity(), capacity) << size;
    }
}

} // namespace
