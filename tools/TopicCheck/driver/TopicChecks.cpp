#include "TopicChecks.h"

#include "AngleBisectorsCheck.h"
#include "AngleRelationshipsCheck.h"
#include "ApplicationDocument.h"
#include "ApplicationPreferences.h"
#include "ArcSectorCheck.h"
#include "ArcsCentralAnglesCheck.h"
#include "ArcsChordsCheck.h"
#include "AreaRegularPolygonsCheck.h"
#include "AreasCheck.h"
#include "BuiltTopicClasses.h"
#include "CPtrList.h"
#include "CRuntimeClass.h"
#include "CircleSegmentsCheck.h"
#include "CirclesCheck.h"
#include "ClassifyingTrianglesCheck.h"
#include "CombinationsCheck.h"
#include "CombinatoricsProbabilityCheck.h"
#include "CombinatoricsWordProblemsCheck.h"
#include "CongruenceAndTrianglesCheck.h"
#include "ConstructionCheck.h"
#include "EquationsCircleCheck.h"
#include "ExteriorAngleTheoremCheck.h"
#include "FigureLayoutCheck.h"
#include "FindSideTrigCheck.h"
#include "FindTrigRatiosCheck.h"
#include "Fonts.h"
#include "GeometricDiagramsCheck.h"
#include "GraphLineCheck.h"
#include "IdentifyQuadrilateralsCheck.h"
#include "IndependenceWordProblemsCheck.h"
#include "InequalitiesOneTriangleCheck.h"
#include "InscribedAnglesCheck.h"
#include "InverseTrigCheck.h"
#include "IsoscelesEquilateralCheck.h"
#include "MDocument.h"
#include "MEquation.h"
#include "MExpQuestion.h"
#include "MExpression.h"
#include "MFixedAnswerFormat.h"
#include "MGenerator.h"
#include "MLabel.h"
#include "MLayoutCursor.h"
#include "MLineSegment.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MPointElement.h"
#include "MPolyLine.h"
#include "MPreferences.h"
#include "MPresetGenerator.h"
#include "MQueryOptions.h"
#include "MShape.h"
#include "MSimpleArc.h"
#include "MSimpleEllipse.h"
#include "MSimpleLineSegment.h"
#include "MSolutionSet.h"
#include "MVector.h"
#include "MVerticalList.h"
#include "MidpointDistanceCheck.h"
#include "MidsegmentCheck.h"
#include "MultistepPythagoreanCheck.h"
#include "MultistepSpecialRightTrianglesCheck.h"
#include "MultistepTrigCheck.h"
#include "NetsOfSolidsCheck.h"
#include "MutuallyExclusiveWordProblemsCheck.h"
#include "NameArcsCentralAnglesCheck.h"
#include "NumericHelpers.h"
#include "ParallelLinesCheck.h"
#include "ParallelogramPropertiesCheck.h"
#include "PermutationsCheck.h"
#include "PlottingPointsCheck.h"
#include "PolygonBasicsCheck.h"
#include "PropertiesCircleCheck.h"
#include "ProportionalPartsCheck.h"
#include "ProportionsCheck.h"
#include "PythagoreanTheoremCheck.h"
#include "QuadrilateralAnglesCheck.h"
#include "RadicalValueCheck.h"
#include "RandomNumbers.h"
#include "RightTriangleSimilarityCheck.h"
#include "SampleSpaceCheck.h"
#include "SecantTangentAnglesCheck.h"
#include "SegmentAdditionCheck.h"
#include "SimilarPolygonsCheck.h"
#include "SimilarSolidsCheck.h"
#include "SimilarTrianglesCheck.h"
#include "SlopeCheck.h"
#include "SolidsCheck.h"
#include "SpecialTrianglesCheck.h"
#include "TangentsCheck.h"
#include "TransformationsCheck.h"
#include "TrapezoidsCheck.h"
#include "TriangleAngleSumCheck.h"
#include "TriangleCentroidCheck.h"
#include "TriangleCongruenceCheck.h"
#include "TriangleInequalityCheck.h"
#include "TriangleMediansCheck.h"
#include "TrigonometryAreaCheck.h"
#include "TwoEventProbabilityCheck.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <optional>

#include <QRect>
#include <QRegularExpression>

namespace {

const double kValueTolerance = 1e-9;

bool sameValue(double a, double b)
{
    return std::fabs(a - b) <= kValueTolerance * std::max(1.0, std::fabs(a) + std::fabs(b));
}

// The choices as the question shows them: the stored choice, or "None of these" where the
// framework placed it.
struct ShownChoice
{
    MMathList content;
    bool noneOfThese = false;
};

// Decides, from the statement alone, whether a choice is right; empty when the choice is right,
// else why not. A check that finds the statement itself at fault reports it through fault.
class StatementCheck
{
public:
    virtual ~StatementCheck() = default;
    // Reads the statement (and the set's texts); false with a reason when it cannot be judged.
    virtual bool read(const MExpQuestion& question, const MGenerator& set, QString& fault) = 0;
    virtual bool isRight(const MMathList& choice) const = 0;
    // Further demands on the answer's form.
    virtual QString answerFormFault(const MMathList& answer) const { return QString(); }
};

// ---- Multi-step equations: the solution set from the sides' values ----

class EquationCheck : public StatementCheck
{
public:
    bool read(const MExpQuestion& question, const MGenerator&, QString& fault) override
    {
        const MMathList statement = question.statement();
        const MEquation* equation = statement.count() == 1 && statement.itemAt(0)
                                        ? statement.itemAt(0)->equation()
                                        : nullptr;
        if (!equation) {
            fault = QStringLiteral("the statement is not an equation");
            return false;
        }
        m_left = equation->leftSide();
        m_right = equation->rightSide();
        m_letter = (m_left + m_right).singleVariableLetter(0);
        if (!m_letter) {
            fault = QStringLiteral("the equation has no single letter");
            return false;
        }
        double d0 = 0, d1 = 0, d2 = 0;
        if (!difference(0, d0) || !difference(1, d1) || !difference(2, d2)) {
            fault = QStringLiteral("the sides have no value");
            return false;
        }
        const double slope = d1 - d0;
        if (!sameValue(d2, d0 + 2 * slope)) {
            fault = QStringLiteral("the equation is not linear");
            return false;
        }
        if (!sameValue(slope, 0)) {
            m_kind = Single;
            m_solution = -d0 / slope;
        } else {
            m_kind = sameValue(d0, 0) ? Identity : NoSolution;
            // Identities and equations without solution checked at three random values.
            for (int i = 0; i < 3; ++i) {
                double d = 0;
                const double t = randomInt(-1000, 1000) / 7.0;
                if (!difference(t, d) || sameValue(d, 0) != (m_kind == Identity)) {
                    fault = QStringLiteral("the sides disagree at %1").arg(t);
                    return false;
                }
            }
        }
        return true;
    }

