/*
 * Saves a question set along with where it came from, and turns it back into the set it was made
 * from when the running edition allows it. Loading fills the source fields and the image, and the
 * description, class name and option data are then answered from those fields. The image stays
 * unread until restoreOriginal, which checks the edition and class names, reads the set through
 * readOriginalSet and moves the questions across last. One table of edition names serves both the
 * abbreviation shown before a description and the code reported for the source edition.
 */
#include "MReadOnlyGenerator.h"

#include "CArchive.h"
#include "MException.h"
#include "MExpQuestion.h"
#include "MLogFile.h"
#include "MReadOnlyGeneratorDlg.h"
#include "MSerializeHelper.h"
#include "ProgramInfo.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QCryptographicHash>

M_IMPLEMENT_SERIAL(MReadOnlyGenerator, "CObject", 1)

namespace {

// These keys are the names under which the values stand in saved files. A renamed key would no
// longer find its value in files saved before, and the field would stay at the empty default set
// while loading.
const char* const kProblemTypeKey = "ProblemType";
const char* const kImportedFromKey = "ImportedFrom";
const char* const kOriginalDescriptionKey = "OriginalDescription";
const char* const kOriginalClassKey = "OriginalClass";
const char* const kOriginalSettingsKey = "OriginalSettingsForPlenart";
const char* const kOriginalOptionsKey = "OriginalOptions";
const char* const kCustomQuestionClass = "MCustomQuestionGenerator";
// A name not in the code table is reported by at most this many characters of it.
constexpr int kEditionNameCodeLength = 16;

// The product family's editions. One edition goes by two names; its second name has no code.
// An abbreviation is translated in the context of its edition's name.
struct FamilyEdition
{
    const char* name;
    const char* abbreviation;
    const char* code; // null: the second name of an edition
};

// Searched from the top by familyEdition, ignoring case. Both spellings of the first algebra
// edition need a row, because a saved set carries whichever name was recorded.
const FamilyEdition kFamily[] = {
    {"Ondrel Pre-Algebra", QT_TRANSLATE_NOOP("Ondrel Pre-Algebra", "QXP"), "PA"},
    {"Ondrel Algebra 1", QT_TRANSLATE_NOOP("Ondrel Algebra 1", "QX1"), "A1"},
    {"Ondrel Algebra I", QT_TRANSLATE_NOOP("Ondrel Algebra I", "QX1"), nullptr},
    {"Ondrel Geometry", QT_TRANSLATE_NOOP("Ondrel Geometry", "VYT"), "GE"},
    {"Ondrel Algebra 2", QT_TRANSLATE_NOOP("Ondrel Algebra 2", "QX2"), "A2"},
    {"Ondrel Precalculus", QT_TRANSLATE_NOOP("Ondrel Precalculus", "ZOJ"), "PC"},
    {"Ondrel Calculus", QT_TRANSLATE_NOOP("Ondrel Calculus", "ZUQ"), "CA"},
    {"Ondrel Basic Math", QT_TRANSLATE_NOOP("Ondrel Basic Math", "BMX"), "BM"},
    {"Ondrel Fractions", QT_TRANSLATE_NOOP("Ondrel Fractions", "FRX"), "FR"},
    {"Ondrel Statistics", QT_TRANSLATE_NOOP("Ondrel Statistics", "STX"), "ST"},
    {"Ondrel Trigonometry", QT_TRANSLATE_NOOP("Ondrel Trigonometry", "TRX"), "TR"},
    {"Ondrel Integrated Math 1", QT_TRANSLATE_NOOP("Ondrel Integrated Math 1", "IM1"), "I1"},
    {"Ondrel Integrated Math 2", QT_TRANSLATE_NOOP("Ondrel Integrated Math 2", "IM2"), "I2"},
    {"Ondrel Integrated Math 3", QT_TRANSLATE_NOOP("Ondrel Integrated Math 3", "IM3"), "I3"},
};

// Compares through QString, so that case is ignored for UTF-8 letters beyond ASCII as well.
bool sameNameNoCase(const CString& a, const CString& b)
{
    return QString::fromUtf8(a.text()).compare(QString::fromUtf8(b.text()), Qt::CaseInsensitive) ==
           0;
}

const FamilyEdition* familyEdition(const CString& name)
{
    for (const FamilyEdition& edition : kFamily) {
        if (sameNameNoCase(name, CString(edition.name)))
            return &edition;
    }
    return nullptr;
}

// Without an application log the failure goes unrecorded; the caller returns null either way.
void logRestoreFailure(const char* format, const MException& e)
{
    if (MLogFile* log = MLogFile::applicationLog())
        log->addFormatted(MLogFile::Information, format, e.what());
}

} // namespace

