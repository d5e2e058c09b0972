// The options dialog of the topic "Segment measures in circles".
#pragma once

#include "MTopicOptionsOf.h"

class QAbstractButton;
class QCheckBox;

// The eight options, in saved order, with the set's defaults: every kind of figure, a linear
// equation with x in one expression, solve for x.
struct MCircleSegmentsValues
{
    enum EquationType
    {
        Linear = 0,
        Quadratic = 1,
        EitherEquation = 2
    };
    enum XExpressions
    {
        XInOne = 0,
        XInTwo = 1,
        XInEither = 2
    };

    // the question type: 0 free response, 1 multiple choice
    qint32 multipleChoice = 0;
    // the kinds of figure: a tangent and a secant, two chords, two secants
    qint32 useTangentSecant = 1;
    qint32 useChords = 1;
    qint32 useTwoSecants = 1;
    qint32 pseudoQuadratic = 0;
    qint32 equationType = Linear;
    qint32 xExpressions = XInOne;
    // 0 solve for x, 1 find a segment's measure after solving for x
    qint32 findSegment = 0;

    static const TopicOptionTable<MCircleSegmentsValues>& optionTable();

    // Brings the options to a combination the generator can make, as the dialog's controls allow
    // them: at least one kind; two chords alone never quadratic with x in one expression; a
    // tangent and a secant alone with x in two expressions always pseudo-quadratic; otherwise
    // pseudo-quadratic only where it can arise. The outputs say whether the x-placement buttons
    // and the pseudo-quadratic box stay open to the user.
    void applyRules(bool* xPlacementOpen = nullptr, bool* pseudoOpen = nullptr);
};

// Owned by its MCircleSegmentsGenerator. The kind boxes keep their captions about angles.
class MCircleSegmentsOptions : public MTopicOptionsOf<MCircleSegmentsValues>
{
    Q_OBJECT

public:
    explicit MCircleSegmentsOptions(QWidget* parent = nullptr);

    void exchangeData(MDataExchange& dx) override;

protected:
    void updateDependentControls() override;

private:
    QAbstractButton* button(const char* name) const;

    QCheckBox* m_tangentSecant = nullptr;
    QCheckBox* m_chords = nullptr;
    QCheckBox* m_twoSecants = nullptr;
    QCheckBox* m_pseudo = nullptr;
    QAbstractButton* m_equationType = nullptr;
    QAbstractButton* m_xExpressions = nullptr;
    QAbstractButton* m_findSegment = nullptr;
};
