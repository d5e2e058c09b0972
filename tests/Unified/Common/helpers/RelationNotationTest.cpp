// Relation notations: the operands' items joined by the relation's sign, in every order with
// the same chance.
#include "RelationNotation.h"

#include "MFancyText.h"
#include "MLabel.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MShape.h"
#include "RandomNumbers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

// An operand of plain-text items; an empty name gives an empty list.
MMathList operand(const char* name)
{
    MMathList list;
    if (name[0] != '\0') {
        list.append(MMathObject(name));
        // Each operand has two items, so a join that splits an operand or turns its items round
        // matches no expected order.
        list.append(MMathObject("'"));
    }
    return list;
}

// The list read back item by item: plain text as itself, the congruence sign as "~".
std::vector<std::string> itemsOf(const MMathList& list)
{
    std::vector<std::string> out;
    for (int i = 0; i < list.count(); ++i) {
        const MMathObject* item = list.itemAt(i);
        if (item->kind() == MMathObject::KindPlainText) {
            // Only a shape holding a single label counts as the sign; the label's content is
            // checked in the last test.
            out.push_back(item->plainText()->text());
        } else if (item->kind() == MMathObject::KindShape && item->shape()->count() == 1 &&
                   dynamic_cast<const MLabel*>(item->shape()->elementAt(0))) {
            out.push_back("~");
        } else {
            // No expected list contains "?", so an unknown item makes orderOf return "" and the
            // test fails.
            out.push_back("?");
        }
    }
    return out;
}

// The items an order of operands must give, built independently of the joining code.
std::vector<std::string> expected(const std::vector<std::string>& names,
                                  const std::vector<std::string>& separator)
{
    std::vector<std::string> out;
    for (size_t i = 0; i < names.size(); ++i) {
        // The separator goes in even beside an empty operand: {"AB", "", ""} gives AB, ', then two
        // separators in a row.
        if (i > 0)
            out.insert(out.end(), separator.begin(), separator.end());
        if (!names[i].empty()) {
            out.push_back(names[i]);
            out.push_back("'");
        }
    }
    return out;
}

// Which permutation of the names the result shows; "" when it shows none.
std::string orderOf(const std::vector<std::string>& items, std::vector<std::string> names,
                    const std::vector<std::string>& separator)
{
    // next_permutation stops at the last order in sorting sequence, so starting unsorted would
    // skip the earlier ones. The names come in by value, which leaves the caller's list as it was.
    std::sort(names.begin(), names.end());
    do {
        if (expected(names, separator) == items) {
            std::string order;
            // An empty name is written as "_", so a match is never mistaken for the "" that means
            // no match. AB followed by two empty operands reads "AB__".
            for (const std::string& n : names)
                order += n.empty() ? "_" : n;
            return order;
        }
    } while (std::next_permutation(names.begin(), names.end()));
    return "";
}

const std::vector<std::string> kParallel = {" || "};
const std::vector<std::string> kPerpendicular = {" \xE2\x8A\xA5 "};
// The sign is a figure and not text, so it is an item of its own with a space item on each side.
// The other two relations carry their spaces inside one text item.
const std::vector<std::string> kCongruent = {" ", "~", " "};

// Every call gives one of the orders; over the calls each order comes up about equally often.
TEST(RelationNotation, EveryOrderComesUpAboutEquallyOften)
{
    // The builders below capture these lists by reference, so the lists must outlive the table of
    // cases.
    const MMathList a = operand("AB"), b = operand("CD"), c = operand("EF"), d = operand("GH");
    const struct
    {
        const char* what;
        std::function<MMathList()> build;
        std::vector<std::string> names;
        std::vector<std::string> separator;
        // The number of permutations of the operands: 2 for two, 6 for three and 24 for four.
        int orders;
    } cases[] = {
        {"perpendicular",
         [&] { return makePerpendicularNotation(a, b); },
         {"AB", "CD"},
         kPerpendicular,
         2},
        {"parallel", [&] { return makeParallelNotation(a, b); }, {"AB", "CD"}, kParallel, 2},
        {"parallel chain",
         [&] { return makeParallelChain(a, b, c); },
         {"AB", "CD", "EF"},
         kParallel,
         6},
        {"congruent", [&] { return makeCongruentNotation(a, b); }, {"AB", "CD"}, kCongruent, 2},
        {"congruent chain",
         [&] { return makeCongruentChain(a, b, c); },
         {"AB", "CD", "EF"},
         kCongruent,
         6},
        {"congruent four",
         [&] { return makeCongruentChain(a, b, c, d); },
         {"AB", "CD", "EF", "GH"},
         kCongruent,
         24},
    };
    for (quint32 seed : {3u, 41u}) {
        threadSrand(seed);
        for (const auto& c : cases) {
            // An even choice gives each order 100 hits on average, with 2400 calls for the
            // four-operand chain. The standard deviation stays under 10, so the bounds of 50 and
            // 150 leave about five deviations on either side.
            const int calls = 100 * c.orders;
            std::map<std::string, int> seen;
            for (int i = 0; i < calls; ++i) {
                const std::string order = orderOf(itemsOf(c.build()), c.names, c.separator);
                // Stops at once, because an unmatched result would otherwise be counted as one
                // more order under the key "".
                ASSERT_FALSE(order.empty()) << c.what << " seed " << seed;
                ++seen[order];
            }
            // An order that never came up has no entry in the map, so the loop below could not
            // notice it; the size does.
            EXPECT_EQ(int(seen.size()), c.orders) << c.what << " seed " << seed;
            for (const auto& entry : seen) {
                EXPECT_GT(entry.second, 50) << c.what << " " << entry.first << " seed " << seed;
                EXPECT_LT(entry.second, 150) << c.what << " " << entry.first << " seed " << seed;
            }
        }
    }
}

TEST(RelationNotation, EmptyOperandsKeepTheirPlace)
{
    threadSrand(7);
    const MMathList empty = operand("");
    const MMathList ab = operand("AB");
    for (int i = 0; i < 20; ++i) {
        const std::vector<std::string> items = itemsOf(makeCongruentChain(ab, empty, empty));
        // Two items from AB and three from each of the two signs, eight in all.
        EXPECT_EQ(int(items.size()), 2 + 2 * 3);
        EXPECT_FALSE(orderOf(items, {"AB", "", ""}, kCongruent).empty());
        // With both operands empty only the separator is left, whichever operand comes first.
        EXPECT_EQ(itemsOf(makeParallelNotation(empty, empty)), kParallel);
    }
}

TEST(RelationNotation, TheCongruenceSignIsTheSignFigure)
{
    threadSrand(11);
    const MMathList joined = makeCongruentNotation(operand("AB"), operand("CD"));
    // Two items, three for the sign and two again. The sign is therefore at index 3 whichever
    // operand was put first.
    ASSERT_EQ(joined.count(), 7);
    const MMathObject* sign = joined.itemAt(3);
    ASSERT_EQ(sign->kind(), MMathObject::KindShape);
    const auto* label = dynamic_cast<const MLabel*>(sign->shape()->elementAt(0));
    ASSERT_NE(label, nullptr);
    const MFancyText* run = label->content().itemAt(0)->fancyText();
    ASSERT_NE(run, nullptr);
    EXPECT_EQ(run->pointSize(), 12);
}

} // namespace
