#!/usr/bin/env bash
# Plays the real program under a real X server on a 1920 x 1080 screen, as a person would: the
# start-up window appears, a key closes it, the game window comes up maximized, a click on the
# start picture (found where the window's zoom puts it) deals 144 tiles, the 游戏 menu opens
# with a click and closes with Esc, then opens from the keyboard (Alt, Down) and closes with
# Esc, a second Esc leaves the menu bar, a click on 游戏 and a slide to 帮助 open 帮助's menu
# and Esc closes it, the next Esc closes the game and the program exits with status 0. A stand-in xdg-open, first on PATH, records every address the program hands to the
# browser.
#
# Where the start-up window, the start picture and the menu titles are comes from the probe
# WINDOW_FACTS (tests/e2e/window_facts), built from the same design.
#
# Usage: start_play_quit.sh PROGRAM WINDOW_FACTS NAVIGATION_SITE PARTNER_SITE
# Exits 77 (skipped) only when there is no Xvfb to run on.
set -euo pipefail

program=$1
window_facts=$2
navigation_site=$3
partner_site=$4

readonly kSkip=77

if ! command -v Xvfb >/dev/null; then
  echo "SKIP: Xvfb is not installed"
  exit "$kSkip"
fi
for tool in openbox xdotool xwininfo xprop import convert; do
  if ! command -v "$tool" >/dev/null; then
    echo "FAIL: $tool is missing (scripts/install-deps installs it)"
    exit 1
  fi
done

work=$(mktemp -d)
# shellcheck source=tests/e2e/x_display.sh
source "$(dirname "${BASH_SOURCE[0]}")/x_display.sh"

fail() { fail_showing_logs "$@"; }

start_x_display
make_standin_browser
probe_window
splash_size=$(fact startup_window)
splash_timeout=$(fact startup_closes_s)
read -r game_menu_x _ < <(middle menu_s1)
read -r help_menu_x _ < <(middle menu_s3)

# --- start -------------------------------------------------------------------------------------
PATH="$work/bin:$PATH" QT_QPA_PLATFORM=xcb "$program" >"$work/program.log" 2>&1 &
program_pid=$!
pids+=("$program_pid")

visible_window_of_size() {  # prints the id of a visible window of the program with that size
  local id
  for id in $(xdotool search --onlyvisible --pid "$program_pid" 2>/dev/null); do
    if xwininfo -id "$id" 2>/dev/null | grep -q "geometry ${1}[+-]"; then
      echo "$id"
      return 0
    fi
  done
  return 1
}
splash_shown() { splash=$(visible_window_of_size "$splash_size"); }
wait_for 30 splash_shown ||
  fail_showing_windows_of "$program_pid" "the start-up window did not appear"
splash_seen_at=$(date +%s)
echo "start-up window $splash appeared"
[ ! -s "$opened" ] || fail "an address was opened before the start-up window closed"
no_frame() { xprop -id "$splash" _NET_FRAME_EXTENTS | grep -q '= 0, 0, 0, 0$'; }
wait_for 5 no_frame || fail "the start-up window has a title bar or a frame from the window manager"
xprop -id "$splash" _NET_WM_WINDOW_TYPE | grep -q '_NET_WM_WINDOW_TYPE_UTILITY' ||
  fail "the start-up window is not a tool window, which task bars leave out"

# --- a key press closes the start-up window and brings up the game window -------------------
focus "$splash" || fail "the start-up window cannot take the keyboard"
xdotool key space
wait_for_game_window 10 ||
  fail_showing_windows_of "$program_pid" "no window titled \"$kGameTitle\" appeared"
splash_gone() { ! xwininfo -id "$splash" 2>/dev/null | grep -q 'IsViewable'; }
wait_for 5 splash_gone || fail "the start-up window is still shown"
[ $(($(date +%s) - splash_seen_at)) -lt "$splash_timeout" ] ||
  fail "the start-up window closed by its timer, not by the key"
echo "game window $game appeared"

# --- a click on the start picture deals the board ----------------------------------------------
sleep 0.5
deal_by_start_picture "$game" "$work"
# The menu titles are where the probe's menu bar has them only if its fonts and style are the
# game's.
probe_menu=$(fact menu_bar_height)
[ "$probe_menu" -eq "$menu" ] ||
  fail "the probe's menu bar is $probe_menu pixels high, the game's $menu"

# --- a menu opened with a click and closed with Esc leaves Esc to the game -----------------------
focus "$game" || fail "the game window cannot take the keyboard"
windows_shown() { xdotool search --onlyvisible --pid "$program_pid" 2>/dev/null | wc -l; }
shown_before_menu=$(windows_shown)
xdotool mousemove --window "$game" "$game_menu_x" $((menu / 2)) click 1
menu_open() { [ "$(windows_shown)" -gt "$shown_before_menu" ]; }
wait_for 5 menu_open || fail "a click on the menu bar's 游戏 opened no menu"
xdotool key Escape
menu_closed() { [ "$(windows_shown)" -eq "$shown_before_menu" ]; }
wait_for 5 menu_closed || fail "Esc did not close the 游戏 menu"
echo "the 游戏 menu opened with a click and closed with Esc"

# --- the keyboard opens the menu too; its Escs stay with the menu bar ---------------------------
xdotool key alt Down
wait_for 5 menu_open || fail "Alt, Down opened no menu"
xdotool key Escape
wait_for 5 menu_closed || fail "Esc did not close the 游戏 menu opened from the keyboard"
xdotool key Escape
sleep 1
kill -0 "$program_pid" 2>/dev/null || fail "the Esc that leaves the menu bar ended the game"
echo "the 游戏 menu opened with Alt, Down; Esc closed it and a second Esc left the menu bar"

# --- a slide along the bar from 游戏 to 帮助 leaves Esc to the game too ----------------------------
# The bar swaps the menus under the pointer; Esc closes 帮助's, and the next Esc is the game's.
windows_before_menu=$(xdotool search --onlyvisible --pid "$program_pid" 2>/dev/null | sort)
open_menu() {
  comm -13 <(echo "$windows_before_menu") \
    <(xdotool search --onlyvisible --pid "$program_pid" 2>/dev/null | sort)
}
xdotool mousemove --window "$game" "$game_menu_x" $((menu / 2)) click 1
game_menu_open() { game_menu=$(open_menu) && [ -n "$game_menu" ]; }
wait_for 5 game_menu_open || fail "a click on the menu bar's 游戏 opened no menu"
for x in $(seq $((game_menu_x + 10)) 10 "$help_menu_x"); do
  xdotool mousemove --window "$game" "$x" $((menu / 2))
  sleep 0.05
done
help_menu_open() { help_menu=$(open_menu) && [ -n "$help_menu" ] && [ "$help_menu" != "$game_menu" ]; }
wait_for 5 help_menu_open || fail "a slide to 帮助 did not open its menu in 游戏's place"
xdotool key Escape
wait_for 5 menu_closed || fail "Esc did not close the 帮助 menu"
echo "the 游戏 menu opened with a click, a slide opened 帮助 in its place, Esc closed it"

# --- Esc closes the game and ends the program ---------------------------------------------------
quit_with_esc "$program_pid" 15
expect_opened 5 "$navigation_site" "$partner_site"
