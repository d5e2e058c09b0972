/*
 * Runs a window in which a graph is built from typed lines, previewed, printed or filled with a
 * built-in example. What is drawn comes from two places, the settings object and the list of line
 * elements; a user change in either leads to redrawPreview, which builds a new graph from both.
 * Printing takes its graph from the same graphList and lays it out once or as a grid. Examples
 * write directly into settings and elements after a reset, so showExample must then bring the
 * controls and preview up to date. Lengths are in units of 1440 to the inch.
 */
#include "MGraphDialog.h"

#include "GraphDialogForm.h"
#include "MExtent.h"
#include "MGeometryGraph.h"
#include "MLogFile.h"
#include "MMathList.h"
#include "MPrompter.h"
#include "MUserGraphElementListWidget.h"
#include "MUserGraphElementWidget.h"
#include "NumericHelpers.h"
#include "PainterSetup.h"
#include "RandomNumbers.h"
#include "SmallTextHelpers.h"
#include "ui_MGraphDialog.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

#include <memory>

namespace {

// The size spin boxes' reach: 0.2 to 90 inches, in centimetres the same lengths.
constexpr double kMaxInches = 90.0;

// Copies as many as possible keep this much apart, in drawing units.
constexpr int kCopyGap = 200;
// Wider and shorter than this (8 inches) prints landscape.
constexpr int kLandscapeLimit = 11520;
// A paint area narrower or shorter than this, in inches, is not believed.
constexpr double kSmallestPaintSide = 3.0;

// The low byte is red: fillAdvancedExample calls 0x0000FF red and 0xAA0000 dark blue. The fourth
// colour equals kNewLineColour, so a fourth line looks the same whether it was reset or newly
// added.
constexpr int kFirstLineColours[] = {0xAA0000, 0x00AA00, 0xBF197F, 0x0505F0};
constexpr int kLaterLineColour = 0x323232;
constexpr int kNewLineColour = 0x0505F0;
constexpr double kNormal = 1.0;
constexpr double kThin = 0.65;
constexpr double kThick = 1.5;

constexpr int kSimpleExamples = 11;
constexpr int kAdvancedExamples = 9;
// The advanced example that is never the first one shown.
constexpr int kNotFirstAdvanced = 6;

// The two examples each menu entry showed last, shared by every graph window; 0 before any.
int g_lastSimple[2] = {0, 0};
// Index 0 holds the older pick and index 1 the newer one. Examples count from 1, so a 0 excludes
// nothing.
int g_lastAdvanced[2] = {0, 0};

// A number 1..count other than the two remembered and other than refused, all such numbers
// equally likely, from one draw of the calling thread's generator; remembered afterwards.
int pickExample(int count, int last[2], int refused)
{
    // Sized for the larger of the two example sets; a count above kSimpleExamples would write past
    // its end.
    int allowed[kSimpleExamples];
    int n = 0;
    for (int number = 1; number <= count; ++number)
        if (number != last[0] && number != last[1] && number != refused)
            allowed[n++] = number;
    // With count 11 and last {3, 7}, nine numbers remain: 1, 2, 4, 5, 6, 8, 9, 10, 11. A draw of 2
    // picks 4, and last becomes {7, 4}. At most three numbers are excluded, so count must be at
    // least 4 for the draw to have a choice.
    const int pick = allowed[randomInt(0, n - 1)];
    last[0] = last[1];
    last[1] = pick;
    return pick;
}

} // namespace

