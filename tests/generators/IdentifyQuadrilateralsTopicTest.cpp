// The topic "Identifying Quadrilaterals": saved options and their normalisation, the names and
// their lists, the texts by mode, what its figures show in each mode, its attempt budget and the
// options dialog on its real widgets.
#include "MIdentifyQuadrilateralsGenerator.h"
#include "MIdentifyQuadrilateralsOptions.h"
#include "TestTopicOptions.h"
#include "TopicTestSupport.h"

#include "MAttemptBudget.h"
#include "MException.h"
#include "MExpQuestion.h"
#include "MLabel.h"
#include "MMathList.h"
#include "MPolygon.h"
#include "MSimpleLineSegment.h"

#include <QCheckBox>
#include <QColor>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

// The same name is used twice for each loaded set: makeTopicSet creates the set by it, and
// savedTopicWith writes it in front of the option bytes that are then loaded into that set.
const char kClass[] = "MIdentifyQuadrilateralsGenerator";
const int kCode = MIdentifyQuadrilateralsGenerator::kTopicCode;

// Loads the bytes over a freshly made set, so the set's own reading and normalising code runs. The
// bytes are the bare option list, version first.
std::unique_ptr<MGenerator> setWithBytes(const QByteArray& stored)
{
    std::unique_ptr<MGenerator> set = makeTopicSet(kClass);
    loadBytes(*set, savedTopicWith(kClass, stored));
    return set;
}

// A set read from a saved list by position (the table's version, then each option in saved order):
// for the tests of what reading a saved list makes of it.
std::unique_ptr<MGenerator> loadedWith(std::initializer_list<qint32> stored)
{
    return setWithBytes(topicInts(stored));
}

using V = MIdentifyQuadrilateralsValues;

// A new set with the named options, every other one at the topic's default.
std::unique_ptr<MGenerator> setWith(std::initializer_list<TopicOptionSetting<V>> options)
{
    std::unique_ptr<MGenerator> set = makeTopicSet(kClass);
    setTopicOptions<V>(*set, options);
    return set;
}

// Keeps the statement it read, so the segments stay valid.
struct Drawn
{
    // The segments point into this list's shape, so the list has to live as long as they are used.
    // The labels are copied text and don't depend on it.
    MMathList statement;
    std::vector<const MSimpleLineSegment*> segments;
    QStringList labels;
};

// Walks the shape depth first and goes into nested shapes, so marks grouped in a shape of their
// own are found too. Elements of other types are passed over without a trace.
void collect(const MShape& shape, Drawn& drawn)
{
    for (int i = 0; i < shape.count(); ++i) {
        const MGeometryElement* element = shape.elementAt(i);
        if (auto* segment = dynamic_cast<const MSimpleLineSegment*>(element))
            drawn.segments.push_back(segment);
        else if (auto* label = dynamic_cast<const MLabel*>(element))
            drawn.labels << QString::fromUtf8(label->content().plainText().text()).trimmed();
        else if (auto* inner = dynamic_cast<const MShape*>(element))
            collect(*inner, drawn);
    }
}

std::unique_ptr<Drawn> drawnOf(const MExpQuestion& question)
{
    auto drawn = std::make_unique<Drawn>();
    // Stored before anything is collected, so that the pointers refer to this copy and not to the
    // temporary that statement() returns.
    drawn->statement = question.statement();
    const MMathObject* item = drawn->statement.itemAt(0);
    // A statement whose first item is absent or has no shape gives an empty result, not null, so
    // callers can dereference it without a check.
    if (item && item->shape())
        collect(*item->shape(), *drawn);
    return drawn;
}

// The directions of the sides: segments longer than any mark, in degrees 0 .. 180.
std::vector<double> sideDirections(const Drawn& drawn)
{
    std::vector<double> directions;
    for (const MSimpleLineSegment* s : drawn.segments) {
        const MPoint a = s->startPoint(), b = s->endPoint();
        if (std::hypot(b.x - a.x, b.y - a.y) < 150)
            continue;
        // A side has no sense of direction, so opposite headings must give one value: a side drawn
        // downwards at -90 becomes 90. An exact 180 is folded to 0 by the fmod below.
        double degrees = std::atan2(b.y - a.y, b.x - a.x) * 180 / M_PI;
        if (degrees < 0)
            degrees += 180;
        directions.push_back(std::fmod(degrees, 180));
    }
    return directions;
}

