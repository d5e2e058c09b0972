// The topic check over a few seeds of every checked topic, so each build runs it.
#include "FigureLayoutCheck.h"
#include "TopicChecks.h"
#include "TopicSheet.h"
#include "TopicTestSupport.h"

#include "BuiltTopicClasses.h"
#include "CPtrList.h"
#include "CRuntimeClass.h"
#include "MEquation.h"
#include "MExpQuestion.h"
#include "MExpression.h"
#include "MGenerator.h"
#include "MLabel.h"
#include "MLineSegment.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MPointElement.h"
#include "MQueryOptions.h"
#include "MShape.h"
#include "PlaneFigureHelpers.h"
#include "MSolutionSet.h"
#include "NotationBuilders.h"
#include "RandomNumbers.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <memory>

namespace {

const int kSeedsInTests = 6;

class TopicCheckTest : public ::testing::TestWithParam<QString>
{
};

// The label crossings the checked seeds are known to show, by class and kind, until the topics'
// figures are mended: each mend takes its rows out, and a crossing of any other class or kind
// fails like every other fault.
bool isKnownCrossing(const QString& className, const QString& fault)
{
    static const std::set<std::pair<QString, QString>> known = {};
    for (const char* kind : {kLabelCrossedByLine, kPlottedOverTickNumber, kGridThroughTickNumber,
                             kLabelOnGridLine}) {
        if (fault.contains(QStringLiteral(": %1: ").arg(QLatin1String(kind))))
            return known.count({className, QLatin1String(kind)}) > 0;
    }
    return false;
}

TEST_P(TopicCheckTest, EveryQuestionChecksOut)
{
    struct Crossings
    {
        Crossings() { setLabelCrossingsChecked(true); }
        ~Crossings() { setLabelCrossingsChecked(false); }
    } crossings;
    const TopicCheckReport report = checkTopic(GetParam(), kSeedsInTests);
    // A preset class runs from its own options; a chapter class from each of its three presets.
    bool presetClass = false;
    for (const char* name : builtPresetClasses())
        presetClass = presetClass || GetParam() == QLatin1String(name);
    EXPECT_EQ(report.questions, (presetClass ? 1 : 3) * 2 * kSeedsInTests);
    QStringList faults;
    for (const QString& fault : report.faults) {
        if (!isKnownCrossing(GetParam(), fault))
            faults << fault;
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Topics, TopicCheckTest,
                         ::testing::ValuesIn([] {
                             const QStringList classes = checkedTopicClasses();
                             return std::vector<QString>(classes.begin(), classes.end());
                         }()),
                         [](const ::testing::TestParamInfo<QString>& info) {
                             return info.param.toStdString();
                         });

TEST(TopicCheckTest, UnknownClassIsOneFault)
{
    const TopicCheckReport report = checkTopic(QStringLiteral("MNoSuchGenerator"), 3);
    EXPECT_EQ(report.questions, 0);
    EXPECT_EQ(report.faults.size(), 1);
}

// A real question of the class in multiple choice, and its set.
struct Made
{
    std::unique_ptr<MGenerator> set;
    std::unique_ptr<MExpQuestion> question;
};

Made made(const char* className, quint32 seed)
{
    Made m;
    m.set = makeTopicSet(className, TopicStart::Medium, MQuestion::MultipleChoice);
    m.question = std::move(makeTopicQuestions(*m.set, 1, seed).front());
    m.question->setNoneOfTheseIndex(-1);
    return m;
}

QStringList faultsOf(const char* className, const Made& m)
{
    return checkMadeQuestion(QString::fromLatin1(className), *m.question, *m.set, 8,
                             QStringLiteral("case"));
}

bool mentions(const QStringList& faults, const char* text)
{
    return faults.join(QLatin1Char('\n')).contains(QLatin1String(text));
}

// The check bites: each doctored question is reported, the genuine one is not.
TEST(TopicCheckTest, WrongAnswersAndUnsimplifiedRadicalsAreReported)
{
    Made m = made("MSimplifyRadicalGenerator", 4);
    ASSERT_TRUE(faultsOf("MSimplifyRadicalGenerator", m).isEmpty());
    const int answer = m.question->answerIndex();

    MExpression unsimplified;
    makeSquareRoot(unsimplified, MExpression(8));
    Made wrongValue = made("MSimplifyRadicalGenerator", 4);
    wrongValue.question->setChoice(answer, MMathObject(unsimplified), 1);
    EXPECT_TRUE(mentions(faultsOf("MSimplifyRadicalGenerator", wrongValue), "the answer is wrong"));

    // The statement itself made the answer: right value, but not simplified.
    Made sameValue = made("MSimplifyRadicalGenerator", 4);
    MMathList statement = sameValue.question->statement();
    sameValue.question->setChoice(answer, statement, 1);
    const QStringList faults = faultsOf("MSimplifyRadicalGenerator", sameValue);
    EXPECT_FALSE(mentions(faults, "the answer is wrong"));
    EXPECT_TRUE(mentions(faults, "square-free") || mentions(faults, "repeats"))
        << faults.join(QLatin1Char('\n')).toStdString();
}

TEST(TopicCheckTest, EquationAnswersMustBalanceAndNoneOfTheseFollowsTheAnswer)
{
    Made m = made("MMultiStepEquationsGenerator", 2);
    ASSERT_TRUE(faultsOf("MMultiStepEquationsGenerator", m).isEmpty());
    const int answer = m.question->answerIndex();

    // "None of these" over the answer is right; over a wrong choice it is wrong and the answer
    // still shows.
    m.question->setNoneOfTheseIndex(answer);
    EXPECT_TRUE(faultsOf("MMultiStepEquationsGenerator", m).isEmpty());
    m.question->setNoneOfTheseIndex(answer == 0 ? 1 : 0);
    EXPECT_TRUE(faultsOf("MMultiStepEquationsGenerator", m).isEmpty());
    m.question->setNoneOfTheseIndex(-1);

    MSolutionSet wrong;
    wrong.addSolution(MExpression(123457));
    m.question->setChoice(answer, MMathObject(wrong), 1);
    EXPECT_TRUE(mentions(faultsOf("MMultiStepEquationsGenerator", m), "the answer is wrong"));
}

TEST(TopicCheckTest, SegmentsDrawnOffTheirLengthAreReported)
{
    Made m = made("MMeasuringLengthGenerator", 3);
    ASSERT_TRUE(faultsOf("MMeasuringLengthGenerator", m).isEmpty());
    // Millimetres to the nearest millimetre: a segment 0.4 mm longer than stated still rounds to
    // the stated length, but is off by more than a quarter of a step.
    MMathList answer;
    m.question->getChoice(m.question->answerIndex(), answer);
    double stated = 0;
    ASSERT_TRUE(answer.itemAt(0)->expression()->evaluate(stated));
    MLineSegment longer(0.0, 0.0, (stated + 0.4) * 144 / 2.54, 0.0, CString());
    m.question->setStatement(MMathList(MMathObject(static_cast<const MShape&>(longer))));
    const QStringList faults = faultsOf("MMeasuringLengthGenerator", m);
    EXPECT_TRUE(mentions(faults, "drawn")) << faults.join(QLatin1Char('\n')).toStdString();
}

// Classifying angles: a measure of another class, a description naming the drawing's letters in
// another order, and a drawing of another class are each reported.
TEST(TopicCheckTest, AnglesOfAnotherClassOrNameAreReported)
{
    const char* topic = "MClassifyAnglesGenerator";
    Made byMeasure = made(topic, 2);
    ASSERT_TRUE(faultsOf(topic, byMeasure).isEmpty());
    const int measure = byMeasure.question->idConst(1);
    byMeasure.question->setStatement(makeIntegerMathList(measure == 90 ? 45 : 90, true, 12));
    EXPECT_TRUE(mentions(faultsOf(topic, byMeasure), "the answer is wrong"));

    for (quint32 seed = 1; seed < 40; ++seed) {
        Made sketch;
        sketch.set = makeTopicSet(topic, TopicStart::Hard, MQuestion::MultipleChoice);
        sketch.question = std::move(makeTopicQuestions(*sketch.set, 1, seed).front());
        sketch.question->setNoneOfTheseIndex(-1);
        ASSERT_TRUE(faultsOf(topic, sketch).isEmpty()) << seed;
        const MMathList statement = sketch.question->statement();
        const QString notation = QString::fromUtf8(statement.itemAt(1)->inputText().text());
        const QString name = notation.mid(7, notation.size() - 8);
        if (name.size() != 3)
            continue;
        // The vertex letter moved to an end: the drawing no longer names this angle.
        MMathList renamed(*statement.itemAt(0));
        const QString turned = name.mid(1) + name.left(1);
        renamed.append(makeAngleNotation(CString(turned.toLatin1().constData()), false));
        sketch.question->setStatement(renamed);
        EXPECT_TRUE(mentions(faultsOf(topic, sketch), "the answer is wrong")) << seed;
        // Described as another class than the one drawn.
        const QString words = QString::fromUtf8(statement.itemAt(0)->plainText()->text());
        const bool right = words.contains(QLatin1String("right"));
        MMathList reclassed(MMathObject(right ? "an acute angle, " : "a right angle, "));
        reclassed.append(*statement.itemAt(1));
        sketch.question->setStatement(reclassed);
        EXPECT_TRUE(mentions(faultsOf(topic, sketch), "the answer is wrong")) << seed;
        return;
    }
    FAIL() << "no three-letter sketch among the seeds";
}

// A number naming a sketched angle stands inside the wedge as drawn, clear of both arms, even
// when the drawing was turned off the axes after it was built; a number moved onto an arm is
// reported.
TEST(TopicCheckTest, SketchNumbersStandClearOfTheArms)
{
    const char* topic = "MClassifyAnglesGenerator";
    // Seeds whose digit-named drawings were turned by their measure.
    for (quint32 seed : {26u, 94u, 133u}) {
        Made sketch;
        sketch.set = makeTopicSet(topic, TopicStart::Hard, MQuestion::MultipleChoice);
        sketch.question = std::move(makeTopicQuestions(*sketch.set, 1, seed).front());
        sketch.question->setNoneOfTheseIndex(-1);
        EXPECT_TRUE(faultsOf(topic, sketch).isEmpty())
            << seed << ": " << faultsOf(topic, sketch).join(QLatin1Char('\n')).toStdString();
    }

    for (quint32 seed = 1; seed < 60; ++seed) {
        Made sketch;
        sketch.set = makeTopicSet(topic, TopicStart::Hard, MQuestion::MultipleChoice);
        sketch.question = std::move(makeTopicQuestions(*sketch.set, 1, seed).front());
        sketch.question->setNoneOfTheseIndex(-1);
        const int answer = sketch.question->answerIndex();
        MMathList drawing;
        sketch.question->getChoice(answer, drawing);
        MShape* figure = drawing.count() == 1 ? drawing.itemAt(0)->shape() : nullptr;
        CPtrList labels;
        if (figure)
            figure->collectLabels(labels);
        if (labels.count() != 1)
            continue;
        auto* number = static_cast<MLabel*>(labels.first());
        if (!std::isdigit(static_cast<unsigned char>(number->content().plainText().text()[0])))
            continue;
        // The number put on the vertex: its box now meets both arms.
        number->setAnchor(MPoint(0, 0));
        sketch.question->setChoice(answer, drawing, 1);
        EXPECT_TRUE(mentions(faultsOf(topic, sketch), "crosses an arm"))
            << faultsOf(topic, sketch).join(QLatin1Char('\n')).toStdString();
        return;
    }
    FAIL() << "no digit-named sketch among the seeds";
}

// The measure revealed in a narrow angle stands clear of both arms: the Easy seeds below draw
// 10 and 15 degrees, where beside the arc it would cross them.
TEST(TopicCheckTest, RevealedMeasureOfANarrowAngleStandsClearOfTheArms)
{
    const char* topic = "MAngleMeasureGenerator";
    for (quint32 seed : {2u, 23u, 152u}) {
        Made m;
        m.set = makeTopicSet(topic, TopicStart::Easy, MQuestion::MultipleChoice);
        m.question = std::move(makeTopicQuestions(*m.set, 1, seed).front());
        m.question->setNoneOfTheseIndex(-1);
        EXPECT_LE(m.question->idConst(2), 20) << seed;
        EXPECT_TRUE(faultsOf(topic, m).isEmpty())
            << seed << ": " << faultsOf(topic, m).join(QLatin1Char('\n')).toStdString();
    }
}

// The review sheet: a PDF of the topic's questions and key; a class that is no topic writes none.
TEST(TopicCheckTest, ReviewSheetIsWrittenForATopicOnly)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("sheet.pdf"));
    QString fault;
    ASSERT_TRUE(writeTopicSheet(QStringLiteral("MClassifyAnglesGenerator"), path, 2, fault))
        << fault.toStdString();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    // Six sets of figures and words: more than one page.
    EXPECT_GE(bytes.count("/Type /Page\n"), 2);
    const QString missing = dir.filePath(QStringLiteral("none.pdf"));
    EXPECT_FALSE(writeTopicSheet(QStringLiteral("MNoSuchGenerator"), missing, 2, fault));
    EXPECT_FALSE(fault.isEmpty());
    EXPECT_FALSE(QFile::exists(missing));
}

