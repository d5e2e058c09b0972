// What a question set's page layout needs of the assignment it stands in: the printable width,
// the order of the sets and the tight-layout switch.
#pragma once

class CObList;

// The set layout sits below the document, so the document installs itself through this
// interface when the program's one assignment is made. Without one, a set lays out as on a new
// assignment: Letter paper less the margins and the tight-layout switch of the preferences, and
// alone (no other set shares its directions). Read on the GUI thread only, like the document.
class MAssignmentContext
{
public:
    virtual ~MAssignmentContext() = default;

    // Width of the printable area in 1/1440 inch.
    virtual int printableWidth() const = 0;
    // The assignment's sets in page order (MGenerator objects).
    virtual const CObList& setsInOrder() const = 0;
    // 1: a lone question may share a row with its directions.
    virtual int tightLayout() const = 0;

    // The caller keeps the context alive while it is installed; null restores the default.
    static void install(const MAssignmentContext* context);
    static const MAssignmentContext& current();
};
