/*
 * Keeps the ordered, owned list of questions of one topic set, together with its numbering,
 * directions, spacing and saved form. A topic class supplies makeQuestion and may write its own
 * options after the base part; generateQuestion retries makeQuestion and regenerateQuestion swaps
 * a fresh result into the list. Saving runs from serialize to serializeBase, which writes a keyed
 * block and still reads an older plain layout. Images and option copies reuse that same path: the
 * set is blanked through setAsideForImage, written to memory, then put back by restoreAfterImage,
 * which must follow on failure too.
 */
#include "MGenerator.h"

#include "CArchive.h"
#include "CObList.h"
#include "MException.h"
#include "MExpQuestion.h"
#include "MLogFile.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MPlenartQuestionSet.h"
#include "MPreferenceValues.h"
#include "MQuestion.h"
#include "MReadOnlyGenerator.h"
#include "MSerializeHelper.h"
#include "RandomNumbers.h"
#include "StartupGlobals.h"
#include "TitleCase.h"

#include <QBuffer>
#include <mutex>

#include <algorithm>
#include <functional>
#include <limits>
#include <memory>

namespace {

// Keys of the keyed block, in the order they are written.
const char* const kStartNumberKey = "startNum";
// These spellings are part of the saved form. A renamed key would no longer be found in sets
// already saved, and the number fields below would then silently keep their defaults.
const char* const kDirectionsKey = "directions";
const char* const kSpaceTrailingKey = "m_nSpaceTrailing";
const char* const kCustomDirectionsKey = "p_strCustomDirections";
const char* const kUseCustomDirectionsKey = "p_bUseCustomDirections";
const char* const kDescriptionKey = "description";
const char* const kQuestionListKey = "questionList";

// The "NoneOfThese" preference values.
constexpr int kNoneOfTheseSometimes = 1;
constexpr int kNoneOfTheseAlways = 2;

// Kinds of expression content the export reports.
constexpr int kGreatestIntegerKind = 38;
// Permutations and combinations are asked for separately but reach the export as one flag,
// usesCombinatorics.
constexpr int kPermutationKind = 40;
constexpr int kCombinationKind = 41;
constexpr int kVectorKind = 42;

// Guards the one-time measurement of the base part's length and its buffer.
std::mutex& optionsImageMutex()
{
    return generatorOptionsDataMutex();
}

// Runs a writer against an archive over a memory buffer. The inner block ends the archive before
// the buffer is closed and the bytes are returned. If the writer throws, the partial bytes are
// dropped and the exception goes on to the caller, which has its own state to restore.
QByteArray writtenBytes(const std::function<void(CArchive&)>& write)
{
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    {
        CArchive ar(&buffer, CArchive::Store);
        write(ar);
        ar.detachDevice();
    }
    buffer.close();
    return data;
}

// The letters a numbered question takes: the first five of the preference for odd numbers,
// the last five for even ones. A preference shorter than five letters is padded from the
// default letters so a question always has five.
void lettersForNumber(int number, char out[MQuestion::kLetterCount])
{
    static const char kDefaultLetters[] = "ABCDE";
    const CString& preference = MPreferenceValues::current().letters;
    const int length = preference.length();
    const char* text = preference.text();
    // With the preference ABCDEFG, number 3 starts at 0 and takes ABCDE, while number 4 starts at
    // 7 - 5 = 2 and takes CDEFG. With XYZ both start at 0 and the padding goes by position, giving
    // XYZDE.
    const int start = (number % 2 == 0 && length > MQuestion::kLetterCount)
                          ? length - MQuestion::kLetterCount
                          : 0;
    for (int i = 0; i < MQuestion::kLetterCount; ++i)
        out[i] = (start + i < length) ? text[start + i] : kDefaultLetters[i];
}

} // namespace

// Questions and the base fields kept while an image of the set is written without them.
struct MGenerator::SetAside
{
    // Plain pointers that nothing frees from here: a path that drops this record without calling
    // restoreAfterImage loses the questions.
    QList<MQuestion*> questions;
    qint32 startNumber = 0;
    CString directions;
    CString description;
    CString customDirections;
    qint32 useCustomDirections = 0;
    qint32 spaceTrailing = kDefaultSpaceTrailing;
};

