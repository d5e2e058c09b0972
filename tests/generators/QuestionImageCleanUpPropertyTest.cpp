// The clean-up over the drawing of every topic and over seeded damaged copies of them: whatever it
// is given, what it writes is empty (input it refuses) or parses, as XML and as SVG, and draws
// what its input draws.
#include "MPlenartImage.h"
#include "MSvgDomWalk.h"
#include "MSvgOptimizer.h"
#include "MSvgPathData.h"
#include "QuestionImageCorpus.h"
#include "RandomNumbers.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QXmlStreamReader>

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <string>

namespace {

// Both drawings are rendered at this width, the height following the input's shape.
constexpr int kWidth = 600;
constexpr int kMaxHeight = 2400;
// A pixel of one rendering is matched when a pixel of the other, at most one pixel away, is
// within this much in every channel: smoothing at edges and where strokes cross moves a few
// grey levels (up to about 60 where a path joined with its neighbour crosses it), a shape that
// moves, goes or comes does not match.
constexpr int kLevels = 64;
constexpr int kReach = 1;

QImage rendered(const QByteArray& svg, const QSize& size)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QSvgRenderer renderer(svg);
    QPainter painter(&image);
    renderer.render(&painter);
    return image;
}

bool near(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) <= kLevels && std::abs(qGreen(a) - qGreen(b)) <= kLevels &&
           std::abs(qBlue(a) - qBlue(b)) <= kLevels && std::abs(qAlpha(a) - qAlpha(b)) <= kLevels;
}

// Pixels of a that no pixel of b near it matches.
int unmatched(const QImage& a, const QImage& b)
{
    int count = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            if (p == b.pixel(x, y))
                continue;
            bool matched = false;
            for (int dy = -kReach; dy <= kReach && !matched; ++dy) {
                for (int dx = -kReach; dx <= kReach && !matched; ++dx) {
                    const QPoint q(x + dx, y + dy);
                    matched = b.valid(q) && near(p, b.pixel(q));
                }
            }
            if (!matched)
                ++count;
        }
    }
    return count;
}

// How far two renderings differ: pixels that differ at all, and pixels either has that the other
// does not match.
struct Difference
{
    int pixels = 0;
    int shapePixels = 0;
};

Difference difference(const QImage& a, const QImage& b)
{
    Difference d;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x)
            d.pixels += a.pixel(x, y) != b.pixel(x, y);
    }
    if (d.pixels > 0)
        d.shapePixels = unmatched(a, b) + unmatched(b, a);
    return d;
}

// The input as the rendering means it: with the clean-up's two deliberate fixes (no-break spaces
// in text, the drawing's miter limit of 5, which lengthens the tips of sharp arrowheads that the
// generator's limit of 2 cuts off), and every polyline as the same points in path syntax, which
// Qt rasterises by the route the cleaned paths take.
QByteArray asTheRenderingMeansIt(const QByteArray& raw)
{
    MSvgOptimizer optimizer(raw);
    optimizer.prepare();
    MSvgDocument& document = optimizer.document();
    for (MSvgElement line : MSvgDomWalk::elements(document.documentElement(), "polyline")) {
        line.setAttribute("d", MSvgPathData::polylinePointsToPathData(line.attribute("points")));
        line.removeAttribute("points");
        line.setTagName("path");
    }
    return document.toByteArray(-1);
}

// A picture of 2 x 2 pixels, as the generator writes a drawn image.
const char kImage[] =
    "data:image/png;base64,iVBORw0KGgoAAAANSUhEUgAAAAIAAAACCAIAAAD91JpzAAAAFklEQVR4"
    "nGP4z8DAwMDAxMDAwMDAAAANHQEDasKb6QAAAABJRU5ErkJggg==";