    bool isRight(const MMathList& choice) const override
    {
        const MSolutionSet* set =
            choice.count() == 1 && choice.itemAt(0) ? choice.itemAt(0)->solutionSet() : nullptr;
        if (!set)
            return false;
        switch (m_kind) {
        case Identity:
            return set->mode() == MSolutionSet::AllReals;
        case NoSolution:
            return set->mode() == MSolutionSet::Listed && set->count() == 0;
        default: {
            MExpression value;
            double x = 0;
            if (set->mode() != MSolutionSet::Listed || set->count() != 1 ||
                !set->getSolution(0, value) || !value.evaluate(x))
                return false;
            // The solution balances both sides.
            double left = 0, right = 0;
            return m_left.evaluate(left, m_letter, x) && m_right.evaluate(right, m_letter, x) &&
                   sameValue(left, right) && sameValue(x, m_solution);
        }
        }
    }

private:
    enum Kind
    {
        Single,
        Identity,
        NoSolution
    };

    bool difference(double t, double& out) const
    {
        double left = 0, right = 0;
        if (!m_left.evaluate(left, m_letter, t) || !m_right.evaluate(right, m_letter, t))
            return false;
        out = left - right;
        return std::isfinite(out);
    }

    MExpression m_left;
    MExpression m_right;
    char m_letter = 0;
    Kind m_kind = Single;
    double m_solution = 0;
};

// ---- Measuring length: the drawn segment measured at true size ----

void collectSegments(const MShape& shape, std::vector<const MSimpleLineSegment*>& out)
{
    for (int i = 0; i < shape.count(); ++i) {
        const MGeometryElement* element = shape.elementAt(i);
        if (auto* segment = dynamic_cast<const MSimpleLineSegment*>(element))
            out.push_back(segment);
        else if (auto* inner = dynamic_cast<const MShape*>(element))
            collectSegments(*inner, out);
    }
}

void collectPolyLines(const MShape& shape, std::vector<const MPolyLine*>& out)
{
    for (int i = 0; i < shape.count(); ++i) {
        const MGeometryElement* element = shape.elementAt(i);
        if (auto* line = dynamic_cast<const MPolyLine*>(element))
            out.push_back(line);
        else if (auto* inner = dynamic_cast<const MShape*>(element))
            collectPolyLines(*inner, out);
    }
}

// The values of a choice's expressions, in order, and its unit text.
struct Measurement
{
    std::vector<double> values;
    QString unit;
};

Measurement readMeasurement(const MMathList& list)
{
    Measurement m;
    for (int i = 0; i < list.count(); ++i) {
        const MMathObject* item = list.itemAt(i);
        double value = 0;
        if (item->expression() && item->expression()->evaluate(value))
            m.values.push_back(value);
        else if (item->plainText() && m.unit.isEmpty())
            m.unit = QString::fromUtf8(item->plainText()->text()).trimmed();
    }
    return m;
}

class MeasuringCheck : public StatementCheck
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
        m_length = std::round(m_measured / m_step) * m_step;
        return true;
    }

    bool isRight(const MMathList& choice) const override
    {
        const Measurement m = readMeasurement(choice);
        const size_t parts = 1 + (m_withError ? 1 : 0) + (m_withPercent ? 1 : 0);
        if (m.values.size() != parts || !sameValue(m.values[0], m_length))
            return false;
        size_t i = 1;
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

// ---- Classifying angles: the class read from the figure's rays or the stated measure ----

// The two arms of a drawn angle: segments from one vertex.
struct DrawnAngle
{
    MPoint vertex;
    MPoint end1;
    MPoint end2;
    double degrees = 0;
};

bool readDrawnAngle(const MShape& shape, DrawnAngle& out)
{
    std::vector<const MSimpleLineSegment*> segments;
    collectSegments(shape, segments);
    if (segments.size() != 2)
        return false;
    const MPoint a = segments[0]->startPoint();
    const MPoint b = segments[1]->startPoint();
    if (std::hypot(a.x - b.x, a.y - b.y) > 0.5)
        return false;
    out.vertex = a;
    out.end1 = segments[0]->endPoint();
    out.end2 = segments[1]->endPoint();
    out.degrees = angleBetweenVectors(MVector(out.vertex, out.end1), MVector(out.vertex, out.end2));
    return true;
}

// The class a reader gives an angle measured from a drawing, within half a degree.
QString angleClassOf(double degrees)
{
    if (std::fabs(degrees - 90) <= 0.5)
        return QStringLiteral("right");
    if (degrees >= 179.5)
        return QStringLiteral("straight");
    if (degrees > 0.5 && degrees < 89.5)
        return QStringLiteral("acute");
    if (degrees > 90.5 && degrees < 179.5)
        return QStringLiteral("obtuse");
    return QString();
}

struct PlacedLabel
{
    QString text;
    MPoint centre;
    QRect box;
};

void collectLabels(const MShape& shape, std::vector<PlacedLabel>& out)
{
    for (int i = 0; i < shape.count(); ++i) {
        const MGeometryElement* element = shape.elementAt(i);
        if (auto* label = dynamic_cast<const MLabel*>(element)) {
            int minX = 0, maxX = 0, minY = 0, maxY = 0;
            if (!label->bounds(0, 0, minX, maxX, minY, maxY, false))
                continue;
            const QString text = QString::fromUtf8(label->content().plainText().text()).trimmed();
            out.push_back({text, MPoint((minX + maxX) / 2.0, (minY + maxY) / 2.0),
                           QRect(QPoint(minX, minY), QPoint(maxX, maxY))});
        } else if (auto* inner = dynamic_cast<const MShape*>(element)) {
            collectLabels(*inner, out);
        }
    }
}

double distanceBetween(const MPoint& a, const MPoint& b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

// What the drawing's labels name: the vertex label, the labels at the two arms' points, and a
// label inside the angle. Two labels of one drawing that overlap are a fault.
struct AngleLabels
{
    QString vertex;
    QStringList arms;
    QString inside;
    QString fault;
};

AngleLabels readAngleLabels(const MShape& shape, const DrawnAngle& angle)
{
    AngleLabels found;
    std::vector<PlacedLabel> labels;
    collectLabels(shape, labels);
    // A number names the angle from inside it: its box clear of both arms, as drawn.
    std::vector<const MSimpleLineSegment*> arms;
    collectSegments(shape, arms);
    CPtrList labelObjects;
    shape.collectLabels(labelObjects);
    for (CPtrList::Position p = labelObjects.headPosition(); p;) {
        const auto* label = static_cast<const MLabel*>(labelObjects.next(p));
        const QString text = QString::fromUtf8(label->content().plainText().text()).trimmed();
        bool isNumber = false;
        text.toInt(&isNumber);
        for (const MSimpleLineSegment* arm : arms) {
            if (isNumber && label->boundsCrossSegment(*arm, false))
                found.fault = QStringLiteral("number %1 crosses an arm").arg(text);
        }
    }
    for (size_t i = 0; i < labels.size(); ++i) {
        if (labels[i].text.isEmpty())
            continue;
        for (size_t j = i + 1; j < labels.size(); ++j) {
            if (!labels[j].text.isEmpty() && labels[i].box.intersects(labels[j].box))
                found.fault =
                    QStringLiteral("labels %1 and %2 overlap").arg(labels[i].text, labels[j].text);
        }
        const MVector toLabel(angle.vertex, labels[i].centre);
        const double fromArm1 = angleBetweenVectors(MVector(angle.vertex, angle.end1), toLabel);
        const double fromArm2 = angleBetweenVectors(MVector(angle.vertex, angle.end2), toLabel);
        const bool between = angle.degrees < 179.5 &&
                             std::fabs(fromArm1 + fromArm2 - angle.degrees) < 1e-6 &&
                             fromArm1 > 1 && fromArm2 > 1;
        // Which of the named points the label stands by: the vertex or a point on an arm.
        const MPoint onArm1 = angle.vertex + MVector(angle.vertex, angle.end1) * 0.7;
        const MPoint onArm2 = angle.vertex + MVector(angle.vertex, angle.end2) * 0.7;
        const double dv = distanceBetween(labels[i].centre, angle.vertex);
        const double d1 = distanceBetween(labels[i].centre, onArm1);
        const double d2 = distanceBetween(labels[i].centre, onArm2);
        // The points' letters stand outside the wedge; only a number names the angle inside.
        if (between)
            found.inside += labels[i].text;
        else if (dv <= std::min(d1, d2))
            found.vertex += labels[i].text;
        else
            found.arms << labels[i].text;
    }
    return found;
}

const MShape* singleShape(const MMathList& list)
{
    return list.count() == 1 && list.itemAt(0) ? list.itemAt(0)->shape() : nullptr;
}

class ClassifyAnglesCheck : public StatementCheck
{
public:
    bool read(const MExpQuestion& question, const MGenerator&, QString& fault) override
    {
        const MMathList statement = question.statement();
        if (const MShape* figure = singleShape(statement)) {
            // By appearance: the drawing alone, without labels.
            DrawnAngle angle;
            if (!readDrawnAngle(*figure, angle)) {
                fault = QStringLiteral("the figure is not two rays from one vertex");
                return false;
            }
            std::vector<PlacedLabel> labels;
            collectLabels(*figure, labels);
            if (!labels.empty()) {
                fault = QStringLiteral("the drawing to classify carries labels");
                return false;
            }
            m_class = angleClassOf(angle.degrees);
        } else if (const MExpression* value = singleExpressionOf(statement)) {
            // By measure: the number and its degree sign.
            double degrees = 0;
            if (!value->evaluate(degrees) || statement.count() != 2 ||
                !statement.itemAt(1)->plainText() ||
                QString::fromUtf8(statement.itemAt(1)->plainText()->text()) !=
                    QStringLiteral("°")) {
                fault = QStringLiteral("the statement is not a measure in degrees");
                return false;
            }
            m_class = angleClassOf(degrees);
        } else if (!readDescription(statement, fault)) {
            return false;
        }
        if (m_class.isEmpty()) {
            fault = QStringLiteral("the angle is of no class");
            return false;
        }
        if (m_sketch) {
            // Every drawing offered is an angle whose labels stand apart.
            for (int i = 0; i < MExpQuestion::kChoiceCount; ++i) {
                MMathList choice;
                question.getChoice(i, choice);
                const MShape* figure = singleShape(choice);
                DrawnAngle angle;
                if (!figure && !choice.count())
                    continue;
                if (!figure || !readDrawnAngle(*figure, angle)) {
                    fault = QStringLiteral("choice %1 is no drawn angle").arg(i);
                    return false;
                }
                const QString overlap = readAngleLabels(*figure, angle).fault;
                if (!overlap.isEmpty()) {
                    fault = QStringLiteral("choice %1: ").arg(i) + overlap;
                    return false;
                }
            }
            return true;
        }
        // Every stored choice is a class word: a wrong choice is another class.
        for (int i = 0; i < MExpQuestion::kChoiceCount; ++i) {
            MMathList choice;
            question.getChoice(i, choice);
            const QString word = wordOf(choice);
            if (!choice.count() && question.answerFormat() != 8)
                continue;
            if (i < 4 && question.answerFormat() == 8 && !kClassWords.contains(word)) {
                fault = QStringLiteral("choice %1 is no class: %2").arg(i).arg(word);
                return false;
            }
        }
        return true;
    }

    bool isRight(const MMathList& choice) const override
    {
        if (!m_sketch)
            return wordOf(choice) == m_class;
        const MShape* figure = singleShape(choice);
        DrawnAngle angle;
        if (!figure || !readDrawnAngle(*figure, angle) || angleClassOf(angle.degrees) != m_class)
            return false;
        const AngleLabels labels = readAngleLabels(*figure, angle);
        if (m_name.size() == 3) {
            QStringList arms = labels.arms;
            arms.sort();
            QStringList expected = {m_name.mid(0, 1), m_name.mid(2, 1)};
            expected.sort();
            return labels.vertex == m_name.mid(1, 1) && arms == expected && labels.inside.isEmpty();
        }
        if (m_name.at(0).isDigit())
            return labels.inside == m_name && labels.vertex.isEmpty() && labels.arms.isEmpty();
        return labels.vertex == m_name && labels.arms.isEmpty() && labels.inside.isEmpty();
    }

    QString answerFormFault(const MMathList& answer) const override
    {
        const MShape* figure = m_sketch ? singleShape(answer) : nullptr;
        if (!figure)
            return QString();
        DrawnAngle angle;
        if (!readDrawnAngle(*figure, angle))
            return QStringLiteral("the drawing is not two rays from one vertex");
        return readAngleLabels(*figure, angle).fault;
    }

private:
    static const MExpression* singleExpressionOf(const MMathList& list)
    {
        return list.count() >= 1 && list.itemAt(0) ? list.itemAt(0)->expression() : nullptr;
    }

    static QString wordOf(const MMathList& list)
    {
        return list.count() == 1 && list.itemAt(0)->plainText()
                   ? QString::fromUtf8(list.itemAt(0)->plainText()->text())
                   : QString();
    }

    // "an obtuse angle, " followed by the angle notation of its name.
    bool readDescription(const MMathList& statement, QString& fault)
    {
        const QString words = statement.count() == 2 && statement.itemAt(0)->plainText()
                                  ? QString::fromUtf8(statement.itemAt(0)->plainText()->text())
                                  : QString();
        const QString notation = statement.count() == 2
                                     ? QString::fromUtf8(statement.itemAt(1)->inputText().text())
                                     : QString();
        const QRegularExpression phrase(QStringLiteral("^(a|an) (\\w+) angle, $"));
        const QRegularExpressionMatch match = phrase.match(words);
        const QRegularExpression named(QStringLiteral("^\\[angle ([A-Z]{3}|[A-Z]|[1-9])\\]$"));
        const QRegularExpressionMatch name = named.match(notation);
        if (!match.hasMatch() || !name.hasMatch()) {
            fault = QStringLiteral("the statement is no description of a named angle");
            return false;
        }
        m_sketch = true;
        m_class = match.captured(2);
        m_name = name.captured(1);
        const bool vowel = m_class == QLatin1String("acute") || m_class == QLatin1String("obtuse");
        if (!kClassWords.contains(m_class) || (match.captured(1) == QLatin1String("an")) != vowel) {
            fault = QStringLiteral("the description reads \"%1\"").arg(words);
            return false;
        }
        if (m_class == QLatin1String("straight") && m_name.size() != 3) {
            fault = QStringLiteral("a straight angle named %1").arg(m_name);
            return false;
        }
        return true;
    }

    const QStringList kClassWords = {QStringLiteral("acute"), QStringLiteral("obtuse"),
                                     QStringLiteral("right"), QStringLiteral("straight")};
    QString m_class;
    QString m_name;
    bool m_sketch = false;
};

// ---- Angle relationships: its check (AngleRelationshipsCheck.h) as a statement check ----

class AngleRelationshipsStatementCheck : public StatementCheck
{
public:
    bool read(const MExpQuestion& question, const MGenerator& set, QString& fault) override
    {
        return m_check.read(question, set, fault);
    }
    bool isRight(const MMathList& choice) const override { return m_check.isRight(choice); }
    QString answerFormFault(const MMathList& answer) const override
    {
        return m_check.answerFormFault(answer);
    }

private:
    AngleRelationshipsCheck m_check;
};

// A topic's check of its own file pair (read, isRight, answerFormFault) as a statement check.
template <class Check> class OwnStatementCheck : public StatementCheck
{
public:
    bool read(const MExpQuestion& question, const MGenerator& set, QString& fault) override
    {
        return m_check.read(question, set, fault);
    }
    bool isRight(const MMathList& choice) const override { return m_check.isRight(choice); }
    QString answerFormFault(const MMathList& answer) const override
    {
        return m_check.answerFormFault(answer);
    }

private:
    Check m_check;
};

// What a choice shows, as text; a figure as its lines and labels (below).
QString choiceText(const MMathList& list);

// ---- Drawing and measuring angles: the angle measured from the figure's rays ----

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

// ---- Naming angles: every name read against the rays and letters the figure shows ----

// The figure of a naming question as drawn: the vertex, the rays' directions (degrees), the
// letters at the vertex and on each ray, the numbers between neighbouring rays, and the marked
// point off the rays' letter dots.
struct NamingFigure
{
    MPoint vertex;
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
    if (turnBetween(a, b) > 180)
        std::swap(a, b);
    const double t = turnBetween(a, direction);
    return t > 1e-6 && t < turnBetween(a, b) - 1e-6;
}

// With pointQuestion the letter P marks the point and names no ray.
bool readNamingFigure(const MShape& shape, bool pointQuestion, NamingFigure& f, QString& fault)
{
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
        if (text.size() != 1 || !text[0].isUpper() || pointQuestion)
            continue;
        if (out.length() < 300) {
            f.vertexLetter = text[0];
            continue;
        }
        // A ray's letter: the ray nearest in direction, never more than 20 degrees off.
        int nearest = -1;
        double best = 20;
        for (size_t i = 0; i < rays.size(); ++i) {
            const double t = turnBetween(f.rayAngles[i], out.angle());
            const double off = std::min(t, 360 - t);
            if (off < best) {
                best = off;
                nearest = int(i);
            }
        }
        if (nearest < 0 || !f.rayLetters[nearest].isNull()) {
            fault = QStringLiteral("letter %1 stands by no ray of its own").arg(text);
            return false;
        }
        f.rayLetters[nearest] = text[0];
    }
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
        if (!text.isEmpty() && text != QLatin1String(","))
            parts << text;
    }
    return parts;
}

