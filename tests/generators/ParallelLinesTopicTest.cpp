// The topic "Parallel lines and transversals": saved options and their normalisation, the texts
// by question kind, the preset sub-topics, what its questions draw and offer, and the options
// dialog's consistency rules on its real widgets.
#include "MParallelLinesGenerator.h"
#include "MParallelLinesOptions.h"
#include "TestTopicOptions.h"
#include "TopicTestSupport.h"

#include "CPtrList.h"
#include "CRuntimeClass.h"
#include "LabelInk.h"
#include "MException.h"
#include "MExpQuestion.h"
#include "MLabel.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MShape.h"
#include "MSimpleLineSegment.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

// Used both as the class to create and as the class a saved list is filed under, so that a list
// built by hand is read back by the same kind of set.
const char kClass[] = "MParallelLinesGenerator";

// The lists compared in this file share one order: version, multipleChoice, terminology, the six
// relationship switches (corresponding, alternate interior, alternate exterior, consecutive
// interior, vertical, adjacent), simpleDiagrams, questionKind. A version and ten options make
// eleven numbers; a number out of place shifts the meaning of those after it.
QByteArray optionBytes(std::initializer_list<qint32> values)
{
    return topicInts(values);
}

// Null when the set is of another class. The preset test relies on that to show that a preset is
// still a parallel-lines set; the other callers dereference the result directly, so they may pass
// only sets of this topic.
MParallelLinesGenerator* typed(MGenerator& set)
{
    return dynamic_cast<MParallelLinesGenerator*>(&set);
}

using V = MParallelLinesValues;

// A new set with the named options, every other one at the topic's default.
std::unique_ptr<MGenerator> setWith(std::initializer_list<TopicOptionSetting<V>> options)
{
    // The defaults come first and the named options are laid over them, so a test lists just what
    // it changes and its rows stay valid when a default it does not mention matters elsewhere.
    auto set = makeTopicSet(kClass);
    setTopicOptions<V>(*set, options);
    return set;
}

// A set read from a saved list by position (the table's version, then each option in saved order):
// for the tests of what reading a saved list makes of it.
std::unique_ptr<MGenerator> loadedWith(std::initializer_list<qint32> stored)
{
    std::unique_ptr<MGenerator> set = makeTopicSet(kClass);
    // The numbers go through the ordinary loading path, so the set comes back with whatever
    // reading made of them; setting the options directly would skip that step.
    loadBytes(*set, savedTopicWith(kClass, optionBytes(stored)));
    return set;
}

// Also used on sets left at the free-response default: the answer is looked up by its choice index
// there too, which lets a test read it without turning multiple choice on.
QString answerText(const MExpQuestion& question)
{
    return topicChoiceText(question, question.answerIndex());
}

} // namespace

TEST(ParallelLinesTopic, NewSetsSaveVersionOneAndTheTenDefaults)
{
    std::unique_ptr<MGenerator> set = makeTopicSet(kClass);
    ASSERT_NE(nullptr, set);
    // Read in saved order: version 1, free response, terminology 0, six relationships on, simple
    // diagrams on, and questionKind 2, the kind that asks for x.
    EXPECT_EQ(optionBytes({1, 0, 0, 1, 1, 1, 1, 1, 1, 1, 2}), set->optionsData());
    const auto questions = makeTopicQuestions(*set, 1, 1);
    ASSERT_NE(nullptr, questions[0]);
    EXPECT_EQ(CString("Solve for [x]."), set->topicDirections());
    EXPECT_EQ(CString("Solve for [x]: "), CString(questions[0]->prompt()));
    EXPECT_EQ(MQuestion::FreeResponse, questions[0]->answerFormat());
    // Saving and reading into another set must give the same list, which shows that normalising on
    // load leaves the defaults alone.
    std::unique_ptr<MParallelLinesGenerator> copy = roundTripped(*typed(*set));
    EXPECT_EQ(set->optionsData(), copy->optionsData());
}

TEST(ParallelLinesTopic, DamagedListsAreNormalisedAsTheDialogKeepsThem)
{
    // Each row pairs a list as stored with the list expected after reading. In the fourth row
    // terminology 7 is clamped to 2, the switches 5 and -3 become 1 and 0, but questionKind 99
    // goes to the default 2 and not to the nearer end 5; in the last row -5 goes to 2 as well, not
    // to 0.
    const struct
    {
        std::initializer_list<qint32> stored;
        std::initializer_list<qint32> normalised;
    } cases[] = {
        // Naming with every relationship off: corresponding and alternate interior come back.
        {{1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0}, {1, 0, 0, 1, 1, 0, 0, 0, 0, 1, 0}},
        // Naming with only vertical on still needs a second name.
        {{1, 0, 0, 0, 0, 0, 0, 1, 0, 1, 0}, {1, 0, 0, 1, 0, 0, 0, 1, 0, 1, 0}},
        // The "makes the lines parallel" kinds drop vertical and adjacent, and keep one pair.
        {{1, 0, 1, 0, 0, 0, 0, 1, 1, 0, 4}, {1, 0, 1, 1, 0, 0, 0, 0, 0, 0, 4}},
        // A kind outside 0..5 is the default kind; a terminology outside 0..2 the nearer end;
        // switches are clamped to 0..1.
        {{1, 1, 7, 5, -3, 1, 1, 1, 1, 2, 99}, {1, 1, 2, 1, 0, 1, 1, 1, 1, 1, 2}},
        {{1, 0, -1, 1, 1, 1, 1, 1, 1, 1, -5}, {1, 0, 0, 1, 1, 1, 1, 1, 1, 1, 2}},
    };
    for (const auto& c : cases) {
        std::unique_ptr<MGenerator> set = loadedWith(c.stored);
        EXPECT_EQ(optionBytes(c.normalised), set->optionsData());
        // Passing the normalised options through the dialog must change nothing. If the loading
        // rules and the dialog's rules drifted apart, opening a loaded set and accepting it would
        // silently alter it, and the second comparison would fail.
        set->optionsFromDialog();
        EXPECT_EQ(optionBytes(c.normalised), set->optionsData());
        // The repaired options also have to be usable: several questions are made from each row,
        // and none may be missing or carry an invalid part.
        for (const auto& question : makeTopicQuestions(*set, 4, 3)) {
            ASSERT_NE(nullptr, question);
            EXPECT_FALSE(question->hasInvalidPart());
        }
    }
}

