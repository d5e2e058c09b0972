// The export record of a question set for the online service: its JSON and preferences as the
// service receives them, and the two checks that run over the records before posting.
#include "MPlenartQuestion.h"
#include "MPlenartQuestionPart.h"
#include "MPlenartQuestionSet.h"

#include "MFigurePreferences.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MPrintable.h"
#include "MTextPreferences.h"
#include "TestSigningKey.h"

#include <gtest/gtest.h>

#include <QJsonArray>

#include <limits>

namespace {

// Puts back the notation and line preferences a test changes.
class NotationScope
{
public:
    // Reads the four preferences at construction, so an instance must be declared before the first
    // setter call of the test. Declared later, it would save and put back values the test had
    // already changed.
    NotationScope()
        : m_greatInt(MTextPreferences::greatIntStyle()),
          m_combinatorics(MTextPreferences::combinatoricsStyle()),
          m_vector(MTextPreferences::vectorStyle()),
          m_thickness(MFigurePreferences::lineThicknessFactor())
    {
    }
    // The preferences are static and outlive the test. Without this, tests run later in the same
    // process would see the values of the last table row: styles 2, 1 and 1 and a thickness factor
    // of 1.5.
    ~NotationScope()
    {
        MTextPreferences::setGreatIntStyle(m_greatInt);
        MTextPreferences::setCombinatoricsStyle(m_combinatorics);
        MTextPreferences::setVectorStyle(m_vector);
        MFigurePreferences::setLineThicknessFactor(m_thickness);
    }

private:
    int m_greatInt, m_combinatorics, m_vector;
    double m_thickness;
};

// Builds the smallest record these tests need. The tests never delete what it returns; they hand
// it straight to a set. Passing false for distinct marks a question whose choices are equal, which
// listFreeResponseOnly picks out.
MPlenartQuestion* textRecord(const char* statement, qint32 identity, bool distinct = true)
{
    auto* record = new MPlenartQuestion;
    // One math object with text gives a body written as Html, which the order test reads back. An
    // empty list would give an image instead.
    record->setBody(
        new MPlenartQuestionPart(MMathList{MMathObject(statement)}, MPrintable::FormatShorter));
    // Only the first of the six identity values varies. The other five stay zero, and the keys
    // built by hand in the grouping test rely on that.
    record->setIdConsts(identity, 0, 0, 0, 0, 0);
    record->setAnswerIndex(0);
    record->choicesDistinct = distinct;
    return record;
}

// List equality depends on order, so both sides are sorted the same way. Expected lists must be
// sorted too, either as written or by a sort call.
QStringList sortedKeys(const QJsonObject& object)
{
    QStringList keys = object.keys();
    keys.sort();
    return keys;
}

} // namespace

// With no questions, the six fixed members are still written, even those that hold nothing but an
// empty array or a zero.
TEST(QuestionSetExport, EmptySetWritesTheFixedMembers)
{
    MPlenartQuestionSet set;
    set.className = "MSlopeGenerator";
    set.description = "Slope";
    set.directions = "Find the slope.";
    // The length is given because the first byte is zero; read as a plain C string, the array
    // would come out empty.
    set.settings = QByteArray("\x00\x01\xfe\xff", 4);
    const QJsonObject json = set.toJson();
    EXPECT_EQ(sortedKeys(json), QStringList({"ClassName", "Description", "Directions",
                                             "Preferences", "Question", "Settings"}));
    EXPECT_EQ(json.value("ClassName").toString(), QString("MSlopeGenerator"));
    EXPECT_EQ(json.value("Description").toString(), QString("Slope"));
    EXPECT_EQ(json.value("Directions").toString(), QString("Find the slope."));
    // Base64 in its URL alphabet without padding. The bytes 00 01 FE FF split into six-bit values
    // 0, 0, 7, 62, 63 and 48, giving A, A, H, -, _ and w. The standard alphabet would write + and
    // / for 62 and 63 and end in two equals signs.
    EXPECT_EQ(json.value("Settings").toString(), QString("AAH-_w"));
    // toArray() gives an empty array for a missing or wrongly typed member as well, so the size
    // check alone would not show that the member exists.
    EXPECT_TRUE(json.value("Question").isArray());
    EXPECT_EQ(json.value("Question").toArray().size(), 0);
    // A mode of zero writes no NoneOfThese member, while NumChoices is written even when it is 0.
    EXPECT_EQ(json.value("Preferences").toObject(), QJsonObject({{"NumChoices", 0}}));
}

