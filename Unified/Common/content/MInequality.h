// An inequality left < right (or >, <=, >=, not equal): statements and answers of the
// inequality topics, and the halves of a compound inequality.
#pragma once

#include "MBinaryRelation.h"

class CArchive;

// Holds the two sides and a relation code (the Relation enum; the codes are stored in files).
// A constructor given any other code keeps NoRelation, which has no text form, draws "?" and
// fingerprints as -1. Held by the content holder as kind 308 and stored there with the stream
// operators below.
class MInequality : public MBinaryRelation
{
public:
    enum Relation
    {
        LessThan = 40,
        GreaterThan = 50,
        AtMost = 60,
        AtLeast = 70,
        NoRelation = 80,
        NotEqual = 100
    };

    // 0 <= 0.
    MInequality();
    MInequality(const MInequality& other);
    MInequality(const MExpression& left, int relation, const MExpression& right);
    // Blanks removed, then split at the first '<' or '>' after the first character ("<>",
    // "<=" and ">=" taken whole); text without one gives 0 <= 0. Both sides are flattened.
    explicit MInequality(const char* text);
    ~MInequality() override;

    MInequality& operator=(const MInequality& other);

    void setToZero();

    qint32 relation() const { return m_relation; }
    // The typed sign of a relation code ("<", ">", "<=", ">=", "<>"), also the one the parser
    // reads back; "?" for other codes.
    static const char* typedSign(int relation);
    // The drawn sign of a relation code (a symbol-font text); "?" for other codes.
    static QString drawnSign(int relation);
    bool isLessThan() const;
    bool isGreaterThan() const;
    bool isInclusive() const;
    // isLess = 1 for < and <=, 0 for > and >=; false, isLess untouched, for the other codes.
    bool direction(int& isLess) const;
    // Neither side's own node is invalid and the relation is one of the five.
    bool isValid() const;
    // Same relation and both sides equal in value, side by side; a mirrored inequality is not
    // equal.
    bool isEqual(const MInequality& other) const;
    // Exchanges the sides and mirrors the relation.
    void flip();
    // Whether the relation holds with the variable replaced by the value; false when the
    // difference of the sides then has no numeric value.
    bool isSatisfiedBy(const MExpression& value, const MExpression& variable) const;
    // a < b and b > a agree, as do a <= b and b >= a.
    int hashValue() const;

    // "left < right" with the sides' debug texts; "Error with type." for an invalid relation.
    CString toString() const;
    // "[left < right]" with the plain signs ("<=", ">=", "<>"), read back by the content
    // holder's parser.
    CString inputText() const;

    // ---- Printable ----

    bool hasText(int format) const override;
    CString text(int format) const override;
    // In the base font.
    void draw(MExtent& out, QPainter* painter, QPoint& pen, bool measureOnly) const override;
    void typeset(MExtent& out, QPainter* painter, QPoint& pen, const QFont& font,
                 bool measureOnly) const;

    friend CArchive& operator<<(CArchive& ar, const MInequality& inequality);
    friend CArchive& operator>>(CArchive& ar, MInequality& inequality);

private:
    qint32 m_relation = AtMost;
};

// int32 version 1, expression record left, expression record right, int32 relation. Reading
// fills an existing inequality; a newer version throws before anything is read.
CArchive& operator<<(CArchive& ar, const MInequality& inequality);
CArchive& operator>>(CArchive& ar, MInequality& inequality);
