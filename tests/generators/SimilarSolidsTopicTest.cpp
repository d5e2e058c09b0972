// The topic "Similar Solids": saved options and their normalisation, the texts, choices and
// identity values by kind, the figures and their labels, pi and the ratio form, and the options
// dialog.
#include "MSimilarSolidsGenerator.h"
#include "MSimilarSolidsOptions.h"
#include "TopicQuestions.h"
#include "TopicTestSupport.h"

#include "MException.h"
#include "MExpQuestion.h"
#include "MLabel.h"
#include "MLineSegment.h"
#include "MMathList.h"
#include "MPolygon.h"
#include "MShape.h"
#include "MSimpleEllipse.h"
#include "MVerticalList.h"

#include <QCheckBox>
#include <QRadioButton>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <memory>
#include <numeric>

namespace {

// The same name makes the set and heads the saved lists, so a list written here is read back by a
// set of its own class.
const char kClass[] = "MSimilarSolidsGenerator";
const int kCode = MSimilarSolidsGenerator::kTopicCode;

// A set read from a saved list of these options by position (multiple choice, terminology, ratio
// form, leave pi, kind, state the scale factor): for the tests of what reading a saved list makes
// of it.
std::unique_ptr<MGenerator> loadedWith(std::initializer_list<qint32> options)
{
    // The list is read into a newly made set, so the options seen afterwards come from the list or
    // from the set's own reading of it, not from earlier use.
    std::unique_ptr<MGenerator> set = makeTopicSet(kClass);
    // The leading 1 is the list's version, which the callers leave out: six options passed in
    // become seven stored integers. A leading 2 is refused, as the first test shows.
    QList<qint32> stored{1};
    stored.append(QList<qint32>(options));
    QByteArray bytes;
    // The values are known only at run time, so they are turned into bytes one at a time and
    // joined. The first test builds its expected bytes in the same way.
    for (qint32 value : stored)
        bytes += topicInts({value});
    loadBytes(*set, savedTopicWith(kClass, bytes));
    return set;
}

using V = MSimilarSolidsValues;

// A new set with the named options, every other one at the topic's default.
std::unique_ptr<MGenerator> setWith(std::initializer_list<TopicOptionSetting<V>> options)
{
    // An option that the caller does not name keeps its default: free response, "scale factor"
    // wording, colon ratios, pi left in, kind 4 and no stated factor. Tests that name one or two
    // options rely on these.
    std::unique_ptr<MGenerator> set = makeTopicSet(kClass);
    setTopicOptions<V>(*set, options);
    return set;
}

// Runs of white space become one space and the ends are trimmed, so the patterns and captions in
// the tests can be written with single spaces whatever spacing the list uses.
QString shown(const MMathList& list)
{
    return QString::fromUtf8(list.plainText().text()).simplified();
}

// Reads one line, counted from 0, of an item that is a vertical list. An item without such a list,
// or a missing line, gives an empty string, so a changed layout appears as a failed expectation in
// the caller.
QString lineOf(const MMathList& statement, int item, int line)
{
    const MMathObject* object = statement.itemAt(item);
    const MVerticalList* column = object ? object->verticalList() : nullptr;
    return column && column->lineAt(line) ? shown(*column->lineAt(line)) : QString();
}

// The whole number after the caption: "SA = 240π cm²" -> 240.
int valueAfter(const QString& text, const char* caption)
{
    // The pattern is not tied to the caption: it takes the first run of digits from the caption's
    // position on. A caption that is not found gives -1, and one with no digits after it gives 0,
    // because an empty capture converts to 0.
    static const QRegularExpression number(QStringLiteral("(\\d+)"));
    const int at = text.indexOf(QLatin1String(caption));
    return at < 0 ? -1 : number.match(text, at).captured(1).toInt();
}

} // namespace

