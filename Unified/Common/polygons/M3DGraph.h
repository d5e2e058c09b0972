// A saved figure class that carries a number, a flag and three vectors beside its children.
#pragma once

#include "MShape.h"
#include "MVector.h"

// Assignment files hold it, so it loads, copies with its own class and saves its values as they
// came; what the values stand for is up to whoever made the file. It draws, moves and prints as
// an MShape through its children. Saved as the MShape form, int32 version 1, double value,
// int32 flag, then the three vectors in MVector form.
class M3DGraph : public MShape
{
    M_DECLARE_SERIAL(M3DGraph)

public:
    explicit M3DGraph(const CString& name = CString());
    M3DGraph(const M3DGraph& other);
    M3DGraph& operator=(const M3DGraph& other);
    ~M3DGraph() override;

    void serialize(CArchive& ar) override;
    M3DGraph* clone() const override;

    double value = 0;
    qint32 flag = 0;
    MVector vector1;
    MVector vector2;
    MVector vector3;
};
