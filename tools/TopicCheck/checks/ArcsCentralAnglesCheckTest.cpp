#include "ArcsCentralAnglesCheck.h"

#include "LabelInk.h"
#include "LabelMakers.h"
#include "MArcsCentralAnglesGenerator.h"
#include "TopicChecks.h"
#include "TopicTestSupport.h"
#include "MCircle.h"
#include "MExpression.h"
#include "MLabel.h"
#include "MLineSegment.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MThreePointAngle.h"
#include "MVector.h"
#include "MVerticalList.h"
#include "NotationBuilders.h"

#include <QString>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

namespace {

const double kRadius = 800;

MPoint onCircle(double degrees, double distance = kRadius)
{
    const double r = degrees * M_PI / 180;
    return MPoint(distance * std::cos(r), distance * std::sin(r));
}

// One label of a hand-drawn figure: its text (a number, "?" or an expression in x) and the
// direction and distance of its centre from the circle's centre.
struct Shown
{
    const char* text;
    double degrees;
    double distance;
};

struct Drawn
{
    std::vector<double> radii; // directions in degrees, the letters A, B, C, ... in this order
    bool letters = true;
    double centreLetterAt = -1; // direction of "P" near the centre, or none
    std::vector<Shown> labels;
    std::vector<std::pair<int, int>> marked; // radius pairs whose central angle carries an arc
};

MMathList labelContent(const char* text)
{
    const QString t = QString::fromLatin1(text);
    if (t == QLatin1String("?"))
        return MMathList(MMathObject(CString("?")));
    MMathList list;
    list.append(MMathObject(MExpression(text)));
    return list;
}

// A circle drawn as the topic draws one: radii from the centre, letters beyond their ends,
// measures inside the wedges (angles) or outside the circle (arcs), red arcs as marks.
MMathList statementWith(const Drawn& d, const char* unknown)
{
    MCircle circle(MPoint(0, 0), kRadius, CString());
    for (size_t i = 0; i < d.radii.size(); ++i) {
        circle.addElement(new MLineSegment(MPoint(0, 0), onCircle(d.radii[i]), CString()));
        if (d.letters) {
            std::unique_ptr<MLabel> letter(makeItalicLabel(char('A' + i), 9, 0));
            letter->setAnchor(onCircle(d.radii[i], kRadius + 80));
            letter->setPlacement(MLabel::Centred);
            circle.addElement(letter.release());
        }
    }
    if (d.centreLetterAt >= 0) {
        std::unique_ptr<MLabel> letter(makeItalicLabel('P', 9, 0));
        letter->setAnchor(onCircle(d.centreLetterAt, 80));
        letter->setPlacement(MLabel::Centred);
        circle.addElement(letter.release());
    }
    for (const Shown& shown : d.labels) {
        auto* label = new MLabel(labelContent(shown.text), onCircle(shown.degrees, shown.distance),
                                 0x44, CString());
        label->setPlacement(MLabel::Centred);
        circle.addElement(label);
    }
    for (const auto& mark : d.marked) {
        circle.addAngleArcsFor(1,
                               MThreePointAngle(onCircle(d.radii[mark.first]), MPoint(0, 0),
                                                onCircle(d.radii[mark.second]), 0),
                               0, 1.0, CString(), 255);
    }
    MVerticalList lines;
    if (unknown) {
        MMathList name;
        const QString text = QString::fromLatin1(unknown);
        if (text.startsWith(QLatin1String("angle ")))
            name = makeAngleNotation(CString(unknown + 6), true);
        else
            name = makeArcMeasureNotation(CString(unknown + 4));
        lines.addLine(name);
        lines.addLine(MMathObject(" "));
    }
    lines.addLine(MMathObject(static_cast<const MShape&>(circle)));
    return MMathList(MMathObject(lines));
}

MMathList degrees(int value)
{
    MMathList list;
    list.append(MMathObject(MExpression(value)));
    list.append(MMathObject(CString("°")));
    return list;
}

} // namespace

