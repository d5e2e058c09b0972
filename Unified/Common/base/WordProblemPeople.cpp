#include "WordProblemPeople.h"

#include "RandomNumbers.h"

#include <cstring>

namespace {

struct Person
{
    const char* name;
    bool male;
};

// 41 male and 45 female names, mixed through the table. Its order fixes which name a seed gives.
constexpr Person kPeople[] = {
    {"Amara", false},   {"Tomas", true},   {"Keiko", false}, {"Rafael", true},  {"Ingrid", false},
    {"Omar", true},     {"Lucia", false},  {"Kwame", true},  {"Priya", false},  {"Henrik", true},
    {"Fatima", false},  {"Diego", true},   {"Mei", false},   {"Samuel", true},  {"Olga", false},
    {"Arjun", true},    {"Chloe", false},  {"Mateo", true},  {"Aisha", false},  {"Liam", true},
    {"Noor", false},    {"Kenji", true},   {"Elena", false}, {"Tariq", true},   {"Greta", false},
    {"Pablo", true},    {"Zainab", false}, {"Erik", true},   {"Rosa", false},   {"Dmitri", true},
    {"Hana", false},    {"Felix", true},   {"Leila", false}, {"Jamal", true},   {"Sofia", false},
    {"Marco", true},    {"Yuki", false},   {"Oscar", true},  {"Nadia", false},  {"Ravi", true},
    {"Clara", false},   {"Andre", true},   {"Ines", false},  {"Hugo", true},    {"Freya", false},
    {"Kofi", true},     {"Maya", false},   {"Lars", true},   {"Anjali", false}, {"Victor", true},
    {"Beatriz", false}, {"Sven", true},    {"Imani", false}, {"Jonas", true},   {"Carmen", false},
    {"Hiroshi", true},  {"Daria", false},  {"Malik", true},  {"Esther", false}, {"Nikolai", true},
    {"Amelia", false},  {"Ibrahim", true}, {"Lena", false},  {"Owen", true},    {"Sakura", false},
    {"Emilio", true},   {"Thandi", false}, {"Ahmed", true},  {"Julia", false},  {"Chen", true},
    {"Katya", false},   {"Bruno", true},   {"Alma", false},  {"Isaac", true},   {"Vera", false},
    {"Nathan", true},   {"Selin", false},  {"Paulo", true},  {"Mira", false},   {"Theo", true},
    {"Wanjiru", false}, {"Anika", false},  {"Lucas", true},  {"Eva", false},    {"Tessa", false},
    {"Iris", false},
};

constexpr int kPeopleCount = static_cast<int>(sizeof(kPeople) / sizeof(kPeople[0]));
static_assert(kPeopleCount == 86, "the people table has 86 rows");

// Draws for a name other than the excluded one; with 86 different names one draw in 86 can
// repeat it, so this many draws fail only with a broken generator. The last draw's neighbour is
// then taken, which is never the excluded row.
constexpr int kMaxOtherNameDraws = 1000;

} // namespace

int peopleCount()
{
    return kPeopleCount;
}

const char* personName(int row)
{
    return (row >= 0 && row < kPeopleCount) ? kPeople[row].name : "";
}

bool personIsMale(int row)
{
    return row >= 0 && row < kPeopleCount && kPeople[row].male;
}

void randomPerson(CString& name, CString& subject, CString& possessive)
{
    const Person& person = kPeople[threadRand() % kPeopleCount];
    name = person.name;
    subject = person.male ? "he" : "she";
    possessive = person.male ? "his" : "her";
}

CString randomOtherFirstName(const CString& exclude)
{
    int k = 0;
    for (int draw = 0; draw < kMaxOtherNameDraws; ++draw) {
        k = threadRand() % kPeopleCount;
        if (std::strcmp(kPeople[k].name, exclude.text()) != 0)
            return CString(kPeople[k].name);
    }
    return CString(kPeople[(k + 1) % kPeopleCount].name);
}
