/*
 * Answers layout queries from the installed assignment, or from a default built on the preferences
 * when none is installed. install only swaps a pointer, so the reference current returns is good
 * only while that context lives.
 */
#include "MAssignmentContext.h"

#include "CObList.h"
#include "MPreferenceValues.h"

#include <algorithm>
#include <atomic>
#include <limits>

namespace {

// Letter paper, the default page size of a new assignment.
constexpr qint64 kLetterWidth = 12240;

class NewAssignmentContext : public MAssignmentContext
{
public:
    int printableWidth() const override
    {
        // The margins come from the settings file: a 64-bit sum held to 32 bits.
        const MPreferenceValues& preferences = MPreferenceValues::current();
        // Margins of 1440 and 720 leave 12240 - 1440 - 720 = 10080; oversized margins give a
        // negative width.
        const qint64 width =
            kLetterWidth - qint64(preferences.margins.left) - qint64(preferences.margins.right);
        return int(std::clamp<qint64>(width, std::numeric_limits<int>::min(),
                                      std::numeric_limits<int>::max()));
    }
    const CObList& setsInOrder() const override { return m_noSets; }
    int tightLayout() const override { return MPreferenceValues::current().tightLayout; }

private:
    CObList m_noSets;
};

std::atomic<const MAssignmentContext*> installedContext{nullptr};

} // namespace

void MAssignmentContext::install(const MAssignmentContext* context)
{
    installedContext.store(context);
}

const MAssignmentContext& MAssignmentContext::current()
{
    if (const MAssignmentContext* context = installedContext.load())
        return *context;
    // Built on first use and kept to program end; it asks for the preferences at each call.
    static const NewAssignmentContext newAssignment;
    return newAssignment;
}