// The two faults are kept apart. The first list is complete and differs from the defaults only in
// its version, 2, so nothing but the version can cause the refusal; the second has the accepted
// version 1 but ends after three options, so reading runs out of data.
TEST(ParallelLinesTopic, NewerVersionsAreRefusedAndShortListsAreArchiveFaults)
{
    std::unique_ptr<MGenerator> future = makeTopicSet(kClass);
    EXPECT_THROW(
        loadBytes(*future, savedTopicWith(kClass, optionBytes({2, 0, 0, 1, 1, 1, 1, 1, 1, 1, 2}))),
        MLoadingFutureVersionException);
    std::unique_ptr<MGenerator> shortened = makeTopicSet(kClass);
    EXPECT_THROW(loadBytes(*shortened, savedTopicWith(kClass, optionBytes({1, 0, 0, 1}))),
                 MArchiveException);
}

TEST(ParallelLinesTopic, DirectionsDescriptionsAndPromptsFollowTheKind)
{
    // The options of a row are laid over the defaults. The first row leaves just corresponding and
    // vertical on, so the directions name two relationships joined by a plain "or"; the second
    // keeps all six and swaps in the wording of terminology 1, "same-side interior".
    const struct
    {
        std::initializer_list<TopicOptionSetting<V>> options;
        const char* directions;
        const char* description;
    } cases[] = {
        {{{&V::useAltInterior, 0},
          {&V::useAltExterior, 0},
          {&V::useConsecInterior, 0},
          {&V::useAdjacent, 0},
          {&V::questionKind, 0}},
         "Identify each pair of angles as corresponding or vertical.",
         "Parallel Lines: State the Relationship"},
        {{{&V::terminology, 1}, {&V::questionKind, 0}},
         "Identify each pair of angles as corresponding, alternate interior, alternate exterior, "
         "same-side interior, vertical, or adjacent.",
         "Parallel Lines: State the Relationship"},
        {{{&V::questionKind, 1}},
         "Find the measure of each angle indicated.",
         "Parallel Lines: Find the Missing Angle"},
        {{{&V::questionKind, 3}},
         "Find the measure of the angle indicated in bold.",
         "Parallel Lines: Find x, Then the Angle"},
        {{{&V::useVertical, 0}, {&V::useAdjacent, 0}, {&V::questionKind, 4}},
         "Find the measure of the indicated angle that makes lines u and v parallel.",
         "Parallel Lines: Angle That Makes Lines Parallel"},
        {{{&V::useVertical, 0}, {&V::useAdjacent, 0}, {&V::questionKind, 5}},
         "Find the value of [x] that makes lines u and v parallel.",
         "Parallel Lines: x That Makes Lines Parallel"},
    };
    // The description as the set shows it: generateQuestion title-cases it.
    for (const auto& c : cases) {
        std::unique_ptr<MGenerator> set = setWith(c.options);
        // A question is made before the texts are compared, because the description takes its
        // title-cased form during generation.
        const auto questions = makeTopicQuestions(*set, 1, 5);
        ASSERT_NE(nullptr, questions[0]) << c.directions;
        EXPECT_EQ(CString(c.directions), set->topicDirections());
        EXPECT_EQ(CString(c.description), set->description());
        // The prompt is the directions with the closing full stop replaced by a colon and a space,
        // so one string in the table serves for both checks: "Find the measure of each angle
        // indicated." becomes "Find the measure of each angle indicated: ".
        QString prompt = QString::fromUtf8(c.directions);
        prompt.chop(1);
        EXPECT_EQ(prompt + QStringLiteral(": "), QString::fromUtf8(questions[0]->prompt().text()));
    }
    // The arguments are the relationship code, 0 to 5, and the terminology, 0 to 2. Each of the
    // first two calls is one past the end of one range and gets the error text; code 3 is the
    // relationship whose name changes with the terminology.
    EXPECT_EQ(CString("ERROR 2476"), MParallelLinesGenerator::relationshipName(6, 0));
    EXPECT_EQ(CString("ERROR 2476"), MParallelLinesGenerator::relationshipName(3, 3));
    EXPECT_EQ(CString("co-interior"), MParallelLinesGenerator::relationshipName(3, 2));
}

