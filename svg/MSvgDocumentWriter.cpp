// The standard serialisation of a clean-up document: the text Qt's DOM writer makes of the same
// tree, written here so that an element's attributes come out in the document's own order
// rather than in the DOM's hash order, which changes from process to process.
#include "MSvgDocument.h"

#include <QRegularExpression>
#include <QTextCodec>

#include <vector>

namespace {

// What the DOM writer escapes, per UTF-16 unit:
//   <  -> &lt;     &  -> &amp;     "  -> &quot; (where quotes are escaped)
//   >  -> &gt; after "]]"          \r -> &#xd; (attributes and text)
//   \n -> &#xa;, \t -> &#x9; (attributes only, so that they survive value normalisation)
//   a unit the document's encoding cannot hold -> &#x<hex>;
struct Escaping
{
    bool quotes;
    bool attribute;
};

void appendEscaped(QString& out, const QString& text, Escaping escaping, const QTextCodec& codec)
{
    const int length = text.size();
    for (int i = 0; i < length; ++i) {
        const QChar c = text.at(i);
        switch (c.unicode()) {
        case u'<':
            out += QLatin1String("&lt;");
            break;
        case u'&':
            out += QLatin1String("&amp;");
            break;
        case u'"':
            if (escaping.quotes)
                out += QLatin1String("&quot;");
            else
                out += c;
            break;
        case u'>':
            if (i >= 2 && text.at(i - 1) == QLatin1Char(']') && text.at(i - 2) == QLatin1Char(']'))
                out += QLatin1String("&gt;");
            else
                out += c;
            break;
        case u'\r':
            out += QLatin1String("&#xd;");
            break;
        case u'\n':
            if (escaping.attribute)
                out += QLatin1String("&#xa;");
            else
                out += c;
            break;
        case u'\t':
            if (escaping.attribute)
                out += QLatin1String("&#x9;");
            else
                out += c;
            break;
        default:
            if (codec.canEncode(c)) {
                out += c;
            } else {
                out += QLatin1String("&#x");
                out += QString::number(c.unicode(), 16);
                out += QLatin1Char(';');
            }
            break;
        }
    }
}

bool isXmlDeclaration(const MSvgNode& node)
{
    return node.nodeType() == MSvgNode::ProcessingInstructionNode &&
           node.nodeName() == QLatin1String("xml");
}

// The encoding the declaration names, else UTF-8, as the DOM writer chooses it.
const QTextCodec& declaredCodec(const MSvgNode& first)
{
    QTextCodec* codec = nullptr;
    if (isXmlDeclaration(first)) {
        static const QRegularExpression encoding(
            QStringLiteral("encoding\\s*=\\s*((\"([^\"]*)\")|('([^']*)'))"));
        const QRegularExpressionMatch match = encoding.match(first.nodeValue());
        QString name = match.captured(3);
        if (name.isEmpty())
            name = match.captured(5);
        if (!name.isEmpty())
            codec = QTextCodec::codecForName(name.toLatin1());
    }
    if (!codec)
        codec = QTextCodec::codecForName("UTF-8");
    return *codec;
}

// The DOM writer's tree holds no document type among the children, nor what its factories
// refuse to make: nodes without a name.
bool isWritten(const MSvgNode& node)
{
    switch (node.nodeType()) {
    case MSvgNode::ElementNode:
    case MSvgNode::ProcessingInstructionNode:
    case MSvgNode::EntityReferenceNode:
        return !node.nodeName().isEmpty();
    case MSvgNode::TextNode:
    case MSvgNode::CDATASectionNode:
    case MSvgNode::CommentNode:
        return true;
    default:
        return false;
    }
}

std::vector<MSvgNode> writtenChildren(const MSvgNode& parent)
{
    std::vector<MSvgNode> children;
    for (MSvgNode child = parent.firstChild(); !child.isNull(); child = child.nextSibling())
        if (isWritten(child))
            children.push_back(child);
    return children;
}

class DomTextWriter
{
public:
    DomTextWriter(QString& out, int indent, const QTextCodec& codec)
        : m_out(out), m_indent(indent), m_codec(codec)
    {
    }