MGenerator::MGenerator() = default;

MGenerator::~MGenerator()
{
    deleteAllQuestions();
    // The options dialog belongs to the topic class.
    m_optionsDialog = nullptr;
}

// ---- Saved form ----

void MGenerator::serialize(CArchive& ar)
{
    // cloneFromImage set the base fields itself and reads only what follows them.
    if (m_baseGiven && ar.isLoading()) {
        // The flag serves one load only. It is cleared here so that a later load of the same
        // object reads its base part normally.
        m_baseGiven = false;
        return;
    }
    serializeBase(ar);
}

// Stores the current version with a keyed block, or loads either that block or the plain layout of
// a lower version. The two directions must agree on the keys and on the version coming first.
void MGenerator::serializeBase(CArchive& ar)
{
    if (ar.isStoring()) {
        ar << kVersion;
        // The list only lends its pointers to the block. The questions stay owned by m_questions,
        // and the list has to live until the block is stored.
        CObList list;
        for (MQuestion* question : m_questions)
            list.append(question);
        MSerializeHelper block;
        block.addInt(kStartNumberKey, m_startNumber);
        block.addString(kDirectionsKey, m_directions);
        block.addInt(kSpaceTrailingKey, m_spaceTrailing);
        block.addString(kCustomDirectionsKey, m_customDirections);
        block.addInt(kUseCustomDirectionsKey, m_useCustomDirections);
        block.addString(kDescriptionKey, m_description);
        block.addObjectList(kQuestionListKey, &list);
        block.store(ar);
        return;
    }

    qint32 version = 0;
    ar >> version;
    // A higher version may hold anything after this point, so reading stops before a field is
    // touched. A negative one is refused as damaged, which leaves zero up to kVersion for the
    // branches below.
    if (version > kVersion)
        MLoadingFutureVersionException().raise();
    if (version < 0)
        MArchiveInvalidSchema().raise();
    if (version == kVersion) {
        MSerializeHelper block;
        block.load(ar);
        // The value passes through a local, so a number whose key is absent leaves the field as it
        // was.
        int value = 0;
        if (block.getInt(kStartNumberKey, value))
            m_startNumber = value;
        block.getString(kDirectionsKey, m_directions);
        if (block.getInt(kSpaceTrailingKey, value))
            m_spaceTrailing = value;
        boundLoadedValues();
        block.getString(kCustomDirectionsKey, m_customDirections);
        if (block.getInt(kUseCustomDirectionsKey, value))
            m_useCustomDirections = value;
        block.getString(kDescriptionKey, m_description);
        appendLoadedQuestions(block.getObjectList(kQuestionListKey));
    } else {
        readPlainValues(ar, version);
    }

    // The revealed state has no key of its own. It is taken from the first question, and an empty
    // set counts as not revealed.
    m_answersRevealed = 0;
    if (!m_questions.isEmpty())
        m_answersRevealed = m_questions.first()->answersRevealed();
}

// Reads values that carry no keys, so the order of these reads is the format itself and cannot be
// changed. Only version 2 has a description between the fixed fields and the questions; for
// another version the field keeps its value.
void MGenerator::readPlainValues(CArchive& ar, qint32 version)
{
    ar >> m_startNumber;
    ar >> m_directions;
    ar >> m_spaceTrailing;
    ar >> m_customDirections;
    ar >> m_useCustomDirections;
    boundLoadedValues();
    if (version == 2)
        ar >> m_description;
    // A counted object list where every object must be a question.
    const quint32 count = ar.readItemCount();
    // Each question joins the set as soon as it is read. If a later one throws, the earlier ones
    // are already owned and go when the set is deleted.
    for (quint32 i = 0; i < count; ++i)
        m_questions.append(MQuestion::readQuestion(ar));
}

void MGenerator::boundLoadedValues()
{
    // Numbering adds to the start and layout hands the space to every new question: both are
    // held to what the program itself could have stored.
    m_startNumber = qBound<qint32>(0, m_startNumber, kMaxStartNumber);
    m_spaceTrailing = MQuestion::boundedSpaceTrailing(m_spaceTrailing);
}