TEST(ParallelLinesTopic, IdentityValuesNumbersAndPairsStayInTheirRanges)
{
    for (int kind = 0; kind <= 5; ++kind) {
        for (int simple = 0; simple <= 1; ++simple) {
            // Kinds 4 and 5 ask what makes the lines parallel. Vertical and adjacent angles share
            // one crossing and say nothing about a second line, so these kinds run with both
            // switched off.
            const bool parallelKind = kind >= 4;
            std::unique_ptr<MGenerator> set = setWith({{&V::multipleChoice, 1},
                                                       {&V::useVertical, parallelKind ? 0 : 1},
                                                       {&V::useAdjacent, parallelKind ? 0 : 1},
                                                       {&V::simpleDiagrams, simple},
                                                       {&V::questionKind, kind}});
            for (const auto& question : makeTopicQuestions(*set, 25, 11 + kind)) {
                ASSERT_NE(nullptr, question);
                // The identity describes the figure by slot: 1 holds the number of lines, 2 the
                // angle in degrees, 3 the question kind and 4 the pair of angles asked about. Slot
                // 0 is the same for the whole topic, and 5 and 6 stay 0.
                EXPECT_EQ(441, question->idConst(0));
                const int lines = question->idConst(1);
                const int angle = question->idConst(2);
                const int pair = question->idConst(4);
                EXPECT_TRUE(lines == 2 || (lines == 3 && !simple)) << lines;
                EXPECT_TRUE(angle >= 45 && angle <= 140) << angle;
                EXPECT_EQ(kind, question->idConst(3));
                // The pair is packed as the smaller angle number times 1000 plus the larger: 2007
                // means angles 2 and 7. Each line makes four angles with the transversal, so
                // numbers run to 8 for two lines and to 12 for three. Requiring a < b gives a pair
                // a single form and rules out an angle paired with itself.
                const int a = pair / 1000;
                const int b = pair % 1000;
                EXPECT_TRUE(a >= 1 && a < b && b <= 4 * lines) << pair;
                EXPECT_EQ(0, question->idConst(5));
                EXPECT_EQ(0, question->idConst(6));
                if (kind == 2 || kind == 5) {
                    // toInt gives 0 for text that is not a whole number, so an answer such as a
                    // fraction fails the range check as well as one that is too small or too
                    // large.
                    const int x = answerText(*question).toInt();
                    EXPECT_TRUE(std::abs(x) >= 2 && std::abs(x) <= 12) << x;
                }
                // Naming questions answer with words, so the numeric checks below do not apply to
                // them.
                if (kind == 0)
                    continue;
                // Every answer is whole: the drawing's measures carry rounding noise, the answer
                // does not.
                QString shownAnswer = answerText(*question);
                // The degree sign has to go first, since toInt refuses text with anything after
                // the digits. The flag is needed here because a failed conversion would otherwise
                // look like the number 0.
                shownAnswer.remove(QChar(0x00B0));
                bool whole = false;
                shownAnswer.toInt(&whole);
                EXPECT_TRUE(whole) << shownAnswer.toStdString();
                // Wrong values: x in ±2..12; measures on the answer's side of a right angle.
                for (int i = 0; i < 5; ++i) {
                    // The correct choice is skipped by its index, not by its text, so the
                    // remaining four are checked as wrong values.
                    if (i == question->answerIndex())
                        continue;
                    QString text = topicChoiceText(*question, i);
                    if (kind == 2 || kind == 5) {
                        EXPECT_TRUE(std::abs(text.toInt()) >= 2 && std::abs(text.toInt()) <= 12)
                            << text.toStdString();
                        continue;
                    }
                    QString answer = answerText(*question);
                    text.remove(QChar(0x00B0));
                    answer.remove(QChar(0x00B0));
                    const int wrong = text.toInt();
                    const int right = answer.toInt();
                    EXPECT_TRUE(wrong >= 35 && wrong <= 145) << wrong;
                    // Made near the answer or near its supplement, on that value's side of a
                    // right angle.
                    const auto near = [wrong](int m) {
                        // With an answer of 70 the supplement is 110. A wrong value of 60 passes
                        // beside 70: 10 away and also acute. A wrong value of 95 is on the other
                        // side of a right angle from 70 but passes beside 110, being 15 away and
                        // not acute. When m is exactly 90 the side does not matter.
                        return std::abs(wrong - m) <= 55 && (m == 90 || (m < 90) == (wrong < 90));
                    };
                    EXPECT_TRUE(near(right) || near(180 - right)) << right << " " << wrong;
                }
            }
        }
    }
}

TEST(ParallelLinesTopic, NamingOffersTheEnabledNamesOnly)
{
    // With two relationships left on there are only two names to offer, so the question has two
    // choices rather than being padded with names the teacher switched off.
    std::unique_ptr<MGenerator> pair = setWith({{&V::multipleChoice, 1},
                                                {&V::useAltInterior, 0},
                                                {&V::useAltExterior, 0},
                                                {&V::useConsecInterior, 0},
                                                {&V::useAdjacent, 0},
                                                {&V::questionKind, 0}});
    for (const auto& question : makeTopicQuestions(*pair, 10, 21)) {
        ASSERT_NE(nullptr, question);
        EXPECT_EQ(2, question->numChoices());
        QStringList shown;
        for (int i = 0; i < 2; ++i)
            shown << topicChoiceText(*question, i);
        // The choices may come in either order, so they are sorted before the comparison; the
        // check is on which names appear, not where.
        shown.sort();
        EXPECT_EQ((QStringList{QStringLiteral("corresponding"), QStringLiteral("vertical")}),
                  shown);
    }
    // All six relationships are on, yet four choices are offered. With terminology 1 the wording
    // of terminology 0 must not slip in among them.
    std::unique_ptr<MGenerator> all =
        setWith({{&V::multipleChoice, 1}, {&V::terminology, 1}, {&V::questionKind, 0}});
    for (const auto& question : makeTopicQuestions(*all, 10, 22)) {
        ASSERT_NE(nullptr, question);
        EXPECT_EQ(4, question->numChoices());
        for (int i = 0; i < 4; ++i)
            EXPECT_NE(QStringLiteral("consecutive interior"), topicChoiceText(*question, i));
    }
}

