/*
 * Turns question sets into their saved read-only form and back, and checks when the original set
 * may be recovered. A set goes through makeReadOnlyCopy, which keeps its questions together with
 * an image of the original, then through savedBytes and reloaded, and finally into
 * restoreOriginal. That call either hands the questions over to a set of the recorded class or
 * returns null and leaves the read-only set as it was. Several tests alter the edition, the class
 * name or the image between these steps to reach the refusals. The fixture saves the shared
 * application preferences before each test and puts them back afterwards.
 */
#include "ApplicationPreferences.h"
#include "ArchiveTestSupport.h"
#include "CRuntimeClass.h"
#include "MException.h"
#include "MExpQuestion.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MPreferences.h"
#include "MReadOnlyGenerator.h"
#include "MReadOnlyGeneratorDlg.h"
#include "MReadOnlyGeneratorWarningDlg.h"
#include "TestTopicGenerator.h"

#include <QBuffer>
#include <QCheckBox>
#include <QCryptographicHash>
#include <QLabel>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

MExpQuestion* questionWithId(int id, int format = MQuestion::MultipleChoice)
{
    auto* question = new MExpQuestion;
    // The id goes into the second identity value, which is the one questionIds reads back, so sets
    // can be compared by short lists such as {1, 2}.
    question->setIdConsts(TestTopicGenerator::kTopicCode, id, 0, 0, 0, 0, 0);
    question->setStatement(MMathList(MMathObject("statement")));
    question->setChoice(0, MMathList(MMathObject("answer")), 1);
    question->setAnswerFormat(format);
    return question;
}

std::vector<int> questionIds(const MGenerator& set)
{
    std::vector<int> ids;
    for (int i = 0; i < set.questionCount(); ++i)
        ids.push_back(set.questionAt(i)->idConst(1));
    return ids;
}

QByteArray savedBytes(MGenerator& set)
{
    // Written as an object, with its class, because readGenerator creates the set from the class
    // it finds in the archive.
    return storedBytes([&](CArchive& ar) { ar.writeObject(&set); });
}

// The saved read-only form read back as a question set.
std::unique_ptr<MReadOnlyGenerator> reloaded(MGenerator& set)
{
    LoadingArchive loading(savedBytes(set));
    std::unique_ptr<MGenerator> loaded(MGenerator::readGenerator(loading.archive));
    // Ownership moves only after the cast has succeeded. A set of another class stays with loaded,
    // which deletes it, and the caller receives null.
    auto* readOnly = dynamic_cast<MReadOnlyGenerator*>(loaded.get());
    if (readOnly)
        loaded.release();
    return std::unique_ptr<MReadOnlyGenerator>(readOnly);
}

// A read-only set whose image holds whatever write puts after the version.
std::unique_ptr<MReadOnlyGenerator> readOnlyWithImage(const std::function<void(CArchive&)>& write,
                                                      const char* sourceClass)
{
    auto set = std::make_unique<MReadOnlyGenerator>();
    // The edition must be the running one. With a different name restoreOriginal would return null
    // for that reason and the image would not be put to the test.
    set->sourceEditionName = MReadOnlyGenerator::runningEditionName();
    set->sourceClassName = CString(sourceClass);
    set->addQuestion(questionWithId(1));
    auto* image = new QBuffer;
    // The writer supplies every byte of the image, its leading version number included, so a case
    // can also give a different version.
    image->setData(storedBytes(write));
    // The buffer is handed to the set, and nothing here deletes it.
    set->setStoredImage(image);
    return set;
}

class ReadOnlyGeneratorTest : public ::testing::Test
{
protected:
    // The whole record is kept, not single fields. TearDown runs even after a fatal assertion, so
    // a failed test does not pass its changed preferences on to the next.
    void SetUp() override { saved = applicationPreferences(); }
    void TearDown() override { applicationPreferences() = saved; }
    MPreferences saved;
};

} // namespace

