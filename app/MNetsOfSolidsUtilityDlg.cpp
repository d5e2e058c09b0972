/*
 * Runs the tool's form along two routes that share the netOf overloads. On the random route the
 * edits hold counts, which are read through countOf, decide whether Print is enabled and size the
 * batch of nets. On the typed route a row's button asks for measurements, checks them, builds the
 * solid on the stack, turns it into a net and hands that to printAndDelete, which owns it from
 * then on. A cancelled question or a refused value ends the typed route before a net is made.
 */
#include "MNetsOfSolidsUtilityDlg.h"

#include "FigureHelpers.h"
#include "MApplicationRecord.h"
#include "MCone.h"
#include "MCylinder.h"
#include "MDimensionsDlg.h"
#include "MPolygonPrismEx.h"
#include "MPolygonPyramidEx.h"
#include "MPrompter.h"
#include "MRectangularPrismEx.h"
#include "MRectangularPyramidEx.h"
#include "MShape.h"
#include "MTriangularPrismEx.h"
#include "MTriangularPyramidEx.h"
#include "ui_MNetsOfSolidsUtilityDlg.h"

#include <QFontMetrics>
#include <QIntValidator>
#include <QLineEdit>

#include <memory>

namespace {

// The counts the edits allow. An edit keeps an intermediate text such as "99" that its validator
// would refuse at the end, so the counts are held to the range when read.
const int kMaxCount = 30;

// What the dimensions dialog gave after "Print".
struct Readings
{
    // Filled by row, so with a count in the first row the lengths that matter start at index 1.
    double length[4] = {0, 0, 0, 0};
    int count = 0;
};

// Asks for up to four measurements by name (an empty name hides a row); false when cancelled.
bool askDimensions(QWidget* tool, bool firstIsCount, const QString& name1, const QString& name2,
                   const QString& name3, const QString& name4, Readings& out)
{
    // All rows are read after the dialog is accepted, hidden ones too; a cancelled dialog leaves
    // the readings as they were.
    MDimensionsDlg dialog(tool, firstIsCount, name1, name2, name3, name4);
    if (!MPrompter::current()->runDialog(&dialog))
        return false;
    out.length[0] = dialog.lengthFromMeasurement1();
    out.length[1] = dialog.lengthFromMeasurement2();
    out.length[2] = dialog.lengthFromMeasurement3();
    out.length[3] = dialog.lengthFromMeasurement4();
    out.count = dialog.countFromMeasurement1();
    return true;
}

} // namespace

// The label template has an empty text and is shared by all nets the tool makes, which is why they
// print without labels.
MNetsOfSolidsUtilityDlg::MNetsOfSolidsUtilityDlg(QWidget* parent)
    : MFixedSizeDialog(parent), labelTemplate(MPoint(0, 0), MLabel::Centred, CString()),
      ui(new Ui::MNetsOfSolidsUtilityDlg)
{
    ui->setupUi(this);

    // The edits are sized from one of them, so setupUi must already have run. The width is that of
    // six letters "x" in the edit's own font, which follows the user's font size.
    const int h = ui->triangularPrism->sizeHint().height();
    const int w =
        QFontMetrics(ui->triangularPrism->font()).horizontalAdvance(QStringLiteral("xxxxxx"));
    // One validator serves all the edits and belongs to the dialog, so it lasts as long as they
    // do.
    auto* counts = new QIntValidator(0, kMaxCount, this);
    // Finds the edits by type, so one added to the form is set up here without further work. The
    // list in totalRandomCount is written by hand and has to be extended separately.
    for (QLineEdit* edit : findChildren<QLineEdit*>()) {
        edit->setMinimumSize(w, h);
        edit->setMaximumSize(w, h);
        edit->setValidator(counts);
        edit->setText(QStringLiteral("0"));
        // textEdited fires for typing and not for setText, so only the user's own changes reach
        // the slot.
        connect(edit, &QLineEdit::textEdited, this, &MNetsOfSolidsUtilityDlg::on_any_textEdited);
    }
    // Rows 8 and 16, the polygon prism and pyramid, have no count.
    for (int row = 1; row <= 18; ++row) {
        if (row == 8 || row == 16)
            continue;
        // An empty grid cell gives null, so the item is tested before it is aligned.
        if (QLayoutItem* item = ui->gridLayout->itemAtPosition(row, 1))
            item->setAlignment(Qt::AlignHCenter);
    }
    // All counts start at 0 and no edit signal has fired, so the button's state is set directly to
    // match.
    ui->pushButtonPrint->setEnabled(false);
}

