// The arcs-and-chords topic: its options and dialog, and its questions read back from the figure
// as a student reads them (the labels and what they stand on); the answers themselves are worked
// out from the figure by the topic's check.
#include "MArcsChordsGenerator.h"
#include "MArcsChordsOptions.h"
#include "TestTopicOptions.h"
#include "TopicTestSupport.h"

#include "MExpQuestion.h"
#include "MLabel.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MShape.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QString>

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

using Generator = MArcsChordsGenerator;
// The class name selects the topic for makeTopicSet and labels the saved bytes built by
// savedTopicWith, so both helpers must be given the same string.
const char kClass[] = "MArcsChordsGenerator";
const int kCode = 455;

// The order matches the saved list after its leading version number: multiple choice first, then
// complexity. Every expected pair in these tests relies on it.
std::vector<int> values(const MArcsChordsValues& v)
{
    return {v.multipleChoice, v.complexity};
}

// What the list shows, a decimal as the page prints it: to twelve digits (a styled label has no
// printed text and its debug text shows every digit of the double).
QString shown(const MMathList& list)
{
    const CString printed = list.text(1);
    QString text =
        QString::fromUtf8((printed.isEmpty() ? list.plainText() : printed).text()).trimmed();
    // Numbers are read and printed again, so equal values get equal text: "7.0" becomes "7" and
    // 12.300000000000001 becomes "12.3". Text that is no number, such as "x", comes back
    // unchanged.
    bool number = false;
    const double value = text.toDouble(&number);
    return number ? QString::number(value, 'g', 12) : text;
}

// Walks the figure depth first and appends one entry per label, duplicates included, so a caller
// can count how often a text occurs. Elements that are neither labels nor shapes are passed over.
void collectLabels(const MShape& shape, QStringList& texts)
{
    for (int i = 0; i < shape.count(); ++i) {
        const MGeometryElement* element = shape.elementAt(i);
        if (auto* label = dynamic_cast<const MLabel*>(element))
            texts << shown(label->content());
        else if (auto* inner = dynamic_cast<const MShape*>(element))
            collectLabels(*inner, texts);
    }
}

// The texts of the figure's labels; empty when the statement is not one figure.
QStringList labelsOf(const MExpQuestion& question)
{
    QStringList texts;
    const MMathList statement = question.statement();
    // The tests run left to right: the count guards itemAt, and the item is checked before its
    // shape is asked for.
    if (statement.count() == 1 && statement.itemAt(0) && statement.itemAt(0)->shape())
        collectLabels(*statement.itemAt(0)->shape(), texts);
    return texts;
}

// Goes through shown() like the figure's labels, so a choice and a label with the same value
// compare equal as strings.
QString choiceText(const MExpQuestion& question, int index)
{
    MMathList choice;
    question.getChoice(index, choice);
    return shown(choice);
}

// Accepts "7" and "7.5" but not "7.25", "-3" or an empty text.
bool isTenths(const QString& text)
{
    static const QRegularExpression form(QStringLiteral("^\\d+(\\.\\d)?$"));
    return form.match(text).hasMatch();
}

// Format 8 makes a multiple-choice set and 9 a free-response one.
std::unique_ptr<MGenerator> setWithComplexity(int complexity, int format)
{
    auto set = makeTopicSet(kClass, TopicStart::Defaults, format);
    auto* topic = dynamic_cast<Generator*>(set.get());
    topic->complexity = complexity;
    // The generator and its dialog each hold their own values, so the complexity set on the
    // generator has to be carried over to the dialog as well.
    topic->optionsToDialog();
    return set;
}

TEST(ArcsChordsTopic, NewSetsOpenWithTheirDefaultsAndSaveThem)
{
    Generator set;
    // Free response and complexity 2, expected in the generator and again in its dialog.
    EXPECT_EQ((std::vector<int>{0, 2}), values(set));
    EXPECT_EQ((std::vector<int>{0, 2}), values(*set.typedOptions()));
    // The saved list starts with the table's version, 1, followed by multiple choice 0 and
    // complexity 2.
    EXPECT_EQ(savedTopicWith(kClass, topicInts({1, 0, 2})), savedBytes(set));
    EXPECT_STREQ("", set.description().text());
    EXPECT_EQ(QStringLiteral("Arcs and Chords"), set.optionsDialog()->windowTitle());
    EXPECT_EQ(QStringLiteral("MArcsChordsOptions"), set.optionsDialog()->objectName());
}

