// The triangle medians check: every option combination checks out, the check computes the
// answer from the stated lengths and the lettered figure, and it finds figures whose medians
// are no medians and sentences that relate segments of different lines.
#include "TriangleMediansCheck.h"
#include "OptionSweep.h"
#include "TopicChecks.h"
#include "TopicTestSupport.h"

#include "LabelMakers.h"
#include "MExpQuestion.h"
#include "MExpression.h"
#include "MLabel.h"
#include "MLineSegment.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MShape.h"
#include "MTriangle.h"
#include "MTriangleMediansGenerator.h"
#include "MVector.h"
#include "MVerticalList.h"
#include "NotationBuilders.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

namespace {

// Triangle ABC with the medians from A (to D on BC) and from B (to E on CA), centroid G. The
// median from A may end elsewhere on BC (footShare), and G's letter may stand elsewhere.
MShape* lettered(double footShare = 0.5, MPoint centroidShift = MPoint(0, 0))
{
    auto* triangle = new MTriangle(MPoint(0, 0), MPoint(600, 900), MPoint(1500, 0), CString());
    triangle->labelVerticesWithLetters("ABC", "", 9, 30);
    const MPoint b = triangle->vertex2(), c = triangle->vertex3(), a = triangle->vertex1();
    const MPoint foot(b.x + (c.x - b.x) * footShare, b.y + (c.y - b.y) * footShare);
    triangle->addElement(new MLineSegment(a, foot, CString()));
    triangle->addMedian(2);
    const auto letter = [&](const char* text, const MPoint& at, MVector away) {
        const std::unique_ptr<MLabel> label(makeItalicLabel(text, 9, 0));
        triangle->addLabelAtPoint(*label, at, away, 40, MLabel::ModeCentred, CString());
    };
    letter("D", foot, MVector(1, 1));
    letter("E", MPoint((a.x + c.x) / 2, (a.y + c.y) / 2), MVector(0, -1));
    const MPoint g = triangle->centroid();
    letter("G", MPoint(g.x + centroidShift.x, g.y + centroidShift.y), MVector(1, -0.2));
    auto* shape = new MShape();
    shape->addElement(triangle);
    return shape;
}

// "Find <asked> if <name> = <value> [and <name> = <value>]" over the figure.
std::unique_ptr<MExpQuestion> question(const char* asked, std::vector<std::pair<const char*, const char*>> stated,
                      MShape* figure)
{
    MMathList sentence(MMathObject("Find "));
    if (QByteArray(asked) == "x")
        sentence.append(MMathObject(MExpression("x")));
    else
        sentence.append(makeSegmentMeasureNotation(asked));
    sentence.append(MMathObject(" if "));
    for (size_t i = 0; i < stated.size(); ++i) {
        if (i > 0)
            sentence.append(MMathObject(" and "));
        sentence.append(
            makeSegmentMeasureEquation(stated[i].first, MExpression(stated[i].second), CString()));
    }
    MVerticalList lines;
    lines.addLine(sentence);
    lines.addLine(MMathObject(" "));
    lines.addLine(MMathObject(static_cast<const MShape&>(*figure)));
    delete figure;
    auto made = std::make_unique<MExpQuestion>();
    made->setStatement(MMathList(MMathObject(lines)));
    return made;
}

MMathList number(double value)
{
    return MMathList(MMathObject(MExpression(value)));
}

} // namespace

TEST(TriangleMediansCheck, EveryOptionCombinationChecksOut)
{
    for (int findLength = 0; findLength < 3; ++findLength) {
        for (int complexity = 0; complexity < 3; ++complexity) {
            for (int size : {0, 9}) {
                const int format = size == 0 ? 8 : 9;
                MTriangleMediansGenerator set;
                set.numberSize = size;
                set.findLength = findLength;
                set.complexity = complexity;
                set.optionsToDialog();
                set.setAnswerFormat(format);
                int seed = 0;
                for (auto& q : makeTopicQuestions(set, 3, quint32(40 + size + complexity))) {
                    ASSERT_TRUE(q);
                    const QString where = QStringLiteral("find %1 complexity %2 size %3 #%4")
                                              .arg(findLength)
                                              .arg(complexity)
                                              .arg(size)
                                              .arg(++seed);
                    const QStringList faults = checkMadeQuestion(
                        QStringLiteral("MTriangleMediansGenerator"), *q, set, format, where);
                    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
                }
            }
        }
    }
}

