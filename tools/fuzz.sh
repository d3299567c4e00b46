#!/usr/bin/env bash
# Fuzzes the readers of outside input with libFuzzer under AddressSanitizer
# and UndefinedBehaviorSanitizer.
#   tools/fuzz.sh --list            the targets
#   tools/fuzz.sh TARGET SECONDS    builds build-fuzz/ with clang (once) and runs one target
#   tools/fuzz.sh all SECONDS       every target in turn, SECONDS each
# The seeds in fuzz/corpus/TARGET are only read; inputs that reach new code go
# to build-fuzz/corpus/TARGET, crashes, hangs (over 2 s) and leaks to
# build-fuzz/findings/TARGET, the run's output to build-fuzz/logs/TARGET.log.
# A fault once fixed keeps its input in fuzz/crashes/TARGET, which the normal
# test run replays.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${QUELLMAR_FUZZ_BUILD_DIR:-$root/build-fuzz}
clang=${QUELLMAR_FUZZ_CLANG:-clang++-14}

targets() {
    sed -n 's/^quellmar_add_fuzz_target(\([a-z_0-9]*\).*/\1/p' "$root/fuzz/CMakeLists.txt"
}

usage() {
    echo "usage: $0 --list | TARGET SECONDS | all SECONDS" >&2
    exit 2
}

configure() {
    [[ -f "$build/build.ninja" ]] && return
    local launcher=()
    command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
    # -O1 and line tables only: the sanitizers' reports keep their lines, and
    # the build costs far less than an optimised one with full debug data.
    nice cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE= -DCMAKE_CXX_FLAGS="-O1 -gline-tables-only" \
        -DCMAKE_CXX_COMPILER="$clang" -DQUELLMAR_FUZZ=ON -DQUELLMAR_BUILD_GUI=OFF \
        -DQUELLMAR_BUILD_BENCH=OFF -DBUILD_TESTING=OFF "${launcher[@]}" >/dev/null
}

# The operator's published history as seeds, made at run time from the files
# beside the project (never copied into it): the start of each file for the
# CSV reader, the same zipped for the zip readers.
operator_seeds() {
    local target=$1 out=$build/seeds/$1 fdj=${QUELLMAR_FDJ_DIR:-$root/../shared/data/fdj}
    [[ -d "$fdj" ]] || return 0
    case $target in operator_csv | zip_reader | archive_answer) ;; *) return 0 ;; esac
    mkdir -p "$out"
    python3 - "$fdj" "$out" "$target" <<'PY'
import pathlib, sys, zipfile
fdj, out, target = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2]), sys.argv[3]
for csv in sorted(fdj.glob("*.csv")):
    start = b"".join(csv.read_bytes().splitlines(keepends=True)[:40])
    if target == "operator_csv":
        (out / csv.name).write_bytes(start)
    else:
        with zipfile.ZipFile(out / (csv.stem + ".zip"), "w", zipfile.ZIP_DEFLATED) as z:
            z.writestr(csv.name, start)
PY
    echo "$out"
}

run_target() {
    local target=$1 seconds=$2
    nice cmake --build "$build" --target "fuzz_$target" >/dev/null
    local corpus=$build/corpus/$target findings=$build/findings/$target log=$build/logs/$target.log
    mkdir -p "$corpus" "$findings" "$build/logs"
    local options=(-max_total_time="$seconds" -timeout=2 -rss_limit_mb=2048 -max_len=65536
        -artifact_prefix="$findings/" -print_final_stats=1)
    [[ -f "$root/fuzz/dict/$target.dict" ]] && options+=(-dict="$root/fuzz/dict/$target.dict")
    local seeds=()
    [[ -d "$root/fuzz/corpus/$target" ]] && seeds+=("$root/fuzz/corpus/$target")
    [[ -d "$root/fuzz/crashes/$target" ]] && seeds+=("$root/fuzz/crashes/$target")
    local operator
    operator=$(operator_seeds "$target")
    [[ -z "$operator" ]] || seeds+=("$operator")
    # The targets write into a temporary folder of their own; the current
    # folder is the build tree, never the sources.
    local status=0
    (cd "$build" && ASAN_OPTIONS=detect_leaks=1:abort_on_error=0 UBSAN_OPTIONS=print_stacktrace=1 \
        nice "$build/fuzz/fuzz_$target" "${options[@]}" "$corpus" "${seeds[@]}") >"$log" 2>&1 || status=$?
    local execs cov
    execs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1 || true)
    cov=$(grep -o 'cov: [0-9]*' "$log" | tail -1 | cut -d' ' -f2 || true)
    printf '%-20s %6ss %10s execs  cov: %-6s %s\n' "$target" "$seconds" "${execs:-?}" "${cov:-?}" \
        "$([[ $status -eq 0 ]] && echo ok || echo "FAULT (see $log, $findings)")"
    return $status
}

[[ $# -ge 1 ]] || usage
if [[ $1 == --list ]]; then
    targets
    exit 0
fi
[[ $# -eq 2 && $2 =~ ^[0-9]+$ ]] || usage
configure
if [[ $1 == all ]]; then
    failed=0
    for target in $(targets); do
        run_target "$target" "$2" || failed=1
    done
    exit $failed
fi
targets | grep -qx "$1" || { echo "no fuzz target \"$1\" (see --list)" >&2; exit 2; }
run_target "$1" "$2"