class NamingCheck : public StatementCheck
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
        if ((m_kind == 2) != (rays > 2)) {
            fault = QStringLiteral("%1 rays for these directions").arg(rays);
            return false;
        }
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
        if (m_kind != 1)
            return QString();
        // The four names a free-response key shows: the vertex alone, the number and the three
        // letters both ways, each naming this angle.
        const QStringList parts = choiceParts(m_special);
        QStringList distinct = parts;
        if (parts.size() != 4 || distinct.removeDuplicates() != 0)
            return QStringLiteral("the four names are not four: ") + parts.join(QLatin1Char('|'));
        QStringList kinds;
        for (const QString& part : parts) {
            if (angleOf(part).first < 0)
                return QStringLiteral("%1 does not name the angle").arg(part);
            const QString name = part.mid(6);
            kinds << (name.size() == 3    ? QStringLiteral("letters")
                      : name[0].isDigit() ? QStringLiteral("number")
                                          : QStringLiteral("vertex"));
        }
        kinds.sort();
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
        if (name.size() != 3 || name[1] != m_figure.vertexLetter)
            return none;
        const int a = rayOf(name[0]);
        const int b = rayOf(name[2]);
        if (a < 0 || b < 0 || a == b)
            return none;
        return std::minmax(a, b);
    }

    bool namesEveryAngleOnce(const QStringList& parts) const
    {
        const int rays = int(m_figure.rayAngles.size());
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
            const double along = out.x * unit.x + out.y * unit.y;
            const double off = std::fabs(out.x * unit.y - out.y * unit.x);
            if (along > 0 && off < 1)
                onRay = true;
        }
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
    const char* m_pointWord = "";
    MMathList m_special;
};

