// Which variables an expression has: the variable list every variable query of the engine
// starts from, and its count.

#include "MExpression.h"

#include <memory>

void MExpression::collectVariables(MVariableList& list) const
{
    if (kind == TermLeaf) {
        // A zero term shows no variable, whatever factors it still carries.
        if (term.coefficient().isZero())
            return;
        int count = 0;
        const std::unique_ptr<MVariable[]> factors(term.factorArray(count, 1));
        for (int i = 0; i < count; ++i) {
            int index = 0;
            if (!list.indexOf(factors[i], index))
                list.append(factors[i]);
        }
        return;
    }
    // Content objects contribute nothing.
    for (const MExpression* child : children)
        child->collectVariables(list);
}

int MExpression::countVariables(int excludeE, int excludePi) const
{
    MVariableList variables;
    collectVariables(variables);
    return variables.variableCount(excludeE, excludePi);
}
