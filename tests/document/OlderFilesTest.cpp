// Assignment files of the two older formats, written here field by field, open into the
// document as they did; damaged ones fall through to the current reader's refusals.

#include "ArchiveTestSupport.h"
#include "CRuntimeClass.h"
#include "DocumentTestSupport.h"
#include "MMFCDocument.h"
#include "MSerializeHelper.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>

namespace {

// Sixteen bytes that open a version 2 file. A version 1 file has no such lead and begins straight
// with its set list.
const QByteArray kMagic = hexBytes("E6407A00 67CA2F00 C8637C00 5A493E00");

// Lets the archive's own operator write the text, so the hand-built files hold strings in the
// encoding its reader expects.
QByteArray cstring(const char* text)
{
    return storedBytes([&](CArchive& ar) { ar << CString(text); });
}

// The set list as the list writer stores it: count, then each set tagged by class name.
QByteArray setList(const QList<MGenerator*>& sets)
{
    // One archive takes the count and then the sets. An empty list still writes its count of 0,
    // which a version 1 file needs because its fields follow straight after.
    return storedBytes([&](CArchive& ar) {
        ar.writeItemCount(quint32(sets.size()));
        for (MGenerator* set : sets)
            ar.writeObject(set);
    });
}

// The fields a test may vary, with defaults that give a file which opens. Orientation 2 in the
// file becomes 1 in the document, and the physical size chooses A4.
struct Version1Fields
{
    qint32 version = 1;
    qint32 start = 3;
    qint32 physicalWidth = 11900;
    qint32 physicalHeight = 16830;
    qint16 orientation = 2;
};

QByteArray version1File(const QByteArray& sets, const Version1Fields& f = Version1Fields())
{
    // A version 1 file is plain values without keys, so the order and width of each are the
    // format: one value out of place shifts all that follow. The version comes only after the
    // sets, and the subtitle before the title. Then come the heading version 4, the name, date,
    // period and version switches as 1, 0, 1, 1, and the margins from left 700 to bottom 730.
    return sets + le32(quint32(f.version)) + le32(quint32(f.start)) + le32(10000) + le32(14000) +
           le32(quint32(f.physicalWidth)) + le32(quint32(f.physicalHeight)) + le16(9) +
           le16(quint16(f.orientation)) + cstring("Old Subtitle") + cstring("Old Title") + le32(4) +
           le32(1) + le32(0) + le32(1) + le32(1) + le32(700) + le32(710) + le32(720) + le32(730) +
           le32(360) + le32(360) + le32(360) + le32(360);
}

// Magic, serial version and a keyed block filled by the caller.
QByteArray version2File(const std::function<void(MSerializeHelper&)>& fill, qint32 serial = 1)
{
    // The block lives only inside this callback, so an object that a test hands over to it must
    // not be used after this returns.
    return kMagic + le32(quint32(serial)) + storedBytes([&](CArchive& ar) {
               MSerializeHelper block;
               fill(block);
               block.store(ar);
           });
}

class OlderFilesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // These labels appear in none of the files built here, so finding one in an opened heading
        // shows that the preferences supplied it.
        MPreferences& p = applicationPreferences();
        p.nameLineLabel = "Student";
        p.dateLineLabel = "Day";
        p.periodLineLabel = "Class";
        p.tightLayout = 1;
    }
    // Resets the document first, because what an older file lacks keeps the value the preferences
    // gave. This also lets one test open two files into the same document. The result is the
    // reader's own: false for a refused file.
    bool open(MDocument& document, const QByteArray& bytes)
    {
        document.resetFromPreferences();
        LoadingArchive in(bytes);
        return document.serialize(in.archive);
    }

    PreferencesScope preferences;
    RecordingPrompter prompter;
    // Declared after the prompter it points to, so it is built later and destroyed earlier.
    MPrompterScope prompterScope{&prompter};
};

