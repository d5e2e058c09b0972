// The order in which the process-wide globals are built, and its first links: the locks of the
// shared random engines, which the random helpers of this floor take.
#pragma once

#include <mutex>
#include <utility>

// Every global is built on its first use, and building one first builds all that come before it
// in this order, so no global depends on the order in which the linker runs static initialisers
// of different files. They are destroyed at exit in reverse order. The values are the build
// positions; startupGlobalBuildPosition reports them. The links from NumberConstants on build on
// the math values and live with them (StartupGlobals.h).
enum class StartupGlobal
{
    ShuffleEngineMutex = 1,
    LowWeightedEngineMutex,
    NumberConstants,
    TermConstants,
    ExpressionConstants,
    QtMessageMutex,
    GeneratorOptionsDataMutex,
    TitleCaseMutex,
    MenuIcons,
    BiggerIconStyle,
    GreekKeywords,
    ScramblerTable,
    SvgStyleAttributeIndex,
    SvgStyleAttributeTable,
    MainResources,
    EditionResources,
    Last = EditionResources
};

// 0 while the global is not built, else its place among the globals built so far (1 for the
// first). Built in order, the place of every global equals its enum value.
int startupGlobalBuildPosition(StartupGlobal global);

// Each lock guards exactly one object and is taken only by the routines named.

// The engine behind shuffleInts.
std::mutex& shuffleEngineMutex();
// The engine behind randomIntLowWeighted.
std::mutex& lowWeightedEngineMutex();

namespace startupchain {

// Records that the global has just been built, at the next place.
void markBuilt(StartupGlobal global);

// One global whose construction first completes the one before it. Members are initialised in
// declaration order, so `ready` runs the predecessor before `value` is built; function-local
// statics are destroyed in reverse order of completion, which is the reverse of this order.
template <typename T> struct Ordered
{
    template <typename Before, typename... Args>
    Ordered(Before before, StartupGlobal global, Args&&... args)
        : ready((before(), true)), value(std::forward<Args>(args)...)
    {
        markBuilt(global);
    }

    bool ready;
    T value;
};

// Wraps a factory so that the value is made when its member is initialised, after the globals
// before it exist, rather than when the constructor's arguments are evaluated.
template <typename Make> struct Deferred
{
    Make make;
    operator decltype(std::declval<Make>()())() const { return make(); }
};

template <typename Make> Deferred<Make> deferred(Make make)
{
    return Deferred<Make>{make};
}

} // namespace startupchain