QString choiceText(const MMathList& list);

// ---- Angle addition: the three rays measured in the figure, the facts read from the text ----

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

// ---- Segment addition: the lengths shown, in words or on the figure (SegmentAdditionCheck) ----

class SegmentCheck : public StatementCheck
{
public:
    bool read(const MExpQuestion& question, const MGenerator& set, QString& fault) override
    {
        return m_check.read(question.statement(), QString::fromUtf8(set.topicDirections().text()),
                            fault);
    }
    bool isRight(const MMathList& choice) const override { return m_check.isRight(choice); }

private:
    SegmentAdditionCheck m_check;
};

// ---- Plotting points: its check (PlottingPointsCheck.h) as a statement check ----

class PlottingPointsStatementCheck : public StatementCheck
{
public:
    bool read(const MExpQuestion& q, const MGenerator& set, QString& fault) override
    {
        return m_check.read(q, set, fault);
    }
    bool isRight(const MMathList& choice) const override { return m_check.isRight(choice); }

private:
    PlottingPointsCheck m_check;
};

// ---- Midpoint and distance: the two points shown (MidpointDistanceCheck) ----

class CoordinatePairCheck : public StatementCheck
{
public:
    explicit CoordinatePairCheck(MidpointDistanceCheck::Topic topic) : m_check(topic) {}
    bool read(const MExpQuestion& question, const MGenerator& set, QString& fault) override
    {
        return m_check.read(question, set, fault);
    }
    bool isRight(const MMathList& choice) const override { return m_check.isRight(choice); }
    QString answerFormFault(const MMathList& answer) const override
    {
        return m_check.answerFormFault(answer);
    }

private:
    MidpointDistanceCheck m_check;
};

