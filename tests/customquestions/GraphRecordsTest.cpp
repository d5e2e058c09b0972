// The saved forms of the three graph records: what is written, what comes back, what a newer or
// damaged stream does, and how loaded values are held to what the editor can show.
#include "ArchiveTestSupport.h"
#include "DamagedLoadSupport.h"

#include "MException.h"
#include "MGraphSettings.h"
#include "MUserChoiceGraph.h"
#include "MUserGraphElement.h"
#include "MUserQuestionGraph.h"
#include "RandomNumbers.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <memory>

namespace {

// Gives the stored form of a double: its 64-bit pattern, low word first. memcpy takes the bits
// unchanged, so NaN and infinity can be written too. For 1.0 the pattern is 0x3FF0000000000000, so
// four zero bytes come first and the word 0x3FF00000 after them.
QByteArray leDouble(double v)
{
    quint64 bits = 0;
    std::memcpy(&bits, &v, sizeof bits);
    return le32(quint32(bits & 0xFFFFFFFFu)) + le32(quint32(bits >> 32));
}

// A stored string: one length byte and then the characters, with no closing zero. "x" becomes 01
// 78 and the empty string a single 00. One byte is enough for the short names used here.
QByteArray text(const char* s)
{
    return QByteArray(1, char(std::strlen(s))) + QByteArray(s);
}

// The settings' stored form with every field given.
struct SettingsFields
{
    double width, height;
    qint32 xMin, xMax, yMin, yMax, xUnits, yUnits;
    const char *xName, *yName, *graphName;
    qint32 labelAxes, drawGrid, square, labelScale, noFractional;
};

// Built by hand and not by serialize, so a save and a load that share a mistake are still caught.
// The kUnusual record takes 70 bytes: 4 for the version, 16 for the sizes, 24 for ranges and
// units, 6 for the three one-letter names and 20 for the flags.
QByteArray settingsBytes(const SettingsFields& f, quint32 version = 1)
{
    return le32(version) + leDouble(f.width) + leDouble(f.height) + le32(quint32(f.xMin)) +
           le32(quint32(f.xMax)) + le32(quint32(f.yMin)) + le32(quint32(f.yMax)) +
           le32(quint32(f.xUnits)) + le32(quint32(f.yUnits)) + text(f.xName) + text(f.yName) +
           text(f.graphName) + le32(quint32(f.labelAxes)) + le32(quint32(f.drawGrid)) +
           le32(quint32(f.square)) + le32(quint32(f.labelScale)) + le32(quint32(f.noFractional));
}

// All sixteen values differ from those of a new MGraphSettings, so a field left out of loading,
// saving or copying shows in the bytes. They also lie inside the limits applied on load, so they
// come back unchanged.
const SettingsFields kUnusual = {4320.0, 1872.0, -180, 360, -2, 7, 2, 3,
                                 "t",    "r",    "G",  0,   0,  1, 0, 1};

// Takes the record by non-const reference because one serialize both loads and saves. Tests
// holding a const record make a copy first.
template <class Record> QByteArray stored(Record& record)
{
    return storedBytes([&record](CArchive& ar) { record.serialize(ar); });
}

MUserGraphElement* element(const char* command, int colour, double thickness)
{
    auto* e = new MUserGraphElement();
    e->command = command;
    e->colour = colour;
    e->thickness = thickness;
    return e;
}

MUserQuestionGraph unusualQuestionGraph()
{
    MUserQuestionGraph graph;
    LoadingArchive in(settingsBytes(kUnusual));
    graph.settings.serialize(in.archive);
    // All three flags are turned from their default of 1. The lists hold one and two elements, so
    // a load that swapped them would not give the same bytes.
    graph.partOfQuestion = 0;
    graph.alwaysShow = 0;
    graph.below = 0;
    graph.questionElements.add(element("circle(1, -4, 3)", 0x00FF00, 1.5));
    graph.answerElements.add(element("y = 2x + 1", 0x0000FF, 0.65));
    graph.answerElements.add(element("(1, 1)", 0x123456, 1.0));
    return graph;
}

MUserChoiceGraph unusualChoiceGraph()
{
    MUserChoiceGraph graph;
    LoadingArchive in(settingsBytes(kUnusual));
    graph.settings.serialize(in.archive);
    graph.below = 0;
    graph.elements.add(element("line(-5, -4, 7, 3)", 0x0000FF, 1.5));
    return graph;
}

} // namespace