// Checks the defaults first, then three lists that are read, written back and used to make
// questions, and last a list of a later version.
TEST(SimilarSolidsTopic, SavedOptionsAndTheirNormalisation)
{
    std::unique_ptr<MGenerator> set = makeTopicSet(kClass);
    // An assertion that stops the test, since the set is dereferenced from the next line on.
    ASSERT_NE(nullptr, set);
    // After the version come the six options in saved order, so the defaults are pi left in (the
    // 1) and kind 4, with the rest 0.
    EXPECT_EQ(topicInts({1, 0, 0, 0, 1, 4, 0}), set->optionsData());
    const struct
    {
        // Both lists hold the six options without the version, which is put in front when the
        // bytes are built.
        std::initializer_list<qint32> stored;
        std::initializer_list<qint32> normalised;
    } cases[] = {
        {{1, 1, 1, 0, 6, 1}, {1, 1, 1, 0, 6, 1}},
        {{2, -1, 5, 7, 9, -3}, {1, 0, 1, 1, 6, 0}},
        {{0, 0, 0, 1, -5, 1}, {0, 0, 0, 1, 0, 1}},
    };
    // Values out of range move to the nearest end: the switches to 0 or 1, the kind to 0 to 6. So
    // {2, -1, 5, 7, 9, -3} must come back as {1, 0, 1, 1, 6, 0}, and a kind of -5 as 0. The first
    // row is in range already and must come back unchanged.
    for (const auto& c : cases) {
        std::unique_ptr<MGenerator> loaded = loadedWith(c.stored);
        QList<qint32> expected{1};
        expected.append(QList<qint32>(c.normalised));
        QByteArray bytes;
        for (qint32 value : expected)
            bytes += topicInts({value});
        EXPECT_EQ(bytes, loaded->optionsData());
        // The expected format follows the normalised multiple choice switch, not the stored one:
        // the second row stores 2, which is read as 1 and so gives format 8.
        const int format = c.normalised.begin()[0] == 1 ? 8 : 9;
        for (const auto& question : makeTopicQuestions(*loaded, 4, 3)) {
            ASSERT_NE(nullptr, question);
            EXPECT_TRUE(topicQuestionShapeFaults(*question, kCode, format).isEmpty());
        }
    }
    // Apart from the leading 2 the list equals the default one, so the version alone can cause the
    // exception.
    std::unique_ptr<MGenerator> future = makeTopicSet(kClass);
    EXPECT_THROW(loadBytes(*future, savedTopicWith(kClass, topicInts({2, 0, 0, 0, 1, 4, 0}))),
                 MLoadingFutureVersionException);
}

