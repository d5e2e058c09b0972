#include "NameArcsCentralAnglesCheck.h"

#include "FigureLayoutCheck.h"

#include "MNameArcsCentralAnglesGenerator.h"
#include "TopicChecks.h"
#include "TopicTestSupport.h"

#include "LabelMakers.h"
#include "MCircle.h"
#include "MExpQuestion.h"
#include "MLabel.h"
#include "MLineSegment.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MPointElement.h"
#include "MVector.h"
#include "MVerticalList.h"
#include "NotationBuilders.h"

#include <QString>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>

namespace {

const double kRadius = 650;

MPoint onCircle(double degrees, double distance = kRadius)
{
    const double r = degrees * M_PI / 180;
    return MPoint(distance * std::cos(r), distance * std::sin(r));
}

struct Drawn
{
    const char* letters;                         // one per radius, then the extra point's
    std::vector<double> radii;                   // directions in degrees
    double extra = -1;                           // the extra point's direction, or none
    std::vector<std::pair<int, double>> numbers; // number, direction of its label
    double centreLetterAt = -1;                  // direction of "Q" near the centre, or none
};

// A circle drawn as the topic draws it: radii from the centre, letters outside their ends,
// numbers inside their wedges, "Q" near the centre when angles are named by letters.
MMathList statementWith(const Drawn& d, const MMathList& given)
{
    MCircle circle(MPoint(0, 0), kRadius, CString());
    int k = 0;
    auto letter = [&](double degrees) {
        const char name = d.letters[k];
        if (!name)
            return;
        ++k;
        std::unique_ptr<MLabel> label(makeItalicLabel(name, 9, 0));
        circle.addLabelAtPoint(*label, onCircle(degrees), MVector(onCircle(degrees)), 60,
                               MLabel::ModeAlong, CString());
    };
    for (double degrees : d.radii) {
        circle.addElement(new MLineSegment(MPoint(0, 0), onCircle(degrees), CString()));
        letter(degrees);
    }
    if (d.extra >= 0) {
        circle.addElement(new MPointElement(onCircle(d.extra)));
        letter(d.extra);
    }
    for (const auto& number : d.numbers) {
        const MLabel label(integerText(number.first, false), onCircle(number.second, 200), 0x44,
                           CString());
        circle.addElement(new MLabel(label));
    }
    if (d.centreLetterAt >= 0) {
        std::unique_ptr<MLabel> label(makeItalicLabel('Q', 9, 0));
        circle.addLabelAtPoint(*label, MPoint(0, 0), MVector(onCircle(d.centreLetterAt)), 60,
                               MLabel::ModeAlong, CString());
    }
    MVerticalList lines;
    lines.addLine(given);
    lines.addLine(MMathObject(" "));
    lines.addLine(MMathObject(static_cast<const MShape&>(circle)));
    return MMathList(MMathObject(lines));
}

MMathList angle(const char* name)
{
    return makeAngleNotation(CString(name), false);
}

MMathList arc(const char* name)
{
    return makeArcNotation(CString(name), CString());
}

MMathList majorFor(const char* angleName)
{
    MMathList list(MMathObject("Major arc for "));
    list.append(angle(angleName));
    return list;
}

// A at 90, B at 0, C at 210 degrees: clockwise A to B 90, B to C 150, C back to A 120, each
// wedge numbered.
const Drawn kNumbered{"ABC", {90, 0, 210}, -1, {{1, 45}, {2, 285}, {3, 150}}, -1};
// A at 90, B at 30, clockwise 60; the extra point C at 240 on the larger side.
const Drawn kTwoRadii{"ABC", {90, 30}, 240, {{1, 60}}, -1};
// D at 100, E at 10, F at 300, G at 200; "Q" in the widest wedge.
const Drawn kLettered{"DEFG", {100, 10, 300, 200}, -1, {}, 150};

} // namespace