TEST_F(OlderFilesTest, Version1FileOpensWithItsFieldsAndPreferenceLabels)
{
    // The originals stay with the test. The document gets only their stored bytes and builds sets
    // of its own.
    std::unique_ptr<MGenerator> first(makeTestSet(2, 61));
    std::unique_ptr<MGenerator> second(makeTestSet(3, 62));
    // Only the first set is revealed, yet the document's answer switch is expected to read 1 after
    // loading.
    first->setAnswersRevealed(1);
    MDocument document;
    ASSERT_TRUE(open(document, version1File(setList({first.get(), second.get()}))));
    EXPECT_TRUE(prompter.titles.isEmpty());
    ASSERT_EQ(document.sets().count(), 2);
    EXPECT_EQ(setAt(document, 1)->questionCount(), 3);
    EXPECT_EQ(document.answersRevealed(), 1);
    EXPECT_EQ(document.startNumber(), 3);
    EXPECT_EQ(document.orientation(), 1);
    EXPECT_EQ(document.pageSize(), MDocument::kA4);
    EXPECT_EQ(document.margins().left, 700);
    EXPECT_EQ(document.margins().bottom, 730);
    EXPECT_EQ(document.tightLayout(), 1);
    EXPECT_EQ(document.numColumns(), 2);
    // Loading must not count as an edit, even though it replaces the whole content.
    EXPECT_FALSE(document.isModified());
    const MHeading& h = document.heading();
    EXPECT_EQ(h.title, CString("Old Title"));
    EXPECT_EQ(h.subtitle, CString("Old Subtitle"));
    EXPECT_EQ(h.version, 4);
    EXPECT_TRUE(h.includeName);
    EXPECT_FALSE(h.includeDate);
    EXPECT_TRUE(h.includePeriod);
    EXPECT_TRUE(h.includeVersion);
    // A version 1 file has no labels: the preferences give them.
    EXPECT_EQ(h.nameLabel, CString("Student"));
    EXPECT_EQ(h.periodLabel, CString("Class"));
}

TEST_F(OlderFilesTest, PhysicalPageSizesChooseThePaper)
{
    // Sizes need not match exactly: 11900 by 16830 is 5 and 7 units short of the second row and
    // still A4, while a width of 11833, 72 units short, gives Letter.
    const struct
    {
        qint32 width;
        qint32 height;
        int code;
    } cases[] = {
        {11900, 16830, MDocument::kA4},     {11905, 16837, MDocument::kA4},
        {11833, 16837, MDocument::kLetter}, {12240, 15840, MDocument::kLetter},
        {12240, 20160, MDocument::kLegal},  {11000, 17000, MDocument::kLetter},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        // With Legal as the default, an A4 or Letter result can only come from the file's size.
        // The last row shows that such a size gives Letter rather than the preferred paper.
        applicationPreferences().defaultPageSize = MDocument::kLegal;
        MDocument document;
        ASSERT_TRUE(open(document, version2File([&](MSerializeHelper& b) {
                             b.addSize("PhysicalPageSize", MSize(c.width, c.height));
                         })));
        EXPECT_EQ(document.pageSize(), c.code);
    }
}