// Takes ownership of the list and of its items, whether it accepts or raises. Questions are
// appended only after the whole list has passed, so a refused list adds none to the set.
void MGenerator::appendLoadedQuestions(CObList* loaded)
{
    if (!loaded)
        return;
    std::unique_ptr<CObList> container(loaded);
    // Take every item out first, so a rejected one cannot leave the rest unowned. A list may
    // name one object twice (a back-reference) or itself: kept once, never freed twice, and the
    // list refused like one holding a non-question.
    QList<CObject*> items;
    // For a list A, B, A the loop keeps A and B and clears this flag at the second A. Both are
    // then deleted once and the exception is raised.
    bool allQuestions = true;
    while (!container->isEmpty()) {
        auto* item = static_cast<CObject*>(container->takeFirst());
        if (item == container.get() || items.contains(item))
            allQuestions = false;
        else
            items.append(item);
    }
    // A null entry fails this cast as well and so refuses the list; deleting it afterwards does
    // nothing.
    for (CObject* item : items) {
        if (!dynamic_cast<MQuestion*>(item))
            allQuestions = false;
    }
    if (!allQuestions) {
        for (CObject* item : items)
            delete item;
        MArchiveUnexpectedTagType().raise();
    }
    for (CObject* item : items)
        m_questions.append(static_cast<MQuestion*>(item));
}

MGenerator* MGenerator::readGenerator(CArchive& ar)
{
    // A class tag, never a reference to an object read before: that would give it two owners.
    int schema = 0;
    quint32 tag = 0;
    CRuntimeClass* record = ar.readClass(nullptr, &schema, &tag);
    if (!record)
        MArchiveBadIndex().raise();
    // Held by the smart pointer until reading has succeeded, so a wrong class or an exception
    // inside serialize frees the half-read object. The caller owns the set that is returned.
    std::unique_ptr<CObject> object(record->createObject());
    if (!object)
        MArchiveCreateObjectFailed().raise();
    auto* set = dynamic_cast<MGenerator*>(object.get());
    if (!set)
        MArchiveUnexpectedTagType().raise();
    // Registered before its contents are read, the order MFC archives use, so that objects inside
    // it take the later places in the map and back-references count correctly.
    ar.addToObjectMap(object.get(), false);
    set->serialize(ar);
    object.release();
    return set;
}

// ---- Virtual interface ----

int MGenerator::setAnswerFormat(int format)
{
    if (format != MQuestion::MultipleChoice && format != MQuestion::FreeResponse)
        return 0;
    int result = 0;
    for (MQuestion* question : m_questions)
        result = question->setAnswerFormat(format);
    return result;
}

// Gives the shared format, or one of two special values: kNoQuestionsFormat for an empty set and
// kMixedFormat when the questions differ or the first has neither known format.
int MGenerator::answerFormat() const
{
    if (m_questions.isEmpty())
        return kNoQuestionsFormat;
    const int first = m_questions.first()->answerFormat();
    if (first != MQuestion::MultipleChoice && first != MQuestion::FreeResponse)
        return kMixedFormat;
    for (const MQuestion* question : m_questions) {
        if (question->answerFormat() != first)
            return kMixedFormat;
    }
    return first;
}

void MGenerator::invalidateLayout()
{
    for (MQuestion* question : m_questions)
        question->invalidateLayout();
}

CString MGenerator::description() const
{
    return m_description;
}

CString MGenerator::sourceEditionCode() const
{
    return CString();
}

CString MGenerator::className() const
{
    return runtimeClass()->className();
}

// ---- Question list ----

int MGenerator::numberedQuestionCount() const
{
    return int(std::count_if(m_questions.begin(), m_questions.end(),
                             [](const MQuestion* q) { return q->numbered() != 0; }));
}

MQuestion* MGenerator::questionAt(int index) const
{
    if (index < 0 || index >= m_questions.size())
        return nullptr;
    return m_questions.at(index);
}