MNetsOfSolidsUtilityDlg::~MNetsOfSolidsUtilityDlg()
{
    // Frees only the structure of pointers; the widgets themselves are children of the dialog and
    // go with it.
    delete ui;
}

// Adds up the 16 counts as countOf reads them, so the result lies between 0 and 16 x 30 = 480. It
// sizes the array in makeRandomNets, and both must go through countOf or the sum and the slots
// would disagree.
int MNetsOfSolidsUtilityDlg::totalRandomCount() const
{
    const QLineEdit* const edits[] = {ui->triangularPrism,   ui->cube,
                                      ui->rectangularPrism,  ui->pentagonalPrism,
                                      ui->hexagonalPrism,    ui->heptagonalPrism,
                                      ui->octagonalPrism,    ui->triangularPyramid,
                                      ui->squarePyramid,     ui->rectangularPyramid,
                                      ui->pentagonalPyramid, ui->hexagonalPyramid,
                                      ui->heptagonalPyramid, ui->octagonalPyramid,
                                      ui->cylinder,          ui->cone};
    int total = 0;
    for (const QLineEdit* edit : edits)
        total += countOf(*edit);
    return total;
}

// Never fails: " 7 " gives 7, "99" gives 30, and an empty or non-numeric text gives 0.
int MNetsOfSolidsUtilityDlg::countOf(const QLineEdit& edit)
{
    bool ok = false;
    const int count = edit.text().trimmed().toInt(&ok, 10);
    return ok ? qBound(0, count, kMaxCount) : 0;
}

void MNetsOfSolidsUtilityDlg::on_any_textEdited(const QString&)
{
    // The total is taken afresh rather than from the edited text, as clearing one row must not
    // disable Print while another still has a count.
    ui->pushButtonPrint->setEnabled(totalRandomCount() > 0);
}

// Shows one message with an OK button and returns; the caller must still stop by itself.
void MNetsOfSolidsUtilityDlg::refuse(const QString& text)
{
    MPrompter::current()->message(this, QMessageBox::Information,
                                  applicationRecord().m_programInfo.m_displayName, text,
                                  QMessageBox::Ok, QMessageBox::NoButton);
}

// Takes ownership of the net and deletes it on return, whether it was printed or the print dialog
// was cancelled. A null net is accepted and opens no print dialog.
void MNetsOfSolidsUtilityDlg::printAndDelete(MShape* net)
{
    std::unique_ptr<MShape> owned(net);
    if (owned)
        printNet(owned.get());
}

// Asks for one to three lengths and returns true only when the named ones are above zero. An empty
// name hides its row and exempts it from the check. On false the array may be untouched or hold
// refused values, so callers read it only after true.
bool MNetsOfSolidsUtilityDlg::askLengths(const QString& name1, const QString& name2,
                                         const QString& name3, const QString& zeroMessage,
                                         double lengths[3])
{
    Readings r;
    if (!askDimensions(this, false, name1, name2, name3, QString(), r))
        return false;
    const QString names[3] = {name1, name2, name3};
    for (int i = 0; i < 3; ++i)
        lengths[i] = r.length[i];
    for (int i = 0; i < 3; ++i) {
        // Written as "not above zero" so that a negative value or a NaN is refused along with
        // zero.
        if (!names[i].isEmpty() && !(lengths[i] > 0)) {
            refuse(zeroMessage);
            return false;
        }
    }
    return true;
}

