#!/usr/bin/env bash
# Configures and builds the whole project into build/ (or $QUELLMAR_BUILD_DIR).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${QUELLMAR_BUILD_DIR:-$root/build}
launcher=()
# Where ccache is installed, a second build of the same sources, also from
# another clone, reuses the first one's objects.
if command -v ccache >/dev/null; then
    export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$root} CCACHE_NOHASHDIR=${CCACHE_NOHASHDIR:-1}
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=${CMAKE_BUILD_TYPE:-RelWithDebInfo} \
    "${launcher[@]}" "$@"
cmake --build "$build" --parallel "$(nproc)"
