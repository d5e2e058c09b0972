// The topic "Classifying angles": its saved options and their normalisation, its dialog's rule of
// two classes, and the questions of its three kinds as the teacher prints them.
#include "ApplicationPreferences.h"
#include "MClassifyAnglesGenerator.h"
#include "MClassifyAnglesOptions.h"
#include "MException.h"
#include "MExpQuestion.h"
#include "MLabel.h"
#include "MLineSegment.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MPointElement.h"
#include "MPreferences.h"
#include "MShape.h"
#include "MSimpleLineSegment.h"
#include "MVector.h"
#include "TopicTestSupport.h"

#include <QCheckBox>
#include <QRadioButton>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <vector>

namespace {

// Both the registry helper and the hand-written archives use this name, so makeTopicSet(kClass)
// and savedTopicWith(kClass, ...) speak of the same topic.
const char* const kClass = "MClassifyAnglesGenerator";

// Walks the shape depth first and appends to the three lists without clearing them, so nested
// shapes add to what their parent found. The pointers are borrowed and hold only while the shape
// lives. An element of another kind is passed over.
void collect(const MShape& shape, std::vector<const MSimpleLineSegment*>& segments,
             std::vector<const MLabel*>& labels, std::vector<const MPointElement*>& dots)
{
    for (int i = 0; i < shape.count(); ++i) {
        const MGeometryElement* element = shape.elementAt(i);
        if (auto* segment = dynamic_cast<const MSimpleLineSegment*>(element))
            segments.push_back(segment);
        else if (auto* label = dynamic_cast<const MLabel*>(element))
            labels.push_back(label);
        else if (auto* dot = dynamic_cast<const MPointElement*>(element))
            dots.push_back(dot);
        else if (auto* inner = dynamic_cast<const MShape*>(element))
            collect(*inner, segments, labels, dots);
    }
}

// The drawing as a reader sees it: the angle between its two rays and its label texts.
struct Drawing
{
    // Stays at -1 when the shape has no readable angle. No asked measure comes near it, so a
    // comparison with the measure then fails.
    double degrees = -1;
    bool armOnAxis = false;
    QStringList labels;
    // Runs parallel to labels: entry i is the anchor of the text at index i.
    std::vector<MPoint> labelAnchors;
    int dotsAtVertex = 0;
};

// Reads the angle back from the drawn segments, not from anything the generator reports. It takes
// the vertex to be the origin (0, 0), which the dot count here and the label distances in the
// figure test both rely on.
Drawing readDrawing(const MShape& shape)
{
    std::vector<const MSimpleLineSegment*> segments;
    std::vector<const MLabel*> labels;
    std::vector<const MPointElement*> dots;
    collect(shape, segments, labels, dots);
    Drawing d;
    // Exactly two segments make an angle. Otherwise the early return leaves the labels and the dot
    // count empty too, so degrees is the field that tells whether the drawing was read.
    if (segments.size() != 2)
        return d;
    // Each vector runs from a segment's start to its end, so both rays have to be drawn outward
    // from the vertex. If one ran inward, an angle of 60 would read as 120.
    const MVector a(segments[0]->startPoint(), segments[0]->endPoint());
    const MVector b(segments[1]->startPoint(), segments[1]->endPoint());
    d.degrees = angleBetweenVectors(a, b);
    // A computed coordinate need not come out as exactly zero, hence the small tolerance instead
    // of a comparison with 0.
    auto onAxis = [](const MVector& v) { return std::fabs(v.x) < 1e-6 || std::fabs(v.y) < 1e-6; };
    d.armOnAxis = onAxis(a) || onAxis(b);
    for (const MLabel* label : labels) {
        d.labels << QString::fromUtf8(label->content().plainText().text()).trimmed();
        d.labelAnchors.push_back(label->anchor());
    }
    for (const MPointElement* dot : dots)
        d.dotsAtVertex += std::hypot(dot->location().x, dot->location().y) < 1e-6 ? 1 : 0;
    return d;
}

// Gives null unless the list holds exactly one item and that item exists. The shape is borrowed
// from the item, so callers keep the list in a local variable for as long as they read the
// drawing.
const MShape* shapeOf(const MMathList& list)
{
    return list.count() == 1 && list.itemAt(0) ? list.itemAt(0)->shape() : nullptr;
}

MMathList choiceOf(const MExpQuestion& question, int index)
{
    MMathList choice;
    question.getChoice(index, choice);
    return choice;
}

// The classes come in the order acute, obtuse, right, straight. All four have to be given, because
// they are read by position with no check of the list's length.
std::unique_ptr<MClassifyAnglesGenerator> setWith(int complexity, int format,
                                                  std::initializer_list<int> classes = {1, 1, 1, 1})
{
    auto set = std::make_unique<MClassifyAnglesGenerator>();
    const int* c = classes.begin();
    set->useAcute = c[0];
    set->useObtuse = c[1];
    set->useRight = c[2];
    set->useStraight = c[3];
    set->complexity = complexity;
    // The fields are set on the generator first and then copied to its dialog, so that both hold
    // the same options before the answer format is chosen.
    set->optionsToDialog();
    set->setAnswerFormat(format);
    return set;
}

// Makes one question and hands its ownership to the caller. The result is null both when no
// question was made and when it is not an MExpQuestion.
std::unique_ptr<MExpQuestion> madeQuestion(MClassifyAnglesGenerator& set)
{
    std::unique_ptr<MQuestion> made(set.makeQuestion());
    auto* question = dynamic_cast<MExpQuestion*>(made.get());
    // Ownership is given up only after the cast has succeeded. A question of another type stays
    // with the first pointer and is deleted there, and a matching one never has two owners.
    if (question)
        made.release();
    return std::unique_ptr<MExpQuestion>(question);
}

} // namespace