MQuestion* MGenerator::questionByNumber(int number) const
{
    for (MQuestion* question : m_questions) {
        if (question->number() == number)
            return question;
    }
    return nullptr;
}

// Tests for this very object, where containsQuestion compares content. The cast only satisfies the
// list's element type; the question is not changed.
int MGenerator::ownsQuestion(const MQuestion* question) const
{
    return m_questions.contains(const_cast<MQuestion*>(question)) ? 1 : 0;
}

int MGenerator::containsQuestion(const MQuestion* question) const
{
    if (!question)
        return 0;
    for (const MQuestion* held : m_questions) {
        if (held->isSameQuestion(*question))
            return 1;
    }
    return 0;
}

// On 1 the set owns the question; on 0 it was null, invalid or a repeat, and still belongs to the
// caller.
int MGenerator::addQuestion(MQuestion* question)
{
    if (!question || question->hasInvalidPart() || containsQuestion(question))
        return 0;
    // The count is taken before the append, so it equals the new question's index among the
    // numbered ones. Starting at 1 with three numbered questions, the next gets 1 + 3 = 4.
    if (question->numbered())
        question->setNumber(numberAt(numberedQuestionCount()));
    m_questions.append(question);
    return 1;
}

int MGenerator::deleteQuestion(MQuestion* question)
{
    if (!m_questions.removeOne(question))
        return 0;
    delete question;
    renumberQuestions();
    return 1;
}

// No renumbering is needed here, since no other question's number depends on the last one.
int MGenerator::deleteLastQuestion()
{
    if (m_questions.isEmpty())
        return 0;
    delete m_questions.takeLast();
    return 1;
}

void MGenerator::deleteAllQuestions()
{
    while (!m_questions.isEmpty())
        delete m_questions.takeFirst();
}

// Hands the questions over to the receiver of the list. Clearing without deleting is what ends
// this set's ownership; otherwise its destructor would free them too.
void MGenerator::takeQuestions(CObList& out)
{
    for (MQuestion* question : m_questions)
        out.append(question);
    m_questions.clear();
}

// On 1 the old question is deleted and the replacement is owned here. On 0 nothing has changed and
// the caller keeps the replacement. One already in the set is refused, because its pointer would
// then stand in the list twice and be freed twice.
int MGenerator::replaceQuestion(MQuestion* old, MQuestion* replacement)
{
    if (!replacement || replacement->hasInvalidPart() || replacement == old)
        return 0;
    const int index = m_questions.indexOf(old);
    if (index < 0 || ownsQuestion(replacement))
        return 0;
    m_questions[index] = replacement;
    delete old;
    return 1;
}

// Only the places in the list change. Each question carries its number and letters along until
// renumberQuestions runs.
int MGenerator::swapQuestions(MQuestion* a, MQuestion* b)
{
    const int i = m_questions.indexOf(a);
    const int j = m_questions.indexOf(b);
    if (i < 0 || j < 0)
        return 0;
    m_questions.swapItemsAt(i, j);
    return 1;
}

int MGenerator::moveQuestion(MQuestion* moved, MQuestion* target)
{
    const int from = m_questions.indexOf(moved);
    const int to = m_questions.indexOf(target);
    if (from < 0 || to < 0)
        return 0;
    // The moved question ends at the index the target had. In A, B, C, D moving A to C gives B, C,
    // A, D, so it lands after the target; moving D to B gives A, D, B, C, so it lands before it.
    m_questions.move(from, to);
    return 1;
}

// Gives numbers and matching letters in list order. An unnumbered question is passed over without
// using up a number: numbered, unnumbered, numbered from 1 gives 1, none, 2. Letters are set along
// with the number because they depend on whether it is odd or even.
void MGenerator::renumberQuestions()
{
    int i = 0;
    for (MQuestion* question : m_questions) {
        if (!question->numbered())
            continue;
        const int number = numberAt(i);
        question->setNumber(number);
        char letters[MQuestion::kLetterCount];
        lettersForNumber(number, letters);
        question->setChoiceLetters(letters);
        ++i;
    }
}

