// The saved form of a number with its integer companion.
#include "MSciNumber.h"

#include "CArchive.h"
#include "MException.h"

M_IMPLEMENT_SERIAL(MSciNumber, "CObject", 1)

namespace {

constexpr qint32 kSchema = 1;

} // namespace

// int32 schema 1, double value, int32.
void MSciNumber::serialize(CArchive& ar)
{
    if (ar.isStoring()) {
        ar << kSchema << m_value << m_integer;
        return;
    }
    qint32 schema = 0;
    ar >> schema;
    if (schema > kSchema)
        throwLoadingFutureVersion();
    double value = 0.0;
    qint32 integer = 0;
    ar >> value >> integer;
    m_value = value;
    m_integer = integer;
}
