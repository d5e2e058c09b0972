/*
 * Decides at construction whether a piece of content travels as text or as an image, and answers
 * later calls from that choice. An empty m_html marks the image case, and the image is built only
 * when no text came out, so the two are not both set. toJson names an image by the same id under
 * which collectImage files it.
 */
#include "MPlenartQuestionPart.h"

#include "MMathList.h"
#include "MMathObject.h"
#include "MPlenartImage.h"
#include "MPrintable.h"

#include <QCryptographicHash>

namespace {

bool hasLatexOrAsciiMath(const MPrintable& printable)
{
    return printable.hasText(MPrintable::FormatLatex) ||
           printable.hasText(MPrintable::FormatAsciiMath);
}

// The shorter form is chosen item by item, so a list has it when every item has one of the two.
bool hasShorterText(const MPrintable& printable)
{
    if (auto* list = dynamic_cast<const MMathList*>(&printable)) {
        for (int i = 0; i < list->count(); ++i)
            if (!hasLatexOrAsciiMath(*list->itemAt(i)))
                return false;
        // A list without items also ends here; the constructor's own test for empty text still
        // applies to it.
        return true;
    }
    return hasLatexOrAsciiMath(printable);
}

bool hasTextForm(const MPrintable& printable, int format)
{
    return format == MPrintable::FormatShorter ? hasShorterText(printable)
                                               : printable.hasText(format);
}

} // namespace

MPlenartQuestionPart::MPlenartQuestionPart(const MPrintable& printable, int format)
{
    if (hasTextForm(printable, format))
        m_html = printable.delimitedText(format).toQString();
    // An empty text form would leave the content with neither text nor image.
    if (m_html.isEmpty())
        m_image = new MPlenartImage(printable);
}

MPlenartQuestionPart::MPlenartQuestionPart(MPlenartImage* image) : m_image(image) {}

MPlenartQuestionPart::~MPlenartQuestionPart()
{
    delete m_image;
}

QByteArray MPlenartQuestionPart::key() const
{
    if (!isText())
        return m_image ? m_image->id() : QByteArray();
    QByteArray utf8 = m_html.toUtf8();
    // "ab", a zero character and "cd" give the same key as "ab". UTF-8 has a zero byte only for
    // U+0000, so the cut cannot split a character.
    const int zero = utf8.indexOf('\0');
    if (zero >= 0)
        utf8.truncate(zero);
    return QCryptographicHash::hash(utf8, QCryptographicHash::Sha256);
}

QJsonObject MPlenartQuestionPart::toJson() const
{
    QJsonObject json;
    // A part built from a null image is written as "Html" with an empty string.
    if (isText() || !m_image) {
        json.insert(QStringLiteral("Html"), m_html);
    } else {
        const QByteArray id =
            m_image->id().toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
        json.insert(QStringLiteral("Image"), QString::fromLatin1(id));
    }
    return json;
}

void MPlenartQuestionPart::collectImage(QHash<QByteArray, MPlenartImage*>& table) const
{
    if (!isText() && m_image)
        table.insert(m_image->id(), m_image);
}
