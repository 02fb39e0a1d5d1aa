# Shared by the benchmarks that run the real program (bench/run-startup, bench/run-idle), to be
# sourced after `set -euo pipefail` with $work set to a scratch folder: a virtual X display of
# our own with a window manager and no browser, programs started under the map probe, and the
# game driven as a player meets it.

readonly kScreen=1024x768x24
readonly kGameTitle='Tessarin 6.0版'
# The board of 18 x 8 tiles of 40 x 50 pixels starts 41 pixels from the left and 40 below the
# menu bar; the start picture (205 x 89) lies at (408, 224) below the menu bar.
readonly kStartPictureMiddle=(510 268)

pids=()
cleanup() {
  for pid in "${pids[@]}"; do
    kill "$pid" 2>/dev/null || true
  done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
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

start_display() {
  exec 3>"$work/display"
  Xvfb -displayfd 3 -screen 0 "$kScreen" -nolisten tcp >"$work/xvfb.log" 2>&1 &
  pids+=($!)
  exec 3>&-
  wait_for 10 test -s "$work/display" || fail "Xvfb did not start"
  export DISPLAY=":$(head -n 1 "$work/display")"
  unset QT_QPA_PLATFORM

  openbox --sm-disable >"$work/openbox.log" 2>&1 &
  pids+=($!)
  wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
  wait_for 10 wm_running || fail "the window manager did not start"

  mkdir "$work/bin"
  printf '#!/bin/sh\nexit 0\n' >"$work/bin/xdg-open"
  chmod +x "$work/bin/xdg-open"
  export PATH="$work/bin:$PATH"
}

# Starts a program under the probe ($probe); sets started_pid and records the time to its first
# map in $work/NAME_start.
start_probed() {
  local name=$1 out
  shift
  out=$(timeout 30 "$probe" "$@" 2>>"$work/$name.log") || fail "$name mapped no window"
  started_pid=${out#* }
  pids+=("$started_pid")
  echo "${out% *}" >>"$work/${name}_start"
}

end_program() {
  local name=$1 pid=$2
  kill "$pid"
  gone() { ! kill -0 "$pid" 2>/dev/null; }
  wait_for 10 gone || fail "$name did not end"
}

# --- the board on a screenshot -------------------------------------------------------------------
menu_bar_height() {  # the first black row of the window's left margin is the first below it
  convert "$1" -crop 1x100+3+0 +repage -depth 8 txt:- |
    awk -F'[,:]' '!found && /#000000/ { print $2; found = 1 }'
}
tiles_shown() {  # the number of board cells that are not background
  convert "$1" -crop "720x400+41+$(($2 + 40))" +repage -scale '18x8!' \
    -colorspace Gray -depth 8 txt:- |
    awk -F'[()]' 'NR > 1 && $2 + 0 > 40 { n++ } END { print n + 0 }'
}

# --- the game as a player meets it -----------------------------------------------------------------
# Closes the start-up window of the game started as PID with a key and waits for the maximized
# game window; sets game_window.
close_splash() {
  local pid=$1 splash screen_width=${kScreen%%x*}
  splash_shown() { splash=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | head -n 1); }
  wait_for 10 splash_shown || fail "the start-up window did not appear"
  sleep 0.5
  timeout 5 xdotool windowactivate --sync "$splash" 2>/dev/null ||
    timeout 5 xdotool windowfocus --sync "$splash" || fail "the start-up window takes no keys"
  xdotool key space
  game_shown() {
    game_window=$(xdotool search --onlyvisible --name "^${kGameTitle}\$" 2>/dev/null | head -n 1)
  }
  wait_for 10 game_shown || fail "the game window did not appear"
  maximized() { xwininfo -id "$game_window" | grep -q "Width: $screen_width\$"; }
  wait_for 10 maximized || fail "the game window is not maximized"
}

# Clicks the start picture of $game_window and waits until a screenshot shows all 144 tiles.
deal_board() {
  local menu
  sleep 0.5
  import -window "$game_window" "$work/before.png"
  menu=$(menu_bar_height "$work/before.png")
  [ -n "$menu" ] || fail "no menu bar found on the game window"
  xdotool mousemove --window "$game_window" "${kStartPictureMiddle[0]}" \
    $((menu + kStartPictureMiddle[1])) click 1
  dealt() {
    import -window "$game_window" "$work/after.png"
    [ "$(tiles_shown "$work/after.png" "$menu")" -eq 144 ]
  }
  wait_for 10 dealt ||
    fail "the board shows $(tiles_shown "$work/after.png" "$menu") tiles, not 144"
}
