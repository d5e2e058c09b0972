// The topic "Exterior Angle Theorem": its saved options, its dialog, and its questions as a teacher
// prints them: which angle is asked, the letters, and the answers at each level.
#include "MException.h"
#include "MExpQuestion.h"
#include "MExteriorAngleTheoremGenerator.h"
#include "MExteriorAngleTheoremOptions.h"
#include "LabelInk.h"
#include "MLabel.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MPointElement.h"
#include "MShape.h"
#include "MSimpleArc.h"
#include "MSimpleLineSegment.h"
#include "MSimplePolyLine.h"
#include "MSimplePolygon.h"
#include "MVerticalList.h"
#include "TopicTestSupport.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QPen>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <typeinfo>
#include <vector>

namespace {

// Both the set factory and the saved-bytes helper take the topic by this name, while the tests
// that need the concrete type construct the class directly.
const char* const kClass = "MExteriorAngleTheoremGenerator";

using V = MExteriorAngleTheoremValues;

// A new set with the named options, every other one at the topic's default.
std::unique_ptr<MExteriorAngleTheoremGenerator>
setWith(std::initializer_list<TopicOptionSetting<V>> options)
{
    // Options left out of the list keep their defaults, so a test names just what it depends on.
    // The concrete type is kept because setTopicOptions is called with this topic's own values
    // type.
    auto set = std::make_unique<MExteriorAngleTheoremGenerator>();
    setTopicOptions<V>(*set, options);
    return set;
}

std::unique_ptr<MExpQuestion> madeQuestion(MGenerator& set)
{
    // Ownership passes in two steps: the new question stays with this pointer until the cast has
    // succeeded, and is then released to the returned one. A null question or one of another type
    // gives an empty result, and a question of the wrong type is still deleted here. Callers
    // therefore assert the result before using it.
    std::unique_ptr<MQuestion> made(set.generateQuestion());
    auto* question = dynamic_cast<MExpQuestion*>(made.get());
    if (question)
        made.release();
    return std::unique_ptr<MExpQuestion>(question);
}

QString typedText(const MMathList& list)
{
    // The items' typed forms are joined, square brackets dropped, and white space trimmed and
    // collapsed. A label typed as "[A]" thus reads "A", which is what lets callers test for a
    // one-letter label or convert a choice straight to a number.
    QString text;
    for (int i = 0; i < list.count(); ++i)
        text += QString::fromUtf8(list.itemAt(i)->inputText().text());
    return text.remove('[').remove(']').simplified();
}

void collectLabels(const MShape& shape, QStringList& texts)
{
    // Descends into nested shapes, so labels inside a grouped part are found too, in drawing
    // order. The texts are appended, so the caller starts with an empty list for each figure.
    for (int i = 0; i < shape.count(); ++i) {
        const MGeometryElement* element = shape.elementAt(i);
        if (auto* label = dynamic_cast<const MLabel*>(element))
            texts << typedText(label->content());
        else if (auto* inner = dynamic_cast<const MShape*>(element))
            collectLabels(*inner, texts);
    }
}

const MShape* figureOf(const MMathList& statement)
{
    // Two layouts are accepted: the shape as the single item, or a vertical list of exactly four
    // lines with the shape first in the last one. Anything else gives null, which callers assert
    // against. The shape is reached through the statement's own items, so callers hold the
    // statement in a local variable while they use it.
    if (statement.count() != 1)
        return nullptr;
    if (const MVerticalList* lines = statement.itemAt(0)->verticalList())
        return lines->count() == 4 ? lines->lineAt(3)->itemAt(0)->shape() : nullptr;
    return statement.itemAt(0)->shape();
}

// The ink an element of the figure paints, in figure units, y up: its path stroked with its own
// pen (caps and mitred corners as the page draws them), a filled outline's inside, a dot's disk
// about its location cut to whole units. Empty for a label.
QPainterPath paintedInk(const MGeometryElement& element)
{
    // The branches below are tried in order and the first matching type decides. A label matches
    // none of them, so it keeps this empty path.
    QPainterPath path;
    const QPen pen = element.style().pen(0);
    const auto stroked = [&pen](const QPainterPath& line) {
        QPainterPathStroker stroker(pen);
        // A pen of width 0 or 0.5 is widened to 1, so even the thinnest line has an area that can
        // intersect a label; a pen of width 20 stays 20.
        stroker.setWidth(std::max(1.0, pen.widthF()));
        return stroker.createStroke(line);
    };
    if (auto* dot = dynamic_cast<const MPointElement*>(&element)) {
        const double r = element.style().width() / 2.0;
        // Truncation goes towards zero, so 12.7 becomes 12 and -12.7 becomes -12. The radius is
        // half the style's width.
        path.addEllipse(QPointF(std::trunc(dot->location().x), std::trunc(dot->location().y)), r,
                        r);
    } else if (auto* segment = dynamic_cast<const MSimpleLineSegment*>(&element)) {
        // Both ends are cut to whole units before stroking, so the tested line is the one between
        // the cut points and may tilt slightly from the exact one.
        QPainterPath line(
            QPointF(std::trunc(segment->startPoint().x), std::trunc(segment->startPoint().y)));
        line.lineTo(std::trunc(segment->endPoint().x), std::trunc(segment->endPoint().y));
        path = stroked(line);
    } else if (auto* outline = dynamic_cast<const MPointListElement*>(&element)) {
        QPainterPath line;
        for (int i = 0; i < outline->pointCount(); ++i) {
            MPoint p;
            if (!outline->pointAt(i, p))
                continue;
            // Asks whether the path is empty rather than whether i is 0: if the first point could
            // not be read, the next readable one must still start the line.
            if (line.elementCount() == 0)
                line.moveTo(p.x, p.y);
            else
                line.lineTo(p.x, p.y);
        }
        const bool closed = dynamic_cast<const MSimplePolygon*>(&element) != nullptr;
        // Closing must come before stroking; otherwise the last edge and the corner at the first
        // point would have no ink.
        if (closed)
            line.closeSubpath();
        path = stroked(line);
        // Without a brush just the outline counts as ink, so a label may stand inside an unfilled
        // polygon. With a brush the whole inside counts.
        if (closed && element.style().brush().style() != Qt::NoBrush)
            path = path.united(line);
    } else if (auto* arc = dynamic_cast<const MSimpleArc*>(&element)) {
        const double r = arc->radius();
        const QRectF circle(arc->center().x - r, arc->center().y - r, 2 * r, 2 * r);
        // Qt turns its angles clockwise in y-up units.
        QPainterPath line;
        // With a start of 30 and an end of 80 degrees, the path starts at -30 and sweeps -50. Both
        // the start and the sweep need the sign change, or the arc would be mirrored below its
        // centre.
        line.arcMoveTo(circle, -arc->startAngle());
        line.arcTo(circle, -arc->startAngle(), -(arc->endAngle() - arc->startAngle()));
        path = stroked(line);
    } else if (!dynamic_cast<const MLabel*>(&element)) {
        // An element of any other kind is represented by its bounding rectangle. If it reports no
        // bounds, the path stays empty and it cannot touch a label.
        int minX = 0, maxX = 0, minY = 0, maxY = 0;
        if (element.bounds(0, 0, minX, maxX, minY, maxY, true))
            path.addRect(QRectF(minX, minY, maxX - minX, maxY - minY));
    }
    return path;
}

void collectLeaves(const MShape& shape, std::vector<const MGeometryElement*>& leaves)
{
    // Flattens nested shapes into one list, so a label is compared with strokes from every group
    // and not just its own. The pointers are borrowed from the figure, and null elements are left
    // out.
    for (int i = 0; i < shape.count(); ++i) {
        const MGeometryElement* element = shape.elementAt(i);
        if (auto* inner = dynamic_cast<const MShape*>(element))
            collectLeaves(*inner, leaves);
        else if (element)
            leaves.push_back(element);
    }
}

// The labels of the figure whose painted ink comes nearer than clearance to the painted ink of a
// stroke, a dot or an arrowhead, each as its text and the element's class.
QStringList labelsTouchingInk(const MShape& figure, double clearance)
{
    std::vector<const MGeometryElement*> leaves;
    collectLeaves(figure, leaves);
    QStringList touching;
    for (const MGeometryElement* element : leaves) {
        auto* label = dynamic_cast<const MLabel*>(element);
        InkBox box;
        // Labels for which no ink box can be worked out are passed over, not reported.
        if (!label || !labelInkBox(*label, box))
            continue;
        // The box grown by the clearance, with corners rounded to the same radius, covers the
        // points within that distance of the box. With a clearance of 4.8, ink 4 units out both
        // ways from a corner is about 5.7 away and does not count, though a square-cornered box
        // would include it.
        QPainterPath near;
        near.addRoundedRect(QRectF(box.left - clearance, box.bottom - clearance,
                                   box.right - box.left + 2 * clearance,
                                   box.top - box.bottom + 2 * clearance),
                            clearance, clearance);
        for (const MGeometryElement* other : leaves) {
            // Other labels are in the list too, but their painted path is empty, so two labels
            // near each other are not reported. A label close to several strokes gives one entry
            // for each.
            if (other != element && paintedInk(*other).intersects(near))
                touching << typedText(label->content()) + " by " + typeid(*other).name();
        }
    }
    return touching;
}

} // namespace

