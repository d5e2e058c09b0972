// The reader of the SVG the program writes itself: one pass over the bytes that fills the tree
// directly. It knows a strict part of XML and is exact on it; anything else (a document type,
// character data sections, processing instructions, prefixes other than xml and xmlns, white
// space or control characters in attribute values, carriage returns, malformed UTF-8, any
// doubt about well-formedness) makes it give the input to the standard readers, which decide.
//
//   document := ('<?xml' decl '?>')? misc* element misc*      misc := space | comment
//   element  := '<' name (space name space? '=' space? quoted)* space? ('/>' | '>' content
//               '</' name space? '>')
//   content  := (text | reference | comment | element)*
//   reference := '&amp;' | '&lt;' | '&gt;' | '&quot;' | '&apos;' | '&#' digits ';' | '&#x' hex ';'
#include "MSvgDocument.h"

#include <cstring>
#include <utility>
#include <vector>

namespace {

using Outcome = int;
constexpr Outcome kRead = 0;
constexpr Outcome kRefused = 1;
constexpr Outcome kUnsure = 2;

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

constexpr bool isNameStartByte(int c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}

// The bytes of a name after its first, looked up rather than tested range by range.
struct NameBytes
{
    bool is[256];
    constexpr NameBytes() : is()
    {
        for (int c = 0; c < 256; ++c)
            is[c] = isNameStartByte(c) || (c >= '0' && c <= '9') || c == '-' || c == '.';
    }
};
constexpr NameBytes kNameBytes;

bool isNameStart(char c)
{
    return isNameStartByte(uchar(c));
}

bool isNameChar(char c)
{
    return kNameBytes.is[uchar(c)];
}

// Bytes of a value or text that need no second look: printable ASCII but for the markup, the
// reference and the quote characters and the ']' that may begin "]]>". One table look each
// passes the long runs of digits and letters that make up a figure.
struct PlainBytes
{
    bool is[256];
    constexpr PlainBytes() : is()
    {
        for (int c = 0x20; c < 0x7F; ++c)
            is[c] = c != '&' && c != '<' && c != ']' && c != '"' && c != '\'';
    }
};
constexpr PlainBytes kPlainBytes;

// A code point both readers take as a character of text or attribute value.
bool isPlainCharacter(uint c)
{
    return (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) ||
           (c >= 0x10000 && c <= 0x10FFFF);
}

class Reader
{
public:
    explicit Reader(const QByteArray& xml)
        : m_at(xml.constData()), m_end(xml.constData() + xml.size())
    {
    }

    bool atEnd() const { return m_at >= m_end; }
    char peek(int ahead = 0) const { return m_at + ahead < m_end ? m_at[ahead] : '\0'; }
    bool startsWith(const char* text) const
    {
        const char* p = m_at;
        for (; *text; ++text, ++p) {
            if (p >= m_end || *p != *text)
                return false;
        }
        return true;
    }
    void skip(int n) { m_at += n; }
    void skipSpace()
    {
        while (m_at < m_end && isSpace(*m_at))
            ++m_at;
    }
    // Passes white space that runs up to markup, the lines between the elements; false, and
    // nothing passed, when text of another kind follows.
    bool skipSpaceBeforeMarkup()
    {
        const char* p = m_at;
        while (p < m_end && (*p == ' ' || *p == '\t' || *p == '\n'))
            ++p;
        if (p < m_end && *p != '<')
            return false;
        m_at = p;
        return true;
    }

    // name := [A-Za-z_][A-Za-z0-9_.-]* (':' the same)? ; the prefix is handed back apart.
    bool readName(QString& name, QString* prefix)
    {
        const char* start = m_at;
        if (m_at >= m_end || !isNameStart(*m_at))
            return false;
        while (m_at < m_end && isNameChar(*m_at))
            ++m_at;
        const char* colon = nullptr;
        if (m_at < m_end && *m_at == ':') {
            if (!prefix)
                return false;
            colon = m_at++;
            if (m_at >= m_end || !isNameStart(*m_at))
                return false;
            while (m_at < m_end && isNameChar(*m_at))
                ++m_at;
        }
        name = interned(start, int(m_at - start));
        if (prefix)
            *prefix = colon ? QString::fromLatin1(start, int(colon - start)) : QString();
        return true;
    }

