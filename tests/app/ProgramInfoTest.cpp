// The edition's identity: the table rows, the file-dialog filters and the online-service block.
#include "ProgramInfo.h"

#include "MNetworkSettings.h"

#include <QCoreApplication>
#include <QSettings>
#include <QStringList>
#include <gtest/gtest.h>

TEST(ProgramInfo, FreshRecordIsEmpty)
{
    const ProgramInfo info;
    // Edition 0 is also the number of an unknown product, but here the name is still empty;
    // "Unknown product" appears only after setEdition().
    EXPECT_EQ(info.m_edition, 0);
    EXPECT_TRUE(info.m_name.isEmpty());
    EXPECT_EQ(info.m_version, MVersion(0, 0, 0, 1));
    EXPECT_TRUE(info.m_openFilters.isEmpty());
}

TEST(ProgramInfo, EditionTable)
{
    // Editions 1 to 6 are known. The rows for 0 and 7 stand just outside that range and must both
    // give the unknown product.
    const struct
    {
        int edition;
        const char* name;
        const char* subject;
        const char* extension;
        const char* updateFile;
        // Null means that setEdition() has no page for the edition and must leave m_updatePageUrl
        // as it was.
        const char* updatePath;
        bool hasCode;
    } rows[] = {
        {1, "Ondrel Pre-Algebra", "Pre-Algebra", "wy-qxp", "/updates/QXP-X.txt",
         "/update/qxpsingleupdates.html", true},
        {2, "Ondrel Algebra 1", "Algebra 1", "wy-qx1", "/updates/QX1-X.txt",
         "/update/qx1singleupdates.html", true},
        {3, "Ondrel Geometry", "Geometry", "wy-vq", "/updates/VYT-X.txt",
         "/update/vytsingleupdates.html", true},
        {4, "Ondrel Algebra 2", "Algebra 2", "wy-qx2", "/updates/QX2-X.txt",
         "/update/qx2singleupdates.html", true},
        {5, "Ondrel Precalculus", "Precalculus", "wy-zoj", "/updates/ZOJ-X.txt",
         "/update/zojsingleupdates.html", true},
        {6, "Ondrel Calculus", "Calculus", "wy-zq", "/updates/ZUQ-X.txt",
         "/update/zuqsingleupdates.html", true},
        {0, "Unknown product", "Unknown product", "wy-err", "", nullptr, false},
        {7, "Unknown product", "Unknown product", "wy-err", "", nullptr, false},
    };
    QStringList codes;
    for (const auto& r : rows) {
        SCOPED_TRACE(r.edition);
        ProgramInfo info;
        // A marker set beforehand: known editions must overwrite it, unknown ones must keep it. An
        // empty start could not tell "left alone" from "cleared".
        info.m_updatePageUrl = QStringLiteral("kept");
        info.setEdition(r.edition);
        EXPECT_EQ(info.m_edition, r.edition);
        EXPECT_EQ(info.m_name, CString(r.name));
        EXPECT_EQ(info.m_displayName, QString(r.name));
        EXPECT_EQ(info.m_subject, CString(r.subject));
        EXPECT_EQ(info.m_displaySubject, QString(r.subject));
        EXPECT_EQ(info.m_fileExtension, QString(r.extension));
        EXPECT_EQ(info.m_updateFile, QString(r.updateFile));
        EXPECT_EQ(info.m_updatePageUrl,
                  r.updatePath ? ProgramInfo::makerWebHost() + r.updatePath : QString("kept"));
        const QString code = QString::fromUtf8(info.editionCode().text());
        // A known edition has a code of two characters, an unknown one has an empty code.
        EXPECT_EQ(code.size(), r.hasCode ? 2 : 0);
        if (r.hasCode)
            codes << code;
    }
    // Six codes were collected, so if two editions shared one, fewer than six would remain.
    codes.removeDuplicates();
    EXPECT_EQ(codes.size(), 6) << "each edition has its own code";
}

// The maker's host is a setting: a test server or mirror stands in through it, once the start-up
// has installed the network settings' reader.
TEST(ProgramInfo, WebHostIsASetting)
{
    MNetworkSettings::installMakerWebHost();
    // Read before the setting is written, as the value that must return once the setting is
    // removed.
    const QString host = ProgramInfo::makerWebHost();
    EXPECT_TRUE(host.startsWith(QLatin1String("https://")));
    // Must be stored before setEdition(), which builds the page address at that moment. The path
    // is joined straight on and starts with a slash, so the host is given without one at its end.
    QSettings().setValue(QStringLiteral("Online/WebHost"), QStringLiteral("http://localhost:8080"));
    ProgramInfo info;
    info.setEdition(3);
    EXPECT_EQ(info.m_updatePageUrl, QString("http://localhost:8080/update/vytsingleupdates.html"));
    QSettings().remove(QStringLiteral("Online/WebHost"));
    // The host comes back with no new installation, so the reader looks at the settings on each
    // call.
    EXPECT_EQ(ProgramInfo::makerWebHost(), host);
    // The reader is shared by the whole process. Left in place, it would make the tests that
    // follow depend on the settings store.
    ProgramInfo::setMakerWebHostSource(nullptr);
}

