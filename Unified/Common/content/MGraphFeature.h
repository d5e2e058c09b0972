// What a graph in text draws: function curves, vertical lines and points, each with its own
// colour, width and line style.
#pragma once

#include "CObject.h"
#include "MExpression.h"
#include "MOrderedPair.h"

#include <QBrush>
#include <QPen>

// The features of an MGraph, which owns them in three lists and saves them by class name. A
// feature is a plain value: copied deeply, compared by the graph's equality, used by one thread
// at a time.
//
// Relation codes of functions and vertical lines (those of MInequality): 90 plain, 40 less than,
// 50 greater than, 60 less than or equal, 70 greater than or equal. A relation other than 90
// asks the graph to shade the side it describes.
//
// Saved forms (each class writes its own int32 schema 1 first and refuses a newer one):
//   MGraphFeature   int32 1, int32 colour, int32 width, int32 style code
//   MVerticalLine   the feature's block, int32 1, double x, int32 relation
//   MGraphFunction  the feature's block, int32 1, the expression (writeExpression), the variable
//                   as one byte, int32 relation
//   MGraphPoint     the feature's block, int32 1, the pair's own form
class MGraphFeature : public CObject
{
    M_DECLARE_SERIAL(MGraphFeature)

public:
    enum Relation
    {
        RelationNone = 90,
        RelationLess = 40,
        RelationGreater = 50,
        RelationLessOrEqual = 60,
        RelationGreaterOrEqual = 70
    };
    // Style code 10 is solid; any other is dashed lines and cross-hatched fills.
    static constexpr int kSolid = 10;

    // Blue (0xFF0000), width 18, solid.
    MGraphFeature();
    MGraphFeature(int colour, int width, int style);
    MGraphFeature(const MGraphFeature& other) = default;
    MGraphFeature& operator=(const MGraphFeature& other) = default;
    ~MGraphFeature() override;

    void serialize(CArchive& ar) override;

    // Colour 0x00BBGGRR, opaque; miter join, flat cap; Qt's dash line unless solid.
    virtual QPen pen() const;
    // Solid in the colour, Qt's cross pattern unless solid.
    virtual QBrush brush() const;

    int colour() const { return m_colour; }
    void setColour(int colour) { m_colour = colour; }
    int width() const { return m_width; }
    int style() const { return m_style; }
    void setStyle(int style) { m_style = style; }

    // Strict relations draw dashed: the boundary is not part of the region.
    static bool isStrict(int relation)
    {
        return relation == RelationLess || relation == RelationGreater;
    }

private:
    qint32 m_colour = 0xFF0000;
    qint32 m_width = 18;
    qint32 m_style = kSolid;
};

// The line x = a, optionally the inequality x < a and so on.
class MVerticalLine : public MGraphFeature
{
    M_DECLARE_SERIAL(MVerticalLine)

public:
    // x = -1, relation 90.
    MVerticalLine();
    // A strict relation makes the style dashed (code 20).
    MVerticalLine(double x, int colour, int width, int style, int relation);
    MVerticalLine(const MVerticalLine& other) = default;
    MVerticalLine& operator=(const MVerticalLine& other) = default;
    ~MVerticalLine() override;

    void serialize(CArchive& ar) override;

    double x() const { return m_x; }
    int relation() const { return m_relation; }
    // The positions compared exactly; nothing else.
    bool isEqual(const MVerticalLine& other) const { return m_x == other.m_x; }

private:
    double m_x = -1.0;
    qint32 m_relation = RelationNone;
};

// The curve y = f(x), optionally the inequality y < f(x) and so on.
class MGraphFunction : public MGraphFeature
{
    M_DECLARE_SERIAL(MGraphFunction)

public:
    // The integer 1, no variable, relation 90.
    MGraphFunction();
    // The expression goes through setExpression; the relation is stored either way.
    MGraphFunction(const MExpression& expression, int colour, int width, int style, int relation);
    MGraphFunction(const MGraphFunction& other) = default;
    MGraphFunction& operator=(const MGraphFunction& other) = default;
    ~MGraphFunction() override;

    void serialize(CArchive& ar) override;

    // Keeps a copy; its one variable (e and pi are constants) becomes the variable, or 0 when
    // there is none. Two or more variables: the constant 1, no variable, relation 90, false.
    bool setExpression(const MExpression& expression);
    const MExpression& expression() const { return m_expression; }
    char variable() const { return m_variable; }
    int relation() const { return m_relation; }
    void setRelation(int relation) { m_relation = relation; }
    // f(x); false, y untouched, when it has no numeric value there.
    bool valueAt(double x, double& y) const;
    // Equal relations and equal values once each side's variable is written x.
    bool isEqual(const MGraphFunction& other) const;

private:
    MExpression m_expression{1};
    char m_variable = 0;
    qint32 m_relation = RelationNone;
};

// A dot at a point given by an ordered pair.
class MGraphPoint : public MGraphFeature
{
    M_DECLARE_SERIAL(MGraphPoint)

public:
    // (0, 0).
    MGraphPoint();
    MGraphPoint(const MOrderedPair& point, int colour, int width, int style);
    MGraphPoint(const MGraphPoint& other) = default;
    MGraphPoint& operator=(const MGraphPoint& other) = default;
    ~MGraphPoint() override;

    void serialize(CArchive& ar) override;

    MOrderedPair pair() const { return m_point; }
    // The pairs equal in value.
    bool isEqual(const MGraphPoint& other) const;

private:
    MOrderedPair m_point;
};
