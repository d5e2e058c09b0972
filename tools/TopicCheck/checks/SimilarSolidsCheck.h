// The check of the topic "Similar Solids", from the statement alone: the labelled dimensions of
// the two solids, or the surface areas, volumes and ratio it gives.
#pragma once

#include <QString>

#include <optional>
#include <vector>

class MExpQuestion;
class MGenerator;
class MMathList;
class MShape;

// Two labelled solids of one kind are similar exactly when their corresponding dimensions are
// proportional (a box's three edges in any order, a rectangular pyramid's two base sides in
// either order); a round solid's radius is read as half its labelled diameter where the drawn
// segment spans the base. The scale factor is the left solid's dimension to the right one's in
// lowest terms; surface areas go with its square and volumes with its cube. Two volumes or two
// surface areas give the scale factor as their ratio's cube or square root, which must be whole;
// a given scale factor scales the smaller solid's surface area and volume; two surface areas and
// one volume give the other volume, two volumes and one surface area the other surface area.
// Values carrying pi keep it: an answer with pi is right only for values that carry it.
class SimilarSolidsCheck
{
public:
    // A number a solid shows: its whole coefficient and whether pi follows it.
    struct Measure
    {
        qint64 value = 0;
        bool pi = false;
        bool operator==(const Measure& other) const
        {
            return value == other.value && pi == other.pi;
        }
    };

    bool read(const MExpQuestion& question, const MGenerator& set, QString& fault);
    bool read(const MMathList& statement, QString& fault);
    bool isRight(const MMathList& choice) const;
    QString answerFormFault(const MMathList& answer) const;

    // The dimensions a labelled solid shows, in the order they correspond between copies, each
    // doubled (a labelled diameter counts as twice the radius), with the unit of its labels and
    // whether its dimensions compare in any order: all three (a box) or the first two (a
    // rectangular pyramid's base). False with the fault for an unknown solid or label.
    struct Solid
    {
        QString kind;
        std::vector<qint64> dims;
        QString unit;
        int unordered = 0;
    };
    static bool readSolid(const MShape& shape, Solid& solid, QString& fault);

private:
    bool readLabelledPair(const MShape& left, const MShape& right, QString& fault);
    bool readValuePair(const MMathList& statement, QString& fault);
    bool readGivenFactor(const MMathList& statement, QString& fault);
    bool readMissingValue(const MMathList& statement, QString& fault);

    QString m_unit;
    bool m_similar = false;
    // Left (or smaller) to right, in lowest terms.
    qint64 m_p = 0;
    qint64 m_q = 0;
    bool m_withRatios = false; // the answer may be the three ratios
    std::optional<Measure> m_area;
    std::optional<Measure> m_volume;
    bool m_judged = false;
};
