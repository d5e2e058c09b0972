/*
 * Judges the choices of questions on naming angles by measuring the drawn figure instead of
 * relying on a stored answer. Control starts in read, which picks one of four question kinds from
 * the set's directions and has readNamingFigure turn segments, labels and dots into ray
 * directions, letters and numbers. Those values stay in the object, so read must succeed before
 * isRight or answerFormFault is asked. Both split a list with choiceParts and resolve names
 * through angleOf, which reduces every spelling of an angle to one pair of ray indices. Point
 * questions skip names: readPoint works out the one correct word in advance.
 */
#include "NamingAnglesCheck.h"

#include "CPtrList.h"
#include "MExpQuestion.h"
#include "MGenerator.h"
#include "MLabel.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MPointElement.h"
#include "MShape.h"
#include "MSimpleLineSegment.h"
#include "MVector.h"
#include "NumericHelpers.h"
#include "ShownText.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

using namespace ShownText;

namespace {

// The figure of a naming question as drawn: the vertex, the rays' directions (degrees), the
// letters at the vertex and on each ray, the numbers between neighbouring rays, and the marked
// point off the rays' letter dots.
struct NamingFigure
{
    MPoint vertex;
    // In the order the segments were collected, not sorted by direction. The index is the ray's
    // identity: rayLetters and numbers use the same one.
    std::vector<double> rayAngles;
    QChar vertexLetter;
    std::vector<QChar> rayLetters; // one per ray, null when the ray has none
    // number -> the pair of rays (indices into rayAngles) it stands between
    std::vector<std::pair<int, std::pair<int, int>>> numbers;
    std::vector<MPoint> dots;
};

// Counter-clockwise turn from a to b, 0 .. 360.
double turnBetween(double a, double b)
{
    // std::fmod keeps the sign of b - a, so a negative remainder is lifted by a full turn: from
    // 350 to 10 it gives -340, which becomes 20.
    double t = std::fmod(b - a, 360.0);
    return t < 0 ? t + 360 : t;
}

MPoint labelCentre(const MLabel& label)
{
    int minX = 0, maxX = 0, minY = 0, maxY = 0;
    label.bounds(0, 0, minX, maxX, minY, maxY, false);
    return MPoint((minX + maxX) / 2.0, (minY + maxY) / 2.0);
}

// The smaller wedge between two rays: true when the direction lies strictly inside it.
bool insideWedge(double a, double b, double direction)
{
    // Swapping makes the counter-clockwise turn from a to b the smaller one. For rays at 10 and
    // 350 the turn is 340, so the wedge becomes 350 to 10, 20 wide, and direction 0 lies 10 into
    // it. At exactly 180 nothing is swapped, and the wedge is the half-plane counter-clockwise
    // from a.
    if (turnBetween(a, b) > 180)
        std::swap(a, b);
    const double t = turnBetween(a, direction);
    return t > 1e-6 && t < turnBetween(a, b) - 1e-6;
}

// With pointQuestion the letter P marks the point and names no ray.
bool readNamingFigure(const MShape& shape, bool pointQuestion, NamingFigure& f, QString& fault)
{
    // Fills f by appending to its lists, so f is expected to come in empty. Returns false with a
    // message in fault at the first thing that does not fit; f is then only partly filled.
    CPtrList segments;
    shape.collectSegments(segments);
    std::vector<const MSimpleLineSegment*> rays;
    for (CPtrList::Position p = segments.headPosition(); p;)
        rays.push_back(static_cast<const MSimpleLineSegment*>(segments.next(p)));
    if (rays.size() < 2 || rays.size() > 4) {
        fault = QStringLiteral("the figure has %1 rays").arg(rays.size());
        return false;
    }
    f.vertex = rays[0]->startPoint();
    for (const MSimpleLineSegment* ray : rays) {
        const MPoint s = ray->startPoint();
        // The first ray's start serves as the vertex; the others may miss it by up to one drawing
        // unit.
        if (std::hypot(s.x - f.vertex.x, s.y - f.vertex.y) > 1) {
            fault = QStringLiteral("the rays do not start at one vertex");
            return false;
        }
        f.rayAngles.push_back(MVector(s, ray->endPoint()).angle());
    }
    f.rayLetters.assign(rays.size(), QChar());
    CPtrList labels;
    shape.collectLabels(labels);
    for (CPtrList::Position p = labels.headPosition(); p;) {
        const auto* label = static_cast<const MLabel*>(labels.next(p));
        const QString text = QString::fromUtf8(label->content().plainText().text()).trimmed();
        const MPoint c = labelCentre(*label);
        const MVector out(f.vertex, c);
        bool isNumber = false;
        const int number = text.toInt(&isNumber);
        if (isNumber) {
            // Between which neighbouring rays (around the vertex) the number stands.
            int found = -1;
            // Both orders of a pair are tried and the last match stays, so the stored pair may run
            // either way; angleOf puts it in index order. With rays at 0, 40 and 90, a number at
            // 20 lies inside both 0-40 and 0-90, but the second wedge holds the ray at 40 and is
            // dropped.
            for (size_t i = 0; i < rays.size(); ++i) {
                for (size_t j = 0; j < rays.size(); ++j) {
                    if (i == j || !insideWedge(f.rayAngles[i], f.rayAngles[j], out.angle()))
                        continue;
                    bool neighbours = true;
                    for (size_t k = 0; k < rays.size(); ++k) {
                        if (k != i && k != j &&
                            insideWedge(f.rayAngles[i], f.rayAngles[j], f.rayAngles[k]))
                            neighbours = false;
                    }
                    // Packs the pair into one int, which works because there are at most four
                    // rays: rays 2 and 1 give 17, and 17 / 8 and 17 % 8 give them back.
                    if (neighbours)
                        found = int(i * 8 + j);
                }
            }
            if (found < 0) {
                fault = QStringLiteral("number %1 stands between no two rays").arg(number);
                return false;
            }
            f.numbers.push_back({number, {found / 8, found % 8}});
            continue;
        }
        // Numbers were handled above, so a point question still records them, and readPoint can
        // reject them. Its letters are all passed over here, whichever they are.
        if (text.size() != 1 || !text[0].isUpper() || pointQuestion)
            continue;
        // Distance alone decides: a letter centred within 300 units of the vertex is the vertex's,
        // and anything farther out must belong to a ray.
        if (out.length() < 300) {
            f.vertexLetter = text[0];
            continue;
        }
        // A ray's letter: the ray nearest in direction, never more than 20 degrees off.
        int nearest = -1;
        double best = 20;
        for (size_t i = 0; i < rays.size(); ++i) {
            const double t = turnBetween(f.rayAngles[i], out.angle());
            // Takes the shorter way round, so a ray at 5 and a letter at 350 are 15 apart, not
            // 345.
            const double off = std::min(t, 360 - t);
            if (off < best) {
                best = off;
                nearest = int(i);
            }
        }
        // A second letter by the same ray is a fault as well, since each ray keeps just one.
        if (nearest < 0 || !f.rayLetters[nearest].isNull()) {
            fault = QStringLiteral("letter %1 stands by no ray of its own").arg(text);
            return false;
        }
        f.rayLetters[nearest] = text[0];
    }
    // A std::function because the lambda calls itself by name to descend into nested shapes.
    std::function<void(const MShape&)> dots = [&](const MShape& s) {
        for (int i = 0; i < s.count(); ++i) {
            const MGeometryElement* e = s.elementAt(i);
            if (auto* dot = dynamic_cast<const MPointElement*>(e))
                f.dots.push_back(dot->location());
            else if (auto* inner = dynamic_cast<const MShape*>(e))
                dots(*inner);
        }
    };
    dots(shape);
    return true;
}

// The parts of a choice as its mark-up shows them: "[angle ABC]" gives "angle ABC", a letter
// term its letter, a plain text its words.
QStringList choiceParts(const MMathList& list)
{
    QStringList parts;
    for (int i = 0; i < list.count(); ++i) {
        QString text = QString::fromUtf8(list.itemAt(i)->inputText().text()).trimmed();
        if (text.startsWith(QLatin1Char('[')) && text.endsWith(QLatin1Char(']')))
            text = text.mid(1, text.size() - 2).trimmed();
        // Separators are dropped but the word "and" stays as a part of its own; isRight counts on
        // finding it third in a vertex-and-sides choice.
        if (!text.isEmpty() && text != QLatin1String(","))
            parts << text;
    }
    return parts;
}

class NamingAnglesCheck : public StatementCheck
{
public:
    bool read(const MExpQuestion& question, const MGenerator& set, QString& fault) override
    {
        const MMathList statement = question.statement();
        const MShape* shape =
            statement.count() == 1 && statement.itemAt(0) ? statement.itemAt(0)->shape() : nullptr;
        if (!shape) {
            fault = QStringLiteral("the statement is not one figure");
            return false;
        }
        if (shape->crosses(0, false)) {
            fault = QStringLiteral("a label meets another label or a ray");
            return false;
        }
        const QString directions = QString::fromUtf8(set.topicDirections().text());
        // The position in this array becomes m_kind, which the rest of the class tests as a bare
        // number, so the order must not change. The directions have to match a text exactly, full
        // stop included.
        static const char* const kinds[4] = {
            "Name the vertex and sides of each angle.", "Name each angle in four ways.",
            "Name all the angles that have [V] as a vertex.",
            "State if the given point is interior, exterior, or on the angle."};
        m_kind = -1;
        for (int k = 0; k < 4; ++k) {
            if (directions == QLatin1String(kinds[k]))
                m_kind = k;
        }
        if (m_kind < 0) {
            fault = QStringLiteral("unknown directions: ") + directions;
            return false;
        }
        if (!readNamingFigure(*shape, m_kind == 3, m_figure, fault))
            return false;
        const size_t rays = m_figure.rayAngles.size();
        // Naming all the angles needs three or four rays, and the other kinds exactly two.
        // angleOf's index pair 0, 1 and readPoint's use of the first two rays rest on this.
        if ((m_kind == 2) != (rays > 2)) {
            fault = QStringLiteral("%1 rays for these directions").arg(rays);
            return false;
        }
        // Must come before the letter checks: a point question reads no letters, so they would
        // reject every such figure.
        if (m_kind == 3)
            return readPoint(fault);
        if (m_figure.vertexLetter.isNull() ||
            std::count(m_figure.rayLetters.begin(), m_figure.rayLetters.end(), QChar()) > 0) {
            fault = QStringLiteral("the vertex or a ray has no letter");
            return false;
        }
        if (m_kind == 2 && m_figure.vertexLetter != QLatin1Char('V')) {
            fault = QStringLiteral("the stated vertex V is not the figure's vertex");
            return false;
        }
        m_special = question.specialAnswer();
        return true;
    }

