// Finding e-mail addresses in a typed message: what counts as an address and what the search
// leaves of the text around the signs it rejects.
#include "EmailAddresses.h"

#include <gtest/gtest.h>

namespace {

QStringList addressesIn(const char* text)
{
    CStringArray found;
    found.add(CString("left over"));
    findEmailAddresses(CString(text), found);
    return found.toQStringList();
}

} // namespace

TEST(EmailAddressesTest, FindsTheAddressesTheRulesAccept)
{
    const struct
    {
        const char* text;
        QStringList expected;
    } cases[] = {
        {"", {}},
        {"no sign here", {}},
        {"write to ann.lee@school.org please", {"ann.lee@school.org"}},
        {"a@b.c", {"a@b.c"}}, // three characters are the shortest host
        {"a@b.", {}},
        {"a@bc.d", {"a@bc.d"}},
        {"ann@localhost", {}}, // no dot in the host
        {"ann@.school", {}},   // the host's only dot is its first character
        {"ann@school..org", {}},
        {"ann..lee@school.org", {}},
        {"ann.@school.org", {}},
        {"...ann@school.org", {"ann@school.org"}}, // leading dots leave the local part
        {"ann@school.org.", {"ann@school.org"}},   // trailing dots leave the host
        {"(ann_lee-2@my-school.org)", {"ann_lee-2@my-school.org"}},
        {"@school.org", {}},
        {"ann@", {}},
        {"one a@bc.de, two b@cd.ef", {"a@bc.de", "b@cd.ef"}},
        // A rejected sign joins its two sides: "x" and "y" make the local part "xy".
        {"x@y@school.org", {"xy@school.org"}},
        {"x@@school.org", {"x@school.org"}},
        {"ann@sch_ool.org", {}}, // '_' ends the host: "sch" has no dot
        {"Ann@School.ORG", {"Ann@School.ORG"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(addressesIn(c.text), c.expected) << c.text;
}

TEST(EmailAddressesTest, LongRunsOfSignsAndLettersStayLinear)
{
    // A run of letters before a run of rejected signs: each sign is judged against the same run,
    // which a search that walks back over it every time would need minutes for.
    const QByteArray text = QByteArray(200000, 'a') + QByteArray(200000, '@') + "@bc.de";
    CStringArray found;
    findEmailAddresses(CString(text.constData()), found);
    ASSERT_EQ(found.size(), 1);
    EXPECT_EQ(found.at(0).length(), 200000 + 6);
}