TEST(ClassifyAnglesTopic, SavesVersionOneAndSixOptionsWithPresetsLeavingTheQuestionType)
{
    // The values are the version, the question type, the four class flags and the kind. The
    // question type stays 1 in every row because the set is made for multiple choice and no preset
    // touches it.
    const struct
    {
        TopicStart start;
        std::initializer_list<qint32> bytes;
    } cases[] = {
        {TopicStart::Defaults, {1, 1, 1, 1, 1, 1, 0}},
        {TopicStart::Easy, {1, 1, 1, 1, 0, 0, 0}},
        {TopicStart::Medium, {1, 1, 1, 1, 1, 1, 1}},
        {TopicStart::Hard, {1, 1, 1, 1, 1, 1, 2}},
    };
    for (const auto& c : cases) {
        std::unique_ptr<MGenerator> set = makeTopicSet(kClass, c.start, MQuestion::MultipleChoice);
        ASSERT_NE(nullptr, set);
        EXPECT_EQ(topicInts(c.bytes), set->optionsData()) << topicStartName(c.start);
        // A fresh set starts with question type 0, so even the row of defaults differs from it in
        // one value, and the comparison shows that loading did something.
        std::unique_ptr<MGenerator> loaded = makeTopicSet(kClass);
        loadBytes(*loaded, savedBytes(*set));
        EXPECT_EQ(set->optionsData(), loaded->optionsData()) << topicStartName(c.start);
    }
    std::unique_ptr<MGenerator> future = makeTopicSet(kClass);
    // Each stored value differs from the default at its place: 1, 0, 0, 0, 0, 2 against 0, 1, 1,
    // 1, 1, 0. Had loading taken even one of them before it threw, the next check would show it.
    EXPECT_THROW(loadBytes(*future, savedTopicWith(kClass, topicInts({2, 1, 0, 0, 0, 0, 2}))),
                 MLoadingFutureVersionException);
    EXPECT_EQ(topicInts({1, 0, 1, 1, 1, 1, 0}), future->optionsData());
    std::unique_ptr<MGenerator> shortened = makeTopicSet(kClass);
    // Three values where seven are needed: the archive ends in the middle of the options, which is
    // reported as an archive error and not as a future version.
    EXPECT_THROW(loadBytes(*shortened, savedTopicWith(kClass, topicInts({1, 0, 1}))),
                 MArchiveException);
}

