/*
 * Turns what the teacher types into one question and keeps those values in the set, its file and
 * its dialog. The values live twice: in options, which serialize saves, and in the dialog's
 * fields, which makeQuestion reads through exchangedOptions. optionsToDialog and optionsFromDialog
 * copy between the two, and loading ends with the first so that the next question made uses the
 * loaded values. An existing question is edited by the same means: editQuestion fills a temporary
 * set from it, runs that set's dialog and copies the question made back over the old one.
 */
#include "MCustomQuestionGenerator.h"

#include "ApplicationDocument.h"
#include "CArchive.h"
#include "MCustomQuestionOptions.h"
#include "MDocument.h"
#include "MException.h"
#include "MExpQuestion.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "QuestionTextEditing.h"

#include <QCryptographicHash>

#include <algorithm>
#include <memory>

M_IMPLEMENT_SERIAL(MCustomQuestionGenerator, "CObject", 1)

namespace {

// Must match the six places of the out array in identityCharacters and the six identity arguments
// handed to setIdConsts.
constexpr int kIdentityCharacters = 6;
// Answer formats as setAnswerFormat takes them; it refuses every value but these two. They differ
// from options.multipleChoice, which is 1 or 0.
constexpr int kMultipleChoice = 8;
constexpr int kFreeResponse = 9;

// Brings a flag read from a file to exactly 0 or 1, so a stored 7 or -1 both load as 1.
int truthValue(qint32 value)
{
    return value != 0 ? 1 : 0;
}

MMathList parsedMarkup(const CString& text, int width)
{
    MMathList list;
    list.setText(text, width, nullptr);
    return list;
}

} // namespace

bool MCustomQuestionGenerator::Options::answerPresent() const
{
    return !answerText.isEmpty() || answerGraphShown;
}

// The index is not checked and must lie in 0 to kWrongChoices - 1. A choice with no text but its
// graph flag set is present; a graph that was set up while its flag is 0 does not count.
bool MCustomQuestionGenerator::Options::choicePresent(int index) const
{
    return !choiceTexts[index].isEmpty() || choiceGraphsShown[index];
}

bool MCustomQuestionGenerator::Options::anyChoicePresent() const
{
    for (int i = 0; i < kWrongChoices; ++i) {
        if (choicePresent(i))
            return true;
    }
    return false;
}

// The dialog is made together with the set and points back to it through generator. It has no
// parent to delete it, so the destructor has to see to that.
MCustomQuestionGenerator::MCustomQuestionGenerator() : m_dialog(new MCustomQuestionOptions(nullptr))
{
    m_dialog->generator = this;
    setOptionsDialog(m_dialog);
    setTopicDirections(CString());
    setDescription(CString("Custom Question"));
}

// The dialog may still be handling the event that deleted the set.
MCustomQuestionGenerator::~MCustomQuestionGenerator()
{
    // The base lets go of the dialog first, so that it keeps no pointer to an object about to be
    // deleted. m_dialog is a QPointer and reads as null if the dialog has already been destroyed.
    setOptionsDialog(nullptr);
    if (m_dialog) {
        // deleteLater leaves the dialog alive until the event loop runs again, so its pointer back
        // to this set is cleared before the set is gone.
        m_dialog->generator = nullptr;
        m_dialog->deleteLater();
    }
}

