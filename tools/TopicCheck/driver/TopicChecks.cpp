/*
 * Makes questions for a named topic class and judges them by an answer worked out from the
 * question itself. A class name is resolved to an entry of one static table, which gives the
 * expected topic code and a factory for the matching check. The check first reads the question,
 * then judges the stored answer and, for multiple choice, the choices. checkTopic drives this over
 * presets, answer formats and seeds, while checkMadeQuestion runs the same judgement on a question
 * made elsewhere. Faults are gathered as text lines rather than thrown, so one run can report
 * many. During a checkTopic run the shared application preferences are changed and then put back.
 */
#include "TopicChecks.h"

#include "AngleAdditionCheck.h"
#include "AngleMeasureCheck.h"
#include "ClassifyAnglesCheck.h"
#include "MeasuringLengthCheck.h"
#include "MultiStepEquationsCheck.h"
#include "NamingAnglesCheck.h"
#include "ShownText.h"
#include "StatementAdapters.h"
#include "StatementCheck.h"
#include "AngleBisectorsCheck.h"
#include "AngleRelationshipsCheck.h"
#include "ApplicationDocument.h"
#include "ApplicationPreferences.h"
#include "ArcSectorCheck.h"
#include "ArcsCentralAnglesCheck.h"
#include "ArcsChordsCheck.h"
#include "AreaRegularPolygonsCheck.h"
#include "AreasCheck.h"
#include "BuiltTopicClasses.h"
#include "CPtrList.h"
#include "CRuntimeClass.h"
#include "CircleSegmentsCheck.h"
#include "CirclesCheck.h"
#include "ClassifyingTrianglesCheck.h"
#include "CombinationsCheck.h"
#include "CombinatoricsProbabilityCheck.h"
#include "CombinatoricsWordProblemsCheck.h"
#include "CongruenceAndTrianglesCheck.h"
#include "ConstructionCheck.h"
#include "EquationsCircleCheck.h"
#include "ExteriorAngleTheoremCheck.h"
#include "FigureLayoutCheck.h"
#include "FindSideTrigCheck.h"
#include "FindTrigRatiosCheck.h"
#include "Fonts.h"
#include "GeometricDiagramsCheck.h"
#include "GraphLineCheck.h"
#include "IdentifyQuadrilateralsCheck.h"
#include "IndependenceWordProblemsCheck.h"
#include "InequalitiesOneTriangleCheck.h"
#include "InscribedAnglesCheck.h"
#include "InverseTrigCheck.h"
#include "IsoscelesEquilateralCheck.h"
#include "MDocument.h"
#include "MEquation.h"
#include "MExpQuestion.h"
#include "MExpression.h"
#include "MFixedAnswerFormat.h"
#include "MGenerator.h"
#include "MLabel.h"
#include "MLayoutCursor.h"
#include "MLineSegment.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MPointElement.h"
#include "MPolyLine.h"
#include "MPreferences.h"
#include "MPresetGenerator.h"
#include "MQueryOptions.h"
#include "MShape.h"
#include "MSimpleArc.h"
#include "MSimpleEllipse.h"
#include "MSimpleLineSegment.h"
#include "MSolutionSet.h"
#include "MVector.h"
#include "MVerticalList.h"
#include "MidpointDistanceCheck.h"
#include "MidsegmentCheck.h"
#include "MultistepPythagoreanCheck.h"
#include "MultistepSpecialRightTrianglesCheck.h"
#include "MultistepTrigCheck.h"
#include "NetsOfSolidsCheck.h"
#include "MutuallyExclusiveWordProblemsCheck.h"
#include "NameArcsCentralAnglesCheck.h"
#include "NumericHelpers.h"
#include "ParallelLinesCheck.h"
#include "ParallelogramPropertiesCheck.h"
#include "PermutationsCheck.h"
#include "PlottingPointsCheck.h"
#include "PolygonBasicsCheck.h"
#include "PropertiesCircleCheck.h"
#include "ProportionalPartsCheck.h"
#include "ProportionsCheck.h"
#include "PythagoreanTheoremCheck.h"
#include "QuadrilateralAnglesCheck.h"
#include "RadicalValueCheck.h"
#include "RandomNumbers.h"
#include "RightTriangleSimilarityCheck.h"
#include "SampleSpaceCheck.h"
#include "SecantTangentAnglesCheck.h"
#include "SegmentAdditionCheck.h"
#include "SimilarPolygonsCheck.h"
#include "SimilarSolidsCheck.h"
#include "SimilarTrianglesCheck.h"
#include "SlopeCheck.h"
#include "SolidsCheck.h"
#include "SpecialTrianglesCheck.h"
#include "TangentsCheck.h"
#include "TransformationsCheck.h"
#include "TrapezoidsCheck.h"
#include "TriangleAngleSumCheck.h"
#include "TriangleCentroidCheck.h"
#include "TriangleCongruenceCheck.h"
#include "TriangleInequalityCheck.h"
#include "TriangleMediansCheck.h"
#include "TrigonometryAreaCheck.h"
#include "TwoEventProbabilityCheck.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <optional>