// Which optional members appear, one row per case.
TEST(QuestionSetExport, OptionalMembersAppearOnlyWhenTheyHoldSomething)
{
    struct Case
    {
        bool modified;
        const char* originalProduct;
        int additional;
        QStringList extraKeys;
    };
    const Case cases[] = {
        {false, "", 0, {}},
        {true, "", 0, {"ModifiedByUser"}},
        {false, "GEO2", 0, {"OriginalProduct"}},
        {false, "", 2, {"AdditionalQuestions"}},
        {true, "GEO2", 1, {"AdditionalQuestions", "ModifiedByUser", "OriginalProduct"}},
    };
    for (const Case& c : cases) {
        MPlenartQuestionSet set;
        set.modifiedByUser = c.modified;
        set.originalProduct = c.originalProduct;
        set.questions.append(textRecord("a", 1));
        for (int i = 0; i < c.additional; ++i)
            set.appendAdditionalQuestion(textRecord("b", 100 + i));
        const QJsonObject json = set.toJson();
        QStringList expected = {"ClassName",   "Description", "Directions",
                                "Preferences", "Question",    "Settings"};
        // The extra keys are appended at the end, so the list must be sorted again:
        // AdditionalQuestions, for one, belongs before ClassName.
        expected += c.extraKeys;
        expected.sort();
        EXPECT_EQ(sortedKeys(json), expected) << c.originalProduct << c.additional;
        if (c.modified) {
            EXPECT_EQ(json.value("ModifiedByUser"), QJsonValue(true));
        }
        // Tests the first character, so the rows with an empty string skip the check; for them the
        // key comparison above already requires the member to be absent.
        if (*c.originalProduct) {
            EXPECT_EQ(json.value("OriginalProduct").toString(), QString(c.originalProduct));
        }
        EXPECT_EQ(json.value("Question").toArray().size(), 1);
        if (c.additional > 0) {
            const QJsonArray more = json.value("AdditionalQuestions").toArray();
            // Stops the test on a wrong size, so that the loop below compares only entries that
            // exist.
            ASSERT_EQ(more.size(), c.additional);
            // In the order they were accepted, each the record's own JSON.
            for (int i = 0; i < c.additional; ++i)
                EXPECT_EQ(more.at(i).toObject(), set.additionalQuestions.at(i)->toJson());
        }
    }
}

TEST(QuestionSetExport, QuestionsKeepTheirListOrder)
{
    MPlenartQuestionSet set;
    set.questions = {textRecord("first", 1), textRecord("second", 2), textRecord("third", 3)};
    const QJsonArray questions = set.toJson().value("Question").toArray();
    // A wrong size ends the test here instead of adding three misleading order failures.
    ASSERT_EQ(questions.size(), 3);
    const char* expected[] = {"first", "second", "third"};
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(questions.at(i).toObject().value("Body").toObject().value("Html").toString(),
                  QString(expected[i]));
}

