#!/usr/bin/env bash
# Plays the real program at random under a real X server with a window manager, as a careless
# player would: clicks anywhere in its windows (the title bars included) and in its menus, F1,
# F2, Return, Space and now and then Esc. Esc with only the game window open must end the
# program with status 0, and the game is then started again; when a click iconifies the
# program, it is restored as a player would from the task bar. It fails on a crash, a
# sanitizer report (run it on the sanitizer build) or an Esc that no longer ends the game, and
# prints one summary line either way. The same seed gives the same choices; the timing of the
# program decides the rest.
#
# Usage: random_input.sh PROGRAM SEED SECONDS WINDOW_FACTS
# WINDOW_FACTS is the probe tests/e2e/window_facts that says where the menu titles lie. Exits 77 (skipped) only when there is no Xvfb to run on.
set -euo pipefail

program=$1
seed=$2
seconds=$3
window_facts=$4

readonly kSkip=77
readonly kEscSeconds=15   # time for the program to end after Esc, leak check included
readonly kStartSeconds=60 # time for a start-up window to appear on the sanitizer build
readonly kHistory=25       # actions shown when something fails

if ! command -v Xvfb >/dev/null; then
  echo "SKIP: Xvfb is not installed"
  exit "$kSkip"
fi
for tool in openbox xdotool xwininfo xprop; do
  if ! command -v "$tool" >/dev/null; then
    echo "FAIL: $tool is missing (scripts/install-deps installs it)"
    exit 1
  fi
done

work=$(mktemp -d)
started=$(date +%s)
actions=0 clicks=0 keys=0 runs=0 esc_ends=0 other_ends=0 restores=0
pid='' game='' log=''
checked='' # the last program whose end was checked
windows='' # the program's visible windows when the action was chosen
restart=1 # whether the game starts again after Esc ended it

summary() {
  echo "random input: seed $seed, $(($(date +%s) - started)) s, $actions actions" \
    "($clicks clicks, $keys keys), $runs runs: $esc_ends ended by Esc, $other_ends otherwise," \
    "$restores restored from the task bar; $1"
}

fail() {
  echo "FAIL: $*"
  echo "--- the last actions (seconds since the start, run, action)"
  tail -n "$kHistory" "$work/actions.log" 2>/dev/null || true
  if [ -n "$log" ] && [ -s "$log" ]; then
    echo "--- the program's output"
    tail -n 40 "$log"
  fi
  summary "FAILED: $*"
  exit 1
}

# shellcheck source=tests/e2e/x_display.sh
source "$(dirname "${BASH_SOURCE[0]}")/x_display.sh"
start_x_display
unset QT_QPA_PLATFORM # the game runs on the X display, whatever the tests around it use
make_standin_browser
probe_window
read -r -a menu_titles < <(fact menu_titles)
: >"$work/actions.log"

note() { echo "$(($(date +%s) - started)) run $runs: $*" >>"$work/actions.log"; }

# Sets $roll to a number below $1 from the seeded sequence (a subshell would draw from a copy).
roll() { roll=$((RANDOM % $1)); }

# --- the program --------------------------------------------------------------------------------
start_program() {
  runs=$((runs + 1))
  log=$work/run$runs.log
  PATH="$work/bin:$PATH" "$program" >"$log" 2>&1 &
  pid=$!
  pids+=("$pid")
  game=
  note "started as $pid"
  some_window() { [ -n "$(visible_windows)" ]; }
  wait_for "$kStartSeconds" some_window || fail "run $runs showed no window"
}

running() { kill -0 "$pid" 2>/dev/null; }

# Collects the status of the program that has ended and fails on anything but a clean end.
check_end() {
  local status=0
  wait "$pid" || status=$?
  if grep -qE 'ERROR: (Address|Leak)Sanitizer|runtime error:|^SUMMARY: ' "$log"; then
    fail "run $runs: a sanitizer report"
  fi
  [ "$status" -eq 0 ] || fail "run $runs ended with status $status"
  note "ended with status 0"
  checked=$pid
}

visible_windows() { xdotool search --onlyvisible --pid "$pid" 2>/dev/null || true; }

find_game_window() {
  [ -n "$game" ] ||
    game=$(xdotool search --all --pid "$pid" --name "^${kGameTitle}\$" 2>/dev/null | head -n 1) || true
}

# A click on a minimise button iconifies the program; the player brings it back.
restore_iconified() {
  local id
  for id in $(xdotool search --pid "$pid" 2>/dev/null || true); do
    if xprop -id "$id" WM_STATE 2>/dev/null | grep -q 'window state: Iconic'; then
      timeout 5 xdotool windowactivate "$id" 2>/dev/null || xdotool windowmap "$id" 2>/dev/null ||
        true
      restores=$((restores + 1))
      note "restored $id from the task bar"
    fi
  done
}

