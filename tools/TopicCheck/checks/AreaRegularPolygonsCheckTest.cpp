#include "AreaRegularPolygonsCheck.h"

#include "MAreaRegularPolygonsGenerator.h"
#include "TopicChecks.h"
#include "TopicTestSupport.h"

#include "LabelMakers.h"
#include "MExpression.h"
#include "MLabel.h"
#include "MLineSegment.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MPolygon.h"
#include "MShape.h"
#include "MVerticalList.h"

#include <QString>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

constexpr int kQuestionsEach = 6;

const QString kExact =
    QStringLiteral("Find the area of each regular polygon.  Leave your answer in simplest form: ");
const QString kRounded = QStringLiteral("Find the area of each regular polygon.  Round your "
                                        "answer to the nearest tenth if necessary: ");

MLabel valueLabel(const char* typed)
{
    std::unique_ptr<MLabel> label(makeExpressionLabel(MExpression(typed), CString(), 9, 0));
    return *label;
}

MMathList choice(const char* typed)
{
    return MMathList(MMathObject(MExpression(typed)));
}

// A regular polygon 2000 units wide with the given segment from its centre and labels.
struct Drawn
{
    int sides;
    // 1 apothem to side n, 2 radius to vertex 1, 0 none
    int inner;
    const char* innerValue;
    const char* sideValue;
};

MMathList drawn(const Drawn& d)
{
    MPolygon polygon(d.sides, 300, CString());
    polygon.rotate(MPoint(0, 0), 23);
    // As large as the topic draws it, so the labels stand beside their segments at that scale.
    polygon.scaleToWidth(2000);
    MLineSegment* segment = nullptr;
    if (d.inner == 1)
        segment = polygon.addCentreToSideSegment(d.sides, true);
    if (d.inner == 2) {
        segment = new MLineSegment(polygon.centroid(), polygon.vertex(1), CString());
        polygon.addElement(segment);
    }
    if (segment)
        segment->addLabel(valueLabel(d.innerValue), true, 0.4, 20, MLabel::ModeCentred, CString(),
                          false);
    if (d.inner == 1) {
        // The bracket's strokes are marks, not segments to read.
        polygon.addRightAngleBracket(segment->startPoint(), segment->endPoint(), polygon.vertex(1),
                                     0.8, 255, CString());
    }
    if (d.sideValue)
        polygon.labelSide(d.sides / 2, valueLabel(d.sideValue), 0, MLabel::ModeAlong, false);
    return MMathList(MMathObject(polygon));
}

MMathList described(const char* name,
                    std::initializer_list<std::pair<const char*, const char*>> lines)
{
    MMathList list;
    list.appendLine(MMathList(MMathObject(CString(name))));
    for (const auto& line : lines) {
        MMathList shown{MMathObject(CString(line.first))};
        shown.append(MMathObject(MExpression(line.second)));
        list.appendLine(shown);
    }
    return list;
}

} // namespace

