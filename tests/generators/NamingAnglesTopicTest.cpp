// The topic "Basic angle terminology": its saved options, the dialog's rule for four rays, the
// preset class, the figure as drawn (angles, letters, numbers, the point P), each kind's answer and
// choices, and the redraw loop's bound.
#include "ApplicationPreferences.h"
#include "LabelInk.h"
#include "MAttemptBudget.h"
#include "MException.h"
#include "MLabel.h"
#include "MLineSegment.h"
#include "MMathObject.h"
#include "MNamingAnglesGenerator.h"
#include "MNamingAnglesOptions.h"
#include "MPointElement.h"
#include "MPreferences.h"
#include "MShape.h"
#include "MSimpleLineSegment.h"
#include "MVector.h"
#include "RotateLeftOne.h"
#include "TopicTestSupport.h"

#include <QCheckBox>
#include <QRadioButton>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include <gtest/gtest.h>

namespace {

// Serves both to create a set by class name and to head the hand-built saved bytes, so the two
// must stay the same name.
const char* const kClass = "MNamingAnglesGenerator";

// What the figure of a question shows, read back from its elements.
struct Drawn
{
    std::vector<MVector> rays; // from the vertex, in drawing order
    // Shares its index with labelCentres: entry i of one belongs to entry i of the other, so both
    // must be filled together.
    QStringList labels;
    std::vector<MPoint> labelCentres;
    std::vector<MPoint> dots;
    // Holds the start of the last segment met. The tests measure from it on the footing that every
    // ray starts at the same point.
    MPoint vertex;
    // Starts as true so that a question without a readable figure fails the crossing check instead
    // of passing it by default.
    bool crosses = true;
};

// Walks the shape depth first and appends to d without clearing it, so nested groups add to the
// same lists and the drawing order is kept. Callers pass a fresh Drawn. Elements of other kinds
// are skipped.
void collect(const MShape& shape, Drawn& d)
{
    for (int i = 0; i < shape.count(); ++i) {
        const MGeometryElement* e = shape.elementAt(i);
        if (auto* segment = dynamic_cast<const MSimpleLineSegment*>(e)) {
            d.vertex = segment->startPoint();
            d.rays.push_back(MVector(segment->startPoint(), segment->endPoint()));
        } else if (auto* label = dynamic_cast<const MLabel*>(e)) {
            d.labels << QString::fromUtf8(label->content().plainText().text()).trimmed();
            int minX = 0, maxX = 0, minY = 0, maxY = 0;
            // The box comes back in whole units. Dividing by 2.0 keeps the half unit in the
            // centre, so edges at 11 and 14 give 12.5, not 12.
            label->bounds(0, 0, minX, maxX, minY, maxY, false);
            d.labelCentres.push_back(MPoint((minX + maxX) / 2.0, (minY + maxY) / 2.0));
        } else if (auto* dot = dynamic_cast<const MPointElement*>(e)) {
            d.dots.push_back(dot->location());
        } else if (auto* inner = dynamic_cast<const MShape*>(e)) {
            collect(*inner, d);
        }
    }
}

// Reads the question's figure into a Drawn. The statement must be exactly one item with a shape;
// anything else gives an empty Drawn, so the tests' counts of rays and dots fail rather than a
// null pointer being followed.
Drawn drawnOf(const MExpQuestion& question)
{
    Drawn d;
    // Kept in a named variable because shape points into it for the rest of the function.
    const MMathList statement = question.statement();
    const MShape* shape =
        statement.count() == 1 && statement.itemAt(0) ? statement.itemAt(0)->shape() : nullptr;
    if (!shape)
        return d;
    collect(*shape, d);
    d.crosses = shape->crosses(0, false);
    return d;
}

// Clockwise turn from a to b in degrees, 0 .. 360.
double clockwiseTurn(const MVector& a, const MVector& b)
{
    // Angles grow counter-clockwise, so a minus b is the clockwise turn. fmod keeps the sign of
    // its first argument, hence the correction below: from 10 to 340 degrees gives -330, which
    // becomes 30.
    double t = std::fmod(a.angle() - b.angle(), 360.0);
    return t < 0 ? t + 360 : t;
}

// Makes a set as the dialog would leave it: the values are written first, then optionsFromDialog
// takes them over, and the answer format is set last. Values changed after that call would not
// have gone through the dialog's rules.
std::unique_ptr<MNamingAnglesGenerator> namingSet(int complexity, int fourSides, int format)
{
    auto set = std::make_unique<MNamingAnglesGenerator>();
    set->typedOptions()->complexity = complexity;
    set->typedOptions()->includeFourSides = fourSides;
    set->optionsFromDialog();
    set->setAnswerFormat(format);
    return set;
}

std::vector<std::unique_ptr<MExpQuestion>> questionsOf(MGenerator& set, int count)
{
    // The fixed seed gives every run the same questions, so the counts and ranges checked below
    // are repeatable.
    return makeTopicQuestions(set, count, 77);
}

// Joins the items' input text with nothing between them, so a search or an offset in the result
// can run across item borders. No item may be null.
QString itemsText(const MMathList& list)
{
    QString text;
    for (int i = 0; i < list.count(); ++i)
        text += QString::fromUtf8(list.itemAt(i)->inputText().text());
    return text;
}

} // namespace

