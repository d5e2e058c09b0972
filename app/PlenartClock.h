// The current local date and time as the online class service's dialogs read it, replaceable so
// that tests fix "now".
#pragma once

#include <QDateTime>

#include <functional>

using PlenartClock = std::function<QDateTime()>;

// The installed clock's time, or the system's local time when none is installed. GUI thread.
QDateTime plenartNow();

// Installs a clock (an empty one restores the system clock) and returns the one it replaces.
PlenartClock installPlenartClock(PlenartClock clock);
