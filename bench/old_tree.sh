# shellcheck shell=bash
# Builds of an earlier commit, for the benchmarks that measure it beside this tree in one run
# (bench/run-fuzz-speed, bench/run-startup, bench/run-zoom). Sourced after `set -euo pipefail`
# from the repository's top folder.

old_trees=()

# Checks REV out into a scratch worktree at DIR; remove_old_trees takes it away again.
add_old_tree() {
  local rev=$1 dir=$2
  git worktree add --detach "$dir" "$rev" >/dev/null 2>&1 || {
    echo "cannot check out $rev" >&2
    return 1
  }
  old_trees+=("$dir")
}

remove_old_trees() {
  local dir
  for dir in "${old_trees[@]}"; do
    git worktree remove --force "$dir" 2>/dev/null || true
  done
  old_trees=()
}

# Builds TARGETS of REV with PRESET into BUILD_DIR, from a scratch worktree that is gone again
# afterwards: a release build needs none of its sources to run.
build_old_rev() {
  local rev=$1 preset=$2 build=$3 dir
  shift 3
  dir=$(mktemp -d -u "${TMPDIR:-/tmp}/old-tree.XXXXXX")
  add_old_tree "$rev" "$dir"
  (cd "$dir" && cmake --preset "$preset" -B "$build" >/dev/null &&
    cmake --build "$build" --target "$@" >/dev/null) || {
    remove_old_trees
    return 1
  }
  remove_old_trees
}