TEST(NameArcsCentralAnglesCheck, ChoicesShareTheGivensTwoRadiiAndSide)
{
    const struct
    {
        const Drawn* drawn;
        MMathList given;
        std::vector<MMathList> right;
        std::vector<MMathList> wrong;
    } cases[] = {
        // A minor arc gives the angle between its radii.
        {&kNumbered, arc("AB"), {angle("1")}, {angle("2"), angle("3"), arc("AB")}},
        // A major arc: the same two radii, the angle between them.
        {&kNumbered, arc("ACB"), {angle("1")}, {angle("3")}},
        {&kNumbered, arc("ABC"), {angle("3")}, {angle("1"), angle("2")}},
        // An angle gives the minor arc; either order of the letters names it.
        {&kNumbered, angle("2"), {arc("BC"), arc("CB")}, {arc("BAC"), arc("AB"), angle("2")}},
        {&kNumbered, angle("3"), {arc("AC")}, {arc("ABC"), arc("BC")}},
        // "Major arc for" asks for the far side, through a point between on that side.
        {&kNumbered, majorFor("1"), {arc("ACB"), arc("BCA")}, {arc("AB"), arc("ABC")}},
        {&kNumbered, majorFor("3"), {arc("ABC")}, {arc("AC"), arc("ACB")}},
        // Two radii: the extra point carries the major arc; only angle 1 exists.
        {&kTwoRadii, majorFor("1"), {arc("ACB")}, {arc("AB"), angle("2")}},
        {&kTwoRadii, arc("ACB"), {angle("1")}, {angle("2"), arc("AB")}},
        // Three letters with the centre letter in the middle.
        {&kLettered, arc("DE"), {angle("DQE"), angle("EQD")}, {angle("DQF"), angle("DEQ")}},
        // The minor arc EG runs through F; named with F it is still the minor arc.
        {&kLettered, angle("EQG"), {arc("EG"), arc("GE"), arc("EFG")}, {arc("EDG"), arc("DG")}},
        {&kLettered, majorFor("EQG"), {arc("EDG")}, {arc("EG"), arc("EFG")}},
        {&kLettered, arc("DFE"), {angle("DQE")}, {angle("DQF")}},
    };
    int index = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(index++);
        NameArcsCentralAnglesCheck check;
        QString fault;
        ASSERT_TRUE(check.readStatement(statementWith(*c.drawn, c.given), fault))
            << fault.toStdString();
        for (const MMathList& choice : c.right) {
            EXPECT_TRUE(check.isRight(choice));
            EXPECT_TRUE(check.answerFormFault(choice).isEmpty());
        }
        for (const MMathList& choice : c.wrong)
            EXPECT_FALSE(check.isRight(choice));
        EXPECT_FALSE(check.isRight(MMathList(MMathObject("None"))));
    }
}