    bool isRight(const MMathList& choice) const override
    {
        const QStringList parts = choiceParts(choice);
        switch (m_kind) {
        case 0:
            // For vertex B with rays through A and C the parts are "B", "ray BA", "and", "ray BC";
            // the sides may come in either order but must differ.
            return parts.size() == 4 && parts[0] == QString(m_figure.vertexLetter) &&
                   parts[2] == QLatin1String("and") && isSide(parts[1]) && isSide(parts[3]) &&
                   parts[1] != parts[3];
        case 1:
            // The choices ask for the one name that is not this angle's.
            return parts.size() == 1 && angleOf(parts[0]).first < 0;
        case 2:
            return namesEveryAngleOnce(parts);
        default:
            return parts.size() == 1 && parts[0] == QLatin1String(m_pointWord);
        }
    }

    QString answerFormFault(const MMathList&) const override
    {
        // Looks at the special answer kept by read, not at the argument. An empty string means no
        // fault.
        if (m_kind != 1)
            return QString();
        // The four names a free-response key shows: the vertex alone, the number and the three
        // letters both ways, each naming this angle.
        const QStringList parts = choiceParts(m_special);
        QStringList distinct = parts;
        // removeDuplicates returns how many entries it removed and changes the list, hence the
        // copy; parts stays whole for the message.
        if (parts.size() != 4 || distinct.removeDuplicates() != 0)
            return QStringLiteral("the four names are not four: ") + parts.join(QLatin1Char('|'));
        QStringList kinds;
        for (const QString& part : parts) {
            if (angleOf(part).first < 0)
                return QStringLiteral("%1 does not name the angle").arg(part);
            // Skips "angle ", six characters. The name cannot be empty here, because angleOf has
            // already resolved it.
            const QString name = part.mid(6);
            kinds << (name.size() == 3    ? QStringLiteral("letters")
                      : name[0].isDigit() ? QStringLiteral("number")
                                          : QStringLiteral("vertex"));
        }
        kinds.sort();
        // Both lists are in alphabetical order, so the order of the names does not matter. As the
        // names are distinct and there are two rays, two "letters" entries must be the same name
        // read both ways, such as ABC and CBA.
        if (kinds != QStringList({"letters", "letters", "number", "vertex"}))
            return QStringLiteral("the four names are not the four kinds");
        return QString();
    }

private:
    // "ray VA": starts at the vertex and passes through a ray's letter.
    bool isSide(const QString& part) const
    {
        return part.size() == 6 && part.startsWith(QLatin1String("ray ")) &&
               part[4] == m_figure.vertexLetter && rayOf(part[5]) >= 0;
    }

