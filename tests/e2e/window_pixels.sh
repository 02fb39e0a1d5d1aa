# shellcheck shell=bash
# Where the game window shows its design on a screenshot of the whole window. Sourced by the
# end-to-end tests, the benchmarks and scripts/screenshot.
#
# The window lays its design out at one zoom z that fits the client area below the menu bar,
# centred in it: z = min(width / 14940, height / 10215) x 15 twips, and a place of L, T, W, H
# twips lies from origin + round(L x z / 15) to origin + round((L + W) x z / 15) pixels.
kBoardTwips=(615 600 10800 6000)         # the 18 x 8 tiles of 600 x 750 twips
kStartPictureTwips=(6120 3360 3075 1335)  # the start picture over the board
kTopLeftTileTwips=(615 600 600 750)        # tile view 1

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

# The middle of the tile view at ROW, COLUMN (1-based), "x y" in window pixels.
# Usage: cell_middle SCREENSHOT MENU_HEIGHT ROW COLUMN
cell_middle() {
  local x y w h
  read -r x y w h < <(design_pixels "$1" "$2" $((kTopLeftTileTwips[0] + ($4 - 1) * kTopLeftTileTwips[2])) \
    $((kTopLeftTileTwips[1] + ($3 - 1) * kTopLeftTileTwips[3])) "${kTopLeftTileTwips[@]:2}")
  echo "$((x + w / 2)) $((y + h / 2))"
}

# The board cells, "row column" one a line, whose look differs between two screenshots of the
# same window: each cell's mean grey, compared.
# Usage: cells_changed BEFORE AFTER MENU_HEIGHT
cells_changed() {
  local x y w h shot
  read -r x y w h < <(design_pixels "$1" "$3" "${kBoardTwips[@]}")
  for shot in "$1" "$2"; do
    convert "$shot" -crop "${w}x${h}+${x}+${y}" +repage -scale '18x8!' \
      -colorspace Gray -depth 8 txt:-
  done | awk -F'[,:()]' '
    /^#/ { shot++; next }
    { grey[shot, $1, $2] = $4 + 0 }
    END {
      for (row = 0; row < 8; row++)
        for (col = 0; col < 18; col++) {
          d = grey[1, col, row] - grey[2, col, row]
          if (d > 8 || d < -8) print row + 1, col + 1
        }
    }'
}
