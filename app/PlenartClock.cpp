#include "PlenartClock.h"

#include <utility>

namespace {

PlenartClock& installedClock()
{
    static PlenartClock clock;
    return clock;
}

} // namespace

QDateTime plenartNow()
{
    const PlenartClock& clock = installedClock();
    return clock ? clock() : QDateTime::currentDateTime();
}

PlenartClock installPlenartClock(PlenartClock clock)
{
    return std::exchange(installedClock(), std::move(clock));
}