TEST_F(OlderFilesTest, Version2FileOpensWithItsKeys)
{
    // Added below with a final argument of 1, which hands the list and its sets to the block, so
    // the test does not delete it.
    auto* list = new CObList;
    list->append(makeTestSet(2, 71));
    list->append(makeTestSet(1, 72));
    MDocument document;
    ASSERT_TRUE(open(document, version2File([&](MSerializeHelper& b) {
                         b.addObject("GenericList", list, 0, 1);
                         b.addString("ProductName", "Old edition");
                         b.addInt("StartNum", 12);
                         // This ends up as the heading's version. The format's own number is the
                         // serial written after the magic.
                         b.addInt("DocVersion", 3);
                         b.addInt("IncludeDateLine", 1);
                         b.addInt("IncludeAdditionalField", 1);
                         b.addInt("Orientation", 0x10002); // only the low 16 bits count
                         b.addString("Title", "Test Two");
                         b.addString("AdditionalLabel", "Seat");
                         b.addRect("DesiredMargins", MRect(1, 2, 3, 4));
                         b.addSize("PhysicalPageSize", MSize(12240, 20160));
                     })));
    EXPECT_TRUE(prompter.titles.isEmpty());
    ASSERT_EQ(document.sets().count(), 2);
    EXPECT_EQ(setAt(document, 0)->questionCount(), 2);
    EXPECT_EQ(document.startNumber(), 12);
    EXPECT_EQ(document.orientation(), 1);
    EXPECT_EQ(document.pageSize(), MDocument::kLegal);
    // MRect takes left, top, right, bottom, so the third value is the right margin.
    EXPECT_EQ(document.margins().right, 3);
    EXPECT_EQ(document.heading().version, 3);
    EXPECT_EQ(document.heading().title, CString("Test Two"));
    EXPECT_EQ(document.heading().additionalLabel, CString("Seat"));
    EXPECT_TRUE(document.heading().includeDate);
    EXPECT_TRUE(document.heading().includeAdditional);
    // The block turns the date line on but gives no label for it, so the text from the preferences
    // stands.
    EXPECT_EQ(document.heading().dateLabel, CString("Day"));
}

// An older file's margins and start number are held like a current file's: margins to the
// paper it names, the start to the Starting Number dialog's range.
TEST_F(OlderFilesTest, ExtremeNumbersOfAnOlderFileAreHeld)
{
    const qint32 top = std::numeric_limits<qint32>::min();
    const qint32 huge = std::numeric_limits<qint32>::max() - 1;
    MDocument document;
    ASSERT_TRUE(open(document, version2File([&](MSerializeHelper& b) {
                         b.addInt("StartNum", std::numeric_limits<qint32>::max());
                         b.addRect("DesiredMargins", MRect(huge, top, huge, huge));
                         b.addSize("PhysicalPageSize", MSize(12240, 20160));
                     })));
    EXPECT_EQ(document.pageSize(), MDocument::kLegal);
    EXPECT_EQ(document.startNumber(), 999);
    // The left margin is cut to the paper's width, 12240, which leaves 0 for the right one. The
    // negative top is raised to 0, which leaves the bottom the full height of 20160.
    EXPECT_EQ(document.margins().left, 12240);
    EXPECT_EQ(document.margins().right, 0);
    EXPECT_EQ(document.margins().top, 0);
    EXPECT_EQ(document.margins().bottom, 20160);

    Version1Fields fields;
    fields.start = 0x7FFFFFFE;
    // The version 1 path holds the start number to 999 as well. An empty set list is no fault, and
    // a left margin of 700 fits the page and stays as it is.
    ASSERT_TRUE(open(document, version1File(setList({}), fields)));
    EXPECT_EQ(document.startNumber(), 999);
    EXPECT_EQ(document.margins().left, 700);
}

TEST_F(OlderFilesTest, Version2FileWithoutSetsOpensEmpty)
{
    MDocument document;
    // A missing GenericList key means an assignment without sets, not damage.
    ASSERT_TRUE(open(document, version2File([](MSerializeHelper& b) { b.addInt("StartNum", 2); })));
    EXPECT_TRUE(document.sets().isEmpty());
    EXPECT_EQ(document.startNumber(), 2);
}

TEST_F(OlderFilesTest, CurrentFilesAreDeclinedAndReadFromTheStart)
{
    MDocument source;
    source.resetFromPreferences();
    source.sets().append(makeTestSet(2, 81));
    // The four bytes in front make the document start at 4 instead of 0, so a reader that declines
    // and rewinds to the start of the buffer would fail here.
    const QByteArray bytes = QByteArray("lead") + source.toByteArray();
    LoadingArchive in(bytes);
    // Has to happen before the archive reads anything, so that its first read begins at the
    // document.
    in.buffer.seek(4);
    MDocument document;
    document.resetFromPreferences();
    EXPECT_FALSE(document.loadOlderFormat(in.archive));
    EXPECT_EQ(in.buffer.pos(), 4);
    EXPECT_TRUE(document.serialize(in.archive));
    EXPECT_EQ(document.sets().count(), 1);
}

