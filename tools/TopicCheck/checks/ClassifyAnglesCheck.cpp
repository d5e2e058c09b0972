/*
 * Reads a question on classifying angles and judges its choices. The statement comes in three
 * forms: a drawing without labels, a measure in degrees, or a worded description that asks for a
 * sketch. read works out the class from whichever form it finds and keeps it with the name and the
 * sketch flag; isRight and answerFormFault depend on these, so read has to succeed first. For a
 * sketch the choices are drawings, measured from their two arms and matched to the name by where
 * their labels stand; otherwise a choice is a single class word.
 */
#include "ClassifyAnglesCheck.h"

#include "CPtrList.h"
#include "MExpQuestion.h"
#include "MExpression.h"
#include "MGenerator.h"
#include "MLabel.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MShape.h"
#include "MSimpleLineSegment.h"
#include "MVector.h"
#include "NumericHelpers.h"
#include "ShownText.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include <QRegularExpression>

using namespace ShownText;

namespace {

// The two arms of a drawn angle: segments from one vertex.
struct DrawnAngle
{
    MPoint vertex;
    MPoint end1;
    MPoint end2;
    double degrees = 0;
};

// Both arms have to start at the vertex: only the start points are compared, so a segment drawn
// towards the vertex is refused even though it looks the same. A third segment of any kind fails
// too, and out is left as it was on failure.
bool readDrawnAngle(const MShape& shape, DrawnAngle& out)
{
    std::vector<const MSimpleLineSegment*> segments;
    collectSegments(shape, segments);
    if (segments.size() != 2)
        return false;
    const MPoint a = segments[0]->startPoint();
    const MPoint b = segments[1]->startPoint();
    // Starts up to half a unit apart count as one vertex. The first one is then used for both
    // arms.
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
    // The edges 89.5 and 90.5 belong to the right angle and 179.5 to the straight one. For
    // example, 89.7 is right, 89.4 acute and 90.6 obtuse. An angle of 0.5 or less gets an empty
    // string, which read reports as an angle of no class.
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

double distanceBetween(const MPoint& a, const MPoint& b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

// What the drawing's labels name: the vertex label, the labels at the two arms' points, and a
// label inside the angle. Two labels of one drawing that overlap are a fault.
struct AngleLabels
{
    // Texts are appended to vertex and inside, so two labels at the vertex, A and B, read as "AB"
    // and no longer equal a name of one letter.
    QString vertex;
    QStringList arms;
    QString inside;
    QString fault;
};

// Goes over the labels twice, first as label objects to test the numbers against the arms, then as
// placed boxes to find overlaps and sort the labels by position. A fault does not stop the
// sorting, and a later fault replaces an earlier one.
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
    // The call to next moves p on, which is why the loop has no step of its own.
    for (CPtrList::Position p = labelObjects.headPosition(); p;) {
        const auto* label = static_cast<const MLabel*>(labelObjects.next(p));
        const QString text = QString::fromUtf8(label->content().plainText().text()).trimmed();
        bool isNumber = false;
        // Only the flag is wanted here: letters leave it false and are not tested against the
        // arms.
        text.toInt(&isNumber);
        for (const MSimpleLineSegment* arm : arms) {
            if (isNumber && label->boundsCrossSegment(*arm, false))
                found.fault = QStringLiteral("number %1 crosses an arm").arg(text);
        }
    }
    for (size_t i = 0; i < labels.size(); ++i) {
        if (labels[i].text.isEmpty())
            continue;
        // Starting at i + 1 compares each pair once and no label with itself.
        for (size_t j = i + 1; j < labels.size(); ++j) {
            if (!labels[j].text.isEmpty() && labels[i].box.intersects(labels[j].box))
                found.fault =
                    QStringLiteral("labels %1 and %2 overlap").arg(labels[i].text, labels[j].text);
        }
        const MVector toLabel(angle.vertex, labels[i].centre);
        const double fromArm1 = angleBetweenVectors(MVector(angle.vertex, angle.end1), toLabel);
        const double fromArm2 = angleBetweenVectors(MVector(angle.vertex, angle.end2), toLabel);
        // Inside the angle the two parts add up to the whole. With arms at 0 and 60 degrees, a
        // label at 20 gives 20 + 40 = 60 and is inside, while one at 80 gives 80 + 20 = 100 and is
        // not. A label lying along an arm also adds up, so each part must exceed one degree. At a
        // straight angle every direction adds up to 180, so there nothing counts as inside.
        const bool between = angle.degrees < 179.5 &&
                             std::fabs(fromArm1 + fromArm2 - angle.degrees) < 1e-6 &&
                             fromArm1 > 1 && fromArm2 > 1;
        // Which of the named points the label stands by: the vertex or a point on an arm.
        const MPoint onArm1 = angle.vertex + MVector(angle.vertex, angle.end1) * 0.7;
        // A point seven tenths of the way along stands for each arm. A label goes to the nearest
        // of these two and the vertex, with a tie going to the vertex. Which arm it was is not
        // recorded, since an angle may be named from either end.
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

class ClassifyAnglesCheck : public StatementCheck
{
public:
    // The forms are told apart by their content: one shape, then an expression as the first item,
    // and last the description, whose first item is plain text.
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
            // Exactly two items are accepted, a value that evaluates and the bare degree sign. A
            // statement of 135 and "°" becomes obtuse.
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
                // An empty slot is passed over, but a slot that holds something other than a drawn
                // angle is a fault.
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
            // Only answer format 8 is held to this, and only in its first four choices. An empty
            // one among them fails as well, because the empty word is not in the list.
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
        // The middle letter of a name such as ABC is the vertex. The outer two are sorted on both
        // sides of the comparison, so C and A on the arms match as well as A and C.
        if (m_name.size() == 3) {
            QStringList arms = labels.arms;
            arms.sort();
            QStringList expected = {m_name.mid(0, 1), m_name.mid(2, 1)};
            expected.sort();
            return labels.vertex == m_name.mid(1, 1) && arms == expected && labels.inside.isEmpty();
        }
        // Taking the first character needs a name that is not empty, which the pattern in
        // readDescription ensures. A number has to stand inside the angle and a single letter at
        // its vertex, with no other label in either case.
        if (m_name.at(0).isDigit())
            return labels.inside == m_name && labels.vertex.isEmpty() && labels.arms.isEmpty();
        return labels.vertex == m_name && labels.arms.isEmpty() && labels.inside.isEmpty();
    }

    // An answer that is not a drawing gets no fault here; isRight is what refuses it.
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
    // Looks at the first item only and leaves the number of items to read. An empty list gives
    // null.
    static const MExpression* singleExpressionOf(const MMathList& list)
    {
        return list.count() >= 1 && list.itemAt(0) ? list.itemAt(0)->expression() : nullptr;
    }

    // Anything but a single plain text gives an empty string, which can never equal the class
    // after a successful read.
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
        // A name is three capitals, one capital or one digit from 1 to 9, so "AB" and "10" are
        // refused.
        const QRegularExpression named(QStringLiteral("^\\[angle ([A-Z]{3}|[A-Z]|[1-9])\\]$"));
        const QRegularExpressionMatch name = named.match(notation);
        if (!match.hasMatch() || !name.hasMatch()) {
            fault = QStringLiteral("the statement is no description of a named angle");
            return false;
        }
        m_sketch = true;
        m_class = match.captured(2);
        m_name = name.captured(1);
        // The article has to fit the word: "an acute" and "a right" pass, "a obtuse" and "an
        // right" do not.
        const bool vowel = m_class == QLatin1String("acute") || m_class == QLatin1String("obtuse");
        if (!kClassWords.contains(m_class) || (match.captured(1) == QLatin1String("an")) != vowel) {
            fault = QStringLiteral("the description reads \"%1\"").arg(words);
            return false;
        }
        // readAngleLabels finds nothing inside a straight angle, so a number could never be
        // matched there. A single letter is refused along with it.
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
    // Set only by readDescription and never cleared, so one object serves one question.
    bool m_sketch = false;
};

} // namespace

std::unique_ptr<StatementCheck> makeClassifyAnglesCheck()
{
    return std::make_unique<ClassifyAnglesCheck>();
}
