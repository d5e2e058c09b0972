// The clean-up document's standard serialisation: attributes in the document's own order, and
// otherwise the very text Qt's DOM writer makes of the same tree, at every indent, for the
// program's SVG, unusual node kinds and seeded damaged copies.
#include "MSvgDocument.h"
#include "RandomNumbers.h"

#include <gtest/gtest.h>

#include <QDomDocument>
#include <QDomNamedNodeMap>

#include <utility>
#include <vector>

namespace {

// Checks that MSvgDocument writes the same text as Qt's DOM writer, and that it keeps the
// attribute order it read or was given. copyForQt rebuilds the tree node by node as a
// QDomDocument, and writtenByQt turns that copy into the expected text. writtenByQt also reorders
// the attributes of the document under test, so the tests call it before they ask that document
// for its own text. The order itself is tested separately, without Qt.
void copyForQt(const MSvgNode& from, QDomDocument& document, QDomNode to,
               std::vector<std::pair<MSvgElement, QDomElement>>& elements)
{
    for (MSvgNode child = from.firstChild(); !child.isNull(); child = child.nextSibling()) {
        QDomNode made;
        switch (child.nodeType()) {
        case MSvgNode::ElementNode: {
            QDomElement element = document.createElement(child.nodeName());
            for (const MSvgAttribute& a : child.toElement().attributes())
                element.setAttribute(a.name, a.value);
            // The pair keeps handles to both elements, so writtenByQt can change the original's
            // attributes after the copy is written.
            elements.emplace_back(child.toElement(), element);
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
            // This continues the for loop, not the switch: a node of another kind is left out of
            // the copy together with its children.
            continue;
        }
        to.appendChild(made);
        copyForQt(child, document, made, elements);
    }
}

// What Qt's DOM writer makes of the document. The document's elements then take the attribute
// order the DOM's hash gave them, so that the two texts can only differ by the writing itself.
QByteArray writtenByQt(MSvgDocument& document, int indent)
{
    QDomDocument qt;
    // A default-constructed QDomDocument is null until a factory call gives it content. Without
    // this call, the copy passed as the parent would stay null and the top-level nodes would never
    // reach qt.
    qt.createTextNode(QString());
    std::vector<std::pair<MSvgElement, QDomElement>> elements;
    copyForQt(document.documentNode(), qt, qt, elements);
    const QByteArray text = qt.toByteArray(indent);
    for (auto& [ours, theirs] : elements) {
        const QDomNamedNodeMap map = theirs.attributes();
        // All attributes go before any is set again, because setting an existing name keeps its
        // old place and would leave the order unchanged.
        for (int i = 0; i < map.count(); ++i)
            ours.removeAttribute(map.item(i).nodeName());
        for (int i = 0; i < map.count(); ++i)
            ours.setAttribute(map.item(i).nodeName(), map.item(i).nodeValue());
    }
    return text;
}

// Serves whole as the first input and as the source of the damaged copies.
const char kFigure[] =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\n"
    "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
    "version=\"1.2\" baseProfile=\"tiny\" width=\"105\" height=\"22\">\n"
    "<title>Qt SVG Document</title>\n<desc>Generated with Qt</desc>\n<defs>\n</defs>\n"
    "<g fill=\"none\" stroke=\"#000000\" stroke-opacity=\"1\" stroke-width=\"1\" "
    "stroke-linecap=\"square\" stroke-linejoin=\"bevel\" transform=\"matrix(1,0,0,1,0,0)\"\n"
    "font-family=\"Times New Roman\" font-size=\"12\" font-weight=\"400\" font-style=\"normal\" "
    "\n>\n<polyline fill=\"none\" vector-effect=\"none\" points=\"0,-276 1146,-216 \" />\n"
    "<path vector-effect=\"none\" fill-rule=\"evenodd\" d=\"M10,10 L20,20 Z\"/>\n"
    "<text fill=\"#000000\" fill-opacity=\"1\" stroke=\"none\" xml:space=\"preserve\" x=\"3\" "
    "y=\"14\" font-family=\"Times New Roman\" font-size=\"12\" >x &lt; 2</text>\n"
    "</g>\n</svg>\n";

} // namespace

TEST(SvgDocumentWriter, WritesAsQtWrites)
{
    // Each of these must be accepted by the reader. They cover character references for tab, line
    // feed and carriage return, "]]>" in text, text mixed with elements, nodes outside the root,
    // and a raw \xe9 byte that is readable through its declared encoding.
    std::vector<QByteArray> inputs = {
        kFigure,
        "<svg a=\"1\" b=\"2\" c=\"x&amp;y&lt;&quot;'&gt;]]&gt;\"><g><path d=\"M0,0\" "
        "fill=\"none\"/>text<!-- c --><?pi data?></g></svg>",
        "<svg a=\"x&#9;y&#10;z&#13;w\" b='\"'/>",
        "<svg><t>a]]&gt;b&#13;c\"q\" &amp; &lt; &gt;</t></svg>",
        "<svg><g/><![CDATA[x<y]]><g/>t<g/><![CDATA[z]]></svg>",
        "<svg><g><text x=\"1\">a<tspan>b</tspan>c</text></g><g><!--c-->d<!--e--></g></svg>",
        "<?xml version='1.0'?>\n<!-- c --><svg/><!-- after -->",
        "<?xml-stylesheet href=\"a\"?><svg/>",
        "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><svg a=\"&#x221A;\xe9\">&#x3B1;\xe9</svg>",
        "<svg a=\"&#x1F600;\">&#x1F600;</svg>",
        // References to entities declared outside the file are refused by the reader
        // (SvgOptimizer.RefusedInputGivesAnEmptyDocument); the document type stays.
        "<!DOCTYPE svg SYSTEM \"s.dtd\"><svg>a<g>b</g></svg>",
    };
    // Taken before the damaged copies are added: indexes below it must be read, later ones may be
    // refused.
    const size_t handMade = inputs.size();
    // Seeded damage to the figure, kept where the reader still accepts it.
    threadSrand(48);
    for (int c = 0; c < 200; ++c) {
        QByteArray svg(kFigure);
        // One to three edits per copy. Three removals take at most 60 bytes, so the size used as a
        // divisor stays well above zero.
        for (int e = 1 + threadRand() % 3; e > 0; --e) {
            const int at = threadRand() % svg.size();
            switch (threadRand() % 3) {
            case 0:
                // Repeats 1 to 60 bytes from elsewhere in the copy, which can double a tag or an
                // attribute; mid() stops at the end of the data.
                svg.insert(at, svg.mid(threadRand() % svg.size(), 1 + threadRand() % 60));
                break;
            case 1:
                svg.remove(at, 1 + threadRand() % 20);
                break;
            default:
                svg[at] = char(threadRand() % 128);
                break;
            }
        }
        inputs.push_back(svg);
    }
    int compared = 0;
    for (size_t i = 0; i < inputs.size(); ++i) {
        const QByteArray& xml = inputs[i];
        MSvgDocument document;
        const bool read = document.setContent(xml);
        EXPECT_TRUE(read || i >= handMade) << xml.constData();
        if (!read)
            continue;
        ++compared;
        // -1 adds no white space and 0 adds line breaks alone. One document serves all four
        // indents, its attributes being reordered anew for each.
        for (const int indent : {-1, 0, 1, 4}) {
            const QByteArray expected = writtenByQt(document, indent);
            EXPECT_EQ(document.toByteArray(indent).toStdString(), expected.toStdString())
                << "indent " << indent << "\n"
                << xml.constData();
        }
    }
    // Guards against a run that passes because nearly all damaged copies were refused: with 11
    // handwritten inputs, at least 36 documents must have been compared.
    EXPECT_GE(compared, int(handMade) + 25);
}

// Node kinds and values the reader never makes, edited in as a pass might.
TEST(SvgDocumentWriter, WritesEditedNodesAsQtWrites)
{
    MSvgDocument document;
    ASSERT_TRUE(document.setContent("<svg><g/><!--x--><t>a</t></svg>"));
    MSvgElement root = document.documentElement();
    // A reader turns literal tabs and line breaks in an attribute value into spaces, so they
    // survive only as character references.
    root.setAttribute("tab", "a\tb\nc\rd");
    // The group was read as empty and now needs a start tag, an indented child and an end tag.
    root.firstChildElement("g").appendChild(document.createElement("inner"));
    for (MSvgNode node = root.firstChild(); !node.isNull(); node = node.nextSibling())
        if (node.isComment())
            node.setNodeValue("ends in a dash-");
    const QByteArray expected = writtenByQt(document, 2);
    EXPECT_EQ(document.toByteArray(2).toStdString(), expected.toStdString());
    // XML allows no comment to end in a dash directly before "-->", hence the extra space.
    EXPECT_TRUE(expected.contains("<!--ends in a dash- -->"));
}

// The order attributes were read or set in is the order they are written in.
TEST(SvgDocumentWriter, KeepsTheAttributeOrder)
{
    // The names are out of alphabetical order and the namespace declaration stands between others,
    // so sorting or moving declarations to the front would show.
    const char* const inputs[] = {
        "<svg z=\"1\" a=\"2\" xmlns:q=\"u\" m=\"3\" q:b=\"4\"/>",
        "<!DOCTYPE svg><svg z=\"1\" a=\"2\" xmlns:q=\"u\" m=\"3\" q:b=\"4\"/>",
        "<?xml version=\"1.0\"?><?pi?><svg z=\"1\" a=\"2\" xmlns:q=\"u\" m=\"3\" q:b=\"4\"/>",
    };
    for (const char* xml : inputs) {
        MSvgDocument document;
        ASSERT_TRUE(document.setContent(xml)) << xml;
        const QByteArray written = document.toByteArray(-1);
        // Only the end is compared, since a declaration, document type or instruction may come
        // first.
        EXPECT_TRUE(written.endsWith("<svg z=\"1\" a=\"2\" xmlns:q=\"u\" m=\"3\" q:b=\"4\"/>"))
            << xml << "\n"
            << written.constData();
    }
    MSvgDocument document;
    ASSERT_TRUE(document.setContent("<svg/>"));
    MSvgElement root = document.documentElement();
    for (const char* name : {"y", "b", "x", "a"})
        root.setAttribute(name, "1");
    // Setting a name again replaces its value in place: b stays second, now with "2".
    root.setAttribute("b", "2");
    EXPECT_EQ(document.toByteArray(-1), "<svg y=\"1\" b=\"2\" x=\"1\" a=\"1\"/>");
}
