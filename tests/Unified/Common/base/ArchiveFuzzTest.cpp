#include "ArchiveFixtures.h"
#include "ArchiveTestSupport.h"

#include "CArchive.h"
#include "MException.h"
#include "RandomNumbers.h"

#include <gtest/gtest.h>

#include <exception>

namespace {

// A graph with every kind of reference: repeats, a self reference, a cycle through a nested
// list, null, several classes, counted payloads.
QByteArray richStream()
{
    TPoint point(-1, 0x7FFFFFFF);
    TNode named, selfish, back;
    TVersioned versioned;
    TBag outer, inner;
    named.payload = "hello";
    named.child = &point;
    selfish.child = &selfish;
    back.child = &outer;
    inner.append(&named);
    inner.append(&back);
    inner.append(&selfish);
    outer.append(&named);
    outer.append(&selfish);
    outer.append(&point);
    outer.append(nullptr);
    outer.append(&inner);
    outer.append(&versioned);
    outer.append(&point);
    return storedBytes([&](CArchive& ar) { ar << &outer << &named; });
}

// A chain of nodes, each holding the next.
QByteArray chainStream()
{
    TNode nodes[20];
    for (int i = 0; i + 1 < 20; ++i) {
        nodes[i].child = &nodes[i + 1];
        nodes[i].value = i;
        nodes[i].payload = QByteArray(i, char('a' + i));
    }
    return storedBytes([&](CArchive& ar) { ar << &nodes[0]; });
}

// Loads objects until the data is used up. Only the archive's own faults may escape it.
void loadAll(const QByteArray& data, const char* what, quint32 seed)
{
    LoadingArchive in(data);
    try {
        for (int round = 0; round < 8 && in.archive.bytesLeft() > 0; ++round) {
            CObject* loaded = in.archive.readObject(nullptr);
            if (loaded) {
                EXPECT_TRUE(liveFixtures().contains(loaded)) << what << " seed " << seed;
            }
        }
    } catch (const MArchiveException&) {
        // expected for damaged data
    } catch (const std::exception& e) {
        ADD_FAILURE() << what << " seed " << seed << ": foreign exception " << e.what();
    } catch (...) {
        ADD_FAILURE() << what << " seed " << seed << ": foreign exception";
    }
    deleteLiveFixtures();
}

char randomByte()
{
    // Favour the bytes that tags and counts are made of.
    static const char interesting[] = {'\x00', '\x01', '\x02', '\x7F', '\x80', '\xFE', '\xFF'};
    if (percentChance(50))
        return interesting[randomInt(0, int(sizeof interesting) - 1)];
    return char(randomInt(0, 255));
}

QByteArray mutated(const QByteArray& base)
{
    QByteArray data = base;
    switch (randomInt(0, 4)) {
    case 0: // cut short
        data.truncate(randomInt(0, data.size()));
        break;
    case 1: // a few bytes changed
        for (int n = randomInt(1, 4); n > 0 && !data.isEmpty(); --n)
            data[randomInt(0, data.size() - 1)] = randomByte();
        break;
    case 2: // a two-byte tag or count replaced
        if (data.size() >= 2) {
            const int at = randomInt(0, data.size() - 2);
            data[at] = randomByte();
            data[at + 1] = randomByte();
        }
        break;
    case 3: // bytes inserted or removed
        if (percentChance(50)) {
            QByteArray chunk;
            for (int n = randomInt(1, 8); n > 0; --n)
                chunk.append(randomByte());
            data.insert(randomInt(0, data.size()), chunk);
        } else if (!data.isEmpty()) {
            data.remove(randomInt(0, data.size() - 1), randomInt(1, 8));
        }
        break;
    default: // noise behind a valid class record
        data = newClassTag(1, percentChance(50) ? "TNode" : "TBag");
        for (int n = randomInt(0, 64); n > 0; --n)
            data.append(randomByte());
        break;
    }
    return data;
}

TEST(ArchiveFuzzTest, EveryTruncationFailsCleanly)
{
    for (const QByteArray& base : {richStream(), chainStream()}) {
        for (int length = 0; length < base.size(); ++length)
            loadAll(base.left(length), "truncated", quint32(length));
        loadAll(base, "intact", 0);
    }
}

TEST(ArchiveFuzzTest, DamagedStreamsOnlyReturnOrThrowArchiveFaults)
{
    const QByteArray bases[] = {richStream(), chainStream()};
    for (quint32 seed = 1; seed <= 4000; ++seed) {
        threadSrand(seed);
        loadAll(mutated(bases[seed % 2]), "mutated", seed);
    }
}

TEST(ArchiveFuzzTest, RandomBytesOnlyReturnOrThrowArchiveFaults)
{
    for (quint32 seed = 1; seed <= 1000; ++seed) {
        threadSrand(seed * 7919u);
        QByteArray data;
        for (int n = randomInt(0, 48); n > 0; --n)
            data.append(randomByte());
        loadAll(data, "random", seed);
    }
}

} // namespace
