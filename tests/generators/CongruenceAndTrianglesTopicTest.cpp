// The topic "Congruence and triangles": its options and their rule between the kind and the
// figure given, its dialog, and its questions read again from what they print.
#include "LabelInk.h"
#include "MAttemptBudget.h"
#include "MCongruenceAndTrianglesGenerator.h"
#include "MCongruenceAndTrianglesOptions.h"
#include "MException.h"
#include "MExpQuestion.h"
#include "MLabel.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MShape.h"
#include "MSimpleLineSegment.h"
#include "MTriangle.h"
#include "MVerticalList.h"
#include "TopicTestSupport.h"

#include <QCheckBox>
#include <QRadioButton>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>

namespace {

const char* const kClass = "MCongruenceAndTrianglesGenerator";

std::unique_ptr<MCongruenceAndTrianglesGenerator> setWith(int complexity, int given, int common,
                                                          int format)
{
    auto set = std::make_unique<MCongruenceAndTrianglesGenerator>();
    set->complexity = complexity;
    set->given = given;
    set->pointsInCommon = common;
    set->optionsToDialog();
    set->setAnswerFormat(format);
    return set;
}

std::unique_ptr<MExpQuestion> madeQuestion(MCongruenceAndTrianglesGenerator& set)
{
    std::unique_ptr<MQuestion> made(set.makeQuestion());
    auto* question = dynamic_cast<MExpQuestion*>(made.get());
    if (question)
        made.release();
    return std::unique_ptr<MExpQuestion>(question);
}

QString typed(const MMathList& list)
{
    return QString::fromUtf8(list.inputText().text());
}

template <class Visit> void forEachSegment(const MShape& shape, const Visit& visit)
{
    for (int i = 0; i < shape.count(); ++i) {
        const MGeometryElement* element = shape.elementAt(i);
        if (auto* segment = dynamic_cast<const MSimpleLineSegment*>(element))
            visit(*segment);
        else if (auto* inner = dynamic_cast<const MShape*>(element))
            forEachSegment(*inner, visit);
    }
}

MMathList choiceOf(const MExpQuestion& question, int index)
{
    MMathList choice;
    question.getChoice(index, choice);
    return choice;
}

// The vertices of the triangles the figure holds, in inner groups too.
void collectVertices(const MShape& shape, std::vector<MPoint>& vertices)
{
    for (int i = 0; i < shape.count(); ++i) {
        const MGeometryElement* element = shape.elementAt(i);
        if (auto* triangle = dynamic_cast<const MTriangle*>(element)) {
            for (int v = 1; v <= 3; ++v)
                vertices.push_back(triangle->vertex(v));
        } else if (auto* inner = dynamic_cast<const MShape*>(element)) {
            collectVertices(*inner, vertices);
        }
    }
}

// The figures of triangles the list shows, in its vertical lists too; the notations of the text
// (a bar over a side's letters, the triangle sign) are figures of their own and are left out.
void collectTriangleFigures(const MMathList& list, std::vector<const MShape*>& out)
{
    for (int i = 0; i < list.count(); ++i) {
        const MMathObject* item = list.itemAt(i);
        if (!item)
            continue;
        if (const MShape* shape = item->shape()) {
            std::vector<MPoint> vertices;
            collectVertices(*shape, vertices);
            if (!vertices.empty())
                out.push_back(shape);
        }
        if (const MVerticalList* lines = item->verticalList()) {
            for (int k = 0; k < lines->count(); ++k) {
                if (const MMathList* line = lines->lineAt(k))
                    collectTriangleFigures(*line, out);
            }
        }
    }
}

} // namespace

