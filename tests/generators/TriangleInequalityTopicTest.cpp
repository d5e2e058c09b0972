// The topic "The Triangle Inequality Theorem": its saved options, presets and dialog, and its
// questions as they read: the lengths, the answer worked out from them, the choices shown.
#include "MExpQuestion.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MQueryOptions.h"
#include "MTriangleInequalityGenerator.h"
#include "TopicTestSupport.h"

#include <QLabel>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSlider>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace {

// Both setWith and the tests that start from the defaults create their set through this name,
// while V and the largestNumber calls are bound to their types at compile time, so a rename has to
// reach all of them.
const char* const kClass = "MTriangleInequalityGenerator";

using V = MTriangleInequalityValues;

// A new set with the named options, every other one at the topic's default.
std::unique_ptr<MGenerator> setWith(std::initializer_list<TopicOptionSetting<V>> options)
{
    std::unique_ptr<MGenerator> set = makeTopicSet(kClass);
    setTopicOptions<V>(*set, options);
    return set;
}

// Joins the text of the statement and cuts it at the commas, so "3, 4, 5" gives {3, 4, 5}. A piece
// that is no number becomes 0 and an empty statement gives the single entry 0, so callers check
// the size before indexing.
QList<int> statedLengths(const MExpQuestion& question)
{
    QList<int> lengths;
    const MMathList statement = question.statement();
    QString text;
    // The items are joined with nothing between them, so it does not matter how the statement
    // divides its text into items.
    for (int i = 0; i < statement.count(); ++i)
        text += QString::fromUtf8(statement.itemAt(i)->inputText().text());
    for (const QString& part : text.split(','))
        lengths << part.trimmed().toInt();
    return lengths;
}

// Where the shuffle put the answer among the stored choices.
int answerAt(const MExpQuestion& question)
{
    return question.answerIndex();
}

} // namespace

TEST(TriangleInequalityTopic, SavesVersionOneAndThreeOptionsAndItsPresets)
{
    std::unique_ptr<MGenerator> set = makeTopicSet(kClass);
    ASSERT_TRUE(set);
    // The saved order is the version, multiple choice, number size, find range; a new set starts
    // at size position 3.
    EXPECT_EQ(set->optionsData(), topicInts({1, 0, 3, 0}));
    struct Case
    {
        TopicStart preset;
        int size;
        int findRange;
    };
    const Case cases[] = {
        {TopicStart::Easy, 2, 0}, {TopicStart::Medium, 3, 1}, {TopicStart::Hard, 7, 1}};
    for (const Case& c : cases) {
        // Format 8 is multiple choice and is saved as 1, format 9 as 0; the preset's other two
        // values must be the same under both.
        for (int format : {8, 9}) {
            std::unique_ptr<MGenerator> preset = makeTopicSet(kClass, c.preset, format);
            EXPECT_EQ(preset->optionsData(),
                      topicInts({1, format == 8 ? 1 : 0, c.size, c.findRange}))
                << topicStartName(c.preset) << format;
        }
    }
}

TEST(TriangleInequalityTopic, TheRangeLabelShowsTheLargestNumberOfThePosition)
{
    const int largest[10] = {6, 8, 10, 12, 14, 16, 28, 50, 100, 250};
    for (int position = 0; position < 10; ++position)
        EXPECT_EQ(MTriangleInequalityGenerator::largestNumber(position), largest[position]);
    // Positions on either side of the table fall back to 13, a number no slider position gives.
    EXPECT_EQ(MTriangleInequalityGenerator::largestNumber(10), 13);
    EXPECT_EQ(MTriangleInequalityGenerator::largestNumber(-1), 13);

    std::unique_ptr<MGenerator> set = makeTopicSet(kClass);
    MQueryOptions* dialog = set->optionsDialog();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("The Triangle Inequality Theorem"));
    auto* slider = dialog->findChild<QSlider*>(QStringLiteral("numRange"));
    auto* label = dialog->findChild<QLabel*>(QStringLiteral("rangeLabel"));
    ASSERT_TRUE(slider && label);
    EXPECT_EQ(slider->maximum(), 9);
    for (int position : {0, 6, 9}) {
        slider->setValue(position);
        // Called directly, so the label check does not depend on the slider's signal reaching the
        // dialog.
        dialog->optionsChanged();
        EXPECT_EQ(label->text(), QString::number(largest[position])) << position;
    }
    EXPECT_TRUE(dialog->findChild<QRadioButton*>(QStringLiteral("IDC_STATE")));
    EXPECT_TRUE(dialog->findChild<QRadioButton*>(QStringLiteral("IDC_INEQUALITY")));
}

