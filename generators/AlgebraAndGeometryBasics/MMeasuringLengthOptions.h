// The options dialog of the topic "Measuring Length".
#pragma once

#include "MTopicOptionsOf.h"

class QAbstractButton;
class QCheckBox;
class QGroupBox;

// The seven options, in saved order, with their defaults.
struct MMeasuringLengthValues
{
    qint32 multipleChoice = 0;
    qint32 unitKind = 2;
    qint32 nearestIndex = 1;
    qint32 wholePage = 0;
    qint32 stateMaxError = 0;
    qint32 statePercentError = 0;
    qint32 rotateSegments = 1;

    static const TopicOptionTable<MMeasuringLengthValues>& optionTable();
};

// Exchanges the seven options. The step buttons follow the unit: a metric unit offers "1 cm"
// and "1 mm" only. Owned by its MMeasuringLengthGenerator.
class MMeasuringLengthOptions : public MTopicOptionsOf<MMeasuringLengthValues>
{
    Q_OBJECT

public:
    explicit MMeasuringLengthOptions(QWidget* parent = nullptr);

    void exchangeData(MDataExchange& dx) override;

protected:
    void updateDependentControls() override;

private:
    QAbstractButton* m_unit = nullptr;
    QAbstractButton* m_nearest = nullptr;
    QAbstractButton* m_size = nullptr;
    QCheckBox* m_rotate = nullptr;
    QCheckBox* m_maxError = nullptr;
    QCheckBox* m_percentError = nullptr;
    QAbstractButton* m_nearestButtons[3] = {};
};
