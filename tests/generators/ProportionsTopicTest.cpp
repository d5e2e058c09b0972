// The topic "Solving Proportions": saved options and their normalisation, the dialog's rules
// between its controls, each complexity solved again from the proportion shown, the numbers the
// size allows, and the wrong choices.
#include "MProportionsGenerator.h"
#include "MProportionsOptions.h"
#include "TestTopicOptions.h"
#include "TopicTestSupport.h"

#include "MEquation.h"
#include "MException.h"
#include "MExpQuestion.h"
#include "MExpression.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MSolutionSet.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <vector>

namespace {

// The same name makes the set and labels the saved bytes, so a saved list is read back by the
// class it names.
const char kClass[] = "MProportionsGenerator";
const int kCode = MProportionsGenerator::kTopicCode;

using V = MProportionsValues;

// A new set with the named options, every other one at the topic's default.
std::unique_ptr<MGenerator> setWith(std::initializer_list<TopicOptionSetting<V>> options)
{
    std::unique_ptr<MGenerator> set = makeTopicSet(kClass);
    setTopicOptions<V>(*set, options);
    return set;
}

// A set read from a saved list by position (the table's version, then each option in saved
// order): for the tests of what reading a saved list makes of it.
std::unique_ptr<MGenerator> loadedWith(std::initializer_list<qint32> stored)
{
    // The stored integers go through the class's own reading code, so optionsData() afterwards
    // shows what loading made of them. An exception thrown by loadBytes passes straight to the
    // caller.
    std::unique_ptr<MGenerator> set = makeTopicSet(kClass);
    loadBytes(*set, savedTopicWith(kClass, topicInts(stored)));
    return set;
}

// The four parts of the proportion shown, and its letter.
struct Shown
{
    // For A/B = C/D the order is A, B, C, D: left numerator, left denominator, right numerator,
    // right denominator. rootOf relies on it when it cross-multiplies.
    MExpression parts[4];
    char letter = 0;
    bool ok = false;
};

// Gives back ok = false unless the statement is one single equation with a two-part quotient on
// each side. Parts may already be half filled by then, so callers must check ok before they use
// parts or letter.
Shown shownBy(const MExpQuestion& question)
{
    Shown shown;
    const MMathList statement = question.statement();
    const MMathObject* item = statement.count() == 1 ? statement.itemAt(0) : nullptr;
    const MEquation* equation = item ? item->equation() : nullptr;
    if (!equation)
        return shown;
    const MExpression sides[2] = {equation->leftSide(), equation->rightSide()};
    for (int s = 0; s < 2; ++s) {
        if (sides[s].kind != MExpression::Quotient || sides[s].children.count() != 2)
            return shown;
        // Side 0 fills parts 0 and 1, side 1 fills parts 2 and 3.
        shown.parts[2 * s] = *sides[s].children.at(0);
        shown.parts[2 * s + 1] = *sides[s].children.at(1);
    }
    // The sum is built only so that one call sees the letters of both sides, since the variable
    // may stand on either. A letter of 0 leaves ok false.
    shown.letter = (sides[0] + sides[1]).onlyVariable();
    shown.ok = shown.letter != 0;
    return shown;
}

// Value of one part with x put in for the letter. It starts as NaN, so if evaluate() leaves the
// value alone, a root worked out from it is NaN too and fails the comparisons made with it.
double at(const MExpression& part, char letter, double x)
{
    double value = std::nan("");
    part.evaluate(value, letter, x);
    return value;
}

// A d - B c is linear in x for every proportion the topic makes: its root from two values.
double rootOf(const Shown& s)
{
    // A/B = C/D holds where A d - B c is zero, as long as no denominator is zero. For 3/4 = x/8
    // this is 24 - 4x.
    const auto f = [&s](double x) {
        return at(s.parts[0], s.letter, x) * at(s.parts[3], s.letter, x) -
               at(s.parts[1], s.letter, x) * at(s.parts[2], s.letter, x);
    };
    // A straight line through (0, f0) and (1, f1) crosses zero at -f0 / (f1 - f0). With 24 - 4x,
    // f0 is 24 and f1 is 20, so the root is -24 / -4 = 6. The method holds only while the variable
    // is not multiplied by itself: a letter in both A and D would make the difference quadratic
    // and two points would no longer be enough.
    const double f0 = f(0), f1 = f(1);
    return -f0 / (f1 - f0);
}

// Gives NaN unless the choice is one solution set with exactly one solution. Comparisons with NaN
// are false, so a choice of another shape fails the checks that use this value, the ones on wrong
// choices included.
double solutionValue(const MMathList& choice)
{
    const MMathObject* item = choice.count() == 1 ? choice.itemAt(0) : nullptr;
    const MSolutionSet* set = item ? item->solutionSet() : nullptr;
    MExpression solution;
    double value = std::nan("");
    if (set && set->count() == 1 && set->getSolution(0, solution))
        solution.evaluate(value);
    return value;
}

// The first solution as it is written rather than its value, because 5/2 and 2.5 evaluate alike
// and only the text tells a fraction from a decimal.
QString shownText(const MMathList& choice)
{
    const MMathObject* item = choice.count() == 1 ? choice.itemAt(0) : nullptr;
    const MSolutionSet* set = item ? item->solutionSet() : nullptr;
    MExpression solution;
    if (!set || !set->getSolution(0, solution))
        return QString();
    return QString::fromUtf8(MMathList(MMathObject(solution)).text(0).text()).trimmed();
}

} // namespace

