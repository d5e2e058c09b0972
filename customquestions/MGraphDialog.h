// The graphing and graph-paper window of the "Utilities" menu: a coordinate plane with any number
// of typed graph commands (or none, for blank graph paper), previewed live and printed one graph
// centred on a page or as many copies as fit on one page.
#pragma once

#include "MGraphSettings.h"

#include <QMainWindow>
#include <QRectF>
#include <QSize>

class MExtent;
class MMathList;
class QKeyEvent;
class QPainter;

namespace Ui {
class MGraphDialog;
}

// A stand-alone window that never touches the assignment; several may be open at once. The
// settings record stays attached to the form's eighteen settings widgets for the window's whole
// life; the commands live in the element lines of "graphElements". The size unit shown is read
// from "Defaults/MarginUnits" of the program's settings store when the window opens and written
// back when it goes, so every graph window and dialog opens in the unit last shown. The print
// dialog is run through MPrompter::current(), so tests print to PDF without anything modal.
class MGraphDialog : public QMainWindow
{
    Q_OBJECT

public:
    explicit MGraphDialog(QWidget* parent = nullptr);
    ~MGraphDialog() override;

    Ui::MGraphDialog& form() { return *ui; }
    MGraphSettings& settings() { return m_settings; }

    // Asks for a printer and prints the graph once, centred, or as many copies as fit on one
    // page. Nothing is printed when the print dialog is cancelled.
    void printGraphs(bool asManyAsPossible);

    // A list holding only a new plane with every command of the element lines drawn on it; the
    // lines keep the messages of this drawing.
    MMathList graphList();

    // One page of graphs on a painter set up in drawing units (origin at the paint area's
    // top-left corner, y up); area is the paint area in drawing units. One graph is centred on
    // the area; as many as possible fills a grid of equal cells, each copy centred in its cell,
    // at least one cell each way. Returns the grid as columns x rows (1 x 1 for one graph).
    // Printing and tests (on a PDF writer) share it.
    static QSize paintGraphPage(QPainter& painter, const QSize& area, const MMathList& graph,
                                bool asManyAsPossible);
    // Wider than 8 inches and shorter than 8 inches: printed across a landscape page.
    static bool wantsLandscape(const MExtent& extent);
    // The paint area, in inches, that printing lays the graphs out on: now when it is at least
    // 3 x 3 inches, else first when that is, else 8 x 10 inches at a quarter inch; each fallback
    // is logged as a warning.
    static QRectF choosePaintRect(const QRectF& first, const QRectF& now);
    // The examples each menu entry remembers showing, shared by every graph window, forgotten as
    // in a program just started.
    static void forgetExamplePicks();

public slots:
    void redrawPreview();
    void on_actionPrint_one_graph_triggered();
    void on_actionPrint_as_many_as_possible_triggered();
    void on_actionSimple_example_triggered();
    void on_actionAdvanced_example_triggered();
    void on_actionHelp_triggered();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The settings and every line as before any example.
    void resetForExample();
    // Shows the settings and the lines after an example filled them in.
    void showExample();
    void fillSimpleExample(int number);
    void fillAdvancedExample(int number);
    // Fills line index (adding lines until it exists) with a command, colour and thickness.
    void setLine(int index, const char* command, int colour, double thickness);
    // Size row spin boxes: 0.2 to 90 inches, or the same lengths in centimetres, so switching
    // the unit never cuts a size the other unit could show.

    Ui::MGraphDialog* ui;
    MGraphSettings m_settings;
};
