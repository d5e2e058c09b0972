// Writes a picture of the main window with a small assignment open, for eyeballing the window's
// assembly: tool bar, topic list, question-set list and the page area.
//
//   WindowShot [file.png]      (default MainWindow.png)
#include "ApplicationDocument.h"
#include "MApplicationRecord.h"
#include "MDocument.h"
#include "MExpQuestion.h"
#include "MExpression.h"
#include "MGenerator.h"
#include "MHeading.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MainWindow.h"
#include "RandomNumbers.h"

#include <QApplication>
#include <QImage>
#include <QSettings>
#include <QTemporaryDir>
#include <cstdio>

namespace {

// "a + b" questions of this tool only, with four wrong choices.
class ShotTopic : public MGenerator
{
public:
    explicit ShotTopic(const char* description)
    {
        setDescription(description);
        setTopicDirections("Add.");
    }
    // Returns a new question that the caller must add to a set or delete, as fill does.
    MQuestion* makeQuestion() override
    {
        auto* question = new MExpQuestion;
        const int a = randomInt(2, 40);
        const int b = randomInt(2, 40);
        question->setIdConsts(7900, a, b, 0, 0, 0, 0);
        CString text;
        text.format("%d + %d", a, b);
        question->setStatement(MMathList(MMathObject(MExpression(text.text()))));
        for (int i = 0; i < MExpQuestion::kChoiceCount; ++i) {
            CString choice;
            // The first choice is the sum and the rest rise in steps of 2, so no two are equal: 5
            // + 7 gives 12, 14, 16 and so on.
            choice.format("%d", a + b + 2 * i);
            question->setChoice(i, MMathList(MMathObject(MExpression(choice.text()))), i == 0);
        }
        return question;
    }
    // This topic has no options to exchange with a dialog.
    void optionsToDialog() override {}
    void optionsFromDialog() override {}
    void fill(int count)
    {
        // The limit on attempts ends the loop even if questions keep being refused: for 5
        // questions at most 20 are tried, and the set may then stay shorter.
        for (int attempt = 0; attempt < 4 * count && questionCount() < count; ++attempt) {
            MQuestion* question = generateQuestion();
            // A question that was not added still belongs to this loop; deleting null does
            // nothing.
            if (!question || !addQuestion(question))
                delete question;
        }
    }
};

} // namespace

int main(int argc, char** argv)
{
    // Must come before QApplication is constructed, which picks its platform then. Offscreen lets
    // the tool run without a display, and a platform set by the caller is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() > 2) {
        std::fprintf(stderr, "usage: WindowShot [file.png]\n");
        return 2;
    }
    const QString output =
        arguments.size() == 2 ? arguments.at(1) : QStringLiteral("MainWindow.png");
    // The window's keys go to a settings store of this run only.
    QTemporaryDir settingsDir;
    // Must precede the window, since a new path does not reach QSettings objects that already
    // exist. settingsDir is declared before the window and so outlives it.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir.path());
    applicationRecord().m_programInfo.setEditionIdentity();
    applicationRecord().m_programInfo.setEdition(applicationRecord().m_programInfo.m_edition);

    // The fixed seed is set before the sets are filled, so that the sums do not change from run to
    // run.
    threadSrand(2026);
    MDocument& document = applicationDocument();
    document.resetFromPreferences();
    // This is a copy, so the new title takes effect only through setHeading.
    MHeading heading = document.heading();
    heading.title = CString("Adding Whole Numbers");
    document.setHeading(heading);
    for (const char* name : {"Sums to 80", "More sums"}) {
        auto* set = new ShotTopic(name);
        set->fill(5);
        document.sets().append(set);
    }
    // Numbering waits until both sets are in the document.
    document.renumberQuestions();

    MainWindow window;
    window.resize(1280, 800);
    window.show();
    // Sent once the window exists, so that it can take up the document filled before it.
    document.notifyChanged(true);
    // No event loop is run here, so pending events are handled by hand before the window is
    // grabbed.
    QCoreApplication::processEvents();
    const QImage image = window.grab().toImage();
    // A failed grab or save exits with 1, a wrong command line with 2.
    if (image.isNull() || !image.save(output)) {
        std::fprintf(stderr, "WindowShot: cannot write %s\n", qPrintable(output));
        return 1;
    }
    std::printf("%s\n", qPrintable(output));
    return 0;
}