// Both ends of the range count: a level side with a rounding error just below zero comes out of
// sideDirections as almost 180, not almost 0.
bool horizontal(double degrees)
{
    return degrees < 1e-6 || degrees > 180 - 1e-6;
}

// A multiple-choice set of one kind only.
std::unique_ptr<MGenerator> onlyKind(int kind, int allNames, int measures, int rotations)
{
    // Version 1 and multiple choice on, then one flag per kind in the order of the kind numbers.
    // For kind 6 with measures and rotations the whole list is 1, 1, 0, 0, 0, 0, 0, 0, 1, 0, 0, 1,
    // 1.
    QByteArray bytes = topicInts({1, 1});
    for (int k = 0; k < 8; ++k)
        bytes += topicInts({k == kind ? 1 : 0});
    return setWithBytes(bytes + topicInts({allNames, measures, rotations}));
}

} // namespace

TEST(IdentifyQuadrilateralsTopic, NewSetsSaveVersionOneAndTheTwelveDefaults)
{
    std::unique_ptr<MGenerator> set = makeTopicSet(kClass);
    ASSERT_NE(nullptr, set);
    // In saved order: version 1, multiple choice off, all eight kinds on, all names off, measures
    // off, rotations on. Changing a default or the order of the options breaks this line.
    EXPECT_EQ(topicInts({1, 0, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 1}), set->optionsData());
    auto* typed = dynamic_cast<MIdentifyQuadrilateralsGenerator*>(set.get());
    ASSERT_NE(nullptr, typed);
    std::unique_ptr<MIdentifyQuadrilateralsGenerator> copy = roundTripped(*typed);
    EXPECT_EQ(set->optionsData(), copy->optionsData());
}