// Each kind over seeds, judged from the numbers the statement shows.
TEST(TriangleInequalityTopic, AnswersFollowFromTheStatedLengths)
{
    // The two ends of the slider and a position between them: largest numbers 6, 28 and 250.
    for (int size : {0, 6, 9}) {
        for (int multipleChoice = 0; multipleChoice <= 1; ++multipleChoice) {
            SCOPED_TRACE(testing::Message() << "size " << size << " mc " << multipleChoice);
            const int largest = MTriangleInequalityGenerator::largestNumber(size);
            // Counted afresh for each size and format, so every combination has to produce both
            // answers by itself.
            int yes = 0, no = 0;
            std::unique_ptr<MGenerator> yesNo = setWith(
                {{&V::multipleChoice, multipleChoice}, {&V::numberSize, size}, {&V::findRange, 0}});
            for (const auto& question : makeTopicQuestions(*yesNo, 40, 11)) {
                ASSERT_TRUE(question);
                EXPECT_TRUE(
                    topicQuestionShapeFaults(*question, 407, multipleChoice ? 8 : 9).isEmpty());
                const QList<int> s = statedLengths(*question);
                ASSERT_EQ(s.size(), 3);
                for (int length : s)
                    EXPECT_GT(length, 0);
                // The comparisons are strict: 2, 3, 5 lies flat, since 5 < 2 + 3 is false, and
                // must be answered "No".
                const bool triangle =
                    s[0] < s[1] + s[2] && s[1] < s[0] + s[2] && s[2] < s[0] + s[1];
                (triangle ? yes : no)++;
                EXPECT_EQ(topicChoiceText(*question, answerAt(*question)),
                          QString::fromLatin1(triangle ? "Yes" : "No"));
                if (multipleChoice) {
                    // Only "Yes" and "No", whatever the preference says.
                    EXPECT_EQ(question->numChoices(), 2);
                    EXPECT_EQ(question->maxChoices(), 2);
                }
            }
            // Without these two counts, a generator that gave only one kind of triple would still
            // pass.
            EXPECT_GT(yes, 0);
            EXPECT_GT(no, 0);

            std::unique_ptr<MGenerator> range = setWith(
                {{&V::multipleChoice, multipleChoice}, {&V::numberSize, size}, {&V::findRange, 1}});
            for (const auto& question : makeTopicQuestions(*range, 40, 12)) {
                ASSERT_TRUE(question);
                const QList<int> s = statedLengths(*question);
                ASSERT_EQ(s.size(), 2);
                // Integer division sets the lower bound: a largest number of 6 allows lengths 3 to
                // 6, and 28 allows 14 to 28.
                EXPECT_GE(std::min(s[0], s[1]), largest / 2);
                EXPECT_LE(std::max(s[0], s[1]), largest);
                // The third side lies strictly between the difference and the sum: 5 and 8 give "3
                // < x < 13", in whichever order they are stated.
                const QString expected =
                    QStringLiteral("%1 < x < %2").arg(std::abs(s[0] - s[1])).arg(s[0] + s[1]);
                // simplified() first turns every kind of white space into plain spaces, which
                // remove() then takes out, so only the symbols and numbers are compared.
                EXPECT_EQ(topicChoiceText(*question, answerAt(*question)).simplified().remove(' '),
                          QString(expected).remove(' '));
            }
        }
    }
}

TEST(TriangleInequalityTopic, TheSameLengthsInAnotherOrderAreTheSameQuestion)
{
    std::unique_ptr<MGenerator> set =
        setWith({{&V::multipleChoice, 0}, {&V::numberSize, 3}, {&V::findRange, 0}});
    for (const auto& question : makeTopicQuestions(*set, 30, 21)) {
        ASSERT_TRUE(question);
        // A copy that can be sorted in place; the statement itself may show the lengths in any
        // order.
        QList<int> s = statedLengths(*question);
        std::sort(s.begin(), s.end());
        EXPECT_EQ(question->idConst(0), 407);
        // The identity holds the lengths in ascending order after the topic number, so 5, 3, 4 and
        // 4, 5, 3 both store 3, 4, 5 and match as duplicates.
        EXPECT_EQ(QList<int>({question->idConst(1), question->idConst(2), question->idConst(3)}),
                  s);
    }
}
