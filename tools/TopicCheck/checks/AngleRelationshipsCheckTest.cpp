// The angle-relationships check reads labels and wedges as a reader does, and bites on doctored
// questions.
#include "AngleRelationshipsCheck.h"
#include "TopicChecks.h"
#include "TopicTestSupport.h"

#include "MAngleRelationshipsGenerator.h"
#include "MExpQuestion.h"
#include "MGenerator.h"
#include "MLabel.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MShape.h"
#include "MVector.h"
#include "MVerticalList.h"
#include "PainterSetup.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

const char kClass[] = "MAngleRelationshipsGenerator";

TEST(AngleRelationshipsCheck, LabelsReadAsLinearExpressionsInX)
{
    // Each row pairs a label with the a and b of the a times x plus b it reads as: (5 - 2x)° gives
    // a = -2 and b = 5, a bare 42° gives a = 0. The bytes C2 B0 are the degree sign in UTF-8,
    // hence fromUtf8 below. The zeros in the rejected rows are fillers and are not compared.
    const struct
    {
        const char* text;
        bool ok;
        double a;
        double b;
    } cases[] = {
        {"(3x - 4)\xC2\xB0", true, 3, -4},   {"x\xC2\xB0", true, 1, 0},
        {"42\xC2\xB0", true, 0, 42},         {"(5 - 2x)\xC2\xB0", true, -2, 5},
        {"(-x + 17)\xC2\xB0", true, -1, 17}, {"a", false, 0, 0},
        {"3y\xC2\xB0", false, 0, 0},         {"", false, 0, 0},
        {"(2x + )\xC2\xB0", false, 0, 0},
    };
    for (const auto& c : cases) {
        double a = 0, b = 0;
        EXPECT_EQ(c.ok, parseLinearAngleLabel(QString::fromUtf8(c.text), a, b)) << c.text;
        if (c.ok) {
            // Exact equality works because these small whole numbers are held exactly in a double.
            EXPECT_EQ(c.a, a) << c.text;
            EXPECT_EQ(c.b, b) << c.text;
        }
    }
}

// Angles are in degrees, counter-clockwise from +x with y upward: the wedge runs from "from" to
// from + sweep, so (180, 90) is the lower left quarter at its vertex.
MarkedWedge wedge(double x, double y, double from, double sweep)
{
    MarkedWedge w;
    w.vertexX = x;
    w.vertexY = y;
    w.fromDegrees = from;
    w.sweep = sweep;
    return w;
}

TEST(AngleRelationshipsCheck, WedgesAreNamedByWhereTheyLie)
{
    AngleRelationshipsCheck check;
    // Joining with a bar puts the order of the names under test too; a pair in no relationship
    // gives an empty string.
    const auto names = [&](const MarkedWedge& a, const MarkedWedge& b) {
        return check.relationshipsOf(a, b).join(QLatin1Char('|')).toStdString();
    };
    // One vertex.
    EXPECT_EQ("complementary|adjacent", names(wedge(0, 0, 0, 30), wedge(0, 0, 30, 60)));
    // 30 + 60 is still 90, but the second wedge starts at 120, so no ray is shared and "adjacent"
    // drops out.
    EXPECT_EQ("complementary", names(wedge(0, 0, 0, 30), wedge(0, 0, 120, 60)));
    EXPECT_EQ("linear pair|adjacent", names(wedge(0, 0, 0, 40), wedge(0, 0, 40, 140)));
    // Equal sweeps half a turn apart: 10 + 180 = 190.
    EXPECT_EQ("vertical", names(wedge(0, 0, 10, 50), wedge(0, 0, 190, 50)));
    // The ray at 40 is shared, but 40 + 30 = 70 is neither 90 nor 180.
    EXPECT_EQ("adjacent", names(wedge(0, 0, 0, 40), wedge(0, 0, 40, 30)));
    EXPECT_EQ("", names(wedge(0, 0, 0, 40), wedge(0, 0, 100, 30)));
    // Horizontal parallels crossed by a vertical transversal at (0, 0) and (0, -600).
    EXPECT_EQ("alternate interior", names(wedge(0, 0, 180, 90), wedge(0, -600, 0, 90)));
    EXPECT_EQ("corresponding", names(wedge(0, 0, 0, 90), wedge(0, -600, 0, 90)));
    EXPECT_EQ("corresponding", names(wedge(0, 0, 180, 90), wedge(0, -600, 180, 90)));
    // Upper left above the upper line against lower right below the lower one: outside the
    // parallels, on opposite sides of the transversal.
    EXPECT_EQ("alternate exterior", names(wedge(0, 0, 90, 90), wedge(0, -600, 270, 90)));
    // Same-side interior angles are none of the three.
    EXPECT_EQ("", names(wedge(0, 0, 180, 90), wedge(0, -600, 90, 90)));
}

