#!/usr/bin/env bash
# Installs the build into a DESTDIR and uses the installed programs as a user
# would, with a fresh HOME: numora-cli imports the operator's history and
# prints a statistic, klickrun-cli dry-runs and runs the installed demo script, and
# numora (with a tip file, as the file manager opens one) and klickrun start
# until their windows show. Nothing may be written into the installation.
# Usage: install_test.sh BUILD_DIR FDJ_DIR
set -euo pipefail
build=$1
fdj=$2
work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

root=$work/root
DESTDIR=$root cmake --install "$build" --prefix /usr >/dev/null
bin=$root/usr/bin
share=$root/usr/share

# The file-system layout: four programs in bin, read-only data in share.
[[ "$(ls "$bin")" == $'klickrun\nklickrun-cli\nnumora\nnumora-cli' ]] ||
    fail "bin holds: $(ls "$bin" | tr '\n' ' ')"
for file in quellmar/Numora.html quellmar/Klickrun.html quellmar/Demo.html quellmar/Demo.qks \
    quellmar/Script/Demoportal.qks quellmar/land/Numora_fr.txt \
    applications/de.quellmar.Numora.desktop applications/de.quellmar.Klickrun.desktop \
    metainfo/de.quellmar.Numora.metainfo.xml metainfo/de.quellmar.Klickrun.metainfo.xml \
    mime/packages/quellmar.xml icons/hicolor/scalable/apps/de.quellmar.Numora.svg \
    icons/hicolor/48x48/apps/de.quellmar.Klickrun.png \
    icons/hicolor/256x256/apps/de.quellmar.Numora.png doc/quellmar/copyright; do
    [[ -f "$share/$file" ]] || fail "not installed: share/$file"
done

# A double click in the file manager: the globs lead to the two types, and
# the entries' Exec lines open the file without running a script.
cp -r "$share/mime" "$work/mime"
update-mime-database "$work/mime"
grep -qx 'application/x-quellmar-klickscript:\*.qks' "$work/mime/globs" || fail "no type for *.qks"
grep -qx 'application/x-quellmar-tippdatei:\*.qlt' "$work/mime/globs" || fail "no type for *.qlt"
grep -qx 'Exec=klickrun /EDIT %f' "$share/applications/de.quellmar.Klickrun.desktop" ||
    fail "Klickrun's entry does not open scripts for editing"

touch "$work/installed"
export HOME=$work/home
unset XDG_DATA_HOME XDG_CONFIG_HOME
mkdir -p "$HOME"
data=$HOME/.local/share/Quellmar

# numora-cli: the real history, then a statistic over one year.
"$bin/numora-cli" import "$fdj"/*.csv >"$work/import.txt" || fail "import: $(cat "$work/import.txt")"
grep -q ' added, ' "$work/import.txt" || fail "import printed: $(cat "$work/import.txt")"
[[ -s "$data/Numora/Numora.dat" ]] || fail "no draw file in $data/Numora"
"$bin/numora-cli" stats frequency --from 01.01.2021 --to 31.12.2021 >"$work/stats.txt"
bars=$(grep -c $'^[0-9]*\t[0-9]*$' "$work/stats.txt" || true)
sum=$(awk -F'\t' '/^[0-9]+\t[0-9]+$/ { s += $2 } END { print s + 0 }' "$work/stats.txt")
[[ $bars == 49 && $sum -gt 0 && $((sum % 5)) == 0 ]] ||
    fail "frequency statistic: $bars bars, $sum numbers: $(head -3 "$work/stats.txt")"

# klickrun-cli: the installed demo script over the installed demo page.
"$bin/klickrun-cli" dry-run "$share/quellmar/Demo.qks" --page "$share/quellmar/Demo.html" \
    >"$work/dryrun.txt" || fail "dry-run: $(cat "$work/dryrun.txt")"
grep -qx 'ZAHL1=1250' "$work/dryrun.txt" || fail "dry-run printed: $(cat "$work/dryrun.txt")"
# ... and run in the browser without a window, on the demo page opened first.
"$bin/klickrun-cli" run "$share/quellmar/Demo.qks" --page "$share/quellmar/Demo.html" \
    >"$work/run.txt" 2>&1 || fail "run: $(cat "$work/run.txt")"
grep -qx 'Gebucht: der Kontostand stieg von 1250 auf 1500 Punkte.' "$work/run.txt" ||
    fail "run printed: $(cat "$work/run.txt")"

# The windows, under the virtual display.
[[ -n "${DISPLAY:-}" ]] || fail "no X display (run under xvfb-run)"
# Other tests may show windows of the same name on this display: the window
# must belong to the started process and be mapped.
windowShows() { # NAME PID
    local id
    for id in $(xwininfo -root -tree 2>/dev/null | grep -F "\"$1\"" | awk '{print $1}'); do
        xprop -id "$id" _NET_WM_PID 2>/dev/null | grep -q "= $2\$" &&
            xwininfo -id "$id" 2>/dev/null | grep -q 'Map State: IsViewable' && return 0
    done
    return 1
}
waitForWindow() { # NAME PID
    for _ in $(seq 1 120); do
        windowShows "$1" "$2" && return 0
        kill -0 "$2" 2>/dev/null || fail "$1 ended before its window showed: $(cat "$work"/*.log)"
        sleep 0.5
    done
    fail "no window \"$1\" of process $2 within 60 s"
}
endProgram() { # PID
    kill -TERM "$1"
    for _ in $(seq 1 60); do kill -0 "$1" 2>/dev/null || return 0; sleep 0.5; done
    fail "process $1 did not end after SIGTERM"
}

printf '3,17,22,38,45,7,\r\n' >"$work/tipp.qlt"
"$bin/numora" "$work/tipp.qlt" >"$work/numora.log" 2>&1 &
pids+=($!)
waitForWindow "Quellmars Zahlorin Loto France" "${pids[-1]}"
sleep 1
endProgram "${pids[-1]}"
grep -q '"Edit5"="45"' "$HOME/.config/Quellmar/HKCU.reg" ||
    fail "the tip file opened with numora did not reach the slip"
for file in Numora.html Script/Demoportal.qks land/Numora_fr.txt; do
    [[ -f "$data/Numora/$file" ]] || fail "numora did not provide $file in $data/Numora"
done

"$bin/klickrun" >"$work/klickrun.log" 2>&1 &
pids+=($!)
waitForWindow "Klickwerk" "${pids[-1]}"
endProgram "${pids[-1]}"
for file in Klickrun.html Demo.html Demo.qks Adressen.txt; do
    [[ -f "$data/Klickrun/$file" ]] || fail "klickrun did not provide $file in $data/Klickrun"
done

written=$(find "$root" -newer "$work/installed")
[[ -z "$written" ]] || fail "written into the installation: $written"
echo "install test passed"