int MGenerator::numberAt(qint64 index) const
{
    // The sum is made in 64 bits and held at the largest int, so a high start with many questions
    // cannot wrap to a negative number.
    return int(std::min<qint64>(m_startNumber + index, std::numeric_limits<int>::max()));
}

int MGenerator::setStartNumber(int n)
{
    // Zero and below are refused and leave the numbering alone; a start above the limit is lowered
    // to it.
    if (n <= 0)
        return 0;
    m_startNumber = std::min(n, kMaxStartNumber);
    renumberQuestions();
    return 1;
}

int MGenerator::scrambleQuestions()
{
    const int n = m_questions.size();
    if (n < 2)
        return 0;
    bool changed = false;
    for (int i = 0; i < n; ++i) {
        // The first n - i places hold the questions not yet drawn, and each drawn one goes to the
        // end. For A, B, C with draws 2, 0, 0 the list passes through A, B, C and B, C, A to C, A,
        // B. If every draw is 0 the order comes out unchanged, which is what the flag records.
        const int k = threadRand() % (n - i);
        if (k != 0)
            changed = true;
        MQuestion* question = m_questions.takeAt(k);
        question->setNumber(numberAt(i));
        m_questions.append(question);
    }
    if (changed)
        renumberQuestions();
    return changed ? 1 : 0;
}

void MGenerator::scrambleChoices()
{
    for (MQuestion* question : m_questions)
        question->scrambleChoices(0);
}

int MGenerator::setNumChoices(int n)
{
    int result = 0;
    for (MQuestion* question : m_questions)
        result = question->setNumChoices(n);
    return result;
}

void MGenerator::setAnswersRevealed(int revealed)
{
    m_answersRevealed = revealed ? 1 : 0;
    for (MQuestion* question : m_questions)
        question->setAnswersRevealed(m_answersRevealed);
}

void MGenerator::setSpaceTrailing(int twips)
{
    m_spaceTrailing = MQuestion::boundedSpaceTrailing(twips);
    for (MQuestion* question : m_questions)
        question->setSpaceTrailing(twips);
}

// Changes only the set's own value, leaving the spacing of the questions already present as it is.
void MGenerator::storeSpaceTrailing(int twips)
{
    m_spaceTrailing = MQuestion::boundedSpaceTrailing(twips);
}

void MGenerator::adjustSpaceTrailing(int delta)
{
    // Widened before adding, so a large delta cannot overflow before the bound is applied. The
    // questions below receive the delta, not the set's new total, so the set's value does not
    // overwrite theirs.
    m_spaceTrailing = MQuestion::boundedSpaceTrailing(qint64(m_spaceTrailing) + delta);
    for (MQuestion* question : m_questions)
        question->adjustSpaceTrailing(delta);
}

// Pairs old and new questions by position. With three old and five new, the first three take
// spacing and answer format from their counterparts, and the last two take the set's spacing and
// keep their own format. The revealed state comes from the set for all five. Surplus old questions
// are ignored, and a null list means no counterparts.
void MGenerator::applyQuestionSettings(const CObList* oldQuestions)
{
    int index = 0;
    if (oldQuestions) {
        CPtrList::Position position = oldQuestions->headPosition();
        while (position && index < m_questions.size()) {
            const auto* old = static_cast<const MQuestion*>(
                static_cast<const CObject*>(oldQuestions->next(position)));
            MQuestion* question = m_questions.at(index++);
            question->setAnswersRevealed(m_answersRevealed);
            question->setSpaceTrailing(old->spaceTrailing());
            question->setAnswerFormat(old->answerFormat());
        }
    }
    for (; index < m_questions.size(); ++index) {
        m_questions.at(index)->setSpaceTrailing(m_spaceTrailing);
        m_questions.at(index)->setAnswersRevealed(m_answersRevealed);
    }
}

// An empty set answers 1 for whatever format is asked, unlike answerFormat, which reports it
// separately.
int MGenerator::allQuestionsHaveFormat(int format) const
{
    for (const MQuestion* question : m_questions) {
        if (question->answerFormat() != format)
            return 0;
    }
    return 1;
}

