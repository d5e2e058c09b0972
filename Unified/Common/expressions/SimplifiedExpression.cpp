#include "SimplifiedExpression.h"

#include "MExpression.h"

MExpression simplified(MExpression e, int operation)
{
    e.simplify(operation);
    return e;
}
