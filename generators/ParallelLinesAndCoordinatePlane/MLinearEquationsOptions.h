// The options dialog of the topic "Writing Linear Equations".
#pragma once

#include "MTopicOptionsOf.h"

class QAbstractButton;

// The three options, in saved order, with the set's defaults.
struct MLinearEquationsValues
{
    qint32 multipleChoice = 0;
    // What a question gives, 0 .. 9: a graph, the slope and y-intercept, an equation in standard,
    // slope-intercept, point-slope or no particular form, a point and the slope, two points, a
    // point and a parallel line, a point and a perpendicular line.
    qint32 givenType = 0;
    // The form asked for: 0 standard, 1 slope-intercept, 2 point-slope.
    qint32 answerForm = 1;

    static const TopicOptionTable<MLinearEquationsValues>& optionTable();
};

// Exchanges the answer format, the given and the asked form, and keeps the pair to the
// combinations a question can answer: a given equation is never asked for in its own form, and
// the point-slope form only where the question shows a point on the line. Owned by its
// MLinearEquationsGenerator.
class MLinearEquationsOptions : public MTopicOptionsOf<MLinearEquationsValues>
{
    Q_OBJECT

public:
    static constexpr int kGivenTypes = 10;
    static constexpr int kStandardForm = 0;
    static constexpr int kSlopeInterceptForm = 1;
    static constexpr int kPointSlopeForm = 2;

    explicit MLinearEquationsOptions(QWidget* parent = nullptr);

    void exchangeData(MDataExchange& dx) override;

    // Whether the given type shows a point of the line (the y-intercept, a given point or one of
    // two points), which a point-slope answer goes through.
    static bool showsPointOnLine(int givenType);
    // The form the pair may keep: point-slope without a shown point becomes slope-intercept,
    // slope-intercept of a given slope-intercept equation becomes standard, standard of a given
    // standard-form equation becomes slope-intercept; in that order.
    static int allowedForm(int givenType, int answerForm);

protected:
    // The form moved to what the given allows, the controls enabled by the pair, and the moved
    // form shown.
    void updateDependentControls() override;

private:
    QAbstractButton* m_given = nullptr;
    QAbstractButton* m_answerForm = nullptr;
};
