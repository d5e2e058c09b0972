// Ordered n-tuples: element access, comparison, fingerprint, text forms, drawing and the archive
// form.
#include "MOrderedNTuple.h"

#include "CArchive.h"
#include "Fonts.h"
#include "LineHeight.h"
#include "MException.h"
#include "MOrderedPair.h"
#include "MathTextJoin.h"

#include <QFont>
#include <QPainter>

#include <algorithm>
#include <utility>
#include <vector>

// Keeps a row of expressions in one vector and turns it into text, drawing and archive bytes. Most
// work is passed on element by element, and the methods here add the order, the separators and the
// parentheses. text() first asks hasText(), and draw() goes through typeset() to the row routine
// shared with pairs. The empty tuple is a legal state that the text, drawing and magnitude methods
// each treat as a case of its own.
M_IMPLEMENT_SERIAL(MOrderedNTuple, "CObject", 1)

namespace {

// Written at the head of each record, and the highest schema that loading accepts.
constexpr qint32 kSchema = 1;

// The smallest expression record on disk (five int32 values, see MExpressionStorage.cpp): what
// bounds a stored element count by the bytes left.
constexpr qint64 kMinimumExpressionBytes = 5 * 4;

} // namespace

MOrderedNTuple::MOrderedNTuple() = default;

MOrderedNTuple::MOrderedNTuple(const MOrderedNTuple& other)
    : CObject(), MPrintable(), m_elements(other.m_elements)
{
}

MOrderedNTuple::MOrderedNTuple(const MExpression& a, const MExpression& b, const MExpression& c)
{
    setElements(a, b, c);
}

MOrderedNTuple::~MOrderedNTuple() = default;

MOrderedNTuple& MOrderedNTuple::operator=(const MOrderedNTuple& other)
{
    if (this != &other)
        m_elements = other.m_elements;
    return *this;
}

void MOrderedNTuple::resize(int n)
{
    m_elements.clear();
    // The sign is tested before the cast, since a negative n would turn into a huge size_t. Old
    // values are not kept: a triple resized to 4 holds four zeros.
    if (n > 0)
        m_elements.assign(size_t(n), MExpression(0));
}

void MOrderedNTuple::setElements(const MExpression& a, const MExpression& b, const MExpression& c)
{
    // Copies first: an argument may be one of this tuple's own elements.
    std::vector<MExpression> elements{a, b, c};
    m_elements = std::move(elements);
}

bool MOrderedNTuple::setElement(int index, const MExpression& value)
{
    // For a triple, 0 to 2 pass while -1 and 3 are refused.
    if (index < 0 || index >= count())
        return false;
    m_elements[size_t(index)] = value;
    return true;
}

bool MOrderedNTuple::toPair(MOrderedPair& out) const
{
    if (count() != 2)
        return false;
    out = MOrderedPair(m_elements[0], m_elements[1]);
    return true;
}

bool MOrderedNTuple::operator==(const MOrderedNTuple& other) const
{
    // Equal counts let the loop use one index for both vectors.
    if (count() != other.count())
        return false;
    for (int i = 0; i < count(); ++i) {
        if (m_elements[size_t(i)].isNotEqual(other.m_elements[size_t(i)]))
            return false;
    }
    return true;
}

int MOrderedNTuple::hashValue() const
{
    // Unsigned, so long tuples wrap instead of overflowing.
    quint32 h = 0;
    // Order matters: fingerprints 2, 5 give 2, then 5 - 6 = -1, while 5, 2 give 5, then 2 - 15 =
    // -13.
    for (const MExpression& element : m_elements)
        h = quint32(element.hashValue()) - 3u * h;
    return int(h);
}

// ---- Text forms ----

CString MOrderedNTuple::toString() const
{
    if (m_elements.empty())
        return "(Empty n-tuple)";
    CString out = "(";
    for (size_t i = 0; i < m_elements.size(); ++i) {
        if (i > 0)
            out += ", ";
        out += m_elements[i].toString();
    }
    out += ")";
    return out;
}

CString MOrderedNTuple::inputText() const
{
    // The plain texts, not the typed syntax a pair writes: the mark-up reads them back as one
    // comma list.
    return "[" + toString() + "]";
}

bool MOrderedNTuple::hasText(int format) const
{
    // all_of is true over no elements, so the empty tuple has to be refused here.
    if (m_elements.empty())
        return false;
    return std::all_of(m_elements.begin(), m_elements.end(),
                       [format](const MExpression& element) { return element.hasText(format); });
}

