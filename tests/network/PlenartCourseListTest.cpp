// The teacher's courses as the class service sends them: each field read from its key, the status
// table, the derived values the course views use, and the list's order, sorting and age.
#include "MPlenartCourseList.h"
#include "ScopedTimeZone.h"

#include <QJsonDocument>
#include <gtest/gtest.h>

namespace {

// Text that does not parse gives an empty object, so a typo in a test's JSON shows up as a course
// with empty fields, not as a parse error.
QJsonObject objectFrom(const char* json)
{
    return QJsonDocument::fromJson(json).object();
}

QJsonArray arrayFrom(const char* json)
{
    return QJsonDocument::fromJson(json).array();
}

// 2026-09-01T03:00Z and 2027-01-01T00:00Z as milliseconds since 1970.
constexpr qint64 kSepFirst3am = 1788231600000;
constexpr qint64 kNewYear2027 = 1798761600000;

} // namespace

TEST(PlenartCourseTest, FieldsAndStatusReadFromTheirKeys)
{
    struct Case
    {
        const char* json;
        const char* courseId;
        const char* title;
        // Plain numbers pin the enum's values as well as the mapping: reordering MPlenartCourse's
        // statuses fails these rows.
        int status;
        const char* statusText;
        // Usable depends on the status alone, Active or Future: the row without an id is still
        // usable.
        bool usable;
        // Named needs both an id and a title that are not empty, whatever the status: archived c4
        // is named, c10 with its empty title is not.
        bool named;
    };
    // Status words match in any letter case. A word outside the table, a missing key or a value
    // that is not a string reads as Unknown: c9 sends the number 0, which is Active's own value,
    // and still gets 5. An id or title of the wrong type reads as empty.
    const Case cases[] = {
        {R"({"courseId":"c1","title":"Geometry 2","courseStatus":"ACTIVE"})", "c1", "Geometry 2", 0,
         "Active", true, true},
        {R"({"courseId":"c2","title":"G","courseStatus":"active"})", "c2", "G", 0, "Active", true,
         true},
        {R"({"courseId":"c3","title":"G","courseStatus":"Future"})", "c3", "G", 1, "Future", true,
         true},
        {R"({"courseId":"c4","title":"G","courseStatus":"archived"})", "c4", "G", 2, "Archived",
         false, true},
        {R"({"courseId":"c5","title":"G","courseStatus":"EXPIRED"})", "c5", "G", 3, "Expired",
         false, true},
        {R"({"courseId":"c6","title":"G","courseStatus":"deleted"})", "c6", "G", 4, "Deleted",
         false, true},
        {R"({"courseId":"c7","title":"G","courseStatus":"PAUSED"})", "c7", "G", 5, "Unknown", false,
         true},
        {R"({"courseId":"c8","title":"G"})", "c8", "G", 5, "Unknown", false, true},
        {R"({"courseId":"c9","title":"G","courseStatus":0})", "c9", "G", 5, "Unknown", false, true},
        {R"({"title":"No id","courseStatus":"ACTIVE"})", "", "No id", 0, "Active", true, false},
        {R"({"courseId":"c10","title":"","courseStatus":"FUTURE"})", "c10", "", 1, "Future", true,
         false},
        {R"({"courseId":17,"title":["x"]})", "", "", 5, "Unknown", false, false},
    };
    for (const Case& c : cases) {
        const MPlenartCourse course(objectFrom(c.json));
        EXPECT_EQ(course.courseId(), QString::fromUtf8(c.courseId)) << c.json;
        EXPECT_EQ(course.title(), QString::fromUtf8(c.title)) << c.json;
        EXPECT_EQ(course.status(), c.status) << c.json;
        EXPECT_EQ(course.statusText(), QString::fromUtf8(c.statusText)) << c.json;
        EXPECT_EQ(course.isUsable(), c.usable) << c.json;
        EXPECT_EQ(course.isNamed(), c.named) << c.json;
    }
}

TEST(PlenartCourseTest, DatesAreMillisecondsInUtcAndTheLastDayIsTheDayBeforeExpiry)
{
    // In a POSIX zone string the number counts hours west of UTC, so local time is UTC-5 without
    // daylight saving, and the dates below are the same on any machine.
    const ScopedTimeZone zone("XST5");
    const MPlenartCourse course(objectFrom(
        R"({"startDate":1788231600000,"expirationDate":1798761600000,"courseStatus":"ACTIVE"})"));
    EXPECT_EQ(course.startDate().toMSecsSinceEpoch(), kSepFirst3am);
    EXPECT_EQ(course.expirationDate().toMSecsSinceEpoch(), kNewYear2027);
    // Midnight UTC on New Year's Day is still 31 December here, five hours west.
    EXPECT_EQ(course.startDate().date(), QDate(2026, 8, 31));
    EXPECT_EQ(course.expirationDate().date(), QDate(2026, 12, 31));
    // The day is taken off the local date: expiry falls at 19:00 on 31 December here, which leaves
    // the 30th. Counting from the UTC date would give the 31st.
    EXPECT_EQ(course.lastDay(), QDate(2026, 12, 30));

    // Absent, mistyped and impossible dates read as null, with no last day.
    for (const char* json :
         {R"({})", R"({"expirationDate":"1798761600000"})", R"({"expirationDate":1e300})",
          R"({"expirationDate":-9e15})", R"({"expirationDate":null})"}) {
        // A number sent as a string is not converted. -9e15 would fit a 64-bit integer, so it has
        // to be refused as out of range for a date, not merely as an overflow.
        const MPlenartCourse undated(objectFrom(json));
        EXPECT_TRUE(undated.expirationDate().isNull()) << json;
        EXPECT_TRUE(undated.lastDay().isNull()) << json;
    }
}

