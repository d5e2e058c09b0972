// The options dialog of the topic "Nets of Solids".
#pragma once

#include "MTopicOptionsOf.h"

class QAbstractButton;
class QCheckBox;

// The sixteen options, in saved order, with the set's defaults.
struct MNetsOfSolidsValues
{
    // What every question of the set asks, in the order of the "Complexity" buttons.
    enum Complexity
    {
        Identify = 0,
        LabelNet = 1,
        SketchNet = 2,
        SketchSolid = 3
    };
    // The figure switches, one per drawn solid, in saved order.
    static constexpr int kFigureCount = 12;

    qint32 multipleChoice = 0;
    // The figures of complexities 2 and 3 carry measurement labels.
    qint32 withMeasurements = 1;
    qint32 triangularPrism = 1;
    qint32 squarePrism = 1;
    qint32 rectangularPrism = 1;
    qint32 pentagonalPrism = 1;
    qint32 hexagonalPrism = 1;
    qint32 triangularPyramid = 1;
    qint32 squarePyramid = 1;
    qint32 rectangularPyramid = 1;
    qint32 pentagonalPyramid = 1;
    qint32 hexagonalPyramid = 1;
    qint32 cylinder = 1;
    qint32 cone = 1;
    // Nets may be creative arrangements.
    qint32 fancyNets = 0;
    qint32 complexity = SketchNet;

    static const TopicOptionTable<MNetsOfSolidsValues>& optionTable();

    // The switch of a figure by its position 0 .. 11 in the list above.
    qint32& figure(int index);
    qint32 figure(int index) const;
    // Whether the solid of the type (1 .. 13, the solid-name numbering) may be drawn. A set whose
    // switches are all off draws the triangular prism, the solid the dialog turns on then.
    bool isSolidEnabled(int solidType) const;
    // Complexity 0 shows no measurements and complexity 1 always does; the last switch turned
    // off turns the triangular prism back on.
    void applyConsistencyRules();
};

// The figure boxes in a grid of three columns (prisms, pyramids, round solids); the measurements
// box follows the complexity. Owned by its MNetsOfSolidsGenerator.
class MNetsOfSolidsOptions : public MTopicOptionsOf<MNetsOfSolidsValues>
{
    Q_OBJECT

public:
    // The preset classes built on this topic, by the names saved files know them.
    static const TopicPresetClasses<MNetsOfSolidsValues>& presetClasses();

    explicit MNetsOfSolidsOptions(QWidget* parent = nullptr);

    void exchangeData(MDataExchange& dx) override;

protected:
    void updateDependentControls() override;

private:
    QCheckBox* m_withMeasurements = nullptr;
    QCheckBox* m_fancyNets = nullptr;
    QCheckBox* m_figures[kFigureCount] = {};
    QAbstractButton* m_complexity = nullptr;
};
