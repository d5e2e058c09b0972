// Reading a statement that is one figure and nothing else, as the right-triangle checks read
// theirs: the figure with its segments and labels.
#pragma once

#include <QString>

#include <vector>

class MLabel;
class MMathList;
class MShape;
class MSimpleLineSegment;

struct OneFigureStatement
{
    const MShape* figure = nullptr;
    // Every leaf segment and label of the figure, nested shapes included, in drawing order.
    std::vector<const MSimpleLineSegment*> segments;
    std::vector<const MLabel*> labels;
};

// The statement's one figure, pointing into the statement (valid while it lives); false with the
// fault when the statement is anything else.
bool readOneFigureStatement(const MMathList& statement, OneFigureStatement& read, QString& fault);
