// The people table of word problems and the draws from it.
#include "WordProblemPeople.h"
#include "RandomNumbers.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <set>
#include <string>
#include <thread>
#include <vector>

// Walks the whole table, so adding, removing or renaming a person means updating the counts here
// and the 86 used in the draws below.
TEST(WordProblemPeople, TableHas86DistinctCapitalisedNames41Male)
{
    ASSERT_EQ(peopleCount(), 86);
    std::set<std::string> names;
    int male = 0;
    for (int row = 0; row < peopleCount(); ++row) {
        const std::string name = personName(row);
        EXPECT_GE(name.size(), 3u) << name;
        EXPECT_LE(name.size(), 9u) << name;
        // The cast is needed because isupper and islower are undefined for negative char values.
        EXPECT_TRUE(std::isupper(static_cast<unsigned char>(name[0]))) << name;
        for (size_t i = 1; i < name.size(); ++i)
            EXPECT_TRUE(std::islower(static_cast<unsigned char>(name[i]))) << name;
        names.insert(name);
        male += personIsMale(row) ? 1 : 0;
    }
    // The set drops duplicates, so its size equals the row count just when all names differ.
    EXPECT_EQ(names.size(), 86u);
    EXPECT_EQ(male, 41);
    // Row 86 is one past the last and must give an empty string.
    EXPECT_STREQ(personName(86), "");
}

TEST(WordProblemPeople, PronounsFollowTheRowAndOtherNamesDiffer)
{
    // A fixed seed makes the 2000 draws repeatable. That is about 23 draws a name, enough for all
    // 86 to turn up.
    threadSrand(86);
    std::set<std::string> seen;
    for (int round = 0; round < 2000; ++round) {
        CString name, subject, possessive;
        randomPerson(name, subject, possessive);
        int row = -1;
        for (int r = 0; r < peopleCount(); ++r) {
            if (std::strcmp(personName(r), name.text()) == 0)
                row = r;
        }
        // Stops the test here, since row is used as a table index next.
        ASSERT_GE(row, 0) << name.text();
        const bool male = personIsMale(row);
        EXPECT_STREQ(subject.text(), male ? "he" : "she");
        EXPECT_STREQ(possessive.text(), male ? "his" : "her");
        seen.insert(name.text());

        const CString other = randomOtherFirstName(name);
        EXPECT_STRNE(other.text(), name.text());
    }
    EXPECT_EQ(seen.size(), 86u);
}

TEST(WordProblemPeople, ExcludeIsCaseSensitiveAndOutsideNamesDrawOnce)
{
    // Seeded twice: a name outside the table (or in other letter case) does not change the draw.
    const CString first = personName(0);
    // toUpper changes the string in place, so it works on a copy and first keeps the table's
    // spelling.
    CString upper = first;
    upper.toUpper();
    std::set<std::string> fromUpper;
    // Reseeding before each draw starts all three from the same generator state, which makes their
    // results comparable.
    for (quint32 seed = 1; seed <= 400; ++seed) {
        threadSrand(seed);
        const CString plain = randomOtherFirstName(CString("Nobody"));
        threadSrand(seed);
        const CString cased = randomOtherFirstName(upper);
        EXPECT_STREQ(plain.text(), cased.text());
        threadSrand(seed);
        // The row drawn must be the first random number modulo 86; the lambda turns the drawn name
        // back into its row.
        EXPECT_EQ(threadRand() % 86, [&] {
            for (int r = 0; r < 86; ++r)
                if (std::strcmp(personName(r), plain.text()) == 0)
                    return r;
            return -1;
        }());
        fromUpper.insert(cased.text());
    }
    // The upper-case spelling must not exclude row 0, so that name has to appear among the draws.
    EXPECT_TRUE(fromUpper.count(first.text()));
}

TEST(WordProblemPeople, SameSeedSamePeopleOnAnotherThread)
{
    // Seeds inside the lambda because the generator belongs to the calling thread; the worker
    // would not see a seed set outside.
    const auto draw = [] {
        threadSrand(777);
        std::vector<std::string> out;
        for (int i = 0; i < 20; ++i) {
            CString name, subject, possessive;
            randomPerson(name, subject, possessive);
            out.push_back(std::string(name.text()) + subject.text() + possessive.text());
        }
        return out;
    };
    const std::vector<std::string> here = draw();
    std::vector<std::string> there;
    std::thread worker([&] { there = draw(); });
    // The join must come before there is read, as the worker writes to it.
    worker.join();
    EXPECT_EQ(here, there);
}
