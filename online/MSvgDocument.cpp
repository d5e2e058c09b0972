/*
 * Holds an XML tree as nodes in one indexed container, where nodes refer to each other by index
 * and callers use light handles made of a document pointer and an index. Index 0 is the document
 * node, and -1 in a link means there is none. setContent tries readCommon first and falls back on
 * Qt's DOM parser when that is unsure; toByteArray rebuilds a Qt document and lets Qt write it.
 * Edits through the handles pass through detach and link, which keep parent, sibling and end links
 * consistent. Removing a node leaves its entry in place, so other indexes stay valid.
 */
#include "MSvgDocument.h"

#include <QDomDocument>
#include <QDomImplementation>
#include <QDomNamedNodeMap>
#include <QXmlStreamReader>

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

// Walks the sibling chain on every call, so a loop over the children is cheaper with firstChild
// and nextSibling than with a repeated count.
int MSvgNode::childCount() const
{
    int n = 0;
    for (MSvgNode child = firstChild(); !child.isNull(); child = child.nextSibling())
        ++n;
    return n;
}

namespace {

// The search starts at the given node itself, not after it, so callers pass the first candidate.
// An empty tag accepts an element of any name.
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
    // An index has meaning only within its own document, so a handle from another one is refused,
    // and so is a null child.
    if (!m_document || child.m_document != m_document || child == *this)
        return MSvgNode();
    // The reference node must be a child of this very node; otherwise link would splice the child
    // into another parent's chain.
    if (!before.isNull() && (before.m_document != m_document ||
                             m_document->m_nodes[size_t(before.m_id)].parent != m_id))
        return MSvgNode();
    // A node cannot go below itself.
    if (m_document->isAncestor(child.m_id, m_id))
        return MSvgNode();
    // Placing a node before itself leaves it where it is. Going on would detach it and then link
    // it as its own neighbour.
    if (child == before)
        return child;
    // Detaching first makes this a move as well as an insertion. With children A, B, C, putting C
    // before A first leaves A, B and then gives C, A, B.
    m_document->detach(child.m_id);
    m_document->link(child.m_id, m_id, before.isNull() ? -1 : before.m_id);
    return child;
}

MSvgNode MSvgNode::removeChild(const MSvgNode& child)
{
    if (!m_document || child.m_document != m_document ||
        m_document->m_nodes[size_t(child.m_id)].parent != m_id)
        return MSvgNode();
    // The removed node keeps its own children and can be inserted again through the returned
    // handle.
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

// Unlike attribute, this tells a missing attribute (null) from an empty one and copies nothing.
// The pointer leads into the node's attribute vector, so adding or removing an attribute on that
// node can invalidate it.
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
    // A new name goes to the end, while a changed one keeps its place, so the order is that in
    // which the names first appeared.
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
    // Static, so that a null handle can also return a reference that stays valid.
    static const std::vector<MSvgAttribute> none;
    return m_document ? m_document->m_nodes[size_t(m_id)].attributes : none;
}

// ---- the document ----

void MSvgDocument::clear()
{
    // Handles taken earlier must not be used after this: they still carry the document pointer,
    // but their indexes name nodes that are gone or that belong to the next content.
    m_nodes.clear();
}

