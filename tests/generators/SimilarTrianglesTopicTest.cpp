// The similar triangles topic: its texts, dialog, figures and choices. Its answers are checked
// from what each question shows by the topic checker (TopicCheck).
#include "MSimilarTrianglesGenerator.h"
#include "MSimilarTrianglesOptions.h"
#include "TopicTestSupport.h"

#include "CPtrList.h"
#include "MExpQuestion.h"
#include "MLabel.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MPolygon.h"
#include "MShape.h"
#include "MVerticalList.h"

#include <QCheckBox>
#include <QLabel>
#include <QString>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <set>
#include <vector>

namespace {

using V = MSimilarTrianglesValues;

// The typed form of the statement's items other than the figure.
QString statementText(const MMathList& statement)
{
    // Text is read only from a statement that is a single vertical list; with another layout the
    // result is empty.
    const MVerticalList* list =
        statement.count() == 1 ? statement.itemAt(0)->verticalList() : nullptr;
    QString text;
    // The pointer is tested in the loop condition, so a missing list ends the loop before its
    // first pass. The pieces are joined with nothing between them, and a figure without a typed
    // form adds nothing.
    for (int i = 0; list && i < list->count(); ++i) {
        const MMathList& line = *list->lineAt(i);
        for (int j = 0; j < line.count(); ++j)
            text += QString::fromUtf8(line.itemAt(j)->inputText().text());
    }
    return text;
}

// Finds the first figure in either layout: a vertical list, whose lines are searched in order, or
// a plain statement, which is searched as one line. Callers keep the statement in a local variable
// for as long as they use the figure.
const MShape* figureOf(const MMathList& statement)
{
    std::vector<const MMathList*> lines;
    const MVerticalList* list =
        statement.count() == 1 ? statement.itemAt(0)->verticalList() : nullptr;
    if (list) {
        for (int i = 0; i < list->count(); ++i)
            lines.push_back(list->lineAt(i));
    } else {
        lines.push_back(&statement);
    }
    for (const MMathList* line : lines) {
        for (int j = 0; j < line->count(); ++j) {
            // An item that has both a shape and a typed form is passed over, since the figure is
            // recognised by having no typed form.
            if (line->itemAt(j)->shape() && line->itemAt(j)->inputText().isEmpty())
                return line->itemAt(j)->shape();
        }
    }
    return nullptr;
}

// Searches a shape and the shapes inside it, adding to both vectors without clearing them, so
// callers pass empty ones. The triangles come out in drawing order, which does not say which one
// lies inside the other.
void collect(const MShape& shape, std::vector<const MPolygon*>& triangles,
             std::vector<QString>& letters)
{
    for (int i = 0; i < shape.count(); ++i) {
        const MGeometryElement* element = shape.elementAt(i);
        if (auto* label = dynamic_cast<const MLabel*>(element)) {
            const QString text = QString::fromUtf8(label->content().plainText().text()).trimmed();
            // One capital letter marks a vertex name; side labels such as "12" or "x" fail this
            // test.
            if (text.size() == 1 && text.at(0).isUpper())
                letters.push_back(text);
        } else if (auto* inner = dynamic_cast<const MShape*>(element)) {
            if (auto* polygon = dynamic_cast<const MPolygon*>(inner)) {
                // A polygon with another number of sides is not taken as a triangle, but like the
                // triangles it is still searched for labels.
                if (polygon->sideCount() == 3)
                    triangles.push_back(polygon);
            }
            collect(*inner, triangles, letters);
        }
    }
}

// Distance from p to the segment from a to b. The ends must differ, because the squared length is
// the divisor.
double distanceToSide(const MPoint& p, const MPoint& a, const MPoint& b)
{
    const double dx = b.x - a.x, dy = b.y - a.y;
    double t = ((p.x - a.x) * dx + (p.y - a.y) * dy) / (dx * dx + dy * dy);
    // Without the clamp the distance would be to the endless line. For a = (0, 0), b = (10, 0) and
    // p = (13, 4), t is 1.3 and becomes 1, so the result is the distance to b, 5, instead of 4.
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(p.x - a.x - t * dx, p.y - a.y - t * dy);
}

// Every vertex of one triangle on a side of the other.
bool nested(const MPolygon& inner, const MPolygon& outer)
{
    // Vertices count from 1, and k % 3 + 1 is the next one, with 1 after 3. Different vertices may
    // lie on different sides, and a corner shared by both triangles counts as on a side. The limit
    // of 1.5 allows for rounding in the drawing. The test runs one way, so callers try both
    // orders.
    for (int v = 1; v <= 3; ++v) {
        bool onSide = false;
        for (int k = 1; k <= 3; ++k)
            onSide = onSide || distanceToSide(inner.vertex(v), outer.vertex(k),
                                              outer.vertex(k % 3 + 1)) < 1.5;
        if (!onSide)
            return false;
    }
    return true;
}

// The angle of the triangle at its vertex v (1-based), in degrees.
double angleAt(const MPolygon& triangle, int v)
{
    const MPoint at = triangle.vertex(v);
    // The two other vertices: for v = 3 these are 1 and 2, for v = 1 they are 2 and 3.
    const MPoint a = triangle.vertex(v % 3 + 1);
    const MPoint b = triangle.vertex((v + 1) % 3 + 1);
    const double turn = std::atan2(a.y - at.y, a.x - at.x) - std::atan2(b.y - at.y, b.x - at.x);
    double degrees = std::fabs(turn) * 180 / M_PI;
    // The two directions can lie on either side of the jump in atan2 at 180 degrees. Directions of
    // 170 and -170 differ by 340, while the angle between them is 20.
    return degrees > 180 ? 360 - degrees : degrees;
}

// The drawn angle at each vertex letter: every letter of the figure belongs to the vertex nearest
// to it.
std::map<QChar, double> anglesByLetter(const MShape& figure)
{
    std::vector<const MPolygon*> triangles;
    std::vector<QString> letters;
    // The triangles are what is needed here. The labels are gathered again below as objects,
    // because the letters alone do not tell where they are drawn.
    collect(figure, triangles, letters);
    std::map<QChar, double> angles;
    CPtrList labels;
    figure.collectLabels(labels);
    for (CPtrList::Position p = labels.headPosition(); p;) {
        // Reading a label also moves the position on, which is why the loop header has no step and
        // the skip below cannot repeat a label.
        const auto* label = static_cast<const MLabel*>(labels.next(p));
        const QString text = QString::fromUtf8(label->content().plainText().text()).trimmed();
        if (text.size() != 1 || !text.at(0).isUpper())
            continue;
        int minX = 0, maxX = 0, minY = 0, maxY = 0;
        // The middle of the label's box stands for its place when the nearest vertex is sought.
        label->bounds(0, 0, minX, maxX, minY, maxY, false);
        const MPoint centre((minX + maxX) / 2.0, (minY + maxY) / 2.0);
        double nearest = 1e18;
        for (const MPolygon* triangle : triangles) {
            for (int v = 1; v <= 3; ++v) {
                const MPoint at = triangle->vertex(v);
                const double d = std::hypot(at.x - centre.x, at.y - centre.y);
                // The angle is rewritten whenever a nearer vertex turns up, so the last one
                // written belongs to the nearest. Being strict, the comparison keeps the triangle
                // found first where two triangles share a vertex.
                if (d < nearest) {
                    nearest = d;
                    angles[text.at(0)] = angleAt(*triangle, v);
                }
            }
        }
    }
    return angles;
}

// The three letters after "triangle " in a typed text, in order.
QString triangleLetters(const QString& text)
{
    // The 9 is the length of "triangle " with its space. The first occurrence counts, and a text
    // that ends early gives fewer than three letters, so callers check the size before using them.
    const int at = text.indexOf(QLatin1String("triangle "));
    return at < 0 ? QString() : text.mid(at + 9, 3);
}

// Undoes the packing of three sides at three decimal digits each: 12016020 gives 12, 16 and 20.
// The second and third sides must be below 1000 to come back intact.
std::array<int, 3> unpackSides(int packed)
{
    return {packed / 1000000, packed / 1000 % 1000, packed % 1000};
}

} // namespace

