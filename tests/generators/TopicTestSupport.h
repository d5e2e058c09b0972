// Sets of a topic created by class name, saved and loaded in memory, and the int lists a topic
// writes after its base part: shared by the topic tests.
#pragma once

#include "ArchiveTestSupport.h"
#include "CArchive.h"
#include "CRuntimeClass.h"
#include "MGenerator.h"

#include <QBuffer>
#include <QByteArray>

#include <initializer_list>
#include <memory>

// A new set of the registered class with its defaults; null for an unknown name.
inline std::unique_ptr<MGenerator> createdTopic(const char* className)
{
    CRuntimeClass* record = findRuntimeClass(className);
    if (!record)
        return nullptr;
    return std::unique_ptr<MGenerator>(dynamic_cast<MGenerator*>(record->createObject()));
}

// The set as serialize writes it: base part, then the topic's version and options.
inline QByteArray savedTopic(MGenerator& set)
{
    return storedBytes([&set](CArchive& ar) { set.serialize(ar); });
}

// Reads the set back from bytes; the archive's faults reach the caller.
inline void loadTopic(MGenerator& set, const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    CArchive ar(&buffer, CArchive::Load);
    set.serialize(ar);
    ar.detachDevice();
}

// Little-endian int32 values, as the topics write their version and options.
inline QByteArray topicInts(std::initializer_list<qint32> values)
{
    QByteArray bytes;
    for (qint32 value : values)
        bytes += le32(quint32(value));
    return bytes;
}

// A saved set of the class: the base part of a new one followed by the given topic bytes.
inline QByteArray savedTopicWith(const char* className, const QByteArray& topicBytes)
{
    std::unique_ptr<MGenerator> set = createdTopic(className);
    const QByteArray whole = savedTopic(*set);
    return whole.left(whole.size() - set->optionsData().size()) + topicBytes;
}