#include <QRect>
#include <QRegularExpression>

using namespace ShownText;

namespace {

// The check of each topic, with the topic code its questions carry.
struct TopicEntry
{
    // Compared with the resolved chapter class name in topicEntryOf. It points at a string
    // literal, so the entry owns nothing and needs no cleanup.
    const char* className;
    // Must equal idConst(0) of a made question, otherwise checkQuestion reports the code it found.
    int topicCode;
    // Called once per question, so what a check has read from one question does not carry over
    // into the next.
    std::function<std::unique_ptr<StatementCheck>()> make;
};

// The table is built on the first call and lives until the program ends. It is const and cannot
// reallocate, which is why topicEntryOf may hand out plain pointers to its entries.
const std::vector<TopicEntry>& topics()
{
    // Several classes may share one check type: the four radical classes all use RadicalValueCheck
    // and the eight construction classes all use ConstructionCheck, told apart here by their topic
    // codes. A plain make function is stored directly where one exists; a lambda wraps the rest,
    // and is also where a constructor argument such as Midpoint or Distance is fixed. A new topic
    // needs a row here, or its questions are answered with a "no topic check" fault.
    static const std::vector<TopicEntry> list = {
        {"MMultiStepEquationsGenerator", 467, makeMultiStepEquationsCheck},
        {"MSimplifyRadicalGenerator", 447,
         [] { return std::make_unique<OwnStatementCheck<RadicalValueCheck>>(); }},
        {"MAddRadicalsGenerator", 448,
         [] { return std::make_unique<OwnStatementCheck<RadicalValueCheck>>(); }},
        {"MMultiplyRadicalsGenerator", 449,
         [] { return std::make_unique<OwnStatementCheck<RadicalValueCheck>>(); }},
        {"MDivideRadicalsGenerator", 450,
         [] { return std::make_unique<OwnStatementCheck<RadicalValueCheck>>(); }},
        {"MMeasuringLengthGenerator", 422, makeMeasuringLengthCheck},
        {"MSegmentAdditionGenerator", 476, [] { return std::make_unique<SegmentCheck>(); }},
        {"MAngleAdditionGenerator", 433, makeAngleAdditionCheck},
        {"MNamingAnglesGenerator", 431, makeNamingAnglesCheck},
        {"MClassifyAnglesGenerator", 432, makeClassifyAnglesCheck},
        {"MAngleRelationshipsGenerator", 446,
         [] { return std::make_unique<OwnStatementCheck<AngleRelationshipsCheck>>(); }},
        {"MAngleMeasureGenerator", 445, makeAngleMeasureCheck},
        {"MGeometricDiagramsGenerator", 440,
         [] { return std::make_unique<OwnStatementCheck<GeometricDiagramsCheck>>(); }},
        {"MParallelLinesGenerator", 441,
         [] { return std::make_unique<OwnStatementCheck<ParallelLinesCheck>>(); }},
        {"MSlopeGenerator", 442, [] { return std::make_unique<SlopeStatementCheck>(); }},
        {"MPlottingPointsGenerator", 430,
         [] { return std::make_unique<PlottingPointsStatementCheck>(); }},
        {"MGraphLineGenerator", 139, [] { return std::make_unique<GraphLineStatementCheck>(); }},
        {"MLinearEquationsGenerator", 444,
         [] { return std::make_unique<GraphLineStatementCheck>(); }},
        {"MMidpointGenerator", 429,
         [] { return std::make_unique<CoordinatePairCheck>(MidpointDistanceCheck::Midpoint); }},
        {"MDistanceGenerator", 436,
         [] { return std::make_unique<CoordinatePairCheck>(MidpointDistanceCheck::Distance); }},
        {"MIsoscelesEquilateralTrianglesGenerator", 434,
         [] { return std::make_unique<OwnStatementCheck<IsoscelesEquilateralCheck>>(); }},
        {"MTriangleMediansGenerator", 401,
         [] { return std::make_unique<OwnStatementCheck<TriangleMediansCheck>>(); }},
        {"MTriangleCentroidGenerator", 402,
         [] { return std::make_unique<OwnStatementCheck<TriangleCentroidCheck>>(); }},
        {"MMidsegmentTriangleGenerator", 475,
         [] { return std::make_unique<OwnStatementCheck<MidsegmentCheck>>(); }},
        {"MTriangleAngleBisectorsGenerator", 406,
         [] { return std::make_unique<OwnStatementCheck<AngleBisectorsCheck>>(); }},
        {"MTriangleAngleSumGenerator", 438,
         [] { return std::make_unique<OwnStatementCheck<TriangleAngleSumCheck>>(); }},
        {"MTriangleInequalityGenerator", 407,
         [] { return std::make_unique<OwnStatementCheck<TriangleInequalityCheck>>(); }},
        {"MTriangleCongruenceGenerator", 435,
         [] { return std::make_unique<OwnStatementCheck<TriangleCongruenceCheck>>(); }},
        {"MClassifyingTrianglesGenerator", 437,
         [] { return std::make_unique<OwnStatementCheck<ClassifyingTrianglesCheck>>(); }},
        {"MCongruenceAndTrianglesGenerator", 439,
         [] { return std::make_unique<OwnStatementCheck<CongruenceAndTrianglesCheck>>(); }},
        {"MExteriorAngleTheoremGenerator", 410,
         [] { return std::make_unique<OwnStatementCheck<ExteriorAngleTheoremCheck>>(); }},
        {"MInequalitiesOneTriangleGenerator", 408,
         [] { return std::make_unique<OwnStatementCheck<InequalitiesOneTriangleCheck>>(); }},
        {"MIdentifyQuadrilateralsGenerator", 461,
         [] { return std::make_unique<OwnStatementCheck<IdentifyQuadrilateralsCheck>>(); }},
        {"MQuadrilateralAnglesGenerator", 460,
         [] { return std::make_unique<OwnStatementCheck<QuadrilateralAnglesCheck>>(); }},
        {"MPolygonBasicsGenerator", 465,
         [] { return std::make_unique<OwnStatementCheck<PolygonBasicsCheck>>(); }},
        {"MTrapezoidsGenerator", 463,
         [] { return std::make_unique<OwnStatementCheck<TrapezoidsCheck>>(); }},
        {"MSimilarTrianglesGenerator", 470,
         [] { return std::make_unique<OwnStatementCheck<SimilarTrianglesCheck>>(); }},
        {"MSimpleAreasGenerator", 464,
         [] { return std::make_unique<OwnStatementCheck<AreasCheck>>(); }},
        {"MSimilarPolygonsGenerator", 469,
         [] { return std::make_unique<OwnStatementCheck<SimilarPolygonsCheck>>(); }},
        {"MPropertiesParallelogramsGenerator", 462,
         [] { return std::make_unique<OwnStatementCheck<ParallelogramPropertiesCheck>>(); }},
        {"MRightTriangleSimilarityGenerator", 471,
         [] { return std::make_unique<OwnStatementCheck<RightTriangleSimilarityCheck>>(); }},
        {"MSpecialTrianglesGenerator", 423,
         [] { return std::make_unique<OwnStatementCheck<SpecialTrianglesCheck>>(); }},
        {"MMultistepSpecialRightTrianglesGenerator", 428,
         [] { return std::make_unique<OwnStatementCheck<MultistepSpecialRightTrianglesCheck>>(); }},
        {"MProportionalPartsGenerator", 472,
         [] { return std::make_unique<OwnStatementCheck<ProportionalPartsCheck>>(); }},
        {"MAreaRegularPolygonsGenerator", 466,
         [] { return std::make_unique<OwnStatementCheck<AreaRegularPolygonsCheck>>(); }},
        {"MProportionsGenerator", 468,
         [] { return std::make_unique<OwnStatementCheck<ProportionsCheck>>(); }},
        {"MFindTrigRatiosGenerator", 451,
         [] { return std::make_unique<OwnStatementCheck<FindTrigRatiosCheck>>(); }},
        {"MInverseTrigGenerator", 452,
         [] { return std::make_unique<OwnStatementCheck<InverseTrigCheck>>(); }},
        {"MFindSideTrigGenerator", 453,
         [] { return std::make_unique<OwnStatementCheck<FindSideTrigCheck>>(); }},
        {"MTrigonometryAreaGenerator", 424,
         [] { return std::make_unique<OwnStatementCheck<TrigonometryAreaCheck>>(); }},
        {"MArcSectorGenerator", 474,
         [] { return std::make_unique<OwnStatementCheck<ArcSectorCheck>>(); }},
        {"MCirclesGenerator", 414,
         [] { return std::make_unique<OwnStatementCheck<CirclesCheck>>(); }},
        {"MMultistepTrigProblemsGenerator", 426,
         [] { return std::make_unique<OwnStatementCheck<MultistepTrigCheck>>(); }},
        {"MMultistepPythagoreanGenerator", 427,
         [] { return std::make_unique<OwnStatementCheck<MultistepPythagoreanCheck>>(); }},
        {"MPythagoreanTheoremGenerator", 425,
         [] { return std::make_unique<OwnStatementCheck<PythagoreanTheoremCheck>>(); }},
        {"MArcsChordsGenerator", 455,
         [] { return std::make_unique<OwnStatementCheck<ArcsChordsCheck>>(); }},
        {"MNameArcsCentralAnglesGenerator", 411,
         [] { return std::make_unique<OwnStatementCheck<NameArcsCentralAnglesCheck>>(); }},
        {"MTangentsToCircleGenerator", 457,
         [] { return std::make_unique<OwnStatementCheck<TangentsCheck>>(); }},
        {"MEquationsCircleGenerator", 413,
         [] { return std::make_unique<OwnStatementCheck<EquationsCircleCheck>>(); }},
        {"MSecantTangentAnglesGenerator", 458,
         [] { return std::make_unique<OwnStatementCheck<SecantTangentAnglesCheck>>(); }},
        {"MProbabilityIndependentDependentGeneratorVYT", 478,
         [] { return std::make_unique<OwnStatementCheck<TwoEventProbabilityCheck>>(); }},
        {"MProbabilityMutuallyExclusiveGeneratorVYT", 480,
         [] { return std::make_unique<OwnStatementCheck<TwoEventProbabilityCheck>>(); }},
        {"MTransformationsGenerator", 473,
         [] { return std::make_unique<OwnStatementCheck<TransformationsCheck>>(); }},
        {"MPermutationsGenerator", 372,
         [] { return std::make_unique<OwnStatementCheck<PermutationsCheck>>(); }},
        {"MConstructLineSegmentsGenerator", 418,
         [] { return std::make_unique<OwnStatementCheck<ConstructionCheck>>(); }},
        {"MConstructPerpBisectorGenerator", 409,
         [] { return std::make_unique<OwnStatementCheck<ConstructionCheck>>(); }},
        {"MConstructAngleBisectorGenerator", 405,
         [] { return std::make_unique<OwnStatementCheck<ConstructionCheck>>(); }},
        {"MConstructMediansGenerator", 403,
         [] { return std::make_unique<OwnStatementCheck<ConstructionCheck>>(); }},
        {"MConstructAltitudesGenerator", 404,
         [] { return std::make_unique<OwnStatementCheck<ConstructionCheck>>(); }},
        {"MConstructCirclesGenerator", 420,
         [] { return std::make_unique<OwnStatementCheck<ConstructionCheck>>(); }},
        {"MConstructAnglesGenerator", 419,
         [] { return std::make_unique<OwnStatementCheck<ConstructionCheck>>(); }},
        {"MConstructTrianglesGenerator", 421,
         [] { return std::make_unique<OwnStatementCheck<ConstructionCheck>>(); }},
        {"MCombinationsGenerator", 373,
         [] { return std::make_unique<OwnStatementCheck<CombinationsCheck>>(); }},
        {"MCombinatoricsWordProblemsGenerator", 374,
         [] { return std::make_unique<OwnStatementCheck<CombinatoricsWordProblemsCheck>>(); }},
        {"MCombinatoricsProbabilityGeneratorVYT", 477,
         [] { return std::make_unique<OwnStatementCheck<CombinatoricsProbabilityCheck>>(); }},
        {"MProbabilitySampleSpaceWordProblemsGeneratorVYT", 482,
         [] { return std::make_unique<OwnStatementCheck<SampleSpaceCheck>>(); }},
        {"MProbabilityMutuallyExclusiveWordProblemsGeneratorVYT", 481,
         [] { return std::make_unique<OwnStatementCheck<MutuallyExclusiveWordProblemsCheck>>(); }},
        {"MCircleSegmentsGenerator", 459,
         [] { return std::make_unique<OwnStatementCheck<CircleSegmentsCheck>>(); }},
        {"MArcsCentralAnglesGenerator", 454,
         [] { return std::make_unique<OwnStatementCheck<ArcsCentralAnglesCheck>>(); }},
        {"MPropertiesCircleGenerator", 412,
         [] { return std::make_unique<OwnStatementCheck<PropertiesCircleCheck>>(); }},
        {"MInscribedAnglesGenerator", 456,
         [] { return std::make_unique<OwnStatementCheck<InscribedAnglesCheck>>(); }},
        {"MProbabilityIndependenceWordProblemsGeneratorVYT", 479,
         [] { return std::make_unique<OwnStatementCheck<IndependenceWordProblemsCheck>>(); }},
        {"MSimilarSolidsGenerator", 417,
         [] { return std::make_unique<OwnStatementCheck<SimilarSolidsCheck>>(); }},
        {"MNetsOfSolidsGenerator", 416,
         [] { return std::make_unique<OwnStatementCheck<NetsOfSolidsCheck>>(); }},
        {"MSolidsGenerator", 415,
         [] { return std::make_unique<OwnStatementCheck<SolidsCheck>>(); }},
    };
    return list;
}

// The width one question's figure may take on the open document's page: the content width less
// what stands before it. A statement's figure follows the head "%i)  " the page prints, as wide as
// "99)  " for a two-digit number; work and choice figures start nearer the left. The blank the
// layout adds right of every question may fall into the page's margin; the figure may not.
int figureRoomWidth()
{
    // The text run needs a pen position to work from. It is a throwaway here, as just the width of
    // the result is used.
    QPoint pen(0, 0);
    const int numberHead =
        drawTextRun(nullptr, *baseFont(), QStringLiteral("99)  "), pen, true).width();
    // The cursor must be set up by the open document before its content width is read, so the
    // result follows that document's page. With a content width of 700 and a head 30 wide, a
    // figure may take 670.
    MLayoutCursor cursor;
    applicationDocument().initLayoutCursor(cursor);
    return cursor.contentWidth() - numberHead;
}

// Every fault of one question, each line prefixed with where it was made.
void checkQuestion(const MExpQuestion& question, const MGenerator& set, int format,
                   const TopicEntry& topic, const QString& where, QStringList& faults)
{
    // Adds one line and returns nothing, so "return fail(...)" ends the check while a bare
    // "fail(...)" notes the fault and carries on to find more.
    auto fail = [&](const QString& what) { faults << where + QStringLiteral(": ") + what; };
    // An invalid question stops here, since everything below reads its parts.
    if (question.hasInvalidPart())
        return fail(QStringLiteral("invalid question"));
    // A wrong code does not stop the check: the answer and choices can still be judged and may
    // show further faults.
    if (question.idConst(0) != topic.topicCode)
        fail(QStringLiteral("topic code %1").arg(question.idConst(0)));
    // The expected format is the one the set really makes, already passed through answerFormatMade
    // by both callers, so a topic with a single format is not blamed for ignoring the one asked
    // for.
    if (question.answerFormat() != format)
        fail(QStringLiteral("answer format %1").arg(question.answerFormat()));

    // Width is limited by the room beside the question number, height by the printable height of
    // the page settings. A question can give several figure faults, and each becomes a line of its
    // own.
    for (const QString& figureFault : questionFigureFaults(
             question, figureRoomWidth(), MExpQuestion::pageSettings().printableHeight))
        fail(figureFault);

    // The order matters from here on: read takes in the statement and figure, and isRight and
    // answerFormFault then judge against what it found.
    std::unique_ptr<StatementCheck> check = topic.make();
    QString fault;
    // Without a successful read there is nothing to compare an answer with, so the reason is
    // reported and the remaining tests are skipped.
    if (!check->read(question, set, fault))
        return fail(fault);
    MMathList answer;
    // The answer is fetched as the stored choice at the answer's index, so this works for free
    // response as well as multiple choice.
    question.getChoice(question.answerIndex(), answer);
    if (!check->isRight(answer))
        fail(QStringLiteral("the answer is wrong: ") + choiceText(answer));
    // Separate from the value test above: an answer can be right in value and still be written in
    // a form the check objects to. An empty string means no objection.
    const QString form = check->answerFormFault(answer);
    if (!form.isEmpty())
        fail(QStringLiteral("answer ") + choiceText(answer) + QStringLiteral(": ") + form);
    // 8 is multiple choice. A free response question has no choices to compare and is finished
    // here.
    if (format != 8)
        return;

    // Every stored choice differs from the others, and the topic never writes "None of these"
    // itself. A question of fewer choices (three words, yes or no) stores only those.
    QStringList texts;
    // The smaller of the two limits keeps the loop inside what the question stores: with
    // maxChoices of 3, places 0 to 2 are looked at.
    for (int i = 0; i < qMin(int(MExpQuestion::kChoiceCount), question.maxChoices()); ++i) {
        MMathList choice;
        question.getChoice(i, choice);
        const QString text = choiceText(choice);
        // Emptiness is tested first, so two blank choices are reported as two empty ones and not
        // as a repeat. The comparison is by text; two choices written differently but equal in
        // value pass here, and are caught by the count of right choices below if the check accepts
        // both and both are shown.
        if (text.isEmpty())
            fail(QStringLiteral("choice %1 is empty").arg(i));
        else if (texts.contains(text))
            fail(QStringLiteral("choice %1 repeats %2").arg(i).arg(text));
        if (text.contains(QLatin1String("None of these")))
            fail(QStringLiteral("the topic wrote \"None of these\""));
        texts << text;
    }
    // Exactly one shown choice is right; "None of these" is right when no other shown one is.
    const int shown = question.numChoices();
    // A negative index means that "None of these" is not shown, which is why the tests below ask
    // for none >= 0.
    const int none = question.noneOfTheseIndex();
    // Shown places run from 0 to shown - 1, so an index of 4 with 4 shown lies outside the list.
    if (none >= shown)
        fail(QStringLiteral("\"None of these\" at %1 of %2 shown").arg(none).arg(shown));
    int right = 0;
    for (int i = 0; i < shown; ++i) {
        // The stored choice at this place is hidden behind "None of these", so the student does
        // not see it and it must not count as a right one.
        if (i == none)
            continue;
        MMathList choice;
        question.getChoice(i, choice);
        right += check->isRight(choice) ? 1 : 0;
    }
    // Example with 4 shown and "None of these" at 2: if the answer is stored at 2, the other three
    // are wrong, right stays 0 and "None of these" is the one right choice. If the answer is at 0,
    // right is 1 and "None of these" is wrong. Both cases total 1.
    const bool noneIsRight = none >= 0 && none < shown && right == 0;
    if (right + (noneIsRight ? 1 : 0) != 1)
        fail(QStringLiteral("%1 shown choices are right").arg(right + (noneIsRight ? 1 : 0)));
    // The count alone can hide a mismatch. If "None of these" covers the answer while another
    // shown choice is also right, the total is still 1, but the student would be marked against
    // the wrong place. Comparing the judged result with the answer's index brings this out.
    const bool answerCovered = question.answerIndex() == none;
    if (none >= 0 && noneIsRight != answerCovered)
        fail(QStringLiteral("\"None of these\" disagrees with the answer's place"));
}

} // namespace

