/*
 * Moves single int32s for the option templates; a version above newest stops the load, while any
 * lower one is returned for readTopicValues to match.
 */
#include "TopicOptionValues.h"

#include "CArchive.h"
#include "MException.h"

qint32 readTopicOptionsVersion(CArchive& ar, qint32 newest)
{
    qint32 version = 0;
    ar >> version;
    if (version > newest)
        throwLoadingFutureVersion();
    return version;
}

void writeTopicInt(CArchive& ar, qint32 value)
{
    ar << value;
}

qint32 readTopicInt(CArchive& ar)
{
    qint32 value = 0;
    ar >> value;
    return value;
}
