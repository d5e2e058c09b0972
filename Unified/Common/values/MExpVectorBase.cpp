/*
 * Keeps a vector's components in a one-column matrix and builds arithmetic, text, typesetting and
 * the archive form on it. Nearly every operation walks the rows from 1 to componentCount through
 * component and setComponent, which absorb an index out of range. Results are unsimplified
 * expression trees. Loading checks the matrix against the dimension fixed at construction, so a
 * derived class must construct its base with the right dimension before it reads a record.
 */
#include "MExpVectorBase.h"

#include "CArchive.h"
#include "DrawnMathSigns.h"
#include "Fonts.h"
#include "MException.h"
#include "MathTextJoin.h"

#include <QPainter>

namespace {

constexpr qint32 kSchema = 1;

// One shared object that outlives every vector, so component can return a reference even when
// there is no such entry.
const MExpression& defaultComponent()
{
    static const MExpression zero;
    return zero;
}

} // namespace

// The matrix and m_dimension get the same clamped count; serializeComponents later relies on
// m_dimension to judge a record.
MExpVectorBase::MExpVectorBase(int dimension)
    : m_components(dimension > 0 ? dimension : 0, 1), m_dimension(dimension > 0 ? dimension : 0)
{
}

MExpVectorBase::MExpVectorBase(const MExpVectorBase& other)
    : CObject(), MPrintable(other), m_components(other.m_components), m_dimension(other.m_dimension)
{
}

MExpVectorBase& MExpVectorBase::operator=(const MExpVectorBase& other)
{
    if (this != &other) {
        m_components = other.m_components;
        m_dimension = other.m_dimension;
    }
    return *this;
}

MExpVectorBase::~MExpVectorBase() = default;

const MExpression& MExpVectorBase::component(int i) const
{
    const MExpression* entry = m_components.entry(i, 1);
    return entry ? *entry : defaultComponent();
}

bool MExpVectorBase::setComponent(int i, const MExpression& value)
{
    MExpression* entry = m_components.entry(i, 1);
    if (!entry)
        return false;
    *entry = value;
    return true;
}

bool MExpVectorBase::isEqual(const MExpVectorBase& other) const
{
    return m_components == other.m_components;
}

// Adding a vector to itself works, since each sum is built complete before it replaces the
// component it was read from.
void MExpVectorBase::add(const MExpVectorBase& other)
{
    const int n = componentCount();
    if (n != other.componentCount()) {
        // Sizes that differ have no sum, and every component is reset so that no partly added
        // vector remains.
        for (int i = 1; i <= n; ++i)
            setComponent(i, MExpression());
        return;
    }
    for (int i = 1; i <= n; ++i)
        setComponent(i, component(i) + other.component(i));
}

void MExpVectorBase::scale(const MExpression& factor)
{
    for (int i = 1; i <= componentCount(); ++i)
        setComponent(i, component(i) * factor);
}

// For <a, b, c> the first two squares form the sum node and the third becomes a further child of
// that same node, so the sum stays flat. With no components the sum keeps its default 0 and the
// root is taken of that.
MExpression MExpVectorBase::magnitude() const
{
    const int n = componentCount();
    MExpression sum;
    if (n == 1) {
        sum = component(1) ^ MExpression(2);
    } else if (n >= 2) {
        sum = MExpression(MExpression::Sum, new MExpression(component(1) ^ MExpression(2)),
                          new MExpression(component(2) ^ MExpression(2)));
        for (int i = 3; i <= n; ++i)
            sum.children.append(new MExpression(component(i) ^ MExpression(2)));
    }
    MExpression root;
    makeSquareRoot(root, sum);
    return root;
}

int MExpVectorBase::hashValue() const
{
    // The matrix's three partial fingerprints: rows, columns and the determinant flag, each plus
    // the entries whose 0-based row + column is 0, 1 or 2 mod 3 (one column: the row alone).
    quint32 part[3] = {static_cast<quint32>(m_components.rows()),
                       static_cast<quint32>(m_components.columns()),
                       static_cast<quint32>(m_components.determinant)};
    // Component 1 goes to part 0, 2 to part 1, 3 to part 2 and 4 to part 0 again. For a 2D vector
    // with component hashes h1 and h2 and the flag at 0 the result is 2 * (2 + h1) - 17 * (1 +
    // h2), computed unsigned so that overflow wraps.
    for (int i = 1; i <= componentCount(); ++i)
        part[(i - 1) % 3] += static_cast<quint32>(component(i).hashValue());
    const quint32 h = static_cast<quint32>(m_dimension) * part[0] + 37u * part[2] - 17u * part[1];
    return static_cast<int>(h);
}

