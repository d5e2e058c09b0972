// The properties-of-circles topic: saved options, presets and the dialog's rules, the texts and
// trailing space of each task, the equations it prints and the planes it draws. Centres and
// radii are worked out here again from the printed equation; the topic checker (TopicCheck,
// PropertiesCircleCheck) does the same over many seeds.
#include "MPropertiesCircleGenerator.h"
#include "MPropertiesCircleOptions.h"
#include "TopicTestSupport.h"

#include "MEquation.h"
#include "MException.h"
#include "MExpQuestion.h"
#include "MExpression.h"
#include "MGeometryGraph.h"
#include "MLabel.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MOrderedPair.h"
#include "MPointElement.h"
#include "MRect.h"
#include "MSimpleEllipse.h"
#include "MVerticalList.h"

#include <QAbstractButton>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

namespace {

const char kClass[] = "MPropertiesCircleGenerator";
using Generator = MPropertiesCircleGenerator;

QAbstractButton* button(MGenerator& set, const char* name)
{
    return set.optionsDialog()->findChild<QAbstractButton*>(QString::fromLatin1(name));
}

// The eight options in saved order, into the dialog's copy, past its rules.
void setDialogOptions(MGenerator& set, std::initializer_list<qint32> values)
{
    MPropertiesCircleOptions& d = *static_cast<Generator&>(set).typedOptions();
    qint32* fields[] = {&d.multipleChoice, &d.equationForm,   &d.centerAtOrigin, &d.provideGraph,
                        &d.sketchGraph,    &d.identifyCenter, &d.identifyRadius, &d.markCenter};
    int i = 0;
    for (qint32 value : values)
        *fields[i++] = value;
}

std::unique_ptr<MExpQuestion> oneQuestion(MGenerator& set, quint32 seed)
{
    auto made = makeTopicQuestions(set, 1, seed);
    return std::move(made.front());
}

// A x^2 + A y^2 + D x + E y + F = 0 read from the printed equation's values at whole points.
struct ReadCircle
{
    double a = 0, d = 0, e = 0, f = 0;
    double h() const { return -d / (2 * a); }
    double k() const { return -e / (2 * a); }
    double radiusSquared() const { return h() * h() + k() * k() - f / a; }
};

ReadCircle readStatement(const MExpQuestion& question, bool* standard = nullptr)
{
    const MMathList statement = question.statement();
    EXPECT_EQ(1, statement.count());
    const MEquation* equation = statement.itemAt(0)->equation();
    EXPECT_NE(equation, nullptr);
    if (!equation)
        return {};
    const MExpression side = equation->leftSide() - equation->rightSide();
    const auto at = [&side](int x, int y) {
        MExpression copy(side);
        copy.substitute('y', MExpression(y), 0);
        double out = 0;
        EXPECT_TRUE(copy.evaluate(out, 'x', double(x)));
        return out;
    };
    ReadCircle c;
    c.f = at(0, 0);
    c.a = (at(1, 0) + at(-1, 0)) / 2 - c.f;
    c.d = (at(1, 0) - at(-1, 0)) / 2;
    c.e = (at(0, 1) - at(0, -1)) / 2;
    EXPECT_NEAR(c.a, (at(0, 1) + at(0, -1)) / 2 - c.f, 1e-9);
    if (standard) {
        double right = 0;
        *standard = equation->rightSide().evaluate(right) && std::fabs(right) > 1e-9;
    }
    return c;
}

std::vector<const MGeometryElement*> leaves(const MShape& shape)
{
    std::vector<const MGeometryElement*> out;
    std::function<void(const MShape&)> walk = [&](const MShape& s) {
        for (int i = 0; i < s.count(); ++i) {
            if (auto* inner = dynamic_cast<const MShape*>(s.elementAt(i)))
                walk(*inner);
            else
                out.push_back(s.elementAt(i));
        }
    };
    walk(shape);
    return out;
}

template <class T> std::vector<const T*> leavesOf(const MShape& shape)
{
    std::vector<const T*> out;
    for (const MGeometryElement* e : leaves(shape)) {
        if (auto* typed = dynamic_cast<const T*>(e))
            out.push_back(typed);
    }
    return out;
}

// The labels a plane writes the centre and radius in (a column), its scale numbers aside.
std::vector<const MLabel*> writtenLabels(const MShape& plane)
{
    std::vector<const MLabel*> out;
    for (const MLabel* label : leavesOf<MLabel>(plane)) {
        const MMathList& content = label->content();
        if (content.count() == 1 && content.itemAt(0)->verticalList())
            out.push_back(label);
    }
    return out;
}

// A copy of the plane a choice shows; null when it shows none.
std::unique_ptr<MGeometryGraph> choicePlane(const MExpQuestion& question, int index)
{
    MMathList choice;
    question.getChoice(index, choice);
    const auto* plane = choice.count() == 1
                            ? dynamic_cast<const MGeometryGraph*>(choice.itemAt(0)->shape())
                            : nullptr;
    return std::unique_ptr<MGeometryGraph>(plane ? plane->clone() : nullptr);
}

TEST(PropertiesCircleTopic, SavedOptionsPresetsAndTheAnswerFormat)
{
    std::unique_ptr<MGenerator> set = makeTopicSet(kClass);
    ASSERT_NE(set, nullptr);
    // version, multipleChoice, equationForm, centerAtOrigin, provideGraph, sketchGraph,
    // identifyCenter, identifyRadius, markCenter
    EXPECT_EQ(topicInts({1, 0, 0, 0, 1, 1, 1, 1, 1}), set->optionsData());
    const struct
    {
        TopicStart preset;
        std::initializer_list<qint32> bytes;
    } presets[] = {
        {TopicStart::Easy, {1, 0, 0, 1, 1, 1, 0, 0, 1}},
        {TopicStart::Medium, {1, 0, 0, 0, 1, 1, 1, 1, 1}},
        {TopicStart::Hard, {1, 0, 1, 0, 1, 1, 1, 1, 1}},
    };
    for (const auto& p : presets)
        EXPECT_EQ(topicInts(p.bytes), makeTopicSet(kClass, p.preset)->optionsData())
            << topicStartName(p.preset);

    std::unique_ptr<MGenerator> hard = makeTopicSet(kClass, TopicStart::Hard, 8);
    std::unique_ptr<MGenerator> copy = makeTopicSet(kClass);
    loadBytes(*copy, savedBytes(*hard));
    EXPECT_EQ(hard->optionsData(), copy->optionsData());
    EXPECT_EQ(1, static_cast<Generator&>(*copy).typedOptions()->equationForm);

    std::unique_ptr<MGenerator> future = makeTopicSet(kClass);
    EXPECT_THROW(loadBytes(*future, savedTopicWith(kClass, topicInts({2, 0, 0, 0, 1, 1, 1, 1, 1}))),
                 MLoadingFutureVersionException);
    std::unique_ptr<MGenerator> cut = makeTopicSet(kClass);
    EXPECT_THROW(loadBytes(*cut, savedTopicWith(kClass, topicInts({1, 0, 0}))), MArchiveException);

    EXPECT_EQ(0, set->setAnswerFormat(7));
    EXPECT_EQ(1, set->setAnswerFormat(8));
    EXPECT_EQ(8, oneQuestion(*set, 3)->answerFormat());
    EXPECT_EQ(1, set->setAnswerFormat(9));
    EXPECT_EQ(9, oneQuestion(*set, 3)->answerFormat());
}

// A file whose student has nothing to do, or a plane without a sketch, loads as the dialog
// would have left it, and the question follows.
TEST(PropertiesCircleTopic, LoadedTasksFollowTheDialogsRules)
{
    const struct
    {
        std::initializer_list<qint32> stored;
        std::initializer_list<qint32> loaded;
    } cases[] = {
        // nothing asked: the sketch comes back, the plane and centre mark stay
        {{1, 0, 0, 0, 1, 0, 0, 0, 1}, {1, 0, 0, 0, 1, 1, 0, 0, 1}},
        // no sketch: no plane and no centre mark
        {{1, 1, 1, 0, 1, 0, 1, 0, 1}, {1, 1, 1, 0, 0, 0, 1, 0, 0}},
        // out of range values are brought to the ends
        {{1, 5, -3, 9, 7, 0, 0, 0, 2}, {1, 1, 0, 1, 1, 1, 0, 0, 1}},
    };
    for (const auto& c : cases) {
        std::unique_ptr<MGenerator> set = makeTopicSet(kClass);
        loadBytes(*set, savedTopicWith(kClass, topicInts(c.stored)));
        EXPECT_EQ(topicInts(c.loaded), set->optionsData());
        std::unique_ptr<MExpQuestion> question = oneQuestion(*set, 5);
        ASSERT_NE(question, nullptr);
        EXPECT_FALSE(question->hasInvalidPart());
    }
    // Straight into the dialog's copy, past its rules: the question still gives the student
    // something to do and never prints a plane without a sketch.
    std::unique_ptr<MGenerator> set = makeTopicSet(kClass);
    setDialogOptions(*set, {0, 0, 0, 1, 0, 0, 0, 1});
    std::unique_ptr<MExpQuestion> question = oneQuestion(*set, 6);
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(CString("Graph: "), question->prompt());
    setDialogOptions(*set, {0, 0, 0, 1, 0, 1, 0, 1});
    question = oneQuestion(*set, 6);
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(CString("Find the center: "), question->prompt());
    EXPECT_EQ(nullptr, question->workShape());
}

TEST(PropertiesCircleTopic, TheDialogAlwaysLeavesTheStudentATask)
{
    std::unique_ptr<MGenerator> set = makeTopicSet(kClass);
    MQueryOptions* dialog = set->optionsDialog();
    set->optionsToDialog();
    dialog->updateData(false);
    auto* d = static_cast<Generator&>(*set).typedOptions();
    button(*set, "IDC_CENTER")->click();
    button(*set, "IDC_RADIUS")->click();
    // Nothing else asked: the sketch turns on again at once.
    button(*set, "IDC_SKETCH")->click();
    EXPECT_TRUE(button(*set, "IDC_SKETCH")->isChecked());
    EXPECT_EQ(1, d->sketchGraph);

    // With a property asked the sketch goes, and the plane and centre mark with it.
    button(*set, "IDC_RADIUS")->click();
    button(*set, "IDC_SKETCH")->click();
    EXPECT_EQ(0, d->sketchGraph);
    for (const char* name : {"IDC_PROVIDEGAPH", "IDC_MARKCENTER"}) {
        EXPECT_FALSE(button(*set, name)->isChecked()) << name;
        EXPECT_FALSE(button(*set, name)->isEnabled()) << name;
    }
    EXPECT_EQ(0, d->provideGraph);
    EXPECT_EQ(0, d->markCenter);
    // Back on: enabled again, still off.
    button(*set, "IDC_SKETCH")->click();
    for (const char* name : {"IDC_PROVIDEGAPH", "IDC_MARKCENTER"}) {
        EXPECT_FALSE(button(*set, name)->isChecked()) << name;
        EXPECT_TRUE(button(*set, name)->isEnabled()) << name;
    }
    // A preset sets every box but the question type.
    button(*set, "multipleChoice")->click();
    button(*set, "hard")->click();
    EXPECT_TRUE(button(*set, "IDC_ANY")->isChecked());
    EXPECT_TRUE(button(*set, "IDC_PROVIDEGAPH")->isChecked());
    EXPECT_TRUE(button(*set, "IDC_MARKCENTER")->isChecked());
    EXPECT_TRUE(button(*set, "multipleChoice")->isChecked());
    EXPECT_EQ(1, d->multipleChoice);
}

// What each task prints, and the room it leaves after the question.
TEST(PropertiesCircleTopic, TextsAndTrailingSpaceOfEachTask)
{
    const struct
    {
        // equationForm, provideGraph, sketchGraph, identifyCenter, identifyRadius
        int form, provide, sketch, center, radius;
        const char* prompt;
        const char* directions;
        const char* description;
        int trailing;
    } cases[] = {
        {0, 1, 1, 0, 0, "Graph: ", "Graph each equation.", "Graphing Circles Given Standard Form",
         480},
        {1, 0, 1, 0, 0, "Graph: ", "Graph each equation.", "Graphing Circles Given Any Form", 2400},
        {0, 1, 1, 1, 1, "Graph then find the center and radius: ",
         "Identify the center and radius of each.  Then sketch the graph.",
         "Circles: Graphing + Finding Properties", 480},
        {0, 0, 1, 0, 1,
         "Graph then find the radius: ", "Identify the radius of each.  Then sketch the graph.",
         "Circles: Graphing + Finding the radius", 2400},
        {0, 0, 0, 1, 0, "Find the center: ", "Identify the center of each.",
         "Circles: Find the center", 700},
        {1, 0, 0, 1, 1, "Find the center and radius: ", "Identify the center and radius of each.",
         "Circles: Find the center and radius", 1400},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.prompt);
        for (int multiple : {0, 1}) {
            std::unique_ptr<MGenerator> set = makeTopicSet(kClass);
            setDialogOptions(*set,
                             {multiple, c.form, 0, c.provide, c.sketch, c.center, c.radius, 1});
            std::unique_ptr<MExpQuestion> question = oneQuestion(*set, 8);
            ASSERT_NE(question, nullptr);
            EXPECT_EQ(CString(c.prompt), question->prompt());
            EXPECT_EQ(CString(c.directions), set->topicDirections());
            EXPECT_EQ(0, set->description().compareCaseInsensitive(c.description))
                << set->description().text();
            EXPECT_EQ(c.trailing, question->spaceTrailing());
            EXPECT_EQ(c.trailing, set->spaceTrailing());
            EXPECT_EQ(Generator::kTopicCode, question->idConst(0));
            EXPECT_EQ(c.sketch && c.provide, question->workShape() != nullptr);
        }
    }
}