TEST(ExteriorAngleTheoremTopic, SavesVersionOneAndThreeOptionsWithPresetsLeavingTheQuestionType)
{
    const struct
    {
        // The saved numbers are the version, the question type, the complexity and the extra
        // lines. The set starts as multiple choice, and the second number stays 1 in each row,
        // which shows that no preset touches the type.
        TopicStart start;
        std::initializer_list<qint32> bytes;
    } cases[] = {
        {TopicStart::Defaults, {1, 1, 1, 0}},
        {TopicStart::Easy, {1, 1, 0, 0}},
        {TopicStart::Medium, {1, 1, 1, 0}},
        {TopicStart::Hard, {1, 1, 2, 1}},
    };
    for (const auto& c : cases) {
        std::unique_ptr<MGenerator> set = makeTopicSet(kClass, c.start, MQuestion::MultipleChoice);
        ASSERT_NE(nullptr, set);
        EXPECT_EQ(topicInts(c.bytes), set->optionsData()) << topicStartName(c.start);
        // The fresh set has question type 0, as the check after the failed load shows, so even the
        // rows with default options prove that loading changed something.
        std::unique_ptr<MGenerator> loaded = makeTopicSet(kClass);
        loadBytes(*loaded, savedBytes(*set));
        EXPECT_EQ(set->optionsData(), loaded->optionsData());
    }
    std::unique_ptr<MGenerator> future = makeTopicSet(kClass);
    // The future version's data differ from the defaults in type, complexity and extra lines, so a
    // partial load before the exception would show in the next check.
    EXPECT_THROW(loadBytes(*future, savedTopicWith(kClass, topicInts({2, 1, 0, 1}))),
                 MLoadingFutureVersionException);
    EXPECT_EQ(topicInts({1, 0, 1, 0}), future->optionsData());
    // Damaged values come into range; version 0 reads as version 1.
    MExteriorAngleTheoremGenerator damaged;
    loadBytes(damaged, savedTopicWith(kClass, topicInts({0, 5, 7, -3})));
    // The type 5 becomes 1, the complexity 7 becomes 2 and the extra lines -3 become 0, each the
    // nearest end of its range; the version is written back as 1.
    EXPECT_EQ(topicInts({1, 1, 2, 0}), damaged.optionsData());
}

