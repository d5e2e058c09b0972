/*
 * Holds the state common to questions: numbering, answer format, choice letters, prompt, trailing
 * space and identifying constants, with their saved form and picture helpers. Setters refuse or
 * bound bad values and clear the layout flag when the drawing may change, because the size cached
 * in the box counts only while that flag is set. Drawing itself goes through drawQuestion and
 * drawAnswerKeyEntry, which the picture helpers call first to measure and then to paint. Loading
 * corrects stored values before use and drops any placement. Copies for the preview dialog travel
 * through an archive, so whatever serialize leaves out does not reach them.
 */
#include "MQuestion.h"

#include "ArchiveBuffers.h"
#include "CArchive.h"
#include "MException.h"
#include "MMathList.h"
#include "MSerializeHelper.h"
#include "PainterSetup.h"
#include "RandomNumbers.h"
#include "ViewportHelpers.h"

#include <QCoreApplication>
#include <QDialog>
#include <QFrame>
#include <QGridLayout>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPixmap>

#include <cmath>
#include <cstring>
#include <memory>

namespace {

const char kDefaultLetters[MQuestion::kLetterCount] = {'A', 'B', 'C', 'D', 'E'};
// In twips, twentieths of a point: 480 is 24 points, a third of an inch.
constexpr qint32 kDefaultSpaceTrailing = 480;
// Both setters and the loader keep choice counts within these two bounds.
constexpr int kMinChoices = 2;
constexpr int kMaxChoices = 5;
// Beyond this a side of the picture would not fit a QImage that painters accept.
constexpr qint64 kMaxImageSide = 32767;

// These key names are part of the saved form: renaming one would leave the value in existing files
// unread.
const char kKeyNoneOfThese[] = "choiceIsNoneOfThese";
const char kKeyLastModified[] = "lastModifiedDateTime";
const char kKeyAllowNoneOfThese[] = "allowChoiceIsNoneOfThese";
const char kKeyModificationStatus[] = "modificationStatus";

// Shared by setAnswerFormat, which refuses other values, and by loading, which turns them into
// FormatNotSet.
bool isValidFormat(int format)
{
    return format == MQuestion::MultipleChoice || format == MQuestion::FreeResponse ||
           format == MQuestion::FormatNotSet;
}

// A deep copy through an archive, so the copy is whatever class the question saves itself as.
std::unique_ptr<MQuestion> copyQuestion(const MQuestion& question)
{
    // Two pointers hold the same object for a moment. The first lets go only once the cast has
    // succeeded, so a failed cast still frees the clone and yields null, while a good one is not
    // deleted twice.
    std::unique_ptr<CObject> object(cloneObject(&question));
    std::unique_ptr<MQuestion> copy(dynamic_cast<MQuestion*>(object.get()));
    if (copy)
        object.release();
    return copy;
}

QString translated(const char* text)
{
    return QCoreApplication::translate("MQuestion", text);
}

// Made without a parent; the grid it is added to hands it to the dialog, which then deletes it.
QFrame* line(QFrame::Shape shape)
{
    auto* frame = new QFrame;
    frame->setFrameShape(shape);
    frame->setFrameShadow(QFrame::Sunken);
    return frame;
}

} // namespace

MQuestion::MQuestion()
{
    setDefaults();
}

MQuestion::MQuestion(const MQuestion& other) : CObject(), MPrintable(other)
{
    // Defaults come first because copyFields never writes the box's page; without this the page
    // would not be reset for the new object.
    setDefaults();
    copyFields(other);
}

MQuestion::~MQuestion() = default;

