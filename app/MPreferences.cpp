/*
 * Moves the preferences between a record and the settings store, driven by tables that pair each
 * key with a pointer to its field. The constructor, setDefaults, load and save walk the same
 * tables, so a new row is covered by all of them; fields with types of their own are handled by
 * hand in each. load fills gaps from a fresh set of defaults and then normalises the coded
 * choices, which the name functions and chooseMergeMethod rely on. The overloads without a store
 * open the program's own and pass it on.
 */
#include "MPreferences.h"

#include "MHeading.h"
#include "MVersion.h"
#include "NumericHelpers.h"
#include "ProgramInfo.h"

#include <QCoreApplication>
#include <QSettings>
#include <QVariant>

namespace {

const char* const kGroup = "Defaults";

// The plain int preferences, in the order of the store's key list, with their defaults. The
// margins, texts, line thickness, "TightLayout" and the dates have types of their own.
struct IntKey
{
    // The literal name in the store, spaces included; under a changed name, values users have
    // already saved would no longer be found and would read as the default.
    const char* key;
    // May also point to a field inherited from MPreferenceValues, such as scramble, because a
    // pointer to a base member converts to one of the derived class.
    qint32 MPreferences::*field;
    qint32 defaultValue;
};

const IntKey kIntKeys[] = {
    {"GreatIntStyle", &MPreferences::greatIntStyle, 3},
    {"CombinatoricsStyle", &MPreferences::combinatoricsStyle, 0},
    {"VectorStyle", &MPreferences::vectorStyle, 0},
    {"Scramble", &MPreferences::scramble, 1},
    {"ShowReadOnlyNotice", &MPreferences::showReadOnlyNotice, 1},
    {"MergeMethod", &MPreferences::mergeMethod, 2},
    {"Auto check for updates", &MPreferences::autoCheckForUpdates, 1},
    {"ShowNotifications", &MPreferences::showNotifications, 1},
    {"ShowTips", &MPreferences::showTips, 1},
    {"MultiThreaded", &MPreferences::multiThreaded, 1},
    {"WarnOnHeadingClick", &MPreferences::warnOnHeadingClick, 1},
    {"Sort By", &MPreferences::sortBy, 0},
    {"UseHttps", &MPreferences::useHttps, 0},
    {"LargeToolbarIcons", &MPreferences::largeToolbarIcons, 0},
    {"DefaultPageSize", &MPreferences::defaultPageSize, 2},
    {"DefaultPageOrientation", &MPreferences::defaultPageOrientation, 0},
    {"NameLine", &MPreferences::nameLine, 1},
    {"DateLine", &MPreferences::dateLine, 1},
    {"PeriodLine", &MPreferences::periodLine, 1},
    {"Version", &MPreferences::version, 1},
    {"AdditionalLine", &MPreferences::additionalLine, 0},
    {"NumChoices", &MPreferences::numChoices, 4},
    {"NoneOfThese", &MPreferences::noneOfThese, 0},
    {"ShowPunchHoles", &MPreferences::showPunchHoles, 0},
    {"PageNum", &MPreferences::pageNum, 1},
    {"PlenartRememberEmail", &MPreferences::plenartRememberEmail, 1},
    {"PlenartAutoSignOut", &MPreferences::plenartAutoSignOut, 0},
};

struct MarginKey
{
    const char* key;
    qint32 MRect::*field;
    qint32 defaultValue; // 1/1440 inch
};

// In inches the defaults are 0.675 left, 0.4 top, 0.5 right and 0.3 bottom.
const MarginKey kMarginKeys[] = {
    {"Left", &MRect::left, 972},
    {"Top", &MRect::top, 576},
    {"Right", &MRect::right, 720},
    {"Bottom", &MRect::bottom, 432},
};

// Has no default column: most default texts are translated, so setDefaults has to build them at
// run time.
struct TextKey
{
    const char* key;
    CString MPreferences::*field;
};

const TextKey kTextKeys[] = {
    {"Letters", &MPreferences::letters},
    {"Subtitle", &MPreferences::subtitle},
    {"Title", &MPreferences::title},
    {"NameLineLabel", &MPreferences::nameLineLabel},
    {"DateLineLabel", &MPreferences::dateLineLabel},
    {"PeriodLineLabel", &MPreferences::periodLineLabel},
    {"AdditionalLineLabel", &MPreferences::additionalLineLabel},
    {"LastRunVersion", &MPreferences::lastRunVersion},
};

// QVariant's integer conversion: text that is no number reads as 0.
qint32 readInt(QSettings& store, const char* key, qint32 fallback)
{
    // The fallback serves an absent key only. A stored "abc" gives 0 even where the default is 3.
    return store.value(QLatin1String(key), fallback).toInt();
}

QString unknownOr(const char* name)
{
    return QString::fromLatin1(name ? name : "Unknown");
}

} // namespace

