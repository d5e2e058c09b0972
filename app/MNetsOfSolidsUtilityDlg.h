// The nets-of-solids tool of the "Utilities" menu: prints nets of solids, one per page, either
// many with random measurements or one from measurements the teacher types.
#pragma once

#include "MFixedSizeDialog.h"
#include "MLabel.h"

#include <QSize>

class MCone;
class MCylinder;
class MPolygonPrismEx;
class MPolygonPyramidEx;
class MRectangularPrismEx;
class MRectangularPyramidEx;
class MShape;
class MTriangularPrismEx;
class MTriangularPyramidEx;
class QLineEdit;
class QPainter;
class QPrinter;

namespace Ui {
class MNetsOfSolidsUtilityDlg;
}

// Owns its designer form; the main window builds it, runs it modally and destroys it. Every net,
// solid and triangle lives only inside the slot that made it. The print dialog, the dimensions
// dialog and the message boxes are reached through MPrompter::current(), so tests drive the tool
// without anything modal. The solids come from the engine (their makeNet), always with empty
// label templates, so the printed nets carry no labels.
//
// Files: this one holds the form, the counts and the "Go" slots with their checks;
// MNetsOfSolidsRandomNets.cpp the sixteen random makers; MNetsOfSolidsPrinting.cpp the pages.
class MNetsOfSolidsUtilityDlg : public MFixedSizeDialog
{
    Q_OBJECT

public:
    explicit MNetsOfSolidsUtilityDlg(QWidget* parent);
    ~MNetsOfSolidsUtilityDlg() override;

    // The sum of the sixteen counts; a text that does not convert counts 0 and each count is held
    // to the edits' range 0 .. 30.
    int totalRandomCount() const;
    // A new array of totalRandomCount nets in the print order (triangular prism ... octagonal
    // pyramid, then cone before cylinder); the caller deletes every net, then the array. Null
    // when the total is below 1. A slot is null only when its solid gave no net.
    MShape** makeRandomNets();
    // Asks for a printer and prints the net on one page at true size, turned and reduced only
    // when it does not fit, with "*Scaled*" in the corner when reduced. Does not take the net.
    void printNet(MShape* net);

    void specifyRegularPrism(int sides);
    void specifyRegularPyramid(int sides);

    MShape* randomTriangularPrismNet();
    MShape* randomCubeNet();
    MShape* randomRectangularPrismNet();
    MShape* randomPentagonalPrismNet();
    MShape* randomHexagonalPrismNet();
    MShape* randomHeptagonalPrismNet();
    MShape* randomOctagonalPrismNet();
    MShape* randomTriangularPyramidNet();
    MShape* randomSquarePyramidNet();
    MShape* randomRectangularPyramidNet();
    MShape* randomPentagonalPyramidNet();
    MShape* randomHexagonalPyramidNet();
    MShape* randomHeptagonalPyramidNet();
    MShape* randomOctagonalPyramidNet();
    MShape* randomConeNet();
    MShape* randomCylinderNet();

    // One page of a net on a painter set up in drawing units (origin at the printable area's
    // top-left corner, y up), the printable area printable in drawing units: the net is turned
    // and scaled into the area less half an inch each way (enlarged too unless shrinkOnly) and
    // centred. With shrinkOnly, "*Scaled*" is written in the top-left corner when the net had to
    // be reduced. Returns whether the net was scaled. Printing and tests (on a PDF writer) share
    // it.
    static bool paintNetPage(QPainter& painter, const QSize& printable, MShape& net,
                             bool shrinkOnly);
    // The printer's printable area in drawing units, halves rounded away from zero.
    static QSize printableSize(const QPrinter& printer);

    Ui::MNetsOfSolidsUtilityDlg& form() { return *ui; }

public slots:
    void on_any_textEdited(const QString& text);
    void on_pushButtonTriangularPrism_clicked();
    void on_pushButtonCube_clicked();
    void on_pushButtonRectangularPrism_clicked();
    void on_pushButtonPentagonalPrism_clicked();
    void on_pushButtonHexagonalPrism_clicked();
    void on_pushButtonHeptagonalPrism_clicked();
    void on_pushButtonOctagonalPrism_clicked();
    void on_pushButtonPolygonPrism_clicked();
    void on_pushButtonTriangularPyramid_clicked();
    void on_pushButtonSquarePyramid_clicked();
    void on_pushButtonRectangularPyramid_clicked();
    void on_pushButtonPentagonalPyramid_clicked();
    void on_pushButtonHexagonalPyramid_clicked();
    void on_pushButtonHeptagonalPyramid_clicked();
    void on_pushButtonOctagonalPyramid_clicked();
    void on_pushButtonPolygonPyramid_clicked();
    void on_pushButtonCylinder_clicked();
    void on_pushButtonCone_clicked();
    void on_pushButtonClose_clicked();
    void on_pushButtonPrint_clicked();

private:
    // One count edit's number: 0 when the text does not convert, held to the edits' range.
    static int countOf(const QLineEdit& edit);
    // The information box of a refused measurement.
    void refuse(const QString& text);
    // Prints the net and deletes it (null prints nothing).
    void printAndDelete(MShape* net);
    // Asks for the named measurements (an empty name hides a row) into lengths; false when
    // cancelled or, after zeroMessage, when a named one is not above zero.
    bool askLengths(const QString& name1, const QString& name2, const QString& name3,
                    const QString& zeroMessage, double lengths[3]);
    void specifyTriangleSolid(bool pyramid);
    // The net of each solid with this tool's empty label templates and layout; the rectangular
    // pyramid's layout differs between typed (0, a cross) and random (1, a fan) nets.
    MShape* netOf(const MTriangularPrismEx& solid) const;
    MShape* netOf(const MRectangularPrismEx& solid) const;
    MShape* netOf(const MPolygonPrismEx& solid) const;
    MShape* netOf(const MTriangularPyramidEx& solid) const;
    MShape* netOf(const MRectangularPyramidEx& solid, int layout) const;
    MShape* netOf(const MPolygonPyramidEx& solid) const;
    MShape* netOf(const MCylinder& solid) const;
    MShape* netOf(const MCone& solid) const;

    MLabel labelTemplate;
    Ui::MNetsOfSolidsUtilityDlg* ui;
};