bool MExpVectorBase::containsKind(int expressionKind) const
{
    return m_components.containsKind(expressionKind);
}

bool MExpVectorBase::isFlat() const
{
    for (int i = 1; i <= componentCount(); ++i) {
        if (!component(i).isFlat())
            return false;
    }
    return true;
}

CString MExpVectorBase::debugText() const
{
    CString text("<");
    for (int i = 1; i <= componentCount(); ++i) {
        if (i > 1)
            text += ", ";
        CString piece;
        text += component(i).debugText(piece);
    }
    return text + ">";
}

CString MExpVectorBase::inputText() const
{
    CString text("vector(");
    for (int i = 1; i <= componentCount(); ++i) {
        if (i > 1)
            text += ", ";
        // Below the top level, so the component's tree is not rewritten; a copy all the same.
        MExpression copy(component(i));
        CString piece;
        text += copy.inputText(piece, 0, 1);
    }
    return text + ")";
}

bool MExpVectorBase::hasText(int format) const
{
    return m_components.hasText(format);
}

CString MExpVectorBase::text(int format) const
{
    CString out;
    if (format == 0) {
        // Decided once for both ends, because \left and \right must appear as a pair.
        const bool stretched = !isFlat();
        if (stretched)
            out = "\\left";
        // out is both the target and the left operand of the join, so the left operand is passed
        // as a copy.
        joinMathText(out, format, CString(out), "\\langle");
        for (int i = 1; i <= componentCount(); ++i) {
            if (i > 1)
                out += ",";
            CString piece;
            component(i).formatText(piece, format);
            joinMathText(out, format, CString(out), piece);
        }
        if (stretched)
            joinMathText(out, format, CString(out), "\\right");
        joinMathText(out, format, CString(out), "\\rangle");
        return out;
    }
    out = "(:";
    for (int i = 1; i <= componentCount(); ++i) {
        if (i > 1)
            out += ",";
        CString piece;
        component(i).formatText(piece, format);
        joinMathText(out, format, CString(out), piece);
    }
    joinMathText(out, format, CString(out), ":)");
    return out;
}

MPrintableList MExpVectorBase::children() const
{
    return m_components.children();
}

void MExpVectorBase::draw(MExtent& out, QPainter* painter, QPoint& pen, bool measureOnly) const
{
    typeset(out, painter, pen, *baseFont(), measureOnly);
}

MExtent& MExpVectorBase::typeset(MExtent& out, QPainter* painter, QPoint& pen, const QFont& font,
                                 bool measureOnly) const
{
    // Without an active painter nothing can be drawn, so the call turns into a measurement instead
    // of failing.
    if (!painter || !painter->isActive())
        measureOnly = true;
    // Runs once to measure and, when drawing, a second time to paint. The brackets take their
    // height from the content, so its extent has to be known before the opening bracket is drawn.
    const auto componentRow = [&](bool measuring) {
        MExtent row;
        for (int i = 1; i <= componentCount(); ++i) {
            if (i > 1)
                row.joinHorizontally(
                    drawTextRun(painter, font, QStringLiteral(", "), pen, measuring));
            MExtent piece;
            component(i).typeset(piece, painter, pen, font, 0, 0, 0, measuring ? 1 : 0, 0);
            row.joinHorizontally(piece);
        }
        return row;
    };
    const MExtent content = componentRow(true);
    const MExtent opening = drawAngleBracket(content, true, painter, pen, font, measureOnly);
    // Stands between the two brackets because the three share the pen; the drawing calls follow
    // the order on the line.
    if (!measureOnly)
        componentRow(false);
    const MExtent closing = drawAngleBracket(content, false, painter, pen, font, measureOnly);
    out = opening.joinedHorizontally(content).joinedHorizontally(closing);
    return out;
}

void MExpVectorBase::serializeComponents(CArchive& ar)
{
    if (ar.isStoring()) {
        ar << kSchema;
        m_components.serialize(ar);
        return;
    }
    qint32 schema = 0;
    ar >> schema;
    // Schemas up to the current one are accepted; a later one is refused before the matrix is
    // read.
    if (schema > kSchema)
        throwLoadingFutureVersion();
    // The matrix refuses a later schema of its own and sizes beyond the bytes left.
    MMatrix loaded;
    // Read into a local matrix, so a record refused here or below leaves the present components as
    // they were. A three-row record loaded into a 2D vector is refused by the shape test.
    loaded.serialize(ar);
    // A vector is one column of its own dimension; any other shape is a damaged record.
    if (loaded.rows() != m_dimension || loaded.columns() != 1)
        MArchiveEndOfStream().raise();
    m_components = loaded;
}