    int rayOf(QChar letter) const
    {
        for (size_t i = 0; i < m_figure.rayLetters.size(); ++i) {
            if (m_figure.rayLetters[i] == letter)
                return int(i);
        }
        return -1;
    }

    // The two rays (in index order) of the angle at the vertex the name names; (-1, -1) when it
    // names none. A single letter names an angle only where the vertex has one angle.
    std::pair<int, int> angleOf(const QString& part) const
    {
        const std::pair<int, int> none(-1, -1);
        if (!part.startsWith(QLatin1String("angle ")))
            return none;
        const QString name = part.mid(6);
        bool isNumber = false;
        const int number = name.toInt(&isNumber);
        if (isNumber) {
            for (const auto& n : m_figure.numbers) {
                if (n.first == number)
                    return std::minmax(n.second.first, n.second.second);
            }
            return none;
        }
        if (name.size() == 1)
            return name[0] == m_figure.vertexLetter && m_figure.rayAngles.size() == 2
                       ? std::pair<int, int>(0, 1)
                       : none;
        // The vertex letter must stand in the middle: with vertex B, "angle ACB" names none, which
        // makes it the right choice in a four-ways question.
        if (name.size() != 3 || name[1] != m_figure.vertexLetter)
            return none;
        const int a = rayOf(name[0]);
        const int b = rayOf(name[2]);
        if (a < 0 || b < 0 || a == b)
            return none;
        // std::minmax returns references to the locals a and b; the declared return type copies
        // the values before they go out of scope.
        return std::minmax(a, b);
    }