TEST_F(ReadOnlyGeneratorTest, SetOfThisEditionIsSavedReadOnlyAndComesBackAsItsOwnClass)
{
    TestTopicGenerator original;
    // This option is stored with the topic and is not visible in the questions, so finding 33
    // again after restoring shows that the options came back too.
    original.distinctQuestions = 33;
    original.setStartNumber(4);
    original.setCustomDirections("Work carefully.");
    original.addQuestion(questionWithId(1));
    original.addQuestion(questionWithId(2));
    original.setAnswersRevealed(1);

    std::unique_ptr<MReadOnlyGenerator> copy(original.makeReadOnlyCopy());
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->sourceEditionName, CString("Ondrel Geometry"));
    EXPECT_EQ(copy->sourceClassName, CString("TestTopicGenerator"));
    EXPECT_EQ(copy->sourceDescription, original.description());
    EXPECT_EQ(copy->optionBytes, original.optionsData());
    // 1 stands for a set of multiple choice questions and 0 for free response, as the tests below
    // confirm.
    EXPECT_EQ(copy->problemType, 1);
    ASSERT_TRUE(copy->storedImage());
    EXPECT_EQ(questionIds(*copy), (std::vector<int>{1, 2}));
    // The source keeps its questions.
    EXPECT_EQ(questionIds(original), (std::vector<int>{1, 2}));

    std::unique_ptr<MReadOnlyGenerator> loaded = reloaded(*copy);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->description(), original.description());
    // The qualified call bypasses the override. The base description carries an edition
    // abbreviation in brackets, while the virtual one gives the original text for a set of the
    // running edition.
    EXPECT_EQ(loaded->MGenerator::description(), CString("[VYT] counting test questions"));
    EXPECT_EQ(loaded->className(), CString("TestTopicGenerator"));
    EXPECT_EQ(loaded->sourceEditionCode(), CString("GE"));

    // The caller owns the restored set.
    std::unique_ptr<MGenerator> restored(loaded->restoreOriginal());
    ASSERT_TRUE(restored);
    auto* topic = dynamic_cast<TestTopicGenerator*>(restored.get());
    ASSERT_TRUE(topic);
    EXPECT_EQ(topic->distinctQuestions, 33);
    EXPECT_EQ(restored->description(), original.description());
    EXPECT_EQ(restored->directions(), CString("Work carefully."));
    EXPECT_EQ(restored->startNumber(), 4);
    EXPECT_EQ(questionIds(*restored), (std::vector<int>{1, 2}));
    EXPECT_EQ(restored->answersRevealed(), 1);
    EXPECT_EQ(restored->questionAt(1)->answersRevealed(), 1);
    // The questions have been handed over and not copied, so each still has one owner and the
    // read-only set is left empty.
    EXPECT_EQ(loaded->questionCount(), 0);
}

TEST_F(ReadOnlyGeneratorTest, PresetSetComesBackUnderThePresetClass)
{
    // The preset is created through its run-time class name and is still a TestTopicGenerator. The
    // class name is therefore what has to survive saving for it to come back as the preset.
    std::unique_ptr<CObject> object(findRuntimeClass("MTestTopicFewQuestions")->createObject());
    auto* preset = dynamic_cast<TestTopicGenerator*>(object.get());
    ASSERT_TRUE(preset);
    preset->distinctQuestions = 12;
    std::unique_ptr<MReadOnlyGenerator> copy(preset->makeReadOnlyCopy());
    EXPECT_EQ(copy->className(), CString("MTestTopicFewQuestions"));
    std::unique_ptr<MReadOnlyGenerator> loaded = reloaded(*copy);
    ASSERT_TRUE(loaded);
    std::unique_ptr<MGenerator> restored(loaded->restoreOriginal());
    ASSERT_TRUE(restored);
    EXPECT_EQ(restored->className(), CString("MTestTopicFewQuestions"));
    EXPECT_EQ(static_cast<TestTopicGenerator*>(restored.get())->distinctQuestions, 12);
}

