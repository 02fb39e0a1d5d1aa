# shellcheck shell=bash
# A virtual X display of our own with a window manager, so that maximizing works, and the
# reading of the game window's board from a screenshot. Shared by the end-to-end tests and the
# benchmarks that run the real program; sourced after `set -euo pipefail` with $work set to a
# scratch folder and a `fail` function defined.

# The screen players have today; a script may choose another before sourcing this file.
: "${kScreen:=1920x1080x24}"
readonly kScreen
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
# The window lays its design out at one zoom z that fits the client area below the menu bar,
# centred in it: z = min(width / 14940, height / 10215) x 15 twips, and a place of L, T, W, H
# twips lies from origin + round(L x z / 15) to origin + round((L + W) x z / 15) pixels.
readonly kBoardTwips=(615 600 10800 6000)         # the 18 x 8 tiles of 600 x 750 twips
readonly kStartPictureTwips=(6120 3360 3075 1335)  # the start picture over the board

# Prints "x y width height" in pixels of a screenshot of the whole window for a place in twips.
# Usage: design_pixels SCREENSHOT MENU_HEIGHT L T W H
design_pixels() {
  local size
  size=$(identify -format '%w %h' "$1")
  awk -v cw="${size% *}" -v ch="$((${size#* } - $2))" -v menu="$2" \
    -v l="$3" -v t="$4" -v w="$5" -v h="$6" '
    function px(twips) { return int(twips * z / 15 + 0.5) }
    BEGIN {
      z = cw * 15 / 14940
      if (ch * 15 / 10215 < z) z = ch * 15 / 10215
      ox = int((cw - px(14940)) / 2); oy = menu + int((ch - px(10215)) / 2)
      print ox + px(l), oy + px(t), px(l + w) - px(l), px(t + h) - px(t)
    }'
}

# The middle of the start picture, "x y" in window pixels.
start_picture_middle() {
  local x y w h
  read -r x y w h < <(design_pixels "$1" "$2" "${kStartPictureTwips[@]}")
  echo "$((x + w / 2)) $((y + h / 2))"
}

menu_bar_height() {  # the first black row of the window's left margin is the first below it
  convert "$1" -crop 1x100+3+0 +repage -depth 8 txt:- |
    awk -F'[,:]' '!found && /#000000/ { print $2; found = 1 }'
}
tiles_shown() {  # the number of board cells that are not background
  local x y w h
  read -r x y w h < <(design_pixels "$1" "$2" "${kBoardTwips[@]}")
  convert "$1" -crop "${w}x${h}+${x}+${y}" +repage -scale '18x8!' \
    -colorspace Gray -depth 8 txt:- |
    awk -F'[()]' 'NR > 1 && $2 + 0 > 40 { n++ } END { print n + 0 }'
}