# --- the player's actions -------------------------------------------------------------------------
# Prints the rectangle "x y width height" of a window with its frame, on the screen.
window_rectangle() {
  local info x y width height extents left=0 right=0 top=0 bottom=0
  info=$(xwininfo -id "$1" 2>/dev/null) || return 1
  x=$(awk '/Absolute upper-left X/ { print $4 }' <<<"$info")
  y=$(awk '/Absolute upper-left Y/ { print $4 }' <<<"$info")
  width=$(awk '/Width:/ { print $2 }' <<<"$info")
  height=$(awk '/Height:/ { print $2 }' <<<"$info")
  extents=$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= //p' | tr -d ',')
  [ -z "$extents" ] || read -r left right top bottom <<<"$extents"
  echo "$((x - left)) $((y - top)) $((width + left + right)) $((height + top + bottom))"
}

click_at() {
  xdotool mousemove "$1" "$2" click 1 2>/dev/null || true
  clicks=$((clicks + 1))
  note "click at $1,$2 $3"
}

click_in_some_window() {
  local -a shown
  local rectangle x y width height
  mapfile -t shown <<<"$windows"
  [ -n "${shown[0]}" ] || return 0
  roll "${#shown[@]}"
  local window=${shown[$roll]}
  rectangle=$(window_rectangle "$window") || return 0
  read -r x y width height <<<"$rectangle"
  roll "$width"
  x=$((x + roll))
  roll "$height"
  click_at "$x" $((y + roll)) "in $window"
}

click_in_menu_bar() {
  find_game_window
  [ -n "$game" ] || return 0
  local rectangle x y width height
  rectangle=$(xwininfo -id "$game" 2>/dev/null |
    awk '/Absolute upper-left X/ { x = $4 } /Absolute upper-left Y/ { print x, $4 }') || return 0
  read -r x y <<<"$rectangle"
  [ -n "$y" ] || return 0
  roll "${menu_titles[2]}"
  x=$((x + menu_titles[0] + roll))
  roll "${menu_titles[3]}"
  click_at "$x" $((y + menu_titles[1] + roll)) "on the menu bar"
}

press() {
  xdotool key "$1" 2>/dev/null || true
  keys=$((keys + 1))
  note "key $1"
}

# Esc with only the game window open ends the program. Esc with a menu or a dialog open only
# closes that; a message box that comes up just before the key takes it too, so the program
# gets a second Esc before the game counts as stuck.
press_escape() {
  local attempt
  find_game_window
  windows=$(visible_windows)
  if [ -z "$game" ] || [ "$windows" != "$game" ]; then
    note "windows open: ${windows//$'\n'/ }"
    press Escape
    return 0
  fi
  for attempt in 1 2; do
    timeout 5 xdotool windowactivate --sync "$game" 2>/dev/null || true
    if [ "$(xdotool getactivewindow 2>/dev/null)" != "$game" ]; then
      note "the game window did not take the focus"
      return 0
    fi
    press Escape
    if wait_for "$kEscSeconds" program_ended; then
      check_end
      esc_ends=$((esc_ends + 1))
      [ "$restart" -eq 0 ] || start_program
      return 0
    fi
    if [ "$(visible_windows)" != "$game" ]; then
      note "Esc did not end the game, but another window came up"
      return 0
    fi
    note "Esc did not end the game (attempt $attempt)"
  done
  fail "run $runs: Esc with only the game window open, and focused, did not end the game"
}
program_ended() { ! running; }

# A player closes menus and dialogs with Esc more readily than the game.
escape_chance() {
  if [ -n "$game" ] && [ "$windows" = "$game" ]; then echo 3; else echo 12; fi
}

act() {
  local choice
  roll 100
  choice=$roll
  actions=$((actions + 1))
  if [ "$choice" -lt "$(escape_chance)" ]; then
    press_escape
  elif [ "$choice" -lt 55 ]; then
    click_in_some_window
  elif [ "$choice" -lt 67 ]; then
    click_in_menu_bar
  elif [ "$choice" -lt 75 ]; then
    press F1
  elif [ "$choice" -lt 82 ]; then
    press F2
  elif [ "$choice" -lt 90 ]; then
    press Return
  else
    press space
  fi
}

# --- the run ------------------------------------------------------------------------------------
RANDOM=$seed
start_program
deadline=$((started + seconds))
while [ "$(date +%s)" -lt "$deadline" ]; do
  if ! running; then
    check_end
    other_ends=$((other_ends + 1))
    start_program
  fi
  windows=$(visible_windows)
  find_game_window
  [ -n "$windows" ] || [ -z "$game" ] || restore_iconified
  act
  roll 8
  sleep "$(printf '0.%02d' $((2 + roll)))"
done

# The end: close whatever is open, then Esc must end the game as at any other time.
restart=0
for _ in 1 2 3 4 5 6 7 8 9 10; do
  running || break
  find_game_window
  windows=$(visible_windows)
  [ -n "$windows" ] || [ -z "$game" ] || restore_iconified
  if [ -n "$game" ] && [ "$windows" = "$game" ]; then
    press_escape
    break
  fi
  press Escape
  sleep 1
  # Return answers what Esc left open (a message box's OK), never a menu that Esc closed: a
  # menu worked with a key leaves the menu bar the keyboard, and Return would open it again.
  [ "$(visible_windows)" != "$windows" ] || press Return
done
if running; then
  fail "run $runs: the program could not be brought back to its game window to end it"
fi
[ "$checked" = "$pid" ] || check_end
summary "no crash, no sanitizer report, and Esc always ended the game"
