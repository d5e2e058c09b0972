// The topic list: the rows of both orders, filtering by typed words, and the road from an
// activated row to a new question set in the assignment.

#include "MTopicList.h"
#include "MainWindowTestSupport.h"
#include "TopicCatalogue.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Each test gets a fresh form, document and prompter, and one MTopicList wired to the form's
// filter box, order box and list widget. Tests drive those widgets and then read back the rows or
// the document.
class TopicListTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The preference is set before the document and list are built, because tests switch it
        // off and each must start with the notice on.
        applicationPreferences().warnOnHeadingClick = 1;
        document.resetFromPreferences();
        topics = std::make_unique<MTopicList>(form.ui.searchFilter, form.ui.listOrder,
                                              form.ui.listWidget, document, &form.window,
                                              &prompter);
        // These records are static and outlive the fixture, so entries from an earlier test would
        // otherwise mix into this one's script and counts.
        ScriptedTopic::script.clear();
        ScriptedTopic::buttons.clear();
        ScriptedTopic::quantities.clear();
    }
    // The list goes while the widgets, document and prompter it was given still exist.
    void TearDown() override { topics.reset(); }

    QStringList shown() const
    {
        QStringList texts;
        for (int i = 0; i < form.ui.listWidget->count(); ++i)
            texts << form.ui.listWidget->item(i)->text();
        return texts;
    }
    static QStringList texts(const QList<QListWidgetItem*>& rows)
    {
        QStringList out;
        for (QListWidgetItem* row : rows)
            out << row->text();
        return out;
    }
    // Puts a row for the scripted topic at the top of the list and activates it with Return.
    void activateScriptedTopic()
    {
        // ScriptedTopic::script must be filled before this call: the whole exchange with the topic
        // runs inside the key click, and its results can be checked as soon as this returns.
        auto* row = makeIndentedTopicRow(QStringLiteral("Scripted"), CString("ScriptedTopic"));
        form.ui.listWidget->insertItem(0, row);
        form.ui.listWidget->setCurrentRow(0);
        form.ui.listWidget->setFocus();
        QTest::keyClick(form.ui.listWidget, Qt::Key_Return);
        // The row is looked up again instead of assuming index 0. takeItem hands ownership back to
        // the caller, hence the delete.
        delete form.ui.listWidget->takeItem(form.ui.listWidget->row(row));
    }

    PreferencesScope preferences;
    FormWindow form;
    MDocument document;
    // Declared before the scope and the list that hold its address, so it is destroyed after both.
    WindowPrompter prompter;
    // The document's own questions reach the same prompter.
    MPrompterScope prompterScope{&prompter};
    std::unique_ptr<MTopicList> topics;
};

TEST_F(TopicListTest, EmptyFilterShowsTheWholeOrderAndTheTail)
{
    // Four fixed rows follow the topics: blank, dashes, blank, own question. Other tests cut them
    // off with size() - 4.
    const QStringList tail{"", "- - - - - - - - - - - - - - - - - - - - - - -", "",
                           "Enter your own question"};
    EXPECT_EQ(topics->indexRows().size(), 300);
    EXPECT_EQ(topics->chapterRows().size(), 112);
    EXPECT_EQ(shown(), texts(topics->indexRows()) + tail);

    form.ui.listOrder->setCurrentIndex(1);
    EXPECT_EQ(shown(), texts(topics->chapterRows()) + tail);
    EXPECT_EQ(applicationPreferences().sortBy, 1);
    // Choosing an order must change the preference in memory and also the stored value, so both
    // are read.
    EXPECT_EQ(MPreferences::openNamedStore()->value(QStringLiteral("Defaults/Sort By")).toInt(), 1);
    EXPECT_TRUE(form.ui.searchFilter->styleSheet().isEmpty());
    EXPECT_TRUE(form.ui.listWidget->styleSheet().isEmpty());

    // Rows without a class record are italic; the dashed line is one of them.
    EXPECT_TRUE(topics->tailRows().at(1)->font().italic());
    // 23 dashes with 22 spaces between them make 45 characters.
    EXPECT_EQ(topics->tailRows().at(1)->text().size(), 45);
}

