// The topic kit: the shared options form and its exchange, presets, saved options and their
// normalisation, identity packing, and the steps of a topic's question making.
#include "CArchive.h"
#include "IdentityPacking.h"
#include "MAttemptBudget.h"
#include "MDataExchange.h"
#include "MException.h"
#include "MExpQuestion.h"
#include "MExpression.h"
#include "MGenerator.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MTopicGenerator.h"
#include "MTopicOptionsForm.h"
#include "MTopicOptionsOf.h"
#include "RandomNumbers.h"
#include "TopicOptionValues.h"
#include "TopicQuestions.h"
#include "TopicTestSupport.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSlider>
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <set>
#include <string>

namespace {

// Options: multipleChoice, size (slider 0 .. 9), coefficients (check box), kind (three radio
// buttons); presets set size and kind, Medium the size only.
struct KitValues
{
    qint32 multipleChoice = 0;
    qint32 size = 5;
    qint32 coefficients = 0;
    qint32 kind = 0;

    // The row order here is also the order in which the options are saved, so moving a row changes
    // the layout of stored sets. The table is a function-local static, which keeps the returned
    // reference valid for the whole run.
    static const TopicOptionTable<KitValues>& optionTable()
    {
        using V = KitValues;
        // Each row gives the member, its lowest and highest value and, where there are presets,
        // the values for Easy, Medium and Hard. The two rows without presets keep their value
        // whichever preset is pressed; kNotPreset does the same for kind on Medium alone.
        static constexpr TopicOption<V> rows[] = {
            {&V::multipleChoice, 0, 1},
            {&V::size, 0, 9, {1, 5, 9}},
            {&V::coefficients, 0, 1},
            {&V::kind, 0, 2, {0, TopicPresetValues::kNotPreset, 2}},
        };
        // The 1 is the layout version, stored ahead of the four options. Loading a higher one
        // throws, as the saved-options test checks with 2.
        static constexpr TopicOptionTable<V> table{1, rows};
        return table;
    }
};

class KitOptions : public MTopicOptionsOf<KitValues>
{
public:
    // QWidget::size would be ambiguous with the option.
    using KitValues::size;

    // setupUi has to come first, since the following lines put their controls into groups of the
    // form.
    explicit KitOptions(QWidget* parent = nullptr) : MTopicOptionsOf(parent)
    {
        m_form->setupUi(this);
        m_form->addSizeOfNumbersRow();
        coefficientsBox = m_form->addCheckBox(m_form->optionsGroup, "IDC_COEFFICIENTS",
                                              QStringLiteral("Numbers have coefficients"));
        // Only the first button is kept: exchangeRadioIndex starts from it and turns the checked
        // button into an index, so Sums is 0, Differences 1 and Products 2. The button order must
        // therefore match the meaning of kind.
        firstKind = m_form->addRadioGroup(m_form->complexityGroup, "buttonGroup1",
                                          {"IDC_SUM", "IDC_DIFFERENCE", "IDC_PRODUCT"},
                                          {"Sums", "Differences", "Products"});
        setWindowTitle(QStringLiteral("Kit Topic"));
        setupCommonControls();
    }
    // One body serves both directions: updateData(false) copies the members to the controls,
    // updateData(true) reads the controls back into the members.
    void exchangeData(MDataExchange& dx) override
    {
        exchangeCommon(dx, multipleChoice);
        exchangeSlider(dx, m_form->numRange, size);
        exchangeCheckBox(dx, coefficientsBox, coefficients);
        exchangeRadioIndex(dx, firstKind, kind);
    }
    // Shows the bare slider position in place of a range of numbers, so a test can tell that this
    // override ran: a newly built dialog still reads "1 to 200", and after Hard the label reads
    // "9".
    void updateDependentControls() override
    {
        m_form->rangeLabel->setText(QString::number(size));
        ++updates;
    }

    int updates = 0;
    QCheckBox* coefficientsBox;
    QRadioButton* firstKind;
};

constexpr int kKitTopicCode = 4343;

// Questions "a + a" with the answer 2a, a drawn up to the size of numbers; wrong answers are
// other even numbers up to four times the size, so the smallest sizes cannot give four.
class KitTopic : public MTopicGenerator<MGenerator, KitOptions>
{
public:
    KitTopic() { setTopicDirections("Add."); }