TEST(CongruenceAndTrianglesTopic, SavesFourOptionsAndTheKindFixesTheFigureGiven)
{
    const struct
    {
        TopicStart start;
        std::initializer_list<qint32> bytes;
    } cases[] = {
        // Marking starts from the unmarked diagram.
        {TopicStart::Defaults, {1, 1, 1, 1, 1}},
        {TopicStart::Easy, {1, 1, 2, 0, 0}},
        {TopicStart::Medium, {1, 1, 1, 1, 1}},
        // The preset writes "No diagram"; writing the statement shows the marked one.
        {TopicStart::Hard, {1, 1, 2, 1, 2}},
    };
    for (const auto& c : cases) {
        std::unique_ptr<MGenerator> set = makeTopicSet(kClass, c.start, MQuestion::MultipleChoice);
        ASSERT_NE(nullptr, set);
        EXPECT_EQ(topicInts(c.bytes), set->optionsData()) << topicStartName(c.start);
        std::unique_ptr<MGenerator> loaded = makeTopicSet(kClass);
        loadBytes(*loaded, savedBytes(*set));
        EXPECT_EQ(set->optionsData(), loaded->optionsData()) << topicStartName(c.start);
    }
    const struct
    {
        std::initializer_list<qint32> stored;
        std::initializer_list<qint32> normalised;
    } loads[] = {
        {{1, 0, 0, 1, 0}, {1, 0, 0, 1, 0}}, {{1, 0, 0, 1, 1}, {1, 0, 1, 1, 1}},
        {{1, 1, 0, 0, 2}, {1, 1, 2, 0, 2}}, {{1, 0, 9, 4, -3}, {1, 0, 2, 1, 0}},
        {{1, 0, 2, 1, 7}, {1, 0, 2, 1, 2}},
    };
    for (const auto& c : loads) {
        MCongruenceAndTrianglesGenerator set;
        loadBytes(set, savedTopicWith(kClass, topicInts(c.stored)));
        EXPECT_EQ(topicInts(c.normalised), set.optionsData());
    }
    std::unique_ptr<MGenerator> future = makeTopicSet(kClass);
    EXPECT_THROW(loadBytes(*future, savedTopicWith(kClass, topicInts({2, 1, 0, 0, 0}))),
                 MLoadingFutureVersionException);
}

TEST(CongruenceAndTrianglesTopic, TheKindSelectsAndGreysOutTheFigureGiven)
{
    MCongruenceAndTrianglesGenerator set;
    auto* dialog = set.typedOptions();
    auto radio = [dialog](const char* name) {
        return dialog->findChild<QRadioButton*>(QString::fromLatin1(name));
    };
    for (const char* name :
         {"IDC_RADIO1", "IDC_RADIO2", "IDC_RADIO3", "IDC_RADIO4", "IDC_RADIO5", "IDC_RADIO6"})
        ASSERT_NE(nullptr, radio(name)) << name;
    ASSERT_NE(nullptr, dialog->findChild<QCheckBox*>(QStringLiteral("IDC_COMMON")));
    EXPECT_EQ(QStringLiteral("Congruence and Triangles"), dialog->windowTitle());
    dialog->updateData(false);

    radio("IDC_RADIO1")->click();
    EXPECT_TRUE(radio("IDC_RADIO4")->isEnabled());
    radio("IDC_RADIO4")->click();
    EXPECT_EQ(0, dialog->given);

    radio("IDC_RADIO2")->click();
    EXPECT_TRUE(radio("IDC_RADIO5")->isChecked());
    EXPECT_FALSE(radio("IDC_RADIO4")->isEnabled());
    EXPECT_FALSE(radio("IDC_RADIO6")->isEnabled());
    EXPECT_EQ(1, dialog->given);

    radio("IDC_RADIO3")->click();
    EXPECT_TRUE(radio("IDC_RADIO6")->isChecked());
    EXPECT_EQ(2, dialog->given);

    radio("IDC_RADIO1")->click();
    EXPECT_TRUE(radio("IDC_RADIO4")->isEnabled());
    EXPECT_TRUE(radio("IDC_RADIO6")->isChecked());
}

