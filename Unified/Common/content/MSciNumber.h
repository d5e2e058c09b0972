// A saved pair of a double and an integer, kept so that files holding one still load.
#pragma once

#include "CObject.h"

// No behaviour beyond saving: int32 schema 1, double value, int32.
class MSciNumber : public CObject
{
    M_DECLARE_SERIAL(MSciNumber)

public:
    MSciNumber() = default;
    MSciNumber(double value, int integer) : m_value(value), m_integer(integer) {}

    double value() const { return m_value; }
    int integer() const { return m_integer; }

    void serialize(CArchive& ar) override;

private:
    double m_value = 0.0;
    qint32 m_integer = 0;
};