// Radii at 90, 30, -60 and 200 degrees: central angles AB 60, BC 90, CD 100 and DA 110 (the
// letters run clockwise).
TEST(ArcsCentralAnglesCheck, TheAskedMeasureIsTheSumOfTheDrawnCentralAngles)
{
    const std::vector<double> radii = {90, 30, -60, 200};
    const struct
    {
        const char* unknown;
        int right;
        int wrong;
    } cases[] = {
        {"arc AB", 60, 300},  {"arc BD", 170, 190},    {"arc ACD", 250, 110},
        {"arc DBC", 260, 100}, {"angle APC", 150, 210}, {"angle DPB", 170, 160},
    };
    for (const auto& c : cases) {
        Drawn d;
        d.radii = radii;
        d.centreLetterAt = 60;
        d.labels = {{"60", 60, 300}, {"90", 0, kRadius + 100}};
        ArcsCentralAnglesCheck check;
        QString fault;
        ASSERT_TRUE(check.readStatement(statementWith(d, c.unknown), fault))
            << c.unknown << ": " << fault.toStdString();
        EXPECT_EQ(ArcsCentralAnglesCheck::Asked::Measure, check.asked());
        EXPECT_TRUE(check.isRight(degrees(c.right))) << c.unknown;
        EXPECT_FALSE(check.isRight(degrees(c.wrong))) << c.unknown;
        EXPECT_TRUE(check.answerFormFault(degrees(c.right)).isEmpty())
            << check.answerFormFault(degrees(c.right)).toStdString();
    }
    // Three letters name a major arc only; the angle's vertex is the centre's letter.
    for (const char* misnamed : {"arc ABC", "angle ABC"}) {
        Drawn d;
        d.radii = radii;
        d.centreLetterAt = 60;
        ArcsCentralAnglesCheck check;
        QString fault;
        EXPECT_FALSE(check.readStatement(statementWith(d, misnamed), fault)) << misnamed;
    }
}

// Faults a reader would see in the figure or its question, each refused with its reason.
TEST(ArcsCentralAnglesCheck, FiguresThatDoNotHoldAreRefused)
{
    const std::vector<double> radii = {90, 30, -90};
    const struct
    {
        std::vector<Shown> labels;
        std::vector<std::pair<int, int>> marked;
        const char* unknown;
        const char* fault;
    } cases[] = {
        // 60 is drawn, 65 stated.
        {{{"65", 60, 300}}, {}, "arc AB", "labels a central angle"},
        // x = 10 makes 5x+10 the 60 drawn, but 3x+70 is 100 where 120 is drawn.
        {{{"5*x+10", 60, 300}, {"3*x+70", -30, kRadius + 100}}, {}, "arc AB", "makes"},
        // 7x + 1 = 60 has no whole solution.
        {{{"7*x+1", 60, 300}}, {}, "arc AB", "not a whole number"},
        // An angle named without the centre's letter in the figure.
        {{{"60", 60, 300}}, {}, "angle APB", "centre letter"},
        // A and B are 60 apart, B and C 120: marked as congruent.
        {{}, {{0, 1}, {1, 2}}, "arc AB", "marked angles"},
        // The semicircle from C round to A.
        {{}, {}, "arc AC", "semicircle"},
        {{}, {}, "arc AE", "two radii"},
    };
    for (const auto& c : cases) {
        Drawn d;
        d.radii = radii;
        d.labels = c.labels;
        d.marked = c.marked;
        ArcsCentralAnglesCheck check;
        QString fault;
        EXPECT_FALSE(check.readStatement(statementWith(d, c.unknown), fault)) << c.fault;
        EXPECT_TRUE(fault.contains(QString::fromLatin1(c.fault))) << fault.toStdString();
    }
}

