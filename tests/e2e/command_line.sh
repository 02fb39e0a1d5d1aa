#!/usr/bin/env bash
# Runs the program as a terminal user would. With no usable display: --help and --version
# print and succeed, arguments that neither the game nor Qt takes fail with status 2 and one
# line naming them, and a display or platform that cannot start ends with status 1 and a line
# naming it, instead of Qt's abort and core dump: that line alone where the game knows the
# failure precisely, after Qt's own messages where it does not or where the user asked Qt for
# its diagnostics. Then, on an X display of our own, every option of the game's table of Qt's
# options is taken by a real Qt application (PROBE), and Qt's options reach Qt and the game
# starts and closes as usual.
#
# Usage: command_line.sh PROGRAM VERSION [PROBE]
# Without PROBE (the package check, whose build has no tests) the table is not handed to Qt.
# Exits 77 (skipped) when all but the X display checks passed and there is no Xvfb.
set -euo pipefail

program=$1
version=$2
probe=${3:-}

readonly kSkip=77
ulimit -c 0 # Qt's abort on a fatal warning leaves no core file behind

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# Runs the program with the display variables removed and then those of $environment set;
# sets status, out and err.
environment=()
run() {
  status=0
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM ${environment[@]+"${environment[@]}"} \
    "$program" "$@" >"$work/out" 2>"$work/err" </dev/null || status=$?
  out=$(cat "$work/out")
  err=$(cat "$work/err")
}