TEST(PropertiesCircleTopic, EquationsOfEachForm)
{
    // Centred at the origin: x^2 + y^2 = r^2, or its general form.
    for (int form : {0, 1}) {
        std::unique_ptr<MGenerator> set = makeTopicSet(kClass);
        setDialogOptions(*set, {0, form, 1, 1, 1, 1, 1, 1});
        for (const auto& question : makeTopicQuestions(*set, 20, 30 + form)) {
            ASSERT_NE(question, nullptr);
            const ReadCircle c = readStatement(*question);
            EXPECT_NEAR(0, c.d, 1e-9);
            EXPECT_NEAR(0, c.e, 1e-9);
            EXPECT_GT(c.radiusSquared(), 0);
        }
    }
    // "Any" form: about four in five general, never a coefficient above 800; standard form
    // always standard, with the squares of coefficient 1.
    int general = 0;
    for (int form : {0, 1}) {
        std::unique_ptr<MGenerator> set = makeTopicSet(kClass);
        setDialogOptions(*set, {0, form, 0, 0, 0, 1, 1, 0});
        for (const auto& question : makeTopicQuestions(*set, 200, 40 + form)) {
            ASSERT_NE(question, nullptr);
            bool standard = false;
            const ReadCircle c = readStatement(*question, &standard);
            if (form == 0) {
                EXPECT_TRUE(standard);
                EXPECT_NEAR(1, c.a, 1e-9);
                continue;
            }
            if (standard)
                continue;
            ++general;
            for (double coefficient : {c.a, c.d, c.e, c.f})
                EXPECT_LE(std::fabs(coefficient), 800 + 1e-9);
        }
    }
    EXPECT_GT(general, 140);
    EXPECT_LT(general, 185);
}

