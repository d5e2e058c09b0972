// The clean-up's own reader against Qt's: for the SVG the program writes and for damaged or
// unusual variants of it, the same input is accepted or refused alike and read into the same
// tree (element names, attributes, text, comments) as Qt's stream reader and DOM reader give.
#include "MSvgDocument.h"

#include <gtest/gtest.h>

#include <QDomDocument>
#include <QDomNamedNodeMap>
#include <QStringList>
#include <QXmlStreamReader>

#include <algorithm>

namespace {

// One line per node, attributes sorted, so that two trees compare as text.
QString dumpOf(const QDomNode& node)
{
    QString out;
    for (QDomNode child = node.firstChild(); !child.isNull(); child = child.nextSibling()) {
        if (child.isElement()) {
            QStringList attributes;
            const QDomNamedNodeMap map = child.attributes();
            for (int i = 0; i < map.count(); ++i)
                attributes << map.item(i).toAttr().name() + "=" + map.item(i).toAttr().value();
            std::sort(attributes.begin(), attributes.end());
            out +=
                "<" + child.nodeName() + " " + attributes.join(' ') + ">" + dumpOf(child) + "</>";
        } else {
            out += QString("{%1|%2}").arg(int(child.nodeType())).arg(child.nodeValue());
        }
    }
    return out;
}

QString dumpOf(const MSvgNode& node)
{
    QString out;
    for (MSvgNode child = node.firstChild(); !child.isNull(); child = child.nextSibling()) {
        if (child.isElement()) {
            QStringList attributes;
            for (const MSvgAttribute& a : child.toElement().attributes())
                attributes << a.name + "=" + a.value;
            std::sort(attributes.begin(), attributes.end());
            out +=
                "<" + child.nodeName() + " " + attributes.join(' ') + ">" + dumpOf(child) + "</>";
        } else {
            out += QString("{%1|%2}").arg(int(child.nodeType())).arg(child.nodeValue());
        }
    }
    return out;
}

// What Qt's readers make of the input: refused (null) unless the stream reader finds it
// well-formed within the bounds and the DOM reader reads it.
QDomDocument readByQt(const QByteArray& xml)
{
    QXmlStreamReader reader(xml);
    int depth = 0;
    int elements = 0;
    while (!reader.atEnd()) {
        const auto token = reader.readNext();
        if (token == QXmlStreamReader::StartElement &&
            (++depth > MSvgDocument::kMaxDepth || ++elements > MSvgDocument::kMaxElements))
            return QDomDocument();
        if (token == QXmlStreamReader::EndElement)
            --depth;
        if (token == QXmlStreamReader::DTD && !reader.entityDeclarations().isEmpty())
            return QDomDocument();
        if (token == QXmlStreamReader::EntityReference)
            return QDomDocument();
        if (token == QXmlStreamReader::StartElement &&
            reader.attributes().size() + reader.namespaceDeclarations().size() >
                MSvgDocument::kMaxAttributes)
            return QDomDocument();
    }
    QDomDocument document;
    if (reader.hasError() || !document.setContent(xml, false))
        return QDomDocument();
    return document;
}

// The head of the SVG Qt's generator writes, as the program's figures begin.
const char kHead[] = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\n"
                     "<svg xmlns=\"http://www.w3.org/2000/svg\" "
                     "xmlns:xlink=\"http://www.w3.org/1999/xlink\"  version=\"1.2\" "
                     "baseProfile=\"tiny\" width=\"105\" height=\"22\">\n"
                     "<title>Qt SVG Document</title>\n<desc>Generated with Qt</desc>\n"
                     "<defs>\n</defs>\n";

} // namespace

TEST(SvgDocumentReader, ReadsAsQtReads)
{
    const QByteArray body[] = {
        // What the figures hold.
        "<g fill=\"none\" stroke=\"#000000\" transform=\"matrix(0.0666667,0,0,-0.0666667,0,0)\"\n"
        "font-family=\"Times New Roman\" font-size=\"240\" \n>\n<polyline fill=\"none\" "
        "points=\"0,-276 1146,-216 \" />\n</g>",
        "<g><text x=\"1\" xml:space=\"preserve\"> a  b</text></g>",
        "<g><text>\xE2\x88\x9A"
        "2 &#176; &#x221A; &amp; &lt; &gt; &quot; &apos;</text></g>",
        "<g><!-- note --><path d=\"M0,0\"/>a<!--x-->b</g>",
        "<g a=\"&amp;&lt;&quot;'>\" b='\"'/>",
        "<g>   \n\t  </g>",
        // Variants the standard readers treat in their own ways.
        "<g a=\"x\ty\"/>",
        "<g a=\"x\ny\"/>",
        "<g>a\r\nb</g>",
        "<g a=\"x&#9;y\"/>",
        "<g> &#32; </g>",
        "<g>]]></g>",
        "<g stroke-opa\\ity=\"1\"/>",
        "<g stroke{opacity=\"1\"/>",
        "<g a=\"1\" a=\"2\"/>",
        "<g a=\"1\"b=\"2\"/>",
        "<g a = \"1\" ></g >",
        "<g a=\"<\"/>",
        "<g>&foo;</g>",
        "<g>&#0;</g>",
        "<g>\x01</g>",
        "<g>\xff</g>",
        "<g>\xC0\x80</g>",
        "<g><!-- a -- b --></g>",
        "<g><!----></g>",
        "<g><![CDATA[x<y]]></g>",
        "<g><?pi data?></g>",
        "<x:g/>",
        "<g xlink:href=\"#a\"/>",
        "<g xmlns:p=\"\"/>",
        "<g></h>",
        "<g>",
        "</g>",
        "<g/></svg><svg/>",
        "<1g/>",
        "<g\xC3\xA9/>",
    };
    for (const QByteArray& part : body) {
        for (const QByteArray& xml :
             {QByteArray(kHead) + part + "\n</svg>\n", "<svg>" + part + "</svg>", part}) {
            const QDomDocument expected = readByQt(xml);
            MSvgDocument document;
            EXPECT_EQ(document.setContent(xml), !expected.isNull()) << xml.constData();
            EXPECT_EQ(dumpOf(document.documentNode()).toStdString(),
                      expected.isNull() ? std::string() : dumpOf(expected).toStdString())
                << xml.constData();
        }
    }
}

