// What every topic's check answers about one question: it reads the statement (and the set's
// texts), then says of each choice whether it is right and of the answer whether its form is.
#pragma once

#include <QString>

class MExpQuestion;
class MGenerator;
class MMathList;

// Decides, from the statement alone, whether a choice is right; empty when the choice is right,
// else why not. A check that finds the statement itself at fault reports it through fault.
class StatementCheck
{
public:
    virtual ~StatementCheck() = default;
    // Reads the statement (and the set's texts); false with a reason when it cannot be judged.
    virtual bool read(const MExpQuestion& question, const MGenerator& set, QString& fault) = 0;
    virtual bool isRight(const MMathList& choice) const = 0;
    // Further demands on the answer's form.
    virtual QString answerFormFault(const MMathList& answer) const { return QString(); }
};

// A topic's check of its own file pair (read, isRight, answerFormFault) as a statement check.
template <class Check> class OwnStatementCheck : public StatementCheck
{
public:
    bool read(const MExpQuestion& question, const MGenerator& set, QString& fault) override
    {
        return m_check.read(question, set, fault);
    }
    bool isRight(const MMathList& choice) const override { return m_check.isRight(choice); }
    QString answerFormFault(const MMathList& answer) const override
    {
        return m_check.answerFormFault(answer);
    }

private:
    Check m_check;
};
