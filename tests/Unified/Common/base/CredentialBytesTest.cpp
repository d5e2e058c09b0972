#include "CredentialBytes.h"

#include "RandomNumbers.h"

#include <gtest/gtest.h>

#include <string>

namespace {

QByteArray identityMatrix()
{
    QByteArray m(25, '\0');
    for (int k = 0; k < 5; ++k)
        m[5 * k + k] = 1;
    return m;
}

// Output byte j depends on inputs k <= j with a unit diagonal, so it inverts by substitution.
QByteArray triangularMatrix()
{
    QByteArray m(25, '\0');
    for (int k = 0; k < 5; ++k)
        for (int j = k; j < 5; ++j)
            m[5 * k + j] = char(j == k ? 1 : 37 * (k + 1) + 11 * j);
    return m;
}

// The plain text back from blocks of the triangular matrix: solve each block, then drop the
// marker, the fifth elements and as many trailing padding slots as the marker announces.
QByteArray unscramble(const QByteArray& scrambled, const QByteArray& m)
{
    QByteArray slotBytes;
    for (int b = 0; b + 5 <= scrambled.size(); b += 5) {
        quint8 x[5];
        for (int j = 0; j < 5; ++j) {
            int v = quint8(scrambled.at(b + j));
            for (int k = 0; k < j; ++k)
                v -= quint8(m.at(5 * k + j)) * x[k];
            x[j] = quint8(v & 0xFF);
        }
        slotBytes.append(reinterpret_cast<const char*>(x), 4);
    }
    const int padding = quint8(slotBytes.at(0)) - 12;
    return slotBytes.mid(1, slotBytes.size() - 1 - padding);
}

// With the identity matrix a block is its five slots; '?' marks a random byte, filled from an
// independent replay of the thread generator in the order the slots are drawn.
TEST(CredentialBytesTest, IdentityMatrixShowsTheSlots)
{
    struct Case
    {
        const char* plain;
        const char* expected; // hex, "??" for a draw
    };
    const Case cases[] = {
        {"", "0f ?? ?? ?? ??"},
        {"a", "0e 61 ?? ?? ??"},
        {"abc", "0c 61 62 63 ??"},
        {"abcd", "0f 61 62 63 ?? 64 ?? ?? ?? ??"},
        {"abcdefg", "0c 61 62 63 ?? 64 65 66 67 ??"},
        {"abcdefgh", "0f 61 62 63 ?? 64 65 66 67 ?? 68 ?? ?? ?? ??"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.plain);
        threadSrand(77);
        const QByteArray out = scrambleCredentialBytes(c.plain, identityMatrix());
        threadSrand(77);
        std::string expected;
        for (const char* p = c.expected; *p; ++p) {
            if (p[0] == '?' && p[1] == '?') {
                expected += QByteArray(1, char(threadRand() % 256)).toHex().toStdString();
                ++p;
            } else if (*p != ' ') {
                expected += *p;
            }
        }
        EXPECT_EQ(out.toHex().toStdString(), expected);
    }
}

TEST(CredentialBytesTest, InvertibleMatrixRoundTrips)
{
    const QByteArray m = triangularMatrix();
    for (quint32 seed : {1u, 2u, 3u}) {
        threadSrand(seed);
        for (int n = 0; n < 23; ++n) {
            QByteArray plain;
            for (int i = 0; i < n; ++i)
                plain.append(char(threadRand() % 256));
            const QByteArray out = scrambleCredentialBytes(plain, m);
            ASSERT_EQ(out.size(), 5 * (n / 4 + 1)) << "seed " << seed << " n " << n;
            EXPECT_EQ(unscramble(out, m), plain) << "seed " << seed << " n " << n;
        }
    }
    EXPECT_TRUE(scrambleCredentialBytes("abc", QByteArray(24, '\1')).isEmpty());
}

// A wipe overwrites the buffer the secret lies in, not a copy made for the purpose: every copy
// sharing it reads filler afterwards, and so does the room left after a shortened text. A copy
// taken with ownedCopy keeps its text; a literal's data and borrowed bytes are left alone.
TEST(CredentialBytesTest, WipeOverwritesTheSharedBufferItself)
{
    QString password = QStringLiteral("s3cret-pass-and-more");
    password.detach();
    password.truncate(11);
    const QString sharedCopy = password;
    const QString owned = ownedCopy(password);
    const int room = password.capacity();
    wipeString(password);
    EXPECT_TRUE(password.isEmpty());
    EXPECT_EQ(sharedCopy, QStringLiteral("XK XK XK XK"));
    EXPECT_EQ(sharedCopy.constData()[11], QChar(0)) << "still ends where it did";
    for (int i = 12; i < room; ++i) {
        EXPECT_EQ(sharedCopy.constData()[i], QChar(0)) << "room after the text, at " << i;
    }
    EXPECT_EQ(owned, QStringLiteral("s3cret-pass"));

    QByteArray key("key material", 12);
    const QByteArray keyCopy = key;
    const QByteArray keyOwned = ownedCopy(key);
    wipeBytes(key);
    EXPECT_TRUE(key.isEmpty());
    EXPECT_EQ(keyCopy, QByteArray("QZ QZ QZ QZ "));
    EXPECT_EQ(keyOwned, QByteArray("key material"));

    QString literal = QStringLiteral("in the program");
    wipeString(literal);
    EXPECT_TRUE(literal.isEmpty());
    EXPECT_EQ(QStringLiteral("in the program"), QString("in the program"));
    const char borrowed[] = "borrowed bytes";
    QByteArray raw = QByteArray::fromRawData(borrowed, 14);
    wipeBytes(raw);
    EXPECT_TRUE(raw.isEmpty());
    EXPECT_EQ(QByteArray(borrowed), QByteArray("borrowed bytes"));

    QString empty;
    wipeString(empty);
    EXPECT_TRUE(empty.isEmpty());
    EXPECT_TRUE(ownedCopy(QString()).isNull());
}

TEST(CredentialBytesTest, RotateIndexCycle)
{
    struct Case
    {
        const char* data;
        int multiplier, offset, start;
        const char* expected;
        bool rotated;
    };
    const Case cases[] = {
        {"ABCDE", 1, 1, 0, "BCDEA", true},
        {"ABCDE", 1, 0, 0, "ABCDE", true},
        {"ABCDE", 1, 2, 3, "CDEAB", true},
        {"ABCDE", 2, 0, 1, "ACEBD", true},   // cycle 1 -> 2 -> 4 -> 3 -> 1
        {"ABCDEF", 5, 0, 1, "AFCDEB", true}, // cycle 1 -> 5 -> 1
        // Maps that never come back to start are refused before anything moves.
        {"ABCD", 2, 0, 1, "ABCD", false},    // 1 -> 2 -> 0 -> 0 ...
        {"ABCD", 0, 3, 1, "ABCD", false},    // 1 -> 3 -> 3 ...
        {"ABCDE", -1, 0, 1, "ABCDE", false}, // leaves the array
        {"ABCDE", 1, 1, 5, "ABCDE", false},
        {"", 1, 1, 0, "", false},
    };
    for (const Case& c : cases) {
        QByteArray data(c.data);
        EXPECT_EQ(rotateIndexCycle(data, c.multiplier, c.offset, c.start), c.rotated)
            << c.data << " " << c.multiplier << " " << c.offset << " " << c.start;
        EXPECT_EQ(data, QByteArray(c.expected)) << c.data;
    }
}

quint32 bitwiseCrc(const QByteArray& data)
{
    quint32 crc = 0xFFFFFFFFu;
    for (char c : data) {
        crc ^= quint8(c);
        for (int k = 0; k < 8; ++k)
            crc = (crc & 1) ? (crc >> 1) ^ 0xEDB88320u : crc >> 1;
    }
    return ~crc;
}

TEST(CredentialBytesTest, Crc32Step)
{
    EXPECT_EQ(crc32Update(0, 0), 0u);
    EXPECT_EQ(crc32Update(1, 0), 0x77073096u);
    EXPECT_EQ(crc32Update(255, 0), 0x2D02EF8Du);

    auto fold = [](const QByteArray& data) {
        quint32 crc = 0xFFFFFFFFu;
        for (char c : data)
            crc = crc32Update(quint8(c), crc);
        return ~crc;
    };
    EXPECT_EQ(fold("123456789"), 0xCBF43926u);
    threadSrand(5);
    for (int n = 0; n < 40; ++n) {
        QByteArray data;
        for (int i = 0; i < n; ++i)
            data.append(char(threadRand() % 256));
        EXPECT_EQ(fold(data), bitwiseCrc(data)) << n;
    }
}

} // namespace