TEST(ProportionsTopic, OptionsPresetsAndTexts)
{
    std::unique_ptr<MGenerator> set = makeTopicSet(kClass);
    ASSERT_NE(nullptr, set);
    // Saved order: table version, multiple choice, number size, decimal numbers, decimal answer,
    // negatives, complexity, leading coefficients. A new set therefore opens at size position 3,
    // whose largest number is 10, with decimal answers on.
    EXPECT_EQ(topicInts({1, 0, 3, 0, 1, 0, 0, 0}), set->optionsData());
    EXPECT_STREQ("Solve each proportion.", set->topicDirections().text());
    EXPECT_STREQ("Solving Proportions", set->description().text());

    const struct
    {
        TopicStart preset;
        // The second value is 1 because setAnswerFormat(8) runs before the comparison. The fifth
        // is 1 although the set below asks for decimalAnswer 0: it also starts with decimal
        // numbers, and those make decimal answers.
        std::initializer_list<qint32> options;
    } starts[] = {{TopicStart::Easy, {1, 1, 2, 0, 1, 0, 0, 1}},
                  {TopicStart::Medium, {1, 1, 4, 0, 1, 1, 0, 1}},
                  {TopicStart::Hard, {1, 1, 4, 0, 1, 1, 3, 1}}};
    for (const auto& s : starts) {
        SCOPED_TRACE(topicStartName(s.preset));
        // The presets leave the answer format and the leading coefficients alone.
        std::unique_ptr<MGenerator> preset = setWith({{&V::numberSize, 8},
                                                      {&V::decimalNumbers, 1},
                                                      {&V::decimalAnswer, 0},
                                                      {&V::complexity, 2},
                                                      {&V::allowLeadingCoefficients, 1}});
        auto* topic = dynamic_cast<MProportionsGenerator*>(preset.get());
        ASSERT_NE(nullptr, topic);
        MQueryOptions* dialog = preset->optionsDialog();
        if (s.preset == TopicStart::Easy)
            dialog->setEasyOptions();
        else if (s.preset == TopicStart::Medium)
            dialog->setMediumOptions();
        else
            dialog->setHardOptions();
        // The presets act on the dialog's options, so they have to be carried over to the
        // generator before optionsData() can show them.
        preset->optionsFromDialog();
        // Format 8 stands for multiple choice, which is why the second saved value becomes 1.
        preset->setAnswerFormat(8);
        EXPECT_EQ(topicInts(s.options), preset->optionsData());
        const auto made = makeTopicQuestions(*preset, 1, 3);
        ASSERT_NE(nullptr, made[0]);
        EXPECT_STREQ("Solve: ", made[0]->prompt().text());
    }

    const int largest[] = {4, 6, 8, 10, 12, 14, 20, 50, 100};
    for (int position = 0; position < 9; ++position)
        EXPECT_EQ(largest[position], MProportionsGenerator::largestNumber(position));
    // A position off either end of the slider falls back to 13 rather than to the nearest end. The
    // damaged lists below, with sizes 9 and -2, depend on this to make questions.
    EXPECT_EQ(13, MProportionsGenerator::largestNumber(9));
    EXPECT_EQ(13, MProportionsGenerator::largestNumber(-1));
}