// ---- Nets of the solids, with empty label templates ----

MShape* MNetsOfSolidsUtilityDlg::netOf(const MTriangularPrismEx& solid) const
{
    // Like the other overloads, it returns a net that the caller must delete: the random route
    // keeps it in a unique_ptr and the typed route passes it to printAndDelete.
    return solid.makeNet(labelTemplate, labelTemplate, labelTemplate, labelTemplate, labelTemplate,
                         0, nullptr);
}

MShape* MNetsOfSolidsUtilityDlg::netOf(const MRectangularPrismEx& solid) const
{
    return solid.makeNet(labelTemplate, labelTemplate, labelTemplate, 0, nullptr);
}

MShape* MNetsOfSolidsUtilityDlg::netOf(const MPolygonPrismEx& solid) const
{
    return solid.makeNet(labelTemplate, labelTemplate, labelTemplate, 0, nullptr);
}

MShape* MNetsOfSolidsUtilityDlg::netOf(const MTriangularPyramidEx& solid) const
{
    return solid.makeNet(labelTemplate, labelTemplate, labelTemplate, labelTemplate, labelTemplate,
                         labelTemplate, labelTemplate, 0, nullptr);
}

// The only overload that leaves the layout to its caller: 0 for typed measurements, 1 for random
// nets.
MShape* MNetsOfSolidsUtilityDlg::netOf(const MRectangularPyramidEx& solid, int layout) const
{
    return solid.makeNet(labelTemplate, labelTemplate, labelTemplate, labelTemplate, layout,
                         nullptr);
}

// The number before the null pointer is 1 here, where the prisms, the cylinder and the cone pass
// 0. Typed and random pyramids both come through this overload, so they agree.
MShape* MNetsOfSolidsUtilityDlg::netOf(const MPolygonPyramidEx& solid) const
{
    return solid.makeNet(labelTemplate, labelTemplate, labelTemplate, 1, nullptr);
}

MShape* MNetsOfSolidsUtilityDlg::netOf(const MCylinder& solid) const
{
    return solid.makeNet(labelTemplate, labelTemplate, labelTemplate, 0, nullptr);
}

MShape* MNetsOfSolidsUtilityDlg::netOf(const MCone& solid) const
{
    return solid.makeNet(labelTemplate, labelTemplate, labelTemplate, 0, nullptr);
}

// ---- Typed measurements ("Go") ----
// Each row asks for its measurements, checks them in order, and on the first failure shows its
// message and prints nothing. The tool stays open either way.

void MNetsOfSolidsUtilityDlg::specifyTriangleSolid(bool pyramid)
{
    // Serves both the prism and the pyramid, which take the same four measurements and the same
    // checks; the flag matters only when the solid is built.
    Readings r;
    if (!askDimensions(this, false, tr("Base Side 1"), tr("Base Side 2"), tr("Base Side 3"),
                       tr("Height"), r))
        return;
    const double s1 = r.length[0], s2 = r.length[1], s3 = r.length[2], height = r.length[3];
    // Sides 3, 4, 8 are refused as no triangle, whatever the height. Sides 3, 4, 5 with height 0
    // do form one, so the message about zero is shown.
    if (!(height > 0 && s1 > 0 && s2 > 0 && s3 > 0 && isTriangle(s1, s2, s3))) {
        // The sides alone decide which: a zero side never forms a triangle.
        refuse(isTriangle(s1, s2, s3) ? tr("You can't use a measurement of zero.")
                                      : tr("Those side lengths can't form a triangle."));
        return;
    }
    if (pyramid) {
        const MTriangularPyramidEx solid(s1, s2, s3, height, CString());
        printAndDelete(netOf(solid));
    } else {
        const MTriangularPrismEx solid(s1, s2, s3, height, CString());
        printAndDelete(netOf(solid));
    }
}

