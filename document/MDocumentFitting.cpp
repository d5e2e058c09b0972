// Fitting the assignment to a length by spacing its questions, and scaling its number of
// questions. Every step re-measures the whole layout (MDocument::measurePages), so the step
// sizes bound the work.

#include "MDocument.h"

#include "CPtrList.h"
#include "MGenerateProgress.h"
#include "MGenerator.h"
#include "MPrompter.h"
#include "MQueryLengthDlg.h"
#include "MQuestion.h"
#include "MRegenerateThreadController.h"
#include "NumericHelpers.h"
#include "SetKinds.h"
#include "StorableSets.h"

#include <QApplication>
#include <QGuiApplication>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace {

// Growing steps add this much trailing space to every question, shrinking steps take kShrink.
constexpr int kGrowStep = 50;
constexpr int kShrinkStep = 5;
// Kept free at the foot of the printable height while growing.
constexpr int kGrowthReserve = 298;
// A spread page's lowest question ends this far above the bottom margin line.
constexpr int kMinimumReserve = 74;
// Below this much of a page past the shortest length, rounding up would leave the last page
// nearly empty: the longer length is one page more.
constexpr double kNearlyFullPage = 0.1;
constexpr int kMaximumPerSet = 100;
// Far beyond any assignment, and small enough that the page arithmetic stays in int.
constexpr double kLongestLength = 100000.0;

QWidget* dialogParent()
{
    return QApplication::activeWindow();
}

// The wait cursor of a long operation, off again on every way out and while a dialog is up.
class WaitCursor
{
public:
    WaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor()
    {
        if (m_on)
            QGuiApplication::restoreOverrideCursor();
    }
    void pause()
    {
        if (m_on)
            QGuiApplication::restoreOverrideCursor();
        m_on = false;
    }
    void resume()
    {
        if (!m_on)
            QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        m_on = true;
    }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;

private:
    bool m_on = true;
};

void adjustEveryTrailingSpace(const CObList& sets, int delta)
{
    CPtrList::Position position = sets.headPosition();
    while (position) {
        if (MGenerator* set = asQuestionSet(sets.next(position)))
            set->adjustSpaceTrailing(delta);
    }
}

// questionsOnPage lists its questions as CObject pointers.
MQuestion* questionAt(void* item)
{
    return static_cast<MQuestion*>(static_cast<CObject*>(item));
}

bool anyTrailingSpace(const QList<int>& spaces)
{
    return std::any_of(spaces.begin(), spaces.end(), [](int space) { return space > 0; });
}

// The lowest edge (y up) among the questions' placements on the page; 0 when none is there.
int lowestBottom(const CPtrList& questions, int page)
{
    qint64 lowest = 0;
    CPtrList::Position position = questions.headPosition();
    while (position) {
        const auto* question = questionAt(questions.next(position));
        const MPlacedBox& box = question->box();
        if (box.page == page)
            lowest = std::min<qint64>(lowest, qint64(box.y) - box.height);
    }
    return int(std::max<qint64>(lowest, std::numeric_limits<int>::min()));
}

void adjustQuestionSpaces(const CPtrList& questions, int delta)
{
    CPtrList::Position position = questions.headPosition();
    while (position)
        questionAt(questions.next(position))->adjustSpaceTrailing(delta);
}

void informationBox(const QString& title, const QString& text)
{
    MPrompter::current()->message(dialogParent(), QMessageBox::Information, title, text,
                                  QMessageBox::Ok, QMessageBox::Ok);
}

void warningBox(const QString& title, const QString& text)
{
    MPrompter::current()->message(dialogParent(), QMessageBox::Warning, title, text,
                                  QMessageBox::Ok, QMessageBox::Ok);
}

