// The check of the topic "Polygon Basics", from the prompt and the statement alone: a drawn
// polygon is read off its sides (where they meet, in order round the figure), a named one off its
// name; the answer then follows from the side count, the turns at the corners and the lengths
// and angles drawn.
#pragma once

#include <QString>
#include <QStringList>

#include <vector>

class MExpQuestion;
class MGenerator;
class MMathList;
class MShape;
namespace MarkedAngles {
struct Line;
}

class PolygonBasicsCheck
{
public:
    struct Corner
    {
        double x = 0;
        double y = 0;
    };
    // What the question asks, read from its prompt; -1 when it asks nothing this topic asks.
    static int kindOfPrompt(const QString& prompt);
    // The corners of the polygon the figure draws, in order along its sides; empty with the fault
    // when the figure's segments do not close into one polygon.
    static std::vector<Corner> corners(const MShape& figure, QString& fault);
    // The same from the lines alone, each of which must be a side.
    static std::vector<Corner> corners(const std::vector<MarkedAngles::Line>& lines,
                                       QString& fault);
    // Every turn at the corners goes the same way.
    static bool isConvex(const std::vector<Corner>& corners);
    // Every side as long as every other, every angle as large.
    static bool isRegular(const std::vector<Corner>& corners);
    // The sides of a polygon name ("hexagon", "11-gon"); 0 for no polygon name.
    static int sidesOfName(const QString& name);
    // Every name a polygon of n sides goes by: its Greek name and, for 7 and 12, "7-gon" too.
    static QStringList namesOf(int sides);
    // (n - 2) 180 / n, 360 / n or (n - 2) 180 by the kind, rounded to the tenth.
    static double angleAnswer(int kind, int sides);

    bool read(const MExpQuestion& question, const MGenerator& set, QString& fault);
    // The same from the prompt and the statement's single item.
    bool readQuestion(const QString& prompt, const MMathList& statement, QString& fault);
    bool isRight(const MMathList& choice) const;
    QString answerFormFault(const MMathList& answer) const;

private:
    int m_kind = -1;
    int m_sides = 0;
    bool m_convex = false;
    bool m_regular = false;
};
