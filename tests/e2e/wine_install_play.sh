#!/usr/bin/env bash
# The Windows game as a Windows player gets it, under Wine on a real X server (Xvfb with
# openbox) of 1920 x 1080: the installer installs silently, and again over itself; the installed
# game starts, its start-up window shows and a key closes it, the game window comes up maximized
# with the design fitted to it, a click on the start picture deals 144 tiles, F1 points out a
# joinable pair and two clicks on it take it away, Esc ends the game with status 0; the addresses
# opened reach a stand-in xdg-open through Wine's hand-off to the browser. The silent uninstall
# then takes away every file, the Start-menu entry and the Apps & features entry, and leaves a
# file of the player's own where it was. The installed program's copyright, as Windows reads it
# from its version resource (with FILE_VERSION_PROBE), is COPYRIGHT.
#
# Usage: wine_install_play.sh INSTALLER VERSION NAVIGATION_SITE PARTNER_SITE SCREENSHOT_DIR \
#          FILE_VERSION_PROBE COPYRIGHT
# Screenshots of the game window are left in SCREENSHOT_DIR. Exits 77 (skipped) when there is no
# Wine or no Xvfb.
set -euo pipefail

installer=$1
version=$2
navigation_site=$3
partner_site=$4
screenshots=$5
version_probe=$6
copyright=$7
mkdir -p "$screenshots"

readonly kSkip=77
readonly kSplashTimeout=10  # seconds after which the start-up window closes by itself
readonly kUninstallKey='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Tessarin'

for tool in wine Xvfb; do
  if ! command -v "$tool" >/dev/null; then
    echo "SKIP: $tool is not installed"
    exit "$kSkip"
  fi
done
if [ ! -f "$installer" ]; then
  echo "FAIL: no installer $installer (cmake --build --preset windows --target windows_packages)"
  exit 1
fi

work=$(mktemp -d)
# shellcheck source=tests/e2e/x_display.sh
source "$(dirname "${BASH_SOURCE[0]}")/x_display.sh"
fail() { fail_showing_logs "$@"; }

start_x_display

# --- a Windows of our own ----------------------------------------------------------------------
# shellcheck source=packaging/windows/wine_prefix.sh
source "$(dirname "${BASH_SOURCE[0]}")/../../packaging/windows/wine_prefix.sh"
use_wine_prefix "$work/wine"
# Its server, and whatever the game left running in it, go before the prefix does.
trap 'end_wine_server; cleanup' EXIT
make_wine_prefix >"$work/wineboot.log" 2>&1
program_files="$WINEPREFIX/drive_c/Program Files/Tessarin"
start_menu_entry="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Tessarin.lnk"

# The value's line, or nothing where the key or the value is missing (reg says so on stdout).
registered() { wine reg query "$kUninstallKey" /v "$1" 2>/dev/null | tr -d '\r' | grep 'REG_' || true; }
files_installed() { (cd "$program_files" && find . -type f | sort); }

# --- install, then install over it --------------------------------------------------------------
install_silently() {
  wine "$installer" /S >>"$work/install.log" 2>&1 || fail "the installer failed"
  wineserver -w
}
install_silently
[ -f "$program_files/tessarin.exe" ] || fail "the installer placed no tessarin.exe in Program Files"
[ -f "$start_menu_entry" ] || fail "the installer made no Start-menu entry"
registered DisplayVersion | grep -q "REG_SZ *$version\$" ||
  fail "Apps & features does not list version $version"
registered QuietUninstallString | grep -q 'uninstall.exe" /S' ||
  fail "Apps & features has no silent uninstall"
first_install=$(files_installed)
install_silently
[ "$(files_installed)" = "$first_install" ] ||
  fail "installing over the game left other files than installing it once"
echo "installed silently, and again over itself: $(echo "$first_install" | wc -l) files"
shown_copyright=$(wine "$version_probe" "$(winepath -w "$program_files/tessarin.exe")" \
  LegalCopyright 2>>"$work/install.log" | tr -d '\r') || fail "tessarin.exe has no copyright"
[ "$shown_copyright" = "$copyright" ] ||
  fail "Windows shows tessarin.exe's copyright as \"$shown_copyright\", not \"$copyright\""
echo "Windows shows the copyright \"$shown_copyright\""

# --- the stand-in browser, which Wine's hand-off finds on PATH ---------------------------------
make_standin_browser

