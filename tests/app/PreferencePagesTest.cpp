// Each preference page on its own, over a working copy: the examples and edge cases of every
// control, typed or clicked through real widgets.
#include "PreferencesDialogSupport.h"

#include "MGeometryGraph.h"
#include "MPreferencePageChoices.h"
#include "MPreferencePageFunctions.h"
#include "MPreferencePageGeneral.h"
#include "MPreferencePageHeading.h"
#include "MPreferencePageLayout.h"
#include "MPreferencePageMargins.h"
#include "MPrintableWidget.h"
#include "StartupGlobals.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include <vector>

namespace {

// Each TEST_F runs on a fresh fixture object, so what one test writes into the copy doesn't reach
// the next.
class PreferencePages : public PreferencesDialogFixture
{
protected:
    // A page gets the address of this copy and writes edits straight into it. Tests therefore set
    // fields first, build the page, drive its widgets and then read the fields back. As a fixture
    // member it outlives the pages, which are locals of the test bodies.
    MPreferences working = defaultPreferences();
};

// ---- General ----

void collectWidths(const MShape& shape, std::vector<int>& widths)
{
    // Walks the shape depth first and appends the widths in element order, so two figures built
    // alike give vectors that can be compared item by item.
    CObList::Position position = shape.elements().headPosition();
    while (position) {
        // An element that is no MGeometryElement casts to null and adds nothing; next() also moves
        // the position on, which is what ends the loop.
        auto* child =
            dynamic_cast<MGeometryElement*>(static_cast<CObject*>(shape.elements().next(position)));
        // A nested shape adds the widths of its parts but not one of its own; only the leaves are
        // recorded.
        if (auto* inner = dynamic_cast<MShape*>(child))
            collectWidths(*inner, widths);
        else if (child)
            widths.push_back(child->style().width());
    }
}

// Gives an empty vector when the preview shows nothing or something other than an MShape, so
// callers compare it with a list known not to be empty.
std::vector<int> shownWidths(const MPreferencePageGeneral& page)
{
    std::vector<int> widths;
    auto* shown = dynamic_cast<const MShape*>(page.form().diagramPreview->shownObject());
    if (shown)
        collectWidths(*shown, widths);
    return widths;
}

TEST_F(PreferencePages, GeneralKeepsAnUnlistedThicknessUntilAChoiceIsMade)
{
    // 1.2 matches no entry of the list. The box then reads "Normal", whose own value is 1.0, while
    // the stored 1.2 must survive being shown.
    working.lineThickness = 1.2;
    MPreferencePageGeneral page(&working, nullptr);
    EXPECT_EQ(page.form().lineBoldness->currentText(), QString("Normal"));
    EXPECT_DOUBLE_EQ(working.lineThickness, 1.2);
    // The start-up notifications check exists, so its switch is offered.
    EXPECT_FALSE(page.form().showNotifications->isHidden());

    // The detour through entry 1 is needed: setting a combo box to the index it already has emits
    // no change signal, so choosing entry 0 directly would store nothing.
    page.form().lineBoldness->setCurrentIndex(1);
    page.form().lineBoldness->setCurrentIndex(0);
    EXPECT_DOUBLE_EQ(working.lineThickness, 1.0);
}

TEST_F(PreferencePages, GeneralPreviewScalesByEditedOverInForce)
{
    // The preview's factor is the edited thickness over the one in force, here 1.4 / 1.4 = 1. Both
    // are set before the page is built, so that its first preview already uses them.
    applicationPreferences().lineThickness = 1.4;
    working.lineThickness = 1.4;
    MPreferencePageGeneral page(&working, nullptr);
    ASSERT_EQ(page.form().lineBoldness->currentIndex(), 1);

    // The caller owns the returned figure, hence the unique_ptr. Factor 1.0 gives the base widths
    // that the later expectations are worked out from.
    std::unique_ptr<MGeometryGraph> plain(MPreferencePageGeneral::makePreviewFigure(1.0));
    std::vector<int> expected;
    collectWidths(*plain, expected);
    // Without this, a figure with no leaves would equal an empty preview and the comparisons below
    // would prove nothing.
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(shownWidths(page), expected) << "the value in force shows unscaled";

    // Entry 2 stands for 2.0, so each width grows by 2.0 / 1.4, about 1.43, and is rounded on its
    // own: a width of 10 would become 14.
    page.form().lineBoldness->setCurrentIndex(2);
    std::vector<int> bolder;
    for (int w : expected)
        bolder.push_back(roundToInt(w * (2.0 / 1.4)));
    EXPECT_EQ(shownWidths(page), bolder);

    // Going back must give the base widths exactly, which holds only if scaling starts from the
    // unscaled figure and not from widths already rounded.
    page.form().lineBoldness->setCurrentIndex(1);
    EXPECT_EQ(shownWidths(page), expected);
}

TEST_F(PreferencePages, GeneralControlsAndRestoreDefaults)
{
    // Every value set here differs from its default, so restoring has to change each of this
    // page's fields. numChoices differs as well (its default is 4) and must come through
    // untouched.
    working.pageNum = 0;
    working.autoCheckForUpdates = 0;
    working.showNotifications = 0;
    working.lineThickness = 2.0;
    working.mergeMethod = 1;
    working.numChoices = 3; // another page's field
    MPreferencePageGeneral page(&working, nullptr);
    EXPECT_FALSE(page.form().printPageNumbers->isChecked());
    EXPECT_FALSE(page.form().showNotifications->isChecked());
    EXPECT_EQ(page.form().mergeMethodCombo->currentIndex(), 1);
    EXPECT_EQ(page.form().lineBoldness->currentText(), QString("Boldest"));
    EXPECT_FALSE(page.form().proxySettings->isHidden());
    EXPECT_EQ(page.form().proxySettings->text(), QString("<a href=\"1\">Configure proxy</a>"));

    // Restoring has to reach both sides: the fields of the working copy and the widgets that show
    // them.
    page.restoreDefaults();
    EXPECT_EQ(working.pageNum, 1);
    EXPECT_EQ(working.autoCheckForUpdates, 1);
    EXPECT_EQ(working.showNotifications, 1);
    EXPECT_DOUBLE_EQ(working.lineThickness, 1.0);
    EXPECT_EQ(working.mergeMethod, 2);
    EXPECT_EQ(working.numChoices, 3);
    EXPECT_TRUE(page.form().printPageNumbers->isChecked());
    EXPECT_EQ(page.form().mergeMethodCombo->currentText(), QString("Ask me what to do"));
}

// ---- Default heading ----

// Typing a label switches its line on or off until the teacher clicks the line's box; then the
// box alone decides, Restore Defaults included.
TEST_F(PreferencePages, HeadingTouchedFlagRule)
{
    MPreferencePageHeading page(&working, nullptr);
    const auto& f = page.form();

    // Real key events are sent because QLineEdit emits textEdited for typing but not for
    // setText().
    QTest::keyClicks(f.additionalLineEdit, "Score");
    EXPECT_TRUE(f.showAdditionalLine->isChecked());
    EXPECT_EQ(working.additionalLine, 1);
    EXPECT_EQ(working.additionalLineLabel, CString("Score"));
    // Five backspaces remove the five letters of "Score". The emptied label switches the line off,
    // and since the page changed the box itself, the touched flag stays false.
    for (int i = 0; i < 5; ++i)
        QTest::keyClick(f.additionalLineEdit, Qt::Key_Backspace);
    EXPECT_FALSE(f.showAdditionalLine->isChecked());
    EXPECT_EQ(working.additionalLine, 0);
    EXPECT_FALSE(page.additionalTouched);

    // click() acts like the user's mouse: it toggles the box, which starts checked, and emits
    // clicked. That sets the flag and takes the decision away from the label.
    f.showNameLine->click(); // off
    EXPECT_TRUE(page.nameTouched);
    EXPECT_EQ(working.nameLine, 0);
    // Going from an empty label to "Student" would switch an untouched line on. Here the line
    // stays off, yet the new label is still stored.
    f.nameLineEdit->clear();
    QTest::keyClicks(f.nameLineEdit, "Student");
    EXPECT_FALSE(f.showNameLine->isChecked());
    EXPECT_EQ(working.nameLine, 0);
    EXPECT_EQ(working.nameLineLabel, CString("Student"));

    // Restoring switches the name line on again and brings back its label, but it does not reset
    // the touched flag.
    page.restoreDefaults();
    EXPECT_EQ(working.nameLine, 1);
    EXPECT_EQ(working.nameLineLabel, CString("Name"));
    EXPECT_TRUE(page.nameTouched);
    // End puts the cursor behind the text, so that four backspaces remove all of "Name". From any
    // other position some letters would stay and the label would not be empty.
    QTest::keyClick(f.nameLineEdit, Qt::Key_End);
    for (int i = 0; i < 4; ++i)
        QTest::keyClick(f.nameLineEdit, Qt::Key_Backspace);
    EXPECT_TRUE(f.showNameLine->isChecked()) << "the clicked box still decides";
    EXPECT_EQ(working.nameLine, 1);

    // The other untouched lines still follow their labels.
    f.dateLineEdit->selectAll();
    // Nobody clicked the date box, so emptying its label still switches that line off; the touched
    // flag of the name line has no effect here.
    QTest::keyClick(f.dateLineEdit, Qt::Key_Delete);
    EXPECT_EQ(working.dateLine, 0);
}

TEST_F(PreferencePages, HeadingVersionAndTitlesLeaveEachOtherAlone)
{
    MPreferencePageHeading page(&working, nullptr);
    // A copy by value, taken after the page was built, so the comparisons at the end show only
    // what the edits below changed.
    const MPreferences before = working;
    page.form().showVersionNumber->click();
    EXPECT_EQ(working.version, 0);
    // The typed text lands behind the default title "Assignment", which gives "Assignment 3"; the
    // subtitle works the same way.
    QTest::keyClicks(page.form().titleLineEdit, " 3");
    QTest::keyClicks(page.form().subtitleLineEdit, "!");
    EXPECT_EQ(working.title, CString("Assignment 3"));
    EXPECT_EQ(working.subtitle, CString("Geometry!"));
    EXPECT_EQ(working.nameLine, before.nameLine);
    EXPECT_EQ(working.dateLine, before.dateLine);
    EXPECT_EQ(working.periodLine, before.periodLine);
    EXPECT_EQ(working.additionalLine, before.additionalLine);
    EXPECT_EQ(working.nameLineLabel, before.nameLineLabel);
    // In Qt button texts a double ampersand shows one literal "&"; a single one would mark a
    // keyboard shortcut.
    EXPECT_EQ(page.form().showNameLine->text(), QString("Show name line && label it"));
}

// ---- Multiple choice ----

TEST_F(PreferencePages, ChoicesTypedCustomLetters)
{
    // What the box shows and what is stored may differ: a separator with no second group after it
    // stays visible but is cut from the stored letters, so "ABCDE - " is stored as "ABCDE".
    const struct
    {
        const char* typed;
        const char* shown;
        const char* stored;
    } cases[] = {
        {"ABCDE -", "ABCDE -", "ABCDE"},
        {"ABCDE - ", "ABCDE - ", "ABCDE"},
        {"ABCDE - PQSRT", "ABCDE - PQSRT", "ABCDE - PQSRT"},
        {"abcdeVWXYZ", "abcdeVWXYZ", "abcdeVWXYZ"},
        {"AB1CDE", "ABCDE", "ABCDE"},                   // no digits
        {"ABCDE-PQSRTX", "ABCDE-PQSRT", "ABCDE-PQSRT"}, // no third group
        {"ABCDE--PQSRT", "ABCDE-PQSRT", "ABCDE-PQSRT"}, // one hyphen at most
    };
    // The pages are new for each case but share one working copy, so the letters stored by one
    // case are still there in the next. The box is cleared so that typing starts from nothing.
    for (const auto& c : cases) {
        MPreferencePageChoices page(&working, nullptr);
        page.form().customLetters->clear();
        // The characters arrive one at a time, so a refused one drops out and the rest still get
        // in: in "AB1CDE" only the 1 is lost.
        QTest::keyClicks(page.form().customLetters, c.typed);
        EXPECT_EQ(page.form().customLetters->text(), QString(c.shown)) << c.typed;
        EXPECT_EQ(working.letters, CString(c.stored)) << c.typed;
        // Typing alone selects the custom radio; nothing here clicks it.
        EXPECT_TRUE(page.form().customLettersRadio->isChecked()) << c.typed;
    }
}

TEST_F(PreferencePages, ChoicesOkNeedsFiveOrTenCustomLetters)
{
    // Letters count, separators do not: "ABCDE -" has five and passes, "ABCDE - PQ" has seven and
    // fails. With the preset radio selected the custom text is not judged at all.
    const struct
    {
        bool custom;
        const char* typed;
        bool accepted;
    } cases[] = {
        {true, "ABCDE -", true}, {true, "ABCDE - PQSRT", true}, {true, "ABCDE - PQ", false},
        {true, "", false},       {true, "ABC", false},          {false, "ABCDE - PQ", true},
        {false, "", true},
    };
    for (const auto& c : cases) {
        // The prompter belongs to the fixture and keeps titles from earlier cases; clearing it
        // makes the count below that of this case alone.
        prompter.titles.clear();
        MPreferencePageChoices page(&working, nullptr);
        page.form().customLetters->clear();
        // The typing comes before the click on a radio because typing selects the custom one. In
        // the other order the preset cases would be tested as custom.
        QTest::keyClicks(page.form().customLetters, c.typed);
        (c.custom ? page.form().customLettersRadio : page.form().presetLettersRadio)->click();
        EXPECT_EQ(page.okToAccept(), c.accepted) << c.typed << " custom " << c.custom;
        // A refusal must tell the user exactly once, and an accepted page must stay silent.
        EXPECT_EQ(prompter.titles.size(), c.accepted ? 0 : 1) << c.typed;
    }
}

TEST_F(PreferencePages, ChoicesTwoChoicesRuleOutNoneOfThese)
{
    working.noneOfThese = 1;
    MPreferencePageChoices page(&working, nullptr);
    EXPECT_EQ(page.form().noneOfThese->currentText(), QString("Sometimes"));
    // Entry 0 stores 2 and entry 1 stores 3. With two choices, "none of these" is both disabled
    // and set back to 0, in the widget and in the working copy.
    page.form().numChoices->setCurrentIndex(0);
    EXPECT_EQ(working.numChoices, 2);
    EXPECT_FALSE(page.form().noneOfThese->isEnabled());
    EXPECT_EQ(page.form().noneOfThese->currentText(), QString("Never"));
    EXPECT_EQ(working.noneOfThese, 0);
    // A third choice enables the box again, but the earlier "Sometimes" does not come back.
    page.form().numChoices->setCurrentIndex(1);
    EXPECT_TRUE(page.form().noneOfThese->isEnabled());
    EXPECT_EQ(page.form().noneOfThese->currentText(), QString("Never"));
    EXPECT_EQ(working.numChoices, 3);
}

TEST_F(PreferencePages, ChoicesStoredCountOutsideTheListIsKept)
{
    // No entry stands for 7, so the box shows no selection, index -1. By the rule that entry 0 is
    // 2 and entry 1 is 3, storing that index would give 1.
    working.numChoices = 7;
    MPreferencePageChoices page(&working, nullptr);
    EXPECT_EQ(page.form().numChoices->currentIndex(), -1);
    EXPECT_EQ(working.numChoices, 7) << "showing nothing must not make it one choice";
    EXPECT_FALSE(page.form().noneOfThese->isEnabled());
}

TEST_F(PreferencePages, ChoicesPresetSelectionAndRestoreDefaults)
{
    MPreferencePageChoices page(&working, nullptr);
    QTest::keyClicks(page.form().customLetters, "VWXYZ");
    ASSERT_TRUE(page.form().customLettersRadio->isChecked());
    // Picking a preset moves the radio away from the custom letters and stores the preset in one
    // step.
    page.form().letterChoices->setCurrentIndex(3);
    EXPECT_TRUE(page.form().presetLettersRadio->isChecked());
    EXPECT_EQ(working.letters, CString("ABCDE - JKLMN"));

    page.form().customLettersRadio->click();
    EXPECT_EQ(working.letters, CString("ABCDE - JKLMN")) << "the radio alone changes nothing";
    page.form().presetLettersRadio->click();
    EXPECT_EQ(working.letters, CString("ABCDE - JKLMN"));

    // Moves the controls off their defaults and leaves the custom radio selected, so that
    // restoring has something to undo in each of them.
    page.form().numChoices->setCurrentIndex(3);
    page.form().noneOfThese->setCurrentIndex(2);
    page.form().alwaysChangeAnswers->click();
    page.form().customLettersRadio->click();
    page.restoreDefaults();
    EXPECT_TRUE(page.form().presetLettersRadio->isChecked());
    EXPECT_EQ(page.form().letterChoices->currentText(), QString("ABCDE"));
    EXPECT_TRUE(page.form().customLetters->text().isEmpty());
    EXPECT_EQ(working.letters, CString("ABCDE"));
    EXPECT_EQ(working.numChoices, 4);
    EXPECT_EQ(working.noneOfThese, 0);
    EXPECT_EQ(working.scramble, 1);
    EXPECT_TRUE(page.form().alwaysChangeAnswers->isChecked());
}

// ---- Default page settings ----

struct Shown
{
    // Margins as the spin boxes show them, in whichever unit is selected, unlike the stored
    // margins, which are whole twips.
    double left, top, right, bottom;
};

Shown shown(const MPreferencePageMargins& page)
{
    return {page.form().leftMargin->value(), page.form().topMargin->value(),
            page.form().rightMargin->value(), page.form().bottomMargin->value()};
}

// The label goes into each failure message because the reported line lies in this helper and does
// not tell which call failed.
void expectShown(const MPreferencePageMargins& page, Shown expected, const char* what)
{
    const Shown s = shown(page);
    EXPECT_DOUBLE_EQ(s.left, expected.left) << what;
    EXPECT_DOUBLE_EQ(s.top, expected.top) << what;
    EXPECT_DOUBLE_EQ(s.right, expected.right) << what;
    EXPECT_DOUBLE_EQ(s.bottom, expected.bottom) << what;
}

// Compares the stored twips exactly, 1440 to the inch, with no allowance for rounding.
void expectTwips(const MPreferences& p, MRect expected, const char* what)
{
    EXPECT_EQ(p.margins.left, expected.left) << what;
    EXPECT_EQ(p.margins.top, expected.top) << what;
    EXPECT_EQ(p.margins.right, expected.right) << what;
    EXPECT_EQ(p.margins.bottom, expected.bottom) << what;
}

TEST_F(PreferencePages, MarginsShownInInchesAndCentimetres)
{
    MPreferencePageMargins page(&working, nullptr);
    const MRect defaults = working.margins;
    // The defaults are 972, 576, 720 and 432 twips; divided by 1440 they give these inches.
    expectShown(page, {0.675, 0.4, 0.5, 0.3}, "inches");
    page.form().unitsCombo->setCurrentIndex(1);
    expectShown(page, {1.714, 1.016, 1.27, 0.762}, "centimetres");
    // The shown centimetres are rounded: 972 twips are 1.7145 cm, shown as 1.714, and that
    // converts back to 971. Storing on a unit switch would thus lose a twip.
    expectTwips(working, defaults, "switching units stores nothing");
    page.form().unitsCombo->setCurrentIndex(0);
    expectShown(page, {0.675, 0.4, 0.5, 0.3}, "inches again");
    expectTwips(working, defaults, "and back");
}

TEST_F(PreferencePages, MarginsTypedValuesTruncateToTwips)
{
    // Fractions of a twip are cut off, not rounded: 1 cm is 566.9 twips and is stored as 566. 0.7
    // inches must still give 1008 although its binary product falls just short.
    const struct
    {
        int units;
        double typed;
        qint32 twips;
    } cases[] = {
        {1, 2.54, 1440}, {1, 1.714, 971},
        {0, 0.675, 972}, {0, 0.7, 1008}, // 0.7 x 1440 is 1007.999... in binary
        {0, 0.0, 0},     {1, 1.0, 566},
    };
    for (const auto& c : cases) {
        MPreferences w = defaultPreferences();
        MPreferencePageMargins page(&w, nullptr);
        // The unit is chosen before the value is typed, since the number in the box is read in the
        // unit selected at that moment.
        page.form().unitsCombo->setCurrentIndex(c.units);
        // A spin box signals a change only when its value differs, so each case uses a number
        // other than the default top margin, 0.4 in or 1.016 cm.
        page.form().topMargin->setValue(c.typed);
        EXPECT_EQ(w.margins.top, c.twips) << c.typed << (c.units ? " cm" : " in");
    }
    EXPECT_EQ(MPreferencePageMargins::toTwips(1.714, MPreferencePageMargins::kTwipsPerCentimetre),
              971);
}

TEST_F(PreferencePages, MarginsTurnWithTheOrientation)
{
    MPreferencePageMargins page(&working, nullptr);
    page.form().pageOrientation->setCurrentIndex(1);
    // Each margin moves on by one side: the old bottom becomes the left, the left the top, the top
    // the right and the right the bottom.
    expectShown(page, {0.3, 0.675, 0.4, 0.5}, "landscape");
    // Unlike a change of units, turning the page rewrites the stored margins.
    expectTwips(working, {432, 972, 576, 720}, "landscape");
    EXPECT_EQ(working.defaultPageOrientation, 1);
    // Turning back undoes the move exactly, to the twip.
    page.form().pageOrientation->setCurrentIndex(0);
    expectShown(page, {0.675, 0.4, 0.5, 0.3}, "portrait again");
    expectTwips(working, {972, 576, 720, 432}, "portrait again");
    EXPECT_EQ(working.defaultPageOrientation, 0);
}

// A top margin of 9 inches turned into the right box: the right maximum is 8 only once the units
// were changed; before that the form's 10 holds.
TEST_F(PreferencePages, MarginsTurnedIntoASmallerMaximumAreClamped)
{
    const struct
    {
        bool unitsSwitched;
        double right;
        qint32 rightTwips;
    } cases[] = {
        {true, 8.0, 11520},
        {false, 9.0, 12960},
    };
    for (const auto& c : cases) {
        MPreferences w = defaultPreferences();
        MPreferencePageMargins page(&w, nullptr);
        // Switching to centimetres and back leaves the margins as they were, but it sets new
        // maxima on the boxes.
        if (c.unitsSwitched) {
            page.form().unitsCombo->setCurrentIndex(1);
            page.form().unitsCombo->setCurrentIndex(0);
        }
        page.form().topMargin->setValue(9.0);
        ASSERT_EQ(w.margins.top, 12960);
        // The 9 inches move from top to right. A maximum of 8 cuts them to 8, and the cut value is
        // stored too: 8 x 1440 = 11520 in place of 12960.
        page.form().pageOrientation->setCurrentIndex(1);
        EXPECT_DOUBLE_EQ(page.form().rightMargin->value(), c.right) << c.unitsSwitched;
        EXPECT_EQ(w.margins.right, c.rightTwips) << c.unitsSwitched;
    }
}

TEST_F(PreferencePages, MarginsPaperSizesAndRestoreDefaults)
{
    // Both 2 and 4 show Letter, so the text alone cannot tell them apart. The check of the stored
    // value makes sure that showing a 4 does not turn it into a 2.
    const struct
    {
        qint32 stored;
        const char* shown;
    } cases[] = {
        {2, "Letter (8.5\" - 11\")"},
        {0, "A4 (210mm - 297mm)"},
        {3, "Legal"},
        {4, "Letter (8.5\" - 11\")"},
    };
    for (const auto& c : cases) {
        MPreferences w = defaultPreferences();
        w.defaultPageSize = c.stored;
        MPreferencePageMargins page(&w, nullptr);
        EXPECT_EQ(page.form().paperSize->currentText(), QString(c.shown)) << c.stored;
        EXPECT_EQ(w.defaultPageSize, c.stored) << "showing writes back the same value";
    }

    MPreferencePageMargins page(&working, nullptr);
    // Centimetres stay selected through the restore, and the left margin of 5.0 below is typed in
    // that unit.
    page.form().unitsCombo->setCurrentIndex(1);
    page.form().paperSize->setCurrentIndex(2);
    EXPECT_EQ(working.defaultPageSize, 3);
    page.form().pageOrientation->setCurrentIndex(1);
    page.form().leftMargin->setValue(5.0);
    // The margins must come back as exact twips even with centimetres showing: 972 again, not the
    // 971 that the displayed 1.714 would give.
    page.restoreDefaults();
    EXPECT_EQ(working.defaultPageSize, 2);
    EXPECT_EQ(working.defaultPageOrientation, 0);
    expectTwips(working, {972, 576, 720, 432}, "restored");
    EXPECT_EQ(page.form().unitsCombo->currentIndex(), 1) << "units stay as chosen";
    EXPECT_EQ(page.form().paperSize->currentIndex(), 0);
    EXPECT_EQ(page.form().pageOrientation->currentIndex(), 0);
}

// ---- Question layout and notation ----

TEST_F(PreferencePages, PicturesForEachDevicePixelRatio)
{
    // The names of the larger pictures follow no single pattern: some put "-2x" and hyphens in
    // place of spaces, others " 2x". Each pair is therefore listed in full.
    const struct
    {
        const char* normal;
        const char* atTwo;
    } pictures[] = {
        {":/res/Images/Default Layout.png", ":/res/Images/Default-Layout-2x.png"},
        {":/res/Images/Tight Layout.png", ":/res/Images/Tight-Layout-2x.png"},
        {":/res/Images/StyleFloor.png", ":/res/Images/StyleFloor 2x.png"},
        {":/res/Images/StyleBracket.png", ":/res/Images/StyleBracket 2x.png"},
        {":/res/Images/StyleHollow.png", ":/res/Images/StyleHollow 2x.png"},
        {":/res/Images/Combinatorics-Subscript.png", ":/res/Images/Combinatorics-Subscript 2x.png"},
        {":/res/Images/Combinatorics-Function.png", ":/res/Images/Combinatorics-Function 2x.png"},
        {":/res/Images/VectorBold.png", ":/res/Images/VectorBold 2x.png"},
        {":/res/Images/VectorArrow.png", ":/res/Images/VectorArrow 2x.png"},
    };
    // Paths that begin with ":/" are looked up in Qt's resource system, so the resources are
    // registered before the first lookup.
    registerCompiledResources();
    for (const auto& p : pictures) {
        EXPECT_TRUE(QFile::exists(p.normal)) << p.normal;
        EXPECT_TRUE(QFile::exists(p.atTwo)) << p.atTwo;
        EXPECT_EQ(MPreferencePageFunctions::pictureFor(p.normal, 2.0), QString(p.atTwo));
        // Only a ratio of 2 selects the larger picture; 1.5 and even 3.0 fall back to the normal
        // one.
        for (double ratio : {1.0, 1.5, 3.0})
            EXPECT_EQ(MPreferencePageFunctions::pictureFor(p.normal, ratio), QString(p.normal))
                << ratio;
        // The second picture has twice the pixels of the first.
        EXPECT_EQ(QImage(p.atTwo).size(), QImage(p.normal).size() * 2) << p.normal;
    }
}

// Each choice is a button with no text, showing its own picture at the listed icon size.
TEST_F(PreferencePages, ChoicesByPicture)
{
    // The table below holds plain pointers to buttons of both pages, so both have to stay alive
    // until the loop ends.
    MPreferencePageLayout layout(&working, nullptr);
    MPreferencePageFunctions notation(&working, nullptr);
    const struct
    {
        QRadioButton* button;
        const char* picture;
        QSize iconSize;
    } buttons[] = {
        {layout.form().spacious, ":/res/Images/Default Layout.png", {100, 130}},
        {layout.form().tight, ":/res/Images/Tight Layout.png", {100, 130}},
        {notation.form().floor, ":/res/Images/StyleFloor.png", {20, 28}},
        {notation.form().bracket, ":/res/Images/StyleBracket.png", {18, 28}},
        {notation.form().hollow, ":/res/Images/StyleHollow.png", {18, 28}},
        {notation.form().combSubscript, ":/res/Images/Combinatorics-Subscript.png", {23, 20}},
        {notation.form().combFunction, ":/res/Images/Combinatorics-Function.png", {43, 20}},
        {notation.form().vectBold, ":/res/Images/VectorBold.png", {60, 18}},
        {notation.form().vectArrow, ":/res/Images/VectorArrow.png", {60, 18}},
    };
    for (const auto& b : buttons) {
        EXPECT_TRUE(b.button->text().isEmpty()) << b.picture;
        // The property names the normal picture, so the expected path does not depend on the pixel
        // ratio of the screen the test runs on.
        EXPECT_EQ(b.button->property("picture").toString(), QString(b.picture));
        EXPECT_FALSE(b.button->icon().isNull()) << b.picture;
        EXPECT_EQ(b.button->iconSize(), b.iconSize) << b.picture;
    }
}

TEST_F(PreferencePages, NotationSelectionAndClicks)
{
    // Stored values 1, 2 and 3 each have a button; 0 and 7 have none and show as hollow. In every
    // case the stored number must stay as it was.
    const struct
    {
        qint32 stored;
        const char* selected;
    } cases[] = {{3, "floor"}, {1, "bracket"}, {2, "hollow"}, {0, "hollow"}, {7, "hollow"}};
    for (const auto& c : cases) {
        MPreferences w = defaultPreferences();
        w.greatIntStyle = c.stored;
        MPreferencePageFunctions page(&w, nullptr);
        // Finds the button by its object name; the assertion after it stops the test before a null
        // pointer could be used.
        auto* button = page.findChild<QRadioButton*>(c.selected);
        ASSERT_TRUE(button);
        EXPECT_TRUE(button->isChecked()) << c.stored;
        EXPECT_EQ(w.greatIntStyle, c.stored) << "selecting stores nothing";
    }

    // With 7 stored, hollow is already checked, and it is the first button clicked below. Clicking
    // a checked radio button emits clicked but not toggled, and the 2 must be stored all the same.
    working.greatIntStyle = 7;
    MPreferencePageFunctions page(&working, nullptr);
    const struct
    {
        QRadioButton* button;
        // The pointer to member lets one loop check the fields of three separate button groups.
        qint32 MPreferences::*field;
        qint32 value;
    } clicks[] = {
        {page.form().hollow, &MPreferences::greatIntStyle, 2},
        {page.form().bracket, &MPreferences::greatIntStyle, 1},
        {page.form().floor, &MPreferences::greatIntStyle, 3},
        {page.form().combFunction, &MPreferences::combinatoricsStyle, 1},
        {page.form().combSubscript, &MPreferences::combinatoricsStyle, 0},
        {page.form().vectArrow, &MPreferences::vectorStyle, 1},
        {page.form().vectBold, &MPreferences::vectorStyle, 0},
    };
    for (const auto& c : clicks) {
        c.button->click();
        EXPECT_EQ(working.*c.field, c.value) << c.button->objectName().toStdString();
    }
    EXPECT_TRUE(page.form().vectBold->isChecked());
    EXPECT_FALSE(page.form().combFunction->isChecked()) << "groups are exclusive on their own";

    // The loop ended on floor, subscript and bold, which are the defaults. Each group is moved off
    // them first, or restoring would have nothing to change.
    page.form().hollow->click();
    page.form().combFunction->click();
    page.form().vectArrow->click();
    page.restoreDefaults();
    EXPECT_TRUE(page.form().floor->isChecked());
    EXPECT_TRUE(page.form().combSubscript->isChecked());
    EXPECT_TRUE(page.form().vectBold->isChecked());
    EXPECT_EQ(working.greatIntStyle, 3);
    EXPECT_EQ(working.combinatoricsStyle, 0);
    EXPECT_EQ(working.vectorStyle, 0);
}

TEST_F(PreferencePages, LayoutSelectionClicksAndRestoreDefaults)
{
    // Starts from the value that is not the default, so the first click, on spacious, makes a real
    // change.
    working.tightLayout = 1;
    MPreferencePageLayout page(&working, nullptr);
    EXPECT_TRUE(page.form().tight->isChecked());
    page.form().spacious->click();
    EXPECT_EQ(working.tightLayout, 0);
    // Leaves the tight layout stored, so that the restore below has to bring back 0 and the
    // spacious button.
    page.form().tight->click();
    EXPECT_EQ(working.tightLayout, 1);
    page.restoreDefaults();
    EXPECT_EQ(working.tightLayout, 0);
    EXPECT_TRUE(page.form().spacious->isChecked());
}

} // namespace
