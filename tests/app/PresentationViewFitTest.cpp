// The presentation view opened from the window shows each question whole in its panel: at every
// size of its slider, with one, two or four questions, the ink stands inside each panel and the
// answers show when they are switched on.
#include "MainWindowShellSupport.h"

#include "MPresentationView.h"
#include "MPresentationViewWidget.h"
#include "TopicTestSupport.h"
#include "ui_MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QSettings>
#include <QSlider>
#include <gtest/gtest.h>

namespace {

// Two questions each of two topics whose figures carry labels and whose answers are measures.
void addFigureSets()
{
    for (const char* className : {"MAngleRelationshipsGenerator", "MInscribedAnglesGenerator"}) {
        std::unique_ptr<MGenerator> set = makeTopicSet(className);
        ASSERT_NE(nullptr, set) << className;
        threadSrand(31);
        for (int i = 0; i < 20 && set->questionCount() < 2; ++i) {
            MQuestion* question = set->generateQuestion();
            if (!question || !set->addQuestion(question))
                delete question;
        }
        ASSERT_EQ(2, set->questionCount()) << className;
        applicationDocument().sets().append(set.release());
    }
    applicationDocument().renumberQuestions();
    applicationDocument().notifyChanged(true);
}

bool inked(QRgb pixel)
{
    return pixel != qRgb(255, 255, 255);
}

// The right and bottom sides of the panel's picture where ink touches them: what runs on past
// them is cut off. The directions start against the left and top sides by design.
QString touchedEdges(const QImage& image)
{
    bool bottom = false, right = false;
    const int w = image.width();
    const int h = image.height();
    for (int x = 0; x < w; ++x)
        bottom = bottom || inked(image.pixel(x, h - 1));
    for (int y = 0; y < h; ++y)
        right = right || inked(image.pixel(w - 1, y));
    QString edges;
    edges += bottom ? QStringLiteral(" bottom") : QString();
    edges += right ? QStringLiteral(" right") : QString();
    return edges;
}

QImage panelImage(const QImage& window, MPresentationView* view, MPresentationViewWidget* panel)
{
    const QRect rect(panel->mapTo(view, QPoint(0, 0)), panel->size());
    return window.copy(rect).convertToFormat(QImage::Format_RGB32);
}

} // namespace

TEST(PresentationViewFitTest, EveryQuestionShowsWholeInItsPanelAtEverySize)
{
    QSettings().remove(QStringLiteral("Isolate"));
    ShellWindow shell;
    addFigureSets();
    if (HasFatalFailure())
        return;
    shell.window->form().actionPresentation_View->trigger();
    MPresentationView* view = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* found = qobject_cast<MPresentationView*>(widget))
            view = found;
    }
    ASSERT_NE(nullptr, view);
    // A small laptop's screen below its task bar, whatever the headless screen is.
    view->setWindowState(Qt::WindowNoState);
    view->setGeometry(0, 0, 1366, 728);
    view->actionShowLines->setChecked(false);
    view->actionAutoHide->setChecked(false);

    const struct
    {
        QAction* layout;
        int shown;
    } layouts[] = {{view->actionShowOneQuestion, 1},
                   {view->actionShowTwoQuestionsLeftRight, 2},
                   {view->actionShowFourQuestions, 4}};
    QStringList faults;
    for (const auto& layout : layouts) {
        layout.layout->trigger();
        ASSERT_EQ(layout.shown, view->questionsShown());
        for (int size = 0; size <= MPresentationView::kZoomSliderMax; ++size) {
            view->zoomSlider()->setValue(size);
            QImage shown[2];
            for (int answers : {0, 1}) {
                view->actionShowAnswers->setChecked(answers != 0);
                QCoreApplication::processEvents();
                shown[answers] = view->grab().toImage();
            }
            for (MPresentationViewWidget* panel : view->panelsInUse()) {
                const QString where = QStringLiteral("%1 up, size %2, question %3:")
                                          .arg(layout.shown)
                                          .arg(size)
                                          .arg(panel->question()->number());
                const QImage plain = panelImage(shown[0], view, panel);
                const QImage answered = panelImage(shown[1], view, panel);
                for (const QImage& image : {plain, answered}) {
                    const QString edges = touchedEdges(image);
                    if (!edges.isEmpty())
                        faults << where + QStringLiteral(" ink on the edge%1").arg(edges);
                }
                if (plain == answered)
                    faults << where + QStringLiteral(" no answer drawn");
            }
        }
    }
    view->close();
    QSettings().remove(QStringLiteral("Isolate"));
    EXPECT_EQ("", faults.join(QLatin1Char('\n')).toStdString());
}