// The settings are tied to the form's controls first and given their starting values afterwards;
// loadControls then shows those values.
MGraphDialog::MGraphDialog(QWidget* parent) : QMainWindow(parent), ui(new Ui::MGraphDialog)
{
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    ui->setupUi(this);
    // The unit choice is carried from one window to the next: the destructor stores the index that
    // is restored here.
    ui->physicalUnits->setCurrentIndex(rememberedSizeUnits());

    m_settings.setStandardSize(4.0, 4.0);
    MGraphSettingsControls controls;
    controls.physicalWidth = ui->physicalWidth;
    controls.physicalHeight = ui->physicalHeight;
    controls.physicalUnits = ui->physicalUnits;
    controls.bigger = ui->bigger;
    controls.smaller = ui->smaller;
    controls.resetPhysicalSize = ui->resetPhysicalSize;
    controls.xMin = ui->xMin;
    controls.xMax = ui->xMax;
    controls.xUnits = ui->xUnits;
    controls.yMin = ui->yMin;
    controls.yMax = ui->yMax;
    controls.yUnits = ui->yUnits;
    controls.presetRanges = ui->logicalSizePresets;
    controls.labelAxes = ui->labelAxes;
    controls.labelScale = ui->labelScale;
    controls.drawGrid = ui->drawGrid;
    controls.fractionalGridlines = ui->fractionalGridlines;
    controls.squareAspectRatio = ui->squareAspectRatio;
    attachGraphOptions(m_settings, controls, kMaxInches);

    // 5760 units are 4 inches, the same as the standard size set above.
    m_settings.setPhysicalSize(5760, 5760);
    m_settings.setRanges(-10, 10, -10, 10);

    MUserGraphElementListWidget* list = ui->graphElements;
    // Set before the first line is added, so that it already applies to that line.
    list->newElementColor = kNewLineColour;
    list->addElementWidget();
    const QList<MUserGraphElementWidget*> lines = list->lines();
    for (int i = 0; i < lines.size() && i < 3; ++i)
        lines[i]->setColor(MUserGraphElementWidget::colorOf(kFirstLineColours[i]));

    // Connected after the setup, so the calls above cannot reach redrawPreview through these
    // signals. The first preview is therefore drawn explicitly at the end.
    connect(&m_settings, &MGraphSettings::changedByUser, this, &MGraphDialog::redrawPreview);
    connect(list, &MUserGraphElementListWidget::changedByUser, this, &MGraphDialog::redrawPreview);

    m_settings.loadControls();
    list->setFocus();
    redrawPreview();
}

MGraphDialog::~MGraphDialog()
{
    // The combo box belongs to the form, so its index must be read before ui is deleted.
    rememberSizeUnits(ui->physicalUnits->currentIndex());
    delete ui;
}

// Returns a new list holding one graph made from the current settings and lines. The unique_ptr
// owns the graph while the lines are applied, and release hands it to the list.
MMathList MGraphDialog::graphList()
{
    std::unique_ptr<MGeometryGraph> graph(m_settings.makeGraph());
    ui->graphElements->elementList().applyToPlane(*graph);
    MMathList list;
    list.appendShape(graph.release());
    return list;
}

void MGraphDialog::redrawPreview()
{
    ui->graphPreview->setMathList(graphList());
    ui->graphElements->updateControls();
}

// ---- Printing ----

bool MGraphDialog::wantsLandscape(const MExtent& extent)
{
    // Both comparisons are strict. A graph 12960 by 5760 (9 by 4 inches) turns the page, while one
    // 12960 by 12960 stays upright because it would not fit the lower page height any better.
    return extent.width() > kLandscapeLimit && extent.height() < kLandscapeLimit;
}

// Takes the current rectangle if it is believable, else the one read before the dialog, else a
// fixed 8 by 10 inches. An empty current rectangle with a first one of 8 by 10.5 gives the first.
// Sizes are in inches, and a missing log just means no warning.
QRectF MGraphDialog::choosePaintRect(const QRectF& first, const QRectF& now)
{
    // NaN sides fail the comparisons too.
    const auto good = [](const QRectF& rect) {
        return rect.width() >= kSmallestPaintSide && rect.height() >= kSmallestPaintSide;
    };
    if (good(now))
        return now;
    MLogFile* log = MLogFile::applicationLog();
    if (good(first)) {
        if (log)
            log->addFormatted(MLogFile::Warning, "MGraphDialog::printGraphs() - Printer returned "
                                                 "a bad paint rect.  Using original value.");
        return first;
    }
    if (log)
        log->addFormatted(MLogFile::Warning, "MGraphDialog::printGraphs() - Printer returned two "
                                             "bad paint rects.  Using generic value.");
    return QRectF(0.25, 0.25, 8.0, 10.0);
}

