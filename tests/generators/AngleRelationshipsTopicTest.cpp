// The topic "Angle Relationships": saved options and their normalisation, the naming directions,
// the preset sub-topics, and what its questions draw and offer.
#include "MAngleRelationshipsGenerator.h"
#include "MAngleRelationshipsOptions.h"
#include "TopicTestSupport.h"

#include "CRuntimeClass.h"
#include "MException.h"
#include "MExpQuestion.h"
#include "MMathList.h"
#include "MPresetGenerator.h"

#include <QAbstractButton>
#include <QLabel>
#include <QSlider>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The runtime class name. makeTopicSet creates a generator from it, and savedTopicWith builds a
// saved topic of that class around a hand-written option list.
const char kClass[] = "MAngleRelationshipsGenerator";

QByteArray optionBytes(std::initializer_list<qint32> values)
{
    return topicInts(values);
}

// Every question of the set over the seeds: its relationship (second identity value).
std::vector<int> drawnRelationships(MGenerator& set, int count, quint32 seed)
{
    std::vector<int> codes;
    // A question that could not be made counts as -1. Relationship codes run from 1 to 7, so a
    // missing question fails the caller's comparison instead of being dereferenced here.
    for (const auto& question : makeTopicQuestions(set, count, seed))
        codes.push_back(question ? question->idConst(1) : -1);
    return codes;
}

TEST(AngleRelationshipsTopic, NewSetsSaveVersionOneAndTheElevenDefaults)
{
    std::unique_ptr<MGenerator> set = makeTopicSet(kClass);
    ASSERT_NE(nullptr, set);
    // The saved order is the version, multiple choice, the size position, the question kind (0 to
    // 2), simple diagrams, then the seven relationship switches in code order. The lists in the
    // tests below rely on these positions.
    EXPECT_EQ(optionBytes({1, 0, 2, 0, 0, 1, 1, 1, 1, 1, 1, 1}), set->optionsData());
    EXPECT_EQ(CString("DIRECTIONS NOT SET"), set->topicDirections());
    EXPECT_EQ(CString("Angle Relationships"), set->description());
    std::unique_ptr<MGenerator> copy = makeTopicSet(kClass);
    loadBytes(*copy, savedBytes(*set));
    EXPECT_EQ(set->optionsData(), copy->optionsData());
}

TEST(AngleRelationshipsTopic, DamagedListsAreNormalisedAndNeverDrawFromAnEmptySet)
{
    // Each row pairs a stored list with what must be saved again after loading. In the second row
    // the switches -1, -4 and 2 become 0, 0 and 1: a negative value counts as off, not as
    // non-zero. One switch is then still on, so complementary is not brought back.
    const struct
    {
        std::initializer_list<qint32> stored;
        std::initializer_list<qint32> normalised;
    } cases[] = {
        // All seven relationships off: complementary angles come back, as the dialog keeps them.
        {{1, 0, 2, 1, 0, 0, 0, 0, 0, 0, 0, 0}, {1, 0, 2, 1, 0, 1, 0, 0, 0, 0, 0, 0}},
        // Kinds and switches out of range are clamped; a size position outside the slider stays.
        {{1, 3, 99, 7, 5, -1, -4, 2, 0, 0, 0, 0}, {1, 1, 99, 2, 1, 0, 0, 1, 0, 0, 0, 0}},
        {{1, 0, 0, -2, 0, 0, 0, 0, 0, 0, 0, 9}, {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}},
    };
    for (const auto& c : cases) {
        std::unique_ptr<MGenerator> set = makeTopicSet(kClass);
        loadBytes(*set, savedTopicWith(kClass, optionBytes(c.stored)));
        EXPECT_EQ(optionBytes(c.normalised), set->optionsData());
        // The dialog took the normalised values.
        set->optionsFromDialog();
        EXPECT_EQ(optionBytes(c.normalised), set->optionsData());
        // Matching lists alone would not show that the options are usable, so each normalised set
        // also has to produce six valid questions.
        for (const auto& question : makeTopicQuestions(*set, 6, 3)) {
            ASSERT_NE(nullptr, question);
            EXPECT_FALSE(question->hasInvalidPart());
        }
    }
    // With every switch off the questions are the one relationship kept.
    std::unique_ptr<MGenerator> set = makeTopicSet(kClass);
    // Loading turns the first switch back on, so each of the eight questions drawn must have code
    // 1.
    loadBytes(*set, savedTopicWith(kClass, optionBytes({1, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0})));
    for (int code : drawnRelationships(*set, 8, 5))
        EXPECT_EQ(1, code);
}