// A stored set may hold fewer than two classes or a kind no builder has: loading applies the
// dialog's rule and the ranges, so every question still draws from two classes at least.
TEST(ClassifyAnglesTopic, LoadedSetsKeepTwoClassesAndAKnownKind)
{
    // With no class stored, acute and obtuse are switched on. With one stored, acute joins it, or
    // obtuse if acute is the one. The row ending in 9 already has two classes, so only its kind
    // changes, to 2. Any nonzero flag counts as on, so -3 becomes 1.
    const struct
    {
        std::initializer_list<qint32> stored;
        std::initializer_list<qint32> normalised;
    } cases[] = {
        {{1, 0, 0, 0, 0, 0, 1}, {1, 0, 1, 1, 0, 0, 1}},
        {{1, 1, 0, 0, 0, 1, 0}, {1, 1, 1, 0, 0, 1, 0}},
        {{1, 0, 1, 0, 0, 0, 2}, {1, 0, 1, 1, 0, 0, 2}},
        {{1, 0, 0, 1, 0, 0, 0}, {1, 0, 1, 1, 0, 0, 0}},
        {{1, 0, 0, 0, 1, 1, 9}, {1, 0, 0, 0, 1, 1, 2}},
        {{1, 7, -3, 0, 0, 0, -4}, {1, 1, 1, 1, 0, 0, 0}},
        // A version below the first reads as the first.
        {{0, 1, 0, 0, 0, 1, 1}, {1, 1, 1, 0, 0, 1, 1}},
    };
    for (const auto& c : cases) {
        MClassifyAnglesGenerator set;
        loadBytes(set, savedTopicWith(kClass, topicInts(c.stored)));
        EXPECT_EQ(topicInts(c.normalised), set.optionsData());
        // Copies the dialog's options back over the set's. If loading had corrected the set alone,
        // the dialog would still hold other values and this call would bring them in.
        set.optionsFromDialog();
        EXPECT_EQ(topicInts(c.normalised), set.optionsData()) << "the dialog holds the same";
    }
    // With acute and obtuse alone, no right or straight angle is asked.
    MClassifyAnglesGenerator set;
    loadBytes(set, savedTopicWith(kClass, topicInts({1, 0, 0, 0, 0, 0, 1})));
    threadSrand(3);
    for (int i = 0; i < 40; ++i) {
        std::unique_ptr<MExpQuestion> question = madeQuestion(set);
        ASSERT_NE(nullptr, question);
        const int measure = question->idConst(1);
        EXPECT_TRUE(measure != 90 && measure != 180) << measure;
    }
}

TEST(ClassifyAnglesTopic, UncheckingClassesInTheDialogKeepsTwo)
{
    MClassifyAnglesGenerator set;
    MClassifyAnglesOptions* dialog = set.typedOptions();
    // Finds a check box by its object name and gives null when the dialog has none of that name.
    auto box = [dialog](const char* name) {
        return dialog->findChild<QCheckBox*>(QString::fromLatin1(name));
    };
    ASSERT_NE(nullptr, box("IDC_CHECK4"));
    // The set's options on the controls, as when the dialog opens.
    dialog->updateData(false);
    // The clicks below toggle, so their outcome depends on this starting state, in which the
    // classes are on.
    ASSERT_TRUE(box("IDC_CHECK2")->isChecked());
    EXPECT_EQ(QStringLiteral("Classifying Angles"), dialog->windowTitle());
    EXPECT_TRUE(dialog->findChild<QRadioButton*>(QStringLiteral("IDC_RADIO3")));
    // Only "Acute" left: "Obtuse" comes back.
    box("IDC_CHECK2")->click();
    box("IDC_CHECK3")->click();
    box("IDC_CHECK4")->click();
    EXPECT_TRUE(box("IDC_CHECK1")->isChecked());
    EXPECT_TRUE(box("IDC_CHECK2")->isChecked());
    EXPECT_FALSE(box("IDC_CHECK3")->isChecked());
    // Only "Right" left: "Acute" comes back.
    box("IDC_CHECK3")->click();
    box("IDC_CHECK2")->click();
    box("IDC_CHECK1")->click();
    EXPECT_TRUE(box("IDC_CHECK1")->isChecked());
    EXPECT_FALSE(box("IDC_CHECK2")->isChecked());
    EXPECT_TRUE(box("IDC_CHECK3")->isChecked());
    // The dialog's fields have followed the clicks although updateData was not called again.
    EXPECT_EQ(1, dialog->useAcute);
    EXPECT_EQ(1, dialog->useRight);
    EXPECT_EQ(0, dialog->useObtuse);
}

