#!/usr/bin/env bash
# Builds the thread tests with ThreadSanitizer and runs them: the generation pool, the
# controllers with their jobs and the watch over their attempts, the export workers, the ink
# records and the block pools. The executable links the generators and the engine only.
# Usage: scripts/tsan.sh [build directory, default build-tsan]; JOBS limits the build's jobs.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build="${1:-$here/build-tsan}"

export CCACHE_DIR="${CCACHE_DIR:-$HOME/.cache/ccache}"
# Clones in other folders (CI's) hit the same cache entries.
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$here}" CCACHE_NOHASHDIR=1
# Line tables only, as in the address-checked build.
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g1 \
    -DONDREL_TSAN=ON -DONDREL_BENCH=OFF > /dev/null
cmake --build "$build" --target ThreadTests -j "${JOBS:-$(nproc)}"

export QT_QPA_PLATFORM=offscreen
# Suppressions cover Qt and fontconfig internals only, never this project's code.
export TSAN_OPTIONS="suppressions=$here/tests/tsan.supp:halt_on_error=1:second_deadlock_stack=1"
"$build/tests/ThreadTests"