// Each kind's prompt, directions and description with either word pair; judging without the
// scale factor shows exactly "Yes" and "No"; the first identity value is the kind; multiple
// choice leaves the set's trailing space at 400.
TEST(SimilarSolidsTopic, TextsChoicesAndIdentityFollowTheKind)
{
    // The rows cover kinds 0 to 6, with kind 0 both with and without the stated factor. The last
    // row turns the factor on for kind 6, where it must change neither the texts nor the number of
    // choices.
    const struct
    {
        int kind;
        int state;
        // 0 words the texts with "scale factor", 1 with "similarity ratio"; the texts of kinds 5
        // and 6 contain neither.
        int terminology;
        const char* prompt;
        const char* directions;
        const char* description;
    } cases[] = {
        {0, 0, 0, "Determine if the two figures similar: ",
         "Determine if each pair of solids is similar.", "Similar Solids: Decide if Similar"},
        {0, 1, 1, "Are the two figures similar?  If so, state the similarity ratio: ",
         "Are the two figures similar?  If so, state the similarity ratio.",
         "Similar Solids: Decide if Similar + Find Similarity Ratio"},
        {1, 0, 0,
         "The two solids are similar.  Use the information given to find the scale factor of the "
         "figure on the left to the figure on the right: ",
         "Each pair of figures is similar.  Use the information given to find the scale factor of "
         "the figure on the left to the figure on the right.",
         "Similar Solids: Scale Factor from Volume"},
        {2, 0, 1,
         "The two solids are similar.  Use the information given to find the similarity ratio of "
         "the figure on the left to the figure on the right: ",
         "Each pair of figures is similar.  Use the information given to find the similarity "
         "ratio of the figure on the left to the figure on the right.",
         "Similar Solids: Similarity Ratio from Surface Area"},
        {3, 0, 0,
         "The two solids are similar.  Find the scale factor of the figure on the left to the "
         "figure on the right.  Then find the ratio of surface areas and the ratio of volumes: ",
         "Each pair of figures is similar.  Find the scale factor of the figure on the left to "
         "the figure on the right.  Then find the ratio of surface areas and the ratio of "
         "volumes.",
         "Similar Solids: Scale Factor, Ratio of SA, Ratio of Volume"},
        {4, 0, 1,
         "The similarity ratio between two similar figures is given.  The surface area and volume "
         "of the smaller figure are given.  Find the surface area and volume of the larger "
         "figure: ",
         "The similarity ratio between two similar figures is given.  The surface area and volume "
         "of the smaller figure are given.  Find the surface area and volume of the larger "
         "figure.",
         "Similar Solids: SA and V of Another Figure Given Similarity Ratio"},
        {5, 0, 0,
         "Some information about the surface area and volume of two similar solids has been "
         "given.  Find the missing value: ",
         "Some information about the surface area and volume of two similar solids has been "
         "given.  Find the missing value.",
         "Similar Solids: Find Volume Given SA + V of Similar"},
        {6, 1, 0,
         "Some information about the surface area and volume of two similar solids has been "
         "given.  Find the missing value: ",
         "Some information about the surface area and volume of two similar solids has been "
         "given.  Find the missing value.",
         "Similar Solids: Find Surface Area Given SA + V of Similar"},
    };
    for (const auto& c : cases) {
        std::unique_ptr<MGenerator> set = setWith({{&V::multipleChoice, 1},
                                                   {&V::terminology, c.terminology},
                                                   {&V::questionKind, c.kind},
                                                   {&V::stateScaleFactor, c.state}});
        for (const auto& question : makeTopicQuestions(*set, 8, 40 + c.kind)) {
            ASSERT_NE(nullptr, question);
            EXPECT_TRUE(topicQuestionShapeFaults(*question, kCode, 8).isEmpty()) << c.kind;
            // Both sides are made strings so that the characters are compared; EXPECT_EQ on two
            // plain char pointers would compare addresses.
            EXPECT_EQ(CString(c.prompt), CString(question->prompt()));
            EXPECT_EQ(CString(c.directions), set->topicDirections());
            EXPECT_EQ(CString(c.description), set->description());
            EXPECT_EQ(400, set->spaceTrailing());
            EXPECT_EQ(c.kind, question->idConst(1));
            const QString answer = topicChoiceText(*question, question->answerIndex());
            if (c.kind == 0 && c.state == 0) {
                EXPECT_EQ(2, question->numChoices());
                // The two texts are sorted before the comparison, so the test does not depend on
                // which of them is offered first.
                QStringList both = {topicChoiceText(*question, 0), topicChoiceText(*question, 1)};
                both.sort();
                EXPECT_EQ(QStringList({"No", "Yes"}), both);
            } else {
                // Kind 0 with the factor stated comes here too, because a "Yes" then carries a
                // ratio and more than two answers are possible. The count is the preferred number,
                // capped at 5.
                EXPECT_EQ(qMin(preferredNumChoices(), 5), question->numChoices()) << c.kind;
            }
        }
    }
}

// The larger solid from the smaller: the given ratio runs small to large in lowest terms, and the
// identity values pack the surface area with each volume shown.
TEST(SimilarSolidsTopic, TheGivenSolidIsTheSmallerAndTheIdentityHoldsItsMeasures)
{
    // Terminology and ratio form stay at their defaults, and the pattern below depends on both: it
    // expects the words "scale factor" and a colon.
    std::unique_ptr<MGenerator> set = setWith({{&V::questionKind, V::ScaleToOther}});
    for (const auto& question : makeTopicQuestions(*set, 30, 7)) {
        ASSERT_NE(nullptr, question);
        const MMathList statement = question->statement();
        static const QRegularExpression ratio(QStringLiteral("^scale factor = (\\d+) : (\\d+)$"));
        const QRegularExpressionMatch match = ratio.match(lineOf(statement, 0, 0));
        ASSERT_TRUE(match.hasMatch()) << lineOf(statement, 0, 0).toStdString();
        const int p = match.captured(1).toInt();
        const int q = match.captured(2).toInt();
        EXPECT_LT(p, q);
        EXPECT_EQ(1, std::gcd(p, q));
        const int area = valueAfter(lineOf(statement, 0, 1), "SA = ");
        const int volume = valueAfter(lineOf(statement, 0, 2), "V = ");
        // An area of 240 and a volume of 320 pack into 240320. A volume of 1000 or more carries
        // into the area's digits, which the same sum on this side reproduces.
        EXPECT_EQ(area * 1000 + volume, question->idConst(2));
        const QString answer = topicChoiceText(*question, question->answerIndex());
        // Areas grow with the square of the ratio and volumes with the cube. Cross multiplying
        // keeps the check in whole numbers: for 2 : 3 an area of 240 becomes 540, as 240 * 9 = 540
        // * 4, and a volume of 320 becomes 1080, as 320 * 27 = 1080 * 8.
        EXPECT_EQ(area * q * q, valueAfter(answer, "SA = ") * p * p) << answer.toStdString();
        EXPECT_EQ(volume * q * q * q, valueAfter(answer, "V = ") * p * p * p);
        // This value pairs the smaller solid's area with the larger solid's volume: 240 and 1080
        // give 241080.
        EXPECT_EQ(area * 1000 + valueAfter(answer, "V = "), question->idConst(3));
    }
}

