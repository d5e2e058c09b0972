// The preferences the question sets and the document read: choices, scrambling, the read-only
// notice, the page and heading defaults of a new assignment and the page furniture.
#pragma once

#include "CString.h"
#include "MRect.h"

#include <QSize>

// The generators and the document sit below the application, which owns the preferences and
// their settings store. The application installs its record at start-up (its preferences derive
// from this one, so changes made there are seen here at once); with nothing installed the program's
// defaults hold, so tests that build no application behave as the program does on a first run.
//
// The record in force is changed only on the GUI thread. Generation workers never read it: each
// reads the copy its controller took on the GUI thread before the workers started (current()).
class MPreferenceValues
{
public:
    // The program's defaults; the heading texts translated in context "MPreferences".
    MPreferenceValues();
    MPreferenceValues(const MPreferenceValues& other) = default;
    MPreferenceValues& operator=(const MPreferenceValues& other) = default;

    // Writes the record in force to the settings store after a change made below the
    // application (a dialog's "Don't show this again").
    using Keeper = void (*)();
    struct Installation
    {
        MPreferenceValues* record = nullptr;
        Keeper keeper = nullptr;
    };
    // GUI thread. A null record restores the defaults held here and a keeper that keeps nothing.
    // Returns what was installed before.
    static Installation install(MPreferenceValues* record, Keeper keeper);
    // The record in force, GUI thread only: the installed one, else the defaults held here.
    static MPreferenceValues& inForce();
    // What the calling thread reads: on a generation worker its controller's copy, elsewhere the
    // record in force.
    static const MPreferenceValues& current();
    // Hands the record in force to the installed keeper.
    static void keep();

    // Makes current() on the calling thread return copy until the scope ends: a generation
    // worker reads its controller's copy while it runs, and the pool thread forgets it after.
    class ThreadCopyScope
    {
    public:
        explicit ThreadCopyScope(const MPreferenceValues* copy);
        ~ThreadCopyScope();
        ThreadCopyScope(const ThreadCopyScope&) = delete;
        ThreadCopyScope& operator=(const ThreadCopyScope&) = delete;

    private:
        const MPreferenceValues* m_previous;
    };

    // Toolbar icon size for the window's device pixel ratio.
    QSize toolbarIconSize(double devicePixelRatio) const;

    // "Letters": five choice letters, or ten (odd-numbered questions take the first five).
    CString letters = "ABCDE";
    // "TightLayout": 0 or 1, stored as a bool.
    qint32 tightLayout = 0;
    // "Scramble": 1 makes scrambling always move the correct answer.
    qint32 scramble = 1;
    qint32 showReadOnlyNotice = 1;
    qint32 warnOnHeadingClick = 1;
    qint32 largeToolbarIcons = 0;
    // "DefaultPageSize": 0 A4, 2 Letter, 3 Legal.
    qint32 defaultPageSize = 2;
    // "DefaultPageOrientation": 0 portrait, 1 landscape.
    qint32 defaultPageOrientation = 0;
    // "Left", "Top", "Right", "Bottom": margins of new assignments in 1/1440 inch.
    MRect margins{972, 576, 720, 432};
    // The default heading's texts: "Subtitle", "Title", "NameLineLabel", "DateLineLabel",
    // "PeriodLineLabel", "AdditionalLineLabel".
    CString subtitle;
    CString title;
    CString nameLineLabel;
    CString dateLineLabel;
    CString periodLineLabel;
    CString additionalLineLabel;
    // The default heading's switches: "NameLine", "DateLine", "PeriodLine", "Version",
    // "AdditionalLine".
    qint32 nameLine = 1;
    qint32 dateLine = 1;
    qint32 periodLine = 1;
    qint32 version = 1;
    qint32 additionalLine = 0;
    // "NumChoices": choices of new multiple-choice questions, 2 to 5.
    qint32 numChoices = 4;
    // "NoneOfThese": 0 never, 1 sometimes, 2 always.
    qint32 noneOfThese = 0;
    qint32 showPunchHoles = 0;
    // "PageNum": print page numbers.
    qint32 pageNum = 1;
};