# expect ARGUMENTS STATUS STDOUT_PATTERN STDERR_PATTERN: each pattern is an extended regular
# expression that the whole output, less its last line break, must match.
expect() {
  local -a arguments
  read -r -a arguments <<<"$1"
  run ${arguments[@]+"${arguments[@]}"}
  local what="${environment[*]}${environment[*]:+ }tessarin${1:+ $1}"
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
version_line="tessarin ${version//./\\.}"
usage_line="Usage: [^ ]*tessarin \[options\]"
refused() { echo "tessarin: $1 '$2'\. Try 'tessarin --help'\."; }
no_session() { echo "tessarin: [^$nl]*$1[^$nl]*; Tessarin needs a desktop session\."; }

# --- the program's own options and the arguments it refuses ------------------------------------
expect "--help" 0 "$usage_line$nl.*--help.*--version.*" ""
expect "-h" 0 "$usage_line$nl.*" ""
expect "--version" 0 "$version_line" ""
expect "-v" 0 "$version_line" ""
# Qt's options and their values are passed over on the way to the program's own.
expect "-platform xcb -session abc --style=fusion -reverse --help" 0 "$usage_line$nl.*" ""
expect "-x" 2 "" "$(refused "unknown option" -x)"
# An option of Qt 5's X11 platform that no Qt 6 takes.
expect "-sync" 2 "" "$(refused "unknown option" -sync)"
expect "--no-such-option" 2 "" "$(refused "unknown option" --no-such-option)"
expect "-platform xcb -x" 2 "" "$(refused "unknown option" -x)"
expect "-platform=xcb" 2 "" "$(refused "unknown option" -platform=xcb)"
expect "board.txt" 2 "" "$(refused "unexpected argument" board\\.txt)"
expect "-session" 2 "" "$(refused "missing value for option" -session)"
# The X11 spellings stay with the program on another platform, and are refused.
expect "-platform offscreen -geometry 640x480" 2 "" "([^$nl]*$nl)*$(refused "unknown option" -geometry)"

# --- no usable display: one line, status 1 ------------------------------------------------------
expect "" 1 "" "$(no_session 'DISPLAY names no X display')"
environment=(DISPLAY=:77)
expect "" 1 "" "$(no_session 'the X display ":77" cannot be opened')"
environment=(QT_QPA_PLATFORM=xcb)
expect "" 1 "" "$(no_session 'DISPLAY names no X display')"
environment=()
expect "-display :77" 1 "" "$(no_session 'the X display ":77" cannot be opened')"
# Where the user asks Qt for its diagnostics, and where the game does not know the failure
# precisely, Qt's own messages come first, unchanged, and the game's line last.
environment=(QT_DEBUG_PLUGINS=1 DISPLAY=:77)
expect "" 1 "" "qt\.core\.plugin\.[^$nl]*$nl(.*$nl)?qt\.qpa\.xcb: could not connect to display :77$nl.*Available platform plugins are: [^$nl]*xcb[^$nl]*$nl(.*$nl)?$(no_session 'the X display ":77" cannot be opened')"
environment=(QT_LOGGING_RULES=qt.qpa.*=true DISPLAY=:77)
expect "" 1 "" "qt\.qpa\.plugin: [^$nl]*$nl(.*$nl)?qt\.qpa\.xcb: could not connect to display :77$nl.*$(no_session 'the X display ":77" cannot be opened')"
# Rules from a file switch debug categories on as well.
printf '[Rules]\nqt.qpa.*=true\n' >"$work/qtlogging.ini"
environment=(QT_LOGGING_CONF="$work/qtlogging.ini" DISPLAY=:77)
expect "" 1 "" "qt\.qpa\.plugin: [^$nl]*$nl(.*$nl)?qt\.qpa\.xcb: could not connect to display :77$nl.*$(no_session 'the X display ":77" cannot be opened')"
environment=()
expect "-platform nosuchplugin" 1 "" "qt\.qpa\.plugin: Could not find the Qt platform plugin \"nosuchplugin\"[^$nl]*$nl.*Available platform plugins are: [^$nl]*$nl(.*$nl)?$(no_session 'the Qt platform plugin "nosuchplugin" is not installed')"
# Fatal warnings end the program as Qt documents it: the warnings up to the N-th, then Qt's
# abort. 0 makes none fatal, and a display that cannot be opened gives one warning with Qt 6.4
# and two with Qt 6.8, so neither 0 nor 9 ends the program before the game's line.
environment=(QT_FATAL_WARNINGS=1 DISPLAY=:77)
expect "" 134 "" "qt\.qpa\.xcb: could not connect to display :77"
for count in 0 9; do
  environment=("QT_FATAL_WARNINGS=$count" DISPLAY=:77)
  expect "" 1 "" "$(no_session 'the X display ":77" cannot be opened')"
done
environment=()

if [ "$failures" -ne 0 ]; then
  exit 1
fi

# --- Qt's options start the game on X11 ----------------------------------------------------------
if ! command -v Xvfb >/dev/null; then
  echo "SKIP: Xvfb is not installed, so the game was not started with Qt's options"
  exit "$kSkip"
fi

fail() { fail_showing_logs "$@"; }
# shellcheck source=tests/e2e/x_display.sh
source "$(dirname "${BASH_SOURCE[0]}")/x_display.sh"
start_x_display
unset QT_QPA_PLATFORM # the options alone choose X11 here
make_standin_browser

# Starts the game with the arguments, closes its start-up window with a key and the game
# window with Esc, and expects status 0.
play_with() {
  local pid window status=0
  PATH="$work/bin:$PATH" "$program" "$@" >"$work/program.log" 2>&1 &
  pid=$!
  pids+=("$pid")
  shown() { window=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | head -n 1); }
  wait_for 30 shown || fail_showing_windows_of "$pid" "tessarin $* showed no window"
  timeout 5 xdotool windowactivate --sync "$window" >/dev/null 2>&1 || true
  xdotool key space
  game_shown() { window=$(xdotool search --onlyvisible --name "^${kGameTitle}\$" 2>/dev/null | head -n 1); }
  wait_for 15 game_shown || fail_showing_windows_of "$pid" "tessarin $* showed no game window"
  timeout 5 xdotool windowactivate --sync "$window" >/dev/null 2>&1 || true
  xdotool key Escape
  ended() { ! kill -0 "$pid" 2>/dev/null; }
  wait_for 15 ended || fail "tessarin $* did not end after Esc"
  wait "$pid" || status=$?
  [ "$status" -eq 0 ] || fail "tessarin $* exited with status $status"
  echo "ok: tessarin $* started the game on X11 and ended with status 0"
}
# Every option of the game's table is one that Qt takes out of the arguments, in each spelling;
# and -sync, which the game refuses, is one that no Qt 6 takes.
if [ -n "$probe" ]; then
  while read -r -a spelling; do
    if ! taken=$("$probe" "${spelling[@]}" 2>&1); then
      printf 'FAIL: Qt did not take %s:\n%s\n' "${spelling[*]}" "$taken"
      failures=$((failures + 1))
    fi
  done < <("$probe" --list)
  [ "$failures" -eq 0 ] || exit 1
  echo "ok: Qt takes every option of the game's table of Qt's options"
  if "$probe" -sync >/dev/null 2>&1; then
    fail "Qt takes -sync, which the game refuses"
  fi
fi

play_with -platform xcb
play_with -session abc
play_with -display "$DISPLAY" -style fusion