// Without a named unknown, the "?" marks it, or the expressions ask for x: x = 10 makes
// 5x + 10 the 60 drawn and 2x + 100 the 120 drawn.
TEST(ArcsCentralAnglesCheck, TheQuestionMarkOrTheExpressionsSayWhatIsAsked)
{
    Drawn d;
    d.radii = {90, 30, -90};
    d.letters = false;
    d.labels = {{"5*x+10", 60, 300}, {"2*x+100", -30, kRadius + 100}};
    ArcsCentralAnglesCheck check;
    QString fault;
    ASSERT_TRUE(check.readStatement(statementWith(d, nullptr), fault)) << fault.toStdString();
    EXPECT_EQ(ArcsCentralAnglesCheck::Asked::X, check.asked());
    EXPECT_TRUE(check.isRight(MMathList(MMathObject(MExpression(10)))));
    EXPECT_FALSE(check.isRight(MMathList(MMathObject(MExpression(-10)))));
    EXPECT_FALSE(check.answerFormFault(MMathList(MMathObject(MExpression(10)))).size() > 0);

    d.labels = {{"120", -30, 300}, {"?", -30, kRadius + 100}};
    ASSERT_TRUE(check.readStatement(statementWith(d, nullptr), fault)) << fault.toStdString();
    EXPECT_EQ(ArcsCentralAnglesCheck::Asked::Measure, check.asked());
    EXPECT_TRUE(check.isRight(degrees(120)));
    EXPECT_FALSE(check.isRight(degrees(60)));

    d.labels = {{"120", -30, 300}};
    EXPECT_FALSE(check.readStatement(statementWith(d, nullptr), fault));
}

// Every complexity, count of radii and kind of given, with the other options turning over, in
// both answer formats: the presets alone never ask to solve for x.
TEST(ArcsCentralAnglesCheck, EveryOptionCombinationChecksOut)
{
    const char kClass[] = "MArcsCentralAnglesGenerator";
    int k = 0;
    for (int complexity = 0; complexity < 4; ++complexity) {
        for (int count = 0; count < 4; ++count) {
            for (int given = 0; given < 3; ++given, ++k) {
                const int format = k % 2 ? 8 : 9;
                auto set = makeTopicSet(kClass, TopicStart::Defaults, format);
                auto* topic = dynamic_cast<MArcsCentralAnglesGenerator*>(set.get());
                ASSERT_TRUE(topic);
                topic->complexity = complexity;
                topic->numberOfAngles = count;
                topic->given = given;
                topic->find = k % 3;
                topic->useMarks = k % 4 < 2;
                topic->useBigAngles = k % 5 != 0;
                topic->optionsToDialog();
                const QString where =
                    QStringLiteral("%1/%2/%3/%4").arg(complexity).arg(count).arg(given).arg(format);
                for (auto& question : makeTopicQuestions(*set, 3, 31 + k)) {
                    ASSERT_TRUE(question) << where.toStdString();
                    const QStringList faults = checkMadeQuestion(QString::fromLatin1(kClass),
                                                                 *question, *set, format, where);
                    EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
                }
            }
        }
    }
}

// Over the option space, every label's printed ink keeps clear of the circle, the radii, the arc
// marks and the centre's dot by more than a printer's dot: a letter by its nominal box stood
// with its overhang on a radius.
TEST(ArcsCentralAnglesCheck, LabelsKeepTheirInkOffEveryStroke)
{
    const char kClass[] = "MArcsCentralAnglesGenerator";
    int k = 0;
    for (int complexity = 0; complexity < 4; ++complexity) {
        for (int count = 0; count < 4; ++count, ++k) {
            auto set = makeTopicSet(kClass, TopicStart::Defaults, 9);
            auto* topic = dynamic_cast<MArcsCentralAnglesGenerator*>(set.get());
            ASSERT_TRUE(topic);
            topic->complexity = complexity;
            topic->numberOfAngles = count;
            topic->useMarks = k % 2;
            topic->optionsToDialog();
            for (auto& question : makeTopicQuestions(*set, 12, 500 + k)) {
                ASSERT_TRUE(question);
                const MMathList statement = question->statement();
                std::vector<const MShape*> figures;
                std::function<void(const MMathList&)> find = [&](const MMathList& list) {
                    for (int i = 0; i < list.count(); ++i) {
                        const MMathObject* item = list.itemAt(i);
                        const MVerticalList* lines = item ? item->verticalList() : nullptr;
                        if (item && item->shape()) {
                            figures.push_back(item->shape());
                        } else if (lines) {
                            for (int l = 0; l < lines->count(); ++l) {
                                if (lines->lineAt(l))
                                    find(*lines->lineAt(l));
                            }
                        }
                    }
                };
                find(statement);
                ASSERT_FALSE(figures.empty());
                for (const MShape* figure : figures)
                    EXPECT_TRUE(labelsClearOfInk(*figure, 5))
                        << complexity << "/" << count << " seed " << 500 + k;
            }
        }
    }
}
