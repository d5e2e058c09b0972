/*
 * Checks the borrowing rules of MScratchPainter, which hands out one painter per thread for as
 * long as the borrowing object lives. The tests borrow in a scope, change the painter, leave the
 * scope, and then compare the next borrower's painter with one set up directly by setUpPainter.
 * Nested borrowers share the same painter, so the end of each scope is what triggers the
 * restoring. A second thread shows that neither the painter nor its changes are shared across
 * threads.
 */
#include "MScratchPainter.h"

#include "Fonts.h"
#include "PainterSetup.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <gtest/gtest.h>

#include <functional>
#include <thread>

namespace {

// A snapshot held by value, so it stays usable after the painter it was taken from has changed or
// gone. It covers only some of the painter's state; EachChangedStateIsUndone compares the rest.
struct PainterState
{
    QColor pen;
    int penWidth = 0;
    QFont font;
    QRect window;
    QRect viewport;
    bool operator==(const PainterState& o) const
    {
        return pen == o.pen && penWidth == o.penWidth && font == o.font && window == o.window &&
               viewport == o.viewport;
    }
};

PainterState stateOf(const QPainter* painter)
{
    return PainterState{painter->pen().color(), painter->pen().width(), painter->font(),
                        painter->window(), painter->viewport()};
}

// What a freshly opened measuring painter looks like.
PainterState freshState()
{
    // The image is declared before the painter so that it is destroyed after it; a QPainter must
    // not outlive the device it is active on.
    QImage image(5, 5, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    setUpPainter(&painter, 0, 1.0);
    return stateOf(&painter);
}

// Changes pen, font and window, three of the things PainterState compares, to values unlike the
// fresh ones, so that a missed restore shows up in the comparison.
void disturb(QPainter* painter)
{
    painter->setPen(QPen(Qt::red, 77));
    QFont font = *baseFont();
    font.setPixelSize(999);
    painter->setFont(font);
    painter->setWindow(0, 0, 3, 3);
}

} // namespace

// Whatever a borrower leaves set is gone for the next one, and the painter is the one the thread
// opened at zoom 1 in the drawing unit space. A nested borrower gives back the state the one around
// it left.
TEST(ScratchPainterTest, EveryBorrowerGetsTheFreshState)
{
    const PainterState fresh = freshState();
    QPainter* first = nullptr;
    {
        MScratchPainter outer;
        first = outer.get();
        ASSERT_TRUE(first->isActive());
        EXPECT_TRUE(stateOf(first) == fresh);
        // A pen that is neither fresh nor the one disturb sets tells the three states apart: the
        // inner borrower must start with width 5, and width 5 rather than 77 must be back once it
        // ends.
        first->setPen(QPen(Qt::blue, 5));
        {
            MScratchPainter inner;
            EXPECT_EQ(inner.get(), first);
            EXPECT_EQ(inner.get()->pen().width(), 5);
            disturb(inner.get());
        }
        EXPECT_EQ(first->pen().width(), 5);
        EXPECT_EQ(first->pen().color(), QColor(Qt::blue));
        EXPECT_EQ(first->window(), fresh.window);
    }
    // The outer scope has closed by now, so its blue pen must be gone as well, although the
    // painter is the same object.
    MScratchPainter again;
    EXPECT_EQ(again.get(), first);
    EXPECT_TRUE(stateOf(again.get()) == fresh);
}

// Each kind of state a borrower can change, changed alone, is back as set up for the next
// borrower; so is a state changed and then set back by hand.
TEST(ScratchPainterTest, EachChangedStateIsUndone)
{
    struct Case
    {
        const char* name;
        std::function<void(QPainter*)> change;
    };
    // One change per case, so a failure names the single state that was not restored. A restore
    // that relies on noticing changes has to notice each of these by itself.
    const Case cases[] = {
        {"font",
         [](QPainter* p) {
             QFont f = p->font();
             f.setPixelSize(321);
             p->setFont(f);
         }},
        {"pen", [](QPainter* p) { p->setPen(QPen(Qt::green, 9)); }},
        {"brush", [](QPainter* p) { p->setBrush(Qt::red); }},
        {"background", [](QPainter* p) { p->setBackground(Qt::yellow); }},
        {"background mode", [](QPainter* p) { p->setBackgroundMode(Qt::OpaqueMode); }},
        {"brush origin", [](QPainter* p) { p->setBrushOrigin(3, 4); }},
        {"transform", [](QPainter* p) { p->translate(10, 20); }},
        {"scale", [](QPainter* p) { p->scale(1, -1); }},
        {"window", [](QPainter* p) { p->setWindow(0, 0, 3, 3); }},
        {"viewport", [](QPainter* p) { p->setViewport(0, 0, 2, 2); }},
        {"opacity", [](QPainter* p) { p->setOpacity(0.5); }},
        {"render hints", [](QPainter* p) { p->setRenderHint(QPainter::Antialiasing, false); }},
        {"composition", [](QPainter* p) { p->setCompositionMode(QPainter::CompositionMode_Xor); }},
        {"direction", [](QPainter* p) { p->setLayoutDirection(Qt::RightToLeft); }},
        {"world matrix", [](QPainter* p) { p->setWorldMatrixEnabled(false); }},
        {"view transform", [](QPainter* p) { p->setViewTransformEnabled(false); }},
        {"clip", [](QPainter* p) { p->setClipRect(0, 0, 1, 1); }},
        {"set back by hand",
         [](QPainter* p) {
             // The pen ends up equal to the one at the start, so the painter has been touched
             // without any lasting difference.
             const QPen pen = p->pen();
             p->setPen(Qt::red);
             p->setPen(pen);
         }},
    };
    // The reference is set up once and never changed, so it can serve all the cases. Like the
    // painter in freshState, it needs its image to outlive it.
    QImage image(5, 5, QImage::Format_ARGB32_Premultiplied);
    QPainter reference(&image);
    setUpPainter(&reference, 0, 1.0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        {
            // This scope must end before next is created; otherwise next would be a nested
            // borrower and would see the changed state instead of the restored one.
            MScratchPainter scratch;
            c.change(scratch.get());
        }
        MScratchPainter next;
        const QPainter& p = *next.get();
        EXPECT_EQ(p.font(), reference.font());
        EXPECT_EQ(p.pen(), reference.pen());
        EXPECT_EQ(p.brush(), reference.brush());
        EXPECT_EQ(p.background(), reference.background());
        EXPECT_EQ(p.backgroundMode(), reference.backgroundMode());
        EXPECT_EQ(p.brushOrigin(), reference.brushOrigin());
        EXPECT_EQ(p.worldTransform(), reference.worldTransform());
        EXPECT_EQ(p.window(), reference.window());
        EXPECT_EQ(p.viewport(), reference.viewport());
        EXPECT_EQ(p.opacity(), reference.opacity());
        EXPECT_EQ(p.renderHints(), reference.renderHints());
        EXPECT_EQ(p.compositionMode(), reference.compositionMode());
        EXPECT_EQ(p.layoutDirection(), reference.layoutDirection());
        EXPECT_EQ(p.worldMatrixEnabled(), reference.worldMatrixEnabled());
        EXPECT_EQ(p.viewTransformEnabled(), reference.viewTransformEnabled());
        EXPECT_EQ(p.hasClipping(), reference.hasClipping());
    }
}

// Each thread measures on a painter of its own, set up alike.
TEST(ScratchPainterTest, EachThreadHasItsOwn)
{
    // Held for the whole test, so both threads have a painter on loan when the addresses are
    // compared.
    MScratchPainter here;
    QPainter* there = nullptr;
    bool sameState = false;
    std::thread worker([&] {
        MScratchPainter scratch;
        there = scratch.get();
        // The state is read before disturb runs, and the result is kept in a plain bool for the
        // main thread to check.
        sameState = stateOf(scratch.get()) == freshState();
        disturb(scratch.get());
    });
    // Joining first makes the worker's writes to there and sameState visible here without a lock.
    // Afterwards there is used only as an address, never dereferenced.
    worker.join();
    EXPECT_NE(there, here.get());
    EXPECT_TRUE(sameState);
    // The worker's disturb must not have reached this thread's painter.
    EXPECT_TRUE(stateOf(here.get()) == freshState());
}
