// Damaged and hostile course replies: every truncation and seeded random damage of a real reply
// reads without a fault, and what is read stays within the course list's bounds.
#include "MPlenartCourseList.h"
#include "RandomNumbers.h"
#include "TextDamage.h"

#include <QJsonDocument>
#include <gtest/gtest.h>

namespace {

QByteArray sampleReply()
{
    return R"([{"courseId":"5f1a","title":"Geometry, period 2","courseStatus":"ACTIVE",)"
           R"("startDate":1788231600000,"expirationDate":1798761600000},)"
           R"({"courseId":"5f1b","title":"Algebra \u00e9t\u00e9","courseStatus":"future",)"
           R"("startDate":1798761600000,"expirationDate":1814400000000,"extra":[1,{"a":2}]},)"
           R"({"courseId":"5f1c","title":"Old","courseStatus":"ARCHIVED"}])";
}

// Reads the bytes as a get-courses reply (an array) and as an add-course reply (an object).
void readAndCheck(const QByteArray& data, const char* what, quint32 seed)
{
    // Bytes that do not parse give a null document, and array() and object() come back empty for a
    // document of the other kind, so both reads can run on the same input.
    const QJsonDocument doc = QJsonDocument::fromJson(data);
    MPlenartCourseList list;
    list.setClock([] { return QDateTime(QDate(2026, 12, 18), QTime(9, 30)); });
    list.fromJson(doc.array());
    list.addFromJson(doc.object());
    ASSERT_LE(list.count(), MPlenartCourseList::kMaxCourses) << what << " seed " << seed;
    for (int i = 0; i < list.count(); ++i) {
        const MPlenartCourse* course = list.at(i);
        EXPECT_LE(course->courseId().size(), MPlenartCourse::kMaxTextLength) << what;
        EXPECT_LE(course->title().size(), MPlenartCourse::kMaxTextLength) << what;
        // The range rests on the enum's order, with Active first and Unknown last.
        EXPECT_GE(course->status(), MPlenartCourse::Active) << what;
        EXPECT_LE(course->status(), MPlenartCourse::Unknown) << what;
        // The views' reads run on whatever was read.
        course->lastDay();
        course->statusText();
    }
    EXPECT_LE(list.usableCourses().size(), list.count()) << what;
    EXPECT_LE(list.namedCoursesByTitle().size(), list.count()) << what;
}

} // namespace

TEST(PlenartCourseJsonFuzzTest, SampleReadsWholeAndEveryTruncationStaysBounded)
{
    const QByteArray json = sampleReply();
    MPlenartCourseList whole;
    whole.fromJson(QJsonDocument::fromJson(json).array());
    ASSERT_EQ(whole.count(), 3);
    EXPECT_EQ(whole.usableCourses().size(), 2);
    // Without its final bracket a cut reply does not parse, so the list is handed an empty array
    // and object. The seed argument carries the cut's length, which identifies a failing input.
    for (int cut = 0; cut < json.size(); ++cut)
        readAndCheck(json.left(cut), "cut", quint32(cut));
}

TEST(PlenartCourseJsonFuzzTest, RandomDamageStaysWithinBounds)
{
    const QByteArray json = sampleReply();
    const char* const pieces[] = {"{", "}", "[", "]", ",", "\"", "1e308", "-0", "null", "\\u0000"};
    for (quint32 seed : {2026u, 50u, 124u}) {
        // Seeding once, before the 500 rounds, gives each round new damage and keeps the run
        // repeatable. A failure names only the seed, so replay it from the first round.
        threadSrand(seed);
        for (int i = 0; i < 500; ++i) {
            const QByteArray data = damagedText(json, pieces, 30, 200);
            readAndCheck(data, "damaged", seed);
        }
    }
}

TEST(PlenartCourseJsonFuzzTest, HugeRepliesAreCutToTheBounds)
{
    QByteArray many = "[";
    for (int i = 0; i < MPlenartCourseList::kMaxCourses + 50; ++i)
        many += R"({"courseId":"c)" + QByteArray::number(i) + R"(","title":"T"},)";
    // The closing string follows the last object's comma; with a trailing comma the whole reply
    // would fail to parse and the list would stay empty.
    many += R"("last"])";
    MPlenartCourseList list;
    list.fromJson(QJsonDocument::fromJson(many).array());
    ASSERT_EQ(list.count(), MPlenartCourseList::kMaxCourses);
    // Ids count up from c0, so this last id shows that the front of the reply is kept and the
    // excess dropped.
    EXPECT_EQ(list.at(list.count() - 1)->courseId(),
              QStringLiteral("c%1").arg(MPlenartCourseList::kMaxCourses - 1));
    // A full list takes no more added courses.
    list.addFromJson(QJsonObject{{QStringLiteral("courseId"), QStringLiteral("more")}});
    EXPECT_EQ(list.count(), MPlenartCourseList::kMaxCourses);

    const QByteArray longTitle = R"({"courseId":"x","title":")" + QByteArray(100000, 'w') + "\"}";
    MPlenartCourseList one;
    one.addFromJson(QJsonDocument::fromJson(longTitle).object());
    ASSERT_EQ(one.count(), 1);
    // An overlong title is shortened to exactly the limit; the course itself is still taken.
    EXPECT_EQ(one.at(0)->title().size(), MPlenartCourse::kMaxTextLength);
}