MSvgNode MSvgDocument::documentNode() const
{
    // Handles hold a non-const document pointer, so even those obtained from a const document can
    // edit it.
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
    // The element is stored in the document but has no place in the tree; toByteArray leaves it
    // out until appendChild or insertBefore puts it under a parent that is in the tree.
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

// Joins the two neighbours, or moves the parent's first or last link where a neighbour is missing.
// Taking B out of A, B, C makes A and C neighbours; taking out an only child sets first and last
// to -1. The node's own children are untouched, so its subtree goes with it. A node without a
// parent is left as it is, which lets insertBefore call this for new elements.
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

// The node must not be linked anywhere, because its old links are overwritten and not repaired.
// Here before is -1 to append, or a child of parentId.
void MSvgDocument::link(int id, int parentId, int before)
{
    Node& node = m_nodes[size_t(id)];
    Node& parent = m_nodes[size_t(parentId)];
    node.parent = parentId;
    node.next = before;
    // Read before the neighbours are changed below. Putting X before B in A, B gives X the
    // previous A and the next B; then A's next and B's previous become X.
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

// Climbs the parent links from id. The climb starts at id itself, so a node counts as its own
// ancestor.
bool MSvgDocument::isAncestor(int ancestor, int id) const
{
    for (int n = id; n >= 0; n = m_nodes[size_t(n)].parent) {
        if (n == ancestor)
            return true;
    }
    return false;
}

// The previous content is dropped even when the new input is refused, and a failed read leaves the
// document empty rather than half filled.
bool MSvgDocument::setContent(const QByteArray& xml)
{
    clear();
    ReadOutcome outcome = xml.size() > kMaxInputBytes ? ReadOutcome::Refused : readCommon(xml);
    if (outcome == ReadOutcome::Unsure) {
        // Nodes left by the first attempt must go, because readStandard needs its document node to
        // get index 0.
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

// Bounds first, with a reader that stops at the first element too many or too deep.
bool withinBounds(const QByteArray& xml)
{
    QXmlStreamReader reader(xml);
    int depth = 0;
    int elements = 0;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement:
            // Nesting of exactly kMaxDepth passes and one level more is refused. copyFrom calls
            // itself once per level, so this limit also bounds its stack use.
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
        default:
            break;
        }
    }
    // Malformed input ends the loop with an error and is refused here, before the DOM parser sees
    // it.
    return !reader.hasError();
}

} // namespace

bool MSvgDocument::readStandard(const QByteArray& xml)
{
    if (!withinBounds(xml))
        return false;
    QDomDocument parsed;
    // Namespace processing is off, so a prefixed name such as xlink:href stays one plain string.
    if (!parsed.setContent(xml, false))
        return false;
    makeNode(MSvgNode::DocumentNode, QStringLiteral("#document"), QString());
    copyFrom(parsed, 0);
    return true;
}

void MSvgDocument::copyFrom(const QDomNode& from, int to)
{
    for (QDomNode child = from.firstChild(); !child.isNull(); child = child.nextSibling()) {
        int id = -1;
        if (child.isElement()) {
            id = makeNode(MSvgNode::ElementNode, child.nodeName(), QString());
            const QDomNamedNodeMap map = child.attributes();
            for (int i = 0; i < map.count(); ++i) {
                const QDomAttr attr = map.item(i).toAttr();
                m_nodes[size_t(id)].attributes.push_back({attr.name(), attr.value()});
            }
        } else if (child.isDocumentType()) {
            const QDomDocumentType type = child.toDocumentType();
            id = makeNode(MSvgNode::DocumentTypeNode, type.name(), type.publicId());
            // The name and the public id fill the node's two strings, so the system id travels as
            // its first attribute, where toByteArray reads it back.
            m_nodes[size_t(id)].attributes.push_back({QStringLiteral("systemId"), type.systemId()});
        } else if (child.isCDATASection()) {
            // Tested before isText, which Qt also answers with true for a CDATA section; in the
            // other order it would be stored as plain text.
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
        copyFrom(child, id);
    }
}

// ---- standard serialisation ----

namespace {

// Qt's DOM nodes are shared handles, so appending to the by-value argument changes the caller's
// tree.
void copyChildren(const MSvgNode& from, QDomDocument& document, QDomNode to)
{
    for (MSvgNode child = from.firstChild(); !child.isNull(); child = child.nextSibling()) {
        QDomNode made;
        switch (child.nodeType()) {
        case MSvgNode::ElementNode: {
            QDomElement element = document.createElement(child.nodeName());
            for (const MSvgAttribute& a : child.toElement().attributes())
                element.setAttribute(a.name, a.value);
            made = element;
            break;
        }
        case MSvgNode::TextNode:
            made = document.createTextNode(child.nodeValue());
            break;
        case MSvgNode::CDATASectionNode:
            made = document.createCDATASection(child.nodeValue());
            break;
        case MSvgNode::CommentNode:
            made = document.createComment(child.nodeValue());
            break;
        case MSvgNode::ProcessingInstructionNode:
            made = document.createProcessingInstruction(child.nodeName(), child.nodeValue());
            break;
        case MSvgNode::EntityReferenceNode:
            made = document.createEntityReference(child.nodeName());
            break;
        default:
            // Continues the for loop, not the switch: a document type is passed over here because
            // toByteArray has already dealt with it.
            continue;
        }
        to.appendChild(made);
        copyChildren(child, document, made);
    }
}

} // namespace

QByteArray MSvgDocument::toByteArray(int indent) const
{
    if (isNull())
        return QByteArray();
    QDomDocument document;
    const MSvgNode top = documentNode();
    for (MSvgNode child = top.firstChild(); !child.isNull(); child = child.nextSibling()) {
        // Qt takes the document type when the document is constructed, so it has to be found
        // before any other node is copied.
        if (child.nodeType() == MSvgNode::DocumentTypeNode)
            document = QDomDocument(QDomImplementation().createDocumentType(
                child.nodeName(), child.nodeValue(),
                m_nodes[size_t(child.m_id)].attributes.front().value));
    }
    // A default document only comes to exist with its first node; the copy below must share it.
    if (document.isNull())
        document.createTextNode(QString());
    copyChildren(top, document, document);
    return document.toByteArray(indent);
}