    // Reads its settings from the dialog's options, not from the set's own copy. The caller owns
    // the returned question; the result is null when the attempts run out before four wrong
    // answers are found.
    MQuestion* makeQuestion() override
    {
        // Each candidate costs one attempt, including those refused as duplicates, so the search
        // ends even when the range holds too few different values.
        MAttemptBudget budget(200);
        // The slider position picks the entry: 0 gives 1, the default 5 gives 6, and 9 gives 20.
        const int largest = sizeOfNumbers(options->size, {1, 2, 3, 4, 5, 6, 8, 10, 15, 20});
        const int a = randomInt(1, largest);
        MMathList statement{MMathObject(MExpression(a))};
        statement.append(MMathObject(" + "));
        statement.append(MMathObject(MExpression(a)));
        // The first identity number joins the drawn number and the kind: a = 3 with kind 2 gives
        // 300000 + 202 = 300202. The coefficients option does not enter it.
        const qint32 ids[6] = {packIdentity({{100000, a}, {101, options->kind}}), 0, 0, 0, 0, 0};
        std::unique_ptr<MExpQuestion> question =
            startTopicQuestion(*this, options->multipleChoice, kKitTopicCode, ids, "Add: ");
        setStatementAndAnswer(*question, statement, MMathList(MMathObject(MExpression(2 * a))));
        // Position 0 already holds the answer, so wrong answers are filled in from 1.
        int next = 1;
        if (!fillChoicesByLoop(
                *question, next,
                [largest](MMathList& candidate) {
                    // With largest = 1 the values are 2 and 4, and with largest = 2 they are 2, 4,
                    // 6 and 8. One of them is the answer, so at most three wrong ones remain and
                    // the question is refused. From largest = 3 there are six values, which is
                    // enough.
                    candidate = MMathList(MMathObject(MExpression(2 * randomInt(1, 2 * largest))));
                    return true;
                },
                budget))
            return nullptr;
        return finishTopicQuestion(*this, std::move(question));
    }
    void optionsToDialog() override
    {
        ++pushes;
        MTopicGenerator::optionsToDialog();
    }

