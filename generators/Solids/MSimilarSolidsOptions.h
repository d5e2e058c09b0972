// The options dialog of the topic "Similar Solids".
#pragma once

#include "MTopicOptionsOf.h"

class QAbstractButton;
class QCheckBox;

// The six options, in saved order, with the set's defaults.
struct MSimilarSolidsValues
{
    // What the student is asked, in the order of the "Complexity" buttons.
    enum QuestionKind
    {
        StateIfSimilar = 0,
        FactorFromVolume = 1,
        FactorFromArea = 2,
        AllRatios = 3,
        ScaleToOther = 4,
        MissingVolume = 5,
        MissingArea = 6
    };

    qint32 multipleChoice = 0;
    // 0 "scale factor", 1 "similarity ratio"
    qint32 terminology = 0;
    // 0 ratios with a colon, 1 as a fraction
    qint32 ratioForm = 0;
    // curved solids' surface areas and volumes carry π
    qint32 leavePi = 1;
    qint32 questionKind = ScaleToOther;
    // with StateIfSimilar, a similar pair's answer also states the scale factor
    qint32 stateScaleFactor = 0;

    static const TopicOptionTable<MSimilarSolidsValues>& optionTable();
};

// "If so, state scale factor" is enabled only while the first kind is chosen; it keeps its value
// otherwise, so it counts again once that kind comes back. Owned by its MSimilarSolidsGenerator.
class MSimilarSolidsOptions : public MTopicOptionsOf<MSimilarSolidsValues>
{
    Q_OBJECT

public:
    explicit MSimilarSolidsOptions(QWidget* parent = nullptr);

    void exchangeData(MDataExchange& dx) override;

protected:
    void updateDependentControls() override;

private:
    QAbstractButton* m_terminology = nullptr;
    QAbstractButton* m_ratioForm = nullptr;
    QCheckBox* m_usePi = nullptr;
    QAbstractButton* m_questionKind = nullptr;
    QCheckBox* m_stateFactor = nullptr;
};
