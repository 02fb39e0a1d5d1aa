#!/usr/bin/env bash
# Runs the program as a terminal user would, with no display at all: --help and --version
# print and succeed, bad arguments fail with status 2 and one line on standard error, and
# without options the game refuses to start with status 1 and says why, instead of crashing
# inside Qt.
#
# Usage: command_line.sh PROGRAM VERSION
set -euo pipefail

program=$1
version=$2

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# Runs the program with the display variables removed; sets status, out and err.
run() {
  status=0
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" "$@" \
    >"$work/out" 2>"$work/err" </dev/null || status=$?
  out=$(cat "$work/out")
  err=$(cat "$work/err")
}

# expect ARGUMENTS STATUS STDOUT_PATTERN STDERR_PATTERN: each pattern is an extended regular
# expression that the whole output, less its last line break, must match.
expect() {
  local -a arguments
  read -r -a arguments <<<"$1"
  run "${arguments[@]}"
  local what="tessarin${1:+ $1}"
  if [ "$status" -ne "$2" ]; then
    echo "FAIL: $what exited with status $status, not $2"
    failures=$((failures + 1))
  elif ! [[ $out =~ ^$3$ ]]; then
    printf 'FAIL: %s printed on standard output:\n%s\n' "$what" "$out"
    failures=$((failures + 1))
  elif ! [[ $err =~ ^$4$ ]]; then
    printf 'FAIL: %s printed on standard error:\n%s\n' "$what" "$err"
    failures=$((failures + 1))
  else
    echo "ok: $what (status $status)"
  fi
}

nl=$'\n'
one_line="tessarin: [^$nl]+"
version_line="tessarin ${version//./\\.}"
usage_line="Usage: [^ ]*tessarin \[options\]"
expect "--help" 0 "$usage_line$nl.*--help.*--version.*" ""
expect "-h" 0 "$usage_line$nl.*" ""
expect "--version" 0 "$version_line" ""
expect "-v" 0 "$version_line" ""
expect "--no-such-option" 2 "" "$one_line"
expect "-platform xcb" 2 "" "$one_line"
expect "board.txt" 2 "" "$one_line"
expect "" 1 "" "tessarin: no graphical display found[^$nl]*needs a desktop session\."

[ "$failures" -eq 0 ] || exit 1
