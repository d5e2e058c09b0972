// The cylinder, cone and sphere drawings of the solids topic: the labelled measures give the
// answer by the round-solid formulas, a labelled diameter brings the wrong choice of taking it for
// the radius, the naming drawings carry no numbers, and the radius and height draws keep to their
// ranges.
#include "SolidsFigureLabels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kCylinder = 12;
constexpr int kCone = 13;
constexpr int kSphere = 14;

const double kPi = std::acos(-1.0);

// What a round solid's drawing shows: the radius (half a labelled diameter), whether the diameter
// was drawn, and the height or slant height.
struct RoundShown
{
    double radius = -1;
    bool diameter = false;
    double other = -1;
};

// The dimension label sits on the figure's radius or diameter segment, or on the leader named
// "Arrow" that points at it; every other label is the height (slant height).
bool readRoundFigure(const MExpQuestion& question, RoundShown& shown)
{
    const std::unique_ptr<MShape> figure = solidsFigureOf(question);
    if (!figure)
        return false;
    const bool radiusDrawn = figure->findElement(figure->name() + " Radius", false) != nullptr;
    shown.diameter = figure->findElement(figure->name() + " Diameter", false) != nullptr;
    if (radiusDrawn == shown.diameter)
        return false;
    for (const SolidsShownLabel& label : solidsLabelsOf(question)) {
        const bool dimension = label.holder.contains(QLatin1String(" Radius")) ||
                               label.holder.contains(QLatin1String(" Diameter")) ||
                               label.holder.startsWith(QLatin1String("Arrow"));
        if (dimension)
            shown.radius = shown.diameter ? label.value / 2 : label.value;
        else
            shown.other = label.value;
    }
    return shown.radius > 0;
}

struct RoundMeasures
{
    double volume = 0;
    double lateral = 0;
    double surface = 0;
};

// other is the height of a cylinder, the height of a cone in volume questions and its slant
// height otherwise.
RoundMeasures measuresOf(int type, int complexity, double r, double other)
{
    RoundMeasures m;
    if (type == kCylinder) {
        m.volume = kPi * r * r * other;
        m.lateral = 2 * kPi * r * other;
        m.surface = m.lateral + 2 * kPi * r * r;
    } else if (type == kCone) {
        m.volume = kPi * r * r * other / 3;
        m.lateral = complexity >= 2 ? kPi * r * other : 0;
        m.surface = m.lateral + kPi * r * r;
    } else {
        m.volume = 4 * kPi * r * r * r / 3;
        m.surface = 4 * kPi * r * r;
    }
    return m;
}

bool answerShows(const QString& text, int type, int complexity, const RoundMeasures& m)
{
    switch (complexity) {
    case 1:
        return solidsAnswerMatches(text, 1, m.volume, 0);
    case 2:
        return solidsAnswerMatches(text, 2, m.lateral, 0);
    case 3:
        return solidsAnswerMatches(text, 3, m.surface, 0);
    default:
        // A sphere's answer is "None; " and its surface area.
        if (type == kSphere)
            return text.startsWith(QLatin1String("None;")) &&
                   solidsAnswerMatches(text, 3, m.surface, 0);
        return solidsAnswerMatches(text, 4, m.lateral, m.surface);
    }
}

} // namespace

