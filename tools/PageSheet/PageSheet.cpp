// Writes what the assignment view and the presentation view show, as PNGs for a reviewer: every
// screen page of a sample assignment with its paper, shadow, punch holes, a selected question, a
// hover outline and a drop marker; presentation panels at the presentation zoom with directions,
// answers and ruled lines; the whole assignment view and the presentation window; and the heading
// preview of the heading dialog.
//
// usage: PageSheet [directory]   (default: the current directory)
// Writes screen-page-1.png .. screen-page-N.png, panel-question.png, panel-answers-lines.png,
// panels-2up.png, assignment-view.png, presentation-3up.png and heading-preview.png, printing one
// line per file ("name: WxH px").
// Exit codes: 0 written, 1 a file could not be written, 2 wrong arguments, 3 nothing to show.

#include "ApplicationDocument.h"
#include "ApplicationPreferences.h"
#include "MDocument.h"
#include "MExpQuestion.h"
#include "MExpression.h"
#include "MGenerator.h"
#include "MHeading.h"
#include "MHeadingWidget.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MPreferences.h"
#include "MPresentationView.h"
#include "MPresentationViewWidget.h"
#include "MScreenAssignment.h"
#include "MScreenPage.h"
#include "MScreenPageView.h"
#include "RandomNumbers.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QSlider>

#include <cstdio>

namespace {

// Presentation panels as the presentation view sizes them by default.
constexpr int kPresentationZoom = 219;
constexpr int kPanelWidth = 1100;
constexpr int kPanelHeight = 700;

CString formatted(const char* format, int a, int b = 0, int c = 0)
{
    CString text;
    text.format(format, a, b, c);
    return text;
}

// Small questions of this tool only: "a x + b x - c" to simplify, with four wrong choices.
class SampleTopic : public MGenerator
{
public:
    SampleTopic(const char* directions, int kind) : m_kind(kind)
    {
        setDescription("Sample questions");
        setTopicDirections(directions);
    }

