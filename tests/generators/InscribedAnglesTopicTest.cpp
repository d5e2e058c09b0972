// The inscribed-angles topic: its saved options and dialog, the texts of each kind of question,
// the figure toolkit read back from what it draws, the systems of equations and the wrong
// choices. The answers themselves are worked out from each figure by the topic's check.
#include "MInscribedAnglesGenerator.h"
#include "MInscribedAnglesOptions.h"
#include "TopicTestSupport.h"

#include "CArchive.h"
#include "MCircle.h"
#include "MEquation.h"
#include "MException.h"
#include "MExpQuestion.h"
#include "MExpression.h"
#include "MLabel.h"
#include "MLineSegment.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MPointElement.h"
#include "MShape.h"
#include "MSimpleCircle.h"
#include "MThreePointAngle.h"
#include "MVerticalList.h"
#include "RandomNumbers.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QFrame>
#include <QRadioButton>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>

namespace {

using Generator = MInscribedAnglesGenerator;
const char kClass[] = "MInscribedAnglesGenerator";

// Both options go into the dialog's copy first, and optionsFromDialog() then carries them into the
// set. The answer format is set last, on a set whose options are already in force.
std::unique_ptr<Generator> topicSet(int findKind, int complexity, int format)
{
    auto set = std::make_unique<Generator>();
    set->typedOptions()->optFindKind = findKind;
    set->typedOptions()->optComplexity = complexity;
    set->optionsFromDialog();
    set->setAnswerFormat(format);
    return set;
}

QString itemsText(const MMathList& list)
{
    // The items' input texts are joined with nothing between them and only the ends are trimmed,
    // so inner spaces survive: a measure reads "[ 35 ]°", which is why the patterns below spell
    // out the spaces inside the brackets. An empty list gives an empty string.
    QString text;
    for (int i = 0; i < list.count(); ++i)
        text += QString::fromUtf8(list.itemAt(i)->inputText().text());
    return text.trimmed();
}

// Works for free response too: the correct answer is read as the choice at answerIndex() in either
// format.
QString answerText(const MExpQuestion& question)
{
    MMathList answer;
    question.getChoice(question.answerIndex(), answer);
    return itemsText(answer);
}

// The statement is a copy: the lines live as long as it does.
const MVerticalList* linesOf(const MMathList& statement)
{
    // Any statement that is not exactly one item gives null. The pointer leads into the statement
    // passed in, so callers keep question->statement() in a named local rather than passing the
    // temporary.
    return statement.count() == 1 ? statement.itemAt(0)->verticalList() : nullptr;
}

const MShape* figureOf(const MVerticalList& lines)
{
    // The figure is taken to be the last line and alone on it, so the same helper serves a
    // statement that is only a figure and one with a Find line above it.
    const MMathList* last = lines.lineAt(lines.count() - 1);
    return last && last->count() == 1 ? last->itemAt(0)->shape() : nullptr;
}

// Walks depth first in drawing order, so a label added later to the figure comes later in the
// list. It appends without clearing, so callers start with an empty vector, and the pointers are
// only borrowed from the shape.
void collectLabels(const MShape& shape, std::vector<const MLabel*>& labels)
{
    for (int i = 0; i < shape.count(); ++i) {
        const MGeometryElement* element = shape.elementAt(i);
        if (auto* label = dynamic_cast<const MLabel*>(element))
            labels.push_back(label);
        else if (auto* inner = dynamic_cast<const MShape*>(element))
            collectLabels(*inner, labels);
    }
}

const MSimpleCircle* circleOf(const MShape& shape)
{
    for (int i = 0; i < shape.count(); ++i) {
        // The circle may sit directly in the figure or in a nested shape; the first one met in
        // depth-first order is returned, or null when there is none.
        if (auto* circle = dynamic_cast<const MSimpleCircle*>(shape.elementAt(i)))
            return circle;
        if (auto* inner = dynamic_cast<const MShape*>(shape.elementAt(i))) {
            if (const MSimpleCircle* found = circleOf(*inner))
                return found;
        }
    }
    return nullptr;
}

// g x + k read from an expression label: false when it shows no expression in the variable.
bool linearIn(const MLabel& label, char variable, double& g, double& k)
{
    // Two evaluations are enough for a straight line: 3x + 20 gives 20 at 0 and 23 at 1, so k = 20
    // and g = 3. The result means nothing for an expression that is not linear.
    for (int i = 0; i < label.content().count(); ++i) {
        const MExpression* e = label.content().itemAt(i)->expression();
        double at0 = 0, at1 = 0;
        if (e && e->evaluate(at0, variable, 0.0) && e->evaluate(at1, variable, 1.0)) {
            g = at1 - at0;
            k = at0;
            // A plain number evaluates as well but has slope 0, so it is refused here. Then g and
            // k have already been written, so callers read them only after a true result. The
            // first item that evaluates decides; later items are not looked at.
            return std::fabs(g) > 1e-9;
        }
    }
    return false;
}

int seedCount(int fallback)
{
    // The environment variable lets a run try more or fewer questions without rebuilding. Text
    // that is not a number reads as 0 and is raised to 1, so the loops that use this count are not
    // asked for zero questions.
    const char* asked = std::getenv("ONDREL_TOPIC_SEEDS");
    return asked ? std::max(1, std::atoi(asked)) : fallback;
}

} // namespace

