#include "ArchiveBuffers.h"
#include "ArchiveFixtures.h"
#include "ArchiveTestSupport.h"

#include "CArchive.h"
#include "CObList.h"
#include "CObject.h"
#include "CPtrList.h"
#include "CRuntimeClass.h"
#include "CStringArray.h"
#include "MLabel.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MPoint.h"
#include "MSimpleCircle.h"
#include "MTriangle.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

struct SavedClass
{
    const char* name;
    const char* baseName;
};

// Every class name of the engine that belongs to the file format, in registration order, with its
// base-class name. A class registers with its own code, so names whose class is not built yet are
// absent. The classes of the document, the questions and the generators are checked with them.
const SavedClass kSavedClasses[] = {
    {"CObject", ""},
    {"CObList", "CObject"},
    {"MMathObject", "CObject"},
    {"MSummation", "CObject"},
    {"MEvaluation", "CObject"},
    {"MMatrix", "CObject"},
    {"MIntegral", "CObject"},
    {"MEvaluation", "CObject"},
    {"MPoint", "CObject"},
    {"MVector", "CObject"},
    {"MFancyText", "CObject"},
    {"MOrderedPair", "CObject"},
    {"MOrderedNTuple", "CObject"},
    {"MLinearEquation", "CObject"},
    {"MGraphFeature", "CObject"},
    {"MVerticalLine", "MGraphFeature"},
    {"MGraphFunction", "MGraphFeature"},
    {"MGraphPoint", "MGraphFeature"},
    {"MElementStyle", "CObject"},
    {"MSimpleLineSegment", "CObject"},
    {"MSimpleCircle", "CObject"},
    {"MSimpleEllipse", "CObject"},
    {"MSimpleArc", "CObject"},
    {"MSimpleBezierFigure", "CObject"},
    {"MSimplePolygon", "CObject"},
    {"MSimplePolyLine", "CObject"},
    {"MLabel", "CObject"},
    {"MVerticalList", "CObject"},
    {"MPointElement", "CObject"},
    {"MShape", "CObject"},
    {"MLineSegment", "MShape"},
    {"MTriangle", "MPolygon"},
    {"MPolygon", "MShape"},
    {"MArc", "MShape"},
    {"MCircle", "MShape"},
    {"MRectangularPyramid", "MPyramid"},
    {"MRectangularPrism", "MPrism"},
    {"MRectangle", "MPolygon"},
    {"MParallelAndTransversal", "MShape"},
    {"MPrism", "MShape"},
    {"MPyramid", "MShape"},
    {"MTrapezoid", "MPolygon"},
    {"MParallelogram", "MPolygon"},
    {"MQuadrilateral", "MPolygon"},
    {"MSquare", "MRectangle"},
    {"MSpiral", "MBezierFigure"},
    {"MSphere", "MShape"},
    {"MRhombus", "MParallelogram"},
    {"MCylinder", "MShape"},
    {"MCone", "MShape"},
    {"MBezierFigure", "MShape"},
    {"MPolyLine", "MShape"},
    {"M3DGraph", "MShape"},
    {"MParabola", "MConicSection"},
    {"MHyperbola", "MConicSection"},
    {"MEllipse", "MConicSection"},
    {"MConicCircle", "MConicSection"},
    {"MMathSet", "CObject"},
    {"MGeometryGraph", "MShape"},
    {"MPolygonPyramidEx", "MPyramid"},
    {"MPolygonPrismEx", "MPrism"},
    {"MKite", "MPolygon"},
    {"MTriangularPrismEx", "MPrism"},
    {"MRectangularPyramidEx", "MPyramid"},
    {"MRectangularPrismEx", "MPrism"},
    {"MTriangularPyramidEx", "MPyramid"},
    {"MGraph", "CObject"},
    {"MLineGraph", "CObject"},
    {"MInterval", "CObject"},
    {"MCompoundInequality", "CObject"},
    {"MMathList", "CObject"},
    {"MLinearInequality", "MLinearEquation"},
    {"MSciNumber", "CObject"},
    {"MVectorVar", "CObject"},
    {"MExpVector2D", "CObject"},
    {"MExpVector3D", "CObject"},
    {"MSummation", "CObject"},
    {"MEvaluation", "CObject"},
    {"MIntegral", "CObject"},
    {"MStringSet", "CObject"},
};

qint32 expectedSchema(const CString& name)
{
    if (name == "CObject")
        return -1;
    if (name == "CObList")
        return 0;
    return 1;
}

TEST(ClassTableTest, BaseLibraryRecords)
{
    CRuntimeClass* object = findRuntimeClass("CObject");
    ASSERT_EQ(object, &CObject::classRecord);
    EXPECT_EQ(object->schema(), -1);
    EXPECT_TRUE(object->baseClassName().isEmpty());
    EXPECT_EQ(object->createObject(), nullptr);

    CRuntimeClass* list = findRuntimeClass("CObList");
    ASSERT_EQ(list, &CObList::classRecord);
    EXPECT_EQ(list->schema(), 0);
    EXPECT_EQ(list->baseClassName(), CString("CObject"));

    // Helpers that are never saved as such keep CObject's record.
    CObject plain;
    CPtrList pointers;
    CStringArray strings;
    CArchive archive(nullptr, CArchive::Store);
    for (const CObject* o :
         {static_cast<const CObject*>(&plain), static_cast<const CObject*>(&pointers),
          static_cast<const CObject*>(&strings), static_cast<const CObject*>(&archive)})
        EXPECT_EQ(o->runtimeClass(), &CObject::classRecord);
}

