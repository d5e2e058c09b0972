/*
 * Tests the check on hand-made statements with known answers, then on generated questions. Small
 * builders make figures, text givens and choices; a test hands a statement and a prompt to
 * readQuestion and then asks about right and wrong choices and about their form. Statements that
 * make no question are expected to be refused. The last test runs the generator over a grid of
 * options with fixed seeds and expects no faults from checkMadeQuestion.
 */
#include "PythagoreanTheoremCheck.h"

#include "MPythagoreanTheoremGenerator.h"
#include "TopicChecks.h"
#include "TopicTestSupport.h"

#include "LabelMakers.h"
#include "MEquation.h"
#include "MExpression.h"
#include "MLabel.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MTriangle.h"

#include <QString>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>

namespace {

// Shares its opening with the radical prompt below; the phrase after it is what sets the form that
// readQuestion expects of the answer.
const QString kFindRounded = QStringLiteral(
    "Find the missing side of each triangle.  Round your answers to the nearest tenth if "
    "necessary: ");
const QString kFindRadical = QStringLiteral(
    "Find the missing side of each triangle.  Leave your answers in simplest radical form: ");
const QString kIsRight = QStringLiteral("State if each triangle is a right triangle: ");
// Begins with "State if" like the prompt above, but is recognised by the words "acute, obtuse, or
// right" further on.
const QString kClassify =
    QStringLiteral("State if the three side lengths form an acute, obtuse, or right triangle: ");

// A choice for the missing side: one expression and, if a unit is given, a text item after it. The
// leading space does no harm, because unitOf trims each item.
MMathList choice(const char* typed, const char* unit = nullptr)
{
    MMathList list{MMathObject(MExpression(typed))};
    if (unit)
        list.append(MMathObject(CString(" ") + CString(unit)));
    return list;
}

// A choice for the Yes/No and kind tasks has to be a single plain text item, the only shape wordOf
// reads.
MMathList word(const char* text)
{
    return MMathList(MMathObject(text));
}

// A right triangle drawn from its legs' values, as wide as the topic draws it, each side labelled
// (side 1 leg a, side 2 leg b, side 3 the hypotenuse); a null label text is x.
MMathList figure(double a, double b, const char* labelA, const char* labelB, const char* labelC,
                 const char* unit = "")
{
    MTriangle t(std::sqrt(a * a + b * b), a, b, 0, CString());
    t.scaleToWidth(2000);
    t.alignRandomSide(30);
    t.addRightAngleMark(2, 1.0, 255);
    const char* texts[] = {labelA, labelB, labelC};
    // Sides are numbered from 1 here, hence the k - 1 into texts.
    for (int k = 1; k <= 3; ++k) {
        const char* text = texts[k - 1];
        // The side labelled x gets no unit, because readFigure refuses a label that is no number
        // but carries one.
        const std::unique_ptr<MLabel> label(makeExpressionLabel(
            MExpression(text ? text : "x"), text ? CString(unit) : CString(), 11, 0));
        t.labelSide(k, *label, 0.0, MLabel::ModeAlong, false);
    }
    return MMathList(MMathObject(static_cast<const MShape&>(t)));
}

// The text form: "a = 6 cm,  c = 10 cm" and the like.
MMathList givens(std::initializer_list<std::pair<const char*, const char*>> sides,
                 const char* unit = nullptr)
{
    // Separators and units become text items of their own, as readText expects: it skips a trimmed
    // "," and takes other text as the unit.
    MMathList list;
    bool first = true;
    for (const auto& side : sides) {
        if (!first)
            list.append(MMathObject(",  "));
        first = false;
        list.append(MMathObject(MEquation(MExpression(side.first), MExpression(side.second))));
        if (unit)
            list.append(MMathObject(CString(" ") + CString(unit)));
    }
    return list;
}

// Three bare expressions between commas, the text form for the Yes/No and kind tasks. FindSide
// would refuse them, since it wants equations.
MMathList lengths(const char* p, const char* q, const char* r)
{
    MMathList list;
    for (const char* length : {p, q, r}) {
        if (list.count() > 0)
            list.append(MMathObject(",  "));
        list.append(MMathObject(MExpression(length)));
    }
    return list;
}

} // namespace