// The version sits behind the set list, so the reader meets the 2 only after a complete set. The
// refusal must still leave the document empty, and it shows a different box from the one for
// corrupted files.
TEST_F(OlderFilesTest, NewerVersion1FileGetsTheNewerVersionBox)
{
    std::unique_ptr<MGenerator> set(makeTestSet(1, 91));
    Version1Fields fields;
    fields.version = 2;
    MDocument document;
    EXPECT_FALSE(open(document, version1File(setList({set.get()}), fields)));
    ASSERT_EQ(prompter.titles.size(), 1);
    EXPECT_EQ(prompter.titles.first(), QString("Unable to Open Assignment"));
    EXPECT_TRUE(document.sets().isEmpty());
}

TEST_F(OlderFilesTest, CutOlderFilesAreCorruptedFiles)
{
    std::unique_ptr<MGenerator> set(makeTestSet(1, 92));
    const QByteArray v1 = version1File(setList({set.get()}));
    auto* list = new CObList;
    list->append(makeTestSet(1, 93));
    const QByteArray v2 = version2File([&](MSerializeHelper& b) {
        b.addObject("GenericList", list, 0, 1);
        b.addInt("StartNum", 2);
    });
    for (const QByteArray& whole : {v1, v2}) {
        // Tries each shorter length, from no bytes at all to one byte less than the whole file.
        for (int length = 0; length < whole.size(); ++length) {
            SCOPED_TRACE(length);
            // Each cut must raise exactly one box, so the title from the previous length is
            // dropped first.
            prompter.titles.clear();
            MDocument document;
            EXPECT_FALSE(open(document, whole.left(length)));
            ASSERT_EQ(prompter.titles.size(), 1);
            EXPECT_EQ(prompter.titles.first(), QString("Corrupted File"));
            // Holds for late cuts too, where the set itself was stored whole and only later fields
            // are gone.
            EXPECT_TRUE(document.sets().isEmpty());
        }
    }
}

TEST_F(OlderFilesTest, RecordResetsFromThePreferences)
{
    // Set before the record is built, because its constructor already takes its values from the
    // preferences.
    applicationPreferences().margins = MRect(100, 200, 300, 400);
    MMFCDocument record;
    EXPECT_EQ(record.physicalPageSize.width, 12240);
    // Left and right come off the width, top and bottom off the height: 12240 - 300 - 100 = 11840
    // and 15840 - 400 - 200 = 15240.
    EXPECT_EQ(record.printableSize.width, 12240 - 300 - 100);
    EXPECT_EQ(record.printableSize.height, 15840 - 400 - 200);
    EXPECT_EQ(record.orientation, 1);
    EXPECT_EQ(record.minMargins.top, 360);
    EXPECT_EQ(record.nameLabel, CString("Student"));
    EXPECT_FALSE(record.hasReadOnlySets());
    // Margins from a damaged settings file leave a printable size held to 32 bits.
    applicationPreferences().margins =
        MRect(std::numeric_limits<qint32>::max(), 0, std::numeric_limits<qint32>::max(), 0);
    record.reset();
    // 12240 less twice 2147483647 is -4294955054, below the 32-bit range, so the difference has to
    // be formed in a wider type and then held to the lowest value.
    EXPECT_EQ(record.printableSize.width, std::numeric_limits<qint32>::min());

    // The record resolves by its class name, as every saved class does.
    CRuntimeClass* found = findRuntimeClass("MMFCDocument");
    ASSERT_NE(found, nullptr);
    std::unique_ptr<CObject> made(found->createObject());
    EXPECT_NE(dynamic_cast<MMFCDocument*>(made.get()), nullptr);
}

} // namespace