TEST(NameArcsCentralAnglesCheck, RefusesGivensAndFiguresThatNameNothing)
{
    const struct
    {
        const char* why;
        Drawn drawn;
        MMathList given;
    } cases[] = {
        {"no such angle number", kNumbered, angle("4")},
        {"no such letter", kNumbered, arc("AZ")},
        {"middle letter is an end", kNumbered, arc("AAB")},
        {"three letters without the centre letter", kNumbered, angle("AQB")},
        {"centre letter not in the middle", kLettered, angle("QDE")},
        {"the letter Q names a point", {"AQC", {90, 0, 210}, -1, {}, -1}, arc("AC")},
        {"a point without a letter", {"AB", {90, 0, 210}, -1, {}, -1}, arc("AB")},
        {"one radius", {"AB", {90}, 200, {}, -1}, arc("AB")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        NameArcsCentralAnglesCheck check;
        QString fault;
        EXPECT_FALSE(check.readStatement(statementWith(c.drawn, c.given), fault));
        EXPECT_FALSE(fault.isEmpty());
    }
}

TEST(NameArcsCentralAnglesCheck, EveryKindOfQuestionPassesItsCheck)
{
    // ONDREL_TOPIC_SEEDS asks for a longer run.
    const char* asked = std::getenv("ONDREL_TOPIC_SEEDS");
    const int seeds = asked ? std::max(1, std::atoi(asked)) : 1;
    int made = 0;
    for (int naming = 0; naming < 3; ++naming) {
        for (int what = 0; what < 3; ++what) {
            for (int radii = 2; radii <= 5; ++radii) {
                for (int answerFormat : {8, 9}) {
                    MNameArcsCentralAnglesGenerator set;
                    MNameArcsCentralAnglesOptions& o = *set.typedOptions();
                    o.angleNaming = naming;
                    o.nameWhat = what;
                    o.allowTwoRadii = radii == 2;
                    o.allowThreeRadii = radii == 3;
                    o.allowFourRadii = radii == 4;
                    o.allowFiveRadii = radii == 5;
                    o.includeMajorArcs = (naming + what + radii) % 3 != 0;
                    set.optionsFromDialog();
                    set.setAnswerFormat(answerFormat);
                    for (int seed = 1; seed <= seeds; ++seed) {
                        const QString where = QStringLiteral("naming %1 what %2 radii %3 "
                                                             "answer %4 seed %5")
                                                  .arg(naming)
                                                  .arg(what)
                                                  .arg(radii)
                                                  .arg(answerFormat)
                                                  .arg(seed);
                        threadSrand(quint32(seed));
                        std::unique_ptr<MQuestion> question(set.generateQuestion());
                        auto* made = dynamic_cast<MExpQuestion*>(question.get());
                        ASSERT_TRUE(made) << where.toStdString();
                        const QStringList faults =
                            checkMadeQuestion(QStringLiteral("MNameArcsCentralAnglesGenerator"),
                                              *made, set, answerFormat, where);
                        EXPECT_TRUE(faults.isEmpty())
                            << faults.join(QLatin1Char('\n')).toStdString();
                        NameArcsCentralAnglesCheck check;
                        QString fault;
                        ASSERT_TRUE(check.read(*made, set, fault)) << fault.toStdString();
                        EXPECT_EQ(radii, check.radiusCount()) << where.toStdString();
                    }
                    made += seeds;
                }
            }
        }
    }
    EXPECT_EQ(3 * 3 * 4 * 2 * seeds, made);
}

// No letter or number of the figure is crossed by the circle or a radius, as the page paints
// them: a letter set off a radius's end by its corner stood on the circle where it bends away.
TEST(NameArcsCentralAnglesCheck, LettersKeepOffTheCircleAndTheRadii)
{
    struct Crossings
    {
        Crossings() { setLabelCrossingsChecked(true); }
        ~Crossings() { setLabelCrossingsChecked(false); }
    } crossings;
    for (int naming = 0; naming < 3; ++naming) {
        for (int radii = 2; radii <= 5; ++radii) {
            MNameArcsCentralAnglesGenerator set;
            MNameArcsCentralAnglesOptions& o = *set.typedOptions();
            o.angleNaming = naming;
            o.allowTwoRadii = radii == 2;
            o.allowThreeRadii = radii == 3;
            o.allowFourRadii = radii == 4;
            o.allowFiveRadii = radii == 5;
            set.optionsFromDialog();
            set.setAnswerFormat(9);
            for (int seed = 1; seed <= 12; ++seed) {
                const QString where =
                    QStringLiteral("naming %1 radii %2 seed %3").arg(naming).arg(radii).arg(seed);
                threadSrand(quint32(seed));
                std::unique_ptr<MQuestion> question(set.generateQuestion());
                auto* made = dynamic_cast<MExpQuestion*>(question.get());
                ASSERT_TRUE(made) << where.toStdString();
                const QStringList faults = checkMadeQuestion(
                    QStringLiteral("MNameArcsCentralAnglesGenerator"), *made, set, 9, where);
                EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
            }
        }
    }
}
