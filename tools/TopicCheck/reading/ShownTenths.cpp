/*
 * Reads an unsigned decimal and snaps it to the nearest tenth, unless it lies too far from one.
 */
#include "ShownTenths.h"

#include <QRegularExpression>

#include <cmath>

bool readTenths(const QString& text, double& value)
{
    static const QRegularExpression form(QStringLiteral("^\\d+(\\.\\d+)?$"));
    if (!form.match(text).hasMatch())
        return false;
    const double tenthsCount = text.toDouble() * 10;
    // 9.699999999999999 gives almost 97 and passes; 9.75 gives 97.5, half a step away, and is
    // refused.
    if (std::fabs(tenthsCount - std::round(tenthsCount)) > 1e-6)
        return false;
    value = std::round(tenthsCount) / 10;
    return true;
}
