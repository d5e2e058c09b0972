/*
 * Checks the table that turns each preset class into a chapter class plus a few option values,
 * given as position and value pairs. The tests go from the whole to the detail: how many presets
 * each chapter has and whether the rows are well formed, then which presets the index and the
 * chapter tree offer, then the exact values of selected rows. The helpers turn a row into a map
 * from position to value, so that expected and actual values compare in one step and the order of
 * the pairs does not matter.
 */
#include "PresetTable.h"
#include "CRuntimeClass.h"
#include "TopicCatalogue.h"

#include <QListWidgetItem>
#include <QMap>
#include <QSet>

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

// Finds a row by comparing the text of the class name, and returns null for an unknown one. The
// result points into the table itself, so it is not to be deleted.
const MPresetRow* row(const char* preset)
{
    for (int i = 0; i < presetTableSize(); ++i) {
        if (CString(preset) == presetTable()[i].presetClass)
            return &presetTable()[i];
    }
    return nullptr;
}

// position -> value of one preset.
std::map<int, int> valuesOf(const char* preset)
{
    // An unknown preset gives an empty map. If a row repeated a position, the later value would
    // silently win here, which is why distinct positions are checked separately below.
    std::map<int, int> values;
    if (const MPresetRow* r = row(preset)) {
        for (int i = 0; i < r->valueCount; ++i)
            values[r->values[i].position] = r->values[i].value;
    }
    return values;
}

// Both ends are included: sameValue(4, 8, 0) fills five positions.
std::map<int, int> sameValue(int from, int to, int value)
{
    std::map<int, int> values;
    for (int k = from; k <= to; ++k)
        values[k] = value;
    return values;
}

// Works on its own copy, so a shared base such as transformCommon stays unchanged. A pair replaces
// an existing value or adds a new position: with(sameValue(3, 7, 0), {{6, 1}}) leaves 3, 4, 5 and
// 7 at 0 and sets 6 to 1.
std::map<int, int> with(std::map<int, int> values, std::initializer_list<std::pair<int, int>> more)
{
    for (const auto& pair : more)
        values[pair.first] = pair.second;
    return values;
}

} // namespace

TEST(PresetTable, PresetsPerChapterGenerator)
{
    // The counts add up to the 83 rows expected below. A new preset needs its chapter's count and
    // both totals changed together.
    const std::map<std::string, int> expected = {
        {"MSolidsGenerator", 23},
        {"MNetsOfSolidsGenerator", 7},
        {"MParallelLinesGenerator", 7},
        {"MSimpleAreasGenerator", 5},
        {"MPolygonBasicsGenerator", 5},
        {"MTransformationsGenerator", 4},
        {"MAngleRelationshipsGenerator", 4},
        {"MConstructMediansGenerator", 1},
        {"MConstructAltitudesGenerator", 1},
        {"MConstructAngleBisectorGenerator", 1},
        {"MConstructPerpBisectorGenerator", 1},
        {"MFindTrigRatiosGenerator", 3},
        {"MInverseTrigGenerator", 3},
        {"MFindSideTrigGenerator", 3},
        {"MTriangleCongruenceGenerator", 3},
        {"MTrigonometryAreaGenerator", 2},
        {"MSpecialTrianglesGenerator", 2},
        {"MPythagoreanTheoremGenerator", 2},
        {"MArcSectorGenerator", 1},
        {"MNamingAnglesGenerator", 1},
        {"MAngleMeasureGenerator", 1},
        {"MCirclesGenerator", 1},
        {"MInscribedAnglesGenerator", 1},
        {"MProportionalPartsGenerator", 1},
    };
    std::map<std::string, int> counted;
    QSet<QString> names;
    for (int i = 0; i < presetTableSize(); ++i) {
        const MPresetRow& r = presetTable()[i];
        ++counted[r.chapterClass];
        // A set drops duplicates, so its size matches the number of rows only if each preset class
        // appears once.
        names.insert(QString::fromLatin1(r.presetClass));
        // Has to come before the values are read, and ends the test on failure, because a larger
        // count would lead the loop below past the row's limit.
        ASSERT_LE(r.valueCount, MPresetRow::kMaxValues);
        // Positions are distinct and never the answer type.
        QSet<int> positions;
        for (int k = 0; k < r.valueCount; ++k) {
            // Positions count along the saved option list, where 0 is the version and 1 the answer
            // type. A preset may therefore set values only from 2 on.
            EXPECT_GE(r.values[k].position, 2) << r.presetClass;
            positions.insert(r.values[k].position);
        }
        EXPECT_EQ(positions.size(), r.valueCount) << r.presetClass;
        // Only presets of the inverse trigonometry chapter may carry a recorded base, and it must
        // be the trig ratios generator. Rows without one are not restricted.
        if (r.recordedBase) {
            EXPECT_EQ(CString(r.chapterClass), CString("MInverseTrigGenerator")) << r.presetClass;
            EXPECT_EQ(CString(r.recordedBase), CString("MFindTrigRatiosGenerator"));
        }
    }
    EXPECT_EQ(presetTableSize(), 83);
    EXPECT_EQ(names.size(), 83);
    // Comparing whole maps also catches a chapter that is missing from either side, not just a
    // wrong count.
    EXPECT_EQ(counted, expected);
}