// ---- Slope: the line shown on a plane, by two points or by an equation (SlopeCheck) ----

class SlopeStatementCheck : public StatementCheck
{
public:
    bool read(const MExpQuestion& question, const MGenerator& set, QString& fault) override
    {
        return m_check.read(question.statement(), QString::fromUtf8(set.topicDirections().text()),
                            fault);
    }
    bool isRight(const MMathList& choice) const override { return m_check.isRight(choice); }
    QString answerFormFault(const MMathList& answer) const override
    {
        return m_check.answerFormFault(answer);
    }

private:
    SlopeCheck m_check;
};

// ---- Graphing and writing lines: the line read again from the statement (GraphLineCheck) ----

class GraphLineStatementCheck : public StatementCheck
{
public:
    bool read(const MExpQuestion& question, const MGenerator&, QString& fault) override
    {
        return m_check.read(question, fault);
    }
    bool isRight(const MMathList& choice) const override { return m_check.isRight(choice); }
    QString answerFormFault(const MMathList& answer) const override
    {
        return m_check.answerFormFault(answer);
    }

private:
    GraphLineCheck m_check;
};

// The check of each topic, with the topic code its questions carry.
struct TopicEntry
{
    const char* className;
    int topicCode;
    std::function<std::unique_ptr<StatementCheck>()> make;
};