    MQuestion* makeQuestion() override
    {
        auto* question = new MExpQuestion;
        const int a = randomInt(2, 9);
        const int b = randomInt(2, 9);
        const int c = randomInt(1, 20);
        question->setIdConsts(7800 + m_kind, a, b, c, 0, 0, 0);
        MMathList statement;
        if (m_kind == 0)
            statement.append(MMathObject(MExpression(formatted("%dx + %dx - %d", a, b, c).text())));
        else
            statement.append(MMathObject(MExpression(formatted("%d*%d + %d", a, b, c).text())));
        question->setStatement(statement);
        const int answer = m_kind == 0 ? a + b : a * b + c;
        for (int i = 0; i < MExpQuestion::kChoiceCount; ++i) {
            const CString text = m_kind == 0 ? formatted("%dx - %d", answer + 2 * i, c)
                                             : formatted("%d", answer + 3 * i);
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
    int m_kind;
};

// The view the screen pages live in: a fixed zoom and selection.
class SheetView : public QWidget, public MScreenPageView
{
public:
    int zoom() const override { return 100; }
    QList<MQuestion*> selectedQuestions() const override { return selection; }
    QList<MQuestion*> selection;
};

void buildSample(MDocument& document)
{
    document.resetFromPreferences();
    document.setPageSize(MDocument::kLetter);
    MHeading heading;
    heading.subtitle = CString("Algebra 1");
    heading.title = CString("Like Terms and Order of Operations");
    heading.nameLabel = CString("Name");
    heading.dateLabel = CString("Date");
    heading.includeName = heading.includeDate = true;
    document.setHeading(heading);
    const struct
    {
        const char* directions;
        int kind;
        int count;
        int format;
    } rows[] = {
        {"Simplify each expression.", 0, 10, 8},
        {"Evaluate each expression.", 1, 16, 9},
    };
    for (const auto& row : rows) {
        auto* set = new SampleTopic(row.directions, row.kind);
        set->fill(row.count);
        set->setAnswerFormat(row.format);
        document.sets().append(set);
    }
    document.renumberQuestions();
    document.setAnswersRevealed(false);
}

bool save(const QImage& image, const QDir& directory, const QString& name)
{
    const QString path = directory.filePath(name);
    if (!image.save(path, "PNG")) {
        std::fprintf(stderr, "PageSheet: cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s: %dx%d px\n", qPrintable(name), image.width(), image.height());
    return true;
}

QImage renderWidget(QWidget& widget)
{
    QImage image(widget.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    widget.render(&image);
    return image;
}

// One panel set up as the presentation view sets it.
void setUpPanel(MPresentationViewWidget& panel, MQuestion* question, const CString& directions,
                bool answers, bool lines)
{
    panel.resize(kPanelWidth, kPanelHeight);
    panel.setZoom(kPresentationZoom);
    panel.setQuestion(question);
    panel.setDirections(directions);
    panel.showAnswers(answers);
    panel.showLines(lines);
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() > 2) {
        std::fprintf(stderr, "usage: PageSheet [directory]\n");
        return 2;
    }
    const QDir directory(arguments.size() == 2 ? arguments.at(1) : QStringLiteral("."));

    threadSrand(2026);
    applicationPreferences().pageNum = 1;
    applicationPreferences().showPunchHoles = 1;
    MDocument& document = applicationDocument();
    buildSample(document);
    document.measurePages(false, false);
    const int pages = document.pageCount();
    MQuestion* second = document.questionByNumber(2);
    MQuestion* third = document.questionByNumber(3);
    MQuestion* fifth = document.questionByNumber(5);
    if (pages < 1 || !second || !third || !fifth) {
        std::fprintf(stderr, "PageSheet: the sample assignment is empty\n");
        return 3;
    }

    // Page 1: question 2 selected, the mouse over question 3, question 7 dragged onto 5.
    SheetView view;
    view.selection = {second};
    for (int number = 1; number <= pages; ++number) {
        MScreenPage page(number, &document, &view);
        if (number == third->box().page)
            page.setOutlineRect(third->box().rect().toQRect());
        if (number == fifth->box().page)
            page.setDragDropIndicator(fifth->box().rect().toQRect(), 5, 7);
        page.renderPage();
        if (!save(page.pageImage().toImage(), directory,
                  QStringLiteral("screen-page-%1.png").arg(number)))
            return 1;
    }

    MGenerator* firstSet = document.setOfQuestion(second);
    const CString directions = firstSet ? firstSet->directions() : CString();
    MPresentationViewWidget panel;
    setUpPanel(panel, second, directions, false, false);
    if (!save(renderWidget(panel), directory, QStringLiteral("panel-question.png")))
        return 1;
    setUpPanel(panel, second, directions, true, true);
    if (!save(renderWidget(panel), directory, QStringLiteral("panel-answers-lines.png")))
        return 1;

    // Two panels side by side, as the 2-up presentation shows them, without directions.
    MPresentationViewWidget left;
    MPresentationViewWidget right;
    setUpPanel(left, third, CString(), false, true);
    setUpPanel(right, fifth, CString(), true, false);
    QImage both(2 * kPanelWidth + 8, kPanelHeight, QImage::Format_ARGB32_Premultiplied);
    both.fill(Qt::darkGray);
    {
        QPainter painter(&both);
        painter.drawImage(0, 0, renderWidget(left));
        painter.drawImage(kPanelWidth + 8, 0, renderWidget(right));
    }
    if (!save(both, directory, QStringLiteral("panels-2up.png")))
        return 1;

    // The whole assignment view at half size, questions 2 to 4 selected.
    {
        MScreenAssignment assignment;
        assignment.setZoom(50);
        assignment.docChanged();
        assignment.selectQuestionsExclusive({second, third, document.questionByNumber(4)});
        assignment.resize(assignment.sizeHint());
        if (!save(renderWidget(assignment), directory, QStringLiteral("assignment-view.png")))
            return 1;
    }

    // The presentation window with three questions from question 2, answers shown.
    {
        MPresentationView presentation(nullptr, 2);
        presentation.setWindowState(Qt::WindowNoState);
        presentation.resize(1204, 700);
        presentation.setProblemSetup(3);
        presentation.actionShowAnswers->setChecked(true);
        presentation.zoomSlider()->setValue(2);
        if (!save(renderWidget(presentation), directory, QStringLiteral("presentation-3up.png")))
            return 1;
    }

    MHeading heading = document.heading();
    MHeadingWidget preview;
    preview.resize(preview.sizeHint());
    preview.setHeading(&heading);
    if (!save(renderWidget(preview), directory, QStringLiteral("heading-preview.png")))
        return 1;
    return 0;
}