int MGenerator::anyQuestionUses(int kind) const
{
    for (const MQuestion* question : m_questions) {
        if (question->containsKind(kind))
            return 1;
    }
    return 0;
}

int MGenerator::anyQuestionHasFigure() const
{
    for (const MQuestion* question : m_questions) {
        if (question->containsSimpleFigure())
            return 1;
    }
    return 0;
}

// Returns 0 when no question shows the choice, 1 when some do and 2 when all do. The test for none
// comes first, so an empty set gives 0 and not 2.
int MGenerator::noneOfTheseState() const
{
    const int showing = int(std::count_if(m_questions.begin(), m_questions.end(),
                                          [](auto* q) { return q->noneOfTheseIndex() != -1; }));
    if (showing == 0)
        return 0;
    return showing == m_questions.size() ? 2 : 1;
}

// ---- Texts ----

CString MGenerator::directions() const
{
    return m_useCustomDirections ? m_customDirections : m_directions;
}

int MGenerator::hasDirections() const
{
    return directions().isEmpty() ? 0 : 1;
}

void MGenerator::setCustomDirections(const CString& text)
{
    // Text equal to the generated directions is not kept as custom: the flag goes off and
    // directions() returns the generated text again.
    if (text == m_directions) {
        m_useCustomDirections = 0;
        m_customDirections = CString();
    } else {
        m_useCustomDirections = 1;
        m_customDirections = text;
    }
    // The stored box belongs to the previous text, so it is dropped whichever branch was taken.
    m_directionsBox.reset();
}

// ---- Generation ----

MQuestion* MGenerator::generateQuestion()
{
    MQuestion* question = makeQuestion();
    m_description = titleCase(m_description);
    for (int repeat = 1; repeat < kMakeAttempts && (!question || question->hasInvalidPart());
         ++repeat) {
        delete question;
        question = makeQuestion();
        m_description = titleCase(m_description);
    }
    if (!question || className() == "MCustomQuestionGenerator")
        return question;

    // The chance is drawn only for the setting that needs it, so the other settings use up no
    // random number here.
    const int noneOfThese = MPreferenceValues::current().noneOfThese;
    if (noneOfThese == kNoneOfTheseAlways ||
        (noneOfThese == kNoneOfTheseSometimes && percentChance(50)))
        question->placeNoneOfThese();
    return question;
}

// Returns the question that now stands in the list. If that is not the one passed in, the old one
// has been deleted and its pointer must not be used again. An unknown question, or no acceptable
// candidate, gives the old pointer back untouched.
MQuestion* MGenerator::regenerateQuestion(MQuestion* old)
{
    const int index = m_questions.indexOf(old);
    if (index < 0)
        return old;
    optionsToDialog();

    MQuestion* accepted = nullptr;
    for (int attempt = 0; attempt < kRegenerateCandidates && !accepted; ++attempt) {
        MQuestion* candidate = generateQuestion();
        // The old question is still in the list at this point, so a candidate that merely repeats
        // it is turned down like a repeat of another question.
        if (candidate && !candidate->hasInvalidPart() && !containsQuestion(candidate))
            accepted = candidate;
        else
            delete candidate;
    }
    if (!accepted)
        return old;

    // Number, letters, format, spacing and place on the page are carried over, so the rest of the
    // set needs no renumbering. All of this has to be read before the old question is deleted.
    accepted->setNumber(old->number());
    accepted->setAnswersRevealed(old->answersRevealed());
    accepted->setAnswerFormat(old->answerFormat());
    accepted->setSpaceTrailing(old->spaceTrailing());
    accepted->box().x = old->box().x;
    accepted->box().y = old->box().y;
    accepted->box().page = old->box().page;
    char letters[MQuestion::kLetterCount];
    old->choiceLetters(letters);
    accepted->setChoiceLetters(letters);
    m_questions[index] = accepted;
    delete old;
    return accepted;
}

// ---- Images and copies ----

