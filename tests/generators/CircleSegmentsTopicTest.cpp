// The segment-measures topic: its saved options, the dialog's rules as a teacher meets them, and
// its questions as the page shows them (the "Find" line, the letters, the labels, the choices and
// the identity values). The answers themselves are worked out from the figure by the topic's
// check.
#include "LabelCrowding.h"
#include "MCircleSegmentsGenerator.h"
#include "MCircleSegmentsOptions.h"
#include "TestTopicOptions.h"
#include "TopicTestSupport.h"

#include "MExpQuestion.h"
#include "MExpression.h"
#include "MLabel.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MShape.h"
#include "MSimpleCircle.h"
#include "MVerticalList.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QString>

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

namespace {

using Generator = MCircleSegmentsGenerator;
const char kClass[] = "MCircleSegmentsGenerator";
const int kCode = 459;

std::vector<int> values(const MCircleSegmentsValues& v)
{
    return {v.multipleChoice,  v.useTangentSecant, v.useChords,    v.useTwoSecants,
            v.pseudoQuadratic, v.equationType,     v.xExpressions, v.findSegment};
}

QString shown(const MMathList& list)
{
    const CString printed = list.text(1);
    return QString::fromUtf8((printed.isEmpty() ? list.plainText() : printed).text()).trimmed();
}

void collectLabels(const MShape& shape, QStringList& texts)
{
    for (int i = 0; i < shape.count(); ++i) {
        const MGeometryElement* element = shape.elementAt(i);
        if (auto* label = dynamic_cast<const MLabel*>(element))
            texts << shown(label->content());
        else if (auto* inner = dynamic_cast<const MShape*>(element))
            collectLabels(*inner, texts);
    }
}

// What the statement shows: its text lines (notations by their typed form) and the figure's
// labels, letters apart.
struct Shown
{
    QStringList lines;
    QStringList letters;
    QStringList pieces;
    bool figure = false;
};

Shown shownOf(const MExpQuestion& question)
{
    Shown s;
    const MMathList statement = question.statement();
    const MVerticalList* lines =
        statement.count() == 1 ? statement.itemAt(0)->verticalList() : nullptr;
    if (!lines)
        return s;
    static const QRegularExpression letter(QStringLiteral("^[A-Z]$"));
    for (int i = 0; i < lines->count(); ++i) {
        const MMathList& line = *lines->lineAt(i);
        QString text;
        for (int j = 0; j < line.count(); ++j) {
            const MShape* shape = line.itemAt(j)->shape();
            const QString typed = QString::fromUtf8(line.itemAt(j)->inputText().text());
            if (shape && typed.isEmpty()) {
                s.figure = i + 1 == lines->count();
                QStringList labels;
                collectLabels(*shape, labels);
                for (const QString& label : labels)
                    (letter.match(label).hasMatch() ? s.letters : s.pieces) << label;
            } else {
                text += typed;
            }
        }
        if (!text.trimmed().isEmpty())
            s.lines << text;
    }
    return s;
}

int choiceValue(const MExpQuestion& question, int index, bool* ok)
{
    MMathList choice;
    question.getChoice(index, choice);
    const QString text = shown(choice);
    return text.toInt(ok);
}

std::unique_ptr<MGenerator> setWith(const MCircleSegmentsValues& wanted, int format)
{
    auto set = makeTopicSet(kClass, TopicStart::Defaults, format);
    auto* topic = dynamic_cast<Generator*>(set.get());
    MCircleSegmentsValues& values = *topic;
    const qint32 multipleChoice = values.multipleChoice;
    values = wanted;
    values.multipleChoice = multipleChoice;
    topic->optionsToDialog();
    return set;
}

MCircleSegmentsValues optionsOf(int tangent, int chords, int secants, int pseudo, int equation,
                                int x, int find)
{
    MCircleSegmentsValues v;
    v.useTangentSecant = tangent;
    v.useChords = chords;
    v.useTwoSecants = secants;
    v.pseudoQuadratic = pseudo;
    v.equationType = equation;
    v.xExpressions = x;
    v.findSegment = find;
    return v;
}

TEST(CircleSegmentsTopic, NewSetsOpenWithTheirDefaultsAndSaveThem)
{
    Generator set;
    EXPECT_EQ((std::vector<int>{0, 1, 1, 1, 0, 0, 0, 0}), values(set));
    EXPECT_EQ((std::vector<int>{0, 1, 1, 1, 0, 0, 0, 0}), values(*set.typedOptions()));
    EXPECT_EQ(savedTopicWith(kClass, topicInts({1, 0, 1, 1, 1, 0, 0, 0, 0})), savedBytes(set));
    EXPECT_STREQ("", set.description().text());
    EXPECT_EQ(QStringLiteral("Segment Measures in Circles"), set.optionsDialog()->windowTitle());
    EXPECT_EQ(QStringLiteral("MCircleSegmentsOptions"), set.optionsDialog()->objectName());
}

TEST(CircleSegmentsTopic, DialogShowsItsControlsWithTheirCaptions)
{
    Generator set;
    MCircleSegmentsOptions& dialog = *set.typedOptions();
    const struct
    {
        const char* name;
        const char* caption;
    } controls[] = {
        {"IDC_TYPE1", "Secant-tangent angles, vertex outside circle"},
        {"IDC_TYPE2", "Secant-secant angles, vertex inside circle"},
        {"IDC_TYPE3", "Secant-secant angles, vertex outside circle"},
        {"IDC_PSEUDO", "Allow pseudo-quadratic equations like x\u00b2 + 2x + 1 = x\u00b2 + 3"},
        {"IDC_LINEAR", "Results in a linear equation"},
        {"IDC_QUADRATIC", "Results in a quadratic equation"},
        {"IDC_EITHER", "Either"},
        {"IDC_ONE", "x in one expression"},
        {"IDC_TWO", "x in two expressions"},
        {"IDC_ANY", "Either"},
        {"IDC_SOLVE", "Solve for x"},
        {"IDC_MEASURE", "Find segment measure after solving for x"},
    };
    for (const auto& c : controls) {
        auto* button = dialog.findChild<QAbstractButton*>(QString::fromLatin1(c.name));
        ASSERT_TRUE(button) << c.name;
        EXPECT_EQ(QString::fromUtf8(c.caption), button->text()) << c.name;
    }
    auto* kinds = dialog.findChild<QGroupBox*>(QStringLiteral("groupBox_Angles_to_use"));
    ASSERT_TRUE(kinds);
    EXPECT_EQ(QStringLiteral("Angles to use"), kinds->title());
    EXPECT_TRUE(kinds->findChild<QCheckBox*>(QStringLiteral("IDC_TYPE3")));
    auto* complexity = dialog.findChild<QGroupBox*>(QStringLiteral("groupBox_Complexity"));
    ASSERT_TRUE(complexity);
    EXPECT_EQ(QStringLiteral("Complexity"), complexity->title());
    // Every radio row of the dialog moves its own member.
    const struct
    {
        const char* name;
        qint32 MCircleSegmentsValues::*member;
        int value;
    } radios[] = {{"IDC_MEASURE", &MCircleSegmentsValues::findSegment, 1},
                  {"IDC_EITHER", &MCircleSegmentsValues::equationType, 2},
                  {"IDC_ANY", &MCircleSegmentsValues::xExpressions, 2},
                  {"IDC_SOLVE", &MCircleSegmentsValues::findSegment, 0},
                  {"IDC_QUADRATIC", &MCircleSegmentsValues::equationType, 1},
                  {"IDC_TWO", &MCircleSegmentsValues::xExpressions, 1}};
    for (const auto& r : radios) {
        dialog.findChild<QAbstractButton*>(QString::fromLatin1(r.name))->click();
        EXPECT_EQ(r.value, dialog.*r.member) << r.name;
    }
}

// The dialog keeps its choices to combinations the generator can make, as a teacher clicks.
TEST(CircleSegmentsTopic, DialogRulesFollowTheClicks)
{
    Generator set;
    MCircleSegmentsOptions& dialog = *set.typedOptions();
    // As the dialog opens: the controls show the set's options.
    dialog.updateData(false);
    auto button = [&](const char* name) {
        return dialog.findChild<QAbstractButton*>(QString::fromLatin1(name));
    };
    auto setChecked = [&](const char* name, bool on) {
        if (button(name)->isChecked() != on)
            button(name)->click();
    };

    // No kind left: the tangent-and-secant box comes back at once.
    setChecked("IDC_TYPE1", false);
    setChecked("IDC_TYPE2", false);
    setChecked("IDC_TYPE3", false);
    EXPECT_TRUE(button("IDC_TYPE1")->isChecked());
    EXPECT_EQ(1, dialog.useTangentSecant);

    // Two chords alone, quadratic: x in two expressions, the x buttons closed; linear opens them.
    setChecked("IDC_TYPE2", true);
    setChecked("IDC_TYPE1", false);
    button("IDC_ONE")->click();
    button("IDC_QUADRATIC")->click();
    EXPECT_TRUE(button("IDC_TWO")->isChecked());
    EXPECT_EQ(MCircleSegmentsValues::XInTwo, dialog.xExpressions);
    for (const char* name : {"IDC_ONE", "IDC_TWO", "IDC_ANY"})
        EXPECT_FALSE(button(name)->isEnabled()) << name;
    EXPECT_FALSE(button("IDC_PSEUDO")->isEnabled());
    button("IDC_LINEAR")->click();
    for (const char* name : {"IDC_ONE", "IDC_TWO", "IDC_ANY"})
        EXPECT_TRUE(button(name)->isEnabled()) << name;
    EXPECT_TRUE(button("IDC_TWO")->isChecked());

    // A tangent and a secant alone with x in two expressions: pseudo-quadratic, for good.
    setChecked("IDC_TYPE1", true);
    setChecked("IDC_TYPE2", false);
    EXPECT_TRUE(button("IDC_PSEUDO")->isChecked());
    EXPECT_FALSE(button("IDC_PSEUDO")->isEnabled());
    EXPECT_EQ(1, dialog.pseudoQuadratic);

    // Two secants with x in two expressions of a linear equation: the teacher's choice.
    setChecked("IDC_TYPE3", true);
    EXPECT_TRUE(button("IDC_PSEUDO")->isEnabled());
    setChecked("IDC_PSEUDO", false);
    EXPECT_EQ(0, dialog.pseudoQuadratic);
    setChecked("IDC_PSEUDO", true);
    EXPECT_EQ(1, dialog.pseudoQuadratic);
    // A quadratic never is.
    button("IDC_QUADRATIC")->click();
    EXPECT_FALSE(button("IDC_PSEUDO")->isChecked());
    EXPECT_FALSE(button("IDC_PSEUDO")->isEnabled());
    EXPECT_EQ(0, dialog.pseudoQuadratic);

    // The presets through their buttons, the rules applied at once.
    const struct
    {
        const char* preset;
        std::vector<int> values;
        bool pseudoOpen;
    } presets[] = {{"easy", {0, 0, 1, 0, 0, 0, 0, 0}, false},
                   {"medium", {0, 1, 1, 1, 0, 0, 2, 1}, true},
                   {"hard", {0, 1, 1, 1, 0, 1, 1, 1}, false}};
    for (const auto& p : presets) {
        button(p.preset)->click();
        EXPECT_EQ(p.values, values(dialog)) << p.preset;
        EXPECT_EQ(p.pseudoOpen, button("IDC_PSEUDO")->isEnabled()) << p.preset;
        EXPECT_FALSE(button("IDC_PSEUDO")->isChecked()) << p.preset;
    }
}

// Stored options the dialog never makes load as the dialog would have left them.
TEST(CircleSegmentsTopic, LoadedOptionsFollowTheDialogRules)
{
    const struct
    {
        std::vector<qint32> stored;
        std::vector<int> loaded;
    } rows[] = {
        // no kind: the tangent and secant
        {{0, 0, 0, 0, 0, 0, 0, 0}, {0, 1, 0, 0, 0, 0, 0, 0}},
        // chords alone, quadratic, x in one expression: x goes into two
        {{1, 0, 1, 0, 0, 1, 0, 1}, {1, 0, 1, 0, 0, 1, 1, 1}},
        // tangent alone, x in two expressions without pseudo-quadratic equations: they come on
        {{0, 1, 0, 0, 0, 0, 1, 0}, {0, 1, 0, 0, 1, 0, 1, 0}},
        // pseudo-quadratic with a quadratic: off
        {{0, 1, 1, 1, 1, 1, 2, 0}, {0, 1, 1, 1, 0, 1, 2, 0}},
        // out of range: clamped
        {{3, 7, -2, 1, 5, 9, -4, 6}, {1, 1, 0, 1, 0, 2, 0, 1}},
    };
    for (const auto& row : rows) {
        Generator set;
        std::vector<qint32> bytes = {1};
        bytes.insert(bytes.end(), row.stored.begin(), row.stored.end());
        QByteArray topic;
        for (qint32 v : bytes)
            topic += topicInts({v});
        loadBytes(set, savedTopicWith(kClass, topic));
        EXPECT_EQ(row.loaded, values(set));
        EXPECT_EQ(row.loaded, values(*set.typedOptions()));
        for (auto& question : makeTopicQuestions(set, 2, 5)) {
            ASSERT_TRUE(question);
            EXPECT_TRUE(
                topicQuestionShapeFaults(*question, kCode, question->answerFormat()).isEmpty());
        }
    }
}

// Each shape of question as the page shows it: the directions and description, the "Find" line
// and the letters only where a measure is asked, the piece labels (x alone on one piece when x is
// itself a length), the identity values and choices.
TEST(CircleSegmentsTopic, EachShapeOfQuestionShowsWhatItAsks)
{
    using V = MCircleSegmentsValues;
    const struct
    {
        MCircleSegmentsValues options;
        int kinds;       // bit per kind allowed
        int shape;       // the first identity value: x expressions + 10 x quadratic
        bool xAlone;     // one piece reads just "x"
        bool nearAnswer; // wrong choices near the answer, else 0 .. 12
        const char* description;
    } rows[] = {
        {optionsOf(1, 1, 1, 0, V::Linear, V::XInOne, 0), 7, 1, true, true,
         "Circle Segments: Solve Linear Equations"},
        {optionsOf(1, 1, 1, 1, V::Linear, V::XInTwo, 0), 7, 2, false, false,
         "Circle Segments: Solve Linear Equations"},
        {optionsOf(1, 0, 1, 0, V::Quadratic, V::XInOne, 0), 5, 11, true, false,
         "Circle Segments: Solve Quadratic Equations"},
        {optionsOf(1, 1, 1, 0, V::Quadratic, V::XInTwo, 1), 7, 12, false, true,
         "Circle Segments: Solve Quadratic Equations, Then Find Measurement"},
        {optionsOf(0, 1, 0, 0, V::Linear, V::XInOne, 1), 2, 1, false, true,
         "Circle Segments: Solve Linear Equations, Then Find Measurement"},
        {optionsOf(1, 1, 1, 1, V::EitherEquation, V::XInEither, 1), 7, -1, false, true,
         "Circle Segments: Solve Linear and Quadratic Equations, Then Find Measurement"},
    };
    const char* solve = "Solve for [x].  Assume that lines which appear tangent are tangent.";
    const char* find = "Find the measure of the line segment indicated.  Assume that lines which "
                       "appear tangent are tangent.";
    int seed = 30;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.description);
        auto set = setWith(row.options, 8);
        std::set<int> kinds;
        for (auto& question : makeTopicQuestions(*set, 24, quint32(++seed))) {
            ASSERT_TRUE(question);
            EXPECT_TRUE(topicQuestionShapeFaults(*question, kCode, 8).isEmpty());
            EXPECT_STREQ(row.description, set->description().text());
            const bool finding = row.options.findSegment == 1;
            EXPECT_STREQ(finding ? find : solve, set->topicDirections().text());
            EXPECT_EQ(finding ? QStringLiteral("Find the measure of the line segment indicated.  "
                                               "Assume that lines which appear tangent are "
                                               "tangent: ")
                              : QStringLiteral("Solve for [x].  Assume that lines which appear "
                                               "tangent are tangent: "),
                      QString::fromUtf8(question->prompt().text()));
            const int kind = question->idConst(5);
            kinds.insert(kind);
            ASSERT_TRUE(kind >= 0 && kind <= 2);
            EXPECT_TRUE(row.kinds & (1 << kind)) << kind;
            if (row.shape >= 0) {
                EXPECT_EQ(row.shape, question->idConst(1));
            }
            const Shown s = shownOf(*question);
            EXPECT_TRUE(s.figure);
            EXPECT_EQ(kind == 0 ? 3 : 4, s.pieces.size()) << s.pieces.join(' ').toStdString();
            int withX = 0;
            for (const QString& piece : s.pieces)
                withX += piece.contains(QLatin1Char('x')) ? 1 : 0;
            const int xExpressions = question->idConst(1) % 10;
            // Two chords with a quadratic always carry x twice.
            EXPECT_EQ(kind == 1 && question->idConst(1) > 10 ? 2 : xExpressions, withX)
                << s.pieces.join(' ').toStdString();
            if (row.xAlone) {
                EXPECT_EQ(1, s.pieces.count(QStringLiteral("x")));
            }
            if (finding) {
                ASSERT_EQ(1, s.lines.size());
                EXPECT_TRUE(
                    QRegularExpression(QStringLiteral("^Find \\[measure of segment [A-Z]{2}\\]$"))
                        .match(s.lines[0])
                        .hasMatch())
                    << s.lines[0].toStdString();
                EXPECT_EQ(kind == 0 ? 4 : 5, s.letters.size());
                EXPECT_NE(0, question->idConst(2));
            } else {
                EXPECT_TRUE(s.lines.isEmpty());
                EXPECT_TRUE(s.letters.isEmpty());
                EXPECT_EQ(0, question->idConst(2));
            }
            bool ok = false;
            const int answer = choiceValue(*question, question->answerIndex(), &ok);
            ASSERT_TRUE(ok);
            EXPECT_EQ(10 * answer, question->idConst(4));
            for (int i = 0; i < 5; ++i) {
                if (i == question->answerIndex())
                    continue;
                const int wrong = choiceValue(*question, i, &ok);
                ASSERT_TRUE(ok);
                EXPECT_NE(answer, wrong);
                if (row.nearAnswer) {
                    EXPECT_GT(wrong, 2);
                    EXPECT_LT(wrong, 100);
                } else {
                    EXPECT_GE(wrong, 0);
                    EXPECT_LE(wrong, 12);
                }
            }
        }
        EXPECT_EQ(std::size_t(__builtin_popcount(unsigned(row.kinds))), kinds.size());
    }
}