const std::vector<TopicEntry>& topics()
{
    static const std::vector<TopicEntry> list = {
        {"MMultiStepEquationsGenerator", 467, [] { return std::make_unique<EquationCheck>(); }},
        {"MSimplifyRadicalGenerator", 447,
         [] { return std::make_unique<OwnStatementCheck<RadicalValueCheck>>(); }},
        {"MAddRadicalsGenerator", 448,
         [] { return std::make_unique<OwnStatementCheck<RadicalValueCheck>>(); }},
        {"MMultiplyRadicalsGenerator", 449,
         [] { return std::make_unique<OwnStatementCheck<RadicalValueCheck>>(); }},
        {"MDivideRadicalsGenerator", 450,
         [] { return std::make_unique<OwnStatementCheck<RadicalValueCheck>>(); }},
        {"MMeasuringLengthGenerator", 422, [] { return std::make_unique<MeasuringCheck>(); }},
        {"MSegmentAdditionGenerator", 476, [] { return std::make_unique<SegmentCheck>(); }},
        {"MAngleAdditionGenerator", 433, [] { return std::make_unique<AngleAdditionCheck>(); }},
        {"MNamingAnglesGenerator", 431, [] { return std::make_unique<NamingCheck>(); }},
        {"MClassifyAnglesGenerator", 432, [] { return std::make_unique<ClassifyAnglesCheck>(); }},
        {"MAngleRelationshipsGenerator", 446,
         [] { return std::make_unique<AngleRelationshipsStatementCheck>(); }},
        {"MAngleMeasureGenerator", 445, [] { return std::make_unique<AngleMeasureCheck>(); }},
        {"MGeometricDiagramsGenerator", 440,
         [] { return std::make_unique<OwnStatementCheck<GeometricDiagramsCheck>>(); }},
        {"MParallelLinesGenerator", 441,
         [] { return std::make_unique<OwnStatementCheck<ParallelLinesCheck>>(); }},
        {"MSlopeGenerator", 442, [] { return std::make_unique<SlopeStatementCheck>(); }},
        {"MPlottingPointsGenerator", 430,
         [] { return std::make_unique<PlottingPointsStatementCheck>(); }},
        {"MGraphLineGenerator", 139, [] { return std::make_unique<GraphLineStatementCheck>(); }},
        {"MLinearEquationsGenerator", 444,
         [] { return std::make_unique<GraphLineStatementCheck>(); }},
        {"MMidpointGenerator", 429,
         [] { return std::make_unique<CoordinatePairCheck>(MidpointDistanceCheck::Midpoint); }},
        {"MDistanceGenerator", 436,
         [] { return std::make_unique<CoordinatePairCheck>(MidpointDistanceCheck::Distance); }},
        {"MIsoscelesEquilateralTrianglesGenerator", 434,
         [] { return std::make_unique<OwnStatementCheck<IsoscelesEquilateralCheck>>(); }},
        {"MTriangleMediansGenerator", 401,
         [] { return std::make_unique<OwnStatementCheck<TriangleMediansCheck>>(); }},
        {"MTriangleCentroidGenerator", 402,
         [] { return std::make_unique<OwnStatementCheck<TriangleCentroidCheck>>(); }},
        {"MMidsegmentTriangleGenerator", 475,
         [] { return std::make_unique<OwnStatementCheck<MidsegmentCheck>>(); }},
        {"MTriangleAngleBisectorsGenerator", 406,
         [] { return std::make_unique<OwnStatementCheck<AngleBisectorsCheck>>(); }},
        {"MTriangleAngleSumGenerator", 438,
         [] { return std::make_unique<OwnStatementCheck<TriangleAngleSumCheck>>(); }},
        {"MTriangleInequalityGenerator", 407,
         [] { return std::make_unique<OwnStatementCheck<TriangleInequalityCheck>>(); }},
        {"MTriangleCongruenceGenerator", 435,
         [] { return std::make_unique<OwnStatementCheck<TriangleCongruenceCheck>>(); }},
        {"MClassifyingTrianglesGenerator", 437,
         [] { return std::make_unique<OwnStatementCheck<ClassifyingTrianglesCheck>>(); }},
        {"MCongruenceAndTrianglesGenerator", 439,
         [] { return std::make_unique<OwnStatementCheck<CongruenceAndTrianglesCheck>>(); }},
        {"MExteriorAngleTheoremGenerator", 410,
         [] { return std::make_unique<OwnStatementCheck<ExteriorAngleTheoremCheck>>(); }},
        {"MInequalitiesOneTriangleGenerator", 408,
         [] { return std::make_unique<OwnStatementCheck<InequalitiesOneTriangleCheck>>(); }},
        {"MIdentifyQuadrilateralsGenerator", 461,
         [] { return std::make_unique<OwnStatementCheck<IdentifyQuadrilateralsCheck>>(); }},
        {"MQuadrilateralAnglesGenerator", 460,
         [] { return std::make_unique<OwnStatementCheck<QuadrilateralAnglesCheck>>(); }},
        {"MPolygonBasicsGenerator", 465,
         [] { return std::make_unique<OwnStatementCheck<PolygonBasicsCheck>>(); }},
        {"MTrapezoidsGenerator", 463,
         [] { return std::make_unique<OwnStatementCheck<TrapezoidsCheck>>(); }},
        {"MSimilarTrianglesGenerator", 470,
         [] { return std::make_unique<OwnStatementCheck<SimilarTrianglesCheck>>(); }},
        {"MSimpleAreasGenerator", 464,
         [] { return std::make_unique<OwnStatementCheck<AreasCheck>>(); }},
        {"MSimilarPolygonsGenerator", 469,
         [] { return std::make_unique<OwnStatementCheck<SimilarPolygonsCheck>>(); }},
        {"MPropertiesParallelogramsGenerator", 462,
         [] { return std::make_unique<OwnStatementCheck<ParallelogramPropertiesCheck>>(); }},
        {"MRightTriangleSimilarityGenerator", 471,
         [] { return std::make_unique<OwnStatementCheck<RightTriangleSimilarityCheck>>(); }},
        {"MSpecialTrianglesGenerator", 423,
         [] { return std::make_unique<OwnStatementCheck<SpecialTrianglesCheck>>(); }},
        {"MMultistepSpecialRightTrianglesGenerator", 428,
         [] { return std::make_unique<OwnStatementCheck<MultistepSpecialRightTrianglesCheck>>(); }},
        {"MProportionalPartsGenerator", 472,
         [] { return std::make_unique<OwnStatementCheck<ProportionalPartsCheck>>(); }},
        {"MAreaRegularPolygonsGenerator", 466,
         [] { return std::make_unique<OwnStatementCheck<AreaRegularPolygonsCheck>>(); }},
        {"MProportionsGenerator", 468,
         [] { return std::make_unique<OwnStatementCheck<ProportionsCheck>>(); }},
        {"MFindTrigRatiosGenerator", 451,
         [] { return std::make_unique<OwnStatementCheck<FindTrigRatiosCheck>>(); }},
        {"MInverseTrigGenerator", 452,
         [] { return std::make_unique<OwnStatementCheck<InverseTrigCheck>>(); }},
        {"MFindSideTrigGenerator", 453,
         [] { return std::make_unique<OwnStatementCheck<FindSideTrigCheck>>(); }},
        {"MTrigonometryAreaGenerator", 424,
         [] { return std::make_unique<OwnStatementCheck<TrigonometryAreaCheck>>(); }},
        {"MArcSectorGenerator", 474,
         [] { return std::make_unique<OwnStatementCheck<ArcSectorCheck>>(); }},
        {"MCirclesGenerator", 414,
         [] { return std::make_unique<OwnStatementCheck<CirclesCheck>>(); }},
        {"MMultistepTrigProblemsGenerator", 426,
         [] { return std::make_unique<OwnStatementCheck<MultistepTrigCheck>>(); }},
        {"MMultistepPythagoreanGenerator", 427,
         [] { return std::make_unique<OwnStatementCheck<MultistepPythagoreanCheck>>(); }},
        {"MPythagoreanTheoremGenerator", 425,
         [] { return std::make_unique<OwnStatementCheck<PythagoreanTheoremCheck>>(); }},
        {"MArcsChordsGenerator", 455,
         [] { return std::make_unique<OwnStatementCheck<ArcsChordsCheck>>(); }},
        {"MNameArcsCentralAnglesGenerator", 411,
         [] { return std::make_unique<OwnStatementCheck<NameArcsCentralAnglesCheck>>(); }},
        {"MTangentsToCircleGenerator", 457,
         [] { return std::make_unique<OwnStatementCheck<TangentsCheck>>(); }},
        {"MEquationsCircleGenerator", 413,
         [] { return std::make_unique<OwnStatementCheck<EquationsCircleCheck>>(); }},
        {"MSecantTangentAnglesGenerator", 458,
         [] { return std::make_unique<OwnStatementCheck<SecantTangentAnglesCheck>>(); }},
        {"MProbabilityIndependentDependentGeneratorVYT", 478,
         [] { return std::make_unique<OwnStatementCheck<TwoEventProbabilityCheck>>(); }},
        {"MProbabilityMutuallyExclusiveGeneratorVYT", 480,
         [] { return std::make_unique<OwnStatementCheck<TwoEventProbabilityCheck>>(); }},
        {"MTransformationsGenerator", 473,
         [] { return std::make_unique<OwnStatementCheck<TransformationsCheck>>(); }},
        {"MPermutationsGenerator", 372,
         [] { return std::make_unique<OwnStatementCheck<PermutationsCheck>>(); }},
        {"MConstructLineSegmentsGenerator", 418,
         [] { return std::make_unique<OwnStatementCheck<ConstructionCheck>>(); }},
        {"MConstructPerpBisectorGenerator", 409,
         [] { return std::make_unique<OwnStatementCheck<ConstructionCheck>>(); }},
        {"MConstructAngleBisectorGenerator", 405,
         [] { return std::make_unique<OwnStatementCheck<ConstructionCheck>>(); }},
        {"MConstructMediansGenerator", 403,
         [] { return std::make_unique<OwnStatementCheck<ConstructionCheck>>(); }},
        {"MConstructAltitudesGenerator", 404,
         [] { return std::make_unique<OwnStatementCheck<ConstructionCheck>>(); }},
        {"MConstructCirclesGenerator", 420,
         [] { return std::make_unique<OwnStatementCheck<ConstructionCheck>>(); }},
        {"MConstructAnglesGenerator", 419,
         [] { return std::make_unique<OwnStatementCheck<ConstructionCheck>>(); }},
        {"MConstructTrianglesGenerator", 421,
         [] { return std::make_unique<OwnStatementCheck<ConstructionCheck>>(); }},
        {"MCombinationsGenerator", 373,
         [] { return std::make_unique<OwnStatementCheck<CombinationsCheck>>(); }},
        {"MCombinatoricsWordProblemsGenerator", 374,
         [] { return std::make_unique<OwnStatementCheck<CombinatoricsWordProblemsCheck>>(); }},
        {"MCombinatoricsProbabilityGeneratorVYT", 477,
         [] { return std::make_unique<OwnStatementCheck<CombinatoricsProbabilityCheck>>(); }},
        {"MProbabilitySampleSpaceWordProblemsGeneratorVYT", 482,
         [] { return std::make_unique<OwnStatementCheck<SampleSpaceCheck>>(); }},
        {"MProbabilityMutuallyExclusiveWordProblemsGeneratorVYT", 481,
         [] { return std::make_unique<OwnStatementCheck<MutuallyExclusiveWordProblemsCheck>>(); }},
        {"MCircleSegmentsGenerator", 459,
         [] { return std::make_unique<OwnStatementCheck<CircleSegmentsCheck>>(); }},
        {"MArcsCentralAnglesGenerator", 454,
         [] { return std::make_unique<OwnStatementCheck<ArcsCentralAnglesCheck>>(); }},
        {"MPropertiesCircleGenerator", 412,
         [] { return std::make_unique<OwnStatementCheck<PropertiesCircleCheck>>(); }},
        {"MInscribedAnglesGenerator", 456,
         [] { return std::make_unique<OwnStatementCheck<InscribedAnglesCheck>>(); }},
        {"MProbabilityIndependenceWordProblemsGeneratorVYT", 479,
         [] { return std::make_unique<OwnStatementCheck<IndependenceWordProblemsCheck>>(); }},
        {"MSimilarSolidsGenerator", 417,
         [] { return std::make_unique<OwnStatementCheck<SimilarSolidsCheck>>(); }},
        {"MNetsOfSolidsGenerator", 416,
         [] { return std::make_unique<OwnStatementCheck<NetsOfSolidsCheck>>(); }},
        {"MSolidsGenerator", 415,
         [] { return std::make_unique<OwnStatementCheck<SolidsCheck>>(); }},
    };
    return list;
}

