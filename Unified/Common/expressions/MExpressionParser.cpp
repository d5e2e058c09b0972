// The text constructor of MExpression: typed math such as "2x(y-1)^2 - 3" read into a tree, and
// the parameter lists of the graph commands read into numbers.
//
//   text    := check, normalise, strip, then the first rule that applies:
//   sum     := part ('+' part)+          split at every top-level "+"
//   product := part ('*' part)+          split at every top-level "*"
//   quotient:= part ('/' part)+          left to right: a/b/c is (a/b)/c
//   power   := part ('^' part)+          right to left: a^b^c is a^(b^c)
//   call    := keyword '(' args ')'      (MExpressionParserCalls.cpp)
//   leaf    := term                      (MTerm::parse)
// "Top-level" means outside parentheses, square brackets and double quotes. Every part is read
// as a nested call of the text constructor would read its text, so it passes the whole procedure
// again; an empty part is the number 0. A normalised text without blanks and double quotes is a
// fixed point of the normalisation piece by piece (every step has already been applied to all of
// it, and none depends on what lies outside the piece), so its parts are read in place as ranges
// and the text is normalised once, not once per level of nesting. Two edges of a piece still
// differ from the inside of the text: an argument's leading "+" (from ",-" -> ",+-") goes, and a
// minus right after "^", which the whole text's unit factor skipped, is the piece's first
// character and gets its "1*".
#include "MExpressionParser.h"
#include "MExpression.h"

#include "MNumber.h"
#include "MVariable.h"
#include "SmallTextHelpers.h"
#include "TextAndDataHelpers.h"
#include "TextHelpers.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

using namespace ExpressionParser;

namespace {

// Deeper texts are refused. Each level of brackets, of function arguments, of subscripts and of
// chained quotients or powers is a level of recursion here, and a level of the tree through
// which every later walk (copying, printing, simplifying, deleting) recurses again.
constexpr int kMaxNesting = 100;

// The nesting of the parse running on this thread. Nested parses (operands, arguments, the
// subscripts the term reader parses) all go through the text constructor, so the outermost call
// can refuse the whole text when any of them went too deep.
struct ParseNesting
{
    int depth = 0;
    bool tooDeep = false;
    // Matrices read since the outermost parse began.
    int matricesRead = 0;
    // A piece of the outermost parse was refused for a written exponent beyond the bound.
    bool exponentBeyondBound = false;
};
// The library is linked at start, never opened later, so its thread record can sit in the
// initial thread block and be reached without a lookup call.
#if defined(__GNUC__) && !defined(_WIN32)
thread_local ParseNesting t_nesting __attribute__((tls_model("initial-exec")));
#else
thread_local ParseNesting t_nesting;
#endif

// Holds the thread's record by reference: in a shared library every naming of a thread_local
// may cost a call to look it up.
class NestingScope
{
public:
    explicit NestingScope(int levels) : m_nesting(t_nesting), m_levels(levels)
    {
        m_nesting.depth += levels;
        if (m_nesting.depth > kMaxNesting)
            m_nesting.tooDeep = true;
    }
    ~NestingScope() { m_nesting.depth -= m_levels; }
    NestingScope(const NestingScope&) = delete;
    NestingScope& operator=(const NestingScope&) = delete;

    bool exceeded() const { return m_nesting.depth > kMaxNesting; }

private:
    ParseNesting& m_nesting;
    int m_levels;
};

// Set while a PieceByPieceReading lives on this thread.
thread_local bool t_pieceByPiece = false;
// What the latest outermost parse on this thread found, kept apart from t_nesting so that the
// parses nested inside the next one do not clear it.
thread_local bool t_lastExponentBeyondBound = false;

// A list of plain values whose first kInPlace live inside it: most texts split into a few parts,
// and a heap block for every split would cost more than reading the parts. Longer lists go on in
// a vector made when first needed.
template <typename T, size_t kInPlace> class ShortList
{
public:
    ShortList() = default;
    ShortList(const ShortList&) = delete;
    ShortList& operator=(const ShortList&) = delete;

    size_t size() const { return m_count; }
    T& operator[](size_t i) { return i < kInPlace ? m_inPlace[i] : (*m_spilled)[i - kInPlace]; }
    T& back() { return (*this)[m_count - 1]; }

    void push_back(T value)
    {
        if (m_count < kInPlace) {
            m_inPlace[m_count] = std::move(value);
        } else {
            if (!m_spilled)
                m_spilled = std::make_unique<std::vector<T>>();
            m_spilled->push_back(std::move(value));
        }
        ++m_count;
    }

    // Keeps the first count elements; count is at most size().
    void truncate(size_t count)
    {
        if (m_spilled)
            m_spilled->resize(count > kInPlace ? count - kInPlace : 0);
        m_count = count;
    }

private:
    T m_inPlace[kInPlace];
    std::unique_ptr<std::vector<T>> m_spilled;
    size_t m_count = 0;
};

constexpr size_t kPartsInPlace = 16;
using Positions = ShortList<size_t, kPartsInPlace>;
using NodePointers = ShortList<MExpression*, kPartsInPlace>;

// The parts of a split, owned until a builder takes them; every builder takes them all.
class NodeList : public NodePointers
{
public:
    NodeList() = default;
    ~NodeList()
    {
        for (size_t i = 0; i < size(); ++i)
            delete (*this)[i];
    }