// Saved form, after the base part:
//   int32 version 3, multiple choice, answer position k (written 0); CString question;
//   5 x CString stored entries; int32 wrap mode (from version 2); int32 question graph flag and
//   the question graph, 5 x int32 entry graph flags, 5 x the entry graphs (from version 3).
// The answer is written as stored entry 0 and choices A to D as entries 1 to 4. Older files may
// hold the answer at k; any other k leaves the answer as it was and reads A to D from 0 to 3.
// Everything is read into a copy first, so a damaged stream that throws changes nothing.
void MCustomQuestionGenerator::serialize(CArchive& ar)
{
    MGenerator::serialize(ar);
    if (ar.isStoring()) {
        // Saves the set's own options, not the dialog's fields; typed values reach the file only
        // after optionsFromDialog has taken them over. The last 0 is the answer position, which
        // matches the answer being written as the first entry.
        ar << kCustomVersion << qint32(options.multipleChoice) << qint32(0);
        ar << options.questionText << options.answerText;
        for (const CString& text : options.choiceTexts)
            ar << text;
        ar << qint32(options.wrapMode) << qint32(options.questionGraphShown);
        options.questionGraph.serialize(ar);
        ar << qint32(options.answerGraphShown);
        for (int shown : options.choiceGraphsShown)
            ar << qint32(shown);
        options.answerGraph.serialize(ar);
        for (MUserChoiceGraph& graph : options.choiceGraphs)
            graph.serialize(ar);
        return;
    }

    qint32 version = 0;
    ar >> version;
    // Checked before anything of the custom part is read, since the layout of a later version is
    // unknown here.
    if (version > kCustomVersion)
        throwLoadingFutureVersion();
    qint32 multipleChoice = 0;
    qint32 answerPosition = 0;
    // Starting from the current options keeps what the file does not hold, such as lastModified.
    Options loaded = options;
    CString stored[kStoredEntries];
    ar >> multipleChoice >> answerPosition >> loaded.questionText;
    for (CString& text : stored)
        ar >> text;
    // Version 1 files carry no wrap mode and load as whole page, although a new set starts with
    // half page.
    qint32 wrapMode = kWrapWholePage;
    if (version >= 2)
        ar >> wrapMode;
    qint32 questionGraphShown = 0;
    qint32 storedShown[kStoredEntries] = {0, 0, 0, 0, 0};
    // In stored order, the answer first. Files before version 3 hold no graphs, so nothing is read
    // into these copies: with the answer at 0 the set keeps its present graphs, while the shown
    // flags all become 0.
    MUserChoiceGraph storedGraphs[kStoredEntries] = {loaded.answerGraph, loaded.choiceGraphs[0],
                                                     loaded.choiceGraphs[1], loaded.choiceGraphs[2],
                                                     loaded.choiceGraphs[3]};
    if (version >= 3) {
        ar >> questionGraphShown;
        loaded.questionGraph.serialize(ar);
        for (qint32& shown : storedShown)
            ar >> shown;
        for (MUserChoiceGraph& graph : storedGraphs)
            graph.serialize(ar);
    }

    loaded.multipleChoice = truthValue(multipleChoice);
    // Any stored value other than kWrapHalfPage loads as whole page, so a 5 becomes 1.
    loaded.wrapMode = wrapMode == kWrapHalfPage ? kWrapHalfPage : kWrapWholePage;
    loaded.questionGraphShown = truthValue(questionGraphShown);
    // Takes the answer out of its place and closes the gap. With the answer at 2, entry 2 is the
    // answer and entries 0, 1, 3 and 4 become choices A, B, C and D. Skipping exactly one of five
    // entries keeps choice within 0 to 3.
    if (answerPosition >= 0 && answerPosition < kStoredEntries) {
        loaded.answerText = stored[answerPosition];
        loaded.answerGraphShown = truthValue(storedShown[answerPosition]);
        loaded.answerGraph = storedGraphs[answerPosition];
        int choice = 0;
        for (int i = 0; i < kStoredEntries; ++i) {
            if (i == answerPosition)
                continue;
            loaded.choiceTexts[choice] = stored[i];
            loaded.choiceGraphsShown[choice] = truthValue(storedShown[i]);
            loaded.choiceGraphs[choice] = storedGraphs[i];
            ++choice;
        }
    } else {
        for (int i = 0; i < kWrongChoices; ++i) {
            loaded.choiceTexts[i] = stored[i];
            loaded.choiceGraphsShown[i] = truthValue(storedShown[i]);
            loaded.choiceGraphs[i] = storedGraphs[i];
        }
    }
    options = loaded;
    // Without this step makeQuestion would go on using the dialog's values from before the load.
    optionsToDialog();
}

// Looks for a wrong choice in options, not in the dialog's fields, so the texts must be in options
// before multiple choice is asked for. A refused format returns 0 before anything has changed.
int MCustomQuestionGenerator::setAnswerFormat(int format)
{
    if (format != kFreeResponse && format != kMultipleChoice)
        return 0;
    // Multiple choice needs a wrong choice; the answer alone is not counted.
    if (format == kMultipleChoice && !options.anyChoicePresent())
        return 0;
    const int result = MGenerator::setAnswerFormat(format);
    options.multipleChoice = format != kFreeResponse ? 1 : 0;
    // The dialog's field is set as well, because makeQuestion takes the format from there.
    if (m_dialog)
        m_dialog->multipleChoice = options.multipleChoice;
    return result;
}

// Samples the text at steps of five, wrapped to its length. Empty text gives six zeros, and a
// single character gives itself followed by five zeros.
void MCustomQuestionGenerator::identityCharacters(const CString& text, int out[6])
{
    std::fill(out, out + kIdentityCharacters, 0);
    const int length = text.length();
    if (length < 2) {
        if (length == 1)
            out[0] = qint8(text.charAt(0));
        return;
    }
    // The modulus is one less than the length, so the last character is not sampled once there are
    // two or more. For 8 characters m is 7 and the places read are 5, 3, 1, 6, 4 and 2; for 2
    // characters m is 1 and place 0 is read six times.
    const int m = length - 1;
    for (int i = 0; i < kIdentityCharacters; ++i)
        out[i] = qint8(text.charAt((5 * (i + 1)) % m));
}

