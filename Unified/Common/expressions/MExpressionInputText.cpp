// The two plain-text forms of an expression tree besides LaTeX and AsciiMath: the typed input
// syntax, which the parser reads back into the same tree, and the debug text of diagnostics.
// Both write every operator node fully bracketed, "(" a " op " b ")", and tidy the top level.
#include "MExpression.h"
#include "MIntegral.h"

#include "MEvaluation.h"
#include "MExpressionNotation.h"
#include "MExpressionParser.h"
#include "MExpressionVectorNodes.h"
#include "MMatrix.h"
#include "MNumber.h"
#include "MSummation.h"
#include "TextHelpers.h"

#include <cstring>
#include <string>

namespace {

enum class TextForm
{
    Typed,
    Debug
};

const char kTypedInvalid[] = "# Illegal expression-Error 86 # ";
const char kTypedUnknown[] = "# UNKNOWN NODE-ERROR 87 #";
const char kDebugInvalid[] = "Illegal expression 62.7";
const char kDebugUnknown[] = "UNKNOWN TYPE OF NODE.  E6656.";

const char* invalidText(TextForm form)
{
    return form == TextForm::Typed ? kTypedInvalid : kDebugInvalid;
}

// The call name of the one-argument function kinds; null for every other kind.
const char* functionName(int kind)
{
    switch (kind) {
    case MExpression::Sine:
        return "sin";
    case MExpression::Cosine:
        return "cos";
    case MExpression::Tangent:
        return "tan";
    case MExpression::Secant:
        return "sec";
    case MExpression::Cosecant:
        return "csc";
    case MExpression::Cotangent:
        return "cot";
    case MExpression::ArcSine:
        return "asin";
    case MExpression::ArcCosine:
        return "acos";
    case MExpression::ArcTangent:
        return "atan";
    case MExpression::ArcSecant:
        return "asec";
    case MExpression::ArcCosecant:
        return "acsc";
    case MExpression::ArcCotangent:
        return "acot";
    case MExpression::GreatestInteger:
        return "int";
    case MExpression::Factorial:
        return "factorial";
    case MExpression::Norm:
        return "norm";
    default:
        return nullptr;
    }
}

// A term leaf with no variable factor at all (not even e or pi) and a real coefficient that is
// not below 0: a plain number, which needs no brackets as the base of a power.
bool isPlainNonNegativeNumber(const MExpression& node)
{
    if (node.kind != MExpression::TermLeaf || node.term.variables().count() != 0)
        return false;
    const MNumber coefficient = node.term.coefficient();
    return coefficient.isReal() && !coefficient.isLess(MNumber(0));
}

// A term whose typed text is several factors joined by "*" ("PI*x", "x1*y", "2i*PI").
bool typedTermHasStar(const MExpression& node)
{
    return node.kind == MExpression::TermLeaf && node.term.inputText().indexOf('*') >= 0;
}

void appendCString(std::string& out, const CString& text)
{
    out.append(text.text(), size_t(text.length()));
}

std::string typedTopLevel(const MExpression& node, bool bracketed);
void writeNode(const MExpression& node, std::string& out, TextForm form);

void writeChild(const MExpression& node, int index, std::string& out, TextForm form)
{
    if (const MExpression* child = node.children.at(index))
        writeNode(*child, out, form);
    else
        out += invalidText(form);
}

// open + children joined by separator + close; a null child is left out.
void writeJoined(const MExpression& node, const char* open, const char* separator,
                 const char* close, std::string& out, TextForm form)
{
    out += open;
    bool first = true;
    for (const MExpression* child : node.children) {
        if (!child)
            continue;
        if (!first)
            out += separator;
        first = false;
        // In the typed form a term written as starred factors would split at its "*" before the
        // "/" does, so a denominator 2i*PI would read back as (1/2i)*PI. The term's text is
        // written once and looked at.
        if (form == TextForm::Typed && node.kind == MExpression::Quotient &&
            child->kind == MExpression::TermLeaf) {
            const CString text = child->term.inputText();
            const bool group = text.indexOf('*') >= 0;
            if (group)
                out += '(';
            appendCString(out, text);
            if (group)
                out += ')';
            continue;
        }
        writeNode(*child, out, form);
    }
    out += close;
}

// "(" + base part + exponent part + ")". A base that the parser would not read whole as the left
// operand of "^" is bracketed; so is an exponent that is not a term or a self-bracketed form.
void writePower(const MExpression& node, std::string& out, TextForm form)
{
    const MExpression* base = node.children.at(0);
    const MExpression* exponent = node.children.at(1);
    bool bareBase = false;
    bool bareExponent = false;
    if (base) {
        switch (base->kind) {
        case MExpression::Sum:
            bareBase = true;
            break;
        case MExpression::TermLeaf:
            // Not for e or pi: the normalisation would put "^" on the last letter of "2e" or "PI".
            bareBase = isPlainNonNegativeNumber(*base);
            break;
        case MExpression::AbsoluteValue:
        case MExpression::Norm:
        case MExpression::Root:
        case MExpression::Logarithm:
        case MExpression::GreatestInteger:
        case MExpression::Factorial:
        case MExpression::Permutations:
        case MExpression::Combinations:
            bareBase = form == TextForm::Typed;
            break;
        default:
            break;
        }
    }
    if (exponent) {
        switch (exponent->kind) {
        case MExpression::Sum:
            bareExponent = true;
            break;
        case MExpression::TermLeaf:
            bareExponent = form == TextForm::Debug || !typedTermHasStar(*exponent);
            break;
        case MExpression::Factorial:
        case MExpression::Permutations:
        case MExpression::Combinations:
            bareExponent = form == TextForm::Typed;
            break;
        default:
            break;
        }
    }
    out += bareBase ? "(" : "((";
    writeChild(node, 0, out, form);
    out += bareBase ? " ^ " : ") ^ ";
    if (!bareExponent)
        out += '(';
    writeChild(node, 1, out, form);
    out += bareExponent ? ")" : "))";
}

// lim(as [v] approaches [a] from the left of [f]) typed; lim(v --> a from the left of f) debug.
void writeLimit(const MExpression& node, std::string& out, TextForm form)
{
    const bool typed = form == TextForm::Typed;
    auto part = [&](int index) {
        const MExpression* child = node.children.at(index);
        if (!child)
            out += invalidText(form);
        else if (typed)
            out += typedTopLevel(*child, true);
        else
            writeNode(*child, out, form);
    };
    out += typed ? "lim(as " : "lim(";
    part(0);
    out += typed ? " approaches " : " --> ";
    part(1);
    if (isLimitFromLeft(node))
        out += " from the left";
    else if (node.isLimitFromRight())
        out += " from the right";
    out += " of ";
    part(2);
    out += ')';
}

void writeNode(const MExpression& node, std::string& out, TextForm form)
{
    const bool typed = form == TextForm::Typed;
    switch (node.kind) {
    case MExpression::Sum:
        writeJoined(node, "(", " + ", ")", out, form);
        return;
    case MExpression::Product:
        writeJoined(node, "(", " * ", ")", out, form);
        return;
    case MExpression::Quotient:
        writeJoined(node, "(", " / ", ")", out, form);
        return;
    case MExpression::Power:
        writePower(node, out, form);
        return;
    case MExpression::TermLeaf:
        appendCString(out, node.term.inputText());
        return;
    case MExpression::AbsoluteValue:
        out += typed ? "abs(" : "|";
        writeChild(node, 0, out, form);
        out += typed ? ")" : "|";
        return;
    case MExpression::Root:
        writeJoined(node, "root(", ", ", ")", out, form);
        return;
    case MExpression::Logarithm:
        writeJoined(node, "log(", ", ", ")", out, form);
        return;
    case MExpression::Limit:
        writeLimit(node, out, form);
        return;
    case MExpression::Composition:
        writeJoined(node, "compose(", ", ", ")", out, form);
        return;
    case MExpression::LagrangeDerivative:
        writeJoined(node, "lagrange(", ", ", ")", out, form);
        return;
    case MExpression::LeibnizDerivative:
        writeJoined(node, "leibniz(", ", ", ")", out, form);
        return;
    case MExpression::Permutations:
        writeJoined(node, "perm(", ", ", ")", out, form);
        return;
    case MExpression::Combinations:
        writeJoined(node, "comb(", ", ", ")", out, form);
        return;
    case MExpression::VectorVariable:
    case MExpression::Vector2D:
    case MExpression::Vector3D:
        // vector(...) typed, the object's own debug text otherwise; a missing object is invalid.
        if (vectorObject(node))
            appendCString(out, visitVectorObject(node, CString(), [typed](const auto& object) {
                              return typed ? object.inputText() : object.debugText();
                          }));
        else
            out += invalidText(form);
        return;
    case MExpression::IntegralNode:
        // integral(...) typed, the object's own debug text otherwise.
        if (node.integral)
            appendCString(out, typed ? node.integral->inputText() : node.integral->toString());
        else
            out += invalidText(form);
        return;
    case MExpression::MatrixNode:
        if (node.matrix)
            appendCString(out, node.matrix->inputText());
        else
            out += invalidText(form);
        return;
    case MExpression::SummationNode:
        // The words form in brackets, read back by the parser; its debug text is the same.
        if (node.summation)
            appendCString(out, node.summation->inputText());
        else
            out += invalidText(form);
        return;
    case MExpression::EvaluationNode:
        // eval(f, a[, b]) typed, the words form otherwise.
        if (node.evaluation)
            appendCString(out, typed ? node.evaluation->inputText() : node.evaluation->toString());
        else
            out += invalidText(form);
        return;
    case MExpression::Invalid:
        out += invalidText(form);
        return;
    default:
        break;
    }
    if (const char* name = functionName(node.kind)) {
        out += name;
        out += '(';
        writeChild(node, 0, out, form);
        out += ')';
        return;
    }
    out += typed ? kTypedUnknown : kDebugUnknown;
}

// Every occurrence of from (left to right, not overlapping) replaced by to; the replacement is
// not searched again.
void replaceEvery(std::string& text, const char* from, const char* to)
{
    const size_t fromLength = std::strlen(from);
    const size_t toLength = std::strlen(to);
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + toLength))
        text.replace(at, fromLength, to, toLength);
}

