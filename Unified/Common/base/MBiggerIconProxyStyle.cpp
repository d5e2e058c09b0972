/*
 * The size is fixed at construction and replaces one metric only; the other metrics stay those of
 * the wrapped style.
 */
#include "MBiggerIconProxyStyle.h"

MBiggerIconProxyStyle::MBiggerIconProxyStyle(int iconSize, QStyle* base)
    : QProxyStyle(base), m_iconSize(iconSize)
{
}

int MBiggerIconProxyStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                                       const QWidget* widget) const
{
    if (metric == QStyle::PM_SmallIconSize)
        return m_iconSize;
    return QProxyStyle::pixelMetric(metric, option, widget);
}