TEST(InscribedAnglesTopic, SavesVersionOneAndItsThreeOptions)
{
    std::unique_ptr<MGenerator> set = makeTopicSet(kClass);
    ASSERT_NE(nullptr, set);
    // The saved integers are, in order, the version, multiple choice (0 or 1), the find kind and
    // the complexity. A new set is therefore free response, find either, in two steps.
    EXPECT_EQ(topicInts({1, 0, 3, 1}), set->optionsData());
    const struct
    {
        TopicStart preset;
        std::initializer_list<qint32> values;
    } presets[] = {
        {TopicStart::Easy, {1, 1, 0, 0}},
        {TopicStart::Medium, {1, 1, 3, 1}},
        {TopicStart::Hard, {1, 1, 3, 4}},
    };
    for (const auto& c : presets) {
        std::unique_ptr<MGenerator> preset =
            makeTopicSet(kClass, c.preset, MQuestion::MultipleChoice);
        EXPECT_EQ(topicInts(c.values), preset->optionsData()) << topicStartName(c.preset);
    }

    // Both values differ from the defaults 3 and 1, so a copy that ignored the saved bytes could
    // not pass.
    Generator changed;
    changed.typedOptions()->optFindKind = 2;
    changed.typedOptions()->optComplexity = 3;
    changed.optionsFromDialog();
    std::unique_ptr<Generator> copy = roundTripped(changed);
    EXPECT_EQ(topicInts({1, 0, 2, 3}), copy->optionsData());
    // Loading must fill the dialog's copy as well as the saved options, since that copy is what
    // the next optionsFromDialog() reads.
    EXPECT_EQ(3, copy->typedOptions()->optComplexity);

    // Apart from the version, the integers are the valid defaults, so the exception can only come
    // from the 2.
    std::unique_ptr<MGenerator> future = makeTopicSet(kClass);
    EXPECT_THROW(loadBytes(*future, savedTopicWith(kClass, topicInts({2, 0, 3, 1}))),
                 MLoadingFutureVersionException);
}

// A find kind or complexity no builder knows takes its default, so a damaged file still makes
// questions.
TEST(InscribedAnglesTopic, LoadedOptionsOutsideTheirButtonsTakeTheDefaults)
{
    // Find kinds run from 0 to 3 and complexities from 0 to 4. The first row holds values at the
    // ends of both ranges and stays as it is; 4 and -1 fall just outside the find kinds and become
    // 3, 5 and -3 fall outside the complexities and become 1, and a multiple-choice flag of 7
    // becomes 1.
    const struct
    {
        std::initializer_list<qint32> stored;
        std::initializer_list<qint32> normalised;
    } cases[] = {
        {{1, 1, 0, 4}, {1, 1, 0, 4}},
        {{1, 0, 4, 1}, {1, 0, 3, 1}},
        {{1, 0, -1, 5}, {1, 0, 3, 1}},
        {{1, 7, 2, -3}, {1, 1, 2, 1}},
    };
    for (const auto& c : cases) {
        std::unique_ptr<MGenerator> set = makeTopicSet(kClass);
        loadBytes(*set, savedTopicWith(kClass, topicInts(c.stored)));
        EXPECT_EQ(topicInts(c.normalised), set->optionsData());
        // Carrying the dialog's copy back must change nothing: had loading corrected only the
        // saved options, the raw stored values would return here.
        set->optionsFromDialog();
        EXPECT_EQ(topicInts(c.normalised), set->optionsData());
        for (const auto& question : makeTopicQuestions(*set, 2, 5))
            EXPECT_TRUE(question && !question->hasInvalidPart());
    }
}