// The measure kind reads its measure; right and straight angles read 90° and 180°; the words
// are the four classes with the answer's once.
TEST(ClassifyAnglesTopic, MeasureKindStatesTheMeasureAndOffersTheFourClassWords)
{
    auto set = setWith(1, MQuestion::MultipleChoice);
    threadSrand(17);
    std::set<QString> seenWords;
    // Both start outside the range of measures, so if no acute or no obtuse angle were asked, the
    // limits checked after the loop would fail.
    int low = 1000, high = -1;
    for (int i = 0; i < 300; ++i) {
        std::unique_ptr<MExpQuestion> question = madeQuestion(*set);
        ASSERT_NE(nullptr, question);
        const MMathList statement = question->statement();
        ASSERT_EQ(2, statement.count());
        double value = 0;
        ASSERT_TRUE(statement.itemAt(0)->expression() &&
                    statement.itemAt(0)->expression()->evaluate(value));
        const int measure = int(value);
        EXPECT_EQ(measure, question->idConst(1));
        EXPECT_EQ(1, question->idConst(2));
        const QString answer = topicChoiceText(*question, question->answerIndex());
        // The boundaries belong to the special classes: 89 is acute, 90 right, 91 to 179 obtuse
        // and 180 straight.
        const char* expected = measure < 90 ? "acute" : measure == 90 ? "right"
                               : measure < 180                   ? "obtuse"
                                                                 : "straight";
        EXPECT_EQ(QLatin1String(expected), answer) << measure;
        // Right and straight angles are left out of the extremes. Otherwise one straight angle
        // would put high at 180 and hide obtuse angles that never get near 170.
        if (measure < 90)
            low = std::min(low, measure);
        else if (measure > 90 && measure < 180)
            high = std::max(high, measure);
        EXPECT_TRUE(measure >= 1 && measure <= 180) << measure;
        QStringList words;
        for (int c = 0; c < 4; ++c)
            words << topicChoiceText(*question, c);
        // The place of each word varies between questions, so the words are sorted first.
        // Comparing whole lists also catches a repeated word, which would push another one out.
        words.sort();
        EXPECT_EQ(QStringList({"acute", "obtuse", "right", "straight"}), words);
        EXPECT_EQ(4, question->maxChoices());
        EXPECT_EQ(400, question->spaceTrailing());
        seenWords.insert(answer);
    }
    EXPECT_EQ(4u, seenWords.size());
    EXPECT_LE(low, 10);
    EXPECT_GE(high, 170);
    EXPECT_EQ(CString("Angles: Classifying by Measure"), set->description());
    EXPECT_EQ(CString("Classify each angle as acute, obtuse, right, or straight."),
              set->topicDirections());

    // Fewer shown when the preference asks for fewer.
    const MPreferences saved = applicationPreferences();
    applicationPreferences().numChoices = 3;
    std::unique_ptr<MExpQuestion> three = madeQuestion(*set);
    // The preferences are shared by the whole program, so they are put back before the assertion.
    // A failing ASSERT leaves the test at once, and later tests would then run with three choices.
    applicationPreferences() = saved;
    ASSERT_NE(nullptr, three);
    EXPECT_EQ(3, three->numChoices());
}

// Appearance: an unlabelled drawing whose rays make the angle, one arm along an axis, measures
// 20..75 and 105..165; the identity is the measure and the kind, whatever the name.
TEST(ClassifyAnglesTopic, AppearanceDrawsTheAngleToScaleWithoutLabels)
{
    auto set = setWith(0, MQuestion::FreeResponse);
    threadSrand(5);
    for (int i = 0; i < 200; ++i) {
        std::unique_ptr<MExpQuestion> question = madeQuestion(*set);
        ASSERT_NE(nullptr, question);
        const MMathList statement = question->statement();
        const MShape* figure = shapeOf(statement);
        ASSERT_NE(nullptr, figure);
        const Drawing d = readDrawing(*figure);
        const int measure = question->idConst(1);
        EXPECT_NEAR(measure, d.degrees, 1e-6);
        // The gaps keep the classes apart to the eye: an angle of 88 degrees would look right and
        // one of 176 straight, and here the drawing is all the reader has.
        EXPECT_TRUE(measure == 90 || measure == 180 || (measure >= 20 && measure <= 75) ||
                    (measure >= 105 && measure <= 165))
            << measure;
        if (measure != 180) {
            EXPECT_TRUE(d.armOnAxis) << measure;
        }
        EXPECT_TRUE(d.labels.isEmpty());
        EXPECT_EQ(0, question->idConst(2));
        for (int k = 3; k < 7; ++k)
            EXPECT_EQ(0, question->idConst(k));
    }
    EXPECT_EQ(CString("Angles: Classifying by Appearance"), set->description());
}

