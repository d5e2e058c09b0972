/*
 * Builds one object of each listed class through its runtime class record and holds the class
 * information the objects report about themselves against what dynamic_cast finds. A chain of
 * casts supplies the expected leaf class, while asShape and asLabel are compared with a direct
 * cast to the same type. The same objects are checked twice on the test's own thread and then
 * twice more on a second one, so a repeated answer is tested as well as a first one.
 */
#include "ElementClasses.h"

#include "CRuntimeClass.h"
#include "MLabel.h"
#include "MPointElement.h"
#include "MShape.h"
#include "MSimpleArc.h"
#include "MSimpleBezierFigure.h"
#include "MSimpleCircle.h"
#include "MSimpleEllipse.h"
#include "MSimpleLineSegment.h"
#include "MSimplePolyLine.h"
#include "MSimplePolygon.h"

#include <gtest/gtest.h>

#include <memory>
#include <thread>
#include <vector>

namespace {

// The answer the casts give, in the order the shape operations try the primitive classes.
LeafClass leafClassByCasts(const MGeometryElement* e)
{
    // The first cast that succeeds decides, so the order matters for an object that would pass
    // more than one. A null pointer fails all of them and ends as Other.
    if (dynamic_cast<const MLabel*>(e))
        return LeafClass::Label;
    if (dynamic_cast<const MPointElement*>(e))
        return LeafClass::Point;
    if (dynamic_cast<const MSimpleLineSegment*>(e))
        return LeafClass::Segment;
    if (dynamic_cast<const MSimpleArc*>(e))
        return LeafClass::Arc;
    if (dynamic_cast<const MSimpleCircle*>(e))
        return LeafClass::Circle;
    if (dynamic_cast<const MSimpleEllipse*>(e))
        return LeafClass::Ellipse;
    if (dynamic_cast<const MSimplePolygon*>(e))
        return LeafClass::Polygon;
    if (dynamic_cast<const MSimpleBezierFigure*>(e))
        return LeafClass::Curve;
    if (dynamic_cast<const MSimplePolyLine*>(e))
        return LeafClass::PolyLine;
    return LeafClass::Other;
}

// The primitives (three of them share a point-list base), shapes, and shapes derived a few times
// over.
const char* const kFigureClasses[] = {"MLabel",
                                      "MPointElement",
                                      "MSimpleLineSegment",
                                      "MSimpleArc",
                                      "MSimpleCircle",
                                      "MSimpleEllipse",
                                      "MSimplePolygon",
                                      "MSimpleBezierFigure",
                                      "MSimplePolyLine",
                                      "MShape",
                                      "MArc",
                                      "MCircle",
                                      "MLineSegment",
                                      "MPolyLine",
                                      "MBezierFigure",
                                      "MSpiral",
                                      "MPolygon",
                                      "MTriangle",
                                      "MSquare",
                                      "MKite",
                                      "MRectangularPrismEx",
                                      "MRectangularPyramidEx",
                                      "MSphere"};

// Returns the objects in the order of the names. A name that cannot be turned into an element is
// reported and left out, so the result can be shorter than the list.
std::vector<std::unique_ptr<MGeometryElement>> oneOfEach()
{
    std::vector<std::unique_ptr<MGeometryElement>> elements;
    for (const char* name : kFigureClasses) {
        CRuntimeClass* record = findRuntimeClass(name);
        EXPECT_NE(record, nullptr) << name;
        // EXPECT_NE only records the failure and goes on, so the null record has to be skipped
        // here before it is used.
        if (!record)
            continue;
        std::unique_ptr<CObject> object(record->createObject());
        auto* element = dynamic_cast<MGeometryElement*>(object.get());
        EXPECT_NE(element, nullptr) << name;
        if (element) {
            // Ownership passes from object to the vector. Without the release both would delete
            // the same element. An object that is no element stays with object and is destroyed
            // there.
            object.release();
            elements.emplace_back(element);
        }
    }
    return elements;
}

} // namespace

// Every figure class answers what the casts would find, asked once or again, on any thread.
TEST(ElementClassesTest, EveryFigureClassIsWhatTheCastsFind)
{
    const auto elements = oneOfEach();
    // Stops the test if a class is missing, since the loops below would otherwise just check fewer
    // classes.
    ASSERT_EQ(elements.size(), std::size(kFigureClasses));
    const auto check = [&elements] {
        for (int round = 0; round < 2; ++round) {
            for (const auto& element : elements) {
                MGeometryElement* e = element.get();
                // Adds the class name to a failure message, as the line alone does not tell which
                // element failed.
                SCOPED_TRACE(e->runtimeClass()->className().text());
                EXPECT_EQ(e->elementClass().leaf, leafClassByCasts(e));
                EXPECT_EQ(e->elementClass().shape, dynamic_cast<MShape*>(e) != nullptr);
                EXPECT_EQ(asShape(e), dynamic_cast<MShape*>(e));
                EXPECT_EQ(asLabel(e), dynamic_cast<MLabel*>(e));
                // The pointer's constness selects the const overloads of asShape and asLabel.
                const MGeometryElement* constant = e;
                EXPECT_EQ(asShape(constant), dynamic_cast<const MShape*>(constant));
                EXPECT_EQ(asLabel(constant), dynamic_cast<const MLabel*>(constant));
            }
        }
    };
    check();
    // The second thread starts after the first check has finished. It uses elements by reference,
    // so it must be joined before the vector goes away.
    std::thread other(check);
    other.join();
    // A bare nullptr would not choose between the const and non-const overloads, hence the casts.
    EXPECT_EQ(asShape(static_cast<MGeometryElement*>(nullptr)), nullptr);
    EXPECT_EQ(asLabel(static_cast<const MGeometryElement*>(nullptr)), nullptr);
}