// Both constructors start here, so a new field needs its default in this method, and also a line
// in copyFields and in serialize if it is to survive copying and saving.
void MQuestion::setDefaults()
{
    m_spaceTrailing = kDefaultSpaceTrailing;
    m_number = 0;
    m_numbered = 1;
    m_answerFormat = FormatNotSet;
    m_numChoices = 4;
    m_maxChoices = 5;
    m_noneOfTheseIndex = -1;
    m_allowNoneOfThese = 1;
    std::memcpy(m_choiceLetters, kDefaultLetters, kLetterCount);
    m_prompt = CString();
    m_answersRevealed = 0;
    m_showPrompt = 0;
    m_layoutValid = 0;
    m_box.reset();
    m_modificationStatus = AsGenerated;
    m_lastModified = QDateTime();
    for (qint32& value : m_idConsts)
        value = 0;
}

void MQuestion::copyFields(const MQuestion& other)
{
    // Copying onto itself must stop here: the memcpy calls may not overlap, and a stale layout
    // would zero its own size below.
    if (&other == this)
        return;
    m_spaceTrailing = other.m_spaceTrailing;
    m_number = other.m_number;
    m_numbered = other.m_numbered;
    m_answerFormat = other.m_answerFormat;
    m_numChoices = other.m_numChoices;
    m_maxChoices = other.m_maxChoices;
    m_noneOfTheseIndex = other.m_noneOfTheseIndex;
    m_allowNoneOfThese = other.m_allowNoneOfThese;
    std::memcpy(m_choiceLetters, other.m_choiceLetters, kLetterCount);
    m_prompt = other.m_prompt;
    m_answersRevealed = other.m_answersRevealed;
    m_showPrompt = other.m_showPrompt;
    m_layoutValid = other.m_layoutValid;
    // The page stays the target's: a copy is placed afresh by its own set's layout.
    m_box.x = other.m_box.x;
    m_box.y = other.m_box.y;
    // A size is worth copying only while the source's layout is valid; otherwise zero goes with
    // the cleared flag copied above.
    m_box.width = other.m_layoutValid ? other.m_box.width : 0;
    m_box.height = other.m_layoutValid ? other.m_box.height : 0;
    m_modificationStatus = other.m_modificationStatus;
    m_lastModified = other.m_lastModified;
    std::memcpy(m_idConsts, other.m_idConsts, sizeof m_idConsts);
}

// ---- saved form ----

