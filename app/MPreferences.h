// Every user preference of the program with its default, loaded from and saved to the settings
// store under the group "Defaults".
#pragma once

#include "CString.h"
#include "MPreferenceValues.h"

#include <QDate>
#include <QSize>
#include <QString>

#include <functional>
#include <memory>

class MHeading;
class MVersion;
class QSettings;

// One record is the preferences in force, owned by the application record and installed as the
// values the generators and the document read (the base part); the Preferences dialog edits a
// copy and assigns it back. Fields are named after their settings keys. Changed only on the GUI
// thread; generation workers read a copy taken before they start, so no lock guards the record.
// The settings store is handed in, so tests work on a private INI file and never on the user's.
class MPreferences : public MPreferenceValues
{
public:
    // Every text empty, both dates null, every number 0: call setDefaults before use.
    MPreferences();
    MPreferences(const MPreferences& other) = default;
    MPreferences& operator=(const MPreferences& other) = default;

    void setDefaults();

    // Reads group "Defaults"; a missing key gives its default, whatever the record held before,
    // and out-of-range notation, merge and choice values are brought back into range.
    void load(QSettings& store);
    // Writes group "Defaults"; "LastRunVersion" is the running version, not the loaded text.
    void save(QSettings& store, const MVersion& runningVersion) const;

    // The program's own store: organisation "Quenby Software", the application name the program
    // information set. Tests hand load and save a private store instead.
    static std::unique_ptr<QSettings> openNamedStore();
    void load();
    void save(const MVersion& runningVersion) const;

    // A new heading from the default heading's texts and switches, version number 1.
    MHeading* defaultHeading() const;

    // What the merge-method question answered: accepted or cancelled, the method chosen (0 group
    // similar topics together, 1 end to end) and whether to always do it this way.
    struct MergeAnswer
    {
        bool accepted = false;
        qint32 method = 1;
        bool always = false;
    };
    // Puts the merge-method question to the teacher (the dialog over the main window; a stand-in
    // in tests).
    using MergeMethodPrompter = std::function<MergeAnswer()>;
    // "MergeMethod" unless it is 2 (ask); then the prompter's choice, 3 when cancelled. "Always"
    // keeps the choice in this record, saved with the other preferences.
    qint32 chooseMergeMethod(const MergeMethodPrompter& ask);

    // Value names the online service knows; "Unknown" for any other value.
    static QString greatIntStyleName(int value);
    static QString combinatoricsStyleName(int value);
    static QString vectorStyleName(int value);
    static QString noneOfTheseName(int value);

    // Translation in context "MPreferences".
    static QString tr(const char* text, const char* disambiguation = nullptr, int count = -1);

    // "GreatIntStyle": 1 square brackets, 2 hollow brackets, 3 floor brackets.
    qint32 greatIntStyle;
    // "CombinatoricsStyle": 0 subscripts, 1 function form.
    qint32 combinatoricsStyle;
    // "VectorStyle": 0 bold, 1 arrow.
    qint32 vectorStyle;
    // "LineThickness": the factor (1.0 normal); stored as a whole percentage.
    double lineThickness;
    // "MergeMethod": 0 similar questions together, 1 end to end, 2 ask each time.
    qint32 mergeMethod;
    // "Auto check for updates".
    qint32 autoCheckForUpdates;
    qint32 showNotifications;
    qint32 showTips;
    qint32 multiThreaded;
    // "Sort By": 0 index order, 1 suggested order.
    qint32 sortBy;
    // "UseHttps": 0 and 1 switch to HTTPS when TLS is available, 2 never.
    qint32 useHttps;
    qint32 plenartRememberEmail;
    qint32 plenartAutoSignOut;
    CString lastRunVersion;
    QDate lastUpdateCheck;
    QDate nextNotificationCheck;
};
