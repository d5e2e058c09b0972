// The midpoint and distance checks: the answer computed again from the two points a question
// shows, as ordered pairs or as the dots of its graph.
#pragma once

#include <QString>

#include <array>

class MExpQuestion;
class MExpression;
class MGenerator;
class MMathList;
class MShape;

// Reads the statement: two ordered pairs (after "Endpoint: " and ", midpoint: " in the endpoint
// question), or a coordinate plane holding exactly two dots joined by a segment, whose grid
// positions are read from the plane's numbered ticks. The midpoint answer is the exact mean of
// the two endpoints (2 M - A given the endpoint A and the midpoint M), computed in 64-bit
// fractions, or that value to the nearest thousandth when the set asks for a decimal or the
// coordinates shown are decimals; exact answers hold no decimal, only reduced fractions and no
// improper ones. The distance answer is the root of dx^2 + dy^2, exact with square-free integer
// radicands and no root in a denominator, or to the nearest tenth when the directions ask for it.
class MidpointDistanceCheck
{
public:
    enum Topic
    {
        Midpoint,
        Distance
    };

    explicit MidpointDistanceCheck(Topic topic) : m_topic(topic) {}

    // false with the fault when the question cannot be judged
    bool read(const MExpQuestion& question, const MGenerator& set, QString& fault);
    bool readStatement(const MMathList& statement, const QString& directions, bool decimalAsked,
                       QString& fault);
    bool isRight(const MMathList& choice) const;
    QString answerFormFault(const MMathList& answer) const;

    // p / q in lowest terms, q > 0.
    struct Fraction
    {
        qint64 p = 0;
        qint64 q = 1;
    };
    // The exact value of an expression of numbers (sums, products, quotients and whole powers
    // of integers, fractions and decimals); false for anything else or beyond 64 bits.
    static bool exactValue(const MExpression& e, Fraction& out);
    // The grid points of the plane's two dots; false with the fault when the figure is not a
    // segment between two dots on a numbered grid.
    static bool readGraphPoints(const MShape& figure, std::array<double, 4>& points,
                                QString& fault);

private:
    Topic m_topic;
    bool m_rounded = false;
    bool m_decimalsShown = false;
    // midpoint: the expected coordinates
    Fraction m_x;
    Fraction m_y;
    // distance: the expected value
    double m_distance = 0;
};