TEST(SolidsRoundFigures, LabelledMeasuresGiveTheAnswerAndTheDiameterChoice)
{
    for (int type = kCylinder; type <= kSphere; ++type) {
        for (int complexity = 1; complexity <= 4; ++complexity) {
            // The lateral area of a sphere is never asked.
            if (type == kSphere && complexity == 2)
                continue;
            SCOPED_TRACE(
                QStringLiteral("type %1, complexity %2").arg(type).arg(complexity).toStdString());
            std::unique_ptr<MGenerator> set = solidsSetWith(type, complexity, 4);
            ASSERT_NE(nullptr, set);
            const quint32 seed = 500 + type * 10 + complexity;
            int diameters = 0;
            for (const auto& question : makeTopicQuestions(*set, 10, seed)) {
                ASSERT_NE(nullptr, question) << "seed " << seed;
                RoundShown shown;
                ASSERT_TRUE(readRoundFigure(*question, shown)) << "seed " << seed;
                ASSERT_EQ(type != kSphere, shown.other > 0) << "seed " << seed;
                const RoundMeasures m = measuresOf(type, complexity, shown.radius, shown.other);
                const QString answer = solidsChoiceText(*question, question->answerIndex());
                EXPECT_TRUE(answerShows(answer, type, complexity, m))
                    << answer.toStdString() << ", seed " << seed;
                if (!shown.diameter)
                    continue;
                ++diameters;
                // The measures of a solid of twice the radius, the same height.
                const RoundMeasures doubled =
                    measuresOf(type, complexity, 2 * shown.radius, shown.other);
                int found = 0;
                for (int i = 0; i < MExpQuestion::kChoiceCount; ++i) {
                    if (i != question->answerIndex() &&
                        answerShows(solidsChoiceText(*question, i), type, complexity, doubled))
                        ++found;
                }
                EXPECT_EQ(1, found) << "seed " << seed;
            }
            EXPECT_GT(diameters, 0);
        }
    }
}

// With pi left in, a cylinder's volume is answered as r^2 h times pi, unrounded.
TEST(SolidsRoundFigures, LeavesPiAsTheCoefficient)
{
    std::unique_ptr<MGenerator> set = solidsSetWith(kCylinder, 1, 4, 1);
    for (const auto& question : makeTopicQuestions(*set, 6, 77)) {
        ASSERT_NE(nullptr, question);
        RoundShown shown;
        ASSERT_TRUE(readRoundFigure(*question, shown));
        const QString answer = solidsChoiceText(*question, question->answerIndex());
        const std::vector<double> values = solidsAnswerNumbers(answer);
        ASSERT_EQ(1u, values.size()) << answer.toStdString();
        EXPECT_DOUBLE_EQ(shown.radius * shown.radius * shown.other, values[0]);
        // pi reads as "PI" in plain text.
        EXPECT_TRUE(answer.contains(QLatin1String("PI"))) << answer.toStdString();
    }
}

TEST(SolidsRoundFigures, NamingDrawingsShowNoNumbers)
{
    for (int type = kCylinder; type <= kSphere; ++type) {
        std::unique_ptr<MGenerator> set = solidsSetWith(type, 0, 4);
        for (const auto& question : makeTopicQuestions(*set, 5, 41 + type)) {
            ASSERT_NE(nullptr, question);
            const std::unique_ptr<MShape> figure = solidsFigureOf(*question);
            ASSERT_NE(nullptr, figure);
            EXPECT_TRUE(solidsLabelsOf(*question).empty()) << "type " << type;
            EXPECT_EQ(nullptr, figure->findElement(figure->name() + " Radius", false));
            EXPECT_EQ(nullptr, figure->findElement(figure->name() + " Diameter", false));
        }
    }
}

// A sphere's radius stays at 60 or below whatever the number size, and some come in tenths; a
// cone is at least twice as tall as its radius, above the largest number when it must be.
TEST(SolidsRoundFigures, RadiusAndHeightRanges)
{
    std::unique_ptr<MGenerator> spheres = solidsSetWith(kSphere, 1, 9);
    int tenths = 0;
    for (const auto& question : makeTopicQuestions(*spheres, 30, 3)) {
        ASSERT_NE(nullptr, question);
        RoundShown shown;
        ASSERT_TRUE(readRoundFigure(*question, shown));
        EXPECT_LE(shown.radius, 60);
        EXPECT_GE(shown.radius, 0.5);
        if (shown.radius != std::floor(shown.radius))
            ++tenths;
    }
    EXPECT_GT(tenths, 0);

    // The smallest size's largest number is 5.
    std::unique_ptr<MGenerator> cones = solidsSetWith(kCone, 1, 0);
    int aboveLargest = 0;
    for (const auto& question : makeTopicQuestions(*cones, 30, 4)) {
        ASSERT_NE(nullptr, question);
        RoundShown shown;
        ASSERT_TRUE(readRoundFigure(*question, shown));
        EXPECT_GE(shown.other, 2 * shown.radius);
        EXPECT_LE(shown.other, std::max(5.0, 2 * shown.radius));
        if (shown.other > 5)
            ++aboveLargest;
    }
    EXPECT_GT(aboveLargest, 0);
}
