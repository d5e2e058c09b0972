/*
 * Measures the one segment of a question's figure in the unit its directions name, and judges
 * answers against that measurement. Reading the question comes first: it takes unit, step and
 * wanted parts from the wording of the directions and keeps the measured and the rounded length.
 * Choices are then compared with the rounded length and the errors worked out from the step, while
 * the form of the answer is held against the unrounded length.
 */
#include "MeasuringLengthCheck.h"

#include "MExpQuestion.h"
#include "MGenerator.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MShape.h"
#include "MSimpleLineSegment.h"
#include "NumericHelpers.h"
#include "ShownText.h"
#include "Tolerances.h"

#include <algorithm>
#include <cmath>
#include <memory>

using namespace ShownText;

namespace {

class MeasuringLengthCheck : public StatementCheck
{
public:
    bool read(const MExpQuestion& question, const MGenerator& set, QString& fault) override
    {
        const MMathList statement = question.statement();
        const MShape* shape =
            statement.count() == 1 && statement.itemAt(0) ? statement.itemAt(0)->shape() : nullptr;
        std::vector<const MSimpleLineSegment*> segments;
        if (shape)
            collectSegments(*shape, segments);
        if (segments.size() != 1) {
            fault = QStringLiteral("the figure is not one segment");
            return false;
        }
        const MPoint a = segments[0]->startPoint();
        const MPoint b = segments[0]->endPoint();
        const double drawn = std::hypot(b.x - a.x, b.y - a.y);
        // The unit and step as the directions state them.
        const QString directions = QString::fromUtf8(set.topicDirections().text());
        // Figure units in one unit of the answer; 0 means that the directions named none.
        double perUnit = 0;
        if (directions.contains(QLatin1String("in inches"))) {
            perUnit = 1440;
            if (directions.contains(QLatin1String("nearest 1/8 of an inch")))
                m_step = 1.0 / 8;
            else if (directions.contains(QLatin1String("nearest 1/16 of an inch")))
                m_step = 1.0 / 16;
            else if (directions.contains(QLatin1String("nearest 1/32 of an inch")))
                m_step = 1.0 / 32;
        } else if (directions.contains(QLatin1String("in centimeters"))) {
            perUnit = 1440 / 2.54;
            // The step is counted in the answer's own unit, so the nearest centimeter is 1 here
            // but 10 when the answer is in millimeters.
            m_step = directions.contains(QLatin1String("nearest centimeter")) ? 1.0 : 0.1;
        } else if (directions.contains(QLatin1String("in millimeters"))) {
            perUnit = 144 / 2.54;
            m_step = directions.contains(QLatin1String("nearest centimeter")) ? 10.0 : 1.0;
        }
        if (perUnit == 0 || m_step == 0) {
            fault = QStringLiteral("the directions name no unit and step: ") + directions;
            return false;
        }
        m_measured = drawn / perUnit;
        m_withError = directions.contains(QLatin1String("maximum error"));
        m_withPercent = directions.contains(QLatin1String("percent of error"));
        // Rounds to a whole number of steps: 3000 units are 2.0833 inches, or 16.67 steps of 1/8,
        // which becomes 17 steps, 2.125.
        m_length = std::round(m_measured / m_step) * m_step;
        return true;
    }

    bool isRight(const MMathList& choice) const override
    {
        const Measurement m = readMeasurement(choice);
        const size_t parts = 1 + (m_withError ? 1 : 0) + (m_withPercent ? 1 : 0);
        // The count must match exactly, so a choice with an extra value is wrong too. As parts is
        // at least 1, the indexing here and below stays in range.
        if (m.values.size() != parts || !sameValue(m.values[0], m_length))
            return false;
        size_t i = 1;
        // The values come in the order length, maximum error, percent; moving i on here puts the
        // percent at index 2, or at 1 when no maximum error is asked.
        if (m_withError && !sameValue(m.values[i++], m_step / 2))
            return false;
        if (m_withPercent &&
            !sameValue(m.values[i], std::round(m_step / 2 * 100 / m_length * 10) / 10))
            return false;
        return true;
    }

    QString answerFormFault(const MMathList& answer) const override
    {
        const Measurement m = readMeasurement(answer);
        if (m.values.empty())
            return QStringLiteral("the answer states no length");
        // The printed segment has its stated length within a quarter of one step.
        if (std::fabs(m_measured - m.values[0]) > m_step / 4 + 1e-9)
            return QStringLiteral("drawn %1, stated %2").arg(m_measured).arg(m.values[0]);
        return QString();
    }

private:
    double m_step = 0;
    double m_measured = 0;
    double m_length = 0;
    bool m_withError = false;
    bool m_withPercent = false;
};

} // namespace

std::unique_ptr<StatementCheck> makeMeasuringLengthCheck()
{
    return std::make_unique<MeasuringLengthCheck>();
}
