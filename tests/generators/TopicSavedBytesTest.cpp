// The saved bytes of every built topic, recorded once: default options, each preset and one set
// with every option away from its default, written and read back. Any change to how a topic
// names, orders, clamps or migrates its options shows here as a byte difference.
#include "MAddRadicalsGenerator.h"
#include "MAngleMeasureGenerator.h"
#include "MDivideRadicalsGenerator.h"
#include "MException.h"
#include "MMeasuringLengthGenerator.h"
#include "MMultiStepEquationsGenerator.h"
#include "MMultiplyRadicalsGenerator.h"
#include "MQueryOptions.h"
#include "MSimplifyRadicalGenerator.h"
#include "TopicTestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// CustomThenEasy: the Easy preset over the custom set; the options Easy leaves alone (the
// question type always, measuring's rotated segments) keep their custom values.
enum class Start
{
    // The number of each start goes into the failure text of the first test, so "start 0" there
    // means Defaults and "start 5" means CustomThenEasy. Inserting a start in the middle shifts
    // those numbers.
    Defaults,
    Easy,
    Medium,
    Hard,
    // Takes its values from setCustom, which writes the set itself, while the three preset starts
    // work through the dialog.
    Custom,
    // Run on a set full of odd values, this tells what a preset writes from what it leaves alone,
    // which a preset run on a new set can't show.
    CustomThenEasy
};

// One recorded row. The initializer_list doesn't own its values: they live as long as the row it
// was written in, which is the whole run for a namespace-scope table. A row built inside a
// function and returned would point at dead values.
struct SavedCase
{
    // Serves three times: to make the set by name, to find its base part in kBaseParts and to name
    // the row in a failure.
    const char* className;
    Start start;
    // The topic's part after the base part: version, then each option in file order.
    std::initializer_list<qint32> topicInts;
};

// Every option away from its default (and from the presets where the range allows), set on the
// generator's own members as a loaded file or the OK button would leave them.
void setCustom(MGenerator& set)
{
    // The branches tell the topics apart by their real type. A class that matches none passes
    // through unchanged, so its Custom row would hold plain defaults; a new topic needs a branch
    // here as well as its rows below. Within each branch the fields stand in the order they are
    // saved, so a branch can be read side by side with its Custom row.
    if (auto* s = dynamic_cast<MAddRadicalsGenerator*>(&set)) {
        s->multipleChoice = 1;
        // No other start of adding radicals gives 9 (they give 4, 6, 4 and 5), so the 6 recorded
        // for CustomThenEasy can only have come from the preset.
        s->numberSize = 9;
        s->complexity = 2;
        // The recorded default is 1 here, so the value away from it is 0. The same holds for
        // identities and rotateSegments further down.
        s->coefficients = 0;
        s->likeRadicals = 1;
    } else if (auto* s = dynamic_cast<MDivideRadicalsGenerator*>(&set)) {
        s->multipleChoice = 1;
        s->numberSize = 7;
        s->withVariables = 1;
        s->absoluteValues = 1;
        s->complexity = 3;
        s->coefficientMode = 2;
        // The option that version 1 of this topic's saved list lacks; it is written last, so older
        // lists simply end before it.
        s->mustMultiply = 1;
    } else if (auto* s = dynamic_cast<MMultiplyRadicalsGenerator*>(&set)) {
        s->multipleChoice = 1;
        s->numberSize = 8;
        s->coefficientMode = 0;
        s->withVariables = 1;
        s->absoluteValues = 1;
        s->complexity = 2;
    } else if (auto* s = dynamic_cast<MSimplifyRadicalGenerator*>(&set)) {
        s->multipleChoice = 1;
        s->variableCount = 3;
        s->numberSize = 10;
        s->coefficients = 1;
        s->unsimplifiable = 1;
        s->absoluteValues = 1;
    } else if (auto* s = dynamic_cast<MMultiStepEquationsGenerator*>(&set)) {
        s->multipleChoice = 1;
        s->numberSize = 12;
        s->variableSide = 1;
        s->complexity = 2;
        s->bothSides = 1;
        s->identities = 0;
        s->numberFormat = 2;
    } else if (auto* s = dynamic_cast<MMeasuringLengthGenerator*>(&set)) {
        s->multipleChoice = 1;
        s->unitKind = 0;
        s->nearestIndex = 2;
        s->wholePage = 1;
        s->stateMaxError = 1;
        s->statePercentError = 1;
        // Every preset row of measuring ends in 1 for this option, as the default does. Only a 0
        // set beforehand can show that Easy keeps it.
        s->rotateSegments = 0;
    } else if (auto* s = dynamic_cast<MAngleMeasureGenerator*>(&set)) {
        s->multipleChoice = 1;
        s->angleStep = 1;
        s->rayIndex = 3;
        s->angleTypes = 1;
        s->complexity = 1;
    }
}

