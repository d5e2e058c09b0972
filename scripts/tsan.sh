#!/usr/bin/env bash
# Builds the generator and figure tests with ThreadSanitizer and runs the tests of what threads
# share under it: generation threads, the watch over their attempts and the ink records.
# Usage: scripts/tsan.sh [build directory, default build-tsan]; JOBS limits the build's jobs.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build="${1:-$here/build-tsan}"

export CCACHE_DIR="${CCACHE_DIR:-$HOME/.cache/ccache}"
# Clones in other folders (CI's) hit the same cache entries.
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$here}" CCACHE_NOHASHDIR=1
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DONDREL_TSAN=ON \
    -DONDREL_BENCH=OFF > /dev/null
cmake --build "$build" --target GeneratorTests FiguresTests -j "${JOBS:-$(nproc)}"

export QT_QPA_PLATFORM=offscreen
# Suppressions cover Qt and fontconfig internals only, never this project's code.
export TSAN_OPTIONS="suppressions=$here/tests/tsan.supp:halt_on_error=1:second_deadlock_stack=1"
"$build/tests/generators/GeneratorTests" --gtest_filter='GenerationThreads*:GenerationWorkerPool*:GenerateProgress*:PlenartAdditionalQuestions*:AttemptWatch*'
"$build/tests/Unified/Common/FiguresTests" --gtest_filter='InkMemo*'