// A preset class's sheet shows the preset's own questions in both formats, not the chapter's
// three presets under its name.
TEST(TopicCheckTest, ReviewSheetOfAPresetKeepsItsOwnOptions)
{
    const QString className = QStringLiteral("MMeasuringAnglesGenerator");
    QString fault;
    const auto sets = makeTopicSheetSets(className, 2, fault);
    ASSERT_EQ(sets.size(), 2u) << fault.toStdString();
    int number = 1;
    for (size_t i = 0; i < sets.size(); ++i) {
        EXPECT_EQ(sets[i]->answerFormat(), i == 0 ? 8 : 9);
        // Measuring only: the chapter's hardest preset would ask for drawing.
        EXPECT_EQ(sets[i]->topicDirections(),
                  "Find the measure of each angle to the nearest degree.");
        EXPECT_EQ(sets[i]->questionCount(), 6);
        EXPECT_EQ(sets[i]->startNumber(), number);
        number += sets[i]->questionCount();
    }
}

// Drawing: a choice drawn off the stated measure, or a revealed ray off it, is reported.
// Measuring: an angle drawn more than half a degree off the stated answer, or a revealed answer
// without its label, is reported.
TEST(TopicCheckTest, AnglesDrawnOffTheirMeasureAreReported)
{
    const char* topic = "MAngleMeasureGenerator";
    Made drawing = made(topic, 5);
    ASSERT_TRUE(faultsOf(topic, drawing).isEmpty());
    const int stated = drawing.question->idConst(2);
    drawing.question->setChoice(drawing.question->answerIndex(),
                                MMathObject(makeAngleShape(stated + 1, 1000, "Answer")), 1);
    EXPECT_TRUE(mentions(faultsOf(topic, drawing), "the answer is wrong"));

    Made revealed = made(topic, 5);
    revealed.question->setAnswerShape(makeAngleShape(stated + 2, 2160, CString()));
    EXPECT_TRUE(mentions(faultsOf(topic, revealed), "revealed ray"));

    for (double off : {3.0, 0.6, 0.0}) {
        Made measuring;
        measuring.set = makeTopicSet(topic, TopicStart::Easy, MQuestion::MultipleChoice);
        measuring.question = std::move(makeTopicQuestions(*measuring.set, 1, 5).front());
        measuring.question->setNoneOfTheseIndex(-1);
        ASSERT_TRUE(faultsOf(topic, measuring).isEmpty());
        if (off == 0)
            measuring.question->setAnswerShape(MShape());
        else
            measuring.question->setWorkShape(
                makeAngleShape(measuring.question->idConst(2) + off, 2880, CString()));
        const QStringList faults = faultsOf(topic, measuring);
        EXPECT_TRUE(mentions(faults, off == 0 ? "revealed label" : "the answer is wrong"))
            << faults.join(QLatin1Char('\n')).toStdString();
    }
}