TEST(NamingAnglesTopic, SavesVersionOneAndItsThreeOptionsAndRefusesNewerLists)
{
    std::unique_ptr<MGenerator> set = makeTopicSet(kClass);
    ASSERT_NE(nullptr, set);
    // The saved order is version, multiple choice, four sides, complexity. A new set therefore
    // starts in free response, without four rays, at complexity 1.
    EXPECT_EQ(topicInts({1, 0, 0, 1}), set->optionsData());

    MNamingAnglesGenerator changed;
    changed.typedOptions()->multipleChoice = 1;
    changed.typedOptions()->includeFourSides = 1;
    // Complexity 2 is the one value that lets the four-sides switch stay on. With 1 here the
    // switch would come back as 0 and the list expected below would not match.
    changed.typedOptions()->complexity = 2;
    changed.optionsFromDialog();
    std::unique_ptr<MNamingAnglesGenerator> copy = roundTripped(changed);
    EXPECT_EQ(topicInts({1, 1, 1, 2}), copy->optionsData());
    EXPECT_EQ(2, copy->typedOptions()->complexity);

    // A version of 2 is refused even though the rest of the list is well formed.
    std::unique_ptr<MGenerator> future = makeTopicSet(kClass);
    EXPECT_THROW(loadBytes(*future, savedTopicWith(kClass, topicInts({2, 0, 0, 1}))),
                 MLoadingFutureVersionException);
    // Version 1 is accepted here, but the list stops after one of the three options, which is
    // reported as a damaged archive and not as a newer version.
    std::unique_ptr<MGenerator> shortened = makeTopicSet(kClass);
    EXPECT_THROW(loadBytes(*shortened, savedTopicWith(kClass, topicInts({1, 0}))),
                 MArchiveException);
}

