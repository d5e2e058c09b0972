// Equations, inequalities and solution sets in the content holder: kinds 208, 308 and 408
// pass every operation on, read back from typed text and survive the holder's archive form,
// damaged streams included.
#include "ArchiveTestSupport.h"

#include "CArchive.h"
#include "MEquation.h"
#include "MException.h"
#include "MExpression.h"
#include "MInequality.h"
#include "MMathObject.h"
#include "MSolutionSet.h"
#include "RandomNumbers.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using E = MExpression;

// Writing and reading go through the same serialize() call, and the archive passed in decides the
// direction. That is why the object is taken by non-const reference even for storing.
QByteArray storedBody(MMathObject& object)
{
    return storedBytes([&](CArchive& ar) { object.serialize(ar); });
}

// Exceptions from serialize() pass through to the caller, which the tests on damaged bytes depend
// on. After a throw the object may be partly loaded, so those tests use a new one for each
// attempt.
void loadBody(MMathObject& object, const QByteArray& bytes)
{
    LoadingArchive in(bytes);
    object.serialize(in.archive);
}

MSolutionSet threeAndHalf()
{
    MSolutionSet set;
    set.addSolution(E(3), 1);
    set.addSolution(E("1/2"), 1);
    return set;
}

} // namespace

TEST(RelationHolder, Kinds208308And408PassEverythingOn)
{
    // These three must outlive the loop, because held keeps their addresses. The arrays below run
    // in parallel, with index i meaning the same relation in each, so another kind needs an entry
    // in each of them and a change to both the loop bound and the modulus 3.
    const MEquation equation("y=2x+1");
    const MInequality inequality("x<>3");
    const MSolutionSet set = threeAndHalf();
    const MMathObject holders[] = {MMathObject(equation), MMathObject(inequality),
                                   MMathObject(set)};
    const int kinds[] = {208, 308, 408};
    const int hashes[] = {equation.hashValue(), inequality.hashValue(), set.hashValue()};
    const CString debug[] = {equation.toString(), inequality.toString(), set.toString()};
    const CString typed[] = {equation.inputText(), inequality.inputText(), set.inputText()};
    const MPrintable* held[] = {&equation, &inequality, &set};

    for (int i = 0; i < 3; ++i) {
        const MMathObject& holder = holders[i];
        EXPECT_EQ(holder.kind(), kinds[i]);
        ASSERT_NE(holder.heldObject(), nullptr);
        EXPECT_EQ(holder.hashValue(), hashes[i]);
        EXPECT_STREQ(holder.debugText().text(), debug[i].text());
        EXPECT_STREQ(holder.inputText().text(), typed[i].text());
        for (int format : {0, 1}) {
            EXPECT_STREQ(holder.text(format).text(), held[i]->text(format).text());
            EXPECT_STREQ(holder.delimitedText(format).text(),
                         held[i]->delimitedText(format).text());
            EXPECT_TRUE(holder.hasText(format));
        }
        EXPECT_TRUE(holder.hasInputText());
        EXPECT_TRUE(holder.isMathContent());
        EXPECT_FALSE(holder.isInvalid());
        // One count fits all three: an equation and an inequality have two sides, and this set has
        // two solutions.
        EXPECT_EQ(holder.children().size(), 2u);
        EXPECT_EQ(holder.measure().width(), held[i]->measure().width());

        MMathObject copy(holder);
        EXPECT_TRUE(copy.isEqual(holder));
        // Equal content at a different address: a copied holder owns its own object and does not
        // share the source's.
        EXPECT_NE(copy.heldObject(), holder.heldObject());
        // The index wraps round, so 0 is compared with 1, 1 with 2 and 2 with 0, and a holder
        // never meets its own kind here.
        EXPECT_FALSE(holder.isEqual(holders[(i + 1) % 3]));
        // The target already holds text, so the assignment has to replace content of another kind.
        MMathObject assigned("previous");
        assigned = holder;
        EXPECT_TRUE(assigned.isEqual(holder));
    }

    // The holder's styling reaches the text forms; a larger size draws larger.
    MMathObject big(equation);
    big.setFontSize(480);
    // The font size is the one difference from holders[0], which reported its text form as present
    // in the loop above.
    EXPECT_STREQ(big.text(0).text(), "");
    EXPECT_GT(big.measure().width(), equation.measure().width());
    MMathObject bigSet(set);
    bigSet.setFontSize(480);
    EXPECT_GT(bigSet.measure().width(), set.measure().width());

    // Equations compare side by side in value; a mirrored one is another equation.
    EXPECT_TRUE(MMathObject(MEquation("y=1+2x")).isEqual(holders[0]));
    EXPECT_FALSE(MMathObject(MEquation("2x+1=y")).isEqual(holders[0]));
    // The hash ignores the order of the sides although equality does not. Equal hashes therefore
    // never prove equal equations; isEqual() still has to decide.
    EXPECT_EQ(MMathObject(MEquation("2x+1=y")).hashValue(), holders[0].hashValue());

    // An empty set is no math content and has no bare text; its phrase stays delimited.
    const MMathObject empty{MSolutionSet()};
    EXPECT_FALSE(empty.isMathContent());
    EXPECT_STREQ(empty.text(0).text(), "");
    EXPECT_STREQ(empty.delimitedText(0).text(), "No solution.");
    MSolutionSet all;
    all.setMode(MSolutionSet::AllReals);
    EXPECT_STREQ(MMathObject(all).text(1).text(), "");
    // The search goes into the sides of the held equation; the root is not the holder's own kind.
    EXPECT_TRUE(MMathObject(MEquation("x=sqrt(2)")).containsKind(E::Root));
    // The inequality can be constructed from bad text and then reports itself invalid, whereas
    // parseText() below does not turn the same text into a relation at all.
    EXPECT_TRUE(MMathObject(MInequality("x=<3")).isInvalid());
    double magnitude = 0;
    EXPECT_TRUE(MMathObject(MInequality("x < -12")).maxMagnitude(magnitude));
    // The magnitude is the absolute value, so -12 gives 12.
    EXPECT_EQ(magnitude, 12);
}

