/*
 * Pins down what callers can observe of CString: text, length, capacity, buffer address, return
 * values and archived bytes. Capacity counts the terminator, so "abc" has 4, while the shared
 * empty text reports 0. Comparing text() pointers shows whether a buffer was shared, taken over or
 * reused. The archive tests pass through store() and load(), which put a CArchive over an
 * in-memory QBuffer, so written bytes can be checked and read back. Within a test the order of
 * steps often matters, because later checks depend on the buffer earlier ones left.
 */
#include "CString.h"

#include "CArchive.h"
#include "MException.h"

#include <QBuffer>
#include <QByteArray>
#include <QHash>
#include <QString>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The bytes of a CString as a std::string, so failures print readably.
std::string bytes(const CString& s)
{
    // Copies length() bytes instead of stopping at the terminator, so a length that disagrees with
    // the text shows up as a mismatch.
    return std::string(s.text(), static_cast<size_t>(s.length()));
}

QByteArray store(const CString& s)
{
    QByteArray data;
    // Declaration order matters here: the buffer points at data and the archive at the buffer, and
    // locals are destroyed in reverse order.
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    CArchive ar(&buffer, CArchive::Store);
    ar << s;
    // Detach before data is returned; the archive's destructor runs only once the return value has
    // been formed.
    ar.detachDevice();
    return data;
}

// Lets archive exceptions pass to the caller, which the damaged-input test relies on.
CString load(const QByteArray& data)
{
    // QBuffer takes a pointer to a non-const QByteArray, so the const argument needs a local copy.
    QByteArray copy = data;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    CArchive ar(&buffer, CArchive::Load);
    CString s;
    ar >> s;
    return s;
}

// The address that the other tests compare against. The string is static so that the returned
// pointer stays valid after the call.
const char* sharedEmptyText()
{
    static const CString empty;
    return empty.text();
}

} // namespace

TEST(CStringConstruction, EmptyStringsShareOneReadOnlyText)
{
    // A copied CString owns a 1-byte buffer even when empty, so these elements must be built in
    // place or moved for the pointer check to hold. Note CString("", 5): a positive count on an
    // empty source still gives the shared text, not a 6-byte buffer.
    const CString made[] = {CString(),          CString('\0'),       CString(nullptr),
                            CString(""),        CString(nullptr, 3), CString("abc", 0),
                            CString("abc", -2), CString("", 5),      CString("abc").mid(3)};
    for (const CString& s : made) {
        EXPECT_EQ(s.text(), sharedEmptyText());
        EXPECT_EQ(s.capacity(), 0);
        EXPECT_EQ(s.length(), 0);
        EXPECT_TRUE(s.isEmpty());
    }
}

TEST(CStringConstruction, BuffersAreExactlySized)
{
    EXPECT_EQ(CString('x').capacity(), 2);
    EXPECT_EQ(CString("abc").capacity(), 4);

    // The count sizes the buffer even when the source stops early.
    const CString shortSource("ab", 5);
    // Length comes from the source's terminator (2) and capacity from the count (5 + 1 = 6), so
    // the two may differ by more than one.
    EXPECT_EQ(bytes(shortSource), "ab");
    EXPECT_EQ(shortSource.capacity(), 6);
    const CString cut("abcdef", 3);
    EXPECT_EQ(bytes(cut), "abc");
    EXPECT_EQ(cut.capacity(), 4);

    // A copy always owns a buffer, even of an empty source.
    const CString empty;
    const CString copy(empty);
    EXPECT_NE(copy.text(), sharedEmptyText());
    EXPECT_EQ(copy.capacity(), 1);
    EXPECT_TRUE(copy.isEmpty());

    // Three characters but five UTF-8 bytes, hence a capacity of 6: sizes count bytes, not
    // characters.
    const CString fromQt(QString::fromUtf8("\xC3\xA9t\xC3\xA9"));
    EXPECT_EQ(bytes(fromQt), "\xC3\xA9t\xC3\xA9");
    EXPECT_EQ(fromQt.capacity(), 6);
}

TEST(CStringConstruction, CopyAssignmentGrowsExactlyAndNeverShrinks)
{
    CString target("ab");
    target = CString("abcdef");
    EXPECT_EQ(bytes(target), "abcdef");
    EXPECT_EQ(target.capacity(), 7);
    // A named const source cannot be moved from, so this assignment must copy. "xy" needs 3 bytes
    // and the 7 already owned are kept.
    const CString shorter("xy");
    target = shorter;
    EXPECT_EQ(bytes(target), "xy");
    EXPECT_EQ(target.capacity(), 7);

    // Self-assignment must not release or clear the buffer before reading from it.
    target = target;
    EXPECT_EQ(bytes(target), "xy");

    // Unlike copy construction, copy assignment between two empty strings allocates nothing and
    // leaves the target on the shared text.
    CString emptyTarget;
    const CString emptySource;
    emptyTarget = emptySource;
    EXPECT_EQ(emptyTarget.text(), sharedEmptyText());
}

