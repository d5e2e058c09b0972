/*
 * Describes the running edition: its names, file extensions, dialog filters, update locations and
 * version, taken from a table with one row per edition. setEditionIdentity fixes the version and
 * edition number, setEdition derives the other fields from the row, and initialise runs both
 * before giving Qt the application's names. The settings store depends on those names, so it is
 * opened after initialise. The web host comes from a replaceable source shared by the whole
 * process.
 */
#include "ProgramInfo.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QSettings>
#include <QStringList>

#include <atomic>

namespace {

// Counted from 1, as editionRow expects: 3 is the third row, "Ondrel Geometry".
const int kThisEdition = 3;

// Null until setMakerWebHostSource is called; makerWebHost then falls back to the built-in host.
// Atomic, so that it can be installed while another thread reads it.
std::atomic<ProgramInfo::MakerWebHostSource> makerWebHostSource{nullptr};

// One row of kEditions. A row's position is its edition number less one, so inserting or
// reordering rows changes which edition a number means.
struct Edition
{
    const char* name;
    const char* subject;
    const char* extension;
    const char* olderExtension; // null: none
    const char* updateFile;
    const char* updatePage;
    const char* code;
};

// Names are translated in context "ProgramInfo" (marked here for the translation tools).
const Edition kEditions[] = {
    {QT_TRANSLATE_NOOP("ProgramInfo", "Ondrel Pre-Algebra"),
     QT_TRANSLATE_NOOP("ProgramInfo", "Pre-Algebra"), "wy-qxp", "qxp", "/updates/QXP-X.txt",
     "/update/qxpsingleupdates.html", "PA"},
    {QT_TRANSLATE_NOOP("ProgramInfo", "Ondrel Algebra 1"),
     QT_TRANSLATE_NOOP("ProgramInfo", "Algebra 1"), "wy-qx1", "qx1", "/updates/QX1-X.txt",
     "/update/qx1singleupdates.html", "A1"},
    {QT_TRANSLATE_NOOP("ProgramInfo", "Ondrel Geometry"),
     QT_TRANSLATE_NOOP("ProgramInfo", "Geometry"), "wy-vq", "vq", "/updates/VYT-X.txt",
     "/update/vytsingleupdates.html", "GE"},
    {QT_TRANSLATE_NOOP("ProgramInfo", "Ondrel Algebra 2"),
     QT_TRANSLATE_NOOP("ProgramInfo", "Algebra 2"), "wy-qx2", "qx2", "/updates/QX2-X.txt",
     "/update/qx2singleupdates.html", "A2"},
    {QT_TRANSLATE_NOOP("ProgramInfo", "Ondrel Precalculus"),
     QT_TRANSLATE_NOOP("ProgramInfo", "Precalculus"), "wy-zoj", nullptr, "/updates/ZOJ-X.txt",
     "/update/zojsingleupdates.html", "PC"},
    {QT_TRANSLATE_NOOP("ProgramInfo", "Ondrel Calculus"),
     QT_TRANSLATE_NOOP("ProgramInfo", "Calculus"), "wy-zq", nullptr, "/updates/ZUQ-X.txt",
     "/update/zuqsingleupdates.html", "CA"},
};
const int kEditionCount = int(sizeof(kEditions) / sizeof(kEditions[0]));

const Edition* editionRow(int edition)
{
    // Edition 1 is the first row and 6 the last; 0, 7 or a negative number gives null, which
    // callers have to handle.
    return edition >= 1 && edition <= kEditionCount ? &kEditions[edition - 1] : nullptr;
}

// name (*.ext)
QString saveFilterOf(const Edition& e)
{
    return ProgramInfo::tr(e.name) + QLatin1String(" (*.") + QLatin1String(e.extension) +
           QLatin1Char(')');
}

// name (*.ext *.older); the save filter for an edition without an older extension.
QString openFilterOf(const Edition& e)
{
    if (!e.olderExtension)
        return saveFilterOf(e);
    // For Geometry, untranslated: "Ondrel Geometry (*.wy-vq *.vq)", so files with either extension
    // are listed.
    return ProgramInfo::tr(e.name) + QLatin1String(" (*.") + QLatin1String(e.extension) +
           QLatin1String(" *.") + QLatin1String(e.olderExtension) + QLatin1Char(')');
}

// Every "*.xxx" run in the filters, searched again from one past each match's start.
QString filePatterns(const QString& filters)
{
    // A pattern ends at a blank or a parenthesis, so "(*.wy-vq *.vq)" yields "*.wy-vq" and "*.vq".
    static const QRegularExpression pattern(QStringLiteral("\\*\\.[^ ()]+"));
    QStringList found;
    for (int from = 0;;) {
        const QRegularExpressionMatch match = pattern.match(filters, from);
        if (!match.hasMatch())
            break;
        found << match.captured(0);
        from = match.capturedStart(0) + 1;
    }
    return found.join(QLatin1Char(' '));
}

} // namespace