TEST(InscribedAnglesTopic, SystemsPresetClassIsFindEitherBySystemOfEquations)
{
    std::unique_ptr<MGenerator> set = makeTopicSet("MSysEqInscribedAnglesGenerator");
    ASSERT_NE(nullptr, set);
    // The object keeps its own class name although it is a Generator in every other respect tested
    // here, so the two remain distinct by name.
    EXPECT_EQ(CString("MSysEqInscribedAnglesGenerator"), set->runtimeClass()->className());
    auto* topic = dynamic_cast<Generator*>(set.get());
    ASSERT_NE(nullptr, topic);
    // The options are held twice, in the set itself and in the dialog's copy; the preset has to
    // reach both, or the first exchange would undo it.
    EXPECT_EQ(3, topic->optFindKind);
    EXPECT_EQ(4, topic->optComplexity);
    EXPECT_EQ(3, topic->typedOptions()->optFindKind);
    EXPECT_EQ(4, topic->typedOptions()->optComplexity);
}

TEST(InscribedAnglesTopic, DialogGreysOutTheComplexityOfStateQuestions)
{
    Generator set;
    MQueryOptions* dialog = set.optionsDialog();
    EXPECT_EQ(QStringLiteral("Inscribed Angles"), dialog->windowTitle());
    // The array order is the option's value: find[2] is the button for find kind 2, and
    // complexity[4] the one for complexity 4. The tests below index the buttons by those values.
    const char* findNames[4] = {"IDC_STATE", "IDC_ANGLE", "IDC_ARC", "IDC_EITHER"};
    const char* complexityNames[5] = {"IDC_ONESTEP", "IDC_TWOSTEP", "IDC_SOLVEX", "IDC_XTWOSTEP",
                                      "IDC_SYSTEM"};
    QRadioButton* find[4];
    QRadioButton* complexity[5];
    for (int i = 0; i < 4; ++i) {
        find[i] = dialog->findChild<QRadioButton*>(QString::fromLatin1(findNames[i]));
        ASSERT_NE(nullptr, find[i]) << findNames[i];
        // The two sets of buttons need separate groups, so that checking a find kind does not
        // clear the chosen complexity.
        ASSERT_NE(nullptr, find[i]->group());
        EXPECT_EQ(QStringLiteral("buttonGroup41"), find[i]->group()->objectName());
    }
    for (int i = 0; i < 5; ++i) {
        complexity[i] = dialog->findChild<QRadioButton*>(QString::fromLatin1(complexityNames[i]));
        ASSERT_NE(nullptr, complexity[i]) << complexityNames[i];
        ASSERT_NE(nullptr, complexity[i]->group());
        EXPECT_EQ(QStringLiteral("buttonGroup42"), complexity[i]->group()->objectName());
    }
    EXPECT_EQ(QStringLiteral("State if the angle is inscribed, if so, name angle and arc"),
              find[0]->text());
    EXPECT_EQ(QStringLiteral("Find x and y by solving a system of equations"),
              complexity[4]->text());
    auto* line = dialog->findChild<QFrame*>(QStringLiteral("line"));
    ASSERT_NE(nullptr, line);
    EXPECT_EQ(QFrame::HLine, line->frameShape());

    // Before the first exchange the first buttons stand checked; the exchange shows 0, 3, 1.
    EXPECT_TRUE(find[0]->isChecked());
    EXPECT_TRUE(complexity[0]->isChecked());
    // updateData(false) moves the options into the controls; updateData(true), used further down,
    // reads the controls back into the options.
    dialog->updateData(false);
    EXPECT_TRUE(find[3]->isChecked());
    EXPECT_TRUE(complexity[1]->isChecked());

    // State: the complexity buttons grey out and keep their choice, which is still exchanged.
    find[0]->click();
    for (QRadioButton* button : complexity)
        EXPECT_FALSE(button->isEnabled()) << button->objectName().toStdString();
    EXPECT_TRUE(complexity[1]->isChecked());
    // A greyed-out complexity still counts: the result is find kind 0 with the complexity 1 that
    // was checked before, so returning to another find kind brings the earlier choice back.
    set.optionsFromDialog();
    EXPECT_EQ(topicInts({1, 0, 0, 1}), set.optionsData());
    find[2]->click();
    for (QRadioButton* button : complexity)
        EXPECT_TRUE(button->isEnabled()) << button->objectName().toStdString();

    // Easy selects State and one step, so the buttons grey out; Medium and Hard enable them.
    const struct
    {
        void (MQueryOptions::*preset)();
        int find;
        int complexity;
        bool enabled;
    } presets[] = {{&MQueryOptions::setEasyOptions, 0, 0, false},
                   {&MQueryOptions::setMediumOptions, 3, 1, true},
                   {&MQueryOptions::setHardOptions, 3, 4, true}};
    // Easy comes first and leaves the buttons grey, so Medium then has to enable them again rather
    // than find them enabled.
    for (const auto& p : presets) {
        // The order matters: the controls are read first, the preset then overwrites the options,
        // and updateData(false) shows them. Reading the controls after the preset would put the
        // old choices back.
        dialog->updateData(true);
        (dialog->*p.preset)();
        dialog->updateData(false);
        // No button is clicked here, so the test itself runs the rule that sets which buttons are
        // enabled.
        dialog->optionsChanged();
        EXPECT_TRUE(find[p.find]->isChecked());
        EXPECT_TRUE(complexity[p.complexity]->isChecked());
        EXPECT_EQ(p.enabled, complexity[0]->isEnabled());
        EXPECT_EQ(p.enabled, complexity[4]->isEnabled());
    }
}