TEST(ParallelLinesTopic, PresetSubTopicsStartWithTheirOptions)
{
    // The saved column is in the usual option order. The first six presets each have a single
    // relationship switched on and ask for x; the three interior ones of the same switch differ
    // only in terminology, 0, 1 or 2. The last has the four relationships that can prove lines
    // parallel, with kind 4.
    const struct
    {
        const char* preset;
        std::initializer_list<qint32> saved;
        const char* answerName; // for kind 0, the one relationship named
    } cases[] = {
        {"MCorrespondingAnglesGenerator", {1, 0, 0, 1, 0, 0, 0, 0, 0, 1, 2}, "corresponding"},
        {"MAltInteriorAnglesGenerator", {1, 0, 0, 0, 1, 0, 0, 0, 0, 1, 2}, "alternate interior"},
        {"MAltExteriorAnglesGenerator", {1, 0, 0, 0, 0, 1, 0, 0, 0, 1, 2}, "alternate exterior"},
        {"MConsecutiveInteriorAnglesGenerator",
         {1, 0, 0, 0, 0, 0, 1, 0, 0, 1, 2},
         "consecutive interior"},
        {"MSameSideInteriorAnglesGenerator",
         {1, 0, 1, 0, 0, 0, 1, 0, 0, 1, 2},
         "same-side interior"},
        {"MCoInteriorAnglesGenerator", {1, 0, 2, 0, 0, 0, 1, 0, 0, 1, 2}, "co-interior"},
        {"MProveParallelGenerator", {1, 0, 0, 1, 1, 1, 1, 0, 0, 1, 4}, nullptr},
    };
    for (const auto& c : cases) {
        std::unique_ptr<MGenerator> set = makeTopicSet(c.preset);
        ASSERT_NE(nullptr, set) << c.preset;
        // A preset keeps its own runtime class name although it is built on the common generator,
        // which the cast just after confirms. Both matter: the name decides what a saved set is
        // restored as, and the base gives it the shared options.
        EXPECT_EQ(CString(c.preset), CString(set->runtimeClass()->className())) << c.preset;
        ASSERT_NE(nullptr, typed(*set)) << c.preset;
        EXPECT_EQ(optionBytes(c.saved), set->optionsData()) << c.preset;
        // The copy starts as the same preset and then reads the saved bytes, so this checks that
        // loading accepts and preserves a preset's option list.
        std::unique_ptr<MGenerator> copy = makeTopicSet(c.preset);
        loadBytes(*copy, savedBytes(*set));
        EXPECT_EQ(set->optionsData(), copy->optionsData()) << c.preset;
        for (const auto& question : makeTopicQuestions(*set, 3, 9))
            ASSERT_NE(nullptr, question) << c.preset;
        // The last preset has four relationships on, so no single name could be expected of it.
        if (!c.answerName)
            continue;
        // Naming with the preset's one relationship: the dialog adds alternate interior (or
        // corresponding), and the preset's own name is the answer whenever its pair is drawn.
        typed(*set)->typedOptions()->questionKind = 0;
        // One match among the twelve questions is enough, since the relationship added to make
        // naming possible can be the one drawn in the others.
        bool named = false;
        for (const auto& question : makeTopicQuestions(*set, 12, 10))
            named = named || answerText(*question) == QLatin1String(c.answerName);
        EXPECT_TRUE(named) << c.preset;
    }
}