// The figure builder: every measure drawn is the measure asked, in every naming form.
TEST(ClassifyAnglesTopic, AngleFigureHasItsMeasureAndItsNamesWhereTheyBelong)
{
    threadSrand(9);
    for (int measure = 1; measure <= 180; ++measure) {
        std::unique_ptr<MShape> lettered(
            MClassifyAnglesGenerator::makeAngleFigure(measure, CString("DEF")));
        const Drawing d = readDrawing(*lettered);
        EXPECT_NEAR(measure, d.degrees, 1e-6);
        // The labels come in drawing order, the two ends first and the vertex last, so the middle
        // letter of "DEF" stands at the end of the list.
        EXPECT_EQ(QStringList({"D", "F", "E"}), d.labels) << measure;
        // The two rays of a straight angle form one unbroken line, so only there does a dot have
        // to show where the vertex is.
        EXPECT_EQ(measure == 180 ? 1 : 0, d.dotsAtVertex) << measure;
    }
    // A straight angle: all three letters on one side of the line.
    std::unique_ptr<MShape> straight(
        MClassifyAnglesGenerator::makeAngleFigure(180, CString("PQR")));
    std::vector<const MSimpleLineSegment*> segments;
    std::vector<const MLabel*> labels;
    std::vector<const MPointElement*> dots;
    collect(*straight, segments, labels, dots);
    ASSERT_EQ(2u, segments.size());
    ASSERT_EQ(3u, labels.size());
    const MVector along(segments[0]->startPoint(), segments[0]->endPoint());
    int above = 0;
    for (const MLabel* label : labels) {
        const MVector to(MPoint(0, 0), label->anchor());
        // The sign of the cross product tells on which side of the line a label stands. With the
        // ray along (1, 0) and an anchor at (0, 50) it is 1 * 50 - 0 * 0 = 50, which counts as
        // above.
        above += along.x * to.y - along.y * to.x > 0 ? 1 : 0;
    }
    EXPECT_TRUE(above == 0 || above == 3);

    // A digit stands inside the angle, a lone letter at the vertex only.
    std::unique_ptr<MShape> digit(MClassifyAnglesGenerator::makeAngleFigure(60, CString("7")));
    const Drawing dd = readDrawing(*digit);
    ASSERT_EQ(QStringList({"7"}), dd.labels);
    std::unique_ptr<MShape> letter(MClassifyAnglesGenerator::makeAngleFigure(60, CString("K")));
    const Drawing dl = readDrawing(*letter);
    ASSERT_EQ(QStringList({"K"}), dl.labels);
    EXPECT_LT(std::hypot(dl.labelAnchors[0].x, dl.labelAnchors[0].y), 200);
    EXPECT_GT(std::hypot(dd.labelAnchors[0].x, dd.labelAnchors[0].y), 40);
}

