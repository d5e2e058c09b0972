// The saved classes above the engine: the document's, the question's and every generator's class
// name of the file format registers with its base-class name and schema, creates itself, and a
// default instance clones to its own saved bytes. Every built topic and its presets are among
// them.
#include "ArchiveBuffers.h"
#include "ArchiveTestSupport.h"
#include "BuiltTopicClasses.h"
#include "CArchive.h"
#include "CObject.h"
#include "CRuntimeClass.h"

#include <QSet>

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace {

// One row of the table. Both members point at string literals, so a row owns nothing, and two
// equal names may sit at different addresses. Names therefore have to be compared by content.
struct SavedClass
{
    const char* name;
    // The direct base and not the root of the family: MConstructCentroidGenerator is listed with
    // MConstructMediansGenerator, which in turn has its own row with MConstructionGenerator.
    const char* baseName;
};

// In registration order, with the base-class name each record carries; names whose class is not
// built yet have no record.
const SavedClass kSavedClassesAboveTheEngine[] = {
    {"MMFCDocument", "CObject"},
    {"MReadOnlyGenerator", "CObject"},
    {"MExpQuestion", "CObject"},
    {"MHeading", "CObject"},
    {"MCustomQuestionGenerator", "CObject"},
    {"MMultiStepEquationsGenerator", "CObject"},
    {"MSimplifyRadicalGenerator", "CObject"},
    {"MAddRadicalsGenerator", "CObject"},
    {"MMultiplyRadicalsGenerator", "CObject"},
    {"MDivideRadicalsGenerator", "CObject"},
    {"MMeasuringLengthGenerator", "CObject"},
    {"MSegmentAdditionGenerator", "CObject"},
    {"MClassifyAnglesGenerator", "CObject"},
    {"MNamingAnglesGenerator", "CObject"},
    {"MAngleAdditionGenerator", "CObject"},
    {"MAngleRelationshipsGenerator", "CObject"},
    {"MGeometricDiagramsGenerator", "CObject"},
    {"MParallelLinesGenerator", "CObject"},
    {"MPlottingPointsGenerator", "CObject"},
    {"MMidpointGenerator", "CObject"},
    {"MDistanceGenerator", "CObject"},
    {"MSlopeGenerator", "CObject"},
    {"MGraphLineGenerator", "CObject"},
    {"MLinearEquationsGenerator", "CObject"},
    {"MClassifyingTrianglesGenerator", "CObject"},
    {"MTriangleAngleSumGenerator", "CObject"},
    {"MExteriorAngleTheoremGenerator", "CObject"},
    {"MInequalitiesOneTriangleGenerator", "CObject"},
    {"MCongruenceAndTrianglesGenerator", "CObject"},
    {"MTriangleCongruenceGenerator", "CObject"},
    {"MIsoscelesEquilateralTrianglesGenerator", "CObject"},
    {"MMidsegmentTriangleGenerator", "CObject"},
    {"MTriangleAngleBisectorsGenerator", "CObject"},
    {"MTriangleMediansGenerator", "CObject"},
    {"MTriangleCentroidGenerator", "CObject"},
    {"MTriangleInequalityGenerator", "CObject"},
    {"MIdentifyQuadrilateralsGenerator", "CObject"},
    {"MQuadrilateralAnglesGenerator", "CObject"},
    {"MPropertiesParallelogramsGenerator", "CObject"},
    {"MTrapezoidsGenerator", "CObject"},
    {"MSimpleAreasGenerator", "CObject"},
    {"MPolygonBasicsGenerator", "CObject"},
    {"MAreaRegularPolygonsGenerator", "CObject"},
    {"MProportionsGenerator", "CObject"},
    {"MSimilarPolygonsGenerator", "CObject"},
    {"MSimilarTrianglesGenerator", "CObject"},
    {"MRightTriangleSimilarityGenerator", "CObject"},
    {"MPythagoreanTheoremGenerator", "CObject"},
    {"MProportionalPartsGenerator", "CObject"},
    {"MMultistepPythagoreanGenerator", "CObject"},
    {"MSpecialTrianglesGenerator", "CObject"},
    {"MMultistepSpecialRightTrianglesGenerator", "CObject"},
    {"MFindTrigRatiosGenerator", "CObject"},
    {"MInverseTrigGenerator", "CObject"},
    {"MFindSideTrigGenerator", "CObject"},
    {"MMultistepTrigProblemsGenerator", "CObject"},
    {"MTrigonometryAreaGenerator", "CObject"},
    {"MSolidsGenerator", "CObject"},
    {"MNetsOfSolidsGenerator", "CObject"},
    {"MSimilarSolidsGenerator", "CObject"},
    {"MArcsCentralAnglesGenerator", "CObject"},
    {"MNameArcsCentralAnglesGenerator", "CObject"},
    {"MArcsChordsGenerator", "CObject"},
    {"MCirclesGenerator", "CObject"},
    {"MArcSectorGenerator", "CObject"},
    {"MInscribedAnglesGenerator", "CObject"},
    {"MTangentsToCircleGenerator", "CObject"},
    {"MSecantTangentAnglesGenerator", "CObject"},
    {"MCircleSegmentsGenerator", "CObject"},
    {"MEquationsCircleGenerator", "CObject"},
    {"MPropertiesCircleGenerator", "CObject"},
    {"MTransformationsGenerator", "CObject"},
    {"MAngleMeasureGenerator", "CObject"},
    {"MConstructLineSegmentsGenerator", "MConstructionGenerator"},
    {"MConstructPerpBisectorGenerator", "MConstructionGenerator"},
    {"MConstructTrianglesGenerator", "MConstructionGenerator"},
    {"MConstructMediansGenerator", "MConstructionGenerator"},
    {"MConstructAltitudesGenerator", "MConstructionGenerator"},
    {"MConstructCirclesGenerator", "MConstructionGenerator"},
    {"MConstructAngleBisectorGenerator", "MConstructionGenerator"},
    {"MConstructAnglesGenerator", "MConstructionGenerator"},
    {"MSineRatioGenerator", "MFindTrigRatiosGenerator"},
    {"MSineRatioInverseGenerator", "MFindTrigRatiosGenerator"},
    {"MSineRatioUsingGenerator", "MFindSideTrigGenerator"},
    {"MCosineRatioGenerator", "MFindTrigRatiosGenerator"},
    {"MCosineRatioInverseGenerator", "MFindTrigRatiosGenerator"},
    {"MCosineRatioUsingGenerator", "MFindSideTrigGenerator"},
    {"MTangentRatioGenerator", "MFindTrigRatiosGenerator"},
    {"MTangentRatioInverseGenerator", "MFindTrigRatiosGenerator"},
    {"MTangentRatioUsingGenerator", "MFindSideTrigGenerator"},
    {"MTriangleAreaSASGenerator", "MTrigonometryAreaGenerator"},
    {"MPolygonAreaTrigGenerator", "MTrigonometryAreaGenerator"},
    {"MSSSSASGenerator", "MTriangleCongruenceGenerator"},
    {"MASAAASGenerator", "MTriangleCongruenceGenerator"},
    {"MRightTriangleCongruenceGenerator", "MTriangleCongruenceGenerator"},
    {"MTransformationTranslationGenerator", "MTransformationsGenerator"},
    {"MTransformationRotationGenerator", "MTransformationsGenerator"},
    {"MTransformationReflectionGenerator", "MTransformationsGenerator"},
    {"M454590TriangleGenerator", "MSpecialTrianglesGenerator"},
    {"M306090TriangleGenerator", "MSpecialTrianglesGenerator"},
    {"MSpheresVolume", "MSolidsGenerator"},
    {"MSpheresSurfaceArea", "MSolidsGenerator"},
    {"MPrismsVolume", "MSolidsGenerator"},
    {"MPrismsLateralArea", "MSolidsGenerator"},
    {"MPrismsSurfaceArea", "MSolidsGenerator"},
    {"MCylindersVolume", "MSolidsGenerator"},
    {"MCylindersLateralArea", "MSolidsGenerator"},
    {"MCylindersSurfaceArea", "MSolidsGenerator"},
    {"MPyramidsVolume", "MSolidsGenerator"},
    {"MPyramidsLateralArea", "MSolidsGenerator"},
    {"MPyramidsSurfaceArea", "MSolidsGenerator"},
    {"MConesVolume", "MSolidsGenerator"},
    {"MConesLateralArea", "MSolidsGenerator"},
    {"MConesSurfaceArea", "MSolidsGenerator"},
    {"MSurfaceAreaSolids", "MSolidsGenerator"},
    {"MSurfaceAreaPrismsCylinders", "MSolidsGenerator"},
    {"MSurfaceAreaPyramidsCones", "MSolidsGenerator"},
    {"MVolumeSolids", "MSolidsGenerator"},
    {"MVolumePrismsCylinders", "MSolidsGenerator"},
    {"MVolumePyramidsCones", "MSolidsGenerator"},
    {"MLateralAreaSolids", "MSolidsGenerator"},
    {"MLateralAreaPrismsCylinders", "MSolidsGenerator"},
    {"MLateralAreaPyramidsCones", "MSolidsGenerator"},
    {"MSectorAreaGenerator", "MArcSectorGenerator"},
    {"MPythagoreanTheoremConverseExtension", "MPythagoreanTheoremGenerator"},
    {"MPythagoreanTheoremCategorizeExtension", "MPythagoreanTheoremGenerator"},
    {"MNetsConesGenerator", "MNetsOfSolidsGenerator"},
    {"MNetsCylindersGenerator", "MNetsOfSolidsGenerator"},
    {"MNetsPrismsGenerator", "MNetsOfSolidsGenerator"},
    {"MNetsPyramidsGenerator", "MNetsOfSolidsGenerator"},
    {"MNetsIdentifyGenerator", "MNetsOfSolidsGenerator"},
    {"MNetsLabelNetGenerator", "MNetsOfSolidsGenerator"},
    {"MNetsDrawSolidGenerator", "MNetsOfSolidsGenerator"},
    {"MNamingAnglesExtGenerator", "MNamingAnglesGenerator"},
    {"MMeasuringAnglesGenerator", "MAngleMeasureGenerator"},
    {"MCircleCirumferenceGenerator", "MCirclesGenerator"},
    {"MComplementaryAnglesGenerator", "MAngleRelationshipsGenerator"},
    {"MVerticalAnglesGenerator", "MAngleRelationshipsGenerator"},
    {"MAdjacentAnglesGenerator", "MAngleRelationshipsGenerator"},
    {"MLinearPairAnglesGenerator", "MAngleRelationshipsGenerator"},
    {"MCorrespondingAnglesGenerator", "MParallelLinesGenerator"},
    {"MAltExteriorAnglesGenerator", "MParallelLinesGenerator"},
    {"MAltInteriorAnglesGenerator", "MParallelLinesGenerator"},
    {"MConsecutiveInteriorAnglesGenerator", "MParallelLinesGenerator"},
    {"MSameSideInteriorAnglesGenerator", "MParallelLinesGenerator"},
    {"MCoInteriorAnglesGenerator", "MParallelLinesGenerator"},
    {"MProveParallelGenerator", "MParallelLinesGenerator"},
    {"MSysEqInscribedAnglesGenerator", "MInscribedAnglesGenerator"},
    {"MAreaTrianglesGenerator", "MSimpleAreasGenerator"},
    {"MAreaSquaresGenerator", "MSimpleAreasGenerator"},
    {"MAreaRectanglesGenerator", "MSimpleAreasGenerator"},
    {"MAreaParallelogramsGenerator", "MSimpleAreasGenerator"},
    {"MAreaTrapezoidsGenerator", "MSimpleAreasGenerator"},
    {"MIdentifyPolygonsGenerator", "MPolygonBasicsGenerator"},
    {"MConcaveConvexGenerator", "MPolygonBasicsGenerator"},
    {"MRegularPolygonsGenerator", "MPolygonBasicsGenerator"},
    {"MInteriorAngleSumGenerator", "MPolygonBasicsGenerator"},
    {"MExteriorAngleGenerator", "MPolygonBasicsGenerator"},
    {"MTriangleAngleBisectorTheoremGenerator", "MProportionalPartsGenerator"},
    {"MConstructCentroidGenerator", "MConstructMediansGenerator"},
    {"MConstructIncenterGenerator", "MConstructAngleBisectorGenerator"},
    {"MConstructCircumcenterGenerator", "MConstructPerpBisectorGenerator"},
    {"MConstructOrthocenterGenerator", "MConstructAltitudesGenerator"},
    {"MCombinationsGenerator", "CObject"},
    {"MCombinatoricsWordProblemsGenerator", "CObject"},
    {"MPermutationsGenerator", "CObject"},
    {"MCombinatoricsProbabilityGeneratorVYT", "CObject"},
    {"MProbabilityIndependentDependentGeneratorVYT", "CObject"},
    {"MProbabilityMutuallyExclusiveGeneratorVYT", "CObject"},
    {"MProbabilityMutuallyExclusiveWordProblemsGeneratorVYT", "CObject"},
    {"MProbabilityIndependenceWordProblemsGeneratorVYT", "CObject"},
    {"MProbabilitySampleSpaceWordProblemsGeneratorVYT", "CObject"},
    {"MTransformationDilationGenerator", "MTransformationsGenerator"},
};

// Scans the table from the start and compares whole names by content, case included. The tests use
// it to tell a misspelled name, which has no row, from a correct name whose class is not
// registered.
bool listed(const char* name)
{
    for (const SavedClass& saved : kSavedClassesAboveTheEngine) {
        if (std::strcmp(saved.name, name) == 0)
            return true;
    }
    return false;
}

// Takes each row through the same steps: find the record by name, compare its fields, create an
// object from it, then store the record and load it back. A row without a record is passed over,
// so this test alone does not prove that any class is registered. The next two tests demand
// particular names.
TEST(SavedClassesAboveTheEngine, EveryRegisteredNameCreatesItsOwnClass)
{
    int registered = 0;
    // Walks the table and not the registry, so a registered class without a row here is not looked
    // at.
    for (const SavedClass& saved : kSavedClassesAboveTheEngine) {
        CRuntimeClass* record = findRuntimeClass(saved.name);
        if (!record)
            continue;
        ++registered;
        // Adds the class name to every failure message of this pass. Without it a failed check
        // would give the same source position for each row.
        SCOPED_TRACE(saved.name);
        EXPECT_EQ(record->className(), CString(saved.name));
        EXPECT_EQ(record->baseClassName(), CString(saved.baseName));
        EXPECT_EQ(record->schema(), 1);

        // The record hands back a raw pointer. Holding it in a unique_ptr at once frees the object
        // at the end of the pass, and also when the assertion below leaves the test early.
        std::unique_ptr<CObject> created(record->createObject());
        // An assertion and not an expectation, because the next check dereferences the object. A
        // null ends the whole test, so the rows after it are not checked in that run.
        ASSERT_NE(created, nullptr);
        // Compares addresses, not names: the object must report the very record it was created
        // from. A MSineRatioGenerator record that built an object reporting
        // MFindTrigRatiosGenerator would fail here, even though the name and base-class checks
        // above had passed.
        EXPECT_EQ(created->runtimeClass(), record);

        // Stores the class record alone, with no object after it, so the load below tests the
        // record's own form apart from any object's data.
        const QByteArray bytes = storedBytes([&](CArchive& ar) { record->store(ar); });
        LoadingArchive in(bytes);
        // Starts at a value other than the expected 1, so the check after the load can pass only
        // if load really wrote the schema it read.
        int schema = -2;
        // Loading must lead back to the registered record itself. An equal copy at another address
        // would fail.
        EXPECT_EQ(CRuntimeClass::load(in.archive, schema), record);
        EXPECT_EQ(schema, 1);
    }
    // Puts the count into the test report without judging it. The number grows as more classes are
    // registered, and no fixed total has to be kept up to date here.
    RecordProperty("registeredSavedClasses", registered);
}

// The classes every assignment may hold are registered in every program that opens one, the
// custom question set among them although it lives above the document.
TEST(SavedClassesAboveTheEngine, ClassesOfEveryAssignmentAreRegistered)
{
    // Unlike the loops over the whole table, a missing record is a failure for these five names
    // and is not skipped.
    for (const char* name : {"MMFCDocument", "MReadOnlyGenerator", "MExpQuestion", "MHeading",
                             "MCustomQuestionGenerator"}) {
        SCOPED_TRACE(name);
        // Checked first so that a misspelling in this short list shows up as such, and not as a
        // class that failed to register.
        ASSERT_TRUE(listed(name));
        EXPECT_NE(findRuntimeClass(name), nullptr);
    }
}

// The built list names only registered classes of the file format, and its presets likewise.
TEST(SavedClassesAboveTheEngine, BuiltTopicsAndTheirPresetsAreRegistered)
{
    // Both vectors are copied into the braced list, which lives until the outer loop ends. The
    // inner loop may therefore hold a reference to each of them.
    for (const std::vector<const char*>& names : {builtTopicClasses(), builtPresetClasses()}) {
        for (const char* name : names) {
            SCOPED_TRACE(name);
            // An expectation, so one run reports every wrong name in both lists. The two checks
            // are independent: a name can be registered and still have no row in the table.
            EXPECT_TRUE(listed(name)) << "not a class name of the file format";
            EXPECT_NE(findRuntimeClass(name), nullptr);
        }
    }
    // With an empty list the loop above would pass without checking anything. The preset list has
    // no such check and may be empty.
    EXPECT_FALSE(builtTopicClasses().empty());
}

// A read-only set shows its source edition before its description once it is loaded, so its
// clone saves that mark; a second clone saves what the first did.
TEST(SavedClassesAboveTheEngine, EveryRegisteredClassClonesToItsSavedState)
{
    // Both sides of each comparison below are written by this one function, so a difference in the
    // bytes comes from the objects and not from the way they were saved. It borrows the pointer
    // and leaves ownership with the caller.
    auto saved = [](const CObject* object) {
        return storedBytes([&](CArchive& ar) { ar.writeObject(object); });
    };
    int cloned = 0;
    for (const SavedClass& entry : kSavedClassesAboveTheEngine) {
        CRuntimeClass* record = findRuntimeClass(entry.name);
        if (!record)
            continue;
        SCOPED_TRACE(entry.name);
        // Three objects follow in a chain: the original from the record, a copy of it, and a
        // second copy made from the first. Each has its own unique_ptr.
        std::unique_ptr<CObject> original(record->createObject());
        ASSERT_NE(original, nullptr);
        std::unique_ptr<CObject> copy(cloneObject(original.get()));
        ASSERT_NE(copy, nullptr);
        // A clone that returned its own source would match every byte check below, and the two
        // unique_ptrs would then delete one object twice.
        EXPECT_NE(copy.get(), original.get());
        // The copy must be of the exact class. A preset that cloned into its base class could save
        // similar data and still be wrong.
        EXPECT_EQ(copy->runtimeClass(), record);
        std::unique_ptr<CObject> second(cloneObject(copy.get()));
        ASSERT_NE(second, nullptr);
        // Holds for every class, the read-only set included: after one cloning the saved state has
        // settled, and cloning again changes nothing. The hex text lets a failure show where the
        // bytes part.
        EXPECT_EQ(hexOf(saved(second.get())), hexOf(saved(copy.get())));
        // For this one class the first clone may differ from the original, so the comparison of
        // the two clones above is what still guards it.
        if (std::strcmp(entry.name, "MReadOnlyGenerator") != 0) {
            EXPECT_EQ(hexOf(saved(copy.get())), hexOf(saved(original.get())));
        }
        // Reached only when the original and both clones exist, since each assertion above leaves
        // the test.
        ++cloned;
    }
    // Rows without a record are skipped, so this lower bound keeps the test from passing on an
    // empty run. It is no exact count, because presets and the document's own classes are cloned
    // too. The cast keeps both sides signed.
    EXPECT_GE(cloned, int(builtTopicClasses().size()));
}

} // namespace
