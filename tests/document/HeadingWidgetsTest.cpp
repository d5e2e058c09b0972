/*
 * Renders the heading and math widgets off screen and checks pixels, sizes and dialog state.
 * Expected sizes start as layout units, 1440 to the inch, and are converted to screen pixels. The
 * placement tests paint a widget into an image, find the box of everything that differs from the
 * background and compare it with the widget's edges. The dialog tests look up child controls by
 * object name, drive them with events or setters and read the result back from the dialog.
 */
#include "MChangeDirectionsDlg.h"
#include "MExtent.h"
#include "MHeadingOptions.h"
#include "MHeadingWidget.h"
#include "MMathListWidget.h"
#include "MPreviewWidget.h"
#include "MQuestionWidget.h"
#include "NumericHelpers.h"
#include "PageTestFixture.h"
#include "PainterSetup.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include <cmath>

namespace {
// The resolution is read from a pixmap, so the expected sizes follow the platform's. At 96 dpi
// 12240 units give 816 pixels.
int pixels(int units)
{
    return int(std::lround(units * QPixmap(5, 5).logicalDpiX() / 1440.0));
}

// Bounding box of the pixels that differ from the background.
QRect inkOf(const QImage& image, QRgb background)
{
    // Uniting a null rectangle with a pixel gives that pixel, so an image of pure background
    // returns a null rectangle. The comparison is exact: a faint antialiased edge counts as ink
    // too.
    QRect ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != background)
                ink |= QRect(x, y, 1, 1);
    return ink;
}

QImage renderWidget(QWidget& widget)
{
    QImage image(widget.size(), QImage::Format_RGB32);
    // Starting from black makes a pixel the widget leaves unpainted count as ink against white.
    image.fill(Qt::black);
    widget.render(&image);
    return image;
}

class HeadingWidgetsTest : public PageTestFixture
{
};
} // namespace

TEST_F(HeadingWidgetsTest, MathListWidgetAlignsByPlacementCodes)
{
    MMathListWidget widget;
    MMathList list;
    list.setText("Simplify.", 20000, nullptr);
    widget.setList(list);
    widget.setPadding(6);
    widget.setBackgroundColor(qRgb(255, 255, 255));
    widget.resize(400, 200);
    const QSize hint = widget.sizeHint();
    // 12 is the padding of 6 on both sides; anything above it is text.
    ASSERT_GT(hint.width(), 12);

    // The hint is the list's measured size plus the padding on both sides.
    MExtent extent = list.measure(nullptr);
    EXPECT_NEAR(hint.width(), pixels(extent.width()) + 12, 1);
    EXPECT_NEAR(hint.height(), pixels(extent.height()) + 12, 1);

    // These codes are not Qt::Alignment values: in Qt 0x20 is top and 0x40 is bottom, while here
    // 0x20 goes with bottom and 0x40 with centred.
    const struct
    {
        int alignment;
        const char* where;
    } cases[] = {
        {1 | 8, "left top"},
        {4 | 0x40, "centred"},
        {2 | 0x20, "right bottom"},
    };
    for (const auto& c : cases) {
        widget.setAlignment(c.alignment);
        const QRect ink = inkOf(renderWidget(widget), qRgb(255, 255, 255));
        ASSERT_FALSE(ink.isNull()) << c.where;
        switch (c.alignment) {
        case 1 | 8:
            // Ink may start a few pixels inside the padding, because glyphs rarely fill their line
            // box.
            EXPECT_LE(ink.left() - 6, 4) << c.where;
            EXPECT_LE(ink.top() - 6, 6) << c.where;
            break;
        case 4 | 0x40:
            // QRect::right() is the last column inside, hence the 1: ink from 170 to 229 leaves
            // 170 free on either side of 400.
            EXPECT_NEAR(ink.left(), 400 - 1 - ink.right(), 8) << c.where;
            EXPECT_NEAR(ink.top(), 200 - 1 - ink.bottom(), 10) << c.where;
            break;
        default:
            EXPECT_LE(400 - 1 - ink.right() - 6, 4) << c.where;
            EXPECT_LE(200 - 1 - ink.bottom() - 6, 6) << c.where;
            // The lower bound catches text that runs into the right padding, with one pixel
            // allowed.
            EXPECT_GE(400 - 1 - ink.right(), 5) << c.where;
        }
    }
}

TEST_F(HeadingWidgetsTest, DirectionsDialogPreviewsAndKeepsTextOnCancel)
{
    MChangeDirectionsDlg dialog;
    auto* edit = dialog.findChild<QPlainTextEdit*>("plainTextEdit");
    auto* preview = dialog.findChild<MMathListWidget*>("preview");
    ASSERT_TRUE(edit && preview);
    EXPECT_EQ(dialog.windowTitle(), "Change Directions");
    EXPECT_FALSE(dialog.windowFlags() & Qt::WindowContextHelpButtonHint);

    dialog.setDirections("");
    EXPECT_TRUE(edit->toPlainText().isEmpty());
    EXPECT_EQ(preview->list().measure(nullptr).width(), 0);

    dialog.setDirections("Find each sum.");
    EXPECT_EQ(edit->toPlainText(), "Find each sum.");
    // Bold and wrapped at 7/8 of the printable width, as printed.
    MMathList expected;
    expected.setText("Find each sum.", mulDiv(document().printableAreaSize().width, 35, 40),
                     nullptr);
    expected.setFontWeight(700);
    EXPECT_EQ(preview->list().measure(nullptr).width(), expected.measure(nullptr).width());

    // Typing updates the preview at once; Cancel keeps the directions that were set.
    const int before = preview->list().measure(nullptr).width();
    edit->setFocus();
    // Moves the cursor to the end of the text, so the typed words are appended.
    QTest::keyClick(edit, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(edit, " And more words.");
    EXPECT_GT(preview->list().measure(nullptr).width(), before);
    dialog.findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Cancel)->click();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(dialog.directions(), CString("Find each sum."));

    // The edit still holds the typed text after Cancel, so OK on the same dialog now takes it.
    dialog.findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Ok)->click();
    EXPECT_EQ(dialog.directions(), CString("Find each sum. And more words."));
}

