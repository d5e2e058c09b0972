// Damaged and hostile replies of the class service: the needed-images list and the token's
// payload read without a fault from every truncation and seeded random damage of real replies,
// and what they yield stays within the client's bounds.
#include "MPlenartInterface.h"
#include "RandomNumbers.h"
#include "TextDamage.h"

#include <QJsonArray>
#include <gtest/gtest.h>

namespace {

QByteArray damaged(const QByteArray& sample)
{
    // Besides JSON's marks, the pieces hold the dot between a token's parts and the "=", "-" and
    // "_" of base64 and its URL form, so one set serves replies and tokens alike.
    static const char* const pieces[] = {"{", "}", "[", "]", ",", "\"", "1e308", ".", "=", "-_"};
    return damagedText(sample, pieces, 20, 100);
}

QByteArray neededImagesReply()
{
    QJsonArray ids;
    // Three different ids, each made from 32 equal bytes; the "Other" key beside them must not add
    // to the count.
    for (char c : {'a', 'b', 'c'})
        ids.append(MPlenartInterface::toBase64Url(QByteArray(32, c)));
    return QJsonDocument(QJsonObject{{"NeededImages", ids}, {"Other", 5}})
        .toJson(QJsonDocument::Compact);
}

QString sampleToken()
{
    return "eyJhbGciOiJIUzI1NiJ9." +
           MPlenartInterface::toBase64Url(R"({"sub":"t-17","exp":1798761600,"iat":1798700000})") +
           ".c2lnbmF0dXJl";
}

void checkNeeded(const QByteArray& data, const char* what)
{
    const QList<QByteArray> ids =
        MPlenartInterface::readNeededImages(QJsonDocument::fromJson(data));
    ASSERT_LE(ids.size(), MPlenartInterface::kMaxNeededImages) << what;
    for (const QByteArray& id : ids)
        EXPECT_EQ(id.size(), MPlenartInterface::kImageIdLength) << what;
}

void checkToken(const QString& token, const char* what)
{
    QString error;
    const QDateTime expiry = MPlenartInterface::tokenExpiry(token, &error);
    // A date and an error exclude each other. The empty token is the exception, as it may give
    // neither, and the cut at 0 reaches that case.
    EXPECT_EQ(expiry.isValid(), error.isEmpty() && !token.isEmpty()) << what;
    if (expiry.isValid()) {
        EXPECT_LE(expiry.date().year(), 9999) << what;
    }
    EXPECT_LE(error.size(), 200) << what << " reasons stay short and never quote the payload";
}

} // namespace

TEST(PlenartReplyFuzzTest, SamplesReadWholeAndEveryTruncationStaysBounded)
{
    const QByteArray reply = neededImagesReply();
    ASSERT_EQ(MPlenartInterface::readNeededImages(QJsonDocument::fromJson(reply)).size(), 3);
    for (int cut = 0; cut < reply.size(); ++cut)
        checkNeeded(reply.left(cut), "cut");
    const QString token = sampleToken();
    QString error;
    // The "exp" of 1798761600 is midnight UTC on 1 January 2027, and the expiry is one second
    // less.
    EXPECT_EQ(MPlenartInterface::tokenExpiry(token, &error),
              QDateTime(QDate(2026, 12, 31), QTime(23, 59, 59), Qt::UTC));
    // A cut within the signature leaves the payload whole and can still give a date, so checkToken
    // compares date with error and does not expect failure.
    for (int cut = 0; cut < token.size(); ++cut)
        checkToken(token.left(cut), "cut");
}

TEST(PlenartReplyFuzzTest, RandomDamageStaysWithinBounds)
{
    const QByteArray reply = neededImagesReply();
    const QByteArray token = sampleToken().toLatin1();
    const QByteArray payload = R"({"sub":"t-17","exp":1798761600,"iat":1798700000})";
    for (quint32 seed : {2026u, 120u, 7u}) {
        threadSrand(seed);
        for (int i = 0; i < 400; ++i) {
            checkNeeded(damaged(reply), "damaged reply");
            checkToken(QString::fromLatin1(damaged(token)), "damaged token");
            // Damage done before the encoding leaves valid base64, so it gets through to the JSON
            // reading; damage to the finished token can stop at the dots or the decoding.
            checkToken("h." + MPlenartInterface::toBase64Url(damaged(payload)) + ".s",
                       "damaged payload");
        }
    }
}

TEST(PlenartReplyFuzzTest, HugeRepliesAreCutToTheBounds)
{
    QJsonArray many;
    const QString id = MPlenartInterface::toBase64Url(QByteArray(32, 'z'));
    // The same id repeated still fills the list to its limit, so duplicates are counted and not
    // merged.
    for (int i = 0; i < MPlenartInterface::kMaxNeededImages + 10; ++i)
        many.append(id);
    many.append(QString(100000, 'A'));
    const QJsonDocument document(QJsonObject{{"NeededImages", many}});
    EXPECT_EQ(MPlenartInterface::readNeededImages(document).size(),
              MPlenartInterface::kMaxNeededImages);

    QString error;
    // With "h." and ".s" around it the token is four characters over the limit; it must give a
    // null date and a reason.
    EXPECT_TRUE(MPlenartInterface::tokenExpiry(
                    "h." + QString(MPlenartInterface::kMaxTokenLength, 'A') + ".s", &error)
                    .isNull());
    EXPECT_FALSE(error.isEmpty());
    // An "exp" past what a date can hold is held at the last second of 9999.
    const QDateTime far = MPlenartInterface::tokenExpiry(
        "h." + MPlenartInterface::toBase64Url(R"({"exp":1e300})") + ".s", &error);
    EXPECT_EQ(far, QDateTime(QDate(9999, 12, 31), QTime(23, 59, 58), Qt::UTC));
}