// Saving a read-only set again writes the same fields.
TEST_F(ReadOnlyGeneratorTest, ReadOnlyCopyOfAReadOnlySetKeepsItsFields)
{
    TestTopicGenerator original;
    original.addQuestion(questionWithId(3, MQuestion::FreeResponse));
    std::unique_ptr<MReadOnlyGenerator> first(original.makeReadOnlyCopy());
    EXPECT_EQ(first->problemType, 0);
    // A name other than the running edition shows that a further copy carries the stored name
    // along and does not put in the current one.
    first->sourceEditionName = CString("Ondrel Algebra 2");
    std::unique_ptr<MReadOnlyGenerator> second = reloaded(*first);
    ASSERT_TRUE(second);
    std::unique_ptr<MReadOnlyGenerator> third(second->makeReadOnlyCopy());
    std::unique_ptr<MReadOnlyGenerator> fourth = reloaded(*third);
    ASSERT_TRUE(fourth);
    // The second set has been saved and loaded once, the fourth once more by way of another copy.
    // Equal bytes mean that repeated saving neither loses nor adds anything.
    EXPECT_EQ(savedBytes(*fourth), savedBytes(*second));
    EXPECT_EQ(fourth->sourceEditionName, CString("Ondrel Algebra 2"));
    // The image is passed on unchanged and is not replaced by an image of the read-only set
    // itself.
    EXPECT_EQ(fourth->storedImage()->data(), first->storedImage()->data());
    EXPECT_EQ(fourth->optionBytes, first->optionBytes);
    EXPECT_EQ(fourth->problemType, 0);
    EXPECT_EQ(questionIds(*fourth), (std::vector<int>{3}));
}

// Sets of another edition stay read-only with their notice in front of the description.
TEST_F(ReadOnlyGeneratorTest, SetOfAnotherEditionStaysReadOnly)
{
    struct Case
    {
        const char* edition;
        const char* abbreviation;
        const char* code;
    };
    // Names are matched without regard to case. An unknown name gives the abbreviation "Unknown"
    // and its first 16 characters as the code, so "Someone Else's Worksheet Maker" becomes
    // "Someone Else's W". An empty name has the code "?".
    const Case cases[] = {
        {"Ondrel Algebra 1", "QX1", "A1"},
        {"ONDREL PRE-ALGEBRA", "QXP", "PA"},
        // The second name of an edition has an abbreviation and no code.
        {"Ondrel Algebra I", "QX1", "Ondrel Algebra I"},
        {"Someone Else's Worksheet Maker", "Unknown", "Someone Else's W"},
        {"", "Unknown", "?"},
    };
    TestTopicGenerator original;
    original.addQuestion(questionWithId(5));
    for (const Case& c : cases) {
        std::unique_ptr<MReadOnlyGenerator> copy(original.makeReadOnlyCopy());
        // The edition is changed after the copy was made, so image and class name are still good
        // and the edition alone keeps the set from being restored.
        copy->sourceEditionName = CString(c.edition);
        std::unique_ptr<MReadOnlyGenerator> loaded = reloaded(*copy);
        ASSERT_TRUE(loaded) << c.edition;
        EXPECT_EQ(loaded->MGenerator::description(),
                  CString(QStringLiteral("[%1] counting test questions").arg(c.abbreviation)))
            << c.edition;
        EXPECT_EQ(loaded->sourceEditionCode(), CString(c.code)) << c.edition;
        EXPECT_EQ(loaded->restoreOriginal(), nullptr) << c.edition;
        EXPECT_EQ(questionIds(*loaded), (std::vector<int>{5})) << c.edition;
    }
}

TEST_F(ReadOnlyGeneratorTest, ClassNameOptionsDataAndAnswerFormat)
{
    TestTopicGenerator original;
    original.addQuestion(questionWithId(1));
    original.addQuestion(questionWithId(2));
    std::unique_ptr<MReadOnlyGenerator> set(original.makeReadOnlyCopy());
    EXPECT_EQ(set->optionsData(), original.optionsData());

    // Without option bytes the class name gets the prefix "RO-", and optionsData falls back to the
    // SHA-256 hash of the image, so sets with different images still give different data.
    set->optionBytes.clear();
    EXPECT_EQ(set->className(), CString("RO-TestTopicGenerator"));
    EXPECT_EQ(set->optionsData(),
              QCryptographicHash::hash(set->storedImage()->data(), QCryptographicHash::Sha256));
    // With the image gone too there is nothing left to hash, so the data is empty and no original
    // can be restored.
    set->setStoredImage(nullptr);
    EXPECT_TRUE(set->optionsData().isEmpty());
    EXPECT_EQ(set->restoreOriginal(), nullptr);

    set->setAnswerFormat(MQuestion::FreeResponse);
    EXPECT_EQ(set->problemType, 0);
    EXPECT_EQ(set->answerFormat(), int(MQuestion::FreeResponse));
    // A new question takes the format of the set.
    std::unique_ptr<MQuestion> empty(set->makeQuestion());
    EXPECT_EQ(empty->answerFormat(), int(MQuestion::FreeResponse));
    set->setAnswerFormat(MQuestion::MultipleChoice);
    EXPECT_EQ(set->problemType, 1);
    EXPECT_EQ(set->answerFormat(), int(MQuestion::MultipleChoice));
    // An unsupported format returns 0 and leaves the previous setting in place.
    EXPECT_EQ(set->setAnswerFormat(3), 0);
    EXPECT_EQ(set->problemType, 1);
}

