// Which variables an expression has: the variable list every variable query of the engine
// starts from, and its count.

#include "MExpression.h"

void MExpression::collectVariables(MVariableList& list) const
{
    if (kind == TermLeaf) {
        // A zero term shows no variable, whatever factors it still carries.
        if (term.coefficient().isZero())
            return;
        // The term's combined list is read in place instead of through an array of copies.
        const MVariableList& factors = term.combinedVariables();
        for (int i = 0; i < factors.count(); ++i) {
            const MVariable& factor = factors.at(i);
            int index = 0;
            if (!list.indexOf(factor, index))
                list.append(factor);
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
