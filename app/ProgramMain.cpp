#include "ProgramMain.h"

#include "ApplicationTranslator.h"
#include "MApplicationRecord.h"
#include "MPageFonts.h"
#include "MainWindow.h"
#include "RandomNumbers.h"

#include <QApplication>
#include <QTimer>
#include <memory>

int runProgram(int& argc, char** argv, const std::function<void(MainWindow&)>& afterStartup)
{
    // The window is painted in software and holds no OpenGL child; without this, showing it
    // would load the system's OpenGL driver (and its compiler) for a surface kind never used.
    QCoreApplication::setAttribute(Qt::AA_ForceRasterWidgets);
    auto application = std::make_unique<QApplication>(argc, argv);
    // Registering a face empties Qt's font caches, so the page fonts go in before any text is
    // measured.
    MPageFonts::shipped();
    // The English source texts stand when the catalogue does not load.
    installApplicationTranslator();
    applicationRecord().initialise();
    seedRandomFromClock();
    int exitCode = 0;
    {
        MainWindow window;
        applicationRecord().m_mainWindow = &window;
        QTimer::singleShot(0, &window, [&window, &afterStartup] {
            window.applicationStartup();
            if (afterStartup)
                afterStartup(window);
        });
        exitCode = application->exec();
        applicationRecord().m_mainWindow = nullptr;
    }
    application.reset();
    return exitCode;
}