MGenerator::SetAside MGenerator::setAsideForImage()
{
    // From here until restoreAfterImage the set has no questions, so nothing that needs them may
    // run in between. The other fields are only copied, and each image method decides which of
    // them to blank.
    SetAside aside;
    aside.questions.swap(m_questions);
    aside.startNumber = m_startNumber;
    aside.directions = m_directions;
    aside.description = m_description;
    aside.customDirections = m_customDirections;
    aside.useCustomDirections = m_useCustomDirections;
    aside.spaceTrailing = m_spaceTrailing;
    return aside;
}

void MGenerator::restoreAfterImage(SetAside& aside)
{
    // Whatever a failed write left behind belongs to nobody else.
    deleteAllQuestions();
    m_questions.swap(aside.questions);
    m_startNumber = aside.startNumber;
    m_directions = aside.directions;
    m_description = aside.description;
    m_customDirections = aside.customDirections;
    m_useCustomDirections = aside.useCustomDirections;
    m_spaceTrailing = aside.spaceTrailing;
}

QByteArray MGenerator::bytesWithoutQuestions()
{
    SetAside aside = setAsideForImage();
    // With the start at zero the bytes do not depend on where the numbering begins. Directions,
    // description and spacing are still part of them.
    m_startNumber = 0;
    QByteArray image;
    try {
        image = writtenBytes([this](CArchive& ar) { serialize(ar); });
    } catch (...) {
        restoreAfterImage(aside);
        throw;
    }
    restoreAfterImage(aside);
    return image;
}

QByteArray MGenerator::optionsData()
{
    return bytesAfterBase();
}

QByteArray MGenerator::bytesAfterBase()
{
    // The lock is not recursive: a serialize called below must not ask for optionsData or
    // bytesAfterBase again, or the thread would wait for itself. Being declared first, it is held
    // until the set is restored.
    std::lock_guard<std::mutex> locker(optionsImageMutex());
    SetAside aside = setAsideForImage();
    m_spaceTrailing = kDefaultSpaceTrailing;
    m_directions = CString();
    m_description = CString();
    m_customDirections = CString();
    m_startNumber = 0;
    m_useCustomDirections = 0;

    // The base part is the same for every blanked set, so its length is measured once.
    static QByteArray baseImage;
    QByteArray whole;
    try {
        // Stays empty if the write throws, so the next call measures again. The length fits other
        // sets only while every field serializeBase writes is blanked above; a new base field has
        // to be blanked there too.
        if (baseImage.isEmpty())
            baseImage = writtenBytes([this](CArchive& ar) { serializeBase(ar); });
        whole = writtenBytes([this](CArchive& ar) { serialize(ar); });
    } catch (...) {
        restoreAfterImage(aside);
        throw;
    }
    restoreAfterImage(aside);
    // If the base took 120 bytes and the whole 150, the last 30 are returned. This relies on a
    // topic class writing its options after the base part.
    return whole.mid(baseImage.size());
}

// Read-only form: the image of the set that its read-only copy stores.
void MGenerator::writeObjectWithoutQuestions(CArchive& ar)
{
    SetAside aside = setAsideForImage();
    try {
        ar.writeObject(this);
    } catch (...) {
        restoreAfterImage(aside);
        throw;
    }
    restoreAfterImage(aside);
}

// Gives copies with the same options and no questions, owned by the caller. The image is made once
// for all of them. The list can be shorter than n, or empty, if a copy cannot be created.
QList<MGenerator*> MGenerator::cloneOptions(int n)
{
    QList<MGenerator*> copies;
    if (n <= 0 || !runtimeClass())
        return copies;
    const QByteArray image = bytesAfterBase();
    for (int i = 0; i < n; ++i) {
        MGenerator* copy = cloneFromImage(image);
        if (!copy)
            break;
        copies.append(copy);
    }
    return copies;
}

