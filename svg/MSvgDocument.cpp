#include "MSvgDocument.h"

#include <QDomDocument>
#include <QDomNamedNodeMap>
#include <QStringList>
#include <QXmlStreamReader>

#include <algorithm>
#include <cstring>
#include <utility>

// ---- nodes ----

QString MSvgNode::nodeValue() const
{
    return m_document ? m_document->m_nodes[size_t(m_id)].value : QString();
}

void MSvgNode::setNodeValue(const QString& value)
{
    if (m_document)
        m_document->m_nodes[size_t(m_id)].value = value;
}

int MSvgNode::childCount() const
{
    int n = 0;
    for (MSvgNode child = firstChild(); !child.isNull(); child = child.nextSibling())
        ++n;
    return n;
}

namespace {

MSvgElement elementFrom(MSvgNode node, const QString& tag)
{
    for (; !node.isNull(); node = node.nextSibling()) {
        if (node.isElement() && (tag.isEmpty() || node.nodeName() == tag))
            return node.toElement();
    }
    return MSvgElement();
}

} // namespace

MSvgElement MSvgNode::firstChildElement(const QString& tag) const
{
    return elementFrom(firstChild(), tag);
}

MSvgElement MSvgNode::nextSiblingElement(const QString& tag) const
{
    return elementFrom(nextSibling(), tag);
}

MSvgNode MSvgNode::appendChild(const MSvgNode& child)
{
    return insertBefore(child, MSvgNode());
}

MSvgNode MSvgNode::insertBefore(const MSvgNode& child, const MSvgNode& before)
{
    if (!m_document || child.m_document != m_document || child == *this)
        return MSvgNode();
    if (!before.isNull() && (before.m_document != m_document ||
                             m_document->m_nodes[size_t(before.m_id)].parent != m_id))
        return MSvgNode();
    // A node cannot go below itself.
    if (m_document->isAncestor(child.m_id, m_id))
        return MSvgNode();
    if (child == before)
        return child;
    m_document->detach(child.m_id);
    m_document->link(child.m_id, m_id, before.isNull() ? -1 : before.m_id);
    return child;
}

MSvgNode MSvgNode::removeChild(const MSvgNode& child)
{
    if (!m_document || child.m_document != m_document ||
        m_document->m_nodes[size_t(child.m_id)].parent != m_id)
        return MSvgNode();
    m_document->detach(child.m_id);
    return child;
}

// ---- elements ----

namespace {

// Most names compared differ in length, and shared names are one string: both answer without
// comparing characters.
inline bool sameName(const QString& a, const QString& b)
{
    return a.size() == b.size() && (a.constData() == b.constData() || a == b);
}

} // namespace

void MSvgElement::setTagName(const QString& tag)
{
    if (m_document)
        m_document->m_nodes[size_t(m_id)].name = tag;
}

bool MSvgElement::hasAttribute(const QString& name) const
{
    if (!m_document)
        return false;
    for (const MSvgAttribute& a : m_document->m_nodes[size_t(m_id)].attributes) {
        if (sameName(a.name, name))
            return true;
    }
    return false;
}

QString MSvgElement::attribute(const QString& name, const QString& fallback) const
{
    if (!m_document)
        return fallback;
    for (const MSvgAttribute& a : m_document->m_nodes[size_t(m_id)].attributes) {
        if (sameName(a.name, name))
            return a.value;
    }
    return fallback;
}

const QString* MSvgElement::findAttribute(const QString& name) const
{
    if (!m_document)
        return nullptr;
    for (const MSvgAttribute& a : m_document->m_nodes[size_t(m_id)].attributes) {
        if (sameName(a.name, name))
            return &a.value;
    }
    return nullptr;
}

void MSvgElement::setAttribute(const QString& name, const QString& value)
{
    if (!m_document)
        return;
    std::vector<MSvgAttribute>& attributes = m_document->m_nodes[size_t(m_id)].attributes;
    for (MSvgAttribute& a : attributes) {
        if (sameName(a.name, name)) {
            a.value = value;
            return;
        }
    }
    attributes.push_back({name, value});
}

void MSvgElement::removeAttribute(const QString& name)
{
    if (!m_document)
        return;
    std::vector<MSvgAttribute>& attributes = m_document->m_nodes[size_t(m_id)].attributes;
    for (auto it = attributes.begin(); it != attributes.end(); ++it) {
        if (sameName(it->name, name)) {
            attributes.erase(it);
            return;
        }
    }
}

