// The options dialog of the topic "Angles in a Quadrilateral".
#pragma once

#include "MTopicOptionsOf.h"

class QAbstractButton;

// The two options, in saved order, with the set's defaults: free response, numeric.
struct MQuadrilateralAnglesValues
{
    qint32 multipleChoice = 0;
    qint32 complexity = 0;

    static const TopicOptionTable<MQuadrilateralAnglesValues>& optionTable();
};

// Exchanges the two options: the complexity is the checked one of three buttons. Owned by its
// MQuadrilateralAnglesGenerator.
class MQuadrilateralAnglesOptions : public MTopicOptionsOf<MQuadrilateralAnglesValues>
{
    Q_OBJECT

public:
    explicit MQuadrilateralAnglesOptions(QWidget* parent = nullptr);

    void exchangeData(MDataExchange& dx) override;

private:
    QAbstractButton* m_numeric = nullptr;
};
