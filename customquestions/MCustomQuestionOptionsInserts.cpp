// The custom question dialog's insert menus and their icons.
#include "MCustomQuestionOptions.h"

#include "MBiggerIconProxyStyle.h"
#include "MCustomQuestionForm.h"
#include "MExtent.h"
#include "MFigureColours.h"
#include "MMathList.h"
#include "MResizingPlainTextEdit.h"
#include "MSize.h"
#include "PainterSetup.h"
#include "StartupGlobals.h"
#include "ViewportHelpers.h"

#include <QAction>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QIcon>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QVector>

#include <cmath>

namespace {

// Where an entry goes: the symbol menu, one of the math menu's submenus, or the math menu itself.
enum InsertMenu
{
    SymbolMenu,
    RelationsMenu,
    FunctionsMenu,
    MatricesMenu,
    GeometryMenu,
    StatisticsMenu,
    // After the first separator of the math menu.
    MathMenuOrderedPair,
    // After the second separator.
    MathMenuEnd,
};

// One menu line. Its text does double duty: the icon is drawn from it, and insertMathAction puts
// the same string into the field.
struct InsertEntry
{
    int id;
    InsertMenu menu;
    QString title;
    QString text;
};

// Filled once, on the GUI thread, by the first dialog.
QVector<InsertEntry>& insertEntries()
{
    // Both the filler and the menu builder reach the same vector through this reference. It starts
    // empty, so fillInsertEntries has to run before buildMenus or the menus come out without
    // entries.
    static QVector<InsertEntry> entries;
    return entries;
}

// The icon size in device-independent pixels.
constexpr int kMenuIconSize = 32;
// Icons of math entries lay the mark-up out at six inches.
constexpr int kIconLayoutWidth = 8640;

// The size of ratio size that covers the wanted one: size itself when it already does.
QSize coveringSize(const QSize& size, int wantedWidth, int wantedHeight)
{
    if (wantedWidth <= size.width() && wantedHeight <= size.height())
        return size;
    // Grows the size until both wanted sides fit, keeping its ratio: a 32x32 icon with a wanted
    // 80x20 becomes 80x80. The lower bound of 1 keeps an empty side from entering the scaling as
    // 0.
    return size.scaled(QSize(std::max(wantedWidth, 1), std::max(wantedHeight, 1)),
                       Qt::KeepAspectRatioByExpanding);
}

QIcon iconFromDrawing(const QPixmap& drawn, const QSize& iconSize)
{
    if (drawn.size() == iconSize)
        return QIcon(drawn);
    // The drawing has the icon's ratio, so shrinking it fills the icon without distortion; an
    // 80x80 drawing ends up at 40 percent in a 32x32 icon.
    return QIcon(drawn.scaled(iconSize, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

// Text too large for the icon gets a larger pixmap first and is shrunk afterwards, so a wide
// string turns small instead of being cut off.
QIcon textIcon(const QString& text, int ratio)
{
    const QSize iconSize(kMenuIconSize * ratio, kMenuIconSize * ratio);
    // The pixmap is measured in real pixels, so the font is enlarged by the ratio by hand: 9
    // points become 18 at ratio 2. A font set in pixels reports a point size of -1, and then its
    // pixel size is scaled instead.
    QFont font = QGuiApplication::font();
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * ratio);
    else
        font.setPixelSize(std::max(1, font.pixelSize()) * ratio);
    const QFontMetrics metrics(font);
    const QSize drawing = coveringSize(iconSize, metrics.horizontalAdvance(text), metrics.height());
    QPixmap pixmap(drawing);
    // A new QPixmap has undefined contents, so it must be filled before anything is drawn on it.
    pixmap.fill(Qt::transparent);
    {
        // The inner scope ends the painter before the pixmap is scaled or copied into an icon.
        QPainter painter(&pixmap);
        painter.setFont(font);
        painter.drawText(QRect(0, 0, drawing.width() - 1, drawing.height() - 1), Qt::AlignCenter,
                         text);
    }
    return iconFromDrawing(pixmap, iconSize);
}

// Works in two passes: the ink is measured in logical units and converted to pixels to choose the
// pixmap size, then the mark-up is drawn centred on that pixmap. Both passes set up their painter
// alike, because the measured size holds only under the same mapping.
QIcon mathIcon(const QString& text, int ratio)
{
    const QSize iconSize(kMenuIconSize * ratio, kMenuIconSize * ratio);
    MMathList list;
    list.setText(CString(text), kIconLayoutWidth, nullptr);
    // Relative to the pen on the baseline, y up.
    const MRect ink = printableInkRect(list, ratio);
    // With y up the top is the larger number, and the absolute value makes the result independent
    // of which edge is larger.
    const int inkWidth = std::abs(ink.right - ink.left);
    const int inkHeight = std::abs(ink.top - ink.bottom);

    // Nothing is drawn on this pixmap. It gives the painter a device, so that logicalToDeviceSize
    // can convert inkPixels in place.
    QPixmap scratch(5, 5);
    MSize inkPixels(inkWidth, inkHeight);
    {
        QPainter painter(&scratch);
        setUpPainter(&painter, MFigureColours::Black, ratio);
        logicalToDeviceSize(&painter, inkPixels);
    }
    const QSize drawing = coveringSize(iconSize, inkPixels.width, inkPixels.height);
    QPixmap pixmap(drawing);
    pixmap.fill(Qt::transparent);
    {
        QPainter painter(&pixmap);
        setUpPainter(&painter, MFigureColours::Black, ratio);
        // The way back: the pixmap's pixel size becomes logical units, so the centring below is
        // done in the units of the ink box.
        MSize logical(drawing.width(), drawing.height());
        deviceToLogicalSize(&painter, logical);
        // The ink box centred: its left edge and its top (y up, so the top is below 0 by the
        // space above) placed half the spare room in.
        const int left = std::min(ink.left, ink.right);
        const int top = std::max(ink.top, ink.bottom);
        // With a logical size of 960x960 and ink 600 wide, 400 high, left 20 and top 300, the pen
        // is (160, -580). The ink then starts at x 180 and its top lies at -280, leaving 180 at
        // either side and 280 above and below.
        QPoint pen((logical.width - inkWidth) / 2 - left, -(logical.height - inkHeight) / 2 - top);
        MExtent extent;
        list.draw(extent, &painter, pen, false);
    }
    return iconFromDrawing(pixmap, iconSize);
}

bool isMathTemplate(const QString& text)
{
    // Tests the two ends and not what lies between: "A [is congruent to] B" gives false although
    // it holds mark-up. That is why the math menus pass allMath to addEntries instead of relying
    // on this test.
    return text.startsWith(QLatin1Char('[')) && text.endsWith(QLatin1Char(']'));
}

// Icons are made once per template and pixel ratio for the whole run.
QIcon entryIcon(const InsertEntry& entry, int ratio, bool math)
{
    QHash<QString, QIcon>& cache = customQuestionMenuIcons().cache;
    // A key looks like "2m[PI]". The letter ends the ratio's digits and keeps a text icon apart
    // from a math icon of the same string.
    const QString key = QString::number(ratio) + QLatin1Char(math ? 'm' : 't') + entry.text;
    auto found = cache.constFind(key);
    if (found != cache.constEnd())
        return *found;
    const QIcon icon = math ? mathIcon(entry.text, ratio) : textIcon(entry.text, ratio);
    cache.insert(key, icon);
    return icon;
}

// Entries appear in the order of the table in fillInsertEntries, since the whole list is scanned
// and filtered. The raw text travels as the action's data, which is where insertMathAction finds
// it.
void addEntries(QMenu* menu, InsertMenu which, int ratio, bool allMath)
{
    for (const InsertEntry& entry : insertEntries()) {
        if (entry.menu != which)
            continue;
        QAction* action = menu->addAction(entry.title);
        action->setData(entry.text);
        action->setIcon(entryIcon(entry, ratio, allMath || isMathTemplate(entry.text)));
    }
}

} // namespace

void MCustomQuestionOptions::fillInsertEntries()
{
    QVector<InsertEntry>& entries = insertEntries();
    // Later dialogs reuse the first one's entries; filling again would double every menu line.
    if (!entries.isEmpty())
        return;
    const struct
    {
        InsertMenu menu;
        // QT_TR_NOOP only marks the title for translation; the tr call in the loop below looks it
        // up.
        const char* title;
        const char* text;
    } rows[] = {
        {SymbolMenu, QT_TR_NOOP("Division"), "\u00f7"},
        {SymbolMenu, QT_TR_NOOP("Multiplication"), "\u00d7"},
        {SymbolMenu, QT_TR_NOOP("Multiplication"), "\u00b7"},
        {SymbolMenu, QT_TR_NOOP("Degrees"), "\u00b0"},
        {SymbolMenu, QT_TR_NOOP("Cents"), "\u00a2"},
        {SymbolMenu, QT_TR_NOOP("Plus or minus"), "\u00b1"},
        {SymbolMenu, QT_TR_NOOP("Right Arrow"), "\u2192"},
        {SymbolMenu, QT_TR_NOOP("Left Arrow"), "\u2190"},
        {SymbolMenu, QT_TR_NOOP("Up Arrow"), "\u2191"},
        {SymbolMenu, QT_TR_NOOP("Down Arrow"), "\u2193"},
        {RelationsMenu, QT_TR_NOOP("Equation"), "[y = x + 1]"},
        {RelationsMenu, QT_TR_NOOP("Congruent to"), "A [is congruent to] B"},
        {RelationsMenu, QT_TR_NOOP("Inequality"), "[x >= 2]"},
        {RelationsMenu, QT_TR_NOOP("Compound inequality"), "[1 < x and x <= 3]"},
        {RelationsMenu, QT_TR_NOOP("Approximation"), "[x ~= 5]"},
        {RelationsMenu, QT_TR_NOOP("Not equal"), "[x <> y]"},
        {FunctionsMenu, QT_TR_NOOP("Absolute value"), "[abs( x )]"},
        {FunctionsMenu, QT_TR_NOOP("Square root"), "[sqrt( x )]"},
        {FunctionsMenu, QT_TR_NOOP("Function"), "[eval( f, x )]"},
        {MatricesMenu, QT_TR_NOOP("2\u00d72 matrix"), "[[[ 1,  2 ], [ 3,  4 ]]]"},
        {MatricesMenu, QT_TR_NOOP("3\u00d73 matrix"),
         "[[[ 1,  2,  3 ], [ 4,  5,  6 ], [ 7,  8,  9 ]]]"},
        {GeometryMenu, QT_TR_NOOP("Line"), "[line LN]"},
        {GeometryMenu, QT_TR_NOOP("Ray"), "[ray RY]"},
        {GeometryMenu, QT_TR_NOOP("Segment"), "[segment SM]"},
        {GeometryMenu, QT_TR_NOOP("Arc"), "[arc AR]"},
        {GeometryMenu, QT_TR_NOOP("Angle"), "[angle AN]"},
        {GeometryMenu, QT_TR_NOOP("Triangle"), "[triangle TRN]"},
        {GeometryMenu, QT_TR_NOOP("Circle"), "[circle C]"},
        {GeometryMenu, QT_TR_NOOP("Measure of segment"), "[measure of segment SM]"},
        {GeometryMenu, QT_TR_NOOP("Measure of arc"), "[measure of arc AR]"},
        {GeometryMenu, QT_TR_NOOP("Measure of angle"), "[measure of angle AN]"},
        {StatisticsMenu, QT_TR_NOOP("Factorial"), "[factorial( n )]"},
        {StatisticsMenu, QT_TR_NOOP("Permutation"), "[perm( n, r )]"},
        {StatisticsMenu, QT_TR_NOOP("Combination"), "[comb( n, r )]"},
        {MathMenuOrderedPair, QT_TR_NOOP("Ordered pair"), "[( x, y )]"},
        {MathMenuEnd, QT_TR_NOOP("Blank line"), "[BLANK]"},
        {MathMenuEnd, QT_TR_NOOP("Pi"), "[PI]"},
        {MathMenuEnd, QT_TR_NOOP("Theta"), "[THETA]"},
    };
    int id = 0;
    for (const auto& row : rows)
        entries.append({id++, row.menu, tr(row.title), QString::fromUtf8(row.text)});
}

// Needs the form, the pixel ratio and the filled entries beforehand. Icons are drawn for the ratio
// held at this moment.
void MCustomQuestionOptions::buildMenus()
{
    QStyle* style = &biggerIconStyle();
    const int ratio = m_devicePixelRatio;
    m_symbolMenu = new QMenu;
    m_symbolMenu->setStyle(style);
    m_mathMenu = new QMenu;
    m_mathMenu->setStyle(style);

    addEntries(m_symbolMenu, SymbolMenu, ratio, false);

    const struct
    {
        InsertMenu menu;
        // In a menu title a single ampersand marks the shortcut letter, so a doubled one is needed
        // to show the character itself.
        QString title;
    } submenus[] = {
        {RelationsMenu, tr("Relations")},
        {FunctionsMenu, tr("Functions")},
        {MatricesMenu, tr("Matrices")},
        {GeometryMenu, tr("Geometry")},
        {StatisticsMenu, tr("Probability && Statistics")},
    };
    for (const auto& submenu : submenus) {
        // addMenu does not take ownership of a submenu, so the dialog is its parent and deletes
        // it.
        auto* menu = new QMenu(submenu.title, this);
        // A style set on a widget is not passed on to other menus, so each submenu gets it too.
        menu->setStyle(style);
        addEntries(menu, submenu.menu, ratio, true);
        m_mathMenu->addMenu(menu);
    }
    m_mathMenu->addSeparator();
    addEntries(m_mathMenu, MathMenuOrderedPair, ratio, true);
    m_mathMenu->addSeparator();
    addEntries(m_mathMenu, MathMenuEnd, ratio, true);

    m_form->insertSymbol->setMenu(m_symbolMenu);
    m_form->insertMath->setMenu(m_mathMenu);
    connect(m_symbolMenu, &QMenu::triggered, this, &MCustomQuestionOptions::insertMathAction);
    // A QMenu also emits triggered for actions chosen in its submenus, so this one connection
    // covers the five submenus as well.
    connect(m_mathMenu, &QMenu::triggered, this, &MCustomQuestionOptions::insertMathAction);
}

void MCustomQuestionOptions::insertMathAction(QAction* action)
{
    // Without a field that has lost the focus there is no place to insert, and the choice is
    // dropped.
    if (!m_insertTarget || !action || !m_form)
        return;
    const QString text = action->data().toString();
    // The directions field is a QLineEdit and the others are plain text edits, hence two calls.
    // Both insert at the cursor and replace a selection.
    if (m_insertTarget == m_form->directions) {
        m_form->directions->insert(text);
    } else if (auto* edit = qobject_cast<MResizingPlainTextEdit*>(m_insertTarget)) {
        edit->insertPlainText(text);
    }
    // Gives the focus back to the field, so the teacher can type on right behind the inserted
    // text.
    m_insertTarget->setFocus(Qt::OtherFocusReason);
}