// Returns the number of columns and rows drawn. The area is in drawing units, with its origin at
// the top left.
QSize MGraphDialog::paintGraphPage(QPainter& painter, const QSize& area, const MMathList& graph,
                                   bool asManyAsPossible)
{
    const MExtent extent = graph.measure();
    const int w = extent.width();
    const int h = extent.height();
    const int a = extent.ascent();
    const int W = area.width();
    const int H = area.height();
    MExtent drawn;
    // The pen is the graph's baseline point; y grows upward from the area's top edge.
    if (!asManyAsPossible) {
        // The graph's top is at pen y plus the ascent. With H 14400 and h 5760 it lies at -4320,
        // and the bottom at -10080 leaves the same 4320 below.
        QPoint pen(W / 2 - w / 2, h / 2 - H / 2 - a);
        graph.draw(drawn, &painter, pen, false);
        return QSize(1, 1);
    }
    // n copies need n * w + (n - 1) * gap, hence the gap added on both sides of the division. For
    // W 11520 and w 3600 that is 11720 / 3800, so 3 columns. The outer minimum still prints one
    // copy of a graph larger than the area; the inner one prevents a division by zero.
    const int columns = qMax(1, (W + kCopyGap) / qMax(1, w + kCopyGap));
    const int rows = qMax(1, (H + kCopyGap) / qMax(1, h + kCopyGap));
    // Copies are spread over the full area: 3 columns in 11520 give cells 3840 wide, and each 3600
    // wide graph is centred with 120 at either side.
    const int cellWidth = W / columns;
    const int cellHeight = H / rows;
    for (int c = 0; c < columns; ++c) {
        for (int r = 0; r < rows; ++r) {
            QPoint pen(c * cellWidth + (cellWidth - w) / 2,
                       -(r * cellHeight) - (cellHeight - h) / 2 - a);
            graph.draw(drawn, &painter, pen, false);
        }
    }
    return QSize(columns, rows);
}

void MGraphDialog::printGraphs(bool asManyAsPossible)
{
    const MMathList graph = graphList();
    QPrinter printer(QPrinter::HighResolution);
    // Read before the orientation and the dialog can change the printer, as a fallback for
    // choosePaintRect.
    const QRectF first = printer.pageRect(QPrinter::Inch);
    if (wantsLandscape(graph.measure()))
        printer.setPageOrientation(QPageLayout::Landscape);
    QPrintDialog dialog(&printer, nullptr);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    // Cancelling ends here, before a painter has started a print job.
    if (!MPrompter::current()->runDialog(&dialog))
        return;
    QPainter painter;
    if (!painter.begin(&printer))
        return;
    setUpPainter(&painter, 0, 1.0);
    // Asked again because the teacher may have picked another printer, paper or orientation in the
    // dialog.
    const QRectF rect = choosePaintRect(first, printer.pageRect(QPrinter::Inch));
    // Inches to drawing units: 8 by 10 inches become 11520 by 14400.
    const QSize area(roundToInt(rect.width() * 1440), roundToInt(rect.height() * 1440));
    paintGraphPage(painter, area, graph, asManyAsPossible);
    painter.end();
}

void MGraphDialog::on_actionPrint_one_graph_triggered()
{
    printGraphs(false);
}

void MGraphDialog::on_actionPrint_as_many_as_possible_triggered()
{
    printGraphs(true);
}

// ---- Examples ----

void MGraphDialog::forgetExamplePicks()
{
    // Zeros also bring back the state in which the first advanced example may not be number 6.
    g_lastSimple[0] = g_lastSimple[1] = 0;
    g_lastAdvanced[0] = g_lastAdvanced[1] = 0;
}

// Existing lines are emptied, not removed, so lines beyond those an example uses stay in the
// window but are blank.
void MGraphDialog::resetForExample()
{
    m_settings.setPhysicalSize(5760, 5760);
    m_settings.setRanges(-10, 10, -10, 10);
    m_settings.setUnits(MGraphSettings::kDecimalUnits, MGraphSettings::kDecimalUnits);
    // From the second on, the flags are grid, square aspect ratio, scale labels and no fractional
    // gridlines; so grid and scale labels are on and the other two off.
    m_settings.setFlags(1, 1, 0, 1, 0);
    const QList<MUserGraphElementWidget*> lines = ui->graphElements->lines();
    for (int i = 0; i < lines.size(); ++i) {
        MUserGraphElement& element = lines[i]->element();
        element.command = CString();
        element.thickness = kNormal;
        element.colour = i < 4 ? kFirstLineColours[i] : kLaterLineColour;
    }
}

void MGraphDialog::setLine(int index, const char* command, int colour, double thickness)
{
    // Index 3 with one line present adds three more. The element is fetched after this loop, once
    // the line surely exists.
    while (ui->graphElements->lines().size() <= index)
        ui->graphElements->addElementWidget();
    MUserGraphElement& element = ui->graphElements->lines().at(index)->element();
    element.command = CString(command);
    // A negative colour leaves the line's own, which for a line just added is the list's colour
    // for new elements.
    if (colour >= 0)
        element.colour = colour;
    element.thickness = thickness;
}

