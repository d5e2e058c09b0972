#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer and runs every test.
# Installs what it needs on a Debian machine first (quietly when it is already there).
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/scripts/install-deps.sh"

build="$here/build-asan"
export CCACHE_DIR="${CCACHE_DIR:-$HOME/.cache/ccache}"
# Clones in other folders (CI's) hit the same cache entries.
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$here}" CCACHE_NOHASHDIR=1
# No test runs the benchmarks, and timings under the sanitizers would mean nothing: this build
# leaves them out (scripts/run.sh's Release build has them). Line tables are all the debug
# information the sanitizers' reports use; the full information only made compiling and
# linking slower.
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g1 \
    -DONDREL_SANITIZE=ON -DONDREL_BENCH=OFF > /dev/null
cmake --build "$build" -j "$(nproc)"

export QT_QPA_PLATFORM=offscreen
export LSAN_OPTIONS="suppressions=$here/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
# Symbolizing the stacks of the suppressed leaks at every exit took half of each test process's
# start and end; the suppressions match by library name, which needs no symbols. A failed run is
# run once more with symbols, for reports that name functions and lines.
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:symbolize=0"
if ! ctest --test-dir "$build" --output-on-failure -j "$(nproc)" --timeout 600; then
    echo "Running the failed tests again with symbolized reports:"
    ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:symbolize=1" \
        ctest --test-dir "$build" --rerun-failed --output-on-failure --timeout 600 || true
    exit 1
fi

# The thread tests once more under ThreadSanitizer, in a build directory of their own.
"$here/scripts/tsan.sh" "$here/build-tsan"