// The printed plane, the red answer over it and the small planes of the choices.
TEST(PropertiesCircleTopic, PlanesOfASketch)
{
    std::unique_ptr<MGenerator> set = makeTopicSet(kClass, TopicStart::Medium, 8);
    for (const auto& question : makeTopicQuestions(*set, 6, 50)) {
        ASSERT_NE(question, nullptr);
        EXPECT_TRUE(topicQuestionShapeFaults(*question, Generator::kTopicCode, 8).isEmpty());
        const ReadCircle given = readStatement(*question);
        const auto* work = dynamic_cast<const MGeometryGraph*>(question->workShape());
        const auto* overlay = dynamic_cast<const MGeometryGraph*>(question->answerShape());
        ASSERT_NE(work, nullptr);
        ASSERT_NE(overlay, nullptr);
        EXPECT_EQ(2880, work->plotWidth());
        EXPECT_EQ(-8, work->xMin());
        EXPECT_EQ(8, work->yMax());
        EXPECT_TRUE(leavesOf<MSimpleEllipse>(*work).empty());
        // The overlay: the circle, its centre and the written centre and radius, all red.
        EXPECT_EQ(3u, leaves(*overlay).size());
        for (const MGeometryElement* e : leaves(*overlay)) {
            if (!dynamic_cast<const MLabel*>(e)) {
                EXPECT_EQ(0x0000FF, e->style().colorRef());
            }
        }
        EXPECT_EQ(1u, writtenLabels(*overlay).size());

        for (int i = 0; i < MExpQuestion::kChoiceCount; ++i) {
            const std::unique_ptr<MGeometryGraph> plane = choicePlane(*question, i);
            ASSERT_NE(plane, nullptr);
            EXPECT_EQ(1872, plane->plotWidth());
            const auto circles = leavesOf<MSimpleEllipse>(*plane);
            const auto dots = leavesOf<MPointElement>(*plane);
            ASSERT_EQ(1u, circles.size());
            ASSERT_EQ(1u, dots.size());
            EXPECT_EQ(0xFF0000, circles[0]->style().colorRef());
            EXPECT_EQ(0xFF0000, dots[0]->style().colorRef());
            // Every circle lies inside -7..7, so it fits the plane.
            MPoint centre = circles[0]->center();
            plane->pointToGraphUnits(centre);
            const double r = circles[0]->horizontalDiameter() / 2 / plane->xScale();
            EXPECT_LE(std::fabs(centre.x) + r, 7 + 1e-6);
            EXPECT_LE(std::fabs(centre.y) + r, 7 + 1e-6);
            if (i == question->answerIndex()) {
                EXPECT_NEAR(given.h(), centre.x, 1e-6);
                EXPECT_NEAR(given.k(), centre.y, 1e-6);
                EXPECT_NEAR(std::sqrt(given.radiusSquared()), r, 1e-6);
            }
        }
    }
    // A sketch alone writes nothing beside its circle.
    std::unique_ptr<MGenerator> easy = makeTopicSet(kClass, TopicStart::Easy, 8);
    std::unique_ptr<MExpQuestion> question = oneQuestion(*easy, 51);
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(CString("Graph: "), question->prompt());
    for (int i = 0; i < MExpQuestion::kChoiceCount; ++i) {
        const std::unique_ptr<MGeometryGraph> plane = choicePlane(*question, i);
        ASSERT_NE(plane, nullptr);
        EXPECT_TRUE(writtenLabels(*plane).empty());
    }
    EXPECT_TRUE(writtenLabels(*question->answerShape()).empty());
}