MPreferences::MPreferences()
{
    // The shared part starts at the program's defaults; this record starts empty.
    for (const IntKey& k : kIntKeys)
        this->*k.field = 0;
    for (const TextKey& k : kTextKeys)
        this->*k.field = CString();
    margins = MRect();
    lineThickness = 0;
    tightLayout = 0;
}

// The texts come out in the language whose translation is installed at the time of the call;
// without one, tr returns the English source text.
void MPreferences::setDefaults()
{
    for (const IntKey& k : kIntKeys)
        this->*k.field = k.defaultValue;
    for (const MarginKey& k : kMarginKeys)
        margins.*k.field = k.defaultValue;
    lineThickness = 1.0;
    tightLayout = 0;
    letters = "ABCDE";
    // The running edition's subject; this edition teaches geometry.
    subtitle = CString(tr("Geometry"));
    title = CString(tr("Assignment"));
    nameLineLabel = CString(tr("Name", "Name of student"));
    dateLineLabel = CString(tr("Date"));
    periodLineLabel = CString(tr("Period", "Period of school, ie period 2"));
    additionalLineLabel = CString();
    lastRunVersion = CString();
    lastUpdateCheck = QDate();
    nextNotificationCheck = QDate();
}

void MPreferences::load(QSettings& store)
{
    store.beginGroup(QLatin1String(kGroup));
    // Absent keys read as the defaults, never as what this record held before.
    MPreferences defaults;
    // Needed because a new record holds zeros and empty texts, which would otherwise become the
    // fallbacks.
    defaults.setDefaults();

    for (const IntKey& k : kIntKeys)
        this->*k.field = readInt(store, k.key, defaults.*k.field);
    for (const MarginKey& k : kMarginKeys)
        margins.*k.field = readInt(store, k.key, defaults.margins.*k.field);
    for (const TextKey& k : kTextKeys)
        this->*k.field =
            CString(store.value(QLatin1String(k.key), (defaults.*k.field).toQString()).toString());
    // The store holds whole percent: 1.25 is saved as 125 and read back as 125 / 100.0. The
    // divisor must stay a double, or the fraction would be cut off.
    lineThickness =
        readInt(store, "LineThickness", roundToInt(defaults.lineThickness * 100)) / 100.0;
    tightLayout = store.value(QLatin1String("TightLayout"), defaults.tightLayout == 1).toBool();
    lastUpdateCheck = store.value(QLatin1String("LastUpdateCheck"), QDate()).toDate();
    nextNotificationCheck = store.value(QLatin1String("NextNotificationCheck"), QDate()).toDate();
    // Closes the group opened above; left open, it would prefix every later key used on this
    // store.
    store.endGroup();

    // A bad value does not fall back to the default an absent key gets. With no "GreatIntStyle"
    // key the style is 3, but a stored 7 becomes 1; likewise a missing "MergeMethod" gives 2,
    // while a stored 9 gives 1 and so no question.
    if (greatIntStyle != 2 && greatIntStyle != 3)
        greatIntStyle = 1;
    combinatoricsStyle = combinatoricsStyle != 0 ? 1 : 0;
    vectorStyle = vectorStyle != 0 ? 1 : 0;
    sortBy = sortBy != 0 ? 1 : 0;
    if (useHttps != 1 && useHttps != 2)
        useHttps = 0;
    if (mergeMethod < 0 || mergeMethod > 2)
        mergeMethod = 1;
    if (noneOfThese != 0 && noneOfThese != 1)
        noneOfThese = 2;
}

