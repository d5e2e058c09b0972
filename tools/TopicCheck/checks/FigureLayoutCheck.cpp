#include "FigureLayoutCheck.h"

#include "LabelInk.h"
#include "MExpQuestion.h"
#include "MLabel.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MPointElement.h"
#include "MShape.h"
#include "MSimpleArc.h"
#include "MSimpleBezierFigure.h"
#include "MSimpleCircle.h"
#include "MSimpleEllipse.h"
#include "MSimpleLineSegment.h"
#include "MSimplePolyLine.h"
#include "MSimplePolygon.h"
#include "MVerticalList.h"

#include <QImage>
#include <QPainter>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <functional>

const char* const kLabelCrossedByLine = "label crossed by a line of the figure";
const char* const kPlottedOverTickNumber = "plotted element over a tick number";
const char* const kGridThroughTickNumber = "grid line through a tick number";
const char* const kLabelOnGridLine = "label on a grid line";

namespace {

bool crossingsChecked = false;

} // namespace

void setLabelCrossingsChecked(bool checked)
{
    crossingsChecked = checked;
}

bool labelCrossingsChecked()
{
    return crossingsChecked;
}

namespace {

QString pointText(const MPoint& p)
{
    return QStringLiteral("(%1,%2)").arg(std::lround(p.x)).arg(std::lround(p.y));
}

// How a fault names a leaf: a label by its text, a line by its ends, anything else by its kind
// and where it stands.
QString itemName(const MGeometryElement& element, const DrawnFigureItem& box)
{
    if (auto* label = dynamic_cast<const MLabel*>(&element))
        return QStringLiteral("label \"%1\"")
            .arg(QString::fromUtf8(label->content().plainText().text()).trimmed());
    if (auto* line = dynamic_cast<const MSimpleLineSegment*>(&element))
        return QStringLiteral("line %1-%2")
            .arg(pointText(line->startPoint()), pointText(line->endPoint()));
    QString kind = QStringLiteral("item");
    if (dynamic_cast<const MSimpleArc*>(&element))
        kind = QStringLiteral("arc");
    else if (dynamic_cast<const MSimpleCircle*>(&element))
        kind = QStringLiteral("circle");
    else if (dynamic_cast<const MSimpleEllipse*>(&element))
        kind = QStringLiteral("ellipse");
    else if (dynamic_cast<const MSimplePolygon*>(&element))
        kind = QStringLiteral("polygon");
    else if (dynamic_cast<const MSimplePolyLine*>(&element))
        kind = QStringLiteral("polyline");
    else if (dynamic_cast<const MSimpleBezierFigure*>(&element))
        kind = QStringLiteral("curve");
    else if (dynamic_cast<const MPointElement*>(&element))
        kind = QStringLiteral("point");
    return QStringLiteral("%1 [%2..%3 x %4..%5]")
        .arg(kind)
        .arg(box.left)
        .arg(box.right)
        .arg(box.bottom)
        .arg(box.top);
}

QString boxText(const ReservedBox& box)
{
    return QStringLiteral("[%1..%2 x %3..%4]")
        .arg(box.left)
        .arg(box.right)
        .arg(box.bottom)
        .arg(box.top);
}

// Overlap of two closed ranges, negative when they stand apart.
int overlapOf(int lowA, int highA, int lowB, int highB)
{
    return std::min(highA, highB) - std::max(lowA, lowB);
}

// The figures among the items of a list, vertical lists included; a figure standing as an item
// of running text is drawn inline and reserves its own extent on the line.
void collectFigures(const MMathList& list, std::vector<const MShape*>& out)
{
    for (int i = 0; i < list.count(); ++i) {
        const MMathObject* item = list.itemAt(i);
        if (!item)
            continue;
        if (const MShape* shape = item->shape())
            out.push_back(shape);
        else if (const MVerticalList* lines = item->verticalList()) {
            for (int l = 0; l < lines->count(); ++l) {
                if (lines->lineAt(l))
                    collectFigures(*lines->lineAt(l), out);
            }
        }
    }
}

void addFaults(const QString& which, const MShape& figure, int roomWidth, int roomHeight,
               QStringList& faults)
{
    for (const QString& fault :
         figureLayoutFaults(figure, reservedFigureBox(figure, roomWidth, roomHeight)))
        faults << which + QStringLiteral(": ") + fault;
}

void addListFaults(const QString& which, const MMathList& list, int roomWidth, int roomHeight,
                   QStringList& faults)
{
    std::vector<const MShape*> figures;
    collectFigures(list, figures);
    for (size_t i = 0; i < figures.size(); ++i) {
        const QString name = figures.size() == 1 ? which : which + QStringLiteral(" %1").arg(i + 1);
        addFaults(name, *figures[i], roomWidth, roomHeight, faults);
    }
}

// What a leaf is to the crossing check: on a coordinate plane its tick numbers, grid lines, axes
// and plotted elements are told apart by the names the plane gives them.
enum class LeafRole
{
    Label,
    TickNumber,
    GridLine,
    Line, // any other drawn leaf: a side, an arc, an axis, a plotted segment, a dot
};

struct RoledLeaf
{
    const MGeometryElement* element;
    LeafRole role;
    bool plotted; // drawn on a plane, not one of its axes or its grid
    DrawnFigureItem item;
};

// A coordinate plane names its grid lines "P x = 2", "P y = -1.5" (P the plane's name, which may
// be empty: names are kept without leading blanks), its tick numbers the same with " Label" after
// them, and its axes' groups "P X-Axis", "P Y-Axis". The names stay with the parts when a plane
// is copied into another figure, so they tell the parts apart wherever the plane stands.
bool isGridLineName(const QString& name)
{
    static const QRegularExpression grid(QStringLiteral("(^|\\s)[xy] = \\S+$"));
    return grid.match(name).hasMatch();
}

bool isTickNumberName(const QString& name)
{
    static const QRegularExpression tick(QStringLiteral("(^|\\s)[xy] = \\S+ Label$"));
    return tick.match(name).hasMatch();
}

bool isAxisName(const QString& name)
{
    static const QRegularExpression axis(QStringLiteral("(^|\\s)[XY]-Axis$"));
    return axis.match(name).hasMatch();
}

void collectRoledLeaves(const MShape& shape, const QString& group, std::vector<RoledLeaf>& out)
{
    for (int i = 0; i < shape.count(); ++i) {
        const MGeometryElement* element = shape.elementAt(i);
        if (!element)
            continue;
        const QString name = QString::fromUtf8(element->name().text());
        if (auto* inner = dynamic_cast<const MShape*>(element)) {
            collectRoledLeaves(*inner, name.isEmpty() ? group : name, out);
            continue;
        }
        RoledLeaf leaf{element, LeafRole::Line, false, {}};
        DrawnFigureItem& item = leaf.item;
        if (!element->bounds(0, 0, item.left, item.right, item.bottom, item.top, true))
            continue;
        item.ink = {item.left, item.right, item.bottom, item.top};
        const auto* label = dynamic_cast<const MLabel*>(element);
        item.isLabel = label != nullptr;
        // A label by the ink the page paints: its own bounds start at the pen, so they miss a
        // slanted letter's overhang and count the blank bearing before an upright one.
        InkBox painted;
        if (label && labelInkBox(*label, painted))
            item.ink = {int(std::floor(painted.left)), int(std::ceil(painted.right)),
                        int(std::floor(painted.bottom)), int(std::ceil(painted.top))};
        if (item.isLabel)
            leaf.role = isTickNumberName(name) ? LeafRole::TickNumber : LeafRole::Label;
        else if (isGridLineName(name))
            leaf.role = LeafRole::GridLine;
        else
            leaf.plotted = !isAxisName(name.isEmpty() ? group : name);
        item.what = itemName(*element, item);
        out.push_back(leaf);
    }
}

// Layout units a pixel when a line is drawn to see whether it enters a label's ink: a tenth of a
// point, finer than any pen a figure draws with.
constexpr double kCrossingUnitsPerPixel = 2;

// The elements drawn in order as the page draws them, over white, into the box (figure units,
// y up); a null image for an empty box.
QImage paintedPatch(const std::vector<const MGeometryElement*>& elements,
                    const DrawnFigureItem::Box& box)
{
    const int width = int(std::ceil((box.right - box.left) / kCrossingUnitsPerPixel));
    const int height = int(std::ceil((box.top - box.bottom) / kCrossingUnitsPerPixel));
    if (width <= 0 || height <= 0)
        return QImage();
    QImage patch(width, height, QImage::Format_ARGB32_Premultiplied);
    patch.fill(Qt::white);
    QPainter painter(&patch);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setTransform(QTransform(1 / kCrossingUnitsPerPixel, 0, 0, -1 / kCrossingUnitsPerPixel,
                                    -box.left / kCrossingUnitsPerPixel,
                                    box.top / kCrossingUnitsPerPixel));
    for (const MGeometryElement* element : elements)
        element->paint(&painter, QPoint(0, 0), false);
    return patch;
}

// Whether the element, drawn as the page draws it, puts ink inside the box (figure units, y up).
bool inksInside(const MGeometryElement& element, const DrawnFigureItem::Box& box)
{
    const QImage patch = paintedPatch({&element}, box);
    if (patch.isNull())
        return false;
    const int width = patch.width();
    const int height = patch.height();
    for (int y = 0; y < height; ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(patch.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            // Ink lighter than this prints nothing a reader sees on white paper.
            if (qRed(row[x]) < 250 || qGreen(row[x]) < 250 || qBlue(row[x]) < 250)
                return true;
        }
    }
    return false;
}

bool meets(const DrawnFigureItem& item, const DrawnFigureItem::Box& box)
{
    return item.right >= box.left && item.left <= box.right && item.top >= box.bottom &&
           item.bottom <= box.top;
}

// Whether any ink of leaf `at` still shows inside the box once everything drawn after it is
// drawn too: the box painted with it and without it differs. A white fill over it hides it.
bool showsUnderLaterLeaves(const std::vector<RoledLeaf>& leaves, size_t at,
                           const DrawnFigureItem::Box& box)
{
    std::vector<const MGeometryElement*> later;
    for (size_t i = at + 1; i < leaves.size(); ++i) {
        if (meets(leaves[i].item, box))
            later.push_back(leaves[i].element);
    }
    std::vector<const MGeometryElement*> with{leaves[at].element};
    with.insert(with.end(), later.begin(), later.end());
    return paintedPatch(with, box) != paintedPatch(later, box);
}

const char* crossingKind(const RoledLeaf& label, const RoledLeaf& line)
{
    if (line.role == LeafRole::GridLine)
        return label.role == LeafRole::TickNumber ? kGridThroughTickNumber : kLabelOnGridLine;
    if (label.role == LeafRole::TickNumber && line.plotted)
        return kPlottedOverTickNumber;
    if (label.role == LeafRole::TickNumber)
        return kLabelCrossedByLine;
    return kLabelCrossedByLine;
}

} // namespace

