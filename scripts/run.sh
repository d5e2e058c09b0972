#!/usr/bin/env bash
# Installs what the program needs on a Debian machine (quietly when it is already there), builds
# it in Release and starts it; any arguments (an assignment file) are passed on.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/scripts/install-deps.sh"

build="$here/build-release"
export CCACHE_DIR="${CCACHE_DIR:-$HOME/.cache/ccache}"
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$here}" CCACHE_NOHASHDIR=1
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DONDREL_BENCH=OFF > /dev/null
cmake --build "$build" -j "$(nproc)" --target OndrelGeometry
exec "$build/OndrelGeometry" "$@"
