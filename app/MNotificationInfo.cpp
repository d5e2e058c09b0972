#include "MNotificationInfo.h"

#include "MApplicationRecord.h"

#include <QCryptographicHash>
#include <QGuiApplication>
#include <QScreen>
#include <QTextCodec>
#include <QXmlStreamReader>

namespace {

bool isWebAddress(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty() &&
           (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

int numberOrZero(const QString& text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok ? value : 0;
}

QUrl addressOf(const QString& text)
{
    return QUrl(text.trimmed(), QUrl::TolerantMode);
}

// Stores one child element's text in its field; names are compared in lower case.
void fill(MNotificationInfo& info, const QString& name, const QString& text)
{
    if (name == QLatin1String("id"))
        info.id = numberOrZero(text);
    else if (name == QLatin1String("imageurl"))
        info.imageUrl = addressOf(text);
    else if (name == QLatin1String("hurl"))
        info.imageUrlDigest = text;
    else if (name == QLatin1String("image2xresurl"))
        info.image2xUrl = addressOf(text);
    else if (name == QLatin1String("himage2xresurl"))
        info.image2xUrlDigest = text;
    else if (name == QLatin1String("clickurl"))
        info.clickUrl = addressOf(text);
    else if (name == QLatin1String("hclickurl"))
        info.clickUrlDigest = text;
    else if (name == QLatin1String("startdate"))
        info.startDate = MNotificationInfo::parseDate(text);
    else if (name == QLatin1String("enddate"))
        info.endDate = MNotificationInfo::parseDate(text);
    else if (name == QLatin1String("forproducts"))
        info.forProducts = numberOrZero(text);
    else if (name == QLatin1String("minversion"))
        info.minVersion.parse(CString(text));
    else if (name == QLatin1String("maxversion"))
        info.maxVersion.parse(CString(text));
    else if (name == QLatin1String("platform"))
        info.platform = text;
}

bool isFieldName(const QString& name)
{
    static const char* const kNames[] = {
        "id",         "imageurl",   "hurl",      "image2xresurl", "himage2xresurl",
        "clickurl",   "hclickurl",  "startdate", "enddate",       "forproducts",
        "minversion", "maxversion", "platform"};
    for (const char* known : kNames)
        if (name == QLatin1String(known))
            return true;
    return false;
}

// An invalid date counts as earlier than every valid one.
bool isOnOrBefore(const QDate& a, const QDate& b)
{
    if (!a.isValid())
        return true;
    return b.isValid() && a <= b;
}

// Whether Qt's reader decodes the bytes as UTF-8: no byte-order mark or zero byte of UTF-16 or
// UTF-32 at the start, and a declaration that names no encoding or names UTF-8.
bool readsAsUtf8(const QByteArray& xml)
{
    const QByteArray mark = "\xEF\xBB\xBF";
    const QByteArray text = xml.startsWith(mark) ? xml.mid(mark.size()) : xml;
    if (text.size() >= 2 && (text.at(0) == '\0' || text.at(1) == '\0' ||
                             text.startsWith("\xFE\xFF") || text.startsWith("\xFF\xFE")))
        return false;
    const int end = text.startsWith("<?xml") ? text.indexOf("?>") : -1;
    if (end < 0)
        return true;
    QXmlStreamReader declaration(text.left(end + 2));
    declaration.readNext();
    const QString encoding = declaration.documentEncoding().toString();
    if (encoding.isEmpty())
        return true;
    const QTextCodec* codec = QTextCodec::codecForName(encoding.toLatin1());
    return codec && codec->mibEnum() == 106;
}

// The length of the longest prefix that is well-formed UTF-8: no stray or missing continuation
// byte, no overlong form, no surrogate, nothing beyond U+10FFFF.
int wellFormedUtf8Length(const QByteArray& bytes)
{
    // lead byte range -> sequence length, smallest code point it may spell
    static const struct
    {
        uchar first;
        uchar last;
        int length;
        uint lowest;
    } kLeads[] = {{0x00, 0x7F, 1, 0},
                  {0xC2, 0xDF, 2, 0x80},
                  {0xE0, 0xEF, 3, 0x800},
                  {0xF0, 0xF4, 4, 0x10000}};
    const int size = bytes.size();
    int at = 0;
    while (at < size) {
        const uchar lead = uchar(bytes.at(at));
        int length = 0;
        uint lowest = 0;
        for (const auto& form : kLeads) {
            if (lead >= form.first && lead <= form.last) {
                length = form.length;
                lowest = form.lowest;
            }
        }
        if (length == 0 || size - at < length)
            return at;
        uint code = length == 1 ? lead : lead & (0x7Fu >> length);
        for (int i = 1; i < length; ++i) {
            const uchar next = uchar(bytes.at(at + i));
            if ((next & 0xC0) != 0x80)
                return at;
            code = (code << 6) | (next & 0x3F);
        }
        if (code < lowest || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return at;
        at += length;
    }
    return size;
}

} // namespace

void MNotificationInfo::reset()
{
    id = 0;
    imageUrl = QUrl();
    imageUrlDigest.clear();
    image2xUrl = QUrl();
    image2xUrlDigest.clear();
    clickUrl = QUrl();
    clickUrlDigest.clear();
    startDate = QDate(2000, 1, 1);
    endDate = QDate(2050, 1, 1);
    forProducts = 0x7FF;
    minVersion = MVersion(1, 0, 0, 0);
    maxVersion = MVersion(10, 0, 0, 0);
    platform = QStringLiteral("all");
}

int MNotificationInfo::editionBit(int edition)
{
    switch (edition) {
    case 1:
        return 0x02;
    case 2:
        return 0x01;
    case 3:
        return 0x08;
    case 4:
        return 0x04;
    case 5:
        return 0x20;
    case 6:
        return 0x10;
    default:
        return 0;
    }
}

bool MNotificationInfo::isApplicable(int lastReceived) const
{
    const ProgramInfo& program = applicationRecord().m_programInfo;
    return isApplicable(lastReceived, QDate::currentDate(), program.m_edition, program.m_version);
}

bool MNotificationInfo::isApplicable(int lastReceived, const QDate& today, int edition,
                                     const MVersion& version) const
{
    if (id <= lastReceived || !isWebAddress(imageUrl))
        return false;
    if (!isOnOrBefore(startDate, today) || !isOnOrBefore(today, endDate))
        return false;
    if ((forProducts & editionBit(edition)) == 0)
        return false;
    if (!version.isAtLeast(minVersion) || !version.isAtMost(maxVersion))
        return false;
    if (platform.compare(QLatin1String("all"), Qt::CaseInsensitive) != 0 &&
        platform.compare(QLatin1String("win"), Qt::CaseInsensitive) != 0)
        return false;
    if (imageUrlDigest != notificationUrlDigest(imageUrl))
        return false;
    if (!image2xUrl.isEmpty() &&
        (!isWebAddress(image2xUrl) || image2xUrlDigest != notificationUrlDigest(image2xUrl)))
        return false;
    if (!clickUrl.isEmpty() &&
        (!isWebAddress(clickUrl) || clickUrlDigest != notificationUrlDigest(clickUrl)))
        return false;
    return true;
}

QUrl MNotificationInfo::imageUrlForScreen() const
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return imageUrlForScreen(screen ? screen->devicePixelRatio() : 1.0);
}

QUrl MNotificationInfo::imageUrlForScreen(qreal devicePixelRatio) const
{
    return !image2xUrl.isEmpty() && devicePixelRatio >= 2.0 ? image2xUrl : imageUrl;
}

QDate MNotificationInfo::parseDate(const QString& text)
{
    const QString trimmed = text.trimmed();
    const QDate textForm = QDate::fromString(trimmed, Qt::TextDate);
    if (textForm.isValid())
        return textForm;
    return QDate::fromString(trimmed, QStringLiteral("M-d-yyyy"));
}

// Walks the token stream once. Inside an entry, a start element with a field's name takes the
// character data that directly follows it (nothing when another element or its end comes first).
QList<MNotificationInfo> MNotificationInfo::readFile(const QByteArray& xml)
{
    QList<MNotificationInfo> entries;
    // Qt's reader decodes all the bytes it is given before its first token, and one malformed
    // UTF-8 sequence anywhere makes it refuse them from the start. Cut at that sequence, the file
    // ends there, as at any other error, and what comes before it is read.
    QByteArray readable = xml.left(kMaxFileBytes);
    if (readsAsUtf8(readable))
        readable.truncate(wellFormedUtf8Length(readable));
    QXmlStreamReader reader(readable);
    MNotificationInfo entry;
    bool inEntry = false;
    QString field;
    QString value;
    bool collecting = false;
    auto finishField = [&] {
        if (collecting)
            fill(entry, field, value);
        collecting = false;
        value.clear();
    };
    auto finishEntry = [&] {
        finishField();
        if (inEntry)
            entries.append(entry);
        inEntry = false;
    };
    while (!reader.atEnd() && entries.size() < kMaxEntries) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::Characters) {
            if (collecting && value.size() < kMaxValueLength)
                value += reader.text().left(kMaxValueLength - value.size());
            continue;
        }
        if (token == QXmlStreamReader::StartElement) {
            finishField();
            const QString name = reader.name().toString().toLower();
            if (name == QLatin1String("notification")) {
                finishEntry();
                entry.reset();
                inEntry = true;
            } else if (inEntry && isFieldName(name)) {
                field = name;
                collecting = true;
            }
        } else if (token == QXmlStreamReader::EndElement) {
            finishField();
            if (reader.name().compare(QLatin1String("notification"), Qt::CaseInsensitive) == 0)
                finishEntry();
        } else if (token != QXmlStreamReader::Comment &&
                   token != QXmlStreamReader::ProcessingInstruction) {
            finishField();
        }
    }
    if (entries.size() < kMaxEntries)
        finishEntry();
    return entries;
}

QString notificationUrlDigest(const QUrl& url)
{
    const QByteArray hash =
        QCryptographicHash::hash(url.toDisplayString().toUtf8(), QCryptographicHash::Sha256);
    return QString::fromLatin1(
        hash.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals).left(21));
}
