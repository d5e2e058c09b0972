/*
 * Keeps one watch pointer per thread; nested scopes replace it and put the previous one back as
 * they end.
 */
#include "MAttemptWatch.h"

namespace {

thread_local MAttemptWatch* currentWatch = nullptr;

} // namespace

MAttemptWatch::~MAttemptWatch() = default;

bool MAttemptWatch::currentWithdrawn()
{
    MAttemptWatch* watch = currentWatch;
    return watch && watch->withdrawn();
}

MAttemptWatch::Scope::Scope(MAttemptWatch* watch) : m_previous(currentWatch)
{
    currentWatch = watch;
}

MAttemptWatch::Scope::~Scope()
{
    currentWatch = m_previous;
}
