#include "ApplicationTranslator.h"

#include "StartupGlobals.h"

#include <QCoreApplication>
#include <QTranslator>

#include <mutex>

QTranslator* installApplicationTranslator()
{
    if (!QCoreApplication::instance())
        return nullptr;
    static std::mutex mutex;
    static QTranslator translator;
    static bool loaded = false;
    std::lock_guard<std::mutex> lock(mutex);
    if (!loaded) {
        if (!registerCompiledResources() ||
            !translator.load(QStringLiteral("common_en"), QStringLiteral(":/Lang/")))
            return nullptr;
        loaded = true;
    }
    // Installing an installed translator only moves it to the front.
    QCoreApplication::installTranslator(&translator);
    return &translator;
}
