#!/usr/bin/env bash
# Builds the optimised tree and runs every benchmark in one go, side by side.
#   tools/bench.sh [extra Google Benchmark flags, e.g. --benchmark_min_time=0.5]
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
cmake --preset default -DRESTAURANT_WERROR=ON > /dev/null
cmake --build --preset default -j "$(nproc)" > /dev/null
for program in build/default/bench/bench_*; do
  echo "== $(basename "$program")"
  "$program" --benchmark_counters_tabular=true "$@"
done