// The dialog's rules as a teacher meets them: each row starts from the options, clicks the
// controls in turn and reads the relationship boxes' check and enabled states.
TEST(ParallelLinesTopic, DialogRulesOnTheRealWidgets)
{
    // The order is that of the relationship codes 0 to 5. The check and enabled strings in the
    // table and the relationshipSwitch comparison at the end index by the same position, so the
    // boxes cannot be reordered on their own.
    const char* const boxes[6] = {"IDC_CORRESPONDING", "IDC_ALTINT",   "IDC_ALTEXT",
                                  "IDC_CONSECINT",     "IDC_VERTICAL", "IDC_ADJACENT"};
    // The radio buttons choose the kind: IDC_RADIO11 is kind 0, 14 is kind 3, 15 is kind 4 and 16
    // is kind 5. Take "naming, the last box cleared": corresponding and alternate interior start
    // checked, the click clears alternate interior, and since naming needs two names the dialog
    // checks it again, giving 110000. In "kind 1 with nothing" one relationship would do, so
    // clearing the only one brings back just corresponding, 100000.
    const struct
    {
        const char* what;
        std::initializer_list<TopicOptionSetting<V>> start; // {} leaves every option at its default
        std::vector<const char*> clicks;
        const char* checked;       // one character per box, '1' checked
        const char* enabled;       // one character per box, '1' enabled
        const char* fourthCaption; // IDC_CONSECINT's caption afterwards
    } cases[] = {
        {"kind 4 with all six", {}, {"IDC_RADIO15"}, "111100", "111100", "Consecutive interior"},
        {"then naming enables them again, unchecked",
         {},
         {"IDC_RADIO15", "IDC_RADIO11"},
         "111100",
         "111111",
         "Consecutive interior"},
        {"kind 5 with only vertical and adjacent",
         {{&V::useCorresponding, 0},
          {&V::useAltInterior, 0},
          {&V::useAltExterior, 0},
          {&V::useConsecInterior, 0}},
         {"IDC_RADIO16"},
         "100000",
         "111100",
         "Consecutive interior"},
        {"naming with only vertical",
         {{&V::useCorresponding, 0},
          {&V::useAltInterior, 0},
          {&V::useAltExterior, 0},
          {&V::useConsecInterior, 0},
          {&V::useAdjacent, 0}},
         {"IDC_RADIO11"},
         "100010",
         "111111",
         "Consecutive interior"},
        {"naming with only corresponding",
         {{&V::useAltInterior, 0},
          {&V::useAltExterior, 0},
          {&V::useConsecInterior, 0},
          {&V::useVertical, 0},
          {&V::useAdjacent, 0}},
         {"IDC_RADIO11"},
         "110000",
         "111111",
         "Consecutive interior"},
        {"naming, the last box cleared",
         {{&V::useAltExterior, 0},
          {&V::useConsecInterior, 0},
          {&V::useVertical, 0},
          {&V::useAdjacent, 0},
          {&V::questionKind, 0}},
         {"IDC_ALTINT"},
         "110000",
         "111111",
         "Consecutive interior"},
        {"kind 3 with one relationship stays",
         {{&V::useCorresponding, 0},
          {&V::useAltInterior, 0},
          {&V::useConsecInterior, 0},
          {&V::useVertical, 0},
          {&V::useAdjacent, 0}},
         {"IDC_RADIO14"},
         "001000",
         "111111",
         "Consecutive interior"},
        {"kind 1 with nothing: corresponding",
         {{&V::useCorresponding, 0},
          {&V::useAltInterior, 0},
          {&V::useConsecInterior, 0},
          {&V::useVertical, 0},
          {&V::useAdjacent, 0},
          {&V::questionKind, 1}},
         {"IDC_ALTEXT"},
         "100000",
         "111111",
         "Consecutive interior"},
        {"same-side wording", {}, {"IDC_SAMESIDE"}, "111111", "111111", "Same-side interior"},
        {"co-interior wording", {}, {"IDC_COINTERIOR"}, "111111", "111111", "Co-interior"},
        {"a preset opened: kind 4 keeps them off and disabled",
         {{&V::useVertical, 0}, {&V::useAdjacent, 0}, {&V::questionKind, 4}},
         {},
         "111100",
         "111100",
         "Consecutive interior"},
    };
    for (const auto& c : cases) {
        std::unique_ptr<MGenerator> set = setWith(c.start);
        MQueryOptions* dialog = set->optionsDialog();
        QString checked;
        QString enabled;
        QString caption;
        // The steps are handed over before the dialog is run further down, and they end by
        // pressing ok so that the run can finish. The three strings are captured by reference and
        // compared only after that.
        whenSamplesShown(dialog, [&] {
            // The clicks go in order, because each one applies the rules to the state the previous
            // one left. findChild gives null for a name the dialog does not have, so a renamed
            // control stops the test here.
            for (const char* name : c.clicks)
                dialog->findChild<QAbstractButton*>(QString::fromLatin1(name))->click();
            // The boxes are read after the last click and before ok, so the strings hold what the
            // teacher would see on the screen.
            for (const char* name : boxes) {
                auto* box = dialog->findChild<QCheckBox*>(QString::fromLatin1(name));
                checked += box->isChecked() ? QLatin1Char('1') : QLatin1Char('0');
                enabled += box->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
            }
            caption = dialog->findChild<QCheckBox*>(QStringLiteral("IDC_CONSECINT"))->text();
            dialog->findChild<QLineEdit*>(QStringLiteral("quantity"))->setText(QStringLiteral("1"));
            dialog->findChild<QPushButton*>(QStringLiteral("ok"))->click();
        });
        threadSrand(3);
        set->runOptionsDialog(0, 0, 0, "Add && Continue");
        EXPECT_EQ(QString::fromLatin1(c.checked), checked) << c.what;
        EXPECT_EQ(QString::fromLatin1(c.enabled), enabled) << c.what;
        EXPECT_EQ(QString::fromLatin1(c.fourthCaption), caption) << c.what;
        // What OK took is what the boxes showed.
        for (int code = 0; code < 6; ++code) {
            // The switch is reached by relationship code, the same index as the character in the
            // string: for 100010, codes 0 and 4 must be 1 and the other four 0.
            EXPECT_EQ(c.checked[code] == '1' ? 1 : 0, *typed(*set)->relationshipSwitch(code))
                << c.what << " code " << code;
        }
    }
}

// The presets act on the dialog, and optionsFromDialog then carries its state into the set; the
// expectations are on the set's options. Easy gives kind 0, Medium 2 and Hard 3. Only Hard clears
// simpleDiagrams, and multipleChoice must be 1 after each of the three.
TEST(ParallelLinesTopic, HardPresetTurnsSimpleDiagramsOffAndKeepsTheAnswerFormat)
{
    for (TopicStart start : {TopicStart::Easy, TopicStart::Medium, TopicStart::Hard}) {
        std::unique_ptr<MGenerator> set = makeTopicSet(kClass, TopicStart::Defaults, 8);
        MQueryOptions* dialog = set->optionsDialog();
        if (start == TopicStart::Easy)
            dialog->setEasyOptions();
        else if (start == TopicStart::Medium)
            dialog->setMediumOptions();
        else
            dialog->setHardOptions();
        set->optionsFromDialog();
        MParallelLinesGenerator* g = typed(*set);
        EXPECT_EQ(start == TopicStart::Hard ? 0 : 1, g->simpleDiagrams) << topicStartName(start);
        EXPECT_EQ(1, g->multipleChoice) << topicStartName(start);
        EXPECT_EQ(start == TopicStart::Easy     ? 0
                  : start == TopicStart::Medium ? 2
                                                : 3,
                  g->questionKind);
    }
}

