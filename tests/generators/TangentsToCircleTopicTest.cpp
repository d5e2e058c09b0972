// The tangents-to-a-circle topic: its options and dialog, the texts and choices of each kind of
// question, damaged options and lengths a figure cannot show; the answers themselves are worked
// out from the figure by the topic's check.
#include "ApplicationPreferences.h"
#include "MTangentsToCircleGenerator.h"
#include "MTangentsToCircleOptions.h"
#include "TestTopicOptions.h"
#include "TopicTestSupport.h"

#include "CPtrList.h"

#include "MExpQuestion.h"
#include "MLabel.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MPreferences.h"
#include "MShape.h"
#include "RandomNumbers.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

using Generator = MTangentsToCircleGenerator;
const char kClass[] = "MTangentsToCircleGenerator";
const int kCode = 457;

// The same helper reads a topic and its dialog, since both pass as MTangentsToCircleValues. The
// order here is the order of the saved integers after their leading 1, so saved {1, 0, 0, 2}
// compares with {0, 0, 2}; changing it would break every expected row below.
std::vector<int> values(const MTangentsToCircleValues& v)
{
    return {v.multipleChoice, v.pseudoQuadratic, v.questionKind};
}

// Prefers the list's text(1) form and falls back to its plain text when that is empty. The result
// is trimmed, so labels and choices can be compared with bare words such as "A" or "Not tangent".
QString shown(const MMathList& list)
{
    const CString printed = list.text(1);
    return QString::fromUtf8((printed.isEmpty() ? list.plainText() : printed).text()).trimmed();
}

// Walks the shape depth first and appends each label's text in element order. Shapes inside shapes
// are entered too, so a label counts at whatever depth it sits; repeated texts are kept, which the
// tests that count labels rely on.
void collectLabels(const MShape& shape, QStringList& texts)
{
    for (int i = 0; i < shape.count(); ++i) {
        const MGeometryElement* element = shape.elementAt(i);
        if (auto* label = dynamic_cast<const MLabel*>(element))
            texts << shown(label->content());
        else if (auto* inner = dynamic_cast<const MShape*>(element))
            collectLabels(*inner, texts);
    }
}

// The texts of the figure's labels; empty when the statement is not one figure.
QStringList labelsOf(const MExpQuestion& question)
{
    QStringList texts;
    // Held in a local so that the item and shape pointers taken from it stay valid during the
    // walk.
    const MMathList statement = question.statement();
    if (statement.count() == 1 && statement.itemAt(0) && statement.itemAt(0)->shape())
        collectLabels(*statement.itemAt(0)->shape(), texts);
    return texts;
}

QString choiceText(const MExpQuestion& question, int index)
{
    MMathList choice;
    question.getChoice(index, choice);
    return shown(choice);
}

// Makes a set in the given answer format and sets the kind and the pseudo-quadratic flag on the
// topic itself. They are written after the set is made, so they replace its defaults.
std::unique_ptr<MGenerator> setWith(int kind, int format, int pseudoQuadratic = 0)
{
    auto set = makeTopicSet(kClass, TopicStart::Defaults, format);
    auto* topic = dynamic_cast<Generator*>(set.get());
    topic->questionKind = kind;
    topic->pseudoQuadratic = pseudoQuadratic;
    // Copies the fields into the dialog; without this step the dialog would still hold the values
    // from before the two assignments.
    topic->optionsToDialog();
    return set;
}

TEST(TangentsToCircleTopic, NewSetsOpenWithTheirDefaultsAndSaveThem)
{
    Generator set;
    EXPECT_EQ((std::vector<int>{0, 0, 2}), values(set));
    EXPECT_EQ((std::vector<int>{0, 0, 2}), values(*set.typedOptions()));
    // The saved form is a leading 1 followed by the three values in the order of values().
    EXPECT_EQ(savedTopicWith(kClass, topicInts({1, 0, 0, 2})), savedBytes(set));
    EXPECT_STREQ("", set.description().text());
    EXPECT_STREQ("", set.topicDirections().text());
    EXPECT_EQ(QStringLiteral("Tangents to a Circle"), set.optionsDialog()->windowTitle());
    EXPECT_EQ(QStringLiteral("MTangentsToCircleOptions"), set.optionsDialog()->objectName());
}

