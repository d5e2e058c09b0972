#include "MQuadrilateralAnglesGenerator.h"

#include "FigureHelpers.h"
#include "MAttemptBudget.h"
#include "MExpQuestion.h"
#include "MExpression.h"
#include "MKite.h"
#include "MLabel.h"
#include "MMathObject.h"
#include "MParallelogram.h"
#include "MPolygon.h"
#include "MRectangle.h"
#include "MRhombus.h"
#include "MSquare.h"
#include "MVerticalList.h"
#include "NotationBuilders.h"
#include "NumericHelpers.h"
#include "OrderingHelpers.h"
#include "RandomLettersAndValues.h"
#include "RandomNumbers.h"
#include "RandomPointNames.h"
#include "RandomQuadrilaterals.h"
#include "RandomTriangles.h"
#include "ThreadShuffle.h"
#include "TopicQuestions.h"
#include "ValueMathLists.h"

#include <utility>

M_IMPLEMENT_SERIAL(MQuadrilateralAnglesGenerator, "CObject", 1)

namespace {

const double kSize = 1600;
const int kLetterPoints = 9;
const int kLetterDistance = 30;
const double kUnknownRadius = 50;
const int kUnknownPlacement = MLabel::Centred;
const int kCoefficientRange = 15;
// x is kept for this many attempts before a new one is drawn.
const int kAttemptsPerX = 10;

int roundedTenths(double value)
{
    return roundToInt(value * 10);
}

} // namespace

MQuadrilateralAnglesGenerator::MQuadrilateralAnglesGenerator()
{
    m_current = *this;
}

MQuadrilateralAnglesGenerator::~MQuadrilateralAnglesGenerator() = default;

MQuestion* MQuadrilateralAnglesGenerator::makeQuestion()
{
    if (!options)
        return nullptr;
    m_current = *options;
    clampTopicValues<MQuadrilateralAnglesValues>(m_current);
    MAttemptBudget budget;
    resetQuestionState();
    MMathList statement;
    MMathList answer;
    qint32 ids[6] = {};
    if (!makeProblem(statement, answer, ids, budget))
        return nullptr;
    std::unique_ptr<MExpQuestion> question =
        startTopicQuestion(*this, m_current.multipleChoice, kTopicCode, ids);
    setDirectionsAndDescription(*question);
    setStatementAndAnswer(*question, std::move(statement), answer);
    int next = 1;
    dealDeferredChoices(next, question.get(), InOrder, 0);
    const auto wrongChoice = [this](MMathList& candidate) { return makeWrongAnswer(candidate); };
    if (!fillChoicesByLoop(*question, next, wrongChoice, budget))
        return nullptr;
    return finishTopicQuestion(*this, std::move(question));
}

void MQuadrilateralAnglesGenerator::setDirectionsAndDescription(MExpQuestion& question)
{
    static const char* const directions[] = {"Find the measure of each angle indicated.",
                                             "Solve for [x].",
                                             "Find the measure of each angle indicated."};
    static const char* const descriptions[] = {"Quadrilateral Angles: Numeric",
                                               "Quadrilateral Angles: Solve for x",
                                               "Quadrilateral Angles: Solve for x, then angle"};
    const int c = m_current.complexity;
    if (c < 0 || c > 2)
        return;
    setTopicDirections(CString(directions[c]));
    setDescription(CString(descriptions[c]));
    CString prompt(directions[c]);
    prompt.stripTrailing(". ");
    question.setPrompt((prompt + ": ").text());
}

bool MQuadrilateralAnglesGenerator::makeProblem(MMathList& statement, MMathList& answer,
                                                qint32 ids[6], MAttemptBudget& budget)
{
    m_letters = randomLetterRun(4, CString("OI"));
    m_figure.reset();
    bool made = false;
    for (int attempt = 1; !made && budget.spend(); ++attempt) {
        m_figure.reset();
        m_asked = MMathList();
        m_askedMeasure = 0;
        if (attempt % kAttemptsPerX == 1)
            m_x = randomIntCentred(0, 12);
        buildQuadrilateral();
        made = m_figure && labelAngles() && !m_figure->crosses(0, false);
    }
    if (!made)
        return false;
    ids[0] = m_current.complexity;
    ids[1] = m_current.complexity == 1 ? m_x : roundedTenths(m_askedMeasure);
    int angles[3] = {roundedTenths(m_figure->angle(1)), roundedTenths(m_figure->angle(2)),
                     roundedTenths(m_figure->angle(3))};
    orderTriple(angles[0], angles[1], angles[2]);
    ids[2] = angles[0];
    ids[3] = angles[1];
    ids[4] = angles[2];
    ids[5] = 0;
    statement = makeStatement();
    answer = makeAnswer();
    return true;
}

