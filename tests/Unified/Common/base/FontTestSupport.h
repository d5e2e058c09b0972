// Fixtures the font tests share: the online-export flag for one test, and a text font by size.
#pragma once

#include "Fonts.h"

#include <QFont>
#include <QString>

// Sets the online-export flag for one test and always clears it again.
class OnlineExport
{
public:
    OnlineExport() { onlineExportFlag = true; }
    ~OnlineExport() { onlineExportFlag = false; }
    OnlineExport(const OnlineExport&) = delete;
    OnlineExport& operator=(const OnlineExport&) = delete;
};

inline QFont textFont(int pixelSize)
{
    QFont font(QStringLiteral("Times New Roman"));
    font.setPixelSize(pixelSize);
    return font;
}