TEST(PythagoreanTheoremCheck, SquaresOfShownLengthsAreExact)
{
    // The square is compared only where exact is true. 3 sqrt(5) squares to 45, hence 450000,
    // while sqrt(2)/3 squares to 0.2222..., about 2222.2 ten-thousandths and so not whole.
    const struct
    {
        double length;
        bool exact;
        qint64 square;
    } cases[] = {
        {3, true, 90000},
        {0.25, true, 625},
        {1.5, true, 22500},
        {std::sqrt(2.0), true, 20000},
        {3 * std::sqrt(5.0), true, 450000},
        {std::sqrt(2.0) / 3, false, 0},
        {1.234, false, 0},
        {1000, true, 10000000000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.length);
        qint64 square = 0;
        EXPECT_EQ(c.exact, PythagoreanTheoremCheck::exactSquare(c.length, square));
        if (c.exact) {
            EXPECT_EQ(c.square, square);
        }
    }
    // 0.3, 0.4, 0.5: squares in ten-thousandths 900 + 1600 = 2500, a right triangle although
    // the sums in binary fractions differ.
    EXPECT_EQ(QStringLiteral("Right"), PythagoreanTheoremCheck::kindOfTriangle(900, 1600, 2500));
    // One ten-thousandth either way changes the kind: 2500 - 2499 = 1 is acute and 2500 - 2501 =
    // -1 is obtuse, so the comparison has no tolerance.
    EXPECT_EQ(QStringLiteral("Acute"), PythagoreanTheoremCheck::kindOfTriangle(900, 1600, 2499));
    EXPECT_EQ(QStringLiteral("Obtuse"), PythagoreanTheoremCheck::kindOfTriangle(900, 1600, 2501));
}