// The check of the class, or of the chapter generator a preset class is built on.
const TopicEntry* topicEntryOf(const QString& className)
{
    // Starts from the given name, which stays in use for a chapter class and also when no runtime
    // record is found.
    QString chapter = className;
    if (CRuntimeClass* record = findRuntimeClass(CString(className.toUtf8().constData()))) {
        // The cast serves as the test for a preset class. Just one step is taken, from the preset
        // to its chapter class, and the result is not resolved again.
        if (auto* preset = dynamic_cast<const MPresetClass*>(record))
            chapter = QString::fromUtf8(preset->chapterClassName().text());
    }
    for (const TopicEntry& entry : topics()) {
        // The match is exact and case-sensitive, and the first matching row wins. The returned
        // pointer refers to the static table and must not be deleted.
        if (chapter == QLatin1String(entry.className))
            return &entry;
    }
    // Null means the class has no check; both callers turn it into a fault rather than passing
    // over the class.
    return nullptr;
}

QStringList checkMadeQuestion(const QString& className, const MExpQuestion& question,
                              const MGenerator& set, int format, const QString& where)
{
    QStringList faults;
    if (const TopicEntry* entry = topicEntryOf(className)) {
        // The caller gives the format it asked for, and it is translated here to the one the set
        // makes. checkTopic does this translation itself and calls checkQuestion directly, so it
        // must not be done twice along one path.
        checkQuestion(question, set, answerFormatMade(set, format), *entry, where, faults);
        return faults;
    }
    // An empty list means the question passed, so a class without a check has to add a line of its
    // own.
    faults << where + QStringLiteral(": no topic check");
    return faults;
}