// A figure without a text form: its lines and its labels where they stand.
QString figureText(const MShape& shape)
{
    QString text = QStringLiteral("figure");
    std::vector<const MSimpleLineSegment*> segments;
    collectSegments(shape, segments);
    for (const MSimpleLineSegment* segment : segments) {
        const MPoint a = segment->startPoint();
        const MPoint b = segment->endPoint();
        text += QStringLiteral(" (%1,%2)-(%3,%4)")
                    .arg(std::round(a.x))
                    .arg(std::round(a.y))
                    .arg(std::round(b.x))
                    .arg(std::round(b.y));
    }
    // Plotted curves (a graphed line) by their end points.
    std::vector<const MPolyLine*> curves;
    collectPolyLines(shape, curves);
    for (const MPolyLine* curve : curves) {
        MPoint a, b;
        if (curve->firstPoint(a) && curve->lastPoint(b))
            text += QStringLiteral(" curve(%1,%2)-(%3,%4)")
                        .arg(std::round(a.x))
                        .arg(std::round(a.y))
                        .arg(std::round(b.x))
                        .arg(std::round(b.y));
    }
    // Angle marks: two drawings may differ only in their arcs.
    std::function<void(const MShape&)> addArcs = [&](const MShape& inner) {
        for (int i = 0; i < inner.count(); ++i) {
            const MGeometryElement* element = inner.elementAt(i);
            if (auto* arc = dynamic_cast<const MSimpleArc*>(element))
                text += QStringLiteral(" arc(%1,%2)r%3")
                            .arg(std::round(arc->center().x))
                            .arg(std::round(arc->center().y))
                            .arg(std::round(arc->radius()));
            else if (auto* ellipse = dynamic_cast<const MSimpleEllipse*>(element))
                text += QStringLiteral(" ellipse(%1,%2)%3x%4")
                            .arg(std::round(ellipse->center().x))
                            .arg(std::round(ellipse->center().y))
                            .arg(std::round(ellipse->horizontalDiameter()))
                            .arg(std::round(ellipse->verticalDiameter()));
            else if (auto* nested = dynamic_cast<const MShape*>(element))
                addArcs(*nested);
        }
    };
    addArcs(shape);
    std::vector<PlacedLabel> labels;
    collectLabels(shape, labels);
    for (const PlacedLabel& label : labels) {
        text += QStringLiteral(" %1@(%2,%3)")
                    .arg(label.text)
                    .arg(std::round(label.centre.x))
                    .arg(std::round(label.centre.y));
    }
    return text;
}

QString choiceText(const MMathList& list)
{
    QString text;
    for (int i = 0; i < list.count(); ++i) {
        const MMathObject* item = list.itemAt(i);
        const QString typed = QString::fromUtf8(item->inputText().text());
        text += typed.isEmpty() && item->shape() ? figureText(*item->shape()) : typed;
    }
    return text;
}

// The width one question's figure may take on the open document's page: the content width less
// what stands before it. A statement's figure follows the head "%i)  " the page prints, as wide as
// "99)  " for a two-digit number; work and choice figures start nearer the left. The blank the
// layout adds right of every question may fall into the page's margin; the figure may not.
int figureRoomWidth()
{
    QPoint pen(0, 0);
    const int numberHead =
        drawTextRun(nullptr, *baseFont(), QStringLiteral("99)  "), pen, true).width();
    MLayoutCursor cursor;
    applicationDocument().initLayoutCursor(cursor);
    return cursor.contentWidth() - numberHead;
}