TEST_F(HeadingWidgetsTest, HeadingWidgetPaintsPaperStripWithShadow)
{
    MHeadingWidget widget;
    // Letter paper: 8.5 in wide plus the side margins; 2.5 in high.
    EXPECT_EQ(widget.sizeHint(), QSize(pixels(12240) + 48, pixels(3600)));
    EXPECT_EQ(widget.minimumSizeHint(), widget.sizeHint());
    // The extra 100 pixels are shared by both sides, which puts the paper 50 further right than
    // its margin of 24.
    widget.resize(widget.sizeHint() + QSize(100, 0));
    const QRect paper = widget.paperRect();
    EXPECT_EQ(paper.topLeft(), QPoint(50 + 24, 24));

    // Without a heading: background, paper, shadow only.
    const QImage image = renderWidget(widget);
    // The lowest 25 rows of the paper rectangle are left out; the rest must be pure white.
    EXPECT_EQ(inkOf(image.copy(paper.adjusted(0, 0, 0, -24 - 1)), qRgb(255, 255, 255)), QRect());
    EXPECT_EQ(qRed(image.pixel(2, 5)), qGreen(image.pixel(2, 5)));
    // The shadow darkens towards the paper: one pixel from its edge is darker than eleven away.
    EXPECT_LT(qRed(image.pixel(paper.left() - 1, 60)), qRed(image.pixel(paper.left() - 11, 60)));

    MHeading heading;
    heading.title = "Chapter Review";
    widget.setHeading(&heading);
    EXPECT_FALSE(inkOf(renderWidget(widget).copy(paper), qRgb(255, 255, 255)).isNull());
}

TEST_F(HeadingWidgetsTest, HeadingDialogEditsACopy)
{
    MHeading start;
    start.title = "Unit 3";
    start.subtitle = "Algebra";
    start.nameLabel = "Name";
    start.includeName = true;
    start.version = 2;
    document().setHeading(start);

    MHeadingOptions dialog(&document(), nullptr);
    EXPECT_EQ(dialog.windowTitle(), "Modify Heading");
    auto* title1 = dialog.findChild<QLineEdit*>("title1");
    auto* title2 = dialog.findChild<QLineEdit*>("title2");
    auto* showName = dialog.findChild<QCheckBox*>("showName");
    auto* version = dialog.findChild<QSpinBox*>("version");
    auto* preview = dialog.findChild<MHeadingWidget*>("preview");
    ASSERT_TRUE(title1 && title2 && showName && version && preview);
    // The preview refers to the dialog's own heading object, not to a second copy.
    EXPECT_EQ(preview->heading(), &dialog.heading());
    // The names cross over: title1 edits the subtitle and title2 the title.
    EXPECT_EQ(title1->text(), "Algebra");
    EXPECT_EQ(title2->text(), "Unit 3");
    EXPECT_TRUE(showName->isChecked());
    EXPECT_EQ(version->value(), 2);
    // Filling the controls must not alter the heading by itself.
    EXPECT_FALSE(dialog.heading().isDifferent(start));

    // Typing at once replaces the title.
    dialog.show();
    // Key events go to the focused widget, so the window has to be up first. The result is "Quiz"
    // alone only if the title field has the focus with its old text selected.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    QTest::keyClicks(QApplication::focusWidget(), "Quiz");
    EXPECT_EQ(dialog.heading().title, CString("Quiz"));

    // A cleared box hides the line; its label stays and shows again.
    QTest::mouseClick(showName, Qt::LeftButton, {}, QPoint(5, showName->height() / 2));
    EXPECT_FALSE(dialog.heading().includeName);
    EXPECT_EQ(dialog.heading().nameLabel, CString("Name"));
    QTest::mouseClick(showName, Qt::LeftButton, {}, QPoint(5, showName->height() / 2));
    EXPECT_TRUE(dialog.heading().includeName);

    title1->clear();
    EXPECT_TRUE(dialog.heading().subtitle.isEmpty());
    // 0 is below the spin box's range and becomes 1, which must reach the heading as well.
    version->setValue(0);
    EXPECT_EQ(version->value(), 1);
    EXPECT_EQ(dialog.heading().version, 1);

    // The document is untouched until the caller takes the heading.
    EXPECT_EQ(document().heading().title, CString("Unit 3"));
}

TEST_F(HeadingWidgetsTest, PreviewKeepsOneEntryPerWidget)
{
    MPreviewWidget preview;
    auto* widget = new MQuestionWidget;
    preview.addWidget(widget);
    preview.addWidget(widget);
    EXPECT_EQ(preview.widgetCount(), 1);
    EXPECT_EQ(widget->sizeHint(), QSize(0, 0));
    // Index 5 lies past the single entry and there is no question either; the call must still
    // leave the preview usable.
    preview.setQuestion(5, nullptr);
    EXPECT_EQ(preview.sizeForCount(1), QSize(20, 20));
}