    // Text up to the stop byte, references resolved, into out; false when unsure.
    // In an attribute value a '<' or white space other than the space is left to the standard
    // readers, which differ there; in text a carriage return or "]]>" is.
    bool readCharacters(char stop, bool attribute, QString& out, bool& hadReference)
    {
        out.clear();
        hadReference = false;
        const char* run = m_at;
        bool ascii = true;
        const auto flush = [&](const char* upTo) {
            if (upTo <= run)
                return;
            // Most values are plain ASCII, which needs no decoding.
            if (ascii && out.isEmpty())
                out = upTo - run <= kSharedValueSize ? interned(run, int(upTo - run))
                                                     : QString::fromLatin1(run, int(upTo - run));
            else if (ascii)
                out += QLatin1String(run, int(upTo - run));
            else
                out += QString::fromUtf8(run, int(upTo - run));
            ascii = true;
        };
        while (m_at < m_end) {
            while (m_at < m_end && kPlainBytes.is[uchar(*m_at)])
                ++m_at;
            if (m_at >= m_end || *m_at == stop)
                break;
            const uchar c = uchar(*m_at);
            if (c == '&') {
                flush(m_at);
                uint code = 0;
                if (!readReference(code))
                    return false;
                hadReference = true;
                if (code >= 0x10000) {
                    out += QChar(QChar::highSurrogate(code));
                    out += QChar(QChar::lowSurrogate(code));
                } else {
                    out += QChar(ushort(code));
                }
                run = m_at;
                continue;
            }
            if (c < 0x80) {
                if (c == '\r' || (c < 0x20 && (attribute || (c != '\t' && c != '\n'))))
                    return false;
                if (attribute && c == '<')
                    return false;
                if (!attribute && c == ']' && startsWith("]]>"))
                    return false;
                ++m_at;
                continue;
            }
            if (!skipUtf8())
                return false;
            ascii = false;
        }
        flush(m_at);
        return true;
    }

    // After "<!--": the comment's text up to "-->", which is passed.
    bool readComment(QString& text)
    {
        const char* start = m_at;
        while (m_at < m_end) {
            if (*m_at == '-' && peek(1) == '-') {
                if (peek(2) != '>' || m_at == start)
                    return false;
                text = QString::fromUtf8(start, int(m_at - start));
                m_at += 3;
                return true;
            }
            const uchar c = uchar(*m_at);
            if (c < 0x80) {
                if (c == '\r' || (c < 0x20 && c != '\t' && c != '\n'))
                    return false;
                ++m_at;
            } else if (!skipUtf8()) {
                return false;
            }
        }
        return false;
    }

    // A quoted value; false when unsure.
    bool readQuoted(QString& value, QString* raw = nullptr)
    {
        const char quote = peek();
        if (quote != '"' && quote != '\'')
            return false;
        ++m_at;
        bool hadReference = false;
        if (!readCharacters(quote, true, value, hadReference) || atEnd())
            return false;
        if (raw)
            *raw = hadReference ? QString() : value;
        ++m_at;
        return true;
    }

private:
    // One well-formed UTF-8 sequence of a plain character.
    bool skipUtf8()
    {
        const uchar c = uchar(*m_at);
        int length = 0;
        uint code = 0;
        if (c >= 0xC2 && c <= 0xDF) {
            length = 2;
            code = c & 0x1F;
        } else if (c >= 0xE0 && c <= 0xEF) {
            length = 3;
            code = c & 0x0F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            length = 4;
            code = c & 0x07;
        } else {
            return false;
        }
        if (m_end - m_at < length)
            return false;
        for (int i = 1; i < length; ++i) {
            const uchar next = uchar(m_at[i]);
            if ((next & 0xC0) != 0x80)
                return false;
            code = (code << 6) | (next & 0x3F);
        }
        // Overlong forms and surrogates are not plain characters either.
        static const uint smallest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (code < smallest[length] || !isPlainCharacter(code))
            return false;
        m_at += length;
        return true;
    }

