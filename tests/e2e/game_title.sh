# shellcheck shell=bash
# Sets kGameTitle to the game window's caption at creation, read from the window's source where
# the game writes it, so that the scripts that look for the window never name it themselves.
kGameTitle=$(sed -n 's/^const QString kWindowCaption = QStringLiteral("\(.*\)");$/\1/p' \
  "$(dirname "${BASH_SOURCE[0]}")/../../window/game_window.cpp")
if [ -z "$kGameTitle" ]; then
  echo "no kWindowCaption in window/game_window.cpp" >&2
  exit 1
fi
readonly kGameTitle