TEST(ProportionsTopic, DamagedListsAreNormalisedAndNewerOnesRefused)
{
    const struct
    {
        // Apart from the size, values are pulled to the nearest end of their range: in the last
        // row multiple choice 4 becomes 1 and complexity -1 becomes 0. Its decimal answer of -3
        // still ends as 1, because decimal numbers, brought from 5 to 1, force it on.
        std::initializer_list<qint32> stored;
        std::initializer_list<qint32> normalised;
    } cases[] = {
        {{1, 1, 5, 0, 0, 1, 2, 1}, {1, 1, 5, 0, 0, 1, 2, 1}},
        // Decimal numbers make decimal answers; a size off the slider stays (largest 13).
        {{1, 0, 9, 1, 0, 0, 7, 3}, {1, 0, 9, 1, 1, 0, 3, 1}},
        {{1, 4, -2, 5, -3, 2, -1, -1}, {1, 1, -2, 1, 1, 1, 0, 0}},
    };
    for (const auto& c : cases) {
        std::unique_ptr<MGenerator> set = loadedWith(c.stored);
        EXPECT_EQ(topicInts(c.normalised), set->optionsData());
        // Element 1 is the normalised multiple choice option, which decides the format the
        // questions must report: 8 when it is on, 9 when it is off.
        const int format = c.normalised.begin()[1] == 1 ? 8 : 9;
        // Making questions shows that the normalised values can really be used, not just that they
        // are saved back correctly.
        for (const auto& question : makeTopicQuestions(*set, 4, 11)) {
            ASSERT_NE(nullptr, question);
            EXPECT_TRUE(topicQuestionShapeFaults(*question, kCode, format).isEmpty());
        }
    }
    // Version 2 is one above the version the topic writes, and the rest of the list is ordinary,
    // so only the version can cause the refusal.
    std::unique_ptr<MGenerator> future = makeTopicSet(kClass);
    EXPECT_THROW(loadBytes(*future, savedTopicWith(kClass, topicInts({2, 0, 3, 0, 1, 0, 0, 0}))),
                 MLoadingFutureVersionException);
    std::unique_ptr<MGenerator> shortened = makeTopicSet(kClass);
    // Three of the eight integers: the version is accepted and the list then ends after the size,
    // which gives the general archive exception, not the version one.
    EXPECT_THROW(loadBytes(*shortened, savedTopicWith(kClass, topicInts({1, 0, 3}))),
                 MArchiveException);
}

