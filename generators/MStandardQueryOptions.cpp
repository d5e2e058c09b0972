/*
 * Exchanges the quantity and answer format between controls and fields; the radio button must be
 * found by name before its group is exchanged.
 */
#include "MStandardQueryOptions.h"

#include "MDataExchange.h"

#include <QRadioButton>

MStandardQueryOptions::MStandardQueryOptions(QWidget* parent) : MQueryOptions(parent) {}

void MStandardQueryOptions::exchangeData(MDataExchange& dx)
{
    if (!freeResponseButton)
        freeResponseButton = findChild<QRadioButton*>(QStringLiteral("freeResponse"));
    MQueryOptions::exchangeData(dx);
    exchangeLineEditInt(dx, quantityEdit, quantity);
    exchangeRadioIndex(dx, freeResponseButton, answerFormatIndex);
}
