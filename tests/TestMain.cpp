// Entry point of every test executable: a headless Qt application around the GoogleTest run,
// so fonts, painters and images behave as they do in the program. Settings written through the
// default store land in a folder of this run, never in the user's own settings.
#include <QApplication>
#include <QDir>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace {

QString settingsFolder;
qint64 settingsFolderOwner = 0;

// A death test's child runs this entry point again and leaves through exit(), past main's
// locals, so the folder is removed by an exit handler instead. A child forked without running
// main inherits the handler; it leaves its parent's folder alone.
void removeSettingsFolder()
{
    if (!settingsFolder.isEmpty() && QCoreApplication::applicationPid() == settingsFolderOwner)
        QDir(settingsFolder).removeRecursively();
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen")
                                                                    : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    QTemporaryDir settingsDir;
    if (!settingsDir.isValid()) {
        std::fprintf(stderr, "no folder for this run's settings: %s\n",
                     qPrintable(settingsDir.errorString()));
        return EXIT_FAILURE;
    }
    settingsDir.setAutoRemove(false);
    settingsFolder = settingsDir.path();
    settingsFolderOwner = QCoreApplication::applicationPid();
    std::atexit(removeSettingsFolder);
    for (QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat}) {
        QSettings::setPath(format, QSettings::UserScope, settingsDir.path());
        QSettings::setPath(format, QSettings::SystemScope, settingsDir.path());
    }
    ::testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
#if defined(__SANITIZE_ADDRESS__)
    // The leak check runs here, while every thread of the run is still or waiting, and not at
    // exit: there Qt's own threads (host lookups, the bus, the bearer) have been told to end and
    // are waited for, but they are detached threads still leaving when the waits return, and the
    // leak checker's stop of all threads then now and again crashes on one that is half gone.
    // What the tests left unreachable is unreachable here already.
    __lsan_do_leak_check();
#endif
    return result;
}