// The dialog gets its pointer back to this set before it is installed, so the base never holds one
// that lacks it.
MReadOnlyGenerator::MReadOnlyGenerator()
{
    auto* dialog = new MReadOnlyGeneratorDlg(nullptr);
    dialog->generator = this;
    setOptionsDialog(dialog);
}

MReadOnlyGenerator::~MReadOnlyGenerator()
{
    // The base's pointer is cleared before the delete, because the base destructor runs after this
    // one and must not find a dialog that is already gone.
    MQueryOptions* dialog = optionsDialog();
    setOptionsDialog(nullptr);
    delete dialog;
}

void MReadOnlyGenerator::setStoredImage(QBuffer* image)
{
    // Deletes the image held before; passing null leaves the set without an image.
    m_image.reset(image);
}

void MReadOnlyGenerator::serialize(CArchive& ar)
{
    // The base part comes first in both directions, then the version, then the block. Loading must
    // read in exactly the order in which storing writes.
    MGenerator::serialize(ar);
    if (ar.isStoring()) {
        ar << kReadOnlyVersion;
        MSerializeHelper block;
        block.addInt(kProblemTypeKey, problemType);
        block.addString(kImportedFromKey, sourceEditionName);
        block.addString(kOriginalDescriptionKey, sourceDescription);
        block.addString(kOriginalClassKey, sourceClassName);
        block.addByteArray(kOriginalSettingsKey, optionBytes);
        if (m_image)
            block.addBuffer(kOriginalOptionsKey, m_image.get(), 1);
        block.store(ar);
        return;
    }

    qint32 version = 0;
    ar >> version;
    // A newer version is refused before the block is read and before the fields below are touched;
    // the base part has been loaded by then.
    if (version > kReadOnlyVersion)
        MLoadingFutureVersionException().raise();
    MSerializeHelper block;
    block.load(ar);
    // The block may lack keys, such as the image of a set stored without one. Every field is reset
    // first, so that loading into a used object keeps nothing of its earlier content.
    problemType = 0;
    sourceEditionName = CString();
    sourceDescription = CString();
    sourceClassName = CString();
    m_image.reset();
    optionBytes.clear();
    int type = 0;
    if (block.getInt(kProblemTypeKey, type))
        problemType = type;
    block.getString(kImportedFromKey, sourceEditionName);
    block.getString(kOriginalDescriptionKey, sourceDescription);
    block.getString(kOriginalClassKey, sourceClassName);
    m_image.reset(block.getBuffer(kOriginalOptionsKey, 1));
    block.getByteArray(kOriginalSettingsKey, optionBytes, 1);
    // With the edition "Ondrel Geometry" and the source description "Angles", the untranslated
    // result is "[VYT] Angles". Only the base's description gets the prefix; sourceDescription
    // stays bare, so saving and loading again does not add a second one.
    const QString shown = QLatin1Char('[') + editionAbbreviation(sourceEditionName) +
                          QLatin1String("] ") + QString::fromUtf8(sourceDescription.text());
    setDescription(CString(shown));
    optionsToDialog();
}

int MReadOnlyGenerator::setAnswerFormat(int format)
{
    // FormatNotSet is refused here as well, since problemType can express only the two real
    // formats.
    if (format != MQuestion::MultipleChoice && format != MQuestion::FreeResponse)
        return 0;
    const int result = MGenerator::setAnswerFormat(format);
    problemType = format != MQuestion::FreeResponse ? 1 : 0;
    optionsToDialog();
    return result;
}

MQuestion* MReadOnlyGenerator::makeQuestion()
{
    // The new question follows problemType, where any nonzero value means multiple choice, and
    // takes over the set's answers-revealed flag. The caller receives a bare pointer.
    auto* question = new MExpQuestion;
    question->setAnswerFormat(problemType ? MQuestion::MultipleChoice : MQuestion::FreeResponse);
    question->setAnswersRevealed(answersRevealed());
    return question;
}

QByteArray MReadOnlyGenerator::optionsData()
{
    if (!optionBytes.isEmpty())
        return optionBytes;
    if (!m_image)
        return QByteArray();
    // The hash stands in for missing option bytes: equal images give equal data, and the result is
    // 32 bytes whatever the size of the image.
    return QCryptographicHash::hash(m_image->data(), QCryptographicHash::Sha256);
}

