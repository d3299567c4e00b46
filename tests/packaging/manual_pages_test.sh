#!/usr/bin/env bash
# A command-line companion's manual page covers what the program itself
# offers: every command and every option its usage text names, and groff
# reads the page without a warning.
# Usage: manual_pages_test.sh PROGRAM MANUAL_PAGE
set -euo pipefail
program=$1
page=$2
name=$(basename "$program")

fail() { echo "FAIL: $*" >&2; exit 1; }

usage=$("$program" 2>&1 || true)
[[ -n "$usage" ]] || fail "$name printed no usage"
warnings_file=$(mktemp)
trap 'rm -f "$warnings_file"' EXIT
rendered=$(MANWIDTH=200 man --warnings -l "$page" 2>"$warnings_file" | col -b)
warnings=$(cat "$warnings_file")
[[ -z "$warnings" ]] || fail "groff warns about $page: $warnings"

commands=$(grep -oE "$name [a-z][a-z-]*" <<<"$usage" | awk '{ print $2 }' | sort -u)
[[ -n "$commands" ]] || fail "no command found in the usage of $name"
for command in $commands; do
    grep -qE "^ *$name $command( |$)" <<<"$rendered" || fail "$page has no synopsis for \"$name $command\""
done
for option in $(grep -oE -- '--[a-z][a-z0-9-]*' <<<"$usage" | sort -u); do
    grep -qF -- "$option" <<<"$rendered" || fail "$page does not name $option"
done
echo "manual page test passed"
