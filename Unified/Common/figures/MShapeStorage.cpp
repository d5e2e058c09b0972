// The shape's archive form:
//
//   element part (int32 schema 1, name, style)
//   int32 schema 2
//   child count (CArchive::writeItemCount), then every child tagged by its class, head to tail
//   int32 inline-alignment mode (schema 2 on; schema 1 loads mode 1)
#include "MShape.h"

#include "CArchive.h"
#include "MException.h"
#include "MMathList.h"

#include <memory>

namespace {

constexpr qint32 kSchema = 2;

} // namespace

void MShape::serialize(CArchive& ar)
{
    MGeometryElement::serialize(ar);
    if (ar.isStoring()) {
        ar << kSchema;
        writeOwnedList(ar, m_elements);
        ar << qint32(m_inlineAlignment);
        return;
    }

    qint32 schema = 0;
    ar >> schema;
    if (schema > kSchema)
        throwLoadingFutureVersion();
    // readItemCount refuses a count beyond the bytes left, so the loop stays bounded. Each child
    // must be a new object: a reference to one read earlier would give it two owners, or make a
    // shape hold one of its own ancestors.
    const quint32 itemCount = ar.readItemCount();
    for (quint32 i = 0; i < itemCount; ++i) {
        std::unique_ptr<CObject> object(readOwnedObject(ar, CObject::classRecord));
        MGeometryElement* element = dynamic_cast<MGeometryElement*>(object.get());
        if (!element)
            MArchiveUnexpectedTagType().raise();
        object.release();
        m_elements.append(element);
    }
    qint32 mode = 1;
    if (schema >= 2)
        ar >> mode;
    m_inlineAlignment = mode;
}

qint32 MShape::serializeShapeWithSchema(CArchive& ar, qint32 schema)
{
    if (ar.isStoring()) {
        MShape::serialize(ar);
        ar << schema;
        return schema;
    }
    while (count() > 0)
        deleteElementAt(0);
    MShape::serialize(ar);
    qint32 stored = 0;
    ar >> stored;
    if (stored > schema)
        throwLoadingFutureVersion();
    return stored;
}
