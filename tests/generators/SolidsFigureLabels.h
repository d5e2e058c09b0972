// What the solids topic's drawings show, read back for its tests: each measure label with the
// number it states and what holds it (a leader arrow, a named segment, a side), and the numbers
// of a written answer.
#pragma once

#include "TopicTestSupport.h"

#include "MBezierFigure.h"
#include "MLineSegment.h"
#include "MSimplePolygon.h"

#include <QRegularExpression>

#include <cmath>
#include <memory>
#include <vector>

struct SolidsShownLabel
{
    double value = 0;
    QString text;
    // The name of the segment or curve that holds the label; empty for an unnamed one.
    QString holder;
    // Held by a leader: a segment with an arrowhead, or a curve.
    bool onLeader = false;
    bool onCurve = false;
};

inline double solidsLeadingNumber(const QString& text)
{
    static const QRegularExpression number(QStringLiteral("^\\s*(-?\\d+(?:\\.\\d+)?)"));
    const QRegularExpressionMatch match = number.match(text);
    return match.hasMatch() ? match.captured(1).toDouble() : NAN;
}

// Every number of a written answer in order: "12.5 cm²; 30 cm²" -> 12.5, 30 (the ² and ³ of the
// units are not digits of the number).
inline std::vector<double> solidsAnswerNumbers(const QString& text)
{
    static const QRegularExpression number(QStringLiteral("(\\d+(?:\\.\\d+)?)"));
    std::vector<double> values;
    for (auto it = number.globalMatch(text); it.hasNext();)
        values.push_back(it.next().captured(1).toDouble());
    return values;
}

inline void collectSolidsLabels(const MShape& shape, std::vector<SolidsShownLabel>& out)
{
    const bool curve = dynamic_cast<const MBezierFigure*>(&shape) != nullptr;
    bool hasArrow = curve;
    if (dynamic_cast<const MLineSegment*>(&shape)) {
        for (int i = 0; i < shape.count(); ++i)
            hasArrow = hasArrow || dynamic_cast<const MSimplePolygon*>(shape.elementAt(i));
    }
    for (int i = 0; i < shape.count(); ++i) {
        const MGeometryElement* element = shape.elementAt(i);
        if (const auto* label = dynamic_cast<const MLabel*>(element)) {
            SolidsShownLabel shown;
            shown.text = QString::fromUtf8(label->content().plainText().text()).simplified();
            shown.value = solidsLeadingNumber(shown.text);
            shown.holder = QString::fromUtf8(shape.name().text());
            shown.onLeader = hasArrow;
            shown.onCurve = curve;
            out.push_back(shown);
        } else if (const auto* child = dynamic_cast<const MShape*>(element)) {
            collectSolidsLabels(*child, out);
        }
    }
}

// A copy of the drawing of a question given by diagram: the shape of its statement's first item.
inline std::unique_ptr<MShape> solidsFigureOf(const MExpQuestion& question)
{
    const MMathList statement = question.statement();
    const MMathObject* item = statement.count() > 0 ? statement.itemAt(0) : nullptr;
    return std::unique_ptr<MShape>(item && item->shape() ? item->shape()->clone() : nullptr);
}

inline std::vector<SolidsShownLabel> solidsLabelsOf(const MExpQuestion& question)
{
    std::vector<SolidsShownLabel> labels;
    if (const std::unique_ptr<MShape> figure = solidsFigureOf(question))
        collectSolidsLabels(*figure, labels);
    return labels;
}

inline QString solidsChoiceText(const MExpQuestion& question, int index)
{
    MMathList choice;
    question.getChoice(index, choice);
    return QString::fromUtf8(choice.plainText().text()).simplified();
}

// A saved solids set: version 2, then multiple choice, size of numbers, given by diagram, only
// the solid type switched on, the complexity, rounding to hundredths and pi as the argument says.
inline QByteArray savedSolidsSet(int solidType, int complexity, int numberSize, int keepPi)
{
    QByteArray bytes = topicInts({2, 1, numberSize, 0});
    for (int type = 1; type <= 14; ++type)
        bytes += topicInts({type == solidType ? 1 : 0});
    bytes += topicInts({complexity, 0, keepPi});
    return savedTopicWith("MSolidsGenerator", bytes);
}

inline std::unique_ptr<MGenerator> solidsSetWith(int solidType, int complexity, int numberSize,
                                                 int keepPi = 0)
{
    std::unique_ptr<MGenerator> set = makeTopicSet("MSolidsGenerator");
    if (set)
        loadBytes(*set, savedSolidsSet(solidType, complexity, numberSize, keepPi));
    return set;
}

// The measures a written answer states: one for complexity 1 to 3, the lateral and surface areas
// for complexity 4 (the smaller first).
inline bool solidsAnswerMatches(const QString& answer, int complexity, double first, double second)
{
    const std::vector<double> values = solidsAnswerNumbers(answer);
    // Hundredths, with a little room for a value that lies on a half.
    const auto near = [](double shown, double exact) {
        return std::fabs(shown - exact) < 0.0051 + 1e-9 * std::fabs(exact);
    };
    if (complexity != 4)
        return values.size() == 1 && near(values[0], first);
    return values.size() == 2 && near(values[0], std::min(first, second)) &&
           near(values[1], std::max(first, second));
}
