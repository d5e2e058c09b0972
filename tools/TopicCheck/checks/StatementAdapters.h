// The checks of their own files whose reading takes other arguments than the question and the
// set, each as a statement check.
#pragma once

#include "GraphLineCheck.h"
#include "MExpQuestion.h"
#include "MGenerator.h"
#include "MidpointDistanceCheck.h"
#include "PlottingPointsCheck.h"
#include "SegmentAdditionCheck.h"
#include "SlopeCheck.h"
#include "StatementCheck.h"

// ---- Segment addition: the lengths shown, in words or on the figure (SegmentAdditionCheck) ----

class SegmentCheck : public StatementCheck
{
public:
    bool read(const MExpQuestion& question, const MGenerator& set, QString& fault) override
    {
        return m_check.read(question.statement(), QString::fromUtf8(set.topicDirections().text()),
                            fault);
    }
    bool isRight(const MMathList& choice) const override { return m_check.isRight(choice); }

private:
    SegmentAdditionCheck m_check;
};

// ---- Plotting points: its check (PlottingPointsCheck.h) as a statement check ----

class PlottingPointsStatementCheck : public StatementCheck
{
public:
    bool read(const MExpQuestion& q, const MGenerator& set, QString& fault) override
    {
        return m_check.read(q, set, fault);
    }
    bool isRight(const MMathList& choice) const override { return m_check.isRight(choice); }

private:
    PlottingPointsCheck m_check;
};

// ---- Midpoint and distance: the two points shown (MidpointDistanceCheck) ----

class CoordinatePairCheck : public StatementCheck
{
public:
    explicit CoordinatePairCheck(MidpointDistanceCheck::Topic topic) : m_check(topic) {}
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
    MidpointDistanceCheck m_check;
};

// ---- Slope: the line shown on a plane, by two points or by an equation (SlopeCheck) ----

class SlopeStatementCheck : public StatementCheck
{
public:
    bool read(const MExpQuestion& question, const MGenerator& set, QString& fault) override
    {
        return m_check.read(question.statement(), QString::fromUtf8(set.topicDirections().text()),
                            fault);
    }
    bool isRight(const MMathList& choice) const override { return m_check.isRight(choice); }
    QString answerFormFault(const MMathList& answer) const override
    {
        return m_check.answerFormFault(answer);
    }

private:
    SlopeCheck m_check;
};

// ---- Graphing and writing lines: the line read again from the statement (GraphLineCheck) ----

class GraphLineStatementCheck : public StatementCheck
{
public:
    bool read(const MExpQuestion& question, const MGenerator&, QString& fault) override
    {
        return m_check.read(question, fault);
    }
    bool isRight(const MMathList& choice) const override { return m_check.isRight(choice); }
    QString answerFormFault(const MMathList& answer) const override
    {
        return m_check.answerFormFault(answer);
    }

private:
    GraphLineCheck m_check;
};
