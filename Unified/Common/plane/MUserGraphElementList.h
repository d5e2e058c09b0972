// The commands drawn on one coordinate plane, in the order they are applied.
#pragma once

#include <QList>

class CArchive;
class CString;
class MGeometryGraph;
class MUserGraphElement;

// Owns its elements (deleted with the list unless detachAll hands them back); kept inline by the
// graphs that own it and saved with them. Copies are deep.
class MUserGraphElementList
{
public:
    MUserGraphElementList();
    MUserGraphElementList(const MUserGraphElementList& other);
    MUserGraphElementList& operator=(const MUserGraphElementList& other);
    virtual ~MUserGraphElementList();

    // int32 version 1, int32 count, then each element's own form without a class tag. Loading
    // refuses a newer version, then a count the bytes left cannot hold, before deleting anything.
    virtual void serialize(CArchive& ar);

    int count() const { return m_elements.size(); }
    // The list owns the element from now on; null is ignored.
    void add(MUserGraphElement* element);
    // Null when out of range.
    MUserGraphElement* elementAt(int index) const;
    // Appends default elements until there are at least n.
    void ensureCount(int n);
    void setAllColours(int colour);
    void setAllCommands(const CString& command);
    void setAllNames(const CString& name);
    void setAllThicknesses(double thickness);
    // Empties the list without deleting the elements (their editor owns them elsewhere).
    void detachAll();
    // Every command drawn on the plane in order (MGeometryGraph::addUserElement), then the tick
    // numbers their ink crosses left out; returns how many of them gave an element.
    int applyToPlane(MGeometryGraph& plane);

private:
    void deleteAll();

    QList<MUserGraphElement*> m_elements;
};