// Works on one copy of the values from start to end, then builds the question in order: texts
// parsed, graphs joined to choices, format and counts set, places filled. The unique_ptr frees the
// question if a step throws; release hands it to the caller.
MQuestion* MCustomQuestionGenerator::makeQuestion()
{
    const Options values = exchangedOptions();
    const MDocument& document = applicationDocument();
    const int width =
        values.wrapMode == kWrapHalfPage ? document.narrowTextWidth() : document.fullTextWidth();
    const MMathList statement = parsedMarkup(values.questionText, width);
    MMathList answer = parsedMarkup(values.answerText, kChoiceWidth);
    MMathList choices[kWrongChoices];
    for (int i = 0; i < kWrongChoices; ++i)
        choices[i] = parsedMarkup(values.choiceTexts[i], kChoiceWidth);
    if (values.answerGraphShown)
        answer = values.answerGraph.choiceWithGraph(answer);
    for (int i = 0; i < kWrongChoices; ++i) {
        if (values.choiceGraphsShown[i])
            choices[i] = values.choiceGraphs[i].choiceWithGraph(choices[i]);
    }
    // The identity comes from the statement's mark-up alone, so changing the answer, a choice or a
    // graph leaves it the same.
    int identity[kIdentityCharacters];
    identityCharacters(values.questionText, identity);

    auto question = std::make_unique<MExpQuestion>();
    question->setAnswerFormat(values.multipleChoice ? kMultipleChoice : kFreeResponse);
    question->setAnswersRevealed(answersRevealed());
    // Counts the entries present before duplicates are known. An answer with choices A and C gives
    // 3; an answer alone gives 1 and forces free response whatever the teacher picked.
    int count = values.answerPresent() ? 1 : 0;
    for (int i = 0; i < kWrongChoices; ++i)
        count += values.choicePresent(i) ? 1 : 0;
    // Every entry the teacher typed shows: the preferred number of choices of generated
    // questions would drop the last wrong choice from the preview and the page.
    if (count < 2)
        question->setAnswerFormat(kFreeResponse);
    else
        question->setMaxChoices(count);
    question->setIdConsts(kTopicCode, identity[0], identity[1], identity[2], identity[3],
                          identity[4], identity[5]);
    question->setPrompt("");
    question->setStatement(statement);
    if (values.questionGraphShown)
        values.questionGraph.applyToQuestion(question.get());
    question->setNumChoices(count);

    // Place 0 is reserved for the correct answer, so a missing answer is filled with a blank and
    // the wrong choices still start at place 1.
    if (values.answerText.isEmpty() && !values.answerGraphShown)
        question->setChoice(0, MMathObject(" "), 1);
    else
        question->setChoice(0, answer, 1);
    int position = 1;
    for (int i = 0; i < kWrongChoices; ++i) {
        // A choice equal to an earlier one is refused and the next takes its place.
        if (values.choicePresent(i) && question->setChoice(position, choices[i], 0))
            ++position;
    }
    // A refused duplicate leaves its place empty; the question shows only the places filled,
    // and the answer alone is a free-response question.
    if (count >= 2 && position < count) {
        // With answer x and choices x, y and z, count is 4; the first choice is refused, y and z
        // take places 1 and 2, and position ends at 3, which becomes the new count. If all the
        // choices repeat the answer, position stays 1.
        if (position < 2) {
            question->setAnswerFormat(kFreeResponse);
        } else {
            question->setMaxChoices(position);
            // The qualified name calls the MQuestion version directly, passing by any override in
            // MExpQuestion.
            question->MQuestion::setNumChoices(position);
        }
    }
    // The dialog's live samples show the answer first, where the teacher typed it.
    const MCustomQuestionOptions* dialog = m_dialog;
    if (!dialog || !dialog->isVisible())
        question->scrambleChoices(1);
    return question.release();
}

// Copies every member of Options, so a new option must be added here and in exchangedOptions, or
// it is lost on the way to or from the dialog.
void MCustomQuestionGenerator::optionsToDialog()
{
    MCustomQuestionOptions* dialog = m_dialog;
    if (!dialog)
        return;
    dialog->multipleChoice = options.multipleChoice;
    dialog->questionText = options.questionText;
    dialog->answerText = options.answerText;
    dialog->wrapMode = options.wrapMode;
    dialog->questionHasGraph = options.questionGraphShown;
    dialog->questionGraph = options.questionGraph;
    dialog->answerHasGraph = options.answerGraphShown;
    dialog->answerGraph = options.answerGraph;
    for (int i = 0; i < kWrongChoices; ++i) {
        dialog->choiceText[i] = options.choiceTexts[i];
        dialog->choiceHasGraph[i] = options.choiceGraphsShown[i];
        dialog->choiceGraph[i] = options.choiceGraphs[i];
    }
    dialog->lastModified = options.lastModified;
}