// The revision of 1 keeps a fresh object from holding the null version; setEditionIdentity
// replaces it with the real one.
ProgramInfo::ProgramInfo() : m_version(0, 0, 0, 1) {}

void ProgramInfo::setEditionIdentity()
{
    m_version.set(2, 52, 0, 0);
    m_edition = kThisEdition;
}

void ProgramInfo::initialise()
{
    // The order matters: setEdition needs the edition number set here, and the application name
    // below needs the m_name that setEdition fills.
    setEditionIdentity();
    setEdition(m_edition);
    QCoreApplication::setOrganizationName(organisationName());
    // The untranslated name is used because openSettingsStore builds on it; a translated one would
    // move the settings whenever the language changed.
    QCoreApplication::setApplicationName(QString::fromUtf8(m_name.text()));
    QCoreApplication::setOrganizationDomain(makerDomain());
}

void ProgramInfo::setEdition(int edition)
{
    m_edition = edition;
    const Edition* row = editionRow(edition);
    if (row) {
        m_name = CString(row->name);
        m_subject = CString(row->subject);
        m_fileExtension = QLatin1String(row->extension);
        m_updateFile = QLatin1String(row->updateFile);
        // The host is asked for at this moment. A source installed later reaches this address only
        // through another call of setEdition.
        m_updatePageUrl = makerWebHost() + QLatin1String(row->updatePage);
    } else {
        // The update page address is left as it was.
        m_name = CString("Unknown product");
        m_subject = CString("Unknown product");
        m_fileExtension = QStringLiteral("wy-err");
        m_updateFile.clear();
    }
    // The names are kept twice: m_name and m_subject as in the table, for comparing and storing,
    // and these two translated for display.
    m_displayName = tr(m_name.text());
    m_displaySubject = tr(m_subject.text());

    m_saveFilter = row ? saveFilterOf(*row) : QString();
    m_openFilters = row ? openFilterOf(*row) : QString();
    // The edition's own filter stands first, with its older extension if it has one. The other
    // editions follow with their current extension only.
    for (int n = 1; n <= kEditionCount; ++n) {
        if (n != edition)
            m_openFilters += QLatin1String(";;") + saveFilterOf(kEditions[n - 1]);
    }
    // The patterns are collected before the "All files" entry is added; otherwise its "*.*" would
    // be picked up too and this filter would match everything.
    m_openFilters += QLatin1String(";;") + tr("All Quenby Software files") + QLatin1String(" (") +
                     filePatterns(m_openFilters) + QLatin1Char(')');
    m_openFilters += QLatin1String(";;") + tr("All files") + QLatin1String(" (*.*)");
}

CString ProgramInfo::editionCode() const
{
    const Edition* row = editionRow(m_edition);
    // An edition number outside the table gives an empty code, which appInfoJson then passes on as
    // an empty product.
    return row ? CString(row->code) : CString();
}

QJsonObject ProgramInfo::appInfoJson() const
{
    QJsonObject info;
    info.insert(QStringLiteral("OS"), QStringLiteral("Win"));
    info.insert(QStringLiteral("Product"), QString::fromUtf8(editionCode().text()));
    info.insert(QStringLiteral("ProductVer"), m_version.asNumber());
    return info;
}

QString ProgramInfo::tr(const char* text, const char* disambiguation, int count)
{
    // The context has to match the one in which the table's names are marked, or their
    // translations are not found.
    return QCoreApplication::translate("ProgramInfo", text, disambiguation, count);
}

QString ProgramInfo::organisationName()
{
    return QStringLiteral("Quenby Software");
}

std::unique_ptr<QSettings> ProgramInfo::openSettingsStore()
{
    // The application name is read from Qt at each call, so initialise must have set it first;
    // before that, another store would be opened. The caller owns the result.
    return std::make_unique<QSettings>(organisationName(), QCoreApplication::applicationName());
}

void ProgramInfo::setMakerWebHostSource(MakerWebHostSource source)
{
    makerWebHostSource.store(source);
}

// A setting once the source is installed, so a test server or a mirror can stand in for the
// maker's own host.
QString ProgramInfo::makerWebHost()
{
    // Loaded once into a local, so the pointer tested is the pointer called even if another thread
    // replaces the source in between.
    if (MakerWebHostSource source = makerWebHostSource.load())
        return source();
    return QString::fromLatin1(kMakerWebHost);
}

QString ProgramInfo::makerDomain()
{
    return QStringLiteral("quenbysoftware.com");
}