// A point question whose point is moved through the vertex to the other side: an interior
// point then lies outside the angle, and the stated word no longer fits the figure.
TEST(TopicCheckTest, NamesAndPointsAreJudgedFromTheDrawnFigure)
{
    const char* const className = "MNamingAnglesGenerator";
    // Four names: a right name (from a later position) in the answer's place is reported.
    quint32 seed = 2;
    Made m = made(className, seed);
    while (m.question->answerIndex() == 4 && seed < 20)
        m = made(className, ++seed);
    ASSERT_LT(m.question->answerIndex(), 4);
    ASSERT_TRUE(faultsOf(className, m).isEmpty());
    MMathList right;
    m.question->getChoice(4, right);
    ASSERT_EQ(1, m.question->setChoice(m.question->answerIndex(), right, 1));
    EXPECT_TRUE(mentions(faultsOf(className, m), "the answer is wrong"));

    bool moved = false;
    for (quint32 seed = 1; seed <= 30 && !moved; ++seed) {
        Made p;
        p.set = makeTopicSet("MNamingAnglesExtGenerator", TopicStart::Defaults,
                             MQuestion::MultipleChoice);
        p.question = std::move(makeTopicQuestions(*p.set, 1, seed).front());
        p.question->setNoneOfTheseIndex(-1);
        MMathList answer;
        p.question->getChoice(p.question->answerIndex(), answer);
        if (QString::fromUtf8(answer.plainText().text()) != QLatin1String("Interior"))
            continue;
        ASSERT_TRUE(faultsOf(className, p).isEmpty());
        MMathList statement = p.question->statement();
        MShape* figure = statement.itemAt(0)->shape();
        for (int i = 0; i < figure->count(); ++i) {
            if (auto* dot = dynamic_cast<MPointElement*>(figure->elementAt(i))) {
                dot->setLocation(MPoint(-dot->location().x, -dot->location().y));
                moved = true;
            }
        }
        p.question->setStatement(statement);
        EXPECT_TRUE(mentions(faultsOf(className, p), "the answer is wrong"));
    }
    EXPECT_TRUE(moved);
}

} // namespace
