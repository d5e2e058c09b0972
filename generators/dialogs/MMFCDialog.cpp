/*
 * Carries both directions of the exchange through one path: updateData records the direction in an
 * MDataExchange and hands it to the virtual exchangeData.
 */
#include "MMFCDialog.h"

#include "MDataExchange.h"

MMFCDialog::MMFCDialog(QWidget* parent) : QDialog(parent)
{
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    // Connected during construction, so slots connected to accepted later run after the members
    // have been filled.
    connect(this, &QDialog::accepted, this, &MMFCDialog::onAccepted);
}

void MMFCDialog::updateData(bool toMembers)
{
    MDataExchange dx;
    dx.toMembers = toMembers;
    exchangeData(dx);
}

void MMFCDialog::exchangeData(MDataExchange&) {}

void MMFCDialog::onAccepted()
{
    updateData(true);
}