// The directions, description, prompt, Find line and answer form of each kind of question.
TEST(InscribedAnglesTopic, TextsAndAnswerFormFollowTheOptions)
{
    const QString measure = QStringLiteral("Find the measure of the arc or angle indicated.");
    const struct
    {
        // A find kind of 0 is paired with complexity 4 to show that State questions ignore the
        // complexity: texts and answer form are those of State, not of a system. Complexity 3
        // appears with both angle and arc, as its answer is a measure and not x.
        int findKind;
        int complexity;
        QString directions;
        const char* description;
        const char* answerForm;
        // True only for the kind that solves for x and then for a measure, whose statement must
        // say which angle or arc is wanted.
        bool findLine;
    } cases[] = {
        {0, 4,
         QStringLiteral("State if each angle is an inscribed angle.  If it is, name the angle and "
                        "the intercepted arc."),
         "Inscribed Angles: State if Angle Is Inscribed",
         "^(No|Yes; \\[measure of angle [A-Z]{3}\\], \\[arc [A-Z]{2,3}\\])$", false},
        {1, 0, measure, "Inscribed Angles: One-Step Numeric", "^\\[ \\d+ \\]\u00B0$", false},
        {2, 1, measure, "Inscribed Angles: Multi-Step Numeric", "^\\[ \\d+ \\]\u00B0$", false},
        {3, 2, QStringLiteral("Solve for [x]."), "Inscribed Angles: Solve for x", "^\\[ \\d+ \\]$",
         false},
        {1, 3, measure, "Inscribed Angles: Solve for x, Then for Measurement",
         "^\\[ \\d+ \\]\u00B0$", true},
        {2, 3, measure, "Inscribed Angles: Solve for x, Then for Measurement",
         "^\\[ \\d+ \\]\u00B0$", true},
        {3, 4, QStringLiteral("Solve for [x] and [y]."), "Inscribed Angles: System of Equations",
         "^\\[x = \\d+\\], \\[y = \\d+\\]$", false},
    };
    for (const auto& c : cases) {
        auto set = topicSet(c.findKind, c.complexity, MQuestion::FreeResponse);
        for (const auto& question : makeTopicQuestions(*set, 6, 21)) {
            ASSERT_NE(nullptr, question);
            EXPECT_EQ(CString(c.directions.toUtf8().constData()), set->topicDirections());
            EXPECT_EQ(CString(c.description), set->description());
            // The prompt is the directions with the closing full stop replaced by a colon and a
            // space: "Solve for [x]." becomes "Solve for [x]: ".
            QString prompt = c.directions;
            prompt.chop(1);
            EXPECT_EQ(CString((prompt + QStringLiteral(": ")).toUtf8().constData()),
                      question->prompt());
            EXPECT_EQ(Generator::kTopicCode, question->idConst(0));
            EXPECT_TRUE(QRegularExpression(QString::fromUtf8(c.answerForm))
                            .match(answerText(*question))
                            .hasMatch())
                << c.findKind << c.complexity << ": " << answerText(*question).toStdString();
            const MMathList statement = question->statement();
            const MVerticalList* lines = linesOf(statement);
            ASSERT_NE(nullptr, lines);
            ASSERT_NE(nullptr, figureOf(*lines));
            if (c.findLine) {
                // The Find text is the first of three lines and the figure the last. The count is
                // asserted before the first line is read.
                ASSERT_EQ(3, lines->count());
                EXPECT_TRUE(itemsText(*lines->lineAt(0)).startsWith(QStringLiteral("Find [")));
            } else {
                EXPECT_EQ(1, lines->count()) << c.findKind << c.complexity;
            }
        }
    }
}

