#include "ApplicationTranslator.h"
#include "MRegenerateFailedDlg.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QTranslator>

#include <gtest/gtest.h>

namespace {

// Installs the compiled-in English translation for one test and takes it out again, so other
// tests in the process see the source texts.
class PluralTextTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        translator = installApplicationTranslator();
        ASSERT_NE(translator, nullptr);
    }
    void TearDown() override
    {
        if (translator)
            QCoreApplication::removeTranslator(translator);
    }

    QTranslator* translator = nullptr;
};

TEST_F(PluralTextTest, PossibilitiesExhaustedCountsQuestions)
{
    struct Case
    {
        int n;
        const char* first;
    };
    const Case cases[] = {
        {1, "Only 1 unique question could be generated."},
        {3, "Only 3 unique questions could be generated."},
        {0, "Only 0 unique questions could be generated."},
        {21, "Only 21 unique questions could be generated."},
    };
    MRegenerateFailedDlg dialog(nullptr);
    const auto* label = dialog.findChild<QLabel*>("label");
    ASSERT_NE(label, nullptr);
    for (const Case& c : cases) {
        dialog.setNumGenerated(c.n);
        EXPECT_EQ(label->text().section(QLatin1Char('\n'), 0, 0), QString(c.first)) << c.n;
    }
}

// Counts the language changes the application is told of: one for every translator installed
// or removed.
class LanguageChanges : public QObject
{
public:
    LanguageChanges() { QCoreApplication::instance()->installEventFilter(this); }
    ~LanguageChanges() override { QCoreApplication::instance()->removeEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == QCoreApplication::instance() && event->type() == QEvent::LanguageChange)
            ++count;
        return false;
    }
    int count = 0;
};

QString oneQuestionText()
{
    return QCoreApplication::translate(
        "MRegenerateFailedDlg", "Only %n unique question(s) could be generated.", nullptr, 1);
}

TEST_F(PluralTextTest, InstallingAgainKeepsOneTranslator)
{
    {
        // Installed already: the same translator comes back and none is added.
        LanguageChanges changes;
        EXPECT_EQ(installApplicationTranslator(), translator);
        EXPECT_EQ(installApplicationTranslator(), translator);
        EXPECT_EQ(changes.count, 0);
    }
    EXPECT_EQ(oneQuestionText(), QString("Only 1 unique question could be generated."));
    // Taken out, no copy is left to translate; installed again, it is one translator again.
    QCoreApplication::removeTranslator(translator);
    EXPECT_EQ(oneQuestionText(), QString("Only 1 unique question(s) could be generated."));
    LanguageChanges changes;
    EXPECT_EQ(installApplicationTranslator(), translator);
    EXPECT_EQ(installApplicationTranslator(), translator);
    EXPECT_EQ(changes.count, 1);
    EXPECT_EQ(oneQuestionText(), QString("Only 1 unique question could be generated."));
}

} // namespace
