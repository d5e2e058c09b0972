// How a figure element looks: colour with alpha, line width and the packed line-style code, turned
// into the pen and brush every primitive paints with.
#pragma once

#include "CObject.h"
#include "CString.h"

#include <QBrush>
#include <QColor>
#include <QPen>

#include <optional>

// Every figure element embeds one; shapes copy theirs to their children and generators set
// colours, widths and patterns to mark work lines, answers and auxiliary lines. Pen widths are
// scaled by the line-thickness preference (MFigurePreferences) when the pen is made.
//
// Line-style code: bits 0-3 dash pattern (0 solid, 1 dash, 2 dot, 3 dash-dot, 4 dash-dot-dot,
// 7 big dash), bits 8-11 cap (0 round, 1 square, 2 flat), bits 12-15 join (0 round, 1 bevel,
// 2 miter). Colours pass as ints 0x00BBGGRR (red in the low byte); alpha travels separately.
//
// The pen and brush are caches that painting updates, so they are mutable: a style is used by
// one thread at a time, like the element that holds it.
class MElementStyle : public CObject
{
    M_DECLARE_SERIAL(MElementStyle)

public:
    MElementStyle();
    // The line style goes through setLineStyle; alpha is 255.
    MElementStyle(int rgb, int width, int lineStyle);
    MElementStyle(const MElementStyle& other);
    MElementStyle& operator=(const MElementStyle& other);
    ~MElementStyle() override;

    // int32 schema 2, int32 colour 0x00BBGGRR, int32 width, int32 line-style code, int32 alpha
    // (schema 2 on). Schema 1 loads opaque; the cached pen and brush are not saved.
    void serialize(CArchive& ar) override;

    // Black, opaque, width 10, code 0x2000 (solid, round cap, miter join), a solid pen and brush
    // in the colour.
    void setDefaults();
    // A bare pattern (0, 1, 2, 3, 4 or 7) gets a flat cap and a miter join (0x2200 added); -1 is
    // 0x2000; anything else is taken as a full code.
    MElementStyle& setLineStyle(int code);
    MElementStyle& setColor(int rgb, int alpha = 255);
    MElementStyle& setWidth(int width);
    // width = roundToInt(width * factor), halves away from zero.
    MElementStyle& scaleWidth(double factor);

    int width() const { return m_width; }
    int lineStyle() const { return m_lineStyle; }
    const QColor& color() const { return m_color; }
    // 0x00BBGGRR, without alpha.
    int colorRef() const;

    // Colour (alpha included), width and code; the cached pen and brush do not count.
    bool isEqual(const MElementStyle& other) const;
    bool isNotEqual(const MElementStyle& other) const { return !isEqual(other); }

    // The cached pen brought up to date and copied: width (widthOverride when above 0, else the
    // style's width) times the line-thickness factor, truncated; colour; pattern, cap and join
    // from the code. A field of the code with no meaning leaves what an earlier call put into the
    // cached pen, and a square cap on a dashed or dotted line is drawn flat.
    QPen pen(int widthOverride) const;
    // The cached brush in the style's colour.
    QBrush brush() const;

    // Debug texts: "Black", ... or "RGBA(r, g, b, a)"; "Dash-Flat-Miter"; "10 x Black x
    // Solid-Round-Miter".
    CString colorName() const;
    CString lineStyleName() const;
    CString describe() const;

    // The four roles generators mark figure lines with; MGeometryElement::describe recognises
    // them by comparison.
    static MElementStyle workStyle();      // 0xFF3232, width 10, dashed
    static MElementStyle arcStyle();       // 0xFF3232, width 10, solid
    static MElementStyle answerStyle();    // 0xC8, width 15, solid
    static MElementStyle auxiliaryStyle(); // 0xFA2D2D, width 10, solid

private:
    QColor m_color;
    int m_width = 10;
    int m_lineStyle = 0x2000;
    // Made by the first pen() and brush() as setDefaults would make them: a new QPen touches
    // state all threads share (see the constructor).
    mutable std::optional<QPen> m_pen;
    mutable std::optional<QBrush> m_brush;
};
