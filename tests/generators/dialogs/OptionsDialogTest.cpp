/*
 * Checks with GoogleTest how an options dialog, its widgets and its preview samples stay in step.
 * The first tests call the exchange functions directly, where an MDataExchange chooses the
 * direction: with toMembers set, widgets are read into members, otherwise members are written to
 * widgets. The preview widgets are then tested alone, and the dialog last, through a fixture that
 * builds a topic generator, attaches its dialog and copies the options over before each test. In
 * the dialog, a change leads to an exchange and then to a remake of up to four samples, which the
 * static counter makeCalls measures. That counter and the application preferences are shared by
 * the fixture's tests, so they are reset or restored around each one. Widgets need a live
 * QApplication before any test runs.
 */
#include "ApplicationPreferences.h"
#include "MDataExchange.h"
#include "MExpQuestion.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MPreferences.h"
#include "MPreviewWidget.h"
#include "MQueryOptions.h"
#include "MQuestionWidget.h"
#include "MScreenArea.h"
#include "RandomNumbers.h"
#include "TestTopicGenerator.h"
#include "TestTopicOptions.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGuiApplication>
#include <QImage>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <memory>

namespace {

// Runs pending events several times, because handling one event can post another or start a zero
// timer that a single pass would not reach. Tests call it before checking work that the dialog
// defers to the event loop.
void settle()
{
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

// ---- Exchange functions and radio groups ----

TEST(DataExchangeTest, LineEditIntReadsWholeNumbersOnly)
{
    struct Case
    {
        const char* text;
        int expected;
    };
    // Text that is not wholly a number reads as 0, so "7x" gives 0 and not 7. A sign and leading
    // zeros are accepted: "-3" gives -3 and "099" gives 99.
    const Case cases[] = {{"12", 12}, {"abc", 0}, {"", 0}, {"7x", 0}, {"-3", -3}, {"099", 99}};
    QLineEdit edit;
    MDataExchange read;
    read.toMembers = true;
    for (const Case& c : cases) {
        edit.setText(QString::fromLatin1(c.text));
        // Starts from a value that no case expects, so an expected 0 proves that the exchange
        // stored it and did not just leave the member alone.
        int value = 55;
        exchangeLineEditInt(read, &edit, value);
        EXPECT_EQ(value, c.expected) << c.text;
    }
    // A default MDataExchange writes to the widget, so toMembers needs setting only for reads.
    MDataExchange write;
    int value = 42;
    exchangeLineEditInt(write, &edit, value);
    EXPECT_EQ(edit.text(), QString("42"));
}

TEST(DataExchangeTest, ControlsRoundTripTheirMembers)
{
    MDataExchange read;
    read.toMembers = true;
    MDataExchange write;

    QSlider slider;
    slider.setRange(0, 50);
    int sliderValue = 17;
    exchangeSlider(write, &slider, sliderValue);
    EXPECT_EQ(slider.value(), 17);
    slider.setValue(30);
    exchangeSlider(read, &slider, sliderValue);
    EXPECT_EQ(sliderValue, 30);

    QCheckBox box;
    // Any nonzero member checks the box, but reading back gives 1 or 0. The 5 therefore comes back
    // as 1, and the round trip normalises the member instead of preserving it.
    int checked = 5;
    exchangeCheckBox(write, &box, checked);
    EXPECT_TRUE(box.isChecked());
    exchangeCheckBox(read, &box, checked);
    EXPECT_EQ(checked, 1);
    box.setChecked(false);
    exchangeCheckBox(read, &box, checked);
    EXPECT_EQ(checked, 0);

    // Writing a combo index is silent: the options are not remade by the exchange itself.
    QComboBox combo;
    combo.addItems({"a", "b", "c"});
    // The spy is attached after addItems because filling an empty combo moves its index from -1 to
    // 0 and emits the same signal, which would spoil the count of zero below.
    QSignalSpy comboChanges(&combo, QOverload<int>::of(&QComboBox::currentIndexChanged));
    int index = 2;
    exchangeComboIndex(write, &combo, index);
    EXPECT_EQ(combo.currentIndex(), 2);
    EXPECT_EQ(comboChanges.count(), 0);
    combo.setCurrentIndex(1);
    exchangeComboIndex(read, &combo, index);
    EXPECT_EQ(index, 1);

    QPlainTextEdit edit;
    QSignalSpy textChanges(&edit, &QPlainTextEdit::textChanged);
    // The literal is split because a hex escape takes in every hex digit that follows it: "\x9a2"
    // would be read as one oversized escape. The same holds for "\xbc" before "ber", since b and e
    // are hex digits.
    CString text("caf\xc3\xa9 \xe2\x88\x9a"
                 "2");
    exchangePlainText(write, &edit, text);
    EXPECT_EQ(edit.toPlainText(), QString::fromUtf8("caf\xc3\xa9 \xe2\x88\x9a"
                                                    "2"));
    EXPECT_EQ(textChanges.count(), 0);
    edit.setPlainText(QString::fromUtf8("\xc3\xbc"
                                        "ber"));
    exchangePlainText(read, &edit, text);
    EXPECT_EQ(text, CString("\xc3\xbc"
                            "ber"));

    // A missing optional control leaves its member alone.
    int untouched = 9;
    exchangeSlider(read, nullptr, untouched);
    exchangeLineEditInt(read, nullptr, untouched);
    EXPECT_EQ(untouched, 9);
}

// A silent setter must put back the blocking state it found, not simply unblock. Otherwise a
// caller that had already blocked the widget would start getting signals halfway through its own
// update.
TEST(DataExchangeTest, SilentSettersRestoreThePreviousBlockingState)
{
    QSpinBox spin;
    QDoubleSpinBox doubleSpin;
    QLineEdit line;
    QSignalSpy spinChanges(&spin, QOverload<int>::of(&QSpinBox::valueChanged));
    QSignalSpy lineChanges(&line, &QLineEdit::textChanged);

    setSpinValueSilently(&spin, 7);
    setDoubleSpinValueSilently(&doubleSpin, 2.5);
    setLineEditTextSilently(&line, CString("x\xc2\xb2"));
    EXPECT_EQ(spin.value(), 7);
    EXPECT_DOUBLE_EQ(doubleSpin.value(), 2.5);
    EXPECT_EQ(line.text(), QString::fromUtf8("x\xc2\xb2"));
    EXPECT_EQ(spinChanges.count(), 0);
    EXPECT_EQ(lineChanges.count(), 0);
    EXPECT_FALSE(spin.signalsBlocked());

    // With signals blocked beforehand, the setter has to leave them blocked. A setter ending in
    // blockSignals(false) would pass the checks above and fail here.
    spin.blockSignals(true);
    setSpinValueSilently(&spin, 8);
    EXPECT_TRUE(spin.signalsBlocked());
}

// Three radio buttons between two labels, then a lone radio button after a line edit.
struct RadioRun
{
    // Creation order matters, since it is the sibling order by which a run is found: label, three
    // buttons, label, line edit, lone button. The parent widget owns them all and deletes them
    // with the struct.
    RadioRun()
    {
        new QLabel(&parent);
        for (auto*& b : buttons)
            b = new QRadioButton(&parent);
        new QLabel(&parent);
        new QLineEdit(&parent);
        lone = new QRadioButton(&parent);
        // Qt makes sibling radio buttons exclude each other by default. Turning that off lets a
        // test check two at once or none, and keeps the lone button's state independent of the
        // run.
        for (QRadioButton* b : buttons)
            b->setAutoExclusive(false);
    }
    QWidget parent;
    QRadioButton* buttons[3];
    QRadioButton* lone;
};

TEST(DataExchangeTest, RadioGroupIndexOfSiblingRuns)
{
    struct Case
    {
        bool checked[3];
        int expected;
    };
    // A single checked button gives its position in the run, counted from 0. Two checked buttons
    // give -1 and none gives -2, so a caller can tell an ambiguous group from an empty one.
    const Case cases[] = {
        {{false, false, true}, 2},
        {{true, false, false}, 0},
        {{true, false, true}, -1},
        {{false, false, false}, -2},
    };
    for (const Case& c : cases) {
        RadioRun run;
        for (int i = 0; i < 3; ++i)
            run.buttons[i]->setChecked(c.checked[i]);
        run.lone->setChecked(true);
        // Any button of the run finds the same group; the lone button after the line edit is
        // a group of its own.
        EXPECT_EQ(radioGroupIndex(run.buttons[0]), c.expected);
        EXPECT_EQ(radioGroupIndex(run.buttons[1]), c.expected);
        EXPECT_EQ(radioGroupIndex(run.lone), 0);

        MDataExchange read;
        read.toMembers = true;
        // A negative group index must not reach the member. With {true, false, true} the index is
        // -1 and the member stays 77; with {false, false, true} it becomes 2.
        int member = 77;
        exchangeRadioIndex(read, run.buttons[2], member);
        EXPECT_EQ(member, c.expected >= 0 ? c.expected : 77);
    }
}

// Buttons in a QButtonGroup are looked up through the group, and any of them can be passed in.
// Having none checked is reported as -3 here, unlike the -2 of a sibling run, and again leaves the
// member as it was.
TEST(DataExchangeTest, RadioGroupIndexOfButtonGroups)
{
    QWidget parent;
    QButtonGroup group;
    QRadioButton* buttons[3];
    for (auto*& b : buttons) {
        b = new QRadioButton(&parent);
        group.addButton(b);
    }
    EXPECT_EQ(radioGroupIndex(buttons[0]), -3);
    MDataExchange read;
    read.toMembers = true;
    int member = 4;
    exchangeRadioIndex(read, buttons[0], member);
    EXPECT_EQ(member, 4);

    buttons[1]->setChecked(true);
    EXPECT_EQ(radioGroupIndex(buttons[2]), 1);

    MDataExchange write;
    // Writes through the first button although the third is meant: the button passed in identifies
    // the group, and the member picks the one to check. The group is exclusive, so button 1 loses
    // its check.
    member = 2;
    exchangeRadioIndex(write, buttons[0], member);
    EXPECT_TRUE(buttons[2]->isChecked());
    EXPECT_FALSE(buttons[1]->isChecked());
}

TEST(DataExchangeTest, SetRadioGroupIndexRefusesIndexesOutsideTheRun)
{
    RadioRun run;
    // Valid indexes for this run are 0 to 2. A refused index returns false and changes nothing; 3
    // in particular must not spill over to the lone button that comes later among the same
    // siblings.
    EXPECT_FALSE(setRadioGroupIndex(run.buttons[0], 5));
    EXPECT_FALSE(setRadioGroupIndex(run.buttons[0], -1));
    EXPECT_FALSE(setRadioGroupIndex(run.buttons[0], 3));
    for (QRadioButton* b : run.buttons)
        EXPECT_FALSE(b->isChecked());
    EXPECT_FALSE(run.lone->isChecked());

    EXPECT_TRUE(setRadioGroupIndex(run.buttons[0], 2));
    EXPECT_TRUE(run.buttons[2]->isChecked());
    EXPECT_FALSE(run.lone->isChecked());
}

// ---- Preview widgets ----

MExpQuestion* sampleQuestion(const char* text)
{
    // The caller owns the returned question. The tests hold it in a unique_ptr declared before the
    // widget that shows it, so the question outlives the widget's pointer to it.
    auto* question = new MExpQuestion;
    question->setStatement(MMathList(MMathObject(text)));
    question->setChoice(0, MMathList(MMathObject("12")), 1);
    question->setChoice(1, MMathList(MMathObject("13")), 0);
    question->setNumber(3);
    return question;
}

TEST(PreviewWidgetTest, QuestionWidgetIsSizedToTheInkAndDrawsItFromItsCorner)
{
    // With no question the ink rectangle is Qt's null rectangle, whose bottom right corner is (-1,
    // -1) and whose width and height are 0. That is where the empty size hint comes from.
    MQuestionWidget empty;
    EXPECT_EQ(empty.sizeHint(), QSize(0, 0));
    EXPECT_EQ(empty.inkRect(), QRect(QPoint(0, 0), QPoint(-1, -1)));
    EXPECT_EQ(empty.sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);

    std::unique_ptr<MExpQuestion> question(sampleQuestion("How many eggs?"));
    MQuestionWidget widget;
    widget.setQuestion(question.get());
    const QRect ink = question->imageBounds(100, false);
    ASSERT_TRUE(ink.isValid());
    EXPECT_EQ(widget.sizeHint(), ink.size());
    widget.resize(widget.sizeHint());

    // The image is exactly as large as the ink, so a non-white pixel in both the top row and the
    // left column shows that painting moved the ink's corner to the widget's origin. Any offset
    // would leave a blank edge here and cut off the far side.
    QImage image(widget.size(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    widget.render(&image);
    bool inkInTopRow = false;
    bool inkInLeftColumn = false;
    for (int x = 0; x < image.width(); ++x)
        inkInTopRow = inkInTopRow || image.pixel(x, 0) != QColor(Qt::white).rgb();
    for (int y = 0; y < image.height(); ++y)
        inkInLeftColumn = inkInLeftColumn || image.pixel(0, y) != QColor(Qt::white).rgb();
    EXPECT_TRUE(inkInTopRow);
    EXPECT_TRUE(inkInLeftColumn);

    // Without a question nothing is painted.
    widget.setQuestion(nullptr);
    EXPECT_EQ(widget.sizeHint(), QSize(0, 0));
    QImage blank(20, 20, QImage::Format_ARGB32);
    blank.fill(Qt::blue);
    QImage before = blank;
    // The widget is given a real size because at 0 by 0 it could not paint anyway. The empty
    // render flags leave out the window background, which would otherwise cover the blue and make
    // the images differ even without a question.
    empty.resize(20, 20);
    empty.render(&blank, QPoint(), QRegion(), QWidget::RenderFlags());
    EXPECT_EQ(blank, before);
}

TEST(PreviewWidgetTest, AddsEachWidgetOnceAndSizesForItsFirstWidgets)
{
    std::unique_ptr<MExpQuestion> small(sampleQuestion("x"));
    std::unique_ptr<MExpQuestion> wide(sampleQuestion("A much longer statement for width"));
    MPreviewWidget preview;
    EXPECT_EQ(preview.palette().color(QPalette::Inactive, preview.backgroundRole()),
              QColor(Qt::white));
    // The widgets are created without a parent and passed to addWidget, which makes the preview
    // their parent, so the preview deletes them. Adding the same widget again must not give it a
    // second place.
    auto* first = new MQuestionWidget;
    auto* second = new MQuestionWidget;
    preview.addWidget(first);
    preview.addWidget(first);
    preview.addWidget(second);
    ASSERT_EQ(preview.widgetCount(), 2);
    EXPECT_EQ(first->parentWidget(), &preview);

    preview.setQuestion(0, small.get());
    preview.setQuestion(1, wide.get());
    // Places 2 and -1 do not exist here and are ignored; the two valid places keep their
    // questions.
    preview.setQuestion(2, small.get());
    preview.setQuestion(-1, small.get());
    EXPECT_EQ(first->question(), small.get());
    EXPECT_EQ(second->question(), wide.get());

    const QSize a = first->sizeHint();
    const QSize b = second->sizeHint();
    // Margins 10, spacing 10; the bottom margin only once every widget is counted.
    EXPECT_EQ(preview.sizeForCount(1), QSize(a.width() + 20, 10 + a.height()));
    EXPECT_EQ(preview.sizeForCount(2),
              QSize(qMax(a.width(), b.width()) + 20, 10 + a.height() + 10 + b.height() + 10));
    // Counts beyond the number of widgets are treated as that number. For widgets of 80x30 and
    // 200x40, a count of 1 gives 100x40, a count of 2 or 9 gives 220x100, and a count of 0 leaves
    // just the side and top margins, 20x10.
    EXPECT_EQ(preview.sizeForCount(9), preview.sizeForCount(2));
    EXPECT_EQ(preview.sizeForCount(0), QSize(20, 10));
}

// ---- The options dialog ----

class OptionsDialogTest : public ::testing::Test
{
protected:
    // The preferences are saved first because they are one global object that the next line
    // changes. The fixed seed makes the random questions repeatable, and the counter is cleared
    // before the generator exists so that each test starts from 0. The options reach the dialog's
    // members here, but the dialog is not shown yet.
    void SetUp() override
    {
        saved = applicationPreferences();
        applicationPreferences().noneOfThese = 0;
        threadSrand(11);
        TestTopicGenerator::makeCalls = 0;
        set = std::make_unique<TestTopicGenerator>();
        dialog = set->attachOptionsDialog(&window);
        set->optionsToDialog();
    }
    // The dialog is hidden while its generator still exists, then the set is released, and the
    // preferences are restored last so that later tests see them unchanged.
    void TearDown() override
    {
        if (dialog)
            dialog->hide();
        set.reset();
        applicationPreferences() = saved;
    }

    // Searches the dialog's whole widget tree by object name and type. It returns null if either
    // does not match, so a child renamed in the form shows up as a null pointer in the tests that
    // use it.
    template <typename W> W* child(const char* name) const
    {
        return dialog->findChild<W*>(QString::fromLatin1(name));
    }

    void showDialog()
    {
        dialog->show();
        settle();
    }

    // Places without a sample hold null. A remake replaces the questions, so the list must be
    // fetched again after each one instead of being kept.
    QList<MQuestion*> samples() const
    {
        QList<MQuestion*> out;
        for (int i = 0; i < MQueryOptions::kPreviewPlaces; ++i)
            out.append(dialog->previewQuestion(i));
        return out;
    }

    QWidget window;
    MPreferences saved;
    std::unique_ptr<TestTopicGenerator> set;
    TestTopicOptions* dialog = nullptr;
};

TEST_F(OptionsDialogTest, SetupFindsWiresAndCaptionsTheStandardChildren)
{
    EXPECT_FALSE(dialog->windowFlags() & Qt::WindowContextHelpButtonHint);
    EXPECT_EQ(child<QPushButton>("ok")->text(), QString("OK"));
    // Qt takes a single ampersand in a button text as a shortcut marker, so the doubled one is
    // what displays as "&".
    EXPECT_EQ(child<QPushButton>("addContinue")->text(), QString("Add && Continue"));
    EXPECT_EQ(child<QPushButton>("cancel")->text(), QString("Cancel"));
    EXPECT_EQ(child<QPushButton>("easy")->text(), QString("Easy"));
    EXPECT_EQ(child<QLabel>("numQuestionsLabel")->text(), QString("Number of questions:"));
    EXPECT_EQ(child<QLabel>("moreExamples")->text(), QString("<a href=\"More\">More samples</a>"));
    EXPECT_EQ(dialog->addContinueCaption, CString("Add && Continue"));
    EXPECT_EQ(child<QSlider>("distinctSlider")->pageStep(), 2);

    auto* quantity = child<QLineEdit>("quantity");
    // The validator admits 0 although OK is disabled for it, so the range check and the enabling
    // of the buttons are separate rules.
    auto* validator = qobject_cast<const QIntValidator*>(quantity->validator());
    ASSERT_NE(validator, nullptr);
    EXPECT_EQ(validator->bottom(), 0);
    EXPECT_EQ(validator->top(), 99);
    // Equal minimum and maximum sizes mean that setup has fixed the field's size, so the layout
    // cannot stretch it.
    EXPECT_EQ(quantity->minimumSize(), quantity->maximumSize());

    // The preview holds four question widgets inside the form's scroll area.
    MPreviewWidget* preview = dialog->previewWidget();
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(child<QScrollArea>("preview")->widget(), preview);
    EXPECT_EQ(preview->widgetCount(), 4);
}

TEST_F(OptionsDialogTest, QuantityFieldEnablesOkAndAddContinue)
{
    struct Case
    {
        const char* text;
        bool enabled;
    };
    // QLineEdit::setText does not consult the validator, so "x" really ends up in the field. The
    // buttons must therefore be judged from the text itself: it has to read as a nonzero number.
    const Case cases[] = {{"7", true}, {"", false}, {"0", false}, {"99", true}, {"x", false}};
    auto* quantity = child<QLineEdit>("quantity");
    for (const Case& c : cases) {
        quantity->setText(QString::fromLatin1(c.text));
        EXPECT_EQ(child<QPushButton>("ok")->isEnabled(), c.enabled) << c.text;
        EXPECT_EQ(child<QPushButton>("addContinue")->isEnabled(), c.enabled) << c.text;
    }
}

// A form with buttons but no quantity field.
class ButtonsOnlyOptions : public MQueryOptions
{
public:
    ButtonsOnlyOptions()
    {
        auto* layout = new QVBoxLayout(this);
        for (const char* name : {"ok", "addContinue", "cancel"}) {
            auto* button = new QPushButton;
            button->setObjectName(name);
            layout->addWidget(button);
        }
        // Has to come after the buttons are created, named and placed in the layout, since setup
        // looks for existing children of the dialog.
        setupCommonControls();
    }
};

TEST(OptionsDialogFormTest, FormWithoutQuantityKeepsButtonsEnabled)
{
    ButtonsOnlyOptions dialog;
    auto* ok = dialog.findChild<QPushButton*>("ok");
    // OK is disabled by hand first, so the check below proves that onQuantityChanged turned it
    // back on. Without a quantity field there is nothing to hold the buttons back.
    ok->setEnabled(false);
    dialog.onQuantityChanged();
    EXPECT_TRUE(ok->isEnabled());
    EXPECT_TRUE(dialog.findChild<QPushButton*>("addContinue")->isEnabled());
}

TEST_F(OptionsDialogTest, ShowWritesMembersAndMakesFourRevealedSamples)
{
    // The members are set before the dialog is shown because showing writes them to the widgets.
    // Values set afterwards would not appear until another exchange.
    dialog->quantity = 12;
    dialog->distinctQuestions = 33;
    dialog->showAddContinue = 1;
    dialog->addContinueCaption = CString("Edit && Continue");
    showDialog();

    auto* quantity = child<QLineEdit>("quantity");
    EXPECT_EQ(quantity->text(), QString("12"));
    EXPECT_EQ(quantity->selectedText(), QString("12"));
    EXPECT_EQ(dialog->focusWidget(), quantity);
    EXPECT_EQ(child<QSlider>("distinctSlider")->value(), 33);
    EXPECT_EQ(child<QPushButton>("addContinue")->text(), QString("Edit && Continue"));
    EXPECT_FALSE(child<QPushButton>("addContinue")->isHidden());
    EXPECT_EQ(child<QLineEdit>("directions")->text(), QString("Answer each question."));

    const QList<MQuestion*> shown = samples();
    for (int i = 0; i < 4; ++i) {
        ASSERT_NE(shown[i], nullptr) << i;
        EXPECT_EQ(shown[i]->number(), i + 1);
        EXPECT_EQ(shown[i]->answersRevealed(), 1);
        EXPECT_EQ(dialog->previewWidget()->widgetAt(i)->question(), shown[i]);
        // The question's first constant stays below distinctQuestions, which shows that the
        // samples were made from the dialog's current options.
        EXPECT_LT(shown[i]->idConst(1), 33);
    }
    // Exactly four calls mean that showing the dialog caused a single pass and that every sample
    // was accepted at its first attempt.
    EXPECT_EQ(TestTopicGenerator::makeCalls, 4);
    EXPECT_TRUE(dialog->isFitted());
}

TEST_F(OptionsDialogTest, ShowWithQuantityZeroLeavesTheFieldEmptyAndHidesAddContinue)
{
    dialog->quantity = 0;
    dialog->showAddContinue = 0;
    showDialog();
    EXPECT_TRUE(child<QLineEdit>("quantity")->text().isEmpty());
    EXPECT_FALSE(child<QPushButton>("ok")->isEnabled());
    EXPECT_TRUE(child<QPushButton>("addContinue")->isHidden());
}

TEST_F(OptionsDialogTest, ExampleCountLimitsTheSamples)
{
    struct Case
    {
        unsigned count;
        int made;
    };
    // The count is capped at the four preview places, so 9 makes 4. The final 0 follows a full
    // preview and must empty it, not merely skip making new samples.
    const Case cases[] = {{3, 3}, {9, 4}, {0, 0}};
    for (const Case& c : cases) {
        dialog->setExampleCount(c.count);
        dialog->updateExamples();
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(dialog->previewQuestion(i) != nullptr, i < c.made) << c.count << " " << i;
    }
}

TEST_F(OptionsDialogTest, SamplesFollowEveryChangeOfTheOptions)
{
    showDialog();
    auto* slider = child<QSlider>("distinctSlider");

    // A keyboard step remakes the samples once, after the slider has its new value.
    TestTopicGenerator::makeCalls = 0;
    // Setting the value from code does not itself ask for a remake; the step action does. Qt
    // announces the action before it stores the new value, so a remake run at once would still
    // read 1. It is deferred instead, and settle() then gives four calls with distinctQuestions at
    // 2.
    slider->setValue(1);
    slider->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(TestTopicGenerator::makeCalls, 0);
    settle();
    EXPECT_EQ(TestTopicGenerator::makeCalls, 4);
    EXPECT_EQ(dialog->distinctQuestions, 2);
    for (MQuestion* q : samples())
        EXPECT_LT(q->idConst(1), 2);

    // A drag remakes nothing while it moves and once on release.
    TestTopicGenerator::makeCalls = 0;
    slider->setSliderDown(true);
    slider->setSliderPosition(1);
    settle();
    EXPECT_EQ(TestTopicGenerator::makeCalls, 0);
    slider->setSliderDown(false);
    settle();
    EXPECT_EQ(TestTopicGenerator::makeCalls, 4);
    EXPECT_EQ(dialog->distinctQuestions, 1);
    // With distinctQuestions at 1 the constant must be below 1, so 0 is the one value it can have.
    for (MQuestion* q : samples())
        EXPECT_EQ(q->idConst(1), 0);

    // The "More samples" link remakes without an exchange.
    TestTopicGenerator::makeCalls = 0;
    // The slider is moved to 50 but not read. The link makes four new samples from the members as
    // they are, so distinctQuestions stays 1.
    slider->setValue(50);
    emit child<QLabel>("moreExamples")->linkActivated("More");
    EXPECT_EQ(TestTopicGenerator::makeCalls, 4);
    EXPECT_EQ(dialog->distinctQuestions, 1);
}

// A form with one control of each kind the base wires.
class WiredOptions : public MQueryOptions
{
public:
    // Setup runs last, once every control has its name and is part of the dialog. It is called
    // from this constructor's body, when the counter below is already initialised.
    WiredOptions()
    {
        auto* layout = new QVBoxLayout(this);
        auto add = [&](QWidget* widget, const char* name) {
            widget->setObjectName(name);
            layout->addWidget(widget);
        };
        add(new QLineEdit, "directions");
        add(new QCheckBox, "check");
        add(new QRadioButton, "radio");
        auto* combo = new QComboBox;
        combo->addItems({"a", "b"});
        add(combo, "combo");
        add(new QPlainTextEdit, "text");
        add(new QScrollArea, "preview");
        setupCommonControls();
    }
    // Replaces the remake with a counter, so the test can see how many times each control reports
    // a change without needing a generator.
    void optionsChanged() override { ++changes; }
    int changes = 0;
};

TEST(OptionsDialogFormTest, EveryWiredControlReachesOptionsChanged)
{
    WiredOptions dialog;
    // Each action must add exactly one. A higher count would mean that a control is connected
    // twice, and in a real dialog each edit would then remake the samples more than once.
    dialog.findChild<QCheckBox*>("check")->click();
    EXPECT_EQ(dialog.changes, 1);
    dialog.findChild<QRadioButton*>("radio")->click();
    EXPECT_EQ(dialog.changes, 2);
    // A combo reports index changes made from code too, unlike the slider above. This is why the
    // exchange has to write its index silently.
    dialog.findChild<QComboBox*>("combo")->setCurrentIndex(1);
    EXPECT_EQ(dialog.changes, 3);
    dialog.findChild<QPlainTextEdit*>("text")->setPlainText("abc");
    EXPECT_EQ(dialog.changes, 4);

    // Once disconnected, a text edit changes without any report, so the count stays at 4. The
    // direct debugSignals() call still gets through and makes it 5.
    dialog.disconnectPlainTextEdits();
    dialog.findChild<QPlainTextEdit*>("text")->setPlainText("def");
    EXPECT_EQ(dialog.changes, 4);
    dialog.debugSignals();
    EXPECT_EQ(dialog.changes, 5);
}

TEST_F(OptionsDialogTest, DirectionsSwitchFollowsTheTypedText)
{
    showDialog();
    auto* directions = child<QLineEdit>("directions");

    // The switch follows each text change at once, without waiting for the event loop. Text that
    // differs from the topic's own directions is stored as custom and tinted; typing the topic's
    // exact wording turns the switch off and empties the stored text.
    directions->setText("Work each problem.");
    EXPECT_EQ(dialog->useCustomDirections, 1);
    EXPECT_EQ(dialog->customDirections, CString("Work each problem."));
    EXPECT_EQ(directions->styleSheet(), QString("QLineEdit{background:#fffae0;}"));

    directions->setText("Answer each question.");
    EXPECT_EQ(dialog->useCustomDirections, 0);
    EXPECT_TRUE(dialog->customDirections.isEmpty());
    EXPECT_TRUE(directions->styleSheet().isEmpty());

    // A remake shows the custom text again and leaves the cursor at the start.
    dialog->customDirections = CString("Show your work.");
    dialog->useCustomDirections = 1;
    dialog->updateExamples();
    EXPECT_EQ(directions->text(), QString("Show your work."));
    // QLineEdit::setText leaves the cursor at the end, which would scroll long directions to their
    // tail, so the remake has to move it back.
    EXPECT_EQ(directions->cursorPosition(), 0);
    EXPECT_FALSE(directions->hasSelectedText());
}

TEST_F(OptionsDialogTest, PresetKeepsWhatItDoesNotSetAndRemakes)
{
    showDialog();
    // Both values exist just in the widgets at this point. The preset has to read the widgets into
    // the members before it sets its own values, or writing the members back would undo what was
    // typed.
    child<QLineEdit>("quantity")->setText("8");
    child<QSlider>("invalidSlider")->setValue(5);
    TestTopicGenerator::makeCalls = 0;

    child<QPushButton>("easy")->click();
    EXPECT_EQ(dialog->quantity, 8);
    EXPECT_EQ(dialog->invalidPercent, 5);
    EXPECT_EQ(dialog->distinctQuestions, TestTopicOptions::kEasyDistinct);
    EXPECT_EQ(child<QSlider>("distinctSlider")->value(), TestTopicOptions::kEasyDistinct);
    EXPECT_EQ(child<QLineEdit>("quantity")->text(), QString("8"));
    // At least four and not exactly four: with invalidPercent at 5, an attempt can come out
    // invalid and be repeated.
    EXPECT_GE(TestTopicGenerator::makeCalls, 4);
    for (MQuestion* q : samples())
        EXPECT_LT(q->idConst(1), TestTopicOptions::kEasyDistinct);

    child<QPushButton>("hard")->click();
    EXPECT_EQ(dialog->distinctQuestions, TestTopicOptions::kHardDistinct);
    EXPECT_EQ(child<QSlider>("invalidSlider")->value(), TestTopicOptions::kHardInvalidPercent);
    // The medium preset does not set invalidPercent, so the value from the hard preset remains.
    // The outcome of a preset can thus depend on the one pressed before it.
    child<QPushButton>("medium")->click();
    EXPECT_EQ(dialog->distinctQuestions, TestTopicOptions::kMediumDistinct);
    EXPECT_EQ(dialog->invalidPercent, TestTopicOptions::kHardInvalidPercent);
}

// A preset pressed before a quantity was typed leaves the field empty (OK stays off), instead of
// writing the 0 the empty field reads as.
TEST_F(OptionsDialogTest, PresetOnAnEmptyQuantityKeepsItEmpty)
{
    dialog->quantity = 0;
    showDialog();
    auto* quantity = child<QLineEdit>("quantity");
    ASSERT_TRUE(quantity->text().isEmpty());
    for (const char* preset : {"easy", "medium", "hard"}) {
        child<QPushButton>(preset)->click();
        EXPECT_TRUE(quantity->text().isEmpty()) << preset;
        EXPECT_FALSE(child<QPushButton>("ok")->isEnabled()) << preset;
    }
    // The last preset pressed was "hard". This confirms that the presets did take effect while the
    // quantity stayed empty.
    EXPECT_EQ(dialog->distinctQuestions, TestTopicOptions::kHardDistinct);
}

// Typing past the range is refused, and the teacher is told the range rather than nothing.
TEST_F(OptionsDialogTest, QuantityBeyondTheRangeSaysTheRange)
{
    showDialog();
    auto* quantity = child<QLineEdit>("quantity");
    quantity->clear();
    quantity->setFocus();
    QSignalSpy rejected(quantity, &QLineEdit::inputRejected);
    // Key clicks pass through the validator, unlike setText. "1" and "0" are accepted; the next
    // "0" would make 100, which is over 99, and the last one meets the same limit, so the text
    // stays "10" with two rejections.
    QTest::keyClicks(quantity, "1000");
    EXPECT_EQ(quantity->text(), QString("10"));
    EXPECT_EQ(rejected.count(), 2);
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), QString("From 1 to 99."));
    EXPECT_EQ(quantity->toolTip(), QString("From 1 to 99."));
    // The tooltip belongs to the application and not to the dialog, so it is hidden here to keep
    // it from staying visible in later tests.
    QToolTip::hideText();
}

TEST_F(OptionsDialogTest, ResultCodesAndTheirExchanges)
{
    // OK reads the widgets through accepted().
    showDialog();
    child<QSlider>("distinctSlider")->setValue(40);
    // A disabled button ignores click(), and OK depends on the quantity in the field. Enabling it
    // by hand makes this step independent of the quantity that the topic supplied.
    child<QPushButton>("ok")->setEnabled(true);
    child<QPushButton>("ok")->click();
    EXPECT_EQ(dialog->result(), 1);
    EXPECT_EQ(dialog->distinctQuestions, 40);

    // "Add && Continue" reads them itself and ends with 909.
    dialog->showAddContinue = 1;
    // A nonzero quantity set before showing keeps "Add && Continue" enabled, which the click below
    // relies on.
    dialog->quantity = 6;
    showDialog();
    child<QSlider>("distinctSlider")->setValue(41);
    child<QPushButton>("addContinue")->click();
    EXPECT_EQ(dialog->result(), 909);
    EXPECT_EQ(dialog->distinctQuestions, 41);

    // Cancel makes no exchange: the members keep what the last remake read.
    showDialog();
    // The 42 never leaves the slider: setting it requests no remake, and cancelling reads nothing.
    // The member therefore still holds the 41 from the previous step.
    child<QSlider>("distinctSlider")->setValue(42);
    child<QPushButton>("cancel")->click();
    EXPECT_EQ(dialog->result(), 0);
    EXPECT_EQ(dialog->distinctQuestions, 41);
}

TEST_F(OptionsDialogTest, RemakeAskedForWhileMakingRunsAfterNotInside)
{
    // An event processed between two samples asks for another remake.
    int callsInside = -1;
    // The zero timer fires when updateExamples processes events between samples. The request must
    // return without making anything, since a nested pass would replace the samples that the outer
    // pass is still building. The starting value of -1 makes the test fail if the timer never ran
    // during the pass.
    QTimer::singleShot(0, dialog, [&] {
        const int before = TestTopicGenerator::makeCalls;
        dialog->optionsChanged();
        callsInside = TestTopicGenerator::makeCalls - before;
    });
    dialog->updateExamples();
    EXPECT_EQ(callsInside, 0);
    // The requested remake ran after the first one: two full passes, none interleaved.
    EXPECT_EQ(TestTopicGenerator::makeCalls, 8);
    for (int i = 0; i < 4; ++i) {
        ASSERT_NE(dialog->previewQuestion(i), nullptr);
        EXPECT_EQ(dialog->previewQuestion(i)->number(), i + 1);
    }
    // Both the busy flag and the override cursor must be back to normal after the queued pass as
    // well. One cursor too many on Qt's stack would leave the whole application showing it.
    EXPECT_FALSE(dialog->isMakingSamples());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(OptionsDialogTest, RemakeRequestsThatNeverStopAreDeferredNotLooped)
{
    // Every pass asks for another: the passes in a row are bounded, and the rest waits for the
    // event loop.
    int requests = 0;
    QTimer ticker;
    ticker.setInterval(0);
    // A zero-interval timer fires each time events are processed, so every pass gets a new
    // request. Asking only while samples are being made keeps the ticker from starting passes of
    // its own.
    QObject::connect(&ticker, &QTimer::timeout, dialog, [&] {
        if (dialog->isMakingSamples()) {
            ++requests;
            dialog->updateExamples();
        }
    });
    ticker.start();
    dialog->updateExamples();
    // Stopped before settle(), so that the deferred pass gets no further requests. If the limit
    // were 3, updateExamples would make 4 * (1 + 3) = 16 calls, and the one deferred pass would
    // bring the total to 20.
    ticker.stop();
    EXPECT_GT(requests, 0);
    EXPECT_EQ(TestTopicGenerator::makeCalls, 4 * (1 + MQueryOptions::kMaxQueuedRemakes));
    settle();
    EXPECT_EQ(TestTopicGenerator::makeCalls, 4 * (2 + MQueryOptions::kMaxQueuedRemakes));
}

TEST_F(OptionsDialogTest, TopicThatCannotMakeValidQuestionsGivesUp)
{
    // At 100 percent every attempt yields an invalid question, so each of the four samples uses up
    // all of its attempts. The limit is what keeps the dialog from hanging on such options.
    dialog->invalidPercent = 100;
    dialog->updateExamples();
    // Each sample tried a bounded number of times, and what came back is still shown.
    EXPECT_EQ(TestTopicGenerator::makeCalls, 4 * MGenerator::kMakeAttempts);
    for (MQuestion* q : samples()) {
        ASSERT_NE(q, nullptr);
        EXPECT_TRUE(q->hasInvalidPart());
    }
}

// A topic whose every attempt fails outright.
class FailingTopic : public MGenerator
{
public:
    // Alternates between the two ways of failing: odd attempts return null and even ones throw.
    // One run therefore shows that neither ends the remake early with the dialog left in its busy
    // state.
    MQuestion* makeQuestion() override
    {
        ++attempts;
        if (attempts % 2)
            return nullptr;
        throw std::runtime_error("no question");
    }
    void optionsToDialog() override {}
    void optionsFromDialog() override {}
    int attempts = 0;
};

TEST(OptionsDialogFormTest, SamplesOfAFailingTopicStayEmpty)
{
    // The topic is declared before the dialog because the dialog holds a plain pointer to it;
    // locals are destroyed in reverse order, so the topic outlives the dialog.
    FailingTopic topic;
    TestTopicOptions dialog;
    dialog.generator = &topic;
    dialog.updateExamples();
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(dialog.previewQuestion(i), nullptr);
    // An upper bound and not an exact count, so the test does not depend on whether an exception
    // ends the attempts for a sample or merely uses one up.
    EXPECT_LE(topic.attempts, 4 * MGenerator::kMakeAttempts);
    EXPECT_FALSE(dialog.isMakingSamples());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(OptionsDialogTest, DialogWhoseSamplesFitKeepsItsSize)
{
    // A screen that holds the dialog where it stands; the headless one is narrower than it.
    struct Screen
    {
        // The constructor replaces the source of the screen area and the destructor clears it
        // again. The replacement is global, and tying it to a local object removes it however the
        // test ends.
        Screen() { setScreenAreaSource([](const QWidget*) { return QRect(0, 0, 1366, 768); }); }
        ~Screen() { setScreenAreaSource({}); }
    } screen;
    // The scroll area is made large enough for the samples in advance, so fitting has no reason to
    // resize. The unusual position (5, 7) shows that the dialog is not recentred either.
    child<QScrollArea>("preview")->setMinimumSize(600, 400);
    dialog->adjustSize();
    dialog->move(5, 7);
    const QSize before = dialog->size();
    showDialog();
    EXPECT_TRUE(dialog->isFitted());
    EXPECT_EQ(dialog->size(), before);
    EXPECT_EQ(dialog->pos(), QPoint(5, 7));
}

TEST_F(OptionsDialogTest, DialogGrowsForItsSamplesWithinTheScreen)
{
    window.setGeometry(100, 50, 600, 400);
    window.show();
    dialog->distinctQuestions = 1;
    auto* scrollArea = child<QScrollArea>("preview");
    // The scroll area is allowed to become tiny and any maximum is lifted, then the dialog shrinks
    // to its minimum. The samples cannot fit at that size, so showing the dialog has to make it
    // grow.
    scrollArea->setMinimumSize(10, 10);
    scrollArea->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    dialog->adjustSize();
    dialog->resize(dialog->minimumSizeHint());
    const QSize before = dialog->size();
    showDialog();
    const QSize after = dialog->size();

    const QRect available = QGuiApplication::primaryScreen()->availableVirtualGeometry();
    EXPECT_TRUE(after.width() > before.width() || after.height() > before.height());
    // Growth is limited to nine tenths of the screen's width and to 1.3 times the earlier height.
    // On a screen 1000 wide, a dialog 300 high may reach at most 900 by 390.
    EXPECT_LE(after.width(), 9 * available.width() / 10);
    EXPECT_LE(after.height(), 13 * before.height() / 10);
    EXPECT_TRUE(available.contains(dialog->frameGeometry())) << dialog->frameGeometry().x();
    // Centred on the main window.
    const QRect parent(window.mapToGlobal(QPoint(0, 0)), window.size());
    // A difference of one pixel is allowed because the centre of a QRect is rounded to whole
    // pixels, and the two widths may differ in parity.
    EXPECT_LE(qAbs(dialog->geometry().center().x() - parent.center().x()), 1);
    window.hide();
}

TEST_F(OptionsDialogTest, SamplesAreDeletedWithTheDialogAndCleared)
{
    dialog->updateExamples();
    MPreviewWidget* preview = dialog->previewWidget();
    ASSERT_NE(preview->widgetAt(0)->question(), nullptr);
    // Removing the samples clears the widgets before the questions go (ASan checks the rest).
    dialog->setExampleCount(0);
    dialog->updateExamples();
    // The four question widgets stay in the preview; just their question pointers are cleared. A
    // widget still pointing at a deleted question would read freed memory at its next paint or
    // size request.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(preview->widgetAt(i)->question(), nullptr);
}

} // namespace