TEST(ExteriorAngleTheoremTopic, TheDialogShowsTheLevelsAndTheExtraLines)
{
    MExteriorAngleTheoremGenerator set;
    MExteriorAngleTheoremOptions* dialog = set.typedOptions();
    ASSERT_NE(nullptr, dialog->form());
    // The lookup goes by object name and gives null when nothing matches, so the loop below
    // asserts all four buttons before any is dereferenced.
    const auto button = [dialog](const char* name) {
        return dialog->findChild<QAbstractButton*>(QString::fromLatin1(name));
    };
    for (const char* name : {"IDC_NUMERIC", "IDC_ALGEBRAIC", "IDC_TWOSTEP", "IDC_EXTALINES"})
        ASSERT_NE(nullptr, button(name)) << name;
    EXPECT_EQ(QStringLiteral("Exterior Angle Theorem"), dialog->windowTitle());
    EXPECT_TRUE(button("IDC_NUMERIC")->isChecked()) << "as built";
    // Until this call the form shows its built state, with Numeric checked, although the topic's
    // default complexity is 1. Passing false carries the values to the controls, and Algebraic
    // becomes checked.
    dialog->updateData(false);
    EXPECT_TRUE(button("IDC_ALGEBRAIC")->isChecked());
    EXPECT_FALSE(button("IDC_EXTALINES")->isChecked());
    for (void (MQueryOptions::*preset)() :
         {&MQueryOptions::setEasyOptions, &MQueryOptions::setMediumOptions}) {
        (dialog->*preset)();
        EXPECT_EQ(0, dialog->extraLines);
    }
    dialog->setHardOptions();
    EXPECT_EQ(1, dialog->extraLines);
    EXPECT_EQ(2, dialog->complexity);
    // The click alone must take the complexity from the hard preset's 2 to 0; the test makes no
    // call to read the controls back.
    button("IDC_NUMERIC")->click();
    EXPECT_EQ(0, dialog->complexity);
}