TEST(GraphSettingsRecordTest, DefaultsAreATwoInchPlaneFromMinusEightToEight)
{
    const MGraphSettings settings;
    const MUserQuestionGraph question;
    const MUserChoiceGraph choice;
    // Sizes are in twips, 1440 to the inch: 2880 is 2 inches and 1872 is 1.3. The two kinds of
    // graph start from different sizes although they share the settings type.
    EXPECT_EQ(question.settings.physicalWidth(), 2880.0);
    EXPECT_EQ(question.settings.physicalHeight(), 2880.0);
    EXPECT_EQ(choice.settings.physicalWidth(), 1872.0);
    EXPECT_EQ(choice.settings.physicalHeight(), 1872.0);
    const SettingsFields defaults = {2880, 2880, -8, 8, -8, 8, 1, 1, "x", "y", "", 1, 1, 0, 1, 0};
    MGraphSettings copy(settings);
    EXPECT_EQ(hexOf(stored(copy)), hexOf(settingsBytes(defaults)));
    EXPECT_EQ(question.partOfQuestion, 1);
    EXPECT_EQ(question.alwaysShow, 1);
    EXPECT_EQ(question.below, 1);
    EXPECT_EQ(choice.below, 1);
    EXPECT_EQ(question.questionElements.count() + question.answerElements.count(), 0);
}

// Every field in its place: the bytes a record is read from are the bytes it writes back.
TEST(GraphSettingsRecordTest, StoredFormReadsAndWritesEveryField)
{
    const QByteArray bytes = settingsBytes(kUnusual);
    LoadingArchive in(bytes);
    MGraphSettings settings;
    settings.serialize(in.archive);
    // Nothing left over means the load took exactly what the save writes; a byte too few or too
    // many would shift whatever follows the settings in a graph record.
    EXPECT_EQ(in.archive.bytesLeft(), 0);
    EXPECT_EQ(settings.physicalWidth(), 4320.0);
    EXPECT_EQ(settings.xMax(), 360);
    EXPECT_EQ(settings.yUnits(), 3);
    EXPECT_EQ(settings.graphName(), CString("G"));
    EXPECT_EQ(settings.noFractionalGridlines(), 1);
    EXPECT_EQ(hexOf(stored(settings)), hexOf(bytes));

    // Copies and assignment carry every saved field, never the controls.
    MGraphSettings copy(settings);
    MGraphSettings assigned;
    assigned = settings;
    assigned = assigned;
    EXPECT_EQ(hexOf(stored(copy)), hexOf(bytes));
    EXPECT_EQ(hexOf(stored(assigned)), hexOf(bytes));
}

