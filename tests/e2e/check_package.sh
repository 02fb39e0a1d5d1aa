#!/usr/bin/env bash
# Checks the Debian package without installing it: its contents and control fields, lintian,
# the AppStream metadata and the desktop entry, and the release its documents name; then the
# program unpacked from it runs its command-line checks (its --version among them) and plays a
# game on a real X server.
#
# Usage: check_package.sh PACKAGE.deb
set -euo pipefail
cd "$(dirname "$0")/../.."

package=$1
readonly kAppId=org.example.tessarin

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
  echo "FAIL: $*"
  exit 1
}

dpkg-deb -c "$package" | awk '{ print $NF }' | sed 's|^\./|/|' >"$work/contents"
expected=(
  /usr/games/tessarin
  "/usr/share/applications/$kAppId.desktop"
  "/usr/share/metainfo/$kAppId.metainfo.xml"
  /usr/share/man/man6/tessarin.6.gz
  /usr/share/doc/tessarin/copyright
  /usr/share/doc/tessarin/changelog.gz
)
for size in 16 32 48 64 128 256; do
  expected+=("/usr/share/icons/hicolor/${size}x${size}/apps/tessarin.png")
done
for file in "${expected[@]}"; do
  grep -qxF "$file" "$work/contents" || fail "the package lacks $file"
done
echo "contents: the ${#expected[@]} expected files are there"

field() { dpkg-deb -f "$package" "$1"; }
release() { cmake -DPRINT="$1" -P version.cmake; }
version=$(release VERSION)
release_date=$(release RELEASE_DATE)
[ "$(field Version)" = "$version" ] || fail "the package's version is $(field Version), not $version"
[ "$(field Section)" = games ] || fail "the package's section is $(field Section), not games"
depends=$(field Depends)
for needed in libqt6widgets6 qt6-qpa-plugins fonts-noto-cjk xdg-utils; do
  grep -qw -- "$needed" <<<"$depends" || fail "the package does not depend on $needed: $depends"
done
if grep -Eq -- '-dev\b|gtest|gmock|benchmark|clang|xvfb|xdotool|imagemagick' <<<"$depends"; then
  fail "the package depends on build or test tools: $depends"
fi
echo "control: version $version, section games, depends on $depends"

lintian --fail-on error --info "$package" || fail "lintian finds errors"

dpkg-deb -x "$package" "$work/root"
tests/e2e/check_release.sh "$work/root/usr/share" "$version" "$release_date" ||
  fail "the package's documents do not name release $version of $release_date"
appstreamcli validate --no-net "$work/root/usr/share/metainfo/$kAppId.metainfo.xml" ||
  fail "appstreamcli rejects the metadata"
desktop-file-validate "$work/root/usr/share/applications/$kAppId.desktop" ||
  fail "desktop-file-validate rejects the desktop entry"

program="$work/root/usr/games/tessarin"
tests/e2e/command_line.sh "$program" "$version"
site() { sed -n "s/.*$1\[\] = \"\([^\"]*\)\".*/\1/p" companions/web_launcher.h; }
# The places the game is clicked at come from this tree's probe of the game window.
cmake --preset default >/dev/null
cmake --build --preset default --target window_facts >/dev/null
tests/e2e/start_play_quit.sh "$program" build/default/tests/e2e/window_facts/window_facts \
  "$(site kNavigationSite)" "$(site kPartnerSite)"
echo "package: all checks passed"