    MExpression* take(size_t i) { return std::exchange((*this)[i], nullptr); }

    // Once a builder has taken every part, nothing is left to delete.
    void forgetTaken() { truncate(0); }
};

// What the text constructor checks of a whole text, in one scan: each kind of bracket balanced
// on its own, nothing but the characters of the typed syntax, and "(" and "[" together nested at
// most kMaxNesting deep.
// How the check sees a character: refused, passed over, or one of the four brackets.
enum class Readable : unsigned char
{
    Refused,
    Plain,
    OpenRound,
    CloseRound,
    OpenSquare,
    CloseSquare,
};

struct ReadableTable
{
    Readable classes[256];

    constexpr ReadableTable() : classes()
    {
        for (int c = '0'; c <= '9'; ++c)
            classes[c] = Readable::Plain;
        for (int c = 'a'; c <= 'z'; ++c)
            classes[c] = classes[c - 'a' + 'A'] = Readable::Plain;
        const char punctuation[] = " ^*/-+.,_\"=<>";
        for (const char c : punctuation) {
            if (c != '\0')
                classes[static_cast<unsigned char>(c)] = Readable::Plain;
        }
        classes[static_cast<unsigned char>('(')] = Readable::OpenRound;
        classes[static_cast<unsigned char>(')')] = Readable::CloseRound;
        classes[static_cast<unsigned char>('[')] = Readable::OpenSquare;
        classes[static_cast<unsigned char>(']')] = Readable::CloseSquare;
    }
};

constexpr ReadableTable kReadable;

bool isReadableText(const char* text)
{
    int round = 0;
    int square = 0;
    int deepest = 0;
    for (const char* p = text; *p; ++p) {
        // Most characters are plain: passed over before the switch, without its jump.
        const Readable readable = kReadable.classes[static_cast<unsigned char>(*p)];
        if (readable == Readable::Plain)
            continue;
        switch (readable) {
        case Readable::Plain:
            continue;
        case Readable::Refused:
            return false;
        case Readable::OpenRound:
            ++round;
            break;
        case Readable::CloseRound:
            if (--round < 0)
                return false;
            continue;
        case Readable::OpenSquare:
            ++square;
            break;
        case Readable::CloseSquare:
            if (--square < 0)
                return false;
            continue;
        }
        if (round + square > deepest)
            deepest = round + square;
    }
    return round == 0 && square == 0 && deepest <= kMaxNesting;
}

// What the text constructor checks of a piece of an already checked text: both kinds of bracket
// balanced and nested at most kMaxNesting deep (normalisation adds parentheses, and a piece may
// pair brackets of the two kinds differently from the whole text).
bool isBalancedRange(const std::string& text, size_t begin, size_t end)
{
    int round = 0;
    int square = 0;
    int deepest = 0;
    for (size_t i = begin; i < end; ++i) {
        switch (text[i]) {
        case '(':
            ++round;
            break;
        case ')':
            if (--round < 0)
                return false;
            break;
        case '[':
            ++square;
            break;
        case ']':
            if (--square < 0)
                return false;
            break;
        default:
            continue;
        }
        if (round + square > deepest)
            deepest = round + square;
    }
    return round == 0 && square == 0 && deepest <= kMaxNesting;
}

// Whether text[begin] is "(" and its matching ")" is text[end - 1], or the group never closes.
// Every range asked about is balanced, so its first group closes, and at the end only if a ")"
// is there.
bool isWrappedRange(const std::string& text, size_t begin, size_t end)
{
    if (begin >= end || text[begin] != '(' || text[end - 1] != ')')
        return false;
    int depth = 0;
    for (size_t i = begin; i < end; ++i) {
        if (text[i] == '(') {
            ++depth;
        } else if (text[i] == ')' && --depth == 0) {
            return i == end - 1;
        }
    }
    return true;
}

void stripByScanning(const std::string& text, size_t& begin, size_t& end)
{
    while (isWrappedRange(text, begin, end)) {
        ++begin;
        if (end > begin)
            --end;
    }
}

// (((x+1))) -> x+1. Bounded by the bracket nesting, which the check keeps small. With the
// closing brackets known, a group is seen to wrap the range without scanning it, in line: every
// piece of a text is stripped, and most open with no parenthesis at all.
inline void stripWrappingParentheses(const std::string& text, size_t& begin, size_t& end,
                                     const size_t* closers = nullptr)
{
    if (!closers) {
        stripByScanning(text, begin, end);
        return;
    }
    while (begin < end && text[begin] == '(' && closers[begin] == end - 1) {
        ++begin;
        --end;
    }
}

// The positions of the top-level operators of the kind the text splits at first: every "+" if
// there is one, else every "*", else every "/", else every "^". kind is 0 when there is none.
struct Operators
{
    char kind = 0;
    Positions positions;
};

// The rank of an operator among the splits, first split first; 0 for other characters.
int splitRank(char c)
{
    switch (c) {
    case '+':
        return 4;
    case '*':
        return 3;
    case '/':
        return 2;
    case '^':
        return 1;
    default:
        return 0;
    }
}

// The scan of a text whose groups are known looks each character up once: its split rank, or
// that it opens a group to step over, or 0 for the plain characters that make up most of it.
constexpr unsigned char kOpensGroup = 8;

struct SplitTable
{
    unsigned char classes[256];

