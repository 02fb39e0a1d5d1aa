# shellcheck shell=bash
# Sets kGameTitle to the game window's caption at creation, as the release names it in
# version.cmake, from which the build makes it. So the scripts that look for the window never
# name it themselves.
kGameTitle=$(cmake -DPRINT=NAME_WITH_VERSION -P "$(dirname "${BASH_SOURCE[0]}")/../../version.cmake") ||
  kGameTitle=
if [ -z "$kGameTitle" ]; then
  echo "version.cmake names no title" >&2
  exit 1
fi
readonly kGameTitle