TEST(SimilarTrianglesTopic, DirectionsDescriptionAndPromptFollowTheKind)
{
    struct Case
    {
        int kind, reason, statement;
        const char* directions;
        const char* description;
    };
    // Kind 0 appears with all four pairs of the reason and statement switches, as each pair has
    // its own text. The row for kind 1 has both switches on to show that they leave its text
    // alone.
    const Case cases[] = {
        {0, 1, 1,
         "State if the triangles in each pair are similar.  If so, state how you know they are "
         "similar and complete the similarity statement.",
         "Similar Triangles: Similarity Test, Reason, and Complete Statement"},
        {0, 1, 0,
         "State if the triangles in each pair are similar.  If so, state how you know they are "
         "similar.",
         "Similar Triangles: Similarity Test and Reason"},
        {0, 0, 1,
         "State if the triangles in each pair are similar.  If so, complete the similarity "
         "statement.",
         "Similar Triangles: Similarity Test and Complete Statement"},
        {0, 0, 0, "State if the triangles in each pair are similar.",
         "Similar Triangles: Similarity Test"},
        {1, 1, 1, "Find the missing length.  The triangles in each pair are similar.",
         "Similar Triangles: Find Missing Side"},
        {2, 0, 0, "Solve for [x].  The triangles in each pair are similar.",
         "Similar Triangles: Solve for x"},
    };
    for (const Case& c : cases) {
        // Names the row in a failure message, since all rows share the same expectations.
        SCOPED_TRACE(c.description);
        // A new set for each row keeps anything a set remembers after making questions out of the
        // next row.
        MSimilarTrianglesGenerator set;
        setTopicOptions<V>(set, {{&V::numberSize, 4},
                                 {&V::allowOverlap, 1},
                                 {&V::questionKind, c.kind},
                                 {&V::stateReason, c.reason},
                                 {&V::completeStatement, c.statement},
                                 {&V::unknownInTwoPlaces, 0},
                                 {&V::multipleChoice, 0}});
        auto questions = makeTopicQuestions(set, 1, 7);
        ASSERT_TRUE(questions[0]);
        EXPECT_EQ(QString::fromUtf8(set.topicDirections().text()), QString(c.directions));
        EXPECT_EQ(QString::fromUtf8(set.description().text()), QString(c.description));
        QString prompt(c.directions);
        // The prompt is the directions with the final full stop replaced by a colon and a space:
        // "Solve for [x].  The triangles in each pair are similar." ends in "are similar: ". The
        // full stop inside stays.
        prompt.chop(1);
        EXPECT_EQ(QString::fromUtf8(questions[0]->prompt().text()), prompt + ": ");
    }
}

