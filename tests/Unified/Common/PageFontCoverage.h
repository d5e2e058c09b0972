// Which faces Qt draws a run of text in: the check that every glyph of a run comes from the page
// fonts of its family, glyph fallback included, and none is the missing-glyph box.
#pragma once

#include "Fonts.h"
#include "MPageFonts.h"

#include <QGlyphRun>
#include <QRawFont>
#include <QStringList>
#include <QTextLayout>

#include <optional>

// The first Windows (UTF-16BE) record of the name in a face's naming table; empty when it has
// none. Qt reports a run's face by the family it was asked for, so the face's own table tells
// which file the glyphs come from.
inline QString faceName(const QRawFont& face, quint16 nameId)
{
    const QByteArray table = face.fontTable("name");
    const auto u16 = [&](int at) {
        return at + 2 <= table.size()
                   ? quint16((uchar(table.at(at)) << 8) | uchar(table.at(at + 1)))
                   : quint16(0);
    };
    const int count = u16(2);
    const int storage = u16(4);
    for (int i = 0; i < count; ++i) {
        const int at = 6 + 12 * i;
        if (u16(at) != 3 || u16(at + 6) != nameId)
            continue;
        const int length = u16(at + 8);
        const int offset = storage + u16(at + 10);
        if (offset + length > table.size())
            return QString();
        QString name;
        for (int c = 0; c + 1 < length; c += 2)
            name += QChar(u16(offset + c));
        return name;
    }
    return QString();
}

inline QString faceFamily(const QRawFont& face)
{
    return faceName(face, 1);
}

inline QString facePostScriptName(const QRawFont& face)
{
    return faceName(face, 6);
}

// The faces of the page-font list a drawing font names: the shipped serif or sans list.
inline bool isPageFontList(const QFont& drawing)
{
    const MPageFonts::Families& shipped = MPageFonts::shipped();
    return !drawing.families().isEmpty() &&
           (drawing.families() == shipped.serif || drawing.families() == shipped.sans);
}

// The characters of a run (text in font, as drawTextRun is given them) that Qt does not draw from
// a face of the run's page-font list, or draws as the missing glyph, each as
// "U+XXXX from FACE"; empty when every glyph comes from the list.
inline QStringList charactersOutsidePageFonts(const QFont& font, const QString& text)
{
    const QFont drawing = fontForDrawing(font);
    const QString drawn = textForDrawing(font, text);
    QTextLayout layout(drawn, drawing);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();
    QStringList faults;
    if (!line.isValid())
        return faults;
    // The face of the first glyph run at fault among the characters from..from+length.
    const auto fault = [&](int from, int length) -> std::optional<QString> {
        for (const QGlyphRun& run : line.glyphRuns(from, length)) {
            const QString face = faceFamily(run.rawFont());
            if (!drawing.families().contains(face) || run.glyphIndexes().contains(0))
                return face;
        }
        return std::nullopt;
    };
    if (!fault(-1, -1))
        return faults;
    // Only then character by character, to name the ones at fault.
    for (int i = 0; i < drawn.size(); ++i) {
        if (const std::optional<QString> face = fault(i, 1))
            faults << QStringLiteral("U+%1 from %2")
                          .arg(drawn.at(i).unicode(), 4, 16, QLatin1Char('0'))
                          .arg(face->isEmpty() ? QStringLiteral("no face") : *face);
    }
    return faults;
}
