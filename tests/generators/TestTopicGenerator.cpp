/*
 * Makes numbered multiple-choice questions whose variety, failure rate and speed are set by three
 * options. The options live in the generator, where they are saved and loaded, and are mirrored in
 * an attached dialog; optionsToDialog and optionsFromDialog copy them across. makeQuestion takes
 * the dialog's values while there is one and the generator's own otherwise. The call counter and
 * the hook are static atomics, shared by all sets and threads.
 */
#include "TestTopicGenerator.h"

#include "CArchive.h"
#include "MException.h"
#include "MExpQuestion.h"
#include "MExpression.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "RandomNumbers.h"
#include "TestTopicOptions.h"

#include <QThread>

M_IMPLEMENT_SERIAL(TestTopicGenerator, "CObject", 1)

std::atomic<int> TestTopicGenerator::makeCalls{0};
std::atomic<void (*)(TestTopicGenerator*)> TestTopicGenerator::makeHook{nullptr};

namespace {
// The format must take exactly one int: "Question %d" with 7 gives "Question 7".
CString numberText(const char* format, int value)
{
    CString text;
    text.format(format, value);
    return text;
}
} // namespace

TestTopicGenerator::TestTopicGenerator()
{
    setDescription("counting test questions");
    setTopicDirections("Answer each question.");
}

// The base is told to let go of the dialog before it is deleted. If a parent widget has already
// destroyed it, the guarded pointer is null and the delete does nothing.
TestTopicGenerator::~TestTopicGenerator()
{
    setOptionsDialog(nullptr);
    delete m_testOptions.data();
}

// A second call returns the existing dialog and ignores parent. Once a parent has destroyed the
// dialog, the pointer reads null and the next call builds a new one.
TestTopicOptions* TestTopicGenerator::attachOptionsDialog(QWidget* parent)
{
    if (!m_testOptions) {
        m_testOptions = new TestTopicOptions(parent);
        m_testOptions->generator = this;
        setOptionsDialog(m_testOptions.data());
    }
    return m_testOptions.data();
}

TestTopicOptions* TestTopicGenerator::testOptions() const
{
    return m_testOptions.data();
}

// The version is written ahead of the options, so a newer one raises before any option is read.
// Both branches must keep the same field order.
void TestTopicGenerator::serialize(CArchive& ar)
{
    MGenerator::serialize(ar);
    if (ar.isStoring()) {
        ar << kOptionsVersion << distinctQuestions << invalidPercent << delayMs;
        return;
    }
    qint32 version = 0;
    ar >> version;
    if (version > kOptionsVersion)
        MLoadingFutureVersionException().raise();
    ar >> distinctQuestions >> invalidPercent >> delayMs;
}

MQuestion* TestTopicGenerator::makeQuestion()
{
    ++makeCalls;
    // Loaded once into a local, so a hook cleared by another thread between the test and the call
    // cannot lead to a null call. The counter has already gone up, so a call whose hook throws is
    // counted too.
    if (void (*hook)(TestTopicGenerator*) = makeHook.load())
        hook(this);
    const TestTopicOptions* dialog = m_testOptions.data();
    const int distinct = dialog ? dialog->distinctQuestions : distinctQuestions;
    const int invalid = dialog ? dialog->invalidPercent : invalidPercent;
    const int delay = dialog ? dialog->delayMs : delayMs;
    if (delay > 0)
        QThread::msleep(unsigned(delay));
    // With distinct = 10, k runs from 0 to 9; a count of zero or less is treated as 1, which
    // leaves k = 0.
    const int k = randomInt(0, qMax(1, distinct) - 1);
    auto* question = new MExpQuestion;
    question->setIdConsts(kTopicCode, k, 0, 0, 0, 0, 0);
    MMathList statement;
    if (percentChance(invalid))
        statement.append(MMathObject(MExpression("[")));
    else
        statement.append(MMathObject(numberText("Question %d", k)));
    question->setStatement(statement);
    MMathList answer(MMathObject(numberText("%d", k)));
    question->setChoice(0, answer, 1);
    // The wrong choices differ from the answer and from each other: k = 7 gives 7 as the answer,
    // then 107, 207 and so on.
    for (int i = 1; i < MExpQuestion::kChoiceCount; ++i)
        question->setChoice(i, MMathList(MMathObject(numberText("%d", k + 100 * i))), 0);
    return question;
}

void TestTopicGenerator::optionsToDialog()
{
    if (!m_testOptions)
        return;
    m_testOptions->distinctQuestions = distinctQuestions;
    m_testOptions->invalidPercent = invalidPercent;
    m_testOptions->delayMs = delayMs;
}

void TestTopicGenerator::optionsFromDialog()
{
    if (!m_testOptions)
        return;
    distinctQuestions = m_testOptions->distinctQuestions;
    invalidPercent = m_testOptions->invalidPercent;
    delayMs = m_testOptions->delayMs;
}