const std::vector<MSvgAttribute>& MSvgElement::attributes() const
{
    static const std::vector<MSvgAttribute> none;
    return m_document ? m_document->m_nodes[size_t(m_id)].attributes : none;
}

// ---- the document ----

void MSvgDocument::clear()
{
    m_nodes.clear();
}

MSvgNode MSvgDocument::documentNode() const
{
    return isNull() ? MSvgNode() : MSvgNode(const_cast<MSvgDocument*>(this), 0);
}

MSvgElement MSvgDocument::documentElement() const
{
    return documentNode().firstChildElement();
}

MSvgElement MSvgDocument::createElement(const QString& tag)
{
    if (isNull())
        return MSvgElement();
    return MSvgElement(this, makeNode(MSvgNode::ElementNode, tag, QString()));
}

int MSvgDocument::makeNode(MSvgNode::NodeType type, QString name, QString value)
{
    Node node;
    node.type = type;
    node.name = std::move(name);
    node.value = std::move(value);
    m_nodes.push_back(std::move(node));
    return int(m_nodes.size()) - 1;
}

void MSvgDocument::detach(int id)
{
    Node& node = m_nodes[size_t(id)];
    if (node.parent < 0)
        return;
    Node& parent = m_nodes[size_t(node.parent)];
    if (node.previous >= 0)
        m_nodes[size_t(node.previous)].next = node.next;
    else
        parent.first = node.next;
    if (node.next >= 0)
        m_nodes[size_t(node.next)].previous = node.previous;
    else
        parent.last = node.previous;
    node.parent = node.previous = node.next = -1;
}

void MSvgDocument::link(int id, int parentId, int before)
{
    Node& node = m_nodes[size_t(id)];
    Node& parent = m_nodes[size_t(parentId)];
    node.parent = parentId;
    node.next = before;
    node.previous = before >= 0 ? m_nodes[size_t(before)].previous : parent.last;
    if (node.previous >= 0)
        m_nodes[size_t(node.previous)].next = id;
    else
        parent.first = id;
    if (before >= 0)
        m_nodes[size_t(before)].previous = id;
    else
        parent.last = id;
}

bool MSvgDocument::isAncestor(int ancestor, int id) const
{
    for (int n = id; n >= 0; n = m_nodes[size_t(n)].parent) {
        if (n == ancestor)
            return true;
    }
    return false;
}

bool MSvgDocument::setContent(const QByteArray& xml)
{
    clear();
    ReadOutcome outcome = xml.size() > kMaxInputBytes ? ReadOutcome::Refused : readCommon(xml);
    if (outcome == ReadOutcome::Unsure) {
        clear();
        outcome = readStandard(xml) ? ReadOutcome::Read : ReadOutcome::Refused;
    }
    if (outcome != ReadOutcome::Read) {
        clear();
        return false;
    }
    return true;
}

namespace {

// Whether no start tag holds more attributes than the bound, before Qt's readers compare each
// name with every one before it. A start tag's attributes are its equals signs outside quotes
// (no '<' can stand inside a tag); comments, character data sections, instructions and
// declarations are passed over, so that text inside them is not taken for a tag.
bool withinAttributeBound(const QByteArray& xml)
{
    const char* p = xml.constData();
    const char* const end = p + xml.size();
    const auto skipPast = [&p, end](const char* close) {
        const size_t length = qstrlen(close);
        for (; p < end; ++p) {
            if (size_t(end - p) >= length && memcmp(p, close, length) == 0) {
                p += length;
                return;
            }
        }
    };
    while ((p = static_cast<const char*>(memchr(p, '<', size_t(end - p))))) {
        ++p;
        if (p < end && *p == '!') {
            if (end - p >= 3 && memcmp(p, "!--", 3) == 0)
                skipPast("-->");
            else if (end - p >= 8 && memcmp(p, "![CDATA[", 8) == 0)
                skipPast("]]>");
            continue;
        }
        if (p < end && *p == '?') {
            skipPast("?>");
            continue;
        }
        int attributes = 0;
        char quote = 0;
        for (; p < end && *p != '<' && (quote || *p != '>'); ++p) {
            if (quote) {
                if (*p == quote)
                    quote = 0;
            } else if (*p == '"' || *p == '\'') {
                quote = *p;
            } else if (*p == '=' && ++attributes > MSvgDocument::kMaxAttributes) {
                return false;
            }
        }
    }
    return true;
}

// Bounds first, with a reader that stops at the first element too many or too deep.
bool withinBounds(const QByteArray& xml)
{
    QXmlStreamReader reader(xml);
    int depth = 0;
    int elements = 0;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement:
            if (++depth > MSvgDocument::kMaxDepth || ++elements > MSvgDocument::kMaxElements)
                return false;
            break;
        case QXmlStreamReader::EndElement:
            --depth;
            break;
        case QXmlStreamReader::DTD:
            // Entities could expand a small input into a huge document.
            if (!reader.entityDeclarations().isEmpty())
                return false;
            break;
        case QXmlStreamReader::EntityReference:
            // An entity a document type outside the file would declare: its text is unknown
            // here, and written without that document type the reference does not parse.
            return false;
        default:
            break;
        }
    }
    return !reader.hasError();
}

