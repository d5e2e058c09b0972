// Writes every page of a sample assignment as a PNG, answer key included, for a reviewer to look
// at the page layout: heading, directions shared and not, one- and two-column questions, page
// numbers, the key on its own page.
//
// usage: AssignmentPages [directory]   (default: the current directory)
// Writes page-1.png .. page-N.png, prints one line per page ("page N: WxH px"), reports a page
// without ink on standard error. Exit codes: 0 written, 1 a file could not be written, 2 wrong
// arguments, 3 written but a page is blank.

#include "ApplicationDocument.h"
#include "ApplicationPreferences.h"
#include "MDocument.h"
#include "MEquation.h"
#include "MExpQuestion.h"
#include "MExpression.h"
#include "MGenerator.h"
#include "MHeading.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MPreferences.h"
#include "NumericHelpers.h"
#include "PainterSetup.h"
#include "RandomNumbers.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPainter>

#include <cstdio>

namespace {

// Pixels per inch of the written pages.
constexpr int kDotsPerInch = 120;

// The kinds of question the sample sets hold.
enum class SampleKind
{
    LikeTerms,
    Evaluate,
    LinearEquation
};

CString formatted(const char* format, int a, int b = 0, int c = 0)
{
    CString text;
    text.format(format, a, b, c);
    return text;
}

// A topic of this tool only: small questions made from the calling thread's generator.
class SampleTopic : public MGenerator
{
public:
    SampleTopic(SampleKind kind, const char* description, const char* directions) : m_kind(kind)
    {
        setDescription(description);
        setTopicDirections(directions);
    }

    MQuestion* makeQuestion() override
    {
        auto* question = new MExpQuestion;
        const int a = randomInt(2, 9);
        const int b = randomInt(2, 9);
        const int c = randomInt(1, 20);
        question->setIdConsts(7700 + int(m_kind), a, b, c, 0, 0, 0);
        MMathList statement;
        int answer = 0;
        switch (m_kind) {
        case SampleKind::LikeTerms:
            statement.append(MMathObject(MExpression(formatted("%dx + %dx - %d", a, b, c).text())));
            answer = a + b;
            break;
        case SampleKind::Evaluate:
            statement.append(MMathObject("Find the value of "));
            statement.append(MMathObject(MExpression(formatted("%d*%d + %d", a, b, c).text())));
            answer = a * b + c;
            break;
        case SampleKind::LinearEquation:
            statement.append(
                MMathObject(MEquation(formatted("%dx + %d = %d", a, c, a * b + c).text())));
            answer = b;
            break;
        }
        question->setStatement(statement);
        for (int i = 0; i < MExpQuestion::kChoiceCount; ++i) {
            const int value = answer + 3 * i;
            const CString text = m_kind == SampleKind::LikeTerms ? formatted("%dx - %d", value, c)
                                                                 : formatted("%d", value);
            question->setChoice(i, MMathList(MMathObject(MExpression(text.text()))), i == 0);
        }
        question->scrambleChoices(0);
        return question;
    }
    void optionsToDialog() override {}
    void optionsFromDialog() override {}

    void fill(int count)
    {
        // Bounded: a duplicate is only retried a few times.
        for (int attempt = 0; attempt < 4 * count && questionCount() < count; ++attempt) {
            MQuestion* question = generateQuestion();
            if (!question || !addQuestion(question))
                delete question;
        }
    }

private:
    SampleKind m_kind;
};

void buildSample(MDocument& document)
{
    document.resetFromPreferences();
    MHeading heading;
    heading.subtitle = CString("Algebra 1");
    heading.title = CString("Review of Chapter 2");
    heading.nameLabel = CString("Name");
    heading.dateLabel = CString("Date");
    heading.periodLabel = CString("Period");
    heading.includeName = heading.includeDate = heading.includePeriod = true;
    heading.includeVersion = true;
    document.setHeading(heading);

    struct Row
    {
        SampleKind kind;
        const char* description;
        const char* directions;
        int count;
        int format;
    } rows[] = {
        {SampleKind::LikeTerms, "Combining like terms", "Simplify each expression.", 8, 8},
        {SampleKind::Evaluate, "Order of operations", "Evaluate each expression.", 10, 9},
        // Shares the directions of the set before: printed once.
        {SampleKind::Evaluate, "Order of operations", "Evaluate each expression.", 6, 8},
        {SampleKind::LinearEquation, "Two-step equations", "Solve each equation.", 24, 8},
    };
    for (const Row& row : rows) {
        auto* set = new SampleTopic(row.kind, row.description, row.directions);
        set->fill(row.count);
        set->setAnswerFormat(row.format);
        document.sets().append(set);
    }
    document.renumberQuestions();
    document.setAnswersRevealed(false);
}

bool hasInk(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF)
                return true;
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() > 2) {
        std::fprintf(stderr, "usage: AssignmentPages [directory]\n");
        return 2;
    }
    const QDir directory(arguments.size() == 2 ? arguments.at(1) : QStringLiteral("."));

    threadSrand(2026);
    applicationPreferences().pageNum = 1;
    MDocument& document = applicationDocument();
    buildSample(document);
    document.measurePages(false, false);
    const int pages = ceilToInt(document.measurePages(true, false));

    const MSize paper = document.paperSize();
    const int width = paper.width * kDotsPerInch / 1440;
    const int height = paper.height * kDotsPerInch / 1440;
    // The painter set-up scales by the image's own resolution, which the platform decides.
    const int dotsPerMeter = int(kDotsPerInch / 0.0254 + 0.5);
    int blank = 0;
    for (int page = 1; page <= pages; ++page) {
        QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        image.setDotsPerMeterX(dotsPerMeter);
        image.setDotsPerMeterY(dotsPerMeter);
        {
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setRenderHint(QPainter::TextAntialiasing);
            setUpPainter(&painter, 0, 1.0);
            document.paintPage(&painter, page, false, true, nullptr, false);
        }
        const QString path = directory.filePath(QStringLiteral("page-%1.png").arg(page));
        if (!image.save(path, "PNG")) {
            std::fprintf(stderr, "AssignmentPages: cannot write %s\n", qPrintable(path));
            return 1;
        }
        std::printf("page %d: %dx%d px\n", page, width, height);
        if (!hasInk(image)) {
            std::fprintf(stderr, "AssignmentPages: page %d is blank\n", page);
            ++blank;
        }
    }
    return blank ? 3 : 0;
}
