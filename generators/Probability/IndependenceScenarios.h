// The scenarios of the independence word problems: four numbered catalogues of short stories in
// which two or more events happen one after the other, each with its counts, its text and the
// probability of the compound event it describes.
#pragma once

#include "CString.h"
#include "MExpression.h"

namespace IndependenceScenarios {

// The catalogue follows from the number of events and their kind.
enum Catalogue
{
    TwoIndependent = 0,
    TwoDependent = 1,
    MoreIndependent = 2,
    MoreDependent = 3
};

Catalogue catalogueOf(bool moreThanTwo, bool dependent);
// 19, 16, 17 and 14 scenarios; 0 outside the four catalogues.
int scenarioCount(Catalogue catalogue);

struct Scenario
{
    // 1-based within its catalogue.
    int number = 0;
    // Every count in lower-case words.
    CString text;
    // Integer quotients, products and powers as the story reads, not yet simplified.
    MExpression probability;
    // The two counts that tell questions of one scenario apart (0 where the row names none).
    qint32 idCounts[2] = {0, 0};
};

// Runs row number (1 .. scenarioCount) of the catalogue: its counts are drawn in row order, then
// one draw for each number written into the text. A number outside the catalogue gives row 1.
Scenario makeScenario(Catalogue catalogue, int number);

} // namespace IndependenceScenarios
