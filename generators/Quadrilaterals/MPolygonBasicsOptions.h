// The options dialog of the topic "Polygon Basics".
#pragma once

#include "MTopicOptionsOf.h"

class QAbstractButton;
class QCheckBox;

// The six options, in saved order, with the set's defaults: a drawn regular polygon whose one
// interior angle is asked for, 7 and 12 sides named "heptagon" and "dodecagon".
struct MPolygonBasicsValues
{
    // The kinds of question of the "Complexity" group, in button order.
    enum Kind
    {
        NameFigure = 0,
        ConcaveConvex = 1,
        RegularOrNot = 2,
        InteriorAngle = 3,
        ExteriorAngle = 4,
        InteriorAngleSum = 5
    };

    qint32 multipleChoice = 0;
    // 0 the polygon is drawn, 1 it is named in words.
    qint32 givenAs = 0;
    qint32 heptagon = 1;
    qint32 dodecagon = 1;
    qint32 regularOnly = 1;
    qint32 questionKind = InteriorAngle;

    static const TopicOptionTable<MPolygonBasicsValues>& optionTable();

    // What the kind of question decides about the other options: naming and the two yes/no
    // kinds draw the polygon; the yes/no kinds need irregular polygons to be possible, the angle
    // kinds need regular ones. Kind 0 leaves "Regular polygons only" as it is.
    void tieToKind();
    // What question making needs of a loaded list: naming and the yes/no kinds draw the polygon,
    // the angle kinds ask about regular polygons. "Regular polygons only" stays as stored for the
    // yes/no kinds, which never read it, so a preset class keeps the chapter's defaults.
    void tieLoadedToKind();
};

// Exchanges the six options. The kind of question locks "Given" and "Regular polygons only" to
// the values it needs (tieToKind) and disables them. Owned by its MPolygonBasicsGenerator.
class MPolygonBasicsOptions : public MTopicOptionsOf<MPolygonBasicsValues>
{
    Q_OBJECT

public:
    // The preset classes built on this topic, by the names saved files know them.
    static const TopicPresetClasses<MPolygonBasicsValues>& presetClasses();

    explicit MPolygonBasicsOptions(QWidget* parent = nullptr);

    void exchangeData(MDataExchange& dx) override;

protected:
    void updateDependentControls() override;

private:
    QAbstractButton* m_diagram = nullptr;
    QAbstractButton* m_name = nullptr;
    QCheckBox* m_heptagon = nullptr;
    QCheckBox* m_dodecagon = nullptr;
    QCheckBox* m_regularOnly = nullptr;
    QAbstractButton* m_kind = nullptr;
};