TEST(CStringConstruction, MoveTakesTheBufferOnlyWhenItIsLarger)
{
    CString source("hello");
    const char* buffer = source.text();
    CString moved(std::move(source));
    EXPECT_EQ(moved.text(), buffer);
    // Reading a moved-from string is intended here: once its buffer is taken, the source falls
    // back to the shared empty text.
    EXPECT_EQ(source.text(), sharedEmptyText());
    EXPECT_EQ(source.capacity(), 0);

    // Smaller target: takes the source's buffer.
    CString small("a");
    // Capacity 2 against 7: the target takes over the larger buffer.
    CString big("abcdef");
    buffer = big.text();
    small = std::move(big);
    EXPECT_EQ(small.text(), buffer);
    EXPECT_EQ(bytes(small), "abcdef");
    EXPECT_EQ(big.text(), sharedEmptyText());

    // Larger target: copies, and the source keeps its text.
    CString large("abcdefgh");
    // Capacity 9 against 4: the target keeps its own buffer and copies into it. Callers therefore
    // cannot count on a moved-from string being empty.
    CString other("xyz");
    large = std::move(other);
    EXPECT_EQ(bytes(large), "xyz");
    EXPECT_EQ(large.capacity(), 9);
    EXPECT_EQ(bytes(other), "xyz");
}

TEST(CStringAccess, CharAtAndSetCharAt)
{
    const CString s("abc");
    // An index outside the text yields the null character. Index 3 is the terminator and 4 lies
    // past it, and the two look the same to the caller.
    EXPECT_EQ(s.charAt(-1), '\0');
    EXPECT_EQ(s.charAt(0), 'a');
    EXPECT_EQ(s.charAt(3), '\0');
    EXPECT_EQ(s.charAt(4), '\0');

    struct Case
    {
        int index;
        char c;
        const char* expected;
    };
    // Writing a null character cuts the text there, so {2, '\0'} leaves "ab". Index 3 equals the
    // length and is refused, which keeps the terminator from being overwritten.
    const Case cases[] = {
        {0, 'x', "xbc"}, {2, '\0', "ab"},  {0, '\0', ""},   {3, '\0', "abc"},
        {3, 'd', "abc"}, {-1, 'x', "abc"}, {7, 'x', "abc"},
    };
    for (const Case& c : cases) {
        CString t("abc");
        // The index comes back even when nothing was written, so the return value does not signal
        // success.
        EXPECT_EQ(t.setCharAt(c.index, c.c), c.index);
        EXPECT_EQ(bytes(t), c.expected) << "index " << c.index;
        EXPECT_EQ(t.length(), static_cast<int>(strlen(t.text())));
    }
}

// As a signed char 0xE9 would be -23 and sort below 'z' (122); as an unsigned byte it is 233.
// compare() is held to exactly -1, 0 or 1, but compareCaseInsensitive() only to the sign when the
// texts differ.
TEST(CStringCompare, ComparisonsCountUnsignedBytes)
{
    EXPECT_TRUE(CString("abc") == "abc");
    EXPECT_TRUE(CString("abc") != CString("abd"));
    EXPECT_TRUE(CString() == CString(""));
    EXPECT_EQ(CString("abc").compare("abd"), -1);
    EXPECT_EQ(CString("abc").compare("abc"), 0);
    EXPECT_EQ(CString("b").compare("abc"), 1);
    // 0xE9 sorts above every ASCII byte.
    EXPECT_EQ(CString("\xE9").compare("z"), 1);
    EXPECT_EQ(CString("ABC").compareCaseInsensitive("abc"), 0);
    EXPECT_LT(CString("abc").compareCaseInsensitive("ABD"), 0);
}