// A preset runs on the dialog's copy; OK then takes the copy into the set.
void applyStart(MGenerator& set, Start start)
{
    // The dialog holds its own copy of the options. A preset changes that copy alone, and the set
    // sees nothing of it until optionsFromDialog.
    MQueryOptions* dialog = set.optionsDialog();
    switch (start) {
    // Returns before the final copy, so the bytes are those of a set as it was created, with
    // nothing passed through the dialog.
    case Start::Defaults:
        return;
    case Start::Easy:
        dialog->setEasyOptions();
        break;
    case Start::Medium:
        dialog->setMediumOptions();
        break;
    case Start::Hard:
        dialog->setHardOptions();
        break;
    case Start::Custom:
        setCustom(set);
        // Brings the dialog level with the values just written to the set. The set already holds
        // them, so this case returns without copying back.
        set.optionsToDialog();
        return;
    case Start::CustomThenEasy:
        setCustom(set);
        // Must come before the preset. The copy back at the end takes the whole dialog, so without
        // this step the options Easy leaves alone would return from a dialog that never saw the
        // custom values: measuring would save rotateSegments as 1 where the row has 0.
        set.optionsToDialog();
        dialog->setEasyOptions();
        break;
    }
    // Reached by the three presets and CustomThenEasy; without it their rows would save what the
    // set held before the preset.
    set.optionsFromDialog();
}

