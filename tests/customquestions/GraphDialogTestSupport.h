// What the graph dialog tests share: typing into element lines, reading the lines a preview
// shows, finding a drawn colour in the rendered preview, and the size unit store.
#pragma once

#include "ArchiveTestSupport.h"

#include "CString.h"
#include "MGeometryGraph.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MPrintableWidget.h"
#include "MUserGraphElementListWidget.h"
#include "MUserGraphElementWidget.h"
#include "MVerticalList.h"
#include "ProgramInfo.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QRect>
#include <QSettings>
#include <QTest>
#include <QUrl>

#include <functional>

#include <gtest/gtest.h>
#include <vector>

// Clicks into the line's command field and types the command, key by key.
inline void typeCommand(MUserGraphElementListWidget* list, int line, const char* command)
{
    QLineEdit* field = list->lines().at(line)->textField();
    QTest::mouseClick(field, Qt::LeftButton);
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Delete);
    QTest::keyClicks(field, command);
}

// What one line of a preview shows: its text, or the plane it holds (still the preview's).
struct PreviewLine
{
    QString text;
    const MGeometryGraph* plane = nullptr;
};

// The lines of the shown list: one vertical list of lines, or the list itself as one line.
inline std::vector<PreviewLine> previewLines(const MPrintableWidget* preview)
{
    std::vector<PreviewLine> out;
    const auto* shown = dynamic_cast<const MMathList*>(preview->shownObject());
    if (!shown)
        return out;
    const MMathObject* only = shown->count() == 1 ? shown->itemAt(0) : nullptr;
    const auto readLine = [&out](const MMathList& line) {
        PreviewLine read;
        read.plane = dynamic_cast<const MGeometryGraph*>(line.singleShape());
        const MMathObject* item = line.count() == 1 ? line.itemAt(0) : nullptr;
        if (item && item->plainText())
            read.text = item->plainText()->toQString();
        out.push_back(read);
    };
    if (only && only->verticalList()) {
        for (int i = 0; i < only->verticalList()->count(); ++i)
            readLine(*only->verticalList()->line(i, false));
    } else {
        readLine(*shown);
    }
    return out;
}

// The preview's content painted as the preview paints it, on a white image of the size it asks
// for (the widget itself may be cut down by the scroll area around it).
inline QImage renderPreview(MPrintableWidget* preview)
{
    QImage image(preview->sizeHint(), QImage::Format_RGB32);
    image.setDotsPerMeterX(qRound(preview->logicalDpiX() / 0.0254));
    image.setDotsPerMeterY(qRound(preview->logicalDpiY() / 0.0254));
    image.fill(Qt::white);
    QPainter painter(&image);
    preview->drawContent(&painter, false);
    return image;
}

// The box around every pixel of the colour the test looks for; empty when there is none.
inline QRect pixelsWhere(const QImage& image, const std::function<bool(QRgb)>& matches)
{
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (matches(image.pixel(x, y)))
                box |= QRect(x, y, 1, 1);
    return box;
}

// The two element colours: the question's dark blue and the answer's red.
inline bool isDarkBlue(QRgb c)
{
    return qBlue(c) >= 120 && qRed(c) <= 60 && qGreen(c) <= 60;
}
inline bool isRed(QRgb c)
{
    return qRed(c) >= 200 && qGreen(c) <= 90 && qBlue(c) <= 90;
}

// The size unit the graph dialogs remember, in the program's own store.
inline QVariant storedSizeUnits()
{
    return QSettings(ProgramInfo::organisationName(), QCoreApplication::applicationName())
        .value(QStringLiteral("Defaults/MarginUnits"));
}
inline void storeSizeUnits(const QVariant& value)
{
    QSettings store(ProgramInfo::organisationName(), QCoreApplication::applicationName());
    if (value.isValid())
        store.setValue(QStringLiteral("Defaults/MarginUnits"), value);
    else
        store.remove(QStringLiteral("Defaults/MarginUnits"));
}

// A graph dialog under test: its children found by name, a button clicked, and the remembered
// size unit forgotten before and after.
template <typename Dialog> class GraphDialogTest : public ::testing::Test
{
protected:
    void SetUp() override { storeSizeUnits(QVariant()); }
    void TearDown() override { storeSizeUnits(QVariant()); }

    template <typename W> W* child(const char* name)
    {
        W* found = dlg.template findChild<W*>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    void click(const char* name)
    {
        QTest::mouseClick(child<QAbstractButton>(name), Qt::LeftButton);
    }

    Dialog dlg;
};

// Takes the help page a dialog opens, in place of the browser.
class OpenedPages : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> urls;

public slots:
    void open(const QUrl& url) { urls.append(url); }
};