namespace {

// Walks nested shapes too, so a line counts wherever it sits in the figure. The length limit of
// 300 keeps the full lines and leaves out short strokes such as parallel marks and arrowheads;
// elements that are neither segments nor shapes are ignored.
int longSegments(const MShape& shape)
{
    int count = 0;
    for (int i = 0; i < shape.count(); ++i) {
        const MGeometryElement* element = shape.elementAt(i);
        if (auto* segment = dynamic_cast<const MSimpleLineSegment*>(element)) {
            const MPoint a = segment->startPoint();
            const MPoint b = segment->endPoint();
            count += std::hypot(b.x - a.x, b.y - a.y) > 300 ? 1 : 0;
        } else if (auto* inner = dynamic_cast<const MShape*>(element)) {
            count += longSegments(*inner);
        }
    }
    return count;
}

} // namespace

// Two lines with both distractors leave no pair that neither distractor cuts or crowds: such a
// figure is drawn again, never kept with a pair a distractor cuts.
TEST(ParallelLinesTopic, NoPairIsKeptThatTheDistractorsCut)
{
    for (int kind : {0, 2}) {
        std::unique_ptr<MGenerator> set =
            setWith({{&V::simpleDiagrams, 0}, {&V::questionKind, kind}});
        for (const auto& question : makeTopicQuestions(*set, 300, 40 + kind)) {
            ASSERT_NE(nullptr, question);
            // A figure with three lines already has four long segments with its transversal,
            // before a distractor is added, so the limit of 4 below has meaning for two lines
            // only. Two lines with both distractors would count 5.
            if (question->idConst(1) != 2)
                continue;
            const MMathList statement = question->statement();
            ASSERT_NE(nullptr, statement.itemAt(0)->shape());
            // The transversal, two lines and at most one distractor.
            EXPECT_LE(longSegments(*statement.itemAt(0)->shape()), 4)
                << "angle " << question->idConst(2) << " pair " << question->idConst(4);
        }
    }
}

