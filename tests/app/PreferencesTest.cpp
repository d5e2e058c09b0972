// The preferences record: defaults, the store under "Defaults", range rules for stored values.
#include "MPreferences.h"

#include "MVersion.h"

#include <gtest/gtest.h>

#include <QSettings>
#include <QTemporaryDir>

#include <memory>

namespace {

// A private INI store per test; the user's own settings are never touched.
class PreferencesStore : public ::testing::Test
{
protected:
    // googletest skips the test body when SetUp fails fatally, so no test runs with an empty
    // m_path. The file itself does not exist yet; the first write through store() creates it, so a
    // test begins with no keys at all.
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_path = m_dir.filePath("preferences.ini");
    }

    // Each call opens a new QSettings on the same file. Its destructor writes pending changes out,
    // so a value set through one handle is there for the next one and for the file.
    std::unique_ptr<QSettings> store() const
    {
        return std::make_unique<QSettings>(m_path, QSettings::IniFormat);
    }

    // Writes under the group that load and save use, bypassing save: "NumChoices" goes to
    // "Defaults/NumChoices". Tests can so plant texts and out-of-range numbers that a record would
    // not produce.
    void storeValue(const QString& key, const QVariant& value) const
    {
        auto settings = store();
        settings->setValue("Defaults/" + key, value);
    }

    // An absent key gives an invalid QVariant, whose toInt() is 0. Where 0 is also a legal value,
    // ask stored() first to tell the two apart.
    QVariant storedValue(const QString& key) const { return store()->value("Defaults/" + key); }
    bool stored(const QString& key) const { return store()->contains("Defaults/" + key); }

    // The record is not given setDefaults() first, so whatever a test finds in it has to come from
    // load.
    MPreferences loaded() const
    {
        MPreferences p;
        auto settings = store();
        p.load(*settings);
        return p;
    }

    // The running version is passed apart from the record because save writes that one under
    // "LastRunVersion", not p.lastRunVersion.
    void save(const MPreferences& p, const MVersion& running = MVersion(2, 52, 0, 0)) const
    {
        auto settings = store();
        p.save(*settings, running);
    }

    // googletest builds a new fixture for each test, so each has its own directory, which
    // QTemporaryDir deletes with its contents when the fixture goes.
    QTemporaryDir m_dir;
    QString m_path;
};

// Construction alone does not give these values: a new record still has empty texts, as the end of
// DefaultsTable shows.
MPreferences defaults()
{
    MPreferences p;
    p.setDefaults();
    return p;
}

// Every field, so that a field forgotten by load or save shows up by name.
void expectSame(const MPreferences& a, const MPreferences& b)
{
// The # operator turns the argument into text, so a failure names even a nested field such as
// margins.left. EXPECT_EQ does not stop the function, so one run lists every field that differs.
// The list is kept by hand: a field added to the record is compared only once it has a line here.
#define SAME(field) EXPECT_EQ(a.field, b.field) << #field
    SAME(greatIntStyle);
    SAME(combinatoricsStyle);
    SAME(vectorStyle);
    // Compared with plain ==, not within a tolerance: 1.4 stored as 140 must come back as the very
    // same double, which 140 / 100.0 gives.
    SAME(lineThickness);
    SAME(letters);
    SAME(tightLayout);
    SAME(scramble);
    SAME(showReadOnlyNotice);
    SAME(mergeMethod);
    SAME(autoCheckForUpdates);
    SAME(showNotifications);
    SAME(showTips);
    SAME(multiThreaded);
    SAME(warnOnHeadingClick);
    SAME(sortBy);
    SAME(useHttps);
    SAME(largeToolbarIcons);
    SAME(defaultPageSize);
    SAME(defaultPageOrientation);
    SAME(margins.left);
    SAME(margins.top);
    SAME(margins.right);
    SAME(margins.bottom);
    SAME(subtitle);
    SAME(title);
    SAME(nameLineLabel);
    SAME(dateLineLabel);
    SAME(periodLineLabel);
    SAME(additionalLineLabel);
    SAME(nameLine);
    SAME(dateLine);
    SAME(periodLine);
    SAME(version);
    SAME(additionalLine);
    SAME(numChoices);
    SAME(noneOfThese);
    SAME(showPunchHoles);
    SAME(pageNum);
    SAME(plenartRememberEmail);
    SAME(plenartAutoSignOut);
    SAME(lastRunVersion);
    SAME(lastUpdateCheck);
    SAME(nextNotificationCheck);
#undef SAME
}

} // namespace