// Naming the corresponding part: the part of the second triangle in the place the statement's
// letter order gives, read back from the printed statement; the statement shows the figure as
// asked and the ambiguous one-letter names of shared points are offered as wrong choices.
TEST(CongruenceAndTrianglesTopic, TheCorrespondingPartFollowsTheStatementsLetterOrder)
{
    static const QRegularExpression triangle(QStringLiteral("\\[triangle ([A-Z]{3})\\]"));
    static const QRegularExpression part(QStringLiteral("\\[(segment|angle) ([A-Z]{1,3})\\]"));
    for (int given = 0; given <= 2; ++given) {
        auto set = setWith(0, given, 1, MQuestion::MultipleChoice);
        threadSrand(31 + quint32(given));
        int ambiguousOffered = 0;
        for (int i = 0; i < 40; ++i) {
            std::unique_ptr<MExpQuestion> question = madeQuestion(*set);
            ASSERT_NE(nullptr, question);
            const QString statement = typed(question->statement());
            QStringList names;
            for (auto it = triangle.globalMatch(statement); it.hasNext();)
                names << it.next().captured(1);
            ASSERT_EQ(2, names.size()) << statement.toStdString();
            EXPECT_FALSE(names.join(QString()).contains(QLatin1Char('O')));
            QRegularExpressionMatch asked;
            for (auto it = part.globalMatch(statement); it.hasNext();)
                asked = it.next();
            ASSERT_TRUE(asked.hasMatch());
            QString letters = asked.captured(2);
            const bool angle = asked.captured(1) == QLatin1String("angle");
            const QString vertex = angle && letters.size() == 3 ? letters.mid(1, 1) : letters;
            QString expected;
            for (QChar c : vertex)
                expected += names[1][names[0].indexOf(c)];
            const QString answer = typed(choiceOf(*question, question->answerIndex()));
            const QRegularExpressionMatch got = part.match(answer);
            ASSERT_TRUE(got.hasMatch()) << answer.toStdString();
            EXPECT_EQ(asked.captured(1), got.captured(1));
            const QString gotVertex =
                angle && got.captured(2).size() == 3 ? got.captured(2).mid(1, 1) : got.captured(2);
            EXPECT_EQ(expected, gotVertex) << statement.toStdString();
            // A letter both names hold is never named alone.
            if (angle) {
                EXPECT_EQ(names[0].contains(expected[0]) ? 3 : 1, got.captured(2).size());
                for (int k = 0; k < 5; ++k) {
                    const QString shown = typed(choiceOf(*question, k));
                    if (shown.size() == 9 && names[0].contains(shown[7]) &&
                        names[1].contains(shown[7]))
                        ++ambiguousOffered;
                }
            }
        }
        if (given == 0) {
            EXPECT_GT(ambiguousOffered, 0);
        }
    }
}

// Marking the diagram: the unmarked figure is the work shape, the marks the answer shape, and
// every choice a whole figure fitted into 3000 by 2000.
TEST(CongruenceAndTrianglesTopic, MarkingQuestionsCarryTheWorkFigureAndFittedChoices)
{
    auto set = setWith(1, 1, 1, MQuestion::MultipleChoice);
    threadSrand(41);
    for (int i = 0; i < 20; ++i) {
        std::unique_ptr<MExpQuestion> question = madeQuestion(*set);
        ASSERT_NE(nullptr, question);
        ASSERT_NE(nullptr, question->workShape());
        ASSERT_NE(nullptr, question->answerShape());
        for (int k = 0; k < 5; ++k) {
            const MMathList choice = choiceOf(*question, k);
            const MShape* figure = choice.count() == 1 ? choice.itemAt(0)->shape() : nullptr;
            ASSERT_NE(nullptr, figure) << k;
            // The drawing shrinks; its letters keep their size.
            double minX = 1e9, maxX = -1e9, minY = 1e9, maxY = -1e9;
            forEachSegment(*figure, [&](const MSimpleLineSegment& segment) {
                for (const MPoint& p : {segment.startPoint(), segment.endPoint()}) {
                    minX = std::min(minX, p.x);
                    maxX = std::max(maxX, p.x);
                    minY = std::min(minY, p.y);
                    maxY = std::max(maxY, p.y);
                }
            });
            EXPECT_LE(maxY - minY, 2000 + 1);
            EXPECT_LE(maxX - minX, 3000 + 1);
        }
    }
}