// The base part each class writes before its options (title, directions, spacing, the empty
// question list), as recorded.
const struct
{
    // Compared by text in basePart. A class used in kSaved or kOlder needs a row here, otherwise
    // its expected bytes lack the whole base part.
    const char* className;
    // Adjacent literals join into one string before it is turned into bytes, so the line breaks
    // carry no meaning.
    const char* hex;
} kBaseParts[] = {
    {"MAddRadicalsGenerator",
     "03000000010000000700000001000000e12e00000873746172744e756d0000000001000000e22e00"
     "000a646972656374696f6e730953696d706c6966792e01000000e12e0000106d5f6e537061636554"
     "7261696c696e67a802000001000000e22e000015705f737472437573746f6d446972656374696f6e"
     "730001000000e12e000016705f62557365437573746f6d446972656374696f6e7300000000010000"
     "00e22e00000b6465736372697074696f6e1f416464696e6720616e64205375627472616374696e67"
     "205261646963616c7301000000e72e00000c7175657374696f6e4c69737413000000000000000100"
     "0000ffff00000700434f624c6973740000"},
    {"MDivideRadicalsGenerator",
     "03000000010000000700000001000000e12e00000873746172744e756d0000000001000000e22e00"
     "000a646972656374696f6e730953696d706c6966792e01000000e12e0000106d5f6e537061636554"
     "7261696c696e67e001000001000000e22e000015705f737472437573746f6d446972656374696f6e"
     "730001000000e12e000016705f62557365437573746f6d446972656374696f6e7300000000010000"
     "00e22e00000b6465736372697074696f6e1c4469766964696e67205261646963616c204578707265"
     "7373696f6e7301000000e72e00000c7175657374696f6e4c697374130000000000000001000000ff"
     "ff00000700434f624c6973740000"},
    {"MMultiplyRadicalsGenerator",
     "03000000010000000700000001000000e12e00000873746172744e756d0000000001000000e22e00"
     "000a646972656374696f6e730953696d706c6966792e01000000e12e0000106d5f6e537061636554"
     "7261696c696e67e001000001000000e22e000015705f737472437573746f6d446972656374696f6e"
     "730001000000e12e000016705f62557365437573746f6d446972656374696f6e7300000000010000"
     "00e22e00000b6465736372697074696f6e1f4d756c7469706c79696e67205261646963616c204578"
     "7072657373696f6e7301000000e72e00000c7175657374696f6e4c69737413000000000000000100"
     "0000ffff00000700434f624c6973740000"},
    {"MSimplifyRadicalGenerator",
     "03000000010000000700000001000000e12e00000873746172744e756d0000000001000000e22e00"
     "000a646972656374696f6e730953696d706c6966792e01000000e12e0000106d5f6e537061636554"
     "7261696c696e67a802000001000000e22e000015705f737472437573746f6d446972656374696f6e"
     "730001000000e12e000016705f62557365437573746f6d446972656374696f6e7300000000010000"
     "00e22e00000b6465736372697074696f6e1453696d706c696679696e67205261646963616c730100"
     "0000e72e00000c7175657374696f6e4c697374130000000000000001000000ffff00000700434f62"
     "4c6973740000"},
    {"MMultiStepEquationsGenerator",
     "03000000010000000700000001000000e12e00000873746172744e756d0000000001000000e22e00"
     "000a646972656374696f6e7314536f6c76652065616368206571756174696f6e2e01000000e12e00"
     "00106d5f6e5370616365547261696c696e67e001000001000000e22e000015705f73747243757374"
     "6f6d446972656374696f6e730001000000e12e000016705f62557365437573746f6d446972656374"
     "696f6e730000000001000000e22e00000b6465736372697074696f6e1c536f6c76696e67204d756c"
     "74692d53746570204571756174696f6e7301000000e72e00000c7175657374696f6e4c6973741300"
     "00000000000001000000ffff00000700434f624c6973740000"},
    {"MMeasuringLengthGenerator",
     "03000000010000000700000001000000e12e00000873746172744e756d0000000001000000e22e00"
     "000a646972656374696f6e730001000000e12e0000106d5f6e5370616365547261696c696e67e001"
     "000001000000e22e000015705f737472437573746f6d446972656374696f6e730001000000e12e00"
     "0016705f62557365437573746f6d446972656374696f6e730000000001000000e22e00000b646573"
     "6372697074696f6e0001000000e72e00000c7175657374696f6e4c69737413000000000000000100"
     "0000ffff00000700434f624c6973740000"},
    {"MAngleMeasureGenerator",
     "03000000010000000700000001000000e12e00000873746172744e756d0000000001000000e22e00"
     "000a646972656374696f6e7312444952454354494f4e53204e4f542053455401000000e12e000010"
     "6d5f6e5370616365547261696c696e67e001000001000000e22e000015705f737472437573746f6d"
     "446972656374696f6e730001000000e12e000016705f62557365437573746f6d446972656374696f"
     "6e730000000001000000e22e00000b6465736372697074696f6e1c44726177696e6720616e64204d"
     "6561737572696e6720416e676c657301000000e72e00000c7175657374696f6e4c69737413000000"
     "0000000001000000ffff00000700434f624c6973740000"},
};

