// A style that shows menu icons larger than the platform's small-icon size.
#pragma once

#include <QProxyStyle>

// Answers the small-icon-size metric with its stored size and passes every other question to the
// style it wraps (the application's style when none is given). The custom-question options
// dialog gives it to its menus; it does not own the menus and is not owned by them.
class MBiggerIconProxyStyle : public QProxyStyle
{
    Q_OBJECT

public:
    explicit MBiggerIconProxyStyle(int iconSize, QStyle* base = nullptr);

    int iconSize() const { return m_iconSize; }

    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;

private:
    int m_iconSize;
};
