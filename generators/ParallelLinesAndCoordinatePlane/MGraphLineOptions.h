// The options dialog of the topic "Graphing Lines".
#pragma once

#include "MTopicOptionsOf.h"

class QAbstractButton;

// The three options, in saved order, with the set's defaults.
struct MGraphLineValues
{
    qint32 multipleChoice = 0;
    // "Provide a graph": free-response questions carry a blank plane and the answer drawn on it.
    qint32 giveGraph = 1;
    // How the line is given: 0 its intercepts, 1 standard form, 2 slope-intercept form, 3 an
    // equation in no particular form.
    qint32 givenType = 1;

    static const TopicOptionTable<MGraphLineValues>& optionTable();
};

// Exchanges the answer format, "Provide a graph" and how the line is given. Owned by its
// MGraphLineGenerator.
class MGraphLineOptions : public MTopicOptionsOf<MGraphLineValues>
{
    Q_OBJECT

public:
    explicit MGraphLineOptions(QWidget* parent = nullptr);

    void exchangeData(MDataExchange& dx) override;

private:
    QAbstractButton* m_giveGraph = nullptr;
    QAbstractButton* m_given = nullptr;
};