    bool namesEveryAngleOnce(const QStringList& parts) const
    {
        const int rays = int(m_figure.rayAngles.size());
        // A flat square table in which only cells with the smaller index first are used, as
        // angleOf orders its pairs. Three rays use cells 1, 2 and 5, so three names are needed;
        // four rays need six. Giving one angle by number and again by letters counts 2 and fails.
        std::vector<int> named(rays * rays, 0);
        for (const QString& part : parts) {
            const std::pair<int, int> angle = angleOf(part);
            if (angle.first < 0)
                return false;
            ++named[angle.first * rays + angle.second];
        }
        for (int a = 0; a < rays; ++a) {
            for (int b = a + 1; b < rays; ++b) {
                if (named[a * rays + b] != 1)
                    return false;
            }
        }
        return true;
    }

    bool readPoint(QString& fault)
    {
        if (m_figure.dots.size() != 1 || !m_figure.numbers.empty()) {
            fault = QStringLiteral("the figure does not mark one point alone");
            return false;
        }
        const MPoint p = m_figure.dots[0];
        const MVector out(m_figure.vertex, p);
        bool onRay = false;
        for (double angle : m_figure.rayAngles) {
            const MVector unit(angle);
            // The dot product gives the distance along the ray and the cross product the distance
            // to its side. For a ray along (1, 0), a point at (50, 0.4) is on it, while (-50, 0.4)
            // lies behind the vertex and is not. The ray's drawn length plays no part.
            const double along = out.x * unit.x + out.y * unit.y;
            const double off = std::fabs(out.x * unit.y - out.y * unit.x);
            if (along > 0 && off < 1)
                onRay = true;
        }
        // Tested before the wedge, because a point less than one unit off a ray can also lie
        // strictly inside the angle.
        if (onRay)
            m_pointWord = "On the angle";
        else if (insideWedge(m_figure.rayAngles[0], m_figure.rayAngles[1], out.angle()))
            m_pointWord = "Interior";
        else
            m_pointWord = "Exterior";
        return true;
    }

    NamingFigure m_figure;
    int m_kind = -1;
    // Points at a string literal, so nothing has to be freed; set by readPoint and used only for
    // point questions.
    const char* m_pointWord = "";
    MMathList m_special;
};

} // namespace

std::unique_ptr<StatementCheck> makeNamingAnglesCheck()
{
    return std::make_unique<NamingAnglesCheck>();
}
