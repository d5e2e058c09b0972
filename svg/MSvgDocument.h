// The parsed SVG the clean-up edits: a compact tree of elements, text, comments and processing
// instructions, read by a reader of its own that also enforces the bounds on what the clean-up
// accepts.
#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

class MSvgDocument;
class MSvgElement;
class QDomNode;
class QStringList;

// A handle to one node of a document: the document and the node's slot. Handles stay valid
// while nodes are moved or taken out of the tree (a removed node keeps its slot and subtree,
// as the passes expect of nodes they hold), and compare equal when they name the same node.
// A null handle names no node; asking it anything gives nothing, and editing it does nothing.
class MSvgNode
{
public:
    // The node kinds, numbered as XML's node types are numbered.
    enum NodeType
    {
        ElementNode = 1,
        TextNode = 3,
        CDATASectionNode = 4,
        EntityReferenceNode = 5,
        ProcessingInstructionNode = 7,
        CommentNode = 8,
        DocumentNode = 9,
        DocumentTypeNode = 10,
        BaseNode = 21
    };

    MSvgNode() = default;
    MSvgNode(MSvgDocument* document, int id) : m_document(document), m_id(id) {}

    bool isNull() const { return m_document == nullptr; }
    NodeType nodeType() const;
    bool isElement() const { return nodeType() == ElementNode; }
    // Text and character data sections alike.
    bool isText() const;
    bool isComment() const { return nodeType() == CommentNode; }
    MSvgElement toElement() const;

    // Tag name of an element, target of a processing instruction, empty for text. A reference
    // into the document, so that comparing names costs no count change; valid until the
    // document makes a node.
    const QString& nodeName() const;
    // Text of a text node, comment or processing instruction.
    QString nodeValue() const;
    void setNodeValue(const QString& value);

    MSvgNode parentNode() const;
    MSvgNode firstChild() const;
    MSvgNode lastChild() const;
    MSvgNode nextSibling() const;
    MSvgNode previousSibling() const;
    bool hasChildNodes() const { return !firstChild().isNull(); }
    int childCount() const;
    // With an empty tag, any element.
    MSvgElement firstChildElement(const QString& tag = QString()) const;
    MSvgElement nextSiblingElement(const QString& tag = QString()) const;

    // The node is first taken from where it stands; a null reference node appends. Both
    // return the moved node, or a null node when nothing moved.
    MSvgNode appendChild(const MSvgNode& child);
    MSvgNode insertBefore(const MSvgNode& child, const MSvgNode& before);
    MSvgNode removeChild(const MSvgNode& child);

    bool operator==(const MSvgNode& other) const
    {
        return m_document == other.m_document && m_id == other.m_id;
    }
    bool operator!=(const MSvgNode& other) const { return !(*this == other); }

protected:
    friend class MSvgDocument;
    // The node of a link field, none for a missing link.
    MSvgNode linked(int id) const { return id < 0 ? MSvgNode() : MSvgNode(m_document, id); }

    MSvgDocument* m_document = nullptr;
    int m_id = 0;
};

// One attribute: name and value.
struct MSvgAttribute
{
    QString name;
    QString value;
};

// An element handle: its tag and attributes. Attributes keep the order they were first set in.
class MSvgElement : public MSvgNode
{
public:
    MSvgElement() = default;
    MSvgElement(MSvgDocument* document, int id) : MSvgNode(document, id) {}

    const QString& tagName() const { return nodeName(); }
    void setTagName(const QString& tag);
    bool hasAttribute(const QString& name) const;
    // The value, or the fallback when the element has no such attribute.
    QString attribute(const QString& name, const QString& fallback = QString()) const;
    // The value, or null when the element has no such attribute: one search for both answers.
    const QString* findAttribute(const QString& name) const;
    void setAttribute(const QString& name, const QString& value);
    void removeAttribute(const QString& name);
    const std::vector<MSvgAttribute>& attributes() const;
};