// A State figure is drawn at 70 % of a numeric one; every point letter stands outside the
// circle and no label lies across its outline.
TEST(InscribedAnglesTopic, FiguresAreCirclesWithTheirLettersOutside)
{
    // Find kind 0 gives State figures and 3 the mixed ones. State is run at all five complexities
    // too, though the complexity is not meant to affect it.
    for (int findKind : {0, 3}) {
        for (int complexity : {0, 1, 2, 3, 4}) {
            auto set = topicSet(findKind, complexity, MQuestion::FreeResponse);
            for (const auto& question :
                 makeTopicQuestions(*set, seedCount(findKind == 0 ? 20 : 8), 3)) {
                ASSERT_NE(nullptr, question);
                const MMathList statement = question->statement();
                const MShape* figure = figureOf(*linesOf(statement));
                ASSERT_NE(nullptr, figure);
                const MSimpleCircle* circle = circleOf(*figure);
                ASSERT_NE(nullptr, circle);
                EXPECT_NEAR(findKind == 0 ? 700 : 1000, circle->radius(), 1e-9);
                // The circle must be centred on the origin, because the label distances below are
                // measured from there.
                EXPECT_NEAR(0, std::hypot(circle->center().x, circle->center().y), 1e-9);
                std::vector<const MLabel*> labels;
                collectLabels(*figure, labels);
                int letters = 0;
                for (const MLabel* label : labels) {
                    int minX = 0, maxX = 0, minY = 0, maxY = 0;
                    ASSERT_TRUE(label->bounds(0, 0, minX, maxX, minY, maxY, false));
                    // Distance along x from the origin to the label's box, or 0 when the box spans
                    // the axis; nearY is the same along y. Together they give the point of the box
                    // closest to the centre.
                    const double nearX = minX > 0 ? minX : maxX < 0 ? -maxX : 0;
                    const double nearY = minY > 0 ? minY : maxY < 0 ? -maxY : 0;
                    const double nearest = std::hypot(nearX, nearY);
                    // The corner farthest from the centre takes the larger absolute value on each
                    // axis. A box with x from 600 to 700 and y from -50 to 50 has nearest 600 and
                    // farthest about 702.
                    const double farthest = std::hypot(std::max(std::abs(minX), std::abs(maxX)),
                                                       std::max(std::abs(minY), std::abs(maxY)));
                    // A box crosses the outline when the radius lies strictly between the two
                    // distances. The box from 600 to 700 above crosses a circle of radius 700 but
                    // lies wholly inside one of radius 1000; a box that just touches the circle
                    // passes.
                    EXPECT_FALSE(nearest < circle->radius() && farthest > circle->radius())
                        << "a label across the circle " << findKind << complexity;
                    const QString text =
                        QString::fromUtf8(label->content().plainText().text()).trimmed();
                    // One capital letter marks a point's name and sets it apart from measures and
                    // from expressions in the small letters x and y.
                    const bool letter = text.size() == 1 && text[0].isUpper();
                    // The vertex of an angle that is not inscribed is lettered inside.
                    if (letter && nearest > circle->radius())
                        ++letters;
                }
                EXPECT_GE(letters, 2);
            }
        }
    }
}

// Read from the four expressions of a system: the two equations have one solution, and one
// variable's coefficients divide one another, so one whole-number multiple eliminates it.
TEST(InscribedAnglesTopic, SystemsEliminateByOneWholeMultiple)
{
    auto set = topicSet(3, 4, MQuestion::FreeResponse);
    const int seeds = seedCount(20);
    for (const auto& question : makeTopicQuestions(*set, seeds, 7)) {
        ASSERT_NE(nullptr, question);
        std::vector<const MLabel*> labels;
        const MMathList statement = question->statement();
        collectLabels(*figureOf(*linesOf(statement)), labels);
        std::vector<int> xs, ys;
        for (const MLabel* label : labels) {
            double g = 0, k = 0;
            // Each label is tried in x and then in y. Labels that are neither, such as point
            // letters and plain numbers, fail both calls and are passed over. Only the slopes are
            // kept, rounded because they come from a subtraction of doubles.
            if (linearIn(*label, 'x', g, k))
                xs.push_back(int(std::lround(g)));
            else if (linearIn(*label, 'y', g, k))
                ys.push_back(int(std::lround(g)));
        }
        // Exactly two coefficients of each variable are needed: one expression in x and one in y
        // for each equation. The asserts also guard the indexing below.
        ASSERT_EQ(2u, xs.size());
        ASSERT_EQ(2u, ys.size());
        // Coefficients 2 and 6 pass, since tripling the first equation matches them; 4 and 6 fail,
        // since both equations would need a multiplier. The zero checks come first because a
        // remainder by 0 is undefined.
        auto divides = [](int a, int b) { return a != 0 && b != 0 && (a % b == 0 || b % a == 0); };
        // It is enough that one of the variables can be eliminated this way; the other's
        // coefficients may be unrelated.
        EXPECT_TRUE(divides(xs[0], xs[1]) || divides(ys[0], ys[1]))
            << xs[0] << " " << xs[1] << " " << ys[0] << " " << ys[1];
    }
}