void MQuadrilateralAnglesGenerator::buildQuadrilateral()
{
    const int kind = m_current.complexity == 2 ? 0 : weightedPick7(40, 15, 15, 10, 10, 5);
    MPolygon* figure = nullptr;
    switch (kind) {
    case 1:
        figure = randomKite(30, 120, 800, 1600);
        break;
    case 2:
        figure = randomTrapezoid(30, 120, 800, 2000);
        break;
    case 3:
        figure = randomParallelogram(30, 120, 800, 2000);
        break;
    case 4:
        figure = randomRhombus(30, 120, 800, 2000);
        break;
    case 5:
        figure = randomRectangle(800, 1600, 100, CString());
        break;
    case 6:
        figure = randomSquare(800, 1600, 100, CString());
        break;
    default:
        figure = randomQuadrilateral(30, 120, 800, 1600);
        break;
    }
    m_figure.reset(figure);
    if (!m_figure || m_figure->sideCount() != 4) {
        m_figure.reset();
        return;
    }
    m_figure->alignRandomSide(30);
    m_figure->scaleToWidth(kSize);
    m_figure->shrinkToFit(0, kSize, kSize);
}

bool MQuadrilateralAnglesGenerator::labelAngles()
{
    m_figure->labelVerticesWithLetters(m_letters, "", kLetterPoints, kLetterDistance);
    switch (m_current.complexity) {
    case 1:
        return labelWithExpressions(percentChanceMissed(80) ? 2 : 1);
    case 2: {
        const int expressions = weightedPick3(70, 20) + 2;
        if (!labelWithExpressions(expressions))
            return false;
        const int vertex = randomInt(5 - expressions, 4);
        m_asked = makeAngleNotation(m_letters.charAt(vertex - 1), true);
        m_askedMeasure = m_figure->angle(vertex);
        return true;
    }
    default: {
        int order[4] = {1, 2, 3, 4};
        shuffleIntsOnThread(order, 4);
        for (int i = 0; i < 3; ++i)
            m_figure->addAngleMeasure(order[i], 0, 1, true);
        const MLabel unknown(CString(" ? "), MPoint(0, 0), kUnknownPlacement, CString());
        m_figure->labelAngle(order[3], unknown, 0, kUnknownRadius, MLabel::ModeInAngle, false);
        m_askedMeasure = m_figure->angle(order[3]);
        return true;
    }
    }
}

bool MQuadrilateralAnglesGenerator::labelWithExpressions(int expressions)
{
    // Positions 1 .. 4 - expressions stay numbers.
    int keep[3] = {0, 0, 0};
    for (int i = 0; i < 4 - expressions && i < 3; ++i)
        keep[i] = i + 1;
    return m_figure->addAngleExpressionLabels(1, 2, 3, 4, MExpression("x"), m_x, kCoefficientRange,
                                              MExpression("A+B+C+D-360"), 0, 0, 0, 0, 1, keep[0],
                                              keep[1], keep[2]);
}

MMathList MQuadrilateralAnglesGenerator::makeStatement()
{
    MVerticalList lines;
    if (m_asked.count() > 0) {
        lines.addLine(m_asked);
        lines.addLine(MMathList(MMathObject(CString(" "))));
    }
    const MShape figure(*m_figure);
    m_figure.reset();
    lines.addLine(MMathList(MMathObject(figure)));
    return MMathList(MMathObject(std::move(lines)));
}

MMathList MQuadrilateralAnglesGenerator::makeAnswer() const
{
    if (m_current.complexity == 1)
        return MMathList(MMathObject(MExpression(m_x)));
    return makeNumberMathList(double(roundToInt(m_askedMeasure)), true, 12);
}

bool MQuadrilateralAnglesGenerator::makeWrongAnswer(MMathList& choice) const
{
    if (m_current.complexity == 1) {
        choice = MMathList(MMathObject(MExpression(randomIntCentred(0, 12))));
        return true;
    }
    double a = randomInt(30, 120);
    if (percentChance(80))
        a = roundToMultiple(a, percentChance(65) ? 5.0 : 2.0);
    choice = makeNumberMathList(a, true, 12);
    return true;
}
