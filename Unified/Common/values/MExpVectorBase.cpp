#include "MExpVectorBase.h"

#include "CArchive.h"
#include "DrawnMathSigns.h"
#include "Fonts.h"
#include "MException.h"
#include "MathTextJoin.h"

#include <QPainter>

#include <utility>

namespace {

constexpr qint32 kSchema = 1;
constexpr qint32 kComponentsSchema = 1;
// The smallest expression record: marker, version, kind and two more int32 fields.
constexpr qint64 kMinimumExpressionBytes = 5 * 4;

const MExpression& defaultComponent()
{
    static const MExpression zero;
    return zero;
}

} // namespace

MExpVectorBase::MExpVectorBase(int dimension)
    : m_components(static_cast<size_t>(dimension > 0 ? dimension : 0)),
      m_dimension(dimension > 0 ? dimension : 0)
{
}

MExpVectorBase::MExpVectorBase(const MExpVectorBase& other)
    : CObject(), MPrintable(other), m_components(other.m_components),
      m_dimension(other.m_dimension), m_determinant(other.m_determinant)
{
}

MExpVectorBase& MExpVectorBase::operator=(const MExpVectorBase& other)
{
    if (this != &other) {
        m_components = other.m_components;
        m_dimension = other.m_dimension;
        m_determinant = other.m_determinant;
    }
    return *this;
}

MExpVectorBase::~MExpVectorBase() = default;

const MExpression& MExpVectorBase::component(int i) const
{
    if (i < 1 || i > componentCount())
        return defaultComponent();
    return m_components[static_cast<size_t>(i - 1)];
}

bool MExpVectorBase::setComponent(int i, const MExpression& value)
{
    if (i < 1 || i > componentCount())
        return false;
    m_components[static_cast<size_t>(i - 1)] = value;
    return true;
}

bool MExpVectorBase::isEqual(const MExpVectorBase& other) const
{
    if (componentCount() != other.componentCount() || m_determinant != other.m_determinant)
        return false;
    for (size_t i = 0; i < m_components.size(); ++i) {
        if (!m_components[i].isEqual(other.m_components[i]))
            return false;
    }
    return true;
}

void MExpVectorBase::add(const MExpVectorBase& other)
{
    if (componentCount() != other.componentCount()) {
        for (MExpression& c : m_components)
            c = MExpression();
        return;
    }
    for (size_t i = 0; i < m_components.size(); ++i)
        m_components[i] = m_components[i] + other.m_components[i];
}

void MExpVectorBase::scale(const MExpression& factor)
{
    for (MExpression& c : m_components)
        c = c * factor;
}

MExpression MExpVectorBase::magnitude() const
{
    MExpression sum;
    if (m_components.size() == 1) {
        sum = m_components[0] ^ MExpression(2);
    } else if (m_components.size() >= 2) {
        sum = MExpression(MExpression::Sum, new MExpression(m_components[0] ^ MExpression(2)),
                          new MExpression(m_components[1] ^ MExpression(2)));
        for (size_t i = 2; i < m_components.size(); ++i)
            sum.children.append(new MExpression(m_components[i] ^ MExpression(2)));
    }
    MExpression root;
    makeSquareRoot(root, sum);
    return root;
}

int MExpVectorBase::hashValue() const
{
    quint32 part[3] = {static_cast<quint32>(componentCount()), 1u,
                       static_cast<quint32>(m_determinant)};
    for (size_t i = 0; i < m_components.size(); ++i)
        part[i % 3] += static_cast<quint32>(m_components[i].hashValue());
    const quint32 h = static_cast<quint32>(m_dimension) * part[0] + 37u * part[2] - 17u * part[1];
    return static_cast<int>(h);
}

bool MExpVectorBase::containsKind(int expressionKind) const
{
    for (const MExpression& c : m_components) {
        if (c.containsKind(expressionKind))
            return true;
    }
    return false;
}

bool MExpVectorBase::isFlat() const
{
    for (const MExpression& c : m_components) {
        if (!c.isFlat())
            return false;
    }
    return true;
}