void collectLeaves(const MShape& shape, const MSimpleCircle*& circle,
                   std::vector<const MLabel*>& labels)
{
    for (int i = 0; i < shape.count(); ++i) {
        const MGeometryElement* element = shape.elementAt(i);
        if (auto* inner = dynamic_cast<const MShape*>(element))
            collectLeaves(*inner, circle, labels);
        else if (auto* found = dynamic_cast<const MSimpleCircle*>(element))
            circle = found;
        else if (auto* label = dynamic_cast<const MLabel*>(element))
            labels.push_back(label);
    }
}

// The crossing test of figures sees no circle outline: no label of any preset's questions lies
// across the circle.
TEST(CircleSegmentsTopic, TheCircleRunsThroughNoLabel)
{
    for (TopicStart preset : kEveryTopicStart) {
        auto set = makeTopicSet(kClass, preset, 9);
        int labelsSeen = 0;
        for (auto& question : makeTopicQuestions(*set, 30, 80)) {
            ASSERT_TRUE(question);
            const MMathList statement = question->statement();
            const MVerticalList* lines = statement.itemAt(0)->verticalList();
            ASSERT_TRUE(lines);
            const MShape* figure = lines->lineAt(lines->count() - 1)->itemAt(0)->shape();
            ASSERT_TRUE(figure);
            const MSimpleCircle* circle = nullptr;
            std::vector<const MLabel*> labels;
            collectLeaves(*figure, circle, labels);
            ASSERT_TRUE(circle);
            const MPoint c = circle->center();
            for (const MLabel* label : labels) {
                int minX = 0, maxX = 0, minY = 0, maxY = 0;
                ASSERT_TRUE(label->bounds(0, 0, minX, maxX, minY, maxY, false));
                bool inside = false, outside = false;
                for (const MPoint& corner : {MPoint(minX, minY), MPoint(minX, maxY),
                                             MPoint(maxX, minY), MPoint(maxX, maxY)})
                    (std::hypot(corner.x - c.x, corner.y - c.y) < circle->radius() ? inside
                                                                                   : outside) =
                        true;
                EXPECT_FALSE(inside && outside)
                    << topicStartName(preset) << " " << shown(label->content()).toStdString();
                ++labelsSeen;
            }
        }
        EXPECT_GT(labelsSeen, 90);
    }
}

