// The options dialog of the topic "Secant and Tangent Angles".
#pragma once

#include "MTopicOptionsOf.h"

class QAbstractButton;
class QCheckBox;

// The nine options, in saved order, with the set's defaults. The six kinds, in this order:
// tangent-tangent, secant-tangent with the vertex on the circle, secant-tangent with the vertex
// outside, secant-secant with the vertex inside, on and outside the circle.
struct MSecantTangentAnglesValues
{
    enum Find
    {
        FindAngle = 0,
        FindArc = 1,
        FindEither = 2
    };
    enum Complexity
    {
        Numeric = 0,
        SolveForX = 1,
        MeasureAfterSolving = 2
    };
    static constexpr int kKindCount = 6;

    // the question type: 0 free response, 1 multiple choice
    qint32 multipleChoice = 0;
    qint32 kindEnabled0 = 1;
    qint32 kindEnabled1 = 1;
    qint32 kindEnabled2 = 1;
    qint32 kindEnabled3 = 1;
    qint32 kindEnabled4 = 1;
    qint32 kindEnabled5 = 1;
    qint32 find = FindEither;
    qint32 complexity = Numeric;

    // The kind flags in kind order, for the loops that go over them.
    static qint32 MSecantTangentAnglesValues::*const kKindFlags[kKindCount];
    bool anyKindEnabled() const;

    static const TopicOptionTable<MSecantTangentAnglesValues>& optionTable();
};

// Owned by its MSecantTangentAnglesGenerator. At least one kind stays checked: clearing the last
// one checks "Tangent-tangent angles" again before the samples are made.
class MSecantTangentAnglesOptions : public MTopicOptionsOf<MSecantTangentAnglesValues>
{
    Q_OBJECT

public:
    // QWidget has a find of its own.
    using MSecantTangentAnglesValues::find;

    explicit MSecantTangentAnglesOptions(QWidget* parent = nullptr);

    void exchangeData(MDataExchange& dx) override;

protected:
    void updateDependentControls() override;

private:
    QCheckBox* m_kinds[kKindCount] = {};
    QAbstractButton* m_find = nullptr;
    QAbstractButton* m_complexity = nullptr;
};