// A system's letters are never 0: a label such as 2y + 87 then shows its measure as its constant
// and gives the answer away. The four labelled angles of the inscribed quadrilateral, taken at the
// answer, make up 360 degrees.
TEST(InscribedAnglesTopic, SystemsNeverSolveToZero)
{
    // version, free response, find either, by a system of equations
    Generator set;
    // The options arrive through a saved file here, not through the dialog's copy, so loading
    // alone must be enough to produce systems.
    loadBytes(set, savedTopicWith(kClass, topicInts({1, 0, 3, 4})));
    for (const auto& question : makeTopicQuestions(set, 60, 11)) {
        ASSERT_NE(nullptr, question);
        MMathList answer;
        question->getChoice(question->answerIndex(), answer);
        // NAN marks a letter not yet read. Starting from 0 would hide a missing equation behind
        // the very value this test looks for.
        double x = NAN, y = NAN;
        for (int i = 0; i < answer.count(); ++i) {
            // The answer list also holds items that are not equations, such as the comma between
            // them; these are skipped.
            if (const MEquation* e = answer.itemAt(i)->equation()) {
                double value = 0;
                // The right side must be a plain number, as no variable is given. The value goes
                // to x when the left side reads x and to y otherwise.
                ASSERT_TRUE(e->rightSide().evaluate(value));
                (e->leftSide().toString() == CString("x") ? x : y) = value;
            }
        }
        ASSERT_FALSE(std::isnan(x) || std::isnan(y));
        std::vector<const MLabel*> labels;
        const MMathList statement = question->statement();
        collectLabels(*figureOf(*linesOf(statement)), labels);
        double total = 0;
        int letters = 0;
        for (const MLabel* label : labels) {
            double g = 0, k = 0;
            if (linearIn(*label, 'x', g, k)) {
                // linearIn() returns true only for a slope that is not 0, so the product is 0 only
                // when the letter is. For 2y + 87, y = 0 would give 87, the constant already
                // printed, while y = 4 gives 95.
                EXPECT_NE(0, g * x) << "x = " << x;
                total += g * x + k;
                ++letters;
            } else if (linearIn(*label, 'y', g, k)) {
                EXPECT_NE(0, g * y) << "y = " << y;
                total += g * y + k;
                ++letters;
            }
        }
        // Checked along with the sum, so that 360 cannot be reached with an angle missing or an
        // extra label counted.
        EXPECT_EQ(4, letters);
        EXPECT_NEAR(360, total, 1e-9);
    }
}

TEST(InscribedAnglesTopic, WrongChoicesKeepTheAnswersForm)
{
    const struct
    {
        int complexity;
        const char* form;
        // Bounds for each number captured, ends included: degrees in the first row, values of the
        // letters in the other two.
        int low, high;
    } cases[] = {
        {1, "^\\[ (\\d+) \\]\u00B0$", 21, 329},
        {2, "^\\[ (\\d+) \\]$", 0, 15},
        {4, "^\\[x = (\\d+)\\], \\[y = (\\d+)\\]$", 0, 15},
    };
    for (const auto& c : cases) {
        auto set = topicSet(3, c.complexity, MQuestion::MultipleChoice);
        // The digits in the pattern allow no sign, point or fraction, so a wrong choice that is
        // negative or not whole fails by its form before its size is checked.
        const QRegularExpression form(QString::fromUtf8(c.form));
        for (const auto& question : makeTopicQuestions(*set, 6, 11)) {
            ASSERT_NE(nullptr, question);
            EXPECT_TRUE(topicQuestionShapeFaults(*question, Generator::kTopicCode,
                                                 MQuestion::MultipleChoice)
                            .isEmpty());
            // All choices are checked, the correct one among them, so the answer cannot be told
            // apart by its form or by lying outside the range.
            for (int i = 0; i < MExpQuestion::kChoiceCount; ++i) {
                MMathList choice;
                question->getChoice(i, choice);
                const QRegularExpressionMatch match = form.match(itemsText(choice));
                ASSERT_TRUE(match.hasMatch()) << itemsText(choice).toStdString();
                // Group 0 is the whole match, so the numbers start at 1: one for a measure or for
                // x, two for a system.
                for (int g = 1; g <= match.lastCapturedIndex(); ++g) {
                    EXPECT_GE(match.captured(g).toInt(), c.low);
                    EXPECT_LE(match.captured(g).toInt(), c.high);
                }
            }
        }
    }
}

