// The options dialog of the topic "Multi-step Special Right Triangles".
#pragma once

#include "MTopicOptionsOf.h"

class QCheckBox;

// The six options, in saved order, with the set's defaults.
struct MMultistepSpecialRightTrianglesValues
{
    qint32 multipleChoice = 0;
    qint32 numberSize = 3;
    // Which pairs of triangles may be drawn; at least one stays on.
    qint32 useTwo45 = 0;
    qint32 useTwo30 = 0;
    qint32 useOneOfEach = 1;
    // 1: the given length may be a whole number times a square root
    qint32 radicalsInGiven = 1;

    static const TopicOptionTable<MMultistepSpecialRightTrianglesValues>& optionTable();
};

// With all three pairs off, two 45°-45°-90° triangles are drawn: the dialog checks that box, and
// a loaded set passes through the same rule.
void keepOnePairOfTriangles(MMultistepSpecialRightTrianglesValues& values);

// Owned by its MMultistepSpecialRightTrianglesGenerator.
class MMultistepSpecialRightTrianglesOptions
    : public MTopicOptionsOf<MMultistepSpecialRightTrianglesValues>
{
    Q_OBJECT

public:
    explicit MMultistepSpecialRightTrianglesOptions(QWidget* parent = nullptr);

    void exchangeData(MDataExchange& dx) override;

    // The largest number of a "Size of numbers" position; 13 outside the slider.
    static int largestNumberFor(int position);

protected:
    void updateDependentControls() override;

private:
    QCheckBox* m_radicals = nullptr;
    QCheckBox* m_two45 = nullptr;
    QCheckBox* m_two30 = nullptr;
    QCheckBox* m_oneOfEach = nullptr;
};