void MNetsOfSolidsUtilityDlg::on_pushButtonTriangularPrism_clicked()
{
    specifyTriangleSolid(false);
}

void MNetsOfSolidsUtilityDlg::on_pushButtonCube_clicked()
{
    double lengths[3];
    // Two empty names leave a single row, so only lengths[0] carries a measurement and it serves
    // for all three edges.
    if (!askLengths(tr("Edge Length"), QString(), QString(),
                    tr("You can't use an edge length of zero."), lengths))
        return;
    const double edge = lengths[0];
    const MRectangularPrismEx solid(edge, edge, edge, CString());
    printAndDelete(netOf(solid));
}

void MNetsOfSolidsUtilityDlg::on_pushButtonRectangularPrism_clicked()
{
    double lengths[3];
    if (!askLengths(tr("Length"), tr("Width"), tr("Height"),
                    tr("You can't use a measurement of zero."), lengths))
        return;
    // The array follows the order of the names in the question, so changing that order means
    // changing these indexes too.
    const double length = lengths[0], width = lengths[1], height = lengths[2];
    const MRectangularPrismEx solid(length, width, height, CString());
    printAndDelete(netOf(solid));
}

// Shared by the buttons for 5, 6, 7 and 8 sides, whose count is fixed by the button and needs no
// check. The prism with a free number of sides has its own slot because its first row is a count.
void MNetsOfSolidsUtilityDlg::specifyRegularPrism(int sides)
{
    double lengths[3];
    if (!askLengths(tr("Edge Length"), tr("Height"), QString(),
                    tr("You can't use a measurement of zero."), lengths))
        return;
    const double edge = lengths[0], height = lengths[1];
    const MPolygonPrismEx solid(sides, edge, height, CString());
    printAndDelete(netOf(solid));
}

void MNetsOfSolidsUtilityDlg::on_pushButtonPentagonalPrism_clicked()
{
    specifyRegularPrism(5);
}

void MNetsOfSolidsUtilityDlg::on_pushButtonHexagonalPrism_clicked()
{
    specifyRegularPrism(6);
}

void MNetsOfSolidsUtilityDlg::on_pushButtonHeptagonalPrism_clicked()
{
    specifyRegularPrism(7);
}

void MNetsOfSolidsUtilityDlg::on_pushButtonOctagonalPrism_clicked()
{
    specifyRegularPrism(8);
}

void MNetsOfSolidsUtilityDlg::on_pushButtonPolygonPrism_clicked()
{
    Readings r;
    // The true flag makes the first row a count, which is why askLengths, made for lengths only,
    // is not used here.
    if (!askDimensions(this, true, tr("Number of Sides"), tr("Base Edge Length"), tr("Height"),
                       QString(), r))
        return;
    const int sides = r.count;
    const double edge = r.length[1], height = r.length[2];
    // The sides are checked first: 2 sides with an edge of 0 gets the message about sides, and the
    // zero is only reported once the count is right.
    if (sides < 3) {
        refuse(tr("The polygonal base must have at least 3 sides."));
        return;
    }
    if (!(edge > 0 && height > 0)) {
        refuse(tr("You can't use a measurement of zero."));
        return;
    }
    const MPolygonPrismEx solid(sides, edge, height, CString());
    printAndDelete(netOf(solid));
}

void MNetsOfSolidsUtilityDlg::on_pushButtonTriangularPyramid_clicked()
{
    // The flag picks the pyramid; the prism's button calls the same method with false.
    specifyTriangleSolid(true);
}

void MNetsOfSolidsUtilityDlg::on_pushButtonSquarePyramid_clicked()
{
    double lengths[3];
    if (!askLengths(tr("Base Edge Length"), tr("Height"), QString(),
                    tr("You can't use a measurement of zero."), lengths))
        return;
    const double edge = lengths[0], height = lengths[1];
    const MRectangularPyramidEx solid(edge, edge, height, CString());
    // Layout 0, unlike the random square pyramid. The base edge is passed twice because the solid
    // is a rectangular pyramid with equal sides.
    printAndDelete(netOf(solid, 0));
}

