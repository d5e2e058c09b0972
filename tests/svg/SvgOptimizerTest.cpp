// The clean-up as the rendering drives it: the choice of sequence, the compact writer and its
// fallback, and input the clean-up refuses.
#include "MLogFile.h"
#include "MSvgOptimizer.h"
#include "SvgTestSupport.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QXmlStreamReader>

namespace {

const char kDeclaration[] = "<?xml version='1.0' encoding='UTF-8'?>";

std::string written(const char* input, int indent)
{
    MSvgOptimizer optimizer{QByteArray(input)};
    return optimizer.toXml(indent).toStdString();
}

// The application log, on a temporary file, for the warnings of the writer.
class SvgOptimizer : public ::testing::Test
{
protected:
    SvgOptimizer() : m_log(CString(m_dir.filePath("log.txt")), 0, 0)
    {
        MLogFile::setApplicationLog(&m_log);
    }
    ~SvgOptimizer() override { MLogFile::setApplicationLog(nullptr); }

    QByteArray logText() const
    {
        QFile file(m_dir.filePath("log.txt"));
        // No file: nothing was logged.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir m_dir;
    MLogFile m_log;
};

} // namespace

TEST_F(SvgOptimizer, WriterLayout)
{
    const char* input =
        "<?xml version=\"1.0\"?><!-- c --><svg z=\"1\" a=\"2\" B=\"3\"><g fill-opacity=\"1\" "
        "fill=\"red\"><!-- inside --><text>a &amp; b &lt; c</text><path/></g></svg>";
    EXPECT_EQ(written(input, -1),
              std::string(kDeclaration) +
                  "<svg B=\"3\" a=\"2\" z=\"1\"><g fill=\"red\" fill-opacity=\"1\"><text>a &amp; b "
                  "&lt; c</text><path/></g></svg>");
    EXPECT_EQ(written(input, 0), std::string(kDeclaration) +
                                     "\n<svg B=\"3\" a=\"2\" z=\"1\">\n<g fill=\"red\" "
                                     "fill-opacity=\"1\">\n<text>a &amp; b &lt; c</text>\n<path/>"
                                     "\n</g>\n</svg>");
    EXPECT_EQ(written(input, 2), std::string(kDeclaration) +
                                     "\n<svg B=\"3\" a=\"2\" z=\"1\">\n  <g fill=\"red\" "
                                     "fill-opacity=\"1\">\n    <text>a &amp; b &lt; c</text>\n    "
                                     "<path/>\n  </g>\n</svg>");
    EXPECT_EQ(written("<svg v=\"&amp;&lt;&quot;&gt;'\"/>", -1),
              std::string(kDeclaration) + "<svg v=\"&amp;&lt;&quot;>'\"/>");
    EXPECT_TRUE(logText().isEmpty());
}

TEST_F(SvgOptimizer, UnknownNodeFallsBackAndWarns)
{
    const std::string xml = written("<svg a=\"1\"><g><?pi data?><path/></g></svg>", -1);
    EXPECT_EQ(xml.find(kDeclaration), std::string::npos);
    EXPECT_NE(xml.find("<?pi data?>"), std::string::npos) << xml;
    EXPECT_NE(xml.find("<path/>"), std::string::npos) << xml;
    EXPECT_TRUE(logText().contains("Unexpected SVG node type: 7, nodeName='pi', nodeValue='data'"))
        << logText().constData();
    // The standalone note of the input's declaration is cut from Qt's text.
    const std::string declared =
        written("<?xml version=\"1.0\" standalone=\"no\"?><svg><?pi x?></svg>", -1);
    EXPECT_EQ(declared.find("standalone"), std::string::npos) << declared;
}

TEST_F(SvgOptimizer, RefusedInputGivesAnEmptyDocument)
{
    QByteArray deep;
    for (int i = 0; i < MSvgOptimizer::kMaxDepth + 1; ++i)
        deep += "<g>";
    deep += "<path/>";
    for (int i = 0; i < MSvgOptimizer::kMaxDepth + 1; ++i)
        deep += "</g>";
    QByteArray many("<svg>");
    for (int i = 0; i < MSvgOptimizer::kMaxElements; ++i)
        many += "<p/>";
    many += "</svg>";
    const QByteArray entities("<!DOCTYPE svg [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;\">]>"
                              "<svg><text>&b;</text></svg>");
    // An entity a document type outside the file would declare: no writer could keep it.
    const QByteArray outside("<?xml version=\"1.0\"?><!DOCTYPE svg SYSTEM \"svg.dtd\">"
                             "<svg><g><text>a&e;b</text></g></svg>");
    const QByteArray refused[] = {
        "",   "<svg><g></svg>", "not xml", "<svg/><svg/>", "<svg>" + deep + "</svg>",
        many, entities,         outside};
    for (const QByteArray& input : refused) {
        MSvgOptimizer optimizer(input);
        EXPECT_TRUE(optimizer.document().documentElement().isNull()) << input.left(80).constData();
        optimizer.prepare();
        optimizer.optimize();
        optimizer.setSize(QSize(5, 5));
        optimizer.setViewBox(0, 0, 4, 4);
        EXPECT_EQ(optimizer.toXml(-1), QByteArray());
    }
    EXPECT_TRUE(logText().contains("Unexpected SVG node type: 21"));
    // Just within the bounds is accepted.
    QByteArray deepest;
    // The root, the groups and the path: exactly the deepest nesting accepted.
    for (int i = 0; i < MSvgOptimizer::kMaxDepth - 2; ++i)
        deepest += "<g>";
    deepest += "<path/>";
    for (int i = 0; i < MSvgOptimizer::kMaxDepth - 2; ++i)
        deepest += "</g>";
    EXPECT_FALSE(MSvgOptimizer("<svg>" + deepest + "</svg>").document().isNull());
    EXPECT_TRUE(MSvgOptimizer::withinBounds("<svg>" + deepest + "</svg>"));
}

// Drawings whose clean-up once wrote text no reader takes: a text holding "]]>", which character
// data may not; a drawn image, whose link prefix lost its declaration, on the compact writer and
// on the standard one.
TEST_F(SvgOptimizer, OutputOfEveryDrawingParses)
{
    const QByteArray head = "<svg xmlns=\"http://www.w3.org/2000/svg\" "
                            "xmlns:xlink=\"http://www.w3.org/1999/xlink\" width=\"40\" "
                            "height=\"20\"><g fill=\"none\">";
    const QByteArray image = "<image x=\"0\" y=\"0\" width=\"4\" height=\"4\" "
                             "xlink:href=\"data:image/"
                             "png;base64,"
                             "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mNkYPhfDwACh"
                             "wGA60e6kgAAAABJRU5ErkJggg==\"/>";
    const struct
    {
        const char* name;
        QByteArray svg;
        const char* text;
    } cases[] = {
        {"text with ]]>", head + "<text x=\"1\" y=\"9\">a]]&gt;b ]]]&gt;&gt;</text></g></svg>",
         "a]]>b ]]]>>"},
        {"image", head + image + "</g></svg>", ""},
        {"image, standard writer", head + image + "<?pi x?></g></svg>", ""},
    };
    for (const auto& c : cases) {
        MSvgOptimizer optimizer(c.svg);
        optimizer.prepare();
        optimizer.optimize();
        const QByteArray out = optimizer.toXml(-1);
        QXmlStreamReader reader(out);
        QString text;
        while (!reader.atEnd()) {
            if (reader.readNext() == QXmlStreamReader::Characters && !reader.isWhitespace())
                text += reader.text();
        }
        EXPECT_FALSE(reader.hasError())
            << c.name << ": " << reader.errorString().toStdString() << "\n"
            << out.constData();
        EXPECT_EQ(text.toStdString(), c.text) << c.name;
        EXPECT_TRUE(QSvgRenderer(out).isValid()) << c.name;
    }
}

TEST_F(SvgOptimizer, SizeAndViewBox)
{
    MSvgOptimizer optimizer{QByteArray("<svg width=\"1mm\" height=\"1mm\" viewBox=\"0 0 1 1\"/>")};
    optimizer.setSize(QSize(106, 54));
    optimizer.setViewBox(-2, -42, 103, 11);
    EXPECT_EQ(compactSvg(optimizer).toStdString(),
              "<svg height=\"54\" viewBox=\"-2 -42 106 54\" width=\"106\"/>");
}

// Group attributes beyond inheritable style, nested transforms or text directly in a group keep
// the groups; otherwise every group is dissolved and style regrouped by savings.
TEST_F(SvgOptimizer, SequenceChoice)
{
    const SvgCase cases[] = {
        {"<svg><g fill=\"none\" stroke=\"#000000\"><g fill=\"none\" stroke=\"#000000\" "
         "stroke-width=\"2\"><polyline points=\"0,0 5,0 \"/></g><g stroke=\"#000000\" "
         "stroke-width=\"2\" fill=\"none\"><path d=\"M0,5 L5,5\"/></g></g></svg>",
         "<svg><path d=\"M0,0H5M0,5H5\" fill=\"none\" stroke=\"#000\" stroke-miterlimit=\"5\" "
         "stroke-width=\"2\"/></svg>"},
        // opacity on a group: conservative; the equal groups merge, the paths join and the
        // groups left with one child dissolve.
        {"<svg><g opacity=\".5\"><g stroke=\"#000\"><path d=\"M0,0 L5,1\"/></g><g "
         "stroke=\"#000\"><path d=\"M0,5 L5,6\"/></g></g></svg>",
         "<svg><path d=\"M0,0L5,1M0,5L5,6\" opacity=\".5\" stroke=\"#000\" "
         "stroke-miterlimit=\"5\"/></svg>"},
        // Nested transforms: conservative; the single-child groups dissolve, composing them.
        {"<svg><g transform=\"translate(1,1)\"><g transform=\"scale(2)\"><path d=\"M0,0 "
         "L5,1\"/></g></g></svg>",
         "<svg><path d=\"M0,0L5,1\" stroke-miterlimit=\"5\" transform=\"translate(1,1) "
         "scale(2)\"/></svg>"},
        // Text directly in a group: conservative.
        {"<svg><g stroke=\"#000\">x<path d=\"M0,0 L5,1\"/></g></svg>",
         "<svg><g stroke=\"#000\" stroke-miterlimit=\"5\">x<path d=\"M0,0L5,1\"/></g></svg>"},
    };
    for (const SvgCase& c : cases) {
        MSvgOptimizer optimizer{QByteArray(c.input)};
        optimizer.prepare();
        optimizer.optimize();
        EXPECT_EQ(compactSvg(optimizer).toStdString(), std::string(c.expected)) << c.input;
    }
}
