// The features of graphs in text: pens and brushes, the functions' variable and values, equality
// and the saved forms listed in MGraphFeature.h.
#include "MGraphFeature.h"

#include "CArchive.h"
#include "MException.h"

#include <QColor>

M_IMPLEMENT_SERIAL(MGraphFeature, "CObject", 1)
M_IMPLEMENT_SERIAL(MVerticalLine, "MGraphFeature", 1)
M_IMPLEMENT_SERIAL(MGraphFunction, "MGraphFeature", 1)
M_IMPLEMENT_SERIAL(MGraphPoint, "MGraphFeature", 1)

namespace {

// One number serves the base block and the derived blocks alike, so raising it changes what every
// class here writes. readSchema turns away only larger numbers; a smaller one goes on to the same
// field reads.
constexpr qint32 kSchema = 1;
// The style a strict vertical line takes: anything but 10 draws dashed.
constexpr int kDashedStyle = 20;

// Red sits in the low byte, so 0xFF0000 gives red 0, green 0 and blue 255.
QColor colourOf(int bgr)
{
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF, 255);
}

// Has to run before the block's own fields are read: the number comes first in the stream, and a
// newer layout must not fill any field.
void readSchema(CArchive& ar)
{
    qint32 schema = 0;
    ar >> schema;
    if (schema > kSchema)
        throwLoadingFutureVersion();
}

// A copy written in x, so functions of different letters compare by value.
MExpression inX(const MExpression& expression, char variable)
{
    MExpression copy(expression);
    // A constant carries the letter 0 and needs no rewriting. Otherwise t + 1 becomes x + 1 in the
    // copy, and the caller's expression stays as it was.
    if (variable != 0 && variable != 'x')
        copy.substitute(variable, MExpression("x"), 0);
    return copy;
}

} // namespace

// ---- MGraphFeature ----

MGraphFeature::MGraphFeature() = default;

MGraphFeature::MGraphFeature(int colour, int width, int style)
    : m_colour(colour), m_width(width), m_style(style)
{
}

MGraphFeature::~MGraphFeature() = default;

void MGraphFeature::serialize(CArchive& ar)
{
    if (ar.isStoring()) {
        ar << kSchema << m_colour << m_width << m_style;
        return;
    }
    readSchema(ar);
    ar >> m_colour >> m_width >> m_style;
}

QPen MGraphFeature::pen() const
{
    QPen pen(colourOf(m_colour));
    pen.setWidth(m_width);
    pen.setJoinStyle(Qt::MiterJoin);
    pen.setCapStyle(Qt::FlatCap);
    if (m_style != kSolid)
        pen.setStyle(Qt::DashLine);
    return pen;
}

QBrush MGraphFeature::brush() const
{
    return QBrush(colourOf(m_colour), m_style != kSolid ? Qt::CrossPattern : Qt::SolidPattern);
}

// ---- MVerticalLine ----

MVerticalLine::MVerticalLine() = default;

// A strict relation overrides the style passed in: relation 40 with style 10 is stored as 20,
// while relation 60 keeps the 10.
MVerticalLine::MVerticalLine(double x, int colour, int width, int style, int relation)
    : MGraphFeature(colour, width, isStrict(relation) ? kDashedStyle : style), m_x(x),
      m_relation(relation)
{
}

MVerticalLine::~MVerticalLine() = default;

void MVerticalLine::serialize(CArchive& ar)
{
    // The base block goes first in both directions, since the archive is read in the order it was
    // written.
    MGraphFeature::serialize(ar);
    if (ar.isStoring()) {
        ar << kSchema << m_x << m_relation;
        return;
    }
    readSchema(ar);
    ar >> m_x >> m_relation;
}

// ---- MGraphFunction ----

MGraphFunction::MGraphFunction() = default;

MGraphFunction::MGraphFunction(const MExpression& expression, int colour, int width, int style,
                               int relation)
    : MGraphFeature(colour, width, style)
{
    // This call must come before the relation is stored: refusing an expression resets the
    // relation to 90, which would otherwise wipe out the requested one.
    setExpression(expression);
    m_relation = relation;
}

MGraphFunction::~MGraphFunction() = default;

bool MGraphFunction::setExpression(const MExpression& expression)
{
    // An expression such as x + t is refused, and the former curve is replaced by a constant
    // rather than kept. On success the relation is left alone.
    const int variables = expression.countVariables(1, 1);
    if (variables >= 2) {
        m_expression = MExpression(1);
        m_variable = 0;
        m_relation = RelationNone;
        return false;
    }
    m_expression = expression;
    m_variable = expression.singleVariableLetter(0);
    return true;
}

bool MGraphFunction::valueAt(double x, double& y) const
{
    return m_expression.evaluate(y, m_variable, x);
}

bool MGraphFunction::isEqual(const MGraphFunction& other) const
{
    if (m_relation != other.m_relation)
        return false;
    return inX(m_expression, m_variable).isEqual(inX(other.m_expression, other.m_variable));
}

void MGraphFunction::serialize(CArchive& ar)
{
    MGraphFeature::serialize(ar);
    if (ar.isStoring()) {
        ar << kSchema;
        writeExpression(ar, m_expression);
        ar << quint8(m_variable) << m_relation;
        return;
    }
    readSchema(ar);
    readExpression(ar, m_expression);
    // The letter comes back from its own byte and is not worked out again from the expression, so
    // both must be saved together.
    quint8 variable = 0;
    ar >> variable >> m_relation;
    m_variable = char(variable);
}

// ---- MGraphPoint ----

MGraphPoint::MGraphPoint() = default;

MGraphPoint::MGraphPoint(const MOrderedPair& point, int colour, int width, int style)
    : MGraphFeature(colour, width, style), m_point(point)
{
}

MGraphPoint::~MGraphPoint() = default;

bool MGraphPoint::isEqual(const MGraphPoint& other) const
{
    // Colour, width and style take no part.
    return equalExpressionPair(m_point, other.m_point);
}

void MGraphPoint::serialize(CArchive& ar)
{
    MGraphFeature::serialize(ar);
    if (ar.isStoring()) {
        ar << kSchema;
        m_point.serialize(ar);
        return;
    }
    readSchema(ar);
    m_point.serialize(ar);
}
