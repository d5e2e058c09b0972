/*
 * Keeps one choice's graph as plain values and turns them into a figure on request. Copying,
 * saving and resetting each name the members one by one, so a new member has to be added in all
 * three places. Drawing happens in choiceWithGraph, which leaves the record unchanged.
 */
#include "MUserChoiceGraph.h"

#include "CArchive.h"
#include "MException.h"
#include "MGeometryGraph.h"
#include "MMathList.h"
#include "MUserGraphElement.h"
#include "UserGraphDrawing.h"

namespace {

constexpr qint32 kVersion = 1;
constexpr int kBlankElements = 2;

} // namespace

MUserChoiceGraph::MUserChoiceGraph()
{
    settings.setPhysicalSize(kStandardSize, kStandardSize);
}

MUserChoiceGraph::MUserChoiceGraph(const MUserChoiceGraph& other)
{
    assign(other);
}

MUserChoiceGraph::~MUserChoiceGraph() = default;

MUserChoiceGraph& MUserChoiceGraph::assign(const MUserChoiceGraph& other)
{
    if (this == &other)
        return *this;
    settings.assign(other.settings);
    below = other.below;
    elements = other.elements;
    return *this;
}

void MUserChoiceGraph::serialize(CArchive& ar)
{
    if (ar.isStoring()) {
        ar << kVersion << qint32(below);
        settings.serialize(ar);
        elements.serialize(ar);
        return;
    }
    qint32 version = 0;
    ar >> version;
    if (version > kVersion)
        throwLoadingFutureVersion();
    // Read into a local because the archive holds an int32; any non-zero value becomes 1 below.
    qint32 underneath = 0;
    ar >> underneath;
    settings.serialize(ar);
    elements.serialize(ar);
    below = underneath != 0 ? 1 : 0;
}

void MUserChoiceGraph::resetToDefaults()
{
    settings.setPhysicalSize(kStandardSize, kStandardSize);
    settings.setRanges(-8, 8, -8, 8);
    settings.setFlags(1, 1, 0, 1, 0);
    below = 1;
    // The count is raised before the setters run, so newly made elements get the default values
    // too.
    elements.ensureCount(kBlankElements);
    elements.setAllColours(MUserGraphElement::kDefaultColour);
    elements.setAllCommands(CString());
    elements.setAllThicknesses(MUserGraphElement::kNormal);
}

MMathList MUserChoiceGraph::choiceWithGraph(const MMathList& text) const
{
    // drawUserGraph returns a new figure and stackWithGraph takes ownership of it, so nothing is
    // left to free here.
    return stackWithGraph(text, drawUserGraph(settings, elements), below != 0);
}