// Every kind of figure under every equation and x placement, solving or finding: no two labels
// are set on top of each other or print their ink within a printer's dot of each other, and no
// label's ink comes that near a line or the circle. Two secants' pieces inside the circle are
// labelled close to each other, where "x - 5" stood a little more than half a line above
// "x - 8" and the two printed as one block; a point's letter stood on the lines meeting there.
TEST(CircleSegmentsTopic, LabelsPrintClearOfEachOtherAndOfTheStrokes)
{
    using V = MCircleSegmentsValues;
    // One printer dot at 300 dpi in figure units.
    constexpr double kPrinterDot = 1440.0 / 300.0;
    // Seed 96 of two secants finding a segment sets a piece's "9" within 4 units of the overhang
    // of the italic "U" beside it, which the boxes the text is set in do not show.
    std::vector<quint32> seeds = {96};
    for (quint32 seed = 1; seed <= 12; ++seed)
        seeds.push_back(seed);
    // Each kind alone, then pseudo-quadratic, equation, x placement and the question asked.
    std::vector<std::vector<qint32>> lists;
    for (int kind = 0; kind < 3; ++kind)
        for (int pseudo : {0, 1})
            for (int equation : {V::Linear, V::Quadratic, V::EitherEquation})
                for (int x : {V::XInOne, V::XInTwo, V::XInEither})
                    for (int find : {0, 1})
                        lists.push_back(
                            {kind == 0, kind == 1, kind == 2, pseudo, equation, x, find});
    for (const std::vector<qint32>& list : lists) {
        std::unique_ptr<MGenerator> set = makeTopicSet(kClass);
        setTopicOptions<V>(*set, {{&V::useTangentSecant, list[0]},
                                  {&V::useChords, list[1]},
                                  {&V::useTwoSecants, list[2]},
                                  {&V::pseudoQuadratic, list[3]},
                                  {&V::equationType, list[4]},
                                  {&V::xExpressions, list[5]},
                                  {&V::findSegment, list[6]}});
        QStringList options;
        for (qint32 value : list)
            options << QString::number(value);
        for (quint32 seed : seeds) {
            const std::string where =
                "options " + options.join(",").toStdString() + " seed " + std::to_string(seed);
            const std::unique_ptr<MExpQuestion> question = makeTopicQuestion(*set, seed);
            ASSERT_TRUE(question) << where;
            const MMathList statement = question->statement();
            const MVerticalList* lines = statement.itemAt(0)->verticalList();
            ASSERT_TRUE(lines) << where;
            const MShape* figure = lines->lineAt(lines->count() - 1)->itemAt(0)->shape();
            ASSERT_TRUE(figure) << where;
            EXPECT_EQ("", crowdedLabels(*figure, kPrinterDot).join("; ").toStdString()) << where;
        }
    }
    EXPECT_EQ(108u, lists.size());
}

