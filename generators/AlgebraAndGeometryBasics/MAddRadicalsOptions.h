// The options dialog of the topic "Adding and Subtracting Radicals".
#pragma once

#include "MTopicOptionsOf.h"

class QAbstractButton;
class QCheckBox;
class QGroupBox;

// The five options, in saved order, with their defaults.
struct MAddRadicalsValues
{
    qint32 multipleChoice = 0;
    qint32 numberSize = 4;
    qint32 complexity = 1;
    qint32 coefficients = 1;
    qint32 likeRadicals = 0;

    static const TopicOptionTable<MAddRadicalsValues>& optionTable();
};

// Exchanges the five options with their controls. Owned by its MAddRadicalsGenerator.
class MAddRadicalsOptions : public MTopicOptionsOf<MAddRadicalsValues>
{
    Q_OBJECT

public:
    explicit MAddRadicalsOptions(QWidget* parent = nullptr);

    void exchangeData(MDataExchange& dx) override;

protected:
    void updateDependentControls() override;

private:
    QCheckBox* m_haveCoefficients = nullptr;
    QCheckBox* m_likeTerms = nullptr;
    QAbstractButton* m_complexity = nullptr;
};
