// The options dialog of the topic "Similar Triangles".
#pragma once

#include "MTopicOptionsOf.h"

class QAbstractButton;
class QCheckBox;

// The seven options, in saved order, with their defaults.
struct MSimilarTrianglesValues
{
    qint32 multipleChoice = 0;
    // The "Size of numbers" position; largestNumberForSize gives its largest number.
    qint32 numberSize = 4;
    // The triangles may share sides: joined at a vertex or one inside the other.
    qint32 allowOverlap = 1;
    // 0 similarity test, 1 find the missing length, 2 solve for x.
    qint32 questionKind = 0;
    // A similarity test also asks for the reason, and for the similarity statement.
    qint32 stateReason = 1;
    qint32 completeStatement = 1;
    // In a nested figure the unknown may sit on a part of a side.
    qint32 unknownInTwoPlaces = 0;

    static const TopicOptionTable<MSimilarTrianglesValues>& optionTable();
};

// The reason and statement boxes only mean something for the similarity test; the harder
// proportion only for lengths in figures that may overlap. Owned by its
// MSimilarTrianglesGenerator.
class MSimilarTrianglesOptions : public MTopicOptionsOf<MSimilarTrianglesValues>
{
    Q_OBJECT

public:
    explicit MSimilarTrianglesOptions(QWidget* parent = nullptr);

    void exchangeData(MDataExchange& dx) override;

protected:
    void updateDependentControls() override;

private:
    QCheckBox* m_allowOverlap = nullptr;
    QCheckBox* m_harder = nullptr;
    QAbstractButton* m_kind = nullptr;
    QCheckBox* m_reason = nullptr;
    QCheckBox* m_statement = nullptr;
};