TEST(GraphSettingsRecordTest, LoadedValuesAreHeldToWhatTheEditorShows)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const struct
    {
        const char* what;
        // The first set is what the stream holds, the second what the record saves again after
        // reading it. Out-of-range sizes and ranges move to the nearest limit: 1e300 becomes
        // 129600, which is 90 x 1440, and -2000000 becomes -1000000. Sizes that are not finite and
        // unknown unit codes fall back to the default instead, so unit code 4 becomes 1 and not 3.
        // A flag other than 0 becomes 1, even a negative one.
        SettingsFields stored;
        SettingsFields loaded;
    } cases[] = {
        {"sizes not numbers keep the record's own",
         {nan, inf, -8, 8, -8, 8, 1, 1, "x", "y", "", 1, 1, 0, 1, 0},
         {2880, 2880, -8, 8, -8, 8, 1, 1, "x", "y", "", 1, 1, 0, 1, 0}},
        {"sizes beyond 90 inches and below 0.2 cm",
         {1e300, -5, -8, 8, -8, 8, 1, 1, "x", "y", "", 1, 1, 0, 1, 0},
         {129600, MGraphSettings::kMinPhysicalSize, -8, 8, -8, 8, 1, 1, "x", "y", "", 1, 1, 0, 1,
          0}},
        {"ranges beyond a million",
         {2880, 2880, INT32_MIN, INT32_MAX, -2000000, 3, 1, 1, "x", "y", "", 1, 1, 0, 1, 0},
         {2880, 2880, -1000000, 1000000, -1000000, 3, 1, 1, "x", "y", "", 1, 1, 0, 1, 0}},
        {"unit codes outside 1 to 3",
         {2880, 2880, -8, 8, -8, 8, 0, 4, "x", "y", "", 1, 1, 0, 1, 0},
         {2880, 2880, -8, 8, -8, 8, 1, 1, "x", "y", "", 1, 1, 0, 1, 0}},
        {"flags other than 0 and 1",
         {2880, 2880, -8, 8, -8, 8, 1, 1, "x", "y", "", -1, 7, 2, 0, INT32_MIN},
         {2880, 2880, -8, 8, -8, 8, 1, 1, "x", "y", "", 1, 1, 1, 0, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        LoadingArchive in(settingsBytes(c.stored));
        MGraphSettings settings;
        settings.serialize(in.archive);
        EXPECT_EQ(hexOf(stored(settings)), hexOf(settingsBytes(c.loaded)));
    }
}

TEST(GraphRecordsTest, QuestionAndChoiceGraphsRoundTrip)
{
    MUserQuestionGraph question = unusualQuestionGraph();
    const QByteArray questionBytes = stored(question);
    // int32 version 1, the three flags, then the settings and both lists.
    EXPECT_EQ(hexOf(questionBytes.left(16)), hexOf(le32(1) + le32(0) + le32(0) + le32(0)));
    EXPECT_EQ(hexOf(questionBytes.mid(16, settingsBytes(kUnusual).size())),
              hexOf(settingsBytes(kUnusual)));
    LoadingArchive questionIn(questionBytes);
    MUserQuestionGraph questionBack;
    // Loading has to replace what the record held. If it appended, this element would stay and the
    // saved bytes would differ.
    questionBack.questionElements.add(element("old", 1, 1));
    questionBack.serialize(questionIn.archive);
    EXPECT_EQ(questionIn.archive.bytesLeft(), 0);
    EXPECT_EQ(hexOf(stored(questionBack)), hexOf(questionBytes));
    ASSERT_EQ(questionBack.answerElements.count(), 2);
    EXPECT_EQ(questionBack.answerElements.elementAt(1)->colour, 0x123456);

    MUserChoiceGraph choice = unusualChoiceGraph();
    const QByteArray choiceBytes = stored(choice);
    EXPECT_EQ(hexOf(choiceBytes.left(8)), hexOf(le32(1) + le32(0)));
    LoadingArchive choiceIn(choiceBytes);
    MUserChoiceGraph choiceBack;
    choiceBack.serialize(choiceIn.archive);
    EXPECT_EQ(choiceIn.archive.bytesLeft(), 0);
    EXPECT_EQ(hexOf(stored(choiceBack)), hexOf(choiceBytes));

    // Copies are deep and equal; assigning to itself changes nothing.
    MUserQuestionGraph questionCopy(question);
    questionCopy = questionCopy;
    // Different addresses show that the copy has elements of its own. With shared ones an edit to
    // the copy would change the original.
    EXPECT_NE(questionCopy.answerElements.elementAt(0), question.answerElements.elementAt(0));
    EXPECT_EQ(hexOf(stored(questionCopy)), hexOf(questionBytes));
    MUserChoiceGraph choiceCopy;
    choiceCopy = choice;
    EXPECT_EQ(hexOf(stored(choiceCopy)), hexOf(choiceBytes));
}

TEST(GraphRecordsTest, NewerVersionsAreRefusedAndNothingIsReadAfterThem)
{
    const MUserQuestionGraph question;
    MUserQuestionGraph questionCopy(question);
    const QByteArray questionBytes = stored(questionCopy);
    MUserChoiceGraph choice;
    const QByteArray choiceBytes = stored(choice);
    // Complete settings whose version alone is too new, so the refusal cannot come from missing or
    // bad data.
    const QByteArray settings = settingsBytes(kUnusual, 2);
    const struct
    {
        const char* what;
        int record; // 0 settings, 1 question graph, 2 choice graph
        QByteArray bytes;
        // A nested record's version is read after its owner's head: 16 + 4 = 20 in a question
        // graph, 8 + 4 = 12 in a choice graph.
        qint64 readTo; // just past the refused version
    } cases[] = {
        {"settings version 2", 0, settings, 4},
        {"question graph version 2", 1, le32(2) + questionBytes.mid(4), 4},
        {"choice graph version 2", 2, le32(2) + choiceBytes.mid(4), 4},
        {"settings version 2 inside a question graph", 1,
         questionBytes.left(16) + settings + questionBytes.mid(16 + settings.size()), 20},
        {"settings version 2 inside a choice graph", 2,
         choiceBytes.left(8) + settings + choiceBytes.mid(8 + settings.size()), 12},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        LoadingArchive in(c.bytes);
        MGraphSettings s;
        MUserQuestionGraph q;
        MUserChoiceGraph ch;
        if (c.record == 0)
            EXPECT_THROW(s.serialize(in.archive), MLoadingFutureVersionException);
        else if (c.record == 1)
            EXPECT_THROW(q.serialize(in.archive), MLoadingFutureVersionException);
        else
            EXPECT_THROW(ch.serialize(in.archive), MLoadingFutureVersionException);
        // Reads the buffer's own position, so bytes fetched ahead by the archive would show as
        // well. A newer layout is unknown, so nothing after its version may be interpreted.
        EXPECT_EQ(in.buffer.pos(), c.readTo);
    }
}

// Every cut of a stored record is a damaged stream and throws the archive fault.
TEST(GraphRecordsTest, EveryTruncationThrowsTheArchiveFault)
{
    MUserQuestionGraph question = unusualQuestionGraph();
    MUserChoiceGraph choice = unusualChoiceGraph();
    const QByteArray questionBytes = stored(question);
    const QByteArray choiceBytes = stored(choice);
    // Length 0 is the empty stream, and the loop stops one byte short of the full record, which
    // loads without a fault. Cuts fall inside numbers, names and lists as well as between them.
    for (int length = 0; length < questionBytes.size(); ++length) {
        SCOPED_TRACE(length);
        LoadingArchive in(questionBytes.left(length));
        MUserQuestionGraph back;
        EXPECT_THROW(back.serialize(in.archive), MArchiveException);
    }
    for (int length = 0; length < choiceBytes.size(); ++length) {
        SCOPED_TRACE(length);
        LoadingArchive in(choiceBytes.left(length));
        MUserChoiceGraph back;
        EXPECT_THROW(back.serialize(in.archive), MArchiveException);
    }
}

// Seeded random damage: each load gives a fault or a record that saves and loads back to itself.
TEST(GraphRecordsTest, DamagedStreamsGiveAFaultOrAValidRecord)
{
    // A fixed seed makes the damage the same on each run, so a failing round can be repeated. The
    // rounds share one random sequence: another draw, or a change in the order of the two checks,
    // alters the damage of later rounds.
    threadSrand(4711);
    MUserQuestionGraph question = unusualQuestionGraph();
    MUserChoiceGraph choice = unusualChoiceGraph();
    const QByteArray questionBytes = stored(question);
    const QByteArray choiceBytes = stored(choice);
    const auto loadQuestion = [](CArchive& ar) {
        auto graph = std::make_shared<MUserQuestionGraph>();
        graph->serialize(ar);
        return graph;
    };
    // The pointer is const but the record is not, so stored can call the non-const serialize
    // through it.
    const auto saveQuestion = [](const std::shared_ptr<MUserQuestionGraph>& graph) {
        return stored(*graph);
    };
    const auto loadChoice = [](CArchive& ar) {
        auto graph = std::make_shared<MUserChoiceGraph>();
        graph->serialize(ar);
        return graph;
    };
    const auto saveChoice = [](const std::shared_ptr<MUserChoiceGraph>& graph) {
        return stored(*graph);
    };
    for (int round = 0; round < 300; ++round) {
        SCOPED_TRACE(round);
        EXPECT_TRUE(
            loadsFaultOrAValidObject(damagedCopy(questionBytes, 6), loadQuestion, saveQuestion));
        EXPECT_TRUE(loadsFaultOrAValidObject(damagedCopy(choiceBytes, 6), loadChoice, saveChoice));
    }
}
