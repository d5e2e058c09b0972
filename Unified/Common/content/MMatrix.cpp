/*
 * Keeps a table of expressions in one row-major vector and parses, combines, compares, prints,
 * draws and archives it. Typed text passes a character and bracket check, loses its blanks, has
 * its shape scanned to fix the size, and only then is cut into rows and entries. resize and clear
 * keep the row count, the column count and the vector in step, and the other methods reach single
 * entries by 1-based row and column or walk the vector directly. The determinant flag takes part
 * in comparison, hashing, text and drawing; the augmented flag affects text and drawing but not
 * equality.
 */
#include "MMatrix.h"

#include "CArchive.h"
#include "Fonts.h"
#include "LineHeight.h"
#include "MException.h"
#include "NumericHelpers.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPen>

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>

M_IMPLEMENT_SERIAL(MMatrix, "CObject", 1)

namespace {

// Written first in every record. From 2 on, the keyed block follows the entries; a lower number
// means the record ends with the last entry, and a higher one is refused on loading.
constexpr qint32 kSchema = 2;
// The keyed block that carries the augmented flag: int32 1, int32 count, then per datum int32 1,
// int32 type, CString key, value. Only the INT type (12001) and LONG (12010) are written here.
constexpr qint32 kBlockVersion = 1;
constexpr qint32 kDatumVersion = 1;
constexpr qint32 kIntType = 12001;
constexpr qint32 kLongType = 12010;
const char* const kAugmentedKey = "printAsAugmentedMatrix";

bool isAllowedCharacter(char c)
{
    const unsigned char u = static_cast<unsigned char>(c);
    if ((u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9'))
        return true;
    // strchr also finds the terminating zero of its list, so a zero character has to be ruled out
    // first.
    return c != 0 && std::strchr(" \t()*+,-./<=>[]^_\"", c) != nullptr;
}

// Balanced "(" ")" and "[" "]" (never more closing than opening while scanning) and only the
// characters typed expressions use; the reader refuses anything else.
bool isExpressionTextAcceptable(const std::string& text)
{
    int round = 0;
    int square = 0;
    for (char c : text) {
        if (!isAllowedCharacter(c))
            return false;
        round += c == '(' ? 1 : c == ')' ? -1 : 0;
        square += c == '[' ? 1 : c == ']' ? -1 : 0;
        if (round < 0 || square < 0)
            return false;
    }
    return round == 0 && square == 0;
}

// Pieces between commas outside every bracket. Parentheses protect a comma too: the typed text
// of an entry such as root(2, 2) or log(2, x) has one, and the matrix must read back what it
// writes (a comma inside parentheses could only ever split an entry into unreadable halves).
std::vector<std::string> splitTopLevel(const std::string& text)
{
    // Starting with one piece means empty text gives one empty piece and a trailing comma gives an
    // empty last one. "root(2,2),x" gives "root(2,2)" and "x", as the first comma is met with
    // round at 1.
    std::vector<std::string> pieces(1);
    int depth = 0;
    int round = 0;
    for (char c : text) {
        if (c == '[')
            ++depth;
        else if (c == ']')
            --depth;
        else if (c == '(')
            ++round;
        else if (c == ')')
            --round;
        if (c == ',' && depth == 0 && round == 0)
            pieces.emplace_back();
        else
            pieces.back() += c;
    }
    return pieces;
}

std::string inner(const std::string& text)
{
    // Drops the first and last characters without looking at them, so callers pass bracketed text.
    // The size test keeps size() - 2 from wrapping around.
    return text.size() >= 2 ? text.substr(1, text.size() - 2) : std::string();
}

// The keyed block with its one INT datum; the archive fault for anything this reader cannot
// step over, so a damaged block never reads as a flag.
void storeAugmentedBlock(CArchive& ar, qint32 flag)
{
    ar << kBlockVersion << qint32(1) << kDatumVersion << kIntType << CString(kAugmentedKey) << flag;
}

// flag is written only when the key is found, so the caller sets its default beforehand.
bool loadAugmentedBlock(CArchive& ar, qint32& flag)
{
    qint32 version = 0;
    qint32 count = 0;
    ar >> version;
    if (version != kBlockVersion)
        return false;
    ar >> count;
    // A datum takes at least 12 bytes (version, type, empty key).
    if (count < 0 || qint64(count) * 12 > ar.bytesLeft())
        throw MArchiveEndOfStream();
    bool found = false;
    for (qint32 i = 0; i < count; ++i) {
        qint32 datumVersion = 0;
        qint32 type = 0;
        CString key;
        ar >> datumVersion;
        if (datumVersion != kDatumVersion)
            throw MArchiveEndOfStream();
        ar >> type >> key;
        // The width of any other type's value is unknown here, so the start of the next datum
        // could not be found.
        if (type != kIntType && type != kLongType)
            throw MArchiveEndOfStream();
        qint32 value = 0;
        ar >> value;
        // The first match wins. Later data with the same key, or the key stored as LONG, are still
        // read so that the stream ends up behind the block.
        if (!found && type == kIntType && key == kAugmentedKey) {
            flag = value;
            found = true;
        }
    }
    return found;
}

} // namespace

MMatrix::MMatrix() = default;

MMatrix::MMatrix(int rows, int columns)
{
    resize(rows, columns);
}

// Copying is left to operator=, so a new field needs adding there and not here as well.
MMatrix::MMatrix(const MMatrix& other) : CObject(), MPrintable()
{
    *this = other;
}

// Any refusal leaves an empty matrix, which hasEntries() reveals. Null is taken as empty text,
// which passes the character check but is too short for parseShape.
MMatrix::MMatrix(const char* text)
{
    std::string source = text ? text : "";
    if (!isExpressionTextAcceptable(source))
        return;
    // parseShape looks at neighbouring characters, so "], [" has to become "],[" before it runs.
    source.erase(
        std::remove_if(source.begin(), source.end(),
                       [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }),
        source.end());
    int rows = 0;
    int columns = 0;
    if (!parseShape(CString(source.c_str()), rows, columns))
        return;
    resize(rows, columns);
    // Rows read before the failing one have already filled their entries; clear drops them, so no
    // half-read matrix remains.
    if (!parseRows(CString(source.c_str())))
        clear();
}

MMatrix::~MMatrix() = default;

MMatrix& MMatrix::operator=(const MMatrix& other)
{
    // resize empties the vector first, so assigning a matrix to itself would lose its entries.
    if (&other == this)
        return *this;
    resize(other.m_rows, other.m_columns);
    determinant = other.determinant;
    printAsAugmentedMatrix = other.printAsAugmentedMatrix;
    for (size_t i = 0; i < m_entries.size() && i < other.m_entries.size(); ++i)
        m_entries[i] = other.m_entries[i];
    return *this;
}

void MMatrix::clear()
{
    m_entries.clear();
    m_rows = 0;
    m_columns = 0;
    determinant = 0;
    printAsAugmentedMatrix = 0;
}

void MMatrix::resize(int rows, int columns)
{
    // clear resets both flags, but only the determinant is carried over: after a resize the
    // augmented flag is 0, and callers that want it set it afterwards. Old entries are not kept,
    // and a size of zero or less leaves the matrix empty.
    const qint32 keptDeterminant = determinant;
    clear();
    determinant = keptDeterminant;
    if (rows <= 0 || columns <= 0)
        return;
    // Multiplying as size_t keeps the entry count from overflowing int.
    m_entries.assign(size_t(rows) * size_t(columns), MExpression());
    m_rows = rows;
    m_columns = columns;
}

MExpression* MMatrix::entry(int row, int column)
{
    // Rows and columns count from 1. In a matrix of 3 columns, entry(2, 3) is element 1 * 3 + 2 =
    // 5 of the vector. The pointer lasts until the next resize, clear or assignment, which replace
    // the elements.
    if (row < 1 || row > m_rows || column < 1 || column > m_columns || m_entries.empty())
        return nullptr;
    return &m_entries[size_t(row - 1) * size_t(m_columns) + size_t(column - 1)];
}

const MExpression* MMatrix::entry(int row, int column) const
{
    // The other overload only computes an address and changes nothing, so casting const away is
    // harmless here.
    return const_cast<MMatrix*>(this)->entry(row, column);
}

void MMatrix::setColumn(int column, const MExpression& e1, const MExpression& e2)
{
    // These tests guarantee that the entry calls below return no null. In a taller matrix the rows
    // under the second stay as they were.
    if (column < 1 || column > m_columns || m_rows < 2)
        return;
    *entry(1, column) = e1;
    *entry(2, column) = e2;
}

void MMatrix::setColumn(int column, const MExpression& e1, const MExpression& e2,
                        const MExpression& e3)
{
    if (column < 1 || column > m_columns || m_rows < 3)
        return;
    *entry(1, column) = e1;
    *entry(2, column) = e2;
    *entry(3, column) = e3;
}

// ---- Reading ----

bool MMatrix::parseShape(const CString& source, int& rows, int& columns) const
{
    const std::string text = source.text();
    const size_t n = text.size();
    // The shortest text with a shape is "[[x]]", five characters.
    if (n < 5 || text[0] != '[' || text[1] != '[')
        return false;
    // One row from just after its "[" (depth 2) to its "]"; returns the position after it, or
    // npos when the text ends first.
    auto scanRow = [&](size_t pos, int& commas) {
        int depth = 2;
        int round = 0;
        commas = 0;
        for (; pos < n; ++pos) {
            const char c = text[pos];
            if (c == '[')
                ++depth;
            else if (c == ']' && --depth == 1)
                return pos + 1;
            else if (c == '(')
                ++round;
            else if (c == ')')
                --round;
            else if (c == ',' && depth == 2 && round == 0)
                ++commas;
        }
        return std::string::npos;
    };
    int commas = 0;
    // Scanning starts behind the two opening brackets. A row with n commas of its own has n + 1
    // columns; commas within parentheses or deeper brackets belong to an entry and are not
    // counted.
    size_t pos = scanRow(2, commas);
    if (pos == std::string::npos)
        return false;
    columns = commas + 1;
    rows = 1;
    while (pos < n && text[pos] == ',') {
        if (pos + 1 >= n || text[pos + 1] != '[')
            return false;
        int rowCommas = 0;
        pos = scanRow(pos + 2, rowCommas);
        if (pos == std::string::npos || rowCommas != commas)
            return false;
        ++rows;
    }
    // Exactly one character may remain, and the balance check made earlier means it is the outer
    // "]". For "[[1,2],[3,4]]", 13 characters long, the first scan returns 6 and the second 12,
    // and 12 + 1 == 13.
    return pos + 1 == n;
}

bool MMatrix::parseRows(const CString& source)
{
    // Removing the outer brackets leaves the rows as top-level pieces: "[1,2],[3,4]" splits into
    // two, each still in its own brackets for parseRow to remove.
    const std::vector<std::string> rowTexts = splitTopLevel(inner(source.text()));
    for (size_t r = 0; r < rowTexts.size(); ++r)
        if (!parseRow(CString(rowTexts[r].c_str()), int(r) + 1))
            return false;
    return true;
}

bool MMatrix::parseRow(const CString& source, int row)
{
    // Splits by the same comma rule as parseShape, so the number of pieces matches the column
    // count that resize was given.
    const std::vector<std::string> pieces = splitTopLevel(inner(source.text()));
    for (size_t c = 0; c < pieces.size(); ++c) {
        MExpression* target = entry(row, int(c) + 1);
        if (!target)
            return false;
        *target = MExpression(pieces[c].c_str());
        // The whole entry must read: a call with a refused argument, f(1,2), is no entry either.
        if (!target->isValid())
            return false;
    }
    return true;
}

// ---- Arithmetic and per-entry jobs ----

MMatrix MMatrix::operator*(const MExpression& factor) const
{
    MMatrix result(*this);
    result.multiplyEntries(factor);
    return result;
}

void MMatrix::multiplyEntries(const MExpression& factor)
{
    // The factor must not be an entry of this same matrix, or it would change halfway through the
    // loop. operator* multiplies a copy, so there it may be one.
    for (MExpression& e : m_entries)
        e *= factor;
}

MMatrix operator*(const MExpression& factor, const MMatrix& matrix)
{
    MMatrix result(matrix);
    // The factor stands on the left here and on the right in multiplyEntries, so each product
    // keeps the order in which it was written.
    for (int r = 1; r <= result.rows(); ++r)
        for (int c = 1; c <= result.columns(); ++c)
            *result.entry(r, c) = factor * *matrix.entry(r, c);
    return result;
}

bool canAddMatrices(const MMatrix& a, const MMatrix& b)
{
    return a.rows() == b.rows() && a.columns() == b.columns() && a.hasEntries() && b.hasEntries();
}

bool addMatrices(const MMatrix& a, const MMatrix& b, MMatrix& out)
{
    // Compares sizes only: two empty matrices add up to an empty one and return true, although
    // canAddMatrices refuses them.
    if (a.rows() != b.rows() || a.columns() != b.columns())
        return false;
    MMatrix sum(a.rows(), a.columns());
    for (int r = 1; r <= a.rows(); ++r)
        for (int c = 1; c <= a.columns(); ++c)
            *sum.entry(r, c) = *a.entry(r, c) + *b.entry(r, c);
    // The result keeps the determinant flag that out already had, while its augmented flag becomes
    // 0. As the sum is built apart, out may be a or b.
    sum.determinant = out.determinant;
    out = sum;
    return true;
}

bool canMultiplyMatrices(const MMatrix& a, const MMatrix& b)
{
    return a.columns() == b.rows() && a.hasEntries() && b.hasEntries();
}

bool multiplyMatrices(const MMatrix& a, const MMatrix& b, MMatrix& out)
{
    if (!canMultiplyMatrices(a, b))
        return false;
    MMatrix product(a.rows(), b.columns());
    for (int i = 1; i <= a.rows(); ++i)
        for (int j = 1; j <= b.columns(); ++j) {
            // The first product starts the sum, so no zero term gets into the expression.
            // canMultiplyMatrices has ensured that column 1 of a and row 1 of b exist.
            MExpression value = *a.entry(i, 1) * *b.entry(1, j);
            for (int k = 2; k <= a.columns(); ++k)
                value += *a.entry(i, k) * *b.entry(k, j);
            *product.entry(i, j) = std::move(value);
        }
    product.determinant = out.determinant;
    out = product;
    return true;
}

void MMatrix::simplifyEntries(int operation)
{
    for (MExpression& e : m_entries)
        e.simplify(operation);
}

void MMatrix::setDisplayOption(int code)
{
    for (MExpression& e : m_entries)
        e.setDisplayOption(code, 0);
}

bool MMatrix::containsKind(int kind) const
{
    return std::any_of(m_entries.begin(), m_entries.end(),
                       [kind](const MExpression& e) { return e.containsKind(kind); });
}

void MMatrix::invalidateCache()
{
    for (MExpression& e : m_entries)
        e.invalidateCache();
}

bool MMatrix::isValid() const
{
    // all_of is true for an empty range, so without this an empty matrix would count as valid.
    if (!hasEntries())
        return false;
    return std::all_of(m_entries.begin(), m_entries.end(),
                       [](const MExpression& e) { return e.isValid(); });
}

bool MMatrix::maxMagnitude(double& out) const
{
    if (!hasEntries())
        return false;
    double largest = 0;
    for (size_t i = 0; i < m_entries.size(); ++i) {
        double value = 0;
        if (!m_entries[i].maxMagnitude(value))
            return false;
        // The first entry replaces the initial 0 instead of being compared with it, so the result
        // is always the value of some entry. out is left alone when an entry has no magnitude.
        largest = i == 0 ? value : std::max(largest, value);
    }
    out = largest;
    return true;
}

MMatrix MMatrix::withRandomSigns(int percent) const
{
    MMatrix result(*this);
    for (MExpression& e : result.m_entries)
        e.randomlyNegateTerms(percent);
    return result;
}

MMatrix MMatrix::perturbed(int range, int percent, int keepPositive, int keepLogBase) const
{
    MMatrix result(*this);
    for (MExpression& e : result.m_entries)
        e.perturbNumbers(range, percent, keepPositive, keepLogBase);
    return result;
}

// ---- Comparison ----

bool MMatrix::operator==(const MMatrix& other) const
{
    // The flag is compared as true or false, so determinant values 1 and 5 are the same. The size
    // test also makes it possible to compare the two vectors by one index below.
    if (m_rows != other.m_rows || m_columns != other.m_columns ||
        (determinant != 0) != (other.determinant != 0))
        return false;
    if (!hasEntries() || !other.hasEntries())
        return true;
    for (size_t i = 0; i < m_entries.size(); ++i)
        if (!m_entries[i].isEqual(other.m_entries[i]))
            return false;
    return true;
}

void MMatrix::hashValue(int& out) const
{
    if (!hasEntries()) {
        out = 0;
        return;
    }
    // Unsigned arithmetic lets the sum wrap without undefined behaviour. The flag counts as 0 or
    // 1, in line with operator==. Order does not matter to a sum, so [[1,2]] and [[2,1]] share a
    // hash and still need comparing.
    quint32 sum = quint32(m_rows) + quint32(m_columns) + (determinant ? 1u : 0u);
    for (const MExpression& e : m_entries)
        sum += quint32(e.hashValue());
    out = int(sum);
}

// ---- Texts ----

bool MMatrix::hasText(int format) const
{
    if (!hasEntries())
        return false;
    // Has to follow the choices in text(): an augmented matrix reports no format 1, and it asks
    // its entries for format 0 where 2 was requested, since text() writes them that way.
    if (printAsAugmentedMatrix && m_columns > 1) {
        if (format == 1)
            return false;
        if (format == 2)
            format = 0;
    }
    return std::all_of(m_entries.begin(), m_entries.end(),
                       [format](const MExpression& e) { return e.hasText(format); });
}

CString MMatrix::text(int format) const
{
    std::string out;
    if (format == 1) {
        // The determinant form replaces the outer brackets, so a 2 by 2 one reads
        // "abs([1,2],[3,4])" and a plain matrix "[[1,2],[3,4]]".
        out = determinant ? "abs(" : "[";
        for (int r = 1; r <= m_rows; ++r) {
            if (r > 1)
                out += ",";
            out += "[";
            for (int c = 1; c <= m_columns; ++c) {
                if (c > 1)
                    out += ",";
                out += entry(r, c)->text(1).text();
            }
            out += "]";
        }
        out += determinant ? ")" : "]";
        return CString(out.c_str());
    }
    std::string open;
    std::string close;
    if (printAsAugmentedMatrix && m_columns > 1) {
        if (format == 2)
            format = 0;
        // One "r" for each column, with ":" before the last to mark the separator: 3 columns give
        // "{rr:r}".
        const std::string columnsSpec = "{" + std::string(size_t(m_columns - 1), 'r') + ":r}";
        open = std::string(determinant ? "\\left|" : "\\left[") + "\\begin{array}" + columnsSpec;
        close = std::string("\\end{array}") + (determinant ? "\\right|" : "\\right]");
    } else {
        open = determinant ? "\\begin{vmatrix}" : "\\begin{bmatrix}";
        close = determinant ? "\\end{vmatrix}" : "\\end{bmatrix}";
    }
    out = open;
    for (int r = 1; r <= m_rows; ++r) {
        if (r > 1)
            out += "\\\\";
        for (int c = 1; c <= m_columns; ++c) {
            if (c > 1)
                out += "&";
            out += entry(r, c)->text(format).text();
        }
    }
    out += close;
    return CString(out.c_str());
}

CString MMatrix::inputText() const
{
    std::string out = determinant ? "det([" : "[";
    // An empty matrix reads "[Empty Matrix]", or "det([Empty Matrix])" with the flag set. This
    // text lacks the second "[" that parseShape requires, so it does not turn into a matrix again.
    if (!hasEntries())
        out += "Empty Matrix";
    for (int r = 1; hasEntries() && r <= m_rows; ++r) {
        if (r > 1)
            out += ", ";
        out += "[";
        for (int c = 1; c <= m_columns; ++c) {
            if (c > 1)
                out += ", ";
            out += entry(r, c)->toString().text();
        }
        out += "]";
    }
    out += "]";
    if (determinant)
        out += ")";
    return CString(out.c_str());
}

MPrintableList MMatrix::children() const
{
    MPrintableList list;
    // The list points into the entry vector, so it must not be used after the matrix is resized,
    // cleared or assigned.
    for (const MExpression& e : m_entries)
        list.push_back(&e);
    return list;
}

// ---- Layout ----

void MMatrix::draw(MExtent& out, QPainter* painter, QPoint& pen, bool measureOnly) const
{
    typeset(out, painter, pen, *baseFont(), measureOnly);
}

void MMatrix::typeset(MExtent& out, QPainter* painter, QPoint& position, const QFont& font,
                      bool measureOnly) const
{
    if (!hasEntries()) {
        MMatrix placeholder("[[Invalid], [Matrix]]");
        // The placeholder typesets itself through this same method; the test stops endless
        // recursion should its text fail to parse.
        if (placeholder.hasEntries())
            placeholder.typeset(out, painter, position, font, measureOnly);
        return;
    }
    // Every length below is given for a font of 240 pixels and scaled to the actual one: at 480,
    // the stroke width p becomes 24 and the column gap gC 520.
    const int s = std::abs(font.pixelSize());
    auto k = [s](int value) { return mulDiv(value, s, 240); };
    const int p = k(12);
    const int mH = k(110);
    const int mV = k(20);
    const int gR = k(30);
    const int gC = k(260);
    const int a = k(90);

    std::vector<MExtent> extents(m_entries.size());
    std::vector<MExtent> rowExtents(static_cast<size_t>(m_rows));
    std::vector<int> widths(static_cast<size_t>(m_columns), 0);
    for (int r = 0; r < m_rows; ++r)
        for (int c = 0; c < m_columns; ++c) {
            const size_t i = size_t(r) * size_t(m_columns) + size_t(c);
            // Entries are measured with a scratch pen and no painter, so the caller's position
            // stays put until the matrix is drawn.
            QPoint scratch(0, 0);
            m_entries[i].typeset(extents[i], nullptr, scratch, font, 0, 0, 0, 1, 0);
            rowExtents[size_t(r)] =
                c == 0 ? extents[i] : rowExtents[size_t(r)].joinedHorizontally(extents[i]);
            widths[size_t(c)] = std::max(widths[size_t(c)], extents[i].width());
        }
    // Gaps between columns plus a margin and a stroke on either side. With two columns 100 wide at
    // font size 240 this is 260 + 2 * (110 + 12) + 200 = 704.
    int width = (m_columns - 1) * gC + 2 * (mH + p);
    for (int w : widths)
        width += w;
    int height = (m_rows - 1) * gR + 2 * (p + mV);
    for (const MExtent& e : rowExtents)
        height += e.height();
    int descent = 0;
    // With an odd number of rows, the middle row's baseline becomes that of the whole matrix, so
    // the descent adds up all that lies beneath it. With an even number there is no such row, and
    // the box is centred slightly above the baseline instead.
    if (m_rows % 2 == 1) {
        const int middle = m_rows / 2;
        descent = p + mV + rowExtents[size_t(middle)].descent();
        for (int r = middle + 1; r < m_rows; ++r)
            descent += rowExtents[size_t(r)].height() + gR;
    } else {
        descent = height / 2 - (3 * threeFifthsLineHeight(font)) / 5;
    }
    // Ends in the middle of the gap before the last column. With two columns 100 wide at size 240
    // and x at 0, it is 12 + 110 - 130 + 100 + 260 = 352, halfway between 222 and 482.
    int separatorX = position.x() + p + mH - gC / 2;
    for (int c = 0; c + 1 < m_columns; ++c)
        separatorX += widths[size_t(c)] + gC;
    out = MExtent(width, height, descent);
    if (measureOnly || !painter)
        return;

    // y grows upwards here: the top is the baseline plus the ascent, and the rows go down by
    // subtraction.
    const int top = position.y() + (height - descent);
    int y = top - p - mV;
    for (int r = 0; r < m_rows; ++r) {
        y -= rowExtents[size_t(r)].ascent();
        int x = position.x() + p + mH;
        for (int c = 0; c < m_columns; ++c) {
            const size_t i = size_t(r) * size_t(m_columns) + size_t(c);
            // Each entry is centred in its column, and its own pen is thrown away, since x moves
            // on by the column width and not the entry's.
            QPoint at(x + (widths[size_t(c)] - extents[i].width()) / 2, y);
            MExtent drawn;
            m_entries[i].typeset(drawn, painter, at, font, 0, 0, 0, 0, 0);
            x += widths[size_t(c)] + gC;
        }
        y -= rowExtents[size_t(r)].descent() + gR;
    }

    QPen bracketPen(painter->pen().color(), p, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
    // Stroke centres lie half a pen width inside the box, so the outer edges meet its border. With
    // p 12, top 60 and height 100, yT is 54 and yB is -34, and the ink ends at -40.
    const int yT = top - p / 2;
    const int yB = yT + p - height;
    const int xL = position.x() + p / 2;
    const int xR = position.x() + width - p + p / 2;
    auto stroke = [&](std::initializer_list<QPoint> points) {
        // One connected path gives the corners their mitre join; separate lines would not be
        // joined.
        QPainterPath path;
        bool first = true;
        for (const QPoint& point : points) {
            if (first)
                path.moveTo(point);
            else
                path.lineTo(point);
            first = false;
        }
        painter->strokePath(path, bracketPen);
    };
    if (determinant) {
        stroke({QPoint(xL, yT), QPoint(xL, yB)});
        stroke({QPoint(xR, yT), QPoint(xR, yB)});
    } else {
        stroke({QPoint(xL + a, yT), QPoint(xL, yT), QPoint(xL, yB), QPoint(xL + a, yB)});
        stroke({QPoint(xR - a, yT), QPoint(xR, yT), QPoint(xR, yB), QPoint(xR - a, yB)});
    }
    if (printAsAugmentedMatrix && m_columns >= 2) {
        // setPen would otherwise leave the dotted pen in place for whatever the caller draws next.
        painter->save();
        QPen dotted(bracketPen);
        dotted.setStyle(Qt::DotLine);
        painter->setPen(dotted);
        painter->drawLine(QPoint(separatorX, top - 40),
                          QPoint(separatorX, position.y() - descent + 40));
        painter->restore();
    }
    // Reached only after drawing; measuring has returned earlier with the position unchanged.
    position.rx() += width;
}

// ---- Storage ----

void MMatrix::serialize(CArchive& ar)
{
    if (ar.isStoring()) {
        // The number of entries is not stored: the reader derives it from rows and columns, so
        // these must come before the entries.
        ar << kSchema << m_rows << m_columns << determinant;
        for (const MExpression& e : m_entries)
            writeExpression(ar, e);
        storeAugmentedBlock(ar, printAsAugmentedMatrix);
        return;
    }
    qint32 schema = 0;
    qint32 rows = 0;
    qint32 columns = 0;
    qint32 flag = 0;
    ar >> schema;
    // Checked before anything else is read, since the layout of a newer record is unknown.
    if (schema > kSchema)
        throwLoadingFutureVersion();
    ar >> rows >> columns >> flag;
    // Every entry record takes at least four bytes, so a size beyond the bytes left is damage.
    if (rows > 0 && columns > 0 && qint64(rows) > ar.bytesLeft() / 4 / qint64(columns))
        throw MArchiveEndOfStream();
    // Everything is read into a local matrix, so an exception halfway leaves this object as it
    // was.
    MMatrix loaded;
    // May be set before resize, which preserves it. The augmented flag is reset by resize and so
    // has to wait until after it.
    loaded.determinant = flag;
    loaded.resize(rows, columns);
    for (MExpression& e : loaded.m_entries)
        readExpression(ar, e);
    if (schema >= 2) {
        qint32 augmented = 0;
        loadAugmentedBlock(ar, augmented);
        loaded.printAsAugmentedMatrix = augmented;
    }
    *this = loaded;
}
