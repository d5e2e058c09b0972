/*
 * Stores and reloads option values as a bare sequence without names or a count, so both field
 * lists must match in order and length.
 */
#include "TopicOptionValues.h"

#include "CArchive.h"
#include "MException.h"

void writeTopicOptions(CArchive& ar, qint32 version, std::initializer_list<const qint32*> fields)
{
    ar << version;
    for (const qint32* field : fields)
        ar << *field;
}

qint32 readTopicOptionsVersion(CArchive& ar, qint32 newest)
{
    qint32 version = 0;
    ar >> version;
    // Older versions pass, leaving the caller to handle their differences.
    if (version > newest)
        throwLoadingFutureVersion();
    return version;
}

void readTopicOptions(CArchive& ar, std::initializer_list<qint32*> fields)
{
    for (qint32* field : fields)
        ar >> *field;
}

void clampOptions(std::initializer_list<OptionRange> ranges)
{
    for (const OptionRange& range : ranges)
        *range.field = qBound(range.low, *range.field, range.high);
}