std::vector<DrawnFigureItem> drawnFigureItems(const MShape& figure)
{
    std::vector<DrawnFigureItem> items;
    forEachLeaf(figure, [&items](const MGeometryElement& element) {
        DrawnFigureItem item;
        const auto* label = dynamic_cast<const MLabel*>(&element);
        item.isLabel = label != nullptr;
        // A label's box where the text is set, as the layout measures it: its ink box is placed
        // only roughly (the box starts at the pen, not at the first stroke), and a slanted
        // letter's overhang past its advance is the font's, not the figure's. A line or curve by
        // its path: the layout reserves no figure's pen (a ruler question's bold bar stands half
        // its width over its box by design), so the pen is no fault of the figure.
        if (!element.bounds(0, 0, item.left, item.right, item.bottom, item.top, false))
            return;
        // Whether two labels collide is read from the ink they print: two nominal boxes may
        // share blank leading while their letters stand apart.
        item.ink = {item.left, item.right, item.bottom, item.top};
        if (item.isLabel)
            element.bounds(0, 0, item.ink.left, item.ink.right, item.ink.bottom, item.ink.top,
                           true);
        item.what = itemName(element, item);
        items.push_back(item);
    });
    return items;
}

ReservedBox reservedFigureBox(const MShape& figure, int roomWidth, int roomHeight)
{
    ReservedBox box;
    if (!figure.bounds(0, 0, box.left, box.right, box.bottom, box.top, false))
        return box;
    box.isNull = false;
    // However wide the figure, the page holds only its room: what lies beyond runs off the
    // paper or over the next question.
    if (roomWidth > 0 && qint64(box.right) - box.left > roomWidth)
        box.right = box.left + roomWidth;
    if (roomHeight > 0 && qint64(box.top) - box.bottom > roomHeight)
        box.bottom = box.top - roomHeight;
    return box;
}

