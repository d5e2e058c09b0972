#include "MScratchPainter.h"

#include "Fonts.h"
#include "PainterSetup.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <gtest/gtest.h>

#include <thread>

namespace {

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
    QImage image(5, 5, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    setUpPainter(&painter, 0, 1.0);
    return stateOf(&painter);
}

void disturb(QPainter* painter)
{
    painter->setPen(QPen(Qt::red, 77));
    QFont font = *baseFont();
    font.setPixelSize(999);
    painter->setFont(font);
    painter->setWindow(0, 0, 3, 3);
}

} // namespace

// Whatever a borrower leaves set is gone for the next one, nested borrowers included, and the
// painter is the one the thread opened at zoom 1 in the drawing unit space.
TEST(ScratchPainterTest, EveryBorrowerGetsTheFreshState)
{
    const PainterState fresh = freshState();
    QPainter* first = nullptr;
    {
        MScratchPainter outer;
        first = outer.get();
        ASSERT_TRUE(first->isActive());
        EXPECT_TRUE(stateOf(first) == fresh);
        disturb(first);
        {
            MScratchPainter inner;
            EXPECT_EQ(inner.get(), first);
            disturb(inner.get());
        }
        EXPECT_EQ(first->pen().width(), 77);
    }
    MScratchPainter again;
    EXPECT_EQ(again.get(), first);
    EXPECT_TRUE(stateOf(again.get()) == fresh);
}

// Each thread measures on a painter of its own, set up alike.
TEST(ScratchPainterTest, EachThreadHasItsOwn)
{
    MScratchPainter here;
    QPainter* there = nullptr;
    bool sameState = false;
    std::thread worker([&] {
        MScratchPainter scratch;
        there = scratch.get();
        sameState = stateOf(scratch.get()) == freshState();
        disturb(scratch.get());
    });
    worker.join();
    EXPECT_NE(there, here.get());
    EXPECT_TRUE(sameState);
    EXPECT_TRUE(stateOf(here.get()) == freshState());
}
