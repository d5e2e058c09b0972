/*
 * Supplies the three choices of the medians form and the preset that opens the topic at one of
 * them.
 */
#include "MConstructMediansOptions.h"

const TopicPresetClasses<MConstructionValues>& MConstructMediansOptions::presetClasses()
{
    using V = MConstructionValues;
    // Counted from zero, 1 is kCentroid, the second text below; reordering the constructions means
    // changing this number too.
    static constexpr TopicPresetClass<V> classes[] = {
        {"MConstructCentroidGenerator", {{&V::construction, 1}}},
    };
    static constexpr TopicPresetClasses<V> list{classes};
    return list;
}

MConstructMediansOptions::MConstructMediansOptions(QWidget* parent)
    : MConstructionOptions(parent, kConstructionCount)
{
    setObjectName(QStringLiteral("MConstructMediansOptions"));
    setupConstructionControls(
        tr("Medians of Triangles"),
        {tr("Construct a median of a triangle"), tr("Locate the centroid of the triangle"),
         tr("Construct all three medians of a triangle to show they are concurrent")});
}