// Whether the letters that end the text (before one blank) end in a function keyword: the term
// c*o*s written "cos" must keep its star before "(x + 1)", or it reads back as the cosine.
bool endsInFunctionKeyword(const std::string& text)
{
    if (text.size() < 2 || text.back() != ' ')
        return false;
    const size_t end = text.size() - 1;
    size_t begin = end;
    while (begin > 0 && isAsciiLetter(text[begin - 1]))
        --begin;
    for (size_t start = begin; start < end; ++start) {
        if (ExpressionParser::isFunctionName(text.data() + start, end - start))
            return true;
    }
    return false;
}

// "a * (b)" -> "a (b)": the parser puts the star back before a group. It stays after "]" and
// after a double quote, where nothing would put it back ("x_[n] (y)" would not read as a
// product), and after letters that end in a function keyword. The test looks at the text as
// already edited.
void dropStarsBeforeGroups(std::string& text)
{
    std::string out;
    out.reserve(text.size());
    // The text between stars is copied in runs; a dropped "* " is skipped.
    size_t copied = 0;
    for (size_t at = text.find("* ("); at != std::string::npos; at = text.find("* (", at + 1)) {
        out.append(text, copied, at - copied);
        copied = at;
        const char twoBefore = out.size() >= 2 ? out[out.size() - 2] : '\0';
        if (twoBefore != ']' && twoBefore != '"' && !endsInFunctionKeyword(out))
            copied = at + 2;
    }
    out.append(text, copied, std::string::npos);
    text.swap(out);
}

