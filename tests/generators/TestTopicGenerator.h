// A topic that exists only in the test executables: it drives the generator framework with a
// chosen number of distinct questions, a rate of invalid questions and a delay per question.
#pragma once

#include "MGenerator.h"

#include <QPointer>

#include <atomic>

class QWidget;
class TestTopicOptions;

// Its options are plain ints saved after the base part. Each question's identity is the topic
// code and a number drawn from 0 .. distinctQuestions-1, so a set can hold at most that many
// questions; invalidPercent of the questions carry an expression that cannot be read, which
// the framework must refuse; delayMs makes each question slow, to exercise progress and
// cancellation. The dialog exchange is left to tests that attach an options dialog: while one is
// attached, makeQuestion reads the options from its members, as every topic does, so the live
// samples follow each change.
class TestTopicGenerator : public MGenerator
{
    M_DECLARE_SERIAL(TestTopicGenerator)

public:
    static constexpr int kTopicCode = 4242;
    static constexpr qint32 kOptionsVersion = 1;

    TestTopicGenerator();
    ~TestTopicGenerator() override;

    void serialize(CArchive& ar) override;
    MQuestion* makeQuestion() override;
    void optionsToDialog() override;
    void optionsFromDialog() override;

    qint32 distinctQuestions = 10;
    qint32 invalidPercent = 0;
    qint32 delayMs = 0;
    // How often makeQuestion ran, over every copy and thread.
    static std::atomic<int> makeCalls;
    // When set, called at the start of every makeQuestion with the set making the question, on
    // the thread that makes it: tests look at the worker from there, hold a question in flight
    // or make the topic throw.
    static std::atomic<void (*)(TestTopicGenerator*)> makeHook;

    // Creates the set's options dialog over parent, once; the set owns it. Copies made by the
    // class record start without one.
    TestTopicOptions* attachOptionsDialog(QWidget* parent = nullptr);
    TestTopicOptions* testOptions() const;

private:
    // Guarded: a parent widget destroyed first takes the dialog with it.
    QPointer<TestTopicOptions> m_testOptions;
};