void MQuestion::serialize(CArchive& ar)
{
    if (ar.isStoring()) {
        ar << kVersion;
        // The order of these writes is the file format, and the loading half must read in exactly
        // the same order. The choice maximum and numbered flag come after the constants, so the
        // older versions share the same leading fields.
        ar << m_spaceTrailing << m_number << m_answerFormat << m_numChoices;
        for (char letter : m_choiceLetters)
            ar << quint8(letter);
        ar << m_prompt;
        ar << m_answersRevealed << m_showPrompt;
        for (qint32 value : m_idConsts)
            ar << value;
        ar << m_maxChoices << m_numbered;

        MSerializeHelper block;
        block.addInt(kKeyNoneOfThese, m_noneOfTheseIndex);
        block.addDateTime(kKeyLastModified, m_lastModified);
        block.addInt(kKeyAllowNoneOfThese, m_allowNoneOfThese);
        block.addInt(kKeyModificationStatus, m_modificationStatus);
        block.store(ar);
        return;
    }

    qint32 version = 0;
    ar >> version;
    // Refused before any field is read, since the layout of a later version is unknown here.
    if (version > kVersion)
        throwLoadingFutureVersion();

    ar >> m_spaceTrailing >> m_number >> m_answerFormat >> m_numChoices;
    // The file's space feeds the question's height and the page sums built on it.
    m_spaceTrailing = boundedSpaceTrailing(m_spaceTrailing);
    for (char& letter : m_choiceLetters) {
        quint8 byte = 0;
        ar >> byte;
        letter = char(byte);
    }
    ar >> m_prompt;
    ar >> m_answersRevealed >> m_showPrompt;
    for (qint32& value : m_idConsts)
        ar >> value;
    // Version 1 knew neither field, version 2 not the numbered flag.
    if (version > 1)
        ar >> m_maxChoices;
    else
        m_maxChoices = kMaxChoices;
    if (version > 2)
        ar >> m_numbered;
    else
        m_numbered = 1;

    // Fields the keyed block carries; files before version 4 do not record them.
    m_noneOfTheseIndex = -1;
    m_lastModified = QDateTime();
    m_allowNoneOfThese = 1;
    if (version < 4) {
        m_modificationStatus = NotRecorded;
    } else {
        MSerializeHelper block;
        block.load(ar);
        block.getInt(kKeyNoneOfThese, m_noneOfTheseIndex);
        block.getDateTime(kKeyLastModified, m_lastModified);
        block.getInt(kKeyAllowNoneOfThese, m_allowNoneOfThese);
        // Only three states survive loading: a stored number that is neither ModifiedByUser nor
        // AsGenerated becomes NotRecorded.
        int stored = NotRecorded;
        block.getInt(kKeyModificationStatus, stored);
        // A recorded edit time means the user changed the question, whatever the status says.
        if (stored == ModifiedByUser || !m_lastModified.isNull())
            m_modificationStatus = ModifiedByUser;
        else
            m_modificationStatus = stored == AsGenerated ? AsGenerated : NotRecorded;
    }

    // Choice counts and the "None of these" position index the choice arrays when drawn: a
    // damaged file must not push them outside the positions that exist.
    m_maxChoices = qBound(kMinChoices, int(m_maxChoices), kMaxChoices);
    // Must follow the line above, as the corrected maximum is the upper bound here and is at least
    // 2, which keeps the range valid. A file with maximum 9 and count 7 loads as 5 and 5; maximum
    // 3 and count 4 loads as 3 and 3.
    m_numChoices = qBound(kMinChoices, int(m_numChoices), int(m_maxChoices));
    if (m_noneOfTheseIndex < -1 || m_noneOfTheseIndex >= kMaxChoices)
        m_noneOfTheseIndex = -1;
    if (!isValidFormat(m_answerFormat))
        m_answerFormat = FormatNotSet;

    // A loaded question has no placement and no cached size.
    m_box.reset();
    m_layoutValid = 0;
}

MQuestion* MQuestion::readQuestion(CArchive& ar)
{
    // Questions are saved under MExpQuestion's record; owned reading refuses references to
    // objects read earlier, which would be deleted twice.
    std::unique_ptr<CObject> object(readOwnedObject(ar, CObject::classRecord));
    // The smart pointer keeps ownership until the type is known, so an object of another class is
    // freed when the exception leaves. On success the caller owns the question.
    auto* question = dynamic_cast<MQuestion*>(object.get());
    if (!question)
        MArchiveUnexpectedTagType().raise();
    object.release();
    return question;
}

// ---- virtual defaults ----

int MQuestion::setNumChoices(int n)
{
    // Outside 2 to 5 nothing changes and 0 is returned. Otherwise the count is cut to the current
    // maximum and the stored value returned: with a maximum of 4, asking for 5 stores and returns
    // 4, so callers should use the result.
    if (n < kMinChoices || n > kMaxChoices)
        return 0;
    m_numChoices = qMin(n, int(m_maxChoices));
    m_layoutValid = 0;
    return m_numChoices;
}

void MQuestion::showFormsPreview()
{
    // The dialog has no parent, so the delete-on-close attribute is what frees it; the pointer
    // must not be used after exec returns.
    QDialog* dialog = makeFormsPreviewDialog();
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->exec();
}

void MQuestion::invalidateLayout()
{
    m_layoutValid = 0;
}

bool MQuestion::containsKind(int) const
{
    return false;
}

bool MQuestion::containsSimpleFigure() const
{
    return false;
}

void MQuestion::extraHook() {}

