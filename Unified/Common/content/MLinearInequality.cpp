// Linear inequalities: the relation code beside the equation's coefficients, and their saved form.
#include "MLinearInequality.h"

#include "CArchive.h"
#include "MException.h"

M_IMPLEMENT_SERIAL(MLinearInequality, "MLinearEquation", 1)

namespace {

constexpr qint32 kSchema = 1;

} // namespace

MLinearInequality::MLinearInequality() = default;

MLinearInequality::MLinearInequality(const MLinearEquation& line, int relation)
    : MLinearEquation(line), m_relation(relation)
{
}

// The equation's block, then int32 schema 1, int32 relation.
void MLinearInequality::serialize(CArchive& ar)
{
    MLinearEquation::serialize(ar);
    if (ar.isStoring()) {
        ar << kSchema << m_relation;
        return;
    }
    qint32 schema = 0;
    ar >> schema;
    if (schema > kSchema)
        throwLoadingFutureVersion();
    ar >> m_relation;
}