// The index reaches every preset but one; the chapter tree reaches none.
TEST(PresetTable, IndexOffersEveryPresetButIdentifyPolygons)
{
    QList<QListWidgetItem*> treeRows, indexRows;
    QList<CString> treeClasses, indexClasses;
    buildChapterTree(treeRows, &treeClasses);
    buildIndexRows(indexRows, &indexClasses);
    // Only the class names are needed from here on. The rows were never put into a list widget, so
    // no widget will delete them.
    qDeleteAll(treeRows);
    qDeleteAll(indexRows);

    QSet<QString> offered;
    for (const CString& name : indexClasses)
        offered.insert(QString::fromUtf8(name.text()));
    for (int i = 0; i < presetTableSize(); ++i) {
        const char* preset = presetTable()[i].presetClass;
        // Compares two truth values, so it fails in both directions: when a preset is missing from
        // the index, and when the one exception turns up there.
        EXPECT_EQ(offered.contains(QString::fromLatin1(preset)),
                  CString(preset) != "MIdentifyPolygonsGenerator")
            << preset;
        EXPECT_FALSE(treeClasses.contains(CString(preset))) << preset;
    }
}

TEST(PresetTable, ValuesOfThePresets)
{
    // Shared by the transformation presets below, which differ only in positions 10 to 13, where a
    // single 1 marks the kind: 12 for rotation, 13 for dilation.
    const std::map<int, int> transformCommon = {{2, 0}, {3, 0}, {4, 1}, {5, 0},
                                                {6, 1}, {7, 0}, {8, 1}, {9, 1}};
    struct Case
    {
        const char* preset;
        const char* chapter;
        std::map<int, int> values;
    };
    // Each map lists everything the preset sets; positions left out stay at the chapter's default.
    // In MVolumePyramidsCones, for example, positions 4 to 17 are first set to 0, then 10 to 14
    // and 16 become 1 while 15 stays 0, and 18 is added with 1.
    const Case cases[] = {
        {"MCosineRatioUsingGenerator", "MFindSideTrigGenerator", {{3, 0}, {4, 1}, {5, 0}}},
        {"MSineRatioInverseGenerator", "MInverseTrigGenerator", {{3, 1}, {4, 0}, {5, 0}}},
        {"MTangentRatioGenerator", "MFindTrigRatiosGenerator", {{3, 0}, {4, 0}, {5, 1}}},
        {"MPolygonAreaTrigGenerator", "MTrigonometryAreaGenerator", {{5, 3}}},
        {"MRightTriangleCongruenceGenerator", "MTriangleCongruenceGenerator",
         with(sameValue(2, 5, 0), {{6, 1}, {7, 1}, {8, 1}, {9, 1}})},
        {"MTransformationRotationGenerator", "MTransformationsGenerator",
         with(transformCommon, {{10, 0}, {11, 0}, {12, 1}, {13, 0}})},
        {"MTransformationDilationGenerator", "MTransformationsGenerator",
         with(transformCommon, {{10, 0}, {11, 0}, {12, 0}, {13, 1}})},
        {"M306090TriangleGenerator", "MSpecialTrianglesGenerator", {{3, 1}}},
        {"MPrismsVolume", "MSolidsGenerator",
         with(sameValue(4, 9, 1),
              {{10, 0}, {11, 0}, {12, 0}, {13, 0}, {14, 0}, {15, 0}, {16, 0}, {17, 0}, {18, 1}})},
        // Every solid but the sphere, which has no lateral area.
        {"MLateralAreaSolids", "MSolidsGenerator", with(sameValue(4, 16, 1), {{17, 0}, {18, 2}})},
        {"MSpheresSurfaceArea", "MSolidsGenerator", with(sameValue(4, 16, 0), {{17, 1}, {18, 3}})},
        {"MVolumePyramidsCones", "MSolidsGenerator",
         with(sameValue(4, 17, 0),
              {{10, 1}, {11, 1}, {12, 1}, {13, 1}, {14, 1}, {16, 1}, {18, 1}})},
        {"MNetsIdentifyGenerator", "MNetsOfSolidsGenerator",
         with(sameValue(3, 14, 1), {{2, 0}, {15, 0}, {16, 0}})},
        {"MNetsConesGenerator", "MNetsOfSolidsGenerator",
         with(sameValue(3, 13, 0), {{2, 1}, {14, 1}, {15, 0}, {16, 2}})},
        {"MSectorAreaGenerator", "MArcSectorGenerator", {{5, 1}}},
        {"MPythagoreanTheoremCategorizeExtension", "MPythagoreanTheoremGenerator", {{6, 2}}},
        {"MNamingAnglesExtGenerator", "MNamingAnglesGenerator", {{3, 3}}},
        {"MMeasuringAnglesGenerator", "MAngleMeasureGenerator", {{3, 1}, {5, 1}}},
        {"MCircleCirumferenceGenerator", "MCirclesGenerator", {{4, 1}}},
        {"MVerticalAnglesGenerator", "MAngleRelationshipsGenerator",
         with(sameValue(4, 11, 0), {{3, 2}, {7, 1}})},
        // Leaves "Terminology" and the complexity at the chapter defaults.
        {"MCorrespondingAnglesGenerator", "MParallelLinesGenerator",
         with(sameValue(4, 8, 0), {{3, 1}})},
        {"MCoInteriorAnglesGenerator", "MParallelLinesGenerator",
         with(sameValue(3, 8, 0), {{2, 2}, {6, 1}})},
        {"MProveParallelGenerator", "MParallelLinesGenerator",
         with(sameValue(3, 6, 1), {{7, 0}, {8, 0}, {10, 4}})},
        {"MSysEqInscribedAnglesGenerator", "MInscribedAnglesGenerator", {{2, 3}, {3, 4}}},
        {"MAreaParallelogramsGenerator", "MSimpleAreasGenerator",
         with(sameValue(3, 7, 0), {{6, 1}})},
        {"MIdentifyPolygonsGenerator", "MPolygonBasicsGenerator", {{6, 0}}},
        {"MInteriorAngleSumGenerator", "MPolygonBasicsGenerator", {{6, 5}}},
        {"MTriangleAngleBisectorTheoremGenerator",
         "MProportionalPartsGenerator",
         {{3, 0}, {4, 0}, {5, 1}}},
        {"MConstructIncenterGenerator", "MConstructAngleBisectorGenerator", {{4, 2}}},
        {"MConstructOrthocenterGenerator", "MConstructAltitudesGenerator", {{4, 1}}},
        {"MConstructCircumcenterGenerator", "MConstructPerpBisectorGenerator", {{4, 2}}},
    };
    for (const Case& c : cases) {
        const MPresetRow* r = row(c.preset);
        // Stops before the null pointer would be used if a preset has been renamed or removed.
        ASSERT_TRUE(r) << c.preset;
        EXPECT_EQ(CString(r->chapterClass), CString(c.chapter)) << c.preset;
        // The maps must match exactly, so an additional value in the table fails just as a wrong
        // or missing one does.
        EXPECT_EQ(valuesOf(c.preset), c.values) << c.preset;
    }
}