    constexpr SplitTable() : classes()
    {
        classes[static_cast<unsigned char>('+')] = 4;
        classes[static_cast<unsigned char>('*')] = 3;
        classes[static_cast<unsigned char>('/')] = 2;
        classes[static_cast<unsigned char>('^')] = 1;
        classes[static_cast<unsigned char>('(')] = kOpensGroup;
        classes[static_cast<unsigned char>('[')] = kOpensGroup;
    }
};

constexpr SplitTable kSplit;

void findTopLevelOperators(const TextRange& range, Operators& found)
{
    const std::string& text = *range.text;
    int foundRank = 0;
    // The operator c at i, of the given rank: a higher rank than seen so far starts the list anew.
    const auto note = [&found, &foundRank](int rank, char c, size_t i) {
        if (rank > foundRank) {
            foundRank = rank;
            found.kind = c;
            found.positions.truncate(0);
        }
        found.positions.push_back(i);
    };
    if (range.closers) {
        // Groups are stepped over whole: whatever they hold is not at the top level.
        for (size_t i = range.begin; i < range.end; ++i) {
            const int rank = kSplit.classes[static_cast<unsigned char>(text[i])];
            if (rank == 0)
                continue;
            if (rank == kOpensGroup)
                i = range.closers[i];
            else if (rank >= foundRank)
                note(rank, text[i], i);
        }
        return;
    }
    int roundDepth = 0;
    int squareDepth = 0;
    bool quoted = false;
    for (size_t i = range.begin; i < range.end; ++i) {
        const char c = text[i];
        switch (c) {
        case '(':
            ++roundDepth;
            break;
        case ')':
            --roundDepth;
            break;
        case '[':
            ++squareDepth;
            break;
        case ']':
            --squareDepth;
            break;
        case '"':
            quoted = !quoted;
            break;
        case '+':
        case '*':
        case '/':
        case '^': {
            if (roundDepth != 0 || squareDepth != 0 || quoted)
                break;
            const int rank = splitRank(c);
            if (rank >= foundRank)
                note(rank, c, i);
            break;
        }
        default:
            break;
        }
    }
}

void parseParts(const TextRange& text, Positions& separators, NodeList& parts)
{
    size_t begin = text.begin;
    for (size_t i = 0; i <= separators.size(); ++i) {
        const size_t end = i < separators.size() ? separators[i] : text.end;
        const TextRange part{text.text, begin, end, text.inPlace, text.balanced, text.closers};
        parts.push_back(readPiece(part, false));
        begin = end + 1;
    }
}

// Moves the children of a spent node (a sum in a sum, a product in a product) out and deletes
// its shell.
void takeChildren(std::unique_ptr<MExpression> shell, NodePointers& into, bool reversed)
{
    const int count = shell->children.count();
    for (int i = 0; i < count; ++i)
        into.push_back(shell->children.at(reversed ? count - 1 - i : i));
    shell->children.clear();
}

// a+b+c reads as a+(b+c) flattened: every part that is a sum gives up its addends.
void buildSum(MExpression& node, NodeList& parts)
{
    int count = 0;
    for (size_t i = 0; i < parts.size(); ++i)
        count += parts[i]->kind == MExpression::Sum ? parts[i]->children.count() : 1;
    node.kind = MExpression::Sum;
    node.children.reserve(count);
    for (size_t i = 0; i < parts.size(); ++i) {
        MExpression* part = parts[i];
        if (part->kind == MExpression::Sum) {
            for (MExpression* addend : part->children)
                node.children.append(addend);
            part->children.clear();
            delete parts.take(i);
        } else {
            node.children.append(parts.take(i));
        }
    }
}

// Matrix nodes come only from the matrix reader, which counts them: while it has read none in
// this text, no part can hold one, and the walk through the part is spared.
bool holdsMatrix(const MExpression& node)
{
    return t_nesting.matricesRead > 0 && node.containsKind(MExpression::MatrixNode);
}

// a*b*c reads as a*(b*c), each product flattened as it is built: a factor that is a product gives
// up its factors, except that a product holding a matrix stays whole behind a factor that holds
// one, so that a chain of matrix products keeps its grouping. Built from the last part to the
// first with the factors kept in reverse, which spares moving the growing tail at every step.
void buildProduct(MExpression& node, NodeList& parts)
{
    NodePointers reversed;
    std::unique_ptr<MExpression> wholeTail(parts.take(parts.size() - 1));
    bool tailHasMatrix = holdsMatrix(*wholeTail);
    for (size_t k = parts.size() - 1; k-- > 0;) {
        std::unique_ptr<MExpression> part(parts.take(k));
        const bool partHasMatrix = holdsMatrix(*part);
        const bool keepTailWhole = partHasMatrix && tailHasMatrix;
        if (wholeTail) {
            if (wholeTail->kind == MExpression::Product && !keepTailWhole)
                takeChildren(std::move(wholeTail), reversed, true);
            else
                reversed.push_back(wholeTail.release());
            wholeTail.reset();
        } else if (keepTailWhole) {
            MExpression* tail = new MExpression();
            tail->kind = MExpression::Product;
            tail->state = MExpression::NotSimplified;
            tail->children.reserve(int(reversed.size()));
            for (size_t i = reversed.size(); i-- > 0;)
                tail->children.append(reversed[i]);
            reversed.truncate(0);
            reversed.push_back(tail);
        }
        if (part->kind == MExpression::Product)
            takeChildren(std::move(part), reversed, true);
        else
            reversed.push_back(part.release());
        tailHasMatrix = tailHasMatrix || partHasMatrix;
    }
    node.kind = MExpression::Product;
    node.children.reserve(int(reversed.size()));
    for (size_t i = reversed.size(); i-- > 0;)
        node.children.append(reversed[i]);
}

// a/b/c -> (a/b)/c
void buildQuotients(MExpression& node, NodeList& parts)
{
    MExpression* numerator = parts.take(0);
    for (size_t i = 1; i + 1 < parts.size(); ++i)
        numerator = new MExpression(MExpression::Quotient, numerator, parts.take(i));
    node.kind = MExpression::Quotient;
    node.children.append(numerator);
    node.children.append(parts.take(parts.size() - 1));
}

// a^b^c -> a^(b^c)
void buildPowers(MExpression& node, NodeList& parts)
{
    MExpression* exponent = parts.take(parts.size() - 1);
    for (size_t i = parts.size() - 2; i >= 1; --i)
        exponent = new MExpression(MExpression::Power, parts.take(i), exponent);
    node.kind = MExpression::Power;
    node.children.append(parts.take(0));
    node.children.append(exponent);
}

// The size of a number written as an exponent: a term without letters, or a product of such
// terms (x^-(5) reads as x^(-1*5)); -1 for any other exponent.
double writtenExponentSize(const MExpression& exponent)
{
    if (exponent.kind == MExpression::TermLeaf) {
        if (exponent.term.variableCount(0, 0) != 0)
            return -1.0;
        return std::abs(exponent.term.coefficient().toDouble());
    }
    if (exponent.kind != MExpression::Product || exponent.children.isEmpty())
        return -1.0;
    double size = 1.0;
    for (const MExpression* factor : exponent.children) {
        const double part = writtenExponentSize(*factor);
        if (part < 0.0)
            return -1.0;
        size *= part;
    }
    return size;
}

// Typed exponents keep the bound the archive reader puts on the exponents of stored terms
// (kMaxStoredExponent): x^100000 is refused when read, as a file holding that term is, rather
// than left for the algebra to drown in. Exponents that are no written number (x^n, x^(7^7)) are left to the algebra, which
// keeps such powers as base and exponent.
bool hasExponentBeyondBound(const MExpression& power)
{
    for (const MExpression* node = &power; node->kind == MExpression::Power;) {
        if (node->children.count() < 2)
            return false;
        const MExpression* exponent = node->children.at(1);
        if (writtenExponentSize(*exponent) > kMaxStoredExponent)
            return true;
        node = exponent;
    }
    return false;
}

// A chain of n quotients or powers nests n - 1 levels deep; its parts are read that much deeper.
bool parseChain(MExpression& node, const TextRange& text, Positions& separators,
                void (*build)(MExpression&, NodeList&))
{
    NestingScope chain(int(separators.size()) - 1);
    if (chain.exceeded())
        return false;
    NodeList parts;
    parseParts(text, separators, parts);
    build(node, parts);
    parts.forgetTaken();
    return true;
}

void parseSplit(MExpression& node, const TextRange& text, Positions& separators,
                void (*build)(MExpression&, NodeList&))
{
    NodeList parts;
    parseParts(text, separators, parts);
    build(node, parts);
    parts.forgetTaken();
}

// The term reader takes a terminated text: the piece is ended in place, the character after it
// put back once read (the reader copies whatever it keeps, subscripts included).
void readLeaf(MExpression& node, const TextRange& text)
{
    std::string& buffer = *text.text;
    const char after = buffer[text.end];
    buffer[text.end] = '\0';
    // The node is new, so its term is as a new one; a refused text resets it.
    const bool read = node.term.parse(buffer.data() + text.begin);
    buffer[text.end] = after;
    if (read)
        node.kind = MExpression::TermLeaf;
    else
        refuse(node);
}

// Whether the piece holds only letters, digits and points after an optional minus, as most
// leaves do ("x", "2", "0.5", "PI", "-y"): no bracket or operator for the other readings to find
// and no call for a minus to negate, so it goes to the term reader at once.
bool isPlainTerm(const TextRange& piece)
{
    const std::string& text = *piece.text;
    const size_t first = text[piece.begin] == '-' ? piece.begin + 1 : piece.begin;
    for (size_t i = first; i < piece.end; ++i) {
        const char c = text[i];
        const char lower = char(c | 0x20);
        if (!(lower >= 'a' && lower <= 'z') && !(c >= '0' && c <= '9') && c != '.')
            return false;
    }
    return true;
}

// Splits the stripped text, whose signs are settled, at its operators, or reads a call or a leaf.
void parseSettled(MExpression& node, const TextRange& text)
{
    Operators operators;
    findTopLevelOperators(text, operators);
    if (operators.kind == '+') {
        parseSplit(node, text, operators.positions, buildSum);
    } else if (operators.kind == '*') {
        parseSplit(node, text, operators.positions, buildProduct);
    } else if (operators.kind == '/') {
        if (!parseChain(node, text, operators.positions, buildQuotients))
            refuse(node);
    } else if (operators.kind == '^') {
        // a^-b^c is a^(-(b^c)): a signed exponent takes the rest of the chain with it, so the
        // split stops at the first part that opens with a minus.
        Positions& carets = operators.positions;
        for (size_t k = 0; k < carets.size(); ++k) {
            if (carets[k] + 1 < text.end && (*text.text)[carets[k] + 1] == '-') {
                carets.truncate(k + 1);
                break;
            }
        }
        if (!parseChain(node, text, carets, buildPowers)) {
            refuse(node);
        } else if (hasExponentBeyondBound(node)) {
            t_nesting.exponentBeyondBound = true;
            refuse(node);
        }
    } else if (text.length() > 0 && (*text.text)[text.end - 1] == ')' &&
               parseFunctionCall(node, text)) {
        // read, or refused, as a call
    } else if (text.length() > 0 && (*text.text)[text.begin] == '[' &&
               readMatrix(node, text.copy(), false)) {
        // read as a matrix
    } else if (text.length() > 0 && (*text.text)[text.begin] == '[' &&
               (readBracketedSummation(node, text) || readBracketedEvaluation(node, text))) {
        // a summation or an evaluation bar in words
    } else if (text.length() > 0 && (*text.text)[text.begin] == '[' &&
               readBracketedIntegral(node, text)) {
        // an integral in words
    } else if (text.length() > 0 && (*text.text)[text.begin] == '[') {
        // No reader accepts any other bracketed text.
        refuse(node);
    } else {
        readLeaf(node, text);
    }
}

// What the scan for the groups of a normalised text sees in a character: nothing (most of the
// text), a bracket opening or closing, or a blank or double quote, which keep the text from
// being read in place.
enum class GroupMark : unsigned char
{
    None,
    Opens,
    Closes,
    Stops,
};

struct GroupMarkTable
{
    GroupMark marks[256];