// Whatever saved classes are registered must create themselves and survive the stored record.
TEST(ClassTableTest, EveryRegisteredNameCreatesItsOwnClass)
{
    int registered = 0;
    for (const SavedClass& saved : kSavedClasses) {
        CRuntimeClass* record = findRuntimeClass(saved.name);
        if (!record)
            continue;
        ++registered;
        SCOPED_TRACE(saved.name);
        EXPECT_EQ(record->className(), CString(saved.name));
        EXPECT_EQ(record->baseClassName(), CString(saved.baseName));
        EXPECT_EQ(record->schema(), expectedSchema(saved.name));

        if (record != &CObject::classRecord) {
            std::unique_ptr<CObject> created(record->createObject());
            ASSERT_NE(created, nullptr);
            EXPECT_EQ(created->runtimeClass(), record);
        }

        const QByteArray bytes = storedBytes([&](CArchive& ar) { record->store(ar); });
        LoadingArchive in(bytes);
        int schema = -2;
        EXPECT_EQ(CRuntimeClass::load(in.archive, schema), record);
        EXPECT_EQ(schema, record->schema() & 0xFFFF);
    }
    EXPECT_GE(registered, 2);
    RecordProperty("registeredSavedClasses", registered);

    for (CRuntimeClass* fixture : {&TPoint::classRecord, &TNode::classRecord, &TBag::classRecord}) {
        EXPECT_EQ(findRuntimeClass(fixture->className()), fixture);
        std::unique_ptr<CObject> created(fixture->createObject());
        EXPECT_EQ(created->runtimeClass(), fixture);
    }
}

TEST(ClassTableTest, LookupComparesExactBytes)
{
    for (const char* name : {"cobList", "COBLIST", "CObList ", "CObLis", "CObListX", ""})
        EXPECT_EQ(findRuntimeClass(name), nullptr) << '"' << name << '"';
}

TEST(ClassTableTest, LaterRegistrationTakesTheName)
{
    static CRuntimeClass first("TRegisteredTwice", "CObject", nullptr, 1);
    EXPECT_EQ(findRuntimeClass("TRegisteredTwice"), &first);
    static CRuntimeClass second("TRegisteredTwice", "CObject", nullptr, 1);
    EXPECT_EQ(findRuntimeClass("TRegisteredTwice"), &second);
}

// Names of 63 bytes load; from 64 bytes on the name is refused before any of it is read.
TEST(ClassTableTest, StoredNameLengthLimit)
{
    const QByteArray longest(63, 'L');
    static CRuntimeClass longRecord(longest.constData(), "CObject", nullptr, 1);

    LoadingArchive fits(newClassTag(1, longest).mid(2));
    int schema = 0;
    EXPECT_EQ(CRuntimeClass::load(fits.archive, schema), &longRecord);
    EXPECT_EQ(schema, 1);

    LoadingArchive tooLong(newClassTag(7, longest + 'L').mid(2));
    EXPECT_EQ(CRuntimeClass::load(tooLong.archive, schema), nullptr);
    EXPECT_EQ(schema, 7);
    EXPECT_EQ(tooLong.archive.bytesLeft(), 64);

    LoadingArchive unknown(newClassTag(1, "TNoSuchClass").mid(2));
    EXPECT_EQ(CRuntimeClass::load(unknown.archive, schema), nullptr);
}

// Copying through a memory archive must reproduce every saved class of the engine: a default
// instance of each registered class comes back as its own class, a separate object, and saves
// to the same bytes as its source.
TEST(ClassTableTest, EveryRegisteredClassClonesToItsSavedState)
{
    auto saved = [](const CObject* object) {
        return storedBytes([&](CArchive& ar) { ar.writeObject(object); });
    };
    int cloned = 0;
    for (const SavedClass& entry : kSavedClasses) {
        CRuntimeClass* record = findRuntimeClass(entry.name);
        if (!record || record == &CObject::classRecord)
            continue;
        SCOPED_TRACE(entry.name);
        std::unique_ptr<CObject> original(record->createObject());
        ASSERT_NE(original, nullptr);
        std::unique_ptr<CObject> copy(cloneObject(original.get()));
        ASSERT_NE(copy, nullptr);
        EXPECT_NE(copy.get(), original.get());
        EXPECT_EQ(copy->runtimeClass(), record);
        EXPECT_EQ(hexOf(saved(copy.get())), hexOf(saved(original.get())));
        ++cloned;
    }
    EXPECT_GE(cloned, 2);
    RecordProperty("clonedSavedClasses", cloned);

    // Instances with state beyond the defaults, one per kind of content.
    MMathList list;
    list.append(MMathObject("3x^2-1/2"));
    list.append(MMathObject("(1, -2)"));
    const std::unique_ptr<CObject> rich[] = {
        std::make_unique<MMathObject>("sqrt(2)/(x+1)"),
        std::make_unique<MMathList>(list),
        std::make_unique<MSimpleCircle>(1.5, -2.25, 4.0, CString("c")),
        std::make_unique<MTriangle>(MPoint(0, 0), MPoint(4, 0), MPoint(1, 3), CString("ABC")),
        std::make_unique<MLabel>("P", MPoint(2, 5), 1, CString("label")),
    };
    for (const std::unique_ptr<CObject>& original : rich) {
        SCOPED_TRACE(original->runtimeClass()->className().text());
        std::unique_ptr<CObject> copy(cloneObject(original.get()));
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->runtimeClass(), original->runtimeClass());
        EXPECT_EQ(hexOf(saved(copy.get())), hexOf(saved(original.get())));
    }
}

} // namespace