// Without an installed reader (a tool or a test that never starts the program) the update pages
// stay on the maker's own host whatever the store says.
TEST(ProgramInfo, WebHostWithoutReaderIsTheMakersOwn)
{
    // Cleared here as well, so the result does not depend on which tests ran before.
    ProgramInfo::setMakerWebHostSource(nullptr);
    QSettings().setValue(QStringLiteral("Online/WebHost"), QStringLiteral("http://localhost:8080"));
    ProgramInfo info;
    info.setEdition(3);
    // The page address was built while the setting was still stored, so the check of
    // m_updatePageUrl below is the one that shows the setting being ignored. Removing it before
    // the checks keeps the store clear for later tests.
    QSettings().remove(QStringLiteral("Online/WebHost"));
    EXPECT_EQ(ProgramInfo::makerWebHost(), QString("https://www.quenbysoftware.com"));
    EXPECT_EQ(info.m_updatePageUrl,
              QString("https://www.quenbysoftware.com/update/vytsingleupdates.html"));
}

TEST(ProgramInfo, FiltersOfThisEdition)
{
    ProgramInfo info;
    info.setEdition(3);
    // Saving offers the one current extension. Opening also accepts the shorter "*.vq", but only
    // in this edition's own entry and in the combined one.
    EXPECT_EQ(info.m_saveFilter, QString("Ondrel Geometry (*.wy-vq)"));
    // Two semicolons separate the entries of a Qt file filter. The order matters to the user, as a
    // dialog offers the first entry by default: the own edition leads, the other five follow in
    // table order, and the two wide ones close the list.
    EXPECT_EQ(info.m_openFilters.split(";;"),
              QStringList({"Ondrel Geometry (*.wy-vq *.vq)", "Ondrel Pre-Algebra (*.wy-qxp)",
                           "Ondrel Algebra 1 (*.wy-qx1)", "Ondrel Algebra 2 (*.wy-qx2)",
                           "Ondrel Precalculus (*.wy-zoj)", "Ondrel Calculus (*.wy-zq)",
                           "All Quenby Software files (*.wy-vq *.vq *.wy-qxp *.wy-qx1 "
                           "*.wy-qx2 *.wy-zoj *.wy-zq)",
                           "All files (*.*)"}));
}

TEST(ProgramInfo, FiltersOfOtherEditions)
{
    // Edition 1 has a second, shorter extension in its own entry, as edition 3 does; 5 and 6 have
    // just one.
    const struct
    {
        int edition;
        const char* saveFilter;
        const char* firstOpenFilter;
    } cases[] = {
        {1, "Ondrel Pre-Algebra (*.wy-qxp)", "Ondrel Pre-Algebra (*.wy-qxp *.qxp)"},
        {5, "Ondrel Precalculus (*.wy-zoj)", "Ondrel Precalculus (*.wy-zoj)"},
        {6, "Ondrel Calculus (*.wy-zq)", "Ondrel Calculus (*.wy-zq)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.edition);
        ProgramInfo info;
        info.setEdition(c.edition);
        EXPECT_EQ(info.m_saveFilter, QString(c.saveFilter));
        const QStringList filters = info.m_openFilters.split(";;");
        // One own entry, five other editions and the two wide entries make 8.
        ASSERT_EQ(filters.size(), 8);
        EXPECT_EQ(filters.first(), QString(c.firstOpenFilter));
    }

    // No edition matches 9, so none is left out of the siblings. Entry 0 is empty, 1 to 6 are the
    // editions, and index 7 is the combined entry, which here has no shorter extension.
    ProgramInfo unknown;
    unknown.setEdition(9);
    EXPECT_TRUE(unknown.m_saveFilter.isEmpty());
    const QStringList filters = unknown.m_openFilters.split(";;");
    ASSERT_EQ(filters.size(), 9) << "an empty own entry, six siblings, the two All entries";
    EXPECT_TRUE(filters.first().isEmpty());
    EXPECT_EQ(filters.at(7), QString("All Quenby Software files (*.wy-qxp *.wy-qx1 *.wy-vq "
                                     "*.wy-qx2 *.wy-zoj *.wy-zq)"));
}

TEST(ProgramInfo, InitialiseNamesTheApplication)
{
    // initialise() changes these names for the whole process, and a plain QSettings() picks its
    // store by them. They are kept so that they can be put back at the end.
    const QString organisation = QCoreApplication::organizationName();
    const QString application = QCoreApplication::applicationName();
    ProgramInfo info;
    info.initialise();
    EXPECT_EQ(info.m_edition, 3);
    EXPECT_EQ(info.m_version.print(2), CString("2.52"));
    EXPECT_EQ(QCoreApplication::organizationName(), QString("Quenby Software"));
    EXPECT_EQ(QCoreApplication::applicationName(), QString("Ondrel Geometry"));

    const QJsonObject appInfo = info.appInfoJson();
    EXPECT_EQ(appInfo.size(), 3);
    EXPECT_EQ(appInfo.value("OS").toString(), QString("Win"));
    EXPECT_EQ(appInfo.value("Product").toString(), QString::fromUtf8(info.editionCode().text()));
    // Version 2.52 becomes one whole number, 2 * 10000 + 52 * 100 = 25200. It must be a JSON
    // number, since toInt() gives 0 for a text.
    EXPECT_EQ(appInfo.value("ProductVer").toInt(), 25200);

    // The checks above are all EXPECT, which carry on after a failure, so the names are put back
    // even when one of them fails.
    QCoreApplication::setOrganizationName(organisation);
    QCoreApplication::setApplicationName(application);
}
