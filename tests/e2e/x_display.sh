# shellcheck shell=bash
# A virtual X display of our own with a window manager, so that maximizing works, and the
# reading of the game window's board from a screenshot. Shared by the end-to-end tests and the
# benchmarks that run the real program; sourced after `set -euo pipefail` with $work set to a
# scratch folder and a `fail` function defined.

# The screen's size; a benchmark may set kScreenSize (WIDTHxHEIGHT) before sourcing this.
readonly kScreen=${kScreenSize:-1024x768}x24
readonly kGameTitle='Tessarin 6.0版'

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

# Starts Xvfb on a free display and openbox on it, and exports DISPLAY.
start_x_display() {
  exec 3>"$work/display"
  Xvfb -displayfd 3 -screen 0 "$kScreen" -nolisten tcp >"$work/xvfb.log" 2>&1 &
  pids+=($!)
  exec 3>&-
  wait_for 10 test -s "$work/display" || fail "Xvfb did not start"
  export DISPLAY=":$(head -n 1 "$work/display")"

  openbox --sm-disable >"$work/openbox.log" 2>&1 &
  pids+=($!)
  wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
  wait_for 10 wm_running || fail "the window manager did not start"
}

# --- the board on a screenshot of the game window -----------------------------------------------
# The board of 18 x 8 tiles of 40 x 50 pixels starts 41 pixels from the left and 40 below the
# menu bar; the start picture (205 x 89) lies at (408, 224) below the menu bar.
readonly kStartPictureMiddle=(510 268)

menu_bar_height() {  # the first black row of the window's left margin is the first below it
  convert "$1" -crop 1x100+3+0 +repage -depth 8 txt:- |
    awk -F'[,:]' '!found && /#000000/ { print $2; found = 1 }'
}
tiles_shown() {  # the number of board cells that are not background
  convert "$1" -crop "720x400+41+$(($2 + 40))" +repage -scale '18x8!' \
    -colorspace Gray -depth 8 txt:- |
    awk -F'[()]' 'NR > 1 && $2 + 0 > 40 { n++ } END { print n + 0 }'
}