TEST(TangentsToCircleTopic, DialogOffersTheFiveKindsTheCheckBoxAndItsPresets)
{
    Generator set;
    MTangentsToCircleOptions& dialog = *set.typedOptions();
    auto* options = dialog.findChild<QGroupBox*>(QStringLiteral("groupBox_Options"));
    ASSERT_TRUE(options);
    EXPECT_EQ(QStringLiteral("Options"), options->title());
    auto* quadratic = options->findChild<QCheckBox*>(QStringLiteral("IDC_QUADRATIC"));
    ASSERT_TRUE(quadratic);
    EXPECT_EQ(QString::fromUtf8("Allow pseudo-quadratic equations like x\xC2\xB2 + 2x + 1 = "
                                "x\xC2\xB2 + 3"),
              quadratic->text());
    quadratic->setChecked(true);
    // Called by hand so that the dialog reads its widgets into its fields; setChecked alone does
    // not emit the clicked signal a user's click would.
    dialog.optionsChanged();
    EXPECT_EQ(1, dialog.pseudoQuadratic);

    auto* group = dialog.findChild<QGroupBox*>(QStringLiteral("groupBox_Complexity"));
    ASSERT_TRUE(group);
    EXPECT_EQ(QStringLiteral("Complexity"), group->title());
    const char* captions[] = {"Determine if a line is tangent to a circle",
                              "Use the Pythagorean Theorem to find a missing segment",
                              "Find the perimeter of a polygon", "Find a missing angle",
                              "Solve for x, part of a segment measure"};
    for (int i = 0; i < 5; ++i) {
        // The buttons are numbered from 1 and the kinds from 0: IDC_RADIO5 selects kind 4.
        const QString name = QStringLiteral("IDC_RADIO%1").arg(i + 1);
        auto* radio = group->findChild<QRadioButton*>(name);
        ASSERT_TRUE(radio) << name.toStdString();
        EXPECT_EQ(QString::fromUtf8(captions[i]), radio->text());
        radio->setChecked(true);
        dialog.optionsChanged();
        EXPECT_EQ(i, dialog.questionKind);
        // The check box stays enabled whatever the kind.
        EXPECT_TRUE(quadratic->isEnabled());
    }

    // Set before the presets run, and each expected row begins with 1, so a preset must leave the
    // answer format alone. The check box and the fifth kind are still chosen from above, so Easy
    // has to reset both to reach {1, 0, 0}.
    dialog.multipleChoice = 1;
    const struct
    {
        void (MTangentsToCircleOptions::*preset)();
        std::vector<int> values;
    } presets[] = {{&MTangentsToCircleOptions::setEasyOptions, {1, 0, 0}},
                   {&MTangentsToCircleOptions::setMediumOptions, {1, 0, 2}},
                   {&MTangentsToCircleOptions::setHardOptions, {1, 1, 4}}};
    for (const auto& p : presets) {
        (dialog.*p.preset)();
        EXPECT_EQ(p.values, values(dialog));
    }
}

