#include "MElementStyle.h"
#include "WideWorkStyle.h"

#include "CArchive.h"
#include "MException.h"
#include "MFigurePreferences.h"
#include "NumericHelpers.h"

#include <QVector>

#include <cmath>

M_IMPLEMENT_SERIAL(MElementStyle, "CObject", 1)

namespace {

const int kPatternMask = 0xF;
const int kCapShift = 8;
const int kJoinShift = 12;

int patternOf(int code)
{
    return code & kPatternMask;
}

int capOf(int code)
{
    return (code >> kCapShift) & 0xF;
}

int joinOf(int code)
{
    return (code >> kJoinShift) & 0xF;
}

// A pen width is never negative; a factor or width that makes no number gives the thinnest pen.
int penWidthFrom(double width)
{
    if (!(width > 0))
        return 0;
    if (width >= 2147483647.0)
        return 2147483647;
    return int(width);
}

struct NamedColor
{
    const char* name;
    int red;
    int green;
    int blue;
};

const NamedColor kNamedColors[] = {
    {"Black", 0, 0, 0},           {"Red", 255, 0, 0},       {"DarkGreen", 0, 170, 0},
    {"Green", 0, 255, 0},         {"Yellow", 253, 242, 3},  {"DarkRed", 240, 5, 5},
    {"VeryDarkRed", 200, 15, 15}, {"Orange", 253, 181, 42}, {"DarkGray", 50, 50, 50},
    {"Gray", 150, 150, 150},      {"DarkBlue", 0, 0, 170},  {"Blue", 0, 0, 255},
    {"White", 255, 255, 255},
};

} // namespace

// The style starts as setDefaults leaves it, without a pen or brush yet: those are made when the
// element is first drawn. A default QPen or QBrush (and every new QPen, whose brush starts as the
// default one) shares one process-wide instance whose reference count every thread making
// figures would raise and drop for each element; that one count, bounced between the cores, cost
// the generation workers more than the figures themselves. And most elements are copies made
// while generators try placements, which take the copied style's pen and brush anyway.
MElementStyle::MElementStyle() : m_color(0, 0, 0, 255) {}

MElementStyle::MElementStyle(int rgb, int width, int lineStyle) : MElementStyle()
{
    setColor(rgb, 255);
    m_width = width;
    setLineStyle(lineStyle);
}

// Every element of a figure holds a style, and figures are copied whole while generators try
// placements, so a copy takes the other's pen and brush as they are rather than making defaults
// first only to overwrite them.
MElementStyle::MElementStyle(const MElementStyle& other)
    : CObject(), m_color(other.m_color), m_width(other.m_width), m_lineStyle(other.m_lineStyle),
      m_pen(other.m_pen), m_brush(other.m_brush)
{
}

MElementStyle& MElementStyle::operator=(const MElementStyle& other)
{
    if (this == &other)
        return *this;
    m_color = other.m_color;
    m_width = other.m_width;
    m_lineStyle = other.m_lineStyle;
    m_pen = other.m_pen;
    m_brush = other.m_brush;
    return *this;
}

MElementStyle::~MElementStyle() = default;

void MElementStyle::serialize(CArchive& ar)
{
    if (ar.isStoring()) {
        ar << qint32(2) << qint32(colorRef()) << qint32(m_width) << qint32(m_lineStyle)
           << qint32(m_color.alpha());
        return;
    }
    qint32 schema = 0;
    ar >> schema;
    if (schema > 2)
        throwLoadingFutureVersion();
    qint32 rgb = 0;
    qint32 width = 0;
    qint32 code = 0;
    ar >> rgb >> width >> code;
    qint32 alpha = 255;
    if (schema >= 2)
        ar >> alpha;
    setColor(rgb, alpha);
    m_width = width;
    m_lineStyle = code;
}

void MElementStyle::setDefaults()
{
    m_color = QColor(0, 0, 0, 255);
    m_width = 10;
    m_pen.reset();
    m_brush.reset();
    m_lineStyle = 0x2000;
}

MElementStyle& MElementStyle::setLineStyle(int code)
{
    switch (code) {
    case 0:
    case 1:
    case 2:
    case 3:
    case 4:
    case 7:
        m_lineStyle = code + 0x2200;
        break;
    case -1:
        m_lineStyle = 0x2000;
        break;
    default:
        m_lineStyle = code;
        break;
    }
    return *this;
}

MElementStyle& MElementStyle::setColor(int rgb, int alpha)
{
    // A damaged file can carry any int as alpha; QColor refuses values outside 0..255.
    const int a = alpha < 0 ? 0 : (alpha > 255 ? 255 : alpha);
    m_color = QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF, a);
    return *this;
}

MElementStyle& MElementStyle::setWidth(int width)
{
    m_width = width;
    return *this;
}