// The attribute names of every element in source order, elements in document order. Qt's DOM
// keeps an element's attributes in a hash, whose order changes from process to process; the
// order read here keeps the document, and what is made of it, the same in every process.
std::vector<QStringList> attributeOrder(const QByteArray& xml)
{
    std::vector<QStringList> order;
    QXmlStreamReader reader(xml);
    // Without namespace rules, as the DOM reads: namespace declarations stay attributes.
    reader.setNamespaceProcessing(false);
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        QStringList names;
        for (const QXmlStreamAttribute& attribute : reader.attributes())
            names << attribute.qualifiedName().toString();
        order.push_back(std::move(names));
    }
    return order;
}

} // namespace

bool MSvgDocument::readStandard(const QByteArray& xml)
{
    if (!withinAttributeBound(xml) || !withinBounds(xml))
        return false;
    QDomDocument parsed;
    if (!parsed.setContent(xml, false))
        return false;
    makeNode(MSvgNode::DocumentNode, QStringLiteral("#document"), QString());
    const std::vector<QStringList> order = attributeOrder(xml);
    size_t element = 0;
    copyFrom(parsed, 0, order, element);
    return true;
}

void MSvgDocument::copyFrom(const QDomNode& from, int to, const std::vector<QStringList>& order,
                            size_t& element)
{
    for (QDomNode child = from.firstChild(); !child.isNull(); child = child.nextSibling()) {
        int id = -1;
        if (child.isElement()) {
            id = makeNode(MSvgNode::ElementNode, child.nodeName(), QString());
            // Source order first; a name the source list lacks (the two readers should
            // never disagree) follows in name order, so that the order never depends on
            // the hash.
            const QDomNamedNodeMap map = child.attributes();
            std::vector<std::pair<QString, QString>> rest;
            std::vector<MSvgAttribute>& attributes = m_nodes[size_t(id)].attributes;
            if (element < order.size()) {
                for (const QString& name : order[element]) {
                    const QDomNode attr = map.namedItem(name);
                    if (!attr.isNull())
                        attributes.push_back({name, attr.nodeValue()});
                }
            }
            ++element;
            if (int(attributes.size()) != map.count()) {
                for (int i = 0; i < map.count(); ++i) {
                    const QDomAttr attr = map.item(i).toAttr();
                    const bool placed = std::any_of(
                        attributes.begin(), attributes.end(),
                        [&attr](const MSvgAttribute& a) { return a.name == attr.name(); });
                    if (!placed)
                        rest.emplace_back(attr.name(), attr.value());
                }
                std::sort(rest.begin(), rest.end());
                for (auto& [name, value] : rest)
                    attributes.push_back({std::move(name), std::move(value)});
            }
        } else if (child.isDocumentType()) {
            const QDomDocumentType type = child.toDocumentType();
            id = makeNode(MSvgNode::DocumentTypeNode, type.name(), type.publicId());
            m_nodes[size_t(id)].attributes.push_back({QStringLiteral("systemId"), type.systemId()});
        } else if (child.isCDATASection()) {
            id = makeNode(MSvgNode::CDATASectionNode, QString(), child.nodeValue());
        } else if (child.isText()) {
            id = makeNode(MSvgNode::TextNode, QString(), child.nodeValue());
        } else if (child.isComment()) {
            id = makeNode(MSvgNode::CommentNode, QString(), child.nodeValue());
        } else if (child.isProcessingInstruction()) {
            id = makeNode(MSvgNode::ProcessingInstructionNode, child.nodeName(), child.nodeValue());
        } else if (child.isEntityReference()) {
            id = makeNode(MSvgNode::EntityReferenceNode, child.nodeName(), QString());
        } else {
            continue;
        }
        link(id, to, -1);
        copyFrom(child, id, order, element);
    }
}