// A damaged file's kind outside the five would finish a question without a figure: it loads as
// the default kind and every question has its figure.
TEST(TangentsToCircleTopic, DamagedOptionsLoadIntoRange)
{
    // Each stored row is the leading 1 and then the three values. A flag other than 0 or 1 loads
    // as 1, as 5 does in the third row and 3 in the fourth; a kind outside 0 to 4, here 7 and -3,
    // loads as 2, while the valid kinds 4 and 0 are kept.
    const struct
    {
        std::vector<qint32> stored;
        std::vector<int> loaded;
    } rows[] = {{{1, 1, 1, 4}, {1, 1, 4}},
                {{1, 0, 0, 7}, {0, 0, 2}},
                {{1, 0, 5, -3}, {0, 1, 2}},
                {{1, 3, 0, 0}, {1, 0, 0}}};
    for (const auto& row : rows) {
        Generator set;
        loadBytes(set, savedTopicWith(kClass, topicInts({row.stored[0], row.stored[1],
                                                         row.stored[2], row.stored[3]})));
        EXPECT_EQ(row.loaded, values(set));
        EXPECT_EQ(row.loaded, values(*set.typedOptions()));
        for (auto& question : makeTopicQuestions(set, 3, 5)) {
            ASSERT_TRUE(question);
            // The question's own format is passed because the rows load with different
            // multipleChoice values.
            EXPECT_TRUE(
                topicQuestionShapeFaults(*question, kCode, question->answerFormat()).isEmpty());
            EXPECT_FALSE(labelsOf(*question).isEmpty());
            EXPECT_EQ(row.loaded[2], question->idConst(1));
        }
    }
}

// Each kind: its directions, description (title-cased as every set's) and prompt, the kind as the
// first identity value, and an answer of its form.
TEST(TangentsToCircleTopic, EachKindCarriesItsTextsAndIdentity)
{
    // Has no closing mark because its two uses end differently: the directions add a full stop,
    // the prompt a colon and a space.
    const char* assume = "Assume that lines which appear to be tangent are tangent";
    // These texts are compared literally, double spaces included. The descriptions of the first
    // two kinds say "Tangents to Circles" and the other three "Tangents to a Circle".
    const struct
    {
        const char* directions;
        const char* description;
        const char* prompt;
    } kinds[] = {
        {"Determine if line AB is tangent to the circle.",
         "Tangents to Circles: Determine if Tangent",
         "Determine if line AB is tangent to the circle: "},
        {"Find the segment length indicated.  ", "Tangents to Circles: Find Missing Segment",
         "Find the segment length indicated.  "},
        {"Find the perimeter of each polygon.  ", "Tangents to a Circle: Perimeter",
         "Find the perimeter of each polygon.  "},
        {"Find the angle measure indicated.  ", "Tangents to a Circle: Find Missing Angle",
         "Find the angle measure indicated.  "},
        {"Solve for [x].  ", "Tangents to a Circle: Solve for x", "Solve for [x].  "},
    };
    for (int kind = 0; kind < 5; ++kind) {
        auto set = setWith(kind, 8);
        for (auto& question : makeTopicQuestions(*set, 8, 40 + kind)) {
            ASSERT_TRUE(question);
            EXPECT_TRUE(topicQuestionShapeFaults(*question, kCode, 8).isEmpty());
            QString directions = QString::fromLatin1(kinds[kind].directions);
            QString prompt = QString::fromLatin1(kinds[kind].prompt);
            // Kind 0 asks whether the line is tangent, so it must not carry the sentence telling
            // the student to assume so.
            if (kind > 0) {
                directions += QLatin1String(assume) + QLatin1Char('.');
                prompt += QLatin1String(assume) + QLatin1String(": ");
            }
            EXPECT_EQ(directions, QString::fromUtf8(set->topicDirections().text()));
            EXPECT_EQ(prompt, QString::fromUtf8(question->prompt().text()));
            EXPECT_STREQ(kinds[kind].description, set->description().text());
            EXPECT_EQ(kind, question->idConst(1));
            // Value 2 only has to be non-zero and values 4 to 6 must be zero; value 3 is left
            // unchecked.
            EXPECT_NE(0, question->idConst(2));
            for (int k = 4; k < 7; ++k)
                EXPECT_EQ(0, question->idConst(k));
        }
    }
}

