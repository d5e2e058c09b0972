/*
 * Judges a radical question by numbers, not by algebra: the statement is evaluated at a set of
 * values for its letters, and a choice is right if it agrees wherever the statement has a value.
 * Reading comes first, since it fills the points and the values, matched by index, that isRight
 * goes through. Reading also refuses choices that could be ruled out at sight. The form of the
 * answer is judged apart and needs nothing stored.
 */
#include "RadicalValueCheck.h"

#include "RadicalForm.h"
#include "Tolerances.h"

#include "MExpQuestion.h"
#include "MExpression.h"
#include "MGenerator.h"
#include "MMathList.h"
#include "MMathObject.h"

#include <algorithm>
#include <cmath>

namespace {

const MExpression* soleExpression(const MMathList& list)
{
    // Null stands for an empty list, several items or an empty item; callers must test for it.
    if (list.count() != 1 || !list.itemAt(0))
        return nullptr;
    return list.itemAt(0)->expression();
}

} // namespace

bool RadicalValueCheck::read(const MExpQuestion& question, const MGenerator& set, QString& fault)
{
    MMathList answer;
    question.getChoice(question.answerIndex(), answer);
    const MExpression* answered = soleExpression(answer);
    const bool askedForSigns =
        QString::fromUtf8(set.topicDirections().text()).contains(QLatin1String("absolute value"));
    // An answer that is not one expression counts as having no signs here; answerFormFault is what
    // reports it.
    const bool answerSigns = answered && answered->containsKind(MExpression::AbsoluteValue);
    const bool signedLetters = askedForSigns || answerSigns;
    // This must come before the letters are collected below: it refuses a statement that is not
    // one expression, and the pointer is used there without a test.
    if (!readStatement(question.statement(), signedLetters, fault))
        return false;
    // A wrong choice in a letter the problem does not have gives itself away.
    const QString letters = expressionLetters(*soleExpression(question.statement()));
    for (int i = 0; i < MExpQuestion::kChoiceCount; ++i) {
        MMathList choice;
        question.getChoice(i, choice);
        const MExpression* e = soleExpression(choice);
        // A choice that is not one expression yields no letters and passes. A choice may also lack
        // some of the problem's letters; only extra ones are refused.
        for (QChar letter : e ? expressionLetters(*e) : QString()) {
            if (!letters.contains(letter)) {
                fault = QStringLiteral("choice %1 has the letter %2, the problem has not")
                            .arg(i)
                            .arg(letter);
                return false;
            }
        }
        // So does one with absolute-value signs where neither the directions nor the answer
        // use them.
        if (!signedLetters && e && e->containsKind(MExpression::AbsoluteValue)) {
            fault = QStringLiteral("choice %1 has absolute values, the answer has none").arg(i);
            return false;
        }
    }
    return true;
}

bool RadicalValueCheck::readStatement(const MMathList& statement, bool signedLetters,
                                      QString& fault)
{
    const MExpression* shown = soleExpression(statement);
    if (!shown) {
        fault = QStringLiteral("the statement is not one expression");
        return false;
    }
    m_points = letterPoints(expressionLetters(*shown), signedLetters);
    m_values.clear();
    int defined = 0;
    for (const LetterPoint& point : m_points) {
        double value = 0;
        const bool has = evaluateAtPoint(*shown, point, value);
        // A point without a value keeps an empty place, so that m_values[i] still belongs to
        // m_points[i].
        m_values.push_back(has ? std::optional<double>(value) : std::nullopt);
        defined += has ? 1 : 0;
    }
    // Every positive point gives a value: a radicand in letters that are nonnegative is.
    const int positivePoints = signedLetters ? int(m_points.size()) / 2 : int(m_points.size());
    // With signed letters the first half of the points must be the positive ones. The rest may
    // lack a value, as sqrt(8x^3) does at negative x.
    if (std::count_if(m_values.begin(), m_values.begin() + positivePoints,
                      [](const std::optional<double>& v) { return bool(v); }) < positivePoints) {
        fault = QStringLiteral("the statement has no value: ") +
                QString::fromUtf8(shown->toString().text());
        return false;
    }
    return defined > 0;
}

bool RadicalValueCheck::isRight(const MMathList& choice) const
{
    const MExpression* e = soleExpression(choice);
    if (!e)
        return false;
    for (size_t i = 0; i < m_points.size(); ++i) {
        // Points where the statement has no value say nothing about the choice. Where it has one,
        // the choice must have it too: at x = -2, sqrt(x^2) is 2, so abs(x) agrees and x does not.
        if (!m_values[i])
            continue;
        double value = 0;
        if (!evaluateAtPoint(*e, m_points[i], value) || !sameValue(value, *m_values[i]))
            return false;
    }
    return true;
}

QString RadicalValueCheck::answerFormFault(const MMathList& answer) const
{
    // An equal value is not enough here: sqrt(8x) agrees with 2*sqrt(2x) at every nonnegative x,
    // yet its radicand still holds a square.
    const MExpression* e = soleExpression(answer);
    return e ? radicalFormFault(*e) : QStringLiteral("the answer is not one expression");
}