    constexpr GroupMarkTable() : marks()
    {
        marks[static_cast<unsigned char>('(')] = GroupMark::Opens;
        marks[static_cast<unsigned char>('[')] = GroupMark::Opens;
        marks[static_cast<unsigned char>(')')] = GroupMark::Closes;
        marks[static_cast<unsigned char>(']')] = GroupMark::Closes;
        marks[static_cast<unsigned char>(' ')] = GroupMark::Stops;
        marks[static_cast<unsigned char>('"')] = GroupMark::Stops;
    }
};

constexpr GroupMarkTable kGroupMarks;

// Steps after normalisation: settle the signs, strip, then split. The text is read in place and
// left changed. Wrapping parentheses hold no sign and end every divisor they hold, and the sign
// steps put in only pairs nested inside them, so the signs settle as in the stripped text; the
// text is stripped once its groups are known, as the range inside the wrapping parentheses,
// which are then seen to wrap it without a scan.
void parseNormalised(MExpression& node, std::string& text, bool negatedDivisor)
{
    if (negatedDivisor) {
        wrapNegatedDivisors(text);
        insertUnitFactorsAfterMinus(text);
    }
    // The checked text stays balanced through the normalisation, which puts in only pairs of
    // parentheses, but may now be nested deeper.
    bool inPlace = !t_pieceByPiece;
    int depth = 0;
    int deepest = 0;
    // Where each bracket closes, while every closing bracket closes the last one opened, of its
    // own kind. The open brackets are stacked through the table itself: the entry of an open
    // one names the one opened before it until it closes.
    // On the stack unless the text is long.
    size_t shortClosers[64];
    std::vector<size_t> longClosers;
    size_t* closers = nullptr;
    bool nested = true;
    size_t lastOpen = std::string::npos;
    const size_t scanned = inPlace ? text.size() : 0;
    for (size_t i = 0; i < scanned; ++i) {
        const char c = text[i];
        const GroupMark mark = kGroupMarks.marks[static_cast<unsigned char>(c)];
        if (mark == GroupMark::None)
            continue;
        if (mark == GroupMark::Opens) {
            deepest = std::max(deepest, ++depth);
            if (!closers) {
                if (text.size() <= sizeof(shortClosers) / sizeof(*shortClosers)) {
                    closers = shortClosers;
                } else {
                    longClosers.resize(text.size());
                    closers = longClosers.data();
                }
            }
            closers[i] = lastOpen;
            lastOpen = i;
        } else if (mark == GroupMark::Closes) {
            --depth;
            if (lastOpen == std::string::npos || text[lastOpen] != (c == ')' ? '(' : '[')) {
                nested = false;
            } else if (nested) {
                const size_t opened = lastOpen;
                lastOpen = closers[opened];
                closers[opened] = i;
            }
        } else {
            inPlace = false;
            break;
        }
    }
    nested = inPlace && nested && lastOpen == std::string::npos && closers;
    size_t begin = 0;
    size_t end = text.size();
    stripWrappingParentheses(text, begin, end, nested ? closers : nullptr);
    // Each parenthesis stripped held the whole rest one level deeper.
    deepest -= int(begin);
    parseSettled(node, TextRange{&text, begin, end, inPlace, deepest <= kMaxNesting,
                                 nested ? closers : nullptr});
}

// The nested text constructor on a piece of an in-place text, without normalising it again.
void readInPlace(MExpression& node, TextRange text, bool argument)
{
    const std::string& buffer = *text.text;
    if (argument && buffer[text.begin] == '+')
        ++text.begin;
    stripWrappingParentheses(buffer, text.begin, text.end, text.closers);
    // x^-(y) -> x^(-1*(y)), as for every other negated group: the whole text's pass skipped the
    // minus after "^", which is where this piece starts.
    if (text.length() >= 2 && text.begin > 0 && buffer[text.begin - 1] == '^' &&
        buffer[text.begin] == '-') {
        std::string own = text.copy();
        insertUnitFactorsAfterMinus(own);
        if (own.size() != text.length()) {
            parseSettled(node, TextRange{&own, 0, own.size(), true});
            return;
        }
    }
    parseSettled(node, text);
}

} // namespace

