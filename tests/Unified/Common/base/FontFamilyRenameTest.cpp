// The rename of a face's family in its bytes: the renamed face is the same face under the new
// name, and bytes that are not a readable face give nothing, however they are damaged.
#include "FontFamilyRename.h"

#include <QFile>
#include <QRawFont>
#include <gtest/gtest.h>

namespace {

QByteArray shippedFace(const char* file)
{
    QFile resource(QStringLiteral(":/fonts/") + QLatin1String(file));
    return resource.open(QIODevice::ReadOnly) ? resource.readAll() : QByteArray();
}

quint32 readU32(const QByteArray& data, int at)
{
    quint32 value = 0;
    for (int i = 0; i < 4; ++i)
        value = (value << 8) | uchar(data.at(at + i));
    return value;
}

void writeU16(QByteArray& data, int at, quint16 value)
{
    data[at] = char(value >> 8);
    data[at + 1] = char(value & 0xFF);
}

// Where the face's table directory records the naming table.
int nameRecordAt(const QByteArray& face)
{
    const int tables = (uchar(face.at(4)) << 8) | uchar(face.at(5));
    for (int i = 0; i < tables; ++i) {
        if (face.mid(12 + 16 * i, 4) == "name")
            return 12 + 16 * i;
    }
    return -1;
}

TEST(FontFamilyRename, TheRenamedFaceIsTheSameFaceUnderTheNewName)
{
    const QString sample = QStringLiteral("AVx = 12\u2245\u03C0");
    for (const char* file :
         {"LiberationSerif-Regular.ttf", "LiberationSans-BoldItalic.ttf", "DejaVuSans.ttf"}) {
        SCOPED_TRACE(file);
        const QByteArray original = shippedFace(file);
        ASSERT_FALSE(original.isEmpty());
        const QByteArray renamed = withFontFamilyPrefix(original, QStringLiteral("Test "));
        ASSERT_FALSE(renamed.isEmpty());
        const QRawFont before(original, 240);
        const QRawFont after(renamed, 240);
        ASSERT_TRUE(before.isValid() && after.isValid());
        EXPECT_EQ(after.familyName(), QStringLiteral("Test ") + before.familyName());
        EXPECT_EQ(after.styleName(), before.styleName());
        const QVector<quint32> glyphs = before.glyphIndexesForString(sample);
        EXPECT_EQ(after.glyphIndexesForString(sample), glyphs);
        EXPECT_EQ(after.advancesForGlyphIndexes(glyphs), before.advancesForGlyphIndexes(glyphs));
        // Only the directory's naming-table record changes; the new table follows the old bytes.
        const int record = nameRecordAt(original);
        ASSERT_GE(record, 0);
        EXPECT_EQ(renamed.left(record + 4), original.left(record + 4));
        EXPECT_EQ(renamed.mid(record + 16, original.size() - record - 16),
                  original.mid(record + 16));
        EXPECT_GE(readU32(renamed, record + 8), quint32(original.size()));
    }
}

TEST(FontFamilyRename, BytesThatAreNotAReadableFaceGiveNothing)
{
    const QByteArray face = shippedFace("LiberationSerif-Regular.ttf");
    ASSERT_FALSE(face.isEmpty());
    const int record = nameRecordAt(face);
    ASSERT_GE(record, 0);
    const int nameAt = int(readU32(face, record + 8));
    const auto edited = [&](auto edit) {
        QByteArray copy(face);
        edit(copy);
        return copy;
    };
    const struct
    {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"nothing", QByteArray()},
        {"a header cut short", face.left(10)},
        {"a collection", edited([](QByteArray& b) { b.replace(0, 4, "ttcf"); })},
        {"more tables than bytes", edited([](QByteArray& b) { writeU16(b, 4, 0xFFFF); })},
        {"no naming table", edited([&](QByteArray& b) { b.replace(record, 4, "nome"); })},
        {"a naming table past the end",
         edited([&](QByteArray& b) { writeU16(b, record + 8, 0x7FFF); })},
        {"naming table format 1", edited([&](QByteArray& b) { writeU16(b, nameAt, 1); })},
        {"more names than the table holds",
         edited([&](QByteArray& b) { writeU16(b, nameAt + 2, 0xFFFF); })},
        {"a name past the table",
         edited([&](QByteArray& b) { writeU16(b, nameAt + 6 + 8, 0xFFFF); })},
        {"cut inside the naming table", face.left(nameAt + 20)},
    };
    for (const auto& c : cases)
        EXPECT_TRUE(withFontFamilyPrefix(c.bytes, QStringLiteral("Test ")).isEmpty()) << c.name;
}

} // namespace
