#!/usr/bin/env bash
# Runs the suite seven times, the clock moved to each of seven consecutive
# days (libfaketime), so that a test that depends on the weekday or the date
# it runs on shows itself. Not part of CI: it needs Debian's faketime.
#
#   bash tools/run-tests-on-days.sh [FIRST_OFFSET] [ctest arguments...]
#
# FIRST_OFFSET is the first day's distance from today in days (default -3:
# three days ago up to three days ahead); further arguments go to ctest
# (e.g. -R numora). Prints one line per day and exits 1 when any day failed.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
first=${1:--3}
shift || true
if ! command -v faketime >/dev/null; then
    echo "run-tests-on-days: needs faketime (apt-get install faketime)" >&2
    exit 2
fi
failed=()
for ((offset = first; offset < first + 7; ++offset)); do
    shift_spec=$(printf '%+dd' "$offset")
    day=$(date -d "$offset days" +'%a %d.%m.%Y')
    echo "=== $day (faketime $shift_spec)"
    if QUELLMAR_CLOCK_SHIFT="$shift_spec" bash "$root/tools/run-tests.sh" "$@"; then
        echo "=== $day: passed"
    else
        echo "=== $day: FAILED"
        failed+=("$day")
    fi
done
if ((${#failed[@]} > 0)); then
    echo "failed on: ${failed[*]}"
    exit 1
fi
echo "passed on all seven days"
