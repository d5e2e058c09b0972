// What the checks of the sample-sheet tools share: running a tool as a user would, and telling
// ink from the white page.
#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QRgb>
#include <QString>
#include <QStringList>

// A tool built beside the test that runs it, by its file name: the build never writes the
// checkout's absolute path into a compile line, so a clone elsewhere hits the compiler cache.
inline QString toolBesideThisTest(const char* fileName)
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(QString::fromLocal8Bit(fileName));
}

struct ToolRun
{
    bool finished = false;
    int exitCode = -1;
    QString output;
    QString errors;
};

inline ToolRun runTool(const QString& tool, const QStringList& arguments,
                       const QString& workingDirectory)
{
    QProcess process;
    process.setWorkingDirectory(workingDirectory);
    process.start(tool, arguments);
    ToolRun run;
    // Generous: a sanitizer build draws several times slower.
    run.finished = process.waitForFinished(180000) && process.exitStatus() == QProcess::NormalExit;
    run.exitCode = process.exitCode();
    run.output = QString::fromLocal8Bit(process.readAllStandardOutput());
    run.errors = QString::fromLocal8Bit(process.readAllStandardError());
    return run;
}

inline bool isInk(QRgb pixel)
{
    return (pixel & 0xFFFFFF) != 0xFFFFFF;
}