// Lets a question be printed inside other content, with its number and presentation mode switched
// off.
void MQuestion::draw(MExtent& out, QPainter* painter, QPoint& pen, bool measureOnly) const
{
    // Drawing caches the laid-out size in the box; the printable interface is const, and a
    // question is never a const object, so the cache is written through a non-const view.
    MSize size;
    const_cast<MQuestion*>(this)->drawQuestion(size, painter, pen, measureOnly ? 1 : 0, 0, 0);
    // Baseline at the top: inside other printed content the question hangs below the line.
    out = MExtent(size.width, size.height, size.height);
    // Measuring leaves the pen alone, so a caller can measure and then draw from the same point.
    if (!measureOnly)
        pen.rx() += size.width;
}

// ---- plain operations ----

int MQuestion::setMaxChoices(int n)
{
    if (n < kMinChoices || n > kMaxChoices)
        return 0;
    m_maxChoices = n;
    return 1;
}

// Takes 64 bits so that callers can pass a sum that would not fit an int.
qint32 MQuestion::boundedSpaceTrailing(qint64 twips)
{
    return qint32(qBound<qint64>(0, twips, kMaxSpaceTrailing));
}

int MQuestion::setSpaceTrailing(int twips)
{
    m_spaceTrailing = boundedSpaceTrailing(twips);
    m_layoutValid = 0;
    return 1;
}

void MQuestion::adjustSpaceTrailing(int delta)
{
    // Widened before adding, so a large delta cannot overflow. With 480 stored, a delta of -600
    // gives -120, which is bounded to 0.
    m_spaceTrailing = boundedSpaceTrailing(qint64(m_spaceTrailing) + delta);
    m_layoutValid = 0;
}

int MQuestion::setNumber(int n)
{
    // The 0 that setDefaults stores cannot be set again through this method.
    if (n <= 0)
        return 0;
    if (n != m_number) {
        m_number = n;
        m_layoutValid = 0;
    }
    return 1;
}

int MQuestion::setAnswerFormat(int format)
{
    if (!isValidFormat(format))
        return 0;
    if (format != m_answerFormat) {
        m_answerFormat = format;
        m_layoutValid = 0;
    }
    return 1;
}

void MQuestion::setLastModified(const QDateTime& time)
{
    // Any time given here, even a null one, marks the question as changed by the user.
    m_lastModified = time;
    m_modificationStatus = ModifiedByUser;
}

// Copies exactly kLetterCount characters with no terminating zero, so the result is not a C
// string.
void MQuestion::choiceLetters(char out[kLetterCount]) const
{
    std::memcpy(out, m_choiceLetters, kLetterCount);
}

void MQuestion::setChoiceLetters(const char in[kLetterCount])
{
    // The letters label the choices, so new ones change the drawing.
    if (std::memcmp(m_choiceLetters, in, kLetterCount) != 0) {
        std::memcpy(m_choiceLetters, in, kLetterCount);
        m_layoutValid = 0;
    }
}

char MQuestion::choiceLetter(int position) const
{
    if (position < 0 || position >= kLetterCount)
        return '?';
    return m_choiceLetters[position];
}

void MQuestion::setIdConsts(int c0, int c1, int c2, int c3, int c4, int c5, int c6)
{
    const qint32 values[kIdConstCount] = {c0, c1, c2, c3, c4, c5, c6};
    std::memcpy(m_idConsts, values, sizeof m_idConsts);
}

int MQuestion::idConst(int index) const
{
    if (index < 0 || index >= kIdConstCount)
        return 0;
    return m_idConsts[index];
}

// Only the identifying constants are compared; prompt, format and number play no part. Two
// questions that both still have the all-zero defaults therefore count as the same.
bool MQuestion::isSameQuestion(const MQuestion& other) const
{
    return std::memcmp(m_idConsts, other.m_idConsts, sizeof m_idConsts) == 0;
}

void MQuestion::placeNoneOfThese()
{
    // When the choice is not allowed, or at most two choices are, the existing position stays as
    // it was.
    if (!m_allowNoneOfThese || m_maxChoices <= 2)
        return;
    m_noneOfTheseIndex = randomInt(0, m_numChoices - 1);
    m_layoutValid = 0;
}