TEST(InscribedAnglesTopic, AnswerFormatAndTrailingSpace)
{
    Generator set;
    // A format the topic does not accept returns 0 and leaves the saved options as they were; an
    // accepted one returns 1.
    EXPECT_EQ(0, set.setAnswerFormat(10));
    EXPECT_EQ(topicInts({1, 0, 3, 1}), set.optionsData());
    // Has to be read before any format is accepted. Until then questions carry the set's own
    // trailing space; afterwards they carry 400.
    const int before = set.spaceTrailing();
    for (const auto& question : makeTopicQuestions(set, 1, 2))
        EXPECT_EQ(before, question->spaceTrailing());
    EXPECT_EQ(1, set.setAnswerFormat(MQuestion::MultipleChoice));
    EXPECT_EQ(1, set.typedOptions()->multipleChoice);
    for (const auto& question : makeTopicQuestions(set, 1, 2))
        EXPECT_EQ(400, question->spaceTrailing());
    // Going back to free response does not restore the earlier space: the questions still carry
    // 400.
    set.setAnswerFormat(MQuestion::FreeResponse);
    for (const auto& question : makeTopicQuestions(set, 1, 2))
        EXPECT_EQ(400, question->spaceTrailing());
}

// ---- The figure toolkit on a circle of radius 1000 ----

class InscribedAnglesToolkit : public ::testing::Test
{
protected:
    // Each test begins with a figure in progress, because at() and labels() both read it.
    void SetUp() override { set.startFigure(1); }
    MPoint at(double degrees) const { return set.figureInProgress()->pointAtAngle(degrees); }
    // Collects afresh on every call, so it reflects whatever has been added since, in drawing
    // order.
    std::vector<const MLabel*> labels() const
    {
        std::vector<const MLabel*> found;
        collectLabels(*set.figureInProgress(), found);
        return found;
    }
    Generator set;
};

TEST_F(InscribedAnglesToolkit, ArcsRunCounterClockwiseAndAnglesStandOnTheOtherSide)
{
    // The pairs include arcs that pass 0 degrees, a negative angle and an exact semicircle, where
    // both directions measure 180.
    const double pairs[][2] = {{10, 100}, {100, 10}, {350, 20}, {-170, 170}, {0, 180}};
    for (const auto& p : pairs) {
        const double ab = set.arcMeasure(at(p[0]), at(p[1]));
        EXPECT_NEAR(360, ab + set.arcMeasure(at(p[1]), at(p[0])), 1e-9);
        // Adding 720 keeps the difference positive before the remainder is taken: from 350 to 20
        // it is 390, which leaves 30, and from 100 to 10 it is 630, which leaves 270.
        EXPECT_NEAR(std::fmod(p[1] - p[0] + 720, 360), ab, 1e-9);
    }
    // Vertex, arms: the intercepted arc (counter-clockwise from "from") holds no vertex, and the
    // angle is half of it.
    const double angles[][3] = {
        {270, 140, 40}, {270, 40, 140}, {90, 300, 200}, {10, 200, 100}, {200, 10, 60}};
    for (const auto& a : angles) {
        // The vertex is the middle point of the angle, while the table lists it first, hence the
        // order a[1], a[0], a[2].
        const MThreePointAngle angle(at(a[1]), at(a[0]), at(a[2]), 0);
        MPoint from, to;
        // For the vertex at 270 with arms at 140 and 40, the arc runs from 40 to 140 and measures
        // 100, so the angle is 50. The second row swaps the arms and must give the same arc, since
        // the ends depend on the vertex and not on the order of the arms.
        set.interceptedArcEnds(angle, from, to);
        const double arc = set.arcMeasure(from, to);
        // Going counter-clockwise from the same start, the arc must end before the vertex is
        // reached. In the first row that is 100 against 230.
        EXPECT_LT(arc, set.arcMeasure(from, at(a[0]))) << a[0];
        EXPECT_NEAR(angle.measure() * 2, arc, 1e-6) << a[0];
    }
}

