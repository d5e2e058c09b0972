// The three-dimensional graph shape: default values, copies of its own class and the saved form
// with its values, its children, damaged and future streams.
#include "PrimitivesTestSupport.h"

#include "M3DGraph.h"
#include "MShape.h"

#include <memory>

using namespace PrimitivesTesting;

namespace {

// Gives each field a different value, so that two fields swapped while copying or loading cannot
// go unnoticed. The fractions are exact in binary, which lets the comparisons use plain equality.
M3DGraph sampleGraph()
{
    M3DGraph graph(CString("G"));
    graph.value = -2.5;
    graph.flag = 7;
    graph.vector1 = MVector(1, 2);
    graph.vector2 = MVector(-3.5, 4);
    graph.vector3 = MVector(0.25, -6);
    graph.addElement(new MSimpleEllipse(MPoint(0, 0), 100, 200, CString("E")));
    return graph;
}

// Compares the name, the values and the class of each child in order, but not the children's own
// contents.
void expectSameGraph(const M3DGraph& a, const M3DGraph& b)
{
    EXPECT_STREQ(a.name().text(), b.name().text());
    EXPECT_EQ(a.value, b.value);
    EXPECT_EQ(a.flag, b.flag);
    for (auto pair : {std::make_pair(a.vector1, b.vector1), std::make_pair(a.vector2, b.vector2),
                      std::make_pair(a.vector3, b.vector3)}) {
        EXPECT_EQ(pair.first.x, pair.second.x);
        EXPECT_EQ(pair.first.y, pair.second.y);
    }
    // Must stop here on unequal counts, because the loop below uses a's count to index b.
    ASSERT_EQ(a.count(), b.count());
    for (int i = 0; i < a.count(); ++i)
        EXPECT_EQ(a.elementAt(i)->runtimeClass(), b.elementAt(i)->runtimeClass());
}

} // namespace

TEST(ThreeDGraphTest, DefaultsAndCopies)
{
    M3DGraph graph(CString("G"));
    EXPECT_EQ(graph.value, 0);
    EXPECT_EQ(graph.flag, 0);
    EXPECT_EQ(graph.vector3.x, 0);
    EXPECT_EQ(graph.vector3.y, 0);
    EXPECT_EQ(graph.count(), 0);

    const M3DGraph original = sampleGraph();
    std::unique_ptr<MShape> cloned(original.clone());
    ASSERT_NE(dynamic_cast<M3DGraph*>(cloned.get()), nullptr);
    expectSameGraph(*dynamic_cast<M3DGraph*>(cloned.get()), original);

    MShape holder("holder");
    // Passing the graph as its base class means only a copy that follows the runtime class can
    // keep it an M3DGraph; the second copy, through appendCopies, must do so too.
    holder.addCopy(static_cast<const MShape&>(original));
    MShape list("list");
    list.appendCopies(holder);
    auto* copied = dynamic_cast<M3DGraph*>(list.elementAt(0));
    ASSERT_NE(copied, nullptr);
    expectSameGraph(*copied, original);
}

TEST(ThreeDGraphTest, SavedFormKeepsValues)
{
    M3DGraph original = sampleGraph();
    const QByteArray bytes = storeTagged(original);
    std::unique_ptr<CObject> loaded = loadTagged(bytes);
    auto* graph = dynamic_cast<M3DGraph*>(loaded.get());
    ASSERT_NE(graph, nullptr);
    expectSameGraph(*graph, original);

    // Tail: int32 version, double value, int32 flag, three vectors (int32 version, x, y).
    const QByteArray tail = bytes.right(4 + 8 + 4 + 3 * (4 + 16));
    EXPECT_EQ(tail.left(4), le32(1));
    EXPECT_EQ(tail.mid(12, 4), le32(7));
    EXPECT_EQ(tail.mid(16, 4), le32(1));

    for (int cut = 0; cut < bytes.size(); ++cut) {
        SCOPED_TRACE(cut);
        EXPECT_THROW(loadTagged(bytes.left(cut)), MArchiveException);
    }
    QByteArray future = bytes;
    // The tail begins with the graph's own version, so this turns its low byte from 1 into 2.
    future[bytes.size() - tail.size()] = 2;
    EXPECT_THROW(loadTagged(future), MLoadingFutureVersionException);

    // Loading into a graph that has children replaces them.
    M3DGraph target(CString("old"));
    // Two children here against one in the sample, so leftovers would show in the count.
    target.addElement(new MSimpleEllipse(MPoint(0, 0), 1, 1, CString("x")));
    target.addElement(new MSimpleEllipse(MPoint(0, 0), 1, 1, CString("y")));
    loadInto(target, storedBytes([&](CArchive& ar) { original.serialize(ar); }));
    expectSameGraph(target, original);
}
