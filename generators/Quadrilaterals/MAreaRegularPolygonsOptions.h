// The options dialog of the topic "Area of Regular Polygons".
#pragma once

#include "MTopicOptionsOf.h"

class QAbstractButton;

// The four options, in saved order, with the set's defaults: a drawing with the apothem and a
// side, the answer rounded to the tenth.
struct MAreaRegularPolygonsValues
{
    // What the question gives, in the order of the "Complexity" buttons.
    enum Given
    {
        ApothemAndSide = 0,
        Apothem = 1,
        Side = 2,
        Radius = 3,
        AnyOne = 4
    };

    qint32 multipleChoice = 0;
    // 0 a drawing, 1 a text description
    qint32 showDescription = 0;
    // 0 rounded to the nearest tenth, 1 exact
    qint32 exactAnswer = 0;
    qint32 givenMeasure = ApothemAndSide;

    static const TopicOptionTable<MAreaRegularPolygonsValues>& optionTable();
};

// Three radio groups, none of which disables another. Owned by its MAreaRegularPolygonsGenerator.
class MAreaRegularPolygonsOptions : public MTopicOptionsOf<MAreaRegularPolygonsValues>
{
    Q_OBJECT

public:
    explicit MAreaRegularPolygonsOptions(QWidget* parent = nullptr);

    void exchangeData(MDataExchange& dx) override;

private:
    QAbstractButton* m_given = nullptr;
    QAbstractButton* m_answer = nullptr;
    QAbstractButton* m_complexity = nullptr;
};