// One to three seeded edits of the drawing's tree, each keeping it well-formed: an element wrapped
// in a new group of some style, a style attribute set or an attribute removed, an element moved
// elsewhere or removed, a drawn image added, a text given a "]]>"; now and then a reference to
// an entity a document type outside the file declares. The odd but readable drawings the
// passes must keep as they are.
QByteArray editedFigure(const QByteArray& svg, quint32 seed, bool& outsideEntity)
{
    outsideEntity = false;
    static const char* const kStyles[][2] = {{"fill", "#c00"},
                                             {"fill", "none"},
                                             {"stroke", "none"},
                                             {"stroke", "#000000"},
                                             {"stroke-width", "3"},
                                             {"opacity", ".5"},
                                             {"fill-opacity", ".3"},
                                             {"stroke-opacity", ".4"},
                                             {"transform", "translate(3,2)"},
                                             {"transform", "scale(2)"},
                                             {"stroke-linecap", "round"},
                                             {"stroke-linejoin", "miter"},
                                             {"font-size", "300"},
                                             {"font-weight", "700"},
                                             {"stroke-dasharray", "40,20"},
                                             {"visibility", "hidden"},
                                             {"display", "none"},
                                             {"xml:space", "preserve"},
                                             {"fill-rule", "nonzero"},
                                             {"stroke-miterlimit", "1"}};
    MSvgDocument document;
    if (!document.setContent(svg))
        return svg;
    threadSrand(seed);
    for (int edit = randomInt(1, 3); edit > 0; --edit) {
        const QVector<MSvgElement> elements =
            MSvgDomWalk::elements(document.documentElement(), QString(), false);
        if (elements.isEmpty())
            break;
        MSvgElement e = elements.at(randomInt(0, elements.size() - 1));
        const auto* style = kStyles[randomInt(0, int(std::size(kStyles)) - 1)];
        switch (randomInt(0, 6)) {
        case 0: {
            MSvgElement group = document.createElement("g");
            group.setAttribute(style[0], style[1]);
            e.parentNode().insertBefore(group, e);
            group.appendChild(e);
            break;
        }
        case 1:
            e.setAttribute(style[0], style[1]);
            break;
        case 2:
            if (!e.attributes().empty())
                e.removeAttribute(QString(
                    e.attributes().at(size_t(randomInt(0, int(e.attributes().size()) - 1))).name));
            break;
        case 3: {
            MSvgElement other = elements.at(randomInt(0, elements.size() - 1));
            other.parentNode().insertBefore(e, other);
            break;
        }
        case 4:
            e.parentNode().removeChild(e);
            break;
        case 5: {
            MSvgElement image = document.createElement("image");
            image.setAttribute("x", QString::number(randomInt(0, 200)));
            image.setAttribute("y", QString::number(randomInt(0, 200)));
            image.setAttribute("width", "40");
            image.setAttribute("height", "30");
            image.setAttribute("xlink:href", kImage);
            (e.tagName() == "g" ? e : MSvgElement(e.parentNode().toElement())).appendChild(image);
            break;
        }
        default:
            for (MSvgElement text : MSvgDomWalk::elements(document.documentElement(), "text")) {
                MSvgNode first = text.firstChild();
                if (first.isText()) {
                    first.setNodeValue(first.nodeValue() + "]]>" + first.nodeValue());
                    break;
                }
            }
            break;
        }
    }
    QByteArray edited = document.toByteArray(-1);
    if (percentChance(3)) {
        const int text = edited.indexOf("<text");
        const int content = text < 0 ? -1 : edited.indexOf('>', text);
        if (content > 0) {
            outsideEntity = true;
            edited.insert(content + 1, "&e;");
            edited.insert(edited.indexOf("<svg"), "<!DOCTYPE svg SYSTEM \"svg.dtd\">");
        }
    }
    return edited;
}

QByteArray cleaned(const QByteArray& svg)
{
    MSvgOptimizer optimizer(svg);
    optimizer.prepare();
    optimizer.optimize();
    return optimizer.toXml(-1);
}

// The error of a namespace-aware XML reader, empty when the text parses.
std::string xmlError(const QByteArray& xml)
{
    QXmlStreamReader reader(xml);
    while (!reader.atEnd())
        reader.readNext();
    return reader.hasError() ? reader.errorString().toStdString() : std::string();
}

QSize renderedSize(const QSvgRenderer& renderer)
{
    const QSize own = renderer.defaultSize();
    const int height =
        own.width() > 0 ? int(qint64(kWidth) * std::max(own.height(), 1) / own.width()) : kWidth;
    return QSize(kWidth, std::clamp(height, 1, kMaxHeight));
}

struct Checked
{
    bool refused = false;
    Difference difference;
};

