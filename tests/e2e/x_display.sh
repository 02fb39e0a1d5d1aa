# shellcheck shell=bash
# A virtual X display of our own with a window manager, so that maximizing works, a stand-in
# browser, and the reading of the game window's board from a screenshot. Shared by the
# end-to-end tests, the benchmarks and scripts/screenshot; sourced after `set -euo pipefail`
# with $work set to a scratch folder and a `fail` function defined, and $window_facts set to
# the probe tests/e2e/window_facts where the board is read.

# The screen players have today; a script may choose another size (WIDTHxHEIGHT) in kScreenSize
# before sourcing this file.
readonly kScreen=${kScreenSize:-1920x1080}x24
# shellcheck source=tests/e2e/game_title.sh
source "$(dirname "${BASH_SOURCE[0]}")/game_title.sh"

# Says what failed, with the end of every log in $work, and ends the script: a `fail` for the
# end-to-end tests.
fail_showing_logs() {
  echo "FAIL: $*"
  for log in "$work"/*.log; do
    [ -s "$log" ] && { echo "--- $(basename "$log")"; tail -n 20 "$log"; }
  done
  exit 1
}

# Every process started in the background; ended, and $work removed, on exit.
pids=()
cleanup() {
  for pid in "${pids[@]}"; do
    kill "$pid" 2>/dev/null || true
  done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# Writes to $work/windows.log, which a failure shows with the other logs, every window of process
# $1 with its map state and geometry, and the windows the window manager has taken on: what a
# window that "did not appear" needs for its cause to be read, since the run is gone after it.
record_windows_of() {
  local id errors
  {
    if kill -0 "$1" 2>/dev/null; then
      echo "process $1 is running; its windows:"
    else
      echo "process $1 has ended; its windows:"
    fi
    errors=$(xdotool search --pid "$1" 2>&1 >"$work/window_ids") || true
    [ -z "$errors" ] || echo "  xdotool: $errors"
    while read -r id; do
      xwininfo -id "$id" 2>&1 |
        awk -v id="$id" '/Map State:/ { state = $3 } /-geometry/ { size = $2 }
                         END { print "  " id, state, size }' || true
    done <"$work/window_ids"
    xprop -root _NET_SUPPORTING_WM_CHECK _NET_CLIENT_LIST 2>&1 || true
  } >"$work/windows.log"
}

# Fails as `fail` does, with the windows of process $1 among the logs shown.
fail_showing_windows_of() {
  record_windows_of "$1"
  shift
  fail "$@"
}

# Runs a check every 0.1 s until it succeeds or the seconds run out.
wait_for() {
  local tries=$(($1 * 10))
  shift
  until "$@"; do
    tries=$((tries - 1))
    [ "$tries" -gt 0 ] || return 1
    sleep 0.1
  done
}

# Starts Xvfb on a free display with SCREENS screens of $kScreen (default 1) and an openbox on
# each, and exports DISPLAY. A program that shows a window on each screen gets windows that one
# X server draws and that never cover each other.
start_x_display() {
  local screens=${1:-1} screen
  local layout=()
  for ((screen = 0; screen < screens; screen++)); do
    layout+=(-screen "$screen" "$kScreen")
  done
  exec 3>"$work/display"
  Xvfb -displayfd 3 "${layout[@]}" -nolisten tcp >"$work/xvfb.log" 2>&1 &
  pids+=($!)
  exec 3>&-
  wait_for 10 test -s "$work/display" || fail "Xvfb did not start"
  export DISPLAY=":$(head -n 1 "$work/display")"

  wm_running() {
    DISPLAY="$DISPLAY.$1" xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'
  }
  for ((screen = 0; screen < screens; screen++)); do
    DISPLAY="$DISPLAY.$screen" openbox --sm-disable >"$work/openbox-$screen.log" 2>&1 &
    pids+=($!)
    wait_for 10 wm_running "$screen" || fail "the window manager of screen $screen did not start"
  done
}

# A stand-in xdg-open in $work/bin, to be put first on PATH, that records every address the
# program hands to the browser in $opened, one a line, and opens none.
make_standin_browser() {
  mkdir -p "$work/bin"
  opened="$work/opened.txt"
  : >"$opened"
  cat >"$work/bin/xdg-open" <<STANDIN
#!/bin/sh
printf '%s\n' "\$@" >>"$opened"
STANDIN
  chmod +x "$work/bin/xdg-open"
}

# Waits up to $1 seconds for a shown window with the game window's title and then for it to
# fill the screen's width, as maximized; sets game to it.
wait_for_game_window() {
  local screen_width=${kScreen%%x*}
  game_shown() { game=$(xdotool search --onlyvisible --name "^${kGameTitle}\$" 2>/dev/null | head -n 1); }
  wait_for "$1" game_shown || return 1
  maximized() { xwininfo -id "$game" | grep -q "Width: $screen_width\$"; }
  wait_for 10 maximized || fail "the game window is not maximized"
}

# Presses Esc in the game and waits up to $2 seconds for the program $1 to end with status 0.
quit_with_esc() {
  local status=0
  xdotool key Escape
  program_ended() { ! kill -0 "$1" 2>/dev/null; }
  wait_for "$2" program_ended "$1" || fail "the program did not end after Esc"
  wait "$1" || status=$?
  [ "$status" -eq 0 ] || fail "the program exited with status $status"
  echo "program ended with status 0"
}

# Waits up to $1 seconds for the stand-in browser to have recorded the navigation site $2, then
# the partner site $3, and nothing else: it runs detached, so the last one takes a moment.
expect_opened() {
  local expected
  expected=$(printf '%s\n%s' "$2" "$3")
  recorded_all() { [ "$(cat "$opened")" = "$expected" ]; }
  if ! wait_for "$1" recorded_all; then
    echo "expected addresses:"
    echo "$expected"
    echo "recorded addresses:"
    cat "$opened"
    fail "the addresses opened are not the navigation site, then the partner site"
  fi
  echo "addresses opened: the navigation site, then the partner site"
}

# Gives a window the keyboard, through the window manager if it will.
focus() {
  timeout 5 xdotool windowactivate --sync "$1" 2>/dev/null ||
    timeout 5 xdotool windowfocus --sync "$1"
}

# --- the board on a screenshot of the game window -----------------------------------------------
# shellcheck source=tests/e2e/window_pixels.sh
source "$(dirname "${BASH_SOURCE[0]}")/window_pixels.sh"

# Clicks the start picture of the game window $1 and waits until a screenshot shows every tile,
# after checking on one before that the board is not dealt yet; fails otherwise. The two
# screenshots are $2/before-deal.png and $2/dealt.png. Sets menu to the menu bar's height.
deal_by_start_picture() {
  local window=$1 shots=$2 before cells tiles
  import -window "$window" "$shots/before-deal.png"
  menu=$(menu_bar_height "$shots/before-deal.png")
  [ -n "$menu" ] || fail "could not find the menu bar in the screenshot"
  probe_window_of "$shots/before-deal.png" "$menu"
  cells=$(fact board_cells)
  tiles=$((${cells%x*} * ${cells#*x}))
  before=$(tiles_shown "$shots/before-deal.png" "$menu")
  [ "$before" -lt "$tiles" ] || fail "the board shows $before tiles before the deal"
  # shellcheck disable=SC2046  # "x y"
  xdotool mousemove --window "$window" $(middle start_picture "$menu") click 1
  dealt() {
    import -window "$window" "$shots/dealt.png"
    [ "$(tiles_shown "$shots/dealt.png" "$menu")" -eq "$tiles" ]
  }
  wait_for 15 dealt ||
    fail "the board shows $(tiles_shown "$shots/dealt.png" "$menu") tiles after the deal, not $tiles"
  echo "board dealt: $tiles tiles (before the deal: $before cells not background)"
}
