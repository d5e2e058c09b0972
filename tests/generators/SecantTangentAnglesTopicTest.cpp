// The secant-and-tangent-angles topic as a teacher meets it: its options and dialog, the texts and
// identity of its questions, the lines above the figure and the form of answers and wrong choices.
// The answers themselves are worked out again from each figure by the topic's check.
#include "MSecantTangentAnglesGenerator.h"
#include "MSecantTangentAnglesOptions.h"
#include "TestTopicOptions.h"
#include "PaintedAreaGaps.h"
#include "TopicTestSupport.h"

#include "LabelInk.h"
#include "MElementStyle.h"
#include "MExpQuestion.h"
#include "MExpression.h"
#include "MLabel.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MPointElement.h"
#include "MShape.h"
#include "MSimpleArc.h"
#include "MSimpleCircle.h"
#include "MSimpleLineSegment.h"
#include "MSimplePolygon.h"
#include "MVerticalList.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLineEdit>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QPen>
#include <QPolygonF>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>
#include <typeinfo>
#include <utility>
#include <vector>

namespace {

using Generator = MSecantTangentAnglesGenerator;
const char kClass[] = "MSecantTangentAnglesGenerator";
const int kCode = 458;
// Indexed like the kind flags but numbered from one: IDC_CHECK1 belongs to kindEnabled0 and
// IDC_CHECK6 to kindEnabled5.
const char* const kKindBoxes[6] = {"IDC_CHECK1", "IDC_CHECK2", "IDC_CHECK3",
                                   "IDC_CHECK4", "IDC_CHECK5", "IDC_CHECK6"};

// Flattens the options so a whole state can be compared at once. Position 0 is multiple choice, 1
// to 6 are the kinds, 7 is find and 8 is complexity. Every expected row in these tests relies on
// that order, so a change here means changing them all. It accepts the generator and its dialog
// alike, since both carry these members.
std::vector<int> values(const MSecantTangentAnglesValues& v)
{
    return {v.multipleChoice, v.kindEnabled0, v.kindEnabled1, v.kindEnabled2, v.kindEnabled3,
            v.kindEnabled4,   v.kindEnabled5, v.find,         v.complexity};
}

// Builds a set with the given options and hands it to the caller. The vector must hold at least
// six entries, as it is indexed without a size check; zero turns a kind off.
std::unique_ptr<MGenerator> setWith(std::vector<int> kinds, int find, int complexity, int format)
{
    auto set = makeTopicSet(kClass, TopicStart::Defaults, format);
    // A second view of the object that set owns, needed to reach the topic's own fields. It is
    // valid as long as set is.
    auto* topic = dynamic_cast<Generator*>(set.get());
    // Pointers to members let the loop write six separately named fields by index. They are typed
    // on the values base, where the fields are declared, and still apply to the generator.
    qint32 MSecantTangentAnglesValues::*const flags[6] = {
        &Generator::kindEnabled0, &Generator::kindEnabled1, &Generator::kindEnabled2,
        &Generator::kindEnabled3, &Generator::kindEnabled4, &Generator::kindEnabled5};
    for (int k = 0; k < 6; ++k)
        topic->*flags[k] = kinds[k];
    topic->find = find;
    topic->complexity = complexity;
    // Comes after all the writes, so that the dialog is given the new values and not the defaults
    // the set started with.
    topic->optionsToDialog();
    return set;
}

// The texts of the lines above the figure.
QStringList linesAbove(const MExpQuestion& question)
{
    QStringList texts;
    // The lines are reached through this local list, so it has to stay in scope until they have
    // been read.
    const MMathList statement = question.statement();
    // A statement of any other form gives the single text "no lines". That is not an empty list,
    // so the caller's check that the last text is a blank fails and shows the problem.
    const MVerticalList* lines =
        statement.count() == 1 ? statement.itemAt(0)->verticalList() : nullptr;
    if (!lines)
        return {QStringLiteral("no lines")};
    // Stops before the last line, which holds the figure. With the figure alone the result is
    // empty.
    for (int i = 0; i + 1 < lines->count(); ++i) {
        QString text;
        for (int k = 0; k < lines->lineAt(i)->count(); ++k)
            text += QString::fromUtf8(lines->lineAt(i)->itemAt(k)->inputText().text());
        texts << text;
    }
    return texts;
}

// The number a choice shows, and whether a degree sign follows it.
bool choiceValue(const MExpQuestion& question, int index, double& value, bool& degrees)
{
    // The value is meaningful only when the function returns true; a choice without an expression,
    // or with one that cannot be evaluated, returns false. The degree flag is set in either case.
    // If a choice held several expressions, the last would count.
    MMathList choice;
    question.getChoice(index, choice);
    const MExpression* e = nullptr;
    degrees = false;
    for (int i = 0; i < choice.count(); ++i) {
        // An item with an expression is not searched for the sign. The text is decoded from UTF-8
        // first, because there the degree sign takes two bytes and would not match as one
        // character.
        if (choice.itemAt(i)->expression())
            e = choice.itemAt(i)->expression();
        else if (QString::fromUtf8(choice.itemAt(i)->inputText().text()).contains(QChar(0xB0)))
            degrees = true;
    }
    return e && e->evaluate(value);
}

TEST(SecantTangentAnglesTopic, NewSetsOpenWithTheirDefaultsAndSaveThem)
{
    Generator set;
    // Read by position: multiple choice off, all six kinds on, find 2 and complexity 0.
    EXPECT_EQ((std::vector<int>{0, 1, 1, 1, 1, 1, 1, 2, 0}), values(set));
    EXPECT_EQ(values(set), values(*set.typedOptions()));
    // The saved form is a leading 1 followed by the nine values in the order used by values(),
    // which makes ten integers.
    EXPECT_EQ(savedTopicWith(kClass, topicInts({1, 0, 1, 1, 1, 1, 1, 1, 2, 0})), savedBytes(set));
    EXPECT_EQ(QStringLiteral("Secant and Tangent Angles"), set.optionsDialog()->windowTitle());
    EXPECT_EQ(QStringLiteral("MSecantTangentAnglesOptions"), set.optionsDialog()->objectName());
}

// Unchecking the last kind checks "Tangent-tangent angles" again; the presets write their columns
// and leave the question type alone.
TEST(SecantTangentAnglesTopic, DialogKeepsOneKindAndOffersItsPresets)
{
    Generator set;
    // The dialog belongs to the set, so this reference is good only while the set exists.
    MSecantTangentAnglesOptions& dialog = *set.typedOptions();
    // As the dialog is shown: the members to the controls.
    dialog.updateData(false);
    const char* captions[6] = {"Tangent-tangent angles",
                               "Secant-tangent angles, vertex on circle",
                               "Secant-tangent angles, vertex outside circle",
                               "Secant-secant angles, vertex inside circle",
                               "Secant-secant angles, vertex on circle",
                               "Secant-secant angles, vertex outside circle"};
    QCheckBox* boxes[6];
    for (int k = 0; k < 6; ++k) {
        boxes[k] = dialog.findChild<QCheckBox*>(QString::fromLatin1(kKindBoxes[k]));
        ASSERT_TRUE(boxes[k]) << kKindBoxes[k];
        EXPECT_EQ(QString::fromUtf8(captions[k]), boxes[k]->text());
    }
    // Goes from the last box to the first. After five passes only box 0 is checked; unchecking it
    // leaves none, and the dialog must check it again. The flags then read 1, 0, 0, 0, 0, 0.
    for (int k = 5; k >= 0; --k) {
        boxes[k]->setChecked(false);
        // In Qt, setChecked does not emit clicked, so the test calls the dialog's handler itself
        // after each change.
        dialog.optionsChanged();
    }
    EXPECT_TRUE(boxes[0]->isChecked());
    EXPECT_EQ((std::vector<int>{0, 1, 0, 0, 0, 0, 0, 2, 0}), values(dialog));

    const struct
    {
        const char* name;
        int find;
        // The rows run in order on one dialog, and each builds on the state the last one left.
        // Find starts at 2, IDC_ARC makes it 1 and IDC_ANGLE makes it 0. The last two rows then
        // move complexity to 2 and 1 while find must stay 0.
        int complexity;
    } radios[] = {{"IDC_ARC", 1, 0}, {"IDC_ANGLE", 0, 0}, {"IDC_TWOSTEP", 0, 2}, {"IDC_X", 0, 1}};
    for (const auto& r : radios) {
        auto* radio = dialog.findChild<QRadioButton*>(QString::fromLatin1(r.name));
        ASSERT_TRUE(radio) << r.name;
        radio->setChecked(true);
        dialog.optionsChanged();
        EXPECT_EQ(r.find, dialog.find) << r.name;
        EXPECT_EQ(r.complexity, dialog.complexity) << r.name;
    }

    // Set away from its default of 0, so the leading 1 in each expected row proves that the preset
    // did not touch it.
    dialog.multipleChoice = 1;
    const struct
    {
        void (MSecantTangentAnglesOptions::*preset)();
        std::vector<int> expected;
    } presets[] = {
        {&MSecantTangentAnglesOptions::setEasyOptions, {1, 1, 0, 0, 0, 1, 0, 0, 0}},
        {&MSecantTangentAnglesOptions::setMediumOptions, {1, 1, 1, 1, 1, 1, 1, 2, 0}},
        {&MSecantTangentAnglesOptions::setHardOptions, {1, 1, 1, 1, 1, 1, 1, 2, 2}},
    };
    // The presets run one after another without a reset, so each must write all its columns. Easy
    // leaves only the first and fifth kinds on, and Medium has to turn the other four back on.
    // Hard differs from Medium in complexity alone.
    for (const auto& p : presets) {
        (dialog.*p.preset)();
        EXPECT_EQ(p.expected, values(dialog));
    }
}

// A stored set with no kind makes tangent-tangent questions; a find or complexity outside its
// range takes the default.
TEST(SecantTangentAnglesTopic, DamagedOptionsLoadIntoRange)
{
    const struct
    {
        // Ten integers as they are saved, against nine in loaded, because the leading 1 is not an
        // option. In the second row find 7 becomes 2 and complexity -1 becomes 0. In the third the
        // flags 3 and 4 both load as 1, and complexity 5 becomes 0 while the valid find of 1 is
        // kept.
        std::vector<qint32> stored;
        std::vector<int> loaded;
    } rows[] = {
        {{1, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {0, 1, 0, 0, 0, 0, 0, 0, 0}},
        {{1, 1, 0, 0, 1, 0, 0, 0, 7, -1}, {1, 0, 0, 1, 0, 0, 0, 2, 0}},
        {{1, 0, 3, 0, 0, 0, 0, 4, 1, 5}, {0, 1, 0, 0, 0, 0, 1, 1, 0}},
    };
    for (const auto& row : rows) {
        Generator set;
        QByteArray bytes;
        for (qint32 v : row.stored)
            bytes += topicInts({v});
        loadBytes(set, savedTopicWith(kClass, bytes));
        EXPECT_EQ(row.loaded, values(*set.typedOptions()));
        std::set<int> kinds;
        for (auto& question : makeTopicQuestions(set, 6, 3)) {
            ASSERT_TRUE(question);
            EXPECT_TRUE(
                topicQuestionShapeFaults(*question, kCode, question->answerFormat()).isEmpty());
            // Identity value 5 is the question's kind, counted from 0 like the flags.
            kinds.insert(question->idConst(5));
        }
        std::set<int> allowed;
        for (int k = 0; k < 6; ++k) {
            // The offset of one steps over the multiple choice value at the front of the row.
            if (row.loaded[1 + k])
                allowed.insert(k);
        }
        // Equality asks for two things: no question of a disabled kind, and every enabled kind
        // seen at least once. For the third row, kinds 0 and 5 must both turn up among six
        // questions.
        EXPECT_EQ(allowed, kinds);
    }
}

// Each find and complexity: the set's texts, the prompt, the identity values, the lines above
// the figure and the form of the answer and the wrong choices.
TEST(SecantTangentAnglesTopic, QuestionsCarryTheirTextsIdentityAndChoices)
{
    // Indexed by find: 0 asks for angles, 1 for arcs and 2 for either.
    const char* words[3] = {"angle", "arc", "angle or arc"};
    const char numeric[] = "Find the measure of the arc or angle indicated.  Assume that lines "
                           "which appear tangent are tangent.";
    const char solve[] = "Solve for [x].  Assume that lines which appear tangent are tangent.";
    for (int complexity = 0; complexity < 3; ++complexity) {
        for (int find = 0; find < 3; ++find) {
            auto set = setWith({1, 1, 1, 1, 1, 1}, find, complexity, 8);
            const QString where = QStringLiteral("%1/%2").arg(complexity).arg(find);
            std::set<int> finds, kinds;
            int withFindLine = 0;
            const int count = 16;
            // The seed runs from 7 to 15 over the nine combinations, so each has its own draw and
            // a failure can be repeated.
            for (auto& question : makeTopicQuestions(*set, count, 7 + 3 * complexity + find)) {
                ASSERT_TRUE(question) << where.toStdString();
                EXPECT_TRUE(topicQuestionShapeFaults(*question, kCode, 8).isEmpty());
                const QString word = QString::fromLatin1(words[find]);
                const QString description =
                    complexity == 0 ? QStringLiteral("Secant and Tangent Angles: Find %1, numeric")
                    : complexity == 1
                        ? QStringLiteral("Secant and Tangent Angles: Solve for x, %1")
                        : QStringLiteral(
                              "Secant and Tangent Angles: Find %1 measure after solving for x");
                // The set title-cases its description.
                EXPECT_EQ(0, description.arg(word).compare(
                                 QString::fromUtf8(set->description().text()), Qt::CaseInsensitive))
                    << set->description().text();
                const char* directions = complexity == 1 ? solve : numeric;
                EXPECT_STREQ(directions, set->topicDirections().text());
                QString prompt = QString::fromLatin1(directions);
                // The prompt is the set's directions with the final full stop replaced by a colon
                // and a space, so it ends in "are tangent: ".
                prompt.chop(1);
                EXPECT_EQ((prompt + QStringLiteral(": ")).toStdString(), question->prompt().text());

                // Two digits packed into one number: the tens relate to complexity and the ones
                // tell what is asked for. 21 is complexity 2 asking for an arc.
                const int shape = question->idConst(1);
                finds.insert(shape % 10);
                kinds.insert(question->idConst(5));
                // With find 2 a question may ask for either, so the digit is not tied to the
                // option here; the count of finds after the loop covers that case.
                EXPECT_TRUE(find == 2 || shape % 10 == find) << shape;
                // Sets of complexity 1 may also carry 2 in the tens place, so both 10 and 20 pass
                // there. For the other two the digit must match exactly.
                EXPECT_TRUE(shape / 10 == complexity || (complexity == 1 && shape / 10 == 2))
                    << shape;

                const QStringList above = linesAbove(*question);
                // Exactly one line must contain "Find ". Two such lines would count as none and
                // fail for complexity 2.
                const bool findLine =
                    !above.isEmpty() && above.filter(QStringLiteral("Find ")).size() == 1;
                withFindLine += findLine;
                EXPECT_EQ(complexity == 2, findLine) << above.join('|').toStdString();
                if (!above.isEmpty()) {
                    // Whenever there are lines above the figure, the one next to it holds a single
                    // space.
                    EXPECT_EQ(QStringLiteral(" "), above.last());
                }

                double answer = 0;
                bool degrees = false;
                ASSERT_TRUE(choiceValue(*question, question->answerIndex(), answer, degrees));
                // Complexity 1 asks for x, a plain number. The other two ask for a measure and
                // show the degree sign.
                EXPECT_EQ(complexity != 1, degrees);
                if (complexity == 1) {
                    EXPECT_TRUE(answer >= 0 && answer <= 12 && answer == std::round(answer))
                        << answer;
                } else {
                    // Identity value 4 keeps the answer in tenths, so 62.5 is stored as 625.
                    // Rounding absorbs the small error a decimal fraction may carry as a double.
                    EXPECT_EQ(std::lround(10 * answer), question->idConst(4));
                }
                for (int i = 0; i < 5; ++i) {
                    if (i == question->answerIndex())
                        continue;
                    double wrong = 0;
                    bool wrongDegrees = false;
                    ASSERT_TRUE(choiceValue(*question, i, wrong, wrongDegrees));
                    // A wrong choice with a different unit from the answer would give itself away.
                    EXPECT_EQ(degrees, wrongDegrees);
                    EXPECT_NE(answer, wrong);
                    EXPECT_EQ(wrong, std::round(wrong));
                    // Wrong choices must be as plausible as the answer. For x they stay within 0
                    // to 12; for a measure they stay in the answer's own quarter turn, so an
                    // answer of 120 allows 90 to 180. Answers of exactly 90, 180 or 270, and those
                    // above 270, have no range check here.
                    if (complexity == 1) {
                        EXPECT_TRUE(wrong >= 0 && wrong <= 12) << wrong;
                    } else if (answer < 90) {
                        EXPECT_LE(wrong, 90) << answer;
                    } else if (answer > 90 && answer < 180) {
                        EXPECT_TRUE(wrong >= 90 && wrong <= 180) << answer << " " << wrong;
                    } else if (answer > 180 && answer < 270) {
                        EXPECT_TRUE(wrong >= 180 && wrong <= 270) << answer << " " << wrong;
                    }
                }
            }
            // With find 2 both an angle and an arc question must turn up among the sixteen;
            // otherwise one sort alone.
            EXPECT_EQ(find == 2 ? 2u : 1u, finds.size()) << where.toStdString();
            // The kinds are drawn, so the test asks for four of the six and does not insist on all
            // of them.
            EXPECT_GE(kinds.size(), 4u) << where.toStdString();
        }
    }
}

// In multiple choice the set's trailing space becomes 400 and stays so.
TEST(SecantTangentAnglesTopic, MultipleChoiceRaisesTheTrailingSpace)
{
    auto set = setWith({1, 1, 1, 1, 1, 1}, 2, 0, 9);
    // Read before any question is made, to show that making one in format 9 leaves the spacing as
    // it was.
    const int before = set->spaceTrailing();
    auto made = makeTopicQuestions(*set, 1, 4);
    ASSERT_TRUE(made[0]);
    EXPECT_EQ(before, made[0]->spaceTrailing());
    ASSERT_EQ(1, set->setAnswerFormat(8));
    // The same seed as before, so the answer format is the one thing that changed between the two
    // runs.
    made = makeTopicQuestions(*set, 1, 4);
    ASSERT_TRUE(made[0]);
    EXPECT_EQ(400, made[0]->spaceTrailing());
    ASSERT_EQ(1, set->setAnswerFormat(9));
    made = makeTopicQuestions(*set, 1, 4);
    ASSERT_TRUE(made[0]);
    // Read from the set itself: going back to format 9 does not bring the old spacing back.
    EXPECT_EQ(400, set->spaceTrailing());
}

// As a teacher runs the dialog: Hard, multiple choice, two questions, OK.
TEST(SecantTangentAnglesTopic, TheDialogRunMakesQuestionsWithTheChosenOptions)
{
    std::unique_ptr<MGenerator> set = makeTopicSet(kClass);
    MQueryOptions* dialog = set->optionsDialog();
    ASSERT_NE(nullptr, dialog);
    // Has to be arranged before runOptionsDialog, which returns only after the dialog closes. The
    // clicks run while it is open, and OK comes last because it ends the run. The callback refers
    // to the local dialog pointer, which outlives it.
    whenSamplesShown(dialog, [&] {
        dialog->findChild<QAbstractButton*>(QStringLiteral("hard"))->click();
        dialog->findChild<QAbstractButton*>(QStringLiteral("multipleChoice"))->click();
        dialog->findChild<QLineEdit*>(QStringLiteral("quantity"))->setText(QStringLiteral("2"));
        dialog->findChild<QPushButton*>(QStringLiteral("ok"))->click();
    });
    // Seeded just before the run, so the two questions are the same each time.
    threadSrand(5);
    EXPECT_EQ(1, set->runOptionsDialog(0, 0, 0, "Add && Continue"));
    // The leading 1, then multiple choice on, all six kinds, find 2 and complexity 2: the Hard
    // preset with the question type chosen separately.
    EXPECT_EQ(topicInts({1, 1, 1, 1, 1, 1, 1, 1, 2, 2}), set->optionsData());
    ASSERT_EQ(2, set->questionCount());
    for (int i = 0; i < 2; ++i) {
        auto* question = dynamic_cast<MExpQuestion*>(set->questionAt(i));
        ASSERT_TRUE(question);
        EXPECT_TRUE(topicQuestionShapeFaults(*question, kCode, 8).isEmpty());
        // Hard means complexity 2, the one level whose questions carry a "Find " line.
        EXPECT_EQ(1, linesAbove(*question).filter(QStringLiteral("Find ")).size());
    }
}

} // namespace

namespace {


// The area a line, arrowhead, arc, circle or dot paints, as Qt strokes its path with its pen (an
// arrowhead's mitred corners and fill included); false for a kind the test does not measure.
bool paintedArea(const MGeometryElement& element, QPainterPath& area)
{
    // Each kind of element is first traced as a bare path, then stroked with its pen at the end.
    // Dots are the exception: they write the area directly and return early.
    QPainterPath path;
    bool filled = false;
    if (const auto* line = dynamic_cast<const MSimpleLineSegment*>(&element)) {
        path.moveTo(line->startPoint().x, line->startPoint().y);
        path.lineTo(line->endPoint().x, line->endPoint().y);
    } else if (const auto* outline = dynamic_cast<const MSimplePolygon*>(&element)) {
        // A point that cannot be read is left out. The path is still empty at the first readable
        // point, which therefore opens it, and the later ones draw lines.
        for (int i = 0; i < outline->pointCount(); ++i) {
            MPoint p;
            if (outline->pointAt(i, p))
                path.elementCount() == 0 ? path.moveTo(p.x, p.y) : path.lineTo(p.x, p.y);
        }
        // Closing joins the last corner to the first, so the stroke gets a proper corner there and
        // not two loose ends.
        path.closeSubpath();
        filled = outline->isFilled();
    } else if (const auto* circle = dynamic_cast<const MSimpleCircle*>(&element)) {
        path.addEllipse(QPointF(circle->center().x, circle->center().y), circle->radius(),
                        circle->radius());
    } else if (const auto* arc = dynamic_cast<const MSimpleArc*>(&element)) {
        const double r = arc->radius();
        // Qt counts arc angles counterclockwise and these elements count the other way, hence the
        // minus signs: an arc from 30 to 90 starts at -30 and sweeps -60. Moving to the start
        // first matters, because arcTo would otherwise draw a line to it from the path's current
        // point.
        path.arcMoveTo(arc->center().x - r, arc->center().y - r, 2 * r, 2 * r, -arc->startAngle());
        path.arcTo(arc->center().x - r, arc->center().y - r, 2 * r, 2 * r, -arc->startAngle(),
                   -(arc->endAngle() - arc->startAngle()));
    } else if (const auto* dot = dynamic_cast<const MPointElement*>(&element)) {
        // A filled disc as wide as its style, centred on its location cut to whole units.
        const double w = dot->style().width();
        area.addEllipse(QPointF(std::trunc(dot->location().x), std::trunc(dot->location().y)),
                        w / 2, w / 2);
        return true;
    } else {
        return false;
    }
    QPen pen = element.style().pen(0);
    // A pen thinner than a device dot prints one (about 3 drawing units).
    pen.setWidthF(std::max(pen.widthF(), 3.0));
    // The stroker returns the outline of the ink, with the pen's width, joins and caps. It covers
    // the border alone, so the inside of a filled shape is added afterwards.
    area = QPainterPathStroker(pen).createStroke(path);
    if (filled)
        area.addPath(path);
    return true;
}

// The point letters that print nearer than a 300-dot printer's dot (4.8 drawing units) to the
// painted ink of a stroke, which paper shows as the two touching: each letter by the ink its
// glyph paints, each stroke by the area its pen paints. Named "letter/kind of stroke".
QStringList lettersTouchingStrokes(const MShape& figure, int& letters)
{
    // The decimal points matter: whole-number division would give 4 and not 4.8.
    constexpr double kPrinterDot = 1440.0 / 300.0;
    // Letters and strokes are collected first and compared afterwards, so their order in the
    // figure makes no difference.
    std::vector<std::pair<QString, InkBox>> inks;
    std::vector<std::pair<QString, QPainterPath>> areas;
    for (const MGeometryElement* leaf : topicLeaves(figure)) {
        if (const auto* label = dynamic_cast<const MLabel*>(leaf)) {
            const QString text = QString::fromUtf8(label->content().plainText().text()).trimmed();
            InkBox ink;
            // Single capital letters alone are measured; longer texts, numbers and a lower-case x
            // are passed over. The size is tested first, so an empty text is not indexed. The
            // caller's total shows if ink could not be found for many letters.
            if (text.size() == 1 && text.at(0).isUpper() && labelInkBox(*label, ink))
                inks.emplace_back(text, ink);
            // Applies to every label, measured or not, so none reaches the stroke check below and
            // is reported there as unknown.
            continue;
        }
        QPainterPath area;
        // An element that cannot be measured fails the test and is not skipped, so a new kind of
        // stroke in a figure cannot pass unnoticed. The type name is used for messages alone, as
        // its form depends on the compiler.
        if (paintedArea(*leaf, area))
            areas.emplace_back(QString::fromLatin1(typeid(*leaf).name()), std::move(area));
        else
            ADD_FAILURE() << "a stroke the test does not measure: " << typeid(*leaf).name();
    }
    // Adds to the caller's count, which runs on over all figures.
    letters += int(inks.size());
    // Every letter is compared with every stroke, so one letter can be listed several times. An
    // empty list means that nothing touches.
    QStringList found;
    for (const auto& [text, ink] : inks)
        for (const auto& [kind, area] : areas)
            if (areaToBox(area, ink) < kPrinterDot)
                found << text + QStringLiteral("/") + kind;
    return found;
}

} // namespace

// A point letter once printed touching the mitred tip of a tangent's arrowhead (seen on the
// every-topic page check's pages): over every kind, thing found and form of question, every
// letter keeps a printer's dot from every line, arrowhead, arc, circle and dot as they are painted.
TEST(SecantTangentAnglesTopic, NoLetterTouchesAStroke)
{
    using V = MSecantTangentAnglesValues;
    qint32 V::*const kinds[6] = {&V::kindEnabled0, &V::kindEnabled1, &V::kindEnabled2,
                                 &V::kindEnabled3, &V::kindEnabled4, &V::kindEnabled5};
    int letters = 0;
    for (int kind = 0; kind < 6; ++kind)
        for (int find = 0; find < 3; ++find)
            for (int complexity = 0; complexity < 3; ++complexity) {
                // A fresh set for each combination, with a single kind enabled, so every kind is
                // certain to be drawn.
                Generator set;
                setTopicOptions<V>(set, {{kinds[0], kind == 0},
                                         {kinds[1], kind == 1},
                                         {kinds[2], kind == 2},
                                         {kinds[3], kind == 3},
                                         {kinds[4], kind == 4},
                                         {kinds[5], kind == 5},
                                         {&V::find, find},
                                         {&V::complexity, complexity}});
                // Gives each of the 54 combinations its own seed from 1 to 54. Kind 2, find 1 and
                // complexity 2 give 1 + 18 + 3 + 2 = 24.
                const quint32 seed = quint32(1 + kind * 9 + find * 3 + complexity);
                for (auto& question : makeTopicQuestions(set, 12, seed)) {
                    ASSERT_TRUE(question);
                    const MMathList statement = question->statement();
                    const MVerticalList* lines = statement.itemAt(0)->verticalList();
                    ASSERT_TRUE(lines);
                    // The figure is the first item of the last line, the same line that linesAbove
                    // leaves out.
                    const MShape* figure = lines->lineAt(lines->count() - 1)->itemAt(0)->shape();
                    ASSERT_TRUE(figure);
                    // Comparing with an empty text makes a failure print every touching pair, and
                    // the seed lets the figure be drawn again.
                    EXPECT_EQ("", lettersTouchingStrokes(*figure, letters).join("; ").toStdString())
                        << "kind " << kind << " find " << find << " complexity " << complexity
                        << " seed " << seed;
                }
            }
    // Three or more letters a figure.
    EXPECT_GE(letters, 54 * 12 * 3);
}
