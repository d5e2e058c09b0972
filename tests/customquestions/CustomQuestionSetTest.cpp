// The custom question set: its saved form (written, older forms read, newer refused, damaged
// streams), the question it makes from typed mark-up, its answer format, its option digest,
// and its way back from the read-only form an assignment saves.
#include "ApplicationDocument.h"
#include "ArchiveTestSupport.h"
#include "CustomQuestionTestSupport.h"
#include "DamagedLoadSupport.h"
#include "MCustomQuestionGenerator.h"
#include "MDocument.h"
#include "MException.h"
#include "MExpQuestion.h"
#include "MMathList.h"
#include "MPreferenceValues.h"
#include "MReadOnlyGenerator.h"
#include "RandomNumbers.h"

#include <QCryptographicHash>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>

namespace {

// Writes the text through the archive's own string operator, so the expected bytes carry the same
// string form as a saved set.
QByteArray cstringBytes(const char* text)
{
    return storedBytes([text](CArchive& ar) { ar << CString(text); });
}

// The bytes after the base part, built from the layout: version 3, the flag, answer position 0,
// the question, the answer and choices A to D, the wrap mode, the question graph with its flag,
// the five entry flags and the five entry graphs.
QByteArray expectedTail(MCustomQuestionGenerator::Options o)
{
    // The answer position is always 0 here because the answer is written ahead of choices A to D.
    // Older streams could hold it in another of the five places, which the older-versions test
    // covers.
    QByteArray bytes = le32(3) + le32(o.multipleChoice) + le32(0) +
                       cstringBytes(o.questionText.text()) + cstringBytes(o.answerText.text());
    for (const CString& text : o.choiceTexts)
        bytes += cstringBytes(text.text());
    bytes += le32(o.wrapMode) + le32(o.questionGraphShown);
    bytes += storedBytes([&](CArchive& ar) { o.questionGraph.serialize(ar); });
    // The answer's flag comes before the four choice flags, and all five flags come before the
    // first entry graph. The graphs then follow in the same order, answer first.
    bytes += le32(o.answerGraphShown);
    for (int shown : o.choiceGraphsShown)
        bytes += le32(shown);
    bytes += storedBytes([&](CArchive& ar) { o.answerGraph.serialize(ar); });
    for (MUserChoiceGraph& graph : o.choiceGraphs)
        bytes += storedBytes([&](CArchive& ar) { graph.serialize(ar); });
    return bytes;
}

// The base part of a set without questions, as a fresh set writes it.
QByteArray basePart()
{
    // Found by subtraction: the whole stream of a fresh set, less the length of the tail expected
    // for its options. If the tail layout above falls out of step with what the set writes, this
    // cut moves as well, and the tests that build on it fail with it.
    MCustomQuestionGenerator fresh;
    const QByteArray whole = setBytes(fresh);
    return whole.left(whole.size() - expectedTail(fresh.options).size());
}

// Loading must use up the stream exactly. A leftover byte is recorded as a failure of the calling
// test, but the set is still returned so its values can be looked at.
std::unique_ptr<MCustomQuestionGenerator> loadedSet(const QByteArray& bytes)
{
    auto set = std::make_unique<MCustomQuestionGenerator>();
    LoadingArchive in(bytes);
    set->serialize(in.archive);
    EXPECT_EQ(in.archive.bytesLeft(), 0);
    return set;
}

// Reads mark-up on its own, apart from any question, to give the value a question's entry is
// compared with. The width matters when whole lists are compared, so the statement check passes
// the page's width instead of the default.
MMathList parsed(const char* text, int width = MCustomQuestionGenerator::kChoiceWidth)
{
    MMathList list;
    list.setText(CString(text), width, nullptr);
    return list;
}

// Returns a string of its own, so comparisons go by content and the result outlives the list it
// came from.
std::string inputOf(const MMathList& list)
{
    return list.inputText().text();
}

} // namespace

