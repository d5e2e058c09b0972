// Exports sample assignments of every built topic to PDF, the way the Print to PDF command does,
// over many seeds and in every standard variant (with the answer key, the compact answer sheet,
// two versions, a long title), and checks each file's pages: no two words overprint, no word's ink
// leaves the printable area, every question number shows, and only the page fonts are embedded;
// and the ink of the same pages: no text touched by figure ink or other text, no ink past the
// margins or cut off, answer keys on one grid of cells (each such fault names the topic of its
// question).
//
// usage: PageCheck [--seeds N] [--first S] [--questions Q] [--keep DIR] [class name ...]
// (10 seeds from 1, 4 questions a topic, every built topic by default; --keep leaves the PDFs in
// DIR). Prints each fault and one line per seed; exit 1 when there was a fault, 2 on wrong
// arguments, 3 when a sample or its PDF could not be made.
#include "MApplicationRecord.h"
#include "MGeneratorThreadController.h"
#include "MainWindow.h"
#include "PageChecks.h"

#include <QApplication>
#include <QDir>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextStream>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Versions after the first are made by controllers the program makes itself; with one
    // worker the questions of every version, and so the pages, follow the seed alone.
    MGeneratorThreadController::setDefaultPoolThreadCount(1);
    QTextStream out(stdout);
    int seeds = 10;
    int first = 1;
    int questions = 4;
    QString keep;
    QStringList classes;
    const QStringList args = app.arguments().mid(1);
    for (int i = 0; i < args.size(); ++i) {
        const bool hasValue = i + 1 < args.size();
        if (args[i] == QLatin1String("--seeds") && hasValue)
            seeds = qMax(1, args[++i].toInt());
        else if (args[i] == QLatin1String("--first") && hasValue)
            first = args[++i].toInt();
        else if (args[i] == QLatin1String("--questions") && hasValue)
            questions = qBound(1, args[++i].toInt(), 40);
        else if (args[i] == QLatin1String("--keep") && hasValue)
            keep = args[++i];
        else if (args[i].startsWith(QLatin1String("--"))) {
            out << "usage: PageCheck [--seeds N] [--first S] [--questions Q] [--keep DIR] "
                   "[class name ...]\n";
            return 2;
        } else
            classes << args[i];
    }
    if (classes.isEmpty())
        classes = builtTopicClasses();

    // The window's keys and the print options go to a settings store of this run only.
    QTemporaryDir scratch;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, scratch.path());
    ProgramInfo& edition = applicationRecord().m_programInfo;
    edition.setEditionIdentity();
    edition.setEdition(edition.m_edition);
    const QDir folder(keep.isEmpty() ? scratch.path() : keep);
    if (!keep.isEmpty())
        QDir().mkpath(keep);

    MainWindow window;
    int faults = 0;
    for (int seed = first; seed < first + seeds; ++seed) {
        int seedFaults = 0;
        for (const ExportVariant& variant : standardVariants()) {
            const QString where = QStringLiteral("seed %1 %2").arg(seed).arg(variant.name);
            const QString pdf =
                folder.filePath(QStringLiteral("seed-%1-%2.pdf").arg(seed).arg(variant.name));
            const PageCheckResult result =
                checkSample(window, classes, questions, quint32(seed), variant, pdf, where);
            if (!result.error.isEmpty()) {
                out << result.error << '\n';
                return 3;
            }
            for (const QString& fault : result.faults)
                out << fault << '\n';
            for (const TopicPageFault& fault : result.inkFaults)
                out << fault.line << '\n';
            seedFaults += result.faults.size() + result.inkFaults.size();
        }
        out << "seed " << seed << ": " << seedFaults << " faults\n";
        out.flush();
        faults += seedFaults;
    }
    return faults ? 1 : 0;
}