// A tangent test shows exactly "Tangent" and "Not tangent" whatever the preferred number of
// choices, both answers occur, and the letters A and B name the line.
TEST(TangentsToCircleTopic, TangentTestsOfferTheTwoWords)
{
    auto set = setWith(0, 8);
    std::set<QString> answers;
    for (auto& question : makeTopicQuestions(*set, 30, 7)) {
        ASSERT_TRUE(question);
        EXPECT_EQ(2, question->numChoices());
        EXPECT_EQ(2, question->maxChoices());
        // Compared as sets, so the two words may come in either order, but a word shown twice
        // would fail.
        const std::set<QString> shownChoices = {choiceText(*question, 0), choiceText(*question, 1)};
        EXPECT_EQ((std::set<QString>{QStringLiteral("Tangent"), QStringLiteral("Not tangent")}),
                  shownChoices);
        // Gathers the right answers over all questions; a size of 2 after the loop shows that both
        // words occur as the answer.
        answers.insert(choiceText(*question, question->answerIndex()));
        const QStringList labels = labelsOf(*question);
        EXPECT_EQ(1, labels.count(QStringLiteral("A")));
        EXPECT_EQ(1, labels.count(QStringLiteral("B")));
        EXPECT_EQ(5, labels.size()) << labels.join(' ').toStdString();
    }
    EXPECT_EQ(2u, answers.size());

    // The preferences are shared by the whole program. They are put back before the first
    // assertion, because a failing ASSERT leaves the test at once and would otherwise leave
    // numChoices at 5 for the tests that run later.
    const MPreferences saved = applicationPreferences();
    applicationPreferences().numChoices = 5;
    auto five = makeTopicQuestions(*set, 1, 8);
    applicationPreferences() = saved;
    ASSERT_TRUE(five[0]);
    EXPECT_EQ(2, five[0]->numChoices());
}