TEST(RelationHolder, BracketItemsBecomeRelations)
{
    const struct
    {
        const char* typed;
        int kind;
        const char* debug;
    } cases[] = {
        {"[y=2x+1]", 208, "y = 2x + 1"},
        {"[ y = 2 x + 1 ]", 208, "y = 2x + 1"},
        {"[x <> 3]", 308, "x <> 3"},
        {"[x<=3]", 308, "x <= 3"},
        {"[2x >= 1/2]", 308, "2x >= 1 / 2"},
        // The only '=' at position 0: no equation, and "=5" is no expression; the text stays as
        // typed, in an unparsed run.
        {"[=5]", MMathObject::KindFancyText, nullptr},
        // Every split leaves an invalid side.
        {"[a=b=c]", MMathObject::KindFancyText, nullptr},
        {"[x=<3]", MMathObject::KindFancyText, nullptr},
    };
    for (const auto& c : cases) {
        MMathObject holder;
        holder.parseText(c.typed);
        EXPECT_EQ(holder.kind(), c.kind) << c.typed;
        // Rows without debug text stay unparsed, and only their kind is checked.
        if (c.debug) {
            EXPECT_STREQ(holder.debugText().text(), c.debug) << c.typed;
        }
        // The typed form reads back into an equal holder.
        if (c.kind != MMathObject::KindFancyText) {
            MMathObject reread;
            // The holder's own typed form is read here, not c.typed, so inputText() is checked
            // together with the parser.
            reread.parseText(holder.inputText());
            EXPECT_TRUE(reread.isEqual(holder)) << holder.inputText().text();
        }
    }
}

