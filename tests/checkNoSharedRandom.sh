#!/usr/bin/env bash
# Fails when any source calls the C library's or Qt's process-wide random generators.
# Those are shared by every thread here; the per-thread generator in RandomNumbers.h
# is the only source of randomness the program uses.
set -u
root=${1:-.}
cd "$root" || exit 2
hits=$(grep -rnE --include='*.cpp' --include='*.h' \
    '(^|[^A-Za-z_0-9:.>])(std::)?(s?rand|qrand|qsrand)[[:space:]]*\(' \
    Unified svg online generators document network customquestions app tests bench 2>/dev/null)
if [ -n "$hits" ]; then
    echo "Calls of the shared random generators:"
    echo "$hits"
    exit 1
fi
echo "no shared random calls"