// Owns every node ever made in it, including those taken out of the tree, until it is cleared
// or destroyed; one thread uses it at a time. Names are shared among nodes, so a tag or
// attribute name read a thousand times is stored once.
class MSvgDocument
{
public:
    // Input the clean-up accepts; a question figure stays far below each.
    static constexpr int kMaxInputBytes = 8 * 1024 * 1024;
    static constexpr int kMaxDepth = 64;
    static constexpr int kMaxElements = 20000;
    // On one element; the program's own elements carry up to a dozen. Every reader compares an
    // attribute's name with those before it on the element, Qt's included, so the count is
    // bounded before any of them reads the element.
    static constexpr int kMaxAttributes = 64;

    MSvgDocument() = default;

    // Reads the bytes as XML without namespace rules; input over a bound (size, nesting depth,
    // element count, attributes on an element, entity declarations or references) or that does
    // not parse leaves the document null.
    // The program's own SVG is read in one pass over the bytes; other input goes through Qt's
    // stream reader (bounds) and DOM reader (tree), so that every input is accepted, refused
    // and read exactly as those readers do.
    bool setContent(const QByteArray& xml);
    void clear();
    // No document was read.
    bool isNull() const { return m_nodes.empty(); }

    MSvgElement documentElement() const;
    // The document node itself, parent of the root element.
    MSvgNode documentNode() const;
    // A new element outside the tree.
    MSvgElement createElement(const QString& tag);

    // The document as standard XML text (declaration of the input, document type, every node
    // kind), for the writer's fallback and for comparisons in tests: the text Qt's DOM writer
    // makes of the same tree, except that attributes keep their order (MSvgDocumentWriter.cpp).
    QByteArray toByteArray(int indent) const;

private:
    friend class MSvgNode;
    friend class MSvgElement;

    struct Node
    {
        MSvgNode::NodeType type;
        QString name;
        QString value;
        std::vector<MSvgAttribute> attributes;
        int parent = -1;
        int first = -1;
        int last = -1;
        int previous = -1;
        int next = -1;
    };

    int makeNode(MSvgNode::NodeType type, QString name, QString value);
    void detach(int id);
    void link(int id, int parent, int before);
    // Whether ancestor is id or one of its ancestors.
    bool isAncestor(int ancestor, int id) const;
    enum class ReadOutcome
    {
        Read,
        Refused,
        Unsure
    };
    // The reader of the XML the program itself writes (MSvgDocumentReader.cpp): what it is not
    // sure of, it leaves to the standard reader, so that both accept and refuse alike.
    ReadOutcome readCommon(const QByteArray& xml);
    // Qt's readers: the bounds, then the document; exact for every input, and slower.
    bool readStandard(const QByteArray& xml);
    // Copies the children of a DOM node; each element's attributes come in the order of its
    // entry in order, element counting elements in document order.
    void copyFrom(const QDomNode& from, int to, const std::vector<QStringList>& order,
                  size_t& element);

    std::vector<Node> m_nodes;
};

// The steps of every walk over the tree, inline so that a pass pays no call for each node it
// visits.

inline MSvgNode::NodeType MSvgNode::nodeType() const
{
    return m_document ? m_document->m_nodes[size_t(m_id)].type : BaseNode;
}

inline bool MSvgNode::isText() const
{
    const NodeType type = nodeType();
    return type == TextNode || type == CDATASectionNode;
}

inline MSvgElement MSvgNode::toElement() const
{
    return isElement() ? MSvgElement(m_document, m_id) : MSvgElement();
}

inline const QString& MSvgNode::nodeName() const
{
    static const QString none;
    return m_document ? m_document->m_nodes[size_t(m_id)].name : none;
}

inline MSvgNode MSvgNode::parentNode() const
{
    return m_document ? linked(m_document->m_nodes[size_t(m_id)].parent) : MSvgNode();
}

inline MSvgNode MSvgNode::firstChild() const
{
    return m_document ? linked(m_document->m_nodes[size_t(m_id)].first) : MSvgNode();
}

inline MSvgNode MSvgNode::lastChild() const
{
    return m_document ? linked(m_document->m_nodes[size_t(m_id)].last) : MSvgNode();
}

inline MSvgNode MSvgNode::nextSibling() const
{
    return m_document ? linked(m_document->m_nodes[size_t(m_id)].next) : MSvgNode();
}

inline MSvgNode MSvgNode::previousSibling() const
{
    return m_document ? linked(m_document->m_nodes[size_t(m_id)].previous) : MSvgNode();
}