TEST(RelationHolder, RoundTripThroughTheHolder)
{
    MSolutionSet counted;
    counted.setCountMultiplicities(1);
    counted.addSolution(E(2), 3);
    MMathObject sources[] = {MMathObject(MEquation("x/2=y/3")),
                             MMathObject(MInequality(E("x"), 80, E(2))), MMathObject(counted),
                             MMathObject(MSolutionSet())};
    // Each style field is changed on a different source, and the empty set keeps the defaults, so
    // the comparisons below see both changed and default values.
    sources[0].setColor(255);
    sources[1].setFontWeight(700);
    sources[2].setFontSize(200);
    for (MMathObject& source : sources) {
        const QByteArray bytes = storedBody(source);
        // The kind sits at bytes 4 to 7 of the record, low byte first: 208 is stored as D0 00 00
        // 00 and 308 as 34 01 00 00.
        EXPECT_EQ(bytes.mid(4, 4), le32(quint32(source.kind())));
        MMathObject loaded("previous");
        loadBody(loaded, bytes);
        EXPECT_EQ(loaded.kind(), source.kind());
        EXPECT_STREQ(loaded.debugText().text(), source.debugText().text());
        EXPECT_EQ(loaded.hashValue(), source.hashValue());
        EXPECT_EQ(loaded.color(), source.color());
        EXPECT_EQ(loaded.fontWeight(), source.fontWeight());
        EXPECT_EQ(loaded.fontSize(), source.fontSize());
        // Storing the loaded object again must give the same bytes, which also covers stored
        // fields that have no comparison of their own above.
        EXPECT_EQ(hexOf(storedBody(loaded)), hexOf(bytes));

        // Tries each proper prefix, from no bytes up to one byte short. All of them must throw, so
        // a record has no optional tail that a load could do without.
        for (int cut = 0; cut < bytes.size(); ++cut) {
            MMathObject damaged;
            EXPECT_THROW(loadBody(damaged, bytes.left(cut)), MArchiveException)
                << source.debugText().text() << " cut " << cut;
        }
    }
}

// Mutated holder records of each kind may only load or throw the archive fault (or the
// future-version exception a mutated version number gives).
TEST(RelationHolder, MutatedRecordsLoadOrThrow)
{
    const quint32 seed = 4102;
    // Seeded once for the whole test, so a case depends on the draws before it. To repeat a
    // failure, run from the start. The case number begins again at 0 for each source.
    threadSrand(seed);
    MMathObject sources[] = {MMathObject(MEquation("(x+1)^2=sqrt(y)")),
                             MMathObject(MInequality("abs(x) >= 3")), MMathObject(threeAndHalf())};
    for (MMathObject& source : sources) {
        const QByteArray bytes = storedBody(source);
        for (int i = 0; i < 300; ++i) {
            QByteArray mutated = bytes;
            const int changes = randomInt(1, 4);
            for (int j = 0; j < changes; ++j) {
                const int at = randomInt(0, mutated.size() - 1);
                // The new byte may equal the old one, and a position may be drawn twice, so a
                // mutated record can still be valid. This is why a load that succeeds is accepted.
                mutated[at] = char(threadRand() & 0xFF);
            }
            SCOPED_TRACE("seed " + std::to_string(seed) + " case " + std::to_string(i));
            MMathObject loaded;
            // Both catches are empty on purpose of the rule above: these two types are allowed
            // outcomes, and an exception of another type fails the test. The check after them runs
            // in either case, on a partly loaded object too.
            try {
                loadBody(loaded, mutated);
            } catch (const MArchiveException&) {
            } catch (const MLoadingFutureVersionException&) {
            }
            // A load that got through holds at most one object.
            bool holding = false;
            // A mutation can hit the kind bytes, so kinds other than the three sources can turn
            // up. The list names the kinds that hold an object, and the check works both ways: a
            // listed kind must have one, and any other kind must have none. A new holding kind has
            // to be added here.
            for (int kind : {108, 208, 308, 408, 508, 908, 1008, 1308})
                holding = holding || loaded.kind() == kind;
            EXPECT_EQ(loaded.heldObject() != nullptr, holding);
        }
    }
}
