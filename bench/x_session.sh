# Shared by the benchmarks that run the real program (bench/run-startup, bench/run-idle,
# bench/run-zoom), to be sourced after `set -euo pipefail` with $work set to a scratch folder
# and, where the board is dealt, $window_facts to the probe of the game window: the display of
# tests/e2e/x_display.sh, programs started under the map probe, and the game driven as a player
# meets it.

source tests/e2e/x_display.sh

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# The display, and the stand-in browser first on PATH.
start_display() {
  start_x_display
  unset QT_QPA_PLATFORM
  make_standin_browser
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

# Starts a program under the probe and kills it as soon as its first window is mapped; records
# the time to the map in $work/NAME_start and the CPU time it took in $work/NAME_cpu.
start_and_end() {
  local name=$1 out
  shift
  out=$(timeout 30 "$probe" --end "$@" 2>>"$work/$name.log") || fail "$name mapped no window"
  echo "${out% *}" >>"$work/${name}_start"
  echo "${out#* }" >>"$work/${name}_cpu"
}

end_program() {
  local name=$1 pid=$2
  kill "$pid"
  gone() { ! kill -0 "$pid" 2>/dev/null; }
  wait_for 10 gone || fail "$name did not end"
}

# --- the game as a player meets it -----------------------------------------------------------------
# Closes the start-up window of the game started as PID with a key and waits for the maximized
# game window; sets game_window.
close_splash() {
  local pid=$1 splash
  splash_shown() { splash=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | head -n 1); }
  wait_for 10 splash_shown || fail "the start-up window did not appear"
  sleep 0.5
  focus "$splash" || fail "the start-up window takes no keys"
  xdotool key space
  wait_for_game_window 10 || fail "the game window did not appear"
  game_window=$game
}

# Clicks the start picture of $game_window and waits until a screenshot shows every tile.
deal_board() {
  sleep 0.5
  deal_by_start_picture "$game_window" "$work" >/dev/null
}
