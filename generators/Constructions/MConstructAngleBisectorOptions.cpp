/*
 * Fills the shared construction form with the angle bisector captions and lists the topic's
 * preset. The five captions follow the generator's Construction enum, from kAngle to
 * kInscribedCircle.
 */
#include "MConstructAngleBisectorOptions.h"

const TopicPresetClasses<MConstructionValues>& MConstructAngleBisectorOptions::presetClasses()
{
    using V = MConstructionValues;
    // The 2 is kIncenter, counted from 0, so a construction inserted before it would make this
    // preset start at a different one.
    static constexpr TopicPresetClass<V> classes[] = {
        {"MConstructIncenterGenerator", {{&V::construction, 2}}},
    };
    static constexpr TopicPresetClasses<V> list{classes};
    return list;
}

MConstructAngleBisectorOptions::MConstructAngleBisectorOptions(QWidget* parent)
    : MConstructionOptions(parent, kConstructionCount)
{
    setObjectName(QStringLiteral("MConstructAngleBisectorOptions"));
    setupConstructionControls(
        tr("Angle Bisectors"),
        {tr("Construct the bisector of an angle"), tr("Construct the angle bisector of a triangle"),
         tr("Locate the incenter of a triangle"),
         tr("Construct all three angle bisectors of a triangle to show they are concurrent"),
         tr("Inscribe a circle in a triangle")});
}