// The preferences object as the usage flags and the preferences in force decide it.
TEST(QuestionSetExport, PreferencesTravelOnlyWithTheSetsThatUseThem)
{
    NotationScope restore;
    struct Case
    {
        // The rows fill these fields by position. A field added or moved here needs the same
        // change in every row, and neighbouring fields of one type can be swapped without a
        // compiler error.
        qint32 numChoices;
        qint32 noneOfThese;
        bool greatest, combinatorics, vectors, figures;
        int greatIntStyle, combinatoricsStyle, vectorStyle;
        double thickness;
        QJsonObject expected;
    };
    // A style is written only when its usage flag is set, and a number outside the known ones
    // becomes Unknown. Thickness is written as a whole percentage in a string. The factors 1.125,
    // 0.375 and -0.125 are exact in binary, so 112.5, 37.5 and -12.5 are true halves and become
    // 113, 38 and -13. Rounding to even would give 112, and adding a half and taking the floor
    // would give -12.
    const Case cases[] = {
        {4, 0, false, false, false, false, 1, 0, 0, 1.0, {{"NumChoices", 4}}},
        {5,
         1,
         false,
         false,
         false,
         false,
         1,
         0,
         0,
         1.0,
         {{"NumChoices", 5}, {"NoneOfThese", "Sometimes"}}},
        {5,
         2,
         false,
         false,
         false,
         false,
         1,
         0,
         0,
         1.0,
         {{"NumChoices", 5}, {"NoneOfThese", "Always"}}},
        {5,
         7,
         false,
         false,
         false,
         false,
         1,
         0,
         0,
         1.0,
         {{"NumChoices", 5}, {"NoneOfThese", "Unknown"}}},
        {3,
         0,
         true,
         false,
         false,
         false,
         1,
         0,
         0,
         1.0,
         {{"NumChoices", 3}, {"GreatestIntStyle", "SingleBracket"}}},
        {3,
         0,
         true,
         false,
         false,
         false,
         2,
         0,
         0,
         1.0,
         {{"NumChoices", 3}, {"GreatestIntStyle", "HollowBracket"}}},
        {3,
         0,
         true,
         false,
         false,
         false,
         3,
         0,
         0,
         1.0,
         {{"NumChoices", 3}, {"GreatestIntStyle", "Floor"}}},
        {3,
         0,
         true,
         false,
         false,
         false,
         0,
         0,
         0,
         1.0,
         {{"NumChoices", 3}, {"GreatestIntStyle", "Unknown"}}},
        {3,
         0,
         false,
         true,
         false,
         false,
         1,
         0,
         0,
         1.0,
         {{"NumChoices", 3}, {"CombinatoricsStyle", "Subscript"}}},
        {3,
         0,
         false,
         true,
         false,
         false,
         1,
         1,
         0,
         1.0,
         {{"NumChoices", 3}, {"CombinatoricsStyle", "Function"}}},
        {3,
         0,
         false,
         true,
         false,
         false,
         1,
         2,
         0,
         1.0,
         {{"NumChoices", 3}, {"CombinatoricsStyle", "Unknown"}}},
        {3,
         0,
         false,
         false,
         true,
         false,
         1,
         0,
         0,
         1.0,
         {{"NumChoices", 3}, {"VectorNotationStyle", "Bold"}}},
        {3,
         0,
         false,
         false,
         true,
         false,
         1,
         0,
         1,
         1.0,
         {{"NumChoices", 3}, {"VectorNotationStyle", "Arrow"}}},
        {3,
         0,
         false,
         false,
         true,
         false,
         1,
         0,
         5,
         1.0,
         {{"NumChoices", 3}, {"VectorNotationStyle", "Unknown"}}},
        {3,
         0,
         false,
         false,
         false,
         true,
         1,
         0,
         0,
         1.0,
         {{"NumChoices", 3}, {"LineThicknessFactor", "100"}}},
        {3,
         0,
         false,
         false,
         false,
         true,
         1,
         0,
         0,
         1.25,
         {{"NumChoices", 3}, {"LineThicknessFactor", "125"}}},
        // Halves round away from zero.
        {3,
         0,
         false,
         false,
         false,
         true,
         1,
         0,
         0,
         1.125,
         {{"NumChoices", 3}, {"LineThicknessFactor", "113"}}},
        {3,
         0,
         false,
         false,
         false,
         true,
         1,
         0,
         0,
         0.375,
         {{"NumChoices", 3}, {"LineThicknessFactor", "38"}}},
        {3,
         0,
         false,
         false,
         false,
         true,
         1,
         0,
         0,
         -0.125,
         {{"NumChoices", 3}, {"LineThicknessFactor", "-13"}}},
        // A factor that is no number writes the normal thickness rather than garbage.
        {3,
         0,
         false,
         false,
         false,
         true,
         1,
         0,
         0,
         std::numeric_limits<double>::quiet_NaN(),
         {{"NumChoices", 3}, {"LineThicknessFactor", "100"}}},
        {2,
         2,
         true,
         true,
         true,
         true,
         2,
         1,
         1,
         1.5,
         {{"NumChoices", 2},
          {"NoneOfThese", "Always"},
          {"GreatestIntStyle", "HollowBracket"},
          {"CombinatoricsStyle", "Function"},
          {"VectorNotationStyle", "Arrow"},
          {"LineThicknessFactor", "150"}}},
    };
    // Counts from 0 and serves only to name the failing row in the messages.
    int row = 0;
    for (const Case& c : cases) {
        // All four preferences are set for each row, so nothing carries over from the row before.
        // They must be in force before preferencesJson() is called.
        MTextPreferences::setGreatIntStyle(c.greatIntStyle);
        MTextPreferences::setCombinatoricsStyle(c.combinatoricsStyle);
        MTextPreferences::setVectorStyle(c.vectorStyle);
        MFigurePreferences::setLineThicknessFactor(c.thickness);
        MPlenartQuestionSet set;
        set.numChoices = c.numChoices;
        set.noneOfTheseMode = c.noneOfThese;
        set.usesGreatestInteger = c.greatest;
        set.usesCombinatorics = c.combinatorics;
        set.usesVectors = c.vectors;
        set.usesFigures = c.figures;
        EXPECT_EQ(set.preferencesJson(), c.expected) << "row " << row;
        // The same object must arrive through the full export, not just from the direct call.
        EXPECT_EQ(set.toJson().value("Preferences").toObject(), c.expected) << "row " << row;
        ++row;
    }
}