// Every complexity with every number and answer format: the answer solves the proportion shown
// (exactly, or rounded to hundredths), the variable stands where the complexity says, and no
// wrong choice is the solution in any form.
TEST(ProportionsTopic, AnswersSolveTheProportionShown)
{
    for (int complexity = 0; complexity < 4; ++complexity) {
        // Three pairs, not four: 0 is integers with exact answers, 1 integers with decimal
        // answers, 2 decimals with decimal answers. Decimal numbers with exact answers are left
        // out because decimal numbers force decimal answers.
        for (int format = 0; format < 3; ++format) {
            const int decimalNumbers = format == 2 ? 1 : 0;
            const int decimalAnswer = format == 0 ? 0 : 1;
            for (int negative = 0; negative < 2; ++negative) {
                SCOPED_TRACE(QStringLiteral("complexity %1 format %2 negative %3")
                                 .arg(complexity)
                                 .arg(format)
                                 .arg(negative)
                                 .toStdString());
                // Leading coefficients follow the negative flag, so the two are tried both off and
                // both on, but not one without the other.
                std::unique_ptr<MGenerator> set =
                    setWith({{&V::multipleChoice, 1},
                             {&V::decimalNumbers, decimalNumbers},
                             {&V::decimalAnswer, decimalAnswer},
                             {&V::allowNegative, negative},
                             {&V::complexity, complexity},
                             {&V::allowLeadingCoefficients, negative}});
                for (const auto& question : makeTopicQuestions(*set, 12, 31 + complexity)) {
                    ASSERT_NE(nullptr, question);
                    ASSERT_TRUE(topicQuestionShapeFaults(*question, kCode, 8).isEmpty());
                    const Shown shown = shownBy(*question);
                    ASSERT_TRUE(shown.ok);
                    int withVariable = 0;
                    // Counts parts, not occurrences of the letter. Complexities 0 and 1 have one
                    // part with the variable, 2 and 3 have two.
                    for (const MExpression& part : shown.parts)
                        withVariable += part.containsVariable(shown.letter) ? 1 : 0;
                    EXPECT_EQ(complexity < 2 ? 1 : 2, withVariable);

                    // The root comes from the displayed equation alone, so a wrong answer key
                    // cannot agree with itself.
                    const double root = rootOf(shown);
                    MMathList answer;
                    question->getChoice(question->answerIndex(), answer);
                    const double value = solutionValue(answer);
                    const QString text = shownText(answer);
                    if (decimalAnswer) {
                        // Half a hundredth is the most that rounding can move the root: 2/3 shown
                        // as 0.67 is off by 0.0033 and passes, 0.66 is off by 0.0067 and fails.
                        // The extra 1e-9 lets exact ties such as 0.125 shown as 0.13 through.
                        EXPECT_LE(std::fabs(root - value), 0.005 + 1e-9) << root;
                        // The value must itself be whole hundredths. 0.667 is close enough to 2/3
                        // for the check above, but 66.7 is not a whole number.
                        EXPECT_NEAR(std::round(value * 100), value * 100, 1e-6);
                    } else {
                        // The tolerance grows with the root once that passes 1, since the
                        // floating-point error grows with it.
                        EXPECT_NEAR(root, value, 1e-9 * std::max(1.0, std::fabs(root)));
                        EXPECT_FALSE(text.contains(QLatin1Char('.'))) << text.toStdString();
                    }
                    for (int i = 0; i < question->numChoices(); ++i) {
                        if (i == question->answerIndex())
                            continue;
                        MMathList choice;
                        question->getChoice(i, choice);
                        const double wrong = solutionValue(choice);
                        EXPECT_GT(std::fabs(wrong - value), 1e-9);
                        // Needed besides the check against the answer shown: when 2/3 is rounded
                        // to 0.67, a choice of 2/3 differs from the answer by 0.0033 yet would
                        // also be right.
                        EXPECT_GT(std::fabs(wrong - root), 1e-9);
                        // Without binomials or negative fractions nothing is negative.
                        if (complexity == 0 && !negative) {
                            EXPECT_GT(wrong, 0);
                        }
                    }
                }
            }
        }
    }
}

// The smallest size: plain numbers 2, 3 or 4 and table coefficients 2 or 3; a bare variable's
// first identity value is 1.
TEST(ProportionsTopic, SmallestSizeKeepsToItsNumbers)
{
    std::unique_ptr<MGenerator> set = setWith({{&V::numberSize, 0},
                                               {&V::decimalAnswer, 0},
                                               {&V::complexity, 3},
                                               {&V::allowLeadingCoefficients, 1}});
    std::set<double> numbers, coefficients;
    for (const auto& question : makeTopicQuestions(*set, 60, 41)) {
        ASSERT_NE(nullptr, question);
        const Shown shown = shownBy(*question);
        ASSERT_TRUE(shown.ok);
        for (const MExpression& part : shown.parts) {
            // The difference between the values at 1 and at 0 is the coefficient, whatever
            // constant is added: 3x + 2 gives 5 - 2 = 3, and x + 2 gives 1.
            if (part.containsVariable(shown.letter))
                coefficients.insert(at(part, shown.letter, 1) - at(part, shown.letter, 0));
            else
                numbers.insert(at(part, shown.letter, 0));
        }
    }
    // Equality works both ways: no other number may appear, and each of these must turn up
    // somewhere in the questions made. The 1 among the coefficients comes from variables written
    // without one.
    EXPECT_EQ((std::set<double>{2, 3, 4}), numbers);
    EXPECT_EQ((std::set<double>{1, 2, 3}), coefficients);

    std::unique_ptr<MGenerator> bare = setWith({{&V::decimalAnswer, 0}});
    int bareVariables = 0;
    for (const auto& question : makeTopicQuestions(*bare, 40, 43)) {
        ASSERT_NE(nullptr, question);
        // Complexity is left at its default of a single monomial here. An identity value other
        // than 1 must be a whole multiple of 1000, so it cannot be mistaken for a bare variable.
        const int first = question->idConst(1);
        EXPECT_TRUE(first == 1 || first % 1000 == 0) << first;
        bareVariables += first == 1 ? 1 : 0;
    }
    EXPECT_GT(bareVariables, 30);
}