MElementStyle& MElementStyle::scaleWidth(double factor)
{
    m_width = roundToInt(m_width * factor);
    return *this;
}

int MElementStyle::colorRef() const
{
    return m_color.red() | (m_color.green() << 8) | (m_color.blue() << 16);
}

bool MElementStyle::isEqual(const MElementStyle& other) const
{
    return m_color.rgba() == other.m_color.rgba() && m_width == other.m_width &&
           m_lineStyle == other.m_lineStyle;
}

QPen MElementStyle::pen(int widthOverride) const
{
    if (!m_pen)
        m_pen.emplace(QColor(0, 0, 0, 255));
    QPen& pen = *m_pen;
    const int width = widthOverride > 0 ? widthOverride : m_width;
    pen.setWidth(penWidthFrom(MFigurePreferences::lineThicknessFactor() * width));
    pen.setColor(m_color);

    const int pattern = patternOf(m_lineStyle);
    int cap = capOf(m_lineStyle);
    // Square caps would close the gaps of short dashes and dots; dash-dot keeps them.
    if (cap == 1 && (pattern == 1 || pattern == 2 || pattern == 4))
        cap = 2;

    switch (pattern) {
    case 0:
        pen.setStyle(Qt::SolidLine);
        break;
    case 1:
        pen.setStyle(Qt::DashLine);
        break;
    case 2:
        pen.setStyle(Qt::DotLine);
        break;
    case 3:
        pen.setStyle(Qt::DashDotLine);
        break;
    case 4:
        pen.setStyle(Qt::DashDotDotLine);
        break;
    case 7:
        pen.setDashPattern(QVector<qreal>{5, 4});
        break;
    default:
        break;
    }

    switch (cap) {
    case 0:
        pen.setCapStyle(Qt::RoundCap);
        break;
    case 1:
        pen.setCapStyle(Qt::SquareCap);
        break;
    case 2:
        pen.setCapStyle(Qt::FlatCap);
        break;
    default:
        break;
    }

    switch (joinOf(m_lineStyle)) {
    case 0:
        pen.setJoinStyle(Qt::RoundJoin);
        break;
    case 1:
        pen.setJoinStyle(Qt::BevelJoin);
        break;
    case 2:
        pen.setJoinStyle(Qt::MiterJoin);
        break;
    default:
        break;
    }
    return pen;
}

QBrush MElementStyle::brush() const
{
    if (!m_brush)
        m_brush.emplace(m_color, Qt::SolidPattern);
    m_brush->setColor(m_color);
    return *m_brush;
}

CString MElementStyle::colorName() const
{
    if (m_color.alpha() == 255) {
        for (const NamedColor& named : kNamedColors) {
            if (m_color.red() == named.red && m_color.green() == named.green &&
                m_color.blue() == named.blue)
                return CString(named.name);
        }
    }
    CString text;
    text.format("RGBA(%i, %i, %i, %i)", m_color.red(), m_color.green(), m_color.blue(),
                m_color.alpha());
    return text;
}

CString MElementStyle::lineStyleName() const
{
    const char* pattern = "Style?";
    switch (patternOf(m_lineStyle)) {
    case 0:
        pattern = "Solid";
        break;
    case 1:
        pattern = "Dash";
        break;
    case 2:
        pattern = "Dot";
        break;
    case 3:
        pattern = "DashDot";
        break;
    case 4:
        pattern = "DashDotDot";
        break;
    case 7:
        pattern = "BigDash";
        break;
    default:
        break;
    }
    const char* cap = "Endcap?";
    switch (capOf(m_lineStyle)) {
    case 0:
        cap = "Round";
        break;
    case 1:
        cap = "Square";
        break;
    case 2:
        cap = "Flat";
        break;
    default:
        break;
    }
    const char* join = "Join?";
    switch (joinOf(m_lineStyle)) {
    case 0:
        join = "Round";
        break;
    case 1:
        join = "Bevel";
        break;
    case 2:
        join = "Miter";
        break;
    default:
        break;
    }
    CString text;
    text.format("%s-%s-%s", pattern, cap, join);
    return text;
}

CString MElementStyle::describe() const
{
    CString text;
    text.format("%i x %s x %s", m_width, colorName().text(), lineStyleName().text());
    return text;
}

MElementStyle MElementStyle::workStyle()
{
    return MElementStyle(0xFF3232, 10, 1);
}

MElementStyle MElementStyle::arcStyle()
{
    return MElementStyle(0xFF3232, 10, 0);
}

MElementStyle MElementStyle::answerStyle()
{
    return MElementStyle(0xC8, 15, 0);
}

MElementStyle MElementStyle::auxiliaryStyle()
{
    return MElementStyle(0xFA2D2D, 10, 0);
}

MElementStyle wideWorkStyle()
{
    return MElementStyle(0xFF3232, 60, 1);
}
