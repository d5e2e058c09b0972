// The copies a generation run makes of a topic's set carry its options without building the
// options form, and the questions made on them through the crew follow those options.
#include "ArchiveTestSupport.h"
#include "BuiltTopicClasses.h"
#include "CRuntimeClass.h"
#include "MExpQuestion.h"
#include "MFixedAnswerFormat.h"
#include "MGenerator.h"
#include "MQueryOptions.h"
#include "MRegenerateThreadController.h"
#include "MSimplifyRadicalGenerator.h"
#include "MSimplifyRadicalOptions.h"
#include "ManualClock.h"
#include "RandomNumbers.h"
#include "TopicQuestions.h"
#include "TopicTestSupport.h"

#include <QHash>
#include <QPushButton>
#include <QSemaphore>

#include <gtest/gtest.h>

#include <memory>

TEST(GenerationCopiesTest, CopiesMadeInAFormlessScopeKeepTheOptionsWithoutAForm)
{
    MSimplifyRadicalGenerator set;
    set.typedOptions()->setHardOptions();
    set.optionsFromDialog();
    ASSERT_NE(set.typedOptions()->findChild<QPushButton*>(QStringLiteral("ok")), nullptr);

    QList<MGenerator*> copies;
    {
        MQueryOptions::FormlessScope outer;
        MQueryOptions::FormlessScope inner;
        EXPECT_FALSE(MQueryOptions::formWanted());
        copies = set.cloneOptions(2);
    }
    EXPECT_TRUE(MQueryOptions::formWanted());
    ASSERT_EQ(copies.size(), 2);
    for (MGenerator* made : copies) {
        auto* copy = dynamic_cast<MSimplifyRadicalGenerator*>(made);
        ASSERT_NE(copy, nullptr);
        const MSimplifyRadicalOptions* options = copy->typedOptions();
        EXPECT_EQ(options->findChild<QPushButton*>(QStringLiteral("ok")), nullptr);
        EXPECT_EQ(options->numberSize, 7);
        EXPECT_EQ(options->coefficients, 1);
        EXPECT_EQ(options->unsimplifiable, 1);
    }
    qDeleteAll(copies);

    // Past the scope, sets build their forms again.
    MSimplifyRadicalGenerator later;
    EXPECT_NE(later.typedOptions()->findChild<QPushButton*>(QStringLiteral("ok")), nullptr);
}

// A copy takes the set's base fields as they stand and reads only the rest from its image: it
// must be the set that loading the set's whole saved form makes, down to the questions it makes.
TEST(GenerationCopiesTest, ACopyIsTheSetThatItsSavedFormLoadsAs)
{
    for (const char* className : builtTopicClasses()) {
        for (TopicStart preset : {TopicStart::Medium, TopicStart::Hard}) {
            SCOPED_TRACE(testing::Message() << className << ' ' << topicStartName(preset));
            std::unique_ptr<MGenerator> set = makeTopicSet(className, preset);
            ASSERT_NE(set, nullptr);
            set->setStartNumber(12);
            set->setDescription(CString("Warm-up"));
            set->setCustomDirections(CString("Answer each one."));
            set->setSpaceTrailing(700);
            set->setAnswersRevealed(1);

            std::unique_ptr<CObject> object(set->runtimeClass()->createObject());
            auto* reference = dynamic_cast<MGenerator*>(object.get());
            ASSERT_NE(reference, nullptr);
            loadBytes(*reference, set->bytesWithoutQuestions());
            reference->setStartNumber(set->startNumber());
            reference->setAnswersRevealed(set->answersRevealed());

            QList<MGenerator*> copies;
            {
                MQueryOptions::FormlessScope formless;
                copies = set->cloneOptions(1);
            }
            ASSERT_EQ(copies.size(), 1);
            std::unique_ptr<MGenerator> copy(copies.first());
            EXPECT_EQ(copy->answersRevealed(), 1);
            EXPECT_EQ(hexOf(savedBytes(*copy)), hexOf(savedBytes(*reference)));

            const auto fromCopy = makeTopicQuestions(*copy, 3, 77);
            const auto fromReference = makeTopicQuestions(*reference, 3, 77);
            for (int i = 0; i < 3; ++i) {
                ASSERT_EQ(fromCopy[i] == nullptr, fromReference[i] == nullptr) << "question " << i;
                if (fromCopy[i]) {
                    EXPECT_EQ(savedBytes(*fromCopy[i]), savedBytes(*fromReference[i]))
                        << "question " << i;
                }
            }
        }
    }
}

// Hard options in multiple choice (or the one format a topic keeps), four workers: every question
// arrives in the set's format, with its answer among the shown choices and distinct choices.
TEST(GenerationCopiesTest, EveryTopicMakesItsQuestionsOnFormlessCopies)
{
    // Hard options of the angle constructions ask for a fixed angle: no given figure, so every
    // question is the same one and a set holds it once.
    const QHash<QString, int> fewerDistinct = {{QStringLiteral("MConstructAnglesGenerator"), 1}};
    for (const char* className : builtTopicClasses()) {
        SCOPED_TRACE(className);
        const int wanted = fewerDistinct.value(QString::fromLatin1(className), 8);
        CRuntimeClass* record = findRuntimeClass(CString(className));
        ASSERT_NE(record, nullptr);
        std::unique_ptr<CObject> object(record->createObject());
        auto* set = dynamic_cast<MGenerator*>(object.get());
        ASSERT_NE(set, nullptr);
        ASSERT_NE(set->optionsDialog(), nullptr);
        set->optionsDialog()->setHardOptions();
        set->optionsFromDialog();
        // A topic of one answer format refuses the switch and makes its own format.
        const int format = answerFormatMade(*set, kTopicMultipleChoice);
        ASSERT_EQ(set->setAnswerFormat(kTopicMultipleChoice), takesAnswerFormats(*set) ? 1 : 0);

        threadSrand(31);
        // Time stands still: hard options refuse many questions, and on a slow machine a refusal
        // could otherwise come late enough to park the job before it is full.
        ManualClock time;
        MRegenerateThreadController controller(1);
        controller.setClock(time.clock());
        controller.setPoolThreadCount(4);
        controller.addJob(set, wanted);
        QSemaphore finished;
        QObject::connect(
            &controller, &MGeneratorThreadController::finished, &controller,
            [&finished](int, int) { finished.release(); }, Qt::DirectConnection);
        controller.start();
        ASSERT_TRUE(finished.tryAcquire(1, 60000));
        controller.finish();

        ASSERT_EQ(set->questionCount(), wanted);
        EXPECT_EQ(set->answerFormat(), format);
        for (int i = 0; i < wanted; ++i) {
            auto* question = dynamic_cast<MExpQuestion*>(set->questionAt(i));
            ASSERT_NE(question, nullptr);
            const QStringList faults = topicQuestionShapeFaults(*question, kAnyTopicCode, format);
            EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
        }
    }
}