// Six rows a topic, one for each start. The first number is the version, 2 for dividing radicals
// and 1 for the others; the second is multipleChoice, which is 1 only in the two custom starts.
// The adding row {1, 0, 6, 0, 1, 1} reads as version 1, multipleChoice 0, numberSize 6, complexity
// 0, coefficients 1, likeRadicals 1. Rows may agree where a preset equals the defaults, as
// adding's Medium does.
const SavedCase kSaved[] = {
    {"MAddRadicalsGenerator", Start::Defaults, {1, 0, 4, 1, 1, 0}},
    {"MAddRadicalsGenerator", Start::Easy, {1, 0, 6, 0, 1, 1}},
    {"MAddRadicalsGenerator", Start::Medium, {1, 0, 4, 1, 1, 0}},
    {"MAddRadicalsGenerator", Start::Hard, {1, 0, 5, 2, 1, 0}},
    {"MAddRadicalsGenerator", Start::Custom, {1, 1, 9, 2, 0, 1}},
    {"MAddRadicalsGenerator", Start::CustomThenEasy, {1, 1, 6, 0, 1, 1}},
    {"MDivideRadicalsGenerator", Start::Defaults, {2, 0, 2, 0, 0, 0, 1, 0}},
    {"MDivideRadicalsGenerator", Start::Easy, {2, 0, 2, 0, 0, 0, 1, 0}},
    {"MDivideRadicalsGenerator", Start::Medium, {2, 0, 4, 0, 0, 0, 1, 1}},
    {"MDivideRadicalsGenerator", Start::Hard, {2, 0, 2, 0, 0, 1, 1, 1}},
    {"MDivideRadicalsGenerator", Start::Custom, {2, 1, 7, 1, 1, 3, 2, 1}},
    {"MDivideRadicalsGenerator", Start::CustomThenEasy, {2, 1, 2, 0, 0, 0, 1, 0}},
    {"MMultiplyRadicalsGenerator", Start::Defaults, {1, 0, 2, 1, 0, 0, 1}},
    {"MMultiplyRadicalsGenerator", Start::Easy, {1, 0, 2, 0, 0, 0, 0}},
    {"MMultiplyRadicalsGenerator", Start::Medium, {1, 0, 2, 1, 0, 0, 1}},
    {"MMultiplyRadicalsGenerator", Start::Hard, {1, 0, 4, 2, 0, 0, 1}},
    {"MMultiplyRadicalsGenerator", Start::Custom, {1, 1, 8, 0, 1, 1, 2}},
    {"MMultiplyRadicalsGenerator", Start::CustomThenEasy, {1, 1, 2, 0, 0, 0, 0}},
    {"MSimplifyRadicalGenerator", Start::Defaults, {1, 0, 0, 5, 0, 0, 0}},
    {"MSimplifyRadicalGenerator", Start::Easy, {1, 0, 0, 3, 0, 0, 0}},
    {"MSimplifyRadicalGenerator", Start::Medium, {1, 0, 0, 5, 1, 0, 0}},
    {"MSimplifyRadicalGenerator", Start::Hard, {1, 0, 0, 7, 1, 1, 1}},
    {"MSimplifyRadicalGenerator", Start::Custom, {1, 1, 3, 10, 1, 1, 1}},
    {"MSimplifyRadicalGenerator", Start::CustomThenEasy, {1, 1, 0, 3, 0, 0, 0}},
    {"MMultiStepEquationsGenerator", Start::Defaults, {1, 0, 5, 2, 1, 0, 1, 0}},
    {"MMultiStepEquationsGenerator", Start::Easy, {1, 0, 3, 2, 0, 0, 0, 0}},
    {"MMultiStepEquationsGenerator", Start::Medium, {1, 0, 5, 2, 1, 1, 1, 0}},
    {"MMultiStepEquationsGenerator", Start::Hard, {1, 0, 8, 2, 2, 1, 1, 0}},
    {"MMultiStepEquationsGenerator", Start::Custom, {1, 1, 12, 1, 2, 1, 0, 2}},
    {"MMultiStepEquationsGenerator", Start::CustomThenEasy, {1, 1, 3, 2, 0, 0, 0, 0}},
    {"MMeasuringLengthGenerator", Start::Defaults, {1, 0, 2, 1, 0, 0, 0, 1}},
    {"MMeasuringLengthGenerator", Start::Easy, {1, 0, 1, 0, 0, 0, 0, 1}},
    {"MMeasuringLengthGenerator", Start::Medium, {1, 0, 2, 1, 0, 1, 1, 1}},
    {"MMeasuringLengthGenerator", Start::Hard, {1, 0, 0, 2, 1, 1, 1, 1}},
    {"MMeasuringLengthGenerator", Start::Custom, {1, 1, 0, 2, 1, 1, 1, 0}},
    {"MMeasuringLengthGenerator", Start::CustomThenEasy, {1, 1, 1, 0, 0, 0, 0, 0}},
    {"MAngleMeasureGenerator", Start::Defaults, {1, 0, 2, 2, 2, 0}},
    {"MAngleMeasureGenerator", Start::Easy, {1, 0, 3, 1, 2, 1}},
    {"MAngleMeasureGenerator", Start::Medium, {1, 0, 1, 2, 2, 0}},
    {"MAngleMeasureGenerator", Start::Hard, {1, 0, 0, 2, 2, 0}},
    {"MAngleMeasureGenerator", Start::Custom, {1, 1, 1, 3, 1, 1}},
    {"MAngleMeasureGenerator", Start::CustomThenEasy, {1, 1, 3, 1, 2, 1}},
};