// The fill functions change the data without touching the widgets, so the settings and line
// controls are reloaded before the preview is drawn.
void MGraphDialog::showExample()
{
    m_settings.loadControls();
    ui->graphElements->updateControls();
    redrawPreview();
}

// Examples of four lines fill the fourth first, so every line they use exists before any is
// filled.
void MGraphDialog::fillSimpleExample(int number)
{
    // A colour of -1 keeps the line's colour from the reset.
    const int keep = -1;
    switch (number) {
    case 1:
        setLine(0, "xx - 2", keep, kNormal);
        break;
    case 2:
        setLine(0, "x = (y+2)(y-1)(y-3)/2", keep, kNormal);
        break;
    case 3:
        setLine(0, "y < -x/2 + 1", keep, kNormal);
        break;
    case 4:
        setLine(0, "circle(2, 1, 3)", keep, kThick);
        break;
    case 5:
        setLine(0, "triangle(4, 4, 5, -5, -3, 3)", keep, kThick);
        break;
    case 6:
        setLine(3, "(4, 2)", keep, kNormal);
        setLine(0, "(1, 1)", keep, kNormal);
        setLine(1, "(2, 1)", keep, kNormal);
        setLine(2, "(3, 2)", keep, kNormal);
        break;
    case 7:
        setLine(0, "line(-5, -4, 7, 3)", keep, kNormal);
        break;
    case 8:
        setLine(0, "rectangle(-1, -1, 3, 5)", keep, kThick);
        break;
    case 9:
        setLine(0, "ellipse(2, 2, 4, 2)", keep, kNormal);
        break;
    case 10:
        setLine(0, "system(y < x+1, y >= -2x)", keep, kNormal);
        break;
    // Serves number 11. A further example needs its own case here and a higher kSimpleExamples.
    default:
        setLine(0, "arc(2, 2, 5, 180, 270)", keep, kNormal);
        break;
    }
}