// A pair of spheres is always similar; other pairs of the judging kind are not similar about as
// often as they are; ratios written as fractions keep a denominator of 1.
TEST(SimilarSolidsTopic, SpheresAreAlwaysSimilarAndFractionsKeepTheirDenominator)
{
    std::unique_ptr<MGenerator> set =
        setWith({{&V::ratioForm, 1}, {&V::questionKind, 0}, {&V::stateScaleFactor, 1}});
    // These counts show at the end that the draws reached each case the test is about.
    int spheres = 0, yes = 0, no = 0, wholeRatios = 0;
    for (const auto& question : makeTopicQuestions(*set, 120, 11)) {
        ASSERT_NE(nullptr, question);
        const MMathList statement = question->statement();
        ASSERT_EQ(3, statement.count());
        const QString answer = topicChoiceText(*question, question->answerIndex());
        // A sphere: its outline and equator, and no side.
        const MShape* left = statement.itemAt(0)->shape();
        ASSERT_NE(nullptr, left);
        // Straight parts are counted whether they are drawn as single segments or as a polygon.
        // Just the shape's own elements are looked at, not those inside them.
        int ellipses = 0, lines = 0;
        for (int k = 0; k < left->count(); ++k) {
            ellipses += dynamic_cast<const MSimpleEllipse*>(left->elementAt(k)) ? 1 : 0;
            lines += dynamic_cast<const MLineSegment*>(left->elementAt(k)) ? 1 : 0;
            lines += dynamic_cast<const MPolygon*>(left->elementAt(k)) ? 1 : 0;
        }
        // Two ellipses alone would not tell a sphere from another solid drawn with two of them, so
        // the number of straight parts decides. One such part is still accepted.
        if (ellipses == 2 && lines <= 1) {
            ++spheres;
            EXPECT_TRUE(answer.startsWith(QLatin1String("Yes; "))) << answer.toStdString();
        }
        // A "No" has no ratio to read, so it is counted and left before the fraction is matched.
        if (answer == QLatin1String("No")) {
            ++no;
            continue;
        }
        ++yes;
        static const QRegularExpression fraction(QStringLiteral("^Yes; (\\d+) / (\\d+)$"));
        MMathList choice;
        question->getChoice(question->answerIndex(), choice);
        // The typed form is matched once its square brackets are removed, so "[3] / [1]" would be
        // read as "3 / 1".
        const QRegularExpressionMatch match = fraction.match(
            QString::fromUtf8(choice.inputText().text()).remove('[').remove(']').simplified());
        ASSERT_TRUE(match.hasMatch()) << choice.inputText().text();
        EXPECT_EQ(1, std::gcd(match.captured(1).toInt(), match.captured(2).toInt()));
        // A denominator of 1 passes the lowest terms check with whatever numerator, so such ratios
        // are counted to prove that they are written out as fractions.
        wholeRatios += match.captured(2) == QLatin1String("1") ? 1 : 0;
    }
    EXPECT_GT(spheres, 0);
    // The limits are far below half of the 120 questions, so they allow for chance and for the
    // spheres, which add to the "Yes" side alone.
    EXPECT_GT(no, 20);
    EXPECT_GT(yes, 20);
    EXPECT_GT(wholeRatios, 0);
}