// The centre and radius written beside a plane, as the page prints them: the lines stack on
// their nominal boxes (one line's descent, the spacing and the next one's ascent from baseline to
// baseline), and a centre's parentheses or a radius's root sign reaching past its box may not
// touch the other line. Half a point is two printer dots.
TEST(PropertiesCircleTopic, WrittenLinesKeepTheirInkApart)
{
    constexpr int kHalfPoint = 10;
    std::unique_ptr<MGenerator> set = makeTopicSet(kClass, TopicStart::Medium, 8);
    int columns = 0;
    for (const auto& question : makeTopicQuestions(*set, 40, 7)) {
        ASSERT_NE(question, nullptr);
        std::vector<std::unique_ptr<MGeometryGraph>> planes;
        planes.emplace_back(dynamic_cast<const MGeometryGraph&>(*question->answerShape()).clone());
        for (int i = 0; i < MExpQuestion::kChoiceCount; ++i)
            planes.push_back(choicePlane(*question, i));
        for (const auto& plane : planes) {
            ASSERT_NE(plane, nullptr);
            for (const MLabel* label : writtenLabels(*plane)) {
                const MVerticalList& lines = *label->content().itemAt(0)->verticalList();
                ++columns;
                for (int i = 0; i + 1 < lines.count(); ++i) {
                    const MMathList& upper = *lines.lineAt(i);
                    const MMathList& lower = *lines.lineAt(i + 1);
                    const int baselines =
                        upper.measure().descent() + lines.lineSpacing() + lower.measure().ascent();
                    const MRect upperInk = printableInkRect(upper, 1);
                    const MRect lowerInk = printableInkRect(lower, 1);
                    EXPECT_GE(baselines + upperInk.bottom - lowerInk.top, kHalfPoint)
                        << upper.delimitedText(0).text() << " over "
                        << lower.delimitedText(0).text();
                }
            }
        }
    }
    EXPECT_GT(columns, 0);
}

