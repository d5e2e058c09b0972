// The options dialog of the topic "Right Triangles and Similarity".
#pragma once

#include "MTopicOptionsOf.h"

class QAbstractButton;
class QCheckBox;

// The four options, in saved order, with the set's defaults.
struct MRightTriangleSimilarityValues
{
    qint32 multipleChoice = 0;
    qint32 numberSize = 2;
    // 1: every length a whole number; 0: lengths may be square roots
    qint32 integersOnly = 1;
    // 0 one-step, 1 two-step, 2 three-step
    qint32 steps = 1;

    static const TopicOptionTable<MRightTriangleSimilarityValues>& optionTable();
};

// Owned by its MRightTriangleSimilarityGenerator.
class MRightTriangleSimilarityOptions : public MTopicOptionsOf<MRightTriangleSimilarityValues>
{
    Q_OBJECT

public:
    explicit MRightTriangleSimilarityOptions(QWidget* parent = nullptr);

    void exchangeData(MDataExchange& dx) override;

protected:
    void updateDependentControls() override;

private:
    QCheckBox* m_integers = nullptr;
    QAbstractButton* m_steps = nullptr;
};