// Lengths every figure can show: all above zero and the hypotenuse longest. A decimal length
// below 2 can be moved to zero or below, which no figure shows.
TEST(TangentsToCircleTopic, OnlyLengthsAboveZeroWithTheHypotenuseLongestAreShown)
{
    // The third length is the hypotenuse and must be strictly longer than both others, so 3, 5, 5
    // is refused. The lengths need not form a right triangle: 3, 4, 6 is accepted although 9 + 16
    // is not 36.
    const struct
    {
        double a, b, c;
        bool showable;
    } cases[] = {
        {3, 4, 5, true},  {3, 4, 6, true},     {3, 5, 5, false},   {6, 4, 5, false},
        {0, 4, 5, false}, {-0.3, 4, 5, false}, {1.2, 0, 2, false}, {0.4, 1.5, 2.1, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.showable, Generator::showableLengths(c.a, c.b, c.c))
            << c.a << " " << c.b << " " << c.c;

    // A fixed seed makes the 200 draws repeatable, so reaching zero or below does not depend on
    // chance from run to run.
    threadSrand(11);
    bool reachedZero = false;
    for (int i = 0; i < 200; ++i) {
        // Starts again from 1.2 on each pass, so a value at or below zero comes from a single
        // change and not from several added up.
        double decimal = 1.2;
        Generator::alterLength(decimal, false);
        EXPECT_NE(1.2, decimal);
        reachedZero = reachedZero || decimal <= 0;
        // A whole length of 2 or less only grows, by 1 or 2.
        double whole = 2;
        Generator::alterLength(whole, true);
        EXPECT_TRUE(whole == 3 || whole == 4) << whole;
    }
    EXPECT_TRUE(reachedZero);
}

// Missing angles: a wrong choice stays on the answer's side of 90 degrees.
TEST(TangentsToCircleTopic, WrongAnglesStayOnTheAnswersSideOfARightAngle)
{
    auto set = setWith(3, 8);
    bool sawObtuse = false;
    for (auto& question : makeTopicQuestions(*set, 60, 9)) {
        ASSERT_TRUE(question);
        // The last character is cut off because toInt gives 0 for a text that does not end with
        // its number.
        const int answer = choiceText(*question, question->answerIndex()).chopped(1).toInt();
        sawObtuse = sawObtuse || answer > 90;
        for (int i = 0; i < question->numChoices(); ++i) {
            // The loop also meets the right answer, which passes its own bound. For an answer of
            // 120 every choice must be 90 or more, for 50 at most 90; an answer of exactly 90 sets
            // no bound.
            const int wrong = choiceText(*question, i).chopped(1).toInt();
            if (answer > 90) {
                EXPECT_GE(wrong, 90) << answer;
            } else if (answer < 90) {
                EXPECT_LE(wrong, 90) << answer;
            }
        }
    }
    // Without an obtuse answer the first branch above would never run and the test would pass
    // without checking it.
    EXPECT_TRUE(sawObtuse);
}

// Solve for x: without the pseudo-quadratic form x never labels a radius; with it about half the
// questions label the radius and the inner part of the segment to the centre x.
TEST(TangentsToCircleTopic, PseudoQuadraticFormOnlyWhenAllowed)
{
    const auto countPseudo = [](int allowed) {
        auto set = setWith(4, 9, allowed);
        int pseudo = 0;
        for (auto& question : makeTopicQuestions(*set, 40, 12)) {
            // EXPECT with a continue stands in for ASSERT, which returns without a value and so
            // does not compile in a lambda that returns int.
            EXPECT_TRUE(question);
            if (!question)
                continue;
            const QStringList labels = labelsOf(*question);
            // The pseudo-quadratic figure is known by exactly four labels, two of which read just
            // "x".
            if (labels.count(QStringLiteral("x")) == 2 && labels.size() == 4)
                ++pseudo;
        }
        return pseudo;
    };
    EXPECT_EQ(0, countPseudo(0));
    const int allowed = countPseudo(1);
    // Half of 40 questions is 20; the limits leave a wide margin on both sides, since the form is
    // drawn at random.
    EXPECT_GT(allowed, 8);
    EXPECT_LT(allowed, 32);
}

// Two tangents from one point are equal: their labels, expressions in x, are set equal and solved
// here, and that x is the answer; it is never 0 (labels x + 22 and 2x + 22 would show it).
TEST(TangentsToCircleTopic, TangentLabelsSolveToTheAnswer)
{
    // Free response, no pseudo-quadratic form, solve for x.
    using V = MTangentsToCircleValues;
    auto set = makeTopicSet(kClass);
    setTopicOptions<V>(
        *set,
        {{&V::multipleChoice, 0}, {&V::pseudoQuadratic, 0}, {&V::questionKind, V::SolveForX}});
    int solved = 0;
    for (auto& question : makeTopicQuestions(*set, 60, 21)) {
        ASSERT_TRUE(question);
        const MMathList statement = question->statement();
        ASSERT_TRUE(statement.count() == 1 && statement.itemAt(0)->shape());
        // The list holds untyped pointers, so the cast below is right only as long as
        // collectLabels adds nothing but labels. The statement must stay alive while they are
        // used.
        CPtrList labels;
        statement.itemAt(0)->shape()->collectLabels(labels);
        std::vector<std::pair<double, double>> lines; // slope, intercept in x
        for (CPtrList::Position p = labels.headPosition(); p;) {
            const auto* label = static_cast<const MLabel*>(labels.next(p));
            for (int i = 0; i < label->content().count(); ++i) {
                const MExpression* e = label->content().itemAt(i)->expression();
                double at0 = 0, at1 = 0;
                // Plain numbers are passed over. An expression linear in x is recovered from its
                // values at 0 and 1: 2x + 22 gives 22 and 24, so slope 2 and intercept 22.
                if (e && e->containsVariables(0) && e->evaluate(at0, 'x', 0.0) &&
                    e->evaluate(at1, 'x', 1.0))
                    lines.emplace_back(at1 - at0, at0);
            }
        }
        MMathList answer;
        question->getChoice(question->answerIndex(), answer);
        double x = 0;
        ASSERT_TRUE(answer.count() == 1 && answer.itemAt(0)->expression() &&
                    answer.itemAt(0)->expression()->evaluate(x));
        EXPECT_NE(0, x);
        // Only figures with exactly two expressions in x give an equation to solve; the others are
        // left out, and the count after the loop makes sure that more than half of the 60 were
        // solved.
        if (lines.size() != 2)
            continue;
        ++solved;
        const double slopes = lines[0].first - lines[1].first;
        // Equal slopes would have no single solution and would divide by zero below.
        ASSERT_NE(0, slopes);
        // Setting a1 x + b1 equal to a2 x + b2 gives x = (b2 - b1) / (a1 - a2). Labels x + 22 and
        // 2x + 15 give (15 - 22) / (1 - 2) = 7.
        EXPECT_NEAR((lines[1].second - lines[0].second) / slopes, x, 1e-9);
    }
    EXPECT_GT(solved, 30);
}

// In multiple choice the set's trailing space becomes 400 and stays so after switching back.
TEST(TangentsToCircleTopic, MultipleChoiceRaisesTheTrailingSpace)
{
    auto set = setWith(1, 9);
    // Read before any question is made, and the formats must run 9, 8, 9: once the set has made a
    // multiple choice question it holds 400, and the starting value could no longer be seen.
    const int before = set->spaceTrailing();
    auto made = makeTopicQuestions(*set, 1, 8);
    ASSERT_TRUE(made[0]);
    EXPECT_EQ(before, made[0]->spaceTrailing());
    set->setAnswerFormat(8);
    made = makeTopicQuestions(*set, 1, 8);
    ASSERT_TRUE(made[0]);
    EXPECT_EQ(400, set->spaceTrailing());
    set->setAnswerFormat(9);
    made = makeTopicQuestions(*set, 1, 8);
    ASSERT_TRUE(made[0]);
    EXPECT_EQ(400, made[0]->spaceTrailing());
}

// As a teacher runs the dialog: Hard, multiple choice, two questions, OK.
TEST(TangentsToCircleTopic, TheDialogRunMakesQuestionsWithTheChosenOptions)
{
    std::unique_ptr<MGenerator> set = makeTopicSet(kClass);
    MQueryOptions* dialog = set->optionsDialog();
    ASSERT_NE(nullptr, dialog);
    // Registered before the dialog is run, so the clicks happen while runOptionsDialog is under
    // way. OK has to come last, as it ends the dialog with whatever has been chosen by then.
    whenSamplesShown(dialog, [&] {
        dialog->findChild<QAbstractButton*>(QStringLiteral("hard"))->click();
        dialog->findChild<QAbstractButton*>(QStringLiteral("multipleChoice"))->click();
        dialog->findChild<QLineEdit*>(QStringLiteral("quantity"))->setText(QStringLiteral("2"));
        dialog->findChild<QPushButton*>(QStringLiteral("ok"))->click();
    });
    threadSrand(5);
    EXPECT_EQ(1, set->runOptionsDialog(0, 0, 0, "Add && Continue"));
    // The leading 1, then multiple choice from its button, and the pseudo-quadratic form and kind
    // 4 from the Hard preset.
    EXPECT_EQ(topicInts({1, 1, 1, 4}), set->optionsData());
    ASSERT_EQ(2, set->questionCount());
    for (int i = 0; i < 2; ++i) {
        auto* question = dynamic_cast<MExpQuestion*>(set->questionAt(i));
        ASSERT_TRUE(question);
        EXPECT_TRUE(topicQuestionShapeFaults(*question, kCode, 8).isEmpty());
        EXPECT_EQ(4, question->idConst(1));
    }
    EXPECT_STREQ("Tangents to a Circle: Solve for x", set->description().text());
}

} // namespace