TEST(SimilarTrianglesTopic, DialogShowsTheLargestNumberAndEnablesWhatTheKindUses)
{
    MSimilarTrianglesGenerator set;
    // One dialog serves all rows, so a widget enabled by one row has to be disabled again by the
    // next where that row expects it.
    MQueryOptions* dialog = set.typedOptions();
    auto* range = dialog->findChild<QLabel*>(QStringLiteral("rangeLabel"));
    auto* reason = dialog->findChild<QCheckBox*>(QStringLiteral("IDC_REASON"));
    auto* statement = dialog->findChild<QCheckBox*>(QStringLiteral("IDC_STATEMENT"));
    auto* harder = dialog->findChild<QCheckBox*>(QStringLiteral("IDC_HARDER"));
    ASSERT_TRUE(range && reason && statement && harder);
    struct Case
    {
        int size, overlap, kind;
        const char* largest;
        bool reasonOn, harderOn;
    };
    // The reason and statement boxes are expected to be enabled for kind 0 alone. The harder box
    // needs overlap allowed and a kind other than 0: the first row lacks the kind, the third the
    // overlap. The text is the largest number for the size, such as size 2 giving 10.
    const Case cases[] = {
        {0, 1, 0, "6", true, false},
        {2, 1, 1, "10", false, true},
        {9, 0, 2, "100", false, false},
        {8, 1, 2, "50", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.largest);
        setTopicOptions<V>(set, {{&V::numberSize, c.size},
                                 {&V::allowOverlap, c.overlap},
                                 {&V::questionKind, c.kind},
                                 {&V::stateReason, 1},
                                 {&V::completeStatement, 1},
                                 {&V::unknownInTwoPlaces, 0},
                                 {&V::multipleChoice, 0}});
        // The options were set from code and not by clicks, so they are carried into the widgets
        // first and the dialog is then told of the change, which refreshes the label and the
        // enabled states.
        set.typedOptions()->updateData(false);
        dialog->optionsChanged();
        EXPECT_EQ(range->text(), QString(c.largest));
        EXPECT_EQ(reason->isEnabled(), c.reasonOn);
        EXPECT_EQ(statement->isEnabled(), c.reasonOn);
        EXPECT_EQ(harder->isEnabled(), c.harderOn);
    }
}

