/*
 * Fills the shared construction form with the altitude captions and lists the topic's preset. The
 * captions follow the generator's Construction enum.
 */
#include "MConstructAltitudesOptions.h"

const TopicPresetClasses<MConstructionValues>& MConstructAltitudesOptions::presetClasses()
{
    using V = MConstructionValues;
    // The 1 is kOrthocenter, so reordering the enum or the captions would change what this preset
    // starts with.
    static constexpr TopicPresetClass<V> classes[] = {
        {"MConstructOrthocenterGenerator", {{&V::construction, 1}}},
    };
    static constexpr TopicPresetClasses<V> list{classes};
    return list;
}

MConstructAltitudesOptions::MConstructAltitudesOptions(QWidget* parent)
    : MConstructionOptions(parent, kConstructionCount)
{
    setObjectName(QStringLiteral("MConstructAltitudesOptions"));
    setupConstructionControls(
        tr("Altitudes of a Triangle"),
        {tr("Construct an altitude of a triangle"), tr("Locate the orthocenter of a triangle"),
         tr("Construct all three altitudes of a triangle to show they are concurrent")});
}
