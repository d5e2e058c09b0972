// The equations-of-circles topic: its options and dialog, and its questions read as a student
// reads them: the circle each answer names is worked out from its equation and compared with what
// the statement shows (the full check of every answer against the statement is the topic's
// check's).
#include "MEquationsCircleGenerator.h"
#include "MEquationsCircleOptions.h"
#include "TestTopicOptions.h"
#include "TopicTestSupport.h"

#include "MConicCircle.h"
#include "MEquation.h"
#include "MException.h"
#include "MExpQuestion.h"
#include "MExpression.h"
#include "MGeometryGraph.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MOrderedPair.h"
#include "MVerticalList.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QString>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <utility>
#include <vector>

namespace {

using Generator = MEquationsCircleGenerator;
using V = MEquationsCircleValues;
// The class name selects the topic both in makeTopicSet and as the heading savedTopicWith puts
// before the option values, so the same string has to serve both.
const char kClass[] = "MEquationsCircleGenerator";
const int kCode = 413;

// Takes the shared base values, so a generator and its dialog can both be passed and compared. The
// order is the saved one without the leading version number: {1, 0, 1, 0, 0} in a file reads here
// as {0, 1, 0, 0}.
std::vector<int> values(const MEquationsCircleValues& v)
{
    return {v.multipleChoice, v.given, v.avoidFractions, v.centerAtOrigin};
}

// A circle as a reader finds it in an equation: the sides differ by s (x² + y² - 2hx - 2ky + c).
struct ReadCircle
{
    // Stays false until circleOf has confirmed the form, so h, k and radiusSquared mean nothing
    // until ok has been looked at. The radius is kept squared, which lets a circle of radius √5 be
    // compared as 5 with no root taken.
    bool ok = false;
    double h = 0, k = 0, radiusSquared = 0;
};

// Value of f at the point (x, y). y goes in by substitution on a copy, which leaves the caller's
// expression as it was, and x goes in during evaluation. v starts as NaN, so if evaluate leaves it
// unset, circleOf ends with ok false: either s is not finite or the closing comparison with NaN
// fails.
double at(const MExpression& f, double x, double y)
{
    MExpression copy(f);
    copy.substitute('y', MExpression(y), 0);
    double v = NAN;
    copy.evaluate(v, 'x', x);
    return v;
}

// Reads the circle from values of left side minus right side at the origin and at one unit along
// each axis, so the equation may be in any arrangement or multiple. For (x-1)^2+(y+1)^2=9 the
// values are f00 = -7, fp = -8, fm = -4, gp = -4, gm = -8. Then s = (-12 + 14) / 2 = 1, h = (-4 +
// 8) / 4 = 1, k = (-8 + 4) / 4 = -1, and the radius squared is 1 + 1 + 7 = 9.
ReadCircle circleOf(const MEquation& equation)
{
    const MExpression f = equation.leftSide() - equation.rightSide();
    const double f00 = at(f, 0, 0), fp = at(f, 1, 0), fm = at(f, -1, 0);
    const double gp = at(f, 0, 1), gm = at(f, 0, -1);
    const double s = (fp + fm - 2 * f00) / 2;
    ReadCircle c;
    // s is the coefficient of x². Near zero there is no square term to divide by, as in a line's
    // equation; if the y direction gives another coefficient, the curve is not a circle. Both
    // cases return with ok still false.
    if (!std::isfinite(s) || std::fabs(s) < 1e-9 || std::fabs(s - (gp + gm - 2 * f00) / 2) > 1e-9)
        return c;
    c.h = (fm - fp) / (4 * s);
    c.k = (gm - gp) / (4 * s);
    c.radiusSquared = c.h * c.h + c.k * c.k - f00 / s;
    // The five sample points lie on the axes, where a term in xy vanishes and a cubic term looks
    // like a linear one. A point off both axes, with unequal coordinates, exposes either: b·xy
    // adds -15b at (3, -5).
    const double x = 3, y = -5;
    c.ok = std::fabs(at(f, x, y) -
                     s * ((x - c.h) * (x - c.h) + (y - c.k) * (y - c.k) - c.radiusSquared)) < 1e-7;
    return c;
}

// A negative index stands for the question's right answer; any other picks that choice. A choice
// that is not exactly one equation gives a circle with ok false, so callers assert ok before they
// use the numbers.
ReadCircle answerCircle(const MExpQuestion& question, int index = -1)
{
    MMathList choice;
    question.getChoice(index < 0 ? question.answerIndex() : index, choice);
    if (choice.count() != 1 || !choice.itemAt(0)->equation())
        return ReadCircle();
    return circleOf(*choice.itemAt(0)->equation());
}

// Plain text gives its own string; anything else, such as an equation, is written out by text(1),
// which produces forms like (x-1)^2+(y+1)^2=9. The expected strings in the tests rely on that
// notation.
QString textOf(const MMathObject& item)
{
    if (item.plainText())
        return QString::fromUtf8(item.plainText()->text());
    return QString::fromUtf8(item.text(1).text());
}

// Items are joined with nothing between them, so each space in the result belongs to an item.
// Expected strings must match those spaces exactly.
QString lineText(const MMathList& line)
{
    QString text;
    for (int i = 0; i < line.count(); ++i)
        text += textOf(*line.itemAt(i));
    return text;
}

// The statement's lines as the page shows them; empty for a graph.
QStringList linesOf(const MMathList& statement)
{
    // Only a statement made of one vertical list has lines. The empty result for a graph is relied
    // on: the graph's row in the table of givens lists no line starts, and the two sizes are
    // compared.
    QStringList lines;
    const MMathObject* item = statement.count() == 1 ? statement.itemAt(0) : nullptr;
    if (!item || !item->verticalList())
        return lines;
    for (int i = 0; i < item->verticalList()->count(); ++i) {
        MMathList line;
        item->verticalList()->copyLine(i, line);
        lines << lineText(line);
    }
    return lines;
}

QStringList linesOf(const MExpQuestion& question)
{
    return linesOf(question.statement());
}

// A copy of the plane the statement shows; null when it shows none.
std::unique_ptr<MGeometryGraph> graphOf(const MExpQuestion& question)
{
    // The plane found below belongs to this local copy of the statement and goes away with it, so
    // the caller is handed a clone that it owns.
    const MMathList statement = question.statement();
    const MMathObject* item = statement.count() == 1 ? statement.itemAt(0) : nullptr;
    const auto* plane =
        item && item->shape() ? dynamic_cast<const MGeometryGraph*>(item->shape()) : nullptr;
    return std::unique_ptr<MGeometryGraph>(plane ? plane->clone() : nullptr);
}

// The tolerance absorbs the rounding left by circleOf's divisions. NaN is not whole, because its
// comparison is false.
bool isWhole(double v)
{
    return std::fabs(v - std::round(v)) < 1e-9;
}

// Builds a set with the given options without pressing any widget: the values are written to the
// dialog's fields, and optionsFromDialog then carries them to the generator. Without that call the
// generator would not have been told of them. Format 8 is multiple choice, the value the dialog
// run below expects after that button is pressed; 9 is the other format used here.
std::unique_ptr<Generator> setWith(int given, int format, int avoidFractions = 0,
                                   int centerAtOrigin = 0)
{
    auto set = std::make_unique<Generator>();
    MEquationsCircleOptions& o = *set->typedOptions();
    o.given = given;
    o.avoidFractions = avoidFractions;
    o.centerAtOrigin = centerAtOrigin;
    set->optionsFromDialog();
    set->setAnswerFormat(format);
    return set;
}

// The last argument is the right side of the equation, not the radius: 9 makes a circle of radius
// 3.
MConicCircle circleAt(const char* h, const char* k, int radiusSquared)
{
    MConicCircle c;
    c.setCenterAndRadiusSquared(MOrderedPair(MExpression(h), MExpression(k)),
                                MExpression(radiusSquared));
    return c;
}

// "Translated 3 left, 2 up" as a shift.
bool shiftOf(const QString& text, int& dx, int& dy)
{
    // Either half may be missing, along with the comma. A missing half is captured as an empty
    // string, which toInt turns into 0, so "Translated 4 down" gives dx = 0 and dy = -4, and
    // "Translated 3 left, 2 up" gives -3 and 2. When the text does not match, dx and dy keep what
    // the caller put in them.
    static const QRegularExpression form(
        QStringLiteral("^Translated (?:(\\d+) (left|right))?(?:, )?(?:(\\d+) (down|up))?$"));
    const QRegularExpressionMatch m = form.match(text);
    if (!m.hasMatch())
        return false;
    dx = m.captured(1).toInt() * (m.captured(2) == QLatin1String("left") ? -1 : 1);
    dy = m.captured(3).toInt() * (m.captured(4) == QLatin1String("down") ? -1 : 1);
    return true;
}

// The generator and its dialog must start from the same four values, with "Center / Radius" (1) as
// the given. The description and directions are still placeholders here; the real texts are
// checked after options have been taken over and questions made.
TEST(EquationsCircleTopic, NewSetsOpenWithTheirDefaultsAndSaveThem)
{
    Generator set;
    EXPECT_EQ((std::vector<int>{0, 1, 0, 0}), values(set));
    EXPECT_EQ((std::vector<int>{0, 1, 0, 0}), values(*set.typedOptions()));
    EXPECT_EQ(savedTopicWith(kClass, topicInts({1, 0, 1, 0, 0})), savedBytes(set));
    EXPECT_STREQ("DESCRIPTION NOT SET", set.description().text());
    EXPECT_STREQ("DIRECTIONS NOT SET", set.topicDirections().text());
    EXPECT_EQ(QStringLiteral("Equations of Circles"), set.optionsDialog()->windowTitle());
    EXPECT_EQ(QStringLiteral("MEquationsCircleOptions"), set.optionsDialog()->objectName());
}

// Checks the widgets by object name and then the presets by pressing them. Renaming a widget
// breaks the lookups here even if the dialog looks the same.
TEST(EquationsCircleTopic, DialogOffersTheGivenListTwoOptionsAndItsPresets)
{
    Generator set;
    MEquationsCircleOptions& dialog = *set.typedOptions();
    auto* options = dialog.findChild<QGroupBox*>(QStringLiteral("groupBox_Options"));
    auto* givenBox = dialog.findChild<QGroupBox*>(QStringLiteral("groupBox_Given_"));
    ASSERT_TRUE(options && givenBox);
    EXPECT_EQ(QStringLiteral("Options"), options->title());
    EXPECT_EQ(QStringLiteral("Given"), givenBox->title());
    // Searching from the group box rather than the dialog also proves that each control sits
    // inside the right group.
    auto* nice = options->findChild<QCheckBox*>(QStringLiteral("IDC_NICENUMBERS"));
    auto* center = options->findChild<QCheckBox*>(QStringLiteral("IDC_CENTER"));
    auto* combo = givenBox->findChild<QComboBox*>(QStringLiteral("IDC_GIVENCOMBO"));
    ASSERT_TRUE(nice && center && combo);
    EXPECT_EQ(QStringLiteral("Avoid fractions and radicals"), nice->text());
    EXPECT_EQ(QStringLiteral("Center at origin"), center->text());
    // The position in this list is the stored value of given, so reordering the entries would
    // change what saved files mean. New entries can only go at the end without that effect.
    const QStringList entries = {"Translation / Equation in Standard Form",
                                 "Center / Radius",
                                 "Center / Area",
                                 "Center / Circumference",
                                 "Center / Point on Circle",
                                 "Center / Tangent line",
                                 "Quadrant of Center / Tangent lines",
                                 "Endpoints of Diameter",
                                 "Three Points on Circle",
                                 "A graph"};
    // The loop indexes entries by the combo's count, so a different count has to stop the test
    // first.
    ASSERT_EQ(entries.size(), combo->count());
    for (int i = 0; i < combo->count(); ++i)
        EXPECT_EQ(entries[i], combo->itemText(i));
    // A new dialog: "Center / Radius", both boxes clear, free response.
    EXPECT_EQ(1, combo->currentIndex());
    EXPECT_FALSE(nice->isChecked());
    EXPECT_FALSE(center->isChecked());
    EXPECT_TRUE(dialog.findChild<QRadioButton*>(QStringLiteral("freeResponse"))->isChecked());

    // Presets as a teacher presses them, from a set with both boxes checked and multiple choice.
    center->setChecked(true);
    // Entry 8 is chosen by none of the presets, so the first press has to move the list to pass.
    combo->setCurrentIndex(8);
    dialog.findChild<QRadioButton*>(QStringLiteral("multipleChoice"))->setChecked(true);
    // There is no column for the center box or the format, since the expectation is the same for
    // the three presets: the box ends clear and multiple choice, set once above, is left alone.
    // That is the leading 1 and the closing 0 in the values compared below.
    const struct
    {
        const char* button;
        int given;
        bool nice;
    } presets[] = {{"easy", 1, true}, {"medium", 3, false}, {"hard", 7, false}};
    for (const auto& p : presets) {
        // Checked again before each press, so that a clear box afterwards is the work of this
        // preset and not of the one before.
        center->setChecked(true);
        dialog.findChild<QAbstractButton*>(QLatin1String(p.button))->click();
        EXPECT_EQ(p.given, combo->currentIndex()) << p.button;
        EXPECT_EQ(p.nice, nice->isChecked()) << p.button;
        EXPECT_FALSE(center->isChecked()) << p.button;
        EXPECT_EQ((std::vector<int>{1, p.given, p.nice ? 1 : 0, 0}), values(dialog)) << p.button;
    }
}

// The quadrant questions never centre their circle at the origin: choosing them clears and
// disables the box, choosing another entry enables it again, still clear.
TEST(EquationsCircleTopic, QuadrantEntryClearsAndDisablesCenterAtOrigin)
{
    Generator set;
    MEquationsCircleOptions& dialog = *set.typedOptions();
    auto* center = dialog.findChild<QCheckBox*>(QStringLiteral("IDC_CENTER"));
    auto* combo = dialog.findChild<QComboBox*>(QStringLiteral("IDC_GIVENCOMBO"));
    // The click is made while "Center / Radius" is selected and the box is enabled. The field is
    // read straight after it, so the dialog's values must follow the widgets at once and not wait
    // for OK.
    center->click();
    EXPECT_EQ(1, dialog.centerAtOrigin);
    // The enum value doubles as the list index. Selecting from code must run the same reaction as
    // a user's choice, and the field has to be cleared together with the box, or a hidden 1 would
    // remain behind a disabled control.
    combo->setCurrentIndex(V::QuadrantTangentLines);
    EXPECT_EQ(V::QuadrantTangentLines, dialog.given);
    EXPECT_FALSE(center->isChecked());
    EXPECT_FALSE(center->isEnabled());
    EXPECT_EQ(0, dialog.centerAtOrigin);
    // Enabling the box does not bring back the check it had before the quadrant entry was chosen.
    combo->setCurrentIndex(V::CenterArea);
    EXPECT_TRUE(center->isEnabled());
    EXPECT_FALSE(center->isChecked());
    EXPECT_EQ(0, dialog.centerAtOrigin);
}

// Damaged values come into range; a quadrant set stored with its circles at the origin loads with
// that option cleared and makes its questions; a newer version is refused.
TEST(EquationsCircleTopic, OlderAndDamagedOptionsLoadIntoRange)
{
    // Stored values begin with the version; loaded ones leave it out. Row one drops the origin
    // option because given 6 is the quadrant entry. Row two shows that version 0 loads with the
    // same layout. In row three 15 becomes 9, the last entry. In row four each value goes to the
    // nearer end of its range: 3 to 1, -3 to 0, 2 to 1 and -1 to 0.
    const struct
    {
        std::vector<qint32> stored;
        std::vector<int> loaded;
    } rows[] = {
        {{1, 1, 6, 0, 1}, {1, 6, 0, 0}},
        {{0, 0, 4, 1, 1}, {0, 4, 1, 1}},
        {{1, 0, 15, 1, 0}, {0, 9, 1, 0}},
        {{1, 3, -3, 2, -1}, {1, 0, 1, 0}},
    };
    for (const auto& row : rows) {
        Generator set;
        loadBytes(set,
                  savedTopicWith(kClass, topicInts({row.stored[0], row.stored[1], row.stored[2],
                                                    row.stored[3], row.stored[4]})));
        EXPECT_EQ(row.loaded, values(set));
        // The dialog is compared as well, because a load that corrected only the generator would
        // let the dialog bring the stored values back.
        EXPECT_EQ(row.loaded, values(*set.typedOptions()));
        // Values in range are not enough: questions have to come out of them too. Each question is
        // checked against its own format, since the rows mix multiple choice with free response.
        for (auto& question : makeTopicQuestions(set, 3, 5)) {
            ASSERT_TRUE(question);
            EXPECT_TRUE(
                topicQuestionShapeFaults(*question, kCode, question->answerFormat()).isEmpty());
        }
    }
    // The other values are all valid, so the version number alone must cause the refusal.
    Generator future;
    EXPECT_THROW(loadBytes(future, savedTopicWith(kClass, topicInts({2, 0, 1, 0, 0}))),
                 MLoadingFutureVersionException);
}

// Whatever the dialog's copy says (a live sample made while the options disagree), a quadrant
// question never looks for a circle at the origin.
TEST(EquationsCircleTopic, QuadrantQuestionsIgnoreCenterAtOrigin)
{
    Generator set;
    // Writing the fields directly goes round the list's reaction, which would have cleared
    // centerAtOrigin, and so produces the contradictory pair. optionsFromDialog is not called, so
    // the pair stays in the dialog's copy.
    set.typedOptions()->given = V::QuadrantTangentLines;
    set.typedOptions()->centerAtOrigin = 1;
    for (auto& question : makeTopicQuestions(set, 5, 9)) {
        ASSERT_TRUE(question);
        const ReadCircle c = answerCircle(*question);
        ASSERT_TRUE(c.ok);
        EXPECT_FALSE(c.h == 0 && c.k == 0);
        // value(0) yields an empty string when there are no lines, so a statement of the wrong
        // kind fails the expectation and does not index past the end.
        EXPECT_TRUE(linesOf(*question).value(0).startsWith(QStringLiteral("Center lies ")));
    }
}

// Each entry of the list: the set's texts, the statement's lines, the identity values (for a
// circle with a whole-number centre: 100000 - 200h, 100000 - 200k and 1000(h² + k² - r²) of its
// general form, the type, the translation) and an answer whose circle is the one the statement
// names where the statement names it outright.
TEST(EquationsCircleTopic, EachGivenHasItsTextsLinesAndIdentity)
{
    // Rows are indexed by given, so they must stay in the order of the dialog's list. The suffixes
    // are the description's wording, which differs in places from the list's ("a Graph", "A
    // graph"). A given added to the enum needs a row here, as a missing one would be filled with
    // type 0 and no line starts.
    const struct
    {
        const char* suffix;
        int type;
        // The number of entries also fixes the number of lines: one for the ends of a diameter,
        // none for the graph.
        QStringList starts; // each line starts with
    } kinds[V::GivenCount] = {
        {"Translation / Standard Form Equation", 3, {"(x", "Translated "}},
        {"Center / Radius", 6, {"Center: (", "Radius: "}},
        {"Center / Area", 7, {"Center: (", "Area: "}},
        {"Center / Circumference", 8, {"Center: (", "Circumference: "}},
        {"Center / Point on Circle", 9, {"Center: (", "Point on Circle: ("}},
        {"Center / Tangent Line", 10, {"Center: (", "Tangent to "}},
        {"Quadrant of Center / Tangent Lines", 11, {"Center lies ", "Tangent to "}},
        {"Endpoints of Diameter", 12, {"Ends of a diameter: ("}},
        {"Three Points on Circle", 13, {"Three points on the circle: ", "("}},
        {"a Graph", 14, {}},
    };
    for (int given = 0; given < V::GivenCount; ++given) {
        auto set = setWith(given, 8);
        for (auto& question : makeTopicQuestions(*set, 12, 40 + given)) {
            ASSERT_TRUE(question);
            EXPECT_TRUE(topicQuestionShapeFaults(*question, kCode, 8).isEmpty());
            EXPECT_EQ(QStringLiteral("Circles: Writing the Equation Given ") + kinds[given].suffix,
                      QString::fromUtf8(set->description().text()));
            EXPECT_STREQ("Use the information provided to write the equation of each circle.",
                         set->topicDirections().text());
            EXPECT_STREQ("Write the equation of the circle described: ", question->prompt().text());
            EXPECT_EQ(kinds[given].type, question->idConst(4));
            const QStringList lines = linesOf(*question);
            // Sizes are asserted before the loop, because it uses the same index for both lists.
            ASSERT_EQ(kinds[given].starts.size(), lines.size()) << given;
            for (int i = 0; i < lines.size(); ++i)
                EXPECT_TRUE(lines[i].startsWith(kinds[given].starts[i])) << lines[i].toStdString();
            EXPECT_EQ(given == V::Graph, graphOf(*question) != nullptr);

            // The circle before any translation: the statement's own for a translation.
            ReadCircle c = answerCircle(*question);
            // Both stay 0 for givens without a translation, which makes the expected sixth
            // identity value 0 for them as well.
            int dx = 0, dy = 0;
            // The answer to a translation question is the moved circle, while the identity
            // describes the circle before the move. So c is read again from the equation on the
            // statement's first line, and the shift from its second.
            if (given == V::TranslationOfEquation) {
                const MMathList statement = question->statement();
                const MMathObject* column = statement.itemAt(0);
                MMathList first;
                ASSERT_TRUE(column->verticalList()->copyLine(0, first));
                ASSERT_TRUE(first.itemAt(0)->equation());
                c = circleOf(*first.itemAt(0)->equation());
                ASSERT_TRUE(shiftOf(lines[1], dx, dy)) << lines[1].toStdString();
            }
            ASSERT_TRUE(c.ok);
            // Horizontal and vertical amounts are packed into one number: 3 left and 2 up is -300
            // + 2 = -298.
            EXPECT_EQ(100 * dx + dy, question->idConst(5));
            // The formula is checked for whole values only; circles with fractions pass by without
            // this comparison. For center (1, -1) and radius squared 9 the three values are 99800,
            // 100200 and 1000 · (1 + 1 - 9) = -7000.
            if (isWhole(c.h) && isWhole(c.k) && isWhole(c.radiusSquared)) {
                EXPECT_EQ(qRound(100000 - 200 * c.h), question->idConst(1));
                EXPECT_EQ(qRound(100000 - 200 * c.k), question->idConst(2));
                EXPECT_EQ(qRound(1000 * (c.h * c.h + c.k * c.k - c.radiusSquared)),
                          question->idConst(3));
            }
            if (given == V::CenterRadius) {
                // "Center: (h,k)" and "Radius: r" as the page prints them.
                const QRegularExpression centre(
                    QStringLiteral("^Center: \\((-?\\d+),(-?\\d+)\\)$"));
                const QRegularExpressionMatch m = centre.match(lines[0]);
                bool number = false;
                // "Radius: " is eight characters long, and the rest must be a plain number. A
                // radius printed as a fraction or radical leaves number false, and a center with a
                // fraction fails the pattern; such questions skip the comparison below.
                const double r = lines[1].mid(8).toDouble(&number);
                if (m.hasMatch() && number) {
                    EXPECT_EQ(m.captured(1).toDouble(), c.h);
                    EXPECT_EQ(m.captured(2).toDouble(), c.k);
                    EXPECT_NEAR(r * r, c.radiusSquared, 1e-9);
                }
            }
        }
    }
}

// Sideways movement comes first, and an amount of zero disappears together with its comma. The
// wording matters beyond this test, since shiftOf reads the translation back from it.
TEST(EquationsCircleTopic, TranslationsReadAsTheyMove)
{
    const struct
    {
        int dx, dy;
        const char* text;
    } cases[] = {{-3, 2, "Translated 3 left, 2 up"},
                 {0, -4, "Translated 4 down"},
                 {5, 0, "Translated 5 right"},
                 {1, -5, "Translated 1 right, 5 down"}};
    for (const auto& c : cases) {
        Generator set;
        // Setting the circle directly avoids the random draw. The first line of the statement must
        // show this circle unmoved, with the shift named only in the second.
        set.setWorkingCircle(circleAt("1", "-1", 9), Generator::kTranslationType, c.dx, c.dy);
        EXPECT_EQ(QString::fromUtf8(c.text), lineText(set.translationText()));
        const QStringList lines = linesOf(set.makeStatement());
        ASSERT_EQ(2, lines.size());
        EXPECT_EQ(QStringLiteral("(x-1)^2+(y+1)^2=9"), lines[0]);
        EXPECT_EQ(QString::fromUtf8(c.text), lines[1]);
    }
}

// Moved 3 left and 2 up: the answer is the circle moved so; the wrong choices move it with wrong
// signs or the amounts exchanged, and every such move turns up.
TEST(EquationsCircleTopic, WrongTranslationsChangeSignsOrExchangeTheAmounts)
{
    Generator set;
    set.setWorkingCircle(circleAt("1", "-1", 9), Generator::kTranslationType, -3, 2);
    // The center (1, -1) moved by (-3, 2) is (-2, 1), and the radius is untouched. Passing true
    // asks for the right answer; false, below, asks for a wrong one.
    const MMathList answer = set.makeAnswer(set.currentCircle(), true);
    const ReadCircle moved = circleOf(*answer.itemAt(0)->equation());
    EXPECT_EQ(-2, moved.h);
    EXPECT_EQ(1, moved.k);
    EXPECT_EQ(9, moved.radiusSquared);
    std::set<std::pair<int, int>> seen;
    // A fixed seed makes the 300 draws the same in each run, so whether a given move turns up does
    // not depend on luck.
    threadSrand(17);
    for (int i = 0; i < 300; ++i) {
        const MMathList wrong = set.makeAnswer(set.currentCircle(), false);
        const ReadCircle c = circleOf(*wrong.itemAt(0)->equation());
        ASSERT_TRUE(c.ok);
        EXPECT_EQ(9, c.radiusSquared);
        // Subtracting the starting center (1, -1) recovers the move that was applied: a wrong
        // circle centered at (4, 1) was moved by (3, 2).
        const int dx = qRound(c.h - 1), dy = qRound(c.k + 1);
        EXPECT_TRUE((std::abs(dx) == 3 && std::abs(dy) == 2) ||
                    (std::abs(dx) == 2 && std::abs(dy) == 3))
            << dx << "," << dy;
        seen.insert({dx, dy});
    }
    // The first three are the sign changes of (-3, 2); the last, (2, -3), has the amounts
    // exchanged.
    for (const auto& move : std::vector<std::pair<int, int>>{{3, 2}, {-3, -2}, {3, -2}, {2, -3}})
        EXPECT_TRUE(seen.count(move)) << move.first << "," << move.second;
}

// The quadrant questions' tangent lines: which lines each circle gets, how the sentence joins
// them, and which circles the type refuses.
TEST(EquationsCircleTopic, TangentLinesFixTheCircleWithItsCentresPlace)
{
    // The lines must leave one possible center in the named place. For (2, 9) with radius 3, y=6
    // and y=12 give the radius and k = 9. Adding x=-1 leaves h = 2 or -4, and only 2 is in the
    // first quadrant; x=5 would leave 2 or 8, both in it, so that line is not in the table. For
    // (5, 3), x=2, x=8 and y=6 would leave k = 3 or 9, which is why the x-axis is needed in each
    // sentence.
    const struct
    {
        const char* h;
        const char* k;
        int radius;
        // The circle at (10, 12) with radius 3 is refused because each tangent has a second center
        // in the same quadrant: x=7, for example, allows h = 10 or 4. One at the origin lies on
        // both axes and in no quadrant.
        bool accepted;
        const char* location;
        // Left empty when no single line is demanded of each sentence; the lines in possible must
        // still all turn up over the draws.
        std::set<QString> always;   // lines in every sentence
        std::set<QString> possible; // every line that may appear
    } cases[] = {
        // On an axis the two tangents parallel to it fix the circle: a tangent across the axis
        // gives only the radius and would leave two centres.
        {"0", "4", 3, true, "on the y-axis", {"y=7", "y=1"}, {"y=7", "y=1"}},
        {"-5", "0", 2, true, "on the x-axis", {"x=-7", "x=-3"}, {"x=-7", "x=-3"}},
        {"2",
         "9",
         3,
         true,
         "in the first quadrant",
         {"x=-1", "y=12", "y=6"},
         {"x=-1", "y=12", "y=6"}},
        {"5",
         "3",
         3,
         true,
         "in the first quadrant",
         {"the x-axis"},
         {"the x-axis", "x=2", "x=8", "y=6"}},
        {"-4", "-3", 2, true, "in the third quadrant", {}, {"x=-6", "x=-2", "y=-5", "y=-1"}},
        {"10", "12", 3, false, "", {}, {}},
        {"0", "0", 3, false, "", {}, {}},
    };
    threadSrand(23);
    for (const auto& c : cases) {
        Generator set;
        set.setWorkingCircle(circleAt(c.h, c.k, c.radius * c.radius), Generator::kQuadrantType);
        std::set<QString> seen;
        std::set<QString> orders;
        // The choice and order of the lines are random, so each circle is drawn repeatedly.
        // Acceptance must not vary between draws, and a refused circle leaves after the first
        // because it has no sentence to read.
        for (int draw = 0; draw < 60; ++draw) {
            ASSERT_EQ(c.accepted, set.buildTangentLines()) << c.h << "," << c.k;
            if (!c.accepted)
                break;
            const QString sentence = lineText(set.currentTangentLines());
            // The captures exclude commas, so a sentence with three lines cannot pass as one with
            // two.
            const QRegularExpression two(QStringLiteral("^Tangent to ([^,]+) and ([^,]+)$"));
            const QRegularExpression three(
                QStringLiteral("^Tangent to ([^,]+), ([^,]+), and ([^,]+)$"));
            QRegularExpressionMatch m = three.match(sentence);
            if (!m.hasMatch())
                m = two.match(sentence);
            ASSERT_TRUE(m.hasMatch()) << sentence.toStdString();
            std::set<QString> lines;
            for (int i = 1; i <= m.lastCapturedIndex(); ++i)
                lines.insert(m.captured(i));
            // A set drops repeats, so equal sizes prove that no line is named twice in a sentence.
            ASSERT_EQ(size_t(m.lastCapturedIndex()), lines.size()) << sentence.toStdString();
            for (const QString& line : c.always)
                EXPECT_TRUE(lines.count(line)) << sentence.toStdString();
            for (const QString& line : lines) {
                EXPECT_TRUE(c.possible.count(line)) << sentence.toStdString();
                seen.insert(line);
            }
            orders.insert(sentence);
            // Building the statement must use the lines already drawn; a fresh draw here would
            // break the match with the sentence read above.
            const QStringList statement = linesOf(set.makeStatement());
            ASSERT_EQ(2, statement.size());
            EXPECT_EQ(QStringLiteral("Center lies ") + c.location, statement[0]);
            EXPECT_EQ(sentence, statement[1]);
        }
        if (c.accepted) {
            // Equality works both ways: no line outside the table appears, and none in it is left
            // unused across the 60 draws.
            EXPECT_EQ(c.possible, seen) << c.h << "," << c.k;
            // Every order of the lines turns up.
            EXPECT_GE(orders.size(), c.always.size() == 3 ? 6u : 2u) << c.h << "," << c.k;
        }
    }
}

// Whole-number centres and right sides with "Avoid fractions and radicals"; with "Center at
// origin" the answers read x² + y² = r², a translated one centred at the translation.
TEST(EquationsCircleTopic, AvoidFractionsAndCenterAtOrigin)
{
    for (int given = 0; given < V::GivenCount; ++given) {
        auto whole = setWith(given, 9, 1, 0);
        for (auto& question : makeTopicQuestions(*whole, 15, 60 + given)) {
            ASSERT_TRUE(question);
            // For a translation this is the moved circle, so the shift has to keep the center
            // whole as well.
            const ReadCircle c = answerCircle(*question);
            ASSERT_TRUE(c.ok);
            EXPECT_TRUE(isWhole(c.h) && isWhole(c.k) && isWhole(c.radiusSquared))
                << given << ": " << c.h << " " << c.k << " " << c.radiusSquared;
        }
        // Quadrant questions ignore the origin option, so the expectations below cannot hold for
        // them.
        if (given == V::QuadrantTangentLines)
            continue;
        auto origin = setWith(given, 9, 0, 1);
        for (auto& question : makeTopicQuestions(*origin, 10, 80 + given)) {
            ASSERT_TRUE(question);
            MMathList answer;
            question->getChoice(question->answerIndex(), answer);
            const QString text = QString::fromUtf8(answer.text(1).text());
            // In a translation the form x^2+y^2= belongs to the statement's first line, not to the
            // answer, whose center has moved away from the origin. Starting at (0, 0), that center
            // equals the shift itself.
            if (given != V::TranslationOfEquation) {
                EXPECT_TRUE(text.startsWith(QStringLiteral("x^2+y^2="))) << text.toStdString();
                continue;
            }
            int dx = 0, dy = 0;
            ASSERT_TRUE(shiftOf(linesOf(*question).value(1), dx, dy));
            EXPECT_TRUE(linesOf(*question).value(0).startsWith(QStringLiteral("x^2+y^2=")));
            const ReadCircle c = answerCircle(*question);
            EXPECT_EQ(dx, c.h);
            EXPECT_EQ(dy, c.k);
        }
    }
}

// A graphed circle lies within -7..7 on a two-inch plane that includes the origin, spans almost
// as many units across as up, and shows the circle whole with a unit to spare.
TEST(EquationsCircleTopic, GraphedCirclesFitTheirSmallPlane)
{
    auto set = setWith(V::Graph, 8);
    for (auto& question : makeTopicQuestions(*set, 40, 3)) {
        ASSERT_TRUE(question);
        const std::unique_ptr<MGeometryGraph> plane = graphOf(*question);
        ASSERT_TRUE(plane);
        EXPECT_GT(plane->plotWidth(), 2000);
        EXPECT_LE(plane->plotWidth(), 2880);
        EXPECT_LE(plane->plotHeight(), 2880);
        // Equal scales keep the circle round on the page; with different ones it would be drawn as
        // an ellipse.
        EXPECT_NEAR(plane->xScale(), plane->yScale(), 1e-9);
        EXPECT_LE(plane->xMin(), -1);
        EXPECT_GE(plane->xMax(), 1);
        EXPECT_LE(plane->yMin(), -1);
        EXPECT_GE(plane->yMax(), 1);
        EXPECT_LT(std::abs((plane->xMax() - plane->xMin()) - (plane->yMax() - plane->yMin())), 2);
        const ReadCircle c = answerCircle(*question);
        ASSERT_TRUE(c.ok);
        const double r = std::sqrt(c.radiusSquared);
        // A student has to read the center and radius off the grid, so the radius itself must be
        // whole here, not just its square.
        EXPECT_TRUE(isWhole(c.h) && isWhole(c.k) && isWhole(r));
        EXPECT_GE(c.h - r, -7);
        EXPECT_LE(c.h + r, 7);
        EXPECT_GE(c.k - r, -7);
        EXPECT_LE(c.k + r, 7);
        // The extra unit keeps the curve off the edge of the plane: a circle with h = 2 and r = 3
        // spans -1 to 5, so the plane must reach at least from -2 to 6.
        EXPECT_LE(plane->xMin(), c.h - r - 1);
        EXPECT_GE(plane->xMax(), c.h + r + 1);
        EXPECT_LE(plane->yMin(), c.k - r - 1);
        EXPECT_GE(plane->yMax(), c.k + r + 1);
    }
}

// 1300 twips after every question, in either format, for the set and each question.
TEST(EquationsCircleTopic, EveryQuestionLeavesRoomToWrite)
{
    for (int format : {8, 9}) {
        auto set = setWith(V::CenterArea, format);
        for (auto& question : makeTopicQuestions(*set, 2, 4)) {
            ASSERT_TRUE(question);
            EXPECT_EQ(1300, question->spaceTrailing());
        }
        // Read after the questions have been made, so the set itself must hold the same spacing as
        // they do.
        EXPECT_EQ(1300, set->spaceTrailing());
    }
}

// As a teacher runs the dialog: "A graph", multiple choice, two questions, OK.
TEST(EquationsCircleTopic, TheDialogRunMakesQuestionsWithTheChosenOptions)
{
    std::unique_ptr<MGenerator> set = makeTopicSet(kClass);
    MQueryOptions* dialog = set->optionsDialog();
    ASSERT_NE(nullptr, dialog);
    // The actions are registered before the dialog is run, because runOptionsDialog does not
    // return until the dialog has been closed. They press OK last, when the given, the option, the
    // format and the quantity are in place.
    whenSamplesShown(dialog, [&] {
        dialog->findChild<QComboBox*>(QStringLiteral("IDC_GIVENCOMBO"))->setCurrentIndex(9);
        dialog->findChild<QAbstractButton*>(QStringLiteral("IDC_NICENUMBERS"))->click();
        dialog->findChild<QAbstractButton*>(QStringLiteral("multipleChoice"))->click();
        dialog->findChild<QLineEdit*>(QStringLiteral("quantity"))->setText(QStringLiteral("2"));
        dialog->findChild<QPushButton*>(QStringLiteral("ok"))->click();
    });
    threadSrand(5);
    EXPECT_EQ(1, set->runOptionsDialog(0, 0, 0, "Add && Continue"));
    // Version 1, multiple choice, given 9, fractions avoided, center not at the origin. This shows
    // that the widgets' values reached the generator and not just the dialog.
    EXPECT_EQ(topicInts({1, 1, 9, 1, 0}), set->optionsData());
    ASSERT_EQ(2, set->questionCount());
    for (int i = 0; i < 2; ++i) {
        // The cast gives null for any other kind of question, so it is asserted before the pointer
        // is used.
        auto* question = dynamic_cast<MExpQuestion*>(set->questionAt(i));
        ASSERT_TRUE(question);
        EXPECT_TRUE(topicQuestionShapeFaults(*question, kCode, 8).isEmpty());
        EXPECT_EQ(Generator::kGraphType, question->idConst(4));
        EXPECT_NE(nullptr, graphOf(*question));
    }
}

} // namespace
