/*
 * Compares the program's registered preset classes with tables written out here, with the rows of
 * the index and chapter tree, and with a committed text record. The tests start from one filtered
 * list, so presets that other tests register in the same executable don't disturb the totals. The
 * value tables are compared as maps from position to value and ignore the writing order; the text
 * record also pins that order and the order of registration. A new preset therefore needs new
 * totals here as well as a new recording.
 */
#include "BuiltTopicClasses.h"
#include "CRuntimeClass.h"
#include "MPresetGenerator.h"
#include "TestPaths.h"
#include "TopicCatalogue.h"

#include <QFile>
#include <QListWidgetItem>
#include <QMap>
#include <QSet>
#include <QTextStream>

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

// The program's preset records, in the order they registered: those built on a topic class of
// the catalogue (the tests register presets of a test topic of their own).
QList<const MPresetClass*> programPresets()
{
    // Byte arrays compare by content, so a chapter name matches even when the two strings lie at
    // different addresses.
    QSet<QByteArray> chapters;
    for (const char* name : builtTopicClasses())
        chapters.insert(QByteArray(name));
    QList<const MPresetClass*> presets;
    // The registry's order is kept, because the recorded file is compared line by line.
    for (const MPresetClass* preset : MPresetClass::allPresets()) {
        if (chapters.contains(QByteArray(preset->chapterClassName().text())))
            presets.append(preset);
    }
    return presets;
}

// Gives null for an unknown name and also for a preset of the test topic, which the filter leaves
// out. With a repeated name the first would win; the count of distinct names below rules that out.
const MPresetClass* record(const char* preset)
{
    for (const MPresetClass* p : programPresets()) {
        if (p->className() == CString(preset))
            return p;
    }
    return nullptr;
}

// position -> value of one preset.
std::map<int, int> valuesOf(const char* preset)
{
    // An unknown preset gives an empty map, just like a preset without values, so a caller that
    // must tell them apart has to look up the record first.
    std::map<int, int> values;
    if (const MPresetClass* r = record(preset)) {
        for (const MPresetValue& v : r->values())
            values[v.position] = v.value;
    }
    return values;
}

// Both ends are included: sameValue(2, 5, 0) sets positions 2, 3, 4 and 5.
std::map<int, int> sameValue(int from, int to, int value)
{
    std::map<int, int> values;
    for (int k = from; k <= to; ++k)
        values[k] = value;
    return values;
}

// The map is taken by value, so a shared table such as transformCommon stays as it was. A later
// pair replaces an earlier value: sameValue(4, 11, 0) with {7, 1} leaves 0 everywhere but at
// position 7.
std::map<int, int> with(std::map<int, int> values, std::initializer_list<std::pair<int, int>> more)
{
    for (const auto& pair : more)
        values[pair.first] = pair.second;
    return values;
}

// One line of the record: class, chapter generator, recorded base, then position=value in the
// order the preset writes them.
QString lineOf(const MPresetClass& preset)
{
    // A finished line reads, for example, "MPolygonAreaTrigGenerator MTrigonometryAreaGenerator
    // MTrigonometryAreaGenerator 5=3". The base is written even when it equals the chapter
    // generator, so the values start at the fourth field on every line.
    QStringList fields{QString::fromUtf8(preset.className().text()),
                       QString::fromUtf8(preset.chapterClassName().text()),
                       QString::fromUtf8(preset.baseClassName().text())};
    for (const MPresetValue& v : preset.values())
        fields << QStringLiteral("%1=%2").arg(v.position).arg(v.value);
    return fields.join(QLatin1Char(' '));
}

QString recordPath()
{
    // The directory macro has to expand to a string literal, because it is joined to the file name
    // at compile time.
    return besideTestExecutable(QStringLiteral(ONDREL_TOPIC_GOLDEN_DIR "/PresetClasses.txt"));
}

} // namespace

TEST(PresetTable, PresetsPerChapterGenerator)
{
    // The counts add up to the 83 checked at the end. The maps are compared whole, so a chapter
    // that is missing here fails just as a wrong count does.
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
    const QList<const MPresetClass*> presets = programPresets();
    for (const MPresetClass* r : presets) {
        const std::string name = r->className().text();
        ++counted[r->chapterClassName().text()];
        names.insert(QString::fromStdString(name));
        // Positions are distinct and never the answer type.
        QSet<int> positions;
        for (const MPresetValue& v : r->values()) {
            EXPECT_GE(v.position, 2) << name;
            positions.insert(v.position);
        }
        // A repeated position would collapse in the set: values at 3, 3 and 4 leave two positions
        // for three values.
        EXPECT_EQ(positions.size(), r->values().size()) << name;
        // Only presets of the inverse trigonometry chapter may record a base other than their
        // chapter generator, and then only this one.
        if (r->baseClassName() != r->chapterClassName()) {
            EXPECT_EQ(r->chapterClassName(), CString("MInverseTrigGenerator")) << name;
            EXPECT_EQ(r->baseClassName(), CString("MFindTrigRatiosGenerator"));
        }
    }
    EXPECT_EQ(presets.size(), 83);
    // As many names as presets means that no name is used twice, which the lookup by name relies
    // on.
    EXPECT_EQ(names.size(), 83);
    EXPECT_EQ(counted, expected);
}