QString printedQuestion(const MExpQuestion& question)
{
    QString line = choiceText(question.statement());
    for (int i = 0; i < MExpQuestion::kChoiceCount; ++i) {
        MMathList choice;
        question.getChoice(i, choice);
        // The mark goes directly before the text of the answer's choice: with choices 12 and 13
        // and answer index 1, the line gains " | 12 | *13".
        line += (i == question.answerIndex() ? QStringLiteral(" | *") : QStringLiteral(" | ")) +
                choiceText(choice);
    }
    return line;
}

QStringList checkedTopicClasses()
{
    // Every built topic, so one that lands without its check shows as a fault.
    QStringList names;
    // Names are taken from the list of built classes instead of topics(), because a table row that
    // does not exist could not report itself as absent.
    for (const char* className : builtTopicClasses())
        names << QString::fromLatin1(className);
    // A preset class starts from options of its own, which the dialog's presets would overwrite.
    for (const char* className : builtPresetClasses())
        names << QString::fromLatin1(className);
    return names;
}

// Both formats are run for every preset, so a chapter class makes 3 x 2 x seeds questions and a
// preset class 1 x 2 x seeds: with 10 seeds, 60 and 20. The count can be lower when the run stops
// early.
TopicCheckReport checkTopic(const QString& className, int seeds, QStringList* printed)
{
    TopicCheckReport report;
    // Two lookups are needed: the entry tells how to judge a question, the runtime record how to
    // create the generator.
    const TopicEntry* topic = topicEntryOf(className);
    CRuntimeClass* record = findRuntimeClass(CString(className.toUtf8().constData()));
    // A preset class is checked from its own starting options; a chapter class from each of
    // its dialog's presets.
    const bool presetClass = dynamic_cast<const MPresetClass*>(record) != nullptr;
    // The cast above may run before this test because a dynamic_cast of a null pointer just gives
    // null. Returning here is fine without any restoring, as the preferences have not been touched
    // yet.
    if (!topic || !record) {
        report.faults << className + QStringLiteral(": no topic check or no class record");
        return report;
    }
    // This is a reference to the preferences the whole application uses, not a copy. From here on,
    // any way out of the function has to put the saved value back.
    MPreferences& preferences = applicationPreferences();
    const qint32 savedNoneOfThese = preferences.noneOfThese;
    // Half the multiple-choice questions show "None of these" somewhere.
    preferences.noneOfThese = 1;
    // Indexed by the preset number of the loop below; "Own" at 3 stands for a preset class running
    // on the options it was created with.
    static const char* const presetNames[4] = {"Easy", "Medium", "Hard", "Own"};
    // A chapter class goes through 0, 1 and 2, a preset class through 3 alone.
    for (int preset = presetClass ? 3 : 0; preset < (presetClass ? 4 : 3); ++preset) {
        for (int format : {8, 9}) {
            // A new generator is made for each preset and format, so options set for one
            // combination cannot leak into another. The smart pointer owns it; set is a borrowed
            // view that ends with this pass of the loop.
            std::unique_ptr<CObject> object(record->createObject());
            auto* set = dynamic_cast<MGenerator*>(object.get());
            // A record that creates something other than a generator leaves set null, and it then
            // ends in the same fault as a generator without a dialog.
            MQueryOptions* dialog = set ? set->optionsDialog() : nullptr;
            if (!dialog) {
                report.faults << className + QStringLiteral(": no options dialog");
                // This early exit skips the restore at the end of the function, so it does its
                // own.
                preferences.noneOfThese = savedNoneOfThese;
                return report;
            }
            // For preset 3 none of these branches is taken, which leaves the dialog as the preset
            // class set it up.
            if (preset == 0)
                dialog->setEasyOptions();
            else if (preset == 1)
                dialog->setMediumOptions();
            else if (preset == 2)
                dialog->setHardOptions();
            // Choosing a preset changes the dialog, and this call brings its values into the set,
            // so it has to follow the choice and come before the first question is made.
            set->optionsFromDialog();
            // Set after the dialog's options have been taken over, so the format wanted for this
            // pass has the last word.
            set->setAnswerFormat(format);
            // A topic of one answer format makes its own whatever it was asked for.
            const int formatMade = answerFormatMade(*set, format);
            for (int seed = 1; seed <= seeds; ++seed) {
                // Seeding again before each question ties its random numbers to its own seed, so a
                // fault at seed 37 can be looked into without first drawing the numbers of the 36
                // before it.
                threadSrand(quint32(seed));
                // Names the format asked for, not the one made, because that is the value needed
                // to repeat the run. A line begins like "MSlopeGenerator Easy format 8 seed 1".
                const QString where = QStringLiteral("%1 %2 format %3 seed %4")
                                          .arg(className, QLatin1String(presetNames[preset]))
                                          .arg(format)
                                          .arg(seed);
                // The made question is owned here and freed at the end of the pass; question below
                // merely views it as the type the checks need.
                std::unique_ptr<MQuestion> made(set->generateQuestion());
                auto* question = dynamic_cast<MExpQuestion*>(made.get());
                // Counted before the type test, so an attempt that gave no usable question is
                // included in the total as well as in the faults.
                ++report.questions;
                if (!question) {
                    report.faults << where + QStringLiteral(": no question");
                    continue;
                }
                checkQuestion(*question, *set, formatMade, *topic, where, report.faults);
                // Printed whether or not faults were found, under the same prefix, so a fault line
                // can be matched to its question.
                if (printed)
                    *printed << where + QStringLiteral(": ") + printedQuestion(*question);
            }
        }
    }
    // Puts back the user's setting once all the questions are made and checked.
    preferences.noneOfThese = savedNoneOfThese;
    return report;
}
