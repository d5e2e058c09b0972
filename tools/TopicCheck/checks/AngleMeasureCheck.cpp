#include "AngleMeasureCheck.h"

#include "MExpQuestion.h"
#include "MGenerator.h"
#include "MLabel.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MShape.h"
#include "MSimpleLineSegment.h"
#include "NumericHelpers.h"
#include "ShownText.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

using namespace ShownText;

namespace {

// The angle in degrees (0..180) between two segments that share their start point, measured
// from their coordinates; empty when the shape is not such a pair.
std::optional<double> measuredAngle(const std::vector<const MSimpleLineSegment*>& rays)
{
    if (rays.size() != 2)
        return std::nullopt;
    const MPoint v = rays[0]->startPoint();
    const MPoint w = rays[1]->startPoint();
    if (std::hypot(v.x - w.x, v.y - w.y) > 1e-6)
        return std::nullopt;
    const MPoint a = rays[0]->endPoint();
    const MPoint b = rays[1]->endPoint();
    const double ax = a.x - v.x, ay = a.y - v.y, bx = b.x - v.x, by = b.y - v.y;
    if (std::hypot(ax, ay) < 1 || std::hypot(bx, by) < 1)
        return std::nullopt;
    return std::fabs(std::atan2(ax * by - ay * bx, ax * bx + ay * by)) * 180 / M_PI;
}

std::optional<double> measuredAngle(const MShape& shape)
{
    std::vector<const MSimpleLineSegment*> rays;
    collectSegments(shape, rays);
    return measuredAngle(rays);
}

// A text "47°" (plain or styled) read as 47; empty for anything else.
std::optional<int> statedDegrees(const MMathList& list)
{
    if (list.count() != 1 || !list.itemAt(0) || list.itemAt(0)->shape())
        return std::nullopt;
    QString text = choiceText(list);
    if (!text.endsWith(QChar(0x00B0)))
        return std::nullopt;
    text.chop(1);
    bool ok = false;
    const int degrees = text.toInt(&ok);
    return ok ? std::optional<int>(degrees) : std::nullopt;
}

// Drawing: the statement states the measure, and a choice is right when the angle drawn in it
// measures that within half a degree; a first ray given in the work figure and the revealed
// second ray make that angle too. Measuring: the work figure's two rays are measured and the
// right choice states that within half a degree; the revealed label states the same.
class AngleMeasureCheck : public StatementCheck
{
public:
    bool read(const MExpQuestion& question, const MGenerator& set, QString& fault) override
    {
        const QString directions = QString::fromUtf8(set.topicDirections().text());
        m_drawing = directions == QLatin1String("Draw an angle with the given measurement.");
        if (!m_drawing &&
            directions != QLatin1String("Find the measure of each angle to the nearest degree.")) {
            fault = QStringLiteral("unknown directions: ") + directions;
            return false;
        }
        if (m_drawing) {
            const std::optional<int> stated = statedDegrees(question.statement());
            if (!stated) {
                fault = QStringLiteral("the statement states no measure");
                return false;
            }
            m_degrees = *stated;
            const MShape* work = question.workShape();
            if (work && work->count() > 0) {
                // The given first ray and the revealed second one form the stated angle.
                std::vector<const MSimpleLineSegment*> rays;
                collectSegments(*work, rays);
                if (question.answerShape())
                    collectSegments(*question.answerShape(), rays);
                const std::optional<double> drawn = measuredAngle(rays);
                if (!drawn || std::fabs(*drawn - m_degrees) > 0.5) {
                    fault =
                        QStringLiteral("the revealed ray does not make %1 degrees").arg(m_degrees);
                    return false;
                }
            }
            return true;
        }
        const MShape* work = question.workShape();
        const std::optional<double> drawn = work ? measuredAngle(*work) : std::nullopt;
        if (!drawn) {
            fault = QStringLiteral("the figure is not one angle");
            return false;
        }
        m_measured = *drawn;
        // The label revealed with the answer.
        const MShape* revealed = question.answerShape();
        std::vector<const MSimpleLineSegment*> rays;
        collectSegments(*work, rays);
        for (int i = 0; revealed && i < revealed->count(); ++i) {
            if (const auto* label = dynamic_cast<const MLabel*>(revealed->elementAt(i))) {
                m_label = statedDegrees(label->content());
                // The measure is read beside the angle, not across its arms.
                for (const MSimpleLineSegment* ray : rays)
                    m_labelCrossesRay = m_labelCrossesRay || label->boundsCrossSegment(*ray, false);
            }
        }
        return true;
    }

    bool isRight(const MMathList& choice) const override
    {
        if (!m_drawing) {
            const std::optional<int> stated = statedDegrees(choice);
            return stated && std::fabs(*stated - m_measured) <= 0.5;
        }
        const MShape* shape = singleShape(choice);
        const std::optional<double> drawn = shape ? measuredAngle(*shape) : std::nullopt;
        return drawn && std::fabs(*drawn - m_degrees) <= 0.5;
    }

    QString answerFormFault(const MMathList&) const override
    {
        if (!m_drawing && !(m_label && std::fabs(*m_label - m_measured) <= 0.5))
            return QStringLiteral("the revealed label does not state the drawn %1 degrees")
                .arg(m_measured);
        if (m_labelCrossesRay)
            return QStringLiteral("the revealed label crosses an arm");
        return QString();
    }

private:
    bool m_drawing = false;
    int m_degrees = 0;
    double m_measured = 0;
    std::optional<int> m_label;
    bool m_labelCrossesRay = false;
};

} // namespace

std::unique_ptr<StatementCheck> makeAngleMeasureCheck()
{
    return std::make_unique<AngleMeasureCheck>();
}
