// The options dialog of the topic "Exterior Angle Theorem".
#pragma once

#include "MTopicOptionsOf.h"

class QAbstractButton;
class QCheckBox;

// The three options, in saved order, with their defaults.
struct MExteriorAngleTheoremValues
{
    qint32 multipleChoice = 0;
    qint32 complexity = 1; // 0 numeric, 1 solve for x, 2 solve for x and then find an angle
    qint32 extraLines = 0; // a second side may be extended past a vertex

    static const TopicOptionTable<MExteriorAngleTheoremValues>& optionTable();
};

// Exchanges the three options; no control depends on another. Owned by its generator.
class MExteriorAngleTheoremOptions : public MTopicOptionsOf<MExteriorAngleTheoremValues>
{
    Q_OBJECT

public:
    explicit MExteriorAngleTheoremOptions(QWidget* parent = nullptr);

    void exchangeData(MDataExchange& dx) override;

private:
    QAbstractButton* m_complexity = nullptr;
    QCheckBox* m_extraLines = nullptr;
};
