// The pyramid drawings of the solids topic: the measures each drawing labels give the answer by
// the pyramid formulas, the naming drawings carry no numbers, the wrong choice of a base area
// counted once per side is offered, and the smallest number size still makes a right-triangle
// base.
#include "SolidsFigureLabels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kTriangularPyramid = 7;
constexpr int kSquarePyramid = 8;
constexpr int kRectangularPyramid = 9;
constexpr int kPentagonalPyramid = 10;
constexpr int kHexagonalPyramid = 11;

const double kPi = std::acos(-1.0);

std::vector<double> valuesOf(const std::vector<SolidsShownLabel>& labels, bool onLeader)
{
    std::vector<double> values;
    for (const SolidsShownLabel& label : labels)
        if (label.onLeader == onLeader)
            values.push_back(label.value);
    std::sort(values.begin(), values.end());
    return values;
}

bool tenthsNear(double shown, double exact)
{
    return std::fabs(shown - exact) <= 0.05 + 1e-9;
}

struct PyramidMeasures
{
    double volume = 0;
    double base = 0;
    double lateral = 0;

    // What the question asks for: the volume, the lateral area, the surface area, or the lateral
    // and surface areas.
    double first(int complexity) const
    {
        return complexity == 1 ? volume : complexity == 3 ? base + lateral : lateral;
    }
    double second() const { return base + lateral; }
};

// The measures of the pyramid the labels show, worked out from them alone: the volume for
// complexity 1, the base and lateral areas otherwise. False when the labels do not describe a
// pyramid of the type.
bool measuresFromLabels(int type, int complexity, const std::vector<SolidsShownLabel>& labels,
                        PyramidMeasures& out, QString& why)
{
    std::vector<double> all;
    for (const SolidsShownLabel& label : labels)
        all.push_back(label.value);
    std::sort(all.begin(), all.end());
    const std::vector<double> sides = valuesOf(labels, false);
    const std::vector<double> leaders = valuesOf(labels, true);
    const int n = type == kPentagonalPyramid ? 5 : 6;
    double base = 0;
    double lateral = 0;
    switch (type) {
    case kTriangularPyramid:
        if (complexity == 1) {
            // Three of the four numbers are a right triangle's sides; the fourth is the height.
            if (all.size() != 4)
                return why = "four labels expected", false;
            for (int h = 0; h < 4; ++h) {
                std::vector<double> t;
                for (int i = 0; i < 4; ++i)
                    if (i != h)
                        t.push_back(all[i]);
                if (std::fabs(t[0] * t[0] + t[1] * t[1] - t[2] * t[2]) < 1e-9) {
                    out.volume = t[0] * t[1] / 2 * all[h] / 3;
                    return true;
                }
            }
            return why = "no right triangle among the labels", false;
        } else {
            // The edge three times; of the other two the base altitude is e sqrt(3) / 2.
            if (all.size() != 5)
                return why = "five labels expected", false;
            // The slant height may read as the edge too: three copies of e are the edge.
            double e = -1;
            for (double v : all)
                if (std::count(all.begin(), all.end(), v) >= 3)
                    e = v;
            if (e < 0)
                return why = "no edge labelled three times", false;
            std::vector<double> rest = all;
            for (int copies = 0; copies < 3; ++copies)
                rest.erase(std::find(rest.begin(), rest.end(), e));
            const double altitude = e * std::sqrt(3.0) / 2;
            const bool firstIsAltitude =
                std::fabs(rest[0] - altitude) <= std::fabs(rest[1] - altitude);
            const double a = firstIsAltitude ? rest[0] : rest[1];
            const double l = firstIsAltitude ? rest[1] : rest[0];
            if (!tenthsNear(a, altitude))
                return why = "base altitude off", false;
            base = e * a / 2;
            lateral = 3 * e * l / 2;
        }
        break;
    case kSquarePyramid:
    case kRectangularPyramid:
        // The two base sides on the base, the height or the slant heights on leaders.
        if (sides.size() != 2)
            return why = "two base labels expected", false;
        if (type == kSquarePyramid && sides[0] != sides[1])
            return why = "square base with unequal sides", false;
        if (complexity == 1) {
            if (leaders.size() != 1)
                return why = "one height expected", false;
            out.volume = sides[0] * sides[1] * leaders[0] / 3;
            return true;
        }
        base = sides[0] * sides[1];
        if (type == kSquarePyramid) {
            if (leaders.size() != 1)
                return why = "one slant height expected", false;
            lateral = 2 * sides[0] * leaders[0];
        } else {
            // The face on the shorter side leans less: its slant height is the longer one.
            if (leaders.size() != 2)
                return why = "two slant heights expected", false;
            lateral = sides[0] * leaders[1] + sides[1] * leaders[0];
        }
        break;
    default: {
        // The edge on a side; the apothem on the curved leader and the height or slant height on
        // the straight one.
        if (sides.size() != 1 || leaders.size() != 2)
            return why = "one side and two leader labels expected", false;
        const double s = sides[0];
        const double apothem = s / (2 * std::tan(kPi / n));
        double a = -1;
        double other = -1;
        for (const SolidsShownLabel& label : labels) {
            if (label.onCurve)
                a = label.value;
            else if (label.onLeader)
                other = label.value;
        }
        if (!tenthsNear(a, apothem) || other < 0)
            return why = "no apothem of the base edge", false;
        base = n * s * a / 2;
        if (complexity == 1) {
            out.volume = base * other / 3;
            return true;
        }
        lateral = n * s * other / 2;
        break;
    }
    }
    if (complexity == 1)
        return why = "a volume without a height", false;
    out.base = base;
    out.lateral = lateral;
    return true;
}

} // namespace