void MQuestion::setPrompt(const char* prompt)
{
    // A null prompt is treated as an empty one.
    const CString text(prompt ? prompt : "");
    if (text != m_prompt) {
        m_prompt = text;
        m_layoutValid = 0;
    }
}

void MQuestion::setNumbered(int numbered)
{
    // Reduced to 0 or 1 before comparing, so passing 5 when the flag is already 1 does not throw
    // away a valid layout.
    const qint32 value = numbered ? 1 : 0;
    if (value != m_numbered) {
        m_numbered = value;
        m_layoutValid = 0;
    }
}

int MQuestion::setNoneOfTheseIndex(int index)
{
    // -1 means no such choice; other positions must lie among the current choices, so with four of
    // them 0 to 3 are accepted.
    if (index < -1 || index >= m_numChoices)
        return 0;
    if (index != m_noneOfTheseIndex) {
        m_noneOfTheseIndex = index;
        m_layoutValid = 0;
    }
    return 1;
}

void MQuestion::setAnswersRevealed(int revealed)
{
    const qint32 value = revealed ? 1 : 0;
    if (value != m_answersRevealed) {
        m_answersRevealed = value;
        m_layoutValid = 0;
    }
}

void MQuestion::setShowPrompt(int show)
{
    const qint32 value = show ? 1 : 0;
    if (value != m_showPrompt) {
        m_showPrompt = value;
        m_layoutValid = 0;
    }
}

bool MQuestion::hitTest(int page, const QPoint& p, MRect& out) const
{
    // On a miss the output rectangle is left untouched.
    if (!m_box.contains(page, p))
        return false;
    out = m_box.rect();
    return true;
}

// ---- pictures ----

QRect MQuestion::imageBounds(int scalePercent, bool presentation, bool inkOnly)
{
    if (scalePercent <= 0)
        return QRect();
    const double zoom = scalePercent / 100.0;
    const int showNumber = 1;

    // Measured on an image rather than a pixmap: the same device kind as the picture below, so
    // both convert units alike, and usable off the GUI thread.
    MSize measured;
    {
        QImage scratch(5, 5, QImage::Format_ARGB32);
        QPainter painter(&scratch);
        setUpPainter(&painter, 0, zoom);
        MSize questionSize;
        MSize keySize;
        drawQuestion(questionSize, &painter, QPoint(0, 0), 1, showNumber, presentation ? 1 : 0);
        drawAnswerKeyEntry(keySize, &painter, QPoint(0, 0), 1);
        // Adding both widths and both heights gives room to spare. The key entry only enlarges the
        // canvas; it is not painted below.
        measured = MSize(questionSize.width + keySize.width, questionSize.height + keySize.height);
        // The conversion to pixels needs the painter's scaling, so it happens before this painter
        // goes out of scope.
        logicalToDeviceSize(&painter, measured);
    }

    // 50 pixels at 100 percent, 100 at 200. It catches ink that falls outside the measured box,
    // which would otherwise be cut off.
    const int margin = scalePercent * 50 / 100;
    const qint64 imageWidth = qint64(measured.width) + 2 * qint64(margin);
    const qint64 imageHeight = qint64(measured.height) + 2 * qint64(margin);
    // Checked in 64 bits before narrowing to int. An empty rectangle is the failure result here,
    // as for a bad scale or an image that could not be allocated.
    if (imageWidth > kMaxImageSide || imageHeight > kMaxImageSide)
        return QRect();
    QImage image(int(imageWidth), int(imageHeight), QImage::Format_ARGB32);
    if (image.isNull())
        return QRect();
    image.fill(Qt::white);

    MSize drawn;
    {
        // The inner block ends the painter before the image's pixels are scanned.
        QPainter painter(&image);
        setUpPainter(&painter, 0, zoom);
        QPoint origin(margin, margin);
        deviceToLogicalPoint(&painter, origin);
        drawQuestion(drawn, &painter, origin, 0, showNumber, presentation ? 1 : 0);
        logicalToDeviceSize(&painter, drawn);
    }

    int topBlank = 0;
    int bottomBlank = 0;
    int leftBlank = 0;
    int rightBlank = 0;
    findImageMargins(image, &topBlank, &bottomBlank, &leftBlank, &rightBlank,
                     QColor(Qt::white).rgb());
    // Results are relative to the question's origin, not the image corner. In an image 400 wide
    // with margin 50, blanks of 50 on the left and 60 on the right give left 0, right 290 and
    // width 290. Ink that reaches 5 pixels into the left margin gives left -5.
    const int left = leftBlank - margin;
    const int top = topBlank - margin;
    const int right = image.width() - rightBlank - margin;
    int bottom = image.height() - bottomBlank - margin;
    // The laid-out height counts, trailing space included, even where nothing is inked.
    if (!inkOnly && drawn.height >= bottom - top + 1)
        bottom = top + drawn.height + 1;
    return QRect(left, top, right - left, bottom - top);
}

