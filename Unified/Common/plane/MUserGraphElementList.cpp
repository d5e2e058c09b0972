/*
 * Holds a plane's commands as raw owning pointers and saves, edits and draws them in list order.
 * Copying, loading and destruction all go through one delete-and-clear step, so an element pointer
 * taken earlier dangles after any of them. Drawing hands each element to the plane in turn, then
 * clears tick numbers once.
 */
#include "MUserGraphElementList.h"

#include "CArchive.h"
#include "MException.h"
#include "MGeometryGraph.h"
#include "MUserGraphElement.h"
#include "TickNumberClearing.h"

#include <memory>

namespace {

constexpr qint32 kVersion = 1;
// The shortest stored element: version, colour, thickness and two empty texts.
constexpr qint64 kMinimumElementBytes = 4 + 1 + 4 + 8 + 1;

} // namespace

MUserGraphElementList::MUserGraphElementList() = default;

MUserGraphElementList::MUserGraphElementList(const MUserGraphElementList& other)
{
    *this = other;
}

MUserGraphElementList& MUserGraphElementList::operator=(const MUserGraphElementList& other)
{
    // Without this test, self-assignment would delete the very elements about to be copied.
    if (this == &other)
        return *this;
    deleteAll();
    for (const MUserGraphElement* element : other.m_elements)
        m_elements.append(new MUserGraphElement(*element));
    return *this;
}

MUserGraphElementList::~MUserGraphElementList()
{
    deleteAll();
}

void MUserGraphElementList::deleteAll()
{
    qDeleteAll(m_elements);
    m_elements.clear();
}

void MUserGraphElementList::serialize(CArchive& ar)
{
    if (ar.isStoring()) {
        ar << kVersion << qint32(m_elements.size());
        for (MUserGraphElement* element : m_elements)
            element->serialize(ar);
        return;
    }
    qint32 version = 0, stored = 0;
    ar >> version;
    if (version > kVersion)
        throwLoadingFutureVersion();
    ar >> stored;
    // An element takes at least 18 bytes, so with 90 bytes left a count of 5 passes and 6 raises
    // before the current elements are deleted.
    if (stored < 0 || stored > ar.bytesLeft() / kMinimumElementBytes)
        MArchiveEndOfStream().raise();
    deleteAll();
    for (qint32 i = 0; i < stored; ++i) {
        // If reading throws, the unique_ptr frees the half-read element; those already appended
        // stay in the list.
        auto element = std::make_unique<MUserGraphElement>();
        element->serialize(ar);
        m_elements.append(element.release());
    }
}

void MUserGraphElementList::add(MUserGraphElement* element)
{
    // Adding the same pointer twice would make deleteAll delete it twice.
    if (element)
        m_elements.append(element);
}

MUserGraphElement* MUserGraphElementList::elementAt(int index) const
{
    return index >= 0 && index < m_elements.size() ? m_elements.at(index) : nullptr;
}

void MUserGraphElementList::ensureCount(int n)
{
    // Never shrinks: with 3 elements, n = 5 appends two and n = 2 does nothing.
    while (m_elements.size() < n)
        m_elements.append(new MUserGraphElement());
}

void MUserGraphElementList::setAllColours(int colour)
{
    for (MUserGraphElement* element : m_elements)
        element->colour = colour;
}

void MUserGraphElementList::setAllCommands(const CString& command)
{
    for (MUserGraphElement* element : m_elements)
        element->command = command;
}

void MUserGraphElementList::setAllNames(const CString& name)
{
    for (MUserGraphElement* element : m_elements)
        element->name = name;
}

void MUserGraphElementList::setAllThicknesses(double thickness)
{
    for (MUserGraphElement* element : m_elements)
        element->thickness = thickness;
}

void MUserGraphElementList::detachAll()
{
    // Only the pointers are dropped, so the caller must already hold them or the elements leak.
    m_elements.clear();
}

int MUserGraphElementList::applyToPlane(MGeometryGraph& plane)
{
    int drawn = 0;
    for (MUserGraphElement* element : m_elements) {
        CString error;
        if (plane.addUserElement(*element, error))
            ++drawn;
    }
    // Runs after the loop so that the ink of every command is on the plane.
    leaveOutCoveredTickNumbers(plane);
    return drawn;
}
