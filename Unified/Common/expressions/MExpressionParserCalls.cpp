// Function calls of the typed expression syntax: the keyword table, the argument rule, the
// special forms and the limit written in words.
#include "MEvaluation.h"
#include "MExpVector2D.h"
#include "MExpVector3D.h"
#include "MExpression.h"
#include "MExpressionParser.h"
#include "MIntegral.h"
#include "MSummation.h"
#include "MVectorVar.h"

#include "TextHelpers.h"

#include <cstring>
#include <memory>
#include <utility>
#include <vector>

namespace ExpressionParser {

namespace {

// How a keyword's call is read beyond the plain argument rule.
enum class CallForm
{
    Plain,
    Leibniz,
    Limit,
    NaturalLog,
    SquareRoot,
    // Forms whose node owns a content object (matrix, evaluation bar, integral).
    Content,
    Vector,
};

struct Keyword
{
    const char* name;
    int kind;
    int minArguments;
    int maxArguments;
    CallForm form;
    // Content forms, the natural logarithm and the square root are read only from a text at
    // least this long; a shorter one goes on to the other readings.
    size_t minTextLength;
};

// Lower case; every name here is also a function name for the normalisation.
constexpr Keyword kKeywords[] = {
    {"abs", MExpression::AbsoluteValue, 1, 1, CallForm::Plain, 0},
    {"root", MExpression::Root, 2, 2, CallForm::Plain, 0},
    {"log", MExpression::Logarithm, 2, 2, CallForm::Plain, 0},
    {"compose", MExpression::Composition, 2, 1000, CallForm::Plain, 0},
    {"sin", MExpression::Sine, 1, 1, CallForm::Plain, 0},
    {"cos", MExpression::Cosine, 1, 1, CallForm::Plain, 0},
    {"tan", MExpression::Tangent, 1, 1, CallForm::Plain, 0},
    {"sec", MExpression::Secant, 1, 1, CallForm::Plain, 0},
    {"csc", MExpression::Cosecant, 1, 1, CallForm::Plain, 0},
    {"cot", MExpression::Cotangent, 1, 1, CallForm::Plain, 0},
    {"asin", MExpression::ArcSine, 1, 1, CallForm::Plain, 0},
    {"acos", MExpression::ArcCosine, 1, 1, CallForm::Plain, 0},
    {"atan", MExpression::ArcTangent, 1, 1, CallForm::Plain, 0},
    {"asec", MExpression::ArcSecant, 1, 1, CallForm::Plain, 0},
    {"acsc", MExpression::ArcCosecant, 1, 1, CallForm::Plain, 0},
    {"acot", MExpression::ArcCotangent, 1, 1, CallForm::Plain, 0},
    {"arcsin", MExpression::ArcSine, 1, 1, CallForm::Plain, 0},
    {"arccos", MExpression::ArcCosine, 1, 1, CallForm::Plain, 0},
    {"arctan", MExpression::ArcTangent, 1, 1, CallForm::Plain, 0},
    {"arcsec", MExpression::ArcSecant, 1, 1, CallForm::Plain, 0},
    {"arccsc", MExpression::ArcCosecant, 1, 1, CallForm::Plain, 0},
    {"arccot", MExpression::ArcCotangent, 1, 1, CallForm::Plain, 0},
    {"lagrange", MExpression::LagrangeDerivative, 2, 3, CallForm::Plain, 0},
    {"leibniz", MExpression::LeibnizDerivative, 2, 3, CallForm::Leibniz, 0},
    {"int", MExpression::GreatestInteger, 1, 1, CallForm::Plain, 0},
    {"floor", MExpression::GreatestInteger, 1, 1, CallForm::Plain, 0},
    {"factorial", MExpression::Factorial, 1, 1, CallForm::Plain, 0},
    {"perm", MExpression::Permutations, 2, 2, CallForm::Plain, 0},
    {"comb", MExpression::Combinations, 2, 2, CallForm::Plain, 0},
    {"norm", MExpression::Norm, 1, 1, CallForm::Plain, 0},
    {"magnitude", MExpression::Norm, 1, 1, CallForm::Plain, 0},
    {"det", MExpression::MatrixNode, 0, 0, CallForm::Content, 10},
    {"lim", MExpression::Limit, 3, 4, CallForm::Limit, 0},
    {"ln", MExpression::Logarithm, 1, 1, CallForm::NaturalLog, 5},
    {"sqrt", MExpression::Root, 1, 1, CallForm::SquareRoot, 7},
    {"eval", MExpression::EvaluationNode, 2, 3, CallForm::Content, 9},
    {"integral", MExpression::IntegralNode, 1, 4, CallForm::Content, 8},
    // The shortest of its forms, the vector variable, needs 9 characters.
    {"vector", MExpression::VectorVariable, 1, 3, CallForm::Vector, 9},
};

// Limits written in words are only tried on texts at least this long.
constexpr size_t kMinLimitWordsLength = 22;
// The shortest texts of three and two components: "vector(a,b,c)" and "vector(a,b)".
constexpr size_t kMinVector3DLength = 13;
constexpr size_t kMinVector2DLength = 11;

char asciiLower(char c)
{
    return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
}

// Whether the bytes spell word (lower case) with ASCII case ignored.
bool spellsWord(const char* text, size_t length, const char* word)
{
    size_t i = 0;
    for (; i < length; ++i) {
        if (word[i] == '\0' || asciiLower(text[i]) != word[i])
            return false;
    }
    return word[i] == '\0';
}

constexpr size_t keywordLength(const char* name)
{
    size_t length = 0;
    while (name[length] != '\0')
        ++length;
    return length;
}

// Most names asked about are plain letters (x, y, PI, ...) that start no keyword or are too short
// or too long for one, and are refused without going through the table.
struct KeywordBounds
{
    size_t shortest;
    size_t longest;
    quint32 firstLetters;
};

constexpr KeywordBounds keywordBounds()
{
    KeywordBounds bounds{~size_t(0), 0, 0};
    for (const Keyword& keyword : kKeywords) {
        const size_t length = keywordLength(keyword.name);
        bounds.shortest = length < bounds.shortest ? length : bounds.shortest;
        bounds.longest = length > bounds.longest ? length : bounds.longest;
        bounds.firstLetters |= 1u << (keyword.name[0] - 'a');
    }
    return bounds;
}

constexpr KeywordBounds kKeywordBounds = keywordBounds();
constexpr size_t kLongestKeyword = kKeywordBounds.longest;

const Keyword* findKeyword(const char* name, size_t length)
{
    if (length < kKeywordBounds.shortest || length > kKeywordBounds.longest)
        return nullptr;
    const char first = asciiLower(name[0]);
    if (first < 'a' || first > 'z' || !(kKeywordBounds.firstLetters & (1u << (first - 'a'))))
        return nullptr;
    for (const Keyword& keyword : kKeywords) {
        if (spellsWord(name, length, keyword.name))
            return &keyword;
    }
    return nullptr;
}

// Argument rule: the pieces between the top-level commas after the first "(" and before the
// final ")" each parse to a node that is not invalid, and their number lies in [min, max]; the
// node then becomes the kind with the arguments as children. Otherwise it is left invalid.
bool applyArgumentRule(MExpression& node, const TextRange& text, size_t open, int kind,
                       int minArguments, int maxArguments)
{
    refuse(node);
    const size_t contentBegin = open + 1;
    const int n = int(text.end - 1 - contentBegin);
    const char* content = text.text->data() + contentBegin;
    std::vector<std::unique_ptr<MExpression>> arguments;
    int start = -1;
    while (true) {
        const int comma = findTopLevelComma(content, n, start);
        const int end = comma < 0 ? n : comma;
        if (end - start - 1 <= 0 || int(arguments.size()) == maxArguments)
            return false;
        const TextRange piece{text.text,
                              contentBegin + size_t(start + 1),
                              contentBegin + size_t(end),
                              text.inPlace,
                              false,
                              text.closers};
        std::unique_ptr<MExpression> argument(readPiece(piece, true));
        if (argument->kind == MExpression::Invalid)
            return false;
        arguments.push_back(std::move(argument));
        if (comma < 0)
            break;
        start = comma;
    }
    if (int(arguments.size()) < minArguments)
        return false;
    node.kind = kind;
    node.markChanged();
    node.children.reserve(int(arguments.size()));
    for (std::unique_ptr<MExpression>& argument : arguments)
        node.children.append(argument.release());
    return true;
}

// The variable of a Leibniz derivative typed with only an order and a function: the function's
// one variable, or x when it has none, several, or is itself a bare letter (dy/dx).
MExpression* impliedLeibnizVariable(const MExpression& function)
{
    const char only = function.isBareLetter(0, 0) ? 0 : function.onlyVariable();
    if (isAsciiLetter(only))
        return new MExpression(MTerm(only, 1));
    if (only > 0 && only <= 30)
        return new MExpression(MTerm(int(only), 1, 1));
    return new MExpression(MTerm('x', 1));
}

// lim(as [v] approaches [a] of [f] from the left): the bracket groups after "as", "approaches"
// and "of" become the variable, the value approached and the function; "from the left" adds the
// child -1, "from the right" the child 1.
void readLimitWords(MExpression& node, const std::string& text)
{
    refuse(node);
    CString words;
    for (char c : text) {
        if (c != ' ')
            words += c;
    }
    if (words.startsWith("[") && words.endsWith("]"))
        words = words.mid(1, words.length() - 2);

    const char* const keywords[] = {"as", "approaches", "of"};
    int open[3] = {0, 0, 0};
    int close[3] = {0, 0, 0};
    for (int i = 0; i < 3; ++i) {
        if (!findKeywordArgument(words, keywords[i], &open[i], &close[i], 0))
            return;
    }
    node.kind = MExpression::Limit;
    node.markChanged();
    for (int i = 0; i < 3; ++i) {
        MExpression* part = new MExpression(words.mid(open[i] + 1, close[i] - open[i] - 1).text());
        node.children.append(part);
        part->simplify(kSimplifyFlatten);
    }
    CString lowered(words);
    lowered.toLower();
    if (lowered.indexOf("fromtheleft") >= 0)
        node.children.append(new MExpression(-1));
    if (lowered.indexOf("fromtheright") >= 0)
        node.children.append(new MExpression(1));
}

// vector(a,b,c) and vector(a,b) are component vectors (three components tried first); any other
// vector(...) names a vector variable as the variable's own reader takes the text between the
// brackets. A text none of them reads leaves the node invalid.
void readVector(MExpression& node, const TextRange& text, size_t open)
{
    const int lengths[2] = {int(kMinVector3DLength), int(kMinVector2DLength)};
    for (int components = 3; components >= 2; --components) {
        if (int(text.length()) < lengths[3 - components])
            continue;
        const int kind = components == 3 ? MExpression::Vector3D : MExpression::Vector2D;
        if (!applyArgumentRule(node, text, open, kind, components, components))
            continue;
        const MNodeList& c = node.children;
        if (components == 3)
            delete std::exchange(node.vector3D, new MExpVector3D(*c.at(0), *c.at(1), *c.at(2)));
        else
            delete std::exchange(node.vector2D, new MExpVector2D(*c.at(0), *c.at(1)));
        node.children.deleteAll();
        return;
    }
    refuse(node);
    const size_t contentBegin = open + 1;
    const CString inner(text.text->data() + contentBegin, int(text.end - 1 - contentBegin));
    MVectorVar variable('X', nullptr);
    if (!variable.setName(inner))
        return;
    delete std::exchange(node.vectorVariable, new MVectorVar(variable));
    node.kind = MExpression::VectorVariable;
    node.markChanged();
}

// integral(f, v, a, b), integral(f, a, b), integral(f, v) and integral(f), tried in that order;
// the node then owns the integral and keeps no children.
void readIntegral(MExpression& node, const TextRange& text, size_t open)
{
    for (int count = 4; count >= 1; --count) {
        if (!applyArgumentRule(node, text, open, MExpression::IntegralNode, count, count))
            continue;
        MNodeList& c = node.children;
        MIntegral* integral = nullptr;
        if (count == 4)
            integral = new MIntegral(*c.at(0), *c.at(1), c.at(2), c.at(3));
        else if (count == 3)
            integral = new MIntegral(*c.at(0), c.at(1), c.at(2));
        else if (count == 1)
            integral = new MIntegral(*c.at(0));
        else {
            integral = new MIntegral();
            // The two parsed nodes move into the integral; the list forgets them.
            integral->setParts(c.at(0), c.at(1));
            c.clear();
        }
        node.children.deleteAll();
        delete std::exchange(node.integral, integral);
        return;
    }
    refuse(node);
}

// eval(f, a) and eval(f, a, b): the bar at a value, or between two; each argument tidied with
// operation 605. The node then owns the bar and keeps no children.
void readEvaluation(MExpression& node, const TextRange& text, size_t open)
{
    if (!applyArgumentRule(node, text, open, MExpression::EvaluationNode, 2, 3)) {
        refuse(node);
        return;
    }
    MNodeList& c = node.children;
    for (MExpression* argument : c)
        argument->transform(kSimplifyFlatten);
    MEvaluation* bar = c.count() == 2 ? new MEvaluation(*c.at(0), *c.at(1), 1)
                                      : new MEvaluation(*c.at(0), *c.at(1), *c.at(2));
    node.children.deleteAll();
    delete std::exchange(node.evaluation, bar);
}

} // namespace

bool readBracketedIntegral(MExpression& node, const TextRange& text)
{
    auto integral = std::make_unique<MIntegral>(text.copy().c_str());
    if (!integral->isComplete())
        return false;
    refuse(node);
    delete std::exchange(node.integral, integral.release());
    node.kind = MExpression::IntegralNode;
    node.markChanged();
    return true;
}

bool readBracketedSummation(MExpression& node, const TextRange& text)
{
    auto summation = std::make_unique<MSummation>(text.copy().c_str());
    if (!summation->isComplete())
        return false;
    refuse(node);
    delete std::exchange(node.summation, summation.release());
    node.kind = MExpression::SummationNode;
    node.markChanged();
    return true;
}

bool readBracketedEvaluation(MExpression& node, const TextRange& text)
{
    auto bar = std::make_unique<MEvaluation>(text.copy().c_str());
    if (!bar->isComplete())
        return false;
    refuse(node);
    delete std::exchange(node.evaluation, bar.release());
    node.kind = MExpression::EvaluationNode;
    node.markChanged();
    return true;
}

bool isFunctionName(const char* name, size_t length)
{
    return findKeyword(name, length) != nullptr;
}

size_t callPrefixLength(const std::string& text, size_t pos)
{
    // Every keyword is letters only, so a prefix runs to the end of the letters at pos; a run
    // longer than every keyword is no prefix and is not followed further.
    size_t end = pos;
    while (end < text.size() && end - pos <= kLongestKeyword && isAsciiLetter(text[end]))
        ++end;
    if (end == pos || end >= text.size() || text[end] != '(' ||
        !findKeyword(text.data() + pos, end - pos))
        return 0;
    return end - pos + 1;
}

bool parseFunctionCall(MExpression& node, const TextRange& text)
{
    if (text.length() == 0 || (*text.text)[text.end - 1] != ')')
        return false;
    const char* found = static_cast<const char*>(std::memchr(text.data(), '(', text.length()));
    if (!found || found == text.data())
        return false;
    const size_t open = text.begin + size_t(found - text.data());
    const Keyword* keyword = findKeyword(text.data(), open - text.begin);
    if (!keyword || text.length() < keyword->minTextLength)
        return false;

    if (keyword->form == CallForm::Content && keyword->kind == MExpression::MatrixNode) {
        // det(matrix text)
        const std::string whole = text.copy();
        if (whole.back() != ')' ||
            !readMatrix(node,
                        whole.substr(open - text.begin + 1, whole.size() - (open - text.begin) - 2),
                        true))
            refuse(node);
        return true;
    }
    if (keyword->kind == MExpression::IntegralNode) {
        readIntegral(node, text, open);
        return true;
    }
    if (keyword->kind == MExpression::EvaluationNode) {
        readEvaluation(node, text, open);
        return true;
    }
    if (keyword->form == CallForm::Vector) {
        readVector(node, text, open);
        return true;
    }
    const bool read = applyArgumentRule(node, text, open, keyword->kind, keyword->minArguments,
                                        keyword->maxArguments);
    switch (keyword->form) {
    case CallForm::Plain:
        break;
    case CallForm::Leibniz:
        // Stored Leibniz derivatives always carry three children, so the variable a two-argument
        // call leaves out is filled in here rather than lost on saving.
        if (read && node.children.count() == 2)
            node.children.append(impliedLeibnizVariable(*node.children.at(1)));
        break;
    case CallForm::Limit:
        if (!read && text.length() >= kMinLimitWordsLength)
            readLimitWords(node, text.copy());
        break;
    case CallForm::NaturalLog:
        if (read) {
            MExpression* e = new MExpression(MTerm('e', 1));
            e->state = MExpression::Simplified;
            node.children.insertAt(0, e);
        }
        break;
    case CallForm::SquareRoot:
        if (read)
            node.children.insertAt(0, new MExpression(2));
        break;
    case CallForm::Content:
    case CallForm::Vector:
        break;
    }
    return true;
}

} // namespace ExpressionParser