QDialog* MQuestion::makeFormsPreviewDialog(int verticalLineRows) const
{
    struct Form
    {
        int format;
        int revealed;
        int row;
        int column;
    };
    // Rows 2 and 4 and columns 2 and 4 hold the pictures; the odd rows and columns between them
    // hold the dividing lines, and row 0 and column 0 the headings.
    const Form forms[4] = {{FreeResponse, 0, 2, 2},
                           {FreeResponse, 1, 2, 4},
                           {MultipleChoice, 0, 4, 2},
                           {MultipleChoice, 1, 4, 4}};

    // Created without a parent, so the caller must arrange for its deletion.
    auto* dialog = new QDialog;
    dialog->setWindowFlags(dialog->windowFlags() & ~Qt::WindowContextHelpButtonHint);
    dialog->setModal(true);
    auto* grid = new QGridLayout(dialog);

    grid->addWidget(new QLabel(translated("Ans Hidden")), 0, 2, Qt::AlignHCenter);
    grid->addWidget(new QLabel(translated("Ans Revealed")), 0, 4, Qt::AlignHCenter);
    grid->addWidget(new QLabel(translated("Free Response")), 2, 0);
    grid->addWidget(new QLabel(translated("Multiple Choice")), 4, 0);
    grid->addWidget(line(QFrame::HLine), 1, 0, 1, 5);
    grid->addWidget(line(QFrame::HLine), 3, 0, 1, 5);
    // A span below one row is not valid for the grid, hence the lower bound.
    grid->addWidget(line(QFrame::VLine), 0, 1, qMax(1, verticalLineRows), 1);
    grid->addWidget(line(QFrame::VLine), 0, 3, qMax(1, verticalLineRows), 1);

    for (const Form& form : forms) {
        auto* picture = new QLabel;
        // Each form gets its own copy, so format and revealed state change without touching this
        // question. If copying or rendering fails, the empty label still takes its cell.
        std::unique_ptr<MQuestion> copy = copyQuestion(*this);
        if (copy) {
            copy->setAnswerFormat(form.format);
            copy->setAnswersRevealed(form.revealed);
            const QImage image = copy->renderToImage(100, 20, 20, 20, 20, 18, 10);
            if (!image.isNull())
                picture->setPixmap(QPixmap::fromImage(image));
        }
        grid->addWidget(picture, form.row, form.column, Qt::AlignTop | Qt::AlignLeft);
    }
    return dialog;
}

int MQuestion::answerKeyEntryAscent(QPainter* painter)
{
    MSize size;
    // Measures only, painting nothing; the entry's full height is taken as its ascent.
    drawAnswerKeyEntry(size, painter, QPoint(0, 0), 1);
    return size.height;
}
