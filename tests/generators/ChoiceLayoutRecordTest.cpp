// What the measuring decides for the questions of every built topic, recorded once: how many
// choices fitting leaves on a roomy and on a cramped page, the trailing space it trims, the size
// a question measures in each answer format and where every text run of its drawing lands. The
// saved bytes do not hold the sizes or the drawing, so a change in how text is measured that
// moved a single choice by one unit shows here. One digest per topic and preset keeps the record
// short; a failure names the topic.
#include "MExpQuestion.h"
#include "MGenerator.h"
#include "PageSettingsScope.h"
#include "PainterSetup.h"
#include "RandomNumbers.h"
#include "RecordingPaintDevice.h"
#include "TopicTestSupport.h"

#include <QCryptographicHash>
#include <QPainter>
#include <QTextStream>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

struct Recorded
{
    const char* topic;
    int preset; // 1 Medium, 2 Hard
    const char* digest;
};

// Every text run the drawing hands to the paint engine: where it lands and in which size.
void writeDrawing(QTextStream& out, MQuestion& question, int format, int presentation)
{
    question.setAnswerFormat(format);
    question.setAnswersRevealed(1);
    RecordingPaintDevice device;
    QPainter painter(&device);
    setUpPainter(&painter, 0, 1.0);
    MSize size;
    question.drawQuestion(size, &painter, QPoint(0, 0), 0, 1, presentation);
    painter.end();
    out << " draw " << format << ' ' << presentation << ' ' << size.width << 'x' << size.height;
    for (const auto& text : device.texts())
        out << " [" << text.text << '@' << text.position.x() << ',' << text.position.y() << ','
            << text.font.pixelSize() << ' ' << text.transform.m11() << ',' << text.transform.m22()
            << ',' << text.transform.dx() << ',' << text.transform.dy() << ']';
}

// One line per question: the fitting's decisions, then the drawing in both formats.
QByteArray recordTopic(const char* className, int preset, int pageHeight, int columns)
{
    PageScope page(pageHeight, columns);
    std::unique_ptr<MGenerator> set =
        makeTopicSet(className, preset == 1 ? TopicStart::Medium : TopicStart::Hard);
    if (!set)
        return QByteArray();
    QString text;
    QTextStream out(&text);
    for (quint32 seed = 1; seed <= 6; ++seed) {
        threadSrand(seed * 7919u);
        std::unique_ptr<MQuestion> question(set->generateQuestion());
        if (!question)
            return QByteArray();
        out << seed << ": max " << question->maxChoices() << " shown " << question->numChoices()
            << " trailing " << question->spaceTrailing();
        question->setNumber(int(seed));
        writeDrawing(out, *question, MQuestion::MultipleChoice, 0);
        writeDrawing(out, *question, MQuestion::MultipleChoice, 1);
        writeDrawing(out, *question, MQuestion::FreeResponse, 0);
        out << '\n';
    }
    out.flush();
    return text.toUtf8();
}

QByteArray digestOf(const char* className, int preset)
{
    QCryptographicHash hash(QCryptographicHash::Sha1);
    // A roomy page in two columns and a cramped one column page that forces cuts.
    hash.addData(recordTopic(className, preset, 14832, 2));
    hash.addData(recordTopic(className, preset, 1800, 1));
    return hash.result().toHex().left(16);
}

TEST(ChoiceLayoutRecord, EveryTopicLaysOutAsRecorded)
{
    const Recorded recorded[] = {
        {"MMultiStepEquationsGenerator", 1, "5a74eacce6579abb"},
        {"MMultiStepEquationsGenerator", 2, "1ddf8e586d8ba9c3"},
        {"MSimplifyRadicalGenerator", 1, "9c014e77189f4caf"},
        {"MSimplifyRadicalGenerator", 2, "e560d25839575dc4"},
        {"MAddRadicalsGenerator", 1, "9f879e833edb17bf"},
        {"MAddRadicalsGenerator", 2, "7987fa79f4806292"},
        {"MMultiplyRadicalsGenerator", 1, "17ad304fbc148b09"},
        {"MMultiplyRadicalsGenerator", 2, "4d687fb786902878"},
        {"MDivideRadicalsGenerator", 1, "0e3a13a810b720f9"},
        {"MDivideRadicalsGenerator", 2, "aef98d329687edd9"},
        {"MMeasuringLengthGenerator", 1, "a0637c00d78b5685"},
        {"MMeasuringLengthGenerator", 2, "6ac1c864c06e6f2b"},
    };
    for (const Recorded& row : recorded) {
        const QByteArray first = recordTopic(row.topic, row.preset, 14832, 2);
        ASSERT_FALSE(first.isEmpty()) << row.topic;
        EXPECT_EQ(std::string(row.digest), digestOf(row.topic, row.preset).toStdString())
            << row.topic << " preset " << row.preset << "\n"
            << first.constData();
    }
}

} // namespace
