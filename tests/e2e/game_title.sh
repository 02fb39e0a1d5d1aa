# shellcheck shell=bash
# Sets kGameTitle to the game window's caption at creation, made from the sources the game makes
# it from: the header template that names it and the project's version. So the scripts that look
# for the window never name it themselves.
game_title() {
  local sources title version
  sources="$(dirname "${BASH_SOURCE[0]}")/../.."
  title=$(sed -n 's/^inline constexpr char kNameWithVersion\[\] = "\(.*\)";$/\1/p' \
    "$sources/companions/version.h.in")
  version=$(sed -n 's/^project(Tessarin VERSION \([^ ]*\) .*/\1/p' "$sources/CMakeLists.txt")
  [ -n "$title" ] && [ -n "$version" ] || return 1
  echo "${title/@PROJECT_VERSION@/$version}"
}
kGameTitle=$(game_title) || {
  echo "no kNameWithVersion in companions/version.h.in or no version in CMakeLists.txt" >&2
  exit 1
}
readonly kGameTitle
