// The options dialog of the topic "Congruence and triangles".
#pragma once

#include "MTopicOptionsOf.h"

class QAbstractButton;
class QCheckBox;
class QRadioButton;

// The four options, in saved order, with the set's defaults.
struct MCongruenceAndTrianglesValues
{
    qint32 multipleChoice = 0;
    // The figure a corresponding-part question shows: 0 none, 1 unmarked, 2 marked. Marking the
    // diagram, the default kind, starts from the unmarked one.
    qint32 given = 1;
    // The triangles may share a side or a vertex.
    qint32 pointsInCommon = 1;
    // 0 name the corresponding part, 1 mark the diagram, 2 write the congruence statement.
    qint32 complexity = 1;

    static const TopicOptionTable<MCongruenceAndTrianglesValues>& optionTable();
};

// Marking a diagram starts from the unmarked one and writing the statement from the marked one,
// so those kinds fix the figure given; a loaded set passes through the same rule.
void fixGivenForKind(MCongruenceAndTrianglesValues& values);

// Exchanges the four options; the "Given" buttons follow the kind and are greyed out where the
// kind fixes them. Owned by its MCongruenceAndTrianglesGenerator.
class MCongruenceAndTrianglesOptions : public MTopicOptionsOf<MCongruenceAndTrianglesValues>
{
    Q_OBJECT

public:
    explicit MCongruenceAndTrianglesOptions(QWidget* parent = nullptr);

    void exchangeData(MDataExchange& dx) override;

protected:
    void updateDependentControls() override;

private:
    QRadioButton* m_given[3] = {nullptr, nullptr, nullptr};
    QCheckBox* m_common = nullptr;
    QAbstractButton* m_complexity = nullptr;
};