    bool readReference(uint& code)
    {
        static const struct
        {
            const char* text;
            char value;
        } named[] = {
            {"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&apos;", '\''}};
        for (const auto& n : named) {
            if (startsWith(n.text)) {
                m_at += qstrlen(n.text);
                code = uint(uchar(n.value));
                return true;
            }
        }
        if (peek(1) != '#')
            return false;
        const bool hex = peek(2) == 'x';
        m_at += hex ? 3 : 2;
        code = 0;
        int digits = 0;
        for (; m_at < m_end && *m_at != ';'; ++m_at, ++digits) {
            const char c = *m_at;
            uint d;
            if (c >= '0' && c <= '9')
                d = uint(c - '0');
            else if (hex && c >= 'a' && c <= 'f')
                d = uint(c - 'a' + 10);
            else if (hex && c >= 'A' && c <= 'F')
                d = uint(c - 'A' + 10);
            else
                return false;
            // Seven digits reach past every character; more only pad with zeros, left alone.
            if (digits >= 7)
                return false;
            code = code * (hex ? 16 : 10) + d;
        }
        if (m_at >= m_end || digits == 0 || !isPlainCharacter(code))
            return false;
        ++m_at;
        return true;
    }

    // Names and short values repeat through a figure (a colour, a width, a font on every
    // group); equal ones share one string. A small open table: a full one only stops sharing.
    QString interned(const char* text, int size)
    {
        uint hash = 2166136261u;
        for (int i = 0; i < size; ++i)
            hash = (hash ^ uchar(text[i])) * 16777619u;
        uint slot = hash % kSlots;
        for (int probes = 0; probes < kSlots; ++probes, slot = (slot + 1) % kSlots) {
            Shared& shared = m_shared[slot];
            if (!shared.bytes) {
                shared.bytes = text;
                shared.size = size;
                shared.text = QString::fromLatin1(text, size);
                return shared.text;
            }
            if (shared.size == size && memcmp(shared.bytes, text, size_t(size)) == 0)
                return shared.text;
        }
        return QString::fromLatin1(text, size);
    }

    const char* m_at;
    const char* m_end;
    static constexpr int kSlots = 512;
    static constexpr int kSharedValueSize = 48;
    // The bytes stay in the input, which outlives the reader: nothing is copied to look up.
    struct Shared
    {
        const char* bytes = nullptr;
        int size = 0;
        QString text;
    };
    std::vector<Shared> m_shared = std::vector<Shared>(kSlots);
};

bool allSpace(const QString& text)
{
    for (const QChar c : text) {
        if (c != QLatin1Char(' ') && c != QLatin1Char('\t') && c != QLatin1Char('\n'))
            return false;
    }
    return true;
}

} // namespace