QStringList figureCrossingFaults(const MShape& figure)
{
    QStringList faults;
    std::vector<RoledLeaf> leaves;
    collectRoledLeaves(figure, QString(), leaves);
    // Lines on a figure with a grid are plotted on it, unless they are its axes.
    const bool onPlane = std::any_of(leaves.begin(), leaves.end(), [](const RoledLeaf& leaf) {
        return leaf.role == LeafRole::GridLine || leaf.role == LeafRole::TickNumber;
    });
    for (const RoledLeaf& label : leaves) {
        if (label.role != LeafRole::Label && label.role != LeafRole::TickNumber)
            continue;
        // A line may graze the ink box by the tolerance: the box is the letters' rectangle,
        // whose corners hold no ink.
        const DrawnFigureItem::Box inner = {label.item.ink.left + kFigureLayoutTolerance,
                                            label.item.ink.right - kFigureLayoutTolerance,
                                            label.item.ink.bottom + kFigureLayoutTolerance,
                                            label.item.ink.top - kFigureLayoutTolerance};
        if (inner.right <= inner.left || inner.top <= inner.bottom)
            continue;
        for (size_t at = 0; at < leaves.size(); ++at) {
            const RoledLeaf& line = leaves[at];
            if (line.role == LeafRole::Label || line.role == LeafRole::TickNumber)
                continue;
            const DrawnFigureItem& b = line.item;
            if (!meets(b, inner) || !inksInside(*line.element, inner))
                continue;
            // The plane may clear the grid behind a number: a grid line is at fault only where
            // it still shows there.
            if (label.role == LeafRole::TickNumber && line.role == LeafRole::GridLine &&
                !showsUnderLaterLeaves(leaves, at, inner))
                continue;
            RoledLeaf seen = line;
            seen.plotted = onPlane && line.plotted;
            faults << QStringLiteral("%1: %2 and %3")
                          .arg(QLatin1String(crossingKind(label, seen)), label.item.what, b.what);
        }
    }
    return faults;
}