// A tangent and a secant with x in two expressions of a linear equation are pseudo-quadratic
// only; options that forbid those (the dialog never leaves them so, but a question set's members
// can be) put x into one expression instead of making a question without x.
TEST(CircleSegmentsTopic, TangentAndSecantWithoutPseudoQuadraticsPutXInOneExpression)
{
    using V = MCircleSegmentsValues;
    for (int find = 0; find < 2; ++find) {
        auto set = makeTopicSet(kClass, TopicStart::Defaults, 9);
        MCircleSegmentsOptions& dialog = *dynamic_cast<Generator&>(*set).typedOptions();
        dialog.useTangentSecant = 1;
        dialog.useChords = dialog.useTwoSecants = 0;
        dialog.pseudoQuadratic = 0;
        dialog.equationType = V::Linear;
        dialog.xExpressions = V::XInTwo;
        dialog.findSegment = find;
        for (auto& question : makeTopicQuestions(*set, 6, 60 + quint32(find))) {
            ASSERT_TRUE(question);
            EXPECT_EQ(1, question->idConst(1));
            const Shown s = shownOf(*question);
            int withX = 0;
            for (const QString& piece : s.pieces)
                withX += piece.contains(QLatin1Char('x')) ? 1 : 0;
            EXPECT_EQ(1, withX) << s.pieces.join(' ').toStdString();
        }
    }
}

