# shellcheck shell=bash
# What scripts/build-windows and scripts/build-web share: Qt and GoogleTest for another
# platform, each built once from Debian's own sources into a cache folder named for its version
# and a digest of its options, so that a change of either builds anew. Sourced after kSource,
# kCache, kToolchain, kPatches (the project's mends of Qt's source, none for some platforms),
# packages, qt_options and gtest_options are set; $archives, where set, names a folder of
# ready-made cache folders (NAME.tar.xz, with SHA256SUMS beside them).

# A cache folder name: what was built, its version and a digest of how.
keyed() {
  local name=$1 version=$2
  shift 2
  local digest
  digest=$(printf '%s\n' "$@" | sha256sum | cut -c1-12)
  echo "$kCache/$name-$version-$digest"
}

host_qt_version() {
  dpkg-query -W -f='${source:Version}' qt6-base-dev
}

googletest_version() {
  dpkg-query -W -f='${Version}' googletest
}

install_packages() {
  local missing=() p
  for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" ||
      missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# Makes cache folder $1 from $archives/<its name>.tar.xz, if there is one: the archive must have
# its line in SHA256SUMS and match it. It is unpacked beside the cache folder and moved into
# place whole, so an interrupted run leaves no half folder that a later run would take.
# Returns 1 where there is no archive to take.
unpack_archive() {
  local prefix=$1 name
  name=$(basename "$prefix")
  local archive=${archives:-}/$name.tar.xz
  [ -n "${archives:-}" ] && [ -f "$archive" ] || return 1
  local expected actual
  expected=$(awk -v f="$name.tar.xz" '$2 == f || $2 == "*" f { print $1 }' \
    "$archives/SHA256SUMS" 2>/dev/null)
  if [ -z "$expected" ]; then
    echo "FAIL: $archives/SHA256SUMS has no line for $name.tar.xz; not taking it" >&2
    exit 1
  fi
  actual=$(sha256sum "$archive" | cut -d' ' -f1)
  if [ "$actual" != "$expected" ]; then
    echo "FAIL: $archive has SHA-256 $actual, SHA256SUMS says $expected; not taking it" >&2
    exit 1
  fi
  if [ "$(tar -tJf "$archive" | awk -v top="$name/" 'index($0, top) != 1' | wc -l)" -ne 0 ]; then
    echo "FAIL: $archive holds more than the folder $name; not taking it" >&2
    exit 1
  fi
  echo "=== $name from $archive"
  mkdir -p "$kCache"
  local unpacked
  unpacked=$(mktemp -d "$kCache/.$name.XXXXXX")
  trap 'rm -rf "$unpacked"' EXIT
  tar -xJf "$archive" -C "$unpacked"
  mv "$unpacked/$name" "$prefix"
  rmdir "$unpacked"
  trap - EXIT
}

# Qt for platform $2 into cache folder $1, from Debian's qtbase source of the host Qt's version
# with the project's mends applied.
build_qt() {
  local prefix=$1 platform=$2
  [ -d "$prefix" ] && return
  unpack_archive "$prefix" && return
  echo "=== Qt $(host_qt_version) for $platform, once, into $prefix"
  local work=$prefix.work
  rm -rf "$work"
  mkdir -p "$work"
  "$kSource/scripts/debian-source" "$kCache/apt" \
    "$(dpkg-query -W -f='${source:Package}' qt6-base-dev)" "$(host_qt_version)" "$work/source"
  local mend
  for mend in "${kPatches[@]}"; do
    patch -d "$work/source" -p1 --quiet <"$mend"
  done
  # The host Qt's tools (moc, rcc, uic) do the build's generating; its folder comes from dpkg,
  # not gcc: nothing here needs a native compiler installed.
  local multiarch
  multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH 2>/dev/null)
  cmake -G Ninja -S "$work/source" -B "$work/build" -DCMAKE_TOOLCHAIN_FILE="$kToolchain" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR="/usr/lib/$multiarch/cmake" \
    -DCMAKE_INSTALL_PREFIX="$work/install" "${qt_options[@]}" >"$work/configure.log"
  cmake --build "$work/build"
  cmake --install "$work/build" >/dev/null
  # Qt goes out with the game, under its licences, which travel with it.
  cp -r "$work/source/LICENSES" "$work/install/licenses"
  mv "$work/install" "$prefix"
  rm -rf "$work"
}

# GoogleTest for platform $2 into cache folder $1, from Debian's googletest source.
build_googletest() {
  local prefix=$1 platform=$2
  [ -d "$prefix" ] && return
  unpack_archive "$prefix" && return
  echo "=== GoogleTest for $platform, once, into $prefix"
  local work=$prefix.work
  rm -rf "$work"
  cmake -G Ninja -S /usr/src/googletest -B "$work" -DCMAKE_TOOLCHAIN_FILE="$kToolchain" \
    -DCMAKE_INSTALL_PREFIX="$work/install" "${gtest_options[@]}" >/dev/null
  cmake --build "$work" >/dev/null
  cmake --install "$work" >/dev/null
  mv "$work/install" "$prefix"
  rm -rf "$work"
}