// The declaration of the input is kept for the standard serialisation, as Qt records it.
TEST(SvgDocumentReader, KeepsTheDeclaration)
{
    const QByteArray inputs[] = {
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?><svg/>",
        "<?xml version='1.0'?><svg/>",
        "<?xml version=\"1.0\" standalone=\"yes\"?><svg/>",
        "<?xml version=\"1.0\" encoding=\"utf-8\" ?>\n<!-- c --><svg/>",
        "<?xml  version=\"1.0\"encoding=\"UTF-8\"?><svg/>",
        "<?xml version=\"1.1\"?><svg/>",
        "<?xml-stylesheet href=\"a\"?><svg/>",
    };
    for (const QByteArray& xml : inputs) {
        const QDomDocument expected = readByQt(xml);
        MSvgDocument document;
        EXPECT_EQ(document.setContent(xml), !expected.isNull()) << xml.constData();
        EXPECT_EQ(dumpOf(document.documentNode()).toStdString(),
                  expected.isNull() ? std::string() : dumpOf(expected).toStdString())
            << xml.constData();
    }
}

// Over the bounds is refused however the rest of the input reads.
TEST(SvgDocumentReader, RefusesOverTheBounds)
{
    QByteArray deep = "<svg>";
    for (int i = 0; i < MSvgDocument::kMaxDepth; ++i)
        deep += "<g>";
    MSvgDocument document;
    EXPECT_FALSE(document.setContent(deep + "<path/>" + "trailing garbage <<"));
    EXPECT_TRUE(document.isNull());
    QByteArray many = "<svg>";
    for (int i = 0; i < MSvgDocument::kMaxElements; ++i)
        many += "<p/>";
    EXPECT_FALSE(document.setContent(many + "</svg>"));
    EXPECT_TRUE(document.setContent(many.left(many.size() - 4) + "</svg>"));
}

// Every reader compares each attribute's name with those before it on its element, so the
// attributes of one element are bounded like the elements: 80,000 of them once took 18 s in the
// clean-up's own reader and a minute in Qt's. Refused on both routes, the second taken when an
// instruction ahead leaves the input to Qt's readers.
TEST(SvgDocumentReader, RefusesTooManyAttributesOnOneElement)
{
    const auto element = [](int attributes) {
        QByteArray g = "<g";
        for (int i = 0; i < attributes; ++i)
            g += " a" + QByteArray::number(i) + "=\"1\"";
        return g + "/>";
    };
    const struct
    {
        int attributes;
        bool read;
    } cases[] = {
        {MSvgDocument::kMaxAttributes, true},
        {MSvgDocument::kMaxAttributes + 1, false},
        {80000, false},
    };
    for (const auto& c : cases) {
        const QByteArray g = element(c.attributes);
        for (const QByteArray& xml : {"<svg>" + g + "</svg>", "<svg><?pi x?>" + g + "</svg>"}) {
            MSvgDocument document;
            EXPECT_EQ(document.setContent(xml), c.read) << c.attributes << xml.left(30).constData();
            if (c.read) {
                EXPECT_EQ(document.documentElement().lastChild().toElement().attributes().size(),
                          size_t(c.attributes));
            }
        }
    }
    // The count of an element is its own: many elements each within the bound are read, and
    // what only looks like a tag, in a comment or a character data section, counts for none.
    const QByteArray tooMany = element(MSvgDocument::kMaxAttributes + 1);
    QByteArray wide = "<svg><?pi x?><!--" + tooMany + "--><g><![CDATA[" + tooMany + "]]></g>";
    for (int i = 0; i < 40; ++i)
        wide += element(MSvgDocument::kMaxAttributes);
    MSvgDocument document;
    EXPECT_TRUE(document.setContent(wide + "</svg>"));
}
