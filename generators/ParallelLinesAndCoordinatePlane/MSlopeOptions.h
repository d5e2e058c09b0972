// The options dialog of the topic "Slope and lines".
#pragma once

#include "MTopicOptionsOf.h"

class QAbstractButton;
class QCheckBox;

// The four options, in saved order, with the set's defaults (a new set asks from a graph with its
// two points marked; equations, once chosen, print in slope-intercept form).
struct MSlopeValues
{
    qint32 multipleChoice = 0;
    // 0 standard form, 1 slope-intercept form, 2 any form (the line given by an equation).
    qint32 equationForm = 1;
    // Mark the two points that fix the line (a graph only).
    qint32 drawPoints = 1;
    // 0 a graph, 1 two points, 2 the line's equation, 3 a parallel line's, 4 a perpendicular one's.
    qint32 questionKind = 0;

    static const TopicOptionTable<MSlopeValues>& optionTable();
};

// Exchanges the four options; the equation forms are only live for the equation questions and
// the point marks only for a graph. Disabled controls keep their choice, so switching the way the
// line is given back and forth loses nothing. Owned by its MSlopeGenerator.
class MSlopeOptions : public MTopicOptionsOf<MSlopeValues>
{
    Q_OBJECT

public:
    explicit MSlopeOptions(QWidget* parent = nullptr);

    void exchangeData(MDataExchange& dx) override;

protected:
    void updateDependentControls() override;

private:
    QAbstractButton* m_forms[3] = {};
    QCheckBox* m_drawPoints = nullptr;
    QAbstractButton* m_given = nullptr;
};
