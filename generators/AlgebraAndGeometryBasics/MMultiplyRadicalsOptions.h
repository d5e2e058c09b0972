// The options dialog of the topic "Multiplying Radical Expressions".
#pragma once

#include "MTopicOptionsOf.h"

class QAbstractButton;
class QCheckBox;
class QGroupBox;

// The six options, in saved order, with their defaults.
struct MMultiplyRadicalsValues
{
    qint32 multipleChoice = 0;
    qint32 numberSize = 2;
    qint32 coefficientMode = 1;
    qint32 withVariables = 0;
    qint32 absoluteValues = 0;
    qint32 complexity = 1;

    static const TopicOptionTable<MMultiplyRadicalsValues>& optionTable();
};

// Exchanges four of the six options; letters and absolute values have no control and are set
// by the presets only, and a stored product of two binomials has no button. Owned by its
// MMultiplyRadicalsGenerator.
class MMultiplyRadicalsOptions : public MTopicOptionsOf<MMultiplyRadicalsValues>
{
    Q_OBJECT

public:
    explicit MMultiplyRadicalsOptions(QWidget* parent = nullptr);

    void exchangeData(MDataExchange& dx) override;

protected:
    void updateDependentControls() override;

private:
    QAbstractButton* m_coefficients = nullptr;
    QAbstractButton* m_complexity = nullptr;
};