TEST(CircleSegmentsTopic, OnlyMonicQuadraticsWithSmallNumbersAreSuitable)
{
    const struct
    {
        const char* equation;
        bool unsuitable;
    } rows[] = {
        {"x*x - 36", false},
        {"2x*x + 4x - 6", false}, // x² + 2x - 3 once the 2 is out
        {"(x+3)(x+3) - 4(4+5)", false},
        {"-x*x + 5x + 6", false},
        {"3x*x - 12x + 7", true},    // not monic
        {"4x - 20", true},           // linear
        {"x*x*x - 8", true},         // cubic
        {"(2x+1)(2x+1) - 50", true}, // 4x² + 4x - 49
    };
    for (const auto& row : rows) {
        threadSrand(3);
        EXPECT_EQ(row.unsuitable, Generator::isUnsuitableQuadratic(MExpression(row.equation)))
            << row.equation;
    }
    // Large numbers pass now and then: above 60 one time in five, above 600 one in fifty.
    const struct
    {
        const char* equation;
        int low;
        int high;
    } large[] = {{"x*x - 100", 120, 280}, {"x*x - 1000", 2, 40}};
    for (const auto& row : large) {
        threadSrand(11);
        int passed = 0;
        for (int i = 0; i < 1000; ++i)
            passed += Generator::isUnsuitableQuadratic(MExpression(row.equation)) ? 0 : 1;
        EXPECT_GE(passed, row.low) << row.equation;
        EXPECT_LE(passed, row.high) << row.equation;
    }
}