CString MReadOnlyGenerator::description() const
{
    return sourceDescription;
}

CString MReadOnlyGenerator::sourceEditionCode() const
{
    if (sourceEditionName.isEmpty())
        return CString("?");
    // "Ondrel Algebra 1" gives "A1". "Ondrel Algebra I" is found too, but its row has no code, so
    // it falls through to the name itself, which at 16 characters is returned whole.
    if (const FamilyEdition* edition = familyEdition(sourceEditionName)) {
        if (edition->code)
            return CString(edition->code);
    }
    return CString(QString::fromUtf8(sourceEditionName.text()).left(kEditionNameCodeLength));
}

CString MReadOnlyGenerator::className() const
{
    // The prefix marks a set whose option bytes were not stored, the same case in which
    // optionsData falls back to the image's hash or to nothing.
    CString name = optionBytes.isEmpty() ? CString("RO-") : CString();
    name += sourceClassName;
    return name;
}

CString MReadOnlyGenerator::runningEditionName()
{
    // Worked out once, on the first call. setEditionIdentity has to come first, because it
    // supplies the edition number that setEdition looks up. m_name is the untranslated name, so
    // comparing it with a saved name does not depend on the interface language.
    static const CString name = [] {
        ProgramInfo info;
        info.setEditionIdentity();
        info.setEdition(info.m_edition);
        return info.m_name;
    }();
    return name;
}

QString MReadOnlyGenerator::editionAbbreviation(const CString& editionName)
{
    // The table's name is passed as the translation context, not the caller's spelling, which may
    // differ in case and would then miss the translation.
    if (const FamilyEdition* edition = familyEdition(editionName))
        return QCoreApplication::translate(edition->name, edition->abbreviation);
    return QStringLiteral("Unknown");
}

MGenerator* MReadOnlyGenerator::readOriginalSet(CArchive& ar, const CString& expectedClass)
{
    // Held by a smart pointer so that the set is deleted when the check below throws.
    std::unique_ptr<MGenerator> set(MGenerator::readGenerator(ar));
    // A read-only set inside the image would only wrap the same problem again, and a set of
    // another class is not the set this one recorded.
    if (dynamic_cast<MReadOnlyGenerator*>(set.get()) ||
        !sameNameNoCase(set->runtimeClass()->className(), expectedClass))
        MArchiveUnexpectedTagType().raise();
    return set.release();
}

MGenerator* MReadOnlyGenerator::restoreOriginal()
{
    if (!m_image)
        return nullptr;
    // A set passes if either name matches: made by the running edition, or a custom question set
    // of any edition.
    if (!sameNameNoCase(sourceEditionName, runningEditionName()) &&
        !sameNameNoCase(sourceClassName, CString(kCustomQuestionClass)))
        return nullptr;
    // The buffer may be closed, or stand at any position after earlier use, so it is opened if
    // needed and always read from its start.
    if (!m_image->isOpen())
        m_image->open(QIODevice::ReadWrite);
    m_image->seek(0);

    std::unique_ptr<MGenerator> restored;
    {
        CArchive ar(m_image.get(), CArchive::Load);
        try {
            qint32 version = 0;
            ar >> version;
            if (version != kImageVersion) {
                // The buffer belongs to this set and outlives the archive, so each return in this
                // block, like the normal way out, detaches it before ar is destroyed.
                ar.detachDevice();
                return nullptr;
            }
            // sourceClassName is the class recorded when the set was saved; an image holding
            // another class ends in the archive fault caught below.
            restored.reset(readOriginalSet(ar, sourceClassName));
        } catch (const MLoadingFutureVersionException& e) {
            ar.detachDevice();
            logRestoreFailure("Loading future version exception while trying to convert a "
                              "read-only generator back to its original form: '%s'",
                              e);
            return nullptr;
        } catch (const MArchiveException& e) {
            ar.detachDevice();
            logRestoreFailure("Exception while trying to convert a read-only generator back to "
                              "its original form: '%s'",
                              e);
            return nullptr;
        }
        ar.detachDevice();
    }
    // The questions move only now, after the image has been read completely. Every earlier return
    // therefore leaves this set with its questions.
    restored->appendQuestionsFrom(*this);
    restored->setAnswersRevealed(answersRevealed());
    return restored.release();
}