// Checked against the rules themselves: a topic shows when it matches or its heading does, its
// heading shows once before it, separators never lead, repeat or close the list.
TEST_F(TopicListTest, FilterWordKeepsGroupsUnderTheirHeadings)
{
    form.ui.listOrder->setCurrentIndex(1);
    form.ui.searchFilter->setText(QStringLiteral("tri"));
    const QStringList list = shown();
    // Four tail rows plus at least one body row; with fewer, first() and last() on the body below
    // would be called on an empty list.
    ASSERT_GE(list.size(), 5);
    const QStringList tail = list.mid(list.size() - 4);
    EXPECT_EQ(tail.last(), QStringLiteral("Enter your own question"));
    const QStringList body = list.mid(0, list.size() - 4);
    EXPECT_FALSE(body.first().isEmpty());
    EXPECT_FALSE(body.last().isEmpty());

    // Expected list, computed from the chapter rows by the rules.
    QStringList expected;
    QString heading;
    bool headingMatches = false;
    bool headingShown = false;
    for (const QString& text : texts(topics->chapterRows())) {
        if (text.isEmpty()) {
            // A separator is taken only after a non-empty row, which drops leading and doubled
            // ones. One at the end can still get in and is removed after the loop.
            if (!expected.isEmpty() && !expected.last().isEmpty())
                expected << text;
        } else if (!text.startsWith(' ')) {
            // Topic rows are indented, so non-empty text without a leading space is a heading. It
            // is remembered, since a later topic may need it even when the heading itself does not
            // match.
            heading = text;
            // A matching heading is added at once, so it counts as shown, and every topic under it
            // passes without matching itself.
            headingMatches = headingShown = text.contains("tri", Qt::CaseInsensitive);
            if (headingMatches)
                expected << text;
        } else if (headingMatches || text.contains("tri", Qt::CaseInsensitive)) {
            // With a heading that does not match and two matching topics, the first topic adds
            // heading and topic, the second only itself.
            if (!headingShown) {
                expected << heading;
                headingShown = true;
            }
            expected << text;
        }
    }
    if (!expected.isEmpty() && expected.last().isEmpty())
        expected.removeLast();
    EXPECT_EQ(body, expected);
    for (int i = 1; i < body.size(); ++i)
        EXPECT_FALSE(body.at(i).isEmpty() && body.at(i - 1).isEmpty()) << i;

    EXPECT_EQ(form.ui.searchFilter->styleSheet(), QStringLiteral("QLineEdit{background:#f5f5ff;}"));
    EXPECT_EQ(form.ui.listWidget->styleSheet(), QStringLiteral("QListWidget{background:#f5f5ff;}"));
}

TEST_F(TopicListTest, WordsMatchInAnyOrderAndCase)
{
    form.ui.listOrder->setCurrentIndex(0);
    // Extra spaces, other case and reversed word order must all still find "Interior angle sum".
    form.ui.searchFilter->setText(QStringLiteral("  SUM   interior "));
    const QStringList list = shown();
    EXPECT_TRUE(list.contains(QStringLiteral("   Interior angle sum")));
    // An empty text does not start with a space, so a separator in the body would get past the
    // skip and fail the check.
    for (const QString& text : list.mid(0, list.size() - 4)) {
        if (text.startsWith(' '))
            continue;
        EXPECT_FALSE(text.isEmpty());
    }
}

TEST_F(TopicListTest, NoMatchShowsTheMessageInLightRed)
{
    form.ui.searchFilter->setText(QStringLiteral("zzqx"));
    // With no match the tail shrinks as well: the blanks and the dashed line go, and only the own
    // question row stays.
    EXPECT_EQ(shown(), (QStringList{"No topics match your search terms", "Enter your own question"}));
    QListWidgetItem* message = form.ui.listWidget->item(0);
    EXPECT_TRUE(message->font().italic());
    EXPECT_EQ(message->foreground().color(), QColor(Qt::red));
    EXPECT_EQ(form.ui.searchFilter->styleSheet(), QStringLiteral("QLineEdit{background:#fff5f5;}"));
    EXPECT_EQ(form.ui.listWidget->styleSheet(), QStringLiteral("QListWidget{background:#fff5f5;}"));

    form.ui.searchFilter->clear();
    EXPECT_TRUE(form.ui.searchFilter->styleSheet().isEmpty());
    // 300 index rows plus the 4 tail rows.
    EXPECT_EQ(form.ui.listWidget->count(), 304);
}

TEST_F(TopicListTest, OkAppendsOneNumberedSet)
{
    document.sets().append(makeCountingSet(3));
    document.renumberQuestions();
    // The spy starts after the set-up changes, so it counts only what the activation emits.
    QSignalSpy changed(&document, &MDocument::changed);
    ScriptedTopic::script = {1};
    activateScriptedTopic();

    ASSERT_EQ(document.sets().count(), 2);
    MGenerator* added = documentSetAt(document, 1);
    EXPECT_EQ(added->className(), CString("ScriptedTopic"));
    EXPECT_EQ(added->questionCount(), 2);
    // The existing set holds questions 1 to 3, so the new one starts at 4.
    EXPECT_EQ(added->questionAt(0)->number(), 4);
    EXPECT_EQ(added->answersRevealed(), document.answersRevealed());
    EXPECT_TRUE(document.isModified());
    EXPECT_EQ(changed.count(), 1);
    // The doubled ampersand is Qt's escape for a literal one in button text.
    EXPECT_EQ(ScriptedTopic::buttons, QStringList{"Add && Continue"});
    EXPECT_EQ(ScriptedTopic::quantities, QList<int>{0});
}