// Round solids' surface areas and volumes carry pi only while it is left in; prisms never.
TEST(SimilarSolidsTopic, PiFollowsTheSolidAndTheOption)
{
    for (int leavePi : {0, 1}) {
        std::unique_ptr<MGenerator> set = setWith({{&V::leavePi, leavePi}, {&V::questionKind, 1}});
        int round = 0;
        for (const auto& question : makeTopicQuestions(*set, 40, 17)) {
            ASSERT_NE(nullptr, question);
            const MMathList statement = question->statement();
            const MVerticalList* column = statement.itemAt(0)->verticalList();
            ASSERT_NE(nullptr, column);
            // The column's first line holds the solid and its third line, read below, the measure
            // that may carry pi.
            const MShape* solid = column->lineAt(0)->itemAt(0)->shape();
            ASSERT_NE(nullptr, solid);
            // Round solids show their bases, tops or equators as ellipses.
            bool isRound = false;
            for (int k = 0; k < solid->count(); ++k)
                isRound = isRound || dynamic_cast<const MSimpleEllipse*>(solid->elementAt(k));
            round += isRound ? 1 : 0;
            // Plain text writes pi as PI.
            const bool pi = lineOf(statement, 0, 2).contains(QLatin1String("PI"));
            // The equality works both ways: a round solid must show pi when it is left in, and a
            // prism must not show it under either setting.
            EXPECT_EQ(isRound && leavePi == 1, pi) << lineOf(statement, 0, 2).toStdString();
        }
        // Prisms expect no pi in both passes, so without a round solid the option would not be
        // tested at all.
        EXPECT_GT(round, 0);
    }
}

TEST(SimilarSolidsTopic, TheScaleFactorCheckBoxFollowsTheFirstKindAndKeepsItsValue)
{
    MSimilarSolidsGenerator set;
    MSimilarSolidsOptions* dialog = set.typedOptions();
    // The widgets are found by object name and type; findChild returns null if either differs,
    // which the assertion below catches before they are used.
    auto* stateFactor = dialog->findChild<QCheckBox*>(QStringLiteral("IDC_STATEFACTOR"));
    auto* state = dialog->findChild<QRadioButton*>(QStringLiteral("IDC_STATE"));
    auto* missingArea = dialog->findChild<QRadioButton*>(QStringLiteral("IDC_MISSINGSA"));
    auto* multiple = dialog->findChild<QRadioButton*>(QStringLiteral("multipleChoice"));
    ASSERT_TRUE(stateFactor && state && missingArea && multiple);
    EXPECT_EQ(QStringLiteral("Similar Solids"), dialog->windowTitle());
    // Passing false carries the options into the widgets, so the button checked next shows the
    // default kind.
    dialog->updateData(false);
    EXPECT_TRUE(dialog->findChild<QRadioButton*>(QStringLiteral("IDC_SCALETOOTHER"))->isChecked());
    state->click();
    EXPECT_TRUE(stateFactor->isEnabled());
    // The click reaches the option at once: the field is 1 with no further call to updateData.
    stateFactor->click();
    EXPECT_EQ(1, dialog->stateScaleFactor);
    missingArea->click();
    // Choosing another kind disables the box but neither unchecks it nor resets the option, so the
    // choice is still there when the first kind is chosen again.
    EXPECT_FALSE(stateFactor->isEnabled());
    EXPECT_TRUE(stateFactor->isChecked());
    EXPECT_EQ(6, dialog->questionKind);
    EXPECT_EQ(1, dialog->stateScaleFactor);
    // Chosen here so that the easy and hard settings can be seen to leave multiple choice as it
    // is.
    multiple->click();
    dialog->setEasyOptions();
    // The easy settings change the dialog's fields, and this call brings the widgets into line
    // before they are read.
    dialog->updateData(false);
    EXPECT_TRUE(state->isChecked());
    EXPECT_TRUE(multiple->isChecked());
    EXPECT_EQ(0, dialog->stateScaleFactor);
    dialog->setHardOptions();
    // The easy settings had moved the kind away from 6, so this 6 comes from the hard settings and
    // not from the earlier click.
    EXPECT_EQ(6, dialog->questionKind);
    EXPECT_EQ(1, dialog->multipleChoice);
}
