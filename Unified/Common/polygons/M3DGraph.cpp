// The three-dimensional graph's archive form:
//
//   MShape form, int32 version 1, double value, int32 flag, MVector x3 (each: version, x, y)
#include "M3DGraph.h"

#include "CArchive.h"
#include "MException.h"

M_IMPLEMENT_SERIAL(M3DGraph, "MShape", 1)

M3DGraph::M3DGraph(const CString& name)
    : MShape(name.text()), vector1(0, 0), vector2(0, 0), vector3(0, 0)
{
}

M3DGraph::M3DGraph(const M3DGraph& other) : MShape("")
{
    *this = other;
}

M3DGraph& M3DGraph::operator=(const M3DGraph& other)
{
    if (this != &other) {
        assign(other);
        value = other.value;
        flag = other.flag;
        vector1 = other.vector1;
        vector2 = other.vector2;
        vector3 = other.vector3;
    }
    return *this;
}

M3DGraph::~M3DGraph() = default;

M3DGraph* M3DGraph::clone() const
{
    return new M3DGraph(*this);
}

void M3DGraph::serialize(CArchive& ar)
{
    if (ar.isStoring()) {
        MShape::serialize(ar);
        ar << qint32(1) << value << flag;
    } else {
        // The shape's loader appends to the list, so what the object held goes first.
        while (count() > 0)
            deleteElementAt(0);
        MShape::serialize(ar);
        qint32 version = 0;
        ar >> version;
        if (version > 1)
            throwLoadingFutureVersion();
        ar >> value >> flag;
    }
    vector1.serialize(ar);
    vector2.serialize(ar);
    vector3.serialize(ar);
}
