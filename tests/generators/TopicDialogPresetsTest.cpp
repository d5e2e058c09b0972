// The presets of every built topic as a teacher presses them in the real dialog: the options the
// preset's column sets, the size label that follows them, and the question type and quantity
// the preset never touches.
#include "MQueryOptions.h"
#include "MQuestion.h"
#include "RandomNumbers.h"
#include "TestTopicOptions.h"
#include "TopicTestSupport.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace {

struct PresetCase
{
    const char* className;
    // The saved options after Hard over a multiple-choice set, version first.
    std::initializer_list<qint32> savedAfterHard;
    // The size row's label at Hard's slider position; null where the topic has no size row.
    const char* hardSizeLabel;
};

const PresetCase kCases[] = {
    {"MAddRadicalsGenerator", {1, 1, 5, 2, 1, 0}, "±8"},
    {"MDivideRadicalsGenerator", {2, 1, 2, 0, 0, 1, 1, 1}, "±5"},
    {"MMultiplyRadicalsGenerator", {1, 1, 4, 2, 0, 0, 1}, "±7"},
    {"MSimplifyRadicalGenerator", {1, 1, 0, 7, 1, 1, 1}, "15"},
    {"MMultiStepEquationsGenerator", {1, 1, 8, 2, 2, 1, 1, 0}, "±12"},
    {"MMeasuringLengthGenerator", {1, 1, 0, 2, 1, 1, 1, 1}, nullptr},
    {"MClassifyAnglesGenerator", {1, 1, 1, 1, 1, 1, 2}, nullptr},
    {"MAngleMeasureGenerator", {1, 1, 0, 2, 2, 0}, nullptr},
};

} // namespace

TEST(TopicDialogPresets, HardSetsItsColumnKeepsTypeAndQuantityAndOkMakesTheQuestions)
{
    for (const PresetCase& c : kCases) {
        std::unique_ptr<MGenerator> set = makeTopicSet(c.className);
        ASSERT_NE(nullptr, set) << c.className;
        set->setAnswerFormat(8);
        MQueryOptions* dialog = set->optionsDialog();
        bool multipleChoiceKept = false;
        QString quantityAfter;
        QString sizeLabel;
        whenSamplesShown(dialog, [&] {
            dialog->findChild<QLineEdit*>(QStringLiteral("quantity"))->setText(QStringLiteral("3"));
            dialog->findChild<QPushButton*>(QStringLiteral("hard"))->click();
            multipleChoiceKept =
                dialog->findChild<QRadioButton*>(QStringLiteral("multipleChoice"))->isChecked();
            quantityAfter = dialog->findChild<QLineEdit*>(QStringLiteral("quantity"))->text();
            if (auto* label = dialog->findChild<QLabel*>(QStringLiteral("rangeLabel")))
                sizeLabel = label->text();
            dialog->findChild<QPushButton*>(QStringLiteral("ok"))->click();
        });
        threadSrand(17);
        EXPECT_EQ(1, set->runOptionsDialog(0, 0, 0, "Add && Continue")) << c.className;
        EXPECT_TRUE(multipleChoiceKept) << c.className;
        EXPECT_EQ(QStringLiteral("3"), quantityAfter) << c.className;
        if (c.hardSizeLabel) {
            EXPECT_EQ(QString::fromUtf8(c.hardSizeLabel), sizeLabel) << c.className;
        }
        EXPECT_EQ(hexOf(topicInts(c.savedAfterHard)), hexOf(set->optionsData())) << c.className;
        ASSERT_EQ(3, set->questionCount()) << c.className;
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(MQuestion::MultipleChoice, set->questionAt(i)->answerFormat()) << c.className;
    }
}
