// The options dialog of the topic "Dividing Radical Expressions".
#pragma once

#include "MTopicOptionsOf.h"

class QAbstractButton;
class QCheckBox;
class QGroupBox;

// The seven options, in saved order, with their defaults.
struct MDivideRadicalsValues
{
    qint32 multipleChoice = 0;
    qint32 numberSize = 2;
    qint32 withVariables = 0;
    qint32 absoluteValues = 0;
    qint32 complexity = 0;
    qint32 coefficientMode = 1;
    qint32 mustMultiply = 0;

    static const TopicOptionTable<MDivideRadicalsValues>& optionTable();
};

// Exchanges five of the seven options; letters and absolute values have no control and are set
// by the presets only, and the stored quotients over a binomial have no button. Owned by its
// MDivideRadicalsGenerator.
class MDivideRadicalsOptions : public MTopicOptionsOf<MDivideRadicalsValues>
{
    Q_OBJECT

public:
    explicit MDivideRadicalsOptions(QWidget* parent = nullptr);

    void exchangeData(MDataExchange& dx) override;

protected:
    void updateDependentControls() override;

private:
    QAbstractButton* m_coefficients = nullptr;
    QAbstractButton* m_complexity = nullptr;
    QCheckBox* m_mustMultiply = nullptr;
};
