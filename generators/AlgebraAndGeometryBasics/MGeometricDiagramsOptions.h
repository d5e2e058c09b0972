// The options dialog of the topic "Geometric Diagrams".
#pragma once

#include "MTopicOptionsOf.h"

class QAbstractButton;
class QCheckBox;

// The eight options, in saved order, with their defaults.
struct MGeometricDiagramsValues
{
    qint32 multipleChoice = 0;
    qint32 piecesIndex = 2;
    qint32 useCongruentSegments = 1;
    qint32 useCongruentAngles = 1;
    qint32 usePerpendicular = 1;
    qint32 useParallel = 1;
    qint32 allowCompound = 0;
    qint32 complexity = 1;

    // The fact kind switch 0..3 (segments, angles, perpendicular, parallel); null outside.
    qint32* kindSwitch(int kind);
    // At least as many kinds stay on as facts are wanted: the kinds that are off are switched on
    // in the order segments, angles, perpendicular, parallel until piecesIndex + 1 are on (or
    // all four). Returns a bit per kind switched on here.
    int ensureEnoughKinds();

    static const TopicOptionTable<MGeometricDiagramsValues>& optionTable();
};

// Exchanges the eight options and keeps enough fact kinds checked for the pieces wanted. Owned by
// its MGeometricDiagramsGenerator.
class MGeometricDiagramsOptions : public MTopicOptionsOf<MGeometricDiagramsValues>
{
    Q_OBJECT

public:
    explicit MGeometricDiagramsOptions(QWidget* parent = nullptr);

    void exchangeData(MDataExchange& dx) override;

protected:
    void updateDependentControls() override;

private:
    QAbstractButton* m_pieces = nullptr;
    QCheckBox* m_kinds[4] = {};
    QCheckBox* m_compound = nullptr;
    QAbstractButton* m_complexity = nullptr;
};