void MNetsOfSolidsUtilityDlg::on_pushButtonRectangularPyramid_clicked()
{
    double lengths[3];
    if (!askLengths(tr("Base Length"), tr("Base Width"), tr("Height"),
                    tr("You can't use a measurement of zero."), lengths))
        return;
    const double length = lengths[0], width = lengths[1], height = lengths[2];
    const MRectangularPyramidEx solid(length, width, height, CString());
    printAndDelete(netOf(solid, 0));
}

// The pyramid's counterpart of specifyRegularPrism, with the same checks and another name for the
// edge in the question.
void MNetsOfSolidsUtilityDlg::specifyRegularPyramid(int sides)
{
    double lengths[3];
    if (!askLengths(tr("Base Edge Length"), tr("Height"), QString(),
                    tr("You can't use a measurement of zero."), lengths))
        return;
    const double edge = lengths[0], height = lengths[1];
    const MPolygonPyramidEx solid(sides, edge, height, CString());
    printAndDelete(netOf(solid));
}

void MNetsOfSolidsUtilityDlg::on_pushButtonPentagonalPyramid_clicked()
{
    specifyRegularPyramid(5);
}

void MNetsOfSolidsUtilityDlg::on_pushButtonHexagonalPyramid_clicked()
{
    specifyRegularPyramid(6);
}

void MNetsOfSolidsUtilityDlg::on_pushButtonHeptagonalPyramid_clicked()
{
    specifyRegularPyramid(7);
}

void MNetsOfSolidsUtilityDlg::on_pushButtonOctagonalPyramid_clicked()
{
    specifyRegularPyramid(8);
}

void MNetsOfSolidsUtilityDlg::on_pushButtonPolygonPyramid_clicked()
{
    Readings r;
    if (!askDimensions(this, true, tr("Number of Sides"), tr("Base Edge Length"), tr("Height"),
                       QString(), r))
        return;
    // The count comes from the first row, so the edge and the height are at indexes 1 and 2, as
    // for the polygon prism.
    const int sides = r.count;
    const double edge = r.length[1], height = r.length[2];
    // Unlike the prism, a side count below 3 gets the same message as a zero measurement.
    if (!(sides >= 3 && edge > 0 && height > 0)) {
        refuse(tr("You can't use a measurement of zero."));
        return;
    }
    const MPolygonPyramidEx solid(sides, edge, height, CString());
    printAndDelete(netOf(solid));
}

void MNetsOfSolidsUtilityDlg::on_pushButtonCylinder_clicked()
{
    double lengths[3];
    if (!askLengths(tr("Radius"), tr("Height"), QString(),
                    tr("You can't use a measurement of zero."), lengths))
        return;
    // The user is asked for the radius first but the constructor takes the height first. The names
    // keep the two apart, as the compiler would accept them either way round.
    const double radius = lengths[0], height = lengths[1];
    // View angle 0: the cylinder picks its own.
    const MCylinder solid(height, radius, 0, CString());
    printAndDelete(netOf(solid));
}

void MNetsOfSolidsUtilityDlg::on_pushButtonCone_clicked()
{
    double lengths[3];
    if (!askLengths(tr("Radius"), tr("Height"), QString(),
                    tr("You can't use a measurement of zero."), lengths))
        return;
    const double radius = lengths[0], height = lengths[1];
    // Height before radius again, with the same third argument of 0 as the random cone.
    const MCone solid(height, radius, 0, CString());
    printAndDelete(netOf(solid));
}

// The typed route never closes the tool, so several solids can be printed in turn; it closes here
// or at the end of a random print run.
void MNetsOfSolidsUtilityDlg::on_pushButtonClose_clicked()
{
    close();
}