TEST(SolidsPyramidFigures, LabelledMeasuresGiveTheAnswer)
{
    for (int type = kTriangularPyramid; type <= kHexagonalPyramid; ++type) {
        for (int complexity = 1; complexity <= 4; ++complexity) {
            for (int numberSize : {0, 4, 9}) {
                SCOPED_TRACE(QStringLiteral("type %1, complexity %2, size %3")
                                 .arg(type)
                                 .arg(complexity)
                                 .arg(numberSize)
                                 .toStdString());
                std::unique_ptr<MGenerator> set = solidsSetWith(type, complexity, numberSize);
                ASSERT_NE(nullptr, set);
                const quint32 seed = 700 + type * 10 + complexity;
                for (const auto& question : makeTopicQuestions(*set, 4, seed)) {
                    ASSERT_NE(nullptr, question) << "seed " << seed;
                    PyramidMeasures m;
                    QString why;
                    const auto labels = solidsLabelsOf(*question);
                    ASSERT_TRUE(measuresFromLabels(type, complexity, labels, m, why))
                        << why.toStdString() << ", seed " << seed;
                    const QString answer = solidsChoiceText(*question, question->answerIndex());
                    EXPECT_TRUE(
                        solidsAnswerMatches(answer, complexity, m.first(complexity), m.second()))
                        << answer.toStdString() << " for " << m.first(complexity) << ", "
                        << m.second() << ", seed " << seed;
                }
            }
        }
    }
}

TEST(SolidsPyramidFigures, NamingDrawingsShowNoNumbers)
{
    for (int type = kTriangularPyramid; type <= kHexagonalPyramid; ++type) {
        std::unique_ptr<MGenerator> set = solidsSetWith(type, 0, 4);
        for (const auto& question : makeTopicQuestions(*set, 5, 31 + type)) {
            ASSERT_NE(nullptr, question);
            ASSERT_NE(nullptr, solidsFigureOf(*question));
            EXPECT_TRUE(solidsLabelsOf(*question).empty()) << "type " << type;
        }
    }
}

// The wrong choice of a regular pyramid takes the base area once per side: volume / n, or the
// lateral area plus base area / n.
TEST(SolidsPyramidFigures, RegularPyramidOffersTheBaseCountedPerSide)
{
    for (int type : {kPentagonalPyramid, kHexagonalPyramid}) {
        const int n = type - 5;
        for (int complexity : {1, 3, 4}) {
            std::unique_ptr<MGenerator> set = solidsSetWith(type, complexity, 4);
            for (const auto& question : makeTopicQuestions(*set, 4, 90 + type + complexity)) {
                ASSERT_NE(nullptr, question);
                PyramidMeasures m;
                QString why;
                ASSERT_TRUE(
                    measuresFromLabels(type, complexity, solidsLabelsOf(*question), m, why));
                const double wrong = complexity == 1   ? m.volume / n
                                     : complexity == 3 ? m.lateral + m.base / n
                                                       : m.lateral;
                const double wrong2 = m.lateral + m.base / n;
                int found = 0;
                for (int i = 0; i < MExpQuestion::kChoiceCount; ++i) {
                    if (i != question->answerIndex() &&
                        solidsAnswerMatches(solidsChoiceText(*question, i), complexity, wrong,
                                            wrong2))
                        ++found;
                }
                EXPECT_EQ(1, found) << "type " << type << ", complexity " << complexity;
            }
        }
    }
}

// The smallest number size allows only the triple (3, 4, 5) and a height of 4 or 5.
TEST(SolidsPyramidFigures, SmallestSizeRightTriangleBase)
{
    std::unique_ptr<MGenerator> set = solidsSetWith(kTriangularPyramid, 1, 0);
    for (const auto& question : makeTopicQuestions(*set, 8, 5)) {
        ASSERT_NE(nullptr, question);
        std::vector<double> values;
        for (const SolidsShownLabel& label : solidsLabelsOf(*question))
            values.push_back(label.value);
        std::sort(values.begin(), values.end());
        const bool heightFour = values == std::vector<double>{3, 4, 4, 5};
        const bool heightFive = values == std::vector<double>{3, 4, 5, 5};
        EXPECT_TRUE(heightFour || heightFive);
    }
}
