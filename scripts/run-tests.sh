#!/usr/bin/env bash
# Builds everything of the release build and what the sanitizer build's
# tests run, and runs every test: the release suites, then the loader fuzz
# again under AddressSanitizer and UndefinedBehaviorSanitizer, with the
# libFuzzer targets (clang) replaying their corpus and fuzzing a minute each.
set -euo pipefail
source "$(dirname "$0")/env.sh"
# Each phase says how long it took, so that a run's log shows where its
# time goes.
phase_start=$SECONDS
phase() {
    echo "== $1: $((SECONDS - phase_start)) s"
    phase_start=$SECONDS
}
cd "$repo_root"
scripts/install-deps.sh
# The pinned renderer and parser of the markup check.
npm ci --prefix tools/markup-check --no-audit --no-fund --loglevel=error
phase "set-up"

cmake -S . -B build/release "${cmake_common[@]}" -DCMAKE_BUILD_TYPE=Release -DZPC_TEST_SHARDS=8
cmake --build build/release -j"$jobs"
phase "release build"

cmake -S . -B build/asan "${cmake_common[@]}" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Release \
    -DZPC_SANITIZE=ON -DZPC_FUZZERS=ON -DZPC_BUILD_BENCH=OFF -DZPC_BUILD_APP=OFF
# Only what its suites and fuzz targets run (the seed writer stays out).
cmake --build build/asan -j"$jobs" --target zpc_tested
phase "sanitizer build"

export QT_QPA_PLATFORM=offscreen
# Allocations above 512 MiB abort the run: a damaged file must not ask for them.
ASAN_OPTIONS=detect_leaks=1:max_allocation_size_mb=512:allocator_may_return_null=0 \
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --test-dir build/asan -j"$jobs" --output-on-failure
phase "sanitizer suites"
# The release suites, then the end-to-end tests (one at a time) with the
# outside checks beside them (one pool over every core, at the lowest
# priority); a failure in one still lets the others run.
status=0
ctest --test-dir build/release -j"$jobs" --output-on-failure -LE 'outside|e2e' || status=1
phase "release suites"
ctest --test-dir build/release -j2 --output-on-failure -L 'outside|e2e' || status=1
phase "end-to-end tests and outside checks"
exit $status
