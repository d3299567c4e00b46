#!/usr/bin/env bash
# Installs what is missing, builds and runs every test: ctest under a virtual
# X display and a private session D-Bus. Arguments go to ctest (e.g. -R numora);
# QUELLMAR_CLOCK_SHIFT (a libfaketime offset such as +2d) moves the tests'
# clock, as tools/run-tests-on-days.sh does.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${QUELLMAR_BUILD_DIR:-$root/build}
"$root/tools/install-deps.sh"
"$root/tools/build.sh"
export QTWEBENGINE_DISABLE_SANDBOX=1
cd "$build"
# The X authority file is ours: xvfb-run then has no folder of its own to
# remove afterwards, whose removal, when it fails, replaces the tests' exit
# status with its own.
xauthority=$(mktemp "${TMPDIR:-/tmp}/quellmar-xauth.XXXXXX")
trap 'rm -f "$xauthority" "$xauthority"-?' EXIT
clock=()
# Only the clock moves: files keep the times they were given (libfaketime
# would shift what stat() reports too).
[[ -z "${QUELLMAR_CLOCK_SHIFT:-}" ]] || clock=(env NO_FAKE_STAT=1 faketime -f "$QUELLMAR_CLOCK_SHIFT")
xvfb-run -a -f "$xauthority" -s "-screen 0 1280x1024x24" \
    dbus-run-session -- "${clock[@]}" ctest --output-on-failure --timeout 600 -j "$(nproc)" "$@"
