// The check of the topic "Properties of Circles", from what the page shows: the prompt says what
// the student does (graph, find the centre and/or radius), the statement is the circle's equation
// in standard or general form. The centre and radius are worked out again from the equation's
// values at a few points, and every answer (a drawn circle on a plane, the centre and radius
// written beside it or as a column) is tested against them.
#pragma once

#include <QString>

class MEquation;
class MExpQuestion;
class MGenerator;
class MMathList;
class MShape;

// A circle in graph units, as read from an equation or from a drawing.
struct ShownCircle
{
    double h = 0;
    double k = 0;
    double radius = 0;
};

class PropertiesCircleCheck
{
public:
    // The circle A x² + A y² + D x + E y + F = 0 an equation describes, read from the values of
    // left minus right side at whole points (no x y term, the same square terms, radius squared
    // above 0); standard is true when the right side is the radius squared and the squares come
    // with coefficient 1, largest the largest of |A|, |D|, |E|, |F| of the equation as written.
    static bool circleOfEquation(const MEquation& equation, ShownCircle& circle, bool& standard,
                                 double& largest, QString& fault);
    // The one circle drawn on a coordinate plane, in its graph units; false when the figure is no
    // plane, holds no circle or several, or the circle is an ellipse. A dot on the plane must
    // stand at the circle's centre, and the circle must lie inside the plane's ranges.
    static bool drawnCircle(const MShape& figure, ShownCircle& circle, QString& fault);

    bool read(const MExpQuestion& question, const MGenerator& set, QString& fault);
    bool readQuestion(const QString& prompt, const QString& description, const MMathList& statement,
                      QString& fault);
    bool isRight(const MMathList& choice) const;
    // The written centre and radius in their simplest radical form, each named ("Center: ",
    // "Radius: ") beside a graph or when both are asked, bare otherwise.
    QString answerFormFault(const MMathList& answer) const;
    // The answer drawn in red over the blank plane: the same circle, every part red.
    QString overlayFault(const MShape& work, const MShape& overlay) const;

private:
    bool identifyTextIsRight(const MMathList& text) const;
    // The one circle drawn is the one given, with the asked centre and radius written beside it.
    bool drawingIsRight(const MShape& figure) const;

    ShownCircle m_circle;
    bool m_sketch = false;
    bool m_center = false;
    bool m_radius = false;
};