TEST(ArcsChordsTopic, DialogOffersTheFourComplexitiesAndItsPresets)
{
    Generator set;
    MArcsChordsOptions& dialog = *set.typedOptions();
    auto* group = dialog.findChild<QGroupBox*>(QStringLiteral("groupBox_Complexity"));
    ASSERT_TRUE(group);
    EXPECT_EQ(QStringLiteral("Complexity"), group->title());
    EXPECT_FALSE(dialog.findChild<QGroupBox*>(QStringLiteral("groupBox_Options")));
    // A button's place in this list is the complexity it stands for, so names and captions must
    // stay in the same order.
    const char* names[] = {"IDC_RADIO1", "IDC_RADIO2", "IDC_RADIO3", "IDC_RADIO4"};
    const char* captions[] = {"Zero steps", "One step", "Pythagorean Theorem required",
                              "Pythagorean Theorem required + one step"};
    for (int i = 0; i < 4; ++i) {
        auto* radio = group->findChild<QRadioButton*>(QString::fromLatin1(names[i]));
        ASSERT_TRUE(radio) << names[i];
        EXPECT_EQ(QString::fromUtf8(captions[i]), radio->text());
        radio->setChecked(true);
        // setChecked does not emit clicked, so the dialog is told directly to take up the change.
        // Complexity starts at 2, so even the first pass has to alter it.
        dialog.optionsChanged();
        EXPECT_EQ(i, dialog.complexity);
    }
    // Set away from its default of 0, so that a preset which reset the answer format would show up
    // below.
    dialog.multipleChoice = 1;
    const struct
    {
        void (MArcsChordsOptions::*preset)();
        int complexity;
    } presets[] = {{&MArcsChordsOptions::setEasyOptions, 0},
                   {&MArcsChordsOptions::setMediumOptions, 2},
                   {&MArcsChordsOptions::setHardOptions, 3}};
    for (const auto& p : presets) {
        (dialog.*p.preset)();
        // The presets reach complexities 0, 2 and 3; "One step" can be had only from its radio
        // button. The leading 1 shows that multiple choice was left alone.
        EXPECT_EQ((std::vector<int>{1, p.complexity}), values(dialog));
    }
}

TEST(ArcsChordsTopic, OlderAndDamagedOptionsLoadIntoRange)
{
    const struct
    {
        std::vector<qint32> stored;
        // An out-of-range complexity falls back to the default 2 and is not clamped to the nearest
        // end: 9 gives 2, not 3, and -1 gives 2, not 0. A multiple-choice value of 5 loads as 1.
        std::vector<int> loaded;
    } rows[] = {{{1, 1, 3}, {1, 3}}, {{1, 0, 9}, {0, 2}}, {{1, 5, -1}, {1, 2}}};
    for (const auto& row : rows) {
        Generator set;
        loadBytes(set, savedTopicWith(kClass, topicInts({row.stored[0], row.stored[1],
                                                         row.stored[2]})));
        EXPECT_EQ(row.loaded, values(*set.typedOptions()));
        for (auto& question : makeTopicQuestions(set, 3, 5)) {
            ASSERT_TRUE(question);
            // The rows mix both answer formats, so the expected format is taken from the question
            // itself.
            EXPECT_TRUE(topicQuestionShapeFaults(*question, kCode, question->answerFormat())
                            .isEmpty());
        }
    }
}

// Each complexity: its description, the prompt from the directions, the identity values (the
// complexity, the answer in thousandths, an even half angle of 50 to 70 degrees), an answer in
// tenths and four wrong choices of plain tenths strictly between 2 and 100.
TEST(ArcsChordsTopic, QuestionsCarryTheirComplexityTextsAndIdentity)
{
    const char* descriptions[] = {"Arcs and Chords: Zero Steps", "Arcs and Chords: One Step",
                                  "Arcs and Chords: Pythagorean Theorem Required",
                                  "Arcs and Chords: Pythagorean Theorem + One Step"};
    for (int complexity = 0; complexity < 4; ++complexity) {
        auto set = setWithComplexity(complexity, 8);
        std::set<int> halfAngles;
        for (auto& question : makeTopicQuestions(*set, 30, 21 + complexity)) {
            ASSERT_TRUE(question);
            EXPECT_TRUE(topicQuestionShapeFaults(*question, kCode, 8).isEmpty());
            EXPECT_STREQ(descriptions[complexity], set->description().text());
            EXPECT_STREQ("Find the length of the segment indicated.  Round your answer to the "
                         "nearest tenth if necessary.",
                         set->topicDirections().text());
            EXPECT_STREQ("Find the length of the segment indicated.  Round your answer to the "
                         "nearest tenth if necessary: ",
                         question->prompt().text());
            const QString answer = choiceText(*question, question->answerIndex());
            ASSERT_TRUE(isTenths(answer)) << answer.toStdString();
            EXPECT_EQ(complexity, question->idConst(1));
            // An answer of 7.3 is stored as 7300. Rounding is needed because the product of a
            // double may fall just beside the whole number.
            EXPECT_EQ(qRound(answer.toDouble() * 1000), question->idConst(2));
            const int half = question->idConst(3);
            EXPECT_TRUE(half >= 50 && half <= 70 && half % 2 == 0) << half;
            halfAngles.insert(half);
            for (int i = 0; i < 5; ++i) {
                // The answer is one of the five choices; skipping it leaves the four wrong ones.
                if (i == question->answerIndex())
                    continue;
                const QString wrong = choiceText(*question, i);
                ASSERT_TRUE(isTenths(wrong)) << wrong.toStdString();
                EXPECT_GT(wrong.toDouble(), 2.0);
                EXPECT_LT(wrong.toDouble(), 100.0);
                EXPECT_NE(answer.toDouble(), wrong.toDouble());
            }
        }
        // Even values from 50 to 70 allow eleven half angles; at least four different ones must
        // turn up in 30 questions.
        EXPECT_GT(halfAngles.size(), 3u);
    }
}