// Gives the bytes that stand before the version number, taken from the table and not from a live
// set, so a change in the base part shows as a difference too.
QByteArray basePart(const char* className)
{
    for (const auto& b : kBaseParts) {
        // The std::string is needed: == on two const char pointers would compare addresses, not
        // letters.
        if (std::string(b.className) == className)
            return hexBytes(b.hex);
    }
    // An unknown class gives no bytes instead of stopping, and the comparison in the calling test
    // then fails.
    return QByteArray();
}

// Older or damaged lists: what is stored after the base part, and what the set then saves.
struct LoadedCase
{
    // One list to load. The topic's options are given in full in both lists, so a row can be read
    // without knowing the defaults.
    const char* className;
    // Starts with the version, which may be out of range: -5 is stored as the four bytes of that
    // negative int32 and has to load as version 1.
    std::initializer_list<qint32> stored;
    // Starts with the newest version, whatever was stored. For dividing, {1, 1, 7, 1, 1, 3, 2}
    // becomes {2, 1, 7, 1, 1, 3, 2, 0}: the six options keep their places and the absent one is
    // saved as 0. For angles, a stored rayIndex of 4 is saved as 3.
    std::initializer_list<qint32> savedAgain;
};

// Version 1 of dividing radicals has no seventh option (rationalizing never multiplies); a
// version below the first reads as the first.
const LoadedCase kOlder[] = {
    {"MDivideRadicalsGenerator", {1, 1, 7, 1, 1, 3, 2}, {2, 1, 7, 1, 1, 3, 2, 0}},
    {"MDivideRadicalsGenerator", {0, 0, 4, 0, 1, 1, 0}, {2, 0, 4, 0, 1, 1, 0, 0}},
    {"MDivideRadicalsGenerator", {-5, 1, 3, 1, 0, 0, 2}, {2, 1, 3, 1, 0, 0, 2, 0}},
    {"MAddRadicalsGenerator", {0, 1, 9, 2, 0, 1}, {1, 1, 9, 2, 0, 1}},
    {"MMultiplyRadicalsGenerator", {0, 1, 8, 0, 1, 1, 2}, {1, 1, 8, 0, 1, 1, 2}},
    {"MSimplifyRadicalGenerator", {0, 1, 3, 10, 1, 1, 1}, {1, 1, 3, 10, 1, 1, 1}},
    {"MMultiStepEquationsGenerator", {0, 1, 12, 1, 2, 1, 0, 2}, {1, 1, 12, 1, 2, 1, 0, 2}},
    {"MMeasuringLengthGenerator", {0, 1, 0, 2, 1, 1, 1, 0}, {1, 1, 0, 2, 1, 1, 1, 0}},
    // Measuring never goes without a ray: "None" becomes "1 inch".
    {"MAngleMeasureGenerator", {0, 1, 1, 3, 1, 1}, {1, 1, 1, 3, 1, 1}},
    {"MAngleMeasureGenerator", {1, 0, 0, 4, 0, 1}, {1, 0, 0, 3, 0, 1}},
};

