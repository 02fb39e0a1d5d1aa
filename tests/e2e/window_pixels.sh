# shellcheck shell=bash
# Where the game window shows its design on a screenshot of the whole window, as the probe
# tests/e2e/window_facts prints it for the client area below the menu bar. Sourced through
# x_display.sh, with $window_facts set to the probe and, for a probe built for another system,
# $window_facts_runner to what runs it (Wine's).

# Sets facts to the file of the probe's lines for a client area of SIZE (WIDTHxHEIGHT; none: the
# window's first size), running the probe once per size. It runs on the display, as the game
# does, so that its menu bar has the game's fonts.
probe_window() {
  facts=$work/facts-${1:-first}
  [ -s "$facts" ] ||
    run_window_facts ${1:+"$1"} >"$facts" 2>>"$work/window_facts.log" ||
    fail "the probe of the game window ($window_facts) failed"
}

# The same for the client area of SCREENSHOT below a menu bar MENU_HEIGHT high.
probe_window_of() {
  local size
  size=$(identify -format '%w %h' "$1")
  probe_window "${size% *}x$((${size#* } - $2))"
}

# The probe on the display the game shows on, with its platform: X11's here, Windows' under Wine.
run_window_facts() {
  [ -n "${window_facts:-}" ] || fail "the probe of the game window is not named"
  if [ -n "${window_facts_runner:-}" ]; then
    # A Windows program ends its lines with CR LF.
    "$window_facts_runner" "$window_facts" "$@" | tr -d '\r'
  else
    QT_QPA_PLATFORM=xcb "$window_facts" "$@"
  fi
}

fact() { sed -n "s/^$1=//p" "$facts"; }  # the value of a key among the probe's lines

# The middle of a place of the probe's, "x y" in pixels, moved down by $2.
middle() {
  local x y w h
  read -r x y w h < <(fact "$1")
  echo "$((x + w / 2)) $((y + ${2:-0} + h / 2))"
}

# The middle of the tile view at ROW, COLUMN (1-based), "x y" in the window's pixels.
# Usage: cell_middle SCREENSHOT MENU_HEIGHT ROW COLUMN
cell_middle() { probe_window_of "$1" "$2" && middle "cell_$3_$4" "$2"; }

menu_bar_height() {  # the first black row of the window's left margin is the first below it
  convert "$1" -crop 1x100+3+0 +repage -depth 8 txt:- |
    awk -F'[,:]' '!found && /#000000/ { print $2; found = 1 }'
}

# The mean grey of every board cell, "column,row: (grey)" lines after a header.
# Usage: board_greys SCREENSHOT MENU_HEIGHT
board_greys() {
  local x y w h
  probe_window_of "$1" "$2"
  read -r x y w h < <(fact board)
  convert "$1" -crop "${w}x${h}+${x}+$((y + $2))" +repage -scale "$(fact board_cells)!" \
    -colorspace Gray -depth 8 txt:-
}

tiles_shown() {  # the number of board cells that are not background
  board_greys "$1" "$2" | awk -F'[()]' 'NR > 1 && $2 + 0 > 40 { n++ } END { print n + 0 }'
}

# The board cells, "row column" one a line, whose look differs between two screenshots of the
# same window: each cell's mean grey, compared.
# Usage: cells_changed BEFORE AFTER MENU_HEIGHT
cells_changed() {
  { board_greys "$1" "$3" && board_greys "$2" "$3"; } | awk -F'[,:()]' '
    /^#/ { shot++; next }
    { grey[shot, $1, $2] = $4 + 0; seen[$1, $2] = 1 }
    END {
      for (cell in seen) {
        split(cell, at, SUBSEP)
        d = grey[1, at[1], at[2]] - grey[2, at[1], at[2]]
        if (d > 8 || d < -8) print at[2] + 1, at[1] + 1
      }
    }' | sort -n -k1,1 -k2,2
}