    // The children of a node, each knowing whether its neighbours are text: an element or a
    // comment next to text adds no line break or indentation, so that the text stays as read.
    // The document's own children have the document type before the first of them that is not
    // the declaration.
    void writeChildren(const MSvgNode& parent, int depth, const QString& type = QString())
    {
        const std::vector<MSvgNode> children = writtenChildren(parent);
        bool typeWritten = type.isEmpty();
        for (size_t i = 0; i < children.size(); ++i) {
            if (!typeWritten && !isXmlDeclaration(children[i])) {
                m_out += type;
                typeWritten = true;
            }
            const bool afterText = i > 0 && children[i - 1].isText();
            const bool beforeText = i + 1 < children.size() && children[i + 1].isText();
            write(children[i], depth, afterText, beforeText);
        }
    }

private:
    // Element:      [pad]<name attr="value"...>children[pad]</name>  or  [pad]<name .../>
    //               then a line break unless text follows or the indent is -1.
    // Comment:      [pad]<!--value-->  (a space before --> when the value ends in '-'), then a
    //               line break unless text follows, whatever the indent.
    // Instruction:  <?target data?> and a line break.
    void write(const MSvgNode& node, int depth, bool afterText, bool beforeText)
    {
        const MSvgNode parent = node.parentNode();
        switch (node.nodeType()) {
        case MSvgNode::ElementNode:
            writeElement(node.toElement(), depth, afterText, beforeText);
            break;
        case MSvgNode::TextNode:
            // Quotes need no escape inside an element.
            appendEscaped(m_out, node.nodeValue(), {!parent.isElement(), false}, m_codec);
            break;
        case MSvgNode::CDATASectionNode:
            m_out += QLatin1String("<![CDATA[") + node.nodeValue() + QLatin1String("]]>");
            break;
        case MSvgNode::CommentNode: {
            if (!afterText)
                m_out += padding(depth);
            const QString value = node.nodeValue();
            m_out += QLatin1String("<!--") + value;
            if (value.endsWith(QLatin1Char('-')))
                m_out += QLatin1Char(' ');
            m_out += QLatin1String("-->");
            if (!beforeText)
                m_out += QLatin1Char('\n');
            break;
        }
        case MSvgNode::ProcessingInstructionNode:
            m_out += QLatin1String("<?") + node.nodeName() + QLatin1Char(' ') + node.nodeValue() +
                     QLatin1String("?>\n");
            break;
        case MSvgNode::EntityReferenceNode:
            m_out += QLatin1Char('&') + node.nodeName() + QLatin1Char(';');
            break;
        default:
            break;
        }
    }

    void writeElement(const MSvgElement& element, int depth, bool afterText, bool beforeText)
    {
        if (!afterText)
            m_out += padding(depth);
        const QString& name = element.tagName();
        m_out += QLatin1Char('<') + name;
        for (const MSvgAttribute& attribute : element.attributes()) {
            m_out += QLatin1Char(' ') + attribute.name + QLatin1String("=\"");
            appendEscaped(m_out, attribute.value, {true, true}, m_codec);
            m_out += QLatin1Char('"');
        }
        const std::vector<MSvgNode> children = writtenChildren(element);
        if (children.empty()) {
            m_out += QLatin1String("/>");
        } else {
            m_out += QLatin1Char('>');
            if (!children.front().isText() && m_indent != -1)
                m_out += QLatin1Char('\n');
            writeChildren(element, depth + 1);
            if (!children.back().isText())
                m_out += padding(depth);
            m_out += QLatin1String("</") + name + QLatin1Char('>');
        }
        if (!beforeText && m_indent != -1)
            m_out += QLatin1Char('\n');
    }

    QString padding(int depth) const
    {
        return QString(m_indent < 1 ? 0 : depth * m_indent, QLatin1Char(' '));
    }

    QString& m_out;
    const int m_indent;
    const QTextCodec& m_codec;
};

// A literal in the quote it does not hold.
QString quoted(const QString& text)
{
    const QChar quote = text.contains(QLatin1Char('\'')) ? QLatin1Char('"') : QLatin1Char('\'');
    return quote + text + quote;
}

} // namespace

QByteArray MSvgDocument::toByteArray(int indent) const
{
    if (isNull())
        return QByteArray();
    const MSvgNode top = documentNode();

    // <!DOCTYPE name [PUBLIC 'public' ['system'] | SYSTEM 'system']> and a line break, before
    // the first node that is not the declaration. The public identifier only stands with a
    // system identifier, and a name whose part after a colon is empty makes no document type.
    QString type;
    for (MSvgNode child = top.firstChild(); !child.isNull(); child = child.nextSibling()) {
        if (child.nodeType() != MSvgNode::DocumentTypeNode)
            continue;
        const Node& node = m_nodes[size_t(child.m_id)];
        const QString& name = node.name;
        const QString system = node.attributes.empty() ? QString() : node.attributes.front().value;
        type.clear();
        if (name.mid(name.indexOf(QLatin1Char(':')) + 1).isEmpty())
            continue;
        type = QLatin1String("<!DOCTYPE ") + name;
        if (!system.isNull() && !node.value.isNull())
            type +=
                QLatin1String(" PUBLIC ") + quoted(node.value) + QLatin1Char(' ') + quoted(system);
        else if (!system.isNull())
            type += QLatin1String(" SYSTEM ") + quoted(system);
        type += QLatin1String(">\n");
    }

    QString out;
    const std::vector<MSvgNode> children = writtenChildren(top);
    const QTextCodec& codec = declaredCodec(children.empty() ? MSvgNode() : children.front());
    DomTextWriter(out, indent, codec).writeChildren(top, 0, type);
    return out.toUtf8();
}
