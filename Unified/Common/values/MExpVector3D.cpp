/*
 * Supplies construction, copying and the archive form of the three-component vector and leaves the
 * components' storage to the base class; the tip and tail tuples follow a copy or assignment but
 * are not archived, so loading leaves them unchanged.
 */
#include "MExpVector3D.h"

M_IMPLEMENT_SERIAL(MExpVector3D, "CObject", 1)

MExpVector3D::MExpVector3D() : MExpVectorBase(3) {}

MExpVector3D::MExpVector3D(const MExpression& x, const MExpression& y, const MExpression& z)
    : MExpVectorBase(3)
{
    setComponent(1, x);
    setComponent(2, y);
    setComponent(3, z);
}

MExpVector3D::MExpVector3D(const MExpVector3D& other)
    : MExpVectorBase(other), m_tipTuple(other.m_tipTuple), m_tailTuple(other.m_tailTuple)
{
}

MExpVector3D& MExpVector3D::operator=(const MExpVector3D& other)
{
    if (this != &other) {
        MExpVectorBase::operator=(other);
        m_tipTuple = other.m_tipTuple;
        m_tailTuple = other.m_tailTuple;
    }
    return *this;
}

MExpVector3D::~MExpVector3D() = default;

void MExpVector3D::serialize(CArchive& ar)
{
    serializeComponents(ar);
}