// tuple := "(" e1 "," e2 "," ... ")" joined by joinMathText; LaTeX stretches the parentheses as
// soon as one element is not flat.
CString MOrderedNTuple::text(int format) const
{
    // This also turns away the empty tuple, so front() below has an element to return.
    if (!hasText(format))
        return CString();
    CString inner = m_elements.front().text(format);
    bool flat = m_elements.front().isFlat();
    for (size_t i = 1; i < m_elements.size(); ++i) {
        // The left piece goes in as a copy because inner is also the output argument.
        joinMathText(inner, format, CString(inner), ",", m_elements[i].text(format));
        flat = flat && m_elements[i].isFlat();
    }
    if (format == MathLatex && !flat)
        return "\\left(" + inner + "\\right)";
    return "(" + inner + ")";
}

MPrintableList MOrderedNTuple::children() const
{
    MPrintableList list;
    // The pointers lead into this tuple's own vector, so they hold only until the elements are
    // resized, replaced or loaded again.
    for (const MExpression& element : m_elements)
        list.push_back(&element);
    return list;
}

// ---- Queries ----

void MOrderedNTuple::invalidateCache()
{
    for (MExpression& element : m_elements)
        element.invalidateCache();
}

bool MOrderedNTuple::hasInvalidPart() const
{
    // False for the empty tuple, which has no element to be invalid.
    return std::any_of(m_elements.begin(), m_elements.end(),
                       [](const MExpression& element) { return !element.isValid(); });
}

bool MOrderedNTuple::containsKind(int expressionKind) const
{
    return std::any_of(m_elements.begin(), m_elements.end(),
                       [expressionKind](const MExpression& element) {
                           return element.containsKind(expressionKind);
                       });
}

bool MOrderedNTuple::maxMagnitude(double& out) const
{
    if (m_elements.empty())
        return false;
    double largest = 0;
    for (size_t i = 0; i < m_elements.size(); ++i) {
        double value = 0;
        if (!m_elements[i].maxMagnitude(value))
            return false;
        // The first value replaces the starting 0 instead of being compared with it. out is
        // written only after the last element has answered.
        largest = i == 0 ? value : std::max(largest, value);
    }
    out = largest;
    return true;
}

// ---- Drawing ----

void MOrderedNTuple::draw(MExtent& out, QPainter* painter, QPoint& pen, bool measureOnly) const
{
    typeset(out, painter, pen, *baseFont(), measureOnly);
}

void MOrderedNTuple::typeset(MExtent& out, QPainter* painter, QPoint& pen, const QFont& font,
                             bool measureOnly) const
{
    // The row routine repeats this test, but the empty-tuple text below is drawn without it.
    if (!painter || !painter->isActive())
        measureOnly = true;

    if (m_elements.empty()) {
        out = drawTextRun(painter, font, QStringLiteral("(Empty N-Tuple)"), pen, measureOnly);
        return;
    }

    // The row routine takes an array of pointers, while the elements are stored by value.
    std::vector<const MExpression*> elements;
    elements.reserve(m_elements.size());
    for (const MExpression& element : m_elements)
        elements.push_back(&element);
    typesetParenthesisedRow(out, painter, pen, font, elements.data(), int(elements.size()),
                            measureOnly);
}

// ---- Saving ----

void MOrderedNTuple::serialize(CArchive& ar)
{
    if (ar.isStoring()) {
        ar << kSchema << qint32(count());
        for (const MExpression& element : m_elements)
            writeExpression(ar, element);
        return;
    }

    qint32 schema = 0;
    ar >> schema;
    if (schema > kSchema)
        throwLoadingFutureVersion();
    // With 40 bytes left after the count, 2 elements are accepted and 3 raise the fault.
    qint32 stored = 0;
    ar >> stored;
    // A damaged count must neither allocate wildly nor start a loop the bytes cannot feed.
    if (stored < 0 || stored > ar.bytesLeft() / kMinimumExpressionBytes)
        MArchiveEndOfStream().raise();

    // A refused schema or count leaves the old elements in place. From here on, a fault thrown
    // while reading leaves the tuple empty, never half filled, because the new elements move in
    // only once all are read.
    m_elements.clear();
    std::vector<MExpression> elements(size_t(stored), MExpression(0));
    for (MExpression& element : elements)
        readExpression(ar, element);
    m_elements = std::move(elements);
}
