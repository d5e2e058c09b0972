/*
 * Accepts a statement only when it is one figure, then gathers that figure's segments and labels;
 * a refusal leaves both lists untouched.
 */
#include "OneFigureStatement.h"

#include "ShownText.h"
#include "TriangleFigure.h"

bool readOneFigureStatement(const MMathList& statement, OneFigureStatement& read, QString& fault)
{
    read.figure = ShownText::singleShape(statement);
    if (!read.figure) {
        fault = QStringLiteral("the statement is not one figure");
        return false;
    }
    TriangleFigure::collect(*read.figure, read.segments, read.labels);
    return true;
}
