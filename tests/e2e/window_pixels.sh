# shellcheck shell=bash
# Where the game window shows its design on a screenshot of the whole window, as the probe
# tests/e2e/window_facts prints it for the client area below the menu bar. Sourced through
# x_display.sh, with $work set to a scratch folder and $window_facts to the probe; without it,
# the everyday build's probe.
window_facts=${window_facts:-$(dirname "${BASH_SOURCE[0]}")/../../build/default/tests/e2e/window_facts/window_facts}

# The probe's facts for a client area of SIZE (WIDTHxHEIGHT; none: the window's first size),
# printed once and kept in a file whose name goes to stdout; what went wrong goes to
# $work/window_facts.log, which a failure shows. The probe runs on the display, as the game
# does, so that its menu bar has the game's fonts.
facts_file() {
  local file=$work/facts-${1:-first}
  if [ ! -s "$file" ]; then
    if [ ! -x "$window_facts" ]; then
      echo "no probe $window_facts (cmake --build --preset default --target window_facts)" \
        >>"$work/window_facts.log"
      return 1
    fi
    QT_QPA_PLATFORM=xcb "$window_facts" ${1:+"$1"} >"$file.new" 2>>"$work/window_facts.log" ||
      return 1
    mv "$file.new" "$file"
  fi
  echo "$file"
}

# Prints the value of KEY among the facts for SIZE. Usage: fact SIZE KEY
fact() {
  local file value
  file=$(facts_file "$1") || return 1
  value=$(sed -n "s/^$2=//p" "$file")
  [ -n "$value" ] || { echo "the probe names no $2" >>"$work/window_facts.log"; return 1; }
  echo "$value"
}

# The client area of a screenshot of the whole window, whose menu bar is MENU_HEIGHT high.
client_of() {
  local size
  size=$(identify -format '%w %h' "$1")
  echo "${size% *}x$((${size#* } - $2))"
}

# Prints "x y width height" in pixels of the screenshot for a place the probe names.
# Usage: window_place SCREENSHOT MENU_HEIGHT KEY
window_place() {
  local place x y w h
  place=$(fact "$(client_of "$1" "$2")" "$3") || return 1
  read -r x y w h <<<"$place"
  echo "$x $((y + $2)) $w $h"
}

# The middle of a place the probe names, "x y" in window pixels.
# Usage: window_place_middle SCREENSHOT MENU_HEIGHT KEY
window_place_middle() {
  local place x y w h
  place=$(window_place "$@") || return 1
  read -r x y w h <<<"$place"
  echo "$((x + w / 2)) $((y + h / 2))"
}

start_picture_middle() { window_place_middle "$1" "$2" start_picture; }

# The middle of the tile view at ROW, COLUMN (1-based), "x y" in window pixels.
# Usage: cell_middle SCREENSHOT MENU_HEIGHT ROW COLUMN
cell_middle() { window_place_middle "$1" "$2" "cell_$3_$4"; }

# The middle of a shown menu title (s1 游戏, s3 帮助 ...), "x y" in window pixels.
menu_title_middle() {
  local place x y w h
  place=$(fact "" "menu_$1") || return 1
  read -r x y w h <<<"$place"
  echo "$((x + w / 2)) $((y + h / 2))"
}

# The number of tile views on the board, columns times rows.
board_cell_count() {
  local cells
  cells=$(fact "" board_cells) || return 1
  echo $((${cells%x*} * ${cells#*x}))
}

menu_bar_height() {  # the first black row of the window's left margin is the first below it
  convert "$1" -crop 1x100+3+0 +repage -depth 8 txt:- |
    awk -F'[,:]' '!found && /#000000/ { print $2; found = 1 }'
}

# The mean grey of every board cell of a screenshot, "column,row: (grey)" lines after a header,
# from ImageMagick. Usage: board_greys SCREENSHOT MENU_HEIGHT
board_greys() {
  local client place cells x y w h
  client=$(client_of "$1" "$2")
  place=$(window_place "$1" "$2" board) && cells=$(fact "$client" board_cells) || return 1
  read -r x y w h <<<"$place"
  convert "$1" -crop "${w}x${h}+${x}+${y}" +repage -scale "$cells!" -colorspace Gray -depth 8 txt:-
}

tiles_shown() {  # the number of board cells that are not background
  local greys
  greys=$(board_greys "$1" "$2") || return 1
  awk -F'[()]' 'NR > 1 && $2 + 0 > 40 { n++ } END { print n + 0 }' <<<"$greys"
}

# The board cells, "row column" one a line, whose look differs between two screenshots of the
# same window: each cell's mean grey, compared.
# Usage: cells_changed BEFORE AFTER MENU_HEIGHT
cells_changed() {
  local before after
  before=$(board_greys "$1" "$3") && after=$(board_greys "$2" "$3") || return 1
  printf '%s\n%s\n' "$before" "$after" | awk -F'[,:()]' '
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