namespace {

// The helpers below work from a list of these: the long lines are collected, their crossings
// found, and the rays leaving a crossing compared with a label's position.
struct DrawnSegment
{
    MPoint a, b;
};

// Uses the same length limit as longSegments. It adds to the list without clearing it, which the
// recursion depends on, so callers start with an empty one.
void collectLongSegments(const MShape& shape, std::vector<DrawnSegment>& out)
{
    for (int i = 0; i < shape.count(); ++i) {
        const MGeometryElement* element = shape.elementAt(i);
        if (auto* segment = dynamic_cast<const MSimpleLineSegment*>(element)) {
            const MPoint a = segment->startPoint();
            const MPoint b = segment->endPoint();
            if (std::hypot(b.x - a.x, b.y - a.y) > 300)
                out.push_back({a, b});
        } else if (auto* inner = dynamic_cast<const MShape*>(element)) {
            collectLongSegments(*inner, out);
        }
    }
}

// Degrees from -180 to 180. A difference of two such directions can be negative, so callers add
// 720 before fmod, which brings it into 0 to 360: from 170 to -170 is -340, then 380, then 20.
double directionOf(const MPoint& from, const MPoint& to)
{
    return std::atan2(to.y - from.y, to.x - from.x) * 180 / M_PI;
}

// The nearest point is found by projecting p on the line and clamping to the ends. For a segment
// from (0, 0) to (400, 0) and p at (430, 40), t is 1.075, clamped to 1, and the distance is 50.
// The division needs a segment of some length, which the 300 limit on collected lines ensures.
double distanceToSegment(const MPoint& p, const DrawnSegment& s)
{
    const double dx = s.b.x - s.a.x, dy = s.b.y - s.a.y;
    const double t =
        std::clamp(((p.x - s.a.x) * dx + (p.y - s.a.y) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
    return std::hypot(p.x - s.a.x - t * dx, p.y - s.a.y - t * dy);
}

// Where two of the drawn lines meet.
std::vector<MPoint> crossingsOf(const std::vector<DrawnSegment>& lines)
{
    std::vector<MPoint> crossings;
    for (size_t i = 0; i < lines.size(); ++i) {
        for (size_t j = i + 1; j < lines.size(); ++j) {
            const DrawnSegment& p = lines[i];
            const DrawnSegment& q = lines[j];
            const double d1x = p.b.x - p.a.x, d1y = p.b.y - p.a.y;
            const double d2x = q.b.x - q.a.x, d2y = q.b.y - q.a.y;
            const double cross = d1x * d2y - d1y * d2x;
            // The cross product is the two lengths times the sine of the angle between them, so
            // comparing it with the lengths makes this a test on the angle alone. Parallel lines
            // are dropped here, before the division by cross.
            if (std::fabs(cross) < 1e-6 * std::hypot(d1x, d1y) * std::hypot(d2x, d2y))
                continue;
            // Solves for where the endless lines meet, as a fraction along p. With p from (0, 0)
            // to (400, 0) and q from (100, -200) to (100, 200), cross is 160000 and t is 0.25, the
            // point (100, 0). The distance test then drops meetings beyond the end of either
            // segment. Three lines through one point give that point more than once, so callers
            // must allow for near-equal crossings.
            const double t = ((q.a.x - p.a.x) * d2y - (q.a.y - p.a.y) * d2x) / cross;
            const MPoint at(p.a.x + t * d1x, p.a.y + t * d1y);
            if (distanceToSegment(at, p) < 1 && distanceToSegment(at, q) < 1)
                crossings.push_back(at);
        }
    }
    return crossings;
}

// The measure of the angle a label stands in, read as a reader reads it: at the crossing of two
// drawn lines nearest to the label's middle, between the two rays on either side of it.
bool measureWhereItStands(const std::vector<DrawnSegment>& lines, const MLabel& label,
                          double& measure)
{
    // With no crossing the function returns false and leaves measure untouched; with fewer than
    // two rays it also returns false, so measure may be used only after a true result.
    const std::vector<MPoint> crossings = crossingsOf(lines);
    if (crossings.empty())
        return false;
    int minX = 0, maxX = 0, minY = 0, maxY = 0;
    label.bounds(0, 0, minX, maxX, minY, maxY, false);
    const MPoint centre((minX + maxX) / 2.0, (minY + maxY) / 2.0);
    const MPoint* nearest = &crossings.front();
    for (const MPoint& at : crossings) {
        if (std::hypot(at.x - centre.x, at.y - centre.y) <
            std::hypot(nearest->x - centre.x, nearest->y - centre.y))
            nearest = &at;
    }
    // A line passing through the crossing gives two opposite rays, one toward each end. An end
    // within 5 units of the crossing gives none, because a direction over so short a distance
    // means nothing; a line that starts there therefore adds a single ray.
    std::vector<double> rays;
    for (const DrawnSegment& line : lines) {
        if (distanceToSegment(*nearest, line) > 1)
            continue;
        for (const MPoint& end : {line.a, line.b}) {
            if (std::hypot(end.x - nearest->x, end.y - nearest->y) > 5)
                rays.push_back(directionOf(*nearest, end));
        }
    }
    const double toward = directionOf(*nearest, centre);
    // The smallest turn back to a ray and the smallest turn on to one add up to the angle around
    // the label. With rays at 0, 70, 180 and -110 and the label toward 30, before is 30 and after
    // is 40, so the measure is 70.
    double before = 360, after = 360;
    for (double ray : rays) {
        before = std::min(before, std::fmod(toward - ray + 720, 360));
        after = std::min(after, std::fmod(ray - toward + 720, 360));
    }
    measure = before + after;
    return rays.size() >= 2;
}

} // namespace

// An angle's label reads at its own angle: read at the crossing nearest to its middle, each label
// takes at the answer the measure of the angle it stands in (a wide label deep in a narrow angle
// once stood nearer the other crossing, where the angle is the supplement).
TEST(ParallelLinesTopic, LabelsReadAtTheAngleTheyStandIn)
{
    int read = 0;
    for (const char* className : {"MCorrespondingAnglesGenerator", "MAltInteriorAnglesGenerator",
                                  "MConsecutiveInteriorAnglesGenerator", kClass}) {
        std::unique_ptr<MGenerator> set = makeTopicSet(className, TopicStart::Defaults, 8);
        ASSERT_TRUE(set) << className;
        for (quint32 seed = 1; seed <= 60; ++seed) {
            // Seeding before each question makes a failure repeatable from the class name and seed
            // in its message, without generating the questions before it.
            threadSrand(seed);
            std::unique_ptr<MQuestion> made(set->generateQuestion());
            auto* question = dynamic_cast<MExpQuestion*>(made.get());
            ASSERT_NE(nullptr, question) << className << " seed " << seed;
            MMathList answer;
            question->getChoice(question->answerIndex(), answer);
            double x = 0;
            if (answer.count() != 1 || !answer.itemAt(0)->expression() ||
                !answer.itemAt(0)->expression()->evaluate(x))
                continue; // a named relationship or a measure: no x to read at
            // The list is kept in a local so that it stays alive while the figure taken from it is
            // measured.
            const MMathList statement = question->statement();
            const MShape* figure = statement.itemAt(0)->shape();
            ASSERT_TRUE(figure) << className << " seed " << seed;
            std::vector<DrawnSegment> lines;
            collectLongSegments(*figure, lines);
            CPtrList labels;
            figure->collectLabels(labels);
            for (CPtrList::Position p = labels.headPosition(); p;) {
                const auto* label = static_cast<const MLabel*>(labels.next(p));
                const MMathList& content = label->content();
                const MExpression* shown = nullptr;
                // The first item with an expression is taken as the angle's measure; a label
                // without one names a line and has no value to compare.
                for (int i = 0; i < content.count() && !shown; ++i)
                    shown = content.itemAt(i)->expression();
                if (!shown)
                    continue; // a line's name
                MExpression at;
                // The answer's x is put into the label's own expression and the result compared
                // with the drawing. A label 5x + 20 with x = 10 gives 70 and must stand in an
                // angle of 70; standing nearer the other crossing it would be read in an angle of
                // 110 and fail.
                shown->substituteSingleVariable(at, MExpression(x));
                double value = 0;
                double measure = 0;
                ASSERT_TRUE(at.evaluate(value));
                ASSERT_TRUE(measureWhereItStands(lines, *label, measure))
                    << className << " seed " << seed;
                EXPECT_NEAR(measure, value, 0.6)
                    << className << " seed " << seed << ": "
                    << QString::fromUtf8(content.plainText().text()).toStdString();
                ++read;
            }
        }
    }
    // Questions without an x are skipped above, so this count keeps the test from passing with
    // nothing read. Four classes with 60 seeds make 240 questions, so more than one label per
    // question is needed on average.
    EXPECT_GT(read, 300);
}

// Every angle label's printed ink stands inside its own angle, keeps clear of every stroke of the
// figure (the angle's own lines, the parallel marks, arrowheads, distractors and brackets), and is
// nearer its own crossing than any other, in every kind, with and without simple diagrams: an
// italic y in its angle and numbers beside a parallel mark or an arrowhead once touched them on
// the page.
TEST(ParallelLinesTopic, AngleLabelsStandInTheirAnglesClearOfTheInk)
{
    // Figure units, some 20 to a point: about half a point of paper between ink and ink.
    const double kClearance = 8;
    // The distance from a point to the box, 0 inside it. For a box from 10 to 30 across and a
    // point at 5, the three candidates are 5, 0 and -25, so dx is 5; dy works the same way with
    // bottom below top.
    const auto boxDistance = [](const InkBox& box, const MPoint& p) {
        const double dx = std::max({box.left - p.x, 0.0, p.x - box.right});
        const double dy = std::max({box.bottom - p.y, 0.0, p.y - box.top});
        return std::hypot(dx, dy);
    };
    int read = 0;
    for (int kind = 0; kind <= 5; ++kind) {
        for (int simple = 0; simple <= 1; ++simple) {
            const bool parallelKind = kind >= 4;
            std::unique_ptr<MGenerator> set =
                setWith({{&V::multipleChoice, 0},
                         {&V::terminology, 0},
                         {&V::useVertical, parallelKind ? 0 : 1},
                         {&V::useAdjacent, parallelKind ? 0 : 1},
                         {&V::simpleDiagrams, simple},
                         {&V::questionKind, kind}});
            for (const auto& question : makeTopicQuestions(*set, 80, 70 + 2 * kind + simple)) {
                ASSERT_NE(nullptr, question);
                const MMathList statement = question->statement();
                const MShape* figure = statement.itemAt(0)->shape();
                ASSERT_TRUE(figure);
                std::vector<DrawnSegment> lines;
                collectLongSegments(*figure, lines);
                const std::vector<MPoint> crossings = crossingsOf(lines);
                ASSERT_FALSE(crossings.empty());
                std::vector<const MGeometryElement*> strokes;
                std::vector<const MLabel*> labels;
                // Sorts the figure's leaves into labels and everything else. The strokes therefore
                // include the short marks and arrowheads that the collected long lines leave out:
                // clearance is checked against all the ink, angles against the long lines only.
                forEachLeaf(*figure, [&](const MGeometryElement& element) {
                    if (auto* label = dynamic_cast<const MLabel*>(&element))
                        labels.push_back(label);
                    else
                        strokes.push_back(&element);
                });
                for (const MLabel* label : labels) {
                    const QString text =
                        QString::fromUtf8(label->content().plainText().text()).trimmed();
                    if (parallelKind && text.size() == 1 && QStringLiteral("uvw").contains(text))
                        continue; // a line's name, set beside its line
                    const std::string where = "kind " + std::to_string(kind) + " simple " +
                                              std::to_string(simple) + " label " +
                                              text.toStdString();
                    InkBox ink;
                    ASSERT_TRUE(labelInkBox(*label, ink)) << where;
                    // The strokes include the sides of the label's own angle, so a label squeezed
                    // into a narrow angle fails here even if it stays within the two rays.
                    for (const MGeometryElement* stroke : strokes)
                        EXPECT_GE(inkGapToBox(*stroke, ink), kClearance) << where;
                    const MPoint centre((ink.left + ink.right) / 2, (ink.bottom + ink.top) / 2);
                    // The label's own crossing is the one nearest to its ink box, while the check
                    // that follows measures from the ink's centre. Both have to agree, so a wide
                    // label whose edge reaches toward one crossing while its middle lies nearer
                    // another is caught.
                    const MPoint* own = &crossings.front();
                    for (const MPoint& at : crossings) {
                        if (boxDistance(ink, at) < boxDistance(ink, *own))
                            own = &at;
                    }
                    // A distractor from the first crossing meets the lines there too.
                    for (const MPoint& at : crossings) {
                        if (std::hypot(at.x - own->x, at.y - own->y) > 1) {
                            EXPECT_LT(std::hypot(centre.x - own->x, centre.y - own->y),
                                      std::hypot(centre.x - at.x, centre.y - at.y))
                                << where;
                        }
                    }
                    // Inside one angle at its crossing: every corner of the ink between the same
                    // two rays from it as the centre.
                    std::vector<double> rays;
                    for (const DrawnSegment& line : lines) {
                        if (distanceToSegment(*own, line) > 1)
                            continue;
                        for (const MPoint& end : {line.a, line.b}) {
                            if (std::hypot(end.x - own->x, end.y - own->y) > 5)
                                rays.push_back(directionOf(*own, end));
                        }
                    }
                    // Names an angle by the indices of the two rays around it, so two points are
                    // in the same angle when their pairs are equal. With rays at 0, 70, 180 and
                    // -110, a centre toward 30 gives (0, 1), while a corner toward 75 gives (1, 2)
                    // and shows that the ink has crossed the ray at 70.
                    const auto sector = [&rays, own](const MPoint& p) {
                        const double toward = directionOf(*own, p);
                        size_t before = 0, after = 0;
                        const auto turn = [](double from, double to) {
                            return std::fmod(to - from + 720, 360);
                        };
                        for (size_t i = 0; i < rays.size(); ++i) {
                            if (turn(rays[i], toward) < turn(rays[before], toward))
                                before = i;
                            if (turn(toward, rays[i]) < turn(toward, rays[after]))
                                after = i;
                        }
                        return std::make_pair(before, after);
                    };
                    // Has to come before the first use of sector, which reads the first ray
                    // without checking that there is one.
                    ASSERT_GE(rays.size(), 2u) << where;
                    const MPoint corners[] = {{ink.left, ink.bottom},
                                              {ink.left, ink.top},
                                              {ink.right, ink.bottom},
                                              {ink.right, ink.top}};
                    // An angle of less than 180 degrees is convex, so when the four corners lie in
                    // it the whole box does, and checking the corners is enough.
                    for (const MPoint& corner : corners)
                        EXPECT_EQ(sector(centre), sector(corner)) << where;
                    ++read;
                }
            }
        }
    }
    // Twelve combinations of 80 questions make 960 figures, so this holds only if many of them
    // gave more than one angle label; it guards against the skips above emptying the test.
    EXPECT_GT(read, 1200);
}