// The first version no build of the topic can read.
const struct
{
    // Each topic of kSaved has one entry here.
    const char* className;
    // One more than the version in the topic's kSaved rows. When a topic gains a version this has
    // to rise with it, or the load no longer throws.
    qint32 version;
    // How many options follow the version, which is the length of the topic's kSaved rows less
    // one: 8 - 1 = 7 for dividing radicals.
    int values;
} kNewer[] = {
    {"MAddRadicalsGenerator", 2, 5},        {"MDivideRadicalsGenerator", 3, 7},
    {"MMultiplyRadicalsGenerator", 2, 6},   {"MSimplifyRadicalGenerator", 2, 6},
    {"MMultiStepEquationsGenerator", 2, 7}, {"MMeasuringLengthGenerator", 2, 7},
    {"MAngleMeasureGenerator", 2, 5},
};

} // namespace

// Checks writing, reading and the dialog in turn for each row, with the table's bytes as the
// measure at all three points, so two matching mistakes in writing and reading can't cancel out.
TEST(TopicSavedBytes, EachTopicWritesTheRecordedBytesAndReadsThemBack)
{
    for (const SavedCase& c : kSaved) {
        const std::string name =
            std::string(c.className) + " start " + std::to_string(int(c.start));
        std::unique_ptr<MGenerator> set = makeTopicSet(c.className);
        // Ends the whole test, since the set is dereferenced next. The EXPECT checks below let the
        // remaining rows run, so one pass lists every topic that changed.
        ASSERT_NE(nullptr, set) << name;
        applyStart(*set, c.start);
        const QByteArray expected = basePart(c.className) + topicInts(c.topicInts);
        const QByteArray bytes = savedBytes(*set);
        // Compared as hex text so that a failure prints the bytes themselves.
        EXPECT_EQ(hexOf(expected), hexOf(bytes)) << name;

        // Read back, the set and its dialog hold the same values: saving either gives the bytes.
        std::unique_ptr<MGenerator> copy = makeTopicSet(c.className);
        // The copy starts from the defaults, so the values it saves next must have come out of the
        // bytes.
        loadBytes(*copy, bytes);
        EXPECT_EQ(hexOf(expected), hexOf(savedBytes(*copy))) << name;
        // Overwrites the set's options with the dialog's, so it has to follow the check above. Had
        // loading filled only the set, the copy would fall back here to what its dialog held
        // before.
        copy->optionsFromDialog();
        EXPECT_EQ(hexOf(expected), hexOf(savedBytes(*copy))) << name;
    }
}

TEST(TopicSavedBytes, OlderVersionsLoadThroughTheirMigrationAndSaveTheNewest)
{
    for (const LoadedCase& c : kOlder) {
        std::unique_ptr<MGenerator> set = makeTopicSet(c.className);
        ASSERT_NE(nullptr, set) << c.className;
        // The base part is the current one; only the topic's own list is old or out of range.
        loadBytes(*set, basePart(c.className) + topicInts(c.stored));
        EXPECT_EQ(hexOf(basePart(c.className) + topicInts(c.savedAgain)), hexOf(savedBytes(*set)))
            << c.className;
        set->optionsFromDialog();
        // optionsData begins at the version and leaves out the base part, so the expected list
        // stands alone here.
        EXPECT_EQ(hexOf(topicInts(c.savedAgain)), hexOf(set->optionsData())) << c.className;
    }
}

// Covers both halves of a refusal: the right exception is thrown, and the set keeps the options it
// had.
TEST(TopicSavedBytes, ANewerVersionIsRefusedBeforeAnyOptionIsRead)
{
    for (const auto& c : kNewer) {
        std::unique_ptr<MGenerator> set = makeTopicSet(c.className);
        ASSERT_NE(nullptr, set) << c.className;
        // Taken before the load, as the measure for the last check.
        const QByteArray before = set->optionsData();
        QByteArray stored = basePart(c.className) + topicInts({c.version});
        // Gives the list its usual length, so the load can't fail merely because the bytes run
        // out. The value 1 differs from the default multipleChoice of 0, so an option read in
        // spite of the version would show below.
        for (int i = 0; i < c.values; ++i)
            stored += topicInts({1});
        // The type matters: any other exception, or none, fails the row.
        EXPECT_THROW(loadBytes(*set, stored), MLoadingFutureVersionException) << c.className;
        EXPECT_EQ(hexOf(before), hexOf(set->optionsData())) << c.className;
    }
}