TEST(ProportionsTopic, DialogTiesTheAnswerFormatAndCoefficients)
{
    std::unique_ptr<MGenerator> set =
        setWith({{&V::decimalAnswer, 0}, {&V::allowLeadingCoefficients, 1}});
    MQueryOptions* dialog = set->optionsDialog();
    ASSERT_NE(nullptr, dialog);
    // One snapshot of the controls. They are recorded while the dialog is open and judged after it
    // has closed.
    struct Seen
    {
        bool coefficientsEnabled;
        bool coefficientsChecked;
        bool answerFormatEnabled;
        bool decimalAnswerChecked;
        QString range;
    };
    std::vector<Seen> seen;
    const auto look = [&] {
        auto* coefficients = dialog->findChild<QCheckBox*>(QStringLiteral("IDC_COEFNOT1"));
        auto* fraction = dialog->findChild<QAbstractButton*>(QStringLiteral("IDC_ANSFRACTION"));
        auto* decimal = dialog->findChild<QAbstractButton*>(QStringLiteral("IDC_ANSDECIMAL"));
        auto* range = dialog->findChild<QLabel*>(QStringLiteral("rangeLabel"));
        seen.push_back({coefficients->isEnabled(), coefficients->isChecked(),
                        fraction->isEnabled() && decimal->isEnabled(), decimal->isChecked(),
                        range ? range->text() : QString()});
    };
    // This only registers the steps; they run when the dialog opened by runOptionsDialog shows its
    // samples. It must come before that call, and the steps must end by pressing ok so that the
    // dialog closes.
    whenSamplesShown(dialog, [&] {
        look();
        dialog->findChild<QAbstractButton*>(QStringLiteral("IDC_ONEBINOMIAL"))->click();
        dialog->findChild<QAbstractButton*>(QStringLiteral("IDC_DECIMALS"))->click();
        look();
        // Integers first: while decimal numbers are chosen the answer buttons are disabled, and a
        // click on the fraction button would do nothing.
        dialog->findChild<QAbstractButton*>(QStringLiteral("IDC_INTEGERS"))->click();
        dialog->findChild<QAbstractButton*>(QStringLiteral("IDC_ANSFRACTION"))->click();
        look();
        dialog->findChild<QLineEdit*>(QStringLiteral("quantity"))->setText(QStringLiteral("1"));
        dialog->findChild<QPushButton*>(QStringLiteral("ok"))->click();
    });
    threadSrand(3);
    set->runOptionsDialog(0, 0, 0, "Add && Continue");
    // Stops the test before seen[0] to seen[2] are read if the steps did not all run.
    ASSERT_EQ(3u, seen.size());
    // A monomial: the coefficients box greyed out but still ticked.
    EXPECT_FALSE(seen[0].coefficientsEnabled);
    EXPECT_TRUE(seen[0].coefficientsChecked);
    EXPECT_TRUE(seen[0].answerFormatEnabled);
    EXPECT_FALSE(seen[0].decimalAnswerChecked);
    EXPECT_EQ(QString::fromUtf8("±10"), seen[0].range);
    // A binomial frees it; decimal numbers lock the answers on decimals.
    EXPECT_TRUE(seen[1].coefficientsEnabled);
    EXPECT_TRUE(seen[1].coefficientsChecked);
    EXPECT_FALSE(seen[1].answerFormatEnabled);
    EXPECT_TRUE(seen[1].decimalAnswerChecked);
    // Back to integers the answer format is free again.
    EXPECT_TRUE(seen[2].answerFormatEnabled);
    EXPECT_EQ(QStringLiteral("Solving Proportions"), dialog->windowTitle());
    // What the clicks leave behind: integers, fraction answers (fifth value 0), one binomial
    // (complexity 1) and the coefficients still on. The quantity typed in is not among the saved
    // options.
    EXPECT_EQ(topicInts({1, 0, 3, 0, 0, 0, 1, 1}), set->optionsData());
}