TEST_F(ReadOnlyGeneratorTest, LoadingRefusesANewerVersionAndDefaultsMissingKeys)
{
    MReadOnlyGenerator empty;
    const QByteArray bytes = savedBytes(empty);
    LoadingArchive loading(bytes);
    std::unique_ptr<MGenerator> loaded(MGenerator::readGenerator(loading.archive));
    auto* readOnly = dynamic_cast<MReadOnlyGenerator*>(loaded.get());
    ASSERT_TRUE(readOnly);
    // A set saved with no edition or class name still loads: the edition reads as unknown and the
    // class name is the bare prefix.
    EXPECT_EQ(readOnly->MGenerator::description(), CString("[Unknown] "));
    EXPECT_EQ(readOnly->className(), CString("RO-"));
    EXPECT_EQ(readOnly->storedImage(), nullptr);

    // The read-only version follows the base part: newer than 1 is refused.
    MReadOnlyGenerator probe;
    const QByteArray base = storedBytes([&](CArchive& ar) {
        // The qualified call writes the base part alone, so that the next line can put a version
        // of 2 where the read-only part expects its own.
        static_cast<MGenerator&>(probe).MGenerator::serialize(ar);
        ar << qint32(2);
    });
    MReadOnlyGenerator future;
    LoadingArchive newer(base);
    // These bytes have no class in front of them, so they are read with serialize and not with
    // readGenerator.
    EXPECT_THROW(future.serialize(newer.archive), MLoadingFutureVersionException);

    // Tries cuts of 0, 5, 10 bytes and so on, always short of the full length. Each must end in an
    // exception and not in a half-filled set.
    for (int cut = 0; cut < bytes.size(); cut += 5) {
        LoadingArchive truncated(bytes.left(cut));
        // The delete matters only if the read returns after all; the set is then freed and the
        // missing exception is still reported.
        EXPECT_THROW(delete MGenerator::readGenerator(truncated.archive), MException) << cut;
    }
}

