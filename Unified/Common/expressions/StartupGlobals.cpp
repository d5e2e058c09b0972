#include "StartupGlobals.h"

#include "MBiggerIconProxyStyle.h"

#include <QFileInfo>
#include <QSettings>

#include <utility>

namespace {

using startupchain::deferred;
using startupchain::Ordered;

struct GreekKeywordList
{
    std::mutex mutex;
    QStringList keywords;
};

struct ScramblerSource
{
    std::mutex mutex;
    ScramblerTableSource source;
};

QByteArray scramblerTableFromSettings()
{
    return QSettings().value(QStringLiteral("Online/ScramblerTable")).toByteArray();
}

struct SvgIndex
{
    std::once_flag filled;
    QHash<QString, const SvgStyleAttribute*> byName;
};

struct RegisteredBundle
{
    bool registered;
};

TermConstants makeTermConstants()
{
    const NumberConstants& n = numberConstants();
    return TermConstants{MTerm(n.zero), MTerm(n.one), MTerm(n.minusOne), MTerm(n.i), MTerm('e', 1)};
}

ExpressionConstants makeExpressionConstants()
{
    const TermConstants& t = termConstants();
    return ExpressionConstants{
        MExpression(t.zero),     MExpression(t.one),    MExpression(MTerm(2)),
        MExpression(MTerm(3)),   MExpression(MTerm(4)), MExpression(MTerm(10)),
        MExpression(t.minusOne), MExpression(t.i),      MExpression(t.e)};
}

std::vector<SvgStyleAttribute> makeSvgStyleAttributes()
{
    return {
        {QStringLiteral("fill"), QStringLiteral("#000"), true},
        {QStringLiteral("fill-opacity"), QStringLiteral("1"), true},
        {QStringLiteral("fill-rule"), QStringLiteral("nonzero"), true},
        {QStringLiteral("font-family"), QStringLiteral("<Depends>"), true},
        {QStringLiteral("font-size"), QStringLiteral("medium"), true},
        {QStringLiteral("font-style"), QStringLiteral("normal"), true},
        {QStringLiteral("font-variant"), QStringLiteral("normal"), true},
        {QStringLiteral("font-weight"), QStringLiteral("400"), true},
        {QStringLiteral("stroke"), QStringLiteral("none"), true},
        {QStringLiteral("stroke-dasharray"), QStringLiteral("none"), true},
        {QStringLiteral("stroke-dashoffset"), QStringLiteral("0"), true},
        {QStringLiteral("stroke-linecap"), QStringLiteral("butt"), true},
        {QStringLiteral("stroke-linejoin"), QStringLiteral("miter"), true},
        {QStringLiteral("stroke-miterlimit"), QStringLiteral("4"), true},
        {QStringLiteral("stroke-opacity"), QStringLiteral("1"), true},
        {QStringLiteral("stroke-width"), QStringLiteral("1"), true},
        {QStringLiteral("transform"), QStringLiteral("none"), false},
        {QStringLiteral("vector-effect"), QStringLiteral("none"), false},
        {QStringLiteral("xml:space"), QStringLiteral("default"), false},
    };
}

// The resource names given to rcc when the bundles are compiled.
bool registerMainBundle();
bool registerEditionBundle();

GreekKeywordList& greekKeywordList();
ScramblerSource& scramblerSource();
SvgIndex& svgIndex();

const RegisteredBundle& mainResources();
const RegisteredBundle& editionResources();

} // namespace

// Q_INIT_RESOURCE declares the bundle's registration function, so it must stand outside any
// namespace. rcc's own static initialiser may already have registered a bundle; registering
// again is harmless.
static void initMainBundle()
{
    Q_INIT_RESOURCE(ondrelResources);
}

static void initEditionBundle()
{
    Q_INIT_RESOURCE(ondrelEditionResources);
}

namespace {

bool registerMainBundle()
{
    initMainBundle();
    return QFileInfo(QStringLiteral(":/Lang")).isDir() &&
           QFileInfo(QStringLiteral(":/res")).isDir();
}

bool registerEditionBundle()
{
    initEditionBundle();
    return QFileInfo(QStringLiteral(":/AppSpecific/res")).isDir();
}

} // namespace

// ---- The chain, in build order ----

const NumberConstants& numberConstants()
{
    static const Ordered<NumberConstants> global(lowWeightedEngineMutex,
                                                 StartupGlobal::NumberConstants);
    return global.value;
}

