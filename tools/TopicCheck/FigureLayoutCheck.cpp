#include "FigureLayoutCheck.h"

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

#include <cmath>
#include <functional>

namespace {

void forEachLeaf(const MShape& shape, const std::function<void(const MGeometryElement&)>& visit)
{
    for (int i = 0; i < shape.count(); ++i) {
        const MGeometryElement* element = shape.elementAt(i);
        if (!element)
            continue;
        if (auto* inner = dynamic_cast<const MShape*>(element))
            forEachLeaf(*inner, visit);
        else
            visit(*element);
    }
}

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

QStringList figureLayoutFaults(const MShape& figure, const ReservedBox& reserved)
{
    QStringList faults;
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
    if (question.workShape() || question.answerShape()) {
        MShape combined("");
        if (question.workShape())
            combined.addShapeCopy(*question.workShape());
        if (question.answerShape())
            combined.addShapeCopy(*question.answerShape());
        addFaults(QStringLiteral("work figure"), combined, roomWidth, roomHeight, faults);
    }
    if (question.multipleChoiceShape())
        addFaults(QStringLiteral("choices figure"), *question.multipleChoiceShape(), roomWidth,
                  roomHeight, faults);
    return faults;
}
