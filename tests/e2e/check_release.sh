#!/usr/bin/env bash
# Checks that the installed documents name the release the project names: the manual page's
# heading, the AppStream metadata's latest release and the Debian change log's latest entry each
# carry the version and the release date given here.
#
# Usage: check_release.sh SHARE_FOLDER VERSION YYYY-MM-DD
set -euo pipefail

share=$1
version=$2
date=$3
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

heading=$(gzip -dc "$share/man/man6/tessarin.6.gz" | sed -n '/^\.TH /{p;q}')
[ "$heading" = ".TH TESSARIN 6 $date \"Tessarin $version\" \"Games\"" ] ||
  fail "the manual page's heading is: $heading"

release=$(sed -n 's/.*<release version="\([^"]*\)" date="\([^"]*\)".*/\1 \2/p' \
  "$share/metainfo/org.example.tessarin.metainfo.xml" | head -n 1)
[ "$release" = "$version $date" ] || fail "the AppStream metadata's latest release is: $release"

changelog=$(gzip -dc "$share/doc/tessarin/changelog.gz")
entry=$(head -n 1 <<<"$changelog")
[[ $entry == "tessarin ($version) "* ]] || fail "the change log's latest entry is: $entry"
signed=$(sed -n 's/^ -- .*>  //p' <<<"$changelog" | head -n 1)
[ "$signed" = "$(LC_ALL=C date -u -R -d "$date 12:00")" ] ||
  fail "the change log's latest entry is dated: $signed"

[ "$failures" -eq 0 ] || exit 1
echo "release: the manual page, the metadata and the change log name $version of $date"