TEST(SimilarTrianglesTopic, FiguresKeepTheirLettersAndNestOnlyWithOverlap)
{
    // Overlap is tried with each kind. The flag for a nested pair starts anew for each
    // combination, so one kind cannot stand in for another.
    for (int overlap : {0, 1}) {
        for (int kind = 0; kind <= 2; ++kind) {
            SCOPED_TRACE(QStringLiteral("overlap %1 kind %2").arg(overlap).arg(kind).toStdString());
            MSimilarTrianglesGenerator set;
            setTopicOptions<V>(set, {{&V::numberSize, 3},
                                     {&V::allowOverlap, overlap},
                                     {&V::questionKind, kind},
                                     {&V::stateReason, 1},
                                     {&V::completeStatement, 1},
                                     {&V::unknownInTwoPlaces, 1},
                                     {&V::multipleChoice, 0}});
            bool sawNested = false;
            for (const auto& question : makeTopicQuestions(set, 60, 40 + kind)) {
                ASSERT_TRUE(question);
                const MMathList statement = question->statement();
                const MShape* figure = figureOf(statement);
                ASSERT_TRUE(figure);
                std::vector<const MPolygon*> triangles;
                std::vector<QString> letters;
                collect(*figure, triangles, letters);
                // This has to stop the test if it fails, since the two triangles are used by index
                // right after.
                ASSERT_EQ(triangles.size(), 2u);
                const bool isNested =
                    nested(*triangles[0], *triangles[1]) || nested(*triangles[1], *triangles[0]);
                sawNested = sawNested || isNested;
                // One question may be nested or not when overlap is allowed; without overlap none
                // may be. That nesting does occur is checked after the loop.
                EXPECT_TRUE(overlap || !isNested);
                // Six vertices, or five with one shared: every letter names one point.
                std::vector<QString> sorted = letters;
                // Sorting brings equal letters together, as adjacent_find compares neighbours
                // only.
                std::sort(sorted.begin(), sorted.end());
                EXPECT_TRUE(std::adjacent_find(sorted.begin(), sorted.end()) == sorted.end())
                    << letters.size() << " letters, one twice";
            }
            // This works in both directions: with overlap at least one of the 60 questions must be
            // nested, and without it none.
            EXPECT_EQ(sawNested, overlap == 1);
        }
    }
}

TEST(SimilarTrianglesTopic, NotSimilarPairsAreProportionalInNoOrderAndShorterSideBySide)
{
    MSimilarTrianglesGenerator set;
    // The smallest numbers make accidental proportions most likely.
    setTopicOptions<V>(set, {{&V::numberSize, 0},
                             {&V::allowOverlap, 1},
                             {&V::questionKind, 0},
                             {&V::stateReason, 1},
                             {&V::completeStatement, 1},
                             {&V::unknownInTwoPlaces, 0},
                             {&V::multipleChoice, 0}});
    int notSimilar = 0;
    for (const auto& question : makeTopicQuestions(set, 300, 11)) {
        ASSERT_TRUE(question);
        // A third identity value of 0 marks a pair that is not similar; other pairs are not this
        // test's concern.
        if (question->idConst(3) != 0)
            continue;
        ++notSimilar;
        // The first identity value holds the sides of the larger triangle and the second those of
        // the smaller one.
        std::array<int, 3> second = unpackSides(question->idConst(1));
        std::array<int, 3> first = unpackSides(question->idConst(2));
        // The sides are compared place by place, which has to happen before the sorting below
        // loses the places.
        for (int i = 0; i < 3; ++i)
            EXPECT_LT(first[size_t(i)], second[size_t(i)]);
        // Similar triangles match shortest side to shortest and longest to longest, so once both
        // are sorted a single comparison stands for all possible orders.
        std::sort(first.begin(), first.end());
        std::sort(second.begin(), second.end());
        // The products avoid division: 3, 4, 5 and 6, 8, 10 give 3 * 8 = 4 * 6 and 4 * 10 = 5 * 8,
        // so that pair would be proportional and fail here.
        EXPECT_FALSE(first[0] * second[1] == first[1] * second[0] &&
                     first[1] * second[2] == first[2] * second[1])
            << first[0] << " " << first[1] << " " << first[2] << " / " << second[0] << " "
            << second[1] << " " << second[2];
    }
    // Guards against a run that skips nearly all its questions and so proves little.
    EXPECT_GT(notSimilar, 60);
}

