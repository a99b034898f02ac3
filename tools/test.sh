#!/usr/bin/env bash
# Sets up, builds with warnings as errors and runs every test suite.
#   tools/test.sh              optimised build with debug info
#   tools/test.sh --sanitize   address and undefined-behaviour sanitizers
set -euo pipefail
cd "$(dirname "$0")/.."

preset=default
if [ "${1:-}" = "--sanitize" ]; then
  preset=sanitize
  shift
fi

bash tools/setup.sh
cmake --preset "$preset" -DRESTAURANT_WERROR=ON > /dev/null
cmake --build --preset "$preset" -j "$(nproc)"
ctest --preset "$preset" -j "$(nproc)" "$@"