void stripWrappingParenthesesOnce(std::string& text)
{
    if (isWrappedInParentheses(text.c_str()))
        text = text.size() >= 2 ? text.substr(1, text.size() - 2) : std::string();
}

// Whether fractionCoefficientsToQuotients would rewrite a term leaf of the tree (it walks the
// children of operator nodes only).
bool hasFractionCoefficient(const MExpression& node)
{
    if (node.kind == MExpression::TermLeaf) {
        const MNumber::Kind kind = node.term.coefficient().kind();
        return kind == MNumber::KindFraction || kind == MNumber::KindMixed;
    }
    for (const MExpression* child : node.children) {
        if (child && hasFractionCoefficient(*child))
            return true;
    }
    return false;
}

// The typed text as a top-level caller gets it: written from a copy with fraction coefficients
// turned into quotients (the caller's tree stays as it is), then tidied. A tree without such a
// coefficient would come out of the rewrite unchanged, so it is written as it is.
std::string typedTopLevel(const MExpression& node, bool bracketed)
{
    std::string text;
    if (hasFractionCoefficient(node)) {
        MExpression copy(node);
        copy.fractionCoefficientsToQuotients();
        writeNode(copy, text, TextForm::Typed);
    } else {
        writeNode(node, text, TextForm::Typed);
    }
    replaceEvery(text, "+ -", "- ");
    dropStarsBeforeGroups(text);
    stripWrappingParenthesesOnce(text);
    if (bracketed)
        text = "[ " + text + " ]";
    return text;
}

} // namespace

CString& MExpression::inputText(CString& out, int bracketed, int depth)
{
    std::string text;
    if (depth == 0)
        text = typedTopLevel(*this, bracketed != 0);
    else
        writeNode(*this, text, TextForm::Typed);
    out = CString(text.c_str());
    return out;
}

CString& MExpression::debugText(CString& out) const
{
    std::string text;
    writeNode(*this, text, TextForm::Debug);
    out = CString(text.c_str());
    return out;
}

CString MExpression::toString() const
{
    std::string text;
    writeNode(*this, text, TextForm::Debug);
    replaceEvery(text, "+ -", "- ");
    replaceEvery(text, "* (", "(");
    stripWrappingParenthesesOnce(text);
    return CString(text.c_str());
}