// Writing the statement: no wrong statement pairs the letters as the right one does, and no two
// wrong ones pair them alike, whatever their letter order.
TEST(CongruenceAndTrianglesTopic, WrongStatementsPairTheLettersWrongAndEachDifferently)
{
    static const QRegularExpression triangle(QStringLiteral("\\[triangle ([A-Z]{3})\\]"));
    auto set = setWith(2, 2, 1, MQuestion::MultipleChoice);
    threadSrand(43);
    for (int i = 0; i < 40; ++i) {
        std::unique_ptr<MExpQuestion> question = madeQuestion(*set);
        ASSERT_NE(nullptr, question);
        std::set<QString> pairings;
        for (int k = 0; k < 5; ++k) {
            QStringList names;
            for (auto it = triangle.globalMatch(typed(choiceOf(*question, k))); it.hasNext();)
                names << it.next().captured(1);
            ASSERT_EQ(2, names.size());
            QStringList pairs;
            for (int j = 0; j < 3; ++j)
                pairs << QString(names[0][j]) + names[1][j];
            pairs.sort();
            pairings.insert(pairs.join(QLatin1Char(' ')));
        }
        EXPECT_EQ(5u, pairings.size());
    }
}

// Without points in common the triangles never share a point, so never a letter; with them,
// about seven figures in ten join the triangles at a side or a vertex. A spent budget draws none.
TEST(CongruenceAndTrianglesTopic, SharedPointsOnlyWhereAllowed)
{
    static const QRegularExpression triangle(QStringLiteral("\\[triangle ([A-Z]{3})\\]"));
    for (int common = 0; common <= 1; ++common) {
        auto set = setWith(0, 0, common, MQuestion::FreeResponse);
        threadSrand(47);
        int sharing = 0;
        const int count = 60;
        for (int i = 0; i < count; ++i) {
            std::unique_ptr<MExpQuestion> question = madeQuestion(*set);
            ASSERT_NE(nullptr, question);
            QStringList names;
            for (auto it = triangle.globalMatch(typed(question->statement())); it.hasNext();)
                names << it.next().captured(1);
            ASSERT_EQ(2, names.size());
            bool shares = false;
            for (QChar c : names[0])
                shares = shares || names[1].contains(c);
            sharing += shares ? 1 : 0;
        }
        if (common == 0)
            EXPECT_EQ(0, sharing);
        else
            EXPECT_TRUE(sharing > count / 2 && sharing < count * 9 / 10) << sharing;
    }
    MCongruenceAndTrianglesGenerator set;
    set.name1 = "ABC";
    set.name2 = "DEF";
    MAttemptBudget spent(0);
    EXPECT_FALSE(set.makeFigure(spent));
}

// A choice's figure is shrunk into the choice's room with its letters kept their size: each
// letter keeps the room from its vertex it was placed with, so that none comes in over the
// corner it names. Every preset, in both answer formats.
TEST(CongruenceAndTrianglesTopic, ShrunkChoiceLettersKeepOffTheirVertices)
{
    constexpr double kLetterRoom = 15;
    int letters = 0;
    for (TopicStart start : {TopicStart::Easy, TopicStart::Medium, TopicStart::Hard}) {
        for (int format : {int(MQuestion::MultipleChoice), int(MQuestion::FreeResponse)}) {
            std::unique_ptr<MGenerator> set = makeTopicSet(kClass, start, format);
            for (const auto& question : makeTopicQuestions(*set, 30, 90 + int(start))) {
                ASSERT_TRUE(question);
                for (int i = 0; i < MExpQuestion::kChoiceCount; ++i) {
                    MMathList choice;
                    question->getChoice(i, choice);
                    const MShape* figure = choice.count() == 1 && choice.itemAt(0)
                                               ? choice.itemAt(0)->shape()
                                               : nullptr;
                    if (!figure)
                        continue;
                    std::vector<MPoint> vertices;
                    for (int k = 0; k < figure->count(); ++k) {
                        if (auto* t = dynamic_cast<const MTriangle*>(figure->elementAt(k))) {
                            for (int v = 1; v <= 3; ++v)
                                vertices.push_back(t->vertex(v));
                        }
                    }
                    for (const MGeometryElement* leaf : topicLeaves(*figure)) {
                        auto* label = dynamic_cast<const MLabel*>(leaf);
                        int left = 0, right = 0, bottom = 0, top = 0;
                        if (!label || !label->bounds(0, 0, left, right, bottom, top, true))
                            continue;
                        double nearest = 1e9;
                        for (const MPoint& v : vertices) {
                            const double dx = std::max({left - v.x, 0.0, v.x - right});
                            const double dy = std::max({bottom - v.y, 0.0, v.y - top});
                            nearest = std::min(nearest, std::hypot(dx, dy));
                        }
                        ++letters;
                        EXPECT_GE(nearest, kLetterRoom)
                            << QString::fromUtf8(label->content().plainText().text()).toStdString()
                            << " choice " << i;
                    }
                }
            }
        }
    }
    EXPECT_GT(letters, 100);
}