# --- start -------------------------------------------------------------------------------------
shown_windows() { xdotool search --onlyvisible --name '' 2>/dev/null | sort; }
windows_before=$(shown_windows)
PATH="$work/bin:$PATH" wine "$program_files/tessarin.exe" >"$work/program.log" 2>&1 &
program_pid=$!
pids+=("$program_pid")

# The start-up window is the program's first window: Wine's own are never shown.
new_window() {
  splash=$(comm -13 <(echo "$windows_before") <(shown_windows) | head -n 1)
  [ -n "$splash" ]
}
wait_for 60 new_window || fail "the start-up window did not appear"
splash_seen_at=$(date +%s)
echo "start-up window $splash appeared: $(xwininfo -id "$splash" | sed -n 's/.*-geometry //p')"
[ ! -s "$opened" ] || fail "an address was opened before the start-up window closed"
sleep 0.5
import -window "$splash" "$screenshots/startup-window.png"

# --- a key press closes it and brings up the game window ----------------------------------------
# Wine shows the frameless start-up window outside the window manager's care, so it cannot be
# activated through it: a click on its frame, away from the rule texts, gives it the keyboard.
xdotool mousemove --window "$splash" 2 2 click 1
xdotool key space
splash_gone() { ! xwininfo -id "$splash" 2>/dev/null | grep -q 'IsViewable'; }
wait_for 5 splash_gone ||
  fail "a key did not close the start-up window (active window: $(xdotool getactivewindow))"
[ $(($(date +%s) - splash_seen_at)) -lt "$kSplashTimeout" ] ||
  fail "the start-up window closed by its timer, not by the key"
game_shown() { game=$(xdotool search --onlyvisible --name "^${kGameTitle}\$" 2>/dev/null | head -n 1); }
wait_for 20 game_shown || fail "no window titled \"$kGameTitle\" appeared"
echo "game window $game appeared"

# Right after it is maximized, Wine's window still has its earlier size for a moment.
screen_width=${kScreen%%x*}
maximized() { xwininfo -id "$game" | grep -q "Width: $screen_width\$"; }
wait_for 10 maximized || fail "the game window is not maximized"
sleep 1

# --- the design fitted to the window; a click on the start picture deals the board ---------------
deal_by_start_picture "$game" "$screenshots"

# --- F1 points out a joinable pair; two clicks take it away ---------------------------------------
focus "$game" || fail "the game window cannot take the keyboard"
xdotool key F1
sleep 1
import -window "$game" "$screenshots/hint.png"
mapfile -t pair < <(cells_changed "$screenshots/dealt.png" "$screenshots/hint.png" "$menu")
[ "${#pair[@]}" -eq 2 ] || fail "F1 changed ${#pair[@]} tiles, not the two of a pair"
for cell in "${pair[@]}"; do
  read -r x y < <(cell_middle "$screenshots/hint.png" "$menu" $cell)
  xdotool mousemove --window "$game" "$x" "$y" click 1
  sleep 0.5
done
pair_gone() {
  import -window "$game" "$screenshots/pair-taken.png"
  [ "$(tiles_shown "$screenshots/pair-taken.png" "$menu")" -eq 142 ]
}
wait_for 10 pair_gone || fail "the pair F1 pointed out (${pair[*]}) is still on the board"
echo "F1 pointed out the pair at rows and columns ${pair[0]} and ${pair[1]}; two clicks took it"

# --- Esc ends the game ----------------------------------------------------------------------------
quit_with_esc "$program_pid" 20
expect_opened 10 "$navigation_site" "$partner_site"

# --- the silent uninstall takes away what the installer placed, and only that ----------------------
echo "a note of the player's own" >"$program_files/notes.txt"
wine "$program_files/uninstall.exe" /S >>"$work/install.log" 2>&1 || fail "the uninstaller failed"
# The uninstaller copies itself elsewhere and runs from there: wait for that copy too.
wineserver -w
left=$(files_installed)
[ "$left" = "./notes.txt" ] || fail "the uninstaller left $(echo "$left" | wc -l) files: $left"
rm "$program_files/notes.txt"
rmdir "$program_files" || fail "the uninstaller left folders in the game's folder"
[ ! -e "$start_menu_entry" ] || fail "the uninstaller left the Start-menu entry"
[ -z "$(registered DisplayName)" ] || fail "Apps & features still lists the game"
echo "uninstalled silently: no file, Start-menu entry or Apps & features entry left"
