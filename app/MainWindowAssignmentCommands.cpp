// The Modify menu and the dock's length controls: each calls one operation of the open
// assignment and then announces the change, or only redraws when nothing saved changed.
#include "ApplicationDocument.h"
#include "ApplicationPreferences.h"
#include "MApplicationRecord.h"
#include "MDocument.h"
#include "MHeadingOptions.h"
#include "MPreferences.h"
#include "MPrompter.h"
#include "MScreenAssignment.h"
#include "MainWindow.h"

#include <cmath>

namespace {
// A length this close below or above a whole page count counts as that count.
constexpr double kPageTolerance = 0.035;

void notify(MDocument& document)
{
    document.notifyChanged(true);
}
} // namespace

// L pages, n = L rounded half away from zero:
//   L just short of n (n - L < 0.035): n - 1 when n > 1, else 0;
//   otherwise floor(L) when L > 1, else 0 (only trailing space can go).
int MainWindow::shorterTarget(double pages)
{
    const double n = std::round(pages);
    if (pages < n && n - pages < kPageTolerance)
        return n > 1 ? int(n) - 1 : 0;
    if (pages > 1)
        return int(std::floor(pages));
    return 0;
}

// n + 1 when L lies just short of n (n - L < 0.035), else ceil(L).
int MainWindow::longerTarget(double pages)
{
    const double n = std::round(pages);
    if (n > pages && n - pages < kPageTolerance)
        return int(n) + 1;
    return int(std::ceil(pages));
}

void MainWindow::on_actionToggleAnswers_triggered()
{
    // Showing or hiding answers is a view setting: no modified mark, no undo state.
    document().toggleAnswers();
    redrawAssignment();
}

void MainWindow::on_actionPunchHoles_triggered()
{
    MPreferences& preferences = applicationPreferences();
    preferences.showPunchHoles = preferences.showPunchHoles ? 0 : 1;
    preferences.save(applicationRecord().m_programInfo.m_version);
    redrawAssignment();
}

void MainWindow::on_actionAllFreeResponse_triggered()
{
    document().setAllAnswerFormats(9);
    notify(document());
}

void MainWindow::on_actionAllMultipleChoice_triggered()
{
    document().setAllAnswerFormats(8);
    notify(document());
}

void MainWindow::on_actionScrambleChoices_triggered()
{
    document().scrambleChoices();
    notify(document());
}

void MainWindow::on_actionScrambleQuestionsBySet_triggered()
{
    document().scrambleQuestionsBySet();
    notify(document());
}

void MainWindow::on_actionScrambleQuestionsAll_triggered()
{
    if (document().scrambleAllQuestions())
        notify(document());
}

void MainWindow::on_actionScrambleQuestionsByDirections_triggered()
{
    if (document().scrambleQuestionsByDirections())
        notify(document());
}

void MainWindow::on_actionConsolidateQuestionSets_triggered()
{
    if (document().consolidateQuestionSets())
        notify(document());
}

void MainWindow::on_actionRegroupByDirections_triggered()
{
    if (document().regroupByDirections())
        notify(document());
}

void MainWindow::on_actionModifyHeading_triggered()
{
    MHeadingOptions dialog(&document(), this);
    // Accepted counts as a change even when the heading came back the same.
    if (MPrompter::current()->runDialog(&dialog)) {
        document().setHeading(dialog.heading());
        notify(document());
    }
}

void MainWindow::on_actionRegenerateAll_triggered()
{
    if (document().regenerateAll(true)) {
        document().renumberQuestions();
        notify(document());
    }
}

void MainWindow::on_actionStartingNumber_triggered()
{
    int chosen = 0;
    if (!MPrompter::current()->queryInt(this, tr("Starting Number"),
                                        tr("Enter number for first question"),
                                        document().startNumber(), 1, 999, &chosen))
        return;
    document().setStartNumber(chosen);
    document().renumberQuestions();
    notify(document());
}

void MainWindow::on_actionScale_triggered()
{
    int current = 0;
    int minimum = 0;
    int maximum = 0;
    document().scaleRange(current, minimum, maximum);
    int chosen = current;
    if (MPrompter::current()->queryNumQuestions(this, minimum, current, maximum, &chosen) &&
        document().scaleQuestionCount(chosen)) {
        document().renumberQuestions();
        notify(document());
    }
}

void MainWindow::on_onePageShorter_clicked()
{
    const int target = shorterTarget(document().measurePages(false, false));
    if (target > 0)
        document().fitToLength(target, true);
    else
        document().setSpaceTrailingForAll(0);
    notify(document());
}

void MainWindow::on_onePageLonger_clicked()
{
    document().fitToLength(longerTarget(document().measurePages(false, false)), true);
    notify(document());
}

void MainWindow::on_actionRespace_triggered()
{
    document().spreadPages(-1);
    notify(document());
}

void MainWindow::on_respaceWithinEachPage_clicked()
{
    on_actionRespace_triggered();
}