// Cuts the saved stream in two by the length of the expected tail and checks each part. The front
// must equal that of a fresh set, so no option may leak into the base part.
TEST(CustomQuestionSavedForm, WritesVersionThreeAndReadsItBackToTheSameBytes)
{
    MCustomQuestionGenerator set;
    set.options = radicalFractionAndGraph();
    const QByteArray bytes = setBytes(set);
    const QByteArray tail = expectedTail(set.options);
    // Keeps the length used for the front part positive.
    ASSERT_GT(bytes.size(), tail.size());
    EXPECT_EQ(hexOf(bytes.right(tail.size())), hexOf(tail));
    EXPECT_EQ(hexOf(bytes.left(bytes.size() - tail.size())), hexOf(basePart()));

    // A field that was written but read into the wrong place would change the bytes of the second
    // save.
    const auto back = loadedSet(bytes);
    EXPECT_EQ(hexOf(setBytes(*back)), hexOf(bytes));
    // Loading hands the values to the dialog, from which questions are made.
    EXPECT_EQ(hexOf(expectedTail(back->exchangedOptions())), hexOf(tail));
    // Shows that the sample options really have a graph on the second choice, so the comparisons
    // above cover a flag that is set.
    EXPECT_EQ(back->exchangedOptions().choiceGraphsShown[1], 1);
}

