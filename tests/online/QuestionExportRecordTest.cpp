// Question export records for the online service: contents and their keys, images, the record's
// slots and ownership, and the JSON the service receives.
#include "MPlenartImage.h"
#include "MPlenartQuestion.h"
#include "MPlenartQuestionPart.h"

#include "GzipTestSupport.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MPrintable.h"
#include "TestSigningKey.h"
#include "TextAndDataHelpers.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDomDocument>
#include <QJsonArray>
#include <QMessageAuthenticationCode>
#include <QPainter>

#include <climits>

namespace {

// A black block of known size drawn at exact pixel edges (15 drawing units per pixel at 96 dpi),
// optionally reaching past its measured left edge, with an optional LaTeX text form.
class InkBlock : public MPrintable
{
public:
    InkBlock(int width, int ascent, int descent, int overhangLeft = 0, bool inked = true)
        : m_width(width), m_ascent(ascent), m_descent(descent), m_overhang(overhangLeft),
          m_inked(inked)
    {
    }

    void draw(MExtent& out, QPainter* painter, QPoint& pen, bool measureOnly) const override
    {
        ++draws;
        out = MExtent(m_width, m_ascent + m_descent, m_descent);
        if (measureOnly)
            return;
        if (m_inked) {
            painter->save();
            // Edges fall on pixel boundaries; antialiasing would let a 1/15 scale leak a trace
            // of coverage into the next pixel.
            painter->setRenderHint(QPainter::Antialiasing, false);
            painter->setPen(Qt::NoPen);
            painter->setBrush(Qt::black);
            const int left = pen.x() - m_overhang;
            const int right = pen.x() + m_width;
            const int top = pen.y() + m_ascent; // y grows upwards
            const int bottom = pen.y() - m_descent;
            painter->drawPolygon(QPolygon({QPoint(left, top), QPoint(right, top),
                                           QPoint(right, bottom), QPoint(left, bottom)}));
            painter->restore();
        }
        pen.rx() += m_width;
    }

    bool hasText(int format) const override { return format == FormatLatex && !latex.isEmpty(); }
    CString text(int format) const override { return hasText(format) ? latex : CString(); }

