// The options dialog of the topic "Classifying triangles".
#pragma once

#include "MTopicOptionsOf.h"

class QAbstractButton;
class QCheckBox;

// The four options, in saved order, with the set's defaults.
struct MClassifyingTrianglesValues
{
    qint32 multipleChoice = 0;
    // What a drawn triangle shows: 0 nothing but its shape, 1 its side and angle measures, 2 marks
    // on its equal sides, equal angles and right angle.
    qint32 classifyBasedOn = 1;
    // Impossible combinations ("right obtuse") as wrong names, or as sketch questions.
    qint32 includeImpossible = 1;
    // 0 by sides, 1 by angles, 2 by sides and angles, 3 sketch a triangle of a named type.
    qint32 classifyBy = 2;

    static const TopicOptionTable<MClassifyingTrianglesValues>& optionTable();
};

// Exchanges the four options; no control depends on another. Owned by its
// MClassifyingTrianglesGenerator.
class MClassifyingTrianglesOptions : public MTopicOptionsOf<MClassifyingTrianglesValues>
{
    Q_OBJECT

public:
    explicit MClassifyingTrianglesOptions(QWidget* parent = nullptr);

    void exchangeData(MDataExchange& dx) override;

private:
    QAbstractButton* m_basedOn = nullptr;
    QCheckBox* m_impossible = nullptr;
    QAbstractButton* m_classifyBy = nullptr;
};
