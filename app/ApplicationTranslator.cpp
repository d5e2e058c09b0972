#include "ApplicationTranslator.h"

#include "StartupGlobals.h"

#include <QCoreApplication>
#include <QTranslator>

#include <atomic>
#include <cstring>
#include <mutex>

namespace {

// A context no catalogue holds, looked up only to find out whether the translator is installed.
constexpr char kPresenceContext[] = "ApplicationTranslator presence";

// Qt 5 keeps a translator installed twice in its list twice, and looks every text up in each
// copy; it tells nobody which translators it holds. This translator notes the lookups of the
// presence context that reach it, so that it is installed only where it is not already.
class ApplicationTranslator : public QTranslator
{
public:
    QString translate(const char* context, const char* sourceText, const char* disambiguation,
                      int n) const override
    {
        if (context && std::strcmp(context, kPresenceContext) == 0) {
            m_reached = true;
            return QString();
        }
        return QTranslator::translate(context, sourceText, disambiguation, n);
    }

    bool isInstalled() const
    {
        m_reached = false;
        QCoreApplication::translate(kPresenceContext, "installed");
        return m_reached;
    }

private:
    mutable std::atomic<bool> m_reached{false};
};

} // namespace

QTranslator* installApplicationTranslator()
{
    if (!QCoreApplication::instance())
        return nullptr;
    static std::mutex mutex;
    static ApplicationTranslator translator;
    static bool loaded = false;
    std::lock_guard<std::mutex> lock(mutex);
    if (!loaded) {
        if (!registerCompiledResources() ||
            !translator.load(QStringLiteral("common_en"), QStringLiteral(":/Lang/")))
            return nullptr;
        loaded = true;
    }
    if (!translator.isInstalled())
        QCoreApplication::installTranslator(&translator);
    return &translator;
}
