/*
 * Wraps engine calls that write into an output argument or need nested constructors, so that each
 * can stand inside a larger expression.
 */
#include "ExpressionShortcuts.h"

#include "CString.h"
#include "MExpression.h"
#include "MMathList.h"
#include "MMathObject.h"

double valueOf(const MExpression& e, double unevaluable)
{
    double value = 0;
    return e.evaluate(value) ? value : unevaluable;
}

MExpression squareRootOf(const MExpression& radicand)
{
    MExpression root;
    makeSquareRoot(root, radicand);
    return root;
}

MMathList textList(const CString& text)
{
    return MMathList(MMathObject(text));
}
