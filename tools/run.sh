#!/usr/bin/env bash
# Sets up, builds and runs the game in a window (headless when there is no display). Extra
# arguments go to the game, e.g.
#   tools/run.sh --save-dir /tmp/save
#   tools/run.sh --headless --seconds 60 --report /tmp/report.json
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/setup.sh
cmake --preset default -DRESTAURANT_WERROR=ON > /dev/null
cmake --build --preset default -j "$(nproc)" --target restaurant

exec ./build/default/app/restaurant "$@"
