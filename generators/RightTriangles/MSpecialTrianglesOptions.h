// The options dialog of the topic "Special Triangles".
#pragma once

#include "MTopicOptionsOf.h"

class QAbstractButton;

// The three options, in saved order, with the set's defaults.
struct MSpecialTrianglesValues
{
    qint32 multipleChoice = 0;
    qint32 numberSize = 3;
    // 0 45°-45°-90°, 1 30°-60°-90°, 2 either, chosen for each question
    qint32 triangleKind = 2;

    static const TopicOptionTable<MSpecialTrianglesValues>& optionTable();
};

// Owned by its MSpecialTrianglesGenerator.
class MSpecialTrianglesOptions : public MTopicOptionsOf<MSpecialTrianglesValues>
{
    Q_OBJECT

public:
    // The preset classes built on this topic, by the names saved files know them.
    static const TopicPresetClasses<MSpecialTrianglesValues>& presetClasses();

    explicit MSpecialTrianglesOptions(QWidget* parent = nullptr);

    void exchangeData(MDataExchange& dx) override;

    // The largest number of a "Size of numbers" position; 13 outside the slider.
    static int largestNumberFor(int position);

protected:
    void updateDependentControls() override;

private:
    QAbstractButton* m_kind = nullptr;
};