ExpressionParser::PieceByPieceReading::PieceByPieceReading() : m_previous(t_pieceByPiece)
{
    t_pieceByPiece = true;
}

ExpressionParser::PieceByPieceReading::~PieceByPieceReading()
{
    t_pieceByPiece = m_previous;
}

MExpression* ExpressionParser::readPiece(const TextRange& piece, bool argument)
{
    if (!piece.inPlace)
        return new MExpression(piece.copy().c_str());
    std::unique_ptr<MExpression> node(new MExpression());
    NestingScope scope(1);
    // The empty text is the number 0, already simplified.
    if (piece.length() == 0)
        return node.release();
    if (scope.exceeded() ||
        (!piece.balanced && !isBalancedRange(*piece.text, piece.begin, piece.end))) {
        refuse(*node);
    } else if (isPlainTerm(piece)) {
        readLeaf(*node, piece);
        node->markChanged();
    } else {
        TextRange checked = piece;
        checked.balanced = true;
        readInPlace(*node, checked, argument);
        node->markChanged();
    }
    return node.release();
}

void ExpressionParser::noteMatrixRead()
{
    ++t_nesting.matricesRead;
}

void ExpressionParser::refuse(MExpression& node)
{
    node.reset();
    node.term = MTerm();
}

MExpression::MExpression(const char* text)
{
    const bool outermost = t_nesting.depth == 0;
    if (outermost) {
        t_nesting.tooDeep = false;
        t_nesting.matricesRead = 0;
        t_nesting.exponentBeyondBound = false;
        t_lastExponentBeyondBound = false;
    }
    {
        NestingScope scope(1);
        // The empty text is the number 0, already simplified.
        if (text == nullptr || text[0] == '\0')
            return;
        if (scope.exceeded() || !isReadableText(text)) {
            refuse(*this);
        } else {
            bool negatedDivisor = false;
            std::string normalised = normaliseForReading(text, negatedDivisor);
            parseNormalised(*this, normalised, negatedDivisor);
            markChanged();
        }
    }
    if (outermost && t_nesting.tooDeep) {
        refuse(*this);
        t_nesting.tooDeep = false;
    }
    if (outermost)
        t_lastExponentBeyondBound = t_nesting.exponentBeyondBound && !isValid();
}

