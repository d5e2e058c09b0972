// The options dialog of the topic "Inscribed Angles".
#pragma once

#include "MTopicOptionsOf.h"

#include <vector>

class QAbstractButton;

// The three options, in saved order, with their defaults.
struct MInscribedAnglesValues
{
    enum FindKind
    {
        StateIfInscribed = 0,
        FindAngle = 1,
        FindArc = 2,
        FindAngleOrArc = 3
    };
    enum Complexity
    {
        OneStep = 0,
        MultiStep = 1,
        SolveForX = 2,
        MeasureAfterX = 3,
        SystemOfEquations = 4
    };

    // the question type: 0 free response, 1 multiple choice
    qint32 multipleChoice = 0;
    qint32 optFindKind = FindAngleOrArc;
    qint32 optComplexity = MultiStep;

    static const TopicOptionTable<MInscribedAnglesValues>& optionTable();
};

// Owned by its MInscribedAnglesGenerator. A State question has no complexity: while it is chosen
// the complexity buttons are greyed out, keeping the one checked (it is still saved).
class MInscribedAnglesOptions : public MTopicOptionsOf<MInscribedAnglesValues>
{
    Q_OBJECT

public:
    // The preset classes built on this topic, by the names saved files know them.
    static const TopicPresetClasses<MInscribedAnglesValues>& presetClasses();

    explicit MInscribedAnglesOptions(QWidget* parent = nullptr);

    void exchangeData(MDataExchange& dx) override;

protected:
    void updateDependentControls() override;

private:
    QAbstractButton* m_findKind = nullptr;
    QAbstractButton* m_complexity = nullptr;
    std::vector<QAbstractButton*> m_complexityButtons;
};
