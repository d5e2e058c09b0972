#include "CredentialBytes.h"

#include "RandomNumbers.h"

#include <type_traits>

#include <zlib.h>

namespace {

constexpr int kMatrixSide = 5;
constexpr int kGroupSize = 4;
constexpr char kFiller[] = "XK ";
constexpr char kByteFiller[] = "QZ ";
constexpr int kFillerLength = 3;

quint8 randomByte()
{
    return quint8(threadRand() % 256);
}

// Writes through a volatile pointer so the stores survive the clear that follows.
template <class Char, class Value> void overwrite(Char* data, int count, Value (*filler)(int))
{
    volatile Char* out = data;
    for (int i = 0; i < count; ++i)
        out[i] = filler(i);
}

} // namespace

QByteArray scrambleCredentialBytes(const QByteArray& plain, const QByteArray& matrix)
{
    if (matrix.size() != kMatrixSide * kMatrixSide)
        return QByteArray();
    const int n = plain.size();
    const int r = n % kGroupSize;
    const int groups = (n - r) / kGroupSize + 1;
    QByteArray out(groups * kMatrixSide, '\0');

    // Slot 0 is the marker, slots 1..n the plain bytes, later slots padding drawn when reached.
    auto slot = [&](int index) -> quint8 {
        if (index == 0)
            return quint8(15 - r);
        if (index <= n)
            return quint8(plain.at(index - 1));
        return randomByte();
    };
    for (int g = 0; g < groups; ++g) {
        quint8 x[kMatrixSide];
        for (int k = 0; k < kGroupSize; ++k)
            x[k] = slot(g * kGroupSize + k);
        x[kGroupSize] = randomByte();
        for (int j = 0; j < kMatrixSide; ++j) {
            unsigned sum = 0;
            for (int k = 0; k < kMatrixSide; ++k)
                sum += unsigned(quint8(matrix.at(kMatrixSide * k + j))) * x[k];
            out[g * kMatrixSide + j] = char(sum & 0xFF);
        }
    }
    return out;
}

// Writes the buffer in place, without the detach a writing access would make: the point is the
// memory the secret lies in, whoever else refers to it. The terminating zero stays where it is.
template <class Data, class Filler> void overwriteBuffer(Data* data, Filler filler)
{
    // Static data (a literal, the shared empty one) and borrowed bytes (alloc 0) are not ours.
    if (!data || data->ref.isStatic() || data->alloc == 0)
        return;
    using Char = typename std::remove_reference<decltype(*data->data())>::type;
    overwrite<Char, Char>(data->data(), data->size, filler);
    // Room the container kept after the text, where an older, longer text may linger.
    const int room = int(data->alloc) - data->size - 1;
    if (room > 0)
        overwrite<Char, Char>(data->data() + data->size + 1, room, [](int) { return Char(0); });
}

void wipeString(QString& text)
{
    overwriteBuffer(text.data_ptr(), [](int i) { return ushort(kFiller[i % kFillerLength]); });
    text.clear();
}

void wipeBytes(QByteArray& bytes)
{
    overwriteBuffer(bytes.data_ptr(), [](int i) { return kByteFiller[i % kFillerLength]; });
    bytes.clear();
}

QString ownedCopy(const QString& text)
{
    return text.isEmpty() ? QString() : QString(text.constData(), text.size());
}

QByteArray ownedCopy(const QByteArray& bytes)
{
    return bytes.isEmpty() ? QByteArray() : QByteArray(bytes.constData(), bytes.size());
}

bool rotateIndexCycle(QByteArray& data, int multiplier, int offset, int start)
{
    const qint64 n = data.size();
    if (n == 0 || start < 0 || start >= n)
        return false;
    // C++ remainder keeps the dividend's sign, so a negative step leaves the array.
    auto next = [&](qint64 i) { return (qint64(multiplier) * i + offset) % n; };

    // A map that never returns to start would walk forever; a cycle has at most n members.
    qint64 j = next(start);
    qint64 steps = 1;
    while (j != start) {
        if (j < 0 || j >= n || steps >= n)
            return false;
        j = next(j);
        ++steps;
    }

    const char kept = data.at(int(start));
    qint64 i = start;
    for (j = next(i); j != start; j = next(j)) {
        data[int(i)] = data.at(int(j));
        i = j;
    }
    data[int(i)] = kept;
    return true;
}

quint32 crc32Update(unsigned char byte, quint32 crc)
{
    // zlib complements on the way in and out; undo both to get the bare table step.
    return ~quint32(::crc32(~crc & 0xFFFFFFFFu, &byte, 1));
}
