// What the preferences derive: the default heading, the merge method (asked through a stand-in
// prompter) and the program's own named store.
#include "MHeading.h"
#include "MPreferences.h"
#include "MVersion.h"
#include "ProgramInfo.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

namespace {

MPreferences defaults()
{
    MPreferences p;
    p.setDefaults();
    return p;
}

} // namespace

TEST(PreferencesDerived, DefaultHeading)
{
    MPreferences p = defaults();
    p.subtitle = "Sub";
    p.title = "Tit";
    p.nameLineLabel = "N";
    p.dateLineLabel = "D";
    p.periodLineLabel = "P";
    p.additionalLineLabel = "A";
    p.nameLine = 1;
    p.dateLine = 0;
    p.periodLine = 7; // any non-zero value is on
    p.additionalLine = 0;
    p.version = 2;
    std::unique_ptr<MHeading> h(p.defaultHeading());
    EXPECT_EQ(h->subtitle, CString("Sub"));
    EXPECT_EQ(h->title, CString("Tit"));
    EXPECT_EQ(h->nameLabel, CString("N"));
    EXPECT_EQ(h->dateLabel, CString("D"));
    EXPECT_EQ(h->periodLabel, CString("P"));
    EXPECT_EQ(h->additionalLabel, CString("A"));
    EXPECT_EQ(h->version, 1);
    EXPECT_TRUE(h->includeName);
    EXPECT_FALSE(h->includeDate);
    EXPECT_TRUE(h->includePeriod);
    EXPECT_FALSE(h->includeAdditional);
    EXPECT_TRUE(h->includeVersion);

    // Two default headings of one record compare equal: the document keeps its heading then.
    std::unique_ptr<MHeading> again(p.defaultHeading());
    EXPECT_TRUE(again->isEqual(*h));
}

TEST(PreferencesDerived, ChooseMergeMethod)
{
    using Answer = MPreferences::MergeAnswer;
    const struct
    {
        const char* what;
        int stored;
        bool accepted;
        int method;
        bool always;
        int result;
        int storedAfter;
        int asked;
    } cases[] = {
        {"stored 0 is used without asking", 0, true, 1, true, 0, 0, 0},
        {"stored 1 is used without asking", 1, true, 0, true, 1, 1, 0},
        {"cancelled", 2, false, 0, true, 3, 2, 1},
        {"group together, this time", 2, true, 0, false, 0, 2, 1},
        {"end to end, this time", 2, true, 1, false, 1, 2, 1},
        {"group together, always", 2, true, 0, true, 0, 0, 1},
        {"end to end, always", 2, true, 1, true, 1, 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        MPreferences p = defaults();
        p.mergeMethod = c.stored;
        int asked = 0;
        const int result = p.chooseMergeMethod([&] {
            ++asked;
            Answer a;
            a.accepted = c.accepted;
            a.method = c.method;
            a.always = c.always;
            return a;
        });
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(p.mergeMethod, c.storedAfter);
        EXPECT_EQ(asked, c.asked);
    }
    MPreferences p = defaults();
    ASSERT_EQ(p.mergeMethod, 2);
    EXPECT_EQ(p.chooseMergeMethod(nullptr), 3) << "no way to ask counts as cancelled";
}

namespace {

// Puts the run's own settings folder back when a test that moved it ends, however it ends; the
// tests after it would otherwise write into a folder already removed, which nothing cleans up.
class SettingsFolderScope
{
public:
    SettingsFolderScope()
        : m_folder(QFileInfo(QFileInfo(QSettings(QSettings::NativeFormat, QSettings::UserScope,
                                                 QStringLiteral("o"), QStringLiteral("a"))
                                           .fileName())
                                 .absolutePath())
                       .absolutePath())
    {
    }
    ~SettingsFolderScope()
    {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_folder);
    }

private:
    QString m_folder;
};

} // namespace

// The named store is the organisation's store for the application name; pointed at a temporary
// folder here so the user's own settings stay untouched.
TEST(PreferencesDerived, NamedStore)
{
    SettingsFolderScope runFolder;
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString organisation = QCoreApplication::organizationName();
    const QString application = QCoreApplication::applicationName();
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.path());
    ProgramInfo info;
    info.initialise();

    {
        auto store = MPreferences::openNamedStore();
        EXPECT_EQ(store->organizationName(), QString("Quenby Software"));
        EXPECT_EQ(store->applicationName(), QString("Ondrel Geometry"));
        EXPECT_TRUE(store->fileName().startsWith(dir.path()));
    }

    MPreferences p = defaults();
    p.mergeMethod = 0;
    p.useHttps = 0;
    p.save(info.m_version);
    MPreferences back;
    back.load();
    EXPECT_EQ(back.mergeMethod, 0);
    EXPECT_EQ(back.lastRunVersion, CString("2.52"));
    EXPECT_TRUE(MPreferences::openNamedStore()->contains("Defaults/UseHttps"));

    QCoreApplication::setOrganizationName(organisation);
    QCoreApplication::setApplicationName(application);
}
