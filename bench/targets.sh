# shellcheck shell=bash
# One line per target of a benchmark, met or missed, with the figures it was judged on, so that
# a reader sees the state without arithmetic. Sourced by the benchmark scripts that have targets;
# a missed target sets $status to 1.

status=0

target() {  # DESCRIPTION FIGURES AWK_CONDITION
  if awk "BEGIN { exit !($3) }"; then
    echo "target met: $1: $2"
  else
    echo "TARGET MISSED: $1: $2"
    status=1
  fi
}