TEST(AreaRegularPolygonsCheck, ReadsTheMeasuresOffTheFigure)
{
    const struct
    {
        Drawn figure;
        const char* right;
        const char* wrong;
    } cases[] = {
        // Triangle, apothem 8: side 16 sqrt 3, area 192 sqrt 3.
        {{3, 1, "8", nullptr}, "192sqrt(3)", "96sqrt(3)"},
        // Hexagon, side 10: area 150 sqrt 3, whichever side carries it.
        {{6, 0, nullptr, "10"}, "150sqrt(3)", "300sqrt(3)"},
        // Square, radius 8: area 128.
        {{4, 2, "8", nullptr}, "128", "64"},
        // Triangle, apothem 4 sqrt 3 and side 24: area 144 sqrt 3.
        {{3, 1, "4sqrt(3)", "24"}, "144sqrt(3)", "72sqrt(3)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.right);
        AreaRegularPolygonsCheck check;
        QString fault;
        ASSERT_TRUE(check.readQuestion(kExact, drawn(c.figure), fault)) << fault.toStdString();
        EXPECT_TRUE(check.isRight(choice(c.right)));
        EXPECT_FALSE(check.isRight(choice(c.wrong)));
        EXPECT_TRUE(check.answerFormFault(choice(c.right)).isEmpty());
    }
}

TEST(AreaRegularPolygonsCheck, RefusesMeasuresThatDoNotMakeOnePolygon)
{
    AreaRegularPolygonsCheck check;
    QString fault;
    // A hexagon's apothem to the tenth is 8.7 for side 10, not 9.5.
    EXPECT_FALSE(check.readQuestion(kRounded, drawn({6, 1, "9.5", "10"}), fault));
    EXPECT_TRUE(check.readQuestion(kRounded, drawn({6, 1, "8.7", "10"}), fault))
        << fault.toStdString();
    // Rounded values may show as whole numbers: a pentagon of side 16 has apothem 11.0.
    EXPECT_TRUE(check.readQuestion(
        kRounded, described("pentagon", {{"apothem = ", "11"}, {"side = ", "16"}}), fault))
        << fault.toStdString();
    // Exact values agree exactly: a hexagon of side 10 has apothem 5 sqrt 3, not 5 sqrt 2.
    EXPECT_FALSE(check.readQuestion(
        kExact, described("hexagon", {{"apothem = ", "5sqrt(2)"}, {"side = ", "10"}}), fault));
    // The apothem and the radius together is no kind this topic gives.
    EXPECT_FALSE(check.readQuestion(
        kRounded, described("hexagon", {{"apothem = ", "8"}, {"radius = ", "9"}}), fault));
    EXPECT_FALSE(check.readQuestion(QStringLiteral("Find the area: "),
                                    described("hexagon", {{"side = ", "8"}}), fault));
}

TEST(AreaRegularPolygonsCheck, RoundedAndExactAnswersFromADescription)
{
    AreaRegularPolygonsCheck check;
    QString fault;
    // Pentagon, apothem 6.9 and side 10: 5 * 6.9 * 10 / 2 = 172.5.
    const MMathList pentagon = described("pentagon", {{"apothem = ", "6.9"}, {"side = ", "10"}});
    ASSERT_TRUE(check.readQuestion(kRounded, pentagon, fault)) << fault.toStdString();
    EXPECT_TRUE(check.isRight(choice("172.5")));
    EXPECT_FALSE(check.isRight(choice("172.4")));
    EXPECT_FALSE(check.isRight(choice("172.52")));
    // Hexagon, radius 4: 24 sqrt 3 = 41.569...
    ASSERT_TRUE(check.readQuestion(kRounded, described("hexagon", {{"radius = ", "4"}}), fault));
    EXPECT_TRUE(check.isRight(choice("41.6")));
    EXPECT_FALSE(check.isRight(choice("24sqrt(3)")));
    EXPECT_FALSE(check.answerFormFault(choice("41.57")).isEmpty());
    ASSERT_TRUE(check.readQuestion(kExact, described("hexagon", {{"radius = ", "4"}}), fault));
    EXPECT_TRUE(check.isRight(choice("24sqrt(3)")));
    EXPECT_FALSE(check.isRight(choice("41.6")));
    EXPECT_TRUE(check.answerFormFault(choice("24sqrt(3)")).isEmpty());
    // Exact means the simplest radical, never a decimal.
    EXPECT_FALSE(check.answerFormFault(choice("12sqrt(12)")).isEmpty());
    EXPECT_FALSE(check.answerFormFault(choice("41.569")).isEmpty());
    // A 7-gon's name reads as its side count.
    ASSERT_TRUE(check.readQuestion(kRounded, described("7-gon", {{"side = ", "2"}}), fault));
    EXPECT_TRUE(check.isRight(choice("14.5")));
}

// The presets draw only the apothem with a side; every other combination of the options checks
// out too, drawn or described, exact or rounded.
TEST(AreaRegularPolygonsCheck, EveryCombinationOfOptionsChecksOut)
{
    const QString className = QStringLiteral("MAreaRegularPolygonsGenerator");
    for (int described = 0; described < 2; ++described) {
        for (int exact = 0; exact < 2; ++exact) {
            for (int given = 0; given < 5; ++given) {
                const int format = (described + exact + given) % 2 ? 8 : 9;
                auto set =
                    makeTopicSet("MAreaRegularPolygonsGenerator", TopicStart::Defaults, format);
                auto* topic = dynamic_cast<MAreaRegularPolygonsGenerator*>(set.get());
                ASSERT_TRUE(topic);
                topic->showDescription = described;
                topic->exactAnswer = exact;
                topic->givenMeasure = given;
                topic->optionsToDialog();
                const QString where =
                    QStringLiteral("%1/%2/%3").arg(described).arg(exact).arg(given);
                for (auto& question : makeTopicQuestions(*set, kQuestionsEach, 5 + given)) {
                    ASSERT_TRUE(question) << where.toStdString();
                    const QStringList faults =
                        checkMadeQuestion(className, *question, *set, format, where);
                    const MMathList statement = question->statement();
                    const MShape* figure =
                        statement.count() == 1 ? statement.itemAt(0)->shape() : nullptr;
                    EXPECT_TRUE(faults.isEmpty())
                        << faults.join('\n').toStdString() << "\n"
                        << (figure ? topicFigureText(*figure) : QString()).toStdString();
                }
            }
        }
    }
}

TEST(AreaRegularPolygonsCheck, EveryPresetChecksOut)
{
    const TopicCheckReport report = checkTopic(QStringLiteral("MAreaRegularPolygonsGenerator"), 6);
    EXPECT_GT(report.questions, 0);
    EXPECT_TRUE(report.faults.isEmpty()) << report.faults.join(QLatin1Char('\n')).toStdString();
}