struct Made
{
    // Declared before the question, so it is destroyed after it.
    std::unique_ptr<MGenerator> set;
    std::unique_ptr<MExpQuestion> question;
};

Made made(TopicStart preset, quint32 seed)
{
    Made m;
    m.set = makeTopicSet(kClass, preset, MQuestion::MultipleChoice);
    m.question = std::move(makeTopicQuestions(*m.set, 1, seed).front());
    m.question->setNoneOfTheseIndex(-1);
    return m;
}

QStringList faultsOf(const Made& m)
{
    return checkMadeQuestion(QString::fromLatin1(kClass), *m.question, *m.set, 8,
                             QStringLiteral("case"));
}

TEST(AngleRelationshipsCheck, DoctoredAnswersAndSkewedFiguresAreReported)
{
    for (TopicStart preset : {TopicStart::Easy, TopicStart::Medium, TopicStart::Hard}) {
        for (quint32 seed = 1; seed <= 3; ++seed) {
            Made m = made(preset, seed);
            ASSERT_NE(nullptr, m.question);
            // The untouched question must pass first, or a fault found after doctoring would prove
            // nothing.
            EXPECT_TRUE(faultsOf(m).isEmpty()) << faultsOf(m).join('\n').toStdString();

            // A number no angle of the figure has, and no relationship's name, as the answer.
            const int answer = m.question->answerIndex();
            // Kept so that the right choice can be put back: the shear further down has to be the
            // only thing wrong with the question.
            MMathList right;
            m.question->getChoice(answer, right);
            m.question->setChoice(answer, MMathList(MMathObject(CString("999"))), 1);
            EXPECT_TRUE(faultsOf(m).join('\n').contains(QLatin1String("the answer is wrong")));
            m.question->setChoice(answer, right, 1);

            // The figure sheared: its angles no longer are the ones its labels state.
            const MMathList statement = m.question->statement();
            // The shape lives in the local statement list, which must stay in scope while this
            // pointer is used; the shear is applied to a copy.
            const MShape* shape = statement.itemAt(0)->shape();
            ASSERT_NE(nullptr, shape);
            MShape skewed(*shape);
            // Horizontal lines stay as they are, and a vertical ray leans over to about 59 degrees
            // (the arctangent of 1 / 0.6).
            skewed.mapToBasis(MVector(1, 0), MVector(0.6, 1));
            m.question->setStatement(MMathList(MMathObject(skewed)));
            // A shear keeps straight lines straight and parallels parallel, so names such as
            // vertical or corresponding survive it while measures change; a fault is demanded of
            // the other two presets only.
            if (preset != TopicStart::Easy) {
                EXPECT_FALSE(faultsOf(m).isEmpty());
            }
        }
    }
}

// The statement's figure, standing alone or on a line of a vertical list.
const MShape* figureOf(const MMathList& list)
{
    // The search goes depth first and the first shape met wins. The result points into the list
    // passed in, so the caller must keep that list alive.
    for (int i = 0; i < list.count(); ++i) {
        const MMathObject* item = list.itemAt(i);
        if (item && item->shape())
            return item->shape();
        if (const MVerticalList* lines = item ? item->verticalList() : nullptr) {
            for (int l = 0; l < lines->count(); ++l) {
                if (const MShape* inner = lines->lineAt(l) ? figureOf(*lines->lineAt(l)) : nullptr)
                    return inner;
            }
        }
    }
    return nullptr;
}

