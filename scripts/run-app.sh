#!/usr/bin/env bash
# Builds the application and starts it. Without a display it runs under Xvfb.
set -euo pipefail
source "$(dirname "$0")/env.sh"
cd "$repo_root"
scripts/install-deps.sh

cmake -S . -B build/release "${cmake_common[@]}" -DCMAKE_BUILD_TYPE=Release
cmake --build build/release -j"$jobs" --target zerirev-precalculus

app=build/release/app/zerirev-precalculus
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" && -z "${QT_QPA_PLATFORM:-}" ]]; then
    exec xvfb-run -a "$app" "$@"
fi
exec "$app" "$@"