void MCustomQuestionGenerator::optionsFromDialog()
{
    if (m_dialog)
        options = exchangedOptions();
}

MCustomQuestionOptions* MCustomQuestionGenerator::typedOptions() const
{
    return m_dialog;
}

// Reads the dialog without changing the set. Flags are brought to 0 or 1 and the wrap mode to one
// of its two values, as on loading.
MCustomQuestionGenerator::Options MCustomQuestionGenerator::exchangedOptions() const
{
    const MCustomQuestionOptions* dialog = m_dialog;
    if (!dialog)
        return options;
    Options values;
    values.multipleChoice = dialog->multipleChoice != 0 ? 1 : 0;
    values.questionText = dialog->questionText;
    values.answerText = dialog->answerText;
    values.wrapMode = dialog->wrapMode == kWrapHalfPage ? kWrapHalfPage : kWrapWholePage;
    values.questionGraphShown = dialog->questionHasGraph != 0 ? 1 : 0;
    values.questionGraph = dialog->questionGraph;
    values.answerGraphShown = dialog->answerHasGraph != 0 ? 1 : 0;
    values.answerGraph = dialog->answerGraph;
    for (int i = 0; i < kWrongChoices; ++i) {
        values.choiceTexts[i] = dialog->choiceText[i];
        values.choiceGraphsShown[i] = dialog->choiceHasGraph[i] != 0 ? 1 : 0;
        values.choiceGraphs[i] = dialog->choiceGraph[i];
    }
    values.lastModified = dialog->lastModified;
    return values;
}

QByteArray MCustomQuestionGenerator::optionsData()
{
    return QCryptographicHash::hash(MGenerator::optionsData(), QCryptographicHash::Sha256);
}

// A null question, or one of another class, fails the cast and cannot be edited.
bool MCustomQuestionGenerator::canEditQuestion(const MQuestion* question)
{
    const auto* expQuestion = dynamic_cast<const MExpQuestion*>(question);
    return expQuestion && expQuestion->isManuallyEditable();
}

// Changes texts only; format and graphs stay as they are. If the answer's place is outside 0 to 4,
// the statement is still taken over but the answer and choices are not.
void MCustomQuestionGenerator::fillFromQuestion(const MExpQuestion& question)
{
    options.questionText = question.statementEditText();
    const int answer = question.answerIndex();
    if (answer < 0 || answer >= kStoredEntries)
        return;
    options.answerText = question.choiceEditText(answer);
    // The wrong choices keep their order around the answer: with the answer at 1, places 0, 2, 3
    // and 4 fill A to D.
    int choice = 0;
    for (int i = 0; i < kStoredEntries; ++i) {
        if (i != answer)
            options.choiceTexts[choice++] = question.choiceEditText(i);
    }
}

// Keeps the target object itself, so pointers to it stay valid. A place that made does not fill is
// not written in target; the counts copied beforehand say how many places are used.
void MCustomQuestionGenerator::writeBackInto(const MExpQuestion& made, MExpQuestion& target)
{
    target.setAnswerFormat(made.answerFormat());
    target.setStatement(made.statement());
    target.setMaxChoices(made.maxChoices());
    target.setNumChoices(made.numChoices());
    const int answer = made.answerIndex();
    for (int i = 0; i < MExpQuestion::kChoiceCount; ++i) {
        MMathList choice;
        if (made.getChoice(i, choice))
            target.setChoice(i, choice, i == answer ? 1 : 0);
    }
}

// The temporary set has its own dialog, so no other custom set is touched, and target is written
// only after the dialog was accepted and a question was made.
bool MCustomQuestionGenerator::editQuestion(MQuestion* question)
{
    auto* target = dynamic_cast<MExpQuestion*>(question);
    if (!target || !canEditQuestion(target))
        return false;
    MCustomQuestionGenerator local;
    local.fillFromQuestion(*target);
    // Must follow fillFromQuestion: multiple choice is refused while the set has no wrong choice.
    local.setAnswerFormat(target->answerFormat());
    local.options.lastModified = target->lastModified();
    // Set before the dialog runs, because refreshAfterShow reads it to decide which controls to
    // hide.
    if (local.m_dialog)
        local.m_dialog->editing = 1;
    const int result = local.runOptionsDialog(0, 0, -1, CString("Add && Continue"));
    // Both ways of accepting count here; any other result leaves the question as it was.
    if (result != 1 && result != kAddAndContinue)
        return false;
    const auto* made = dynamic_cast<const MExpQuestion*>(local.questionAt(0));
    if (!made)
        return false;
    // made comes from the local set, so its contents are copied while that set still exists.
    writeBackInto(*made, *target);
    return true;
}

void MCustomQuestionGenerator::installQuestionEditing()
{
    QuestionTextEditing::install(&MCustomQuestionGenerator::canEditQuestion,
                                 &MCustomQuestionGenerator::editQuestion);
}