MGenerator* MGenerator::cloneFromImage(const QByteArray& image) const
{
    CRuntimeClass* record = runtimeClass();
    if (!record)
        return nullptr;
    // The smart pointer keeps the copy until loading is complete, so a failed cast or an exception
    // from serialize frees it.
    std::unique_ptr<CObject> object(record->createObject());
    auto* copy = dynamic_cast<MGenerator*>(object.get());
    if (!copy)
        return nullptr;
    // Reading the keyed base block took most of a copy's time; its fields are taken over
    // directly, and the image holds only what the classes write after it.
    copy->m_startNumber = m_startNumber;
    copy->m_directions = m_directions;
    copy->m_description = m_description;
    copy->m_customDirections = m_customDirections;
    copy->m_useCustomDirections = m_useCustomDirections;
    copy->m_spaceTrailing = m_spaceTrailing;
    QBuffer buffer;
    buffer.setData(image);
    buffer.open(QIODevice::ReadOnly);
    {
        CArchive ar(&buffer, CArchive::Load);
        // Makes MGenerator::serialize return without reading, so the archive still stands at the
        // topic's own first byte. It is cleared again below in case the class never reached the
        // base method.
        copy->m_baseGiven = true;
        copy->serialize(ar);
        copy->m_baseGiven = false;
        ar.detachDevice();
    }
    // Set by hand because the skipped base part is also where loading would have worked out this
    // state.
    copy->m_answersRevealed = m_answersRevealed;
    object.release();
    return copy;
}

void MGenerator::copyBaseFrom(const MGenerator& other)
{
    // Copying from itself would delete the very questions it is about to read.
    if (&other == this)
        return;
    deleteAllQuestions();
    for (const MQuestion* question : other.m_questions) {
        // Only MExpQuestion objects are duplicated; a question of another kind is left out, so the
        // copy can hold fewer than the source.
        if (const auto* exp = dynamic_cast<const MExpQuestion*>(question))
            m_questions.append(new MExpQuestion(*exp));
    }
    m_startNumber = other.m_startNumber;
    m_directions = other.m_directions;
    m_description = other.m_description;
    m_customDirections = other.m_customDirections;
    m_useCustomDirections = other.m_useCustomDirections;
    m_answersRevealed = other.m_answersRevealed;
    m_spaceTrailing = other.m_spaceTrailing;
}

// Collects what the export needs to know about the set into a new record that the caller receives.
// It cannot be const, because optionsData blanks the set for a moment and restores it.
MPlenartQuestionSet* MGenerator::exportDescriptor()
{
    auto* info = new MPlenartQuestionSet;
    info->generator = this;
    info->className = QString::fromUtf8(className().text());
    info->settings = optionsData();
    info->description = QString::fromUtf8(description().text());
    info->originalProduct = QString::fromUtf8(sourceEditionCode().text());
    // Questions may differ in their number of choices, so the record takes the largest.
    for (const MQuestion* question : m_questions)
        info->numChoices = std::max<qint32>(info->numChoices, question->numChoices());
    // The custom flag alone is not enough: the custom text must also differ from the generated
    // one. Typed sets always count as modified.
    info->modifiedByUser = (m_useCustomDirections && m_customDirections != m_directions) ||
                           className() == "MCustomQuestionGenerator";
    info->usesGreatestInteger = anyQuestionUses(kGreatestIntegerKind) != 0;
    info->usesCombinatorics =
        anyQuestionUses(kPermutationKind) != 0 || anyQuestionUses(kCombinationKind) != 0;
    info->usesVectors = anyQuestionUses(kVectorKind) != 0;
    info->usesFigures = anyQuestionHasFigure() != 0;
    info->noneOfTheseMode = noneOfTheseState();
    // Another edition's set cannot make questions here, and typed questions cannot be made.
    info->additionalQuestionsPossible =
        !dynamic_cast<const MReadOnlyGenerator*>(this) && className() != "MCustomQuestionGenerator";

    // The directions are mark-up, read at a width that wraps nothing.
    const CString text = directions();
    MMathList list;
    if (!text.isEmpty())
        list.setText(text, 1440000, nullptr);
    // Directions that have no text in this form are left out of the record and a warning is logged
    // where a log exists; the export itself goes on.
    if (list.hasText(0)) {
        info->directions = QString::fromUtf8(list.delimitedText(0).text());
    } else if (MLogFile* log = MLogFile::applicationLog()) {
        log->addFormatted(MLogFile::Warning, "%s - Can't convert to directions to MathJax: '%s'",
                          text.text(), className().text());
    }
    return info;
}
