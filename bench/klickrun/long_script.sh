#!/bin/sh
# A 200,000-line script at TIMERTEMPO:0, timed in the window (klickrun START,
# under the display of DISPLAY or a virtual one) and without a window
# (klickrun-cli run). The window should take at most three times as long.
# Usage: bench/klickrun/long_script.sh BUILD_DIR [LINES]
set -eu
build=${1:?usage: long_script.sh BUILD_DIR [LINES]}
lines=${2:-200000}
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
script=$folder/LANG.QKS
python3 - "$script" "$lines" <<'PY'
import sys
path, count = sys.argv[1], int(sys.argv[2])
body = ["TIMERTEMPO:0"]
block = ["SETZAHL1=1", "SETTEXT1=Zeile", "SETZAHL2=2", "SETTEXT1=weiter"]
while len(body) < count - 1:
    body.extend(block)
body = body[: count - 1] + ["QUIT"]
open(path, "w", newline="\r\n").write("\n".join(body) + "\n")
PY
export XDG_CONFIG_HOME=$folder/config XDG_DATA_HOME=$folder/data QTWEBENGINE_DISABLE_SANDBOX=1
seconds() { python3 -c "print(round($2 - $1, 1))"; }
start=$(date +%s.%N)
"$build/klickrun/app/klickrun-cli" run "$script" >/dev/null
end=$(date +%s.%N)
headless=$(seconds "$start" "$end")
run_window() { "$build/klickrun/app/klickrun" START "$script" >/dev/null 2>&1; }
start=$(date +%s.%N)
if [ -n "${DISPLAY:-}" ]; then run_window; else xvfb-run -a -s "-screen 0 1280x1024x24" "$build/klickrun/app/klickrun" START "$script" >/dev/null 2>&1; fi
end=$(date +%s.%N)
window=$(seconds "$start" "$end")
echo "$lines lines: headless $headless s, window $window s, ratio $(python3 -c "print(round($window / $headless, 2))")"
