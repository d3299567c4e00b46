#!/bin/sh
# The slip a page sends 400 ms after its button was clicked (answered a
# second later), with QUIT right after the click line: the headless test of
# it, run RUNS times (default 50) with two busy loops beside it. Every run
# must see the server get the POST.
# Usage: bench/klickrun/late_submit_repeat.sh BUILD_DIR [RUNS]
set -eu
build=${1:?usage: late_submit_repeat.sh BUILD_DIR [RUNS]}
runs=${2:-50}
busy() { while :; do :; done; }
busy & first=$!
busy & second=$!
trap 'kill $first $second 2>/dev/null' EXIT
test=$build/tests/klickrun/app/klickrun_headless_tests
case="clicksAndWhatTheyStartGiveTheExitStatus:submit sent 400 ms after the click, then QUIT"
passed=0
n=0
while [ $n -lt "$runs" ]; do
    n=$((n + 1))
    if QTWEBENGINE_DISABLE_SANDBOX=1 "$test" "$case" >/dev/null 2>&1; then
        passed=$((passed + 1))
    else
        echo "run $n: the server did not get the slip" >&2
    fi
done
echo "$passed of $runs runs delivered the slip"
