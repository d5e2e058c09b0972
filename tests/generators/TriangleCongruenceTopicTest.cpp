// The topic "Triangle Congruence": saved options and their normalisation (one method always on),
// the preset sub-topics, the dialog, and what its two kinds of questions show and offer.
#include "MTriangleCongruenceGenerator.h"
#include "MTriangleCongruenceOptions.h"
#include "TopicTestSupport.h"

#include "CRuntimeClass.h"
#include "MException.h"
#include "MExpQuestion.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MVerticalList.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QRadioButton>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>

namespace {

const char kClass[] = "MTriangleCongruenceGenerator";
// Compared character for character with the text of a choice, so it must match the generator's
// wording exactly.
const char kNotEnough[] = "Not enough information";

// Returns the input form of one choice as text. Passing answerIndex() gives the correct answer,
// which is how the tests below read it.
QString shownChoice(const MExpQuestion& question, int index)
{
    MMathList choice;
    question.getChoice(index, choice);
    return QString::fromUtf8(choice.inputText().text());
}

// The statement's lines: the figure alone, or the method, a blank line and the figure.
// statement holds the question's statement (a copy) while the lines are read.
const MVerticalList* statementLines(const MExpQuestion& question, MMathList& statement)
{
    statement = question.statement();
    // The result points into the caller's statement, which must outlive it. It is null unless the
    // statement has exactly one item and that item is a vertical list, so callers assert on it
    // before reading lines.
    return statement.count() == 1 && statement.itemAt(0) ? statement.itemAt(0)->verticalList()
                                                         : nullptr;
}

bool statementIsFigure(const MExpQuestion& question)
{
    // A local copy is enough here, because only whether a shape exists leaves the function, not a
    // pointer to it.
    const MMathList statement = question.statement();
    return statement.count() == 1 && statement.itemAt(0) && statement.itemAt(0)->shape();
}

// The cast also accepts classes derived from the general generator, which the preset sub-topics
// rely on. For any other set it gives null.
MTriangleCongruenceGenerator* typed(MGenerator& set)
{
    return dynamic_cast<MTriangleCongruenceGenerator*>(&set);
}

TEST(TriangleCongruenceTopic, NewSetsAskTheFirstKindInFreeResponseAndSaveTheTenDefaults)
{
    std::unique_ptr<MGenerator> set = makeTopicSet(kClass);
    ASSERT_NE(nullptr, set);
    // The list is the version, the question type, the eight methods in the order SSS, SAS, AAS,
    // ASA, HL, LL, HA, LA, and last the kind of question. A new set has every method on and asks
    // the first kind, 0.
    EXPECT_EQ(topicInts({1, 0, 1, 1, 1, 1, 1, 1, 1, 1, 0}), set->optionsData());
    for (const auto& question : makeTopicQuestions(*set, 6, 2)) {
        ASSERT_NE(nullptr, question);
        EXPECT_TRUE(topicQuestionShapeFaults(*question, 435, MQuestion::FreeResponse).isEmpty());
        EXPECT_TRUE(statementIsFigure(*question));
        EXPECT_EQ(480, question->spaceTrailing());
    }
    EXPECT_EQ(CString("Determine if the two triangles are congruent.  If they are, state how you "
                      "know."),
              set->topicDirections());
    EXPECT_EQ(CString("Triangle Congruence: Reason"), set->description());
}

// The sound form: all methods off would leave the second kind without a figure or an
// answer; loading keeps SSS on, as the dialog does, and so does question making from a copy
// typed all off.
TEST(TriangleCongruenceTopic, AllMethodsOffIsNormalisedAndNeverLeavesAQuestionWithoutAMethod)
{
    // In the first two rows no method is on, so SSS, the third value, becomes 1 for either kind.
    // The third row has LA alone, which is enough, so SSS stays off. The last row shows values
    // clamped to 0 or 1: 7, 2 and 5 become 1, but -3 becomes 0 instead of counting as on.
    const struct
    {
        std::initializer_list<qint32> stored;
        std::initializer_list<qint32> normalised;
    } cases[] = {
        {{1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}, {1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 1}},
        {{1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0}},
        {{1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1}, {1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1}},
        {{1, 7, -3, 2, 1, 1, 1, 1, 1, 1, 5}, {1, 1, 0, 1, 1, 1, 1, 1, 1, 1, 1}},
    };
    for (const auto& c : cases) {
        std::unique_ptr<MGenerator> set = makeTopicSet(kClass);
        loadBytes(*set, savedTopicWith(kClass, topicInts(c.stored)));
        EXPECT_EQ(topicInts(c.normalised), set->optionsData());
        // Reading the options back from the dialog must change nothing. A dialog still holding
        // other values than the loaded ones would show up here.
        set->optionsFromDialog();
        EXPECT_EQ(topicInts(c.normalised), set->optionsData());
    }
    std::unique_ptr<MGenerator> set = makeTopicSet(kClass);
    MTriangleCongruenceOptions* dialog = typed(*set)->typedOptions();
    // Writing through the switches changes the fields directly, without the optionsChanged call
    // that would turn SSS back on. This leaves question making to cope with no method at all.
    for (int code = 1; code <= 8; ++code)
        *dialog->methodSwitch(code) = 0;
    dialog->complexity = 1;
    for (const auto& question : makeTopicQuestions(*set, 8, 4)) {
        ASSERT_NE(nullptr, question);
        // Constant 1 of a question holds its method code, where 1 is SSS. The printed line is
        // checked as well, so that the code and the text cannot disagree.
        EXPECT_EQ(1, question->idConst(1)) << "SSS stands in for the methods switched off";
        MMathList statement;
        const MVerticalList* lines = statementLines(*question, statement);
        ASSERT_NE(nullptr, lines);
        EXPECT_EQ("SSS", QString::fromUtf8(lines->lineAt(0)->inputText().text()).toStdString());
    }
}

TEST(TriangleCongruenceTopic, NewerVersionsAreRefusedAndShortListsAreArchiveFaults)
{
    std::unique_ptr<MGenerator> future = makeTopicSet(kClass);
    // Only the leading version number differs from a valid list, so it alone must cause the
    // refusal.
    EXPECT_THROW(
        loadBytes(*future, savedTopicWith(kClass, topicInts({2, 0, 1, 1, 1, 1, 1, 1, 1, 1, 0}))),
        MLoadingFutureVersionException);
    std::unique_ptr<MGenerator> shortened = makeTopicSet(kClass);
    // The version is accepted here, but the list ends after four of its eleven values, which must
    // raise the archive error.
    EXPECT_THROW(loadBytes(*shortened, savedTopicWith(kClass, topicInts({1, 0, 1, 1}))),
                 MArchiveException);
}

TEST(TriangleCongruenceTopic, PresetSubTopicsStartWithTheirMethodsAndTheDialogShowsThem)
{
    const struct
    {
        const char* preset;
        // Method codes run from 1 to 8 in the order of the check box names below, so {3, 4} means
        // AAS and ASA.
        std::set<int> methods;
    } cases[] = {
        {"MSSSSASGenerator", {1, 2}},
        {"MASAAASGenerator", {3, 4}},
        {"MRightTriangleCongruenceGenerator", {5, 6, 7, 8}},
    };
    static const char* const boxes[8] = {"IDC_SSS", "IDC_SAS", "IDC_AAS", "IDC_ASA",
                                         "IDC_HL",  "IDC_LL",  "IDC_HA",  "IDC_LA"};
    for (const auto& c : cases) {
        std::unique_ptr<MGenerator> set = makeTopicSet(c.preset);
        ASSERT_NE(nullptr, set) << c.preset;
        // The set must keep its own class name, not that of the general topic. Both sides are
        // wrapped in CString so that text is compared, not pointers.
        EXPECT_EQ(CString(c.preset), CString(set->runtimeClass()->className()));
        MTriangleCongruenceGenerator* generator = typed(*set);
        ASSERT_NE(nullptr, generator);
        EXPECT_EQ(0, generator->complexity);
        EXPECT_EQ(0, generator->multipleChoice);
        MTriangleCongruenceOptions* dialog = generator->typedOptions();
        // The options go from the generator to the dialog's fields, and updateData(false) then
        // moves them to the check boxes. Both steps must come before the boxes are read.
        set->optionsToDialog();
        dialog->updateData(false);
        for (int code = 1; code <= 8; ++code) {
            const bool on = c.methods.count(code) > 0;
            EXPECT_EQ(on ? 1 : 0, *generator->methodSwitch(code)) << c.preset << " " << code;
            auto* box = dialog->findChild<QCheckBox*>(QString::fromLatin1(boxes[code - 1]));
            ASSERT_NE(nullptr, box);
            EXPECT_EQ(on, box->isChecked()) << c.preset << " " << code;
        }
        // The answers are these methods or "Not enough information".
        for (const auto& question : makeTopicQuestions(*set, 30, 6)) {
            ASSERT_NE(nullptr, question);
            // Code 0 stands for "Not enough information", which may be the answer whichever
            // methods are on.
            const int code = question->idConst(1);
            EXPECT_TRUE(code == 0 || c.methods.count(code) > 0) << c.preset << " " << code;
        }
    }
}

// The method answers of the first kind: the answer and the wrong choices come from the methods
// that may appear, "Not enough information" always among them, each answer about equally often.
TEST(TriangleCongruenceTopic, FirstKindChoicesAreMethodTextsOfTheirFamily)
{
    using V = MTriangleCongruenceValues;
    const struct
    {
        std::initializer_list<TopicOptionSetting<V>> options;
        std::set<std::string> texts;
    } cases[] = {
        // The Easy methods.
        {{{&V::multipleChoice, 1}, {&V::hl, 0}, {&V::ll, 0}, {&V::ha, 0}, {&V::la, 0}},
         {kNotEnough, "SSS", "SAS", "AAS", "ASA"}},
        // HL alone: the right-triangle methods fill the choices, never SSS.
        {{{&V::multipleChoice, 1},
          {&V::sss, 0},
          {&V::sas, 0},
          {&V::aas, 0},
          {&V::asa, 0},
          {&V::ll, 0},
          {&V::ha, 0},
          {&V::la, 0}},
         {kNotEnough, "HL", "LL", "HA", "LA"}},
    };
    for (const auto& c : cases) {
        std::unique_ptr<MGenerator> set = makeTopicSet(kClass);
        // Methods not named in a case stay on by default. The first case switches off the four
        // right-triangle methods and so leaves SSS, SAS, AAS and ASA.
        setTopicOptions<V>(*set, c.options);
        std::map<std::string, int> answers;
        for (const auto& question : makeTopicQuestions(*set, 150, 9)) {
            ASSERT_NE(nullptr, question);
            // As a set, the choices compare without regard to their order. A missing text, an
            // unexpected one or a duplicate that displaces another makes the sets differ.
            std::set<std::string> shown;
            for (int i = 0; i < MExpQuestion::kChoiceCount; ++i)
                shown.insert(shownChoice(*question, i).toStdString());
            EXPECT_EQ(c.texts, shown);
            ++answers[shownChoice(*question, question->answerIndex()).toStdString()];
        }
        // Only the case with SSS checks the spread. Five answers over 150 questions average 30
        // each, and each must come up more than 15 times, half of that.
        if (c.texts.count("SSS")) {
            EXPECT_EQ(5u, answers.size());
            for (const auto& answer : answers)
                EXPECT_GT(answer.second, 15) << answer.first;
        }
    }
}

// Methods that also prove the drawn right triangles congruent are never wrong choices.
TEST(TriangleCongruenceTopic, RightTriangleAnswersNeverOfferTheGeneralMethodsTheyImply)
{
    std::unique_ptr<MGenerator> set =
        makeTopicSet(kClass, TopicStart::Medium, MQuestion::MultipleChoice);
    // LL marks two legs around the right angle, which is already SAS, and equal legs force equal
    // hypotenuses, which gives SSS. HL fixes the third side in the same way. HA has the right
    // angle, an acute angle and a side not between them, which is AAS. Offering one of these
    // beside the answer would give a question two correct choices.
    const std::map<std::string, std::set<std::string>> neverWith = {
        {"HL", {"SSS"}}, {"LL", {"SSS", "SAS"}}, {"HA", {"AAS"}}};
    // Counts the questions a rule applied to, so the test cannot pass merely because HL, LL and HA
    // hardly came up.
    int seen = 0;
    for (const auto& question : makeTopicQuestions(*set, 200, 12)) {
        ASSERT_NE(nullptr, question);
        const std::string answer = shownChoice(*question, question->answerIndex()).toStdString();
        const auto rule = neverWith.find(answer);
        if (rule == neverWith.end())
            continue;
        ++seen;
        for (int i = 0; i < MExpQuestion::kChoiceCount; ++i)
            EXPECT_EQ(0u, rule->second.count(shownChoice(*question, i).toStdString())) << answer;
    }
    EXPECT_GT(seen, 30);
}

TEST(TriangleCongruenceTopic, SecondKindNamesTheMethodAndAsksForCorrespondingParts)
{
    std::unique_ptr<MGenerator> set = makeTopicSet(kClass, TopicStart::Hard);
    int pairs = 0;
    for (const auto& question : makeTopicQuestions(*set, 60, 14)) {
        ASSERT_NE(nullptr, question);
        // The second kind states a method to work with, so code 0 must not occur.
        EXPECT_NE(0, question->idConst(1));
        MMathList statement;
        const MVerticalList* lines = statementLines(*question, statement);
        ASSERT_NE(nullptr, lines);
        // The lines are the method, a blank and the figure, which is why the figure is read at
        // index 2.
        ASSERT_EQ(3, lines->count());
        const QString method = QString::fromUtf8(lines->lineAt(0)->inputText().text());
        EXPECT_EQ(MTriangleCongruenceGenerator::reasonText(question->idConst(1)),
                  CString(method.toUtf8().constData()));
        const MShape* figure = lines->lineAt(2)->itemAt(0)->shape();
        ASSERT_NE(nullptr, figure);
        // A lettered figure whose letters collide is drawn again.
        EXPECT_FALSE(figure->crosses(0, false));
        const QString answer = shownChoice(*question, question->answerIndex());
        // Constant 4 is the number of alternative answers. With 2 the answer text joins them with
        // " or ".
        const int alternatives = question->idConst(4);
        EXPECT_EQ(alternatives == 2, answer.contains(QLatin1String(" or ")))
            << answer.toStdString();
        // Each alternative names two corresponding parts, so one alternative gives 2 matches of
        // "segment" or "angle" followed by a capital letter, and two give 4.
        EXPECT_EQ(2 * alternatives,
                  answer.count(QRegularExpression(QStringLiteral("(segment|angle) [A-Z]"))))
            << answer.toStdString();
        pairs += alternatives == 2 ? 1 : 0;
    }
    // Makes sure the sample really contains answers with two alternatives, so both sides of the
    // checks above are used.
    EXPECT_GT(pairs, 5);
    EXPECT_EQ(CString("State what additional information is required in order to know that the "
                      "triangles are congruent for the reason given."),
              set->topicDirections());
    EXPECT_EQ(CString("Triangle Congruence: State Information Required"), set->description());
}

TEST(TriangleCongruenceTopic, MultipleChoiceRaisesTheTrailingSpaceAndKeepsItForFreeResponse)
{
    std::unique_ptr<MGenerator> set =
        makeTopicSet(kClass, TopicStart::Defaults, MQuestion::MultipleChoice);
    for (const auto& question : makeTopicQuestions(*set, 3, 5)) {
        ASSERT_NE(nullptr, question);
        EXPECT_EQ(MQuestion::MultipleChoice, question->answerFormat());
        EXPECT_EQ(400, question->spaceTrailing());
    }
    // The same set is switched back on purpose. It keeps the 400 it took on for multiple choice,
    // while a new free-response set has 480.
    set->setAnswerFormat(MQuestion::FreeResponse);
    for (const auto& question : makeTopicQuestions(*set, 3, 5))
        EXPECT_EQ(400, question->spaceTrailing());
}

TEST(TriangleCongruenceTopic, TheDialogKeepsOneMethodAndItsPresetsSetMethodsAndKind)
{
    MTriangleCongruenceGenerator set;
    MTriangleCongruenceOptions* dialog = set.typedOptions();
    ASSERT_NE(nullptr, dialog->form());
    EXPECT_EQ(QStringLiteral("Triangle Congruence"), dialog->windowTitle());
    const struct
    {
        const char* name;
        const char* caption;
    } boxes[] = {
        {"IDC_SSS", "SSS"},
        {"IDC_SAS", "SAS"},
        {"IDC_AAS", "AAS"},
        {"IDC_ASA", "ASA"},
        {"IDC_HL", "HL   (hypotenuse - leg)"},
        {"IDC_LL", "LL    (leg - leg)"},
        {"IDC_HA", "HA   (hypotenuse - angle)"},
        {"IDC_LA", "LA   (leg - angle)"},
    };
    for (const auto& b : boxes) {
        auto* box = dialog->findChild<QCheckBox*>(QString::fromLatin1(b.name));
        ASSERT_NE(nullptr, box) << b.name;
        EXPECT_EQ(QString::fromLatin1(b.caption), box->text());
        box->setChecked(false);
    }
    // With every box cleared, this call must restore SSS both in the field and on the screen; the
    // two checks that follow cover one each.
    dialog->optionsChanged();
    EXPECT_EQ(1, dialog->sss);
    EXPECT_TRUE(dialog->findChild<QCheckBox*>(QStringLiteral("IDC_SSS"))->isChecked());

    auto* second = dialog->findChild<QRadioButton*>(QStringLiteral("IDC_RADIO2"));
    ASSERT_NE(nullptr, second);
    EXPECT_EQ(QStringLiteral("State what information is needed to prove triangles congruent "
                             "using the given method"),
              second->text());
    dialog->setEasyOptions();
    // The expected list begins with the version, which the dialog does not hold. mid(4) drops that
    // first 4-byte number and leaves ten values to compare with the dialog's ten fields.
    EXPECT_EQ(topicInts({1, 0, 1, 1, 1, 1, 0, 0, 0, 0, 0}).mid(4),
              topicInts({dialog->multipleChoice, dialog->sss, dialog->sas, dialog->aas, dialog->asa,
                         dialog->hl, dialog->ll, dialog->ha, dialog->la, dialog->complexity}));
    // Set to 1 first, because a preset that wrongly reset the question type to 0 would otherwise
    // go unnoticed.
    dialog->multipleChoice = 1;
    dialog->setHardOptions();
    EXPECT_EQ(1, dialog->multipleChoice) << "presets never touch the question type";
    EXPECT_EQ(1, dialog->complexity);
    // The hard preset has to turn the four right-triangle methods back on after the easy one
    // switched them off.
    for (int code = 1; code <= 8; ++code)
        EXPECT_EQ(1, *dialog->methodSwitch(code));
}

} // namespace