QStringList figureLayoutFaults(const MShape& figure, const ReservedBox& reserved)
{
    QStringList faults;
    if (crossingsChecked)
        faults = figureCrossingFaults(figure);
    const std::vector<DrawnFigureItem> items = drawnFigureItems(figure);
    for (size_t i = 0; i < items.size(); ++i) {
        const DrawnFigureItem& a = items[i];
        if (!a.isLabel)
            continue;
        for (size_t j = i + 1; j < items.size(); ++j) {
            const DrawnFigureItem& b = items[j];
            if (b.isLabel &&
                overlapOf(a.ink.left, a.ink.right, b.ink.left, b.ink.right) >
                    kFigureLayoutTolerance &&
                overlapOf(a.ink.bottom, a.ink.top, b.ink.bottom, b.ink.top) >
                    kFigureLayoutTolerance)
                faults << QStringLiteral("%1 and %2 overlap").arg(a.what, b.what);
        }
    }
    if (reserved.isNull)
        return faults;
    for (const DrawnFigureItem& item : items) {
        if (item.left < reserved.left - kFigureLayoutTolerance ||
            item.right > reserved.right + kFigureLayoutTolerance ||
            item.bottom < reserved.bottom - kFigureLayoutTolerance ||
            item.top > reserved.top + kFigureLayoutTolerance)
            faults << QStringLiteral("%1 outside the figure's box %2, drawn at %3")
                          .arg(item.what, boxText(reserved),
                               boxText({item.left, item.right, item.bottom, item.top, false}));
    }
    return faults;
}

QStringList questionFigureFaults(const MExpQuestion& question, int roomWidth, int roomHeight)
{
    QStringList faults;
    addListFaults(QStringLiteral("statement figure"), question.statement(), roomWidth, roomHeight,
                  faults);
    for (int i = 0; i < MExpQuestion::kChoiceCount; ++i) {
        MMathList choice;
        if (question.getChoice(i, choice))
            addListFaults(QStringLiteral("choice %1 figure").arg(i), choice, roomWidth, roomHeight,
                          faults);
    }
    addListFaults(QStringLiteral("answer figure"), question.specialAnswer(), roomWidth, roomHeight,
                  faults);
    // The work figure with the answer figure over it, as the revealed answer shows them; the
    // work figure alone is a part of that.
    if (question.workShape()) {
        addFaults(QStringLiteral("work figure"), question.revealedWorkFigure(), roomWidth,
                  roomHeight, faults);
    } else if (question.answerShape()) {
        addFaults(QStringLiteral("work figure"), *question.answerShape(), roomWidth, roomHeight,
                  faults);
    }
    if (question.multipleChoiceShape())
        addFaults(QStringLiteral("choices figure"), *question.multipleChoiceShape(), roomWidth,
                  roomHeight, faults);
    return faults;
}
