// The running edition's identity: number, names, subject, version, file extension, file-dialog
// filters, update file and page, and the block the online service receives.
#pragma once

#include "CString.h"
#include "MVersion.h"

#include <QJsonObject>
#include <QString>

#include <memory>

class QSettings;

// One edition of a family that shares the engine, one per school subject. Filled once at
// start-up, first of all, and read-only from then on. The filters also offer the sibling
// editions' files, since their question sets open read-only.
class ProgramInfo
{
public:
    // Every text empty, edition 0, version 0.0.0.1.
    ProgramInfo();

    // Sets this edition's number and version, fills its row and names the organisation and
    // application on the Qt application object (settings and standard paths key off them, so
    // this comes before any other start-up step).
    void initialise();
    // The number's row of the edition table and the filters; outside 1..6 the "Unknown product"
    // row with empty filters but for the two "All" entries.
    void setEdition(int edition);
    // Edition 3, version 2.52.0.0.
    void setEditionIdentity();

    // The two-letter code naming the edition to the online service; empty outside 1..6.
    CString editionCode() const;
    // {"OS", "Product", "ProductVer"}: what the online service is told about the program.
    QJsonObject appInfoJson() const;

    static QString tr(const char* text, const char* disambiguation = nullptr, int count = -1);

    // The maker's own web host, "https://" and the host name, without a path.
    static constexpr const char* kMakerWebHost = "https://www.quenbysoftware.com";

    // The web host is a setting of the network floor above, which the application installs as
    // this source at start-up, before the edition's row is filled; it is called on whatever
    // thread fills a row, so it must only read. Null restores kMakerWebHost.
    using MakerWebHostSource = QString (*)();
    static void setMakerWebHostSource(MakerWebHostSource source);

    // The maker's organisation, web host (the update pages' prefix) and internet domain.
    static QString organisationName();
    static QString makerWebHost();
    static QString makerDomain();
    // The program's own settings store: this organisation and the application's name. The
    // preferences and the windows that remember a choice of their own all read and write it.
    static std::unique_ptr<QSettings> openSettingsStore();

    int m_edition = 0;
    CString m_name;
    QString m_displayName;
    CString m_subject;
    QString m_displaySubject;
    MVersion m_version;
    QString m_openFilters;
    QString m_saveFilter;
    // Without its dot.
    QString m_fileExtension;
    QString m_updateFile;
    QString m_updatePageUrl;
};