void MGraphDialog::fillAdvancedExample(int number)
{
    const int keep = -1;
    const int darkBlue = 0xAA0000;
    const int green = 0x00AA00;
    const int red = 0x0000FF;
    MGraphSettings& s = m_settings;
    switch (number) {
    case 1:
        setLine(3, "shadebetween(e^-xx, 0, 1, 3)", green, kNormal);
        setLine(0, "e^-xx", darkBlue, kNormal);
        setLine(1, "shadebetween(e^-xx, 0, -3, 0)", red, kNormal);
        setLine(2, "shadebetween(e^-xx, 0, 0, 1)", 0x03F2FD, kNormal);
        // 10368 over 6 units and 3456 over 2 both give 1728 per unit, so the axes have equal
        // scales without the square flag.
        s.setPhysicalSize(10368, 3456);
        s.setRanges(-3, 3, 0, 2);
        break;
    case 2:
        setLine(3, "(-1, 0)", darkBlue, kThick);
        setLine(0, "x(x+1)(x-2)", darkBlue, kThick);
        // The circle of curvature of the cubic at (-1, 0). There the slope is 3 and the second
        // derivative -8, which gives the radius (1 + 9)^(3/2) / 8 and the centre (11/4, -5/4). The
        // next line is the tangent at the same point.
        setLine(1, "circle(11/4, -5/4, 10^(3/2)/8)", green, kThin);
        setLine(2, "3(x+1)", red, kNormal);
        s.setPhysicalSize(5760, 5760);
        s.setRanges(-4, 8, -7, 6);
        s.setFlags(1, 1, 1, 1, 1);
        break;
    case 3:
        // The bounds are where the circle of radius 8 meets y = abs(x), at 8 / sqrt(2) = 4sqrt(2).
        // The arc and the two lines below outline this sector, so the numbers must change
        // together.
        setLine(3, "shadebetween(sqrt(64-xx), abs(x), -4sqrt(2), 4sqrt(2))", 0x03F2FD, kNormal);
        setLine(0, "arc(0, 0, 8, 45, 135)", darkBlue, kNormal);
        setLine(1, "line(0, 0, 4sqrt(2), 4sqrt(2))", darkBlue, kNormal);
        setLine(2, "line(0, 0, -4sqrt(2), 4sqrt(2))", darkBlue, kNormal);
        s.setFlags(1, 1, 1, 1, 1);
        break;
    case 4:
        setLine(0, "system(y <= sqrt(64-xx), y >= sqrt(36 -xx), y > 7x/8, y > -7x/8)", darkBlue,
                kNormal);
        setLine(1, "system(y >= -sqrt(64-xx), y <= -sqrt(36 -xx), y < 7x/8, y < -7x/8)", darkBlue,
                kNormal);
        break;
    case 5:
        setLine(0, "sin(2x)/x", keep, kNormal);
        s.setPhysicalSize(8640, 5760);
        s.setRanges(-12, 12, -1, 3);
        s.setUnits(MGraphSettings::kRadianUnits, MGraphSettings::kDecimalUnits);
        break;
    case 6:
        setLine(3, "arc(50, 50, 20, 235, 330)", green, kThick);
        setLine(0, "ellipse(50, 60, 40, 50)", green, kThick);
        setLine(1, "circle(35, 70, 7)", green, kThick);
        setLine(2, "circle(65, 70, 7)", green, kThick);
        // 5760 over 100 units and 6336 over 110 are both 57.6, which keeps the circles round
        // although the square flag is off.
        s.setPhysicalSize(5760, 6336);
        s.setRanges(0, 100, 0, 110);
        s.setFlags(0, 0, 0, 0, 1);
        break;
    case 7:
        setLine(3, "1/(1+e^-2.2x)", 0xFF0080, kThick);
        setLine(0, "1/(1+e^-1.9x)", red, kThick);
        setLine(1, "1/(1+e^-2.0x)", 0x8000FF, kThick);
        setLine(2, "1/(1+e^-2.1x)", 0xFF00FF, kThick);
        s.setPhysicalSize(8640, 5760);
        s.setRanges(-4, 4, 0, 1);
        break;
    case 8:
        // Partial sums of the sine series; the denominators are 3!, 5!, 7! and 9!.
        setLine(3, "x - (x^3)/6 + (x^5)/120 - (x^7)/5040 + (x^9)/362880", 0x0505F0, kNormal);
        setLine(0, "sin(x)", 0x000000, kThick);
        setLine(1, "x - (x^3)/6 + (x^5)/120", darkBlue, kNormal);
        setLine(2, "x - (x^3)/6 + (x^5)/120 - (x^7)/5040", green, kNormal);
        s.setPhysicalSize(8640, 5760);
        s.setRanges(-8, 8, -3, 3);
        s.setUnits(MGraphSettings::kRadianUnits, MGraphSettings::kDecimalUnits);
        break;
    default:
        setLine(3, "(2/3)(x-1)", darkBlue, kThick);
        // The three triangles share the corners (4, 2) and (7, 4). Their long sides run from (1,
        // 0) to (10, 6) with slope 2/3, along the line set above.
        setLine(0, "triangle(1, 0, 1, 2,   4, 2)", 0x0505F0, kThick);
        setLine(1, "triangle(4, 2, 4, 4,   7, 4)", 0x0505F0, kThick);
        setLine(2, "triangle(7, 4, 7, 6, 10, 6)", 0x0505F0, kThick);
        s.setPhysicalSize(7200, 6192);
        s.setRanges(-2, 12, -4, 8);
        s.setFlags(1, 1, 1, 1, 1);
        break;
    }
}

void MGraphDialog::on_actionSimple_example_triggered()
{
    resetForExample();
    fillSimpleExample(pickExample(kSimpleExamples, g_lastSimple, 0));
    showExample();
}

void MGraphDialog::on_actionAdvanced_example_triggered()
{
    // The newer slot is 0 only until the first pick, so from the second pick on number 6 can come
    // up.
    resetForExample();
    // No advanced example shown yet: the first is never number 6.
    const int refused = g_lastAdvanced[1] == 0 ? kNotFirstAdvanced : 0;
    fillAdvancedExample(pickExample(kAdvancedExamples, g_lastAdvanced, refused));
    showExample();
}

void MGraphDialog::on_actionHelp_triggered()
{
    openHelpPage(4);
}

void MGraphDialog::keyPressEvent(QKeyEvent* event)
{
    // Unlike QDialog, QMainWindow does not close on Esc by itself. Other keys go on to the base
    // class.
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QMainWindow::keyPressEvent(event);
}
