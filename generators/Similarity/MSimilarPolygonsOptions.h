// The options dialog of the topic "Similar Polygons".
#pragma once

#include "MTopicOptionsOf.h"

class QAbstractButton;
class QCheckBox;

// The five options, in saved order, with the set's defaults.
struct MSimilarPolygonsValues
{
    qint32 multipleChoice = 0;
    // "Size of numbers" slider position 0..9
    qint32 numberSize = 3;
    // 0: the first polygon is mirrored and the second turned
    qint32 sameOrientation = 1;
    // the statement gives the scale factor from A to B and the polygons carry A and B
    qint32 giveScaleFactor = 0;
    // 0 similar or not, 1 scale factor, 2 missing side, 3 solve for x
    qint32 complexity = 2;

    static const TopicOptionTable<MSimilarPolygonsValues>& optionTable();
    // Judging a pair and finding the scale factor have no use for a given scale factor.
    void keepConsistent()
    {
        if (complexity < 2)
            giveScaleFactor = 0;
    }
};

// "Provide the scale factor" is cleared and disabled for the two kinds that cannot use it.
// Owned by its MSimilarPolygonsGenerator.
class MSimilarPolygonsOptions : public MTopicOptionsOf<MSimilarPolygonsValues>
{
    Q_OBJECT

public:
    explicit MSimilarPolygonsOptions(QWidget* parent = nullptr);

    void exchangeData(MDataExchange& dx) override;

protected:
    void updateDependentControls() override;

private:
    QCheckBox* m_same = nullptr;
    QCheckBox* m_giveScale = nullptr;
    QAbstractButton* m_complexity = nullptr;
};
