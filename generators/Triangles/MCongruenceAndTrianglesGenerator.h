// The topic "Congruence and triangles": a pair of congruent triangles named by letters; name the
// part corresponding to a given one, mark the figure, or write the congruence statement.
#pragma once

#include "CString.h"
#include "MCongruenceAndTrianglesOptions.h"
#include "MMathList.h"
#include "MMeasurementGenerator.h"
#include "MShape.h"
#include "MTopicGenerator.h"

#include <memory>
#include <vector>

class MAttemptBudget;
class MExpQuestion;
class MTriangle;

// Parts are numbered as on MTriangle: 1 to 3 the sides (side i from vertex i to vertex i + 1),
// 4 to 6 the angles at vertices 1 to 3, 0 the whole triangle. Letter i of a name stands at
// vertex i of its triangle, so part i of triangle 1 corresponds to part i of triangle 2. The
// names, the figure, its marks and the asked part belong to the question being made, never saved.
class MCongruenceAndTrianglesGenerator
    : public MTopicGenerator<MMeasurementGenerator, MCongruenceAndTrianglesOptions>
{
    M_DECLARE_SERIAL(MCongruenceAndTrianglesGenerator)

public:
    static constexpr int kTopicCode = 439;

    MQuestion* makeQuestion() override;

    // Part of triangle 1 or 2: the triangle, a side, or an angle, named by one letter unless that
    // letter is also in the other triangle's name, then by three.
    MMathList partNotation(int triangle, int part) const;
    // "△ABC ≅ △DEF".
    MMathList congruenceStatement() const;

    // The two triangles with their letters and, apart, their marks (ticks and arcs): apart, sharing
    // a side, meeting at vertical angles or touching at a vertex on a common line. False once the
    // budget is spent.
    bool makeFigure(MAttemptBudget& budget);

    CString name1;
    CString name2;

protected:
    void applyConsistencyRules() override;

private:
    bool buildQuestion(MMathList& statement, MMathList& answer, qint32 ids[6],
                       MAttemptBudget& budget);
    MMathList makeStatement();
    MMathList makeAnswer() const;
    void addPartChoices(int& next, MExpQuestion& question);
    MMathList makeWrongChoice();
    void setDirections(MExpQuestion& question);

    int part = 0;
    bool sharedSide = false;
    std::unique_ptr<MShape> figure;
    std::unique_ptr<MShape> marks;
    std::unique_ptr<MShape> figureCopy;
    // The pairings of letters the statements offered so far stand for (1, 2, 3 in base 4).
    std::vector<int> usedPairings;
};
