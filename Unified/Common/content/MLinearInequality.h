// A linear inequality A x + B y (relation) C, kept for the saved form of the topics that use it.
#pragma once

#include "MLinearEquation.h"

// The coefficients of its linear equation and a relation code (40 <, 50 >, 60 <=, 70 >=, those
// of MInequality). Only saved and loaded: the equation's block, then int32 schema 1, int32
// relation.
class MLinearInequality : public MLinearEquation
{
    M_DECLARE_SERIAL(MLinearInequality)

public:
    // 0x + 0y < 0.
    MLinearInequality();
    MLinearInequality(const MLinearEquation& line, int relation);

    int relation() const { return m_relation; }
    void setRelation(int relation) { m_relation = relation; }

    void serialize(CArchive& ar) override;

private:
    qint32 m_relation = 40;
};