TEST(CStringCompare, StartsAndEndsWith)
{
    const CString s("abcdef");
    // Null matches nothing, whereas the empty string is a prefix and suffix of any text, even an
    // empty one.
    EXPECT_FALSE(s.startsWith(nullptr));
    EXPECT_TRUE(s.startsWith(""));
    EXPECT_TRUE(s.startsWith("abc"));
    EXPECT_FALSE(s.startsWith("abd"));
    EXPECT_FALSE(s.startsWith("abcdefg"));
    EXPECT_FALSE(s.endsWith(nullptr));
    EXPECT_TRUE(s.endsWith(""));
    EXPECT_TRUE(CString().endsWith(""));
    EXPECT_TRUE(s.endsWith("def"));
    // The needle is longer than the text, so stepping back from the end would start at 6 - 7 = -1;
    // lengths have to be compared first.
    EXPECT_FALSE(s.endsWith("xabcdef"));
}

TEST(CStringSearch, IndexOfTable)
{
    struct Case
    {
        const char* text;
        const char* needle;
        int from;
        int expected;
    };
    // An empty needle is found at any start from 0 up to and including the length: 3 works for
    // "abc", 4 does not. A negative start gives -1 and is not clamped to 0, unlike in mid(),
    // insert() and remove().
    const Case cases[] = {
        {"abc", "", 2, 2},      {"abc", "", 3, 3},    {"abc", "", 4, -1},
        {"abc", "c", 3, -1},    {"abc", "c", 2, 2},   {"abc", "bc", 0, 1},
        {"abc", "bcd", 0, -1},  {"abc", "a", -1, -1}, {"abc", nullptr, 0, -1},
        {"abcabc", "bc", 2, 4}, {"", "", 0, 0},       {"", "a", 0, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CString(c.text).indexOf(c.needle, c.from), c.expected)
            << c.text << " / " << (c.needle ? c.needle : "null") << " from " << c.from;

    const CString s("abcabc");
    EXPECT_EQ(s.indexOf('c'), 2);
    EXPECT_EQ(s.indexOf('c', 3), 5);
    EXPECT_EQ(s.indexOf('a', 6), -1);
    EXPECT_EQ(s.indexOf('a', -1), -1);
    // The terminator is not part of the searchable text.
    EXPECT_EQ(s.indexOf('\0'), -1);
    EXPECT_EQ(s.indexOfCaseInsensitive("BCA"), 1);
    EXPECT_EQ(s.indexOfCaseInsensitive("CA", 3), -1);
    // Treats its argument as a set: 'x' is absent, so the first 'c' at index 2 wins.
    EXPECT_EQ(s.indexOfAny("xc"), 2);
    EXPECT_EQ(s.indexOfAny(""), -1);
    EXPECT_EQ(s.indexOfAny(nullptr), -1);
    EXPECT_EQ(s.lastIndexOf('a'), 3);
    EXPECT_EQ(s.lastIndexOf('z'), -1);
    EXPECT_EQ(CString().lastIndexOf('a'), -1);
}

TEST(CStringEdit, AppendGrowsExactly)
{
    CString s;
    s += "ab";
    // Exact sizing can hold only for short texts like these: the growth test allows at most 40
    // regrowths over 100000 appends, which needs spare room.
    EXPECT_EQ(s.capacity(), 3);
    s += CString("cd");
    s += 'e';
    EXPECT_EQ(bytes(s), "abcde");
    EXPECT_EQ(s.capacity(), 6);
    // Neither a null character nor a null pointer adds anything; the length stays 5.
    s += '\0';
    s += nullptr;
    EXPECT_EQ(bytes(s), "abcde");

    // Appending a string to itself must read its bytes from where they are after growing.
    s += s;
    EXPECT_EQ(bytes(s), "abcdeabcde");
    // Offset 8 of the ten characters is "de". The source lies in the buffer being extended, so its
    // bytes must survive a change of buffer.
    s += s.text() + 8;
    EXPECT_EQ(bytes(s), "abcdeabcdede");
}

TEST(CStringEdit, InsertTable)
{
    struct Case
    {
        const char* text;
        int position;
        char c;
        const char* expected;
        int result;
    };
    // Positions are clamped to the text: 99 becomes 2 and -5 becomes 0 for "ab". A null character
    // cuts the text at the position instead of being stored, so "abc" at 1 becomes "a". The result
    // is the new length.
    const Case charCases[] = {
        {"ab", 99, 'x', "abx", 3}, {"ab", -5, 'x', "xab", 3},  {"ab", 1, 'x', "axb", 3},
        {"abc", 1, '\0', "a", 1},  {"abc", 3, '\0', "abc", 3}, {"", 0, 'x', "x", 1},
        {"", 0, '\0', "", 0},
    };
    for (const Case& c : charCases) {
        CString s(c.text);
        EXPECT_EQ(s.insert(c.position, c.c), c.result) << c.text << " at " << c.position;
        EXPECT_EQ(bytes(s), c.expected) << c.text << " at " << c.position;
    }
    CString grown("ab");
    grown.insert(0, 'x');
    EXPECT_EQ(grown.capacity(), 4);

    CString s("ad");
    EXPECT_EQ(s.insert(1, "bc"), 4);
    EXPECT_EQ(bytes(s), "abcd");
    EXPECT_EQ(s.insert(99, "e"), 5);
    // Null and empty pieces change nothing, but the current length is still returned.
    EXPECT_EQ(s.insert(2, nullptr), 5);
    EXPECT_EQ(s.insert(2, ""), 5);
    EXPECT_EQ(bytes(s), "abcde");
    // Inserting a piece of the string into itself.
    EXPECT_EQ(s.insert(0, s.text() + 3), 7);
    // The piece "de" sits in the tail that shifts right to make room, so the result must hold its
    // bytes as they were before the shift.
    EXPECT_EQ(bytes(s), "deabcde");
}

TEST(CStringEdit, RemoveTable)
{
    struct Case
    {
        int position;
        int count;
        const char* expected;
    };
    // A negative position becomes 0 without reducing the count: {-3, 2} still removes "ab". A
    // count past the end is cut, and zero or negative counts remove nothing.
    const Case cases[] = {
        {0, 2, "cdef"},   {-3, 2, "cdef"},   {4, 10, "abcd"}, {6, 1, "abcdef"},
        {2, 0, "abcdef"}, {2, -1, "abcdef"}, {0, 6, ""},
    };
    for (const Case& c : cases) {
        CString s("abcdef");
        EXPECT_EQ(s.remove(c.position, c.count), static_cast<int>(strlen(c.expected)));
        EXPECT_EQ(bytes(s), c.expected) << c.position << "," << c.count;
    }
    CString s("a-b--c");
    s.removeChar('-');
    EXPECT_EQ(bytes(s), "abc");
}

TEST(CStringEdit, ReplaceTable)
{
    struct Case
    {
        const char* text;
        const char* from;
        const char* to;
        int count;
        const char* expected;
    };
    // Matching runs left to right without overlap, so "aaa" holds one "aa" and becomes "ba". A
    // null replacement deletes each match, while a null or empty search text matches nothing and
    // returns 0.
    const Case cases[] = {
        {"banana", "a", "xyz", 3, "bxyznxyznxyz"},
        {"banana", "an", nullptr, 2, "ba"},
        {"aaaa", "aa", "a", 2, "aa"},
        {"aaa", "aa", "b", 1, "ba"},
        {"abc", "a", "aa", 1, "aabc"}, // replacement text is not searched again
        {"abc", "x", "y", 0, "abc"},
        {"abc", "", "y", 0, "abc"},
        {"abc", nullptr, "y", 0, "abc"},
        {"abc", "abc", "", 1, ""},
    };
    for (const Case& c : cases) {
        CString s(c.text);
        EXPECT_EQ(s.replace(c.from, c.to), c.count) << c.text;
        EXPECT_EQ(bytes(s), c.expected) << c.text;
    }

    CString grown("banana");
    grown.replace("a", "xyz");
    // Three matches each grow by 2: 6 + 3 * 2 = 12 characters, plus the terminator.
    EXPECT_EQ(grown.capacity(), 13);

    CString ci("BaNana");
    EXPECT_EQ(ci.replaceCaseInsensitive("an", "-"), 2);
    EXPECT_EQ(bytes(ci), "B--a");

    // Old and new text taken from the string itself.
    CString self("abab");
    // Searches for "ab" and puts in "abab", both read from the buffer being rewritten. Two matches
    // give 8 characters only if both arguments keep their original bytes throughout.
    EXPECT_EQ(self.replace(self.text() + 2, self.text()), 2);
    EXPECT_EQ(bytes(self), "abababab");

    CString chars("a.b.c");
    EXPECT_EQ(chars.replace('.', '-'), 2);
    EXPECT_EQ(bytes(chars), "a-b-c");
    // The first '-' becomes a terminator and ends the text, so the count is 1 although two were
    // present.
    EXPECT_EQ(chars.replace('-', '\0'), 1);
    EXPECT_EQ(bytes(chars), "a");
}

TEST(CStringEdit, StripTable)
{
    CString s("--a-b--");
    s.stripLeading('-');
    EXPECT_EQ(bytes(s), "a-b--");
    s.stripTrailing('-');
    EXPECT_EQ(bytes(s), "a-b");
    CString both("xxaxx");
    both.strip('x');
    EXPECT_EQ(bytes(both), "a");
    CString all("xxx");
    all.strip('x');
    EXPECT_EQ(bytes(all), "");
    CString unchanged(" a ");
    // A null character strips nothing.
    unchanged.strip('\0');
    EXPECT_EQ(bytes(unchanged), " a ");

    CString sets(" \t a b\n ");
    // The argument is a set of characters, not a sequence; the space between a and b stays because
    // only the ends are trimmed.
    sets.strip(" \t\n");
    EXPECT_EQ(bytes(sets), "a b");
    CString left(".,a.");
    left.stripLeading(",.");
    EXPECT_EQ(bytes(left), "a.");
    left.stripTrailing(nullptr);
    left.stripTrailing("");
    EXPECT_EQ(bytes(left), "a.");
    CString empty;
    // Stripping an empty string must stay on the shared text and not allocate a buffer.
    empty.strip(" ");
    EXPECT_EQ(empty.text(), sharedEmptyText());
}

TEST(CStringEdit, CaseChangesTouchOnlyAscii)
{
    // The literal is split because a hex escape takes in every hex digit that follows; joined,
    // "\xA91" would be a single escape.
    CString s("aZ\xC3\xA9"
              "1");
    s.toUpper();
    EXPECT_EQ(bytes(s), "AZ\xC3\xA9"
                        "1");
    s.toLower();
    EXPECT_EQ(bytes(s), "az\xC3\xA9"
                        "1");
}

TEST(CStringSubstring, MidLeftRightTable)
{
    struct Case
    {
        int position;
        int count;
        const char* expected;
    };
    // As in remove(), a negative start becomes 0 and the count keeps its full size, so {-3, 2}
    // gives "ab".
    const Case midCases[] = {
        {-3, 2, "ab"},    {4, 10, "ef"},      {6, 1, ""},    {2, 0, ""},   {2, -4, ""},
        {0, 6, "abcdef"}, {0, 100, "abcdef"}, {1, 3, "bcd"}, {100, 1, ""},
    };
    const CString s("abcdef");
    for (const Case& c : midCases)
        EXPECT_EQ(bytes(s.mid(c.position, c.count)), c.expected) << c.position << "," << c.count;
    EXPECT_EQ(bytes(s.mid(4)), "ef");
    EXPECT_EQ(bytes(s.mid(-100)), "abcdef");
    // Subtracting from or negating INT_MIN can overflow an int, so the start has to be clamped
    // before a length is derived from it.
    EXPECT_EQ(bytes(s.mid(INT_MIN)), "abcdef");
    EXPECT_EQ(s.mid(6).text(), sharedEmptyText());

    EXPECT_EQ(bytes(s.left(-1)), "");
    EXPECT_EQ(s.left(0).text(), sharedEmptyText());
    EXPECT_EQ(bytes(s.left(2)), "ab");
    EXPECT_EQ(bytes(s.right(2)), "ef");
    EXPECT_EQ(bytes(s.right(-1)), "");

    const CString abc("abc");
    const CString whole = abc.right(100);
    EXPECT_EQ(bytes(whole), "abc");
    // Even a substring covering the whole text gets its own buffer of exact size.
    EXPECT_NE(whole.text(), abc.text());
    EXPECT_EQ(whole.capacity(), 4);
    EXPECT_EQ(bytes(abc.left(100)), "abc");
}

TEST(CStringSubstring, NextTokenTable)
{
    struct Case
    {
        const char* text;
        const char* delimiters;
        std::vector<std::string> tokens;
    };
    // Runs of delimiters are skipped before a token, so ",a,,bc," gives no empty tokens. Its last
    // comma ends "bc" and leaves nothing to scan. In "a,," the second comma is still left after
    // "a", so one more call is made and returns an empty token.
    const Case cases[] = {
        {",a,,bc,", ",", {"a", "bc"}},
        {"a,,", ",", {"a", ""}},
        {"a b", " ", {"a", "b"}},
        {"abc", ",", {"abc"}},
        {"", ",", {""}},
        {",,", ",", {""}},
        {"a;b,c", ",;", {"a", "b", "c"}},
    };
    for (const Case& c : cases) {
        const CString s(c.text);
        std::vector<std::string> tokens;
        // The position is both input and output: it carries the next start from call to call and
        // becomes -1 with the last token, which is still a valid result.
        int position = 0;
        // Bounded so a tokenizer that never reaches -1 fails instead of hanging.
        for (int guard = 0; position != -1 && guard < 100; ++guard)
            tokens.push_back(bytes(s.nextToken(c.delimiters, position)));
        EXPECT_EQ(position, -1) << c.text;
        EXPECT_EQ(tokens, c.tokens) << c.text;
    }

    const CString s("abc");
    // A start beyond the length or below zero gives an empty token and ends the scan at once.
    int position = 4;
    EXPECT_EQ(bytes(s.nextToken(",", position)), "");
    EXPECT_EQ(position, -1);
    position = -2;
    EXPECT_EQ(bytes(s.nextToken(",", position)), "");
    EXPECT_EQ(position, -1);
}

TEST(CStringFormat, FormatSizesTheBufferExactly)
{
    CString s;
    EXPECT_EQ(s.format("%d-%s", 42, "x"), 4);
    EXPECT_EQ(bytes(s), "42-x");
    EXPECT_EQ(s.capacity(), 5);
    EXPECT_EQ(s.format("%s", "a"), 1);
    EXPECT_EQ(bytes(s), "a");
    // A shorter result reuses the 5-byte buffer; format() does not shrink it.
    EXPECT_EQ(s.capacity(), 5);
    EXPECT_EQ(s.format("%s", ""), 0);
    EXPECT_TRUE(s.isEmpty());
}

TEST(CStringFormat, DirectWrite)
{
    CString s;
    char* buffer = s.beginDirectWrite(1);
    ASSERT_NE(buffer, nullptr);
    EXPECT_EQ(s.capacity(), 5); // the shared empty text asks for at least 4
    // While a write is pending, a second begin returns null and format() returns 0, both leaving
    // the text alone. Regrowing now would leave the caller's pointer dangling.
    EXPECT_EQ(s.beginDirectWrite(10), nullptr);
    EXPECT_EQ(s.format("%d", 7), 0);
    strcpy(buffer, "abcd");
    // A non-negative argument sets the final length, so only 2 of the 4 characters written remain.
    s.endDirectWrite(2);
    EXPECT_EQ(bytes(s), "ab");
    s.endDirectWrite(0); // no write pending: nothing happens
    EXPECT_EQ(bytes(s), "ab");

    // Three characters and a terminator fit in the existing 5 bytes, so no regrowth is needed.
    buffer = s.beginDirectWrite(3);
    EXPECT_EQ(s.capacity(), 5);
    strcpy(buffer, "xyz");
    // A negative argument means the length is taken from the terminator the writer left.
    s.endDirectWrite(-1);
    EXPECT_EQ(bytes(s), "xyz");

    buffer = s.beginDirectWrite(6);
    EXPECT_EQ(s.capacity(), 7);
    strcpy(buffer, "123456");
    // A length beyond the buffer is limited to what it can hold, 7 - 1 = 6 characters.
    s.endDirectWrite(100);
    EXPECT_EQ(bytes(s), "123456");

    CString t("abc");
    // reserve() counts the terminator, so 10 gives a capacity of 10, whereas beginDirectWrite(6)
    // gave 7.
    t.reserve(10);
    EXPECT_EQ(t.capacity(), 10);
    t.reserve(2);
    EXPECT_EQ(t.capacity(), 10);
    EXPECT_EQ(bytes(t), "abc");
}

// A writer that fills the whole buffer and ends with a negative length must not make the length
// computation read past the buffer.
TEST(CStringFormat, DirectWriteWithoutTerminatorStaysInsideBuffer)
{
    CString s;
    char* buffer = s.beginDirectWrite(4);
    // Fills all 5 bytes, including the one for the terminator. Ending the write must give that
    // last byte back, leaving 4 characters.
    memset(buffer, 'x', static_cast<size_t>(s.capacity()));
    s.endDirectWrite(-1);
    EXPECT_EQ(bytes(s), "xxxx");
}

TEST(CStringFormat, AssigningEndsAPendingDirectWrite)
{
    CString s;
    char* buffer = s.beginDirectWrite(8);
    strcpy(buffer, "abc");
    // Assigning cancels the pending write; otherwise the next begin would return null. The old
    // pointer must not be used after this.
    s = CString("xy");
    EXPECT_EQ(bytes(s), "xy");
    EXPECT_NE(s.beginDirectWrite(1), nullptr);
    s.endDirectWrite(-1);
}

TEST(CStringEncoding, Utf8SequenceLengthTable)
{
    struct Case
    {
        const char* data;
        int end;
        int expected;
    };
    // The result is the sequence length, 0 for an ASCII byte or when nothing lies before the end,
    // and -1 for a stray, cut or broken sequence. The end argument is the limit: C3 A9 with end 1
    // is incomplete although the next byte exists. A caller stepping through text must advance by
    // one itself on 0.
    const Case cases[] = {
        {"\xC3\xA9", 2, 2},
        {"\xC3", 1, -1},
        {"\xC3\xA9", 1, -1},
        {"\x80", 1, -1},
        {"\x41", 1, 0},
        {"\x41", 0, 0},
        {"\xE2\x82\xAC", 3, 3},
        {"\xE2\x82"
         "A",
         3, -1},
        {"\xF0\x9F\x98\x80", 4, 4},
        {"\xF8\x88\x80\x80\x80", 5, 5},
        {"\xFC\x84\x80\x80\x80\x80", 6, 6},
        {"\xFE\x80", 2, -1},
        {"\xFF\x80", 2, -1},
        {"\xC0\x80", 2, 2}, // overlong forms are not rejected
    };
    for (const Case& c : cases)
        EXPECT_EQ(utf8SequenceLength(c.data, 0, c.end), c.expected)
            << QByteArray(c.data).toHex().constData() << " end " << c.end;
}

TEST(CStringEncoding, ValidityAndRecoding)
{
    struct Case
    {
        const char* text;
        bool valid;
        bool needsRecoding;
    };
    const Case cases[] = {
        {"", true, false},          {"plain", true, false},  {"\xC3\xA9t\xC3\xA9", true, false},
        {"\xE9t\xE9", false, true}, {"ab\xC3", false, true},
    };
    for (const Case& c : cases) {
        const CString s(c.text);
        EXPECT_EQ(s.isValidUtf8(), c.valid) << c.text;
        EXPECT_EQ(s.needsRecoding(), c.needsRecoding) << c.text;
    }

    CString windows("\xE9t\xE9");
    EXPECT_TRUE(windows.repairEncoding());
    EXPECT_EQ(bytes(windows), "\xC3\xA9t\xC3\xA9");
    // Each 0xE9 becomes two bytes: 3 bytes grow to 5, plus the terminator.
    EXPECT_EQ(windows.capacity(), 6);

    CString utf8("\xC3\xA9");
    // Valid UTF-8 must be left alone; recoding it again would turn the one character into two.
    EXPECT_FALSE(utf8.repairEncoding());
    EXPECT_EQ(bytes(utf8), "\xC3\xA9");

    // Windows-1252 puts the euro sign at 0x80.
    CString euro("\x80");
    // Latin-1 has a control character at 0x80, so this case tells the two encodings apart.
    EXPECT_TRUE(euro.repairEncoding());
    EXPECT_EQ(bytes(euro), "\xE2\x82\xAC");
}

TEST(CStringConversion, QStringAndHash)
{
    const CString s("\xC3\xA9t\xC3\xA9");
    EXPECT_EQ(s.toQString(), QString::fromUtf8("\xC3\xA9t\xC3\xA9"));
    EXPECT_EQ(CString("\xE9").toQString("Windows-1252"), QString(QChar(0xE9)));
    // Unknown and missing codec names fall back to the locale's codec instead of failing.
    EXPECT_EQ(CString("abc").toQString("no-such-codec"), QStringLiteral("abc"));
    EXPECT_EQ(CString("abc").toQString(nullptr), QStringLiteral("abc"));
    EXPECT_EQ(bytes(CString(s.toQString())), bytes(s));

    // The hash equals that of a QByteArray with the same bytes and seed, and an empty string
    // hashes like an empty array.
    EXPECT_EQ(qHash(s, 17), qHash(QByteArray("\xC3\xA9t\xC3\xA9"), 17));
    EXPECT_EQ(qHash(CString(), 3), qHash(QByteArray(), 3));
    QHash<CString, int> table;
    table.insert(CString("key"), 1);
    // The lookup uses a separate CString, so it works only if qHash() and operator== both go by
    // content and not by address.
    EXPECT_EQ(table.value(CString("key")), 1);
}

TEST(CStringOperators, ConcatenationMakesNewStrings)
{
    const CString a("ab");
    EXPECT_EQ(bytes(a + CString("cd")), "abcd");
    EXPECT_EQ(bytes(a + "cd"), "abcd");
    EXPECT_EQ(bytes("cd" + a), "cdab");
    EXPECT_EQ(bytes(a + 'c'), "abc");
    EXPECT_EQ(bytes('c' + a), "cab");
    EXPECT_EQ((a + "cd").capacity(), 5);
    EXPECT_EQ(bytes(a), "ab");
}

TEST(CStringArchive, LengthPrefixGoldenBytes)
{
    struct Case
    {
        int length;
        QByteArray prefix;
    };
    // Lengths up to 254 take one byte. From 255 on, FF introduces a 16-bit little-endian length,
    // and FF FFFF a 32-bit one. The 16-bit form stops at 65533 because FFFE reads back as an empty
    // string and FFFF marks the wider form. 70000 is 0x11170, stored as 70 11 01 00.
    const Case cases[] = {
        {0, QByteArray::fromHex("00")},
        {1, QByteArray::fromHex("01")},
        {254, QByteArray::fromHex("fe")},
        {255, QByteArray::fromHex("ffff00")},
        {65533, QByteArray::fromHex("fffdff")},
        {65534, QByteArray::fromHex("fffffffeff0000")},
        {70000, QByteArray::fromHex("ffffff70110100")},
    };
    for (const Case& c : cases) {
        const CString s(std::string(static_cast<size_t>(c.length), 'q').c_str());
        const QByteArray data = store(s);
        // The stored size is prefix plus text; no terminator is written.
        EXPECT_EQ(data.size(), c.prefix.size() + c.length) << c.length;
        EXPECT_EQ(data.left(c.prefix.size()).toHex(), c.prefix.toHex()) << c.length;
        EXPECT_TRUE(load(data) == s) << c.length;
    }
}

TEST(CStringArchive, LoadsEveryPrefixForm)
{
    struct Case
    {
        const char* hex;
        const char* expected;
    };
    // The reader accepts wider prefixes than the writer would choose. The prefix counts stored
    // bytes, not loaded ones: in the last case 3 bytes are read and recoding makes them 5.
    const Case cases[] = {
        {"00", ""},
        {"fffeff", ""},          // FF then 0xFFFE: empty, nothing further read
        {"ff0300616263", "abc"}, // a short length in the 16-bit form
        {"ffffff03000000616263", "abc"},
        {"ffffff00000080", ""},            // negative 32-bit length reads as 0
        {"03c3a974", "\xC3\xA9t"},         // valid UTF-8 loads unchanged
        {"03e974e9", "\xC3\xA9t\xC3\xA9"}, // older 8-bit Windows text is recoded
    };
    for (const Case& c : cases)
        EXPECT_EQ(bytes(load(QByteArray::fromHex(c.hex))), c.expected) << c.hex;
}

TEST(CStringArchive, EmptyLoadKeepsOwnBufferAndSharedText)
{
    // Two strings back to back: an empty one (00), then "abc" with its length byte. Both reads use
    // the same archive, so the first must consume exactly one byte.
    QByteArray data = QByteArray::fromHex("0003616263");
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    CArchive ar(&buffer, CArchive::Load);

    CString owned("xyz");
    const char* ownBuffer = owned.text();
    ar >> owned;
    EXPECT_TRUE(owned.isEmpty());
    // Loading an empty string clears the text in place and keeps the allocated buffer.
    EXPECT_EQ(owned.text(), ownBuffer);

    CString onShared;
    // This string has no buffer of its own, so loading must allocate one, 3 + 1 bytes, instead of
    // writing into the shared text.
    onShared.serialize(ar);
    EXPECT_EQ(bytes(onShared), "abc");
    EXPECT_EQ(onShared.capacity(), 4);
}

TEST(CStringArchive, SerializeWritesTheStreamForm)
{
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    CArchive ar(&buffer, CArchive::Store);
    CString s("hi");
    s.serialize(ar);
    // Writes just a prefix with no text after it: 300 is 0x012C, stored as FF 2C 01.
    CString::writeLength(ar, 300);
    ar.detachDevice();
    EXPECT_EQ(data.toHex(), QByteArray("026869ff2c01"));
}

// A damaged or truncated string must fail as an archive fault, never allocate the stored length
// or come back shortened as if nothing were wrong.
TEST(CStringArchive, DamagedLengthThrowsEndOfStream)
{
    // The first length is 0x7FFFFFFF, the largest 32-bit int, so adding one for the terminator
    // would already overflow. An empty input is a fault too, unlike a stored 00, which is a valid
    // empty string.
    const char* damaged[] = {
        "ffffffffffff7f", // 2 GB promised, nothing follows
        "0561",           // 5 bytes promised, 1 present
        "ff2c01",         // 300 promised, none present
        "ff",             // prefix cut short
        "ffff",
        "",
    };
    for (const char* hex : damaged)
        EXPECT_THROW(load(QByteArray::fromHex(hex)), MArchiveEndOfStream) << hex;
}
