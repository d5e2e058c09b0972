// The options dialog of the topic "Solids: Identifying, Volume, and Area".
#pragma once

#include "MTopicOptionsOf.h"

class QAbstractButton;
class QCheckBox;

// The twenty options, in saved order, with the set's defaults. The fourteen figure switches
// follow the solid types 1 .. 14: six prisms (triangular, square, rectangular, trapezoidal,
// pentagonal, hexagonal), five pyramids (triangular, square, rectangular, pentagonal, hexagonal),
// the cylinder, the cone and the sphere.
struct MSolidsValues
{
    // What is asked, in the order of the "Complexity" buttons.
    enum Complexity
    {
        Name = 0,
        Volume = 1,
        LateralArea = 2,
        SurfaceArea = 3,
        LateralAndSurfaceArea = 4
    };
    // How answers are rounded, in the order of the "Round to" buttons.
    enum RoundTo
    {
        Hundredths = 0,
        Tenths = 1,
        Whole = 2
    };
    static constexpr int kSolidTypes = 14;
    // The figure the dialog switches on when every switch is off.
    static constexpr int kFallbackType = 2;

    // the question type: 0 free response, 1 multiple choice
    qint32 multipleChoice = 0;
    // "Size of numbers" slider position 0 .. 9
    qint32 numberSize = 4;
    // 0 Diagram, 1 Description
    qint32 givenForm = 0;
    qint32 figureEnabled1 = 1;
    qint32 figureEnabled2 = 1;
    qint32 figureEnabled3 = 1;
    qint32 figureEnabled4 = 1;
    qint32 figureEnabled5 = 1;
    qint32 figureEnabled6 = 1;
    qint32 figureEnabled7 = 1;
    qint32 figureEnabled8 = 1;
    qint32 figureEnabled9 = 1;
    qint32 figureEnabled10 = 1;
    qint32 figureEnabled11 = 1;
    qint32 figureEnabled12 = 1;
    qint32 figureEnabled13 = 1;
    qint32 figureEnabled14 = 1;
    qint32 complexity = Name;
    qint32 roundTo = Hundredths;
    // the measures of cylinders, cones and spheres are answered as multiples of pi
    qint32 keepPi = 0;

    // The switches in type order (index 0 is type 1), for the loops that go over them.
    static qint32 MSolidsValues::*const kFigureFlags[kSolidTypes];
    // The switch of a solid type 1 .. 14; 0 for any other number.
    qint32 figureEnabled(int type) const;
    void setFigureEnabled(int type, bool on);
    // Switches exactly the types first .. last on (the presets).
    void enableOnlyFigures(int first, int last);
    bool anyFigureEnabled() const;
    // With every switch off, the square prism comes back on, as the dialog does.
    void ensureOneFigure();
    // A cylinder, cone or sphere can be drawn.
    bool anyRoundFigureEnabled() const;

    static const TopicOptionTable<MSolidsValues>& optionTable();
};

// Naming questions are always given by diagram, and rounding and pi do not apply to them; the
// sphere, which has no lateral area, is switched off while the lateral area is asked; the last
// figure switch cannot be cleared (the square prism comes back). Owned by its MSolidsGenerator.
class MSolidsOptions : public MTopicOptionsOf<MSolidsValues>
{
    Q_OBJECT

public:
    // The preset classes built on this topic, by the names saved files know them.
    static const TopicPresetClasses<MSolidsValues>& presetClasses();

    explicit MSolidsOptions(QWidget* parent = nullptr);

    void exchangeData(MDataExchange& dx) override;

    // The size table: the largest number at a "Size of numbers" position (13 outside 0 .. 9).
    static int largestNumberForSize(int position);

protected:
    void updateDependentControls() override;

private:
    QAbstractButton* m_givenForm = nullptr;
    QAbstractButton* m_description = nullptr;
    QAbstractButton* m_roundTo[3] = {};
    QCheckBox* m_keepPi = nullptr;
    QCheckBox* m_figures[kSolidTypes] = {};
    QAbstractButton* m_complexity = nullptr;
};