TEST(AngleRelationshipsTopic, NewerVersionsAreRefusedAndShortListsAreArchiveFaults)
{
    std::unique_ptr<MGenerator> future = makeTopicSet(kClass);
    // Only the leading version differs from the default list, so the exception can come from
    // nothing but the 2.
    EXPECT_THROW(loadBytes(*future, savedTopicWith(
                                        kClass, optionBytes({2, 0, 2, 0, 0, 1, 1, 1, 1, 1, 1, 1}))),
                 MLoadingFutureVersionException);
    std::unique_ptr<MGenerator> shortened = makeTopicSet(kClass);
    // The version is acceptable here, so loading gets past that check and runs out of data: four
    // values are stored where twelve are expected.
    EXPECT_THROW(loadBytes(*shortened, savedTopicWith(kClass, optionBytes({1, 0, 2, 0}))),
                 MArchiveException);
}

TEST(AngleRelationshipsTopic, NamingDirectionsListTheSwitchesThatAreOn)
{
    // Default-constructed values have all seven switches on, which gives the full list of names in
    // code order.
    MAngleRelationshipsValues values;
    EXPECT_EQ(CString("Name the relationship: complementary, linear pair, vertical, adjacent, "
                      "alternate interior, corresponding, or alternate exterior."),
              MAngleRelationshipsGenerator::namingDirections(values));
    values = MAngleRelationshipsValues();
    // relationshipSwitch returns a pointer to the switch for a code counted from 1, so this loop
    // leaves only vertical (3) on.
    for (int code = 1; code <= 7; ++code)
        *values.relationshipSwitch(code) = code == 3 ? 1 : 0;
    EXPECT_EQ(CString("Name the relationship: vertical."),
              MAngleRelationshipsGenerator::namingDirections(values));
    // With two names the comma before "or" stays, while the single name above has neither comma
    // nor "or".
    values.useCorresponding = 1;
    EXPECT_EQ(CString("Name the relationship: vertical, or corresponding."),
              MAngleRelationshipsGenerator::namingDirections(values));
}

TEST(AngleRelationshipsTopic, PresetSubTopicsStartWithTheirOneRelationship)
{
    const struct
    {
        const char* preset;
        int kind;
        int code;
    } cases[] = {
        {"MComplementaryAnglesGenerator", 1, 1},
        {"MLinearPairAnglesGenerator", 1, 2},
        {"MVerticalAnglesGenerator", 2, 3},
        {"MAdjacentAnglesGenerator", 1, 4},
    };
    for (const auto& c : cases) {
        std::unique_ptr<MGenerator> set = makeTopicSet(c.preset);
        ASSERT_NE(nullptr, set) << c.preset;
        // The preset must report its own class name, not that of the general topic, although the
        // cast below shows it derives from that generator.
        EXPECT_EQ(CString(c.preset), CString(set->runtimeClass()->className())) << c.preset;
        auto* typed = dynamic_cast<MAngleRelationshipsGenerator*>(set.get());
        ASSERT_NE(nullptr, typed) << c.preset;
        EXPECT_EQ(c.kind, typed->questionKind) << c.preset;
        EXPECT_EQ(0, typed->simpleDiagrams) << c.preset;
        for (int code : drawnRelationships(*set, 6, 7))
            EXPECT_EQ(c.code, code) << c.preset;
    }
}

TEST(AngleRelationshipsTopic, SwitchedOffRelationshipsAreNeverDrawnButMayBeWrongNames)
{
    std::unique_ptr<MGenerator> set =
        makeTopicSet(kClass, TopicStart::Easy, MQuestion::MultipleChoice);
    // Gathered over all 36 questions, because a single question need not offer a transversal name
    // among its choices.
    bool transversalNameOffered = false;
    for (quint32 seed = 1; seed <= 12; ++seed) {
        for (const auto& question : makeTopicQuestions(*set, 3, seed)) {
            ASSERT_NE(nullptr, question);
            // The Easy start draws only codes 1 to 4. A transversal name found below is therefore
            // always a wrong choice, never the answer.
            EXPECT_GE(question->idConst(1), 1);
            EXPECT_LE(question->idConst(1), 4);
            for (int i = 0; i < MExpQuestion::kChoiceCount; ++i) {
                const QString text = topicChoiceText(*question, i);
                transversalNameOffered = transversalNameOffered ||
                                         text == QLatin1String("corresponding") ||
                                         text.startsWith(QLatin1String("alternate"));
                // Complementary and linear-pair angles are adjacent too: never a wrong name.
                if (question->idConst(1) <= 2 && i != question->answerIndex()) {
                    EXPECT_NE(QLatin1String("adjacent"), text);
                }
            }
        }
    }
    EXPECT_TRUE(transversalNameOffered);
}