    // Counts the copies from set to dialog, so a test can show that a call made none.
    int pushes = 0;
};

// Searches the whole tree below the parent and gives null when no object has both this type and
// this name. Most callers use the result directly, so a renamed control stops the test run with a
// crash instead of a failed check.
template <typename W> W* child(QObject* parent, const char* name)
{
    return parent->findChild<W*>(QString::fromLatin1(name));
}

TEST(TopicKitTest, TheFormCarriesTheStandardControlsWithTheirShownCaptions)
{
    KitOptions dialog;
    struct Case
    {
        const char* name;
        const char* shown;
    };
    // Qt reads a single & in a button's text as a shortcut mark, so a visible one is written
    // twice, and text() returns both.
    const Case buttons[] = {{"ok", "OK"},         {"addContinue", "Add && Continue"},
                            {"cancel", "Cancel"}, {"easy", "Easy"},
                            {"medium", "Medium"}, {"hard", "Hard"}};
    for (const Case& c : buttons) {
        ASSERT_NE(nullptr, child<QPushButton>(&dialog, c.name)) << c.name;
        EXPECT_EQ(QString::fromUtf8(c.shown), child<QPushButton>(&dialog, c.name)->text());
    }
    EXPECT_EQ("Preset choices", child<QGroupBox>(&dialog, "presetsGroup")->title());
    EXPECT_EQ("Question type", child<QGroupBox>(&dialog, "typeGroup")->title());
    EXPECT_EQ("Options", child<QGroupBox>(&dialog, "groupBox_Options")->title());
    EXPECT_EQ("Complexity", child<QGroupBox>(&dialog, "groupBox_Complexity")->title());
    EXPECT_EQ("Number of questions:", child<QLabel>(&dialog, "numQuestionsLabel")->text());
    EXPECT_EQ("Free response", child<QRadioButton>(&dialog, "freeResponse")->text());
    EXPECT_EQ("Multiple choice", child<QRadioButton>(&dialog, "multipleChoice")->text());
    EXPECT_TRUE(child<QRadioButton>(&dialog, "freeResponse")->isChecked());
    EXPECT_TRUE(child<QLabel>(&dialog, "moreExamples")->text().contains("href=\"More\""));
    for (const char* name : {"quantity", "directions"})
        EXPECT_NE(nullptr, child<QLineEdit>(&dialog, name)) << name;
    const auto* preview = child<QScrollArea>(&dialog, "preview");
    ASSERT_NE(nullptr, preview);
    EXPECT_GE(preview->minimumWidth(), 450);
    EXPECT_GE(preview->minimumHeight(), 420);
    const auto* typeGroup = child<QButtonGroup>(&dialog, "questionTypeGroup");
    ASSERT_NE(nullptr, typeGroup);
    // The button order mirrors the option's values: free response is 0 and multiple choice is 1.
    EXPECT_EQ("freeResponse", typeGroup->buttons().value(0)->objectName());
    EXPECT_EQ("multipleChoice", typeGroup->buttons().value(1)->objectName());
    const auto* slider = child<QSlider>(&dialog, "numRange");
    ASSERT_NE(nullptr, slider);
    EXPECT_EQ(0, slider->minimum());
    EXPECT_EQ(9, slider->maximum());
    EXPECT_EQ(2, slider->pageStep());
    EXPECT_EQ("1 to 200", child<QLabel>(&dialog, "rangeLabel")->text());
    EXPECT_NE(nullptr, child<QButtonGroup>(&dialog, "buttonGroup1"));
    // KitOptions has no Q_OBJECT macro, so className() gives the name of its nearest base class
    // that has one.
    EXPECT_EQ(QString::fromLatin1(dialog.metaObject()->className()), dialog.objectName());
}

TEST(TopicKitTest, OptionsExchangeBothWays)
{
    KitOptions dialog;
    dialog.multipleChoice = 1;
    dialog.quantity = 12;
    dialog.size = 7;
    dialog.coefficients = 1;
    dialog.kind = 2;
    dialog.updateData(false);
    EXPECT_TRUE(child<QRadioButton>(&dialog, "multipleChoice")->isChecked());
    EXPECT_EQ("12", child<QLineEdit>(&dialog, "quantity")->text());
    EXPECT_EQ(7, child<QSlider>(&dialog, "numRange")->value());
    EXPECT_TRUE(child<QCheckBox>(&dialog, "IDC_COEFFICIENTS")->isChecked());
    EXPECT_TRUE(child<QRadioButton>(&dialog, "IDC_PRODUCT")->isChecked());

    // Every control is moved away from the value pushed above, so a field that is not read back
    // fails its check.
    child<QRadioButton>(&dialog, "freeResponse")->setChecked(true);
    child<QLineEdit>(&dialog, "quantity")->setText("3");
    child<QSlider>(&dialog, "numRange")->setValue(2);
    child<QCheckBox>(&dialog, "IDC_COEFFICIENTS")->setChecked(false);
    child<QRadioButton>(&dialog, "IDC_DIFFERENCE")->setChecked(true);
    dialog.updateData(true);
    EXPECT_EQ(0, dialog.multipleChoice);
    EXPECT_EQ(3, dialog.quantity);
    EXPECT_EQ(2, dialog.size);
    EXPECT_EQ(0, dialog.coefficients);
    EXPECT_EQ(1, dialog.kind);

    // A group with nothing checked leaves its option as it was.
    auto* group = child<QButtonGroup>(&dialog, "buttonGroup1");
    // An exclusive group does not let its checked button be unchecked, so exclusivity is switched
    // off before the loop.
    group->setExclusive(false);
    for (QAbstractButton* button : group->buttons())
        button->setChecked(false);
    dialog.updateData(true);
    EXPECT_EQ(1, dialog.kind);
}

TEST(TopicKitTest, PresetsKeepTheQuestionTypeAndQuantity)
{
    KitTopic topic;
    KitOptions& dialog = *topic.typedOptions();
    dialog.multipleChoice = 1;
    dialog.quantity = 7;
    // Kind starts at 1, which differs from Hard's 2, so the preset's write can be seen.
    dialog.kind = 1;
    dialog.updateData(false);
    child<QPushButton>(&dialog, "hard")->click();
    EXPECT_EQ(9, dialog.size);
    EXPECT_EQ(2, dialog.kind);
    EXPECT_EQ(1, dialog.multipleChoice);
    EXPECT_EQ(7, dialog.quantity);
    EXPECT_TRUE(child<QRadioButton>(&dialog, "multipleChoice")->isChecked());
    EXPECT_TRUE(child<QRadioButton>(&dialog, "IDC_PRODUCT")->isChecked());
    EXPECT_EQ("9", child<QLabel>(&dialog, "rangeLabel")->text());
    EXPECT_GE(dialog.updates, 1);
    ASSERT_NE(nullptr, dialog.previewQuestion(0)) << "the preset refreshes the samples";
    EXPECT_EQ(MQuestion::MultipleChoice, dialog.previewQuestion(0)->answerFormat());
    EXPECT_EQ(5, topic.size) << "the set's own options change only on OK";
}

// The topic's part of a saved set: version, then four options (little-endian int32).
QByteArray withOptions(const QByteArray& base, std::initializer_list<qint32> values)
{
    // The cast to unsigned keeps the bit pattern, so negative values are stored in two's
    // complement: -3 becomes FD FF FF FF.
    QByteArray bytes = base;
    for (qint32 value : values)
        bytes += le32(quint32(value));
    return bytes;
}

TEST(TopicKitTest, SavedOptionsReloadAndOutOfRangeValuesAreBroughtIntoRange)
{
    KitTopic original;
    original.multipleChoice = 1;
    original.size = 3;
    original.coefficients = 1;
    original.kind = 2;
    KitTopic copy;
    loadBytes(copy, savedBytes(original));
    EXPECT_EQ(1, copy.multipleChoice);
    EXPECT_EQ(3, copy.size);
    EXPECT_EQ(1, copy.coefficients);
    EXPECT_EQ(2, copy.kind);
    EXPECT_EQ(3, copy.typedOptions()->size) << "loading copies the options to the dialog";

    KitTopic empty;
    const QByteArray base = savedBytes(empty);
    // The saved bytes end with the version and four options, five numbers of four bytes. Cutting
    // these 20 bytes leaves the part before them, to which each case adds its own list.
    const QByteArray basePart = base.left(base.size() - 5 * 4);
    struct Case
    {
        std::initializer_list<qint32> stored;
        qint32 multipleChoice, size, coefficients, kind;
    };
    // The first stored number is the version. In the first row size 12 comes down to 9,
    // coefficients -3 up to 0 and kind 7 down to 2, while multipleChoice 1 is in range and stays.
    const Case cases[] = {
        {{1, 1, 12, -3, 7}, 1, 9, 0, 2},
        {{1, 5, INT_MIN, 2, -1}, 1, 0, 1, 0},
        {{0, -1, INT_MAX, 1, 3}, 0, 9, 1, 2},
        {{1, 0, 4, 0, 1}, 0, 4, 0, 1},
    };
    for (const Case& c : cases) {
        KitTopic loaded;
        loadBytes(loaded, withOptions(basePart, c.stored));
        EXPECT_EQ(c.multipleChoice, loaded.multipleChoice);
        EXPECT_EQ(c.size, loaded.size);
        EXPECT_EQ(c.coefficients, loaded.coefficients);
        EXPECT_EQ(c.kind, loaded.kind);
        EXPECT_EQ(c.kind, loaded.typedOptions()->kind);
        threadSrand(3);
        std::unique_ptr<MQuestion> question(loaded.makeQuestion());
        // Sizes 0 and 1 cannot supply four wrong answers, so a null question is accepted there.
        if (c.size >= 2) {
            EXPECT_NE(nullptr, question);
        }
    }

    KitTopic future;
    EXPECT_THROW(loadBytes(future, withOptions(basePart, {2, 0, 0, 0, 0})),
                 MLoadingFutureVersionException);
    KitTopic shortened;
    // The list ends after the version and two options, so reading the third runs out of bytes.
    EXPECT_THROW(loadBytes(shortened, withOptions(basePart, {1, 0, 0})), MArchiveException);
}

// Checked against the exact sum reduced to 32 bits by hand.
qint32 wrapped(qint64 exact)
{
    // The remainder keeps the sign of exact, so a negative one is moved up by 2^32 to lie in 0 ..
    // 2^32 - 1. The upper half then stands for negative numbers: 2147500000 becomes -2147467296.
    qint64 low = exact % 4294967296LL;
    if (low < 0)
        low += 4294967296LL;
    return low >= 2147483648LL ? qint32(low - 4294967296LL) : qint32(low);
}

TEST(TopicKitTest, IdentityPackingWrapsWithoutOverflow)
{
    struct Case
    {
        qint64 w1, v1, w2, v2, w3, v3;
    };
    // The second row, 2147500000, just passes INT_MAX and wraps, while the third, 2147409023,
    // still fits.
    const Case cases[] = {
        {100000, 7, 101, 1000, 10, 2000},
        {100000, 21475, 101, 0, 10, 0},
        {100000, 21474, 101, 83, 10, 64},
        {100000, INT_MAX, 101, INT_MAX, 10, INT_MAX},
        {100000, INT_MIN, 101, INT_MIN, 10, INT_MIN},
        {INT_MAX, INT_MAX, 1, 1, 0, 0},
        {INT_MIN, INT_MIN, -1, INT_MIN, 1, -1},
        {1000, -7, 1, 0, 0, 0},
        {1, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        // Even INT_MIN times INT_MIN is only 2^62, so the exact sum of these cases fits in 64
        // bits.
        const qint64 exact = c.w1 * c.v1 + c.w2 * c.v2 + c.w3 * c.v3;
        EXPECT_EQ(wrapped(exact), packIdentity({{c.w1, c.v1}, {c.w2, c.v2}, {c.w3, c.v3}}))
            << c.w1 << "*" << c.v1 << " + " << c.w2 << "*" << c.v2;
    }
    EXPECT_EQ(INT_MIN, identityFromBits(0x80000000u));
    EXPECT_EQ(-1, identityFromBits(0xFFFFFFFFu));
    EXPECT_EQ(INT_MAX, identityFromBits(0x7FFFFFFFu));
    EXPECT_EQ(0, identityFromBits(0u));
}

std::string choiceText(const MExpQuestion& question, int index)
{
    MMathList choice;
    question.getChoice(index, choice);
    return choice.plainText().text();
}

TEST(TopicKitTest, QuestionsFollowTheAnswerFormatAndTrailingSpace)
{
    KitTopic topic;
    // makeQuestion reads the dialog, so the set's options are copied there first.
    topic.optionsToDialog();
    threadSrand(7);
    std::unique_ptr<MQuestion> made(topic.makeQuestion());
    auto* question = dynamic_cast<MExpQuestion*>(made.get());
    ASSERT_NE(nullptr, question);
    EXPECT_EQ(MQuestion::FreeResponse, question->answerFormat());
    EXPECT_EQ(MGenerator::kDefaultSpaceTrailing, topic.spaceTrailing());
    EXPECT_EQ(MGenerator::kDefaultSpaceTrailing, question->spaceTrailing());
    EXPECT_EQ(kKitTopicCode, question->idConst(0));
    EXPECT_EQ("Add: ", std::string(question->prompt().text()));
    // The answer is twice the number shown; the others are distinct even numbers.
    const std::string statement = question->statement().plainText().text();
    // The statement reads like "3 + 3"; the text before the first space is the drawn number.
    const int a = std::stoi(statement.substr(0, statement.find(' ')));
    EXPECT_EQ(std::to_string(2 * a), choiceText(*question, question->answerIndex()));
    std::set<std::string> seen;
    for (int i = 0; i < MExpQuestion::kChoiceCount; ++i) {
        EXPECT_TRUE(seen.insert(choiceText(*question, i)).second);
        EXPECT_EQ(0, std::stoi(choiceText(*question, i)) % 2);
    }
    // Ownership passes to the topic here, so made stays empty until the next reset, and the
    // question is reached through questionAt(0).
    ASSERT_TRUE(topic.addQuestion(made.release()));

    const int pushesBefore = topic.pushes;
    // A code that is not accepted returns 0 and must not touch the dialog, which the unchanged
    // push count shows.
    EXPECT_EQ(0, topic.setAnswerFormat(10));
    EXPECT_EQ(pushesBefore, topic.pushes);
    topic.setAnswerFormat(8);
    EXPECT_EQ(1, topic.multipleChoice);
    EXPECT_EQ(1, topic.typedOptions()->multipleChoice);
    EXPECT_EQ(MQuestion::MultipleChoice, topic.questionAt(0)->answerFormat());
    made.reset(topic.makeQuestion());
    ASSERT_NE(nullptr, made);
    EXPECT_EQ(MQuestion::MultipleChoice, made->answerFormat());
    EXPECT_EQ(400, topic.spaceTrailing());
    EXPECT_EQ(400, made->spaceTrailing());
    EXPECT_EQ(MGenerator::kDefaultSpaceTrailing, topic.questionAt(0)->spaceTrailing())
        << "questions already in the set keep their space";
    topic.setAnswerFormat(9);
    made.reset(topic.makeQuestion());
    EXPECT_EQ(MQuestion::FreeResponse, made->answerFormat());
    EXPECT_EQ(400, made->spaceTrailing()) << "the set keeps 400 after multiple choice";
}

TEST(TopicKitTest, ImpossibleOptionsRefuseTheQuestionPromptly)
{
    KitTopic topic;
    // The smallest size gives a = 1: the answer 2 and the wrong answers 2 or 4 only.
    topic.typedOptions()->size = 0;
    EXPECT_EQ(nullptr, topic.makeQuestion());
    EXPECT_EQ(nullptr, topic.generateQuestion());

    // Every candidate repeats the answer's text, so all three attempts are spent and next stays at
    // 1.
    MAttemptBudget budget(3);
    MExpQuestion question;
    question.setChoice(0, MMathList(MMathObject("same")), 1);
    int next = 1;
    int made = 0;
    EXPECT_FALSE(fillChoicesByLoop(
        question, next,
        [&made](MMathList& candidate) {
            ++made;
            candidate = MMathList(MMathObject("same"));
            return true;
        },
        budget));
    EXPECT_EQ(3, made);
    EXPECT_EQ(1, next);
    EXPECT_TRUE(budget.exhausted());
    EXPECT_FALSE(budget.spend());
    EXPECT_TRUE(MAttemptBudget(-4).exhausted());
}

TEST(TopicKitTest, TwoChoicesShowTheAnswerAndTheOtherText)
{
    for (const char* answer : {"Yes", "No"}) {
        MExpQuestion question;
        question.setChoice(0, MMathList(MMathObject(answer)), 1);
        offerTwoChoices(question, MMathList(MMathObject("Yes")), MMathList(MMathObject("No")));
        EXPECT_EQ(2, question.maxChoices());
        EXPECT_EQ(2, question.numChoices());
        // The answer may stand in either place, so the texts are compared as a set and answerIndex
        // is checked separately.
        std::set<std::string> shown{choiceText(question, 0), choiceText(question, 1)};
        EXPECT_EQ((std::set<std::string>{"Yes", "No"}), shown);
        EXPECT_EQ(answer, choiceText(question, question.answerIndex()));
    }
}

TEST(TopicKitTest, SizeOfNumbersTables)
{
    struct Case
    {
        int position;
        int expected;
    };
    // The table has eleven entries at positions 0 to 10; a position outside them, negative or too
    // large, gives 13.
    const Case cases[] = {{0, 4}, {3, 7}, {10, 100}, {11, 13}, {-1, 13}, {INT_MIN, 13}};
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, sizeOfNumbers(c.position, {4, 5, 6, 7, 8, 10, 12, 15, 25, 50, 100}))
            << c.position;
}

TEST(TopicKitTest, TheDialogGoesWithItsSet)
{
    auto topic = std::make_unique<KitTopic>();
    QPointer<KitOptions> dialog(topic->typedOptions());
    topic.reset();
    // The dialog's deletion may be deferred and no event loop runs here, so the pending delete
    // events are sent by hand. QPointer turns null once the object is destroyed.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(dialog.isNull());
}

} // namespace