// The object restored from the image must be a set of the recorded class; anything else is
// deleted and the archive fault thrown, and the read-only set stays as it was.
TEST_F(ReadOnlyGeneratorTest, ForeignObjectInTheImageIsRefused)
{
    MMathList list(MMathObject("not a set"));
    MReadOnlyGenerator nested;
    TestTopicGenerator plainTopic;
    struct Case
    {
        const char* what;
        std::function<void(CArchive&)> write;
        // In the first two cases the recorded name matches the object, so the name alone must not
        // be enough: the object also has to be an ordinary question set. The third is such a set
        // under the wrong name.
        const char* sourceClass;
    };
    const Case cases[] = {
        {"math list", [&](CArchive& ar) { ar.writeObject(&list); }, "MMathList"},
        {"read-only set", [&](CArchive& ar) { ar.writeObject(&nested); }, "MReadOnlyGenerator"},
        {"set of another class", [&](CArchive& ar) { ar.writeObject(&plainTopic); },
         "MTestTopicFewQuestions"},
    };
    for (const Case& c : cases) {
        // readOriginalSet takes the archive at the object itself, so no version is written in
        // front here. The image used for restoreOriginal below starts with one.
        LoadingArchive image(storedBytes(c.write));
        EXPECT_THROW(MReadOnlyGenerator::readOriginalSet(image.archive, CString(c.sourceClass)),
                     MArchiveException)
            << c.what;
        std::unique_ptr<MReadOnlyGenerator> set = readOnlyWithImage(
            [&](CArchive& ar) {
                ar << MReadOnlyGenerator::kImageVersion;
                c.write(ar);
            },
            c.sourceClass);
        // The fault that readOriginalSet throws does not reach the caller of restoreOriginal,
        // which reports it as null.
        EXPECT_EQ(set->restoreOriginal(), nullptr) << c.what;
        EXPECT_EQ(questionIds(*set), (std::vector<int>{1})) << c.what;
    }

    // An image of another version, a cut image and a set of a newer topic version stay
    // read-only too.
    std::unique_ptr<MReadOnlyGenerator> otherVersion = readOnlyWithImage(
        [&](CArchive& ar) {
            // The object and the class name are right in this image, so the version is the only
            // reason to refuse it.
            ar << qint32(2);
            ar.writeObject(&plainTopic);
        },
        "TestTopicGenerator");
    EXPECT_EQ(otherVersion->restoreOriginal(), nullptr);
    std::unique_ptr<MReadOnlyGenerator> good(plainTopic.makeReadOnlyCopy());
    // Kept as a separate copy because the loop replaces the image of the set on every round.
    const QByteArray whole = good->storedImage()->data();
    for (int cut = 0; cut < whole.size(); cut += 9) {
        auto* image = new QBuffer;
        image->setData(whole.left(cut));
        good->setStoredImage(image);
        EXPECT_EQ(good->restoreOriginal(), nullptr) << cut;
    }
    QByteArray newer = whole;
    // The topic's own version is the first int after the base part.
    const int versionAt = whole.size() - plainTopic.optionsData().size();
    // The topic's options end the image, so its size less theirs is where their version begins.
    // With 200 bytes of image and 40 of options that is offset 160. Integers are stored low byte
    // first, so raising this one byte raises the version by one.
    newer[versionAt] = char(TestTopicGenerator::kOptionsVersion + 1);
    auto* image = new QBuffer;
    image->setData(newer);
    good->setStoredImage(image);
    EXPECT_EQ(good->restoreOriginal(), nullptr);
}

TEST_F(ReadOnlyGeneratorTest, Dialogs)
{
    MReadOnlyGenerator set;
    auto* dialog = dynamic_cast<MReadOnlyGeneratorDlg*>(set.optionsDialog());
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->generator, &set);
    EXPECT_EQ(dialog->objectName(), QStringLiteral("MReadOnlyGeneratorDlg"));
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Read-Only Question Set"));
    ASSERT_TRUE(dialog->findChild<QLabel*>("label"));
    EXPECT_EQ(dialog->findChild<QLabel*>("label")->text(),
              QStringLiteral("This question set was created in a different program.  The "
                             "questions in it cannot be regenerated in this program."));

    // Accepting with the box on turns the notice off; with the box off it stays on; closing
    // any other way changes nothing.
    struct Case
    {
        qint32 before;
        bool boxOn;
        bool accept;
        qint32 after;
    };
    // After accepting, the preference is the opposite of the box: on gives 0, off gives 1, even
    // where it was 0 before. The last case rejects with the box on and keeps the 1.
    const Case cases[] = {
        {1, true, true, 0},
        {1, false, true, 1},
        {0, false, true, 1},
        {1, true, false, 1},
    };
    for (const Case& c : cases) {
        applicationPreferences().showReadOnlyNotice = c.before;
        MReadOnlyGeneratorWarningDlg warning;
        EXPECT_EQ(warning.windowTitle(), QStringLiteral("Read-Only Questions"));
        // The box starts out on whatever the preference was, as the cases begin with both 1 and 0.
        EXPECT_TRUE(warning.dontShowAgain()->isChecked());
        EXPECT_EQ(warning.dontShowAgain()->text(), QStringLiteral("Don't show this again"));
        warning.dontShowAgain()->setChecked(c.boxOn);
        if (c.accept)
            warning.accept();
        else
            warning.reject();
        EXPECT_EQ(applicationPreferences().showReadOnlyNotice, c.after)
            << c.before << c.boxOn << c.accept;
    }
}
