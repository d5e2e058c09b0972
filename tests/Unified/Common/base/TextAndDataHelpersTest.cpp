/*
 * Checks number texts, the splitting of function arguments, the search for e-mail addresses, and
 * gzip compression. The splitting and search helpers write into arrays passed by the caller, which
 * the tests fill with old content first to show that it is replaced. Random choices and random
 * sample data come from the thread generator and are made repeatable by seeding it. Compressed
 * data is checked both byte by byte and by unpacking it again with gunzip.
 */
#include "TextAndDataHelpers.h"

#include "GzipTestSupport.h"

#include "NumberWords.h"
#include "RandomNumbers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Copies the texts into standard strings, which a single EXPECT_EQ can compare as a whole and
// print on failure.
std::vector<std::string> toVector(const CStringArray& array)
{
    std::vector<std::string> out;
    for (int i = 0; i < array.size(); ++i)
        out.push_back(array.at(i).text());
    return out;
}

TEST(TextAndDataHelpersTest, NumberTextAsDigitsOrWords)
{
    // The second argument is the percentage of calls that give words: 0 always gives digits, 100
    // always words.
    EXPECT_EQ(numberText(7, 0), CString("7"));
    EXPECT_EQ(numberText(7, 100), CString("seven"));
    EXPECT_EQ(numberText(-12L, 0), CString("-12"));
    // This value does not fit in a signed 32-bit int, so it must not be narrowed on the way.
    EXPECT_EQ(numberText(3000000000L, 0), CString("3000000000"));
    EXPECT_EQ(numberText(21, 100), numberWords("21"));

    // Half the draws give words: the choice follows the thread generator's draw % 100 < 50.
    threadSrand(31);
    // The draws are recorded first, then replayed from the same seed. This works only while
    // numberText takes exactly one draw per call; a second draw would shift all later choices.
    std::vector<bool> words;
    for (int i = 0; i < 20; ++i)
        words.push_back(threadRand() % 100 < 50);
    threadSrand(31);
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(numberText(45, 50), words[size_t(i)] ? CString("forty-five") : CString("45"))
            << i;
}

TEST(TextAndDataHelpersTest, SplitFunctionArguments)
{
    const char* const kNoGap = "Two commas with nothing between them";
    struct Case
    {
        const char* text;
        std::vector<std::string> arguments;
        const char* error;
    };
    // Only commas at the outermost level split: those inside inner parentheses, square brackets or
    // quotes stay in the argument, and so do blanks after a comma. On an error the list is empty,
    // even though "a" was already complete in "f(a,,b)". Text without a parenthesis gives no
    // arguments and no error.
    const Case cases[] = {
        {"system(a,b)", {"a", "b"}, ""},
        {"  f(x, [1,2], \"p,q\")  ", {"x", " [1,2]", " \"p,q\""}, ""},
        {"f(g(1,2),3)", {"g(1,2)", "3"}, ""},
        {"f(a)", {"a"}, ""},
        {"f(a,,b)", {}, kNoGap},
        {"f()", {}, kNoGap},
        {"f(a,)", {}, kNoGap},
        {"f(", {}, kNoGap},
        {"abc", {}, ""},
        {"", {}, ""},
    };
    for (const Case& c : cases) {
        CStringArray arguments;
        arguments.add("stale");
        CString error = "stale";
        splitFunctionArguments(c.text, arguments, error);
        EXPECT_EQ(toVector(arguments), c.arguments) << c.text;
        EXPECT_EQ(error, CString(c.error)) << c.text;
    }
}

TEST(TextAndDataHelpersTest, ExtractEmailAddresses)
{
    struct Case
    {
        const char* text;
        std::vector<std::string> addresses;
    };
    // Dots around an address are trimmed, but a double dot inside it or a dot next to the @ rules
    // it out. The part after the @ needs a dot between other characters, so "bob@x" is passed
    // over.
    const Case cases[] = {
        {"write to ann@ab.cd or bob@x today", {"ann@ab.cd"}},
        {"..lead.er@host.org.. end", {"lead.er@host.org"}},
        {"a..b@host.org", {}},
        {"ann@.bc", {}},
        {"ann@nodot", {}},
        {"ann@...", {}},
        {"x@a.b", {"x@a.b"}},
        {"ann.@host.org", {}},
        {"@@", {}},
        {"first_last-1@mail.example.com, second@b.io",
         {"first_last-1@mail.example.com", "second@b.io"}},
        {"no address here", {}},
    };
    for (const Case& c : cases) {
        CStringArray addresses;
        addresses.add("stale");
        extractEmailAddresses(c.text, addresses);
        EXPECT_EQ(toVector(addresses), c.addresses) << c.text;
    }
}

TEST(TextAndDataHelpersTest, GzipMember)
{
    // The length is given because the header contains zero bytes, at which a plain C string would
    // end.
    const QByteArray header("\x1f\x8b\x08\x00\x00\x00\x00\x00\x00\x0b", 10);
    const QByteArray digits("123456789");
    const QByteArray nine = gzipCompress(digits, 9);
    EXPECT_EQ(nine.left(10), header);
    // A gzip member ends with the CRC-32 of the unpacked data and then its length, four bytes
    // each, low byte first.
    EXPECT_EQ(littleEndian32(nine, nine.size() - 8), 0xCBF43926u);
    EXPECT_EQ(littleEndian32(nine, nine.size() - 4), 9u);

    threadSrand(11);
    QByteArray noisy;
    for (int i = 0; i < 5000; ++i)
        noisy.append(char(threadRand() % 7 + 'a'));
    const QByteArray samples[] = {QByteArray(), digits, QByteArray(100000, 'z'), noisy};
    for (const QByteArray& data : samples) {
        // 42 is no zlib level, yet it must still give a member that unpacks to the same data.
        for (int level : {-1, 0, 1, 9, 42}) {
            SCOPED_TRACE(std::to_string(data.size()) + " at level " + std::to_string(level));
            const QByteArray member = gzipCompress(data, level);
            EXPECT_EQ(member.left(10), header);
            QByteArray unpacked;
            EXPECT_TRUE(gunzip(member, unpacked));
            EXPECT_EQ(unpacked, data);
        }
    }
    // Empty input still gives a complete member: ten header bytes, two bytes of compressed data,
    // and a checksum and length of zero.
    EXPECT_EQ(gzipCompress(QByteArray(), 9).toHex().toStdString(), "1f8b080000000000000b"
                                                                   "0300"
                                                                   "00000000"
                                                                   "00000000");
}

} // namespace