TEST(PlenartCourseListTest, KeepsTheServiceOrderAndSortsNamedCoursesByTitle)
{
    QDateTime now(QDate(2026, 12, 18), QTime(9, 30));
    MPlenartCourseList list;
    // The clock captures now by reference, so moving the variable later moves the list's time too.
    list.setClock([&now] { return now; });
    EXPECT_TRUE(list.lastUpdated().isNull());

    list.fromJson(arrayFrom(R"([
        {"courseId":"a","title":"period 3","courseStatus":"ARCHIVED"},
        {"courseId":"b","title":"Algebra","courseStatus":"FUTURE"},
        {"courseId":"","title":"Homeroom","courseStatus":"ACTIVE"},
        {"courseId":"d","title":"Period 1","courseStatus":"ACTIVE"},
        "not an object"])"));
    // The bare string keeps its place as a course with no fields and Unknown status, so positions
    // match the reply's.
    ASSERT_EQ(list.count(), 5);
    EXPECT_EQ(list.lastUpdated(), now);
    EXPECT_EQ(list.at(4)->status(), MPlenartCourse::Unknown);

    auto ids = [](const QList<const MPlenartCourse*>& courses) {
        QStringList out;
        for (const MPlenartCourse* course : courses)
            out << course->courseId() + ':' + course->title();
        return out.join(' ');
    };
    // Homeroom prints with nothing before its colon because its id is empty. It is usable but not
    // named, so the next list leaves it out, while the archived "period 3" appears only there.
    EXPECT_EQ(ids(list.usableCourses()), QStringLiteral("b:Algebra :Homeroom d:Period 1"));
    EXPECT_EQ(ids(list.namedCoursesByTitle()), QStringLiteral("b:Algebra d:Period 1 a:period 3"));

    // An added course joins the end; the list's age is that of its last full update.
    const QDateTime filled = now;
    now = now.addSecs(90);
    list.addFromJson(objectFrom(R"({"courseId":"e","title":"advanced","courseStatus":"active"})"));
    ASSERT_EQ(list.count(), 6);
    EXPECT_EQ(list.at(5)->courseId(), QStringLiteral("e"));
    EXPECT_EQ(list.lastUpdated(), filled);
    // The 90 seconds since the full update give 1.5: minutes keep their fraction.
    EXPECT_DOUBLE_EQ(list.minutesSinceUpdate(), 1.5);
    // "advanced" comes before "Algebra" only because the sort ignores letter case; by character
    // code it would follow "Period 1".
    EXPECT_EQ(ids(list.namedCoursesByTitle()),
              QStringLiteral("e:advanced b:Algebra d:Period 1 a:period 3"));

    // A new full reply replaces every course.
    list.fromJson(arrayFrom(R"([{"courseId":"z","title":"Z","courseStatus":"ACTIVE"}])"));
    ASSERT_EQ(list.count(), 1);
    EXPECT_EQ(list.lastUpdated(), now);

    list.clear();
    EXPECT_EQ(list.count(), 0);
    EXPECT_TRUE(list.lastUpdated().isNull());
    EXPECT_TRUE(list.usableCourses().isEmpty());
}

TEST(PlenartCourseListTest, AListNeverFilledIsLongOutOfDate)
{
    const ScopedTimeZone zone("XST5");
    MPlenartCourseList list;
    list.setClock([] { return QDateTime(QDate(1970, 1, 6), QTime(1, 0), Qt::LocalTime); });
    // One day exactly: in this zone a list never filled counts its age from 01:00 on 5 January
    // 1970. The later clock shows that the age is not capped at a day.
    EXPECT_DOUBLE_EQ(list.minutesSinceUpdate(), 1440.0);
    list.setClock([] { return QDateTime(QDate(2026, 12, 18), QTime(9, 30)); });
    EXPECT_GT(list.minutesSinceUpdate(), 1440.0 * 365 * 50);
    // Forgetting the courses makes the list out of date again.
    list.fromJson(QJsonArray());
    // An empty reply is still a full update, so the age drops to zero although there are no
    // courses.
    EXPECT_DOUBLE_EQ(list.minutesSinceUpdate(), 0.0);
    list.clear();
    EXPECT_GT(list.minutesSinceUpdate(), 1440.0);
}