// One input through the clean-up, every property checked; what is compared comes back.
Checked checkCleanUp(const QByteArray& svg, const std::string& name)
{
    Checked result;
    const QByteArray out = cleaned(svg);
    if (out.isEmpty()) {
        // Refused, and only what the clean-up does not accept.
        EXPECT_FALSE(MSvgOptimizer::withinBounds(svg)) << name;
        result.refused = true;
        return result;
    }
    const std::string error = xmlError(out);
    EXPECT_EQ(error, "") << name << "\n" << out.constData();
    const QSvgRenderer input(svg);
    const QSvgRenderer output(out);
    if (!input.isValid()) {
        // No drawing went in; whatever Qt's SVG reader made of it, it made of the output too.
        EXPECT_FALSE(output.isValid()) << name;
        return result;
    }
    EXPECT_TRUE(output.isValid()) << name << "\n" << out.constData();
    EXPECT_EQ(output.defaultSize(), input.defaultSize()) << name;
    EXPECT_EQ(output.viewBoxF(), input.viewBoxF()) << name;
    const QSize size = renderedSize(input);
    result.difference = difference(rendered(asTheRenderingMeansIt(svg), size), rendered(out, size));
    EXPECT_EQ(result.difference.shapePixels, 0)
        << name << ": " << result.difference.pixels << " pixels differ\n"
        << svg.constData() << "\n"
        << out.constData();
    return result;
}

} // namespace

// Every topic's drawing is accepted and cleaned into SVG that draws the same at 600 pixels wide;
// seeded damage to them gives output that is refused or, again, parses and draws as its input.
TEST(QuestionImageCleanUpProperty, OutputParsesAndDrawsAsItsInput)
{
    const quint32 seed = 160;
    const std::vector<QuestionImageSample> samples = questionImageCorpus(1, seed);
    ASSERT_GE(samples.size(), builtTopicClasses().size() - 2);
    const int kDamagedPerFigure = 2;
    const int kEditedPerFigure = 3;
    int compared = 0;
    int refused = 0;
    for (size_t f = 0; f < samples.size(); ++f) {
        const QuestionImageSample& sample = samples[f];
        const QByteArray raw = MPlenartImage::renderUncleanedSvg(*sample.question);
        const Checked figure =
            checkCleanUp(raw, std::string(sample.topic) + " seed " + std::to_string(sample.seed));
        EXPECT_FALSE(figure.refused) << sample.topic;
        compared += !figure.refused;
        for (int c = 0; c < kDamagedPerFigure; ++c) {
            const quint32 damage = quint32(f * 1000 + size_t(c));
            const Checked damaged =
                checkCleanUp(damagedFigure(raw, damage),
                             std::string(sample.topic) + " damage seed " + std::to_string(damage));
            refused += damaged.refused;
            compared += !damaged.refused;
        }
        for (int c = 0; c < kEditedPerFigure; ++c) {
            const quint32 edits = quint32(f * 1000 + size_t(c));
            bool outsideEntity = false;
            const QByteArray svg = editedFigure(raw, edits, outsideEntity);
            const Checked edited = checkCleanUp(svg, std::string(sample.topic) + " edit seed " +
                                                         std::to_string(edits));
            EXPECT_EQ(edited.refused, outsideEntity) << sample.topic << " edit seed " << edits;
            compared += !edited.refused;
            refused += edited.refused;
        }
    }
    EXPECT_GE(compared, int(samples.size()) * kEditedPerFigure);
    EXPECT_GT(refused, 0);
}

// The comparison is no formality: a drawing missing one of its lines, or with a line moved by two
// pixels, does not draw as the original.
TEST(QuestionImageCleanUpProperty, ComparisonSeesAShapeChange)
{
    const QByteArray svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"60\" height=\"40\" "
                           "viewBox=\"0 0 60 40\"><g stroke=\"#000\" stroke-width=\"1\">"
                           "<path d=\"M5,5L55,5\"/><path d=\"M5,20L55,35\"/></g></svg>";
    QByteArray missing = svg;
    missing.replace("<path d=\"M5,20L55,35\"/>", "");
    QByteArray moved = svg;
    moved.replace("M5,5L55,5", "M5,5.2L55,5.2");
    const QSize size(kWidth, 400);
    const QImage original = rendered(svg, size);
    EXPECT_EQ(difference(original, rendered(svg, size)).pixels, 0);
    EXPECT_GT(difference(original, rendered(missing, size)).shapePixels, 100);
    EXPECT_GT(difference(original, rendered(moved, size)).shapePixels, 100);
}