TEST_F(TopicListTest, AddAndContinueChainsCopiesWithTheLastCount)
{
    // Each entry answers one showing of the topic: two continues and a final OK give three sets.
    ScriptedTopic::script = {MGenerator::kAddAndContinue, MGenerator::kAddAndContinue, 1};
    activateScriptedTopic();
    ASSERT_EQ(document.sets().count(), 3);
    // The first showing starts from 0; each later copy starts from the 2 questions of the set
    // before it.
    EXPECT_EQ(ScriptedTopic::quantities, (QList<int>{0, 2, 2}));
    int expectedNumber = 1;
    for (int i = 0; i < 3; ++i) {
        MGenerator* set = documentSetAt(document, i);
        ASSERT_EQ(set->questionCount(), 2);
        // Numbers run on across the sets: 1 and 2, 3 and 4, 5 and 6.
        for (int q = 0; q < 2; ++q)
            EXPECT_EQ(set->questionAt(q)->number(), expectedNumber++);
    }
    // SetUp does not reset this counter, so a topic left alive by another test would show up here.
    EXPECT_EQ(ScriptedTopic::alive, 3);
    document.deleteAllSets();
}

TEST_F(TopicListTest, CancelAddsNothingAndKeepsTheEarlierSets)
{
    const int aliveBefore = ScriptedTopic::alive;
    ScriptedTopic::script = {0};
    activateScriptedTopic();
    EXPECT_EQ(document.sets().count(), 0);
    EXPECT_FALSE(document.isModified());
    // The topic made for the cancelled showing must be destroyed, not just left out of the
    // document.
    EXPECT_EQ(ScriptedTopic::alive, aliveBefore);

    // The first copy is accepted and the second cancelled, so exactly one set and one live topic
    // remain.
    ScriptedTopic::script = {MGenerator::kAddAndContinue, 0};
    activateScriptedTopic();
    EXPECT_EQ(document.sets().count(), 1);
    EXPECT_EQ(ScriptedTopic::alive, aliveBefore + 1);
    document.deleteAllSets();
}

// Headings, the dashed line and rows whose class is not registered are italic and make nothing;
// the notice shows over the window only while the preference is on.
TEST_F(TopicListTest, RowsWithoutAClassShowTheNoticeOnly)
{
    form.ui.listOrder->setCurrentIndex(1);
    QListWidgetItem* heading = topics->chapterRows().first();
    ASSERT_TRUE(heading->font().italic());
    // This row never enters the list widget, so the test owns it and deletes it at the end.
    QListWidgetItem* unknown = makeIndentedTopicRow(QStringLiteral("Nothing"), CString("NoSuchTopic"));
    EXPECT_TRUE(unknown->font().italic());

    for (QListWidgetItem* row : {heading, topics->tailRows().at(1), unknown}) {
        // Count and preference are set again for each row because the previous pass left them at 1
        // and 0. The second activation, with the preference off, must leave the count at 1.
        prompter.notices = 0;
        applicationPreferences().warnOnHeadingClick = 1;
        topics->on_listWidget_itemActivated(row);
        EXPECT_EQ(prompter.notices, 1);
        EXPECT_EQ(prompter.noticeParent, &form.window);
        applicationPreferences().warnOnHeadingClick = 0;
        topics->on_listWidget_itemActivated(row);
        EXPECT_EQ(prompter.notices, 1);
    }
    EXPECT_EQ(document.sets().count(), 0);
    EXPECT_FALSE(document.isModified());
    delete unknown;
}

// Without a test prompter the real notice runs modally; OK with its box ticked switches it off,
// so the next heading shows nothing.
TEST_F(TopicListTest, TheNoticeSwitchesItselfOff)
{
    MPrompterScope defaultPrompter(nullptr);
    // No prompter is passed here. This second list shares the form's widgets with the fixture's
    // own, whose rows it is handed below.
    MTopicList direct(form.ui.searchFilter, form.ui.listOrder, form.ui.listWidget, document,
                      &form.window);
    int shownNotices = 0;
    auto pressOk = [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        ++shownNotices;
        EXPECT_EQ(modal->objectName(), QStringLiteral("MJustAHeadingDlg"));
        EXPECT_EQ(modal->parentWidget(), &form.window);
        // Only OK is clicked and the box is left alone, so the preference reaches 0 only if the
        // dialog opens with it ticked.
        modal->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    };
    // The timer is queued before the activation because the modal notice blocks that call; the
    // press fires from the notice's own event loop.
    QTimer::singleShot(0, pressOk);
    direct.on_listWidget_itemActivated(topics->chapterRows().first());
    EXPECT_EQ(shownNotices, 1);
    EXPECT_EQ(applicationPreferences().warnOnHeadingClick, 0);

    // No press is queued this time: a notice that still appeared would wait for a click that never
    // comes.
    direct.on_listWidget_itemActivated(topics->chapterRows().first());
    EXPECT_EQ(shownNotices, 1);
    EXPECT_EQ(document.sets().count(), 0);
}

} // namespace