// Builds streams by hand for versions 1 to 3, since the set itself writes only version 3. Each
// case then checks where the five stored entries end up.
TEST(CustomQuestionSavedForm, OlderVersionsAndStoredAnswerPositions)
{
    // Stored entries "s0" .. "s4"; graphs only from version 3.
    const auto stream = [](qint32 version, qint32 position, qint32 wrap) {
        // A version holds only the fields it knew: version 1 ends after the five strings, version
        // 2 adds the wrap mode and version 3 the graphs. The wrap argument is therefore unused for
        // version 1.
        QByteArray bytes =
            basePart() + le32(version) + le32(1) + le32(position) + cstringBytes("question");
        for (const char* text : {"s0", "s1", "s2", "s3", "s4"})
            bytes += cstringBytes(text);
        if (version >= 2)
            bytes += le32(wrap);
        if (version >= 3) {
            MCustomQuestionGenerator::Options defaults;
            bytes +=
                le32(0) + storedBytes([&](CArchive& ar) { defaults.questionGraph.serialize(ar); });
            // Only the entry at the answer's position has its graph flag set. After loading, the
            // flag must have moved with the answer, leaving all four choice flags at 0.
            for (int i = 0; i < 5; ++i)
                bytes += le32(i == position ? 1 : 0);
            // One default graph is written for all five entries, as the answer graph and the
            // choice graphs share a stored form.
            for (int i = 0; i < 5; ++i)
                bytes += storedBytes([&](CArchive& ar) { defaults.answerGraph.serialize(ar); });
        }
        return bytes;
    };
    // With position 2, entries s0 to s4 load as answer s2 and choices s0, s1, s3, s4. With 7 or -1
    // no entry is the answer: the choices take s0 to s3, s4 is dropped, and the answer keeps the
    // value it had before loading. The last case also stores wrap mode 9, which loads as 1.
    const struct
    {
        const char* what;
        QByteArray bytes;
        const char* answer;
        std::vector<std::string> choices;
        int wrap;
        int answerGraphShown;
    } cases[] = {
        {"version 1 wraps to the whole page",
         stream(1, 0, 0),
         "s0",
         {"s1", "s2", "s3", "s4"},
         1,
         0},
        {"version 2 keeps its wrap mode", stream(2, 0, 0), "s0", {"s1", "s2", "s3", "s4"}, 0, 0},
        {"version 2 whole page", stream(2, 0, 1), "s0", {"s1", "s2", "s3", "s4"}, 1, 0},
        {"answer stored at 2", stream(2, 2, 0), "s2", {"s0", "s1", "s3", "s4"}, 0, 0},
        {"answer and its graph flag at 2", stream(3, 2, 0), "s2", {"s0", "s1", "s3", "s4"}, 0, 1},
        {"answer at 4", stream(3, 4, 1), "s4", {"s0", "s1", "s2", "s3"}, 1, 1},
        {"position outside keeps the answer",
         stream(2, 7, 0),
         "kept",
         {"s0", "s1", "s2", "s3"},
         0,
         0},
        {"negative position", stream(2, -1, 9), "kept", {"s0", "s1", "s2", "s3"}, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        MCustomQuestionGenerator set;
        // Preset so that an answer the stream does not supply can be told from one it does.
        set.options.answerText = "kept";
        LoadingArchive in(c.bytes);
        set.serialize(in.archive);
        // Holds for positions outside the range too: the fifth entry finds no place but must still
        // be read, or the fields after it would be taken from the wrong bytes.
        EXPECT_EQ(in.archive.bytesLeft(), 0);
        EXPECT_EQ(std::string(set.options.answerText.text()), c.answer);
        std::vector<std::string> choices;
        for (const CString& text : set.options.choiceTexts)
            choices.push_back(text.text());
        EXPECT_EQ(choices, c.choices);
        EXPECT_EQ(set.options.wrapMode, c.wrap);
        EXPECT_EQ(set.options.multipleChoice, 1);
        EXPECT_EQ(set.options.answerGraphShown, c.answerGraphShown);
        EXPECT_EQ(set.options.questionGraphShown, 0);
        for (int shown : set.options.choiceGraphsShown)
            EXPECT_EQ(shown, 0);
    }
}

TEST(CustomQuestionSavedForm, NewerVersionsAreRefusedAndDamageFaultsOrLoadsValid)
{
    MCustomQuestionGenerator source;
    source.options = radicalFractionAndGraph();
    const QByteArray bytes = setBytes(source);
    // Offset of the version number, the first field of the set's own part. The base part before it
    // stays whole in the checks below.
    const int tailStart = bytes.size() - expectedTail(source.options).size();

    QByteArray newer = bytes;
    // Overwrites the four version bytes with 4, one above the version written now; everything
    // after them is still a valid version 3 layout.
    newer.replace(tailStart, 4, le32(4));
    {
        MCustomQuestionGenerator set;
        set.options.questionText = "untouched";
        LoadingArchive in(newer);
        EXPECT_THROW(set.serialize(in.archive), MLoadingFutureVersionException);
        EXPECT_EQ(std::string(set.options.questionText.text()), "untouched");
    }

    // Every cut inside the set's own part throws the archive fault and changes nothing.
    for (int length = tailStart; length < bytes.size(); ++length) {
        SCOPED_TRACE(length);
        MCustomQuestionGenerator set;
        set.options.questionText = "untouched";
        LoadingArchive in(bytes.left(length));
        EXPECT_THROW(set.serialize(in.archive), MArchiveException);
        EXPECT_EQ(std::string(set.options.questionText.text()), "untouched");
    }

    // The fixed seed makes the 300 rounds of damage the same on each run, so a failing round can
    // be repeated.
    threadSrand(4713);
    const auto load = [](CArchive& ar) {
        auto set = std::make_shared<MCustomQuestionGenerator>();
        set->serialize(ar);
        return set;
    };
    const auto save = [](const std::shared_ptr<MCustomQuestionGenerator>& set) {
        return setBytes(*set);
    };
    const QByteArray tail = bytes.mid(tailStart);
    for (int round = 0; round < 300; ++round) {
        SCOPED_TRACE(round);
        // Damage aimed at the set's own part, and anywhere in the whole stream.
        DamagedBytes own = damagedCopy(tail, 6);
        // The whole base part goes in front after the damage is done, so these streams get past
        // the base reader and strain the set's own. Reported positions therefore count from the
        // start of the tail.
        own.bytes.prepend(bytes.left(tailStart));
        EXPECT_TRUE(loadsFaultOrAValidObject(own, load, save)) << positionsText(own);
        EXPECT_TRUE(loadsFaultOrAValidObject(damagedCopy(bytes, 6), load, save));
    }
}

TEST(CustomQuestionMaking, EntriesCountsAndFormatsFollowWhatIsPresent)
{
    // Fewer choices preferred than these questions hold: a typed entry shows all the same.
    struct FewerChoicesPreferred
    {
        // The member order matters: the values must be constructed before the initializer of the
        // member below them passes their address on.
        FewerChoicesPreferred() : before(MPreferenceValues::install(&values, nullptr))
        {
            values.numChoices = 3;
        }
        // Restoring in the destructor also covers a failed ASSERT, which leaves the test early;
        // later tests would otherwise run with a pointer to a dead record.
        ~FewerChoicesPreferred() { MPreferenceValues::install(before.record, before.keeper); }
        MPreferenceValues values;
        MPreferenceValues::Installation before;
    } preferred;
    // The count is the answer plus the wrong choices accepted. Choices 6, 6, 7, 8 beside answer 5
    // give three different wrong ones, so 4. A choice equal to the answer is not accepted, so 5
    // beside 5 leaves no wrong choice and the format falls back from 8 to 9, although multiple
    // choice was asked for.
    const struct
    {
        const char* what;
        int multipleChoice;
        const char* answer;
        std::vector<const char*> choices;
        int format;
        int maxChoices; // 0: not set
        std::vector<std::string> wrong;
    } cases[] = {
        {"answer and one choice", 1, "[3/4]", {"[1/2]", "", "", ""}, 8, 2, {"[1/2]"}},
        {"answer alone stays free response", 1, "[sqrt(2)]", {"", "", "", ""}, 9, 0, {}},
        {"free response keeps its choices", 0, "5", {"6", "7", "", "8"}, 9, 4, {"6", "7", "8"}},
        {"second equal choice refused", 1, "5", {"6", "6", "7", "8"}, 8, 4, {"6", "7", "8"}},
        {"four wrong choices all show", 1, "5", {"6", "7", "8", "9"}, 8, 5, {"6", "7", "8", "9"}},
        {"a choice equal to the answer", 1, "5", {"5", "", "", ""}, 9, 0, {}},
        // The empty answer is not counted, but still takes the first place as a blank.
        {"empty answer shows a blank", 1, "", {"a", "b", "", ""}, 8, 2, {"a", "b"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        MCustomQuestionGenerator::Options options;
        options.multipleChoice = c.multipleChoice;
        options.questionText = "Which is it?";
        options.answerText = c.answer;
        for (int i = 0; i < 4; ++i)
            options.choiceTexts[i] = c.choices[i];
        threadSrand(17);
        const auto question = madeQuestion(options);
        ASSERT_NE(question, nullptr);
        EXPECT_EQ(question->answerFormat(), c.format);
        EXPECT_EQ(question->idConst(0), MCustomQuestionGenerator::kTopicCode);
        // Only the typed text is compared, so it does not matter that the expected statement is
        // read at the choice width.
        EXPECT_EQ(inputOf(question->statement()), inputOf(parsed("Which is it?")));
        if (c.maxChoices == 0)
            continue;
        EXPECT_EQ(question->maxChoices(), c.maxChoices);
        // Every entry placed shows, whatever the preferred number of choices; a refused
        // duplicate leaves no empty place.
        EXPECT_EQ(question->numChoices(), c.maxChoices);

        // The answer, as the question shows it, is the typed answer read again; the other
        // positions hold the typed wrong choices, in their order, each once.
        MMathList answer;
        ASSERT_TRUE(question->getChoice(question->answerIndex(), answer));
        // An empty answer appears as a single space, not as an empty list.
        EXPECT_EQ(inputOf(answer), *c.answer ? inputOf(parsed(c.answer)) : std::string(" "));
        std::vector<std::string> wrong;
        // Taken from the table and not from the question's count, because the two differ for the
        // empty answer: two entries are counted, but the blank and both wrong choices fill three
        // places.
        const int placed = int(c.wrong.size()) + 1;
        for (int i = 0; i < placed; ++i) {
            MMathList choice;
            question->getChoice(i, choice);
            if (i != question->answerIndex())
                wrong.push_back(inputOf(choice));
        }
        std::vector<std::string> expected;
        for (const std::string& text : c.wrong)
            expected.push_back(inputOf(parsed(text.c_str())));
        // Sorting both lists makes the comparison independent of where the question placed each
        // choice, while a lost, doubled or foreign one still shows.
        std::sort(wrong.begin(), wrong.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(wrong, expected);
    }
}

// The expected characters follow one rule: with m the byte length less one, character k, for k
// from 1 to 6, is the byte at 5k modulo m. For m = 6 that gives 5, 10, 15 and so on reduced to 5,
// 4, 3, 2, 1, 0. A single byte would make m zero, so it is its own case: the byte, then zeros.
TEST(CustomQuestionMaking, IdentityCharactersComeFromTheStatementText)
{
    const struct
    {
        const char* text;
        std::vector<int> expected;
    } cases[] = {
        {"", {0, 0, 0, 0, 0, 0}},
        {"Q", {'Q', 0, 0, 0, 0, 0}},
        // m = 6: positions 5, 4, 3, 2, 1, 0.
        {"Find x.", {'x', ' ', 'd', 'n', 'i', 'F'}},
        // Two bytes, m = 1: every position is 0, read as a signed byte.
        {"\xC3\xA9", {-61, -61, -61, -61, -61, -61}},
        // m = 30: 5, 10, 15, 20, 25, 0.
        {"abcdefghijklmnopqrstuvwxyzABCDE", {'f', 'k', 'p', 'u', 'z', 'a'}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        MCustomQuestionGenerator::Options options;
        options.questionText = c.text;
        const auto question = madeQuestion(options);
        std::vector<int> identity;
        // Starts at 1 because place 0 holds the topic code.
        for (int i = 1; i < 7; ++i)
            identity.push_back(question->idConst(i));
        EXPECT_EQ(identity, c.expected);
    }
}

TEST(CustomQuestionMaking, GraphsJoinTheirEntriesAndTheStatement)
{
    const MCustomQuestionGenerator::Options options = radicalFractionAndGraph();
    const auto question = madeQuestion(options);
    // The statement is the text at the whole page's width with the question graph put in by
    // the graph record itself; the graphed choice is its text stacked with its graph.
    MExpQuestion expected;
    expected.setStatement(
        parsed(options.questionText.text(), applicationDocument().fullTextWidth()));
    // Must follow setStatement, since the graph is put into the statement already there.
    options.questionGraph.applyToQuestion(&expected);
    EXPECT_FALSE(question->statement().hasInputText(false));
    EXPECT_TRUE(question->statement() == expected.statement());
    int stacked = 0;
    for (int i = 0; i < question->numChoices(); ++i) {
        MMathList choice;
        question->getChoice(i, choice);
        // The graphed choice may stand at any place, so it is searched for by value. Exactly one
        // match is required, and every other entry must still be plain typed text.
        if (choice == options.choiceGraphs[1].choiceWithGraph(parsed("[2]")))
            ++stacked;
        else
            EXPECT_TRUE(choice.hasInputText(false)) << i;
    }
    EXPECT_EQ(stacked, 1);
}

// Typed mark-up is outside input: whatever the teacher types makes a question, in bounded time,
// whose answer is the typed answer read on its own.
TEST(CustomQuestionMaking, AnyTypedMarkupMakesAQuestion)
{
    // Square brackets appear twice to be drawn more often, and the letters can form function names
    // by chance.
    const char alphabet[] = "[]()[]{}^/+-*=<>,. 0123456789xyzsqrtrootabs\\|!%&";
    // Each fixed text strains one thing: unclosed or deep nesting, a long run of signs, a tower of
    // powers, a very long number, or words far wider than a line.
    std::vector<std::string> texts = {
        std::string(3000, '['),
        std::string(2000, '[') + "x" + std::string(2000, ']'),
        "[" + std::string(3000, '(') + "1" + std::string(3000, ')') + "]",
        "[" + std::string(5000, '-') + "1]",
        "[2^2^2^2^2^2^2^2^2^2^2^2^2^2^2^2^2^2^2^2]",
        "[1/" + std::string(800, '1') + "]",
        std::string(20000, 'w') + " " + std::string(20000, 'w'),
    };
    threadSrand(4715);
    for (int round = 0; round < 300; ++round) {
        std::string text;
        const int length = randomInt(0, 60);
        // The array's size counts the terminating zero, so the last character to draw is at size
        // less 2. A length of 0 is possible and gives the empty text.
        for (int i = 0; i < length; ++i)
            text += alphabet[randomInt(0, int(sizeof alphabet) - 2)];
        texts.push_back(text);
    }
    for (const std::string& text : texts) {
        SCOPED_TRACE(text.substr(0, 80));
        MCustomQuestionGenerator::Options options;
        options.multipleChoice = 1;
        options.questionText = text.c_str();
        options.answerText = text.c_str();
        // A valid wrong choice, so the typed text is also tried as the answer of a multiple-choice
        // question.
        options.choiceTexts[0] = "[a + 1]";
        const auto question = madeQuestion(options);
        ASSERT_NE(question, nullptr);
        MMathList answer;
        ASSERT_TRUE(question->getChoice(question->answerIndex(), answer));
        EXPECT_EQ(inputOf(answer), text.empty() ? std::string(" ") : inputOf(parsed(text.c_str())));
    }
}

// Fills only the third choice, by text or by graph, to show that one wrong choice at any place is
// enough. For the ignored formats, the expected 0 is the value the flag began with.
TEST(CustomQuestionAnswerFormat, MultipleChoiceNeedsAWrongChoice)
{
    const struct
    {
        const char* what;
        const char* choiceC;
        int choiceCGraph;
        int requested;
        int expectedFlag;
    } cases[] = {
        {"nothing but the answer", "", 0, 8, 0},       {"a wrong choice's text", "7", 0, 8, 1},
        {"a wrong choice's graph alone", "", 1, 8, 1}, {"free response always", "7", 0, 9, 0},
        {"other formats ignored", "7", 0, 10, 0},      {"other formats ignored", "7", 0, -3, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        MCustomQuestionGenerator set;
        set.options.answerText = "5";
        set.options.choiceTexts[2] = c.choiceC;
        set.options.choiceGraphsShown[2] = c.choiceCGraph;
        // Brings the dialog's copy of the options in line with the set's before the format
        // changes; afterwards both copies must hold the same flag.
        set.optionsToDialog();
        set.setAnswerFormat(c.requested);
        EXPECT_EQ(set.options.multipleChoice, c.expectedFlag);
        EXPECT_EQ(set.exchangedOptions().multipleChoice, c.expectedFlag);
    }

    // An accepted format reaches every question of the set.
    MCustomQuestionGenerator set;
    set.options.answerText = "5";
    set.options.choiceTexts[0] = "6";
    set.optionsToDialog();
    set.setAnswerFormat(8);
    // The question is made as multiple choice first, so the later change to 9 has to reach a
    // question that already exists.
    ASSERT_TRUE(set.addQuestion(set.makeQuestion()));
    EXPECT_EQ(set.questionAt(0)->answerFormat(), 8);
    set.setAnswerFormat(9);
    EXPECT_EQ(set.questionAt(0)->answerFormat(), 9);
}

TEST(CustomQuestionOptionDigest, IsTheDigestOfTheSetsOwnBytes)
{
    const auto digest = [](const MCustomQuestionGenerator::Options& options) {
        MCustomQuestionGenerator set;
        set.options = options;
        // Directions are saved outside the set's own part. Setting them here shows that the digest
        // leaves them out, as the expected value is taken over the tail alone.
        set.setCustomDirections("Directions are not options.");
        return set.optionsData();
    };
    MCustomQuestionGenerator::Options empty;
    MCustomQuestionGenerator::Options long_;
    long_.questionText = CString(std::string(100000, 'q').c_str());
    for (const MCustomQuestionGenerator::Options& options :
         {empty, long_, radicalFractionAndGraph()}) {
        const QByteArray data = digest(options);
        EXPECT_EQ(data.size(), 32);
        EXPECT_EQ(data,
                  QCryptographicHash::hash(expectedTail(options), QCryptographicHash::Sha256));
    }
    // A digest that ignored the options would have the right size, but would be equal for these
    // two.
    EXPECT_NE(digest(empty), digest(long_));
}

TEST(CustomQuestionReadOnlyForm, EveryEditionsCustomSetComesBackAsItself)
{
    for (const char* edition : {"Ondrel Geometry", "Ondrel Algebra 2", "Some Future Edition"}) {
        SCOPED_TRACE(edition);
        MCustomQuestionGenerator source;
        source.options = radicalFractionAndGraph();
        source.optionsToDialog();
        threadSrand(5);
        ASSERT_TRUE(source.addQuestion(source.makeQuestion()));
        // A setting away from its usual value, so that losing it on the way through the read-only
        // form would show.
        source.setAnswersRevealed(1);
        const QByteArray sourceBytes = setBytes(source);

        std::unique_ptr<MReadOnlyGenerator> readOnly(source.makeReadOnlyCopy());
        // Replaces the edition name the copy was given. Even a name no edition is known by must
        // lead back to a custom set.
        readOnly->sourceEditionName = edition;
        std::unique_ptr<MGenerator> restored(readOnly->restoreOriginal());
        ASSERT_NE(restored, nullptr);
        // A view for the checks only; the restored pointer keeps ownership.
        auto* custom = dynamic_cast<MCustomQuestionGenerator*>(restored.get());
        ASSERT_NE(custom, nullptr);
        EXPECT_EQ(custom->questionCount(), 1);
        // The questions are moved to the restored set, not copied, so the read-only form ends up
        // empty.
        EXPECT_EQ(readOnly->questionCount(), 0);
        EXPECT_EQ(custom->answersRevealed(), 1);
        EXPECT_EQ(hexOf(setBytes(*custom)), hexOf(sourceBytes));
    }
}

// Generation workers make questions on copies of the set read back from its bytes: each copy
// makes what the set itself makes.
TEST(CustomQuestionMaking, WorkerCopiesMakeTheSetsQuestion)
{
    MCustomQuestionGenerator set;
    set.options = radicalFractionAndGraph();
    // Questions are made from the dialog's values, so the options must be handed over before the
    // set is copied or makes its question.
    set.optionsToDialog();
    const QList<MGenerator*> copies = set.cloneOptions(2);
    ASSERT_EQ(copies.size(), 2);
    threadSrand(8);
    std::unique_ptr<MQuestion> own(set.makeQuestion());
    const QByteArray ownBytes = storedBytes([&](CArchive& ar) { own->serialize(ar); });
    for (MGenerator* copy : copies) {
        // Making a question draws random numbers, for instance for the order of choices. Each
        // maker starts from the same seed, so a difference in the bytes can only come from the
        // copy.
        threadSrand(8);
        std::unique_ptr<MQuestion> made(copy->makeQuestion());
        EXPECT_EQ(hexOf(storedBytes([&](CArchive& ar) { made->serialize(ar); })), hexOf(ownBytes));
        // The list holds plain pointers, so the test has to delete each copy itself.
        delete copy;
    }
}