// A list with no kind checked would leave nothing to draw: it makes general quadrilaterals.
TEST(IdentifyQuadrilateralsTopic, DamagedListsAreNormalisedAndNewerOnesRefused)
{
    // The second case shows the order of the steps: -3 and -1 first become 0, and only then is the
    // list found to have no kind, so general is switched on. The third brings 9, 4 and 7 down to 1
    // and -2 up to 0. The fourth is a version 0 list, which is accepted and saved again as version
    // 1.
    const struct
    {
        std::initializer_list<qint32> stored;
        std::initializer_list<qint32> normalised;
        const char* onlyAnswer;
    } cases[] = {
        {{1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1},
         {1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1},
         "quadrilateral"},
        {{1, 0, -3, 0, -1, 0, 0, 0, 0, 0, 0, 0, 0},
         {1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
         "quadrilateral"},
        {{1, 1, 0, 0, 0, 0, 0, 0, 0, 9, 4, 7, -2},
         {1, 1, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 0},
         "quadrilateral, parallelogram, rhombus, rectangle, square"},
        {{0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1}, {1, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1}, "kite"},
    };
    for (const auto& c : cases) {
        std::unique_ptr<MGenerator> set = loadedWith(c.stored);
        EXPECT_EQ(topicInts(c.normalised), set->optionsData());
        // Position 1 is the multiple-choice option after normalising; the expected format is 8
        // when it is on and 9 when it is off.
        const int format = c.normalised.begin()[1] == 1 ? 8 : 9;
        for (const auto& question : makeTopicQuestions(*set, 6, 5)) {
            ASSERT_NE(nullptr, question);
            EXPECT_TRUE(topicQuestionShapeFaults(*question, kCode, format).isEmpty());
            // Read for the sets without multiple choice as well, so the right answer has to be
            // stored as a choice in either format.
            EXPECT_EQ(QString::fromLatin1(c.onlyAnswer),
                      topicChoiceText(*question, question->answerIndex()));
        }
    }
    std::unique_ptr<MGenerator> future = makeTopicSet(kClass);
    // Apart from its version, 2, this list equals the defaults, so the version alone must cause
    // the refusal.
    EXPECT_THROW(loadBytes(*future, savedTopicWith(kClass, topicInts({2, 0, 1, 1, 1, 1, 1, 1, 1, 1,
                                                                      0, 0, 1}))),
                 MLoadingFutureVersionException);
    std::unique_ptr<MGenerator> shortened = makeTopicSet(kClass);
    // The list stops after four of its thirteen values. Running out of data is an error; the
    // absent options are not filled with defaults.
    EXPECT_THROW(loadBytes(*shortened, savedTopicWith(kClass, topicInts({1, 0, 1, 1}))),
                 MArchiveException);
}

TEST(IdentifyQuadrilateralsTopic, NamesAndTheirParts)
{
    using G = MIdentifyQuadrilateralsGenerator;
    // The index is the kind number, here and in the lists below.
    const char* const names[] = {"quadrilateral", "kite",    "trapezoid", "isosceles trapezoid",
                                 "parallelogram", "rhombus", "rectangle", "square"};
    // Each list runs from the broadest name to the kind's own. The definitions are exclusive where
    // trapezoids are concerned: a parallelogram is not listed as a trapezoid, nor is a rhombus
    // listed as a kite.
    const char* const lists[] = {"quadrilateral",
                                 "quadrilateral, kite",
                                 "quadrilateral, trapezoid",
                                 "quadrilateral, trapezoid, isosceles trapezoid",
                                 "quadrilateral, parallelogram",
                                 "quadrilateral, parallelogram, rhombus",
                                 "quadrilateral, parallelogram, rectangle",
                                 "quadrilateral, parallelogram, rhombus, rectangle, square"};
    // The seed fixes which names the draws below keep, so a failure can be repeated.
    threadSrand(11);
    for (int kind = 0; kind < 8; ++kind) {
        EXPECT_EQ(CString(names[kind]), G::quadrilateralName(kind));
        MAttemptBudget budget;
        CString text;
        ASSERT_TRUE(G::allNamesText(kind, 100, text, budget));
        EXPECT_EQ(CString(lists[kind]), text);
        // Half the names kept: never empty, the kept ones in the list's order.
        const QStringList whole = QString::fromLatin1(lists[kind]).split(QStringLiteral(", "));
        for (int draw = 0; draw < 20; ++draw) {
            ASSERT_TRUE(G::allNamesText(kind, 50, text, budget));
            const QStringList part = QString::fromLatin1(text.text()).split(QStringLiteral(", "));
            int at = -1;
            for (const QString& name : part) {
                // Searching only past the last match makes one check cover four faults: an unknown
                // name, a repeated one, one out of order, and an empty text, which splits into a
                // single empty name. Each gives -1, which is never greater than at.
                const int found = whole.indexOf(name, at + 1);
                EXPECT_GT(found, at) << text.text();
                at = found;
            }
        }
    }
    EXPECT_EQ(CString(), G::quadrilateralName(8));
    MAttemptBudget spent(0);
    CString text;
    // A square has five names to choose from, so a part needs an attempt and fails with none left.
    // The general kind has a single name and succeeds on the same spent budget.
    EXPECT_FALSE(G::allNamesText(7, 50, text, spent));
    EXPECT_TRUE(G::allNamesText(0, 50, text, spent));
    EXPECT_EQ(CString("quadrilateral"), text);
}

TEST(IdentifyQuadrilateralsTopic, TextsFollowTheMode)
{
    const struct
    {
        int allNames;
        int measures;
        const char* directions;
        const char* description;
        const char* prompt;
    } cases[] = {
        {0, 0, "State the most specific name for each figure.",
         "Identifying Quadrilaterals: Most Specific Name Given Markings",
         "State the most specific name for each figure: "},
        {1, 1, "State all possible names for each figure.",
         "Identifying Quadrilaterals: All Possible Names Given Measurements",
         "State all possible names for each figure: "},
        {0, 1, "State the most specific name for each figure.",
         "Identifying Quadrilaterals: Most Specific Name Given Measurements",
         "State the most specific name for each figure: "},
    };
    for (const auto& c : cases) {
        std::unique_ptr<MGenerator> set = setWith(
            {{&V::multipleChoice, 1}, {&V::allNames, c.allNames}, {&V::measures, c.measures}});
        for (const auto& question : makeTopicQuestions(*set, 3, 2)) {
            ASSERT_NE(nullptr, question);
            EXPECT_EQ(CString(c.directions), set->topicDirections());
            EXPECT_EQ(CString(c.description), set->description());
            // The prompt is the directions with the final full stop replaced by a colon and a
            // space, so the two wordings have to be changed together.
            EXPECT_EQ(CString(c.prompt), CString(question->prompt()));
        }
    }
}

// Without rotations trapezoids lie on their parallel sides and rectangles and squares stand
// square to the page; with measures a rectangle shows brackets, not "90°", and sides of 7 to 16
// in steps of 0.2.
TEST(IdentifyQuadrilateralsTopic, FiguresByKindAndMode)
{
    using G = MIdentifyQuadrilateralsGenerator;
    for (int kind : {G::Trapezoid, G::IsoscelesTrapezoid, G::Rectangle, G::Square}) {
        std::unique_ptr<MGenerator> set = onlyKind(kind, 0, 0, 0);
        for (const auto& question : makeTopicQuestions(*set, 8, 3)) {
            ASSERT_NE(nullptr, question);
            int across = 0, upright = 0;
            // Only numbers leave sideDirections, so the figure made by drawnOf need not outlive
            // this expression. Looping over its segments in this way would leave them dangling.
            for (double d : sideDirections(*drawnOf(*question))) {
                across += horizontal(d) ? 1 : 0;
                upright += std::fabs(d - 90) < 1e-6 ? 1 : 0;
            }
            EXPECT_EQ(2, across) << kind;
            // A trapezoid may have one leg upright (a right angle at its base).
            if (kind >= G::Rectangle) {
                // The branch relies on rectangle and square being the last two kinds in the
                // numbering.
                EXPECT_EQ(2, upright);
            } else {
                EXPECT_LE(upright, 1) << kind;
            }
        }
    }
    std::unique_ptr<MGenerator> measured = onlyKind(G::Rectangle, 0, 1, 1);
    for (const auto& question : makeTopicQuestions(*measured, 10, 4)) {
        ASSERT_NE(nullptr, question);
        const std::unique_ptr<Drawn> drawn = drawnOf(*question);
        // One label for each side and no more: a written angle would raise the count, and it would
        // also fail the conversion to a number below.
        ASSERT_EQ(4, drawn->labels.size()) << drawn->labels.join(' ').toStdString();
        for (const QString& label : drawn->labels) {
            bool number = false;
            const double value = label.toDouble(&number);
            EXPECT_TRUE(number) << label.toStdString();
            EXPECT_GE(value, 7);
            EXPECT_LE(value, 16);
            // In tenths, a step of 0.2 means an even number: 7.4 gives 74 and remainder 0, while
            // 7.3 gives 73 and a remainder of 1 in size. std::remainder measures to the nearest
            // multiple, so a value slightly under 74 still gives almost 0, where fmod would give
            // almost 2.
            EXPECT_NEAR(0, std::remainder(value * 10, 2), 1e-9) << label.toStdString();
        }
        EXPECT_EQ(CString("rectangle"),
                  CString(topicChoiceText(*question, question->answerIndex()).toUtf8().data()));
    }
    // A general quadrilateral with marks carries green ticks on equal sides only, if any.
    std::unique_ptr<MGenerator> general = onlyKind(G::General, 0, 0, 1);
    for (const auto& question : makeTopicQuestions(*general, 10, 6)) {
        ASSERT_NE(nullptr, question);
        const std::unique_ptr<Drawn> drawn = drawnOf(*question);
        for (const MSimpleLineSegment* s : drawn->segments) {
            const MPoint a = s->startPoint(), b = s->endPoint();
            // The same limit of 150 that sideDirections uses to drop marks picks them out here.
            if (std::hypot(b.x - a.x, b.y - a.y) < 150) {
                EXPECT_EQ(QColor(0, 255, 0), s->style().color())
                    << "a mark that is not a green tick";
            }
        }
    }
}

TEST(IdentifyQuadrilateralsTopic, ChoicesAndIdentityValues)
{
    using G = MIdentifyQuadrilateralsGenerator;
    // All names of a square: every choice is a part of its list, none repeated.
    std::unique_ptr<MGenerator> squares = onlyKind(G::Square, 1, 0, 1);
    for (const auto& question : makeTopicQuestions(*squares, 8, 9)) {
        ASSERT_NE(nullptr, question);
        EXPECT_EQ(QStringLiteral("quadrilateral, parallelogram, rhombus, rectangle, square"),
                  topicChoiceText(*question, question->answerIndex()));
        EXPECT_TRUE(topicQuestionShapeFaults(*question, kCode, 8).isEmpty());
        EXPECT_EQ(G::Square, question->idConst(1));
        // The set has measures off, so a square carries this value even when its figure shows only
        // marks.
        EXPECT_GE(question->idConst(2), 7000);
        EXPECT_LE(question->idConst(2), 16000);
        for (int i = 3; i <= 5; ++i)
            EXPECT_EQ(900, question->idConst(i));
    }
    // The most specific name among the kinds allowed: every choice is one of the eight names.
    std::unique_ptr<MGenerator> mixed = setWith({{&V::multipleChoice, 1}});
    const QStringList names = {"quadrilateral", "kite",    "trapezoid", "isosceles trapezoid",
                               "parallelogram", "rhombus", "rectangle", "square"};
    for (const auto& question : makeTopicQuestions(*mixed, 20, 10)) {
        ASSERT_NE(nullptr, question);
        const int kind = question->idConst(1);
        // These two checks stop the test before kind is used as an index into names.
        ASSERT_GE(kind, 0);
        ASSERT_LT(kind, 8);
        EXPECT_EQ(names[kind], topicChoiceText(*question, question->answerIndex()));
        for (int i = 0; i < 5; ++i)
            EXPECT_TRUE(names.contains(topicChoiceText(*question, i)));
        // Compares two truths, so it works both ways: rectangles and squares must have a second
        // value, and the six other kinds must have 0 there.
        EXPECT_EQ(kind >= G::Rectangle, question->idConst(2) != 0);
        // Values 3 to 5 are kept in ascending order, equal ones allowed, as with the three 900s of
        // a square.
        EXPECT_LE(question->idConst(3), question->idConst(4));
        EXPECT_LE(question->idConst(4), question->idConst(5));
        EXPECT_EQ(0, question->idConst(6));
    }
}

TEST(IdentifyQuadrilateralsTopic, EveryDrawStopsWhenTheBudgetIsSpent)
{
    MIdentifyQuadrilateralsValues values;
    for (int kind = 0; kind < 8; ++kind) {
        MAttemptBudget spent(0);
        // With no attempts left the result is null for every kind, including those whose shape is
        // simple to draw.
        EXPECT_EQ(nullptr, MIdentifyQuadrilateralsGenerator::buildFigure(kind, values, spent));
        MAttemptBudget one(1);
        // The caller owns the returned figure. One attempt may or may not succeed, so null is
        // accepted here; what counts is that the attempt was taken from the budget.
        std::unique_ptr<MPolygon> figure(
            MIdentifyQuadrilateralsGenerator::buildFigure(kind, values, one));
        EXPECT_EQ(0, one.left());
    }
}

TEST(IdentifyQuadrilateralsTopic, DialogKeepsOneKindChecked)
{
    // Kite is the one kind left on, so a single click in the dialog is enough to leave none.
    std::unique_ptr<MGenerator> set = setWith({{&V::general, 0},
                                               {&V::trapezoid, 0},
                                               {&V::isoscelesTrapezoid, 0},
                                               {&V::parallelogram, 0},
                                               {&V::rhombus, 0},
                                               {&V::rectangle, 0},
                                               {&V::square, 0}});
    MQueryOptions* dialog = set->optionsDialog();
    bool generalChecked = false;
    // Set up before runOptionsDialog, because the clicks have to happen while the dialog is open.
    // The lambda writes generalChecked by reference, and the test reads it after the dialog has
    // closed.
    whenSamplesShown(dialog, [&] {
        dialog->findChild<QCheckBox*>(QStringLiteral("IDC_CHECK2"))->click();
        // Read before the next click, so that only unchecking kite can have checked the general
        // box.
        generalChecked = dialog->findChild<QCheckBox*>(QStringLiteral("IDC_CHECK1"))->isChecked();
        dialog->findChild<QCheckBox*>(QStringLiteral("IDC_CHECK8"))->click();
        dialog->findChild<QAbstractButton*>(QStringLiteral("IDC_RADIO2"))->click();
        dialog->findChild<QAbstractButton*>(QStringLiteral("IDC_MEASURES"))->click();
        // Rotations are on by default, so this click turns them off; the clicks before it turn on
        // square, all names and measures.
        dialog->findChild<QCheckBox*>(QStringLiteral("IDC_ROTATIONS"))->click();
        dialog->findChild<QLineEdit*>(QStringLiteral("quantity"))->setText(QStringLiteral("1"));
        dialog->findChild<QPushButton*>(QStringLiteral("ok"))->click();
    });
    threadSrand(3);
    set->runOptionsDialog(0, 0, 0, "Add && Continue");
    EXPECT_TRUE(generalChecked);
    // General stays on after square is added: the dialog checks it when no kind is left and does
    // not take it back. Multiple choice was not touched and is still 0.
    EXPECT_EQ(topicInts({1, 0, 1, 0, 0, 0, 0, 0, 0, 1, 1, 1, 0}), set->optionsData());
}