// About 30 % ask for the exterior angle, 35 % for each remote interior angle; letters are never
// L, O, I or X and never repeat; x is a whole number from 1 to 12 and its wrong choices whole
// numbers from 1 to 15.
TEST(ExteriorAngleTheoremTopic, AskedAnglesLettersAndSolvedValues)
{
    auto set = setWith({{&V::multipleChoice, 1}, {&V::complexity, 1}, {&V::extraLines, 1}});
    threadSrand(17);
    std::map<int, int> asked;
    const int count = 200;
    for (int q = 0; q < count; ++q) {
        std::unique_ptr<MExpQuestion> question = madeQuestion(*set);
        ASSERT_NE(nullptr, question);
        EXPECT_TRUE(topicQuestionShapeFaults(*question, 410, 8).isEmpty());
        // Counts questions by the identifier of the asked angle: 12 for the exterior one, 1 and 2
        // for the remote interior ones.
        ++asked[question->idConst(1)];
        const MMathList statement = question->statement();
        const MShape* figure = figureOf(statement);
        ASSERT_NE(nullptr, figure);
        QStringList labels;
        collectLabels(*figure, labels);
        std::set<QString> letters;
        for (const QString& label : labels) {
            // A single capital is taken as a point's letter. Measures and a lower-case x fail this
            // test and are not counted as letters.
            if (label.size() == 1 && label[0].isUpper()) {
                EXPECT_FALSE(QStringLiteral("LOIX").contains(label)) << label.toStdString();
                EXPECT_TRUE(letters.insert(label).second) << label.toStdString();
            }
        }
        EXPECT_EQ(4u, letters.size());
        for (int i = 0; i < 5; ++i) {
            MMathList choice;
            question->getChoice(i, choice);
            bool ok = false;
            const int value = typedText(choice).toInt(&ok);
            // The whole text must be an integer: "7" converts, while an expression or a value with
            // a degree sign fails here.
            ASSERT_TRUE(ok) << typedText(choice).toStdString();
            EXPECT_GE(value, 1);
            EXPECT_LE(value, i == question->answerIndex() ? 12 : 15);
        }
    }
    // Must come before the shares are read, because looking up a missing key in the map would add
    // it.
    EXPECT_EQ(3u, asked.size());
    // Of 200 questions, a share of 0.30 give or take 0.1 allows about 40 to 80, and 0.35 about 50
    // to 90.
    EXPECT_NEAR(0.30, asked[12] / double(count), 0.1);
    EXPECT_NEAR(0.35, asked[1] / double(count), 0.1);
    EXPECT_NEAR(0.35, asked[2] / double(count), 0.1);
}

