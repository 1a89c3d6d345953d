#!/usr/bin/env bash
# Builds everything and runs every test: the release suites, then the loader
# fuzz again under AddressSanitizer and UndefinedBehaviorSanitizer, with the
# libFuzzer targets (clang) replaying their corpus and fuzzing a minute each.
set -euo pipefail
source "$(dirname "$0")/env.sh"
cd "$repo_root"
scripts/install-deps.sh
# The pinned renderer and parser of the markup check.
npm ci --prefix tools/markup-check --no-audit --no-fund --loglevel=error

cmake -S . -B build/release "${cmake_common[@]}" -DCMAKE_BUILD_TYPE=Release
cmake --build build/release -j"$jobs"

cmake -S . -B build/asan "${cmake_common[@]}" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Release \
    -DZPC_SANITIZE=ON -DZPC_FUZZERS=ON -DZPC_BUILD_BENCH=OFF -DZPC_BUILD_APP=OFF
cmake --build build/asan -j"$jobs"

export QT_QPA_PLATFORM=offscreen
# Allocations above 512 MiB abort the run: a damaged file must not ask for them.
ASAN_OPTIONS=detect_leaks=1:max_allocation_size_mb=512:allocator_may_return_null=0 \
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --test-dir build/asan -j"$jobs" --output-on-failure
ctest --test-dir build/release -j"$jobs" --output-on-failure