CString MExpVectorBase::debugText() const
{
    CString text("<");
    for (size_t i = 0; i < m_components.size(); ++i) {
        if (i > 0)
            text += ", ";
        CString piece;
        text += m_components[i].debugText(piece);
    }
    return text + ">";
}

CString MExpVectorBase::inputText() const
{
    CString text("vector(");
    for (size_t i = 0; i < m_components.size(); ++i) {
        if (i > 0)
            text += ", ";
        // Below the top level, so the component's tree is not rewritten; a copy all the same.
        MExpression copy(m_components[i]);
        CString piece;
        text += copy.inputText(piece, 0, 1);
    }
    return text + ")";
}

bool MExpVectorBase::hasText(int format) const
{
    if (m_components.empty())
        return false;
    for (const MExpression& c : m_components) {
        if (!c.hasText(format))
            return false;
    }
    return true;
}

CString MExpVectorBase::text(int format) const
{
    CString out;
    if (format == 0) {
        const bool stretched = !isFlat();
        if (stretched)
            out = "\\left";
        joinMathText(out, format, CString(out), "\\langle");
        for (size_t i = 0; i < m_components.size(); ++i) {
            if (i > 0)
                out += ",";
            CString piece;
            m_components[i].formatText(piece, format);
            joinMathText(out, format, CString(out), piece);
        }
        if (stretched)
            joinMathText(out, format, CString(out), "\\right");
        joinMathText(out, format, CString(out), "\\rangle");
        return out;
    }
    out = "(:";
    for (size_t i = 0; i < m_components.size(); ++i) {
        if (i > 0)
            out += ",";
        CString piece;
        m_components[i].formatText(piece, format);
        joinMathText(out, format, CString(out), piece);
    }
    joinMathText(out, format, CString(out), ":)");
    return out;
}

MPrintableList MExpVectorBase::children() const
{
    MPrintableList list;
    for (const MExpression& c : m_components)
        list.push_back(&c);
    return list;
}

void MExpVectorBase::draw(MExtent& out, QPainter* painter, QPoint& pen, bool measureOnly) const
{
    typeset(out, painter, pen, *baseFont(), measureOnly);
}

MExtent& MExpVectorBase::typeset(MExtent& out, QPainter* painter, QPoint& pen, const QFont& font,
                                 bool measureOnly) const
{
    if (!painter || !painter->isActive())
        measureOnly = true;
    const auto componentRow = [&](bool measuring) {
        MExtent row;
        for (size_t i = 0; i < m_components.size(); ++i) {
            if (i > 0)
                row.joinHorizontally(
                    drawTextRun(painter, font, QStringLiteral(", "), pen, measuring));
            MExtent piece;
            m_components[i].typeset(piece, painter, pen, font, 0, 0, 0, measuring ? 1 : 0, 0);
            row.joinHorizontally(piece);
        }
        return row;
    };
    const MExtent content = componentRow(true);
    const MExtent opening = drawAngleBracket(content, true, painter, pen, font, measureOnly);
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
        ar << kComponentsSchema << qint32(componentCount()) << qint32(1) << m_determinant;
        for (const MExpression& c : m_components)
            writeExpression(ar, c);
        return;
    }
    qint32 schema = 0;
    ar >> schema;
    if (schema > kSchema)
        throwLoadingFutureVersion();
    qint32 componentsSchema = 0;
    qint32 rows = 0;
    qint32 columns = 0;
    qint32 determinant = 0;
    // A later matrix record carries a keyed block this reader does not know.
    ar >> componentsSchema;
    if (componentsSchema > kComponentsSchema)
        throwLoadingFutureVersion();
    ar >> rows >> columns >> determinant;
    // A vector is one column of its own dimension; any other shape, or more entries than the
    // bytes left can hold, is a damaged record.
    if (rows != m_dimension || columns != 1 || rows > ar.bytesLeft() / kMinimumExpressionBytes)
        MArchiveEndOfStream().raise();
    std::vector<MExpression> components(static_cast<size_t>(rows));
    for (MExpression& c : components)
        readExpression(ar, c);
    m_components = std::move(components);
    m_determinant = determinant;
}
