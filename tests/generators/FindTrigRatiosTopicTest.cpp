// The trig-ratio topic: its options, dialog rules and texts, angle questions recomputed from the
// degrees shown, never a non-finite or enormous choice, a set with every ratio off, and the one
// standard position of simple orientations. The triangle answers are checked from each figure by
// the topic checker (TopicCheck).
#include "MFindTrigRatiosGenerator.h"
#include "MFindTrigRatiosOptions.h"
#include "TestTopicOptions.h"
#include "TopicTestSupport.h"

#include "MException.h"
#include "MExpQuestion.h"
#include "MExpression.h"
#include "MLabel.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MShape.h"
#include "MSimpleLineSegment.h"
#include "MVerticalList.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

namespace {

using Generator = MFindTrigRatiosGenerator;
const char* const kClass = "MFindTrigRatiosGenerator";
// Every question here is checked against this one code, those of the three preset classes
// included.
constexpr int kCode = 451;

// In saved order: question type, rounded, sine, cosine, tangent, given a triangle, simple.
std::vector<int> values(const MFindTrigRatiosValues& v)
{
    // A saved list has the table's version in front of these seven, so the value at index i here
    // stands at index i + 1 of the lists given to topicInts.
    return {v.multipleChoice, v.roundAnswers,  v.useSine,           v.useCosine,
            v.useTangent,     v.givenTriangle, v.simpleOrientations};
}

using V = MFindTrigRatiosValues;

// A new set with the named options, every other one at the topic's default.
std::unique_ptr<MGenerator> setWith(std::initializer_list<TopicOptionSetting<V>> options)
{
    std::unique_ptr<MGenerator> set = makeTopicSet(kClass);
    // What the set ends up with need not be what was passed: with all three ratios at 0,
    // optionsData() afterwards reports sine as 1.
    setTopicOptions<V>(*set, options);
    return set;
}

// A set read from a saved list by position (the table's version, then each option in saved
// order): for the tests of what reading a saved list makes of it.
std::unique_ptr<MGenerator> loadedWith(std::initializer_list<qint32> stored)
{
    std::unique_ptr<MGenerator> set = makeTopicSet(kClass);
    // The list has to be complete, the version and then seven options. A list that stops early
    // makes loadBytes throw, as the last test shows with three numbers.
    loadBytes(*set, savedTopicWith(kClass, topicInts(stored)));
    return set;
}

// Searches the whole dialog by object name and widget class, and gives null when nothing matches
// both. Asking for QAbstractButton finds check boxes and radio buttons alike, so a caller need not
// know which one a control is.
template <class W> W* child(MGenerator& set, const char* name)
{
    return set.optionsDialog()->findChild<W*>(QString::fromLatin1(name));
}

QString statementText(const MExpQuestion& question)
{
    return QString::fromUtf8(question.statement().plainText().text());
}

// Trimmed so that the text can be compared with a printed number and matched by a pattern anchored
// at both ends.
QString choiceText(const MExpQuestion& question, int i)
{
    MMathList choice;
    question.getChoice(i, choice);
    return QString::fromUtf8(choice.plainText().text()).trimmed();
}

// The ratio a statement "sin 37°" asks for, computed here: its name and value.
bool askedRatio(const QString& statement, QString& name, int& degrees, double& value)
{
    // Anchored at both ends, so a sign, a decimal point or further text makes the match fail and
    // the outputs keep what the caller put in them. "tan 45°" gives the name "tan", 45 degrees and
    // a value of 1 within rounding.
    static const QRegularExpression asked(QStringLiteral("^(sin|cos|tan) (\\d+)\u00B0$"));
    const QRegularExpressionMatch match = asked.match(statement);
    if (!match.hasMatch())
        return false;
    name = match.captured(1);
    degrees = match.captured(2).toInt();
    // The standard functions take radians: 30 degrees becomes about 0.5236, whose sine is 0.5.
    const double radians = degrees * M_PI / 180;
    // The last branch can only be tan, since the pattern admits no fourth name.
    value = name == QLatin1String("sin")   ? std::sin(radians)
            : name == QLatin1String("cos") ? std::cos(radians)
                                           : std::tan(radians);
    return true;
}

TEST(FindTrigRatiosTopic, NewSetsOpenWithTheirDefaultsTextsAndSaveThem)
{
    Generator set;
    EXPECT_EQ((std::vector<int>{0, 0, 1, 1, 1, 1, 0}), values(*set.typedOptions()));
    EXPECT_EQ(savedTopicWith(kClass, topicInts({1, 0, 0, 1, 1, 1, 1, 0})), savedBytes(set));
    // Read before any question is made. Once questions have been drawn, both the directions and
    // the description depend on the mode, which the next test checks.
    EXPECT_STREQ("DIRECTIONS NOT SET", set.topicDirections().text());
    EXPECT_STREQ("Finding Sine, Cosine, and Tangent", set.description().text());
    EXPECT_EQ(QStringLiteral("Finding Sine, Cosine, and Tangent"),
              set.optionsDialog()->windowTitle());
    // Its form: the ratio and accuracy groups inside the options group.
    auto* options = child<QGroupBox>(set, "groupBox_Options");
    // Stops the test here because the loop below searches inside this group.
    ASSERT_NE(nullptr, options);
    // Searching from the options group and not from the dialog is what proves the nesting; a group
    // placed elsewhere in the dialog would not be found.
    for (const char* inner : {"groupBox_Ratios_to_use", "groupBox_Accuracy"})
        EXPECT_NE(nullptr, options->findChild<QGroupBox*>(QString::fromLatin1(inner))) << inner;
    for (const char* name : {"IDC_SINE", "IDC_COSINE", "IDC_TANGENT", "IDC_NOROUND", "IDC_ROUND",
                             "IDC_SIMPLE", "IDC_ANGLE", "IDC_TRIANGLE"})
        EXPECT_NE(nullptr, child<QAbstractButton>(set, name)) << name;
}

TEST(FindTrigRatiosTopic, ModesSetTheirTextsAndIdentityValues)
{
    const struct
    {
        std::initializer_list<TopicOptionSetting<V>> options;
        const char* directions;
        const char* prompt;
        const char* description;
        // The expected values fit 10 times givenTriangle plus the rounding in effect: an exact
        // triangle gives 10, a rounded one 11, and an angle measure 1, although that row asks for
        // roundAnswers 0.
        int firstIdentity;
    } cases[] = {
        {{{&V::roundAnswers, 0}, {&V::givenTriangle, 1}},
         "Find the value of each trigonometric ratio.",
         "Find the given ratio: ",
         "Finding Trig. Ratios Given Diagrams",
         10},
        {{{&V::roundAnswers, 1}, {&V::givenTriangle, 1}},
         "Find the value of each trigonometric ratio to the nearest ten-thousandth.",
         "Evaluate to the nearest ten-thousandth: ",
         "Finding Trig. Ratios Given Diagrams",
         11},
        // Angle measures are always rounded, even when the set asks otherwise.
        {{{&V::roundAnswers, 0}, {&V::givenTriangle, 0}},
         "Find the value of each trigonometric ratio to the nearest ten-thousandth.",
         "Evaluate to the nearest ten-thousandth: ",
         "Finding Trig. Ratios of Angles",
         1},
    };
    for (const auto& c : cases) {
        std::unique_ptr<MGenerator> set = setWith(c.options);
        // The questions come first because the set's directions and description are compared after
        // this loop, when the mode's texts have replaced the opening ones.
        for (const auto& question : makeTopicQuestions(*set, 6, 3)) {
            ASSERT_NE(nullptr, question);
            // Format 9 is the one without multiple choice, which is the topic's default; sets with
            // multipleChoice at 1 are checked with 8.
            EXPECT_TRUE(topicQuestionShapeFaults(*question, kCode, 9).isEmpty());
            EXPECT_STREQ(c.prompt, question->prompt().text());
            EXPECT_EQ(c.firstIdentity, question->idConst(1));
            // Only an angle question has a statement that reads as a ratio of a number of degrees,
            // so the third identity value is compared with the degrees for that row alone.
            if (c.firstIdentity == 1) {
                QString name;
                int degrees = 0;
                double value = 0;
                ASSERT_TRUE(askedRatio(statementText(*question), name, degrees, value));
                EXPECT_EQ(degrees, question->idConst(3));
            }
        }
        EXPECT_STREQ(c.directions, set->topicDirections().text());
        EXPECT_STREQ(c.description, set->description().text());
    }
}

TEST(FindTrigRatiosTopic, PresetsSetTheirColumnsAndKeepTheQuestionType)
{
    Generator set;
    MFindTrigRatiosOptions& dialog = *set.typedOptions();
    // Both values differ from the defaults on purpose: a preset that reset the question type would
    // show in the first number, and one that left the ratios alone would show in the fourth.
    dialog.multipleChoice = 1;
    dialog.useCosine = 0;
    dialog.setEasyOptions();
    EXPECT_EQ((std::vector<int>{1, 1, 1, 1, 1, 0, 1}), values(dialog));
    dialog.setMediumOptions();
    EXPECT_EQ((std::vector<int>{1, 1, 1, 1, 1, 1, 1}), values(dialog));
    dialog.setHardOptions();
    EXPECT_EQ((std::vector<int>{1, 0, 1, 1, 1, 1, 0}), values(dialog));
}

// The dialog keeps one ratio on (sine) and, given angle measures, rounding on and the accuracy and
// orientation controls off.
TEST(FindTrigRatiosTopic, DialogKeepsARatioAndRoundsAngleMeasures)
{
    Generator set;
    MFindTrigRatiosOptions& dialog = *set.typedOptions();
    // Puts the options into the widgets first. The changes below are then made to a form that
    // already shows this set's values.
    dialog.updateData(false);
    for (const char* ratio : {"IDC_SINE", "IDC_COSINE", "IDC_TANGENT"})
        child<QCheckBox>(set, ratio)->setChecked(false);
    child<QAbstractButton>(set, "IDC_NOROUND")->setChecked(true);
    child<QAbstractButton>(set, "IDC_ANGLE")->setChecked(true);
    // Reads the widgets, applies the dialog's rules and shows the outcome again, so both the
    // controls and the options can be checked after it.
    dialog.optionsChanged();
    EXPECT_TRUE(child<QCheckBox>(set, "IDC_SINE")->isChecked());
    EXPECT_FALSE(child<QCheckBox>(set, "IDC_COSINE")->isChecked());
    EXPECT_TRUE(child<QAbstractButton>(set, "IDC_ROUND")->isChecked());
    for (const char* off : {"IDC_NOROUND", "IDC_ROUND", "IDC_SIMPLE"})
        EXPECT_FALSE(child<QAbstractButton>(set, off)->isEnabled()) << off;
    // From the defaults, sine is the ratio put back, rounding goes from 0 to 1 although "no
    // rounding" was checked, and givenTriangle drops to 0.
    EXPECT_EQ((std::vector<int>{0, 1, 1, 0, 0, 0, 0}), values(dialog));

    // Going back to triangles enables the controls again but does not undo the forced rounding:
    // the second value below is still 1.
    child<QAbstractButton>(set, "IDC_TRIANGLE")->setChecked(true);
    dialog.optionsChanged();
    for (const char* on : {"IDC_NOROUND", "IDC_ROUND", "IDC_SIMPLE"})
        EXPECT_TRUE(child<QAbstractButton>(set, on)->isEnabled()) << on;
    EXPECT_EQ((std::vector<int>{0, 1, 1, 0, 0, 1, 0}), values(dialog));
}

TEST(FindTrigRatiosTopic, TheRunDialogTakesAPresetAndShowsALargePreview)
{
    std::unique_ptr<MGenerator> set = makeTopicSet(kClass);
    MQueryOptions* dialog = set->optionsDialog();
    QSize preview;
    // Registered before the dialog is run, because runOptionsDialog returns only when the dialog
    // has closed. The steps inside act on the open dialog, and the preview size is carried out
    // through the captured variable.
    whenSamplesShown(dialog, [&] {
        preview = dialog->findChild<QScrollArea*>(QStringLiteral("preview"))->minimumSize();
        dialog->findChild<QAbstractButton*>(QStringLiteral("easy"))->click();
        // A click toggles, so this has to follow the preset: Easy turns all three ratios on, and
        // the click then turns cosine off. In the other order Easy would turn cosine on again.
        dialog->findChild<QAbstractButton*>(QStringLiteral("IDC_COSINE"))->click();
        dialog->findChild<QLineEdit*>(QStringLiteral("quantity"))->setText(QStringLiteral("1"));
        // Accepting the dialog comes last, since it ends the run.
        dialog->findChild<QPushButton*>(QStringLiteral("ok"))->click();
    });
    // Fixes the random sequence for the questions drawn during the run.
    threadSrand(3);
    set->runOptionsDialog(0, 0, 0, "Add && Continue");
    EXPECT_GE(preview.width(), 450);
    EXPECT_GE(preview.height(), 500);
    // Easy, then cosine off.
    EXPECT_EQ(topicInts({1, 0, 1, 1, 0, 1, 0, 1}), set->optionsData());
}

// A stored set with every ratio off loads asking sines, and so does a set whose dialog copy was
// left with none: the draw takes the dialog's fallback instead of drawing for ever.
TEST(FindTrigRatiosTopic, NoRatioOnAsksForSines)
{
    std::unique_ptr<MGenerator> loaded = setWith({{&V::roundAnswers, 1},
                                                  {&V::useSine, 0},
                                                  {&V::useCosine, 0},
                                                  {&V::useTangent, 0},
                                                  {&V::givenTriangle, 0}});
    // The sine has already been put back in the set's own options, before any question is drawn.
    EXPECT_EQ(topicInts({1, 0, 1, 1, 0, 0, 0, 0}), loaded->optionsData());

    // The second way to have no ratio: the zeros are written straight into the dialog's options,
    // which the questions are drawn from, so no loading step has a chance to correct them.
    Generator direct;
    direct.typedOptions()->useSine = 0;
    direct.typedOptions()->useCosine = 0;
    direct.typedOptions()->useTangent = 0;
    direct.typedOptions()->givenTriangle = 0;
    for (MGenerator* set :
         {static_cast<MGenerator*>(loaded.get()), static_cast<MGenerator*>(&direct)}) {
        for (const auto& question : makeTopicQuestions(*set, 30, 17)) {
            ASSERT_NE(nullptr, question);
            EXPECT_TRUE(statementText(*question).startsWith(QLatin1String("sin ")))
                << statementText(*question).toStdString();
            // The second identity value numbers the ratio: 0 for sine, 1 for cosine, 2 for
            // tangent.
            EXPECT_EQ(0, question->idConst(2));
        }
    }
}

// Every angle question over many seeds: the answer is the ratio of the degrees shown, to four
// places; no choice is infinite, "nan" or beyond the largest ratio of 1° to 89°; tangents never
// ask for 90°, sines and cosines reach 0° and 90°.
TEST(FindTrigRatiosTopic, AngleAnswersFromTheDegreesShownAndNoChoiceUnbounded)
{
    // Besides fixing four decimals, this rejects "inf", "nan", a minus sign and exponent notation,
    // none of which is digits, a point and four digits.
    static const QRegularExpression fourPlaces(QStringLiteral("^\\d+\\.\\d{4}$"));
    for (int ratio = 0; ratio < 3; ++ratio) {
        Generator set;
        MFindTrigRatiosOptions& o = *set.typedOptions();
        o.givenTriangle = 0;
        o.roundAnswers = 1;
        o.multipleChoice = 1;
        o.useSine = ratio == 0;
        o.useCosine = ratio == 1;
        o.useTangent = ratio == 2;
        std::set<int> seen;
        // Each ratio has its own fixed seed, so a run repeats exactly. The count matters too: the
        // checks after the loop need both ends of the degree range to be drawn, and a smaller
        // count or another seed might miss one.
        for (const auto& question : makeTopicQuestions(set, 500, 101 + ratio)) {
            ASSERT_NE(nullptr, question);
            ASSERT_TRUE(topicQuestionShapeFaults(*question, kCode, 8).isEmpty());
            QString name;
            int degrees = 0;
            double value = 0;
            ASSERT_TRUE(askedRatio(statementText(*question), name, degrees, value))
                << statementText(*question).toStdString();
            seen.insert(degrees);
            // Rounded before printing, so the text holds the nearest ten-thousandth: 30 degrees
            // with sine gives 5000 / 10000 and prints as "0.5000".
            const QString expected = QString::asprintf("%.4f", std::round(value * 1e4) / 1e4);
            EXPECT_EQ(expected, choiceText(*question, question->answerIndex()))
                << statementText(*question).toStdString();
            for (int i = 0; i < question->numChoices(); ++i) {
                const QString shown = choiceText(*question, i);
                ASSERT_TRUE(fourPlaces.match(shown).hasMatch())
                    << statementText(*question).toStdString() << ": " << shown.toStdString();
                // The tangent of 89 degrees is about 57.29, just under this limit. At 90 degrees
                // floating-point tan gives a huge finite number, not infinity, so a size limit is
                // needed as well as the pattern.
                EXPECT_LE(shown.toDouble(), 57.3) << statementText(*question).toStdString();
            }
        }
        // The set is ordered, so its first and last elements are the smallest and largest degrees
        // seen.
        EXPECT_EQ(0, *seen.begin()) << ratio;
        EXPECT_EQ(ratio == 2 ? 89 : 90, *seen.rbegin()) << ratio;
    }
}

// The corners of the drawn triangle (polygon or its sides) and the letters beside them.
struct DrawnTriangle
{
    MPoint corners[3];
    // Index i goes with corners[i]; an entry stays empty when no letter lies nearest to that
    // corner.
    QString letters[3];
    // The first line, as "sin A".
    QString asked;
};

// Walks nested shapes depth first and appends to both lists, passing over other kinds of element.
// The pointers are borrowed from the shape, so the figure must outlive them.
void collectDrawn(const MShape& shape, std::vector<const MSimpleLineSegment*>& segments,
                  std::vector<const MLabel*>& labels)
{
    for (int i = 0; i < shape.count(); ++i) {
        const MGeometryElement* element = shape.elementAt(i);
        if (auto* segment = dynamic_cast<const MSimpleLineSegment*>(element))
            segments.push_back(segment);
        else if (auto* label = dynamic_cast<const MLabel*>(element))
            labels.push_back(label);
        else if (auto* inner = dynamic_cast<const MShape*>(element))
            collectDrawn(*inner, segments, labels);
    }
}

// The figure's long lines are the triangle's sides (the right-angle mark is short); each letter
// belongs to its nearest corner.
bool readDrawing(const MExpQuestion& question, DrawnTriangle& out)
{
    const MMathList statement = question.statement();
    const MMathObject* item = statement.count() == 1 ? statement.itemAt(0) : nullptr;
    MMathList line, asked;
    if (!item || !item->verticalList() || !item->verticalList()->copyLine(2, line) ||
        !item->verticalList()->copyLine(0, asked) || line.count() != 1 || !line.itemAt(0)->shape())
        return false;
    // Collapses runs of spaces to one, so that the corner's letter can later be taken as the
    // second word.
    out.asked = QString::fromUtf8(asked.plainText().text()).simplified();
    std::vector<const MSimpleLineSegment*> segments;
    std::vector<const MLabel*> labels;
    collectDrawn(*line.itemAt(0)->shape(), segments, labels);
    std::vector<MPoint> corners;
    for (const MSimpleLineSegment* segment : segments) {
        const MPoint a = segment->startPoint(), b = segment->endPoint();
        if (std::hypot(a.x - b.x, a.y - b.y) < 150)
            continue;
        // Two sides meet at each corner, so three sides give six ends but only three distinct
        // points. Ends less than one unit apart count as the same corner.
        for (const MPoint& end : {a, b}) {
            bool known = false;
            for (const MPoint& corner : corners)
                known = known || std::hypot(corner.x - end.x, corner.y - end.y) < 1;
            if (!known)
                corners.push_back(end);
        }
    }
    if (corners.size() != 3)
        return false;
    // The count check above is what keeps this copy within the three-element array.
    std::copy(corners.begin(), corners.end(), out.corners);
    for (const MLabel* label : labels) {
        const QString text = QString::fromUtf8(label->content().plainText().text()).trimmed();
        if (text.size() != 1 || !text.at(0).isLetter())
            continue;
        int minX = 0, maxX = 0, minY = 0, maxY = 0;
        label->bounds(0, 0, minX, maxX, minY, maxY, false);
        // The middle of the label's bounding box stands for its position, so the width of the
        // letter does not favour one corner.
        const MPoint centre((minX + maxX) / 2.0, (minY + maxY) / 2.0);
        int nearest = 0;
        for (int c = 1; c < 3; ++c) {
            if (std::hypot(centre.x - out.corners[c].x, centre.y - out.corners[c].y) <
                std::hypot(centre.x - out.corners[nearest].x, centre.y - out.corners[nearest].y))
                nearest = c;
        }
        out.letters[nearest] = text;
    }
    return true;
}

// The three preset topics ask only their own ratio, of a drawn triangle by default.
TEST(FindTrigRatiosTopic, PresetTopicsAskOnlyTheirRatio)
{
    const struct
    {
        const char* className;
        int ratio;
        const char* name;
    } cases[] = {
        {"MSineRatioGenerator", 0, "sin"},
        {"MCosineRatioGenerator", 1, "cos"},
        {"MTangentRatioGenerator", 2, "tan"},
    };
    for (const auto& c : cases) {
        std::unique_ptr<MGenerator> set = makeTopicSet(c.className);
        ASSERT_NE(nullptr, set) << c.className;
        EXPECT_NE(nullptr, dynamic_cast<Generator*>(set.get())) << c.className;
        for (const auto& question : makeTopicQuestions(*set, 12, 41)) {
            ASSERT_NE(nullptr, question) << c.className;
            EXPECT_TRUE(topicQuestionShapeFaults(*question, kCode, 9).isEmpty());
            EXPECT_EQ(c.ratio, question->idConst(2)) << c.className;
            DrawnTriangle drawn;
            // An angle question has no vertical list with a figure in it, so a successful reading
            // also shows that the preset starts in triangle mode.
            ASSERT_TRUE(readDrawing(*question, drawn)) << c.className;
            EXPECT_TRUE(drawn.asked.startsWith(QLatin1String(c.name))) << c.className;
        }
    }
}

// Simple orientations: the angle asked about and the right angle on one horizontal leg, the
// asked corner on the left, the third corner straight above or below the right angle, on the
// same side in every question.
TEST(FindTrigRatiosTopic, SimpleOrientationsDrawOneStandardPosition)
{
    // Only the orientation is set; the figure is there because givenTriangle is on by default.
    std::unique_ptr<MGenerator> set = setWith({{&V::simpleOrientations, 1}});
    std::set<int> thirdSides;
    for (const auto& question : makeTopicQuestions(*set, 40, 29)) {
        ASSERT_NE(nullptr, question);
        DrawnTriangle drawn;
        ASSERT_TRUE(readDrawing(*question, drawn));
        // "sin A" split at the space gives "A" as section 1, the letter to look for among the
        // corners.
        const QString asked = drawn.asked.section(QLatin1Char(' '), 1, 1);
        int at = -1, right = -1;
        for (int i = 0; i < 3; ++i) {
            const MPoint& p = drawn.corners[i];
            const MPoint& a = drawn.corners[(i + 1) % 3];
            const MPoint& b = drawn.corners[(i + 2) % 3];
            // The dot product of the two sides leaving a corner is zero at a right angle. Scaling
            // the tolerance by both lengths makes it a limit on the cosine, the same for large and
            // small triangles.
            if (std::fabs((a.x - p.x) * (b.x - p.x) + (a.y - p.y) * (b.y - p.y)) <
                1e-6 * std::hypot(a.x - p.x, a.y - p.y) * std::hypot(b.x - p.x, b.y - p.y))
                right = i;
            if (drawn.letters[i] == asked)
                at = i;
        }
        ASSERT_GE(right, 0);
        ASSERT_GE(at, 0) << asked.toStdString();
        const MPoint& r = drawn.corners[right];
        const MPoint& v = drawn.corners[at];
        // The three indexes add up to 3: with the asked corner at 0 and the right angle at 2, the
        // third is 1.
        const MPoint& third = drawn.corners[3 - at - right];
        EXPECT_NEAR(r.y, v.y, 1e-6);
        EXPECT_LT(v.x, r.x);
        EXPECT_NEAR(r.x, third.x, 1e-6);
        // Only the side is recorded, not which one is expected; the check after the loop asks that
        // it be the same for all forty questions.
        thirdSides.insert(third.y > r.y ? 1 : -1);
    }
    EXPECT_EQ(1u, thirdSides.size());
}

TEST(FindTrigRatiosTopic, DamagedListsAreNormalisedAndNewerOnesRefused)
{
    const struct
    {
        std::initializer_list<qint32> stored;
        // In the second row 7, 3 and 9 become 1 while -2 and -1 become 0. In the third, -4 turns
        // the triangle off, which makes it an angle set, and so the rounding stored as 0 loads as
        // 1.
        std::initializer_list<qint32> normalised;
    } cases[] = {
        {{1, 1, 0, 0, 1, 0, 1, 1}, {1, 1, 0, 0, 1, 0, 1, 1}},
        {{1, 7, -2, 3, 0, 0, 9, -1}, {1, 1, 0, 1, 0, 0, 1, 0}},
        // Given an angle measure: always rounded.
        {{1, 0, 0, 0, 0, 1, -4, 0}, {1, 0, 1, 0, 0, 1, 0, 0}},
    };
    for (const auto& c : cases) {
        std::unique_ptr<MGenerator> set = loadedWith(c.stored);
        EXPECT_EQ(topicInts(c.normalised), set->optionsData());
        // Index 0 is the version, so index 1 is the question type after normalising; a stored 7 is
        // therefore checked as multiple choice.
        const int format = c.normalised.begin()[1] == 1 ? 8 : 9;
        for (const auto& question : makeTopicQuestions(*set, 4, 11)) {
            ASSERT_NE(nullptr, question);
            EXPECT_TRUE(topicQuestionShapeFaults(*question, kCode, format).isEmpty());
        }
    }
    std::unique_ptr<MGenerator> future = makeTopicSet(kClass);
    // The same eight numbers as a default set except for the version, 2 in place of 1, so the
    // version alone causes the refusal.
    EXPECT_THROW(loadBytes(*future, savedTopicWith(kClass, topicInts({2, 0, 0, 1, 1, 1, 1, 0}))),
                 MLoadingFutureVersionException);
    std::unique_ptr<MGenerator> shortened = makeTopicSet(kClass);
    EXPECT_THROW(loadBytes(*shortened, savedTopicWith(kClass, topicInts({1, 0, 1}))),
                 MArchiveException);
}

} // namespace