// Zero steps: the answer is a whole number 2 to 20 and the equal part shows it. With the
// Pythagorean theorem and one step: x, the half chord and one radius or the diameter, never both.
TEST(ArcsChordsTopic, WhatEachComplexityLabels)
{
    auto zero = setWithComplexity(0, 9);
    for (auto& question : makeTopicQuestions(*zero, 40, 3)) {
        ASSERT_TRUE(question);
        const QString answer = choiceText(*question, question->answerIndex());
        // toInt gives 0 for a text like "7.5", so the comparison that follows fails for any answer
        // that is not whole.
        const int whole = answer.toInt();
        EXPECT_EQ(QString::number(whole), answer);
        EXPECT_GE(whole, 2);
        EXPECT_LE(whole, 20);
        const QStringList labels = labelsOf(*question);
        EXPECT_EQ(1, labels.count(QStringLiteral("x")));
        EXPECT_TRUE(labels.contains(answer)) << labels.join(' ').toStdString();
    }
    auto three = setWithComplexity(3, 9);
    for (auto& question : makeTopicQuestions(*three, 40, 4)) {
        ASSERT_TRUE(question);
        const QStringList labels = labelsOf(*question);
        ASSERT_EQ(3, labels.size()) << labels.join(' ').toStdString();
        EXPECT_EQ(1, labels.count(QStringLiteral("x")));
    }
}

// In multiple choice the set's trailing space becomes 400 and the question takes it; a
// free-response set keeps its own.
TEST(ArcsChordsTopic, MultipleChoiceRaisesTheTrailingSpace)
{
    auto free = setWithComplexity(2, 9);
    // Read before any question is made, because making questions is what may change the set's
    // spacing.
    const int before = free->spaceTrailing();
    auto made = makeTopicQuestions(*free, 2, 8);
    ASSERT_TRUE(made[0]);
    EXPECT_EQ(before, free->spaceTrailing());
    EXPECT_EQ(before, made[0]->spaceTrailing());
    auto choice = setWithComplexity(2, 8);
    made = makeTopicQuestions(*choice, 2, 8);
    ASSERT_TRUE(made[0]);
    EXPECT_EQ(400, choice->spaceTrailing());
    EXPECT_EQ(400, made[0]->spaceTrailing());
}

// As a teacher runs the dialog: Hard, multiple choice, two questions, OK.
TEST(ArcsChordsTopic, TheDialogRunMakesQuestionsWithTheChosenOptions)
{
    std::unique_ptr<MGenerator> set = makeTopicSet(kClass);
    MQueryOptions* dialog = set->optionsDialog();
    ASSERT_NE(nullptr, dialog);
    // The steps are handed over before runOptionsDialog is called, since they have to act while
    // that call is showing the dialog. OK comes last because it ends the run.
    whenSamplesShown(dialog, [&] {
        dialog->findChild<QAbstractButton*>(QStringLiteral("hard"))->click();
        dialog->findChild<QAbstractButton*>(QStringLiteral("multipleChoice"))->click();
        dialog->findChild<QLineEdit*>(QStringLiteral("quantity"))->setText(QStringLiteral("2"));
        dialog->findChild<QPushButton*>(QStringLiteral("ok"))->click();
    });
    // Seeded before the run, as the questions are made during it; a fixed seed keeps them
    // repeatable.
    threadSrand(5);
    EXPECT_EQ(1, set->runOptionsDialog(0, 0, 0, "Add && Continue"));
    // Version 1, multiple choice from its button, and complexity 3 from Hard.
    EXPECT_EQ(topicInts({1, 1, 3}), set->optionsData());
    ASSERT_EQ(2, set->questionCount());
    for (int i = 0; i < 2; ++i) {
        auto* question = dynamic_cast<MExpQuestion*>(set->questionAt(i));
        ASSERT_TRUE(question);
        EXPECT_TRUE(topicQuestionShapeFaults(*question, kCode, 8).isEmpty());
        EXPECT_EQ(3, question->idConst(1));
        // Complexity 3 labels x, the half chord and one radius or diameter.
        EXPECT_EQ(3, labelsOf(*question).size());
    }
}

} // namespace
