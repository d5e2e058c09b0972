#include "MPageFonts.h"

#include "FontFamilyRename.h"

#include <QCoreApplication>
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QtDebug>

#include <atomic>
#include <mutex>

// Q_INIT_RESOURCE declares the bundle's registration function, so it must stand outside any
// namespace. rcc's own static initialiser may already have registered the bundle; registering
// again is harmless.
static void initFontBundle()
{
    Q_INIT_RESOURCE(ondrelFonts);
}

namespace {

const char* const kFamilyPrefix = "Ondrel ";

const char* const kSerif = "Liberation Serif";
const char* const kSans = "Liberation Sans";
const char* const kSerifSigns = "DejaVu Serif";
const char* const kSansSigns = "DejaVu Sans";

// Every shipped file with the family it holds. DejaVu comes upright only, as Debian's core
// package has it: an italic sign is slanted by Qt, as it was on such a machine.
const struct
{
    const char* file;
    const char* family;
} kFaces[] = {
    {"LiberationSerif-Regular.ttf", kSerif}, {"LiberationSerif-Bold.ttf", kSerif},
    {"LiberationSerif-Italic.ttf", kSerif},  {"LiberationSerif-BoldItalic.ttf", kSerif},
    {"LiberationSans-Regular.ttf", kSans},   {"LiberationSans-Bold.ttf", kSans},
    {"LiberationSans-Italic.ttf", kSans},    {"LiberationSans-BoldItalic.ttf", kSans},
    {"DejaVuSerif.ttf", kSerifSigns},        {"DejaVuSerif-Bold.ttf", kSerifSigns},
    {"DejaVuSans.ttf", kSansSigns},          {"DejaVuSans-Bold.ttf", kSansSigns},
};

// Families a saved run may name for the sans face; every other name is drawn with the serif list.
const char* const kSansNames[] = {"Arial", "Helvetica", "Liberation Sans", "Arimo", "sans-serif"};

QString pinnedName(const char* family)
{
    return QLatin1String(kFamilyPrefix) + QLatin1String(family);
}

// Registers one shipped file under its prefixed name; false, with a warning, when it cannot.
bool registerFace(const char* file, const char* family)
{
    QFile resource(QStringLiteral(":/fonts/") + QLatin1String(file));
    if (!resource.open(QIODevice::ReadOnly)) {
        qWarning("The page font %s is not among the program's resources.", file);
        return false;
    }
    const QByteArray renamed = withFontFamilyPrefix(resource.readAll(), kFamilyPrefix);
    const int id = renamed.isEmpty() ? -1 : QFontDatabase::addApplicationFontFromData(renamed);
    if (id < 0 || !QFontDatabase::applicationFontFamilies(id).contains(pinnedName(family))) {
        qWarning("The page font %s could not be registered.", file);
        return false;
    }
    return true;
}

MPageFonts::Families registerShipped()
{
    MPageFonts::Families families;
    // Qt's font database needs the GUI application; without one no text is measured either.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return families;
    initFontBundle();
    QStringList registered;
    for (const auto& face : kFaces) {
        if (registerFace(face.file, face.family) && !registered.contains(pinnedName(face.family)))
            registered << pinnedName(face.family);
    }
    const auto listOf = [&](std::initializer_list<const char*> order) {
        QStringList list;
        for (const char* family : order) {
            if (registered.contains(pinnedName(family)))
                list << pinnedName(family);
        }
        return list;
    };
    // Without its own face a list would draw the whole run from a signs face; the run keeps its
    // requested font instead.
    if (registered.contains(pinnedName(kSerif)))
        families.serif = listOf({kSerif, kSerifSigns, kSansSigns});
    if (registered.contains(pinnedName(kSans)))
        families.sans = listOf({kSans, kSansSigns, kSerifSigns});
    return families;
}

struct Installed
{
    std::mutex mutex;
    bool byTest = false;
    MPageFonts::Families families;
};

Installed& installed()
{
    static Installed state;
    return state;
}

std::atomic<unsigned> installGeneration{0};

// A family of the lists themselves keeps its list, so that a drawing font maps to itself.
bool drawnSans(const MPageFonts::Families& families, const QString& family)
{
    if (families.serif.contains(family))
        return false;
    if (families.sans.contains(family))
        return true;
    for (const char* name : kSansNames) {
        if (family.compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

} // namespace

const MPageFonts::Families& MPageFonts::shipped()
{
    static const Families families = registerShipped();
    return families;
}

MPageFonts::Families MPageFonts::current()
{
    Installed& state = installed();
    {
        std::lock_guard<std::mutex> lock(state.mutex);
        if (state.byTest)
            return state.families;
    }
    return shipped();
}

void MPageFonts::install(const Families& families)
{
    Installed& state = installed();
    {
        std::lock_guard<std::mutex> lock(state.mutex);
        state.byTest = true;
        state.families = families;
    }
    installGeneration.fetch_add(1);
}

void MPageFonts::installShipped()
{
    Installed& state = installed();
    {
        std::lock_guard<std::mutex> lock(state.mutex);
        state.byTest = false;
        state.families = Families();
    }
    installGeneration.fetch_add(1);
}

unsigned MPageFonts::generation()
{
    return installGeneration.load(std::memory_order_relaxed);
}

bool MPageFonts::isSansFamily(const QString& family)
{
    return drawnSans(current(), family);
}

QFont MPageFonts::drawingFont(const QFont& font)
{
    const Families families = current();
    const QStringList& list = drawnSans(families, font.family()) ? families.sans : families.serif;
    if (list.isEmpty())
        return font;
    QFont copy(font);
    copy.setFamily(list.first());
    copy.setFamilies(list);
    return copy;
}