// A second root at which every label is a length too would give the question two answers.
TEST(CircleSegmentsTopic, ASecondRootThatFitsIsFound)
{
    const MExpression ten(10), x("x");
    const MExpression sixteen(16), twentyFourLess = MExpression("24 - 2x");
    const struct
    {
        const char* equation;
        double root;
        std::vector<MExpression> labels;
        bool fits;
    } rows[] = {
        // x (24 - 2x) = 64: 4 and 8, every label positive at both
        {"x(24 - 2x) - 64", 8, {x, twentyFourLess, sixteen}, true},
        {"x(24 - 2x) - 64", 4, {x, twentyFourLess, sixteen}, true},
        // x² = 64: -8 is no length
        {"x*x - 64", 8, {x, x, sixteen}, false},
        // (x + 4)(x + 6) = 24 · 10 at 10 and -20: -20 is no length
        {"(x+4)(x+6) - 240", 10, {MExpression("x + 4"), MExpression("x + 6"), ten}, false},
        // linear: one root only
        {"3x - 30", 10, {x, ten}, false},
        // a double root
        {"(x - 5)(x - 5)", 5, {x}, false},
    };
    for (const auto& row : rows) {
        std::vector<const MExpression*> labels;
        for (const MExpression& label : row.labels)
            labels.push_back(&label);
        bool fits = false;
        switch (labels.size()) {
        case 1:
            fits = Generator::otherRootAlsoFits(MExpression(row.equation), row.root, {labels[0]});
            break;
        case 2:
            fits = Generator::otherRootAlsoFits(MExpression(row.equation), row.root,
                                                {labels[0], labels[1]});
            break;
        default:
            fits = Generator::otherRootAlsoFits(MExpression(row.equation), row.root,
                                                {labels[0], labels[1], labels[2]});
            break;
        }
        EXPECT_EQ(row.fits, fits) << row.equation << " at " << row.root;
    }
}

