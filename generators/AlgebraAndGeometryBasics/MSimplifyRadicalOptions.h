// The options dialog of the topic "Simplifying Radicals".
#pragma once

#include "MTopicOptionsOf.h"

class QAbstractButton;
class QCheckBox;
class QGroupBox;

// The six options, in saved order, with their defaults.
struct MSimplifyRadicalValues
{
    qint32 multipleChoice = 0;
    qint32 variableCount = 0;
    qint32 numberSize = 5;
    qint32 coefficients = 0;
    qint32 unsimplifiable = 0;
    qint32 absoluteValues = 0;

    static const TopicOptionTable<MSimplifyRadicalValues>& optionTable();
};

// Exchanges four of the six options; the letter count and absolute values have no control and
// are set by the presets only. Owned by its MSimplifyRadicalGenerator.
class MSimplifyRadicalOptions : public MTopicOptionsOf<MSimplifyRadicalValues>
{
    Q_OBJECT

public:
    explicit MSimplifyRadicalOptions(QWidget* parent = nullptr);

    void exchangeData(MDataExchange& dx) override;

protected:
    void updateDependentControls() override;

private:
    QCheckBox* m_haveCoefficients = nullptr;
    QCheckBox* m_unsimplified = nullptr;
};