// Numeric: one "?" in the figure and the answer a measure in degrees. Two steps: the Find line
// names an angle with one letter, or three at an extended vertex.
TEST(ExteriorAngleTheoremTopic, NumericAndTwoStepQuestionsAsPrinted)
{
    auto numeric = setWith({{&V::multipleChoice, 1}, {&V::complexity, 0}, {&V::extraLines, 0}});
    threadSrand(3);
    for (int q = 0; q < 30; ++q) {
        std::unique_ptr<MExpQuestion> question = madeQuestion(*numeric);
        ASSERT_NE(nullptr, question);
        QStringList labels;
        const MMathList statement = question->statement();
        ASSERT_NE(nullptr, figureOf(statement));
        collectLabels(*figureOf(statement), labels);
        // Counts labels that are exactly "?", not labels that merely contain one.
        EXPECT_EQ(1, labels.count(QStringLiteral("?")));
        MMathList answer;
        question->getChoice(question->answerIndex(), answer);
        EXPECT_TRUE(typedText(answer).endsWith(QChar(0x00B0)));
    }
    auto twoStep = setWith({{&V::multipleChoice, 1}, {&V::complexity, 2}, {&V::extraLines, 1}});
    // The anchors make the pattern cover the whole first line. It would also accept a two-letter
    // name, which the set of lengths at the end rules out.
    const QRegularExpression find(QStringLiteral("^Find measure of angle ([A-Z]{1,3})\\.$"));
    std::set<int> nameLengths;
    for (int q = 0; q < 40; ++q) {
        std::unique_ptr<MExpQuestion> question = madeQuestion(*twoStep);
        ASSERT_NE(nullptr, question);
        const MMathList statement = question->statement();
        const MVerticalList* lines = statement.itemAt(0)->verticalList();
        ASSERT_NE(nullptr, lines);
        ASSERT_EQ(4, lines->count());
        const QRegularExpressionMatch match = find.match(typedText(*lines->lineAt(0)));
        ASSERT_TRUE(match.hasMatch()) << typedText(*lines->lineAt(0)).toStdString();
        nameLengths.insert(match.captured(1).size());
    }
    // Both lengths must turn up within the 40 questions, and no other may.
    EXPECT_EQ((std::set<int>{1, 3}), nameLengths);
}

TEST(ExteriorAngleTheoremTopic, EveryOptionCombinationMakesQuestions)
{
    for (int complexity = 0; complexity <= 2; ++complexity) {
        for (int extra = 0; extra <= 1; ++extra) {
            for (int multipleChoice = 0; multipleChoice <= 1; ++multipleChoice) {
                auto set = setWith({{&V::multipleChoice, multipleChoice},
                                    {&V::complexity, complexity},
                                    {&V::extraLines, extra}});
                // Gives each of the twelve combinations its own seed, from 1 for all zeros to 8 +
                // 2 + 1 + 1 = 12, so one combination's draws do not depend on those before it.
                threadSrand(quint32(complexity * 4 + extra * 2 + multipleChoice + 1));
                for (int i = 0; i < 3; ++i) {
                    std::unique_ptr<MExpQuestion> question = madeQuestion(*set);
                    ASSERT_NE(nullptr, question);
                    EXPECT_TRUE(
                        topicQuestionShapeFaults(*question, 410, multipleChoice ? 8 : 9).isEmpty());
                }
            }
        }
    }
}

// Every label's ink keeps a printer's dot at 300 dpi from the ink of every line, dot and
// arrowhead as the page paints them, at every level with and without the extra lines: a measure
// set along the extended side once printed touching the dot on it.
TEST(ExteriorAngleTheoremTopic, LabelsKeepAPrintersDotFromEveryStrokeAndDot)
{
    // 1440 units to the inch over 300 dots gives 4.8 units. The floating-point literal matters, as
    // integer division would give 4.
    const double printersDot = 1440.0 / 300;
    for (int complexity = 0; complexity <= 2; ++complexity) {
        for (int extra = 0; extra <= 1; ++extra) {
            // A failure is traced as two digits: 21 is complexity 2 with the extra lines, and 0 is
            // complexity 0 without them.
            SCOPED_TRACE(complexity * 10 + extra);
            auto set = setWith(
                {{&V::multipleChoice, 0}, {&V::complexity, complexity}, {&V::extraLines, extra}});
            threadSrand(quint32(41 + complexity * 2 + extra));
            for (int q = 0; q < 150; ++q) {
                std::unique_ptr<MExpQuestion> question = madeQuestion(*set);
                ASSERT_NE(nullptr, question);
                const MMathList statement = question->statement();
                const MShape* figure = figureOf(statement);
                ASSERT_NE(nullptr, figure);
                // Comparing the joined text with an empty string, rather than testing for
                // emptiness, makes a failure print each label with the element it touches, along
                // with the question's number.
                EXPECT_EQ("", labelsTouchingInk(*figure, printersDot).join("; ").toStdString()) << q;
            }
        }
    }
}
