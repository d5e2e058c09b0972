// The per-thread block pools behind expression nodes and factor arrays: blocks of every size are
// whole and separate, and trees may be built on one thread and freed on another, also after the
// building thread has ended.
#include "MExpression.h"
#include "SmallBlockPool.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <vector>

TEST(SmallBlockPoolTest, BlocksOfEverySizeAreWholeAndSeparate)
{
    std::vector<std::pair<unsigned char*, std::size_t>> blocks;
    for (int round = 0; round < 2; ++round) {
        for (std::size_t size : {1u, 8u, 16u, 17u, 100u, 248u, 256u, 257u, 4000u}) {
            auto* block = static_cast<unsigned char*>(SmallBlockPool::take(size));
            ASSERT_NE(block, nullptr);
            std::memset(block, int(blocks.size() & 0xff), size);
            blocks.emplace_back(block, size);
        }
        // Each block still holds its own fill: none overlaps another.
        for (size_t i = 0; i < blocks.size(); ++i) {
            for (size_t k = 0; k < blocks[i].second; ++k)
                ASSERT_EQ(blocks[i].first[k], (unsigned char)(i & 0xff)) << i << " " << k;
        }
        // The first round's blocks come back for the second.
        if (round == 0) {
            for (const auto& block : blocks)
                SmallBlockPool::giveBack(block.first, block.second);
            blocks.clear();
        }
    }
    for (const auto& block : blocks)
        SmallBlockPool::giveBack(block.first, block.second);
}

// Blocks of a size fixed when compiling share the pools of the same sizes asked at run time:
// each kind of call gives back what the other took, also past the largest pooled size.
template <std::size_t Size> void checkSizedBlocksMix()
{
    std::vector<unsigned char*> blocks;
    for (int i = 0; i < 6; ++i) {
        auto* block = static_cast<unsigned char*>(i % 2 ? SmallBlockPool::takeSized<Size>()
                                                        : SmallBlockPool::take(Size));
        ASSERT_NE(block, nullptr);
        std::memset(block, i, Size);
        blocks.push_back(block);
    }
    for (size_t i = 0; i < blocks.size(); ++i) {
        for (size_t k = 0; k < Size; ++k)
            ASSERT_EQ(blocks[i][k], (unsigned char)i) << Size << " " << i << " " << k;
    }
    for (size_t i = 0; i < blocks.size(); ++i) {
        if (i % 2)
            SmallBlockPool::giveBack(blocks[i], Size);
        else
            SmallBlockPool::giveBackSized<Size>(blocks[i]);
    }
}

TEST(SmallBlockPoolTest, SizedAndUnsizedBlocksMix)
{
    checkSizedBlocksMix<8>();
    checkSizedBlocksMix<sizeof(MExpression)>();
    checkSizedBlocksMix<272>();
    checkSizedBlocksMix<273>();
    checkSizedBlocksMix<4000>();
}

#if ONDREL_BLOCK_POOL
// Blocks given back wait for the next blocks of their size class on the same thread, last given
// back first taken, whichever kind of call gave them back and whichever takes them; the class is
// the size rounded up to 16 bytes. (Address-checked builds have no pools; the thread checker's
// build runs this.)
template <std::size_t Size> void checkSizedBlocksAreReused()
{
    std::vector<void*> given;
    for (int i = 0; i < 4; ++i)
        given.push_back(i % 2 ? SmallBlockPool::takeSized<Size>() : SmallBlockPool::take(Size));
    for (size_t i = 0; i < given.size(); ++i) {
        if (i % 2)
            SmallBlockPool::giveBack(given[i], Size);
        else
            SmallBlockPool::giveBackSized<Size>(given[i]);
    }
    std::vector<void*> taken;
    for (size_t i = given.size(); i-- > 0;) {
        taken.push_back(i % 2 ? SmallBlockPool::take(Size) : SmallBlockPool::takeSized<Size>());
        EXPECT_EQ(taken.back(), given[i]) << Size << " " << i;
    }
    for (void* block : taken)
        SmallBlockPool::giveBack(block, Size);
}

TEST(SmallBlockPoolTest, GivenBackBlocksAreTakenAgain)
{
    // The pool opens with the first block given back on this thread.
    SmallBlockPool::giveBack(SmallBlockPool::take(8), 8);
    checkSizedBlocksAreReused<8>();
    checkSizedBlocksAreReused<sizeof(MExpression)>();
    checkSizedBlocksAreReused<272>();
    // Any size of a class takes a block of the class, and no other class's.
    void* block = SmallBlockPool::take(20);
    SmallBlockPool::giveBack(block, 20);
    EXPECT_EQ(SmallBlockPool::take(32), block);
    SmallBlockPool::giveBack(block, 32);
    void* smaller = SmallBlockPool::take(16);
    EXPECT_NE(smaller, block);
    EXPECT_EQ(SmallBlockPool::take(17), block);
    SmallBlockPool::giveBack(block, 17);
    SmallBlockPool::giveBack(smaller, 16);
}
#endif

TEST(SmallBlockPoolTest, TreesBuiltOnOneThreadAreFreedOnAnother)
{
    std::vector<std::unique_ptr<MExpression>> built;
    std::thread builder([&built] {
        for (int i = 0; i < 200; ++i) {
            const std::string text = "(x + " + std::to_string(i) + ")^2 / (2y)";
            auto e = std::make_unique<MExpression>(text.c_str());
            e->simplify(kSimplifyExpand);
            built.push_back(std::move(e));
        }
    });
    builder.join();
    // The builder has ended with its pool returned; its trees are still whole here.
    CString text;
    built.front()->inputText(text);
    MExpression again("(x + 0)^2 / (2y)");
    again.simplify(kSimplifyExpand);
    CString expected;
    again.inputText(expected);
    EXPECT_STREQ(text.text(), expected.text());
    std::thread freer([&built] { built.clear(); });
    freer.join();
    EXPECT_TRUE(built.empty());
}