TEST(CircleSegmentsTopic, MultipleChoiceRaisesTheTrailingSpace)
{
    auto free = makeTopicSet(kClass, TopicStart::Defaults, 9);
    const int before = free->spaceTrailing();
    auto made = makeTopicQuestions(*free, 1, 8);
    ASSERT_TRUE(made[0]);
    EXPECT_EQ(before, made[0]->spaceTrailing());
    auto choice = makeTopicSet(kClass, TopicStart::Defaults, 8);
    made = makeTopicQuestions(*choice, 1, 8);
    ASSERT_TRUE(made[0]);
    EXPECT_EQ(400, choice->spaceTrailing());
    EXPECT_EQ(400, made[0]->spaceTrailing());
    choice->setAnswerFormat(9);
    made = makeTopicQuestions(*choice, 1, 9);
    ASSERT_TRUE(made[0]);
    EXPECT_EQ(400, made[0]->spaceTrailing());
}

// As a teacher runs the dialog: Hard, multiple choice, two questions, OK.
TEST(CircleSegmentsTopic, TheDialogRunMakesQuestionsWithTheChosenOptions)
{
    std::unique_ptr<MGenerator> set = makeTopicSet(kClass);
    MQueryOptions* dialog = set->optionsDialog();
    ASSERT_NE(nullptr, dialog);
    whenSamplesShown(dialog, [&] {
        dialog->findChild<QAbstractButton*>(QStringLiteral("hard"))->click();
        dialog->findChild<QAbstractButton*>(QStringLiteral("multipleChoice"))->click();
        dialog->findChild<QLineEdit*>(QStringLiteral("quantity"))->setText(QStringLiteral("2"));
        dialog->findChild<QPushButton*>(QStringLiteral("ok"))->click();
    });
    threadSrand(5);
    EXPECT_EQ(1, set->runOptionsDialog(0, 0, 0, "Add && Continue"));
    EXPECT_EQ(topicInts({1, 1, 1, 1, 1, 0, 1, 1, 1}), set->optionsData());
    ASSERT_EQ(2, set->questionCount());
    for (int i = 0; i < 2; ++i) {
        auto* question = dynamic_cast<MExpQuestion*>(set->questionAt(i));
        ASSERT_TRUE(question);
        EXPECT_TRUE(topicQuestionShapeFaults(*question, kCode, 8).isEmpty());
        EXPECT_EQ(12, question->idConst(1));
        EXPECT_EQ(1, shownOf(*question).lines.size());
    }
}

} // namespace