TEST(Preferences, DefaultsTable)
{
    const MPreferences p = defaults();
    // The rows copy the fields into one common type, so a single loop can check them. The key only
    // labels a failure here; no store is opened in this test.
    const struct
    {
        const char* key;
        qint32 value;
        qint32 expected;
    } ints[] = {
        {"GreatIntStyle", p.greatIntStyle, 3},
        {"CombinatoricsStyle", p.combinatoricsStyle, 0},
        {"VectorStyle", p.vectorStyle, 0},
        {"TightLayout", p.tightLayout, 0},
        {"Scramble", p.scramble, 1},
        {"ShowReadOnlyNotice", p.showReadOnlyNotice, 1},
        {"MergeMethod", p.mergeMethod, 2},
        {"Auto check for updates", p.autoCheckForUpdates, 1},
        {"ShowNotifications", p.showNotifications, 1},
        {"ShowTips", p.showTips, 1},
        {"MultiThreaded", p.multiThreaded, 1},
        {"WarnOnHeadingClick", p.warnOnHeadingClick, 1},
        {"Sort By", p.sortBy, 0},
        {"UseHttps", p.useHttps, 0},
        {"LargeToolbarIcons", p.largeToolbarIcons, 0},
        {"DefaultPageSize", p.defaultPageSize, 2},
        {"DefaultPageOrientation", p.defaultPageOrientation, 0},
        {"Left", p.margins.left, 972},
        {"Top", p.margins.top, 576},
        {"Right", p.margins.right, 720},
        {"Bottom", p.margins.bottom, 432},
        {"NameLine", p.nameLine, 1},
        {"DateLine", p.dateLine, 1},
        {"PeriodLine", p.periodLine, 1},
        {"Version", p.version, 1},
        {"AdditionalLine", p.additionalLine, 0},
        {"NumChoices", p.numChoices, 4},
        {"NoneOfThese", p.noneOfThese, 0},
        {"ShowPunchHoles", p.showPunchHoles, 0},
        {"PageNum", p.pageNum, 1},
        {"PlenartRememberEmail", p.plenartRememberEmail, 1},
        {"PlenartAutoSignOut", p.plenartAutoSignOut, 0},
    };
    for (const auto& c : ints)
        EXPECT_EQ(c.value, c.expected) << c.key;
    EXPECT_DOUBLE_EQ(p.lineThickness, 1.0);
    EXPECT_EQ(p.letters, CString("ABCDE"));
    EXPECT_EQ(p.subtitle, CString("Geometry"));
    EXPECT_EQ(p.title, CString("Assignment"));
    EXPECT_EQ(p.nameLineLabel, CString("Name"));
    EXPECT_EQ(p.dateLineLabel, CString("Date"));
    EXPECT_EQ(p.periodLineLabel, CString("Period"));
    EXPECT_TRUE(p.additionalLineLabel.isEmpty());
    EXPECT_TRUE(p.lastRunVersion.isEmpty());
    EXPECT_TRUE(p.lastUpdateCheck.isNull());
    EXPECT_TRUE(p.nextNotificationCheck.isNull());

    // Without setDefaults() the texts are empty and the date is null. "ABCDE" and "Geometry"
    // therefore come from setDefaults(), not from the constructor.
    const MPreferences fresh;
    EXPECT_TRUE(fresh.letters.isEmpty());
    EXPECT_TRUE(fresh.subtitle.isEmpty());
    EXPECT_TRUE(fresh.lastUpdateCheck.isNull());
}

// Absent keys take the defaults, whatever the record held before.
TEST_F(PreferencesStore, EmptyStoreLoadsTheDefaults)
{
    // The four values set below differ from the defaults (2 against 4 choices, 2.0 against 1.0
    // thickness), so a load that merely skipped absent keys would leave them standing and fail.
    MPreferences p = defaults();
    p.numChoices = 2;
    p.letters = "VWXYZ";
    p.lineThickness = 2.0;
    p.lastUpdateCheck = QDate(2020, 1, 2);
    // Loads into the used record p. The helper loaded() would start from a new one and could not
    // show leftovers.
    auto settings = store();
    p.load(*settings);
    expectSame(p, defaults());
}

