// The steps the algebra-review and geometry-basics topics share when they make a question: the
// size table lookup, the attempt budget, the new question with its identity values and the
// question returned when a budget runs out.
#pragma once

#include <QtGlobal>

class MExpQuestion;
class MGenerator;

// Every random draw loop of one question spends from one budget; an empty budget makes the
// question invalid, which generateQuestion remakes a few times and then refuses, so no option
// combination can hang generation or the live samples.
class MDrawBudget
{
public:
    static constexpr int kDrawsPerQuestion = 4000;

    explicit MDrawBudget(int draws = kDrawsPerQuestion) : m_left(draws) {}
    // True while a further draw may be made; every call spends one.
    bool spend() { return m_left-- > 0; }
    bool exhausted() const { return m_left < 0; }

private:
    int m_left;
};

// table[position], or 13 for a position outside the table (only a file brings one).
int topicSizeFromTable(const int* table, int count, int position);

// A new question of the set: answer format 8 when multipleChoice is not 0, else 9; the choices
// shown by the preference "NumChoices"; the set's answers-revealed flag; the identity values.
MExpQuestion* newTopicQuestion(const MGenerator& set, int multipleChoice, const qint32 ids[7]);

// A question whose statement cannot be read: generateQuestion treats it as a failed try.
MExpQuestion* invalidTopicQuestion();

// A packed identity value kept in 32 bits: the low 32 bits of the 64-bit value, wrapping.
qint32 packedIdentity(qint64 value);
