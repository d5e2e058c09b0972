// Damaged expression records: random bytes and mutations of real records may only load or throw
// the archive fault; nothing crashes, hangs or trips a sanitizer.
#include "ArchiveTestSupport.h"
#include "MException.h"
#include "MExpression.h"
#include "RandomNumbers.h"

#include <gtest/gtest.h>

namespace {

// Each text must give a record that loads when intact, because the mutation test asserts this
// before it damages anything. A new entry is picked up by both the mutation and the truncation
// test.
const char* const kSources[] = {
    "3x^2 - 4x + 1", "(x+1)/(x-1)",         "sqrt(2)/2",
    "abs(-3.5y)",    "2^(x+1) * 3^x",       "log(2, 8) + ln(x)",
    "x_[n+1] + y_2", "sin(x)^2 + cos(x)^2", "comb(5, 2) * perm(4, 1)",
};

QByteArray written(const MExpression& e)
{
    return storedBytes([&](CArchive& ar) { writeExpression(ar, e); });
}

// Loads the bytes and reports whether they were refused with the archive fault.
bool loadOrRefuse(const QByteArray& bytes)
{
    LoadingArchive in(bytes);
    MExpression e;
    try {
        // Just the two archive exceptions count as a refusal. An exception of another type leaves
        // this function and fails the calling test.
        readExpression(in.archive, e);
    } catch (const MArchiveException&) {
        return false;
    } catch (const MLoadingFutureVersionException&) {
        return false;
    }
    return true;
}

QByteArray randomBytes(int size)
{
    QByteArray bytes(size, '\0');
    for (char& b : bytes)
        b = char(threadRand() & 0xFF);
    return bytes;
}

} // namespace

TEST(ExpressionReaderFuzz, RandomBytesLoadOrThrowTheArchiveFault)
{
    const quint32 seed = 20261216;
    // A fixed seed makes the run repeatable. The trace names seed and case, but case i depends on
    // all the draws before it, so replay from case 0.
    threadSrand(seed);
    for (int i = 0; i < 2000; ++i) {
        const QByteArray bytes = randomBytes(randomInt(0, 200));
        SCOPED_TRACE("seed " + std::to_string(seed) + " case " + std::to_string(i));
        // The result is ignored on purpose: random bytes may happen to form a loadable record.
        loadOrRefuse(bytes);
    }
}

TEST(ExpressionReaderFuzz, MutatedRecordsLoadOrThrowTheArchiveFault)
{
    const quint32 seed = 77;
    threadSrand(seed);
    for (const char* source : kSources) {
        const QByteArray original = written(MExpression(source));
        ASSERT_TRUE(loadOrRefuse(original)) << source;
        for (int i = 0; i < 300; ++i) {
            QByteArray bytes = original;
            const int edits = randomInt(1, 4);
            // The emptiness check keeps the index range 0 to size - 1 valid.
            for (int k = 0; k < edits && !bytes.isEmpty(); ++k)
                bytes[randomInt(0, bytes.size() - 1)] = char(threadRand() & 0xFF);
            // Cutting comes after the edits, so a changed byte may be cut off again.
            if (randomInt(0, 3) == 0)
                bytes.truncate(randomInt(0, bytes.size()));
            SCOPED_TRACE(std::string(source) + " seed " + std::to_string(seed) + " mutation " +
                         std::to_string(i));
            loadOrRefuse(bytes);
        }
    }
}

TEST(ExpressionReaderFuzz, EveryTruncationOfARecordIsRefused)
{
    for (const char* source : kSources) {
        const QByteArray original = written(MExpression(source));
        // The cut stops one byte short of the full size, since the whole record does load; cut 0
        // tests empty input.
        for (int cut = 0; cut < original.size(); ++cut)
            EXPECT_FALSE(loadOrRefuse(original.left(cut))) << source << " cut at " << cut;
    }
}
