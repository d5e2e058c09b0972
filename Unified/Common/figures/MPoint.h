// A position in the figure model's plane: layout units (1440 per inch), y pointing up.
#pragma once

#include "CObject.h"

#include <QPoint>
#include <QPointF>

class MVector;

// Every figure element, label, graph and conic stores its coordinates in points; they are copied
// by value everywhere and own nothing. Saved through CArchive (also inside object lists, hence
// the class record). A point and a vector convert into each other by copying x and y; equality
// of points is MVector::isEqual.
class MPoint : public CObject
{
    M_DECLARE_SERIAL(MPoint)

public:
    MPoint() = default;
    MPoint(double x, double y) : x(x), y(y) {}
    MPoint(const QPointF& point) : x(point.x()), y(point.y()) {}
    MPoint(const MPoint& other) = default;
    MPoint(const MVector& vector);
    // p + v
    MPoint(const MPoint& p, const MVector& v);
    MPoint& operator=(const MPoint& other) = default;

    // int32 schema 1, double x, double y
    void serialize(CArchive& ar) override;

    MPoint operator+(const MVector& v) const;
    MPoint operator-(const MVector& v) const;

    void setXY(double newX, double newY)
    {
        x = newX;
        y = newY;
    }

    // Each coordinate truncated toward zero.
    QPoint toQPoint() const { return QPoint(int(x), int(y)); }
    QPointF toQPointF() const { return QPointF(x, y); }

    double x = 0;
    double y = 0;
};

// The saved form shared by points and vectors: int32 schema 1, double x, double y. A schema above
// 1 is a file from a newer program and is refused before anything else is read.
void serializePlaneValue(CArchive& ar, double& x, double& y);

void swapPointValues(MPoint& a, MPoint& b);
// sqrt(dx^2 + dy^2)
double pointDistance(const MPoint& a, const MPoint& b);
