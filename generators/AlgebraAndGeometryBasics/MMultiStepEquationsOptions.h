// The options dialog of the topic "Solving Multi-Step Equations".
#pragma once

#include "MTopicOptionsOf.h"

#include <QList>

class QAbstractButton;
class QCheckBox;
class QGroupBox;

// The seven options, in saved order, with their defaults.
struct MMultiStepEquationsValues
{
    qint32 multipleChoice = 0;
    qint32 numberSize = 5;
    qint32 variableSide = 2;
    qint32 complexity = 1;
    qint32 bothSides = 0;
    qint32 identities = 1;
    qint32 numberFormat = 0;

    static const TopicOptionTable<MMultiStepEquationsValues>& optionTable();
};

// Exchanges the seven options. The side buttons are disabled while the letter stands on both
// sides (the stored side still applies); the presets go back to integers. Owned by its
// MMultiStepEquationsGenerator.
class MMultiStepEquationsOptions : public MTopicOptionsOf<MMultiStepEquationsValues>
{
    Q_OBJECT

public:
    explicit MMultiStepEquationsOptions(QWidget* parent = nullptr);

    void exchangeData(MDataExchange& dx) override;

protected:
    void updateDependentControls() override;

private:
    void splitComplexityColumns();
    QAbstractButton* m_numberFormat = nullptr;
    QAbstractButton* m_side = nullptr;
    QAbstractButton* m_complexity = nullptr;
    QAbstractButton* m_bothSides = nullptr;
    QCheckBox* m_identities = nullptr;
    QList<QAbstractButton*> m_sideButtons;
};
