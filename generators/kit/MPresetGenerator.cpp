/*
 * Builds a chapter generator's set with a preset's options by patching the set's own saved form
 * and loading it back. Each record adds itself to a shared list when constructed. createObject
 * makes the chapter object, and applyPresetValues then overwrites ints in its image and runs
 * serialize, so the values pass through the same loading code as a stored file.
 */
#include "MPresetGenerator.h"

#include "CArchive.h"
#include "MException.h"

#include <QBuffer>
#include <QtEndian>

#include <memory>

namespace {
constexpr qint32 kPresetSchema = 1;

QList<const MPresetClass*>& presetList()
{
    // Local to the function so that the first record to register constructs it, whichever source
    // file's static objects are initialised first.
    static QList<const MPresetClass*> list;
    return list;
}
} // namespace

MPresetClass::MPresetClass(const char* className, const char* chapterClassName,
                           std::initializer_list<MPresetValue> values)
    : CRuntimeClass(className, chapterClassName, nullptr, kPresetSchema), m_name(className),
      m_chapterClassName(chapterClassName), m_values(values)
{
    presetList().append(this);
}

MPresetClass::MPresetClass(const char* className, const char* recordedBaseName,
                           const char* chapterClassName, const MPresetValue* values, int count)
    : CRuntimeClass(className, recordedBaseName, nullptr, kPresetSchema), m_name(className),
      m_chapterClassName(chapterClassName)
{
    for (int i = 0; i < count; ++i)
        m_values.append(values[i]);
    presetList().append(this);
}

const QList<const MPresetClass*>& MPresetClass::allPresets()
{
    return presetList();
}

CObject* MPresetClass::createObject() const
{
    std::unique_ptr<MGenerator> set(makeChapterObject());
    // On failure the unique_ptr deletes the set, which a failed load may have left partly changed.
    if (!set || !applyPresetValues(*set, m_values))
        return nullptr;
    return set.release();
}

bool MPresetClass::applyPresetValues(MGenerator& set, const QVector<MPresetValue>& values)
{
    // image = base part, int32 version, int32 option 1, option 2, ...; the option list is the
    // tail optionsData gives, so option k starts 4*k bytes into that tail.
    QByteArray image;
    qint64 tailStart = 0;
    qint64 tailSize = 0;
    try {
        const QByteArray tail = set.optionsData();
        image = set.bytesWithoutQuestions();
        tailSize = tail.size();
        tailStart = image.size() - tailSize;
    } catch (const MException&) {
        return false;
    }
    if (tailStart < 0)
        return false;
    for (const MPresetValue& v : values) {
        const qint64 offset = 4 * qint64(v.position);
        // Position 0 would overwrite the version and also marks a field the table lacks. With a
        // 12-byte tail (version and two options), position 2 writes bytes 8 to 11 and position 3
        // is refused.
        if (v.position < 1 || offset + 4 > tailSize)
            return false;
        qToLittleEndian<qint32>(v.value, image.data() + tailStart + offset);
    }
    QBuffer buffer;
    buffer.setData(image);
    buffer.open(QIODevice::ReadOnly);
    CArchive ar(&buffer, CArchive::Load);
    try {
        set.serialize(ar);
    } catch (const MException&) {
        ar.detachDevice();
        return false;
    }
    ar.detachDevice();
    return true;
}