// Every fault of one question, each line prefixed with where it was made.
void checkQuestion(const MExpQuestion& question, const MGenerator& set, int format,
                   const TopicEntry& topic, const QString& where, QStringList& faults)
{
    auto fail = [&](const QString& what) { faults << where + QStringLiteral(": ") + what; };
    if (question.hasInvalidPart())
        return fail(QStringLiteral("invalid question"));
    if (question.idConst(0) != topic.topicCode)
        fail(QStringLiteral("topic code %1").arg(question.idConst(0)));
    if (question.answerFormat() != format)
        fail(QStringLiteral("answer format %1").arg(question.answerFormat()));

    for (const QString& figureFault : questionFigureFaults(
             question, figureRoomWidth(), MExpQuestion::pageSettings().printableHeight))
        fail(figureFault);

    std::unique_ptr<StatementCheck> check = topic.make();
    QString fault;
    if (!check->read(question, set, fault))
        return fail(fault);
    MMathList answer;
    question.getChoice(question.answerIndex(), answer);
    if (!check->isRight(answer))
        fail(QStringLiteral("the answer is wrong: ") + choiceText(answer));
    const QString form = check->answerFormFault(answer);
    if (!form.isEmpty())
        fail(QStringLiteral("answer ") + choiceText(answer) + QStringLiteral(": ") + form);
    if (format != 8)
        return;

    // Every stored choice differs from the others, and the topic never writes "None of these"
    // itself. A question of fewer choices (three words, yes or no) stores only those.
    QStringList texts;
    for (int i = 0; i < qMin(int(MExpQuestion::kChoiceCount), question.maxChoices()); ++i) {
        MMathList choice;
        question.getChoice(i, choice);
        const QString text = choiceText(choice);
        if (text.isEmpty())
            fail(QStringLiteral("choice %1 is empty").arg(i));
        else if (texts.contains(text))
            fail(QStringLiteral("choice %1 repeats %2").arg(i).arg(text));
        if (text.contains(QLatin1String("None of these")))
            fail(QStringLiteral("the topic wrote \"None of these\""));
        texts << text;
    }
    // Exactly one shown choice is right; "None of these" is right when no other shown one is.
    const int shown = question.numChoices();
    const int none = question.noneOfTheseIndex();
    if (none >= shown)
        fail(QStringLiteral("\"None of these\" at %1 of %2 shown").arg(none).arg(shown));
    int right = 0;
    for (int i = 0; i < shown; ++i) {
        if (i == none)
            continue;
        MMathList choice;
        question.getChoice(i, choice);
        right += check->isRight(choice) ? 1 : 0;
    }
    const bool noneIsRight = none >= 0 && none < shown && right == 0;
    if (right + (noneIsRight ? 1 : 0) != 1)
        fail(QStringLiteral("%1 shown choices are right").arg(right + (noneIsRight ? 1 : 0)));
    const bool answerCovered = question.answerIndex() == none;
    if (none >= 0 && noneIsRight != answerCovered)
        fail(QStringLiteral("\"None of these\" disagrees with the answer's place"));
}

} // namespace

// The check of the class, or of the chapter generator a preset class is built on.
const TopicEntry* topicEntryOf(const QString& className)
{
    QString chapter = className;
    if (CRuntimeClass* record = findRuntimeClass(CString(className.toUtf8().constData()))) {
        if (auto* preset = dynamic_cast<const MPresetClass*>(record))
            chapter = QString::fromUtf8(preset->chapterClassName().text());
    }
    for (const TopicEntry& entry : topics()) {
        if (chapter == QLatin1String(entry.className))
            return &entry;
    }
    return nullptr;
}

QStringList checkMadeQuestion(const QString& className, const MExpQuestion& question,
                              const MGenerator& set, int format, const QString& where)
{
    QStringList faults;
    if (const TopicEntry* entry = topicEntryOf(className)) {
        checkQuestion(question, set, answerFormatMade(set, format), *entry, where, faults);
        return faults;
    }
    faults << where + QStringLiteral(": no topic check");
    return faults;
}

QString printedQuestion(const MExpQuestion& question)
{
    QString line = choiceText(question.statement());
    for (int i = 0; i < MExpQuestion::kChoiceCount; ++i) {
        MMathList choice;
        question.getChoice(i, choice);
        line += (i == question.answerIndex() ? QStringLiteral(" | *") : QStringLiteral(" | ")) +
                choiceText(choice);
    }
    return line;
}

QStringList checkedTopicClasses()
{
    // Every built topic, so one that lands without its check shows as a fault.
    QStringList names;
    for (const char* className : builtTopicClasses())
        names << QString::fromLatin1(className);
    // A preset class starts from options of its own, which the dialog's presets would overwrite.
    for (const char* className : builtPresetClasses())
        names << QString::fromLatin1(className);
    return names;
}

TopicCheckReport checkTopic(const QString& className, int seeds, QStringList* printed)
{
    TopicCheckReport report;
    const TopicEntry* topic = topicEntryOf(className);
    CRuntimeClass* record = findRuntimeClass(CString(className.toUtf8().constData()));
    // A preset class is checked from its own starting options; a chapter class from each of
    // its dialog's presets.
    const bool presetClass = dynamic_cast<const MPresetClass*>(record) != nullptr;
    if (!topic || !record) {
        report.faults << className + QStringLiteral(": no topic check or no class record");
        return report;
    }
    MPreferences& preferences = applicationPreferences();
    const qint32 savedNoneOfThese = preferences.noneOfThese;
    // Half the multiple-choice questions show "None of these" somewhere.
    preferences.noneOfThese = 1;
    static const char* const presetNames[4] = {"Easy", "Medium", "Hard", "Own"};
    for (int preset = presetClass ? 3 : 0; preset < (presetClass ? 4 : 3); ++preset) {
        for (int format : {8, 9}) {
            std::unique_ptr<CObject> object(record->createObject());
            auto* set = dynamic_cast<MGenerator*>(object.get());
            MQueryOptions* dialog = set ? set->optionsDialog() : nullptr;
            if (!dialog) {
                report.faults << className + QStringLiteral(": no options dialog");
                preferences.noneOfThese = savedNoneOfThese;
                return report;
            }
            if (preset == 0)
                dialog->setEasyOptions();
            else if (preset == 1)
                dialog->setMediumOptions();
            else if (preset == 2)
                dialog->setHardOptions();
            set->optionsFromDialog();
            set->setAnswerFormat(format);
            // A topic of one answer format makes its own whatever it was asked for.
            const int formatMade = answerFormatMade(*set, format);
            for (int seed = 1; seed <= seeds; ++seed) {
                threadSrand(quint32(seed));
                const QString where = QStringLiteral("%1 %2 format %3 seed %4")
                                          .arg(className, QLatin1String(presetNames[preset]))
                                          .arg(format)
                                          .arg(seed);
                std::unique_ptr<MQuestion> made(set->generateQuestion());
                auto* question = dynamic_cast<MExpQuestion*>(made.get());
                ++report.questions;
                if (!question) {
                    report.faults << where + QStringLiteral(": no question");
                    continue;
                }
                checkQuestion(*question, *set, formatMade, *topic, where, report.faults);
                if (printed)
                    *printed << where + QStringLiteral(": ") + printedQuestion(*question);
            }
        }
    }
    preferences.noneOfThese = savedNoneOfThese;
    return report;
}