TEST(SimilarTrianglesTopic, ChoicesOfATestWithoutStatementAndTheTrailingSpace)
{
    // One set goes through all three stages below, and the last stage depends on the earlier ones
    // having used multiple choice.
    MSimilarTrianglesGenerator set;
    // Without reason and statement: "similar" and "not similar" only.
    setTopicOptions<V>(set, {{&V::numberSize, 4},
                             {&V::allowOverlap, 1},
                             {&V::questionKind, 0},
                             {&V::stateReason, 0},
                             {&V::completeStatement, 0},
                             {&V::unknownInTwoPlaces, 0},
                             {&V::multipleChoice, 1}});
    for (const auto& question : makeTopicQuestions(set, 10, 3)) {
        ASSERT_TRUE(question);
        EXPECT_EQ(question->maxChoices(), 2);
        EXPECT_EQ(question->numChoices(), 2);
        EXPECT_EQ(question->spaceTrailing(), kMultipleChoiceSpaceTrailing);
    }
    // With the reason: the two and the three reasons, as many as differ.
    setTopicOptions<V>(set, {{&V::numberSize, 4},
                             {&V::allowOverlap, 1},
                             {&V::questionKind, 0},
                             {&V::stateReason, 1},
                             {&V::completeStatement, 0},
                             {&V::unknownInTwoPlaces, 0},
                             {&V::multipleChoice, 1}});
    for (const auto& question : makeTopicQuestions(set, 10, 4)) {
        ASSERT_TRUE(question);
        // Just the upper limit is checked, because choices that coincide are dropped and a
        // question may end with fewer than four.
        EXPECT_EQ(question->maxChoices(), 4);
    }
    // Multiple choice once leaves the set's trailing space at 400 for free response too.
    setTopicOptions<V>(set, {{&V::numberSize, 4},
                             {&V::allowOverlap, 1},
                             {&V::questionKind, 1},
                             {&V::stateReason, 1},
                             {&V::completeStatement, 1},
                             {&V::unknownInTwoPlaces, 0},
                             {&V::multipleChoice, 0}});
    // Free response is on by now, yet the space must still be the multiple choice one. A new set
    // here would not show this.
    auto later = makeTopicQuestions(set, 1, 5);
    ASSERT_TRUE(later[0]);
    EXPECT_EQ(later[0]->spaceTrailing(), kMultipleChoiceSpaceTrailing);
}

TEST(SimilarTrianglesTopic, ATestNeverStatesTheSimilarityItAsksAbout)
{
    MSimilarTrianglesGenerator set;
    // The switch doubles as the expected count: no sign without a statement to complete, and
    // exactly one with it. The reason stays on in both passes.
    for (int statement : {0, 1}) {
        setTopicOptions<V>(set, {{&V::numberSize, 4},
                                 {&V::allowOverlap, 1},
                                 {&V::questionKind, 0},
                                 {&V::stateReason, 1},
                                 {&V::completeStatement, statement},
                                 {&V::unknownInTwoPlaces, 0},
                                 {&V::multipleChoice, 0}});
        for (const auto& question : makeTopicQuestions(set, 40, 9)) {
            ASSERT_TRUE(question);
            // Were the similarity also stated in words with the sign, the count would be one too
            // high in either pass.
            const QString text = statementText(question->statement());
            // Only the blank statement to complete carries the sign.
            EXPECT_EQ(text.count(QLatin1Char('~')), statement) << text.toStdString();
        }
    }
}