TEST_F(PreferencesStore, RoundTripOfEveryField)
{
    // Each field set below gets a value other than its default. If save or load dropped one, load
    // would fall back to the default and the comparison would name the field.
    MPreferences p = defaults();
    p.greatIntStyle = 2;
    p.combinatoricsStyle = 1;
    p.vectorStyle = 1;
    p.lineThickness = 1.4;
    p.letters = "FGHJKABCDE";
    p.tightLayout = 1;
    p.scramble = 0;
    p.showReadOnlyNotice = 0;
    p.mergeMethod = 0;
    p.autoCheckForUpdates = 0;
    p.showNotifications = 0;
    p.showTips = 0;
    p.multiThreaded = 0;
    p.warnOnHeadingClick = 0;
    p.sortBy = 1;
    p.useHttps = 2;
    p.largeToolbarIcons = 1;
    p.defaultPageSize = 0;
    p.defaultPageOrientation = 1;
    // Four different numbers, so two sides exchanged between save and load would not go unnoticed.
    p.margins = MRect(1, 2, 3, 4);
    // The bytes are UTF-8 for a text with two accented letters, which must survive the INI file.
    // Each \xa9 is followed by a letter that is no hex digit (o, then t), so the escape ends where
    // it should.
    p.subtitle = "G\xc3\xa9om\xc3\xa9trie";
    p.title = "Devoir";
    p.nameLineLabel = "Nom";
    // An empty text differs from an absent key: it must be read back as empty and not turn into
    // the default "Date".
    p.dateLineLabel = "";
    p.periodLineLabel = "P";
    p.additionalLineLabel = "Teacher";
    p.nameLine = 0;
    p.dateLine = 0;
    p.periodLine = 0;
    p.version = 0;
    p.additionalLine = 1;
    p.numChoices = 5;
    p.noneOfThese = 1;
    p.showPunchHoles = 1;
    p.pageNum = 0;
    p.plenartRememberEmail = 0;
    p.plenartAutoSignOut = 1;
    // A leap day, valid only because 2024 is a leap year.
    p.lastUpdateCheck = QDate(2024, 2, 29);
    p.nextNotificationCheck = QDate(2024, 3, 7);
    save(p);

    // p still has the empty lastRunVersion from the defaults, since save takes it by const
    // reference. Only the expected copy is changed to what the file now holds.
    MPreferences expected = p;
    expected.lastRunVersion = "2.52"; // the running version, not the record's text
    expectSame(loaded(), expected);
}

TEST_F(PreferencesStore, StoredValuesOutOfRangeAreBroughtBack)
{
    // A value outside its range goes to a fixed substitute, which need not be the default: a
    // stored GreatIntStyle of 0 or 9 becomes 1 although the default is 3, and a MergeMethod of 5
    // or -1 becomes 1 although the default is 2. The rows with legal values make sure that those
    // pass through unchanged.
    const struct
    {
        const char* key;
        QVariant stored;
        // A pointer to member lets each row name the field it checks, so one loop serves fields of
        // the same type.
        qint32 MPreferences::*field;
        qint32 expected;
    } cases[] = {
        {"GreatIntStyle", 0, &MPreferences::greatIntStyle, 1},
        {"GreatIntStyle", 3, &MPreferences::greatIntStyle, 3},
        {"GreatIntStyle", 2, &MPreferences::greatIntStyle, 2},
        {"GreatIntStyle", 9, &MPreferences::greatIntStyle, 1},
        {"CombinatoricsStyle", 5, &MPreferences::combinatoricsStyle, 1},
        {"VectorStyle", -1, &MPreferences::vectorStyle, 1},
        {"Sort By", 3, &MPreferences::sortBy, 1},
        {"UseHttps", 2, &MPreferences::useHttps, 2},
        {"UseHttps", 1, &MPreferences::useHttps, 1},
        {"UseHttps", 5, &MPreferences::useHttps, 0},
        {"MergeMethod", 0, &MPreferences::mergeMethod, 0},
        {"MergeMethod", 5, &MPreferences::mergeMethod, 1},
        {"MergeMethod", -1, &MPreferences::mergeMethod, 1},
        {"NoneOfThese", 7, &MPreferences::noneOfThese, 2},
        {"NoneOfThese", 1, &MPreferences::noneOfThese, 1},
        {"NoneOfThese", -3, &MPreferences::noneOfThese, 2},
        {"NumChoices", 9, &MPreferences::numChoices, 9},       // taken as read
        {"NumChoices", "three", &MPreferences::numChoices, 0}, // no number reads as 0
        {"TightLayout", true, &MPreferences::tightLayout, 1},
        {"TightLayout", "false", &MPreferences::tightLayout, 0},
    };
    for (const auto& c : cases) {
        // Removes the key of the row before, so each load sees one planted key and takes defaults
        // for the rest.
        store()->clear();
        storeValue(c.key, c.stored);
        // c.field is evaluated first and then applied to the record that loaded() returns, so the
        // line reads the row's field from a fresh load.
        EXPECT_EQ(loaded().*c.field, c.expected) << c.key << " stored as " << c.stored.toString();
    }
}

TEST_F(PreferencesStore, LineThicknessIsAWholePercentage)
{
    MPreferences p = defaults();
    p.lineThickness = 1.4;
    save(p);
    // Compares the stored text, so a fraction such as "1.4" or "140.0" in the file would fail even
    // if it read back correctly.
    EXPECT_EQ(storedValue("LineThickness").toString(), QString("140"));
    EXPECT_DOUBLE_EQ(loaded().lineThickness, 1.4);

    // Planted directly, to check reading apart from writing. A whole-number division would lose
    // the fraction here and give 1.
    storeValue("LineThickness", 125);
    EXPECT_DOUBLE_EQ(loaded().lineThickness, 1.25);

    p.lineThickness = 1.005; // 100.49999...: rounds to the nearest whole percentage
    save(p);
    EXPECT_EQ(storedValue("LineThickness").toInt(), 100);
}

