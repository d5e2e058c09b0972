// Page setup of the open assignment: what the dialog is opened with, and how its answer reaches
// the document (margins rounded to whole twips).
#include "PreferencesDialogSupport.h"

#include "MDocument.h"
#include "MPageSetupCommand.h"

#include <QPageLayout>
#include <QPrinter>
#include <QSignalSpy>

#include <tuple>

namespace {

// (left, top, right, bottom), so a failure shows all four.
std::tuple<int, int, int, int> sides(const MRect& r)
{
    return {r.left, r.top, r.right, r.bottom};
}

// The document is rebuilt for each test from the preferences the base fixture prepares, so the
// base set-up has to run before resetFromPreferences. The closing notifyChanged(false) leaves the
// document unmodified, and a later isModified() therefore tells what the command did.
class PageSetupCommand : public PreferencesDialogFixture
{
protected:
    void SetUp() override
    {
        PreferencesDialogFixture::SetUp();
        document.resetFromPreferences();
        document.notifyChanged(false);
    }
    MDocument document;
};

// A twip is 1/1440 inch. 0.3333 in gives 479.952, which truncation would turn into 479 rather than
// 480; 1/2880 in is exactly half a twip and becomes 1.
TEST_F(PageSetupCommand, InchesRoundHalfAwayFromZeroToTwips)
{
    const struct
    {
        double inches;
        qint32 twips;
    } cases[] = {
        {0.3333, 480},                                          // 479.952
        {0.75, 1080},  {0.675, 972}, {0.0, 0}, {1.0 / 2880, 1}, // half a twip rounds up
        {0.3, 432},
    };
    for (const auto& c : cases) {
        const MRect twips = MPageSetupCommand::twipsFromInches(QMarginsF(c.inches, 0, 0, 0));
        EXPECT_EQ(twips.left, c.twips) << c.inches;
    }
    // Four different widths make an exchanged pair of sides visible: 0.1 in is 144 twips, and the
    // others are its multiples.
    const MRect all = MPageSetupCommand::twipsFromInches(QMarginsF(0.1, 0.2, 0.3, 0.4));
    EXPECT_EQ(sides(all), sides(MRect(144, 288, 432, 576)));
}

TEST_F(PageSetupCommand, DialogOpensWithTheDocumentsPage)
{
    document.setMargins(MRect(1080, 576, 720, 432));
    document.setOrientation(1);
    // Clears the modified mark after the setters, and the spy is created only afterwards, so both
    // checks below see the effect of run alone.
    document.notifyChanged(false);
    QSignalSpy changed(&document, &MDocument::changed);
    QPageLayout seen;
    const bool accepted =
        MPageSetupCommand::run(nullptr, document, [&](QPrinter& printer, QWidget*) {
            // The callback takes the place of the dialog. It receives a printer already loaded
            // with the document's page, and its result is what run returns.
            seen = printer.pageLayout();
            return false;
        });
    EXPECT_FALSE(accepted);
    EXPECT_EQ(seen.pageSize().id(), QPageSize::Letter);
    EXPECT_EQ(seen.orientation(), QPageLayout::Landscape);
    // 1080 / 1440 = 0.75 in and 576 / 1440 = 0.4 in; the tolerance leaves room for rounding in the
    // page layout.
    EXPECT_NEAR(seen.margins(QPageLayout::Inch).left(), 0.75, 1e-4);
    EXPECT_NEAR(seen.margins(QPageLayout::Inch).top(), 0.4, 1e-4);
    EXPECT_EQ(changed.count(), 0) << "Cancel changes nothing";
    EXPECT_FALSE(document.isModified());
    EXPECT_EQ(document.orientation(), 1);
    EXPECT_EQ(sides(document.margins()), sides(MRect(1080, 576, 720, 432)));
}

TEST_F(PageSetupCommand, OkGivesTheDocumentTheNewMarginsAndMarksIt)
{
    QSignalSpy changed(&document, &MDocument::changed);
    QSignalSpy paperChanged(&document, &MDocument::paperChanged);
    const bool accepted =
        MPageSetupCommand::run(nullptr, document, [](QPrinter& printer, QWidget*) {
            printer.setPageMargins(QMarginsF(0.3333, 0.5, 0.5, 0.5), QPageLayout::Inch);
            return true;
        });
    EXPECT_TRUE(accepted);
    EXPECT_EQ(sides(document.margins()), sides(MRect(480, 720, 720, 720)));
    EXPECT_EQ(document.pageSize(), MDocument::kLetter);
    EXPECT_EQ(document.orientation(), 0);
    // The whole answer is announced once, not once for each side or property.
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(paperChanged.count(), 0) << "same paper, same orientation";
    EXPECT_TRUE(document.isModified());
}

TEST_F(PageSetupCommand, OkWithAnotherPaperAndOrientation)
{
    QSignalSpy paperChanged(&document, &MDocument::paperChanged);
    MPageSetupCommand::run(nullptr, document, [](QPrinter& printer, QWidget*) {
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setPageOrientation(QPageLayout::Landscape);
        return true;
    });
    EXPECT_EQ(document.pageSize(), MDocument::kA4);
    EXPECT_EQ(document.orientation(), 1);
    // Width and height remain those of upright A4 although the page is landscape: the turn is held
    // in orientation() alone, so code that needs the turned size must apply it itself.
    EXPECT_DOUBLE_EQ(document.paperWidth(), 210.0);
    EXPECT_DOUBLE_EQ(document.paperHeight(), 297.0);
    EXPECT_EQ(paperChanged.count(), 1);
}

} // namespace
