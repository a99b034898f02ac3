#!/usr/bin/env bash
# Sets up, builds and runs the game headless. Extra arguments go to the game, e.g.
#   tools/run.sh --seconds 60 --save-dir /tmp/save --report /tmp/report.json
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/setup.sh
cmake --preset default -DRESTAURANT_WERROR=ON > /dev/null
cmake --build --preset default -j "$(nproc)" --target restaurant

args=("$@")
if [ ${#args[@]} -eq 0 ]; then
  args=(--headless --seconds 20)
fi
exec ./build/default/app/restaurant "${args[@]}"
