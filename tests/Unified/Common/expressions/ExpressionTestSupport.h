// Small builders and a compact structure dump for tests of expression trees.
#pragma once

#include "MExpression.h"

#include <initializer_list>
#include <string>

namespace ExpressionTestSupport {

using E = MExpression;

inline E leaf(const char* text)
{
    return E(MTerm(text));
}

inline E node(int kind, std::initializer_list<E> operands)
{
    E out;
    out.kind = kind;
    out.term = MTerm();
    for (const E& operand : operands)
        out.children.append(new E(operand));
    out.markChanged();
    return out;
}

inline E sum(std::initializer_list<E> operands)
{
    return node(E::Sum, operands);
}

inline E product(std::initializer_list<E> operands)
{
    return node(E::Product, operands);
}

inline E quotient(const E& a, const E& b)
{
    return node(E::Quotient, {a, b});
}

// Compact structure: leaves in their typed form, operators as +(..), *(..), /(..), ^(..),
// other kinds as k<kind>(..), the invalid kind as "!".
inline std::string shape(const E& e)
{
    if (e.kind == E::Invalid)
        return "!";
    if (e.kind == E::TermLeaf)
        return e.term.inputText().text();
    std::string out;
    switch (e.kind) {
    case E::Sum:
        out = "+";
        break;
    case E::Product:
        out = "*";
        break;
    case E::Quotient:
        out = "/";
        break;
    case E::Power:
        out = "^";
        break;
    default:
        out = "k" + std::to_string(e.kind);
    }
    out += "(";
    for (int i = 0; i < e.children.count(); ++i) {
        if (i > 0)
            out += ",";
        out += shape(*e.children.at(i));
    }
    return out + ")";
}

} // namespace ExpressionTestSupport