MSvgDocument::ReadOutcome MSvgDocument::readCommon(const QByteArray& xml)
{
    Reader reader(xml);
    // About one node for each markup start, so that the tree is not moved while it grows.
    size_t markup = 1;
    for (const char* p = xml.constData();
         (p = static_cast<const char*>(memchr(p, '<', size_t(xml.constData() + xml.size() - p))));
         ++p)
        ++markup;
    m_nodes.reserve(markup);
    makeNode(MSvgNode::DocumentNode, QStringLiteral("#document"), QString());
    if (reader.startsWith("<?xml")) {
        // version, encoding, standalone, in this order, as the standard reader records them.
        reader.skip(5);
        QString data;
        const char* const keys[] = {"version", "encoding", "standalone"};
        for (const char* key : keys) {
            if (!isSpace(reader.peek()))
                break;
            reader.skipSpace();
            if (!reader.startsWith(key))
                break;
            reader.skip(int(qstrlen(key)));
            reader.skipSpace();
            if (reader.peek() != '=')
                return ReadOutcome::Unsure;
            reader.skip(1);
            reader.skipSpace();
            QString value;
            QString raw;
            if (!reader.readQuoted(value, &raw) || raw != value)
                return ReadOutcome::Unsure;
            const QString k = QLatin1String(key);
            if ((k == QLatin1String("version") && value != QLatin1String("1.0")) ||
                (k == QLatin1String("encoding") &&
                 value.compare(QLatin1String("UTF-8"), Qt::CaseInsensitive) != 0) ||
                (k == QLatin1String("standalone") && value != QLatin1String("yes") &&
                 value != QLatin1String("no")))
                return ReadOutcome::Unsure;
            if (data.isEmpty() && k != QLatin1String("version"))
                return ReadOutcome::Unsure;
            if (!data.isEmpty())
                data += QLatin1Char(' ');
            data += k + QLatin1String("='") + value + QLatin1Char('\'');
        }
        reader.skipSpace();
        if (data.isEmpty() || !reader.startsWith("?>"))
            return ReadOutcome::Unsure;
        reader.skip(2);
        link(makeNode(MSvgNode::ProcessingInstructionNode, QStringLiteral("xml"), data), 0, -1);
    }

    int current = 0;
    int depth = 0;
    int elements = 0;
    bool rootSeen = false;
    QString text;
    QString value;
    while (!reader.atEnd()) {
        if (reader.peek() != '<') {
            if (reader.skipSpaceBeforeMarkup())
                continue;
            bool hadReference = false;
            if (!reader.readCharacters('<', false, text, hadReference))
                return ReadOutcome::Unsure;
            // Text of white space only is dropped, as the standard reader drops it; white
            // space spelt as a reference is left to that reader.
            if (allSpace(text)) {
                if (hadReference)
                    return ReadOutcome::Unsure;
                continue;
            }
            if (current == 0)
                return ReadOutcome::Unsure;
            link(makeNode(MSvgNode::TextNode, QString(), text), current, -1);
            continue;
        }
        if (reader.startsWith("<!--")) {
            reader.skip(4);
            if (!reader.readComment(text))
                return ReadOutcome::Unsure;
            link(makeNode(MSvgNode::CommentNode, QString(), text), current, -1);
            continue;
        }
        if (reader.startsWith("</")) {
            reader.skip(2);
            QString name;
            if (current == 0 || !reader.readName(name, nullptr))
                return ReadOutcome::Unsure;
            reader.skipSpace();
            if (reader.peek() != '>' || name != m_nodes[size_t(current)].name)
                return ReadOutcome::Unsure;
            reader.skip(1);
            --depth;
            current = m_nodes[size_t(current)].parent;
            continue;
        }
        reader.skip(1);
        QString name;
        if (!reader.readName(name, nullptr) || (current == 0 && rootSeen))
            return ReadOutcome::Unsure;
        // What the standard readers would refuse at this element, they refuse whatever follows.
        if (++depth > kMaxDepth || ++elements > kMaxElements)
            return ReadOutcome::Refused;
        rootSeen = true;
        const int id = makeNode(MSvgNode::ElementNode, std::move(name), QString());
        // A drawn element of the program's SVG carries up to a dozen attributes.
        m_nodes[size_t(id)].attributes.reserve(12);
        for (;;) {
            const bool spaced = isSpace(reader.peek());
            reader.skipSpace();
            const char c = reader.peek();
            if (c == '>' || c == '/')
                break;
            QString attributeName;
            QString prefix;
            if (!spaced || !reader.readName(attributeName, &prefix))
                return ReadOutcome::Unsure;
            // Only the prefixes every namespace-aware reader knows without a declaration.
            if (!prefix.isNull() && prefix != QLatin1String("xml") &&
                prefix != QLatin1String("xmlns"))
                return ReadOutcome::Unsure;
            reader.skipSpace();
            if (reader.peek() != '=')
                return ReadOutcome::Unsure;
            reader.skip(1);
            reader.skipSpace();
            if (!reader.readQuoted(value))
                return ReadOutcome::Unsure;
            std::vector<MSvgAttribute>& attributes = m_nodes[size_t(id)].attributes;
            // The bound keeps the comparisons below to a few thousand an element.
            if (attributes.size() >= size_t(kMaxAttributes))
                return ReadOutcome::Refused;
            for (const MSvgAttribute& a : attributes) {
                // Names are shared, so an equal one is mostly the same string.
                if (a.name.size() == attributeName.size() &&
                    (a.name.constData() == attributeName.constData() || a.name == attributeName))
                    return ReadOutcome::Unsure;
            }
            // Declarations that bind or unbind the reserved prefixes are the standard
            // readers' to judge.
            if (prefix == QLatin1String("xmlns") || attributeName == QLatin1String("xmlns")) {
                if (value.isEmpty() || attributeName == QLatin1String("xmlns:xml") ||
                    attributeName == QLatin1String("xmlns:xmlns") ||
                    value == QLatin1String("http://www.w3.org/XML/1998/namespace") ||
                    value == QLatin1String("http://www.w3.org/2000/xmlns/"))
                    return ReadOutcome::Unsure;
            }
            // Moved, not copied: a copy of a shared string is a locked count change.
            attributes.push_back({std::move(attributeName), std::move(value)});
        }
        link(id, current, -1);
        if (reader.peek() == '/') {
            if (reader.peek(1) != '>')
                return ReadOutcome::Unsure;
            reader.skip(2);
            --depth;
        } else {
            reader.skip(1);
            current = id;
        }
    }
    if (!rootSeen || current != 0)
        return ReadOutcome::Unsure;
    return ReadOutcome::Read;
}