// The sketch kind: the description names the angle; the answer is the drawing of that class
// with that name; straight angles always have three letters; five distinct drawings stand.
TEST(ClassifyAnglesTopic, SketchDescribesTheAngleAndOffersFiveDrawings)
{
    auto set = setWith(2, MQuestion::MultipleChoice);
    threadSrand(23);
    int oneCharacter = 0;
    for (int i = 0; i < 150; ++i) {
        std::unique_ptr<MExpQuestion> question = madeQuestion(*set);
        ASSERT_NE(nullptr, question);
        const MMathList statement = question->statement();
        ASSERT_EQ(2, statement.count());
        const QString words = QString::fromUtf8(statement.itemAt(0)->plainText()->text());
        const QString notation = QString::fromUtf8(statement.itemAt(1)->inputText().text());
        const int measure = question->idConst(1);
        // Cuts seven characters from the front of the notation and one from its end. With 11
        // characters, mid(7, 3) leaves a three-letter name; with 9, mid(7, 1) leaves a single
        // character.
        const QString name = notation.mid(7, notation.size() - 8);
        if (measure == 180) {
            EXPECT_EQ(QStringLiteral("a straight angle, "), words);
            EXPECT_EQ(3, name.size()) << notation;
        } else if (measure == 90) {
            EXPECT_EQ(QStringLiteral("a right angle, "), words);
        } else {
            EXPECT_EQ(measure < 90 ? QStringLiteral("an acute angle, ")
                                   : QStringLiteral("an obtuse angle, "),
                      words);
        }
        const MMathList answerList = choiceOf(*question, question->answerIndex());
        const MShape* answer = shapeOf(answerList);
        ASSERT_NE(nullptr, answer);
        EXPECT_NEAR(measure, readDrawing(*answer).degrees, 1e-6);
        EXPECT_TRUE(topicQuestionShapeFaults(*question, 432, MQuestion::MultipleChoice).isEmpty());
        EXPECT_EQ(400, question->spaceTrailing());
        // A straight angle is always named by three letters, so under a one-character name a
        // straight drawing could not be a fitting choice.
        if (name.size() == 1) {
            ++oneCharacter;
            for (int c = 0; c < MExpQuestion::kChoiceCount; ++c) {
                const MMathList choice = choiceOf(*question, c);
                const MShape* drawing = shapeOf(choice);
                ASSERT_NE(nullptr, drawing);
                EXPECT_LT(readDrawing(*drawing).degrees, 179.5) << "no straight drawing";
            }
        }
    }
    // Makes sure the check for one-character names really ran; without such questions it would
    // pass with nothing tested.
    EXPECT_GT(oneCharacter, 10);
    EXPECT_EQ(CString("Angles: Sketching from Description"), set->description());
    EXPECT_EQ(CString("Draw and label an angle to fit each description."), set->topicDirections());

    // Free response leaves room for the drawing: its height and 200 more.
    auto free = setWith(2, MQuestion::FreeResponse);
    std::unique_ptr<MExpQuestion> question = madeQuestion(*free);
    ASSERT_NE(nullptr, question);
    const MMathList answer = choiceOf(*question, question->answerIndex());
    // In multiple choice the space is a fixed 400, but here it grows with the drawing that answers
    // the question.
    EXPECT_EQ(answer.measure().height() + 200, question->spaceTrailing());
    EXPECT_EQ(question->spaceTrailing(), free->spaceTrailing());
}

TEST(ClassifyAnglesTopic, EveryOptionCombinationMakesQuestions)
{
    // Each bit of flags is one class, from acute in bit 0 to straight in bit 3, so 6 gives {0, 1,
    // 1, 0}. The values 0, 1, 2, 4 and 8 ask for fewer than two classes, and questions must come
    // out even then.
    for (int flags = 0; flags < 16; ++flags)
        for (int complexity = 0; complexity < 3; ++complexity)
            for (int format : {8, 9}) {
                auto set = setWith(complexity, format,
                                   {flags & 1, (flags >> 1) & 1, (flags >> 2) & 1, flags >> 3});
                threadSrand(quint32(flags * 7 + complexity));
                for (int i = 0; i < 3; ++i) {
                    std::unique_ptr<MQuestion> question(set->generateQuestion());
                    ASSERT_NE(nullptr, question) << flags << " " << complexity;
                    EXPECT_FALSE(question->hasInvalidPart());
                    EXPECT_EQ(format, question->answerFormat());
                    EXPECT_EQ(432, question->idConst(0));
                }
            }
    auto set = setWith(0, 8);
    // A format the topic does not offer is refused with 0 and the earlier choice stays. An
    // accepted one returns 1 and reaches the dialog's copy as well as the set's.
    EXPECT_EQ(0, set->setAnswerFormat(7));
    EXPECT_EQ(1, set->multipleChoice);
    EXPECT_EQ(1, set->setAnswerFormat(9));
    EXPECT_EQ(0, set->typedOptions()->multipleChoice);
}