void paintLeaves(const MShape& shape, bool labels, QPainter& painter, const QPoint& origin)
{
    for (int i = 0; i < shape.count(); ++i) {
        const MGeometryElement* element = shape.elementAt(i);
        // A nested shape is an element as well and has to be opened before the label test;
        // otherwise it would be painted whole with the non-labels, its own labels included.
        if (auto* inner = dynamic_cast<const MShape*>(element))
            paintLeaves(*inner, labels, painter, origin);
        else if (element && (dynamic_cast<const MLabel*>(element) != nullptr) == labels)
            element->paint(&painter, origin, false);
    }
}

// The figure's labels, or everything else, painted on white at the scale: 1/1440 inch units,
// the figure's box from its top left corner.
QImage paintedPart(const MShape& figure, bool labels, int dotsPerInch, double zoom)
{
    int left = 0, right = 0, bottom = 0, top = 0;
    // The box is the whole figure's whichever part is painted, so both paintings share one size
    // and origin and can be compared pixel by pixel.
    figure.bounds(0, 0, left, right, bottom, top, true);
    // At 600 dpi and zoom 1 this is about 0.417, so a figure 2880 units wide takes 1200 pixels,
    // plus the 3 spare ones.
    const double pixelsPerUnit = dotsPerInch * zoom / 1440;
    QImage image(int((right - left) * pixelsPerUnit) + 3, int((top - bottom) * pixelsPerUnit) + 3,
                 QImage::Format_ARGB32_Premultiplied);
    // setUpPainter is not passed the dpi, so the image has to carry it: an inch is 0.0254 m, and
    // 600 dpi becomes 23622 dots per metre.
    image.setDotsPerMeterX(int(std::lround(dotsPerInch / 0.0254)));
    image.setDotsPerMeterY(int(std::lround(dotsPerInch / 0.0254)));
    image.fill(Qt::white);
    QPainter painter(&image);
    setUpPainter(&painter, 0, zoom);
    paintLeaves(figure, labels, painter, QPoint(-left + 10, -top - 10));
    return image;
}

// Pixels a reader sees inked (grey below 240) in both paintings.
int sharedInk(const QImage& a, const QImage& b)
{
    // Both images must have the same size: a's dimensions bound the loops and b is read at the
    // same positions.
    int shared = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x)
            shared += qGray(a.pixel(x, y)) < 240 && qGray(b.pixel(x, y)) < 240;
    }
    return shared;
}

// Each kind of problem and relationship on paper (600 dpi) and on screen (96 dpi at 100 % and
// 200 %): no pixel of a label's text is also a pixel of a ray, an arc or a mark.
TEST(AngleRelationshipsCheck, LabelsKeepOffTheRaysOnPaperAndOnScreen)
{
    const struct
    {
        int dotsPerInch;
        double zoom;
    } scales[] = {{600, 1}, {96, 1}, {96, 2}};
    // Raised once for each pairing of kind and relationship, from 301 to 321, so the seed in a
    // failure message points to one pairing.
    quint32 seed = 300;
    for (int kind = 0; kind < 3; ++kind) {
        for (int relationship = 1; relationship <= 7; ++relationship) {
            auto set = makeTopicSet(kClass, TopicStart::Defaults, MQuestion::FreeResponse);
            MAngleRelationshipsValues& values =
                *dynamic_cast<MAngleRelationshipsGenerator*>(set.get());
            values.questionKind = kind;
            // One switch on and six off ties the questions to the relationship that the failure
            // message names.
            for (int code = 1; code <= 7; ++code)
                *values.relationshipSwitch(code) = code == relationship;
            set->optionsToDialog();
            for (auto& question : makeTopicQuestions(*set, 4, ++seed)) {
                ASSERT_TRUE(question);
                const MMathList statement = question->statement();
                const MShape* shown = figureOf(statement);
                ASSERT_TRUE(shown);
                const MShape& figure = *shown;
                for (const auto& s : scales) {
                    EXPECT_EQ(0, sharedInk(paintedPart(figure, true, s.dotsPerInch, s.zoom),
                                           paintedPart(figure, false, s.dotsPerInch, s.zoom)))
                        << "kind " << kind << " relationship " << relationship << " seed " << seed
                        << " at " << s.dotsPerInch << " dpi zoom " << s.zoom;
                }
            }
        }
    }
}

} // namespace