void MPreferences::save(QSettings& store, const MVersion& runningVersion) const
{
    store.beginGroup(QLatin1String(kGroup));
    for (const IntKey& k : kIntKeys)
        store.setValue(QLatin1String(k.key), this->*k.field);
    for (const MarginKey& k : kMarginKeys)
        store.setValue(QLatin1String(k.key), margins.*k.field);
    for (const TextKey& k : kTextKeys) {
        // The row is recognised by its member pointer. The record itself is const and keeps the
        // version it loaded, so the previous run's version can still be read from it after saving.
        const CString value =
            k.field == &MPreferences::lastRunVersion ? runningVersion.print(2) : this->*k.field;
        store.setValue(QLatin1String(k.key), value.toQString());
    }
    store.setValue(QLatin1String("LineThickness"), roundToInt(lineThickness * 100));
    // Only 1 is saved as tight, matching the 0 or 1 that load and the layout page assign.
    store.setValue(QLatin1String("TightLayout"), tightLayout == 1);
    store.setValue(QLatin1String("LastUpdateCheck"), lastUpdateCheck);
    store.setValue(QLatin1String("NextNotificationCheck"), nextNotificationCheck);
    store.endGroup();
}

std::unique_ptr<QSettings> MPreferences::openNamedStore()
{
    return ProgramInfo::openSettingsStore();
}

void MPreferences::load()
{
    // The temporary store lives until the end of the full expression, so the reference stays valid
    // throughout the inner load.
    load(*openNamedStore());
}

void MPreferences::save(const MVersion& runningVersion) const
{
    // The store is written when the settings object goes out of use.
    save(*openNamedStore(), runningVersion);
}

MHeading* MPreferences::defaultHeading() const
{
    return MHeading::defaultFrom(*this);
}

// Returns 0 or 1 for a method and 3 for no merge choice; 2 never comes back, as it leads to the
// question. Without a prompter the result is the same as for a cancelled one.
qint32 MPreferences::chooseMergeMethod(const MergeMethodPrompter& ask)
{
    if (mergeMethod != 2)
        return mergeMethod;
    if (!ask)
        return 3;
    const MergeAnswer answer = ask();
    // Returns before "always" is looked at, so a cancelled question never changes the preference.
    if (!answer.accepted)
        return 3;
    const qint32 method = answer.method == 0 ? 0 : 1;
    // Starting from 2, an accepted answer of method 0 with "always" returns 0 and sets mergeMethod
    // to 0, so the next call returns 0 without asking. Without "always" the field stays 2 and the
    // question comes again.
    if (answer.always)
        mergeMethod = method;
    return method;
}

// These names are identifiers for the online service, so they are not passed through tr. The
// closing nullptr is what unknownOr turns into "Unknown".
QString MPreferences::greatIntStyleName(int value)
{
    return unknownOr(value == 1   ? "SingleBracket"
                     : value == 2 ? "HollowBracket"
                     : value == 3 ? "Floor"
                                  : nullptr);
}

QString MPreferences::combinatoricsStyleName(int value)
{
    return unknownOr(value == 0 ? "Subscript" : value == 1 ? "Function" : nullptr);
}

QString MPreferences::vectorStyleName(int value)
{
    return unknownOr(value == 0 ? "Bold" : value == 1 ? "Arrow" : nullptr);
}

QString MPreferences::noneOfTheseName(int value)
{
    return unknownOr(value == 0   ? "Never"
                     : value == 1 ? "Sometimes"
                     : value == 2 ? "Always"
                                  : nullptr);
}

// Supplies the tr that setDefaults calls, with the context fixed to the class name; translations
// filed under another context would not be found. A count of -1 means the text has no plural form.
QString MPreferences::tr(const char* text, const char* disambiguation, int count)
{
    return QCoreApplication::translate("MPreferences", text, disambiguation, count);
}