TEST_F(InscribedAnglesToolkit, SemicirclesAndRightAngles)
{
    // A semicircle whose ends are not joined carries its 180 degrees: alone at an inscribed
    // angle of 90 degrees it is all the student is given.
    set.addArcMeasureLabel(at(0), at(180));
    ASSERT_EQ(1u, labels().size());
    EXPECT_EQ(QStringLiteral("180\u00B0"),
              QString::fromUtf8(labels()[0]->content().plainText().text()).remove(' '));
    // Starts an empty figure, so the 180° label above does not count in the checks that follow.
    set.startFigure(1);
    // Once its diameter is drawn through the centre, it carries no number, but an expression in x
    // worth 180.
    set.addChord(at(0), at(180));
    // The chord has to be drawn before the label is asked for: the same call without it produced a
    // number above.
    set.addArcMeasureLabel(at(0), at(180));
    EXPECT_TRUE(labels().empty());
    // Sets x to 7 and y to 0 for the expressions that follow.
    set.takeDrawnValues(7, 0);
    set.addArcXLabel(at(0), at(180));
    ASSERT_EQ(1u, labels().size());
    double g = 0, k = 0;
    ASSERT_TRUE(linearIn(*labels()[0], 'x', g, k));
    // Any expression worth 180 at x = 7 will do: 20x + 40, for one, gives 140 + 40.
    EXPECT_NEAR(180, g * 7 + k, 1e-9);

    // A right angle gets the square corner, no "90°".
    const int shapesBefore = set.figureInProgress()->count();
    // The arms end on a diameter, so the angle at 90 is a right angle. The label count stays at
    // the one expression, while the figure gains one element, the corner mark.
    set.addAngleMeasureLabel(MThreePointAngle(at(0), at(90), at(180), 0));
    EXPECT_EQ(1u, labels().size());
    EXPECT_EQ(shapesBefore + 1, set.figureInProgress()->count());
    // The vertex at 100 degrees stands on the 160-degree arc from 200 round to 0.
    set.addAngleMeasureLabel(MThreePointAngle(at(0), at(100), at(200), 0));
    ASSERT_EQ(2u, labels().size());
    // Index 1 is the label just added, because labels come in drawing order and the expression in
    // x still holds index 0. Spaces are removed so that only the number and the sign are compared.
    EXPECT_EQ(QStringLiteral("80\u00B0"),
              QString::fromUtf8(labels()[1]->content().plainText().text()).remove(' '));
}

TEST_F(InscribedAnglesToolkit, ExpressionsTakeTheirMeasureAtXEvenAtZero)
{
    // y is 15 - x, so x = 15 tests y = 0 just as x = 0 tests x itself.
    for (int x : {0, 1, 9, 15}) {
        for (int seed = 1; seed <= 5; ++seed) {
            // Seeding before each round makes the drawn coefficients repeatable, and five seeds
            // give each x several chances at different ones.
            threadSrand(quint32(seed));
            set.takeDrawnValues(x, 15 - x);
            MExpression o1, o2, o3, o4;
            // The measures are two pairs that each add up to 180, as opposite angles of an
            // inscribed quadrilateral do: 95 with 85 and 100 with 80. The first and third forms
            // come back in x, the second and fourth in y.
            set.makeSystemForms(95, 85, 100, 80, o1, o2, o3, o4);
            double v = 0;
            ASSERT_TRUE(o1.evaluate(v, 'x', x));
            EXPECT_NEAR(95, v, 1e-9);
            ASSERT_TRUE(o2.evaluate(v, 'y', 15 - x));
            EXPECT_NEAR(85, v, 1e-9);
            ASSERT_TRUE(o3.evaluate(v, 'x', x));
            EXPECT_NEAR(100, v, 1e-9);
            ASSERT_TRUE(o4.evaluate(v, 'y', 15 - x));
            EXPECT_NEAR(80, v, 1e-9);
            MExpression e1, e2;
            // A fresh attempt: the system's forms may have asked for a restart.
            set.takeDrawnValues(x, 15 - x);
            // The measures fit the relation passed in: with A = 50 and B = 100, 2A - B is 0, as
            // for an inscribed angle and its arc.
            set.makeXForms2(50, 100, e1, e2, MExpression("2A-B"));
            EXPECT_FALSE(set.restartWanted());
            ASSERT_TRUE(e1.evaluate(v, 'x', x));
            EXPECT_NEAR(50, v, 1e-9);
            ASSERT_TRUE(e2.evaluate(v, 'x', x));
            EXPECT_NEAR(100, v, 1e-9);
            // With x = 0 the constant carries the whole measure.
            if (x == 0) {
                // At x = 0 the form is worth its constant, 95, so its value at x = 1 exceeds 95 by
                // exactly the coefficient of x, which must be 1 or 2.
                ASSERT_TRUE(o1.evaluate(v, 'x', 1.0));
                EXPECT_TRUE(v - 95 == 1 || v - 95 == 2) << v;
            }
        }
    }
}
