/*
 * Supplies the five choices of the perpendicular bisector form and the preset that opens the topic
 * at the circumcenter.
 */
#include "MConstructPerpBisectorOptions.h"

const TopicPresetClasses<MConstructionValues>& MConstructPerpBisectorOptions::presetClasses()
{
    using V = MConstructionValues;
    // Counted from zero, 2 is kCircumcenter, the third text below.
    static constexpr TopicPresetClass<V> classes[] = {
        {"MConstructCircumcenterGenerator", {{&V::construction, 2}}},
    };
    // Static because the function returns a reference to it.
    static constexpr TopicPresetClasses<V> list{classes};
    return list;
}

MConstructPerpBisectorOptions::MConstructPerpBisectorOptions(QWidget* parent)
    : MConstructionOptions(parent, kConstructionCount)
{
    setObjectName(QStringLiteral("MConstructPerpBisectorOptions"));
    // The line break inside the fourth text is part of its translation key.
    setupConstructionControls(
        tr("Perpendicular Bisectors"),
        {tr("Construct the perpendicular bisector of a line segment"),
         tr("Construct the perpendicular bisector of a side of a triangle"),
         tr("Locate the circumcenter of a triangle"),
         tr("Construct all three perpendicular bisectors of a triangle to show \nthey are "
            "concurrent"),
         tr("Circumscribe a circle about a triangle")});
}