// Radius alone, without a graph: the wrong radii are whole numbers or roots, the square of the
// radius or half of it, never above 100.
TEST(PropertiesCircleTopic, WrongRadiiStayPlausible)
{
    std::unique_ptr<MGenerator> set = makeTopicSet(kClass);
    setDialogOptions(*set, {1, 0, 0, 0, 0, 0, 1, 0});
    int squares = 0;
    for (const auto& question : makeTopicQuestions(*set, 60, 60)) {
        ASSERT_NE(question, nullptr);
        EXPECT_TRUE(topicQuestionShapeFaults(*question, Generator::kTopicCode, 8).isEmpty());
        const ReadCircle given = readStatement(*question);
        const double r2 = given.radiusSquared();
        for (int i = 0; i < MExpQuestion::kChoiceCount; ++i) {
            MMathList choice;
            question->getChoice(i, choice);
            ASSERT_EQ(1, choice.count());
            const MVerticalList* lines = choice.itemAt(0)->verticalList();
            ASSERT_NE(lines, nullptr);
            ASSERT_EQ(1, lines->count());
            ASSERT_EQ(1, lines->lineAt(0)->count());
            const MExpression* value = lines->lineAt(0)->itemAt(0)->expression();
            ASSERT_NE(value, nullptr);
            double v = 0;
            ASSERT_TRUE(value->evaluate(v));
            if (i == question->answerIndex()) {
                EXPECT_NEAR(std::sqrt(r2), v, 1e-9);
                continue;
            }
            EXPECT_LE(v, 100);
            EXPECT_GT(std::fabs(v - std::sqrt(r2)), 1e-9);
            if (std::fabs(v - r2) < 1e-9 && r2 > 1)
                ++squares;
        }
    }
    EXPECT_GT(squares, 10);
}

TEST(PropertiesCircleTopic, EveryOptionCombinationMakesValidQuestions)
{
    for (int format : {8, 9}) {
        for (int mask = 0; mask < 64; ++mask) {
            const auto bit = [mask](int i) { return (mask >> i) & 1; };
            std::unique_ptr<MGenerator> set = makeTopicSet(kClass, TopicStart::Defaults, format);
            loadBytes(*set, savedTopicWith(kClass, topicInts({1, format == 8, bit(0), bit(1),
                                                              bit(2), bit(3), bit(4), bit(5), 1})));
            for (const auto& question : makeTopicQuestions(*set, 2, quint32(mask + 70))) {
                ASSERT_NE(question, nullptr) << mask;
                EXPECT_TRUE(
                    topicQuestionShapeFaults(*question, Generator::kTopicCode, format).isEmpty())
                    << mask;
            }
        }
    }
}

} // namespace
