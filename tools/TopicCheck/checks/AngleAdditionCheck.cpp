#include "AngleAdditionCheck.h"

#include "MExpQuestion.h"
#include "MExpression.h"
#include "MGenerator.h"
#include "MLabel.h"
#include "MLineSegment.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MPointElement.h"
#include "MShape.h"
#include "MVerticalList.h"
#include "NumericHelpers.h"
#include "ShownText.h"
#include "Tolerances.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

#include <QRegularExpression>

using namespace ShownText;

namespace {

// What an angle-addition figure shows: each ray's direction (degrees) and the letter of the point
// on it, and the vertex letter.
struct RayFigure
{
    std::map<QChar, double> rayAngle;
    QChar vertex;
};

void collectRayFigure(const MShape& shape, std::vector<const MLineSegment*>& rays,
                      std::vector<MPoint>& dots, std::vector<const MLabel*>& labels)
{
    for (int i = 0; i < shape.count(); ++i) {
        const MGeometryElement* element = shape.elementAt(i);
        if (auto* ray = dynamic_cast<const MLineSegment*>(element))
            rays.push_back(ray);
        if (auto* dot = dynamic_cast<const MPointElement*>(element))
            dots.push_back(dot->location());
        else if (auto* label = dynamic_cast<const MLabel*>(element))
            labels.push_back(label);
        if (auto* inner = dynamic_cast<const MShape*>(element))
            collectRayFigure(*inner, rays, dots, labels);
    }
}

// The figure's letters, each given to the nearest dot or to the rays' common start.
bool readRayFigure(const MShape& shape, RayFigure& out, QString& fault)
{
    std::vector<const MLineSegment*> rays;
    std::vector<MPoint> dots;
    std::vector<const MLabel*> labels;
    collectRayFigure(shape, rays, dots, labels);
    if (rays.size() != 3 || dots.size() != 3 || labels.size() != 4) {
        fault = QStringLiteral("the figure is not three rays with four letters");
        return false;
    }
    const MPoint vertex = rays[0]->startPoint();
    for (const MLineSegment* ray : rays) {
        if (std::hypot(ray->startPoint().x - vertex.x, ray->startPoint().y - vertex.y) > 1) {
            fault = QStringLiteral("the rays do not share their start");
            return false;
        }
    }
    // The letter nearest the vertex names it; the other three go to the three dots in the
    // pairing with the least total distance, as a reader pairs them.
    std::vector<QChar> letters;
    std::vector<MPoint> centres;
    for (const MLabel* label : labels) {
        int minX = 0, maxX = 0, minY = 0, maxY = 0;
        if (!label->bounds(0, 0, minX, maxX, minY, maxY, false)) {
            fault = QStringLiteral("a letter has no extent");
            return false;
        }
        const QString text = choiceText(label->content()).trimmed();
        if (text.size() != 1) {
            fault = QStringLiteral("a label is not one letter: ") + text;
            return false;
        }
        letters.push_back(text[0]);
        centres.push_back(MPoint((minX + maxX) / 2.0, (minY + maxY) / 2.0));
    }
    auto distance = [](const MPoint& a, const MPoint& b) {
        return std::hypot(a.x - b.x, a.y - b.y);
    };
    size_t atVertex = 0;
    for (size_t i = 1; i < centres.size(); ++i) {
        if (distance(centres[i], vertex) < distance(centres[atVertex], vertex))
            atVertex = i;
    }
    out.vertex = letters[atVertex];
    std::vector<size_t> others;
    for (size_t i = 0; i < letters.size(); ++i) {
        if (i != atVertex)
            others.push_back(i);
    }
    std::vector<size_t> order = {0, 1, 2}, best;
    double bestSum = 0;
    do {
        double sum = 0;
        for (size_t k = 0; k < 3; ++k)
            sum += distance(centres[others[k]], dots[order[k]]);
        if (best.empty() || sum < bestSum) {
            best = order;
            bestSum = sum;
        }
    } while (std::next_permutation(order.begin(), order.end()));
    for (size_t k = 0; k < 3; ++k) {
        const MPoint p = dots[best[k]];
        out.rayAngle[letters[others[k]]] =
            std::atan2(p.y - vertex.y, p.x - vertex.x) * 180 / 3.14159265358979323846;
    }
    if (out.vertex.isNull() || out.rayAngle.size() != 3) {
        fault = QStringLiteral("the letters do not name a vertex and three rays");
        return false;
    }
    if (shape.labelsOverlap(0, false) || shape.crosses(0, false))
        fault = QStringLiteral("a letter overlaps another or crosses a ray");
    return fault.isEmpty();
}

// The angle between two rays of the figure, 0 .. 180.
double angleBetween(double first, double second)
{
    double d = std::fabs(std::fmod(first - second, 360.0));
    return d > 180 ? 360 - d : d;
}

// Walks the statement into one text with every expression standing as "#k#".
void flattenStatement(const MMathList& list, QString& text, std::vector<const MExpression*>& exprs,
                      const MShape*& shape)
{
    for (int i = 0; i < list.count(); ++i) {
        const MMathObject* item = list.itemAt(i);
        if (!item)
            continue;
        const QString input = QString::fromUtf8(item->inputText().text());
        if (item->shape() && input.isEmpty()) {
            // The figure; a notation such as m∠ABC is a small shape that reads as its text.
            shape = item->shape();
        } else if (item->verticalList()) {
            const MVerticalList& lines = *item->verticalList();
            for (int l = 0; l < lines.count(); ++l)
                flattenStatement(*lines.lineAt(l), text, exprs, shape);
        } else if (item->expression()) {
            text += QStringLiteral("#%1#").arg(exprs.size());
            exprs.push_back(item->expression());
        } else {
            text += input;
        }
    }
}

class AngleAdditionCheck : public StatementCheck
{
public:
    bool read(const MExpQuestion& question, const MGenerator&, QString& fault) override
    {
        QString text;
        std::vector<const MExpression*> exprs;
        const MShape* shape = nullptr;
        m_statement = question.statement();
        flattenStatement(m_statement, text, exprs, shape);
        RayFigure figure;
        if (!shape || !readRayFigure(*shape, figure, fault)) {
            if (!shape)
                fault = QStringLiteral("no figure");
            return false;
        }
        // Each fact: an angle's three letters, " = " and its number or expression.
        static const QRegularExpression factPattern(
            QStringLiteral("of angle ([A-Z])([A-Z])([A-Z])\\]\\s*=\\s*#(\\d+)#"));
        struct Fact
        {
            QString name;
            const MExpression* value;
        };
        std::vector<Fact> facts;
        auto it = factPattern.globalMatch(text);
        while (it.hasNext()) {
            const QRegularExpressionMatch m = it.next();
            facts.push_back({m.captured(1) + m.captured(2) + m.captured(3),
                             exprs[size_t(m.captured(4).toInt())]});
        }
        static const QRegularExpression askPattern(
            QStringLiteral("Find\\s*(?:\\[measure of angle ([A-Z]{3})\\]|#(\\d+)#)"));
        const QRegularExpressionMatch ask = askPattern.match(text);
        if (!ask.hasMatch() || facts.size() < 2 || facts.size() > 3) {
            fault = QStringLiteral("the statement is not read: ") + text;
            return false;
        }
        m_asksForX = !ask.captured(2).isEmpty();
        const QString asked = ask.captured(1);

        // Every name has the vertex in the middle and two rays of the figure; the whole is the
        // widest, and the interior ray lies strictly inside it.
        QStringList names;
        for (const Fact& f : facts)
            names << f.name;
        if (!m_asksForX)
            names << asked;
        names.removeDuplicates();
        if (names.size() != 3) {
            fault = QStringLiteral("the statement does not name three angles: ") + text;
            return false;
        }
        std::map<QString, double> drawn;
        for (const QString& name : names) {
            if (name[1] != figure.vertex || !figure.rayAngle.count(name[0]) ||
                !figure.rayAngle.count(name[2]) || name[0] == name[2]) {
                fault = QStringLiteral("%1 is no angle of the figure").arg(name);
                return false;
            }
            drawn[name] = angleBetween(figure.rayAngle[name[0]], figure.rayAngle[name[2]]);
        }
        QString whole = names[0];
        for (const QString& name : names)
            whole = drawn[name] > drawn[whole] ? name : whole;
        QChar interior;
        for (const auto& ray : figure.rayAngle)
            interior = whole.contains(ray.first) ? interior : ray.first;
        const double toFirst = angleBetween(figure.rayAngle[interior], figure.rayAngle[whole[0]]);
        const double toLast = angleBetween(figure.rayAngle[interior], figure.rayAngle[whole[2]]);
        if (std::fabs(toFirst + toLast - drawn[whole]) > 0.01 || toFirst < 1 || toLast < 1) {
            fault = QStringLiteral("the interior ray %1 is not between the outer rays of %2")
                        .arg(interior)
                        .arg(whole);
            return false;
        }

        // The value of each fact as a line in x: parts add to the whole.
        auto valueAt = [&](const QString& name, double x, double& out) {
            for (const Fact& f : facts) {
                if (f.name == name)
                    return f.value->evaluate(out, 'x', x);
            }
            return false;
        };
        std::map<QString, double> measure;
        QStringList parts = names;
        parts.removeAll(whole);
        double x = 0;
        if (facts.size() == 3) {
            // part1 + part2 - whole is linear in x: solved from its values at 0 and 1.
            double p0 = 0, q0 = 0, w0 = 0, p1 = 0, q1 = 0, w1 = 0;
            if (!valueAt(parts[0], 0, p0) || !valueAt(parts[1], 0, q0) || !valueAt(whole, 0, w0) ||
                !valueAt(parts[0], 1, p1) || !valueAt(parts[1], 1, q1) || !valueAt(whole, 1, w1)) {
                fault = QStringLiteral("a fact has no value");
                return false;
            }
            const double f0 = p0 + q0 - w0, slope = (p1 + q1 - w1) - f0;
            if (std::fabs(slope) < 1e-9) {
                fault = QStringLiteral("the facts do not fix x");
                return false;
            }
            x = -f0 / slope;
            for (const QString& name : names)
                valueAt(name, x, measure[name]);
        } else {
            for (const Fact& f : facts) {
                if (!f.value->evaluate(measure[f.name])) {
                    fault = QStringLiteral("a given is no number");
                    return false;
                }
            }
            if (asked == whole)
                measure[whole] = measure[parts[0]] + measure[parts[1]];
            else
                measure[asked] = measure[whole] - measure[asked == parts[0] ? parts[1] : parts[0]];
        }
        // The figure is drawn to the measures the text states.
        for (const QString& name : names) {
            if (std::fabs(measure[name] - drawn[name]) > 0.5) {
                fault = QStringLiteral("%1 is drawn %2 but measures %3")
                            .arg(name)
                            .arg(drawn[name])
                            .arg(measure[name]);
                return false;
            }
        }
        m_answer = m_asksForX ? x : measure[asked];
        return true;
    }

    bool isRight(const MMathList& choice) const override
    {
        // By value alone: a student who writes 12° for x = 12 has it right, so such a choice
        // beside the answer makes two right choices.
        const Measurement m = readMeasurement(choice);
        return m.values.size() == 1 && sameValue(m.values[0], m_answer);
    }

    QString answerFormFault(const MMathList& answer) const override
    {
        // A measure carries its degree sign; x is a bare number.
        const QString unit = readMeasurement(answer).unit;
        if (m_asksForX ? !unit.isEmpty() : unit != QStringLiteral("°"))
            return QStringLiteral("the unit is ") + unit;
        return QString();
    }

private:
    // The statement read holds the figure and the expressions looked at.
    MMathList m_statement;
    bool m_asksForX = false;
    double m_answer = 0;
};

} // namespace

std::unique_ptr<StatementCheck> makeAngleAdditionCheck()
{
    return std::make_unique<AngleAdditionCheck>();
}