// Two isosceles triangles correspond in two orders; a choice in the other order with the
// answer's reason (or none shown) is right too, so it is never offered.
TEST(SimilarTrianglesTopic, OnlyOneCompletedStatementIsRight)
{
    // version, then multiple choice, size, overlap, kind, reason, statement, unknown in two places
    const std::initializer_list<qint32> lists[] = {
        {1, 1, 2, 0, 0, 0, 1, 0},
        {1, 1, 0, 0, 0, 0, 1, 0},
        {1, 1, 2, 0, 0, 1, 1, 0},
    };
    int isosceles = 0;
    // Three lists with 160 seeds each make 480 questions: two sizes without the reason, and one
    // size with it.
    for (const auto& saved : lists) {
        MSimilarTrianglesGenerator set;
        loadBytes(set, savedTopicWith("MSimilarTrianglesGenerator", topicInts(saved)));
        for (quint32 seed = 1; seed <= 160; ++seed) {
            // Seeding before each question makes it repeatable alone, so the seed in a failure
            // message is enough to get the same question again.
            threadSrand(seed);
            // The pointer made here owns the question; the cast below gives a second view of the
            // same object and must not outlive it.
            std::unique_ptr<MQuestion> made(set.generateQuestion());
            auto* question = dynamic_cast<MExpQuestion*>(made.get());
            ASSERT_NE(nullptr, question) << "seed " << seed;
            const MMathList statement = question->statement();
            const MShape* figure = figureOf(statement);
            ASSERT_TRUE(figure);
            const std::map<QChar, double> angles = anglesByLetter(*figure);
            // These are the letters of the triangle already named in the statement. Their order
            // fixes which vertex each letter of a choice has to correspond to.
            const QString named = triangleLetters(statementText(statement));
            // The loops below index three letters, so a shorter text has to stop the test.
            ASSERT_EQ(named.size(), 3) << "seed " << seed;
            // Angles worked out from coordinates can differ in their last digits even when they
            // should be equal, so they are rounded to a thousandth of a degree before they enter
            // the set. Angles of 70, 70 and 40 leave two entries, which marks the triangle as
            // isosceles.
            std::set<double> distinct;
            for (QChar letter : named)
                distinct.insert(std::round(angles.at(letter) * 1000));
            // Counted before pairs that are not similar are skipped, so the final count includes
            // those as well.
            isosceles += distinct.size() < 3 ? 1 : 0;
            // A pair that is not similar is drawn the same shape: its labels say otherwise.
            if (question->idConst(3) == 0)
                continue;
            // With reasons shown, a choice is right with the answer's reason (whose own check is
            // the topic checker's) and a right completion.
            const auto textOf = [&](int i) {
                MMathList choice;
                question->getChoice(i, choice);
                return QString::fromUtf8(choice.inputText().text());
            };
            // The reason is the middle one of three parts separated by semicolons. A choice with
            // another number of parts gives an empty reason, so when no reasons are shown all
            // choices compare equal here and the letters alone decide.
            const auto reasonOf = [](const QString& text) {
                const QStringList parts = text.split(QLatin1Char(';'));
                return parts.size() == 3 ? parts[1].trimmed() : QString();
            };
            const QString answerReason = reasonOf(textOf(question->answerIndex()));
            int right = 0;
            // Collects the choices for the failure message, which would otherwise give just a
            // count.
            QString shown;
            for (int i = 0; i < question->numChoices(); ++i) {
                const QString text = textOf(i);
                shown += QStringLiteral(" | ") + text;
                const QString written = triangleLetters(text);
                // Leaves out choices without a completed triangle and those whose reason differs
                // from the answer's.
                if (written.size() != 3 || reasonOf(text) != answerReason)
                    continue;
                bool matches = true;
                // Letters in the same place must stand at equal angles, within a hundredth of a
                // degree. The count is tested first, because at() throws for a letter that is not
                // in the figure. If the named angles are 70, 70 and 40, swapping the first two
                // letters of a choice still matches.
                for (int k = 0; k < 3; ++k)
                    matches = matches && angles.count(written.at(k)) &&
                              std::fabs(angles.at(named.at(k)) - angles.at(written.at(k))) < 0.01;
                right += matches ? 1 : 0;
            }
            // Zero would mean that the answer itself does not fit the figure; two would mean that
            // the other order of an isosceles pair was offered as well.
            EXPECT_EQ(right, 1) << "seed " << seed << ": " << named.toStdString() << " ~"
                                << shown.toStdString();
        }
    }
    // The draws reach isosceles pairs; a run without one would check nothing.
    EXPECT_GT(isosceles, 10);
}
