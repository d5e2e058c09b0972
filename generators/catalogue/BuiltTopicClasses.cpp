/*
 * Keeps the ordered list of chapter generator class names and works out from it which registered
 * preset classes belong to them. The names are the only link between the two: builtPresetClasses
 * matches each one against the chapter class name that a preset reports. A topic's line therefore
 * decides both whether its presets appear and where they stand in the result.
 */
#include "BuiltTopicClasses.h"

#include "MPresetGenerator.h"

#include <cstring>

const std::vector<const char*>& builtTopicClasses()
{
    // Built on the first call and kept until the program ends, so callers may hold the returned
    // reference. The entries are string literals, which nobody frees. The compiler cannot check
    // the spelling: a mistyped name simply matches no preset.
    static const std::vector<const char*> classes = {
        "MMultiStepEquationsGenerator",
        "MSimplifyRadicalGenerator",
        "MAddRadicalsGenerator",
        "MMultiplyRadicalsGenerator",
        "MDivideRadicalsGenerator",
        "MMeasuringLengthGenerator",
        "MSegmentAdditionGenerator",
        "MAngleMeasureGenerator",
        "MClassifyAnglesGenerator",
        "MNamingAnglesGenerator",
        "MAngleAdditionGenerator",
        "MAngleRelationshipsGenerator",
        "MGeometricDiagramsGenerator",
        "MParallelLinesGenerator",
        "MPlottingPointsGenerator",
        "MMidpointGenerator",
        "MDistanceGenerator",
        "MSlopeGenerator",
        "MGraphLineGenerator",
        "MLinearEquationsGenerator",
        "MClassifyingTrianglesGenerator",
        "MTriangleAngleSumGenerator",
        "MExteriorAngleTheoremGenerator",
        "MCongruenceAndTrianglesGenerator",
        "MTriangleCongruenceGenerator",
        "MIsoscelesEquilateralTrianglesGenerator",
        "MMidsegmentTriangleGenerator",
        "MTriangleAngleBisectorsGenerator",
        "MTriangleMediansGenerator",
        "MTriangleCentroidGenerator",
        "MTriangleInequalityGenerator",
        "MInequalitiesOneTriangleGenerator",
        "MIdentifyQuadrilateralsGenerator",
        "MQuadrilateralAnglesGenerator",
        "MPropertiesParallelogramsGenerator",
        "MTrapezoidsGenerator",
        "MSimpleAreasGenerator",
        "MPolygonBasicsGenerator",
        "MAreaRegularPolygonsGenerator",
        "MProportionsGenerator",
        "MSimilarPolygonsGenerator",
        "MSimilarTrianglesGenerator",
        "MRightTriangleSimilarityGenerator",
        "MProportionalPartsGenerator",
        "MPythagoreanTheoremGenerator",
        "MMultistepPythagoreanGenerator",
        "MSpecialTrianglesGenerator",
        "MMultistepSpecialRightTrianglesGenerator",
        "MFindTrigRatiosGenerator",
        "MInverseTrigGenerator",
        "MFindSideTrigGenerator",
        "MMultistepTrigProblemsGenerator",
        "MTrigonometryAreaGenerator",
        "MNameArcsCentralAnglesGenerator",
        "MArcsCentralAnglesGenerator",
        "MArcsChordsGenerator",
        "MCirclesGenerator",
        "MArcSectorGenerator",
        "MInscribedAnglesGenerator",
        "MTangentsToCircleGenerator",
        "MSecantTangentAnglesGenerator",
        "MCircleSegmentsGenerator",
        "MPropertiesCircleGenerator",
        "MEquationsCircleGenerator",
        "MSolidsGenerator",
        "MNetsOfSolidsGenerator",
        "MSimilarSolidsGenerator",
        "MConstructLineSegmentsGenerator",
        "MConstructPerpBisectorGenerator",
        "MConstructAngleBisectorGenerator",
        "MConstructMediansGenerator",
        "MConstructAltitudesGenerator",
        "MConstructCirclesGenerator",
        "MConstructAnglesGenerator",
        "MConstructTrianglesGenerator",
        "MTransformationsGenerator",
        "MPermutationsGenerator",
        "MCombinationsGenerator",
        "MCombinatoricsWordProblemsGenerator",
        "MCombinatoricsProbabilityGeneratorVYT",
        "MProbabilityIndependentDependentGeneratorVYT",
        "MProbabilityMutuallyExclusiveGeneratorVYT",
        "MProbabilityMutuallyExclusiveWordProblemsGeneratorVYT",
        "MProbabilityIndependenceWordProblemsGeneratorVYT",
        "MProbabilitySampleSpaceWordProblemsGeneratorVYT",
    };
    return classes;
}

// Builds a new vector on each call. For MTrigonometryAreaGenerator it adds
// MTriangleAreaSASGenerator and then MPolygonAreaTrigGenerator, the order in which that topic
// declares them; a topic without presets adds nothing.
std::vector<const char*> builtPresetClasses()
{
    std::vector<const char*> presets;
    // The topics form the outer loop so that the result follows the chapter order, whatever order
    // the topics were registered in.
    for (const char* built : builtTopicClasses()) {
        // The search goes on after a match because one topic can have several presets.
        for (const MPresetClass* preset : MPresetClass::allPresets()) {
            // Wrapping the name in a CString compares the text; equal literals in different source
            // files need not share an address.
            if (preset->chapterClassName() == CString(built))
                presets.push_back(preset->name());
        }
    }
    return presets;
}
