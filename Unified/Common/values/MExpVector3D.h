// A space vector given by its three components, <a, b, c>.
#pragma once

#include "MExpVectorBase.h"
#include "MOrderedNTuple.h"

// Its tip and tail tuples start empty and are only copied; saved as the shared component form
// without them.
class MExpVector3D : public MExpVectorBase
{
    M_DECLARE_SERIAL(MExpVector3D)

public:
    MExpVector3D();
    MExpVector3D(const MExpression& x, const MExpression& y, const MExpression& z);
    MExpVector3D(const MExpVector3D& other);
    MExpVector3D& operator=(const MExpVector3D& other);
    ~MExpVector3D() override;

    const MOrderedNTuple& tipTuple() const { return m_tipTuple; }
    const MOrderedNTuple& tailTuple() const { return m_tailTuple; }

    void serialize(CArchive& ar) override;

private:
    MOrderedNTuple m_tipTuple;
    MOrderedNTuple m_tailTuple;
};
