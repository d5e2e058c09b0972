// The topic "The Triangle Inequality Theorem": can three lengths be the sides of a triangle, or
// what range of lengths can the third side of a triangle take.
#pragma once

#include "MGenerator.h"
#include "MTopicGenerator.h"
#include "MTriangleInequalityOptions.h"

class MAttemptBudget;
class MMathList;

// Its options are the MTriangleInequalityValues members, saved, clamped and copied to the dialog
// by the topic kit; makeQuestion reads the dialog's copy. The lengths and bounds belong to the
// question being made and are never saved.
class MTriangleInequalityGenerator : public MTopicGenerator<MGenerator, MTriangleInequalityOptions>
{
    M_DECLARE_SERIAL(MTriangleInequalityGenerator)

public:
    static constexpr int kTopicCode = 407;

    MTriangleInequalityGenerator();

    MQuestion* makeQuestion() override;

    // The largest number of a "Size of numbers" slider position.
    static int largestNumber(int position);
    // One of the six orders of the three, each as likely.
    static void shuffleThree(int& a, int& b, int& c);

private:
    bool findRange() const;
    // The directions and the set's description of range questions or of yes-or-no ones.
    void setTextsOfKind(bool range);
    void makeProblem(MMathList& statement, MMathList& answer, qint32 ids[6]);
    MMathList makeStatement() const;
    // The range lower < x < upper (the true bounds when both are 0), or "Yes" or "No".
    MMathList makeAnswer(int lower, int upper) const;
    bool makeWrongRange(MMathList& choice) const;

    int largest = 13;
    int a = 0;
    int b = 0;
    int c = -1;
    int lowerBound = 0;
    int upperBound = 0;
};