// Positions run on through the sets; constructions and questions with equal choices are listed.
TEST(QuestionSetExport, FreeResponseOnlyQuestionsAreListedByAssignmentPosition)
{
    // Positions are 1 to 3 here, 4 and 5 in the construction set, and 6 and 7 in the last. Listed
    // are 2 for its equal choices, 4 and 5 for their class, and 7 for its equal choices; 6 is not,
    // as its class name differs in one letter's case.
    MPlenartQuestionSet slope;
    slope.className = "MSlopeGenerator";
    slope.questions = {textRecord("a", 1), textRecord("b", 2, false), textRecord("c", 3)};
    MPlenartQuestionSet construction;
    construction.className = "MConstructMediansGenerator";
    construction.questions = {textRecord("d", 4), textRecord("e", 5)};
    MPlenartQuestionSet almost;
    // The class names are compared with case.
    almost.className = "MConstructmediansGenerator";
    almost.questions = {textRecord("f", 6), textRecord("g", 7, false)};
    // Additional questions are not counted.
    almost.appendAdditionalQuestion(textRecord("h", 8, false));

    QStringList list;
    // Passed by reference through all the sets and raised before use, so starting at 0 makes the
    // first question number 1. The sets must be visited in assignment order.
    int counter = 0;
    for (const MPlenartQuestionSet* set : {&slope, &construction, &almost})
        set->listFreeResponseOnly(list, counter);
    EXPECT_EQ(list, QStringList({"2", "4", "5", "7"}));
    // Stays at 7 although the last set also holds an additional question with equal choices.
    EXPECT_EQ(counter, 7);

    // Every construction topic's questions are listed.
    const char* constructions[] = {
        "MConstructLineSegmentsGenerator", "MConstructMediansGenerator",
        "MConstructPerpBisectorGenerator", "MConstructTrianglesGenerator",
        "MConstructAltitudesGenerator",    "MConstructAngleBisectorGenerator",
        "MConstructAnglesGenerator",       "MConstructCirclesGenerator"};
    for (const char* name : constructions) {
        MPlenartQuestionSet set;
        set.className = name;
        // The choices are distinct, so only the class name can put this question on the list.
        set.questions = {textRecord("x", 1)};
        QStringList listed;
        // Starting at 10 shows that numbering continues from the caller's count: the single
        // question becomes 11.
        int count = 10;
        set.listFreeResponseOnly(listed, count);
        EXPECT_EQ(listed, QStringList({"11"})) << name;
    }
}

