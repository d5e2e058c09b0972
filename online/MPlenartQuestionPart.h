// One piece of an exported question's content for the online service: its text with the math in
// delimited form, or an SVG image of it when it has no text form.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QJsonObject>
#include <QString>

class MPlenartImage;
class MPrintable;

// A text part when html is not empty, else an image part; owns its image. Question records own
// their contents and may hold one content in several of their slots.
class MPlenartQuestionPart
{
public:
    // The printable's delimited text in the format (MPrintable::FormatShorter picks the shorter
    // of LaTeX and AsciiMath) when it has a non-empty text form in that format; otherwise an SVG
    // image of it.
    MPlenartQuestionPart(const MPrintable& printable, int format);
    // An image part that takes ownership of the image.
    explicit MPlenartQuestionPart(MPlenartImage* image);
    ~MPlenartQuestionPart();

    MPlenartQuestionPart(const MPlenartQuestionPart&) = delete;
    MPlenartQuestionPart& operator=(const MPlenartQuestionPart&) = delete;

    bool isText() const { return !m_html.isEmpty(); }
    const QString& html() const { return m_html; }
    // Null for a text part.
    MPlenartImage* image() const { return m_image; }

    // Equal keys mean equal content: the SHA-256 of the text's UTF-8 bytes (up to a first zero
    // byte), or the image's id.
    QByteArray key() const;

    // {"Html": text} or {"Image": image id in base64url}.
    QJsonObject toJson() const;

    // Enters an image part's image into the table by id (an entry with that id is replaced); the
    // table does not own it. A text part does nothing.
    void collectImage(QHash<QByteArray, MPlenartImage*>& table) const;

private:
    QString m_html;
    MPlenartImage* m_image = nullptr;
};