// Out-of-range values come back into range, and four rays stay only with the angles at a
// vertex, as the dialog keeps them.
TEST(NamingAnglesTopic, LoadedOptionsAreNormalisedAndStillMakeQuestions)
{
    // Each value is first clamped to its range, then the four-sides switch is cleared unless
    // complexity is 2. So 7, 9, 99 becomes 1, 0, 3: the 9 would clamp to 1, but complexity 3 turns
    // it off.
    const struct
    {
        std::initializer_list<qint32> stored;
        std::initializer_list<qint32> normalised;
    } cases[] = {
        {{1, 0, 1, 2}, {1, 0, 1, 2}},  {{1, 0, 1, 1}, {1, 0, 0, 1}},   {{1, 1, 1, 3}, {1, 1, 0, 3}},
        {{1, 7, 9, 99}, {1, 1, 0, 3}}, {{1, -1, 1, -5}, {1, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        std::unique_ptr<MGenerator> set = makeTopicSet(kClass);
        loadBytes(*set, savedTopicWith(kClass, topicInts(c.stored)));
        EXPECT_EQ(topicInts(c.normalised), set->optionsData());
        // Applying the dialog's rules to options that are already normalised must change nothing,
        // so the same list is expected a second time.
        set->optionsFromDialog();
        EXPECT_EQ(topicInts(c.normalised), set->optionsData());
        for (const auto& question : makeTopicQuestions(*set, 3, 5))
            EXPECT_TRUE(question && !question->hasInvalidPart());
    }
}

TEST(NamingAnglesTopic, PresetsAndThePointPresetClass)
{
    const struct
    {
        TopicStart preset;
        qint32 fourSides;
        qint32 complexity;
    } cases[] = {{TopicStart::Easy, 0, 0}, {TopicStart::Medium, 0, 1}, {TopicStart::Hard, 1, 2}};
    for (const auto& c : cases) {
        // The format passed here accounts for the first option being 1 in every expected list; the
        // presets themselves differ only in four sides and complexity.
        std::unique_ptr<MGenerator> set = makeTopicSet(kClass, c.preset, MQuestion::MultipleChoice);
        EXPECT_EQ(topicInts({1, 1, c.fourSides, c.complexity}), set->optionsData())
            << topicStartName(c.preset);
    }

    // The second class saves the same list as the first, and differs from its defaults only in
    // starting at complexity 3, the questions about a point.
    std::unique_ptr<MGenerator> points = makeTopicSet("MNamingAnglesExtGenerator");
    ASSERT_NE(nullptr, points);
    EXPECT_EQ(CString("MNamingAnglesExtGenerator"), points->runtimeClass()->className());
    EXPECT_EQ(topicInts({1, 0, 0, 3}), points->optionsData());
    // The vector is a temporary that dies at the end of this statement, so the question is moved
    // out of it. One question must have been asked for, since front() on an empty vector is
    // undefined.
    std::unique_ptr<MExpQuestion> question = std::move(makeTopicQuestions(*points, 1, 3).front());
    ASSERT_NE(nullptr, question);
    EXPECT_EQ(CString("State if the given point is interior, exterior, or on the angle."),
              points->topicDirections());
}

TEST(NamingAnglesTopic, FourSidesIsOfferedOnlyForTheAnglesAtAVertex)
{
    MNamingAnglesGenerator set;
    MQueryOptions* dialog = set.optionsDialog();
    // The widgets are found by object name, so renaming one in the dialog makes the lookup return
    // null and stops the test at the assertion below.
    auto* four = dialog->findChild<QCheckBox*>(QStringLiteral("IDC_FOUR"));
    auto* nameAll = dialog->findChild<QRadioButton*>(QStringLiteral("IDC_NAMEALL"));
    auto* vertexAndSides = dialog->findChild<QRadioButton*>(QStringLiteral("IDC_RADIO1"));
    ASSERT_TRUE(four && nameAll && vertexAndSides);
    EXPECT_EQ(QStringLiteral("Basic Angle Terminology"), dialog->windowTitle());

    // This must come before the click on the check box: Qt ignores click() on a disabled button,
    // so the switch would stay at 0.
    nameAll->click();
    EXPECT_TRUE(four->isEnabled());
    four->click();
    // The option is read straight after the click, with no call to optionsFromDialog, so the
    // dialog has to write it through at once.
    EXPECT_EQ(1, set.typedOptions()->includeFourSides);

    // The box is checked at this point, so this shows that leaving the vertex question both
    // disables it and clears it, in the widget and in the options.
    vertexAndSides->click();
    EXPECT_FALSE(four->isEnabled());
    EXPECT_FALSE(four->isChecked());
    EXPECT_EQ(0, set.typedOptions()->includeFourSides);
    EXPECT_EQ(0, set.typedOptions()->complexity);
}

// Two rays from 30 to 150 degrees apart, three rays 30 to 75 each, four rays 30 to 50 each, all
// turning clockwise; four rays in about a third of the figures when they are allowed.
TEST(NamingAnglesTopic, RaysTurnClockwiseWithinTheirRanges)
{
    const struct
    {
        int complexity;
        int fourSides;
    } cases[] = {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {3, 0}};
    for (const auto& c : cases) {
        auto set = namingSet(c.complexity, c.fourSides, MQuestion::FreeResponse);
        int fourRays = 0;
        // With 120 figures a third is 40, so the test below accepts any count strictly between 20
        // and 60.
        const auto made = questionsOf(*set, 120);
        for (const auto& question : made) {
            ASSERT_NE(nullptr, question);
            const Drawn d = drawnOf(*question);
            EXPECT_FALSE(d.crosses);
            const int rays = int(d.rays.size());
            if (c.complexity != 2)
                ASSERT_EQ(2, rays);
            else
                ASSERT_TRUE(rays == 3 || (rays == 4 && c.fourSides)) << rays;
            fourRays += rays == 4 ? 1 : 0;
            // The limits keep the whole fan within 150 degrees whatever the number of rays: one
            // gap of 150, two of 75 or three of 50.
            const double widest = rays == 2 ? 150 : rays == 3 ? 75 : 50;
            for (int i = 0; i + 1 < rays; ++i) {
                EXPECT_NEAR(1000, d.rays[i].length(), 1e-6);
                // The rays have to be in drawing order for this. A neighbour lying 40 degrees
                // counter-clockwise would come out as a turn of 320 and fail the upper limit.
                const double turn = clockwiseTurn(d.rays[i], d.rays[i + 1]);
                EXPECT_GE(turn, 30 - 1e-6);
                EXPECT_LE(turn, widest + 1e-6);
            }
        }
        if (c.fourSides) {
            EXPECT_TRUE(fourRays > 20 && fourRays < 60) << fourRays;
        }
    }
}

// The vertex letter lies just behind the vertex, opposite the middle of the fan; the first ray's
// letter on its counter-clockwise side, every other ray's on its clockwise side; numbers stand
// between neighbouring rays, consecutive from 1 to 5.
TEST(NamingAnglesTopic, LettersAndNumbersStandWhereTheyNameTheirRays)
{
    for (int complexity : {0, 1, 2}) {
        auto set = namingSet(complexity, 1, MQuestion::FreeResponse);
        for (const auto& question : questionsOf(*set, 60)) {
            const Drawn d = drawnOf(*question);
            const int rays = int(d.rays.size());
            std::vector<int> numbers;
            int letters = 0;
            for (int i = 0; i < d.labels.size(); ++i) {
                // Both the distance and the direction of this vector are used: the first tells the
                // vertex letter from the ray letters, the second tells which ray a letter belongs
                // to.
                const MVector out(d.vertex, d.labelCentres[i]);
                bool isNumber = false;
                const int n = d.labels[i].toInt(&isNumber);
                if (isNumber) {
                    numbers.push_back(n);
                    continue;
                }
                ++letters;
                const QChar letter = d.labels[i].at(0);
                EXPECT_NE(QLatin1Char('O'), letter);
                // Rays are 1000 long, so a label within 300 of the vertex is taken as the vertex
                // letter. The dot product test asks for more than 60 degrees between the letter
                // and each ray. Directly opposite the middle of a 150 degree fan the letter is 105
                // degrees from the outer rays, which leaves 45 to spare.
                if (out.length() < 300) {
                    // Opposite the fan: the vertex letter's side turns away from every ray.
                    for (const MVector& ray : d.rays)
                        EXPECT_LT(ray.x * out.x + ray.y * out.y, 0.5 * ray.length() * out.length());
                    // At complexity 2 the vertex letter is fixed, because the directions checked
                    // below name [V] for the whole set.
                    if (complexity == 2) {
                        EXPECT_EQ(QLatin1Char('V'), letter);
                    }
                    continue;
                }
                // A ray letter: on the outer side of the first ray, the clockwise side of others.
                int nearest = 0;
                for (int r = 1; r < rays; ++r) {
                    // remainder folds the difference into -180 to 180, so directions on either
                    // side of zero compare as close: 350 against 10 gives -20 and not 340.
                    if (std::fabs(std::remainder(out.angle() - d.rays[r].angle(), 360.0)) <
                        std::fabs(std::remainder(out.angle() - d.rays[nearest].angle(), 360.0)))
                        nearest = r;
                }
                const MVector ray = d.rays[nearest];
                // Positive when the label lies counter-clockwise of the ray. The fan turns
                // clockwise, so for the first ray that is the outside of the fan.
                const double cross = ray.x * out.y - ray.y * out.x;
                if (nearest == 0)
                    EXPECT_GT(cross, 0);
                else
                    EXPECT_LT(cross, 0);
            }
            // One letter for each ray and one for the vertex; numbers fill the gaps between rays.
            // Four rays thus give five letters and three numbers, while complexity 0 prints no
            // numbers.
            EXPECT_EQ(rays + 1, letters);
            EXPECT_EQ(size_t(complexity == 0 ? 0 : rays - 1), numbers.size());
            // Labels were collected in drawing order, which need not be the order of their values.
            std::sort(numbers.begin(), numbers.end());
            for (size_t i = 0; i < numbers.size(); ++i) {
                // Only the lowest number is held to 1 to 5; the others count on from it, so four
                // rays may show 5, 6 and 7. With no numbers the loop does not run and numbers[0]
                // is never read.
                EXPECT_GE(numbers[0], 1);
                EXPECT_LE(numbers[0], 5);
                EXPECT_EQ(numbers[0] + int(i), numbers[i]);
            }
            if (complexity == 2) {
                EXPECT_EQ(CString("Name all the angles that have [V] as a vertex."),
                          set->topicDirections());
            }
        }
    }
}

// An angle's number stands between its rays, its printed ink clear of both by more than their
// half pen, however the fan was turned (text stays upright when a figure turns).
TEST(NamingAnglesTopic, NumbersKeepClearOfTheRaysInk)
{
    // Complexity 0 is left out because its figures carry no numbers, and complexity 3 because its
    // only label is the P.
    for (int complexity : {1, 2}) {
        auto set = namingSet(complexity, 1, MQuestion::FreeResponse);
        for (const auto& question : questionsOf(*set, 60)) {
            const MMathList statement = question->statement();
            const MShape* shape = statement.count() == 1 && statement.itemAt(0)
                                      ? statement.itemAt(0)->shape()
                                      : nullptr;
            ASSERT_NE(nullptr, shape);
            // These pointers lead into the shape held by the statement above, so they are used
            // only within this pass of the loop.
            std::vector<const MSimpleLineSegment*> rays;
            std::vector<const MLabel*> numbers;
            // Held in a std::function so that the lambda can call itself by name through its
            // reference capture; groups may be nested.
            std::function<void(const MShape&)> walk = [&](const MShape& group) {
                for (int i = 0; i < group.count(); ++i) {
                    const MGeometryElement* e = group.elementAt(i);
                    if (auto* inner = dynamic_cast<const MShape*>(e))
                        walk(*inner);
                    else if (auto* ray = dynamic_cast<const MSimpleLineSegment*>(e))
                        rays.push_back(ray);
                    else if (auto* label = dynamic_cast<const MLabel*>(e)) {
                        bool isNumber = false;
                        QString::fromUtf8(label->content().plainText().text()).toInt(&isNumber);
                        if (isNumber)
                            numbers.push_back(label);
                    }
                }
            };
            walk(*shape);
            // Without this a figure that had lost its numbers would pass, since the loop below
            // would have nothing to check.
            ASSERT_FALSE(numbers.empty());
            for (const MLabel* number : numbers) {
                InkBox ink;
                ASSERT_TRUE(labelInkBox(*number, ink));
                // Every number is measured against every ray, not just its two neighbours. The gap
                // is taken from the printed ink and not from the label's layout bounds.
                for (const MSimpleLineSegment* ray : rays)
                    EXPECT_GE(inkGapToBox(*ray, ink), 15)
                        << number->content().plainText().text() << " complexity " << complexity;
            }
        }
    }
}

// Vertex and sides: the vertex letter between the two ray letters in the alphabet; the answer
// and the four mislabelled variants.
TEST(NamingAnglesTopic, VertexAndSidesAnswerNamesTheVertexBetweenItsRayLetters)
{
    auto set = namingSet(0, 0, MQuestion::MultipleChoice);
    for (const auto& question : questionsOf(*set, 40)) {
        ASSERT_TRUE(topicQuestionShapeFaults(*question, 431, 8).isEmpty());
        MMathList answer;
        question->getChoice(question->answerIndex(), answer);
        const QString text = itemsText(answer);
        ASSERT_EQ(5, answer.count()) << text.toStdString();
        // The letter sits two places after the first bracket, past the bracket and one further
        // character.
        const QChar v = text.at(text.indexOf(QLatin1Char('[')) + 2);
        // The search text is five characters long, so adding 5 lands on the first letter of the
        // ray's name, which must be the vertex, with the ray's own letter next. For rays BA and BC
        // this reads B and A here, and B and C from the last match.
        const int first = text.indexOf(QLatin1String("[ray ")) + 5;
        const int second = text.lastIndexOf(QLatin1String("[ray ")) + 5;
        EXPECT_EQ(v, text.at(first));
        EXPECT_EQ(v, text.at(second));
        const QChar a = text.at(first + 1), b = text.at(second + 1);
        // Neighbouring letters differ by one in their character codes: a vertex B is one away from
        // both A and C.
        EXPECT_EQ(1, std::abs(v.unicode() - a.unicode())) << text.toStdString();
        EXPECT_EQ(1, std::abs(v.unicode() - b.unicode())) << text.toStdString();
        EXPECT_NE(QLatin1Char('V'), v);
    }
}

// Four names: multiple choice asks for the wrong name, free response shows the four right ones.
TEST(NamingAnglesTopic, FourNamesAskForTheWrongOneInMultipleChoice)
{
    // Both formats are run through the same checks: the caption, the four right names and the
    // marked choice are present in free response too.
    for (int format : {8, 9}) {
        auto set = namingSet(1, 0, format);
        for (const auto& question : questionsOf(*set, 20)) {
            const MShape* caption = question->multipleChoiceShape();
            ASSERT_NE(nullptr, caption);
            Drawn d;
            // The caption is itself a shape holding one label, so the figure reader serves to get
            // its text.
            collect(*caption, d);
            ASSERT_EQ(1, int(d.labels.size()));
            EXPECT_EQ(QStringLiteral("Choose the wrong name for this angle:"), d.labels[0]);
            const QString four = itemsText(question->specialAnswer());
            EXPECT_EQ(4, four.count(QLatin1String("[angle "))) << four.toStdString();
            MMathList answer;
            question->getChoice(question->answerIndex(), answer);
            // The marked choice is the wrong name, so it must not occur among the right ones. An
            // empty choice would fail as well, because every string contains the empty string.
            EXPECT_FALSE(four.contains(itemsText(answer))) << four.toStdString();
            EXPECT_EQ(CString("Name each angle in four ways."), set->topicDirections());
            EXPECT_EQ(CString("Angles: Naming"), set->description());
        }
    }
}

// Interior and exterior points: at most three choices, fewer with "NumChoices" 2; a point on the
// angle lies 50 to 800 units along a ray.
TEST(NamingAnglesTopic, PointQuestionsOfferTheThreeWordsAndMarkOnePoint)
{
    MPreferences& preferences = applicationPreferences();
    const qint32 savedChoices = preferences.numChoices;
    const qint32 savedNone = preferences.noneOfThese;
    // Held at 0 so that the number of choices shown depends only on the setting varied in the
    // loop.
    preferences.noneOfThese = 0;
    for (int shown : {5, 2}) {
        preferences.numChoices = shown;
        auto set = namingSet(3, 0, MQuestion::MultipleChoice);
        for (const auto& question : questionsOf(*set, 60)) {
            ASSERT_NE(nullptr, question);
            EXPECT_EQ(3, question->maxChoices());
            // There are only three words to offer, so a preference of 5 gives 3 choices, while a
            // preference of 2 gives 2.
            EXPECT_EQ(std::min(shown, 3), question->numChoices());
            EXPECT_TRUE(topicQuestionShapeFaults(*question, 431, 8).isEmpty());
            const Drawn d = drawnOf(*question);
            ASSERT_EQ(1, int(d.dots.size()));
            // Comparing the whole list also shows that these figures carry no ray letters, vertex
            // letter or numbers.
            EXPECT_EQ(QStringList{QStringLiteral("P")}, d.labels);
            MMathList answer;
            question->getChoice(question->answerIndex(), answer);
            // Only a point on the angle has its distance checked; the upper limit of 800 keeps it
            // short of the ray's end at 1000.
            if (itemsText(answer) == QLatin1String("On the angle")) {
                const MVector out(d.vertex, d.dots[0]);
                EXPECT_GE(out.length(), 50 - 1e-6);
                EXPECT_LE(out.length(), 800 + 1e-6);
            }
        }
    }
    preferences.numChoices = savedChoices;
    preferences.noneOfThese = savedNone;
}

// Every candidate figure spends one attempt of the question's budget, so a figure whose labels
// never clear its rays ends with the budget instead of drawing forever: a spent budget draws
// nothing and leaves the statement as it was.
TEST(NamingAnglesTopic, EveryRedrawSpendsFromTheQuestionsBudget)
{
    MNamingAnglesGenerator set;
    set.typedOptions()->complexity = 2;
    // The drawing method is called directly here, so the test supplies what it reads: the vertex
    // letter first and one letter for each of the four rays.
    set.letters = "VEFGH";
    set.rayCount = 4;
    set.firstNumber = 2;
    MMathList statement;
    // A text item serves as the marker: if it is still plain text after the failed call, the
    // statement was not touched.
    statement.append(MMathObject("kept"));
    MAttemptBudget spent(0);
    EXPECT_FALSE(set.makeNamingStatement(statement, spent));
    ASSERT_EQ(1, statement.count());
    EXPECT_NE(nullptr, statement.itemAt(0)->plainText());

    int drawn = 0;
    for (quint32 seed = 1; seed <= 40; ++seed) {
        // Seeding before each call makes every one of the forty figures repeatable by its seed.
        threadSrand(seed);
        MAttemptBudget budget(100);
        if (set.makeNamingStatement(statement, budget)) {
            ++drawn;
            // The first success must have replaced the text item, not added a figure behind it,
            // for item 0 to be a shape.
            ASSERT_NE(nullptr, statement.itemAt(0)->shape());
        }
        // Checked whether or not a figure came out: even a figure accepted at the first try costs
        // one attempt.
        EXPECT_LT(budget.left(), 100);
    }
    // A hundred attempts must be enough for every seed, even with four rays, the most crowded
    // figure.
    EXPECT_EQ(40, drawn);
}