// Every vertex letter prints beside its vertex with its ink clear of every side, tick and arc of
// the figure by a printer dot: in the statement's figure, in the work figure with its marks as the
// key prints it, and in every choice, whose drawing is shrunk into the choice's room while the
// letters keep their size. Every preset, in both answer formats.
TEST(CongruenceAndTrianglesTopic, VertexLettersPrintBesideTheirVerticesClearOfTheFigure)
{
    // One printer dot at 300 dpi in figure units (1440 an inch).
    constexpr double kPrinterDot = 1440.0 / 300.0;
    // Beside its vertex: the letter's ink comes this near the vertex it names.
    constexpr double kBeside = 250;
    int figures = 0;
    for (TopicStart start : {TopicStart::Easy, TopicStart::Medium, TopicStart::Hard}) {
        for (int format : {int(MQuestion::MultipleChoice), int(MQuestion::FreeResponse)}) {
            std::unique_ptr<MGenerator> set = makeTopicSet(kClass, start, format);
            ASSERT_TRUE(set);
            QStringList faults;
            int seed = 0;
            for (const auto& question : makeTopicQuestions(*set, 50, 7)) {
                ++seed;
                ASSERT_TRUE(question);
                std::vector<MMathList> lists(MExpQuestion::kChoiceCount + 1);
                lists[0] = question->statement();
                for (int i = 0; i < MExpQuestion::kChoiceCount; ++i)
                    question->getChoice(i, lists[size_t(i) + 1]);
                std::vector<const MShape*> shown;
                for (const MMathList& list : lists)
                    collectTriangleFigures(list, shown);
                MShape marked("");
                if (question->workShape() && question->answerShape()) {
                    marked.addElement(question->workShape()->clone());
                    marked.addElement(question->answerShape()->clone());
                    shown.push_back(&marked);
                }
                for (const MShape* figure : shown) {
                    ++figures;
                    if (!labelsClearOfInk(*figure, kPrinterDot))
                        faults << QStringLiteral("question %1: a letter on the figure's ink")
                                      .arg(seed);
                    std::vector<MPoint> vertices;
                    collectVertices(*figure, vertices);
                    for (const MGeometryElement* leaf : topicLeaves(*figure)) {
                        auto* label = dynamic_cast<const MLabel*>(leaf);
                        InkBox box;
                        if (!label || !labelInkBox(*label, box))
                            continue;
                        double nearest = 1e9;
                        for (const MPoint& v : vertices) {
                            const double dx = std::max({box.left - v.x, 0.0, v.x - box.right});
                            const double dy = std::max({box.bottom - v.y, 0.0, v.y - box.top});
                            nearest = std::min(nearest, std::hypot(dx, dy));
                        }
                        if (nearest > kBeside)
                            faults
                                << QStringLiteral("question %1: \"%2\" %3 from its vertex")
                                       .arg(seed)
                                       .arg(QString::fromUtf8(label->content().plainText().text()))
                                       .arg(nearest);
                    }
                }
            }
            EXPECT_TRUE(faults.isEmpty()) << topicStartName(start) << " format " << format << ": "
                                          << faults.join(QStringLiteral("; ")).toStdString();
        }
    }
    EXPECT_GT(figures, 300);
}
