#!/usr/bin/env bash
# Installs what is missing, builds and runs every test: ctest under a virtual
# X display and a private session D-Bus. Arguments go to ctest (e.g. -R numora);
# QUELLMAR_CLOCK_SHIFT (a libfaketime offset such as +2d) moves the tests'
# clock, as tools/run-tests-on-days.sh does.
#   --sanitize   first: builds build-asan/ under AddressSanitizer and
#                UndefinedBehaviorSanitizer and runs every test that starts no
#                browser (QtWebEngine is not built for the sanitizers); any
#                report, leaks included, fails its test.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
sanitize=0
if [[ "${1:-}" == --sanitize ]]; then
    sanitize=1
    shift
fi
selection=()
if ((sanitize)); then
    build=${QUELLMAR_BUILD_DIR:-$root/build-asan}
    "$root/tools/install-deps.sh"
    QUELLMAR_BUILD_DIR=$build CMAKE_BUILD_TYPE=Debug "$root/tools/build.sh" -DQUELLMAR_BUILD_BENCH=OFF \
        -DCMAKE_CXX_FLAGS="-O1 -g1 -fno-omit-frame-pointer -fsanitize=address,undefined -fno-sanitize-recover=undefined"
    export ASAN_OPTIONS=detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1
    # Leaks inside the system's libraries (fontconfig, the X and D-Bus
    # clients) are theirs; every leak of ours counts.
    export LSAN_OPTIONS=suppressions=$root/tools/lsan.supp:print_suppressions=0
    export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
    selection=(-LE browser)
else
    build=${QUELLMAR_BUILD_DIR:-$root/build}
    "$root/tools/install-deps.sh"
    "$root/tools/build.sh"
fi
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
    dbus-run-session -- "${clock[@]}" ctest --output-on-failure --timeout 600 -j "$(nproc)" "${selection[@]}" "$@"