// The index reaches every preset but one; the chapter tree reaches none.
TEST(PresetTable, IndexOffersEveryPresetButIdentifyPolygons)
{
    QList<QListWidgetItem*> treeRows, indexRows;
    QList<CString> treeClasses, indexClasses;
    buildChapterTree(treeRows, &treeClasses);
    buildIndexRows(indexRows, &indexClasses);
    // The rows were built only to obtain the class lists. They belong to this test and are freed
    // here, while the lists of names are still needed below.
    qDeleteAll(treeRows);
    qDeleteAll(indexRows);

    QSet<QString> offered;
    for (const CString& name : indexClasses)
        offered.insert(QString::fromUtf8(name.text()));
    for (const MPresetClass* r : programPresets()) {
        // The copy keeps the text alive that the pointer on the next line refers to.
        const CString name = r->className();
        const char* preset = name.text();
        // One comparison checks both directions: the excepted preset must be absent from the index
        // and every other one present.
        EXPECT_EQ(offered.contains(QString::fromLatin1(preset)),
                  CString(preset) != "MIdentifyPolygonsGenerator")
            << preset;
        EXPECT_FALSE(treeClasses.contains(CString(preset))) << preset;
    }
}

TEST(PresetTable, ValuesOfThePresets)
{
    // The rotation and dilation rows share positions 2 to 9 and differ only at 12 and 13, where
    // each switches on its own.
    const std::map<int, int> transformCommon = {{2, 0}, {3, 0}, {4, 1}, {5, 0},
                                                {6, 1}, {7, 0}, {8, 1}, {9, 1}};
    struct Case
    {
        const char* preset;
        const char* chapter;
        std::map<int, int> values;
    };
    // This is a selection, not all 83 presets. A row lists exactly the positions its preset
    // writes, and those left to the chapter's default are absent. For MVerticalAnglesGenerator
    // that means 3=2, then 0 at 4 to 6, 1 at 7 and 0 at 8 to 11.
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
        const MPresetClass* r = record(c.preset);
        // Stops before the null pointer is used, and keeps a misspelt name from looking like a
        // preset with no values.
        ASSERT_TRUE(r) << c.preset;
        EXPECT_EQ(r->chapterClassName(), CString(c.chapter)) << c.preset;
        // The whole maps must match, so one extra written position fails even if its value equals
        // the chapter's default.
        EXPECT_EQ(valuesOf(c.preset), c.values) << c.preset;
    }
}

// Every preset class as saved files know it: its name, the chapter generator it is built on, the
// base-class name its record carries and the options it writes (position and value, in order),
// in the order the records register, against the committed record of the preset classes.
// Record again on purpose with ONDREL_RECORD_PRESET_CLASSES=1.
TEST(PresetTable, EveryPresetClassKeepsItsRecordedNamesAndValues)
{
    QStringList made;
    for (const MPresetClass* preset : programPresets())
        made << lineOf(*preset);
    QFile file(recordPath());
    // Recording overwrites the file and returns before any comparison, so such a run says nothing
    // about whether the presets changed. The difference in the committed file has to be read
    // instead.
    if (qEnvironmentVariableIntValue("ONDREL_RECORD_PRESET_CLASSES") == 1) {
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Text));
        QTextStream out(&file);
        // Both header lines start with the mark that the reader below skips, so they never count
        // as records.
        out << "# preset class, chapter generator, recorded base, position=value ..., in the order\n"
               "# the records register; see tests/generators/kit/PresetTableTest.cpp\n";
        for (const QString& line : made)
            out << line << '\n';
        return;
    }
    ASSERT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text)) << recordPath().toStdString();
    QStringList recorded;
    QTextStream in(&file);
    while (!in.atEnd()) {
        const QString line = in.readLine();
        if (!line.isEmpty() && !line.startsWith(QLatin1Char('#')))
            recorded << line;
    }
    // The sizes must agree before the loop, which indexes both lists with one counter.
    ASSERT_EQ(made.size(), recorded.size());
    for (int i = 0; i < made.size(); ++i)
        EXPECT_EQ(made[i].toStdString(), recorded[i].toStdString()) << "record " << i;
}
