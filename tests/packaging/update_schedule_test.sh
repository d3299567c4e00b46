#!/usr/bin/env bash
# The update after each draw, by itself: `numora-cli schedule on`, `status`
# and `off` against a stand-in systemctl on the path (the real one needs a
# user session); the units a program outside the package writes, naming that
# program; the units the package installs, the same but for the program's
# path; both pass `systemd-analyze verify`, and the timer's calendar gives
# the runs on the draw evenings and the mornings after, Paris time.
# Usage: update_schedule_test.sh BUILD_DIR NUMORA_CLI
set -euo pipefail
build=$1
cli=$(realpath "$2")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# The stand-in: remembers each call; "enabled" is a file; without a user
# manager it answers as systemctl does then.
mkdir -p "$work/bin"
cat >"$work/bin/systemctl" <<'STANDIN'
#!/usr/bin/env bash
echo "$*" >>"$SYSTEMCTL_LOG"
if [[ -n ${SYSTEMCTL_NO_MANAGER:-} ]]; then
    echo "Failed to connect to bus: No medium found" >&2
    exit 1
fi
[[ $1 == --user ]] || exit 2
case $2 in
show-environment) echo "HOME=$HOME" ;;
is-enabled) if [[ -f $SYSTEMCTL_STATE ]]; then echo enabled; else echo disabled; exit 1; fi ;;
enable) [[ $3 == --now && $4 == numora-update.timer ]] && touch "$SYSTEMCTL_STATE" ;;
disable) [[ $3 == --now && $4 == numora-update.timer ]] && rm -f "$SYSTEMCTL_STATE" ;;
daemon-reload) ;;
*) exit 2 ;;
esac
STANDIN
chmod +x "$work/bin/systemctl"
export PATH=$work/bin:$PATH SYSTEMCTL_LOG=$work/systemctl.log SYSTEMCTL_STATE=$work/enabled
export HOME=$work/home QT_QPA_PLATFORM=offscreen
unset XDG_CONFIG_HOME
mkdir -p "$HOME"
units=$HOME/.config/systemd/user

expect() { # expected-output expected-status command...
    local want=$1 status=$2 got rc=0
    shift 2
    got=$("$@" 2>"$work/stderr") || rc=$?
    [[ $got == "$want" && $rc == "$status" ]] ||
        fail "$* printed \"$got\" with status $rc, not \"$want\" with $status: $(cat "$work/stderr")"
}

# A program outside the package: on writes the units naming itself.
expect off 0 "$cli" schedule status
expect on 0 "$cli" schedule on
expect on 0 "$cli" schedule status
[[ -f $units/numora-update.timer && -f $units/numora-update.service ]] || fail "no units in $units"
grep -qxF "ExecStart=\"$cli\" update --notify" "$units/numora-update.service" ||
    fail "the written service runs: $(grep ExecStart "$units/numora-update.service")"
expect off 0 "$cli" schedule off
expect off 0 "$cli" schedule status
grep -qx -- '--user daemon-reload' "$SYSTEMCTL_LOG" || fail "no daemon-reload after writing the units"
grep -qx -- '--user enable --now numora-update.timer' "$SYSTEMCTL_LOG" || fail "the timer was not enabled"
grep -qx -- '--user disable --now numora-update.timer' "$SYSTEMCTL_LOG" || fail "the timer was not disabled"
expect '' 2 "$cli" schedule sometimes

# Without a user manager, or without systemctl at all: the reason, nothing written.
rm -rf "$units"
SYSTEMCTL_NO_MANAGER=1 expect unavailable 1 "$cli" schedule on
grep -q 'Failed to connect to bus' "$work/stderr" || fail "no reason given: $(cat "$work/stderr")"
PATH=/nonexistent expect unavailable 1 "$cli" schedule status
[[ ! -e $units ]] || fail "units were written without a user manager"

# The package's units: the same timer, the same service but for the path.
root=$work/root
DESTDIR=$root cmake --install "$build" --prefix /usr >/dev/null
shipped=$root/usr/lib/systemd/user
"$cli" schedule on >/dev/null
cmp -s "$shipped/numora-update.timer" "$units/numora-update.timer" || fail "the timers differ"
diff <(grep -v '^ExecStart=' "$shipped/numora-update.service") \
    <(grep -v '^ExecStart=' "$units/numora-update.service") >/dev/null || fail "the services differ"
grep -qxF 'ExecStart="/usr/bin/numora-cli" update --notify' "$shipped/numora-update.service" ||
    fail "the package's service runs: $(grep ExecStart "$shipped/numora-update.service")"
[[ ! -e $root/usr/lib/systemd/user/timers.target.wants ]] || fail "the package enables the timer"

# The installed program enables the package's units and writes none.
rm -rf "$units" "$SYSTEMCTL_STATE" "$SYSTEMCTL_LOG"
expect on 0 "$root/usr/bin/numora-cli" schedule on
[[ ! -e $units ]] || fail "the installed program wrote units of its own"
! grep -q daemon-reload "$SYSTEMCTL_LOG" || fail "daemon-reload without a change"

if ! command -v systemd-analyze >/dev/null; then
    echo "SKIP: systemd-analyze is missing (Debian package systemd); the units were not verified"
    exit 77
fi

# Both pairs of units pass; the package's with its program put where this
# build has it, as it is where the package is installed.
"$cli" schedule on >/dev/null
systemd-analyze verify "$units/numora-update.timer" "$units/numora-update.service" ||
    fail "the written units do not verify"
mkdir -p "$work/package"
cp "$shipped/numora-update.timer" "$work/package/"
sed "s#\"/usr/bin/numora-cli\"#\"$cli\"#" "$shipped/numora-update.service" \
    >"$work/package/numora-update.service"
systemd-analyze verify "$work/package/numora-update.timer" "$work/package/numora-update.service" ||
    fail "the package's units do not verify"

# The next three runs of each calendar expression from a fixed time, in
# Paris time, in winter and in summer.
mapfile -t calendars < <(sed -n 's/^OnCalendar=//p' "$shipped/numora-update.timer")
((${#calendars[@]} == 2)) || fail "the timer has ${#calendars[@]} calendar expressions"
runs() { # base-time expression
    TZ=Europe/Paris systemd-analyze calendar --iterations=3 --base-time="$1" "$2" |
        sed -n 's/^ *\(Next elapse\|Iter\. #[0-9]\): //p' | paste -sd ';'
}
while IFS='|' read -r base index want; do
    got=$(runs "$base" "${calendars[$index]}")
    [[ $got == "$want" ]] || fail "${calendars[$index]} from $base: $got, not $want"
done <<'CASES'
2026-12-14 12:00:00 UTC|0|Mon 2026-12-14 22:30:00 CET;Wed 2026-12-16 22:30:00 CET;Sat 2026-12-19 22:30:00 CET
2026-07-01 12:00:00 UTC|0|Wed 2026-07-01 22:30:00 CEST;Sat 2026-07-04 22:30:00 CEST;Mon 2026-07-06 22:30:00 CEST
2026-12-14 22:00:00 UTC|1|Tue 2026-12-15 09:00:00 CET;Thu 2026-12-17 09:00:00 CET;Sun 2026-12-20 09:00:00 CET
CASES
grep -qx 'Persistent=true' "$shipped/numora-update.timer" || fail "a machine that was off does not catch up"
grep -qx 'RandomizedDelaySec=5min' "$shipped/numora-update.timer" || fail "no random delay"
echo "PASS"