TEST(AngleRelationshipsTopic, IdentityValuesAndMeasureAnswers)
{
    std::unique_ptr<MGenerator> set =
        makeTopicSet(kClass, TopicStart::Medium, MQuestion::MultipleChoice);
    for (const auto& question : makeTopicQuestions(*set, 24, 11)) {
        ASSERT_NE(nullptr, question);
        EXPECT_EQ(446, question->idConst(0));
        const int code = question->idConst(1);
        const int smaller = question->idConst(2);
        // Values 2 and 3 hold the two measures in ascending order, and value 4 is the one the
        // answer is worked out from. For adjacent angles of 40 and 65 with a = 40, the answer must
        // be 65°.
        const int larger = question->idConst(3);
        const int a = question->idConst(4);
        EXPECT_LE(smaller, larger);
        EXPECT_TRUE(a == smaller || a == larger) << a;
        const QString answer = topicChoiceText(*question, question->answerIndex());
        // Drops the last character, the degree sign, before converting: "55°" gives 55. Text that
        // is not a number would give 0.
        const int b = answer.left(answer.size() - 1).toInt();
        EXPECT_TRUE(answer.endsWith(QChar(0x00B0))) << answer.toStdString();
        if (code == 1)
            EXPECT_EQ(90, a + b);
        else if (code == 2)
            EXPECT_EQ(180, a + b);
        else if (code == 4)
            EXPECT_EQ(a == smaller ? larger : smaller, b);
        else
            EXPECT_EQ(a, b);
        EXPECT_EQ(0, question->idConst(5));
    }
}

TEST(AngleRelationshipsTopic, SolveQuestionsAtTheSmallestRangeDivideTheLargestMeasureByTwo)
{
    std::unique_ptr<MGenerator> set = makeTopicSet(kClass, TopicStart::Hard);
    auto* typed = dynamic_cast<MAngleRelationshipsGenerator*>(set.get());
    ASSERT_NE(nullptr, typed);
    // These edits go to the options object behind the dialog. The set takes them over only with
    // optionsFromDialog, which must run before any question is made.
    typed->typedOptions()->numberSize = 0;
    // The loop starts at 2, so complementary keeps the setting of the Hard start; adjacent (4) is
    // switched off.
    for (int code = 2; code <= 7; ++code)
        *typed->typedOptions()->relationshipSwitch(code) = code == 4 ? 0 : 1;
    set->optionsFromDialog();
    for (const auto& question : makeTopicQuestions(*set, 20, 13)) {
        ASSERT_NE(nullptr, question);
        const int x = question->idConst(4);
        // In solve questions value 4 is x itself, not a measure. The division is between integers,
        // so a larger measure of 130 gives x = 65, and so would 131.
        EXPECT_EQ(question->idConst(3) / 2, x);
        EXPECT_EQ(QString::number(x), topicChoiceText(*question, question->answerIndex()));
    }
    // Read after questions were made, since a new set still reports "DIRECTIONS NOT SET".
    EXPECT_EQ(CString("Find the value of x."), set->topicDirections());
}

TEST(AngleRelationshipsTopic, TheDialogKeepsOneRelationshipAndShowsTheRange)
{
    MAngleRelationshipsGenerator set;
    MAngleRelationshipsOptions* dialog = set.typedOptions();
    // The controls are looked up by object name among the dialog's children, so the form has to
    // exist before the findChild calls.
    ASSERT_NE(nullptr, dialog->form());
    for (const char* name :
         {"IDC_COMPLEMENTARY", "IDC_SUPPLEMENTARY", "IDC_VERTICAL", "IDC_ADJACENT",
          "IDC_ALTINTERIOR", "IDC_CORRESPONDING", "IDC_ALTEXTERIOR"}) {
        auto* box = dialog->findChild<QAbstractButton*>(QString::fromLatin1(name));
        ASSERT_NE(nullptr, box) << name;
        box->setChecked(false);
    }
    auto* slider = dialog->findChild<QSlider*>(QStringLiteral("numRange"));
    ASSERT_NE(nullptr, slider);
    slider->setValue(3);
    // Processes the changed controls in one go: with all seven boxes cleared it turns
    // complementary back on, and it writes the range for slider position 3 into the label.
    dialog->optionsChanged();
    // The stored value and the check box must agree; otherwise the dialog would show a different
    // choice from the one it keeps.
    EXPECT_EQ(1, dialog->useComplementary);
    EXPECT_TRUE(
        dialog->findChild<QAbstractButton*>(QStringLiteral("IDC_COMPLEMENTARY"))->isChecked());
    auto* label = dialog->findChild<QLabel*>(QStringLiteral("rangeLabel"));
    ASSERT_NE(nullptr, label);
    // The bytes C2 B1 are the UTF-8 form of ±. The literal is split because 8 is a hexadecimal
    // digit and would otherwise be read as part of the \xB1 escape.
    EXPECT_EQ(QString::fromUtf8("\xC2\xB1"
                                "8"),
              label->text());
}

} // namespace