const TermConstants& termConstants()
{
    static const Ordered<TermConstants> global(numberConstants, StartupGlobal::TermConstants,
                                               deferred(makeTermConstants));
    return global.value;
}

const ExpressionConstants& expressionConstants()
{
    static const Ordered<ExpressionConstants> global(
        termConstants, StartupGlobal::ExpressionConstants, deferred(makeExpressionConstants));
    return global.value;
}

std::mutex& qtMessageMutex()
{
    static Ordered<std::mutex> global(expressionConstants, StartupGlobal::QtMessageMutex);
    return global.value;
}

std::mutex& generatorOptionsDataMutex()
{
    static Ordered<std::mutex> global(qtMessageMutex, StartupGlobal::GeneratorOptionsDataMutex);
    return global.value;
}

std::mutex& titleCaseMutex()
{
    static Ordered<std::mutex> global(generatorOptionsDataMutex, StartupGlobal::TitleCaseMutex);
    return global.value;
}

MenuIcons& customQuestionMenuIcons()
{
    static Ordered<MenuIcons> global(titleCaseMutex, StartupGlobal::MenuIcons);
    return global.value;
}

MBiggerIconProxyStyle& biggerIconStyle()
{
    static Ordered<MBiggerIconProxyStyle> global(customQuestionMenuIcons,
                                                 StartupGlobal::BiggerIconStyle, 32);
    return global.value;
}

namespace {

GreekKeywordList& greekKeywordList()
{
    static Ordered<GreekKeywordList> global(biggerIconStyle, StartupGlobal::GreekKeywords);
    return global.value;
}

ScramblerSource& scramblerSource()
{
    static Ordered<ScramblerSource> global(greekKeywordList, StartupGlobal::ScramblerTable);
    return global.value;
}

SvgIndex& svgIndex()
{
    static Ordered<SvgIndex> global(scramblerSource, StartupGlobal::SvgStyleAttributeIndex);
    return global.value;
}

const RegisteredBundle& mainResources()
{
    static const Ordered<RegisteredBundle> global(
        svgStyleAttributes, StartupGlobal::MainResources,
        deferred([] { return RegisteredBundle{registerMainBundle()}; }));
    return global.value;
}

const RegisteredBundle& editionResources()
{
    static const Ordered<RegisteredBundle> global(
        mainResources, StartupGlobal::EditionResources,
        deferred([] { return RegisteredBundle{registerEditionBundle()}; }));
    return global.value;
}

} // namespace

const std::vector<SvgStyleAttribute>& svgStyleAttributes()
{
    static const Ordered<std::vector<SvgStyleAttribute>> global(
        svgIndex, StartupGlobal::SvgStyleAttributeTable, deferred(makeSvgStyleAttributes));
    return global.value;
}

// ---- Access ----

void buildStartupGlobals()
{
    editionResources();
}

const QStringList& greekKeywords()
{
    return greekKeywordList().keywords;
}

void setGreekKeywords(const QStringList& keywords)
{
    GreekKeywordList& list = greekKeywordList();
    std::lock_guard<std::mutex> lock(list.mutex);
    if (list.keywords.isEmpty())
        list.keywords = keywords;
}

void setScramblerTableSource(ScramblerTableSource source)
{
    ScramblerSource& table = scramblerSource();
    std::lock_guard<std::mutex> lock(table.mutex);
    table.source = std::move(source);
}

QByteArray scramblerTable()
{
    ScramblerSource& table = scramblerSource();
    ScramblerTableSource source;
    {
        std::lock_guard<std::mutex> lock(table.mutex);
        source = table.source;
    }
    // The source runs outside the lock: it may read settings or wait on another thread.
    QByteArray bytes = source ? source() : scramblerTableFromSettings();
    if (bytes.size() != kScramblerTableSize)
        return QByteArray();
    return bytes;
}

const QHash<QString, const SvgStyleAttribute*>& svgStyleAttributeIndex()
{
    return svgIndex().byName;
}

void fillSvgStyleAttributeIndex()
{
    SvgIndex& index = svgIndex();
    const std::vector<SvgStyleAttribute>& table = svgStyleAttributes();
    std::call_once(index.filled, [&] {
        for (const SvgStyleAttribute& entry : table)
            index.byName.insert(entry.name, &entry);
    });
}

bool registerCompiledResources()
{
    return mainResources().registered && editionResources().registered;
}
