// Values of expressions in letters, as a reader checks an identity: the letters set to a few
// chosen numbers and both sides compared at each.
#pragma once

#include <QString>

#include <map>
#include <vector>

class MExpression;

using LetterPoint = std::map<char, double>;

// The letters of the expression in order of appearance, e and π left out.
QString expressionLetters(const MExpression& e);

// The value with each letter set as the point gives it; false where some part has no real value
// (a negative radicand, a zero denominator) or a letter has no value.
bool evaluateAtPoint(const MExpression& e, const LetterPoint& point, double& out);

// Points for the letters, far from one another and from small whole numbers, so that two
// expressions that differ agree at all of them only by chance: positive values only where the
// letters stand for nonnegative numbers, else negative values among them as well. No letters:
// the one empty point.
std::vector<LetterPoint> letterPoints(const QString& letters, bool signedLetters);