    CString latex;
    mutable int draws = 0;

private:
    int m_width, m_ascent, m_descent, m_overhang;
    bool m_inked;
};

QString base64Url(const QByteArray& bytes)
{
    return QString::fromLatin1(
        bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

QByteArray sha256(const QByteArray& data)
{
    return QCryptographicHash::hash(data, QCryptographicHash::Sha256);
}

} // namespace

// Images are named with the labelled test key.
class QuestionExportRecord : public ::testing::Test
{
    TestSigningKeyScope m_key;
};

TEST_F(QuestionExportRecord, GzipFormat)
{
    const QByteArray data("123456789");
    const QByteArray gz = gzipCompress(data, 9);
    ASSERT_GT(gz.size(), 18);
    EXPECT_EQ(gz.left(10), QByteArray("\x1f\x8b\x08\x00\x00\x00\x00\x00\x00\x0b", 10));
    EXPECT_EQ(littleEndian32(gz, gz.size() - 8), 0xCBF43926u); // CRC-32 check value
    EXPECT_EQ(littleEndian32(gz, gz.size() - 4), 9u);
    QByteArray unpacked;
    ASSERT_TRUE(gunzip(gz, unpacked));
    EXPECT_EQ(unpacked, data);

    const QByteArray empty = gzipCompress(QByteArray(), 9);
    EXPECT_EQ(empty.size(), 20);
    EXPECT_EQ(littleEndian32(empty, 12), 0u);
}

TEST_F(QuestionExportRecord, InkBoundsWithinTheExtent)
{
    // 100 x 50 pixels, 40 of them above the baseline.
    const InkBlock block(1500, 600, 150);
    const MRect ink = MPlenartImage::measureInkBounds(block, 20, 20, 20, 20);
    EXPECT_EQ(ink.left, 0);
    EXPECT_EQ(ink.top, -40);
    EXPECT_EQ(ink.right, 100);
    EXPECT_EQ(ink.bottom, 10);
    EXPECT_EQ(block.draws, 2); // one measuring pass, one raster pass
}

TEST_F(QuestionExportRecord, InkBeyondTheLeftEdgeWidensTheMargin)
{
    // 5 pixels past the left edge leave 15 blank columns of 20: the margin grows to 40.
    const InkBlock block(1500, 600, 150, 75);
    const MRect ink = MPlenartImage::measureInkBounds(block, 20, 20, 20, 20);
    EXPECT_EQ(ink.left, -5);
    EXPECT_EQ(ink.top, -40);
    EXPECT_EQ(ink.right, 100);
    EXPECT_EQ(ink.bottom, 10);
    EXPECT_EQ(block.draws, 4);
}

TEST_F(QuestionExportRecord, NothingDrawnKeepsTheMeasuredBox)
{
    const InkBlock blank(300, 300, 150, 0, false);
    const MRect ink = MPlenartImage::measureInkBounds(blank, 20, 20, 20, 20);
    EXPECT_EQ(ink.left, 0);
    EXPECT_EQ(ink.top, -20);
    EXPECT_EQ(ink.right, 20);
    EXPECT_EQ(ink.bottom, 10);
    const MPlenartImage image(blank);
    EXPECT_FALSE(image.svg().isEmpty());
    EXPECT_EQ(image.id().size(), 32);
}

TEST_F(QuestionExportRecord, SvgIsTheInkPadded)
{
    const InkBlock block(1500, 600, 150);
    const QByteArray svg = MPlenartImage::renderToSvg(block);
    QDomDocument document;
    ASSERT_TRUE(document.setContent(svg)) << svg.constData();
    const QDomElement root = document.documentElement();
    EXPECT_EQ(root.tagName(), QString("svg"));
    EXPECT_EQ(root.attribute("width"), QString("106"));
    EXPECT_EQ(root.attribute("height"), QString("54"));
    EXPECT_EQ(root.attribute("viewBox"), QString("-2 -42 106 54"));
}

TEST_F(QuestionExportRecord, EqualDrawingsGiveEqualImages)
{
    const InkBlock block(1500, 600, 150);
    const MPlenartImage first(block);
    const MPlenartImage second(block);
    EXPECT_EQ(first.svg(), second.svg());
    EXPECT_EQ(first.compressed(), second.compressed());
    EXPECT_EQ(first.id(), second.id());
    QByteArray unpacked;
    ASSERT_TRUE(gunzip(first.compressed(), unpacked));
    EXPECT_EQ(unpacked, first.svg());
    // HMAC-SHA-256 of the compressed bytes followed by the suffix, worked out here directly.
    QMessageAuthenticationCode hmac(QCryptographicHash::Sha256, testSigningKey().key);
    hmac.addData(first.compressed() + testSigningKey().suffix);
    EXPECT_EQ(first.id(), hmac.result());

    const MPlenartImage other(InkBlock(1500, 600, 300));
    EXPECT_NE(other.id(), first.id());
}

// No image is named without a key: neither with no key source nor with an empty key.
TEST_F(QuestionExportRecord, ImagesNeedTheSigningKey)
{
    const InkBlock block(1500, 600, 150);
    MPlenartSigner::setKeySource(nullptr);
    EXPECT_THROW(MPlenartImage{block}, MPlenartSigner::MissingSigningKey);
    MPlenartSigner::setKeySource([] { return MPlenartSigner::Key{QByteArray(), "suffix"}; });
    EXPECT_THROW(MPlenartImage{block}, MPlenartSigner::MissingSigningKey);
    MPlenartSigner::setKeySource(&testSigningKey);
    EXPECT_EQ(MPlenartImage(block).id().size(), 32);
}

TEST_F(QuestionExportRecord, TextContentKeyIsTheDigestOfItsText)
{
    InkBlock withText(1500, 600, 150);
    withText.latex = "x^2";
    const MPlenartQuestionPart content(withText, MPrintable::FormatShorter);
    ASSERT_TRUE(content.isText());
    EXPECT_EQ(content.image(), nullptr);
    EXPECT_EQ(content.html(), QString("\\(x^2\\)"));
    EXPECT_EQ(content.key(), sha256("\\(x^2\\)"));
    EXPECT_EQ(content.toJson(), QJsonObject({{"Html", "\\(x^2\\)"}}));

    // The "None of these" choice is a one-item list of plain text.
    const MMathList noneOfThese{MMathObject("None of these")};
    const MPlenartQuestionPart none(noneOfThese, MPrintable::FormatShorter);
    EXPECT_EQ(none.html(), QString("None of these"));
    EXPECT_EQ(none.key(), sha256("None of these"));
}

TEST_F(QuestionExportRecord, ContentWithoutTextIsAnImage)
{
    const InkBlock block(1500, 600, 150);
    const MPlenartQuestionPart content(block, MPrintable::FormatShorter);
    ASSERT_FALSE(content.isText());
    ASSERT_NE(content.image(), nullptr);
    EXPECT_EQ(content.key(), content.image()->id());
    const QString id = content.toJson().value("Image").toString();
    EXPECT_EQ(id.size(), 43);
    EXPECT_EQ(id, base64Url(content.image()->id()));
    EXPECT_FALSE(content.toJson().contains("Html"));
}

// An empty list has a text form that is empty; the content must still show something.
TEST_F(QuestionExportRecord, EmptyTextFormBecomesAnImage)
{
    const MMathList empty;
    const MPlenartQuestionPart content(empty, MPrintable::FormatShorter);
    EXPECT_FALSE(content.isText());
    ASSERT_NE(content.image(), nullptr);
    EXPECT_EQ(content.key().size(), 32);
}

TEST_F(QuestionExportRecord, EmptyRecord)
{
    const MPlenartQuestion record;
    EXPECT_EQ(record.answerIndex(), -1);
    EXPECT_TRUE(record.choicesDistinct);
    EXPECT_FALSE(record.modifiedByUser());
    EXPECT_EQ(record.body(), nullptr);
    const QJsonObject json = record.toJson();
    EXPECT_EQ(json.value("AnswerIndex").toInt(), -1);
    EXPECT_EQ(json.value("Choice").toArray().size(), 0);
    EXPECT_FALSE(json.contains("ModifiedByUser"));
}

TEST_F(QuestionExportRecord, IdConstsAreLittleEndian)
{
    MPlenartQuestion record;
    record.setIdConsts(1, -1, 0x01020304, 0, INT_MIN, 256);
    const QByteArray expected("\x01\x00\x00\x00"
                              "\xff\xff\xff\xff"
                              "\x04\x03\x02\x01"
                              "\x00\x00\x00\x00"
                              "\x00\x00\x00\x80"
                              "\x00\x01\x00\x00",
                              24);
    EXPECT_EQ(record.idConsts(), expected);
    const QString text = record.toJson().value("IdConsts").toString();
    EXPECT_EQ(text, QString("AQAAAP____8EAwIBAAAAAAAAAIAAAQAA"));
    EXPECT_EQ(text.size(), 32);

    const qint32 values[6] = {-1, -1, -1, -1, -1, -2};
    record.setIdConsts(values);
    EXPECT_EQ(record.toJson().value("IdConsts").toString(),
              QString("___________________________-____"));
}

TEST_F(QuestionExportRecord, JsonWithSingleBodyAndChoices)
{
    InkBlock statement(1500, 600, 150);
    statement.latex = "2+2";
    InkBlock four(300, 300, 0);
    four.latex = "4";
    InkBlock five(300, 300, 0);
    five.latex = "5";

    MPlenartQuestion record;
    record.setBody(new MPlenartQuestionPart(statement, MPrintable::FormatShorter));
    record.setChoice(0, new MPlenartQuestionPart(five, MPrintable::FormatShorter));
    // Slot 1 stays empty: it is skipped, not written as null.
    record.setChoice(2, new MPlenartQuestionPart(four, MPrintable::FormatShorter));
    record.setChoice(3, new MPlenartQuestionPart(InkBlock(300, 300, 0), MPrintable::FormatShorter));
    record.setAnswerIndex(2);
    record.setModifiedByUser(true);

    const QJsonObject json = record.toJson();
    EXPECT_EQ(json.value("Body").toObject(), QJsonObject({{"Html", "\\(2+2\\)"}}));
    const QJsonArray choices = json.value("Choice").toArray();
    ASSERT_EQ(choices.size(), 3);
    EXPECT_EQ(choices.at(0).toObject().value("Html").toString(), QString("\\(5\\)"));
    EXPECT_EQ(choices.at(1).toObject().value("Html").toString(), QString("\\(4\\)"));
    EXPECT_EQ(choices.at(2).toObject().value("Image").toString().size(), 43);
    EXPECT_EQ(json.value("AnswerIndex").toInt(), 2);
    EXPECT_EQ(json.value("ModifiedByUser").toBool(false), true);

    QHash<QByteArray, MPlenartImage*> images;
    record.collectImages(images);
    ASSERT_EQ(images.size(), 1);
    EXPECT_EQ(images.begin().value(), record.choice(3)->image());
}

TEST_F(QuestionExportRecord, JsonWithFourBodyForms)
{
    InkBlock statement(1500, 600, 150);
    statement.latex = "x";
    MPlenartQuestion record;
    auto* text = new MPlenartQuestionPart(statement, MPrintable::FormatShorter);
    auto* picture = new MPlenartQuestionPart(InkBlock(1500, 600, 150), MPrintable::FormatShorter);
    record.setBodyVariant(picture, true, false);
    record.setBodyVariant(picture, true, true);
    record.setBodyVariant(text, false, false);
    record.setBodyVariant(text, false, true);
    EXPECT_EQ(record.bodyForm(true, true), picture);
    EXPECT_EQ(record.bodyForm(false, false), text);

    const QJsonObject body = record.toJson().value("Body").toObject();
    EXPECT_EQ(body.keys(), QStringList({"FreeResponse", "FreeResponseWithAnswer", "MultipleChoice",
                                        "MultipleChoiceWithAnswer"}));
    EXPECT_EQ(body.value("FreeResponse").toObject().value("Image").toString(),
              base64Url(picture->image()->id()));
    EXPECT_EQ(body.value("MultipleChoiceWithAnswer").toObject().value("Html").toString(),
              QString("\\(x\\)"));

    QHash<QByteArray, MPlenartImage*> images;
    record.collectImages(images);
    EXPECT_EQ(images.size(), 1);
}

// One content in many slots is destroyed once, when the last slot lets go (AddressSanitizer
// reports a double free or a use after free otherwise).
TEST_F(QuestionExportRecord, SharedContentIsDestroyedOnce)
{
    InkBlock statement(300, 300, 0);
    statement.latex = "y";
    auto record = std::make_unique<MPlenartQuestion>();
    auto* shared = new MPlenartQuestionPart(statement, MPrintable::FormatShorter);
    record->setBody(shared);
    for (bool freeResponse : {true, false})
        for (bool withAnswer : {true, false})
            record->setBodyVariant(shared, freeResponse, withAnswer);
    record->setChoice(0, shared);

    record->setBody(shared); // storing it again must not free it first
    record->setBodyVariant(nullptr, true, true);
    record->setChoice(7, shared); // refused, but still held elsewhere
    EXPECT_EQ(record->body()->html(), QString("\\(y\\)"));

    auto* lone = new MPlenartQuestionPart(statement, MPrintable::FormatShorter);
    record->setChoice(-1, lone); // refused and not held: freed at once (LeakSanitizer)
    record->setChoice(1, new MPlenartQuestionPart(statement, MPrintable::FormatShorter));
    record->setChoice(1, new MPlenartQuestionPart(statement, MPrintable::FormatShorter));
    record.reset();
}