TEST(PythagoreanTheoremCheck, MissingSideFromTheFigure)
{
    // A null label marks the side to find. The same 5 and 7 triangle appears under both prompts:
    // 8.6 is right when rounding is asked for and wrong when a radical is, since its square is
    // 73.96 and not 74.
    const struct
    {
        MMathList statement;
        QString prompt;
        const char* right;
        const char* wrong;
    } cases[] = {
        // Hypotenuse of 6 and 8.
        {figure(6, 8, "6", "8", nullptr), kFindRounded, "10", "9.9"},
        // A leg: sqrt(10^2 - 6^2) = 8.
        {figure(8, 6, nullptr, "6", "10"), kFindRadical, "8", "2sqrt(17)"},
        // sqrt(5^2 + 7^2) = sqrt(74) = 8.60..., to the tenth 8.6.
        {figure(5, 7, "5", "7", nullptr), kFindRounded, "8.6", "8.7"},
        {figure(5, 7, "5", "7", nullptr), kFindRadical, "sqrt(74)", "8.6"},
        // A radical leg: sqrt(12^2 - (4 sqrt 3)^2) = sqrt 96 = 4 sqrt 6.
        {figure(4 * std::sqrt(3.0), 4 * std::sqrt(6.0), "4sqrt(3)", nullptr, "12"), kFindRadical,
         "4sqrt(6)", "4sqrt(3)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.right);
        PythagoreanTheoremCheck check;
        QString fault;
        // Asserted rather than expected, because the calls after it use what a successful reading
        // stored.
        ASSERT_TRUE(check.readQuestion(c.prompt, c.statement, fault)) << fault.toStdString();
        EXPECT_TRUE(check.isRight(choice(c.right)));
        EXPECT_FALSE(check.isRight(choice(c.wrong)));
        EXPECT_TRUE(check.answerFormFault(choice(c.right)).isEmpty());
    }
}

TEST(PythagoreanTheoremCheck, MissingSideFromTheText)
{
    PythagoreanTheoremCheck check;
    QString fault;
    // The leg is sqrt(6.5^2 - 2.5^2) = sqrt(42.25 - 6.25) = sqrt(36) = 6.
    ASSERT_TRUE(check.readQuestion(kFindRounded, givens({{"a", "2.5"}, {"c", "6.5"}}, "cm"), fault))
        << fault.toStdString();
    EXPECT_TRUE(check.isRight(choice("6", "cm")));
    EXPECT_FALSE(check.isRight(choice("7", "cm")));
    EXPECT_TRUE(check.answerFormFault(choice("6", "cm")).isEmpty());
    // The answer's unit is the givens'; a value to the hundredth is not the stated rounding.
    EXPECT_FALSE(check.answerFormFault(choice("6", "in")).isEmpty());
    EXPECT_FALSE(check.answerFormFault(choice("6.05", "cm")).isEmpty());
    // Reads a second question with the same object, which works only because readQuestion clears
    // the lengths first; otherwise side a would count as given twice.
    ASSERT_TRUE(check.readQuestion(kFindRadical, givens({{"a", "2"}, {"b", "3"}}), fault));
    EXPECT_TRUE(check.isRight(choice("sqrt(13)")));
    // sqrt(52)/2 has the same value as sqrt(13), so only its form can be at fault.
    EXPECT_FALSE(check.answerFormFault(choice("sqrt(52)/2")).isEmpty());
}

TEST(PythagoreanTheoremCheck, RefusesStatementsThatMakeNoQuestion)
{
    // Only the refusal is tested, not the message. The cases stop at different steps: 25 - 49 is
    // negative in findMissingSide, a single given falls short of the two that readText wants, a
    // label of 16 breaks the scale, and 2 + 3 is less than 6 in classify.
    PythagoreanTheoremCheck check;
    QString fault;
    // The hypotenuse shorter than a leg.
    EXPECT_FALSE(check.readQuestion(kFindRounded, givens({{"a", "7"}, {"c", "5"}}), fault));
    // Two unknown sides.
    EXPECT_FALSE(check.readQuestion(kFindRounded, givens({{"a", "7"}}), fault));
    // A figure whose labels are not its drawn proportions.
    EXPECT_FALSE(check.readQuestion(kFindRounded, figure(6, 8, "6", "16", nullptr), fault));
    // No stated form for the answer.
    EXPECT_FALSE(check.readQuestion(QStringLiteral("Find the missing side of each triangle: "),
                                    figure(6, 8, "6", "8", nullptr), fault));
    // Three lengths that make no triangle.
    EXPECT_FALSE(check.readQuestion(kClassify, lengths("2", "3", "6"), fault));
}

TEST(PythagoreanTheoremCheck, ConverseAndClassifyBySignOfTheSquares)
{
    // The kinds follow from the sign of the squares: 3, 4, 6 give 9 + 16 - 36 = -11, obtuse; 5,
    // 12, 12.5 give 25 + 144 - 156.25 = 12.75, acute; 2sqrt(2), sqrt(8), 4 give 8 + 8 - 16 = 0,
    // right.
    const struct
    {
        MMathList statement;
        const char* isRight;
        const char* kind;
    } cases[] = {
        {lengths("0.3", "0.4", "0.5"), "Yes", "Right"},
        {lengths("1.2", "3.5", "3.7"), "Yes", "Right"},
        {lengths("3", "4", "6"), "No", "Obtuse"},
        {lengths("5", "12", "12.5"), "No", "Acute"},
        {lengths("sqrt(7)", "3", "4"), "Yes", "Right"},
        {lengths("sqrt(7)", "3", "sqrt(15)"), "No", "Acute"},
        {lengths("sqrt(7)", "3", "sqrt(17)"), "No", "Obtuse"},
        {lengths("2sqrt(2)", "sqrt(8)", "4"), "Yes", "Right"},
        // A right triangle drawn, its labels not: the labels decide.
        {figure(6, 8, "6", "8", "11"), "No", "Obtuse"},
        {figure(6, 8, "6", "8", "10"), "Yes", "Right"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        // Each statement is read twice, by one object under the Yes/No prompt and by another under
        // the kind prompt, so both answers are tested on the same lengths.
        PythagoreanTheoremCheck converse;
        QString fault;
        ASSERT_TRUE(converse.readQuestion(kIsRight, c.statement, fault)) << fault.toStdString();
        EXPECT_TRUE(converse.isRight(word(c.isRight)));
        EXPECT_FALSE(
            converse.isRight(word(QString::fromLatin1(c.isRight) == "Yes" ? "No" : "Yes")));
        EXPECT_TRUE(converse.answerFormFault(word(c.isRight)).isEmpty());
        PythagoreanTheoremCheck classify;
        ASSERT_TRUE(classify.readQuestion(kClassify, c.statement, fault)) << fault.toStdString();
        // Trying all three words shows that the expected one is accepted and the other two are
        // not.
        for (const char* kind : {"Acute", "Obtuse", "Right"})
            EXPECT_EQ(QString::fromLatin1(kind) == c.kind, classify.isRight(word(kind)));
        // "Yes" belongs to the other task, so here it is a fault of form and not just a wrong
        // answer.
        EXPECT_FALSE(classify.answerFormFault(word("Yes")).isEmpty());
    }
}

// The presets reach only some of the kinds; every combination of the options the questions
// depend on makes questions that the check and the common checks pass.
TEST(PythagoreanTheoremCheck, EveryKindOfQuestionPassesItsCheck)
{
    // ONDREL_TOPIC_SEEDS asks for a longer run.
    const char* asked = std::getenv("ONDREL_TOPIC_SEEDS");
    // atoi gives 0 for text that is no number; the max turns that into one seed, so the seed loop
    // cannot be empty.
    const int seeds = asked ? std::max(1, std::atoi(asked)) : 3;
    int made = 0;
    for (int format = 0; format < 3; ++format) {
        for (int given = 0; given < 2; ++given) {
            for (int complexity = 0; complexity < 3; ++complexity) {
                for (int size : {0, 9}) {
                    for (int answerFormat : {8, 9}) {
                        MPythagoreanTheoremGenerator set;
                        MPythagoreanTheoremOptions& o = *set.typedOptions();
                        o.numberFormat = format;
                        o.givenForm = given;
                        o.complexity = complexity;
                        o.numberSize = size;
                        // Units follow the parity of the three indices instead of a loop of their
                        // own, so both settings occur without doubling the run.
                        o.useUnits = (format + given + complexity) % 2;
                        set.optionsFromDialog();
                        set.setAnswerFormat(answerFormat);
                        for (int seed = 1; seed <= seeds; ++seed) {
                            // Names every looped option and the seed, so that a failure can be
                            // traced to one combination.
                            const QString where =
                                QStringLiteral(
                                    "format %1 given %2 kind %3 size %4 answer %5 seed %6")
                                    .arg(format)
                                    .arg(given)
                                    .arg(complexity)
                                    .arg(size)
                                    .arg(answerFormat)
                                    .arg(seed);
                            threadSrand(quint32(seed));
                            std::unique_ptr<MQuestion> made(set.generateQuestion());
                            // A question of another type gives null here and stops the test at the
                            // assertion, before it is dereferenced below.
                            auto* question = dynamic_cast<MExpQuestion*>(made.get());
                            ASSERT_TRUE(question) << where.toStdString();
                            const QStringList faults =
                                checkMadeQuestion(QStringLiteral("MPythagoreanTheoremGenerator"),
                                                  *question, set, answerFormat, where);
                            EXPECT_TRUE(faults.isEmpty())
                                << faults.join(QLatin1Char('\n')).toStdString();
                        }
                        // Outside the seed loop, made is the counter again and not the question
                        // pointer of the same name.
                        made += seeds;
                    }
                }
            }
        }
    }
    // The grid has 3 * 2 * 3 * 2 * 2 = 72 combinations, which makes 216 questions at the default
    // of 3 seeds.
    EXPECT_EQ(3 * 2 * 3 * 2 * 2 * seeds, made);
}