// "UseHttps" is always written, 0 included: a 0 the user chose must replace a stored 2.
TEST_F(PreferencesStore, UseHttpsIsAlwaysWritten)
{
    for (const int value : {0, 1, 2}) {
        SCOPED_TRACE(value);
        // The planted value always differs from the one saved next: 0 before saving 2, and 2
        // before saving 0 or 1. A save that skipped the key would leave the planted value and
        // fail.
        storeValue("UseHttps", value == 2 ? 0 : 2);
        MPreferences p = defaults();
        p.useHttps = value;
        save(p);
        // Must come before the value check: a missing key also reads as 0, which would let the
        // pass with value 0 succeed without anything written.
        ASSERT_TRUE(stored("UseHttps"));
        EXPECT_EQ(storedValue("UseHttps").toInt(), value);
        EXPECT_EQ(loaded().useHttps, value);
    }
}

TEST_F(PreferencesStore, LastRunVersionIsTheRunningVersion)
{
    // Load hands the older text over as it stands, so a caller can see which version ran last
    // until the next save replaces it.
    storeValue("LastRunVersion", "1.07");
    MPreferences p = loaded();
    EXPECT_EQ(p.lastRunVersion, CString("1.07"));
    // The record still says "1.07" here, yet the file must end with "2.52". The two trailing zeros
    // of the version are not written.
    save(p, MVersion(2, 52, 0, 0));
    EXPECT_EQ(storedValue("LastRunVersion").toString(), QString("2.52"));
}

TEST_F(PreferencesStore, DatesStayNullOrValid)
{
    // The default dates are null. Saving them must not leave something in the file that reads back
    // as a real date.
    MPreferences p = defaults();
    save(p);
    EXPECT_TRUE(loaded().lastUpdateCheck.isNull());

    // Text that is no date reads as null instead of failing the load, and does not disturb the
    // other date. "2024-05-06" is year, month, day, hence 6 May.
    storeValue("LastUpdateCheck", "not a date");
    storeValue("NextNotificationCheck", "2024-05-06");
    const MPreferences read = loaded();
    EXPECT_TRUE(read.lastUpdateCheck.isNull());
    EXPECT_EQ(read.nextNotificationCheck, QDate(2024, 5, 6));
}

TEST(Preferences, ValueNames)
{
    const struct
    {
        // An ordinary function pointer can hold these because the name functions are static
        // members; no record is needed to call them.
        QString (*name)(int);
        int value;
        const char* expected;
    } cases[] = {
        {&MPreferences::greatIntStyleName, 1, "SingleBracket"},
        {&MPreferences::greatIntStyleName, 2, "HollowBracket"},
        {&MPreferences::greatIntStyleName, 3, "Floor"},
        {&MPreferences::greatIntStyleName, 0, "Unknown"},
        {&MPreferences::combinatoricsStyleName, 0, "Subscript"},
        {&MPreferences::combinatoricsStyleName, 1, "Function"},
        {&MPreferences::combinatoricsStyleName, 2, "Unknown"},
        {&MPreferences::vectorStyleName, 0, "Bold"},
        {&MPreferences::vectorStyleName, 1, "Arrow"},
        {&MPreferences::vectorStyleName, -1, "Unknown"},
        {&MPreferences::noneOfTheseName, 0, "Never"},
        {&MPreferences::noneOfTheseName, 1, "Sometimes"},
        {&MPreferences::noneOfTheseName, 2, "Always"},
        {&MPreferences::noneOfTheseName, 3, "Unknown"},
    };
    // Values on either side of a range give "Unknown". The ranges do not start alike: 0 is unknown
    // for greatIntStyleName but "Subscript" for combinatoricsStyleName.
    for (const auto& c : cases)
        EXPECT_EQ(c.name(c.value), QString(c.expected)) << c.value;
}

TEST(Preferences, ToolbarIconSizes)
{
    MPreferences p = defaults();
    // The small icons do not grow with the argument: 2.0 gives 15 pixels, while 1.0 and 1.5 give
    // 16. The large ones do, from 30 to 40.
    EXPECT_EQ(p.toolbarIconSize(2.0), QSize(15, 15));
    EXPECT_EQ(p.toolbarIconSize(1.0), QSize(16, 16));
    EXPECT_EQ(p.toolbarIconSize(1.5), QSize(16, 16));
    // Changed on the same record, so the size has to be worked out from the field at each call.
    p.largeToolbarIcons = 1;
    EXPECT_EQ(p.toolbarIconSize(2.0), QSize(40, 40));
    EXPECT_EQ(p.toolbarIconSize(1.0), QSize(30, 30));
}
