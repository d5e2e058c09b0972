// The options dialog of the topic "Trigonometry and Area".
#pragma once

#include "MTopicOptionsOf.h"

class QAbstractButton;
class QCheckBox;

// The five options, in saved order, with the set's defaults: a drawn regular polygon given its
// side, lengths with units.
struct MTrigonometryAreaValues
{
    // What the question asks, in the order of the "Complexity" buttons.
    enum Kind
    {
        TriangleSAS = 0,
        PolygonSide = 1,
        PolygonPerimeter = 2,
        PolygonEither = 3
    };

    qint32 multipleChoice = 0;
    // Position of the "Size of numbers:" slider; outside 0 .. 9 the largest number is 13.
    qint32 numberSize = 2;
    // 0 a diagram, 1 a sentence
    qint32 figureFormat = 0;
    qint32 useUnits = 1;
    qint32 questionKind = PolygonSide;

    static const TopicOptionTable<MTrigonometryAreaValues>& optionTable();
};

// No control depends on another; the range label follows the slider. Owned by its
// MTrigonometryAreaGenerator.
class MTrigonometryAreaOptions : public MTopicOptionsOf<MTrigonometryAreaValues>
{
    Q_OBJECT

public:
    // The preset classes built on this topic, by the names saved files know them.
    static const TopicPresetClasses<MTrigonometryAreaValues>& presetClasses();

    explicit MTrigonometryAreaOptions(QWidget* parent = nullptr);

    void exchangeData(MDataExchange& dx) override;

protected:
    void updateDependentControls() override;

private:
    QAbstractButton* m_format = nullptr;
    QCheckBox* m_units = nullptr;
    QAbstractButton* m_kind = nullptr;
};
