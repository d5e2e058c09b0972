// What the Preferences dialog, the page-setup command and the online sign-in options change
// outside the preferences record: the open assignment and the online client's stored sign-in.
#pragma once

class MHeading;

// The default link works on the application's document and settings store. Tests install their
// own link (install, or MOpenAssignmentLinkScope), so a dialog's effect on the assignment is
// recorded instead of needing a whole assignment. A link installed with install stays the
// caller's; install(nullptr) restores the default.
class MOpenAssignmentLink
{
public:
    virtual ~MOpenAssignmentLink() = default;

    // Whether the open assignment's heading equals the given one (MHeading::isEqual).
    virtual bool headingEquals(const MHeading& heading) const;
    // Copies the heading into the assignment; neither marks it modified nor announces anything.
    virtual void setHeading(const MHeading& heading);
    virtual void setTightLayout(int on);
    // Announces a change that re-lays out the pages without marking the assignment modified.
    virtual void emitChanged();
    // Every question of every set shows at most n choices (each keeps its own maximum).
    virtual void setNumChoicesForAll(int n);
    // Renumbers every set, relabelling the choices with the letters in force.
    virtual void renumberQuestions();
    // Marks the assignment modified when asked, announces a paper change when the page size or
    // orientation differ from the last announcement, then the change itself.
    virtual void notifyChanged(bool modified);
    // Erases the stored sign-in e-mail when it is no longer to be remembered and the stored token
    // when automatic sign-out is on, as the preferences in force say.
    virtual void applySignInPreferences();

    static MOpenAssignmentLink* current();
    // Returns the link installed before.
    static MOpenAssignmentLink* install(MOpenAssignmentLink* link);
};

// Installs a link for one scope and puts the previous one back.
class MOpenAssignmentLinkScope
{
public:
    explicit MOpenAssignmentLinkScope(MOpenAssignmentLink* link)
        : m_previous(MOpenAssignmentLink::install(link))
    {
    }
    ~MOpenAssignmentLinkScope() { MOpenAssignmentLink::install(m_previous); }
    MOpenAssignmentLinkScope(const MOpenAssignmentLinkScope&) = delete;
    MOpenAssignmentLinkScope& operator=(const MOpenAssignmentLinkScope&) = delete;

private:
    MOpenAssignmentLink* m_previous;
};