// Equal identity values are the same question only under equal option bytes.
TEST(QuestionSetExport, IdentityGroupingNeedsEqualOptionsAndIdentity)
{
    MPlenartQuestionSet first;
    first.settings = "options-A";
    first.questions = {textRecord("a", 7), textRecord("b", 8), textRecord("c", 7)};
    MPlenartQuestionSet sameOptions;
    sameOptions.settings = "options-A";
    sameOptions.questions = {textRecord("d", 8), textRecord("e", 9)};
    MPlenartQuestionSet otherOptions;
    otherOptions.settings = "options-B";
    otherOptions.questions = {textRecord("f", 7)};
    otherOptions.appendAdditionalQuestion(textRecord("g", 9));

    // One table and one counter serve all three sets, which is how questions from different sets
    // come together under one key.
    MPlenartQuestionSet::IdentityTable table;
    int counter = 0;
    for (const MPlenartQuestionSet* set : {&first, &sameOptions, &otherOptions})
        set->groupByIdentity(table, counter);
    EXPECT_EQ(counter, 6);

    // The key is the option bytes followed by the 24 identity bytes, built here by hand.
    auto key = [](const char* options, qint32 identity) {
        // The identity goes in lowest byte first, so 7 becomes 07 00 00 00, and the 20 zero bytes
        // stand for the other five values. Since the identity part has a fixed length, differing
        // options cannot blur into it.
        QByteArray bytes(options);
        for (int shift = 0; shift < 32; shift += 8)
            bytes.append(char((quint32(identity) >> shift) & 0xFF));
        return bytes + QByteArray(20, '\0');
    };
    // Positions in a group ascend, and a question without a match keeps a group of its own, as 5
    // and 6 do. The additional question with identity 9 under options-B gets no entry and no
    // position.
    const MPlenartQuestionSet::IdentityTable expected = {
        {key("options-A", 7), {1, 3}},
        {key("options-A", 8), {2, 4}},
        {key("options-A", 9), {5}},
        {key("options-B", 7), {6}},
    };
    EXPECT_EQ(table, expected);
}

TEST(QuestionSetExport, ImagesOfPrintedAndAdditionalQuestionsAreCollected)
{
    // Declared first, so the key is in place before any image is made and is removed only after
    // the set is destroyed.
    TestSigningKeyScope key;
    MPlenartQuestionSet set;
    set.questions = {textRecord("a", 1)};
    auto* pictured = new MPlenartQuestion;
    // An empty list has no text to show: its content is an image.
    pictured->setBody(new MPlenartQuestionPart(MMathList(), MPrintable::FormatShorter));
    set.appendAdditionalQuestion(pictured);
    // A null record is ignored, which the size of 1 below confirms.
    set.appendAdditionalQuestion(nullptr);
    ASSERT_EQ(set.additionalQuestions.size(), 1);

    QHash<QByteArray, MPlenartImage*> images;
    set.collectImages(images);
    // The text question adds no image. Stopping here on an empty table matters, because begin()
    // could not be dereferenced.
    ASSERT_EQ(images.size(), 1);
    // The table holds the body's own image pointer, not a copy.
    EXPECT_EQ(images.begin().value(), pictured->body()->image());
    // Any missing step in this chain yields an empty string, so the length check also proves that
    // the path down to Image exists.
    EXPECT_EQ(set.toJson()
                  .value("AdditionalQuestions")
                  .toArray()
                  .at(0)
                  .toObject()
                  .value("Body")
                  .toObject()
                  .value("Image")
                  .toString()
                  .size(),
              43);
}
