// The variable list's work inside its subscripts: simplifying and substituting in subscript
// expressions, the search for tall operators and the printable children.
#include "MVariableList.h"

#include "MExpression.h"
#include "MMathObject.h"

namespace {

MExpression* expressionOf(const MVariable& factor)
{
    return factor.subscript() ? factor.subscript()->expression() : nullptr;
}

} // namespace

void MVariableList::simplifySubscripts(int mode)
{
    for (int i = 0; i < m_count; ++i) {
        if (MExpression* expression = expressionOf(m_array[i]))
            expression->simplify(mode);
    }
}

void MVariableList::substituteInSubscripts(char variable, const MExpression& value, int flag)
{
    for (int i = 0; i < m_count; ++i) {
        if (MExpression* expression = expressionOf(m_array[i]))
            expression->substitute(variable, value, flag);
    }
    // Subscripts that differed may now be equal.
    m_combined = 0;
}

bool MVariableList::hasTallOperator() const
{
    for (int i = 0; i < m_count; ++i) {
        // The expression also searches the subscripts of its own terms.
        if (const MExpression* expression = expressionOf(m_array[i])) {
            if (expression->hasTallOperator())
                return true;
        }
    }
    return false;
}

MPrintableList MVariableList::children() const
{
    MPrintableList list;
    for (int i = 0; i < m_count; ++i) {
        if (const MMathObject* subscript = m_array[i].subscript()) {
            const MPrintableList parts = subscript->children();
            list.insert(list.end(), parts.begin(), parts.end());
        }
    }
    return list;
}