bool ExpressionParser::lastTextHadExponentBeyondBound()
{
    return t_lastExponentBeyondBound;
}

double* parseNumberList(const CString& text, int& count, CString& error, int displayOption)
{
    count = 0;
    CStringArray arguments;
    splitFunctionArguments(text, arguments, error);
    if (arguments.isEmpty()) {
        error = "Function parameter required";
        return nullptr;
    }

    std::vector<MExpression> values;
    values.reserve(size_t(arguments.size()));
    for (int a = 0; a < arguments.size(); ++a) {
        const CString& argument = arguments.at(a);
        // A blank argument would read as the number 0.
        CString stripped = argument;
        stripped.strip(' ');
        if (stripped.isEmpty()) {
            error = "Function parameter required";
            return nullptr;
        }
        values.emplace_back(argument.text());
        if (!values.back().isValid()) {
            error.format("Invalid expression '%s'", argument.text());
            return nullptr;
        }
        values.back().setDisplayOption(displayOption);
    }

    std::unique_ptr<double[]> numbers(new double[values.size()]);
    for (size_t i = 0; i < values.size(); ++i) {
        if (!values[i].evaluate(numbers[i])) {
            error.format("Could not approximate %s", values[i].toString().text());
            return nullptr;
        }
    }
    count = int(values.size());
    return numbers.release();
}