TEST(TriangleMediansCheck, AnswersFollowFromTheStatedLengthsAndTheFigure)
{
    struct Row
    {
        const char* asked;
        std::vector<std::pair<const char*, const char*>> stated;
        double right;
        double wrong;
    };
    const Row rows[] = {
        // vertex to centroid is twice centroid to midpoint; the median is their sum
        {"AG", {{"GD", "2"}}, 4, 2},
        {"AD", {{"GD", "2"}}, 6, 4},
        {"GE", {{"BE", "9"}}, 3, 6},
        // the median bisects the side it ends on
        {"BC", {{"DC", "3.5"}}, 7, 3.5},
        {"BD", {{"BC", "5"}}, 2.5, 5},
        // 3x - 2 = 2 (x + 1) at x = 4
        {"x", {{"AG", "3x - 2"}, {"GD", "x + 1"}}, 4, 10},
        // BD = DC: 2x - 1 = x + 2 at x = 3, so BC = 10
        {"BC", {{"BD", "2x - 1"}, {"DC", "x + 2"}}, 10, 5},
        // AG = 2/3 AD: 4x = 2/3 (5x + 3) at x = 3, so GD = 6
        {"GD", {{"AG", "4x"}, {"AD", "5x + 3"}}, 6, 12},
    };
    const MTriangleMediansGenerator set;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.asked);
        TriangleMediansCheck check;
        QString fault;
        const auto q = question(row.asked, row.stated, lettered());
        ASSERT_TRUE(check.read(*q, set, fault)) << fault.toStdString();
        EXPECT_TRUE(check.isRight(number(row.right)));
        EXPECT_FALSE(check.isRight(number(row.wrong)));
    }
}

TEST(TriangleMediansCheck, UnsoundQuestionsAreFaults)
{
    struct Row
    {
        const char* what;
        const char* asked;
        std::vector<std::pair<const char*, const char*>> stated;
        MShape* figure;
        const char* fault;
    };
    const Row rows[] = {
        {"segments of two lines", "AG", {{"BE", "6"}}, lettered(), "another line"},
        {"a median off the midpoint", "AG", {{"GD", "2"}}, lettered(0.4), "midpoint"},
        {"a letter by no point", "AG", {{"GD", "2"}}, lettered(0.5, MPoint(0, -700)),
         "names no point"},
        {"a letter on a median", "AG", {{"GD", "2"}}, lettered(0.5, MPoint(97, 125)), "crosses"},
        {"a centroid letter far off", "AG", {{"GD", "2"}}, lettered(0.5, MPoint(-330, 150)),
         "from the centroid"},
        {"no x fits", "x", {{"AG", "2x"}, {"GD", "x + 1"}}, lettered(), "no x"},
        {"a length of 0 at x", "x", {{"BD", "x - 2"}, {"DC", "2x - 4"}}, lettered(),
         "not positive"},
        {"a negative length", "x", {{"BD", "x - 5"}, {"DC", "2x - 8"}}, lettered(),
         "not positive"},
    };
    const MTriangleMediansGenerator set;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        TriangleMediansCheck check;
        QString fault;
        const auto q = question(row.asked, row.stated, row.figure);
        EXPECT_FALSE(check.read(*q, set, fault));
        EXPECT_TRUE(fault.contains(QLatin1String(row.fault))) << fault.toStdString();
    }
}

// The centroid's letter is wedged between the medians: with three drawn, their free angles are
// about 60 degrees and a tall letter stands off the point to clear both, here the italic Q. It
// still names the centroid, the point its ink stands nearest.
TEST(TriangleMediansCheck, ACentroidLetterWedgedBetweenThreeMediansNamesTheCentroid)
{
    const QString topic = QStringLiteral("MTriangleMediansGenerator");
    std::vector<qint32> values;
    ASSERT_TRUE(parseOptionList(QStringLiteral("1,0,8,2,1"), values));
    QString fault;
    std::unique_ptr<MGenerator> set = loadedTopicSet(topic, values, fault);
    ASSERT_NE(nullptr, set) << fault.toStdString();
    std::unique_ptr<MExpQuestion> made = makeTopicQuestion(*set, 17);
    ASSERT_NE(nullptr, made);
    made->setNoneOfTheseIndex(-1);
    EXPECT_EQ("", checkMadeQuestion(topic, *made, *set, 9, "seed 17").join('\n').toStdString());
}