// The set whose count moves one step (+1 or -1) closest to its ideal count, relative to that
// count: |(count + step) - weight| / weight, strictly smaller, so ties go to the first set.
int closestStep(const QList<int>& counts, const QList<int>& limits, const QList<double>& weights,
                int step)
{
    int best = -1;
    double bestDistance = 0.0;
    for (int i = 0; i < counts.size(); ++i) {
        if (step > 0 ? counts[i] >= limits[i] : counts[i] <= limits[i])
            continue;
        const double distance = std::fabs((counts[i] + step) - weights[i]) / weights[i];
        if (best < 0 || distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    return best;
}

} // namespace

// ---- Fitting to a length ----

bool MDocument::fitToLength(double pages, bool askWhenTooLong)
{
    // A length that is not a number has nothing to fit to; a huge one is bounded below by the
    // growth limit and the page count.
    if (!std::isfinite(pages))
        return true;
    pages = std::min(pages, kLongestLength);
    WaitCursor waitCursor;
    const QList<int> saved = spaceTrailingList();
    CPtrList::Position position = m_sets.headPosition();
    while (position) {
        if (MGenerator* set = asQuestionSet(m_sets.next(position)))
            set->setSpaceTrailing(0);
    }

    const double shortest = measurePages(false, false);
    if (pages <= shortest) {
        if (!askWhenTooLong)
            return true;
        int longer = ceilToInt(shortest);
        if (longer - shortest < kNearlyFullPage)
            ++longer;
        waitCursor.pause();
        const int answer = MPrompter::current()->queryLength(dialogParent(), shortest, longer);
        waitCursor.resume();
        if (answer == 0) {
            restoreSpaceTrailing(saved);
            return true;
        }
        if (answer == MQueryLengthDlg::kShortest)
            return true;
        if (answer == MQueryLengthDlg::kRoundUp)
            pages = longer;
    }

    // Growing: +50 everywhere until the layout reaches the length, bounded by the page height.
    double measured = shortest;
    const int limit = printableAreaSize().height - kGrowthReserve;
    if (pages > measured) {
        int added = 0;
        do {
            adjustEveryTrailingSpace(m_sets, kGrowStep);
            added += kGrowStep;
            measured = measurePages(false, false);
        } while (measured < pages && added < limit);
    }
    // Shrinking: -5 everywhere until it is no longer than the length or no space is left.
    while (measured > pages && anyTrailingSpace(spaceTrailingList())) {
        adjustEveryTrailingSpace(m_sets, -kShrinkStep);
        measured = measurePages(false, false);
    }

    const int whole = int(pages + 0.0005);
    // A length under one page has no full page to spread (spreadPages would take 0 for "all").
    if (whole >= 1)
        spreadPages(whole);
    if (!almostEqual(double(whole), pages, 4))
        spreadPage(whole + 1, pages - whole);
    return true;
}

void MDocument::spreadPage(int page, double fill)
{
    CPtrList questions;
    questionsOnPage(page, questions);
    if (questions.isEmpty())
        return;

    const MRect r = printableRect();
    const qint64 height = std::llabs(qint64(r.bottom) - r.top);
    const int reserve = std::max(roundToInt(double(height) * (1.0 - fill)), kMinimumReserve);
    const qint64 lowest = lowestBottom(questions, page);
    const qint64 free = lowest - r.bottom - reserve;
    const int step = int(free / questions.count());
    if (step == 0)
        return;

    adjustQuestionSpaces(questions, step);
    measurePages(false, false);
    // Questions the first step pushed onto the next page took none of the space on this one:
    // k is how many did, and only that many share what is left.
    const qint64 left = qint64(lowestBottom(questions, page)) - r.bottom - reserve;
    const qint64 took = (free - left) / step;
    if (took == 0)
        return;
    adjustQuestionSpaces(questions, int(left / took));
    measurePages(false, false);
}

void MDocument::spreadPages(int count)
{
    const int measuredPages = ceilToInt(measurePages(false, false));
    if (count <= 0)
        count = measuredPages;
    // Pages past the last one holding a question have nothing to spread, and every page that
    // does holds at least one question.
    count = int(std::min<qint64>(count, qint64(measuredPages) + questionCount()));
    for (int page = 1; page <= count; ++page)
        spreadPage(page, 1.0);
}

// ---- Scaling ----

void MDocument::scaleLimits(QList<int>& counts, QList<int>& minimums, QList<int>& maximums,
                            QList<double>& weights, int& total, int& totalMinimum,
                            int& totalMaximum) const
{
    counts.clear();
    minimums.clear();
    maximums.clear();
    weights.clear();
    total = totalMinimum = totalMaximum = 0;
    CPtrList::Position position = m_sets.headPosition();
    while (position) {
        const MGenerator* set = asQuestionSet(m_sets.next(position));
        if (!set)
            continue;
        const int count = set->numberedQuestionCount();
        int maximum = kMaximumPerSet;
        double weight = 0.0;
        if (isCustomQuestionSet(set)) {
            maximum = 1;
            weight = 1.0;
        } else if (isReadOnlySet(set)) {
            maximum = count;
        }
        counts.append(count);
        minimums.append(1);
        maximums.append(maximum);
        weights.append(weight);
        total += count;
        totalMinimum += 1;
        totalMaximum += maximum;
    }
}

void MDocument::scaleRange(int& current, int& minimum, int& maximum) const
{
    QList<int> counts;
    QList<int> minimums;
    QList<int> maximums;
    QList<double> weights;
    scaleLimits(counts, minimums, maximums, weights, current, minimum, maximum);
}

bool MDocument::scaleQuestionCount(int total)
{
    QList<int> counts;
    QList<int> minimums;
    QList<int> maximums;
    QList<double> weights;
    int current = 0;
    int minimum = 0;
    int maximum = 0;
    scaleLimits(counts, minimums, maximums, weights, current, minimum, maximum);
    if (counts.isEmpty() || total == current)
        return false;
    if (total < minimum) {
        informationBox(
            tr("Quantity Too Low"),
            tr("The minimum number of questions that you can scale to is %1.").arg(minimum) + "\n" +
                tr("Shorten the assignment by deleting some question sets and then "
                   "try again."));
        return false;
    }
    if (total > maximum) {
        informationBox(tr("Quantity Too High"),
                       tr("You can only scale the number of questions into the range %1 to %2.")
                               .arg(minimum)
                               .arg(maximum) +
                           "\n" + tr("Custom questions cannot be duplicated.") + "\n" +
                           tr("Question sets from other programs can only be shortened."));
        return false;
    }

    // Proportional counts first. Without any numbered question there is no ratio: every set
    // starts at its minimum and the correction steps share out the rest.
    const double ratio = current > 0 ? double(total) / current : 0.0;
    int sum = 0;
    for (int i = 0; i < counts.size(); ++i) {
        if (weights[i] == 0.0) {
            weights[i] = counts[i] * ratio;
            counts[i] = roundToInt(weights[i]);
            if (almostEqual(weights[i], 0.0, 4))
                weights[i] = 0.75;
            counts[i] = std::max(std::min(counts[i], maximums[i]), minimums[i]);
        }
        sum += counts[i];
    }
    // Each step moves the sum by one towards the total, which lies within the limits' sums.
    while (sum < total) {
        const int i = closestStep(counts, maximums, weights, +1);
        if (i < 0) {
            warningBox(tr("Scaling Error 1"), tr("Unable to make that many questions."));
            return false;
        }
        ++counts[i];
        ++sum;
    }
    while (sum > total) {
        const int i = closestStep(counts, minimums, weights, -1);
        if (i < 0) {
            warningBox(tr("Scaling Error 2"), tr("Unable to make so few questions."));
            return false;
        }
        --counts[i];
        --sum;
    }

    // Every set that makes questions is copied for it: one that cannot be stored stops the
    // scaling before any set is shortened.
    QList<MGenerator*> copied;
    int index = 0;
    for (CPtrList::Position position = m_sets.headPosition(); position;) {
        MGenerator* set = asQuestionSet(m_sets.next(position));
        if (!set)
            continue;
        if (!isReadOnlySet(set) && counts[index] > 0)
            copied.append(set);
        ++index;
    }
    if (!refuseUnstorableSets(copied, dialogParent()))
        return false;

    MRegenerateThreadController controller(1);
    bool anyJob = false;
    index = 0;
    CPtrList::Position position = m_sets.headPosition();
    while (position) {
        MGenerator* set = asQuestionSet(m_sets.next(position));
        if (!set)
            continue;
        const int count = counts[index++];
        if (isReadOnlySet(set)) {
            while (set->questionCount() > count) {
                if (!set->deleteLastQuestion()) {
                    warningBox(tr("Scaling Error 3"),
                               tr("Failed to shorten read-only question set."));
                    break;
                }
            }
            continue;
        }
        if (count > 0) {
            controller.addJob(set, count);
            anyJob = true;
        }
    }
    if (anyJob) {
        MGenerateProgress progress(&controller, dialogParent(), true);
        progress.exec();
    }
    return true;
}
